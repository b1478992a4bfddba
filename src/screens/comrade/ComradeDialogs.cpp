#include "screens/comrade/ComradeDialogs.h"

#include "core/Localization.h"
#include "platform/ui/Build.h"
#include "state/characters/ComradeStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;

template <typename T>
T* ComradeDialogBase::Build(GameObject* parent, const std::string& name) {
  platform::ui::Node root = platform::ui::Node::Under(parent, name);
  root.Fill().AddImage({}, {0, 0, 0, 0.6f});
  T* dialog = root.Object().AddComponent<T>();
  dialog->BuildFrame();
  root.Active(false);
  return dialog;
}

void ComradeDialogBase::BuildFrame() {
  platform::ui::Node root(GetGameObject());
  platform::ui::Node panel = root.Child("Panel").Box({900, 1100}).AddImage({}, {0.22f, 0.18f, 0.3f, 1});
  panel_ = &panel.Object();
  auto* title = GameObject::Create("TitleText", &panel.Object())->AddComponent<TextEx>();
  title->LabelRect().SetSizeDelta({800, 80});
  title->LabelRect().SetAnchoredPosition({0, 480});
  title->SetFontSize(44);
  titleText_ = title;
  CommonButton* close = CommonButton::Create("CloseButton", &panel.Object());
  if (platform::ui::Image* back = close->ButtonBackImage()) {
    back->GetRectTransform().SetSizeDelta({240, 90});
    back->GetRectTransform().SetAnchoredPosition({0, -470});
  }
  close->SetText("Close");
  close->SetClick([this] { CloseDialog(); });
  closeButton_ = close;
}

void ComradeDialogBase::Show(ComradeStatusData& data, const std::string& title) {
  statusData_ = &data;
  if (TextEx* text = titleText_.Get()) text->SetText(title);
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
}

namespace {
std::string ComradeName(const ComradeStatusData& data) {
  return Localization::GetText(LocalizeSheet::Comrade, static_cast<int32_t>(data.Type()));
}
}  // namespace

KnowledgeSelectDialog* KnowledgeSelectDialog::Create(GameObject* parent) {
  return Build<KnowledgeSelectDialog>(parent, "KnowledgeSelectDialog");
}

void KnowledgeSelectDialog::OpenDialog(ComradeStatusData& data) { Show(data, ComradeName(data)); }

ProfileDialog* ProfileDialog::Create(GameObject* parent) { return Build<ProfileDialog>(parent, "ProfileDialog"); }

void ProfileDialog::OpenDialog(ComradeStatusData& data) {
  Show(data, data.IsOpen() ? ComradeName(data) : std::string("???"));
}

ComradeEvolutionDialog* ComradeEvolutionDialog::Create(GameObject* parent) {
  auto* dialog = Build<ComradeEvolutionDialog>(parent, "ComradeEvolutionDialog");
  if (GameObject* panel = dialog->panel_.Get()) {
    CommonButton* button = CommonButton::Create("EvolutionButton", panel);
    if (platform::ui::Image* back = button->ButtonBackImage()) {
      back->GetRectTransform().SetSizeDelta({360, 100});
      back->GetRectTransform().SetAnchoredPosition({0, -330});
    }
    button->SetText("Evolution");
    button->SetClick([dialog] { dialog->OnEvolution(); });
    dialog->evolutionButton_ = button;
  }
  return dialog;
}

void ComradeEvolutionDialog::OpenDialog(ComradeStatusData& data) {
  if (data.IsEvolutionMax()) return;
  Show(data, ComradeName(data));
  if (CommonButton* button = evolutionButton_.Get()) button->SetIsEnable(data.IsPossibleEvolution());
}

int32_t ComradeEvolutionDialog::TargetEvolutionCount() const {
  return statusData_ != nullptr ? statusData_->EvolutionCount() + 1 : 0;
}

void ComradeEvolutionDialog::OnEvolution() {
  if (statusData_ == nullptr || !statusData_->IsPossibleEvolution()) return;
  const int32_t target = TargetEvolutionCount();
  CloseDialog();
  if (onStartQuest_) onStartQuest_(target);
}

}  // namespace Orvane

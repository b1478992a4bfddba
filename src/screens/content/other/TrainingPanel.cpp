/*
 * Builds and repaints a button that shows one training's skill, level, gauge and frame. Create
 * makes the child widgets, Initialize hooks up the protein item and the click, and SetData binds a
 * training and subscribes to its events. Those events, the protein callback and the state setters
 * all end in DataUpdate, which repaints from the current state and does nothing while no training
 * is bound. The listeners capture the panel, so rebinding and destruction both remove them.
 */
#include "screens/content/other/TrainingPanel.h"

#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "platform/ui/Build.h"
#include "shell/kit/Presets.h"
#include "state/characters/MainSkillManager.h"
#include "state/player/ItemStatusData.h"
#include "state/progression/TrainingDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIOther::UITraining {

using platform::engine::Color;
using platform::ui::Node;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLocked{0.5f, 0.5f, 0.5f, 1};
}  // namespace

TrainingPanel* TrainingPanel::Create(const std::string& name, platform::engine::GameObject* parent) {
  TrainingPanel* panel = CommonButton::Create<TrainingPanel>(name, parent);
  Node root(panel->GetGameObject());
  root.Size(Size);
  Node::Under(root, "Select").Fill({-6, -6, -6, -6}).AddImage("", ColorDefine::Yellow2).Into(panel->selectImage_);
  Node::Under(root, "Frame").Fill().AddImage(YellowLineFrameSprite).Into(panel->frame_);
  Node::Under(root, "SkillIcon").Box({64, 64}, {-80, 10}).AddImage().Into(panel->skillIcon_);
  Kit::Label(Node::Under(root, "SkillName").Box({150, 30}, {35, 32}), "").Into(panel->skillNameText_);
  Kit::Label(Node::Under(root, "SkillValue").Box({150, 26}, {35, 2}), "").Into(panel->skillValueText_);
  Kit::Label(Node::Under(root, "SkillLevel").Box({150, 26}, {35, -26}), "").Into(panel->skillLevel_);
  Node::Under(root, "Gauge").Box({200, 8}, {0, -46}).AddFilledImage(NormalGaugeSprite, platform::ui::Image::FillMethod::Horizontal, 0, 0).Into(panel->gauge_);
  Kit::Label(Node::Under(root, "TrainingNow").Box({200, 26}, {0, 62}), ScriptLocalization::Common::TrainingNow())
      .Into(panel->trainingNowText_);
  Kit::Label(Node::Under(root, "ReleaseTerm").Box({220, 40}, {0, 0}), "").Into(panel->releaseTermText_);
  panel->noticeIcon_ = NoticeIcon::Create("Badge", &root.Object());
  // Hidden until DataUpdate finds that the next level can be paid for.
  if (NoticeIcon* badge = panel->noticeIcon_.Get()) badge->SetActive(false);
  return panel;
}

// The item must outlive the panel, because OnDestroy still reaches it through this bare pointer.
// Call it once per panel: proteinListener_ has room for a single id.
void TrainingPanel::Initialize(ItemStatusData* proteinStatusData, MainSkillManager* mainSkillManager,
                               Action clickCallback, platform::ui::ScrollRect* scrollView) {
  proteinStatusData_ = proteinStatusData;
  mainSkillManager_ = mainSkillManager;
  if (proteinStatusData_ != nullptr)
    proteinListener_ = static_cast<uint64_t>(proteinStatusData_->OnChangeGameQuantityCallback.Add([this] { DataUpdate(); }));
  SetScroll(scrollView);
  SetClick(std::move(clickCallback));
}

// Anchoring to the parent's top-left corner makes {300, -214} mean 300 to the right and 214 down.
// The lines are only stored here and take their look at the next DataUpdate.
void TrainingPanel::SetPlace(platform::engine::Vector2 position, std::vector<platform::ui::RawImage*> lines) {
  if (auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetAnchoredPosition(position);
  }
  lineImageList_.clear();
  for (platform::ui::RawImage* line : lines) lineImageList_.emplace_back(line);
}

// Ids are matched to events by position, so this order must mirror the one in which SetData adds
// them. It has to run while trainingData_ still points at the object the ids came from.
void TrainingPanel::Unsubscribe() {
  if (trainingData_ != nullptr && trainingListeners_.size() == 3) {
    trainingData_->OnOpen.Remove(static_cast<int64_t>(trainingListeners_[0]));
    trainingData_->OnClearHeroLevel.Remove(static_cast<int64_t>(trainingListeners_[1]));
    trainingData_->OnLevelUpCallback.Remove(static_cast<int64_t>(trainingListeners_[2]));
  }
  trainingListeners_.clear();
}

void TrainingPanel::SetData(TrainingData* trainingData) {
  // Runs before the pointer changes, and also when the same training is set again, so that no
  // event ends up calling DataUpdate twice.
  Unsubscribe();
  trainingData_ = trainingData;
  if (trainingData_ != nullptr) {
    for (Callbacks<>* event : {&trainingData_->OnOpen, &trainingData_->OnClearHeroLevel, &trainingData_->OnLevelUpCallback})
      trainingListeners_.push_back(static_cast<uint64_t>(event->Add([this] { DataUpdate(); })));
    // Being infinite decides the gauge's sprite and colour once per binding; DataUpdate changes
    // just the fill.
    if (platform::ui::Image* gauge = gauge_.Get()) {
      gauge->SetSprite(trainingData_->IsInfinite() ? RainbowGaugeSprite : NormalGaugeSprite);
      gauge->SetColor(trainingData_->IsInfinite() ? kWhite : ColorDefine::Yellow2);
    }
    std::string name = trainingData_->RequestFormatText();
    // Replaces the first placeholder alone: "{0} up" with a skill called Power becomes "Power up".
    // A text without the placeholder is shown unchanged.
    if (const size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, trainingData_->SkillName());
    if (TextEx* text = skillNameText_.Get()) text->SetText(name);
    if (TextEx* text = releaseTermText_.Get())
      text->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 20) + std::to_string(trainingData_->NeedHeroLevel()));
  }
  // Selection does not carry over to the new training, whereas isTraining_ stays as it was until
  // SetTrainingNow is called.
  isSelect_ = false;
  DataUpdate();
}

void TrainingPanel::SetSelect(bool isSelect) {
  isSelect_ = isSelect;
  DataUpdate();
}

void TrainingPanel::SetTrainingNow(bool isTraining) {
  isTraining_ = isTraining;
  DataUpdate();
}

void TrainingPanel::DataUpdate() {
  const TrainingData* t = trainingData_;
  if (t == nullptr) return;
  // A forced-open training is painted as unlocked even when it is not active; the badge at the end
  // of this method still asks for IsActive.
  const bool unlocked = t->IsActive() || t->IsForceOpen();
  const bool max = t->IsMaxLevel();
  if (platform::ui::Image* frame = frame_.Get()) {
    // The first match wins: locked, then maximum, then in training. A maxed node therefore keeps
    // its blue frame while training, and a locked node shares its sprite with an idle one,
    // differing by tint and material.
    frame->SetSprite(!unlocked ? YellowLineFrameSprite
                     : max     ? BlueFrameSprite
                     : isTraining_ ? BlueLineFrameSprite
                                   : YellowLineFrameSprite);
    frame->SetColor(unlocked ? kWhite : kLocked);
    frame->SetMaterial(unlocked ? "" : GrayMaterial);
  }
  if (platform::ui::Image* icon = skillIcon_.Get()) icon->SetMaterial(unlocked ? "" : GrayMaterial);
  if (TextEx* text = releaseTermText_.Get())
    text->GetGameObject().SetActive(!t->IsClearHeroLevel() && !t->IsForceOpen());
  if (TextEx* text = trainingNowText_.Get()) text->GetGameObject().SetActive(isTraining_);
  if (TextEx* text = skillNameText_.Get()) text->SetColor(max ? kWhite : ColorDefine::Black);
  // The highlight stays on for the node in training even after another node is selected.
  if (platform::engine::GameObject* select = selectImage_.Get()) select->SetActive(isSelect_ || isTraining_);
  // These lines lead to the children but follow this node's own level, turning solid once it
  // reaches its maximum.
  for (auto& handle : lineImageList_)
    if (platform::ui::RawImage* line = handle.Get()) {
      line->SetTexture(max ? ClearLineSprite : DotLineSprite);
      line->SetColor(max ? ColorDefine::Yellow2 : ColorDefine::LightBlue1);
    }
  if (TextEx* text = skillValueText_.Get()) {
    text->SetColor(unlocked ? ColorDefine::Yellow2 : kLocked);
    text->SetRichText(t->ChangeValue(t->Level(), max, t->GetNextValue(), ""));
  }
  const std::string maximum = t->IsInfinite() ? ScriptLocalization::Common::UInfinity() : std::to_string(t->MaxLevel());
  const std::string tail = ScriptLocalization::Common::USlash() + maximum;
  if (TextEx* text = skillLevel_.Get()) {
    const std::string level = std::to_string(t->Level());
    // Maximum is tested before locked, so it decides the colour when both hold. In the last branch
    // the tail gets its own colour tag, because it would otherwise take the white of the level.
    if (max) {
      text->SetColor(ColorDefine::Yellow2);
      text->SetRichText(level + Define::SizeHtmlText(tail, 17));
    } else if (!unlocked) {
      text->SetColor(kLocked);
      text->SetRichText(level + Define::SizeHtmlText(tail, 17));
    } else {
      text->SetColor(kWhite);
      text->SetRichText(level + Define::ColorHtmlText(Define::SizeHtmlText(tail, 17), "bddbed"));
    }
  }
  // The casts keep the fraction: level 3 of 10 fills 0.3, where integer division would give 0.
  // Infinite trainings and a maximum of 0 or less show a full bar and skip the division.
  if (platform::ui::Image* gauge = gauge_.Get())
    gauge->SetFillAmount(t->IsInfinite() || t->MaxLevel() <= 0
                             ? 1.0f
                             : static_cast<float>(t->Level()) / static_cast<float>(t->MaxLevel()));
  // Holding exactly the required amount is enough; without an item nothing counts as affordable.
  const bool affordable = proteinStatusData_ != nullptr &&
                          proteinStatusData_->Quantity() >= static_cast<double>(t->ProteinCount());
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(affordable && !max && t->IsActive() && !isTraining_);
}

// Both sources can still fire after the panel is gone, so its callbacks are taken off here.
// proteinListener_ stays 0 if Initialize got no item.
void TrainingPanel::OnDestroy() {
  Unsubscribe();
  if (proteinStatusData_ != nullptr && proteinListener_ != 0)
    proteinStatusData_->OnChangeGameQuantityCallback.Remove(static_cast<int64_t>(proteinListener_));
}

}  // namespace Orvane::MainGame::UIOther::UITraining

#include "shell/ReviewDialog.h"

#include "core/UrlDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Graphics.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Stretch.h"
#include "services/RequestStoreReview.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
std::shared_ptr<const platform::ui::AnimatorController> reviewController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("shell.review_controller", [] { reviewController.reset(); });

using platform::ui::Stretch;

CommonButton* MakeButton(GameObject* window, const char* name, const char* label, platform::engine::Vector2 at) {
  auto* button = CommonButton::Create(name, window);
  auto& rect = *button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect.SetSizeDelta({340, 110});
  rect.SetAnchoredPosition(at);
  button->SetText(label);
  return button;
}
}  // namespace

std::shared_ptr<const platform::ui::AnimatorController> ReviewDialog::ReviewController() {
  (void)kResetRegistered;
  if (!reviewController) {
    std::string error;
    reviewController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "ReviewDialog.json", &error);
    if (!reviewController) platform::engine::Log::Error("the review prompt's animator does not load: " + error);
  }
  return reviewController;
}

ReviewDialog* ReviewDialog::Create(GameObject* parent) {
  GameObject* go = GameObject::Create("ReviewDialog", parent);
  Stretch(*go->AddComponent<platform::ui::RectTransform>());
  auto* animator = go->AddComponent<platform::ui::Animator>();
  // Like every dialog it animates in real time.
  animator->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);
  animator->SetController(ReviewController());
  auto* dim = GameObject::Create("CloseScreen", go)->AddComponent<platform::ui::Image>();
  Stretch(dim->GetRectTransform());
  dim->SetColor({0, 0, 0, 0.55f});
  auto* closeScreen = dim->GetGameObject().AddComponent<platform::ui::Button>();
  auto* windowImage = GameObject::Create("Window", go)->AddComponent<platform::ui::Image>();
  windowImage->GetRectTransform().SetSizeDelta({900, 560});
  windowImage->SetColor({0.96f, 0.93f, 0.86f, 1});
  GameObject* window = &windowImage->GetGameObject();
  auto* message = GameObject::Create("Message", window)->AddComponent<TextEx>();
  message->LabelRect().SetSizeDelta({800, 260});
  message->LabelRect().SetAnchoredPosition({0, 80});
  message->GetTextLabelEx().SetRaycastTarget(false);
  message->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  message->SetAutoSizeType(AutoSizeType::WidthHeight);
  message->SetMaxSize(44);
  message->SetColor({0.15f, 0.12f, 0.1f, 1});
  message->SetText("Enjoying the game?\nPlease leave a review.");
  CommonButton* review = MakeButton(window, "ReviewButton", "Review", {190, -170});
  CommonButton* opinion = MakeButton(window, "OpinionOrRequestButton", "Requests", {-190, -170});
  auto* close = CommonButton::Create("CloseButton", window);
  auto& closeRect = *close->GetGameObject().GetComponent<platform::ui::RectTransform>();
  closeRect.SetSizeDelta({90, 90});
  closeRect.SetAnchorMin({1, 1});
  closeRect.SetAnchorMax({1, 1});
  closeRect.SetAnchoredPosition({-30, -30});
  close->SetText("×");

  auto* dialog = go->AddComponent<ReviewDialog>();
  dialog->SetButtons(review, opinion);
  dialog->SetParts(animator, closeScreen, close, window);
  go->SetActive(false);
  return dialog;
}

void ReviewDialog::Initialize(std::function<void()> onReview) {
  platform::engine::Handle<ReviewDialog> self = this;
  if (CommonButton* opinion = opinionOrRequestButton_.Get())
    opinion->SetClick([self] {
      platform::os::OpenUrl(UrlDefine::Support());
      if (ReviewDialog* d = self.Get()) d->CloseDialog();
    });
  if (CommonButton* review = reviewButton_.Get())
    review->SetClick([self, onReview = std::move(onReview)] {
      if (onReview) onReview();
      RequestStoreReview::Request();
      if (ReviewDialog* d = self.Get()) d->CloseDialog();
    });
}

}  // namespace Orvane

/*
 * Builds the prompt as a hidden template, and Initialize later gives its two buttons their
 * actions. The buttons reach Initialize through the handles that Create stores with SetButtons, so
 * Create comes first. The animator controller and the store review request are shared by all
 * prompts of the process, while the onReview callback belongs to one prompt.
 */
#include "shell/ReviewDialog.h"

#include "core/UrlDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Layout.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
// Loaded on first use and kept for later prompts; the registered reset drops it, so the next
// request reads the file again.
std::shared_ptr<const platform::ui::AnimatorController> reviewController;
const bool kReviewDialogReset =
    platform::engine::ProcessState::Register("shell.review_controller", [] { reviewController.reset(); });

// The prompt's texts, in the translation tables beside the other dialogs'.
constexpr const char* kMessageTerm = "ReviewDialog/Message";
constexpr const char* kReviewTerm = "ReviewDialog/Review";
constexpr const char* kOpinionOrRequestTerm = "ReviewDialog/OpinionOrRequest";

// Set once by the composition root; a filler holds no state, so no reset between tests.
std::function<void()>& RequestStoreReviewHook() {
  // A local static is constructed on the first call, so the hook can be set from any point of
  // start-up.
  static std::function<void()> request;
  return request;
}
}  // namespace

void ReviewDialog::SetRequestStoreReview(std::function<void()> request) { RequestStoreReviewHook() = std::move(request); }

std::shared_ptr<const platform::ui::AnimatorController> ReviewDialog::ReviewController() {
  (void)kReviewDialogReset;
  // Only a successful load is kept: after a failure the pointer stays empty, null is returned, and
  // each later call tries the file and logs again.
  if (!reviewController) {
    std::string error;
    reviewController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "ReviewDialog.json", &error);
    if (!reviewController) platform::engine::Log::Error("the review prompt's animator does not load: " + error);
  }
  return reviewController;
}

ReviewDialog* ReviewDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  options.title = false;
  options.body = "Message";
  options.controller = ReviewController();
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ReviewDialog", {900, 560}, {}, options);
  Kit::LabelTerm(frame.body, kMessageTerm);
  Kit::Node buttons = frame.window.Child("Buttons").Row(40).With<platform::ui::HorizontalLayoutGroup>(
      [](platform::ui::HorizontalLayoutGroup& g) { g.SetChildAlignment(Kit::TextAnchor::MiddleCenter); });
  CommonButton* opinion = nullptr;
  CommonButton* review = nullptr;
  Kit::ButtonTerm(buttons, "OpinionOrRequestButton", kOpinionOrRequestTerm).Into(opinion);
  Kit::ButtonTerm(buttons, "ReviewButton", kReviewTerm).Into(review);

  auto* dialog = frame.root.Object().AddComponent<ReviewDialog>();
  dialog->SetButtons(review, opinion);
  frame.Bind(*dialog);
  // The template stays hidden until something activates it.
  frame.root.Active(false);
  return dialog;
}

void ReviewDialog::Initialize(std::function<void()> onReview) {
  // The click actions hold a handle instead of a bare pointer and check it before closing, since
  // they may outlive the prompt.
  platform::engine::Handle<ReviewDialog> self = this;
  if (CommonButton* opinion = opinionOrRequestButton_.Get())
    opinion->SetClick([self] {
      platform::os::OpenUrl(UrlDefine::Support());
      if (ReviewDialog* d = self.Get()) d->CloseDialog();
    });
  if (CommonButton* review = reviewButton_.Get())
    review->SetClick([self, onReview = std::move(onReview)] {
      // The caller's callback comes first, then the store request, and closing comes last; either
      // callback may be empty, and the prompt still closes.
      if (onReview) onReview();
      if (const auto& request = RequestStoreReviewHook()) request();
      if (ReviewDialog* d = self.Get()) d->CloseDialog();
    });
}

}  // namespace Orvane

#pragma once
// The prompt that asks for a store review, a task dialog: the review button starts the
// store's review flow, the other opens the support page; both close the prompt.
#include <functional>

#include "shell/CommonButton.h"
#include "shell/TaskDialog.h"

namespace Orvane {

class ReviewDialog : public TaskDialog {
 public:
  // The prompt's template under the parent, hidden: a dim screen, the window with its
  // message, the two buttons and the close button, on its own animator.
  static ReviewDialog* Create(platform::engine::GameObject* parent);
  static std::shared_ptr<const platform::ui::AnimatorController> ReviewController();

  void SetButtons(CommonButton* reviewButton, CommonButton* opinionOrRequestButton) {
    reviewButton_ = reviewButton;
    opinionOrRequestButton_ = opinionOrRequestButton;
  }
  // onReview runs before the review flow starts (the caller records the review there).
  void Initialize(std::function<void()> onReview);
  // Starts the store's review flow; the composition root sets it. Empty: the review
  // button only closes the prompt.
  static void SetRequestStoreReview(std::function<void()> request);
  CommonButton* ReviewButton() const { return reviewButton_.Get(); }
  CommonButton* OpinionOrRequestButton() const { return opinionOrRequestButton_.Get(); }

 private:
  platform::engine::Handle<CommonButton> reviewButton_;
  platform::engine::Handle<CommonButton> opinionOrRequestButton_;
};

}  // namespace Orvane

#include "shell/ReviewDialog.h"

#include "core/UrlDefine.h"
#include "platform/os/SystemOpener.h"
#include "services/RequestStoreReview.h"

namespace Orvane {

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

// The review prompt: the review button records, starts the store flow and closes; the
// other button opens the support page and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UrlDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/os/SystemOpener.h"
#include "shell/ReviewDialog.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

class ReviewPrompt : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::os::SetOpener([this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
    GameObject* go = GameObject::Create("Review");
    dialog = go->AddComponent<ReviewDialog>();
    review = CommonButton::Create("ReviewButton", go);
    opinion = CommonButton::Create("OpinionButton", go);
    dialog->SetButtons(review, opinion);
    dialog->Initialize([this] { ++recorded; });
    dialog->SetTaskDialogCloseAction([this] { ++closed; });
    Step();
  }
  ReviewDialog* dialog = nullptr;
  CommonButton* review = nullptr;
  CommonButton* opinion = nullptr;
  std::vector<std::string> urls;
  int recorded = 0;
  int closed = 0;
};

TEST_F(ReviewPrompt, TheReviewButtonRecordsStartsTheStoreFlowAndCloses) {
  review->OnClick();
  Run(0.5);
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(Logged("review sheet was launched"));
  EXPECT_TRUE(urls.empty());
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(ReviewPrompt, TheOtherButtonOpensTheSupportPageAndCloses) {
  opinion->OnClick();
  Run(0.5);
  EXPECT_EQ(urls, (std::vector<std::string>{UrlDefine::Support()}));
  EXPECT_EQ(recorded, 0);
  EXPECT_FALSE(Logged("review sheet"));
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

}  // namespace

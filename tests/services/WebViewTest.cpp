// In-app pages over the app root's dialog layer: the page queue shown one by one with
// one callback after the last, the back key and the page's script closing a page,
// "openext-" opening http and https addresses outside while the page stays, and the
// view's margins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/os/SystemOpener.h"
#include "services/WebView.h"
#include "services/WebViewManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using Orvane::Utility::WebView;
using platform::engine::GameObject;

class WebPages : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    manager = Director::I()->Dialog()->GetGameObject().GetComponent<WebViewManager>();
    ASSERT_NE(manager, nullptr);
    backkey = Director::I()->Backkey();
    backkey->ResetDisabled(GameObject::Create("Starter"));
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Step();
  }
  WebView* Current() const { return manager->CurrentWebView(); }
  std::string CurrentUrl() const { return Current() && Current()->Url() ? *Current()->Url() : std::string(); }

  WebViewManager* manager = nullptr;
  BackKeyManager* backkey = nullptr;
  std::vector<std::string> opened;
};

TEST_F(WebPages, QueuedPagesOpenOneAfterAnotherAndTheCallbackRunsOnceAfterTheLast) {
  int done = 0;
  manager->OpenWebViewList([&done] { ++done; });
  EXPECT_EQ(done, 1) << "an empty queue calls back at once";
  EXPECT_EQ(Current(), nullptr);

  done = 0;
  for (const char* url : {"https://127.0.0.1:9/one", "https://127.0.0.1:9/two", "https://127.0.0.1:9/three"})
    manager->AddData(url, false);
  manager->OpenWebViewList([&done] { ++done; });
  EXPECT_EQ(CurrentUrl(), "https://127.0.0.1:9/one");
  EXPECT_FALSE(Current()->EmbeddedView()->Visible()) << "hidden until the opening animation ends";
  Run(0.5);
  EXPECT_TRUE(Current()->EmbeddedView()->Visible());

  Current()->OnClickCloseButton();  // the close button
  Run(0.5);
  EXPECT_EQ(CurrentUrl(), "https://127.0.0.1:9/two");
  backkey->HandleBackKey();  // the back key closes the same way
  Run(0.5);
  EXPECT_EQ(CurrentUrl(), "https://127.0.0.1:9/three");
  EXPECT_EQ(done, 0);
  Current()->EmbeddedView()->SendScriptMessage("done");  // any message but openext- closes
  Run(0.5);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(WebPages, OpenextOpensHttpAddressesOutsideAndThePageStays) {
  manager->AddData("https://127.0.0.1:9/help page", true);
  manager->OpenWebViewList(nullptr);
  Run(0.5);
  EXPECT_EQ(Current()->EmbeddedView()->Url(), "https://127.0.0.1:9/help%20page");
  auto* view = Current()->EmbeddedView();
  view->SendScriptMessage("openext-https://example.org/a");
  view->SendScriptMessage("openext-https://example.org/b/openext-c");  // every tag removed
  view->SendScriptMessage("openext-file:///etc/passwd");
  view->SendScriptMessage("openext-javascript:alert(1)");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/b/c"}))
      << "only http and https addresses leave the game";
  Run(0.5);
  EXPECT_NE(Current(), nullptr) << "the page stays";
}

TEST_F(WebPages, MarginsOfAFullScreenAreaAreZeroAndRemovingNothingCallsNothing) {
  platform::engine::Screen::SetSize(1080, 1920);
  manager->AddData("https://127.0.0.1:9/x", true);
  manager->OpenWebViewList(nullptr);
  auto* full = GameObject::Create("Full", &Current()->GetGameObject())->AddComponent<platform::ui::RectTransform>();
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  full->SetSizeDelta({0, 0});
  Current()->SetViewArea(full);
  Step();
  Current()->CalcurateMargins();
  EXPECT_EQ(Current()->EmbeddedView()->GetMargins(), (platform::os::EmbeddedWebView::Margins{0, 0, 0, 0}));

  int calls = 0;
  manager->RemoveAllWebView();
  Step();
  EXPECT_EQ(Current(), nullptr);
  manager->OpenWebViewList([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  manager->RemoveAllWebView();
  EXPECT_EQ(calls, 1) << "nothing to end: no callback";
  manager->AddData("https://127.0.0.1:9/y", false);
  manager->RemoveAllWebView();
  EXPECT_EQ(calls, 2);
}

}  // namespace

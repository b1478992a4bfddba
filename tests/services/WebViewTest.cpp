// In-app pages over the app root's dialog layer: the page queue shown one by one with
// one callback after the last, the back key and the page's script closing a page,
// "openext-" opening http and https addresses outside while the page stays, and the
// view's margins; the stand-in view drawing the address and the page's title over the
// game in the view area.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/os/EmbeddedWebView.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/DrawList.h"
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

// Opens in-app pages through the web view manager on the director's dialog layer and follows them
// from queue to close. AddData fills the queue, OpenWebViewList starts it, and closing a page by
// button, back key or script message brings up the next until the final callback runs. Opening and
// closing are animated, so most steps are followed by Run(0.5). Addresses sent outside are
// collected in the shared opened list, and the drawing case loads its page from a small loopback
// server.
class WebPages : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    // The web view manager sits on the same object as the dialog manager, so the component lookup
    // goes through that one.
    manager = Director::I()->Dialog()->GetGameObject().GetComponent<WebViewManager>();
    ASSERT_NE(manager, nullptr);
    backkey = Director::I()->Backkey();
    // A release switches the back key on; the queue test needs it to close a page with
    // HandleBackKey.
    backkey->ResetDisabled(GameObject::Create("Starter"));
    // Replaces the system's opener, so addresses are recorded in order and no browser starts.
    // Returning true reports the opening as successful.
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Step();
  }
  // The dialog manager answers with the same page.
  WebView* Current() const {
    EXPECT_EQ(Director::I()->Dialog()->GetCurrentWebViewDailog(), manager->CurrentWebView());
    return manager->CurrentWebView();
  }
  // Gives an empty string both when no page is open and when the page has no address, so a
  // comparison fails cleanly instead of following a null pointer.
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
  // The pages do not have to load: opening, showing and closing do not wait for an answer from
  // these addresses.
  for (const char* url : {"https://127.0.0.1:9/one", "https://127.0.0.1:9/two", "https://127.0.0.1:9/three"})
    manager->AddData(url, false);
  manager->OpenWebViewList([&done] { ++done; });
  // The first page exists as soon as the list is opened, before a frame has run; its view just
  // stays hidden.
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
  // Two pages have closed by now, so a callback made for each page would already show here.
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
  // The space is escaped on the way to the view, since a raw space is not allowed in an address.
  EXPECT_EQ(Current()->EmbeddedView()->Url(), "https://127.0.0.1:9/help%20page");
  auto* view = Current()->EmbeddedView();
  view->SendScriptMessage("openext-https://example.org/a");
  view->SendScriptMessage("openext-https://example.org/b/openext-c");  // every tag removed
  view->SendScriptMessage("openext-file:///etc/passwd");
  view->SendScriptMessage("openext-javascript:alert(1)");
  // Four messages give two addresses. The file and javascript ones are dropped without closing the
  // page, and the tag inside the second address is cut out, which turns b/openext-c into b/c.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/b/c"}))
      << "only http and https addresses leave the game";
  Run(0.5);
  EXPECT_NE(Current(), nullptr) << "the page stays";
}

TEST_F(WebPages, MarginsOfAFullScreenAreaAreZeroAndRemovingNothingCallsNothing) {
  platform::engine::Screen::SetSize(1080, 1920);
  manager->AddData("https://127.0.0.1:9/x", true);
  manager->OpenWebViewList(nullptr);
  // Anchors from 0,0 to 1,1 with no extra size make the area cover its parent, so no margin should
  // remain on any side.
  auto* full = GameObject::Create("Full", &Current()->GetGameObject())->AddComponent<platform::ui::RectTransform>();
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  full->SetSizeDelta({0, 0});
  Current()->SetViewArea(full);
  // Gives the layout a frame to settle before the margins are computed from the area's rectangle.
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
  // The queued page was never opened, yet it counts as something to end. The callback from the
  // earlier call is still held and runs again, which brings the count to 2.
  manager->RemoveAllWebView();
  EXPECT_EQ(calls, 2);
}

// Answers one plain-http request on a loopback port with a fixed page.
class OnePageServer {
 public:
  // Binds and listens before the thread starts, so the address is valid when the constructor
  // returns; a connection made before accept() runs waits in the backlog.
  explicit OnePageServer(std::string body) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in the address is still 0, which lets the system pick a free one. getsockname reads
    // the choice back for Url().
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), len);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The body is moved into the thread's function because the constructor's parameter is gone
    // before the request arrives.
    thread_ = std::thread([this, body = std::move(body)] {
      const int peer = accept(listener_, nullptr, nullptr);
      if (peer < 0) return;
      std::string request;
      char buffer[1024];
      // A request may arrive in several pieces, so reading goes on until the blank line that ends
      // the headers, or until the peer closes or fails.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = read(peer, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
      (void)!write(peer, reply.data(), reply.size());
      close(peer);
    });
  }
  // Shutting the listener down wakes an accept() that never got a request, so join() cannot hang
  // on it. The descriptor is closed after the join, when the thread no longer uses it.
  ~OnePageServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(WebPages, TheShownViewDrawsItsAddressAndTitleInsideItsMarginsAndGoesWithThePage) {
  platform::engine::Screen::SetSize(1080, 1920);
  OnePageServer server("<html><head><title>Event rules</title></head><body>...</body></html>");
  const std::string url = server.Url("/rules");
  manager->AddData(url, false);
  manager->OpenWebViewList(nullptr);
  platform::os::EmbeddedWebView* view = Current()->EmbeddedView();
  EXPECT_EQ(platform::ui::BuildDrawList().Find("WebViewSurface/Page"), nullptr) << "nothing before it shows";
  // The page arrives on another thread in real time, which stepping the game does not advance. Up
  // to 200 rounds of 5 ms give it about a second.
  for (int i = 0; i < 200 && view->Title().empty(); ++i) {
    Step();
    usleep(5000);
  }
  ASSERT_EQ(view->Title(), "Event rules");
  Run(0.5);
  ASSERT_TRUE(view->Visible());

  view->SetMargins(60, 300, 40, 100);
  Step();
  const platform::ui::DrawList list = platform::ui::BuildDrawList();
  const auto* page = list.Find("WebViewSurface/Page");
  ASSERT_NE(page, nullptr);
  // The margins are left 60, top 300, right 40 and bottom 100. The width is 1080 - 60 - 40 = 980
  // and the height 1920 - 300 - 100 = 1520; y is 100 because it counts up from the bottom.
  EXPECT_EQ(page->rect, (platform::engine::Rect{60, 100, 980, 1520})) << "the screen less the margins";
  const auto* address = list.Find("WebViewSurface/Page/Address");
  const auto* title = list.Find("WebViewSurface/Page/Title");
  ASSERT_NE(address, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(list.Text(*address), url);
  EXPECT_EQ(list.Text(*title), "Event rules");
  for (const auto* label : {address, title}) {
    EXPECT_GE(label->rect.x, page->rect.x);
    // With y running upwards, this is the top edge: the label must not reach above the page.
    EXPECT_LE(label->rect.y + label->rect.height, page->rect.y + page->rect.height) << list.Text(*label);
  }
  // Drawn over the game: the last of the frame.
  EXPECT_EQ(list.Path(list.Commands().back()).rfind("WebViewSurface/", 0), 0u) << list.Path(list.Commands().back());

  view->SetVisibility(false);
  Step();
  EXPECT_EQ(platform::ui::BuildDrawList().Find("WebViewSurface/Page"), nullptr);
  view->SetVisibility(true);
  Current()->OnClickCloseButton();
  Run(0.5);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(GameObject::Find("WebViewSurface"), nullptr) << "the surface ends with its view";
}

}  // namespace

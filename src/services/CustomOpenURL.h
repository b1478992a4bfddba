#pragma once
// The one entry for opening an address in a browser tab, and the phone platforms'
// browser views: on the desktop the tab is the platform's browser tab (the system
// browser, or the following browser of tests and headless runs), and the iOS view does
// nothing.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Orvane::Utility {

class CustomOpenURL {
 public:
  static void OpenURL(const std::string& url);
};

class CustomTabs {
 public:
  static void OpenURL(const std::string& url);
};

}  // namespace Orvane::Utility

namespace com::belvo::Utility {

class SFSafariView {
 public:
  static void OpenURL(const std::string& url, std::function<void()> onCanceled) {
    (void)url;
    (void)onCanceled;
  }
  static void Dismiss() {}
};

// The browser view's cancel notice; nothing raises it on this platform.
class SFSafariViewCanceledListener : public platform::engine::Behaviour {
 public:
  void AddListener(std::function<void()> listener) { listener_ = std::move(listener); }
  void OnCanceled() {
    std::function<void()> listener = std::move(listener_);
    listener_ = nullptr;
    if (listener) listener();
  }

 private:
  std::function<void()> listener_;
};

}  // namespace com::belvo::Utility

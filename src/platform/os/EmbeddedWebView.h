#pragma once
// The embedded web view of the desktop: a stand-in that loads the page through the
// engine's HTTP client, keeps the page's title, its margins in pixels and whether it is
// shown, and hands messages from the page's script to its owner (tests send them).
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace platform::os {

class EmbeddedWebView : public engine::Behaviour {
 public:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(Margins a, Margins b) = default;
  };
  struct Settings {
    bool transparent = false;
    bool zoom = false;
  };
  using Message = std::function<void(const std::string&)>;

  void Init(Settings settings, Message onMessage, Message onError, Message onLoaded);
  // http and https only; anything else is reported as a load error.
  void Load(const std::string& url);
  void SetMargins(int left, int top, int right, int bottom) { margins_ = {left, top, right, bottom}; }
  void SetVisibility(bool visible) { visible_ = visible; }

  // A message from the page's script.
  void SendScriptMessage(const std::string& message);

  const std::string& Url() const { return url_; }
  const std::string& Title() const { return title_; }
  bool IsLoaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  Margins GetMargins() const { return margins_; }
  const Settings& GetSettings() const { return settings_; }

 private:
  Settings settings_;
  Message onMessage_, onError_, onLoaded_;
  std::string url_;
  std::string title_;
  bool loaded_ = false;
  bool visible_ = false;
  Margins margins_;
};

}  // namespace platform::os

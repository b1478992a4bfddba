#pragma once
// The embedded web view of the desktop: a stand-in that loads the page through the
// engine's HTTP client, keeps the page's title, its margins in pixels and whether it is
// shown, and hands messages from the page's script to its owner (tests send them).
// While shown it draws, as the phone's native view would over the game, a page of the
// screen less its margins with the address and the page's title: the object
// "WebViewSurface", an overlay canvas above every other.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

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
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);

  // A message from the page's script.
  void SendScriptMessage(const std::string& message);

  const std::string& Url() const { return url_; }
  const std::string& Title() const { return title_; }
  bool IsLoaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  Margins GetMargins() const { return margins_; }
  const Settings& GetSettings() const { return settings_; }
  // Above the input cover too: the native view sits over the whole game.
  static constexpr int SurfaceSortingOrder = 32100;

 protected:
  void OnDestroy() override;

 private:
  // Builds the surface when shown, and brings its page, address and title up to date.
  void Refresh();

  Settings settings_;
  Message onMessage_, onError_, onLoaded_;
  std::string url_;
  std::string title_;
  bool loaded_ = false;
  bool visible_ = false;
  Margins margins_;
  engine::Handle<engine::GameObject> surface_;
};

}  // namespace platform::os

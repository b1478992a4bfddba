#pragma once
// The base of every tabbed channel screen: one content shown at a time, each with its
// tab button. The HUD opens and closes the screen through IChannelManager; a screen
// supplies its channel, its tab titles and its tab table, and may extend opening.
// A tab missing from the table is a caller's error: it is logged and changes nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "shell/ChangeDialogButton.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

template <typename T>
class ChannelManagerBase : public platform::engine::Behaviour, public IChannelManager {
 public:
  class ContentPair {
   public:
    ContentPair(IChannelContent* channelContent, ChangeDialogButton* changeDialogButton)
        : channelContent_(channelContent), changeDialogButton_(changeDialogButton) {}
    IChannelContent* ChannelContent() const { return channelContent_; }
    ChangeDialogButton* GetChangeDialogButton() const { return changeDialogButton_.Get(); }

   private:
    IChannelContent* channelContent_;
    platform::engine::Handle<ChangeDialogButton> changeDialogButton_;
  };
  // In the order the tabs were added, which is the order they are offered in.
  using ContentPairList = std::vector<std::pair<T, ContentPair>>;

  // Called once by the screen after it built its contents and tab buttons.
  void Initialize(ContentPairList contentPairList, T startType) {
    contentPairList_ = std::move(contentPairList);
    nowType_ = startType;
    for (auto& [key, pair] : contentPairList_) {
      if (IChannelContent* content = pair.ChannelContent()) content->Close();
      if (ChangeDialogButton* button = pair.GetChangeDialogButton()) {
        const T tab = key;
        button->SetClick([this, tab] { OpenContent(tab, -1); });
        button->SetColorChange([this] { ColorChange(); });
      }
    }
    if (ContentPair* pair = Find(nowType_))
      if (ChangeDialogButton* button = pair->GetChangeDialogButton()) button->SetSelect(true);
  }

  void Open(int value1 = -1, int value2 = -1) override {
    if (value1 < 0) {
      GetGameObject().SetActive(true);
      if (ContentPair* pair = Find(nowType_); pair != nullptr && Available(*pair)) {
        OpenContent(nowType_, value2);
        return;
      }
      T first{};
      for (auto& [key, pair] : contentPairList_)
        if (Available(pair)) {
          first = key;
          break;
        }
      ForceChangeContent(first, value2);
      return;
    }
    const T tab = static_cast<T>(value1);
    if (Find(tab) == nullptr) {
      Missing(tab);
      return;
    }
    SelectOnly(tab);
    GetGameObject().SetActive(true);
    OpenContent(tab, value2);
  }

  // Switches to a tab; a screen may extend it.
  virtual void OpenContent(T type, int value = -1) { BaseOpenContent(type, value); }
  // From outside the screen (the tutorial, jumps): the screen's own OpenContent is skipped.
  void ForceChangeContent(T type, int value = -1) {
    if (Find(type) == nullptr) {
      Missing(type);
      return;
    }
    SelectOnly(type);
    BaseOpenContent(type, value);
  }
  // From inside the screen: through the screen's own OpenContent.
  void LocalForceChangeContent(T type, int value = -1) {
    if (Find(type) == nullptr) {
      Missing(type);
      return;
    }
    SelectOnly(type);
    OpenContent(type, value);
  }
  void CloseContent() {
    if (ContentPair* pair = Find(nowType_))
      if (IChannelContent* content = pair->ChannelContent()) content->Close();
  }
  void ColorChange() {
    if (ContentPair* pair = Find(nowType_))
      if (ChangeDialogButton* button = pair->GetChangeDialogButton()) button->FadeOutColor();
  }
  void SetCloseAction(std::function<void()> onCloseAction) {
    platform::ui::Button* button = closeButton_.Get();
    if (button == nullptr) return;
    button->OnClick().Clear();
    button->OnClick().Connect([action = std::move(onCloseAction)] {
      if (action) action();
    });
  }
  // Hides the screen; a hidden one stays as it is.
  void Close() override {
    if (!GetGameObject().ActiveSelf()) return;
    CloseContent();
    GetGameObject().SetActive(false);
  }
  bool IsOpenDialog() final {
    for (auto& [key, pair] : contentPairList_)
      if (IChannelContent* content = pair.ChannelContent(); content != nullptr && content->IsOpenDialog()) return true;
    return false;
  }

  T NowType() const { return nowType_; }
  const ContentPairList& ContentPairs() const { return contentPairList_; }
  TextEx* TitleText() const { return titleText_.Get(); }
  platform::ui::Button* CloseButton() const { return closeButton_.Get(); }
  void SetParts(TextEx* titleText, platform::ui::Button* closeButton) {
    titleText_ = titleText;
    closeButton_ = closeButton;
  }

 protected:
  virtual std::string GetTitleText(T type) = 0;
  // For a screen's own OpenContent, which may keep a content open across tabs.
  void SetNowType(T type) { nowType_ = type; }

 private:
  ContentPair* Find(T type) {
    for (auto& [key, pair] : contentPairList_)
      if (key == type) return &pair;
    return nullptr;
  }
  static bool Available(const ContentPair& pair) {
    const ChangeDialogButton* button = pair.GetChangeDialogButton();
    return button == nullptr || (!button->IsLock() && button->IsActive());
  }
  void SelectOnly(T type) {
    for (auto& [key, pair] : contentPairList_)
      if (ChangeDialogButton* button = pair.GetChangeDialogButton()) button->SetSelect(key == type);
  }
  void Missing(T type) {
    platform::engine::Log::Error(GetGameObject().Name() + " has no tab " + std::to_string(static_cast<int>(type)));
  }
  void BaseOpenContent(T type, int value) {
    ContentPair* next = Find(type);
    if (next == nullptr) {
      Missing(type);
      return;
    }
    CloseContent();
    nowType_ = type;
    if (IChannelContent* content = next->ChannelContent()) content->Open(value);
    if (TextEx* title = titleText_.Get()) title->SetText(GetTitleText(nowType_));
    // The current tab cannot be pressed again.
    for (auto& [key, pair] : contentPairList_)
      if (ChangeDialogButton* button = pair.GetChangeDialogButton()) button->SetIsEnable(!(key == nowType_));
  }

  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<platform::ui::Button> closeButton_;
  ContentPairList contentPairList_;
  T nowType_{};
};

}  // namespace Orvane

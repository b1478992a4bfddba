/*
 * Builds the debug menu's canvas in code and wires its four buttons once the scene starts. The
 * builder creates the widgets and the two sub-screens and keeps them on the manager as handles;
 * Start then gives the buttons their clicks. These go on to the loading scene, wipe the local save
 * after a question, or show a sub-screen. A click whose handle no longer resolves does nothing.
 */
#include "startup/debug/DebugTopManager.h"

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "platform/engine/Log.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "startup/debug/ChangeBackUpDataManager.h"
#include "startup/debug/ChangeSaveDataManager.h"
#include "startup/debug/DebugTexts.h"
#include "store/DataStore.h"

namespace Orvane {

namespace W = DebugWidgets;

void DebugTopManager::BuildScene(platform::engine::Scene&) {
  using platform::ui::Node;
  Node root = Node::Screen("DebugTopCanvas");
  // The background is only a picture. It takes no raycasts, so it cannot receive taps.
  root.Child("Background").Fill().AddImage({}, {0.85f, 0.85f, 0.82f, 1}).With<platform::ui::Image>(
      [](platform::ui::Image& i) { i.SetRaycastTarget(false); });
  platform::engine::GameObject* top = &root.Object();
  W::Label(top, "titleText", "デバッグメニュー", {0, 700}, {900, 100}, 56);
  auto* manager = top->AddComponent<DebugTopManager>();
  manager->gotoLoadingButton_ = W::Button(top, "gotoLoadingButton", "ゲーム開始", {0, 360}, {600, 120});
  manager->deleteButton_ = W::Button(top, "deleteButton", "データ削除", {0, 180}, {600, 120});
  manager->changeSaveDataButton_ = W::Button(top, "changeSaveDataButton", "セーブデータ切り替え", {0, 0}, {600, 120});
  manager->changeBackUpDataButton_ =
      W::Button(top, "changeBackUpDataButton", "バックアップ差し替え", {0, -180}, {600, 120});
  // The two screens over the menu; each one's own object is the one shown and hidden.
  manager->changeSaveDataManager_ = ChangeSaveDataManager::Create(top);
  manager->changeBackUpDataManager_ = ChangeBackUpDataManager::Create(top);
}

FontManager* DebugTopManager::GetFontManager() const {
  return AppRootFont();
}

void DebugTopManager::Start() {
  // The clicks capture a handle instead of the bare pointer and test it when they run, since a
  // stored click may outlive this component.
  platform::engine::Handle<DebugTopManager> self = this;
  if (CommonButton* b = gotoLoadingButton_.Get())
    b->SetClick([] {
      if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(Orvane::SceneName::GameLoading);
    });
  if (CommonButton* b = deleteButton_.Get())
    b->SetClick([self] {
      if (DebugTopManager* m = self.Get()) m->DeleteData();
    });
  if (CommonButton* b = changeSaveDataButton_.Get())
    b->SetClick([self] {
      // Two lookups guard the click: the manager first, then the screen it holds. If either is
      // gone, screen is null and nothing is shown.
      DebugTopManager* m = self.Get();
      if (ChangeSaveDataManager* screen = m != nullptr ? m->changeSaveDataManager_.Get() : nullptr) screen->SetActive(true);
    });
  if (CommonButton* b = changeBackUpDataButton_.Get())
    b->SetClick([self] {
      DebugTopManager* m = self.Get();
      if (ChangeBackUpDataManager* screen = m != nullptr ? m->changeBackUpDataManager_.Get() : nullptr)
        screen->SetActive(true);
    });
  if (FadeManager* fade = AppRootFade()) fade->FadeIn(nullptr, FadeInTime);
  platform::engine::Log::Debug("the attribution service runs in production mode");
}

void DebugTopManager::DeleteData() {
  W::OpenDialog2(DebugText::DeleteQuestion, [](bool yes) {
    if (!yes) return;
    // The wipe comes before AfterSaveChanged, which resets the settings and updates the user
    // status; in the other order both would work from the old files.
    Data::DataStore::DeleteAllFiles();
    W::AfterSaveChanged();
    platform::engine::Log::Debug(Define::ColorHtmlText(DebugText::Deleted, std::optional<ColorDefine::Color>(ColorDefine::Red)));
  });
}

}  // namespace Orvane

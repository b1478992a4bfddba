#pragma once
// The debug menu, a scene of its own in development builds: wipe the local save, swap
// it with the debug save server's numbered slots, or replace it with a backup of
// another user's cloud copy; a button goes on to the title with the prepared save.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::engine {
class Scene;
}

namespace Orvane {

class ChangeBackUpDataManager;
class ChangeSaveDataManager;
class CommonButton;
class FontManager;

class DebugTopManager : public platform::engine::Behaviour {
 public:
  static constexpr const char* SceneName = "DebugTop";
  static constexpr float FadeInTime = 0.2f;

  // The scene: the top menu with the two screens over it, hidden.
  static void BuildScene(platform::engine::Scene& scene);

  // The app root's fonts serve this scene too.
  FontManager* GetFontManager() const;
  CommonButton* GotoLoadingButton() const { return gotoLoadingButton_.Get(); }
  CommonButton* DeleteButton() const { return deleteButton_.Get(); }
  CommonButton* ChangeSaveDataButton() const { return changeSaveDataButton_.Get(); }
  CommonButton* ChangeBackUpDataButton() const { return changeBackUpDataButton_.Get(); }
  ChangeSaveDataManager* GetChangeSaveDataManager() const { return changeSaveDataManager_.Get(); }
  ChangeBackUpDataManager* GetChangeBackUpDataManager() const { return changeBackUpDataManager_.Get(); }

 protected:
  void Start() override;

 private:
  // Asks, then deletes every save file.
  void DeleteData();

  platform::engine::Handle<CommonButton> gotoLoadingButton_;
  platform::engine::Handle<CommonButton> deleteButton_;
  platform::engine::Handle<CommonButton> changeSaveDataButton_;
  platform::engine::Handle<CommonButton> changeBackUpDataButton_;
  platform::engine::Handle<ChangeSaveDataManager> changeSaveDataManager_;
  platform::engine::Handle<ChangeBackUpDataManager> changeBackUpDataManager_;
};

}  // namespace Orvane

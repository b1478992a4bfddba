/*
 * Plays the story scene from a faded-out start to the change of scene. Start waits for the sound
 * to load, then OnSoundLoaded plays it, sets the rig's animation for the player's language and
 * connects two listeners: animation events drive the caption, and the animation's completion calls
 * End. A skip also reaches End, after a short fade, and isEnd_ keeps the completion from ending
 * the scene a second time. BuildPrologueScene creates the objects and hands them over through
 * SetParts, which has to come before Setting or the sound callback can use them.
 */
#include "startup/title/PrologueManager.h"

#include <algorithm>

#include "core/Localization.h"
#include "core/SceneManager.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "services/TrackingManager.h"
#include "shell/CommonButton.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "shell/TextEx.h"
#include "store/groups/AccountGroups.h"
#include "store/master/PrologueRigCheck.h"

namespace Orvane::Startup {

using platform::engine::GameObject;
using platform::engine::Handle;

namespace {

// The system's own sleep setting, and never sleeping.
constexpr int kSleepSystemSetting = -2;
constexpr int kSleepNever = -1;


}  // namespace

// Both Chinese variants share one animation. Any value without a case of its own, None included,
// falls to "JP_EN", so OnSoundLoaded gets a name even when there is no user manager to ask for the
// language.
const char* PrologueManager::AnimationName(LocalizeType language) {
  switch (language) {
    case LocalizeType::Korean: return "KR";
    case LocalizeType::TraditionalChinese:
    case LocalizeType::SimplifiedChinese: return "TW_CN";
    default: return "JP_EN";
  }
}

// The parts are held through handles, so the methods here ask Get() and check for null before each
// use instead of relying on the object still being there.
void PrologueManager::SetParts(platform::rig::SkeletonGraphic* rigGraphic, TextEx* textEx, CommonButton* button) {
  rigGraphic_ = rigGraphic;
  textEx_ = textEx;
  button_ = button;
}

// The target is stored before the click is bound, so a skip already finds it when End chooses
// between loading and unloading.
void PrologueManager::Setting(SceneName nextScene, bool isActiveButton) {
  nextScene_ = nextScene;
  Setting(isActiveButton);
}

void PrologueManager::Setting(bool isActiveButton) {
  CommonButton* button = button_.Get();
  if (!button) return;
  button->GetGameObject().SetActive(isActiveButton);
  // The click can outlive this component, so it holds a handle and does nothing once the manager
  // is gone.
  Handle<PrologueManager> self(this);
  button->SetClick([self] {
    if (PrologueManager* m = self.Get()) m->OnClickSkip();
  });
}

void PrologueManager::Start() {
  // A zero-length fade hides the scene at once; it stays hidden until OnSoundLoaded fades in, so
  // the wait for the sound is not seen.
  if (FadeManager* fade = AppRootFade()) fade->FadeOut(nullptr, 0.0f);
  KeepScreenAwake();
  SoundManager* sound = AppRootSound();
  if (!sound) {
    // Without a sound manager the story still runs: the same continuation is called directly, just
    // without sound.
    OnSoundLoaded();
    return;
  }
  sound->RegisterSe(SeDefine::Prologue);
  Handle<PrologueManager> self(this);
  sound->StartLoadSound([self] {
    if (PrologueManager* m = self.Get()) m->OnSoundLoaded();
  });
}

// OnDisable gives the sleep setting back, so enabling the component again has to claim it again.
// Start makes the same call; repeating it only sets the same value.
void PrologueManager::OnEnable() { KeepScreenAwake(); }

void PrologueManager::OnDisable() {
  // The system setting is restored only if this component changed it, so a second disable leaves a
  // timeout set elsewhere alone.
  if (holdsSleep_) platform::engine::Screen::SetSleepTimeout(kSleepSystemSetting);
  holdsSleep_ = false;
  if (SoundManager* sound = AppRootSound()) sound->ClearSe(SeDefine::Prologue);
}

void PrologueManager::OnDestroy() { Unbind(); }

void PrologueManager::KeepScreenAwake() {
  platform::engine::Screen::SetSleepTimeout(kSleepNever);
  holdsSleep_ = true;
}

void PrologueManager::OnSoundLoaded() {
  // A skip before the sound was ready has ended the prologue already.
  if (isEnd_) return;
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventPrologueStart();
  if (SoundManager* sound = AppRootSound()) {
    soundData_ = sound->PlayUISe(SeDefine::Prologue, 0.0f, false, 1.0f);
    namespace Setting = Data::DataStore::UserSetting;
    // The story follows the loudest of the three volume settings. With 0.2, 0.3 and 0.1 the
    // loudest is 0.3, which the clamp lifts to 0.5; with 0.8 among them it plays at 0.8.
    const float loudest =
        std::max({Setting::LoadUISeVolume(), Setting::LoadBattleSeVolume(), Setting::LoadBgmVolume()});
    // The story is never silent, and never louder than full.
    const float volume = std::clamp(loudest, 0.5f, 1.0f);
    // Only the player holding this very sound is changed; other interface sounds keep their
    // volume.
    for (SoundPlayer* player : sound->UISeSoundPlayers())
      if (soundData_ && player->GetSoundData() == soundData_) player->SetVolume(volume);
  }
  if (FadeManager* fade = AppRootFade()) fade->FadeIn(nullptr, 0.0f);

  // None stands until a user manager answers, and AnimationName has a default for it.
  LocalizeType language = LocalizeType::None;
  if (Utility::UserCommonManager* user = AppRootUserCommon()) language = user->Localize();
  platform::rig::SkeletonGraphic* graphic = rigGraphic_.Get();
  if (graphic) graphic->GetGameObject().SetActive(true);
  platform::rig::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
  if (state) {
    state->ClearTracks();
    platform::rig::TrackEntry* entry = state->SetAnimation(0, AnimationName(language), false);
    if (entry) playingAnimation_ = entry->AnimationName();
    if (platform::rig::Skeleton* skeleton = graphic->GetSkeleton()) skeleton->SetToSetupPose();
    graphic->Update(0.0f);
    // Earlier connections are dropped first, while boundGeneration_ still names the build they
    // belong to; overwriting it before this call would make Unbind judge them by the wrong build.
    Unbind();
    boundGeneration_ = graphic->Generation();
    // Both listeners capture the bare this, unlike the click and fade callbacks, so they must be
    // disconnected before the manager goes; OnDestroy does that. The isEnd_ test matters when the
    // animation finishes during a skip's fade: without it End would run now and again when the
    // fade is done.
    completeListener_ = state->Complete().Connect([this](platform::rig::TrackEntry& e) {
      if (e.TrackIndex() == 0 && !isEnd_) End();
    });
    eventListener_ = state->Event().Connect(
        [this](platform::rig::TrackEntry&, const platform::rig::EventData& e) { OnAnimationEvent(e.name); });
  } else {
    platform::engine::Log::Error("the prologue has no rig to play");
  }
  if (TextEx* caption = textEx_.Get()) caption->GetGameObject().SetActive(false);
}

// The ids mean something only to the animation state that issued them. After a rebuild the
// generation differs, so the ids are just forgotten rather than used on a state that never gave
// them out.
void PrologueManager::Unbind() {
  platform::rig::SkeletonGraphic* graphic = rigGraphic_.Get();
  platform::rig::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
  if (state && graphic->Generation() == boundGeneration_) {
    if (completeListener_) state->Complete().Disconnect(completeListener_);
    if (eventListener_) state->Event().Disconnect(eventListener_);
  }
  completeListener_ = eventListener_ = 0;
}

void PrologueManager::OnAnimationEvent(const std::string& name) {
  TextEx* caption = textEx_.Get();
  if (name == Data::PrologueRig::AppearEvent) {
    if (caption) {
      caption->SetText(Localization::GetText(LocalizeSheet::Prologue, count_));
      caption->GetGameObject().SetActive(true);
    }
    ++count_;
  } else if (name == Data::PrologueRig::DisappearEvent) {
    if (caption) caption->GetGameObject().SetActive(false);
  }
}

void PrologueManager::OnClickSkip() {
  if (isEnd_) return;
  // Set before the fade starts, so a second click, the animation's completion or a late sound
  // callback finds the prologue ended and does nothing.
  isEnd_ = true;
  if (soundData_) soundData_->FadeOut(SkipSoundFadeTime);
  Handle<PrologueManager> self(this);
  auto end = [self] {
    if (PrologueManager* m = self.Get()) m->End();
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(end, SkipScreenFadeTime, false);
  else
    end();
}

// Does not test isEnd_ itself: a skip has already set it by the time its fade calls here, so an
// early return on it would leave the scene in place. The completion listener makes that test
// before calling.
void PrologueManager::End() {
  isEnd_ = true;
  if (FadeManager* fade = AppRootFade()) fade->FadeOut(nullptr, 0.0f);
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventPrologueEnd();
  Utility::SceneManager* scenes = AppRootScene();
  if (!scenes) return;
  if (nextScene_)
    scenes->LoadScene(*nextScene_);
  else
    scenes->UnloadSceneAsync(SceneName::Prologue);
}

void BuildPrologueScene(platform::engine::Scene&) {
  using platform::ui::Stretch;
  GameObject* root = GameObject::Create("PrologueCanvas");
  Stretch(*root->AddComponent<platform::ui::RectTransform>());
  root->AddComponent<platform::ui::Canvas>();
  auto* background = GameObject::Create("Background", root)->AddComponent<platform::ui::Image>();
  Stretch(background->GetRectTransform());
  background->SetColor({0, 0, 0, 1});
  background->SetRaycastTarget(false);

  auto* rig = GameObject::Create("PrologueRig", root)->AddComponent<platform::rig::SkeletonGraphic>();
  rig->GetRectTransform().SetSizeDelta({1080, 1080});
  rig->GetRectTransform().SetAnchoredPosition({0, 200});
  rig->SetRaycastTarget(false);
  rig->SetColor({0.93f, 0.82f, 0.55f, 1});
  // The rig is part of the scene: read with it, not queued.
  // The asset, not only its skeleton: its scale sizes the picture.
  std::shared_ptr<platform::rig::RigDataAsset> asset;
  // Loaded and read on the spot, so the graphic can be initialized below. A failed load or a
  // failed read both leave asset null and end in the same error log.
  if (auto text = std::dynamic_pointer_cast<platform::assets::TextAsset>(
          platform::assets::AssetLoader::Instance().LoadNow(Data::PrologueRig::Key, platform::assets::AssetType::Text))) {
    std::string error;
    asset = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
        platform::rig::RigDataAsset::Read(Data::PrologueRig::Key, text->Text(), &error));
  }
  if (asset && asset->GetSkeletonData(true)) {
    rig->SetSkeletonDataAsset(asset);
    rig->Initialize();
  } else {
    platform::engine::Log::Error(std::string("the prologue rig ") + Data::PrologueRig::Key + " is missing");
  }
  // Hidden until OnSoundLoaded activates it and sets the animation.
  rig->GetGameObject().SetActive(false);

  auto* caption = GameObject::Create("Caption", root)->AddComponent<TextEx>();
  caption->LabelRect().SetSizeDelta({960, 240});
  caption->LabelRect().SetAnchoredPosition({0, -620});
  caption->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  caption->GetTextLabelEx().SetRaycastTarget(false);
  caption->SetFontSize(52);
  caption->SetColor({1, 1, 1, 1});
  caption->GetGameObject().SetActive(false);

  auto* skip = CommonButton::Create("SkipButton", root);
  auto& skipRect = *skip->GetGameObject().GetComponent<platform::ui::RectTransform>();
  // Both anchors sit on the (1, 1) corner, so the button keeps its offset of 160 by 120 from that
  // corner whatever the canvas size.
  skipRect.SetAnchorMin({1, 1});
  skipRect.SetAnchorMax({1, 1});
  skipRect.SetAnchoredPosition({-160, -120});
  skip->SetText("SKIP ▶▶");
  skip->GetGameObject().SetActive(false);

  root->AddComponent<PrologueManager>()->SetParts(rig, caption, skip);
}

}  // namespace Orvane::Startup

#pragma once
// Music and sound effects by id. One music player and two fixed pools of effect
// players (interface and battle), built once by Initialize and reused for the life of
// the app; clips load and release through an asset queue of its own. The same effect
// is capped per frame and overall; three volumes (music, battle effects, interface
// effects) come from the player's settings. Fades and delays run in real time.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SoundDefine.h"
#include "core/UserCommonHooks.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/SoundData.h"
#include "shell/SoundPlayer.h"
#include "shell/SoundState.h"
#include "shell/SoundType.h"

namespace platform::ui {
class ScrollRect;
}

namespace Orvane {

class ResourceManager;

// What the scroll tick reads of a scroll view in one frame: whether its content holds
// anything, the content's local position and the view's velocity (units per second).
struct ScrollTickInput {
  bool contentHasChildren = false;
  platform::engine::Vector2 contentPosition;
  platform::engine::Vector2 velocity;
};

class SoundManager : public platform::engine::Behaviour, public Utility::IVolumeTarget {
 public:
  static constexpr std::array<BgmDefine, 6> BgnList = {BgmDefine::Bgm1, BgmDefine::Bgm2, BgmDefine::Bgm3,
                                                       BgmDefine::Bgm4, BgmDefine::Bgm5, BgmDefine::Bgm6};
  static constexpr std::array<BgmDefine, 1> CommonBgm = {BgmDefine::Bgm1};
  static constexpr std::array<SeDefine, 6> CommonSe = {SeDefine::CommonButtonOk,    SeDefine::CommonButtonBeep,
                                                       SeDefine::CommonDialogOpen,  SeDefine::CommonDialogClose,
                                                       SeDefine::CommonScroll,      SeDefine::TitleTap};
  static constexpr int ScrollMoveAmountSe = 20;
  static constexpr float ScrollSoundInterval = 0.1f;
  static constexpr int UISeCount = 10;
  static constexpr int BattleSeCount = 20;
  static constexpr float DefaultFadeTime = 3.0f;
  static constexpr std::string_view BgmMixerGroupName = "Bgm";
  static constexpr std::string_view SeMixerGroupName = "Se";

  // How many of one effect may sound, both within one frame and at once.
  static int SameSeCap(SeDefine se);
  // Never taken over by another effect when the pool is full (nor is any looping sound).
  static bool IsImportantSe(SeDefine se);

  using Completed = std::function<void()>;
  using Handle = std::shared_ptr<SoundData>;

  SoundManager();
  ~SoundManager() override;

  // The mixer whose "Bgm" and "Se" groups take the output; the engine's audio mixer
  // unless set before Initialize.
  void SetAudioMixer(std::shared_ptr<platform::audio::AudioMixer> mixer) { audioMixer_ = std::move(mixer); }
  // Replaces the own asset queue (tests and tools load from elsewhere); before any load.
  void SetResourceManager(std::unique_ptr<ResourceManager> resourceManager);
  ResourceManager& Resource() { return *resourceManager_; }

  // Builds the players once and loads the common sounds.
  void Initialize();

  // ---- Loading ----
  void RegisterBgm(BgmDefine bgm);
  void RegisterBgm(const std::vector<BgmDefine>& bgms);
  void RegisterSe(SeDefine se);
  void RegisterSe(const std::vector<SeDefine>& ses);
  // Loads every pending id; `completed` runs once both pending lists are empty, before
  // this returns when nothing was pending. A clip that fails is logged and dropped.
  void StartLoadSound(Completed completed = nullptr);
  void LoadCommonSound(Completed completed = nullptr);
  float LoadProgress() const;
  bool IsLoadedBgm(BgmDefine bgm) const { return bgmAudioClips_.count(bgm) != 0; }
  bool IsLoadedSE(SeDefine se) const { return seAudioClips_.count(se) != 0; }
  // The loaded clip's length in seconds; below 0 without one.
  float SeClipLength(SeDefine se) const;
  void ClearLoadBgmList() { loadBgmList_.clear(); }
  void ClearLoadSeList() { loadSeList_.clear(); }
  void ClearLoadList() {
    ClearLoadBgmList();
    ClearLoadSeList();
  }
  const std::vector<BgmDefine>& LoadBgmList() const { return loadBgmList_; }
  const std::vector<SeDefine>& LoadSeList() const { return loadSeList_; }

  // ---- Releasing (the common sounds stay, but for ClearSoundReleaseData) ----
  void ClearBgm(BgmDefine bgm);
  void ClearBgm(const std::vector<BgmDefine>& bgms);
  void ClearBgm();
  void ClearSe(SeDefine se);
  void ClearSe(const std::vector<SeDefine>& ses);
  void ClearSe();
  void ClearSound();
  void ClearSoundApartFromPlayBgm();
  void ClearSoundReleaseData();

  // ---- Volumes (clamped to 0..1; a value that is not a number counts as 0) ----
  void SetBgmVolume(float volume) override;
  void SetBattleSeVolume(float volume) override;
  void SetUISeVolume(float volume) override;
  void FadeVolumeBgm(float endVolume, float fadeTime = DefaultFadeTime, float delayTime = 0.0f);
  void FadeVolumeSe(float endVolume, SeDefine se = SeDefine::None, float fadeTime = DefaultFadeTime,
                    float delayTime = 0.0f);
  float BgmVolume() const { return bgmVolume_; }
  float BattleSeVolume() const { return battleSeVolume_; }
  float OtherSeVolume() const { return otherSeVolume_; }

  // ---- Music (None in a stop, fade, pause or pitch operation: whatever plays) ----
  Handle PlayBgm(BgmDefine bgm, float delayTime = 0.0f, bool isLoop = true, float timeScale = 1.0f) {
    return FadeInBgm(bgm, 0.0f, delayTime, isLoop, timeScale);
  }
  // The running handle when this music already plays or fades in; none without its clip.
  Handle FadeInBgm(BgmDefine bgm, float fadeTime = DefaultFadeTime, float delayTime = 0.0f, bool isLoop = true,
                   float timeScale = 1.0f);
  bool IsPlayBgm() const;
  void StopBgm(BgmDefine bgm = BgmDefine::None) { FadeOutBgm(bgm, 0.0f); }
  void FadeOutBgm(BgmDefine bgm = BgmDefine::None, float fadeTime = DefaultFadeTime);
  void PauseBgm(BgmDefine bgm = BgmDefine::None);
  void UnPauseBgm(BgmDefine bgm = BgmDefine::None);
  void SetTimeScaleBgm(float timeScale = 1.0f, BgmDefine bgm = BgmDefine::None);

  // ---- Effects (None: every effect player concerned) ----
  Handle PlayUISe(SeDefine se, float delayTime = 0.0f, bool isLoop = false, float timeScale = 1.0f) {
    return FadeInSe(se, false, 0.0f, delayTime, isLoop, timeScale);
  }
  Handle PlayBattleSe(SeDefine se, float delayTime = 0.0f, bool isLoop = false, float timeScale = 1.0f) {
    return FadeInSe(se, true, 0.0f, delayTime, isLoop, timeScale);
  }
  // None when the clip is not loaded, when the effect is over its cap for this frame,
  // and when every player of the pool holds an important sound (then nothing counts).
  Handle FadeInSe(SeDefine se, bool isBattle, float fadeTime = DefaultFadeTime, float delayTime = 0.0f,
                  bool isLoop = false, float timeScale = 1.0f);
  void StopSe(SeDefine se = SeDefine::None) {
    FadeOutBattleSe(se, 0.0f);
    FadeOutUISe(se, 0.0f);
  }
  void FadeOutSe(SeDefine se = SeDefine::None, float fadeTime = 0.0f) {
    FadeOutBattleSe(se, fadeTime);
    FadeOutUISe(se, fadeTime);
  }
  void StopBattleSe(SeDefine se = SeDefine::None) { FadeOutBattleSe(se, 0.0f); }
  void StopUISe(SeDefine se = SeDefine::None) { FadeOutUISe(se, 0.0f); }
  void FadeOutBattleSe(SeDefine se = SeDefine::None, float fadeTime = 0.0f);
  void FadeOutUISe(SeDefine se = SeDefine::None, float fadeTime = 0.0f);
  void PauseSe(SeDefine se = SeDefine::None);
  void UnPauseSe(SeDefine se = SeDefine::None);
  void SetTimeScaleSe(float timeScale = 1.0f, SeDefine se = SeDefine::None);

  // The scroll tick of list screens: CommonScroll on the interface pool when the content
  // is about to cross a 20-unit cell on either axis, at most once per 0.1 s of real time.
  void ScrollOnValueChanged(const ScrollTickInput& scroll);
  // The same for a scroll view: connect it to the view's value-changed signal.
  void ScrollOnValueChanged(const platform::ui::ScrollRect& scroll);

  // ---- Read-only ----
  SoundPlayer* BgmSound() const { return bgmSound_; }
  const std::vector<SoundPlayer*>& SeSoundPlayers() const { return seSoundPlayers_; }
  // In order of use: the front was started longest ago.
  const std::vector<SoundPlayer*>& UISeSoundPlayers() const { return uiSeSoundPlayers_; }
  const std::vector<SoundPlayer*>& BattleSeSoundPlayers() const { return battleSeSoundPlayers_; }
  // The effect's count as sounding, and as started this frame.
  int SameSeCount(SeDefine se) const { return sameSeCount_.Get(se); }
  int OneFrameSameSeCount(SeDefine se) const { return oneFrameSameSeCount_.Get(se); }
  float LastScrollSoundTime() const { return lastScrollSoundTime_; }

 protected:
  void OnEndOfFrame() override;
  void OnDestroy() override;

 private:
  friend class SoundData;
  // Counts by effect id in a flat table, so counting allocates nothing.
  class SeCounts {
   public:
    int Get(SeDefine se) const;
    void Add(SeDefine se);
    // Gives one back; nothing below zero.
    void Remove(SeDefine se);
    bool Empty() const { return nonZero_ == 0; }
    void Clear();

   private:
    static constexpr int kMin = -1;
    static constexpr int kMax = 960;
    static int Slot(SeDefine se);
    std::array<int, kMax - kMin + 2> counts_{};  // the last slot takes ids outside the range
    int nonZero_ = 0;
  };

  void CountDown(SeDefine se, uint64_t startFrame);
  SoundPlayer* MakePlayer(const char* name, const platform::audio::AudioMixerGroupPtr& group, bool loop);
  void OnBgmLoaded(BgmDefine bgm, const std::string& fileName, const std::shared_ptr<const platform::audio::AudioClip>& clip);
  void OnSeLoaded(SeDefine se, const std::string& fileName, const std::shared_ptr<const platform::audio::AudioClip>& clip);
  void FadeOutPool(const std::vector<SoundPlayer*>& pool, SeDefine se, float fadeTime);
  void ReleaseAllPlayers();

  std::shared_ptr<platform::audio::AudioMixer> audioMixer_;
  std::unique_ptr<ResourceManager> resourceManager_;
  std::map<BgmDefine, platform::audio::AudioClipPtr> bgmAudioClips_;
  std::map<SeDefine, platform::audio::AudioClipPtr> seAudioClips_;
  std::vector<BgmDefine> loadBgmList_;
  std::vector<SeDefine> loadSeList_;
  SeCounts sameSeCount_;
  SeCounts oneFrameSameSeCount_;
  // Counts the frames whose effects oneFrameSameSeCount_ has held.
  uint64_t frameGeneration_ = 0;
  float lastScrollSoundTime_ = 0.0f;
  SoundPlayer* bgmSound_ = nullptr;
  std::vector<SoundPlayer*> seSoundPlayers_;
  std::vector<SoundPlayer*> uiSeSoundPlayers_;
  std::vector<SoundPlayer*> battleSeSoundPlayers_;
  std::vector<platform::engine::Handle<SoundPlayer>> lifeOfPlayers_;
  float bgmVolume_ = 1.0f;
  float battleSeVolume_ = 1.0f;
  float otherSeVolume_ = 1.0f;
};

}  // namespace Orvane

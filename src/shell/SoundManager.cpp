/*
 * Plays music and effects by id from clips held in two maps. A registered id waits in a pending
 * list, is requested through the resource manager and leaves the list when its clip arrives or
 * fails. Initialize has to run before anything can sound, since it builds the players. An effect
 * start passes the per-frame cap, the overall cap and the choice of a player, in that order, and
 * only then gets a handle and is counted. The handle gives its counts back through CountDown,
 * while OnEndOfFrame empties the per-frame count.
 */
#include "shell/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/EngineAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"
#include "shell/ResourceManager.h"

namespace Orvane {
namespace {

using platform::engine::Time;

float Clamp01(float v) {
  // Both comparisons below are false for a NaN, which would otherwise come out unchanged.
  if (std::isnan(v)) return 0.0f;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Being listed protects a sound from takeover only: the same-effect cap in FadeInSe can still stop
// it. Ids here must lie in -1..960, because IsImportantSe fills its table at id + 1 without a
// range check.
constexpr SeDefine kImportantSe[] = {
    SeDefine::GetHiddenTreasure,    SeDefine::LimitBreakHiddenTreasure, SeDefine::GetComrade,
    SeDefine::StartAdventure,       SeDefine::StartTraining,            SeDefine::StartResearch,
    SeDefine::FailureResearch,      SeDefine::StartCanning,             SeDefine::IntroductionGacha,
    SeDefine::StartGacha,           SeDefine::RankUpRankingBattle,      SeDefine::RankDownRankingBattle,
    SeDefine::EnemyBossDead,        SeDefine::EnemyBossDirection,       SeDefine::StageClear,
    SeDefine::Defeat,               SeDefine::HotWindStart,             SeDefine::ComradeEvolution,
    SeDefine::NewAdventureArea,     SeDefine::Reincarnation1,           SeDefine::Reincarnation2,
    SeDefine::Reincarnation3,       SeDefine::Reincarnation4,           SeDefine::PreviousLifeDungeon1,
    SeDefine::PreviousLifeDungeon2, SeDefine::GameSpeedUp,              SeDefine::DungeonSkip1,
    SeDefine::DungeonSkip2,         SeDefine::GetComradeV2,             SeDefine::GetComradeV2_Frame,
};

template <class T, class List>
bool Contains(const List& list, T value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool IsImportant(const SoundPlayer& player) {
  const auto& handle = player.GetSoundData();
  // A player without a handle has nothing to protect, so it may be taken.
  if (!handle) return false;
  return player.IsLoop() || (handle->Type == SoundType::Se && SoundManager::IsImportantSe(handle->Se()));
}

// Moves the player to the end of its pool: the front holds those started longest ago.
void MoveToEnd(std::vector<SoundPlayer*>& pool, SoundPlayer* player) {
  auto it = std::find(pool.begin(), pool.end(), player);
  // Rotating keeps the others in order: moving B in A, B, C, D gives A, C, D, B. FadeInSe relies
  // on this order to find the oldest sound by walking from the front.
  if (it != pool.end()) std::rotate(it, it + 1, pool.end());
}

}  // namespace

// ---- Tables -----------------------------------------------------------------------

int SoundManager::SameSeCap(SeDefine se) {
  // FadeInSe checks this one number against both counts. At 2, a third start within one frame is
  // dropped, while a third start in a later frame stops the oldest copy in its pool and plays.
  switch (se) {
    case SeDefine::CommonScroll:
    case SeDefine::Reinforce1:
    case SeDefine::Reinforce2:
    case SeDefine::Reinforce3:
    case SeDefine::Reinforce4:
    case SeDefine::ReleaseKizunaBoost:
    case SeDefine::Talk:
    case SeDefine::GetItem:
      return 1;
    case SeDefine::DungeonSkip1:
      return 3;
    default:
      return 2;
  }
}

bool SoundManager::IsImportantSe(SeDefine se) {
  // A flat table: a full pool asks this of every player on every call.
  static const auto table = [] {
    // The 962 slots hold ids -1 to 960, shifted up by one. An id outside that range fails the
    // bounds test below and counts as not important.
    std::array<bool, 962> t{};
    for (SeDefine important : kImportantSe) t[static_cast<std::size_t>(static_cast<int>(important) + 1)] = true;
    return t;
  }();
  const int slot = static_cast<int>(se) + 1;
  return slot >= 0 && slot < static_cast<int>(table.size()) && table[static_cast<std::size_t>(slot)];
}

int SoundManager::SeCounts::Slot(SeDefine se) {
  const int id = static_cast<int>(se);
  // Id -1 maps to slot 0 and 960 to slot 961. Ids outside the range share slot 962, so they also
  // share one count and one cap.
  return id < kMin || id > kMax ? kMax - kMin + 1 : id - kMin;
}
int SoundManager::SeCounts::Get(SeDefine se) const { return counts_[static_cast<std::size_t>(Slot(se))]; }
void SoundManager::SeCounts::Add(SeDefine se) {
  // nonZero_ follows the number of slots above zero, so Empty needs no walk through the table. It
  // changes only when a slot leaves zero or returns to it.
  if (counts_[static_cast<std::size_t>(Slot(se))]++ == 0) ++nonZero_;
}
void SoundManager::SeCounts::Remove(SeDefine se) {
  int& count = counts_[static_cast<std::size_t>(Slot(se))];
  // A slot already at zero stays there and leaves nonZero_ alone, so the two cannot drift apart.
  if (count > 0 && --count == 0) --nonZero_;
}
void SoundManager::SeCounts::Clear() {
  counts_.fill(0);
  nonZero_ = 0;
}

// ---- Life -------------------------------------------------------------------------

SoundManager::SoundManager() : resourceManager_(std::make_unique<ResourceManager>()) {}

// Defined here, where ResourceManager is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
SoundManager::~SoundManager() = default;

void SoundManager::SetResourceManager(std::unique_ptr<ResourceManager> resourceManager) {
  resourceManager_ = std::move(resourceManager);
}

SoundPlayer* SoundManager::MakePlayer(const char* name, const platform::audio::AudioMixerGroupPtr& group, bool loop) {
  auto* object = platform::engine::GameObject::Create(name, &GetGameObject());
  auto* player = object->AddComponent<SoundPlayer>();
  auto source = platform::audio::EngineAudio::Current().System().CreateSource();
  source->SetOutputAudioMixerGroup(group);
  source->SetLoop(loop);
  player->Init(std::move(source));
  // The pools keep plain pointers. ReleaseAllPlayers goes through these handles instead and tests
  // what Get returns before touching a player.
  lifeOfPlayers_.emplace_back(player);
  return player;
}

void SoundManager::Initialize() {
  // The music player doubles as the mark that everything is built, so a second call neither adds
  // players nor loads again.
  if (bgmSound_) return;
  if (!audioMixer_) audioMixer_ = platform::audio::EngineAudio::Current().System().Mixer();
  auto firstGroup = [&](std::string_view name) -> platform::audio::AudioMixerGroupPtr {
    // Without a mixer or a matching group, the sources are given a null group and the players are
    // still built.
    if (!audioMixer_) return nullptr;
    auto groups = audioMixer_->FindMatchingGroups(name);
    return groups.empty() ? nullptr : groups.front();
  };
  bgmSound_ = MakePlayer("BgmSound", firstGroup(BgmMixerGroupName), true);
  const auto seGroup = firstGroup(SeMixerGroupName);
  // The combined list holds the same 30 players as the two pools. It stays in creation order,
  // because FadeInSe reorders only the pools.
  seSoundPlayers_.reserve(UISeCount + BattleSeCount);
  uiSeSoundPlayers_.reserve(UISeCount);
  battleSeSoundPlayers_.reserve(BattleSeCount);
  for (int i = 0; i < UISeCount; ++i) {
    SoundPlayer* player = MakePlayer("UISeSound", seGroup, false);
    uiSeSoundPlayers_.push_back(player);
    seSoundPlayers_.push_back(player);
  }
  for (int i = 0; i < BattleSeCount; ++i) {
    SoundPlayer* player = MakePlayer("BattleSeSound", seGroup, false);
    battleSeSoundPlayers_.push_back(player);
    seSoundPlayers_.push_back(player);
  }
  // Registering comes first, since StartLoadSound requests only what is in the pending lists.
  RegisterSe(std::vector<SeDefine>(CommonSe.begin(), CommonSe.end()));
  RegisterBgm(std::vector<BgmDefine>(CommonBgm.begin(), CommonBgm.end()));
  StartLoadSound();
}

void SoundManager::OnEndOfFrame() {
  if (!oneFrameSameSeCount_.Empty()) oneFrameSameSeCount_.Clear();
  // Advances together with the clearing above, so that CountDown can tell a handle started in this
  // frame from an older one.
  ++frameGeneration_;
}

void SoundManager::ReleaseAllPlayers() {
  // The handles that outlive the players must not count down into a manager that is gone.
  for (const auto& life : lifeOfPlayers_) {
    if (SoundPlayer* player = life.Get(); player && player->GetSoundData()) player->GetSoundData()->counter_ = nullptr;
  }
  lifeOfPlayers_.clear();
  // With no music player and empty pools, later play calls return null and volume or fade calls
  // find nobody to act on.
  bgmSound_ = nullptr;
  seSoundPlayers_.clear();
  uiSeSoundPlayers_.clear();
  battleSeSoundPlayers_.clear();
}

void SoundManager::OnDestroy() { ReleaseAllPlayers(); }

// ---- Loading ----------------------------------------------------------------------

void SoundManager::RegisterBgm(BgmDefine bgm) {
  // An id that is loaded or already waiting is skipped, so it stands in the pending list at most
  // once.
  if (IsLoadedBgm(bgm) || Contains(loadBgmList_, bgm)) return;
  loadBgmList_.push_back(bgm);
}
void SoundManager::RegisterBgm(const std::vector<BgmDefine>& bgms) {
  for (BgmDefine bgm : bgms) RegisterBgm(bgm);
}
void SoundManager::RegisterSe(SeDefine se) {
  if (IsLoadedSE(se) || Contains(loadSeList_, se)) return;
  loadSeList_.push_back(se);
}
void SoundManager::RegisterSe(const std::vector<SeDefine>& ses) {
  for (SeDefine se : ses) RegisterSe(se);
}

void SoundManager::StartLoadSound(Completed completed) {
  // Shared, so the clip callbacks and the check below use one Completed object rather than a copy
  // each.
  auto done = std::make_shared<Completed>(std::move(completed));
  auto check = [this, done] {
    if (loadBgmList_.empty() && loadSeList_.empty() && *done) (*done)();
  };
  // Copies: a clip answered at once changes the lists.
  const std::vector<BgmDefine> bgms = loadBgmList_;
  const std::vector<SeDefine> ses = loadSeList_;
  for (BgmDefine bgm : bgms) {
    std::string fileName = Define::FileName(bgm);
    resourceManager_->RegisterBgm(fileName, [this, bgm, fileName, check](std::shared_ptr<const platform::audio::AudioClip> clip) {
      OnBgmLoaded(bgm, fileName, clip);
      check();
    });
  }
  for (SeDefine se : ses) {
    std::string fileName = Define::FileName(se);
    resourceManager_->RegisterSe(fileName, [this, se, fileName, check](std::shared_ptr<const platform::audio::AudioClip> clip) {
      OnSeLoaded(se, fileName, clip);
      check();
    });
  }
  // With nothing pending there is no clip callback to wait for, so completion is reported from
  // here.
  check();
  resourceManager_->StartLoad();
}

void SoundManager::OnBgmLoaded(BgmDefine bgm, const std::string& fileName,
                               const std::shared_ptr<const platform::audio::AudioClip>& clip) {
  if (!clip) {
    platform::engine::Log::Debug("BGM 読み込み失敗 : " + fileName);
  } else {
    // An id still pending when StartLoadSound runs again is requested again. If both requests
    // answer, try_emplace keeps the first clip.
    bgmAudioClips_.try_emplace(bgm, clip);
  }
  // Removed after a failure too: one missing file left in the list would hold back the completion
  // callback.
  std::erase(loadBgmList_, bgm);
}

void SoundManager::OnSeLoaded(SeDefine se, const std::string& fileName,
                              const std::shared_ptr<const platform::audio::AudioClip>& clip) {
  if (!clip) {
    platform::engine::Log::Debug("SE 読み込み失敗 : " + fileName);
  } else {
    seAudioClips_.try_emplace(se, clip);
  }
  std::erase(loadSeList_, se);
}

void SoundManager::LoadCommonSound(Completed completed) {
  RegisterSe(std::vector<SeDefine>(CommonSe.begin(), CommonSe.end()));
  StartLoadSound(std::move(completed));
}

float SoundManager::LoadProgress() const { return resourceManager_->LoadProgress(); }

// ---- Releasing --------------------------------------------------------------------

void SoundManager::ClearBgm(BgmDefine bgm) {
  if (Contains(CommonBgm, bgm)) return;
  // Released only if a clip was really held, so an id that is unknown or still loading causes no
  // release.
  if (bgmAudioClips_.erase(bgm) != 0) resourceManager_->ReleaseBgm(Define::FileName(bgm));
}
void SoundManager::ClearBgm(const std::vector<BgmDefine>& bgms) {
  for (BgmDefine bgm : bgms) ClearBgm(bgm);
}
void SoundManager::ClearBgm() {
  // The ids are collected first because ClearBgm erases from the map, which would invalidate the
  // iterator of a loop running over it.
  std::vector<BgmDefine> loaded;
  for (const auto& [bgm, clip] : bgmAudioClips_) loaded.push_back(bgm);
  ClearBgm(loaded);
}
void SoundManager::ClearSe(SeDefine se) {
  if (Contains(CommonSe, se)) return;
  if (seAudioClips_.erase(se) != 0) resourceManager_->ReleaseSe(Define::FileName(se));
}
void SoundManager::ClearSe(const std::vector<SeDefine>& ses) {
  for (SeDefine se : ses) ClearSe(se);
}
void SoundManager::ClearSe() {
  std::vector<SeDefine> loaded;
  for (const auto& [se, clip] : seAudioClips_) loaded.push_back(se);
  ClearSe(loaded);
}
void SoundManager::ClearSound() {
  ClearBgm();
  ClearSe();
}

void SoundManager::ClearSoundApartFromPlayBgm() {
  ClearSe();
  BgmDefine playing = BgmDefine::None;
  // Tests the state rather than IsPlaying, so the track's clip is kept in every state but Stop and
  // None.
  if (bgmSound_ && bgmSound_->State() != SoundState::Stop && bgmSound_->State() != SoundState::None)
    playing = bgmSound_->Bgm();
  std::vector<BgmDefine> others;
  // The second condition matters when no track is kept: it lets a clip filed under None be cleared
  // as well.
  for (const auto& [bgm, clip] : bgmAudioClips_)
    if (bgm != playing || playing == BgmDefine::None) others.push_back(bgm);
  ClearBgm(others);
}

void SoundManager::ClearSoundReleaseData() {
  // Goes to the resource manager directly, since ClearBgm and ClearSe would spare the common
  // sounds. Those must be registered and loaded again before they can play; LoadCommonSound does
  // so for the effects but not for CommonBgm.
  for (const auto& [bgm, clip] : bgmAudioClips_) resourceManager_->ReleaseBgm(Define::FileName(bgm));
  for (const auto& [se, clip] : seAudioClips_) resourceManager_->ReleaseSe(Define::FileName(se));
  bgmAudioClips_.clear();
  seAudioClips_.clear();
}

// ---- Volumes ----------------------------------------------------------------------

void SoundManager::SetBgmVolume(float volume) {
  // Kept as well as applied, because FadeInBgm starts the next track at this volume.
  bgmVolume_ = Clamp01(volume);
  if (bgmSound_) bgmSound_->SetVolume(bgmVolume_);
}
void SoundManager::SetBattleSeVolume(float volume) {
  battleSeVolume_ = Clamp01(volume);
  for (SoundPlayer* player : battleSeSoundPlayers_) player->SetVolume(battleSeVolume_);
}
void SoundManager::SetUISeVolume(float volume) {
  otherSeVolume_ = Clamp01(volume);
  for (SoundPlayer* player : uiSeSoundPlayers_) player->SetVolume(otherSeVolume_);
}

void SoundManager::FadeVolumeBgm(float endVolume, float fadeTime, float delayTime) {
  // Only the player's volume moves. bgmVolume_ keeps the setting, so the next track starts from it
  // and not from the faded level.
  if (bgmSound_ && bgmSound_->IsPlaying()) bgmSound_->Fade(fadeTime, Clamp01(endVolume), delayTime);
}

void SoundManager::FadeVolumeSe(float endVolume, SeDefine se, float fadeTime, float delayTime) {
  for (SoundPlayer* player : seSoundPlayers_) {
    // Players that are not playing are passed over, and the stored effect volumes stay as they
    // are, so the next effect starts at its pool's setting.
    if (player->IsPlaying() && (se == SeDefine::None || player->Se() == se))
      player->Fade(fadeTime, Clamp01(endVolume), delayTime);
  }
}

// ---- Music ------------------------------------------------------------------------

SoundManager::Handle SoundManager::FadeInBgm(BgmDefine bgm, float fadeTime, float delayTime, bool isLoop,
                                             float timeScale) {
  auto clip = bgmAudioClips_.find(bgm);
  if (clip == bgmAudioClips_.end() || !bgmSound_) return nullptr;
  // The running track carries on untouched: the fade, delay, loop and time scale of this call are
  // not applied to it.
  if (bgmSound_->GetSoundData() && bgmSound_->Bgm() == bgm && bgmSound_->IsPlaying()) return bgmSound_->GetSoundData();
  auto handle = std::make_shared<SoundData>();
  handle->Sound = bgm;
  handle->Type = SoundType::Bgm;
  // There is one music player, so the old track is stopped before the new handle is attached; the
  // two do not cross-fade.
  bgmSound_->Stop();
  bgmSound_->FadeInPlay(clip->second, bgmVolume_, 1.0f, handle, fadeTime, delayTime, isLoop, timeScale);
  return handle;
}

bool SoundManager::IsPlayBgm() const { return bgmSound_ && bgmSound_->IsPlaying(); }

void SoundManager::FadeOutBgm(BgmDefine bgm, float fadeTime) {
  if (!bgmSound_ || !bgmSound_->GetSoundData()) return;
  if (bgm == BgmDefine::None || bgmSound_->Bgm() == bgm) bgmSound_->FadeOutStop(fadeTime);
}

void SoundManager::PauseBgm(BgmDefine bgm) {
  if (bgmSound_ && (bgm == BgmDefine::None || bgmSound_->Bgm() == bgm)) bgmSound_->Pause();
}
void SoundManager::UnPauseBgm(BgmDefine bgm) {
  if (bgmSound_ && (bgm == BgmDefine::None || bgmSound_->Bgm() == bgm)) bgmSound_->UnPause();
}
void SoundManager::SetTimeScaleBgm(float timeScale, BgmDefine bgm) {
  if (bgmSound_ && (bgm == BgmDefine::None || bgmSound_->Bgm() == bgm)) bgmSound_->SetTimeScale(timeScale);
}

// ---- Effects ----------------------------------------------------------------------

void SoundManager::CountDown(SeDefine se, uint64_t startFrame) {
  // An effect started in frame 7 and stopped in frame 7 leaves both counts. Stopped in frame 8, it
  // leaves this one only, as frame 8 never counted it.
  sameSeCount_.Remove(se);
  // A copy from an earlier frame was never in this frame's count: taking from it there
  // would let a frame start copy after copy, each stopping the one before.
  if (startFrame == frameGeneration_) oneFrameSameSeCount_.Remove(se);
}

SoundManager::Handle SoundManager::FadeInSe(SeDefine se, bool isBattle, float fadeTime, float delayTime, bool isLoop,
                                            float timeScale) {
  auto clip = seAudioClips_.find(se);
  if (clip == seAudioClips_.end()) return nullptr;
  std::vector<SoundPlayer*>& pool = isBattle ? battleSeSoundPlayers_ : uiSeSoundPlayers_;
  const float volume = isBattle ? battleSeVolume_ : otherSeVolume_;
  const int cap = SameSeCap(se);
  // Over this frame's cap: dropped before a handle is made, so nothing is allocated.
  if (oneFrameSameSeCount_.Get(se) >= cap) return nullptr;
  // Over the overall cap: the oldest of the same effect in this pool makes way.
  if (sameSeCount_.Get(se) >= cap) {
    // The walk starts at the front, so the first match is the copy started longest ago. It comes
    // before the search for an idle player, which can then pick the one just stopped.
    for (SoundPlayer* player : pool) {
      if (player->GetSoundData() && player->Type() == SoundType::Se && player->Se() == se) {
        player->Stop();
        break;
      }
    }
  }
  // The player first: a sound that cannot play makes no handle and counts nothing.
  SoundPlayer* chosen = nullptr;
  for (SoundPlayer* player : pool) {
    if (player->State() == SoundState::Stop) {
      chosen = player;
      break;
    }
  }
  bool takeOver = false;
  if (!chosen) {
    // No player is idle, so the first one from the front without an important sound is chosen:
    // among those that may be taken, the one started longest ago.
    for (SoundPlayer* player : pool) {
      if (!IsImportant(*player)) {
        chosen = player;
        takeOver = true;
        break;
      }
    }
    // Every player holds an important sound: this one does not play, and a handle that
    // never plays would never end, so none is handed out.
    if (!chosen) return nullptr;
  }
  auto handle = std::make_shared<SoundData>();
  handle->Sound = se;
  handle->Type = SoundType::Se;
  handle->IsBattle = isBattle;
  // Counted before the Stop and FadeInPlay below. Listeners may start sounds from there, and a
  // start of the same effect must already find this one in the caps.
  sameSeCount_.Add(se);
  oneFrameSameSeCount_.Add(se);
  // This arms the handle's count-down. Music handles leave it null, so their end does not touch
  // the effect counts.
  handle->counter_ = this;
  handle->startFrame_ = frameGeneration_;
  // The old sound is stopped only now that the new one is certain to get its player; the early
  // returns above leave it playing.
  if (takeOver) chosen->Stop();
  chosen->FadeInPlay(clip->second, volume, 1.0f, handle, fadeTime, delayTime, isLoop, timeScale);
  // Now the most recently started, the player goes to the back, which makes it the last candidate
  // for the next takeover.
  MoveToEnd(pool, chosen);
  return handle;
}

float SoundManager::SeClipLength(SeDefine se) const {
  auto clip = seAudioClips_.find(se);
  // A null clip under a known id also gives -1, the same answer as for an id that is not loaded.
  return clip != seAudioClips_.end() && clip->second ? static_cast<float>(clip->second->Length()) : -1.0f;
}

void SoundManager::FadeOutPool(const std::vector<SoundPlayer*>& pool, SeDefine se, float fadeTime) {
  // A copy: a stop's listeners may start sounds that reorder the pool.
  std::array<SoundPlayer*, BattleSeCount> players{};
  // The array fits the larger pool, 20 battle players. The interface pool fills 10 places, and the
  // null ones after them are not visited.
  const std::size_t n = std::min(pool.size(), players.size());
  std::copy_n(pool.begin(), n, players.begin());
  for (std::size_t i = 0; i < n; ++i) {
    SoundPlayer* player = players[i];
    if (!player->GetSoundData()) continue;  // idle: nothing to fade
    if (se == SeDefine::None || player->Se() == se) player->FadeOutStop(fadeTime);
  }
}

void SoundManager::FadeOutBattleSe(SeDefine se, float fadeTime) { FadeOutPool(battleSeSoundPlayers_, se, fadeTime); }
void SoundManager::FadeOutUISe(SeDefine se, float fadeTime) { FadeOutPool(uiSeSoundPlayers_, se, fadeTime); }

void SoundManager::PauseSe(SeDefine se) {
  // The combined list reaches interface and battle players alike. UnPauseSe and SetTimeScaleSe
  // work the same way.
  for (SoundPlayer* player : seSoundPlayers_)
    if (se == SeDefine::None || player->Se() == se) player->Pause();
}
void SoundManager::UnPauseSe(SeDefine se) {
  for (SoundPlayer* player : seSoundPlayers_)
    if (se == SeDefine::None || player->Se() == se) player->UnPause();
}
void SoundManager::SetTimeScaleSe(float timeScale, SeDefine se) {
  for (SoundPlayer* player : seSoundPlayers_)
    if (se == SeDefine::None || player->Se() == se) player->SetTimeScale(timeScale);
}

// ---- Scroll tick ------------------------------------------------------------------

void SoundManager::ScrollOnValueChanged(const ScrollTickInput& scroll) {
  const double now = Time::RealtimeSinceStartup();
  if (now - static_cast<double>(lastScrollSoundTime_) < ScrollSoundInterval || !scroll.contentHasChildren) return;
  const platform::engine::Vector2 p = scroll.contentPosition;
  // Looks one frame ahead by velocity, so the tick sounds as the content reaches the boundary and
  // not a frame later.
  const platform::engine::Vector2 next = p + scroll.velocity * Time::UnscaledDeltaTime();
  // At x 38 with velocity 300 and a frame of 0.016 s, the next x is 42.8: the cell goes from 1 to
  // 2 and the tick sounds. Rounding down keeps cells 20 wide on both sides of zero, where
  // truncation would merge -20..20 into one.
  auto cell = [](float v) { return std::floor(v / static_cast<float>(ScrollMoveAmountSe)); };
  if (cell(p.x) != cell(next.x) || cell(p.y) != cell(next.y)) {
    // Noted before the effect is requested, so the interval also runs when FadeInSe returns null,
    // for example while the clip is not loaded.
    lastScrollSoundTime_ = static_cast<float>(now);
    FadeInSe(SeDefine::CommonScroll, false, 0.0f, 0.0f, false, 1.0f);
  }
}

void SoundManager::ScrollOnValueChanged(const platform::ui::ScrollRect& scroll) {
  ScrollTickInput input;
  // Without content, contentHasChildren stays false and the overload above returns without a
  // sound.
  if (const platform::ui::RectTransform* content = scroll.Content()) {
    const platform::engine::Transform& t = content->GetTransform();
    input.contentHasChildren = content->GetGameObject().ChildCount() > 0;
    input.contentPosition = {t.LocalPosition().x, t.LocalPosition().y};
  }
  input.velocity = scroll.Velocity();
  ScrollOnValueChanged(input);
}

}  // namespace Orvane

#pragma once
// The three results of the dungeons, shown by the dungeon dialog. They show rewards the
// caller has already granted; only the normal result raises shown amounts, as its icons
// land. The challenge and previous-life results reveal their items one by one and offer
// the close only once the reveal has ended or was skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "screens/content/DungeonDialog.h"
#include "state/player/AddItemData.h"

namespace Orvane::MainGame::UIDungeon {

// The items of a result revealed one at a time, AnimationSpan apart.
class DungeonRevealList : public platform::engine::Behaviour {
 public:
  void SetData(const std::vector<AddedItemData>& list);
  void StartAnimation(float span, std::function<void()> endCallback);
  void SkipAnimation();
  bool IsAnimation() const { return running_; }
  int32_t RevealedCount() const { return revealed_; }
  int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }

 protected:
  void Update() override;

 private:
  void Show(int32_t count);
  std::vector<std::string> lines_;
  std::vector<platform::engine::Handle<TextEx>> texts_;
  int32_t revealed_ = 0;
  float span_ = 0.05f;
  float timer_ = 0;
  bool running_ = false;
  std::function<void()> endCallback_;
};

class NormalDungeonRewardDialog : public DungeonSubDialog {
 public:
  static constexpr int32_t IconCount = 15;
  // Between two launches, and the scatter around the hand before they fly.
  static constexpr float IconDelay = 0.01f;
  static constexpr float IconWait = 0.75f;

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager);
  void OpenDialog(DungeonData& dungeon, int32_t selectLevel, ItemStatusData& item, const Utility::NumeralEx& itemCount);
  // The owner's opening has played: the icons fly from the hand.
  void Opened();
  void SetUI();

  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* ConquestText() const { return conquestText_.Get(); }
  TextEx* CountText() const { return countText_.Get(); }
  platform::engine::GameObject* RewardUpIcon() const { return rewardUpIcon_.Get(); }
  platform::engine::GameObject* HandItemImage() const { return hand_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  ItemStatusIconControllerManager* iconManager_ = nullptr;
  PlayerDataManager* player_ = nullptr;
  SpecialStatusData* rewardUp_ = nullptr;
  int64_t rewardUpSubscription_ = 0;
  platform::engine::Handle<TextEx> nameText_, conquestText_, countText_;
  platform::engine::Handle<platform::engine::GameObject> rewardUpIcon_, hand_;
  int32_t gettingItemId_ = 0;
  Utility::NumeralEx itemCount_{0};
  bool flown_ = true;
};

class ChallengeDungeonRewardDialog : public DungeonSubDialog {
 public:
  static constexpr float AnimationSpan = 0.05f;
  static constexpr float StartWait = 0.5f;
  static constexpr float WalkSpeed = 80;
  static constexpr float WalkLimit = 205;
  // The count-up's length: the reveal time raised to the next multiple of 330 ms (a
  // whole 330 ms more when it is one already), in whole milliseconds so the rule holds
  // exactly.
  static int32_t CountUpMillis(int32_t itemCount);

  void Initialize(ItemStatusIconControllerManager* iconManager);
  void OpenDialog(const Utility::IReadOnlyNumeralEx& totalDamage, const std::vector<AddedItemData>& list);
  void Opened();
  void SkipChallengeAnimation();
  void EndChallengeAnimation();

  bool IsEnded() const { return ended_; }
  bool IsWalking() const { return walking_; }
  float BossX() const;
  float BossScaleX() const;
  float Duration() const { return duration_; }
  const std::string& ScoreState() const { return scoreState_; }
  TextEx* ScoreText() const { return scoreText_.Get(); }
  DungeonRevealList* Reveal() const { return reveal_.Get(); }
  CommonButton* SkipButton() const { return skipButton_.Get(); }
  // The boss's enemy, from the first dungeon level row's challenge content; 0 when none.
  int32_t BossEnemyId() const { return bossEnemyId_; }

 protected:
  void Update() override;

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  void LoadBoss();
  void ShowScore(const Utility::NumeralEx& value);
  platform::engine::Handle<platform::engine::GameObject> boss_;
  platform::engine::Handle<TextEx> scoreText_;
  platform::engine::Handle<DungeonRevealList> reveal_;
  platform::engine::Handle<CommonButton> skipButton_;
  Utility::NumeralEx totalDamage_{0};
  std::vector<AddedItemData> items_;
  std::string scoreState_ = "Stay";
  int32_t bossEnemyId_ = 0;
  bool bossLoaded_ = false;
  bool walking_ = false;
  bool counting_ = false;
  bool ended_ = true;
  float speed_ = WalkSpeed;
  float wait_ = 0;
  float timer_ = 0;
  float duration_ = 0;
};

class PreviousLifeDungeonReward : public DungeonSubDialog {
 public:
  static constexpr float AnimationSpan = 0.05f;
  static constexpr const char* AnimationName = "PreviousLifeDungeonReward";
  // The placeholder direction: the lock opens, the event at EventTime starts the reveal.
  static constexpr float EventTime = 1.5f;
  static constexpr float Sound1Time = 1.2666667f;
  static constexpr float Sound2Time = 4.1666665f;

  void Initialize(ItemStatusIconControllerManager* iconManager);
  void OpenDialog(const std::vector<AddedItemData>& list);
  void Opened();
  void StartGetItemDirection();
  void SkipAnimation();
  void EndAnimation();

  bool IsEnded() const { return ended_; }
  bool IsLockShown() const;
  DungeonRevealList* Reveal() const { return reveal_.Get(); }
  CommonButton* SkipButton() const { return skipButton_.Get(); }

 protected:
  void Update() override;

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  platform::engine::Handle<platform::engine::GameObject> lock_;
  platform::engine::Handle<DungeonRevealList> reveal_;
  platform::engine::Handle<CommonButton> skipButton_;
  bool playing_ = false;
  bool ended_ = true;
  bool revealStarted_ = false;
  float time_ = 0;
  int32_t soundsPlayed_ = 0;
};

}  // namespace Orvane::MainGame::UIDungeon

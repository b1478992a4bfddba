/*
 * Fills the reward windows of finished dungeons and plays their result animations, all sharing a
 * list that reveals its item rows one by one. Each dialog is used in the same order: Build makes
 * the nodes, Initialize wires the events and buttons, OpenDialog stores the result and resets the
 * state, and Opened starts the motion. The normal dialog hands its amount to flying icons, while
 * the other two run on timers in Update. Those two hide the owner's close button in OpenDialog and
 * bring it back when the reveal ends or the skip button is pressed, so both endings must lead to
 * the same end method.
 */
#include "screens/content/DungeonRewardDialogs.h"

#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::UIDungeon {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};

// The button comes back without a click handler; the Initialize of the dialog that owns it sets
// one.
CommonButton* MakeSkipButton(GameObject* parent) {
  auto* button = CommonButton::Create<CommonButton>("SkipButton", parent);
  auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({200, 80});
  rect->SetAnchoredPosition({250, -380});
  button->SetText("Skip");
  return button;
}

}  // namespace

// ---- DungeonRevealList ----

void DungeonRevealList::SetData(const std::vector<AddedItemData>& list) {
  // The old row objects are destroyed before their handles are dropped, because clearing the
  // vector alone would leave the labels under this object. A handle may already be empty, hence
  // the check.
  for (auto& text : texts_)
    if (TextEx* t = text.Get()) platform::engine::Destroy(&t->GetGameObject());
  texts_.clear();
  lines_.clear();
  float y = 0;
  for (const AddedItemData& data : list) {
    lines_.push_back(ItemRewardDialog::ItemLine(data));
    // Rows stack downward 42 units apart (0, -42, -84) and start inactive, so nothing is visible
    // until Show turns them on.
    auto* label = GameObject::Create("Item" + std::to_string(lines_.size() - 1), &GetGameObject())->AddComponent<TextEx>();
    label->LabelRect().SetSizeDelta({560, 40});
    label->LabelRect().SetAnchoredPosition({0, y});
    label->GetTextLabelEx().SetRaycastTarget(false);
    label->SetFontSize(26);
    label->SetText(lines_.back());
    label->GetGameObject().SetActive(false);
    texts_.emplace_back(label);
    y -= 42;
  }
  revealed_ = 0;
  running_ = false;
}

// Sets an absolute number of visible rows, not an increment: a smaller count hides rows again,
// which is how StartAnimation restarts with Show(0). A count above the number of rows is clamped.
void DungeonRevealList::Show(int32_t count) {
  revealed_ = std::min(count, Count());
  for (int32_t i = 0; i < static_cast<int32_t>(texts_.size()); ++i)
    if (TextEx* t = texts_[static_cast<size_t>(i)].Get()) t->GetGameObject().SetActive(i < revealed_);
}

void DungeonRevealList::StartAnimation(float span, std::function<void()> endCallback) {
  span_ = span;
  timer_ = 0;
  endCallback_ = std::move(endCallback);
  running_ = true;
  Show(0);
}

// Drops the end callback without calling it. A dialog that skips therefore has to run its own end
// step afterwards, as both skip methods below do.
void DungeonRevealList::SkipAnimation() {
  Show(Count());
  running_ = false;
  endCallback_ = nullptr;
}

void DungeonRevealList::Update() {
  if (!running_) return;
  timer_ += platform::engine::Time::DeltaTime();
  // The +1 makes the first row due on the first update instead of one span later. With a span of
  // 0.5 and 1.2 seconds elapsed, 1.2 / 0.5 truncates to 2, so 3 rows are due. A span of zero or
  // less shows every row at once and avoids the division.
  const int32_t due = span_ > 0 ? static_cast<int32_t>(timer_ / span_) + 1 : Count();
  if (due > revealed_) Show(due);
  // The last row stays up for a full span before the end is reported: with 4 rows and a span of
  // 0.5, row 4 appears at 1.5 seconds and the callback runs at 2.0. When Count() is 0 the end
  // comes on the first update.
  if (revealed_ >= Count() && timer_ >= span_ * static_cast<float>(Count())) {
    running_ = false;
    // The callback is moved out and the state cleared before the call, so a callback that starts
    // the list again does not have its new run wiped here.
    std::function<void()> done = std::move(endCallback_);
    endCallback_ = nullptr;
    if (done) done();
  }
}

// ---- NormalDungeonRewardDialog ----

void NormalDungeonRewardDialog::Build() {
  nameText_ = AddText("DungeonName", 40, {600, 60}, {0, 300});
  conquestText_ = AddText("ConquestText", 34, {600, 60}, {0, 230});
  Node hand = Node(GetGameObject()).Child("HandItemImage");
  hand.Box({90, 90}, {-120, 20}).AddImage();
  hand_ = &hand.Object();
  countText_ = AddText("ItemCountText", 44, {400, 70}, {80, 20});
  Node up = Node(GetGameObject()).Child("RewardUpIcon");
  up.Box({90, 40}, {240, 20}).AddImage({}, ColorDefine::Yellow2);
  rewardUpIcon_ = &up.Object();
}

// A subscription id of 0 means not subscribed, so calling this again does not add a second
// listener. The listener holds a handle instead of the raw pointer, and does nothing once the
// dialog is gone.
void NormalDungeonRewardDialog::Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager) {
  iconManager_ = iconManager;
  player_ = &playerDataManager;
  rewardUp_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::DungeonRewardUp);
  Handle<NormalDungeonRewardDialog> self(this);
  if (rewardUp_ != nullptr && rewardUpSubscription_ == 0)
    rewardUpSubscription_ = rewardUp_->OnChangeActive().Add([self] {
      if (NormalDungeonRewardDialog* d = self.Get()) d->SetUI();
    });
  SetUI();
}

// Runs from Initialize, on each change of the status, and on each OpenDialog, so the icon and the
// colour of the count follow a bonus that starts or ends while the dialog exists. A missing status
// counts as inactive.
void NormalDungeonRewardDialog::SetUI() {
  const bool up = rewardUp_ != nullptr && rewardUp_->IsActive();
  if (GameObject* icon = rewardUpIcon_.Get()) icon->SetActive(up);
  if (TextEx* count = countText_.Get()) count->SetColor(up ? ColorDefine::Yellow2 : kWhite);
}

// Only stores and displays the result; the amount is passed on in Opened. Clearing flown_ here is
// what lets the next Opened do that once more.
void NormalDungeonRewardDialog::OpenDialog(DungeonData& dungeon, int32_t selectLevel, ItemStatusData& item,
                                           const Utility::NumeralEx& itemCount) {
  gettingItemId_ = dungeon.GettingItemId();
  itemCount_ = itemCount;
  flown_ = false;
  if (GameObject* hand = hand_.Get(); hand != nullptr && item.IconSprite())
    if (auto* image = hand->GetComponent<platform::ui::Image>()) image->SetSprite(item.IconSprite()->Key());
  if (TextEx* name = nameText_.Get()) name->SetText(dungeon.DungeonName());
  if (TextEx* conquest = conquestText_.Get())
    conquest->SetRichText(Define::ColorHtmlText(platform::l10n::Format(L::FloorNumber(), selectLevel), "ffff4c") + " " +
                          Define::SizeHtmlTextRate(L::Conquest(), 0.6060606f));
  if (TextEx* count = countText_.Get()) count->SetText(itemCount.ToString());
  SetUI();
}

void NormalDungeonRewardDialog::Opened() {
  // flown_ is set ahead of the other early exits, so a repeated Opened for the same result cannot
  // add the amount twice.
  if (flown_) return;
  flown_ = true;
  ItemStatusIconControllerManager* icons = iconManager_;
  if (icons == nullptr || gettingItemId_ == 0) return;
  // The icons take a screen position: they spring from the hand, wherever the window lies.
  Vector2 from{};
  if (GameObject* hand = hand_.Get()) {
    const platform::engine::Vector3 at = hand->GetTransform().Position();
    from = {at.x, at.y};
  }
  // Looked up before either path is chosen, since both end in AddGame on this object. The landing
  // callback keeps the raw pointer, so the item data must outlive the icons in flight.
  ItemStatusData* item = player_ != nullptr ? player_->GetItemStatusController().GetItemStatusData(gettingItemId_) : nullptr;
  if (item == nullptr) return;
  // Without frames to fly in, the amount is shown at once.
  if (!icons->IsActiveAndEnabled()) {
    item->AddGame(itemCount_);
    return;
  }
  // Every icon that lands raises the shown amount by its share.
  icons->ValueAdditionGenerateIcon(gettingItemId_, from, itemCount_, IconCount, IconDelay, IconWait,
                                   true, [item](const Utility::INumeralEx& share) { item->AddGame(share); }, nullptr);
}

void NormalDungeonRewardDialog::OnDestroy() {
  // Removes the listener registered in Initialize; zeroing the id keeps a second call from
  // removing it again.
  if (rewardUp_ != nullptr && rewardUpSubscription_ != 0) rewardUp_->OnChangeActive().Remove(rewardUpSubscription_);
  rewardUpSubscription_ = 0;
}

// ---- ChallengeDungeonRewardDialog ----

int32_t ChallengeDungeonRewardDialog::CountUpMillis(int32_t itemCount) {
  // Takes 50 ms per item and goes up to the next multiple of 330, always past the reveal time and
  // never 0. No items give 330; 6 items give 300, so 330; 7 items give 350, so 660; 33 items give
  // exactly 1650 and still move on to 1980. A negative count is treated as 0.
  constexpr int32_t kStep = 330;
  const int32_t reveal = 50 * std::max(0, itemCount);
  return (reveal / kStep + 1) * kStep;
}

void ChallengeDungeonRewardDialog::Build() {
  Node boss = Node(GetGameObject()).Child("Boss");
  boss.Box({160, 200}, {0, 180}).AddImage({}, {0.7f, 0.3f, 0.3f, 1});
  boss_ = &boss.Object();
  scoreText_ = AddText("ScoreText", 48, {600, 70}, {0, 20});
  Node reveal = Node(GetGameObject()).Child("Reveal");
  reveal.Box({600, 300}, {0, -100});
  reveal_ = reveal.Object().AddComponent<DungeonRevealList>();
  skipButton_ = MakeSkipButton(&GetGameObject());
}

void ChallengeDungeonRewardDialog::Initialize(ItemStatusIconControllerManager* /*iconManager*/) {
  Handle<ChallengeDungeonRewardDialog> self(this);
  if (CommonButton* skip = skipButton_.Get())
    skip->SetClick([self] {
      if (ChallengeDungeonRewardDialog* d = self.Get()) d->SkipChallengeAnimation();
    });
}

void ChallengeDungeonRewardDialog::LoadBoss() {
  // Marked before the lookup, so the search runs once per dialog even if the owner or the master
  // data is absent and it returns early.
  bossLoaded_ = true;
  DungeonDialog* owner = Owner();
  PlayerDataManager* player = owner != nullptr ? owner->Player() : nullptr;
  const Utility::MasterDataManager* master = player != nullptr ? player->GetDungeonDataController().MasterData() : nullptr;
  if (master == nullptr || master->DungeonLevelMasterDataList().empty()) return;
  // The content id comes from the first dungeon level row, and the boss is the last enemy in that
  // content's boss group. An entry with an empty enemy list is passed over, so back() is not
  // called on an empty list.
  const int32_t contentId = master->DungeonLevelMasterDataList().front().ChallengeDungeonContentId();
  for (const auto& content : master->DungeonContentMasterDataList())
    if (content.Id() == contentId && !content.BossGroup().EnemyAppearanceDataList().empty()) {
      bossEnemyId_ = content.BossGroup().EnemyAppearanceDataList().back().EnemyId();
      break;
    }
}

void ChallengeDungeonRewardDialog::OpenDialog(const Utility::IReadOnlyNumeralEx& totalDamage,
                                              const std::vector<AddedItemData>& list) {
  totalDamage_ = Utility::NumeralEx(totalDamage);
  items_ = list;
  if (!bossLoaded_) LoadBoss();
  if (GameObject* boss = boss_.Get()) {
    boss->SetActive(true);
    if (auto* rect = boss->GetComponent<platform::ui::RectTransform>()) {
      const Vector2 at = rect->AnchoredPosition();
      // Only x returns to the centre; the height set in Build is kept. Scale and speed are reset
      // as well, so the boss faces the way it walks.
      rect->SetAnchoredPosition({0, at.y});
    }
    boss->GetTransform().SetLocalScale({1, 1, 1});
  }
  speed_ = WalkSpeed;
  if (DungeonRevealList* reveal = reveal_.Get()) reveal->SetData(list);
  ShowScore(Utility::NumeralEx(0));
  scoreState_ = "Stay";
  ended_ = false;
  walking_ = counting_ = false;
  wait_ = timer_ = 0;
  // The score count-up is timed from the number of items: 12 items give 600 ms, rounded up to 660,
  // so 0.66 seconds.
  duration_ = static_cast<float>(CountUpMillis(static_cast<int32_t>(list.size()))) / 1000.0f;
  if (DungeonDialog* owner = Owner()) owner->SetCloseButtonShown(false);
  if (CommonButton* skip = skipButton_.Get()) skip->GetGameObject().SetActive(true);
}

void ChallengeDungeonRewardDialog::Opened() {
  // A skip pressed before the window has finished opening already set ended_; without this check
  // the animation would start over on a finished result.
  if (ended_) return;
  walking_ = true;
  counting_ = true;
  wait_ = StartWait;
}

float ChallengeDungeonRewardDialog::BossX() const {
  const GameObject* boss = boss_.Get();
  const auto* rect = boss != nullptr ? boss->GetComponent<platform::ui::RectTransform>() : nullptr;
  return rect != nullptr ? rect->AnchoredPosition().x : 0;
}

float ChallengeDungeonRewardDialog::BossScaleX() const {
  const GameObject* boss = boss_.Get();
  return boss != nullptr ? boss->GetTransform().LocalScale().x : 1;
}

void ChallengeDungeonRewardDialog::ShowScore(const Utility::NumeralEx& value) {
  if (TextEx* text = scoreText_.Get()) text->SetText(value.ToString());
}

// Two independent parts run here. The walk continues after the count has finished and stops only
// on a skip or a new OpenDialog; the count goes through the wait, then the rising score, then the
// final total.
void ChallengeDungeonRewardDialog::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  if (walking_)
    if (GameObject* boss = boss_.Get())
      if (auto* rect = boss->GetComponent<platform::ui::RectTransform>()) {
        Vector2 at = rect->AnchoredPosition();
        // An overshoot is pulled back to exactly the limit before the direction flips. Since the
        // test is strictly greater, the next frame starts inside the range and does not flip
        // again. The negative x scale mirrors the boss while it walks left.
        if (std::fabs(at.x) > WalkLimit) {
          at.x = speed_ > 0 ? WalkLimit : -WalkLimit;
          speed_ = -speed_;
          boss->GetTransform().SetLocalScale({speed_ < 0 ? -1.0f : 1.0f, 1, 1});
        }
        at.x += dt * speed_;
        rect->SetAnchoredPosition(at);
      }
  if (!counting_) return;
  if (wait_ > 0) {
    // The wait is in real time.
    wait_ -= platform::engine::Time::UnscaledDeltaTime();
    if (wait_ > 0) return;
    // The frame that ends the wait only starts the reveal and resets the timer, so the score
    // begins rising on the next update. From here on both run on scaled time, unlike the wait.
    Handle<ChallengeDungeonRewardDialog> self(this);
    if (DungeonRevealList* reveal = reveal_.Get())
      reveal->StartAnimation(AnimationSpan, [self] {
        if (ChallengeDungeonRewardDialog* d = self.Get()) d->EndChallengeAnimation();
      });
    scoreState_ = "Bound";
    timer_ = 0;
    return;
  }
  if (timer_ < duration_) {
    timer_ += dt;
    // The second check lets the frame that crosses the end fall through to the exact total rather
    // than show a fraction above or below it. With a duration of 0.66, a timer of 0.33 shows half
    // the damage.
    if (timer_ < duration_) {
      ShowScore(totalDamage_ * Utility::NumeralEx(timer_ / duration_));
      return;
    }
  }
  ShowScore(totalDamage_);
  scoreState_ = "Stay";
  // Ends the score only. The close button returns through the reveal list's callback, which may
  // come before or after this point.
  counting_ = false;
}

void ChallengeDungeonRewardDialog::SkipChallengeAnimation() {
  // Clearing counting_ and wait_ keeps Update from starting the reveal again after the skip. The
  // list discards its callback when skipped, so EndChallengeAnimation is called directly below.
  walking_ = false;
  counting_ = false;
  wait_ = 0;
  if (DungeonRevealList* reveal = reveal_.Get()) reveal->SkipAnimation();
  ShowScore(totalDamage_);
  scoreState_ = "Stay";
  EndChallengeAnimation();
}

// Reached from the reveal's callback or from a skip. It just sets final states, so running it
// twice does no harm.
void ChallengeDungeonRewardDialog::EndChallengeAnimation() {
  ended_ = true;
  if (DungeonDialog* owner = Owner()) owner->SetCloseButtonShown(true);
  if (CommonButton* skip = skipButton_.Get()) skip->GetGameObject().SetActive(false);
}

// ---- PreviousLifeDungeonReward ----

void PreviousLifeDungeonReward::Build() {
  Node lock = Node(GetGameObject()).Child("LockRig");
  lock.Box({240, 240}, {0, 160}).AddImage({}, {0.8f, 0.7f, 0.3f, 1});
  lock_ = &lock.Object();
  Node reveal = Node(GetGameObject()).Child("Reveal");
  reveal.Box({600, 300}, {0, -100});
  reveal_ = reveal.Object().AddComponent<DungeonRevealList>();
  skipButton_ = MakeSkipButton(&GetGameObject());
}

void PreviousLifeDungeonReward::Initialize(ItemStatusIconControllerManager* /*iconManager*/) {
  Handle<PreviousLifeDungeonReward> self(this);
  if (CommonButton* skip = skipButton_.Get())
    skip->SetClick([self] {
      if (PreviousLifeDungeonReward* d = self.Get()) d->SkipAnimation();
    });
}

void PreviousLifeDungeonReward::OpenDialog(const std::vector<AddedItemData>& list) {
  // Rewinds the whole sequence: lock visible, rows filled but their parent inactive until
  // StartGetItemDirection, and only the skip button offered.
  time_ = 0;
  soundsPlayed_ = 0;
  playing_ = false;
  revealStarted_ = false;
  ended_ = false;
  if (GameObject* lock = lock_.Get()) lock->SetActive(true);
  if (DungeonRevealList* reveal = reveal_.Get()) {
    reveal->SetData(list);
    reveal->GetGameObject().SetActive(false);
  }
  if (DungeonDialog* owner = Owner()) owner->SetCloseButtonShown(false);
  if (CommonButton* skip = skipButton_.Get()) skip->GetGameObject().SetActive(true);
}

void PreviousLifeDungeonReward::Opened() {
  // After an early skip ended_ is already true, and the sequence must not start.
  if (!ended_) playing_ = true;
}

bool PreviousLifeDungeonReward::IsLockShown() const {
  const GameObject* lock = lock_.Get();
  return lock != nullptr && lock->ActiveSelf();
}

void PreviousLifeDungeonReward::Update() {
  if (!playing_) return;
  time_ += platform::engine::Time::DeltaTime();
  // soundsPlayed_ enforces the order and plays each sound once. The checks follow one another
  // without else, so one long frame can pass several marks and still trigger every step.
  if (soundsPlayed_ == 0 && time_ >= Sound1Time) {
    ++soundsPlayed_;
    PlayUISound(SeDefine::PreviousLifeDungeon1);
  }
  if (soundsPlayed_ == 1 && time_ >= Sound2Time) {
    ++soundsPlayed_;
    PlayUISound(SeDefine::PreviousLifeDungeon2);
  }
  if (!revealStarted_ && time_ >= EventTime) StartGetItemDirection();
  // Updating stops only when both sounds and the reveal have been triggered, whichever time mark
  // comes last. The list continues by itself in its own Update.
  if (soundsPlayed_ >= 2 && revealStarted_) playing_ = false;
}

void PreviousLifeDungeonReward::StartGetItemDirection() {
  if (revealStarted_) return;
  revealStarted_ = true;
  if (GameObject* lock = lock_.Get()) lock->SetActive(false);
  Handle<PreviousLifeDungeonReward> self(this);
  if (DungeonRevealList* reveal = reveal_.Get()) {
    // The list object was switched off in OpenDialog and is activated before its animation starts;
    // its callback then brings the close button back.
    reveal->GetGameObject().SetActive(true);
    reveal->StartAnimation(AnimationSpan, [self] {
      if (PreviousLifeDungeonReward* d = self.Get()) d->EndAnimation();
    });
  }
}

void PreviousLifeDungeonReward::SkipAnimation() {
  // Stopping the timeline also drops any sound not yet played. Setting revealStarted_ makes a
  // later StartGetItemDirection return at once, so the rows are not hidden and replayed.
  playing_ = false;
  revealStarted_ = true;
  if (GameObject* lock = lock_.Get()) lock->SetActive(false);
  if (DungeonRevealList* reveal = reveal_.Get()) {
    reveal->GetGameObject().SetActive(true);
    reveal->SkipAnimation();
  }
  EndAnimation();
}

// Common end for the finished reveal and the skip; ended_ also blocks an Opened that arrives
// afterwards, until OpenDialog resets it.
void PreviousLifeDungeonReward::EndAnimation() {
  ended_ = true;
  if (DungeonDialog* owner = Owner()) owner->SetCloseButtonShown(true);
  if (CommonButton* skip = skipButton_.Get()) skip->GetGameObject().SetActive(false);
}

}  // namespace Orvane::MainGame::UIDungeon

/*
 * Builds the ranking league button and keeps its badge and countdown current. Initialize ties both
 * to the league controller's events, and SetNoticeIcon and SetRankingBattleTimeText re-read the
 * controller on each call, so neither depends on the order of events. The countdown lives in a
 * single clock subscription, timer_, which is dropped and rebuilt whenever the league data changes
 * or the button is enabled or disabled.
 */
#include "screens/content/RankingBattleButton.h"

#include "core/ColorDefine.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/kit/Presets.h"
#include "state/progression/RankingBattleDataController.h"

namespace Orvane::MainGame::RankingBattle {

using platform::ui::Node;

RankingBattleButton* RankingBattleButton::Create(platform::engine::GameObject* parent) {
  RankingBattleButton* made = Build<RankingBattleButton>(parent, "RankingBattleButton");
  platform::engine::GameObject& object = made->GetGameObject();
  made->rankingBattleNoticeIcon_ = NoticeIcon::Create("RankingBattleNoticeIcon", &object);
  // The countdown is white (yellow in its last hour): a shadow keeps it legible over the
  // light field behind the side buttons.
  Kit::Label(Node::Under(&object, "RankingBattleTimeText").Box({200, 36}, {0, -50}), "", Kit::TextStyle::Small)
      .AddShadow({2, -2}, {0, 0, 0, 0.9f})
      .Into(made->rankingBattleTimeText_);
  // Hidden until SetRankingBattleTimeText finds time left to show.
  if (TextEx* t = made->rankingBattleTimeText_.Get()) t->GetGameObject().SetActive(false);
  return made;
}

// Keeps a pointer to the controller, which must outlive the button's use of it. Each call adds the
// handlers again, so call it once per button.
void RankingBattleButton::Initialize(RankingBattleDataController& rankingBattleDataController) {
  rankingBattleDataController_ = &rankingBattleDataController;
  std::weak_ptr<bool> alive = alive_;
  auto notice = [this, alive] {
    if (!alive.expired()) SetNoticeIcon();
  };
  rankingBattleDataController.OnGettingDailyReward += notice;
  rankingBattleDataController.OnChallengeBonusStatus += notice;
  // New league data can move the end of the term, so the countdown is rebuilt along with the
  // badge.
  rankingBattleDataController.OnUpdateRankingLeagueData += [this, alive] {
    if (alive.expired()) return;
    SetNoticeIcon();
    SetRankingBattleTimeText();
  };
  SetNoticeIcon();
  SetRankingBattleTimeText();
}

void RankingBattleButton::SetNoticeIcon() {
  NoticeIcon* badge = rankingBattleNoticeIcon_.Get();
  const RankingBattleDataController* league = rankingBattleDataController_;
  if (badge == nullptr || league == nullptr) return;
  const RankingBattleChallengeBonusStatus status = league->ChallengeBonusStatus();
  // Only a status of None lets IsHeld decide; any status other than None and Play hides the badge
  // even while IsHeld is true.
  badge->SetActive(status == RankingBattleChallengeBonusStatus::None ? league->IsHeld()
                                                                     : status == RankingBattleChallengeBonusStatus::Play);
}

void RankingBattleButton::SetRankingBattleTimeText() {
  TextEx* text = rankingBattleTimeText_.Get();
  if (text != nullptr) text->GetGameObject().SetActive(false);
  // The old subscription goes before any early return, so repeated calls never leave two
  // countdowns running.
  if (timer_) timer_->Dispose();
  timer_ = nullptr;
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (text == nullptr || clock == nullptr || !GetGameObject().ActiveInHierarchy() ||
      rankingBattleDataController_ == nullptr || rankingBattleDataController_->GetRankingBattleRemainingTime() <= 0)
    return;
  text->GetGameObject().SetActive(true);
  std::weak_ptr<bool> alive = alive_;
  timer_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive](const int64_t&) {
    if (alive.expired()) return;
    TextEx* shown = rankingBattleTimeText_.Get();
    const int64_t left = rankingBattleDataController_->GetRankingBattleRemainingTime();
    if (left < 1) {
      if (shown != nullptr) shown->GetGameObject().SetActive(false);
      if (timer_) timer_->Dispose();
      return;
    }
    if (shown == nullptr) return;
    shown->SetText(Utility::UserCommonManager::GetTimeFormatHour(left));
    // With 3600 seconds left the text is still white; at 3599 it turns yellow.
    shown->SetColor(left >= 3600 ? platform::engine::Color{1, 1, 1, 1} : ColorDefine::Yellow2);
  }));
}

void RankingBattleButton::OnEnable() {
  PlaceholderButton::OnEnable();
  SetRankingBattleTimeText();
}

// Once the object is inactive in the hierarchy, this call only hides the text and drops the clock
// subscription; OnEnable starts it again.
void RankingBattleButton::OnDisable() {
  PlaceholderButton::OnDisable();
  SetRankingBattleTimeText();
}

void RankingBattleButton::OnDestroy() {
  *alive_ = false;
  if (timer_) timer_->Dispose();
  PlaceholderButton::OnDestroy();
}

}  // namespace Orvane::MainGame::RankingBattle

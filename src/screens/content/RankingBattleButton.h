#pragma once
// The main screen's entry to the ranking league: a badge while a battle of the day is
// still to be fought or the challenge bonus waits, and the term's countdown, yellow in
// its last hour and gone at its end. The HUD makes a click open the ranking dialog.
#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"

namespace Orvane {
class RankingBattleDataController;
}

namespace Orvane::MainGame::RankingBattle {

class RankingBattleButton : public PlaceholderButton {
 public:
  static RankingBattleButton* Create(platform::engine::GameObject* parent);
  void Initialize(RankingBattleDataController& rankingBattleDataController);
  void SetNoticeIcon();
  void SetRankingBattleTimeText();

  NoticeIcon* RankingBattleNoticeIcon() const { return rankingBattleNoticeIcon_.Get(); }
  TextEx* RankingBattleTimeText() const { return rankingBattleTimeText_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RankingBattleDataController* rankingBattleDataController_ = nullptr;
  platform::engine::Handle<NoticeIcon> rankingBattleNoticeIcon_;
  platform::engine::Handle<TextEx> rankingBattleTimeText_;
  platform::async::DisposablePtr timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame::RankingBattle

#pragma once
// The dungeon tab: a horizontal carousel of dungeon banners in the master data's sorting
// order, the challenge and previous-life banners fixed at their rows, the backgrounds of
// the centred kind behind it, the ticket refill countdown and the channel's badge.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/types/DungeonType.h"
#include "platform/async/Disposable.h"
#include "platform/engine/Object.h"
#include "screens/content/DungeonPanel.h"
#include "ui/channels/IChannelManager.h"
#include "ui/lists/CentralInfinityScroll.h"

namespace Orvane {
class DungeonDialog;
class ItemRewardDialog;
class NoticeIcon;
class AdAllSkipButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIDungeon {

class UIDungeonContent : public Utility::CentralInfinityScroll<DungeonPanel>, public IChannelContent {
 public:
  static constexpr int BackgroundCount = 2;
  static constexpr platform::engine::Vector2 ViewportSize{1000, 960};

  static UIDungeonContent* Create(platform::engine::GameObject* parent);
  // The object name of a kind's banner.
  static std::string BannerName(DungeonType type);
  using Utility::CentralInfinityScroll<DungeonPanel>::Initialize;
  void Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon, std::function<void()> gotoAdSkip);
  // Rebuilds the list after an unlock or a previous-life event.
  void Reflesh();
  // Centres the banner of the kind at once.
  void SetCenter(DungeonType dungeonType);
  void SetCenterAnimation(DungeonType dungeonType, std::function<void()> complete, float time);
  void PanelGotoCentral(DungeonType dungeonType, std::function<void()> onCallback);
  // One texture per background image for each kind; the gold list for any other value.
  const std::vector<std::string>& GetTextureList(DungeonType dungeonType) const;

  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;

  // The dialog the banners open (the HUD's task dialog).
  void SetDungeonDialog(DungeonDialog* dialog) { dungeonDialog_ = dialog; }
  // Stands in for the ad network (tests, tools); the app's ad manager otherwise.
  void SetAdRequest(AdRequest adRequest);

  const std::vector<DungeonData*>& DungeonDataList() const { return dungeonDataList_; }
  int IndexOf(DungeonType dungeonType) const;
  DungeonChallengePanel* ChallengePanel() const { return challengePanel_.Get(); }
  PreviousLifeDungeonPanel* PreviousLifePanel() const { return previousLifePanel_.Get(); }
  // The banner of a kind when it is on screen (a fixed banner, or a cell showing it).
  DungeonPanel* PanelOf(DungeonType dungeonType) const;
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  bool BadgeFlag() const { return badgeFlag_; }
  TextEx* TicketRecoveryText() const { return ticketRecoveryText_.Get(); }
  const std::array<std::string, BackgroundCount>& BackgroundTextures() const { return backgroundTextures_; }
  Orvane::AdAllSkipButton* AdSkipButton() const { return adAllSkipButton_.Get(); }

 protected:
  void OnChangeCentral() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildList();
  IrregularItemList FixedBanners() const;
  void SetIrregularItem();
  void PanelInitialize(const std::vector<DungeonPanel*>& cells);
  void SetPanel(DungeonPanel* cell, int index);
  void SetBadge();
  void StartTicketRecovery();

  PlayerDataManager* playerDataManager_ = nullptr;
  StartDungeonAction onStartDungeon_;
  AdRequest adRequest_;
  DungeonDialog* dungeonDialog_ = nullptr;
  std::vector<DungeonData*> dungeonDataList_;
  platform::engine::Handle<DungeonChallengePanel> challengePanel_;
  platform::engine::Handle<PreviousLifeDungeonPanel> previousLifePanel_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<TextEx> ticketRecoveryText_;
  platform::engine::Handle<Orvane::AdAllSkipButton> adAllSkipButton_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  std::vector<platform::engine::Handle<platform::ui::RawImage>> backgroundImageList_;
  std::array<std::string, BackgroundCount> backgroundTextures_{};
  platform::async::DisposablePtr ticketDisposable_;
  bool badgeFlag_ = false;
  bool isPreviousLife_ = false;
  bool initialized_ = false;
};

}  // namespace Orvane::MainGame::UIDungeon

namespace Orvane {
using MainGame::UIDungeon::UIDungeonContent;
}  // namespace Orvane

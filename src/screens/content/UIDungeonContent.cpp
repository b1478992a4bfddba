/*
 * Shows the dungeons as a looping carousel of banners, with a two-part background that follows the
 * centred one. Create builds the objects, and Initialize then binds the player data and hands the
 * scroll base two callbacks: PanelInitialize equips cells with their services and SetPanel fills a
 * cell for an index. Positions in dungeonDataList_ tie everything together, since cells, fixed
 * banners and centring all use them, so a rebuilt list must be followed by new fixed banners and a
 * new count, as Reflesh does. The challenge and previous-life dungeons have panels of their own
 * that take their place among the recycled cells.
 */
#include "screens/content/UIDungeonContent.h"

#include <algorithm>

#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "screens/content/DungeonDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/AdSkipMarks.h"

namespace Orvane::MainGame::UIDungeon {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

// The lower index comes first: "Gold" gives Dungeon/Background/Gold0 and then
// Dungeon/Background/Gold1, which OnChangeCentral pairs by position with the background images.
std::vector<std::string> Textures(const char* kind) {
  return {std::string("Dungeon/Background/") + kind + "0", std::string("Dungeon/Background/") + kind + "1"};
}

}  // namespace

// The fixed panels get these names once in Create, while recycled cells are renamed in SetPanel
// each time they are filled. A type without a case gets the plain "DungeonBanner".
std::string UIDungeonContent::BannerName(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return "DungeonBannerGold";
    case DungeonType::MatatabiDungeon: return "DungeonBannerMatatabi";
    case DungeonType::TreasureDungeon: return "DungeonBannerTreasure";
    case DungeonType::BossRushDungeon: return "DungeonBannerBossRush";
    case DungeonType::ChallengeDungeon: return "DungeonBannerChallenge";
    case DungeonType::PreviousLifeDungeon: return "DungeonBannerPreviousLife";
    default: return "DungeonBanner";
  }
}

UIDungeonContent* UIDungeonContent::Create(GameObject* parent) {
  DungeonLevelSelectPanel::RegisterTemplate();
  Node root = Node::Under(parent, "DungeonContent");
  root.Fill();
  std::vector<Handle<platform::ui::RawImage>> backgrounds;
  for (int i = 0; i < BackgroundCount; ++i) {
    Node bg = root.Child("Background" + std::to_string(i));
    // Strip i spans the full width and the height from i / BackgroundCount to (i + 1) /
    // BackgroundCount; with a count of 2 that is 0 to 0.5 and 0.5 to 1. The zero size adds nothing
    // beyond the anchors.
    bg.Anchors({0, static_cast<float>(i) / BackgroundCount}, {1, static_cast<float>(i + 1) / BackgroundCount})
        .Size({0, 0})
        .AddRawImage({});
    backgrounds.emplace_back(bg.Object().GetComponent<platform::ui::RawImage>());
  }
  Node view = root.Child("View");
  view.Box(ViewportSize, {0, -40});
  view.AddMask();
  Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({ViewportSize.x, DungeonPanel::Size.y}).At({0, 0});
  view.AddScrollView(&content.Rect(), true, false);
  auto* list = root.Object().AddComponent<UIDungeonContent>();
  list->backgroundImageList_ = std::move(backgrounds);
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = DungeonLevelSelectPanel::TemplateName;
  list->cellSize = DungeonPanel::Size;
  list->spacing = {20, 0};
  // Parented to the root and not to the scrolled content, so the label stays put while the banners
  // move; the badge and the ad skip button below are placed the same way.
  auto* refill = GameObject::Create("TicketRecoveryText", &root.Object())->AddComponent<TextEx>();
  refill->LabelRect().SetSizeDelta({700, 50});
  refill->LabelRect().SetAnchoredPosition({0, 480});
  refill->SetFontSize(28);
  list->ticketRecoveryText_ = refill;
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &root.Object());
  badge->GetGameObject().SetActive(false);
  list->noticeIcon_ = badge;
  AdAllSkipButton* skip = AdAllSkipButton::Create("AdAllSkipButton", &root.Object());
  if (auto* rect = skip->GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({380, 480});
  list->adAllSkipButton_ = skip;
  // Both fixed panels live under the content, so they scroll along with the recycled cells.
  list->challengePanel_ = DungeonChallengePanel::Create(BannerName(DungeonType::ChallengeDungeon), &content.Object());
  list->previousLifePanel_ = PreviousLifeDungeonPanel::Create(BannerName(DungeonType::PreviousLifeDungeon), &content.Object());
  // Hidden until SetIrregularItem finds that the previous-life dungeon is possible.
  list->previousLifePanel_.Get()->GetGameObject().SetActive(false);
  list->itemRewardDialog_ = ItemRewardDialog::Create(&root.Object());
  list->previousLifePanel_.Get()->SetItemRewardDialog(list->itemRewardDialog_.Get());
  return list;
}

// Works before or after Initialize. Before it, the request is just stored and Initialize passes it
// on; afterwards the panels are initialised again with the stored dialog and start action so that
// they pick up the new request.
void UIDungeonContent::SetAdRequest(AdRequest adRequest) {
  adRequest_ = std::move(adRequest);
  if (!initialized_) return;
  for (DungeonPanel* cell : ItemList())
    if (auto* normal = dynamic_cast<DungeonNormalPanel*>(cell))
      normal->Initialize(*playerDataManager_, dungeonDialog_, onStartDungeon_, adRequest_);
  if (DungeonChallengePanel* c = challengePanel_.Get())
    c->Initialize(*playerDataManager_, dungeonDialog_, onStartDungeon_, adRequest_);
}

// Rebuilds the list and isPreviousLife_ together. The pointers are borrowed from the controller,
// which keeps ownership, and indices taken from the former list no longer hold afterwards. Without
// player data the list ends up empty.
void UIDungeonContent::BuildList() {
  dungeonDataList_.clear();
  if (playerDataManager_ == nullptr) return;
  for (const auto& d : playerDataManager_->GetDungeonDataController().DungeonStatusDataList()) dungeonDataList_.push_back(d.get());
  // Stable, so dungeons with equal sorting order keep the controller's order: orders 20, 10, 10
  // become the two tens as they stood, then 20.
  std::stable_sort(dungeonDataList_.begin(), dungeonDataList_.end(),
                   [](const DungeonData* a, const DungeonData* b) { return a->SortingOrder() < b->SortingOrder(); });
  isPreviousLife_ = playerDataManager_->GetReincarnationController().IsPossibleMemoryOfPreviousLifeDungeon();
  // Dropping the entry moves later dungeons up by one index, which is why FixedBanners has to be
  // asked again after each rebuild.
  if (!isPreviousLife_)
    std::erase_if(dungeonDataList_,
                  [](const DungeonData* d) { return d->GetDungeonType() == DungeonType::PreviousLifeDungeon; });
}

// Gives -1 for a dungeon that is not listed, such as the previous-life one while it is not
// possible; callers treat that as nothing to do.
int UIDungeonContent::IndexOf(DungeonType dungeonType) const {
  for (size_t i = 0; i < dungeonDataList_.size(); ++i)
    if (dungeonDataList_[i]->GetDungeonType() == dungeonType) return static_cast<int>(i);
  return -1;
}

// Maps list positions to the panels that stand there in place of a recycled cell. If the challenge
// dungeon sorts third, the map holds its panel under key 2.
UIDungeonContent::IrregularItemList UIDungeonContent::FixedBanners() const {
  IrregularItemList fixed;
  if (const int i = IndexOf(DungeonType::ChallengeDungeon); i >= 0 && challengePanel_.Get() != nullptr)
    fixed[i] = challengePanel_.Get();
  if (isPreviousLife_)
    if (const int i = IndexOf(DungeonType::PreviousLifeDungeon); i >= 0 && previousLifePanel_.Get() != nullptr)
      fixed[i] = previousLifePanel_.Get();
  return fixed;
}

// Relies on isPreviousLife_ from the latest BuildList. The challenge panel is updated only once it
// has dungeon data, so a call before it is initialised leaves it alone.
void UIDungeonContent::SetIrregularItem() {
  if (DungeonChallengePanel* c = challengePanel_.Get(); c != nullptr && c->DungeonStatusData() != nullptr) c->StatusUpdate();
  if (PreviousLifeDungeonPanel* p = previousLifePanel_.Get()) {
    p->GetGameObject().SetActive(isPreviousLife_);
    if (isPreviousLife_) p->PreviousLifeDungeonStatusUpdate();
  }
}

void UIDungeonContent::Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon,
                                  std::function<void()> gotoAdSkip) {
  playerDataManager_ = &playerDataManager;
  onStartDungeon_ = std::move(onStartDungeon);
  BuildList();
  // The callbacks below hold this handle and not a bare this, so one that fires after the object
  // is gone finds null and does nothing.
  Handle<UIDungeonContent> self(this);
  // Needs the list built just above, for both the count and the positions of the fixed banners.
  CentralInfinityScroll::Initialize(
      static_cast<int>(dungeonDataList_.size()),
      [self](DungeonPanel* cell, int index) {
        if (UIDungeonContent* c = self.Get()) c->SetPanel(cell, index);
      },
      [self](const std::vector<DungeonPanel*>& cells) {
        if (UIDungeonContent* c = self.Get()) c->PanelInitialize(cells);
      },
      FixedBanners());
  // From here on Reflesh and SetAdRequest act; until now Reflesh returns at once and SetAdRequest
  // merely stores.
  initialized_ = true;
  platform::ui::ScrollRect* view = scroll.Get();
  if (DungeonChallengePanel* c = challengePanel_.Get()) {
    c->Initialize(playerDataManager, dungeonDialog_, onStartDungeon_, adRequest_);
    c->SetScroll(view);
  }
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get()) dialog->Initialize(playerDataManager);
  if (PreviousLifeDungeonPanel* p = previousLifePanel_.Get()) {
    p->Initialize(playerDataManager, onStartDungeon_);
    p->SetScroll(view);
  }
  SetIrregularItem();
  SetBadge();
  if (AdAllSkipButton* skip = adAllSkipButton_.Get()) {
    skip->Initialize(playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::AdSkip));
    skip->SetClick([gotoAdSkip = std::move(gotoAdSkip)] {
      if (gotoAdSkip) gotoAdSkip();
    });
  }
  auto reflesh = [self] {
    if (UIDungeonContent* c = self.Get()) c->Reflesh();
  };
  // Only conditions not yet met get a callback, so the carousel is rebuilt when such a dungeon is
  // released. Entries without a condition are skipped.
  for (const auto& [type, condition] : ReleaseContentDefine::DungeonContentList())
    if (condition != nullptr && !playerDataManager.IsRelease(*condition)) playerDataManager.ReleaseCallback(*condition, reflesh);
  // Clearing can change whether the dungeon is still possible, so the list is rebuilt then; the
  // release event is followed only while the dungeon is not yet released.
  if (isPreviousLife_) {
    ReincarnationController& reincarnation = playerDataManager.GetReincarnationController();
    reincarnation.OnClearDungeon += reflesh;
    if (!reincarnation.IsReleaseMemoryOfPreviousLifeDungeon()) reincarnation.OnReleaseDungeon += reflesh;
  }
  // Centre first, then the background, because OnChangeCentral reads the type of the central
  // panel.
  SetCentral();
  OnChangeCentral();
}

// The order matters: BuildList settles the indices and isPreviousLife_, the fixed banners are
// derived from them, and the count comes last so that it meets banners that match the new list.
void UIDungeonContent::Reflesh() {
  if (!initialized_) return;
  BuildList();
  SetIrregular(FixedBanners());
  SetIrregularItem();
  ResetCount(static_cast<int>(dungeonDataList_.size()));
}

// Hands over what does not depend on the index; the dungeon itself arrives later through SetPanel.
// Cells of another kind are passed over.
void UIDungeonContent::PanelInitialize(const std::vector<DungeonPanel*>& cells) {
  if (playerDataManager_ == nullptr) return;
  for (DungeonPanel* cell : cells)
    if (auto* level = dynamic_cast<DungeonLevelSelectPanel*>(cell)) {
      level->Initialize(*playerDataManager_, dungeonDialog_, onStartDungeon_, adRequest_);
      level->SetScroll(scroll.Get());
    }
}

// An index outside 0 to size - 1 leaves the cell as it was. The normal panel receives the dungeon
// with two item records: the one an entry consumes and the one it yields.
void UIDungeonContent::SetPanel(DungeonPanel* cell, int index) {
  if (playerDataManager_ == nullptr || index < 0 || index >= static_cast<int>(dungeonDataList_.size())) return;
  DungeonData& dungeon = *dungeonDataList_[static_cast<size_t>(index)];
  ItemStatusController& items = playerDataManager_->GetItemStatusController();
  // Named by what it shows, so scripts reach a kind's banner whichever cell holds it.
  cell->GetGameObject().SetName(BannerName(dungeon.GetDungeonType()));
  if (auto* normal = dynamic_cast<DungeonNormalPanel*>(cell))
    normal->SetData(dungeon, items.GetItemStatusData(dungeon.ConsumItemId()), items.GetItemStatusData(dungeon.GettingItemId()));
}

// The flag is an AND over the release list, so a single closed or unenterable dungeon clears it
// for good in that pass. Enterable means at least one ticket, or ad skip with ads remaining: 0
// tickets and 2 ads pass with ad skip and fail without it. The badge also needs the controller's
// notice.
void UIDungeonContent::SetBadge() {
  badgeFlag_ = true;
  if (playerDataManager_ == nullptr) return;
  const Utility::UserCommonManager* user = StateServices::UserCommon();
  const bool adSkip = user != nullptr && user->IsAdSkip();
  DungeonDataController& controller = playerDataManager_->GetDungeonDataController();
  for (const auto& [type, condition] : ReleaseContentDefine::DungeonContentList()) {
    const DungeonData* d = controller.GetStatusData(type);
    const ItemStatusData* item = d != nullptr ? playerDataManager_->GetItemStatusController().GetItemStatusData(d->ConsumItemId())
                                              : nullptr;
    const bool tickets = item != nullptr && Utility::NumeralEx(item->Quantity()) > Utility::NumeralEx(0);
    badgeFlag_ = badgeFlag_ && d != nullptr && d->IsOpen() && (tickets || (adSkip && d->RemainingAdCount() > 0));
  }
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(controller.IsDungeonNotice() && badgeFlag_);
}

// The fixed panels are checked first, and a previous-life panel that is not in use gives null.
// Among the recycled cells an inactive one is ignored even if its type matches.
DungeonPanel* UIDungeonContent::PanelOf(DungeonType dungeonType) const {
  if (DungeonChallengePanel* c = challengePanel_.Get(); c != nullptr && dungeonType == DungeonType::ChallengeDungeon) return c;
  if (PreviousLifeDungeonPanel* p = previousLifePanel_.Get(); p != nullptr && dungeonType == DungeonType::PreviousLifeDungeon)
    return isPreviousLife_ ? p : nullptr;
  for (DungeonPanel* cell : ItemList())
    if (cell->GetGameObject().ActiveSelf() && cell->GetDungeonType() == dungeonType) return cell;
  return nullptr;
}

void UIDungeonContent::SetCenter(DungeonType dungeonType) {
  const int index = IndexOf(dungeonType);
  if (index < 0) return;
  CentralInfinityScroll::SetCenter(index);
  SetCentral();
}

// If the dungeon is not listed nothing scrolls and complete is never called, so callers must not
// count on it.
void UIDungeonContent::SetCenterAnimation(DungeonType dungeonType, std::function<void()> complete, float time) {
  const int index = IndexOf(dungeonType);
  if (index < 0) return;
  CentralInfinityScroll::SetCenterAnimation(
      index,
      [complete = std::move(complete)](int) {
        if (complete) complete();
      },
      time);
}

// When the banner is already central the callback runs at once, inside this call; otherwise it
// waits for a half-second scroll.
void UIDungeonContent::PanelGotoCentral(DungeonType dungeonType, std::function<void()> onCallback) {
  DungeonPanel* central = Central();
  if (central != nullptr && central->GetDungeonType() == dungeonType) {
    if (onCallback) onCallback();
    return;
  }
  SetCenterAnimation(dungeonType, std::move(onCallback), 0.5f);
}

// The lists are built on the first call and kept, so the returned reference stays valid. Any type
// without a case, None included, gets the gold set.
const std::vector<std::string>& UIDungeonContent::GetTextureList(DungeonType dungeonType) const {
  static const std::vector<std::string> gold = Textures("Gold"), matatabi = Textures("Matatabi"),
                                        treasure = Textures("Treasure"), bossRush = Textures("BossRush"),
                                        challenge = Textures("Challenge"), previous = Textures("PreviousLife");
  switch (dungeonType) {
    case DungeonType::MatatabiDungeon: return matatabi;
    case DungeonType::TreasureDungeon: return treasure;
    case DungeonType::BossRushDungeon: return bossRush;
    case DungeonType::ChallengeDungeon: return challenge;
    case DungeonType::PreviousLifeDungeon: return previous;
    default: return gold;
  }
}

// With no central panel the type is None and the gold set is shown. The loop stops at the shorter
// of the two lists.
void UIDungeonContent::OnChangeCentral() {
  DungeonPanel* central = Central();
  const std::vector<std::string>& list = GetTextureList(central != nullptr ? central->GetDungeonType() : DungeonType::None);
  for (size_t i = 0; i < list.size() && i < backgroundImageList_.size(); ++i) {
    backgroundTextures_[i] = list[i];
    if (platform::ui::RawImage* image = backgroundImageList_[i].Get()) image->SetTexture(list[i]);
  }
}

// Drops the former subscription first, so repeated enabling never leaves two running. The callback
// holds the label by handle, not this object; without a clock the text stays as it is.
void UIDungeonContent::StartTicketRecovery() {
  if (ticketDisposable_) std::exchange(ticketDisposable_, nullptr)->Dispose();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  Handle<TextEx> text(ticketRecoveryText_.Get());
  ticketDisposable_ = clock->NextDayRemainingTime().Subscribe([text](const int32_t& remaining) {
    if (TextEx* t = text.Get())
      t->SetText(platform::l10n::Format(L::TicketRecovery(), Utility::UserCommonManager::GetTimeFormatHour(remaining)));
  });
}

void UIDungeonContent::OnEnable() {
  CentralInfinityScroll::OnEnable();
  StartTicketRecovery();
}

// Undoes OnEnable in reverse order: the countdown ends before the scroll base is disabled, so the
// label is not updated while the tab is off.
void UIDungeonContent::OnDisable() {
  if (ticketDisposable_) std::exchange(ticketDisposable_, nullptr)->Dispose();
  CentralInfinityScroll::OnDisable();
}

// Opening counts as having seen the notice: the badge is hidden and the controller's flag cleared,
// so SetBadge keeps it hidden until the flag is set again. The value is ignored.
void UIDungeonContent::Open(int /*value*/) {
  GetGameObject().SetActive(true);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(false);
  if (AdAllSkipButton* skip = adAllSkipButton_.Get()) skip->SetActive(true);
  if (playerDataManager_ != nullptr) playerDataManager_->GetDungeonDataController().SetDungeonNotice(false);
}

void UIDungeonContent::Close() {
  GetGameObject().SetActive(false);
  if (AdAllSkipButton* skip = adAllSkipButton_.Get()) skip->SetActive(false);
}

// Looks at the dungeon dialog alone, and having none counts as closed.
bool UIDungeonContent::IsOpenDialog() {
  DungeonDialog* dialog = dungeonDialog_;
  return dialog != nullptr && dialog->GetGameObject().ActiveSelf();
}

}  // namespace Orvane::MainGame::UIDungeon

/*
 * Lists the active pass quests as recycled rows and pays out their points. Initialize wraps the
 * quests in panel data, sorts them and hands the base scroll two callbacks, one that prepares the
 * row objects and one that fills a row for an index. A claim on a row comes back through
 * GetReward, which books the points and refreshes the list. The order of questDataList_ decides
 * which quest a row shows, so ResetInfo sorts before it rebinds.
 */
#include "screens/shop/PassQuestInfinityScroll.h"

#include <algorithm>

#include "platform/ui/Build.h"
#include "screens/shop/QuestListView.h"
#include "platform/ui/Widgets.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {

namespace ui = platform::ui;

PassQuestInfinityScroll* PassQuestInfinityScroll::Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize) {
  return CreateQuestList<PassQuestInfinityScroll, PassQuestPanel>(parent, "PassQuestInfinityScroll", viewSize);
}

bool PassQuestInfinityScroll::IsOpenPremium() const { return premiumPassData_ != nullptr && premiumPassData_->IsActive(); }

void PassQuestInfinityScroll::Initialize(PlayerDataManager& playerDataManager, MoveUIIconController* iconController) {
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  iconController_ = iconController;
  premiumPassData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::PremiumPass);
  platform::engine::Handle<PassQuestInfinityScroll> self(this);
  questDataList_.clear();
  for (PassQuestData* quest : playerDataManager.GetPassController().PassQuestDataList()) {
    if (!quest->IsActive()) continue;
    questDataList_.push_back(std::make_shared<QuestPanelData>(*quest));
    subscriptions_.emplace_back(&quest->OnChangePossibleGetReward, quest->OnChangePossibleGetReward.Add([self] {
      if (PassQuestInfinityScroll* alive = self.Get()) alive->QuestSorting();
    }));
  }
  // The first sort comes before the base class starts, since its rows are filled by index from
  // this list.
  QuestSorting();
  CommonInfinityScroll<PassQuestPanel>::Initialize(
      static_cast<int>(questDataList_.size()),
      [self](PassQuestPanel* panel, int index) {
        if (PassQuestInfinityScroll* alive = self.Get()) alive->ChangeInfo(panel, index);
      },
      [self](const std::vector<PassQuestPanel*>& panels) {
        if (PassQuestInfinityScroll* alive = self.Get()) alive->InitializeContent(panels);
      });
  // Activating the premium pass changes both the order and what the rows are told about it, so the
  // whole list is refreshed.
  if (premiumPassData_ != nullptr)
    subscriptions_.emplace_back(&premiumPassData_->OnChangeActive(), premiumPassData_->OnChangeActive().Add([self] {
      if (PassQuestInfinityScroll* alive = self.Get()) alive->ResetInfo();
    }));
}

void PassQuestInfinityScroll::Unsubscribe() {
  for (auto& [event, id] : subscriptions_) event->Remove(id);
  subscriptions_.clear();
}

void PassQuestInfinityScroll::OnDestroy() {
  Unsubscribe();
  CommonInfinityScroll<PassQuestPanel>::OnDestroy();
}

void PassQuestInfinityScroll::OnEnable() {
  // The list can be enabled before Initialize has run, when there are no rows to refresh yet.
  if (IsInitialize()) ResetInfo();
}

// Claimable quests come first, then open ones, then received ones, each group by id. With quest 1
// received, 3 unfinished and 7 claimable, the order is 7, 3, 1.
void PassQuestInfinityScroll::QuestSorting() {
  const bool open = IsOpenPremium();
  std::stable_sort(questDataList_.begin(), questDataList_.end(), [open](const Entry& a, const Entry& b) {
    if (a->IsReceive() != b->IsReceive()) return !a->IsReceive();
    const auto claimable = [open](const Entry& e) {
      const auto* pass = dynamic_cast<const PassQuestData*>(&e->QuestData());
      const bool premiumOnly = pass != nullptr && pass->IsPremiumPass();
      // A quest in its animation keeps its place among the claimable ones. A premium quest counts
      // as claimable only with the pass active; until then it is sorted with the unfinished ones.
      return (e->IsPossibleGetReward() || e->IsAnimation()) && (!premiumOnly || open);
    };
    const bool ca = claimable(a), cb = claimable(b);
    if (ca != cb) return ca;
    return a->Id() < b->Id();
  });
}

void PassQuestInfinityScroll::ResetInfo() {
  QuestSorting();
  CommonInfinityScroll<PassQuestPanel>::ResetInfo();
}

void PassQuestInfinityScroll::InitializeContent(const std::vector<PassQuestPanel*>& panels) {
  platform::engine::Handle<PassQuestInfinityScroll> self(this);
  for (PassQuestPanel* panel : panels) {
    platform::engine::Handle<PassQuestPanel> cell(panel);
    // The row is held by a handle as well, because its position is read only at the moment of the
    // claim. If the row is gone, the zero vector serves as the starting point.
    panel->Initialize(
        [self, cell](Utility::IntegerEx count) {
          PassQuestInfinityScroll* alive = self.Get();
          PassQuestPanel* at = cell.Get();
          if (alive != nullptr) alive->GetReward(count, at != nullptr ? at->RewardPositioin() : platform::engine::Vector2{});
        },
        Scroll());
  }
}

void PassQuestInfinityScroll::ChangeInfo(PassQuestPanel* panel, int index) {
  if (index < 0 || index >= static_cast<int>(questDataList_.size())) return;
  panel->SetData(questDataList_[static_cast<size_t>(index)], IsOpenPremium());
}

void PassQuestInfinityScroll::GetReward(Utility::IntegerEx itemCount, platform::engine::Vector2 position) {
  if (playerDataManager_ == nullptr) return;
  PassController& pass = playerDataManager_->GetPassController();
  const int32_t points = static_cast<int32_t>(itemCount.Value());
  // The real total grows at once, while the shown one waits for the icons. PassDialog evens the
  // two out when it is disabled.
  pass.AddPointReal(points);
  MoveUIIconController* icons = iconController_.Get();
  if (icons != nullptr && icons->GetGameObject().ActiveInHierarchy()) {
    ++flying_;
    // All the icons of one claim share this counter. If IconCount were 5, the first four arrivals
    // would only count down and the fifth would add the full points, once.
    auto left = std::make_shared<int>(IconCount);
    platform::engine::Handle<PassQuestInfinityScroll> self(this);
    PassController* controller = &pass;
    icons->GenerateIcon(std::string(), position, IconCount, IconDelay, 0, true, [self, left, controller, points] {
      if (--*left != 0) return;
      controller->AddPointGame(points);
      if (PassQuestInfinityScroll* alive = self.Get()) --alive->flying_;
    });
  } else {
    // Without visible icons no arrival would ever add the points, so the shown total is raised
    // directly.
    pass.AddPointGame(points);
  }
  ResetInfo();
}

// Finds the row now showing a quest, or null if no row does. Inactive rows are passed over even
// when they still hold that quest's data.
PassQuestPanel* PassQuestInfinityScroll::RowOf(int32_t questId) const {
  for (PassQuestPanel* row : ItemList())
    if (row->GetGameObject().ActiveSelf() && row->QuestData() && row->QuestData()->Id() == questId) return row;
  return nullptr;
}

}  // namespace Orvane

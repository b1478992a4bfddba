/*
 * Runs the research tab: a scrolling list of special moves with their research steps, a completion
 * gauge, and a shared research level with its button. Create builds the widgets and Initialize
 * connects them to the player data, after which the scroll calls IconInitialize to wire its cells
 * and ChangeInfo to fill them. A tap on a cell opens the research dialog, whose result refreshes
 * the list and gauges. Cells and tab each keep a list of event listeners, which must be released
 * before the owner goes away.
 */
#include "screens/content/other/UILabContent.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "screens/content/other/ResearchDialog.h"
#include "shell/GradationController.h"
#include "shell/kit/Presets.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ResearchDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane::MainGame::UIOther::UILab {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kListTop = 330;

// Adds a handler and records the event's address with the returned id. Release casts that address
// back to Callbacks<>, so pass events of exactly that type, and they must still exist when Release
// runs.
template <typename E>
void Listen(std::vector<std::pair<void*, int64_t>>& listeners, E& event, std::function<void()> handler) {
  listeners.emplace_back(&event, event.Add(std::move(handler)));
}

// Clearing the list makes a second call harmless, which matters because cells release on every
// rebind and again on destruction.
void Release(std::vector<std::pair<void*, int64_t>>& listeners) {
  for (auto& [event, id] : listeners) static_cast<Callbacks<>*>(event)->Remove(id);
  listeners.clear();
}

}  // namespace

const Color UILabContent::AllCompleteBottomColor = ColorDefine::Yellow2;

// Keeps the order of first appearance and drops repeats and ids without an item: {5, 7, 5} gives
// the items 5 and 7. Callers attach one listener per entry, so a repeat would run the handler
// twice for each change.
std::vector<ItemStatusData*> MaterialItems(const ItemStatusController& items, const std::vector<int32_t>& ids) {
  std::vector<ItemStatusData*> out;
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (!seen.insert(id).second) continue;
    if (ItemStatusData* item = items.GetItemStatusData(id)) out.push_back(item);
  }
  return out;
}

// Collects the materials of all steps, not just the current one, so listeners built from them
// still fit after a level-up. Ids may repeat; MaterialItems removes the repeats.
std::vector<int32_t> MaterialIds(const ResearchData& research) {
  std::vector<int32_t> ids;
  if (const Data::ResearchMasterData* master = research.ResearchMasterData())
    for (const Data::ResearchDetailData& step : master->DetailDataList())
      for (const Data::ResearchMaterialData& m : step.ResearchMaterialDataList()) ids.push_back(m.ItemId());
  return ids;
}

// The move must be owned and below the maximum before its step is looked up. A missing step counts
// as not possible.
bool IsResearchPossible(const ResearchData& research, const ItemStatusController& items) {
  if (!research.Has() || research.Level() >= ResearchData::ResearchMaxLevel) return false;
  const Data::ResearchDetailData* step = research.GetResearchDetailData();
  return step != nullptr && ResearchDialog::IsEnoughMaterials(*step, items);
}

// ---- ResearchSpecialMovePanel::ResearchButton ----

void ResearchSpecialMovePanel::ResearchButton::Initialize(std::function<void()> onClickCallback,
                                                          platform::ui::ScrollRect* scrollView) {
  if (SelectStatusButton* b = button.Get()) {
    b->SetScroll(scrollView);
    b->SetClick(std::move(onClickCallback));
  }
}

// The look for steps beyond the next one. Close, Research and Complete each set all four widgets,
// so a cell reused for another move keeps nothing from the last one.
void ResearchSpecialMovePanel::ResearchButton::Close() {
  look_ = Look::Closed;
  if (GradationController* g = gradationController.Get()) g->SetColor(NotCompleteColor);
  if (TextEx* t = completeText.Get()) t->GetGameObject().SetActive(false);
  if (GameObject* line = lineImage.Get()) line->SetActive(false);
  if (SelectStatusButton* b = button.Get()) b->GetGameObject().SetActive(false);
}

// The next step to be done. isPossible is passed on for the button's look, while the button itself
// stays usable so that the dialog can be reached without enough materials.
void ResearchSpecialMovePanel::ResearchButton::Research(bool isPossible) {
  look_ = Look::Next;
  if (GradationController* g = gradationController.Get()) g->SetColor(NotCompleteColor);
  if (TextEx* t = completeText.Get()) t->GetGameObject().SetActive(false);
  if (GameObject* line = lineImage.Get()) line->SetActive(false);
  if (SelectStatusButton* b = button.Get()) {
    b->GetGameObject().SetActive(true);
    b->SetPossible(isPossible);
    // Either look opens the dialog.
    b->SetIsEnable(true);
  }
}

// A finished step swaps its button for the label and the connecting line, and takes the two-colour
// gradient in place of the single colour of the other looks.
void ResearchSpecialMovePanel::ResearchButton::Complete() {
  look_ = Look::Complete;
  if (GradationController* g = gradationController.Get()) g->SetColor(CompleteRightColor, CompleteLeftColor);
  if (TextEx* t = completeText.Get()) t->GetGameObject().SetActive(true);
  if (GameObject* line = lineImage.Get()) line->SetActive(true);
  if (SelectStatusButton* b = button.Get()) b->GetGameObject().SetActive(false);
}

// ---- ResearchSpecialMovePanel ----

void ResearchSpecialMovePanel::RegisterTemplate() {
  // Stores a builder under TemplateName, the same name UILabContent gives its scroll as
  // cellTemplate. Widgets reached later are kept in the panel's own fields.
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(CellSize).AddImage({}, {0.14f, 0.18f, 0.3f, 1});
    auto* panel = n.Object().AddComponent<ResearchSpecialMovePanel>();
    // An invisible button over the whole cell. It is made before the step cells, and
    // CheckResearchPossible enables it only once no step is left to tap.
    auto* button = CommonButton::Create<CommonScrollButton>("Button", &n.Object());
    Node(button->GetGameObject()).Fill();
    button->SetColor({1, 1, 1, 0});
    panel->button_ = button;
    Node picture = n.Child("Picture").Box({130, 130}, {40, -45}, {0, 1});
    panel->itemIcon_ = ItemIcon::Create("ItemIcon", &picture.Object(), 120);
    panel->blackCoverImage_ = &picture.Child("BlackCoverImage").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
    panel->lockIcon_ = &picture.Child("LockIcon").Box({48, 48}).AddImage("ui/lock").Object();
    Kit::Label(picture.Child("LevelText"), {}, Kit::TextStyle::Small).Box({130, 30}, {0, -52}).Into(panel->levelText_);
    panel->setNowText_ = &Kit::Label(n.Child("SetNowText"), Common::SetNow(), Kit::TextStyle::Small)
                              .Box({130, 30}, {40, -182}, {0, 1})
                              .Object();
    Kit::Label(n.Child("NameText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
        .Box({420, 40}, {190, -15}, {0, 1})
        .Into(panel->nameText_);
    Kit::Label(n.Child("RarityText"), {}, Kit::TextStyle::Small, Kit::TextAnchor::MiddleRight)
        .Box({300, 40}, {-20, -15}, {1, 1})
        .Into(panel->rarityText_);
    for (int i = 0; i < 3; ++i) {
      ResearchButton& step = panel->researchButtonList_[static_cast<size_t>(i)];
      Node cell = n.Child("Step" + std::to_string(i));
      // The cells start at x 190, 445 and 700. With a width of 240 that leaves a gap of 15, which
      // the 255 wide line bridges.
      cell.Box({240, 130}, {190 + 255 * static_cast<float>(i), -75}, {0, 1}).AddImage().With<GradationController>();
      step.gradationController = cell.Object().GetComponent<GradationController>();
      Kit::Label(cell.Child("CompleteText"), Common::Complete(), Kit::TextStyle::RowTitle).Fill().Into(step.completeText);
      step.lineImage = &cell.Child("Line").Box({255, 6}, {128, 0}).AddImage({}, {0.4f, 0.8f, 1, 1}).Object();
      // Moves the line to the front of the sibling order, ahead of the label created before it, so
      // that it lies beneath the text.
      step.lineImage.Get()->SetSiblingIndex(0);
      SelectStatusButton* b = SelectStatusButton::Create("ResearchButton", &cell.Object());
      Node(b->GetGameObject()).Box({220, 90});
      b->SetText(Common::Lab());
      step.button = b;
    }
    panel->GetGameObject().SetActive(true);
  });
}

void ResearchSpecialMovePanel::Initialize(std::function<void()> onClickCallback, platform::ui::ScrollRect* scrollView,
                                          ItemStatusController* itemStatusController) {
  itemStatusController_ = itemStatusController;
  if (CommonScrollButton* b = button_.Get()) {
    b->SetScroll(scrollView);
    // Passes a copy, because the same callback is still needed for the step buttons below. A tap
    // on any of them does the same thing.
    b->SetClick(onClickCallback);
  }
  for (ResearchButton& step : researchButtonList_) step.Initialize(onClickCallback, scrollView);
}

void ResearchSpecialMovePanel::Unsubscribe() { Release(listeners_); }

// Runs each time the scroll gives this cell a move. A null research leaves the panel without data
// or listeners.
void ResearchSpecialMovePanel::SetData(ResearchData* researchData, bool isEquip) {
  // Must come first: the listeners belong to the previous move and its materials, and would
  // otherwise repaint this cell for changes that no longer concern it.
  Unsubscribe();
  researchData_ = researchData;
  itemStatusDataList_.clear();
  if (researchData == nullptr) return;
  SpecialMoveStatusData& move = researchData->SpecialMoveStatusData();
  const bool has = researchData->Has();
  if (ItemIcon* icon = itemIcon_.Get()) {
    icon->SetData(&move);
    // An unowned move is tinted black, with the lock and cover shown and the level hidden.
    icon->SetIconColor(has ? kWhite : kBlack);
  }
  if (TextEx* level = levelText_.Get()) {
    level->SetRichText(Define::SizeHtmlText(Common::Lv(), 17) + std::to_string(move.Level()));
    level->GetGameObject().SetActive(has);
  }
  if (GameObject* lock = lockIcon_.Get()) lock->SetActive(!has);
  if (GameObject* cover = blackCoverImage_.Get()) cover->SetActive(!has);
  if (GameObject* setNow = setNowText_.Get()) setNow->SetActive(isEquip);
  if (TextEx* name = nameText_.Get()) name->SetText(move.Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(move.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(move.Rarity()));
  }
  // Named by the move, so a tap can find a panel and its steps wherever the list put them.
  const std::string id = std::to_string(move.Id());
  if (CommonScrollButton* b = button_.Get()) b->GetGameObject().SetName("ResearchPanel" + id);
  // A move with id 12 gives "ResearchPanel12" for the cell and "Research12Step0" for its first
  // step.
  for (size_t i = 0; i < researchButtonList_.size(); ++i)
    if (SelectStatusButton* b = researchButtonList_[i].Button())
      b->GetGameObject().SetName("Research" + id + "Step" + std::to_string(i));
  // Without an item controller the list stays empty, and the cell then reacts to level-ups alone.
  if (itemStatusController_ != nullptr) itemStatusDataList_ = MaterialItems(*itemStatusController_, MaterialIds(*researchData));
  std::weak_ptr<bool> alive = alive_;
  auto check = [this, alive] {
    if (!alive.expired()) CheckResearchPossible();
  };
  Listen(listeners_, move.OnResearchLevelUp, check);
  for (ItemStatusData* item : itemStatusDataList_) Listen(listeners_, item->OnChangeGameQuantityCallback, check);
  // The listeners report changes only, so the starting state has to be painted by hand.
  CheckResearchPossible();
}

// The level counts finished steps and so is also the index of the next one. At level 1, step 0 is
// complete, step 1 is open for research and step 2 is closed.
void ResearchSpecialMovePanel::CheckResearchPossible() {
  if (researchData_ == nullptr) return;
  const int32_t level = researchData_->Level();
  for (int i = 0; i < static_cast<int>(researchButtonList_.size()); ++i) {
    ResearchButton& step = researchButtonList_[static_cast<size_t>(i)];
    if (i > level)
      step.Close();
    else if (i == level)
      step.Research(itemStatusController_ != nullptr && IsResearchPossible(*researchData_, *itemStatusController_));
    else
      step.Complete();
  }
  // Past the last step the panel itself leads into the dialog.
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(level >= ResearchData::ResearchMaxLevel);
}

// Finds the button a user would tap next: at level 1 the second step's, and past the last step the
// one covering the cell. Without data it falls back to the first step.
CommonButton* ResearchSpecialMovePanel::GetFrontResearchButton() const {
  const int32_t level = researchData_ != nullptr ? researchData_->Level() : 0;
  if (level >= 0 && level < static_cast<int32_t>(researchButtonList_.size()))
    return researchButtonList_[static_cast<size_t>(level)].Button();
  return button_.Get();
}

// The events belong to the move and the items rather than to this panel, so they have to be told
// to forget it.
void ResearchSpecialMovePanel::OnDestroy() {
  *alive_ = false;
  Unsubscribe();
}

// ---- UILabContent ----

float UILabContent::CompleteRate(const ResearchDataController& controller) {
  const auto& list = controller.ResearchDataList();
  // An empty list counts as nothing done and avoids dividing by zero.
  if (list.empty()) return 0;
  int64_t done = 0;
  for (const auto& research : list) done += research->Level();
  // Levels reached over levels possible. If the maximum were 3, four researches at 3, 3, 2 and 1
  // would give 9 / 12 = 0.75.
  return static_cast<float>(done) / static_cast<float>(list.size() * ResearchData::ResearchMaxLevel);
}

UILabContent* UILabContent::Create(GameObject* parent) {
  // The template has to be registered before the scroll makes its first cells from it.
  ResearchSpecialMovePanel::RegisterTemplate();
  Node root = Node::Under(parent, "Lab");
  root.Fill();
  auto* tab = root.Object().AddComponent<UILabContent>();

  // The hero at his bench, over the completion.
  Node hero = root.Child("HeroView").Box({220, 220}, {-360, 470});
  auto* rig = hero.Object().AddComponent<platform::rig::SkeletonGraphic>();
  // Keeps the figure from catching taps.
  rig->SetRaycastTarget(false);
  auto* heroView = hero.Object().AddComponent<CharacterRigGraphic>();
  heroView->SetRigGraphic(rig);
  tab->heroAnimation_ = heroView;

  Node complete = root.Child("CompleteRate").Box({560, 40}, {120, 540});
  complete.AddImage({}, {0.1f, 0.1f, 0.15f, 1});
  complete.Child("Gauge")
      .Fill({4, 4, 4, 4})
      .AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, platform::ui::Image::kFillLeftOrBottom, 0)
      .With<GradationController>()
      .Into(tab->completeRateGaugeImage_)
      .Into(tab->completeRateGaugeGradation_);
  Kit::Label(complete.Child("CompleteRateText"), {}, Kit::TextStyle::RowTitle).Fill().Into(tab->completeRateText_);

  Node point = root.Child("ResearchPoint").Box({1000, 150}, {0, 420});
  tab->researchLevelGauge_ = PointControllerLevelGauge::Create("ResearchLevelGauge", &point.Object(), 520);
  Node(tab->researchLevelGauge_.Get()->GetGameObject()).At({-120, 30});
  Kit::Label(point.Child("AttackStatusText"), {}, Kit::TextStyle::Small).Box({250, 36}, {-250, -40}).Into(
      tab->researchLevelAttackStatusText_);
  Kit::Label(point.Child("HPStatusText"), {}, Kit::TextStyle::Small).Box({250, 36}, {0, -40}).Into(
      tab->researchLevelHPStatusText_);
  SelectStatusButton* levelUp = SelectStatusButton::Create("ResearchLevelUpButton", &point.Object());
  Node(levelUp->GetGameObject()).Box({260, 90}, {340, 0});
  // The order matters, because SetGauge selects the third entry by its index 2 at the maximum
  // level.
  levelUp->StatusDataList() = {{"Button/Possible", kWhite, ""},
                               {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                               {"Button/Max", {1, 1, 1, 1}, ""}};
  tab->researchLevelUpButton_ = levelUp;
  tab->noticeIcon_ = NoticeIcon::Create("Badge", &levelUp->GetGameObject());

  CommonButton* adventure = CommonButton::Create("AdventureButton", &root.Object());
  Node(adventure->GetGameObject()).Box({200, 80}, {400, 540});
  adventure->SetText(Common::Adventure());
  tab->adventureButton_ = adventure;

  Node view = root.Child("View");
  // The y works out at 330 - 490 - 10 = -170, where 490 is half of the view's height.
  view.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({980, 980}).At({0, kListTop - 490 - 10});
  view.AddMask();
  Node content = view.Child("Content");
  // Anchored and pivoted at its top-left, so the content grows downward from the top edge of the
  // view.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({980, 400}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  // Settings read by the scroll base class. They are filled in here so that they are ready when
  // Initialize starts it.
  tab->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  tab->cellTemplate = ResearchSpecialMovePanel::TemplateName;
  tab->cellSize = ResearchSpecialMovePanel::CellSize;
  tab->spacing = {0, 16};
  tab->left = 10;

  // Created last, which puts it after the list in sibling order and so on top of it.
  tab->researchDialog_ = ResearchDialog::Create(&root.Object());
  return tab;
}

// This getter and the two after it return null until Initialize has stored the player data, so
// their callers check before use.
SpecialMoveStatusController* UILabContent::GetSpecialMoveStatusController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetSpecialMoveStatusController() : nullptr;
}
ItemStatusController* UILabContent::GetItemStatusController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetItemStatusController() : nullptr;
}
ResearchDataController* UILabContent::GetResearchDataController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetResearchDataController() : nullptr;
}

void UILabContent::Initialize(PlayerDataManager& playerDataManager,
                              ItemStatusIconControllerManager* itemStatusIconControllerManager,
                              std::function<void()> gotoAdventure) {
  // Stored first, because SetGauge, SetNoticeIcon and the cell callbacks below reach the
  // controllers through it.
  playerDataManager_ = &playerDataManager;
  ResearchDataController& researches = playerDataManager.GetResearchDataController();
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  std::weak_ptr<bool> alive = alive_;
  auto guard = [alive](auto f) {
    return [alive, f] {
      if (!alive.expired()) f();
    };
  };
  // The scroll callbacks hold a handle and look the tab up on each call, so they do nothing once
  // it no longer resolves.
  Handle<UILabContent> self(this);
  CommonInfinityScroll::Initialize(
      static_cast<int>(researches.ResearchDataList().size()),
      [self](ResearchSpecialMovePanel* panel, int index) {
        if (UILabContent* c = self.Get()) c->ChangeInfo(panel, index);
      },
      [self](const std::vector<ResearchSpecialMovePanel*>& panels) {
        if (UILabContent* c = self.Get()) c->IconInitialize(panels);
      });
  if (CommonButton* b = adventureButton_.Get()) b->SetClick(std::move(gotoAdventure));
  if (PointControllerLevelGauge* gauge = researchLevelGauge_.Get())
    gauge->Initialize(&researches.GetResearchPointController());
  // Comes after the gauge has been given its controller, since it updates that gauge.
  SetGauge(false);
  if (SelectStatusButton* b = researchLevelUpButton_.Get()) {
    b->SetClick(guard([this] { ResearchLevelUp(); }));
    // Pressing is tied to the same action as clicking.
    b->SetPress(guard([this] { ResearchLevelUp(); }), true);
  }
  Listen(listeners_, researches.OnResearchPointLevelUp, guard([this] {
           SetGauge(false);
           SetNoticeIcon();
         }));
  // Gathers the ids of every research before removing repeats, so a material shared by several
  // moves still gets a single listener.
  std::vector<int32_t> ids;
  for (const auto& research : researches.ResearchDataList())
    for (int32_t id : MaterialIds(*research)) ids.push_back(id);
  itemStatusList_ = MaterialItems(items, ids);
  auto notice = guard([this] { SetNoticeIcon(); });
  for (const auto& research : researches.ResearchDataList()) {
    // Levels, ownership and item amounts all feed IsResearchPossible, so a change in any of them
    // must recheck the badge.
    Listen(listeners_, research->SpecialMoveStatusData().OnResearchLevelUp, notice);
    Listen(listeners_, research->SpecialMoveStatusData().OnHas, notice);
  }
  for (ItemStatusData* item : itemStatusList_) Listen(listeners_, item->OnChangeGameQuantityCallback, notice);
  SetNoticeIcon();
  if (ResearchDialog* dialog = researchDialog_.Get())
    dialog->Initialize(playerDataManager, itemStatusIconControllerManager, [this, alive](bool success) {
      if (alive.expired()) return;
      ResetInfo();
      if (success) SetGauge(true);
    });
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) {
    hero->Initialize(playerDataManager.GetCostumeStatusController());
    hero->ForceRigUpdate();
    hero->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
  }
}

// Wires each cell once. The callback keeps the cell rather than its research, because the scroll
// hands cells new data; the research is read at the moment of the tap.
void UILabContent::IconInitialize(const std::vector<ResearchSpecialMovePanel*>& panels) {
  Handle<UILabContent> self(this);
  for (ResearchSpecialMovePanel* panel : panels) {
    Handle<ResearchSpecialMovePanel> cell(panel);
    panel->Initialize(
        [self, cell] {
          UILabContent* c = self.Get();
          ResearchSpecialMovePanel* p = cell.Get();
          if (c != nullptr && p != nullptr && p->GetResearchData() != nullptr)
            c->SetSelectResearchData(p->GetResearchData());
        },
        scroll.Get(), GetItemStatusController());
  }
}

void UILabContent::ChangeInfo(ResearchSpecialMovePanel* panel, int index) {
  ResearchDataController* researches = GetResearchDataController();
  // An index outside the list leaves the cell as it is.
  if (researches == nullptr || index < 0 || static_cast<size_t>(index) >= researches->ResearchDataList().size()) return;
  ResearchData* research = researches->ResearchDataList()[static_cast<size_t>(index)].get();
  bool isEquip = false;
  if (SpecialMoveStatusController* moves = GetSpecialMoveStatusController())
    for (const SpecialMoveStatusData* equipped : moves->EquipmentSpecialMoveDataList())
      isEquip = isEquip || (equipped != nullptr && equipped->Id() == research->SpecialMoveStatusData().Id());
  panel->SetData(research, isEquip);
}

// Lets the base class refresh the cells, then recomputes the completion gauge, its text and its
// colours. It is called on opening and after each dialog result.
void UILabContent::ResetInfo() {
  CommonInfinityScroll::ResetInfo();
  ResearchDataController* researches = GetResearchDataController();
  if (researches == nullptr) return;
  const float rate = CompleteRate(*researches);
  const bool all = rate >= 1.0f;
  if (platform::ui::Image* gauge = completeRateGaugeImage_.Get()) gauge->SetFillAmount(std::clamp(rate, 0.0f, 1.0f));
  if (TextEx* text = completeRateText_.Get()) {
    // The cast rounds down, so 0.996 reads 99 and not 100.
    text->SetText(std::to_string(static_cast<int>(rate * 100.0f)) + Common::UPercent());
    text->SetColor(all ? ColorDefine::Yellow2 : kWhite);
  }
  if (GradationController* g = completeRateGaugeGradation_.Get())
    g->SetColor(all ? AllCompleteTopColor : UncompleteTopColor, all ? AllCompleteBottomColor : UncompleteBottomColor);
}

// Repaints the shared research level: the button, the gauge and both bonus texts. isAnimation is
// passed to the gauge alone.
void UILabContent::SetGauge(bool isAnimation) {
  ResearchDataController* researches = GetResearchDataController();
  if (researches == nullptr) return;
  if (SelectStatusButton* b = researchLevelUpButton_.Get()) {
    // Maximum is checked first, so a finished level shows its own look and text whatever the
    // points say.
    if (researches->GetResearchPointController().IsMaxLevel()) {
      b->SetStatus(2, false);
      b->SetText(Common::MAX());
      b->SetTextColor(ColorDefine::Yellow2);
    } else {
      b->SetPossible(researches->IsPossibleResearchLevelUp());
      b->SetText(Common::LevelUp());
      b->SetTextColor(kWhite);
    }
  }
  if (PointControllerLevelGauge* gauge = researchLevelGauge_.Get()) gauge->GaugeUpdate(isAnimation);
  // Turns a multiplier into a bonus in percent: a rate of 1.25 gives (1.25 - 1) * 100 = 25.
  if (TextEx* t = researchLevelAttackStatusText_.Get())
    t->SetText(NumberUnit::ToReadableString((researches->ResearchRateAttackRate() - 1.0f) * 100.0f, true, true));
  if (TextEx* t = researchLevelHPStatusText_.Get())
    t->SetText(NumberUnit::ToReadableString((researches->ResearchRateHitPointRate() - 1.0f) * 100.0f, true, true));
}

// Does no repainting itself; the OnResearchPointLevelUp listener from Initialize does that. The
// two values handed to the controller are not used afterwards.
void UILabContent::ResearchLevelUp() {
  ResearchDataController* researches = GetResearchDataController();
  if (researches == nullptr) return;
  int64_t last = 0, request = 0;
  researches->ResearchPointLevelUp(last, request);
}

// One badge covers two reasons: the shared level can go up, or at least one move can be
// researched. The first hit ends the search.
void UILabContent::SetNoticeIcon() {
  ResearchDataController* researches = GetResearchDataController();
  ItemStatusController* items = GetItemStatusController();
  if (researches == nullptr || items == nullptr) return;
  bool shown = researches->IsPossibleResearchLevelUp();
  for (const auto& research : researches->ResearchDataList()) {
    if (shown) break;
    shown = IsResearchPossible(*research, *items);
  }
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(shown);
}

// Tolerates a null research, in which case the dialog stays as it is.
void UILabContent::SetSelectResearchData(ResearchData* researchData) {
  if (ResearchDialog* dialog = researchDialog_.Get(); dialog != nullptr && researchData != nullptr)
    dialog->OpenDialog(researchData);
}

// Inactive cells are skipped because they can still hold the research they last showed. Returns
// null when no active cell shows the one asked for.
ResearchSpecialMovePanel* UILabContent::PanelOf(const ResearchData* research) const {
  for (ResearchSpecialMovePanel* panel : ItemList())
    if (panel != nullptr && panel->GetResearchData() == research && panel->GetGameObject().ActiveSelf()) return panel;
  return nullptr;
}

// The data is tested before Has is asked, since a cell may not have been given a research yet.
ResearchSpecialMovePanel* UILabContent::FrontOwnedPanel() const {
  return GetTermItem([](ResearchSpecialMovePanel* panel) {
    return panel->GetResearchData() != nullptr && panel->GetResearchData()->Has();
  });
}

// Repaints on every opening, and decides anew whether the adventure button shows, because that
// content may have been released in the meantime.
void UILabContent::Open(int) {
  GetGameObject().SetActive(true);
  ResetInfo();
  SetGauge(false);
  if (CommonButton* b = adventureButton_.Get())
    b->GetGameObject().SetActive(playerDataManager_ != nullptr &&
                                 playerDataManager_->IsRelease(ReleaseContentDefine::AdventureContent));
}

// The dialog is a child of this tab and is switched off by itself as well; otherwise it would
// reappear with the next Open.
void UILabContent::Close() {
  GetGameObject().SetActive(false);
  if (ResearchDialog* dialog = researchDialog_.Get()) dialog->GetGameObject().SetActive(false);
}

// Answers from the dialog's IsAnimation rather than from its active state, and is false without a
// dialog.
bool UILabContent::IsOpenDialog() {
  const ResearchDialog* dialog = researchDialog_.Get();
  return dialog != nullptr && dialog->IsAnimation();
}

void UILabContent::OnDestroy() {
  *alive_ = false;
  // The tab's own listeners go before the base class tears down the scroll, so no event repaints a
  // half-closed tab.
  Release(listeners_);
  CommonInfinityScroll::OnDestroy();
}

}  // namespace Orvane::MainGame::UIOther::UILab

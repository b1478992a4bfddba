/*
 * Builds the costume shop's scrolling panels and binds each to a position in the controller's shop
 * list. The scroll works out which characters can wear costumes and hands that list to a panel
 * before its data; the panel derives its costume types from it, picks a starting index and loads
 * one or two rigs. A clock subscription drives the countdown while a panel is enabled and hides
 * the buy button once the event has ended. Clicking that button goes back to the scroll, which
 * maps the panel's index to a store item. Ownership and comrade events make the scroll refresh its
 * panels.
 */
#include "screens/comrade/CostumeShopPanel.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/EnumExtension.h"
#include "core/UserCommonManager.h"
#include "platform/random/Random.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopPanelFrame.h"
#include "services/PurchaseManager.h"
#include "shell/AppRootAccess.h"
#include "shell/kit/Presets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UI {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::ui::Node;

namespace {
constexpr float kRigX = 170;

TextEx* Text(Node node, float size) {
  TextEx* text = nullptr;
  Kit::Label(node, "").Into(text);
  text->SetFontSize(size);
  // Labels ignore raycasts, so they don't take clicks or drags meant for what lies beneath them.
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// Gives 0 when there is no clock, so callers comparing against a positive end time treat the event
// as still running.
int64_t Now() {
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  return clock != nullptr ? clock->NowTimeValue() : 0;
}

// The colour codes carry no leading "#", so it is added here; a code that doesn't parse gives
// white.
Color HtmlColor(const std::string& code) { return ParseHtmlColor("#" + code).value_or(Color{1, 1, 1, 1}); }
}  // namespace

// ---- one panel ----

void CostumeShopPanel::CharacterRig::SetActive(bool active) {
  if (CostumePreview* p = preview.Get()) p->GetGameObject().SetActive(active);
}

void CostumeShopPanel::RegisterTemplate() {
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(CellSize);
    Node back = n.Child("BackGradation");
    back.Fill().AddImage();
    auto* panel = n.Object().AddComponent<CostumeShopPanel>();
    panel->backGradation_ = back.Object().AddComponent<GradationController>();
    Node floor = n.Child("FloorImage");
    floor.Box({CellSize.x, 120}, {0, -160}).AddImage();
    panel->floorImage_ = floor.Object().GetComponent<platform::ui::Image>();
    // Places 0 and 1 stand left and right as a pair; place 2 is in the centre, for a costume shown
    // alone. SetCharaRig and SetRigData rely on this order.
    const float xs[] = {-kRigX, kRigX, 0};
    for (size_t i = 0; i < 3; ++i)
      panel->characterRigList_[i].preview =
          CostumePreview::Create("CharacterRig" + std::to_string(i + 1), &n.Object(), {280, 340}, {xs[i], 10});
    Node icon = n.Child("CostumeIconImage");
    icon.Box({100, 100}, {-380, 210}).AddImage();
    panel->costumeIconImage_ = icon.Object().GetComponent<platform::ui::Image>();
    panel->costumeNameText_ = Text(n.Child("CostumeNameText").Box({600, 50}, {40, 220}), 32);
    panel->shopRemainingTimeText_ = Text(n.Child("ShopRemainingTimeText").Box({500, 40}, {0, -215}), 26);
    panel->leftButton_ = CommonButton::Create("LeftButton", &n.Object());
    Node(panel->leftButton_.Get()->GetGameObject()).Box({80, 80}, {-400, 10});
    panel->leftButton_.Get()->SetText("<");
    panel->rightButton_ = CommonButton::Create("RightButton", &n.Object());
    Node(panel->rightButton_.Get()->GetGameObject()).Box({80, 80}, {400, 10});
    panel->rightButton_.Get()->SetText(">");
    panel->sellingButton_ = SelectStatusButton::Create("SellingButton", &n.Object());
    if (auto* rect = panel->sellingButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({300, -215});
  });
}

// Must run before the panel can load rigs or count down, because both need the controller. The
// controller is kept as a plain pointer and has to outlive the panel's use of it.
void CostumeShopPanel::Initialize(CostumeStatusController& controller, platform::ui::ScrollRect* scroll,
                                  std::function<void()> onClick) {
  costumeStatusController_ = &controller;
  isInitialized_ = true;
  // Expires when the panel object goes, so a click callback that outlives it returns before using
  // this.
  std::weak_ptr<bool> alive = alive_;
  if (SelectStatusButton* b = sellingButton_.Get()) {
    b->SetScroll(scroll);
    b->SetClick(std::move(onClick));
  }
  if (CommonButton* b = leftButton_.Get())
    b->SetClick([this, alive] {
      if (!alive.expired()) StepLeft();
    });
  if (CommonButton* b = rightButton_.Get())
    b->SetClick([this, alive] {
      if (!alive.expired()) StepRight();
    });
  // A panel shown before it was set up starts its countdown now.
  if (GetGameObject().ActiveInHierarchy()) Subscribe();
}

void CostumeShopPanel::StepLeft() {
  const int count = static_cast<int>(costumeTypeList_.size());
  // Moves back by a whole pair and wraps once: with 5 types, index 1 becomes -1 and then 4. A
  // single correction is enough for an index in range when there are at least two types.
  rigIndex_ -= CharacterCount;
  if (rigIndex_ < 0) rigIndex_ += count;
  SetCharaRig();
}

void CostumeShopPanel::StepRight() {
  const int count = static_cast<int>(costumeTypeList_.size());
  rigIndex_ += CharacterCount;
  // With 5 types the index runs 0, 2, 4, 1, 3, so an odd count shifts the pairing on each lap
  // instead of leaving one type without a partner.
  if (rigIndex_ >= count) rigIndex_ -= count;
  SetCharaRig();
}

// Rebuilds the types this panel may show from statusData_ and costumePossibleList_, so both must
// be current. It leaves rigIndex_ alone; SetData picks a new one afterwards.
void CostumeShopPanel::UpdateCostumeTypeList() {
  costumeTypeList_.clear();
  bool arrows = false;
  if (auto* single = dynamic_cast<SingleCostumeStatusData*>(statusData_)) {
    costumeTypeList_.push_back(single->GetCostumeType());
  } else if (auto* set = dynamic_cast<CompleteSetCostumeStatusData*>(statusData_)) {
    for (const auto& piece : set->CostumeStatusDataList())
      if (std::find(costumePossibleList_.begin(), costumePossibleList_.end(), piece->GetCostumeType()) !=
          costumePossibleList_.end())
        costumeTypeList_.push_back(piece->GetCostumeType());
    // With two or fewer wearable pieces the filter is dropped and the whole set is listed. For a
    // set of five, three wearable pieces list just those three, while two wearable pieces list all
    // five.
    if (costumeTypeList_.size() <= static_cast<size_t>(CharacterCount)) {
      costumeTypeList_.clear();
      for (const auto& piece : set->CostumeStatusDataList()) costumeTypeList_.push_back(piece->GetCostumeType());
    }
    // Arrows appear only when there are more types than places; with two or fewer, stepping would
    // change nothing.
    arrows = costumeTypeList_.size() > static_cast<size_t>(CharacterCount);
  }
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(arrows);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(arrows);
}

// The type list has to be rebuilt before the random start is drawn, and the index set before the
// rigs load. Null data still updates the index and button, but leaves the name, icon and colours
// as they were.
void CostumeShopPanel::SetData(CostumeStatusData* data, int index) {
  statusData_ = data;
  index_ = index;
  UpdateCostumeTypeList();
  rigIndex_ = costumeTypeList_.empty() ? 0 : platform::random::App().Range(0, static_cast<int>(costumeTypeList_.size()));
  SetCharaRig();
  SetButton();
  if (data == nullptr) return;
  const auto& master = data->CostumeStatusMasterData();
  if (platform::ui::Image* floor = floorImage_.Get()) floor->SetColor(HtmlColor(master.FloorColorCode()));
  if (GradationController* g = backGradation_.Get())
    g->SetColor(HtmlColor(master.BackgroundTopColorCode()), HtmlColor(master.BackgroundBottomColorCode()));
  if (platform::ui::Image* icon = costumeIconImage_.Get()) {
    auto sprite = data->IconSprite();
    icon->SetSprite(sprite ? sprite->Key() : std::string());
  }
  if (TextEx* name = costumeNameText_.Get()) name->SetText(data->Name());
}

// Draws a new random starting character without rebinding the costume.
void CostumeShopPanel::RigReflesh() {
  rigIndex_ = costumeTypeList_.empty() ? 0 : platform::random::App().Range(0, static_cast<int>(costumeTypeList_.size()));
  SetCharaRig();
}

std::vector<CostumeType> CostumeShopPanel::GetCostumeTypeList() const {
  const int count = static_cast<int>(costumeTypeList_.size());
  // With two or fewer types the whole list is returned whatever the index, so the result can hold
  // fewer than two entries.
  if (count <= CharacterCount) return costumeTypeList_;
  // SetRigIndex accepts any number, so the index is clamped before it is used to read the list.
  const int at = std::clamp(rigIndex_, 0, count - 1);
  if (at < count - 1) return {costumeTypeList_[static_cast<size_t>(at)], costumeTypeList_[static_cast<size_t>(at + 1)]};
  // At the last position the pair wraps around: with 5 types, index 4 gives the fifth type and the
  // first.
  return {costumeTypeList_.back(), costumeTypeList_.front()};
}

// Chooses between the centre place and the side pair, and switches off the places not in use. A
// single costume, or a set with one listed type, uses the centre; two or more types use the sides.
void CostumeShopPanel::SetCharaRig() {
  if (statusData_ == nullptr) return;
  if (auto* single = dynamic_cast<SingleCostumeStatusData*>(statusData_)) {
    characterRigList_[0].SetActive(false);
    characterRigList_[1].SetActive(false);
    characterRigList_[2].SetActive(true);
    SetRigData(2, single->GetCostumeType());
    return;
  }
  if (costumeTypeList_.size() < static_cast<size_t>(CharacterCount)) {
    characterRigList_[0].SetActive(false);
    characterRigList_[1].SetActive(false);
    characterRigList_[2].SetActive(!costumeTypeList_.empty());
    if (!costumeTypeList_.empty()) SetRigData(2, costumeTypeList_.front());
    return;
  }
  const std::vector<CostumeType> pair = GetCostumeTypeList();
  characterRigList_[2].SetActive(false);
  for (size_t i = 0; i < 2; ++i) {
    // The place is activated before its load starts, so the loading figure can be seen while the
    // rig is on its way.
    characterRigList_[i].SetActive(true);
    SetRigData(i, pair[i]);
  }
}

void CostumeShopPanel::SetRigData(size_t rig, CostumeType costumeType) {
  CostumePreview* preview = characterRigList_[rig].preview.Get();
  if (preview == nullptr || statusData_ == nullptr || costumeStatusController_ == nullptr) return;
  // The controller is asked for the piece of this costume that fits the given type; if it has no
  // single costume for it, the place is cleared so no earlier character stays visible.
  auto* costume = dynamic_cast<SingleCostumeStatusData*>(costumeStatusController_->GetData(statusData_->Id(), costumeType));
  if (costume == nullptr) {
    preview->Clear();
    return;
  }
  // A panel rebound or stepped meanwhile drops the late rig.
  std::weak_ptr<bool> alive = alive_;
  // Kept only to compare addresses when the rig lands; it is not dereferenced.
  const CostumeStatusData* shown = statusData_;
  const int32_t id = costume->Id();
  preview->Load(*costume, {1, 1, 1, 1}, [this, alive, shown, rig, id] {
    if (alive.expired() || statusData_ != shown || costumeStatusController_ == nullptr) return false;
    // Works out again which types the panel shows at landing time. A single costume or a list of
    // fewer than two types yields at most one entry; otherwise it is the current pair.
    const std::vector<CostumeType> now =
        dynamic_cast<SingleCostumeStatusData*>(statusData_) != nullptr || costumeTypeList_.size() < 2
            ? std::vector<CostumeType>(costumeTypeList_.begin(), costumeTypeList_.begin() + std::min<size_t>(1, costumeTypeList_.size()))
            : GetCostumeTypeList();
    // The centre place shows the first entry, so place 2 maps to position 0, while places 0 and 1
    // map to themselves.
    const size_t at = rig == 2 ? 0 : rig;
    // Relies on a piece's id being the original id plus the type's number: original id 100 and
    // type number 3 match only a rig loaded for 103.
    return at < now.size() && statusData_->OriginalId() + static_cast<int32_t>(now[at]) == id;
  });
}

void CostumeShopPanel::SetButton() {
  SelectStatusButton* b = sellingButton_.Get();
  if (b == nullptr || costumeStatusController_ == nullptr) return;
  // The end time itself still counts as open: with an end of 1000 the button shows at 1000 and is
  // hidden at 1001. Subscribe uses the same comparison, and the two should stay in step.
  const bool ended = Now() > costumeStatusController_->MissionEndTime();
  b->GetGameObject().SetActive(!ended);
  // The costume can be bought only while it is bound and not yet owned.
  if (!ended) b->SetPossible(statusData_ != nullptr && !statusData_->Has(), false);
}

void CostumeShopPanel::Subscribe() {
  // Any earlier subscription is dropped first, so repeated calls from Initialize and OnEnable
  // leave just one countdown running.
  Drop();
  // Runs ahead of the early return below, so an event that has already ended still gets its button
  // hidden.
  SetButton();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr || costumeStatusController_ == nullptr || Now() > costumeStatusController_->MissionEndTime()) return;
  std::weak_ptr<bool> alive = alive_;
  disposable_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive](const int64_t& now) {
    if (alive.expired() || costumeStatusController_ == nullptr) return;
    const int64_t end = costumeStatusController_->MissionEndTime();
    if (TextEx* t = shopRemainingTimeText_.Get())
      t->SetText(fmt::format(fmt::runtime(ScriptLocalization::Common::More()),
                             Utility::UserCommonManager::GetTimeText(end - now, 0)));
    // The first tick past the end stops the countdown and refreshes the button, so an open panel
    // stops selling without being reopened.
    if (now > end) {
      Drop();
      SetButton();
    }
  }));
}

void CostumeShopPanel::Drop() {
  if (disposable_) disposable_->Dispose();
  // Clearing the pointer makes a second call do nothing, which matters because disabling,
  // destroying and resubscribing all come through here.
  disposable_ = nullptr;
}

void CostumeShopPanel::OnEnable() {
  // The panel can be enabled before Initialize has given it a controller; Initialize then starts
  // the countdown itself.
  if (!isInitialized_) return;
  SetCharaRig();
  Subscribe();
}

// A hidden panel gets no clock ticks; OnEnable subscribes again.
void CostumeShopPanel::OnDisable() { Drop(); }

void CostumeShopPanel::OnDestroy() {
  *alive_ = false;
  Drop();
}

// ---- the list ----

const std::vector<ShopItemType>& CostumeShopPanelScroll::CostumeShopItemTypeList() {
  static const std::vector<ShopItemType> list;
  return list;
}

CostumeShopPanelScroll* CostumeShopPanelScroll::Create(GameObject* parent) {
  // The template must be registered under its name before the list refers to it through
  // cellTemplate.
  CostumeShopPanel::RegisterTemplate();
  Node view = Node::Under(parent, "CostumeShopPanelScroll");
  view.Box({CostumeShopPanel::CellSize.x + 20, CostumeShopPanel::CellSize.y + 20}).AddMask();
  Node content = view.Child("Content");
  // Anchor and pivot sit at the left middle, so the content grows to the right as its width
  // increases.
  content.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size({CostumeShopPanel::CellSize.x, CostumeShopPanel::CellSize.y}).At({0, 0});
  view.AddScrollView(&content.Rect(), true, false);
  auto* list = view.Object().AddComponent<CostumeShopPanelScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = CostumeShopPanel::TemplateName;
  list->cellSize = CostumeShopPanel::CellSize;
  list->spacing = {20, 0};
  // Half of the 20 units by which the view exceeds a cell, leaving an even margin of 10 on each
  // side.
  list->left = 10;
  list->top = 10;
  return list;
}

// Set any replacement item list before this call, because the panel count is fixed from it here.
// The player data manager and its controllers must outlive this list, which keeps pointers to them
// and unsubscribes from them in OnDestroy.
void CostumeShopPanelScroll::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  costumes_ = &playerDataManager.GetCostumeStatusController();
  std::weak_ptr<bool> alive = alive_;
  // Gaining a costume refreshes the bound panels, so their buy buttons follow the new ownership.
  const int64_t hasId = costumes_->OnHas.Add([this, alive] {
    if (!alive.expired() && IsInitialize()) ResetInfo();
  });
  unsubscribe_.push_back([c = costumes_, hasId] { c->OnHas.Remove(hasId); });
  // Filled before the base class sets up its panels, so the first binding already has the wearable
  // types.
  UpdateCostumePossibleList();
  // A position needs both a costume and a store item: 3 costumes with 2 items give 2 positions,
  // and an empty item list gives none.
  const int count = static_cast<int>(std::min(costumes_->ShopList().size(), itemTypeList_.size()));
  CommonInfinityScroll::Initialize(
      count,
      [this, alive](CostumeShopPanel* panel, int index) {
        if (!alive.expired()) OnChangeInfo(panel, index);
      },
      [this, alive](const std::vector<CostumeShopPanel*>& panels) {
        if (alive.expired()) return;
        for (CostumeShopPanel* panel : panels) {
          const platform::engine::Handle<CostumeShopPanel> held(panel);
          panel->Initialize(*costumes_, scroll.Get(), [this, alive, held] {
            // The index is read at click time, not captured, because a panel can be bound to
            // another position as the list scrolls.
            if (!alive.expired() && held.Get() != nullptr) OnBuyCostume(held.Get()->Index());
          });
        }
      });
  ComradeStatusController& comrades = playerDataManager.GetComradeStatusController();
  // A newly opened comrade can wear more pieces, so the wearable types are collected again.
  const int64_t openId = comrades.OnComradeOpen.Add([this, alive] {
    if (!alive.expired()) UpdateCostumePossibleList();
  });
  unsubscribe_.push_back([&comrades, openId] { comrades.OnComradeOpen.Remove(openId); });
  if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(costumes_->ShopList().size() > 1);
}

void CostumeShopPanelScroll::UpdateCostumePossibleList() {
  // The hero's type is listed whether or not any comrade is open.
  costumePossibleList_ = {CostumeType::Hero};
  if (playerDataManager_ == nullptr) return;
  for (const ComradeStatusData& c : playerDataManager_->GetComradeStatusController().ComradeStatusDataList())
    if (c.IsOpen()) costumePossibleList_.push_back(EnumExtension::GetCostumeType(c.Type()));
  if (IsInitialize()) ResetInfo();
}

void CostumeShopPanelScroll::Open() {
  for (CostumeShopPanel* panel : Panels()) panel->RigReflesh();
}

void CostumeShopPanelScroll::OnChangeInfo(CostumeShopPanel* panel, int index) {
  // Positions outside the shop list are ignored, leaving the panel with its previous binding.
  if (panel == nullptr || costumes_ == nullptr || index < 0 || static_cast<size_t>(index) >= costumes_->ShopList().size())
    return;
  // Goes in before SetData, which filters a set's pieces by this list.
  panel->SetCostumePossibleList(costumePossibleList_);
  panel->UpdateCostumeTypeList();
  panel->SetData(costumes_->GetData(costumes_->ShopList()[static_cast<size_t>(index)].Id()), index);
}

void CostumeShopPanelScroll::OnBuyCostume(int index) {
  // The item list is checked by itself, since it can be shorter than the shop list.
  if (index < 0 || static_cast<size_t>(index) >= itemTypeList_.size()) return;
  const ShopItemType type = itemTypeList_[static_cast<size_t>(index)];
  // A purchase function given through SetBuy replaces the app's store entirely; without either
  // one, the click does nothing.
  if (buy_) {
    buy_(type);
    return;
  }
  if (PurchaseManager* purchase = AppRootPurchase()) purchase->Buy(type);
}

std::vector<CostumeShopPanel*> CostumeShopPanelScroll::Panels() const {
  std::vector<CostumeShopPanel*> panels;
  // Skips empty entries and panels switched off themselves; a panel hidden only through a parent
  // is still included.
  for (CostumeShopPanel* panel : ItemList())
    if (panel != nullptr && panel->GetGameObject().ActiveSelf()) panels.push_back(panel);
  return panels;
}

void CostumeShopPanelScroll::OnDestroy() {
  *alive_ = false;
  // Removes the event handlers, which capture this list, before the base class tears down its
  // panels.
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
  CommonInfinityScroll::OnDestroy();
}

}  // namespace Orvane::MainGame::UI

/*
 * Builds the hidden treasure tab in code and keeps it in step with the player's data through
 * callbacks. Create only lays out the widgets; Initialize binds them to the controller and the
 * fragment item. From then on, events from the controller, the treasures and the fragment quantity
 * lead to small refresh methods that read the current state again instead of passing values along.
 * The group buttons follow the same pattern for the treasure they show. Handlers reach their
 * object through a Handle, and stored removers take the data subscriptions down in the
 * destructors.
 */
#include "screens/hero/equipment/UIHiddenTreasureContent.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "screens/hero/equipment/HiddenTreasureDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using Utility::NumeralEx;
namespace Common = ScriptLocalization::Common;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
// Size of the level prefix. The label itself is set to 22, so the prefix stands smaller than the
// number after it.
constexpr int kLevelSize = 18;

// Adds a text that ignores raycasts, so a tap on the label reaches the button under it. The
// returned pointer is the component that With has just added.
TextEx* Label(platform::ui::Node parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  TextEx* text = nullptr;
  parent.Child(name).Box(size, at).With<TextEx>().Into(text);
  text->SetFontSize(fontSize);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// Moves an object vertically and keeps the x that Create gave it. A null object, or one without a
// RectTransform, is left alone.
void SetY(GameObject* object, float y) {
  if (object == nullptr) return;
  if (auto* rt = object->GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, y});
}

// Rates are multipliers in which 1 means no bonus, so only the part above 1 is shown: 1.25 gives
// (1.25 - 1) * 100 = 25.
std::string Percent(float rate) { return NumberUnit::ToReadableString((rate - 1.0f) * 100.0f, true, true); }

}  // namespace

// ---- HiddenTreasureGroupButton ----

HiddenTreasureGroupButton* HiddenTreasureGroupButton::Create(const std::string& name, GameObject* parent) {
  // The 172 square matches the cell size of the grid that UIHiddenTreasureContent::Create sets up.
  platform::ui::Node root = platform::ui::Node::Under(parent, name).Box({172, 172});
  auto* g = root.Object().AddComponent<HiddenTreasureGroupButton>();
  GameObject* made = nullptr;
  CommonButton* button = CommonButton::Create("Button", &root.Object());
  platform::ui::Node(button->GetGameObject()).Fill();
  if (auto* back = button->GetGameObject().GetComponent<platform::ui::Image>()) back->SetColor({0.25f, 0.22f, 0.3f, 1});
  g->button_ = button;
  platform::ui::Node face(button->GetGameObject());
  face.Child("Shadow").Box({120, 30}, {0, -52}).AddImage({}, {0, 0, 0, 0.4f}).Into(made);
  g->shadow_ = made;
  face.Child("HiddenTreasureImage").Box({100, 100}, {0, 8}).AddImage(LockSprite).Into(g->hiddenTreasureImage_);
  g->levelText_ = Label(face, "LevelText", {172, 32}, {0, -66}, 22);
  GameObject* marker = nullptr;
  face.Child("PossibleLevelUpIcon").Box({34, 34}, {-62, 62}).AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1}).Into(marker);
  g->possibleLevelUpIconObject_ = marker;
  // The limit break text is a direct child of this plate. DataUpdate and StatusUpdate hide the
  // plate through the text's Parent(), so putting another object between the two would hide the
  // wrong one.
  platform::ui::Node limit = face.Child("LimitBreak").Box({44, 30}, {60, -40}).AddImage({}, {0.8f, 0.3f, 0.1f, 1});
  g->limitBreakText_ = Label(limit, "LimitBreakText", {44, 30}, {0, 0}, 18);
  // The names must match the children made above, since a name that is not found is skipped
  // silently and its image would go on taking raycasts over the button.
  for (const char* part : {"Shadow", "HiddenTreasureImage", "PossibleLevelUpIcon", "LimitBreak"})
    if (GameObject* o = face.Object().FindChild(part))
      if (auto* image = o->GetComponent<platform::ui::Image>()) image->SetRaycastTarget(false);
  g->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &root.Object());
  if (auto* rt = g->noticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({66, 66});
  // Hidden until ItemStatusUpdate has a worn treasure to judge.
  marker->SetActive(false);
  return g;
}

// The removers reach into the worn treasure and the fragment item, so both must still exist when
// the button is destroyed.
HiddenTreasureGroupButton::~HiddenTreasureGroupButton() {
  Unsubscribe();
  if (itemRelease_) itemRelease_();
}

// Binds the button to one group and collects that group's treasures, worn or not, for the owned
// check in DataUpdate. It draws nothing itself; the caller has to run DataUpdate afterwards.
void HiddenTreasureGroupButton::Initialize(HiddenTreasureStatusController& controller, int groupNumber,
                                           ItemStatusData& itemStatusData) {
  controller_ = &controller;
  groupNumber_ = groupNumber;
  itemStatusData_ = &itemStatusData;
  groupStatusList_.clear();
  for (const auto& t : controller.HiddenTreasureStatusDataList())
    if (t->Group() == groupNumber) groupStatusList_.push_back(t.get());
  // The former item subscription has to go before its remover is overwritten, or its id would be
  // lost and the old handler would stay registered.
  if (itemRelease_) itemRelease_();
  Handle<HiddenTreasureGroupButton> self(this);
  const int64_t id = itemStatusData.OnChangeGameQuantityCallback.Add([self] {
    if (HiddenTreasureGroupButton* g = self.Get()) g->ItemStatusUpdate();
  });
  ItemStatusData* item = &itemStatusData;
  itemRelease_ = [item, id] { item->OnChangeGameQuantityCallback.Remove(id); };
}

// The list is emptied after the removers have run, so a second call has nothing left to remove.
void HiddenTreasureGroupButton::Unsubscribe() {
  for (auto& release : releases_) release();
  releases_.clear();
}

// Picks the button's face from the equipment. A worn treasure shows its icon and level; otherwise
// the face is a plus when the group has an owned treasure and a lock when it has none. Before
// Initialize it does nothing.
void HiddenTreasureGroupButton::DataUpdate() {
  if (controller_ == nullptr) return;
  HiddenTreasureStatusData* worn = nullptr;
  // The search does not stop at a match, so if two equipped treasures shared the group, the later
  // one would be shown.
  for (HiddenTreasureStatusData* t : controller_->EquipDataList())
    if (t->Group() == groupNumber_) worn = t;
  // Subscriptions move only when another treasure is worn, so repeated refreshes don't pile up
  // handlers. The stored removers captured the former treasure themselves, which is why they still
  // work on the right one here.
  if (worn != shown_) {
    Unsubscribe();
    shown_ = worn;
    if (worn != nullptr) {
      Handle<HiddenTreasureGroupButton> self(this);
      auto update = [self] {
        if (HiddenTreasureGroupButton* g = self.Get()) g->StatusUpdate();
      };
      const int64_t level = worn->OnLevelUpCallback.Add(update);
      const int64_t limit = worn->OnLimitBreakCallback.Add(update);
      releases_.push_back([worn, level, limit] {
        worn->OnLevelUpCallback.Remove(level);
        worn->OnLimitBreakCallback.Remove(limit);
      });
    }
  }
  platform::ui::Image* image = hiddenTreasureImage_.Get();
  if (worn != nullptr) {
    if (GameObject* shadow = shadow_.Get()) shadow->SetActive(true);
    if (TextEx* level = levelText_.Get()) level->GetGameObject().SetActive(true);
    // The badge invites the player to fill an empty group, so a worn treasure turns it off.
    if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(false);
    StatusUpdate();
    return;
  }
  // An empty group gives false here and therefore shows the lock.
  const bool anyOwned =
      std::any_of(groupStatusList_.begin(), groupStatusList_.end(), [](const HiddenTreasureStatusData* t) { return t->Has(); });
  if (image != nullptr) {
    image->SetSprite(anyOwned ? PlusSprite : LockSprite);
    image->SetColor(kWhite);
    image->SetNativeSize();
    const platform::engine::Vector3 s = image->GetGameObject().GetTransform().LocalScale();
    // Returns to scale 1, because StatusUpdate may have left the image at TreasureScale from a
    // treasure worn before.
    image->GetGameObject().GetTransform().SetLocalScale({1, 1, s.z});
  }
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(anyOwned);
  if (GameObject* shadow = shadow_.Get()) shadow->SetActive(false);
  if (TextEx* level = levelText_.Get()) level->GetGameObject().SetActive(false);
  if (TextEx* limit = limitBreakText_.Get())
    if (GameObject* marker = limit->GetGameObject().Parent()) marker->SetActive(false);
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(false);
}

// Redraws the worn treasure's level, icon and limit break. It runs from DataUpdate and from the
// treasure's own callbacks, and reads shown_, which DataUpdate must have set first.
void HiddenTreasureGroupButton::StatusUpdate() {
  const HiddenTreasureStatusData* t = shown_;
  if (t == nullptr) return;
  if (TextEx* level = levelText_.Get())
    level->SetRichText(Define::SizeHtmlText(Common::Lv(), kLevelSize) + std::to_string(t->Level()));
  if (platform::ui::Image* image = hiddenTreasureImage_.Get()) {
    image->SetSprite(t->IconSprite() ? t->IconSprite()->Key() : std::string("Icon/HiddenTreasure"));
    image->SetColor(kWhite);
    // The native size is taken first and then enlarged by the scale, so a sprite 100 wide is drawn
    // 125 wide. The z scale is kept as it was.
    image->SetNativeSize();
    const platform::engine::Vector3 s = image->GetGameObject().GetTransform().LocalScale();
    image->GetGameObject().GetTransform().SetLocalScale({TreasureScale, TreasureScale, s.z});
  }
  if (TextEx* limit = limitBreakText_.Get()) {
    limit->SetText(std::to_string(t->LimitBreak()));
    // The plate appears from the first limit break on; at 0 it is hidden together with its number.
    if (GameObject* marker = limit->GetGameObject().Parent()) marker->SetActive(t->LimitBreak() > 0);
  }
  ItemStatusUpdate();
}

// Shows the arrow when the next step of the worn treasure can be paid. A button hidden in the
// hierarchy skips the work, so the tab has to be active before DataUpdate runs for the arrow to be
// refreshed.
void HiddenTreasureGroupButton::ItemStatusUpdate() {
  if (!GetGameObject().ActiveInHierarchy() || shown_ == nullptr || itemStatusData_ == nullptr) return;
  if (GameObject* marker = possibleLevelUpIconObject_.Get())
    marker->SetActive(IsTreasureStepAffordable(*shown_, *itemStatusData_));
}

void HiddenTreasureGroupButton::SetClick(std::function<void()> action) {
  if (CommonButton* b = button_.Get()) b->SetClick(std::move(action));
}

// Links this button's badge to the target, here the content's badge on the tab.
void HiddenTreasureGroupButton::AddConnectNoticeIcon(NoticeIcon* target) {
  if (NoticeIcon* badge = noticeIcon_.Get(); badge != nullptr && target != nullptr) badge->AddConnectIcon(target);
}

// ---- UIHiddenTreasureContent ----

UIHiddenTreasureContent* UIHiddenTreasureContent::Create(GameObject* parent, NoticeDialog* noticeDialog,
                                                         GameObject* badgeParent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "HiddenTreasureContent").Fill();
  auto* c = root.Object().AddComponent<UIHiddenTreasureContent>();
  GameObject* made = nullptr;
  // The collector level at the top.
  auto* gauge = PointControllerLevelGauge::Create("ItemPointLevelGauge", &root.Object(), 560);
  if (auto* rt = gauge->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetAnchoredPosition({-100, 420});
  c->itemPointLevelGauge_ = gauge;
  c->collectorLevelAttackRateText_ = Label(root, "CollectorLevelAttackRateText", {260, 40}, {-260, 350}, 26);
  c->collectorPointHPRateText_ = Label(root, "CollectorPointHPRateText", {260, 40}, {20, 350}, 26);
  SelectStatusButton* collector = SelectStatusButton::Create("CollectorLevelUpButton", &root.Object());
  platform::ui::Node(collector->GetGameObject()).Box({230, 80}, {330, 380});
  // Colours the text of the button's maximum state, which SetGauge selects once the collector can
  // rise no further.
  collector->StatusDataList()[SelectStatusButton::MaxIndex].textColor = ColorDefine::Yellow2;
  c->collectorLevelUpButton_ = collector;

  // The frame and the grid of the six groups.
  root.Child("BordImageTop").Box({640, 12}, {0, SomeLockedLayout.topFrameY + 200}).AddImage({}, {0.7f, 0.6f, 0.3f, 1})
      .Into(made);
  c->bordImageTop_ = made;
  root.Child("BordImageBottom").Box({640, 12}, {0, SomeLockedLayout.bottomFrameY}).AddImage({}, {0.7f, 0.6f, 0.3f, 1})
      .Into(made);
  c->bordImageBottom_ = made;
  // The offset of 60 here and the 200 on the top frame are repeated in SetUIPosition and must
  // change together with it. With SomeLockedLayout the grid sits at 13 + 60 = 73 and the top frame
  // at 53 + 200 = 253.
  platform::ui::Node grid = root.Child("ButtonParent").Box(SomeLockedLayout.gridSize, {0, SomeLockedLayout.gridY + 60});
  grid.Grid({172, 172}, SomeLockedLayout.gridSpacing, 3);
  c->buttonParent_ = &grid.Object();

  // The fragments owned, the release with its cost, the dungeon jump.
  platform::ui::Node fragments = root.Child("FragmentPanel").Box({900, 200}, {0, SomeLockedLayout.fragmentPanelY});
  c->fragmentPanel_ = &fragments.Object();
  c->fragmentCountText_ = Label(fragments, "FragmentCountText", {400, 44}, {-220, 60}, 30);
  SelectStatusButton* release = SelectStatusButton::Create("GetTreasureButton", &fragments.Object());
  platform::ui::Node(release->GetGameObject()).Box({320, 100}, {-200, -40});
  release->SetText(Common::Get());
  c->getTreasureButton_ = release;
  fragments.Child("HiddenTreasureFragmentIcon").Box({40, 40}, {20, -40}).AddImage().Into(c->hiddenTreasureFragmentIcon_);
  c->openFragmentCountText_ = Label(fragments, "OpenFragmentCountText", {200, 40}, {130, -40}, 28);
  CommonButton* dungeon = CommonButton::Create("DungeonButton", &fragments.Object());
  platform::ui::Node(dungeon->GetGameObject()).Box({220, 90}, {330, -40});
  dungeon->SetText(Common::Dungeon());
  c->dungeonButton_ = dungeon;

  // Placed on the tab button, the badge is outside this content's root and so is not hidden along
  // with it. Without a badge parent it falls back to the root.
  c->noticeIcon_ = NoticeIcon::Create("HiddenTreasureNoticeIcon", badgeParent != nullptr ? badgeParent : &root.Object());
  if (auto* rt = c->noticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({70, 30});
  // The dialog comes before the release animation, because the animation is given the dialog's
  // window, or the dialog's own object if it has no child of that name.
  HiddenTreasureDialog* dialog = HiddenTreasureDialog::Create(&root.Object(), noticeDialog);
  c->dialog_ = dialog;
  GameObject* window = dialog->GetGameObject().FindChild("Window");
  c->releaseAnimation_ = HiddenTreasureReleaseAnimation::Create(&root.Object(), window != nullptr ? window : &dialog->GetGameObject());
  root.Object().SetActive(false);
  return c;
}

UIHiddenTreasureContent::~UIHiddenTreasureContent() { Release(); }

// Runs the stored removers, which touch the controller, the fragment item and the treasures; those
// must therefore outlive the subscriptions.
void UIHiddenTreasureContent::Release() {
  for (auto& release : releases_) release();
  releases_.clear();
}

// Binds the tab to the player's data. It may be called again: earlier subscriptions are dropped
// first and the group buttons are reused. With a null player or no fragment item it stops early,
// and the refresh methods then return at their own null checks.
void UIHiddenTreasureContent::Initialize(PlayerDataManager* playerDataManager, std::function<void()> onClickDungeonButton) {
  Release();
  playerDataManager_ = playerDataManager;
  onClickDungeonButton_ = std::move(onClickDungeonButton);
  if (playerDataManager == nullptr) return;
  PlayerDataManager& player = *playerDataManager;
  HiddenTreasureStatusController& controller = player.GetHiddenTreasureStatusController();
  controller_ = &controller;
  itemStatusData_ = player.GetItemStatusController().GetItemStatusData(ItemType::HiddenTreasureFragment);
  discountStatus_ = player.GetUserStatusManager().GetData(SpecialStatusType::HiddenTreasureFragmentDiscount);
  if (itemStatusData_ == nullptr) return;
  ItemStatusData& fragments = *itemStatusData_;
  if (HiddenTreasureDialog* dialog = dialog_.Get()) dialog->Initialize(controller, fragments, discountStatus_);
  Handle<UIHiddenTreasureContent> self(this);
  // Turns a member function into a handler that looks the content up when it fires and does
  // nothing if the content is gone.
  auto run = [self](void (UIHiddenTreasureContent::*member)()) {
    return [self, member] {
      if (UIHiddenTreasureContent* c = self.Get()) (c->*member)();
    };
  };
  if (CommonButton* dungeon = dungeonButton_.Get())
    dungeon->SetClick([self] {
      UIHiddenTreasureContent* c = self.Get();
      if (c != nullptr && c->onClickDungeonButton_) c->onClickDungeonButton_();
    });
  // Buttons are made on the first call only. A later call finds the list filled and just binds the
  // same buttons again.
  if (groups_.empty())
    for (int group = 1; group <= GroupCount; ++group) {
      HiddenTreasureGroupButton* button =
          HiddenTreasureGroupButton::Create("HiddenTreasureGroupButton" + std::to_string(group), buttonParent_.Get());
      groups_.emplace_back(button);
    }
  for (size_t i = 0; i < groups_.size(); ++i) {
    HiddenTreasureGroupButton* button = groups_[i].Get();
    if (button == nullptr) continue;
    // Group numbers start at 1 while the list starts at 0, so groups_[0] is group 1 and groups_[5]
    // is group 6.
    const int group = static_cast<int>(i) + 1;
    button->Initialize(controller, group, fragments);
    button->SetClick([self, group] {
      UIHiddenTreasureContent* c = self.Get();
      if (c == nullptr) return;
      if (HiddenTreasureDialog* d = c->dialog_.Get()) d->OpenGroup(group);
    });
    button->AddConnectNoticeIcon(noticeIcon_.Get());
  }
  // Has to follow the loop, since DataUpdate returns at once on a button that has no controller
  // yet.
  UpdateGroupButton();
  // Subscribes and stores the matching remover in one step. The remover keeps a reference to the
  // callback list, not a copy, so pass only lists that live on in the player's data.
  auto add = [this](Callbacks<>& callbacks, std::function<void()> handler) {
    const int64_t id = callbacks.Add(std::move(handler));
    releases_.push_back([&callbacks, id] { callbacks.Remove(id); });
  };
  add(controller.OnChangeEquipment, run(&UIHiddenTreasureContent::UpdateGroupButton));
  add(controller.OnChangeEquipment, run(&UIHiddenTreasureContent::SetNoticeIcon));
  // The count is written only while visible, because Open writes it again. The badge is refreshed
  // in either case, as it can be seen on the tab button while this content is closed.
  add(fragments.OnChangeGameQuantityCallback, [self] {
    UIHiddenTreasureContent* c = self.Get();
    if (c == nullptr) return;
    if (TextEx* text = c->fragmentCountText_.Get(); text != nullptr && text->GetGameObject().ActiveInHierarchy())
      text->SetText(c->itemStatusData_->QuantityText());
    c->SetNoticeIcon();
    c->UpdateFragmentButton();
  });
  SetNoticeIcon();
  // Each treasure is watched, not just the worn ones, so the subscriptions need no change when the
  // equipment does.
  for (const auto& t : controller.HiddenTreasureStatusDataList()) {
    add(t->OnLevelUpCallback, run(&UIHiddenTreasureContent::SetNoticeIcon));
    add(t->OnLimitBreakCallback, run(&UIHiddenTreasureContent::SetNoticeIcon));
  }
  if (SelectStatusButton* release = getTreasureButton_.Get()) release->SetClick(run(&UIHiddenTreasureContent::Lot));
  UpdateFragmentButton();
  // The gauge only reads the collector's level and points.
  if (PointControllerLevelGauge* gauge = itemPointLevelGauge_.Get())
    gauge->Initialize(const_cast<CollectorPointController*>(&controller.GetCollectorPointController()));
  SetGauge(false);
  if (SelectStatusButton* collector = collectorLevelUpButton_.Get()) {
    collector->SetClick(run(&UIHiddenTreasureContent::CollectorLevelUp));
    // The standard long press: after 0.3 s, then every 0.04 s while held and enabled.
    collector->SetPress(run(&UIHiddenTreasureContent::CollectorLevelUp), true);
  }
  add(controller.OnLevelUp, [self] {
    if (UIHiddenTreasureContent* c = self.Get()) c->SetGauge(true);
  });
  // Opening the last missing treasure makes AllOwned true, and the tab then switches to the other
  // layout.
  for (const auto& t : controller.HiddenTreasureStatusDataList())
    add(t->OnOpenCallback, run(&UIHiddenTreasureContent::SetUIPosition));
  if (HiddenTreasureReleaseAnimation* animation = releaseAnimation_.Get())
    animation->Initialize(player.GetCostumeStatusController());
  // A changed fragment rate alters the release cost. While hidden, the buttons can wait, as Open
  // refreshes both.
  add(controller.OnChangeHiddenTreasureFragmentRate, [self] {
    UIHiddenTreasureContent* c = self.Get();
    if (c == nullptr || !c->GetGameObject().ActiveInHierarchy()) return;
    c->UpdateFragmentButton();
    c->UpdateGroupButton();
  });
}

// Activation comes first: the group buttons skip their level-up arrows while inactive in the
// hierarchy. The rest brings up to date what the handlers left out while the tab was hidden.
void UIHiddenTreasureContent::Open(int /*value*/) {
  GetGameObject().SetActive(true);
  if (TextEx* text = fragmentCountText_.Get(); text != nullptr && itemStatusData_ != nullptr)
    text->SetText(itemStatusData_->QuantityText());
  SetUIPosition();
  UpdateFragmentButton();
  UpdateGroupButton();
  SetGauge(false);
}

// Also switches off the dialog, the release animation and the animation's hero holder, which is
// handled as an object of its own. Turning the animation off makes its half of IsOpenDialog false
// again.
void UIHiddenTreasureContent::Close() {
  GetGameObject().SetActive(false);
  if (HiddenTreasureDialog* dialog = dialog_.Get()) dialog->GetGameObject().SetActive(false);
  if (HiddenTreasureReleaseAnimation* animation = releaseAnimation_.Get()) {
    animation->GetGameObject().SetActive(false);
    if (GameObject* holder = animation->HeroHolder()) holder->SetActive(false);
  }
}

// Reports a running presentation: the dialog counts only through its IsAnimation, while the
// release animation counts as long as its object is switched on.
bool UIHiddenTreasureContent::IsOpenDialog() {
  HiddenTreasureDialog* dialog = dialog_.Get();
  HiddenTreasureReleaseAnimation* animation = releaseAnimation_.Get();
  return (dialog != nullptr && dialog->IsAnimation()) ||
         (animation != nullptr && animation->GetGameObject().ActiveSelf());
}

void UIHiddenTreasureContent::UpdateGroupButton() {
  for (auto& group : groups_)
    if (HiddenTreasureGroupButton* g = group.Get()) g->DataUpdate();
}

// False without a controller, so an unbound tab keeps the layout with the release. An empty
// treasure list would count as all owned.
bool UIHiddenTreasureContent::AllOwned() const {
  if (controller_ == nullptr) return false;
  const auto& list = controller_->HiddenTreasureStatusDataList();
  return std::all_of(list.begin(), list.end(), [](const auto& t) { return t->Has(); });
}

bool UIHiddenTreasureContent::IsDiscount() const { return discountStatus_ != nullptr && discountStatus_->IsActive(); }

// Lights the badge when the fragments suffice for a level-up of a worn treasure or for the release
// of a new one. A cost equal to the amount owned is enough.
void UIHiddenTreasureContent::SetNoticeIcon() {
  NoticeIcon* badge = noticeIcon_.Get();
  if (badge == nullptr || controller_ == nullptr || itemStatusData_ == nullptr) return;
  const bool levelUp = HiddenTreasureStatusController::IsPossibleLevelUp(controller_->EquipDataList(),
                                                                         itemStatusData_->Quantity());
  const bool release = !AllOwned() && controller_->ReleaseUseFragmentCount() <= NumeralEx(itemStatusData_->Quantity());
  badge->SetActive(levelUp || release);
}

// Shows the release button with its cost, or hides it once there is nothing left to release.
void UIHiddenTreasureContent::UpdateFragmentButton() {
  SelectStatusButton* button = getTreasureButton_.Get();
  if (button == nullptr || controller_ == nullptr || itemStatusData_ == nullptr) return;
  if (AllOwned()) {
    button->GetGameObject().SetActive(false);
  } else {
    button->GetGameObject().SetActive(true);
    const NumeralEx cost = controller_->ReleaseUseFragmentCount();
    const bool affordable = cost <= NumeralEx(itemStatusData_->Quantity());
    button->SetPossible(affordable);
    if (TextEx* text = openFragmentCountText_.Get()) {
      text->SetText(NumberUnit::ToReadableString(cost, false, false));
      // Red for too few fragments takes precedence over the discount's yellow: a discounted cost
      // of 80 with 50 owned is red, with 80 owned yellow.
      text->SetColor(!affordable ? ColorDefine::Red : (IsDiscount() ? ColorDefine::Yellow2 : kWhite));
    }
  }
  if (platform::ui::Image* icon = hiddenTreasureFragmentIcon_.Get()) {
    // The casts give both branches one common type. IsDiscount is true only with a non-null
    // discountStatus_, so source is not null in either branch.
    const IItemStatusData* source = IsDiscount() ? static_cast<const IItemStatusData*>(discountStatus_)
                                                 : static_cast<const IItemStatusData*>(itemStatusData_);
    icon->SetSprite(source->IconSprite() ? source->IconSprite()->Key() : std::string());
  }
}

// Refreshes the collector's gauge, both bonus texts and the level-up button. Only the gauge uses
// isAnimation.
void UIHiddenTreasureContent::SetGauge(bool isAnimation) {
  if (PointControllerLevelGauge* gauge = itemPointLevelGauge_.Get()) gauge->GaugeUpdate(isAnimation);
  if (controller_ == nullptr) return;
  if (TextEx* text = collectorLevelAttackRateText_.Get()) text->SetText(Percent(controller_->HiddenTreasureAttackRate()));
  if (TextEx* text = collectorPointHPRateText_.Get()) text->SetText(Percent(controller_->HiddenTreasureHitPointRate()));
  SelectStatusButton* button = collectorLevelUpButton_.Get();
  if (button == nullptr) return;
  if (controller_->GetCollectorPointController().IsMaxLevel()) {
    button->SetStatus(SelectStatusButton::MaxIndex, false, false);
    button->SetText(Common::MAX());
    button->SetTextColor(ColorDefine::Yellow2);
  } else {
    // This branch sets text and colour as well, so that nothing of the maximum state remains if
    // the button is bound to a player below it.
    button->SetPossible(controller_->IsPossibleCollectorLevelUp());
    button->SetText(Common::LevelUp());
    button->SetTextColor(kWhite);
  }
}

// Serves the tap and each repeat of a long press. The call needs last and request, but their
// values are not read here; the display is refreshed from the controller instead.
void UIHiddenTreasureContent::CollectorLevelUp() {
  if (controller_ == nullptr) return;
  int64_t last = 0, request = 0;
  controller_->CollectorLevelUp(last, request);
  SetGauge(false);
  SetNoticeIcon();
}

// Places the panel, grid and frame for one of the two layouts. It sets absolute values and may run
// repeatedly without the widgets drifting.
void UIHiddenTreasureContent::SetUIPosition() {
  const bool all = AllOwned();
  const Layout& layout = all ? AllOwnedLayout : SomeLockedLayout;
  SetY(fragmentPanel_.Get(), layout.fragmentPanelY);
  if (GameObject* grid = buttonParent_.Get()) {
    if (auto* rt = grid->GetComponent<platform::ui::RectTransform>()) {
      rt->SetSizeDelta(layout.gridSize);
      rt->SetAnchoredPosition({rt->AnchoredPosition().x, layout.gridY + 60});
    }
    if (auto* g = grid->GetComponent<platform::ui::GridLayoutGroup>()) {
      g->SetSpacing(layout.gridSpacing);
      platform::ui::RectOffset padding = g->Padding();
      // Only the top padding differs between the layouts; the other sides keep their values.
      padding.top = static_cast<int>(layout.gridTop);
      g->SetPadding(padding);
    }
  }
  SetY(bordImageTop_.Get(), layout.topFrameY + 200);
  SetY(bordImageBottom_.Get(), layout.bottomFrameY);
  if (SelectStatusButton* button = getTreasureButton_.Get()) button->GetGameObject().SetActive(!all);
}

// Subtracts the weights from r until it reaches 0 or less. With weights 2, 3 and 5 and r = 4, the
// first leaves 2 and the second -1, so the second is drawn. No candidates give null.
HiddenTreasureStatusData* UIHiddenTreasureContent::Draw(const std::vector<HiddenTreasureStatusData*>& candidates,
                                                        float r) {
  if (candidates.empty()) return nullptr;
  for (HiddenTreasureStatusData* t : candidates) {
    r -= t->Rate();
    if (r <= 0) return t;
  }
  // Rounding can leave a little over the last weight.
  return candidates.front();
}

// Collects the treasures not owned with their total weight, draws one, pays, opens it and plays
// the release. The weights need not add up to a fixed sum, since the total is taken anew each
// time.
void UIHiddenTreasureContent::Lot() {
  if (controller_ == nullptr || itemStatusData_ == nullptr) return;
  std::vector<HiddenTreasureStatusData*> candidates;
  float total = 0;
  for (const auto& t : controller_->HiddenTreasureStatusDataList())
    if (!t->Has()) {
      candidates.push_back(t.get());
      total += t->Rate();
    }
  if (candidates.empty()) return;
  HiddenTreasureStatusData* chosen = Draw(candidates, platform::random::App().Range(0.0f, total));
  // Nothing has changed up to here, so a failed payment just discards the draw. Payment must come
  // before Open, or a treasure could be had without its cost.
  if (!itemStatusData_->Use(controller_->ReleaseUseFragmentCount())) return;
  chosen->Open();
  UpdateFragmentButton();
  UpdateGroupButton();
  Handle<UIHiddenTreasureContent> self(this);
  // The gauge's animated update is left to the callback handed to the release animation, not done
  // at once.
  if (HiddenTreasureReleaseAnimation* animation = releaseAnimation_.Get())
    animation->ReleaseAnimation(*chosen, [self] {
      if (UIHiddenTreasureContent* c = self.Get()) c->SetGauge(true);
    });
  SetNoticeIcon();
}

}  // namespace Orvane::MainGame::UIHeroStatus

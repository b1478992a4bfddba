/*
 * Builds and drives one panel that serves both the weapon tab and the armour tab, with the item
 * kind deciding which controller is read and which texts and icons are shown. Create lays out the
 * widgets, Initialize stores the controllers and subscribes to their events, and OpenWeapon or
 * OpenArmor sets the kind and fills the panel. A tap on a grid item opens the status dialog, whose
 * two buttons come back here as WeaponArmorLevelUp and Equip; both change the controller first and
 * then redraw the equipped item, the grid marks and the dialog. The two badges stand apart from
 * the kind and follow their own controllers from Initialize on.
 */
#include "screens/hero/equipment/UIWeaponArmorContent.h"

#include "battle/core/HeroUnit.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/ProfileDialog.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/equipment/ItemStatusTabDialog.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;

// Taken from HeroUnit instead of being spelled again, so the slot used by the hero view here
// cannot drift from the one HeroUnit names.
const char* const UIWeaponArmorContent::WeaponSlotName = HeroUnit::WeaponSlotName;

namespace {

constexpr const char* kGridTemplate = "WeaponArmorLevelUpIcon";
constexpr float kCell = 150;
constexpr int kColumns = 5;

// Raycasts are switched off so that a text lying over a button or the close cover does not take
// the tap meant for it.
TextEx* Label(Node parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  TextEx* text = nullptr;
  parent.Child(name).Box(size, at).With<TextEx>().Into(text);
  text->SetFontSize(fontSize);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// Adds the handler and returns the function that removes it again by its id. That function keeps a
// reference to the callback list, so the controller owning the list must still exist when Release
// runs it.
template <class C, class E>
std::function<void()> Subscribe(C& callbacks, E&& handler) {
  const int64_t id = callbacks.Add(std::forward<E>(handler));
  return [&callbacks, id] { callbacks.Remove(id); };
}

// Something can be done on this side: an item-point level, a level-up, an exchange, or
// an owned item stronger than the equipped one.
bool CanDoSomething(const Orvane::LevelUpItemStatusController& controller, const IWeaponArmorStatus* equipped) {
  if (controller.IsPossibleItemPointLevelUp()) return true;
  for (const LevelUpItemStatusData* item : controller.LevelUpItemStatusDataList()) {
    if (item->IsPossibleLevelUp() || item->IsPossibleExchange()) return true;
    const auto* status = dynamic_cast<const IWeaponArmorStatus*>(item);
    // The comparison is strict: an owned item of value 120 lights the badge beside an equipped one
    // of 100, but not beside another of 120. With nothing equipped, owning an item does not count
    // here, and only a level-up or an exchange can light the badge.
    if (item->Has() && status != nullptr && equipped != nullptr && status->Value() > equipped->Value()) return true;
  }
  return false;
}

}  // namespace

// Builds the whole tree and leaves it inactive until Open. Nothing is bound to a controller yet,
// so Initialize has to follow before the first opening, and the status dialog arrives separately
// through SetItemStatusDialogs.
UIWeaponArmorContent* UIWeaponArmorContent::Create(GameObject* parent, GameObject* weaponBadgeParent,
                                                   GameObject* armorBadgeParent) {
  Node root = Node::Under(parent, "WeaponArmorContent").Fill();
  auto* content = root.Object().AddComponent<UIWeaponArmorContent>();
  Parts parts;
  // A tap on the content beside its buttons and grid closes the status panel; the grid
  // stays above it, so a tap on an item moves the panel or closes it.
  Node closeCover = root.Child("CloseButton").Fill().AddImage({}, {0, 0, 0, 0.25f});
  parts.closeButton = closeCover.Object().AddComponent<platform::ui::Button>();

  // The hero in his costume, carrying the battle weapon.
  Node hero = root.Child("HeroView").Box({300, 300}, {-340, 300});
  auto* rig = hero.Object().AddComponent<platform::rig::SkeletonGraphic>();
  rig->SetRaycastTarget(false);
  auto* heroView = hero.Object().AddComponent<CharacterRigGraphic>();
  heroView->SetRigGraphic(rig);
  parts.heroAnimation = heroView;
  parts.heroLevelText = Label(root, "HeroLevelText", {300, 50}, {-340, 130}, 30);
  parts.profileButton = CommonButton::Create("ProfileButton", &root.Object());
  if (auto* rt = parts.profileButton->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rt->SetSizeDelta({200, 60});
    rt->SetAnchoredPosition({-340, 70});
  }
  parts.profileButton->SetText(ScriptLocalization::Comrade::HeroProfile());

  // The equipped item.
  parts.equipItemIcon = ItemIcon::Create("EquipItemIcon", &root.Object(), kCell);
  if (auto* rt = parts.equipItemIcon->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({-60, 380});
  root.Child("EquipPossibleLevelUpIcon")
      .Box({40, 40}, {0, 440})
      .AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1})
      .Into(parts.equipPossibleLevelUpIconObject);
  parts.equipItemNameText = Label(root, "EquipItemNameText", {380, 50}, {250, 430}, 32);
  parts.levelText = Label(root, "LevelText", {380, 44}, {250, 380}, 28);
  Node typeIcon = root.Child("TypeIcon").Box({44, 44}, {40, 330}).AddImage();
  parts.typeIconList.push_back(typeIcon.Object().GetComponent<platform::ui::Image>());
  Node statusIcon = root.Child("StatusIcon").Box({44, 44}, {90, 330}).AddImage();
  parts.statusIconList.push_back(statusIcon.Object().GetComponent<platform::ui::Image>());
  parts.statusText = Label(root, "StatusText", {300, 44}, {260, 330}, 30);

  // The item-point level: name and bonus, gauge, level-up button; the all-level-up.
  parts.itemPointLevelNameText = Label(root, "ItemPointLevelNameText", {300, 44}, {-40, 250}, 28);
  parts.itemPointStatusText = Label(root, "ItemPointStatusText", {300, 44}, {260, 250}, 28);
  auto* gauge = PointControllerLevelGauge::Create("ItemPointLevelGauge", &root.Object(), 560);
  if (auto* rt = gauge->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({110, 190});
  auto* itemPointButton = SelectStatusButton::Create("ItemPointLevelUpButton", &root.Object());
  auto* allButton = SelectStatusButton::Create("AllLevelUpButton", &root.Object());
  for (auto [button, at] : {std::pair{itemPointButton, Vector2{230, 110}}, std::pair{allButton, Vector2{-30, 110}}})
    if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
      rt->SetSizeDelta({230, 80});
      rt->SetAnchoredPosition(at);
    }
  // Changes the text colour of the MaxIndex entry only, and only on this button; the other entries
  // keep what SelectStatusButton gave them.
  itemPointButton->StatusDataList()[SelectStatusButton::MaxIndex].textColor = ColorDefine::Yellow2;
  allButton->SetText(ScriptLocalization::Common::LevelUp());

  // The grid of the kind's items.
  ReinforceLevelUpItemIcon::RegisterTemplate(kGridTemplate, kCell);
  // The width is 5 cells of 150, 4 gaps of 30 and 30 for the two side margins of 15, so 750 + 120
  // + 30 = 900. The gap and the margin are written again in the list's spacing and left, so a
  // change to one needs the other, or the columns no longer fit the view.
  const Vector2 gridSize{kColumns * kCell + (kColumns - 1) * 30.0f + 30, 560};
  Node view = root.Child("ItemList").Box(gridSize, {0, -260}).AddImage({}, {0.14f, 0.13f, 0.2f, 0.9f}).AddMask();
  Node listContent = view.Child("Content");
  // Anchored and pivoted at the top left corner, so position {0, 0} is the top of the list. The
  // remembered scroll positions start at that same value, which makes the first opening of either
  // kind begin at the top.
  listContent.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(gridSize).At({0, 0});
  view.AddScrollView(&listContent.Rect(), false, true);
  auto* list = view.Object().AddComponent<ReinforceLevelUpItemIconScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = kGridTemplate;
  list->cellSize = {kCell, kCell};
  list->spacing = {30, 20};
  list->left = list->top = 15;
  list->plusLimitRow = 2;

  // Without a tab button to sit on, a badge goes on the content itself and is then hidden along
  // with it.
  parts.weaponNoticeIcon = NoticeIcon::Create("WeaponNoticeIcon", weaponBadgeParent != nullptr ? weaponBadgeParent : &root.Object());
  parts.armorNoticeIcon = NoticeIcon::Create("ArmorNoticeIcon", armorBadgeParent != nullptr ? armorBadgeParent : &root.Object());
  for (NoticeIcon* badge : {parts.weaponNoticeIcon.Get(), parts.armorNoticeIcon.Get()})
    if (auto* rt = badge->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetAnchoredPosition({70, 30});

  parts.profileDialog = ProfileDialog::Create(&root.Object());

  // The parts are copied into the content, so they must be complete by now; later changes to the
  // local struct would not reach it.
  content->SetParts(parts);
  content->SetLevelUpParts({list, allButton, itemPointButton, gauge});
  root.Object().SetActive(false);
  return content;
}

// Every kind other than WeaponKind gives the armour controller, including the 0 the content starts
// with. Before Initialize the result is null, which is why the callers test it.
Orvane::LevelUpItemStatusController* UIWeaponArmorContent::GetLevelUpItemStatusController() const {
  if (itemKind_ == WeaponKind) return weaponStatusController_;
  return armorStatusController_;
}

// The same choice as GetLevelUpItemStatusController, seen through the other interface. Both must
// pick by the same test, or equipping and levelling up would work on different kinds.
IWeaponArmorStatusController* UIWeaponArmorContent::GetWeaponArmorStatusController() const {
  if (itemKind_ == WeaponKind) return weaponStatusController_;
  return armorStatusController_;
}

void UIWeaponArmorContent::Initialize(HeroStatusController& heroStatusController,
                                      WeaponStatusController& weaponStatusController,
                                      ArmorStatusController& armorStatusController,
                                      CostumeStatusController& costumeStatusController,
                                      ComradeStatusController* comradeStatusController) {
  // Drops the subscriptions of an earlier Initialize, so a repeated call does not make each event
  // run its handler twice. It must come before the new controllers are stored and subscribed to.
  Release();
  heroStatusController_ = &heroStatusController;
  weaponStatusController_ = &weaponStatusController;
  armorStatusController_ = &armorStatusController;
  // Runs after the controllers are stored, so that GetLevelUpItemStatusController, which this
  // class overrides, already has an answer during the base class's setup.
  UILevelUpItemContent::Initialize();

  platform::engine::Handle<UIWeaponArmorContent> self(this);
  // Turns a method without arguments into a callback that holds a handle instead of a bare
  // pointer, so an event arriving when the content is gone does nothing.
  auto run = [self](void (UIWeaponArmorContent::*member)()) {
    return [self, member] {
      if (UIWeaponArmorContent* c = self.Get()) (c->*member)();
    };
  };
  WireDialog();

  // Subscribed for both kinds, while SetGauge draws the kind currently selected. An armour event
  // during the weapon tab therefore just redraws the weapon gauge with the same controller as
  // before.
  auto gauge = [self] {
    if (UIWeaponArmorContent* c = self.Get()) c->SetGauge(false);
  };
  WeaponStatusController& weapons = weaponStatusController;
  ArmorStatusController& armors = armorStatusController;
  releases_.push_back(Subscribe(weapons.OnItemPointLevelUp, gauge));
  releases_.push_back(Subscribe(weapons.OnHas, gauge));
  releases_.push_back(Subscribe(armors.OnItemPointLevelUp, gauge));
  releases_.push_back(Subscribe(armors.OnHas, gauge));

  // The badges follow their controllers whether or not the tab is open.
  WeaponNoticeIconUpdate();
  auto weaponBadge = run(&UIWeaponArmorContent::WeaponNoticeIconUpdate);
  releases_.push_back(Subscribe(weapons.OnItemPointLevelUp, weaponBadge));
  releases_.push_back(Subscribe(weapons.OnChangeEquipment, weaponBadge));
  releases_.push_back(Subscribe(weapons.OnChangeQuantity, weaponBadge));
  // This event passes a number the badge has no use for, so a small wrapper drops it.
  releases_.push_back(Subscribe(weapons.OnLevelUp, [weaponBadge](int32_t) { weaponBadge(); }));
  releases_.push_back(Subscribe(weapons.OnHas, weaponBadge));
  releases_.push_back(Subscribe(weapons.OnAddAttackValue, weaponBadge));
  ArmorNoticeIconUpdate();
  auto armorBadge = run(&UIWeaponArmorContent::ArmorNoticeIconUpdate);
  releases_.push_back(Subscribe(armors.OnItemPointLevelUp, armorBadge));
  releases_.push_back(Subscribe(armors.OnChangeEquipment, armorBadge));
  releases_.push_back(Subscribe(armors.OnChangeQuantity, armorBadge));
  releases_.push_back(Subscribe(armors.OnLevelUp, [armorBadge](int32_t) { armorBadge(); }));
  releases_.push_back(Subscribe(armors.OnHas, armorBadge));

  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll())
    list->SetClickItem(
        [self](ReinforceLevelUpItemIcon* icon) {
          if (UIWeaponArmorContent* c = self.Get()) c->ClickItem(icon);
        },
        nullptr);
  if (platform::ui::Button* close = parts_.closeButton) {
    // The button outlives a repeated Initialize, so its old handler is cleared first; otherwise
    // one tap would close through several handlers. It starts hidden and is shown only while the
    // status dialog is open, so that it does not take taps before that.
    close->OnClick().Clear();
    close->OnClick().Connect(run(&UIWeaponArmorContent::StatusCloseDialog));
    close->GetGameObject().SetActive(false);
  }

  if (CharacterRigGraphic* hero = parts_.heroAnimation.Get()) {
    // The view gets its costume before SetWeapon attaches the weapon to it. SetWeapon is called
    // directly for the weapon already in use, and the subscription covers changes from then on.
    hero->Initialize(costumeStatusController);
    hero->ForceRigUpdate();
    SetWeapon();
    releases_.push_back(Subscribe(weapons.OnChangeBattleWeaponSprite, run(&UIWeaponArmorContent::SetWeapon)));
  }
  // The profile button shows the hero's page of the comrades' profile.
  ProfileDialog* profileDialog = parts_.profileDialog.Get();
  if (profileDialog != nullptr && comradeStatusController != nullptr)
    profileDialog->Initialize(*comradeStatusController, costumeStatusController);
  // The button opens the profile only when both the dialog and the comrade controller were given;
  // without either it gets an empty function, since the dialog was not initialized.
  if (CommonButton* profile = parts_.profileButton)
    profile->SetClick(profileDialog != nullptr && comradeStatusController != nullptr
                          ? std::function<void()>([self] {
                              UIWeaponArmorContent* c = self.Get();
                              if (ProfileDialog* d = c != nullptr ? c->parts_.profileDialog.Get() : nullptr)
                                d->OpenDialog(nullptr);
                            })
                          : std::function<void()>());
}

void UIWeaponArmorContent::SetItemStatusDialogs(ItemStatusDialogManager* manager) {
  // The pointer in the parts is cleared only when it refers to the dialog owned here, and before
  // reset destroys that dialog, so no dangling pointer is left. A dialog handed in through
  // SetParts stays in place if the manager is null, and is replaced otherwise.
  if (parts_.weaponArmorStatusDialog != nullptr && parts_.weaponArmorStatusDialog == tabDialog_.get())
    parts_.weaponArmorStatusDialog = nullptr;
  tabDialog_.reset();
  if (manager == nullptr) return;
  tabDialog_ = std::make_unique<ItemStatusTabDialog>(*manager);
  parts_.weaponArmorStatusDialog = tabDialog_.get();
  // Wired here as well as in Initialize, so the two calls may come in either order and a new
  // dialog still gets its callbacks.
  WireDialog();
}

void UIWeaponArmorContent::WireDialog() {
  IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog;
  if (dialog == nullptr) return;
  platform::engine::Handle<UIWeaponArmorContent> self(this);
  dialog->SetCallback(
      [self] {
        if (UIWeaponArmorContent* c = self.Get()) c->WeaponArmorLevelUp();
      },
      [self] {
        if (UIWeaponArmorContent* c = self.Get()) c->Equip();
      });
}

// Runs each stored removal once and then forgets them, so a second call finds nothing to do. Both
// Initialize and OnDestroy rely on that.
void UIWeaponArmorContent::Release() {
  for (auto& release : releases_) release();
  releases_.clear();
}

void UIWeaponArmorContent::OnDestroy() {
  Release();
  // Takes the weapon off the hero view if SetWeapon had put one there. The view is held by handle
  // and may already be gone at this point, in which case only the remembered key is cleared.
  if (CharacterRigGraphic* hero = parts_.heroAnimation.Get(); hero != nullptr && !weaponAttachment_.empty())
    hero->SetCustomAttachment(WeaponSlotName, {});
  weaponAttachment_.clear();
}

// Refills everything for the kind already set, since the same widgets serve both tabs. The dialog
// is reset first so that an item of the other kind does not stay in it. The argument is not used.
void UIWeaponArmorContent::Open(int /*value*/) {
  GetGameObject().SetActive(true);
  if (IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog) dialog->DataReset();
  IWeaponArmorStatusController* controller = GetWeaponArmorStatusController();
  Orvane::LevelUpItemStatusController* items = GetLevelUpItemStatusController();
  if (controller == nullptr || items == nullptr) return;
  // Null is allowed here and blanks the equipped block. This call does not move the list; the
  // position is set further down, once the list holds the items of this kind.
  SetEquipStatus(controller->EquipmentData());
  const IWeaponArmorStatus* highest = controller->GetHighestStatusData();

  const bool weapons = itemKind_ == WeaponKind;
  for (platform::ui::Image* image : parts_.typeIconList)
    if (image != nullptr) image->SetSprite(weapons ? sprites_.weaponIcon : sprites_.armorIcon);
  for (platform::ui::Image* image : parts_.statusIconList)
    if (image != nullptr) image->SetSprite(weapons ? sprites_.attackIcon : sprites_.hitPointIcon);

  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) {
    list->Initialize(items->LevelUpItemStatusDataList());
    list->SetEquipmentId(controller->EquipmentId());
    // The id 0 stands for no strongest item, the same meaning it has in the dialog's mark.
    list->SetMaxStatusItemData(highest != nullptr ? highest->Id() : 0);
    // The list first returns to where this kind was left, and only then is the move to the
    // strongest item requested, so the animation starts from the remembered place. Unlike
    // SetMaxPowerItemData, this asks for the move even when the strongest item is the equipped
    // one.
    list->SetPosition(LastPosition());
    if (highest != nullptr) CenterOn(highest->Id());
  }
  if (TextEx* text = parts_.heroLevelText; text != nullptr && heroStatusController_ != nullptr)
    text->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), HeroLevelTextSize) +
                      std::to_string(heroStatusController_->HeroLevel()));
  SetAllLevelUpButton();
  // One gauge serves both kinds, so it is bound to this kind's point controller on each opening,
  // before SetGauge draws it.
  if (PointControllerLevelGauge* gauge = ItemPointLevelGauge()) gauge->Initialize(&items->GetItemPointController());
  SetGauge(false);
}

void UIWeaponArmorContent::OpenWeapon(int value) {
  // The kind has to be set before Open, because Open picks the controller, the icons and the
  // remembered position by it.
  itemKind_ = WeaponKind;
  Open(value);
}

void UIWeaponArmorContent::OpenArmor(int value) {
  itemKind_ = ArmorKind;
  Open(value);
}

void UIWeaponArmorContent::Close() {
  // Saved first, while the kind and the scroll content still belong to the tab being closed.
  UpdateLastPosition();
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetSelectData(nullptr);
  // A reset need not run the close callback that ClickItem gave to the dialog
  // (WeaponArmorTabDialog simply drops it), so the grid selection and the close button are cleared
  // here directly.
  if (IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog) dialog->DataReset();
  if (platform::ui::Button* close = parts_.closeButton) close->GetGameObject().SetActive(false);
  // Hidden at once: its fade would not run under the closed content.
  if (ProfileDialog* profile = parts_.profileDialog.Get()) profile->GetGameObject().SetActive(false);
  GetGameObject().SetActive(false);
}

void UIWeaponArmorContent::UpdateLastPosition() {
  ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll();
  platform::ui::ScrollRect* scroll = list != nullptr ? list->Scroll() : nullptr;
  if (scroll == nullptr || scroll->Content() == nullptr) return;
  const Vector2 position = scroll->Content()->AnchoredPosition();
  // The branches match LastPosition: whatever is not WeaponKind is stored as armour. Changing one
  // side alone would restore the wrong tab's position.
  if (itemKind_ == WeaponKind)
    lastWeaponPosition_ = position;
  else
    lastArmorPosition_ = position;
}

void UIWeaponArmorContent::OnClickAllLevelUpButton() {
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (controller == nullptr) return;
  std::vector<LevelUpData> levelUps;
  std::vector<ExchangeData> exchanges;
  // The controller does the level-ups and exchanges and reports them in the two lists. All
  // redrawing comes after it, since the displays read the new values from the items.
  controller->AllLevelUp(levelUps, exchanges);
  AllLevelUp(levelUps, exchanges);
  StatusUpdate();
  if (IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog; dialog != nullptr && dialog->IsOpen())
    if (const LevelUpItemStatusData* shown = dialog->StatusData())
      for (const LevelUpData& levelUp : levelUps)
        if (levelUp.Id == shown->Id()) {
          dialog->LevelUp();
          break;
        }
  SetMaxPowerItemData(true);
}

void UIWeaponArmorContent::SetGauge(bool isAnimation) {
  UILevelUpItemContent::SetGauge(isAnimation);
  TextEx* text = parts_.itemPointStatusText;
  if (text == nullptr) return;
  // The rate is a factor and the text shows the bonus above 1 in hundredths: 1.25 gives (1.25 - 1)
  // * 100 = 25, and a rate of 1 gives 0. Both branches name their kind, so with the initial kind
  // of 0 the text is left as it was.
  if (itemKind_ == WeaponKind && weaponStatusController_ != nullptr)
    text->SetText(NumberUnit::ToReadableString((weaponStatusController_->AssultRate() - Utility::NumeralEx(1)) *
                                                   Utility::NumeralEx(100),
                                               true, true));
  else if (itemKind_ == ArmorKind && armorStatusController_ != nullptr)
    text->SetText(NumberUnit::ToReadableString((armorStatusController_->HeartRate() - Utility::NumeralEx(1)) *
                                                   Utility::NumeralEx(100),
                                               true, true));
}

void UIWeaponArmorContent::ClickItem(ReinforceLevelUpItemIcon* icon) {
  IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog;
  IWeaponArmorStatusController* controller = GetWeaponArmorStatusController();
  if (icon == nullptr || dialog == nullptr || controller == nullptr) return;
  Orvane::LevelUpItemStatusController* items = GetLevelUpItemStatusController();
  const LevelUpItemStatusData* tapped = icon->GetLevelUpItemStatusData();
  if (tapped == nullptr || items == nullptr) return;
  // A second tap on the item already shown closes the dialog. A tap on a different item goes on
  // below and refills it without closing.
  if (dialog->IsOpen() && dialog->StatusData() != nullptr && dialog->StatusData()->Id() == tapped->Id()) {
    StatusCloseDialog();
    return;
  }
  // The grid shows the controller's own items; the dialog gets the changeable one.
  LevelUpItemStatusData* item = items->GetDataLevelUpData(tapped->Id());
  if (item == nullptr) return;
  ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll();
  if (list != nullptr) list->SetSelectData(item);
  platform::engine::Handle<UIWeaponArmorContent> self(this);
  // A dialog already open on another item is refilled with the tapped one.
  dialog->OpenEquipDialog(*item, *controller, [self] {
    UIWeaponArmorContent* c = self.Get();
    if (c == nullptr) return;
    if (ReinforceLevelUpItemIconScroll* l = c->ReinforceIconScroll()) l->SetSelectData(nullptr);
    if (platform::ui::Button* close = c->parts_.closeButton) close->GetGameObject().SetActive(false);
  });
  // Uses the id the grid marks as strongest, so grid and dialog agree on the mark; without a list,
  // 0 leaves the dialog unmarked.
  dialog->SetMaxStatusItemData(list != nullptr ? list->MaxPowerItemId() : 0);
  if (platform::ui::Button* close = parts_.closeButton) close->GetGameObject().SetActive(true);
}

// Hides the button itself, so this also works when there is no dialog to run the close callback.
void UIWeaponArmorContent::StatusCloseDialog() {
  if (platform::ui::Button* close = parts_.closeButton) close->GetGameObject().SetActive(false);
  if (IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog) dialog->CloseDialog();
}

void UIWeaponArmorContent::WeaponArmorLevelUp() {
  IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog;
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (dialog == nullptr || controller == nullptr || dialog->StatusData() == nullptr) return;
  std::optional<LevelUpData> levelUp;
  std::optional<ExchangeData> exchange;
  controller->LevelUp(*dialog->StatusData(), levelUp, exchange);
  // Whatever the controller left unfilled is passed as null. The pointers lead to locals of this
  // method, so they are valid only during the call.
  LevelUp(levelUp ? &*levelUp : nullptr, exchange ? &*exchange : nullptr);
  StatusUpdate();
  dialog->LevelUp();
  // A level-up can make another item the strongest, so the marks are renewed here, and the list
  // may move to that item.
  SetMaxPowerItemData(true);
}

void UIWeaponArmorContent::Equip() {
  IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog;
  IWeaponArmorStatusController* controller = GetWeaponArmorStatusController();
  if (dialog == nullptr || controller == nullptr || dialog->StatusData() == nullptr) return;
  LevelUpItemStatusData* item = dialog->StatusData();
  // The equipped block changes only if the controller accepts the id. The grid and the dialog are
  // redrawn in both cases.
  if (controller->SetEquipmentId(item->Id())) {
    if (auto* status = dynamic_cast<IWeaponArmorStatus*>(item)) SetEquipStatus(status);
  }
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->ResetInfo();
  dialog->StatusUpdate();
}

void UIWeaponArmorContent::SetEquipStatus(IWeaponArmorStatus* equipItemData) {
  // Stored before StatusUpdate, which reads it from the field. The item is not owned here, so it
  // has to stay alive until another one, or null, is set.
  equipItemData_ = equipItemData;
  if (ItemIcon* icon = parts_.equipItemIcon) icon->SetData(equipItemData);
  if (TextEx* name = parts_.equipItemNameText) name->SetText(equipItemData != nullptr ? equipItemData->Name() : std::string());
  StatusUpdate();
  // Equipping should not scroll the list away from the item just tapped, hence no centring.
  SetMaxPowerItemData(false);
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll())
    if (IWeaponArmorStatusController* controller = GetWeaponArmorStatusController())
      list->SetEquipmentId(controller->EquipmentId());
  if (TextEx* name = parts_.itemPointLevelNameText)
    name->SetText(itemKind_ == WeaponKind ? ScriptLocalization::Common::AssaultLevel()
                                          : ScriptLocalization::Common::HeartLevel());
}

void UIWeaponArmorContent::StatusUpdate() {
  // Redraws only what a level-up can alter, which is the marker, level and value; icon and name
  // are set in SetEquipStatus. The marker looks at level-ups alone, so a possible exchange does
  // not show it.
  const IWeaponArmorStatus* item = equipItemData_;
  if (GameObject* marker = parts_.equipPossibleLevelUpIconObject)
    marker->SetActive(item != nullptr && item->IsPossibleLevelUp());
  // With nothing equipped the icon stays empty, without name, level or value.
  if (TextEx* level = parts_.levelText)
    level->SetRichText(item != nullptr ? Define::SizeHtmlText(ScriptLocalization::Common::Lv(), LevelTextSize) +
                                             std::to_string(item->Level())
                                       : std::string());
  if (TextEx* status = parts_.statusText)
    status->SetText(item != nullptr ? NumberUnit::ToReadableString(item->Value(), true, true) : std::string());
}

void UIWeaponArmorContent::SetMaxPowerItemData(bool moveCenter) {
  IWeaponArmorStatusController* controller = GetWeaponArmorStatusController();
  if (controller == nullptr) return;
  const IWeaponArmorStatus* highest = controller->GetHighestStatusData();
  if (highest == nullptr) return;
  ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll();
  // Compared before the list receives the new id at the end; set earlier, the two would be equal
  // and the list would not move. If 12 is marked and equipped and 15 becomes strongest, the list
  // centres on 15 once, and the next call finds 15 already marked. An item that is already
  // equipped is not centred on.
  const bool changed = list != nullptr && list->MaxPowerItemId() != highest->Id();
  if (moveCenter && changed && highest->Id() != controller->EquipmentId()) CenterOn(highest->Id());
  if (IWeaponArmorTabDialog* dialog = parts_.weaponArmorStatusDialog) dialog->SetMaxStatusItemData(highest->Id());
  if (list != nullptr) list->SetMaxStatusItemData(highest->Id());
}

void UIWeaponArmorContent::CenterOn(int32_t id) {
  ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll();
  IWeaponArmorStatusController* controller = GetWeaponArmorStatusController();
  if (list == nullptr || controller == nullptr) return;
  // The list counts by position, not by id, so the id is translated first. A negative index means
  // the controller does not have the item, and then nothing moves and no request is counted.
  const int32_t index = controller->GetDataIndex(id);
  if (index < 0) return;
  ++centerRequests_;
  list->SetCenterAnimation(index, {}, CenterTime);
}

// Both badge methods ask their own controller rather than the selected kind, so the weapon badge
// stays right while the armour tab is open, and the other way round.
void UIWeaponArmorContent::WeaponNoticeIconUpdate() {
  if (NoticeIcon* badge = parts_.weaponNoticeIcon.Get(); badge != nullptr && weaponStatusController_ != nullptr)
    badge->SetActive(CanDoSomething(*weaponStatusController_, weaponStatusController_->EquipmentData()));
}

void UIWeaponArmorContent::ArmorNoticeIconUpdate() {
  if (NoticeIcon* badge = parts_.armorNoticeIcon.Get(); badge != nullptr && armorStatusController_ != nullptr)
    badge->SetActive(CanDoSomething(*armorStatusController_, armorStatusController_->EquipmentData()));
}

void UIWeaponArmorContent::SetWeapon() {
  CharacterRigGraphic* hero = parts_.heroAnimation.Get();
  if (hero == nullptr || weaponStatusController_ == nullptr) return;
  const auto& sprite = weaponStatusController_->BattleWeaponSprite();
  // The key is remembered so that OnDestroy knows whether there is a weapon to take off. Without a
  // sprite it becomes empty.
  weaponAttachment_ = sprite ? sprite->Key() : std::string();
  hero->SetCustomAttachment(WeaponSlotName, {weaponAttachment_});
}

}  // namespace Orvane::MainGame::UIHeroStatus

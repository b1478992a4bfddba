/*
 * Builds the hero's status sheet and keeps its texts, icons and panels in step with the player's
 * data. Create lays out the widgets without reading any data, Initialize then binds the data and
 * hooks the change events, and Open shows the sheet and refreshes what those events do not cover.
 * Names and values of the stats are two multi-line texts built from one shared list of rows, so
 * line n of one belongs to line n of the other. Special statuses are filtered first and then shown
 * in panels that are reused from one refresh to the next. Callbacks hold handles to the widgets,
 * so an event that arrives after destruction finds nothing and does nothing.
 */
#include "screens/hero/substatus/UIHeroStatusContent.h"

#include <algorithm>
#include <set>

#include "core/Define.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/SoundManager.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/ResearchDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/ItemIcon.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

// The box is the label's size and the point its anchored position. Raycasts are off so that a
// label does not take taps or drags from the controls around it.
TextEx* Label(GameObject* parent, const char* name, float size, platform::engine::Vector2 box,
              platform::engine::Vector2 at, platform::ui::TextAnchor anchor = platform::ui::TextAnchor::MiddleLeft) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(anchor);
  label->SetFontSize(size);
  return label;
}

std::string Plain(const Utility::NumeralEx& value) { return value.ToString(); }
// Takes a value already in percent units; a caller holding a ratio multiplies it by 100 first.
std::string Percent(const Utility::NumeralEx& value) { return NumberUnit::ToReadableString(value, false, true); }
std::string Percent(float value) { return NumberUnit::ToReadableString(value, false, true); }
// Turns a multiplier into the gain over 1: 1.25 gives 25, 1 gives 0, and a rate below 1 gives a
// negative percentage.
std::string Bonus(float rate) { return Percent(rate * 100.0f - 100.0f); }

// The rank icons, lowest class first: one per class of both leagues.
std::vector<std::string> RankIcons() {
  std::vector<std::string> icons;
  // Names start at 1 while the list starts at 0, so class c sits at index c - 1; RankIconIndex
  // relies on this.
  for (int i = 1; i <= 24; ++i) icons.push_back("RankingClass/Icon" + std::to_string(i));
  return icons;
}

}  // namespace

// ---- SpecialStatusPanel ----

SpecialStatusPanel* SpecialStatusPanel::Create(const std::string& name, GameObject* parent) {
  // The panel comes back without a status or a click handler; both arrive with SetStatus, which
  // may be called again to reuse the panel.
  Node root = Node::Under(parent, name);
  root.Size({900, 110});
  auto* panel = root.Object().AddComponent<SpecialStatusPanel>();
  auto* button = CommonButton::Create<CommonScrollButton>("IconButton", &root.Object());
  button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta({96, 96});
  button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-390, 0});
  button->SetDelay(8);
  panel->iconButton_ = button;
  panel->nameText_ = Label(&root.Object(), "Name", 30, {480, 60}, {40, 18});
  panel->limitText_ = Label(&root.Object(), "Limit", 24, {480, 40}, {40, -26});
  return panel;
}

// Rebinds the panel: the scroll, click handler and name are replaced, and the countdown restarts
// for the new status. A null status empties the name and ends the countdown.
void SpecialStatusPanel::SetStatus(SpecialStatusData* specialStatusData, platform::ui::ScrollRect* scroll,
                                   std::function<void()> onClick) {
  specialStatusData_ = specialStatusData;
  if (CommonScrollButton* button = iconButton_.Get()) {
    if (specialStatusData_ != nullptr)
      if (auto sprite = specialStatusData_->IconSprite()) button->SetSprite(sprite->Key());
    button->SetScroll(scroll);
    button->SetClick(std::move(onClick));
  }
  if (TextEx* name = nameText_.Get()) name->SetText(specialStatusData_ ? specialStatusData_->Name() : std::string());
  SetLimitText();
}

// May be called repeatedly: once the subscription is dropped, a further call finds an empty
// pointer and does nothing. Disabling, destroying and restarting the countdown all go through
// here.
void SpecialStatusPanel::EndLimit() {
  if (disposable_) disposable_->Dispose();
  disposable_.reset();
}

void SpecialStatusPanel::SetLimitText() {
  // The old subscription goes first, so a panel has at most one countdown and a former status
  // cannot write over the new one's text.
  EndLimit();
  // OnEnable can run before a status has been set; there is nothing to count down then.
  if (specialStatusData_ == nullptr) return;
  TextEx* limit = limitText_.Get();
  if (limit == nullptr) return;
  // A status without an end needs neither the label nor a subscription.
  if (specialStatusData_->IsUnlimited()) {
    limit->GetGameObject().SetActive(false);
    return;
  }
  // The label may still be hidden from an unlimited status that this panel showed before.
  limit->GetGameObject().SetActive(true);
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  // The label is held by handle and checked on each run, but the status is a plain pointer and has
  // to outlive the subscription.
  auto show = [status = specialStatusData_, text = Handle<TextEx>(limit)] {
    if (TextEx* t = text.Get())
      t->SetText(platform::l10n::Format(L::More(), Utility::UserCommonManager::GetTimeText(status->RemainingTime(), 0)));
  };
  // Without a clock the remaining time is written once and does not tick.
  if (clock == nullptr) {
    show();
    return;
  }
  // The emitted number is ignored and serves only as a tick; the text is worked out again from the
  // status itself. Keeping the result in disposable_ is what lets EndLimit stop it.
  disposable_ = clock->NextDayRemainingTime().Subscribe([show](const int32_t&) { show(); });
}

// ---- UIHeroStatusContent ----

UIHeroStatusContent* UIHeroStatusContent::Create(const std::string& name, GameObject* parent) {
  // Only widgets are made here. Texts that depend on the player stay unset until Initialize and
  // Open.
  Node root = Node::Under(parent, name);
  root.Fill();
  auto* content = root.Object().AddComponent<UIHeroStatusContent>();
  GameObject* go = &root.Object();

  // The hero over a tap area.
  Node hero = root.Child("Hero").Box({360, 420}, {-250, 560});
  auto* graphic = hero.Object().AddComponent<platform::rig::SkeletonGraphic>();
  // The view draws through the graphic on the same object, so it is handed over before the view is
  // used.
  auto* view = hero.Object().AddComponent<CharacterRigGraphic>();
  view->SetRigGraphic(graphic);
  content->heroAnimation_ = view;
  // Same box as the hero, added after it so that it lies on top. The image is fully transparent
  // and only gives the button a surface to be tapped on.
  Node tap = root.Child("HeroButton").Box({360, 420}, {-250, 560});
  tap.AddImage({}, {1, 1, 1, 0}).AddButton();
  content->animationButton_ = tap.Object().GetComponent<platform::ui::Button>();
  content->heroLevelText_ = Label(go, "HeroLevel", 34, {300, 56}, {-250, 320}, platform::ui::TextAnchor::MiddleCenter);

  // The equipment.
  auto* weapon = ItemIcon::Create<ItemIcon>("WeaponIcon", go, 110);
  weapon->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({90, 680});
  content->weaponIcon_ = weapon;
  content->weaponNameText_ = Label(go, "WeaponName", 26, {300, 50}, {310, 680});
  auto* armor = ItemIcon::Create<ItemIcon>("ArmorIcon", go, 110);
  armor->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({90, 540});
  content->armorIcon_ = armor;
  content->armorNameText_ = Label(go, "ArmorName", 26, {300, 50}, {310, 540});
  content->nameText_ = Label(go, "UserName", 30, {300, 50}, {240, 420});
  // The image starts without a sprite; SetUserStatus picks one from the icon list filled below.
  Node rank = root.Child("RankImage").Box({90, 90}, {40, 420});
  rank.AddImage();
  content->rankingBattleRankImage_ = rank.Object().GetComponent<platform::ui::Image>();
  content->rankingBattleIconList_ = RankIcons();

  // The sheet: a vertical scroll view holding the two texts, the point levels and panels.
  Node view2 = root.Child("Scroll").Box({980, 1040}, {0, -300});
  // The mask cuts the sheet off at the edges of this 1040 high window, as the sheet is taller than
  // that.
  view2.AddImage({}, {0, 0, 0, 0.25f}).AddMask();
  Node sheet = view2.Child("Content");
  // The sheet spans the window's width and hangs from its top edge. Its height of 2200 is twice
  // kTop, so changing one means changing the other, or every row below shifts.
  sheet.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 2200}).At({0, 0});
  view2.AddScrollView(&sheet.Rect(), false, true);
  content->scroll_ = view2.Object().GetComponent<platform::ui::ScrollRect>();
  GameObject* s = &sheet.Object();
  // Placed from the sheet's top edge (the labels sit on its centre).
  constexpr float kTop = 1100;
  // A label centred 470 below the top and 900 high covers 20 to 920, which leaves a gap before the
  // first point level row at 960. The value label mirrors it on the right, with the same font size
  // and height so that the lines match up.
  content->statusNameText_ =
      Label(s, "StatusName", 28, {460, 900}, {-240, kTop - 470}, platform::ui::TextAnchor::UpperLeft);
  content->statusValueText_ =
      Label(s, "StatusValue", 28, {460, 900}, {240, kTop - 470}, platform::ui::TextAnchor::UpperRight);
  // This order is shared with the captions in Initialize and the levels in SetLevel; the three
  // arrays are tied together by index alone.
  const char* names[7] = {"Assault", "Heart", "Smash", "Strategy", "Collector", "Research", "Spirit"};
  // Rows are 50 apart, centred from 960 below the top for row 0 to 1260 for row 6.
  for (int i = 0; i < 7; ++i) {
    GameObject* row = s;
    // The spirit row gets an object of its own so that SetLevel can hide its name and level
    // together.
    if (i == 6) {
      Node spirit = sheet.Child("SpiritObject").Box({960, 50}, {0, kTop - 960 - 50.0f * i});
      content->spiritObjectParent_ = &spirit.Object();
      row = content->spiritObjectParent_;
    }
    // The spirit row's parent already carries the offset, so its labels sit at 0 inside it; the
    // other rows are placed on the sheet directly.
    const float y = i == 6 ? 0 : kTop - 960 - 50.0f * i;
    content->nameTexts_[i] = Label(row, (std::string(names[i]) + "Name").c_str(), 26, {600, 46}, {-160, y});
    content->levelTexts_[i] =
        Label(row, (std::string(names[i]) + "Level").c_str(), 26, {300, 46}, {330, y}, platform::ui::TextAnchor::MiddleRight);
  }
  Node panels = sheet.Child("SpecialStatusPanels");
  // The block starts 1340 below the top, under the last row, which ends at 1285. With its height
  // of 800 it ends at 2140, inside the sheet.
  panels.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({960, 800}).At({0, -1340});
  panels.Column(8);
  content->specialStatusPanelParent_ = &panels.Object();
  // The first panel of the reusable list is made up front and hidden; SetSpecialStatus adds more
  // when more statuses are shown.
  content->specialStatusPanelList_.emplace_back(SpecialStatusPanel::Create("SpecialStatusPanel", &panels.Object()));
  content->specialStatusPanelList_.front()->GetGameObject().SetActive(false);
  return content;
}

// Call once, after Create. Handlers are added to the player's events and not removed here, so a
// second call would make each event refresh the sheet twice. With null data the sheet stays
// unbound and its refresh methods return early.
void UIHeroStatusContent::Initialize(PlayerDataManager* playerDataManager) {
  playerDataManager_ = playerDataManager;
  if (playerDataManager_ == nullptr) return;
  PlayerDataManager& player = *playerDataManager_;
  // Each handler below captures this handle instead of the raw pointer, because the player's
  // controllers can outlive the sheet.
  Handle<UIHeroStatusContent> self(this);

  // The costume is applied and the rig updated before the waiting loop starts.
  if (CharacterRigGraphic* view = heroAnimation_.Get()) {
    view->Initialize(player.GetCostumeStatusController());
    view->ForceRigUpdate();
    view->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
  }
  // The battle weapon is attached to the same view, so this follows the costume setup. Its sprite
  // has its own event, apart from the change of equipment below.
  SetWeapon();
  player.GetWeaponStatusController().OnChangeBattleWeaponSprite += [self] {
    if (UIHeroStatusContent* c = self.Get()) c->SetWeapon();
  };

  if (platform::ui::Button* button = animationButton_.Get()) {
    // Earlier handlers are cleared so that one tap leads to one call of OnTapHero.
    button->OnClick().Clear();
    button->OnClick().Connect([self] {
      if (UIHeroStatusContent* c = self.Get()) c->OnTapHero();
    });
  }

  SetHeroLevel();
  player.GetHeroStatusController().OnHeroLevelUpCallback += [self] {
    if (UIHeroStatusContent* c = self.Get()) c->SetHeroLevel();
  };
  // Weapon and armour share one refresh, which rewrites both, so either event may call it.
  SetEquipment();
  player.GetWeaponStatusController().OnChangeEquipment += [self] {
    if (UIHeroStatusContent* c = self.Get()) c->SetEquipment();
  };
  player.GetArmorStatusController().OnChangeEquipment += [self] {
    if (UIHeroStatusContent* c = self.Get()) c->SetEquipment();
  };

  // The rows are chosen here, and SetStatusValue walks the same list; otherwise the values would
  // no longer line up with the names.
  uIStatusTypeList_ = StatusTypeList(player.GetReincarnationController().IsReincarnation());
  std::string names;
  for (UIStatusType type : uIStatusTypeList_) {
    // The break goes before each name but the first, so the text has no empty line at either end.
    if (!names.empty()) names += "\n";
    names += StatusName(type);
  }
  if (TextEx* t = statusNameText_.Get()) t->SetText(names);

  // The changed type is ignored: the values are one text, so any change rebuilds all of it. While
  // the sheet is hidden the call returns at once, and Open catches up.
  player.GetHeroStatusController().OnChangeValueCallback += [self](HeroStatusType) {
    if (UIHeroStatusContent* c = self.Get()) c->SetStatusValue();
  };
  // Several values, such as the comrade attack and the gold rates, come from skills and not from
  // the hero's own stats, so skill updates need a hook too.
  player.GetMainSkillManager().OnSkillUpdateCallback += [self] {
    if (UIHeroStatusContent* c = self.Get()) c->SetStatusValue();
  };

  // Same order as the rows made in Create.
  const std::string captions[7] = {L::AssaultLevel2(),   L::HeartLevel2(),    L::SmashLevel2(), L::StrategyLevel2(),
                                   L::CollectorLevel2(), L::ResearchLevel2(), L::SpiritLevel2()};
  for (int i = 0; i < 7; ++i)
    if (TextEx* t = nameTexts_[i].Get()) t->SetRichText(platform::l10n::Format(captions[i], "86%"));

  // Each status reports only its own change, but one change can hide or reveal another status, so
  // the whole set of panels is rebuilt.
  for (NormalSpecialStatusData* status : player.GetUserStatusManager().SpecialStatusDataList())
    status->OnChangeActive() += [self] {
      if (UIHeroStatusContent* c = self.Get()) c->SetSpecialStatus();
    };

  // The sound service is looked up on each scroll, so scrolling stays silent but works when there
  // is none.
  if (platform::ui::ScrollRect* view = scroll_.Get())
    view->OnValueChanged().Connect([self](platform::engine::Vector2) {
      UIHeroStatusContent* c = self.Get();
      SoundManager* sound = StateServices::Sound();
      if (c != nullptr && sound != nullptr && c->scroll_) sound->ScrollOnValueChanged(*c->scroll_.Get());
    });
}

// Plays one attack and returns to the waiting loop. Taps during the attack are ignored, so it is
// not restarted halfway.
void UIHeroStatusContent::OnTapHero() {
  if (isAttackAnimation_) return;
  CharacterRigGraphic* view = heroAnimation_.Get();
  if (view == nullptr) return;
  // Set before the animation starts, so that a completion arriving within the call below still
  // leaves the flag cleared.
  isAttackAnimation_ = true;
  Handle<UIHeroStatusContent> self(this);
  view->SetAnimation(CharacterRigGraphic::AnimationType::Attack, false, [self](platform::rig::TrackEntry& entry) {
    UIHeroStatusContent* c = self.Get();
    // Only the end of the attack itself counts; another track's entry must not unlock the tap or
    // cut the attack short.
    if (c == nullptr || entry.AnimationName() != AnimationAttack) return;
    if (CharacterRigGraphic* v = c->heroAnimation_.Get()) v->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
    c->isAttackAnimation_ = false;
  });
  // A view without a rig never completes: the tap does not lock the hero.
  if (view->AnimationState() == nullptr) {
    view->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
    isAttackAnimation_ = false;
  }
}

// Puts the battle weapon's sprite into the weapon slot of the rig. Without a sprite the slot keeps
// what it had.
void UIHeroStatusContent::SetWeapon() {
  CharacterRigGraphic* view = heroAnimation_.Get();
  if (view == nullptr || playerDataManager_ == nullptr) return;
  const auto& sprite = playerDataManager_->GetWeaponStatusController().BattleWeaponSprite();
  if (!sprite) return;
  view->SetCustomAttachment(WeaponSlotName, CharacterRigGraphic::Attachment{sprite->Key(), {100, 100}});
}

void UIHeroStatusContent::SetHeroLevel() {
  // Only the caption is wrapped in a size tag, 17, while the number keeps the label's own size;
  // the tag is why this goes through SetRichText.
  if (TextEx* t = heroLevelText_.Get(); t != nullptr && playerDataManager_ != nullptr)
    t->SetRichText(Define::SizeHtmlText(L::Lv(), 17) +
                   std::to_string(playerDataManager_->GetHeroStatusController().HeroLevel()));
}

// An empty slot is a valid state: the icon is given null and the name becomes empty, so nothing of
// the former item's name stays behind.
void UIHeroStatusContent::SetEquipment() {
  if (playerDataManager_ == nullptr) return;
  WeaponStatusData* weapon = playerDataManager_->GetWeaponStatusController().EquipmentWeaponData();
  if (ItemIcon* icon = weaponIcon_.Get()) icon->SetData(weapon);
  if (TextEx* t = weaponNameText_.Get()) t->SetText(weapon ? weapon->Name() : std::string());
  ArmorStatusData* armor = playerDataManager_->GetArmorStatusController().EquipmentArmorData();
  if (ItemIcon* icon = armorIcon_.Get()) icon->SetData(armor);
  if (TextEx* t = armorNameText_.Get()) t->SetText(armor ? armor->Name() : std::string());
}

// The argument is not used. The object has to be activated first, because SetStatusValue and
// SetSpecialStatus return early while it is inactive and the sheet would open with old contents.
void UIHeroStatusContent::Open(int) {
  GetGameObject().SetActive(true);
  SetLevel();
  SetStatusValue();
  SetUserStatus();
  SetSpecialStatus();
}

// Only hides the sheet. The event handlers stay connected, so the hero level and equipment keep
// updating in the background.
void UIHeroStatusContent::Close() { GetGameObject().SetActive(false); }

void UIHeroStatusContent::OnDestroy() {
  // An empty attachment takes the weapon out of the slot; the view may already be gone, hence the
  // check.
  if (CharacterRigGraphic* view = heroAnimation_.Get()) view->SetCustomAttachment(WeaponSlotName, {});
}

// Walks the enum by number, so its values must run from 0 without gaps and their order is the
// order on screen. This gives 22 rows after a reincarnation and 21 before.
std::vector<UIHeroStatusContent::UIStatusType> UIHeroStatusContent::StatusTypeList(bool isReincarnation) {
  std::vector<UIStatusType> list;
  for (int32_t i = 0; i < StatusTypeCount; ++i) {
    const auto type = static_cast<UIStatusType>(i);
    if (type == UIStatusType::ReincarnationCount && !isReincarnation) continue;
    list.push_back(type);
  }
  return list;
}

// There is no default case, so a compiler that checks enum switches can point out a new type left
// without a name. A value outside the enum gives an empty string.
std::string UIHeroStatusContent::StatusName(UIStatusType type) {
  switch (type) {
    case UIStatusType::ReincarnationCount: return L::ReincarnationCount();
    case UIStatusType::Attack: return L::Attack();
    case UIStatusType::HP: return L::HP();
    case UIStatusType::HPRecovery: return L::HPRecovery();
    case UIStatusType::AttackSpeed: return L::AttackSpeed();
    case UIStatusType::CriticalRate: return L::CriticalRate();
    case UIStatusType::CriticalAttack: return L::CriticalAttack();
    case UIStatusType::SuperCriticalRate: return L::SuperCriticalRate();
    case UIStatusType::SuperCriticalAttack: return L::SuperCriticalAttack();
    case UIStatusType::MoveSpeed: return L::MoveSpeed();
    case UIStatusType::AttackRange: return L::AttackRange();
    case UIStatusType::BossDamage: return L::BossDamage();
    case UIStatusType::NormalAttackDamage: return L::NormalDamage();
    case UIStatusType::ComradeAttack: return L::ComradeAttack();
    case UIStatusType::ComradeAttackSpeed: return L::ComradeAttackSpeed();
    case UIStatusType::SpecialMoveDamageUp: return L::SpecialMoveDamage();
    case UIStatusType::SpecialMoveCoolTime: return L::SpecialMoveCoolTime();
    case UIStatusType::DropGold: return L::DropGold();
    case UIStatusType::DropMatatabi: return L::DropMatatabi();
    case UIStatusType::AdventureGetItemRate: return L::AdventureGetItemRate();
    case UIStatusType::OfflineGoldUp: return L::OfflineGold();
    case UIStatusType::OfflineMatatabiUp: return L::OfflineMatatabi();
  }
  return {};
}

std::string UIHeroStatusContent::StatusValue(UIStatusType type) const {
  // An empty string stands for a missing value throughout this method; the caller still writes the
  // line, so later rows keep their place.
  if (playerDataManager_ == nullptr) return {};
  PlayerDataManager& player = *playerDataManager_;
  HeroStatusController& hero = player.GetHeroStatusController();
  MainSkillManager& skills = player.GetMainSkillManager();
  // Stats are kept in two groups with separate lookups, and either may return null, which the
  // helpers below turn into an empty string.
  auto levelled = [&](HeroStatusType t) { return hero.GetLevelUpData(t); };
  auto fixed = [&](HeroStatusType t) { return hero.GetNormalData(t); };
  auto plainOf = [&](HeroStatusType t) {
    const HeroLevelUpStatusData* d = levelled(t);
    return d ? Plain(d->Value()) : std::string();
  };
  auto fixedPlain = [&](HeroStatusType t) {
    const HeroNormalStatusData* d = fixed(t);
    return d ? Plain(d->Value()) : std::string();
  };
  auto fixedBonus = [&](HeroStatusType t) {
    const HeroNormalStatusData* d = fixed(t);
    return d ? Bonus(d->FloatValue()) : std::string();
  };
  switch (type) {
    case UIStatusType::ReincarnationCount: return std::to_string(player.GetReincarnationController().ReincarnationCount());
    case UIStatusType::Attack: return plainOf(HeroStatusType::Attack);
    case UIStatusType::HP: return plainOf(HeroStatusType::HitPoint);
    case UIStatusType::HPRecovery: return plainOf(HeroStatusType::HitPointRecovery);
    case UIStatusType::AttackSpeed: return plainOf(HeroStatusType::AttackSpeed);
    // The rate is already in percent units, so it is formatted as it is: 5 shows as 5 percent.
    case UIStatusType::CriticalRate: {
      const HeroLevelUpStatusData* d = levelled(HeroStatusType::CriticalRate);
      return d ? Percent(d->Value()) : std::string();
    }
    // The critical multiplier is a ratio and is shown whole, without taking off 100: 1.5 becomes
    // 150.
    case UIStatusType::CriticalAttack: {
      const HeroLevelUpStatusData* d = levelled(HeroStatusType::CriticalAttack);
      return d ? Percent(d->FloatValue() * 100.0f) : std::string();
    }
    case UIStatusType::SuperCriticalRate: {
      const HeroLevelUpStatusData* d = levelled(HeroStatusType::SuperCriticalRate);
      return d ? Percent(d->Value()) : std::string();
    }
    case UIStatusType::SuperCriticalAttack: {
      const HeroLevelUpStatusData* d = levelled(HeroStatusType::SuperCriticalAttack);
      return d ? Percent(d->FloatValue() * 100.0f) : std::string();
    }
    case UIStatusType::MoveSpeed: return fixedPlain(HeroStatusType::MoveSpeed);
    case UIStatusType::AttackRange: return fixedPlain(HeroStatusType::AttackRange);
    case UIStatusType::BossDamage: return fixedBonus(HeroStatusType::BossDamage);
    case UIStatusType::NormalAttackDamage: return fixedBonus(HeroStatusType::NormalAttack);
    // The two multipliers combine by product before the base is taken off: 1.2 times 1.5 is 1.8,
    // shown as 80. The sum stays in NumeralEx, whereas Bonus would need a float.
    case UIStatusType::ComradeAttack: {
      Utility::NumeralEx rate =
          skills.GetMultiplRate(SkillType::ComradeAttackUp) * skills.GetMultiplRate(SkillType::NormalAttackAndComradeDamageUp);
      return Percent(rate * Utility::NumeralEx(100) - Utility::NumeralEx(100));
    }
    case UIStatusType::ComradeAttackSpeed: return Bonus(skills.GetRate(SkillType::ComradeAttackSpeedUp));
    // The same gain over 1 as Bonus, but worked out in NumeralEx: a multiplier of 3 shows as 200.
    case UIStatusType::SpecialMoveDamageUp: {
      const HeroNormalStatusData* d = fixed(HeroStatusType::SpecialMoveDamage);
      return d ? Percent(d->Value() * Utility::NumeralEx(100) - Utility::NumeralEx(100)) : std::string();
    }
    // The cool time is shown as the share that remains, not as a gain: 0.8 gives 80.
    case UIStatusType::SpecialMoveCoolTime: {
      const HeroNormalStatusData* d = fixed(HeroStatusType::SpecialMoveCoolTime);
      return d ? Percent(d->FloatValue() * 100.0f) : std::string();
    }
    // The last five rows read skill rates directly, which come as plain numbers, so there is no
    // null case.
    case UIStatusType::DropGold: return Bonus(skills.GetRate(SkillType::DropGoldUp));
    case UIStatusType::DropMatatabi: return Bonus(skills.GetRate(SkillType::DropMatatabiUp));
    case UIStatusType::AdventureGetItemRate: return Bonus(skills.GetRate(SkillType::AdventureGetItemRate));
    case UIStatusType::OfflineGoldUp: return Bonus(skills.GetRate(SkillType::OfflineGoldUp));
    case UIStatusType::OfflineMatatabiUp: return Bonus(skills.GetRate(SkillType::OfflineMatatabiUp));
  }
  return {};
}

void UIHeroStatusContent::SetStatusValue() {
  // Building all rows is wasted work while nobody sees them; Open calls this again once the sheet
  // is active.
  if (!GetGameObject().ActiveInHierarchy()) return;
  std::string values;
  for (size_t i = 0; i < uIStatusTypeList_.size(); ++i) {
    if (i > 0) values += "\n";
    values += StatusValue(uIStatusTypeList_[i]);
  }
  if (TextEx* t = statusValueText_.Get()) t->SetText(values);
}

// Initialize hooks no event for these levels, so they are read afresh on each Open.
void UIHeroStatusContent::SetLevel() {
  if (playerDataManager_ == nullptr) return;
  PlayerDataManager& player = *playerDataManager_;
  // The order must match the rows in Create, as a level finds its label by index alone.
  const int32_t levels[7] = {player.GetWeaponStatusController().ItemPointLevel(),
                             player.GetArmorStatusController().ItemPointLevel(),
                             player.GetSpecialMoveStatusController().ItemPointLevel(),
                             player.GetTacticsStatusController().ItemPointLevel(),
                             player.GetHiddenTreasureStatusController().CollectorLevel(),
                             player.GetResearchDataController().ResearchLevel(),
                             player.GetGuardianStatusController().SpiritLevel()};
  for (int i = 0; i < 7; ++i)
    if (TextEx* t = levelTexts_[i].Get()) t->SetText(std::to_string(levels[i]));
  // The spirit row appears only once the player has at least one guardian. Its text is written
  // either way, so it is current when the row shows.
  if (spiritObjectParent_ != nullptr)
    spiritObjectParent_->SetActive(player.GetGuardianStatusController().HasGuardianCount() > 0);
}

// Classes count from 1: with 24 icons, class 1 gives 0 and class 24 gives 23, while 0 or less
// gives 0 and 30 gives 23. An empty list gives -1, which also keeps the clamp's upper bound from
// falling below its lower one.
int UIHeroStatusContent::RankIconIndex(int32_t rankingClass, int iconCount) {
  if (iconCount <= 0) return -1;
  return std::clamp(rankingClass - 1, 0, iconCount - 1);
}

void UIHeroStatusContent::SetUserStatus() {
  if (playerDataManager_ == nullptr) return;
  if (TextEx* t = nameText_.Get()) t->SetText(playerDataManager_->GetUserStatusManager().UserName());
  const int index = RankIconIndex(
      static_cast<int32_t>(playerDataManager_->GetRankingBattleDataController().HighestRankingClass()),
      static_cast<int>(rankingBattleIconList_.size()));
  // A negative index means there are no icons, and the image is then left alone.
  if (platform::ui::Image* image = rankingBattleRankImage_.Get(); image != nullptr && index >= 0)
    image->SetSprite(rankingBattleIconList_[static_cast<size_t>(index)]);
}

std::vector<NormalSpecialStatusData*> UIHeroStatusContent::ShownSpecialStatuses(
    const std::vector<NormalSpecialStatusData*>& list) {
  // The active types are collected in a pass of their own, because a successor may stand later in
  // the list than the status it replaces. List entries must not be null.
  std::set<SpecialStatusType> active;
  for (const NormalSpecialStatusData* status : list)
    if (status->IsActive()) active.insert(status->Type());
  // A status gives way to its stronger successor.
  auto successor = [](SpecialStatusType type) {
    // Each type names only its next step, so longer chains resolve link by link: with speeds 5, 10
    // and 20 active, 5 yields to 10 and 10 yields to 20, which leaves one panel.
    switch (type) {
      case SpecialStatusType::AdventureCapacity1: return SpecialStatusType::AdventureCapacity2;
      case SpecialStatusType::AdventureReward1: return SpecialStatusType::AdventureReward2;
      case SpecialStatusType::TrainingTimeShorting1: return SpecialStatusType::TrainingTimeShorting2;
      case SpecialStatusType::GachaCountUp1: return SpecialStatusType::GachaCountUp2;
      case SpecialStatusType::LevelupSpeed5: return SpecialStatusType::LevelupSpeed10;
      case SpecialStatusType::LevelupSpeed10: return SpecialStatusType::LevelupSpeed20;
      case SpecialStatusType::LevelupSpeed20: return SpecialStatusType::LevelupSpeed50;
      default: return type;
    }
  };
  std::vector<NormalSpecialStatusData*> shown;
  for (NormalSpecialStatusData* status : list) {
    const SpecialStatusType type = status->Type();
    if (!status->IsActive()) continue;
    // These three releases never get a panel, even when active.
    if (type == SpecialStatusType::Comrade11Release || type == SpecialStatusType::Comrade12Release ||
        type == SpecialStatusType::Comrade10Release)
      continue;
    const SpecialStatusType next = successor(type);
    // A type without a successor maps to itself; without the first test it would find itself among
    // the active types and be dropped.
    if (next != type && active.count(next) > 0) continue;
    shown.push_back(status);
  }
  return shown;
}

// Matches the panels to the active statuses. Panels are reused by position and the list only
// grows, so a panel may show a different status after each call.
void UIHeroStatusContent::SetSpecialStatus() {
  if (!GetGameObject().ActiveInHierarchy() || playerDataManager_ == nullptr) return;
  // All panels are hidden first, so those beyond the new count stay hidden, and hiding also ends
  // their countdowns.
  for (auto& panel : specialStatusPanelList_)
    if (SpecialStatusPanel* p = panel.Get()) p->GetGameObject().SetActive(false);
  const std::vector<NormalSpecialStatusData*> shown =
      ShownSpecialStatuses(playerDataManager_->GetUserStatusManager().SpecialStatusDataList());
  for (size_t n = 0; n < shown.size(); ++n) {
    // The list is at most one short at this point, since each earlier step has filled its own
    // position; one new panel is therefore enough.
    if (n >= specialStatusPanelList_.size())
      specialStatusPanelList_.emplace_back(
          SpecialStatusPanel::Create("SpecialStatusPanel" + std::to_string(n), specialStatusPanelParent_));
    SpecialStatusPanel* panel = specialStatusPanelList_[n].Get();
    if (panel == nullptr) continue;
    // Enabling a reused panel can briefly restart the countdown of its former status; SetStatus,
    // coming after, replaces it.
    panel->GetGameObject().SetActive(true);
    NormalSpecialStatusData* status = shown[n];
    Handle<UIHeroStatusContent> self(this);
    // The dialogs are looked up at the time of the click, so they may be set after the panels are
    // filled; until then a click does nothing. The status is captured as a plain pointer and must
    // live as long as the handler.
    panel->SetStatus(status, scroll_.Get(), [self, status] {
      UIHeroStatusContent* c = self.Get();
      if (c != nullptr && c->itemStatusDialogs_ != nullptr) c->itemStatusDialogs_->OpenDialog(*status);
    });
  }
  // The container goes too when no status is shown.
  if (specialStatusPanelParent_ != nullptr) specialStatusPanelParent_->SetActive(!shown.empty());
}

}  // namespace Orvane

// The first-run chain's summon, comrade and dungeon steps. Each waits for its mission in
// the guide, holds the battle while it leads, and hands over to the next step after the
// mission-button prompt. The steps press nothing and grant nothing: draws, level-ups and
// the dungeon are paid for as their screens charge.
//
// Index: shared checks - the draw part of both summons - weapon-and-armour summon -
// special-move summon - comrade - gold dungeon.
#include <string>
#include <utility>

#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/GetComradeAnimation2.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/equipment/ItemStatusTabDialog.h"
#include "screens/hero/equipment/UIHeroStatusManager.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "screens/hero/equipment/UIWeaponArmorContent.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "screens/hero/status/WeaponArmorStatusDialog.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/GachaDataController.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Texts = ScriptLocalization::Tutorial;
namespace HeroTabs = MainGame::UIHeroStatus;

namespace summon_steps {

// These names tag the log lines and the TutorialSteps of each step. Several warnings further down
// spell the same name out inside their text, so a rename has to change both places.
constexpr const char* WeaponArmorName = "WeaponArmorGacha";
constexpr const char* SpecialMoveName = "SpecialMoveGacha";
constexpr const char* ComradeName = "ComradeLevelUp";
constexpr const char* DungeonName = "DungeonChallenge";

// The finger marks these steps use beside the channel and tab marks.
constexpr HighlightMark DrawButtonMark{{0, -30}, 0, true, false};
// Each mark pairs an offset with an angle: (0, -30) goes with 0, (15, 0) with 90 and (0, 30) with
// 180. Change the two together, or the finger no longer fits the side of the button it stands on.
// The two marks for close buttons have the first flag off; the others have it on.
constexpr HighlightMark CloseMark{{0, -30}, 0, false, false};
constexpr HighlightMark PlainMark{{0, -30}, 0, true, false};
constexpr HighlightMark DialogCloseMark{{15, 0}, 90, false, false};
constexpr HighlightMark AllLevelUpMark{{0, 30}, 180, true, false};

// Keeps a missing component as a null object instead of dereferencing it, so a caller can look a
// button up through several optional owners and pass the result on in one expression.
template <class T>
GameObject* ObjectOf(T* component) {
  return component != nullptr ? &component->GetGameObject() : nullptr;
}

// An object that is gone counts as not shown, the same as an inactive one. The waits for a channel
// or dialog to close rely on this: they end even if the object is destroyed while they run.
bool IsShownObject(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// Shown as affordable and pressable: a button that stays clickable to tell the player
// what is missing still shows the impossible look.
bool IsAffordable(const Handle<SelectStatusButton>& button) {
  const SelectStatusButton* b = button.Get();
  return b != nullptr && b->IsEnable() && b->StatusIndex() == SelectStatusButton::PossibleIndex;
}

// Serves twice: it decides whether the all-level-up button needs a highlight, and it is polled as
// that highlight's end condition. The mark therefore stays until no item in the list can be
// raised. An empty list gives false.
bool AnyLevelUp(const LevelUpItemStatusController& controller) {
  for (const LevelUpItemStatusData* item : controller.LevelUpItemStatusDataList())
    if (item->IsPossibleLevelUp()) return true;
  return false;
}

// A pool without data counts as drawn, so the draw part is left out for it. With a count of 0 the
// player is led to the draw; from 1 on the step goes straight to equipment, which is what happens
// when it is resumed after the draw.
bool NeverDrawn(PlayerDataManager& player, GachaType type) {
  const GachaData* pool = player.GetGachaDataController().GetGachaData(type);
  return pool != nullptr && pool->TotalCount() <= 0;
}

// Accepts a null list and a list without a scroll view, so the callers can switch scrolling off
// and on again as a pair without testing either time.
void SetScrolling(ReinforceLevelUpItemIconScroll* list, bool on) {
  if (list == nullptr) return;
  if (platform::ui::ScrollRect* view = list->Scroll()) view->SetEnabled(on);
}

// The first cell the list shows of the item; nullptr when it is not shown.
ReinforceLevelUpItemIcon* ShownIcon(ReinforceLevelUpItemIconScroll* list, int32_t id) {
  if (list == nullptr) return nullptr;
  // A cell may carry no data, so that is tested before its id is compared.
  return list->GetTermItem([id](ReinforceLevelUpItemIcon* cell) {
    const LevelUpItemStatusData* data = cell->GetLevelUpItemStatusData();
    return data != nullptr && data->Id() == id;
  });
}

// Logs and nothing more. The caller still has to call TutorialEnd and return, as each step does
// when its milestone is null.
void LogNoMilestone(const char* script) {
  platform::engine::Log::Error(std::string("tutorial ") + script + ": no milestone mission; the chain goes to its end");
}

}  // namespace summon_steps

using namespace summon_steps;

// ---- the draw part of both summon steps ----

Sequence TutorialManager::SummonDrawPart(bool isSpecialMove) {
  const char* script = isSpecialMove ? SpecialMoveName : WeaponArmorName;
  TutorialSteps steps(*this, script);
  UIShopManager* shop = channels_.uIShopManager;
  UIGachaContent* gacha = shop != nullptr ? shop->GetUIGachaContent() : nullptr;
  // Each lookup from the shop down to the button yields null when the one before it is missing, so
  // the test on the button below covers the whole path. Keep that test first: a non-null button
  // proves that panel is non-null before IsLock is called on it.
  GachaPanel* panel = gacha == nullptr ? nullptr
                      : isSpecialMove  ? gacha->SpecialMoveGachaPanel()
                                       : gacha->WeaponArmorGachaPanel();
  NormalGachaButton* draw = panel != nullptr ? panel->GachaHighButton() : nullptr;
  ItemLotteryManager* lottery = shop != nullptr ? shop->GetItemLotteryManager() : nullptr;
  // The battle earns no gems: a draw the player cannot pay now would hold the game for good.
  if (draw == nullptr || lottery == nullptr || panel->IsLock() || !draw->IsPossible()) {
    // This returns normally, so the calling step carries on with its equipment part and the
    // mission-button prompt.
    platform::engine::Log::Warning(std::string("tutorial ") + script +
                                   ": the draw button cannot be pressed now; the draw part is skipped");
    co_return;
  }
  if (isSpecialMove) {
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_22(), 298, true));
  } else {
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_10(), 298));
    // Shown without waiting, so this line can stand while the player is led to the shop channel.
    // The CloseDialog after that prompt takes it down again.
    steps.Show(Texts::StartTutorial_11(), 298);
  }
  // The draw tab is chosen before the player is led to the channel, so the shop is already on it
  // when they arrive.
  shop->ForceChangeContent(ShopTab::Gacha, -1);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::Shop, &shop->GetGameObject()));
  if (!isSpecialMove) CloseDialog();

  // The waits below run over many frames, so the objects are held by handle and read again at each
  // check. A draw screen that no longer exists counts as finished in these conditions, which keeps
  // a wait from hanging on it.
  const Handle<ItemLotteryManager> screen(lottery);
  const Handle<GameObject> panelObject(&panel->GetGameObject());
  const Handle<GameObject> drawObject(&draw->GetGameObject());
  // The raised panel and the finger are set by hand here, not through a Highlight call, so this
  // method must undo both itself. It does so as soon as the draw screen appears.
  SetFrontObject(panelObject.Get(), false);
  ActiveFingerArrow(drawObject.Get(), DrawButtonMark.addPosition, DrawButtonMark.angle, DrawButtonMark.isActiveSunburst,
                    ChannelType::None, DrawButtonMark.isUnmask);
  TUTORIAL_AWAIT(WaitUntil([screen] {
    const ItemLotteryManager* s = screen.Get();
    return s == nullptr || s->IsShown();
  }));
  DestroyFrontObject(panelObject.Get());
  InactiveFingerArrow(drawObject.Get());
  // The close button is pointed out after the draw animation has ended, so the player is not sent
  // to it while the results are still playing.
  TUTORIAL_AWAIT(WaitUntil([screen] {
    const ItemLotteryManager* s = screen.Get();
    return s == nullptr || !s->IsAnimation();
  }));
  TUTORIAL_AWAIT(steps.Highlight(
      lottery->CloseButtonObject(),
      [screen] {
        const ItemLotteryManager* s = screen.Get();
        return s == nullptr || !s->IsShown();
      },
      CloseMark, "draw screen's close button"));
  if (!isSpecialMove) TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_11_1(), 0, true));
}

// ---- weapon-and-armour summon ----

void TutorialManager::WeaponArmorGacha() { Play(WeaponArmorGachaStep()); }

Sequence TutorialManager::WeaponArmorGachaStep() {
  // The first weapon-and-armour summon row of the mission table is the milestone this step belongs
  // to. Without one there is nothing to wait for, so the chain ends here instead of stalling.
  const Data::MissionMasterData* milestone = FirstMission(MissionType::WeaponArmorSummon);
  if (milestone == nullptr) {
    LogNoMilestone(WeaponArmorName);
    TutorialEnd();
    co_return;
  }
  const int32_t mission = milestone->Id();
  TUTORIAL_AWAIT(MissionWait(mission));
  TUTORIAL_AWAIT(WaitUntil([this] { return IsPossibleStartTutorial(); }));
  // Set after both waits, so the battle runs on until the step really begins. It stays held
  // through the draw and equipment parts and is released just before the mission-button prompt.
  isStopBattle_ = true;
  if (NeverDrawn(*playerDataManager_, GachaType::WeaponArmor)) TUTORIAL_AWAIT(SummonDrawPart(false));

  WeaponStatusController& weapons = playerDataManager_->GetWeaponStatusController();
  ArmorStatusController& armors = playerDataManager_->GetArmorStatusController();
  // Read after the draw part, so freshly drawn items take part in the choice of the best one.
  const WeaponStatusData* bestWeapon = weapons.GetHighestAttackData();
  const ArmorStatusData* bestArmor = armors.GetHighestHitPointData();
  // An id of 0 stands for no item at all. It switches off the equip part here and again in
  // WeaponArmorWork.
  const int32_t weaponId = bestWeapon != nullptr ? bestWeapon->Id() : 0;
  const int32_t armorId = bestArmor != nullptr ? bestArmor->Id() : 0;
  // Work is due when the best weapon is not worn, an item can level up, or the item-point level
  // can rise. With best id 7 and 3 equipped it is true at once; with 7 equipped it depends on the
  // two level-up checks. Armour follows the same rule.
  const bool weaponWork = (weaponId != 0 && weapons.EquipmentId() != weaponId) || AnyLevelUp(weapons) ||
                          weapons.IsPossibleItemPointLevelUp();
  const bool armorWork =
      (armorId != 0 && armors.EquipmentId() != armorId) || AnyLevelUp(armors) || armors.IsPossibleItemPointLevelUp();
  HeroTabs::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  if ((weaponWork || armorWork) && hero == nullptr)
    platform::engine::Log::Warning("tutorial WeaponArmorGacha: no hero channel; the equipment part is skipped");
  if ((weaponWork || armorWork) && hero != nullptr) {
    TutorialSteps steps(*this, WeaponArmorName);
    ReinforceLevelUpItemIconScroll* list =
        hero->WeaponArmorContent() != nullptr ? hero->WeaponArmorContent()->ReinforceIconScroll() : nullptr;
    // Scrolling is off for the whole equipment part so the highlighted cell cannot slide away from
    // under its mark. It must be switched on again at the end of this block, or the list stays
    // locked for the player.
    SetScrolling(list, false);
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_12(), 298, true));
    // The hero screen is put on the weapon tab even if armour alone needs work; the player is then
    // led to the armour tab by its own prompt.
    hero->ForceChangeContent(HeroTabs::DialogType::Weapon, -1);
    const Handle<GameObject> heroObject(&hero->GetGameObject());
    TUTORIAL_AWAIT(steps.Channel(ChannelType::HeroStatus, heroObject.Get()));
    if (weaponWork) TUTORIAL_AWAIT(WeaponArmorWork(false, weaponId));
    if (armorWork) {
      const Handle<HeroTabs::UIHeroStatusManager> screen(hero);
      TUTORIAL_AWAIT(steps.Tab(
          ObjectOf(hero->ArmorButton()),
          [screen] {
            const HeroTabs::UIHeroStatusManager* s = screen.Get();
            return s == nullptr || s->NowType() == HeroTabs::DialogType::Armor;
          },
          "armour tab"));
      TUTORIAL_AWAIT(WeaponArmorWork(true, armorId));
    }
    // The player closes the hero screen with its own channel button. The prompt ends once the
    // screen's object is inactive or gone.
    ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
    TUTORIAL_AWAIT(steps.Highlight(
        bar != nullptr ? bar->GetButton(ChannelType::HeroStatus) : nullptr,
        [heroObject] { return !IsShownObject(heroObject); }, TutorialSteps::ChannelMark, "hero channel button"));
    SetScrolling(list, true);
  }
  isStopBattle_ = false;
  TUTORIAL_AWAIT(ClickMissionButton(mission, false));
  // The comrade step comes between the two summons; it starts the special-move summon when it is
  // done.
  ComradeLevelUp();
}

// Leads the player through one equipment tab in up to three parts: equip the best item, level
// everything up, raise the item-point level. Each part tests its own condition again, because the
// caller's flag says no more than that one of them is due. If the best armour is already worn but
// can level up, the equip part is passed over and the level-up highlight comes first.
Sequence TutorialManager::WeaponArmorWork(bool isArmor, int32_t bestId) {
  TutorialSteps steps(*this, WeaponArmorName);
  HeroTabs::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  HeroTabs::UIWeaponArmorContent* content = hero != nullptr ? hero->WeaponArmorContent() : nullptr;
  if (content == nullptr) {
    platform::engine::Log::Warning(
        "tutorial WeaponArmorGacha: no weapon-and-armour content; its highlights are skipped");
    // The caller carries on from here: it still leads the player out of the hero screen and turns
    // scrolling back on.
    co_return;
  }
  PlayerDataManager* player = playerDataManager_;
  // Weapon and armour controllers share this base class, and the cast gives both arms of the
  // conditional that common type. The level-up checks below then work for either kind.
  LevelUpItemStatusController& controller =
      isArmor ? static_cast<LevelUpItemStatusController&>(player->GetArmorStatusController())
              : player->GetWeaponStatusController();
  // A function rather than a stored id, so the equip highlight sees the change at the moment the
  // player makes it.
  const auto equipped = [player, isArmor] {
    return isArmor ? player->GetArmorStatusController().EquipmentId()
                   : player->GetWeaponStatusController().EquipmentId();
  };
  auto* tabDialog = dynamic_cast<HeroTabs::ItemStatusTabDialog*>(content->GetWeaponArmorStatusDialog());
  const auto dialogOpen = [tabDialog] { return tabDialog != nullptr && tabDialog->IsOpen(); };

  if (bestId != 0 && equipped() != bestId) {
    TUTORIAL_AWAIT(steps.Highlight(ObjectOf(ShownIcon(content->ReinforceIconScroll(), bestId)), dialogOpen, PlainMark,
                                   "best item's icon"));
    // Fetched after the icon highlight, whose end condition is that the tab dialog is open.
    MainGame::UI::WeaponArmorStatusDialog* dialog = tabDialog != nullptr ? tabDialog->Dialog() : nullptr;
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(dialog != nullptr ? dialog->EquipButton() : nullptr),
        [equipped, bestId] { return equipped() == bestId; }, PlainMark, "equip button"));
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(dialog != nullptr ? dialog->CloseButton() : nullptr), [dialogOpen] { return !dialogOpen(); },
        DialogCloseMark, "status dialog's close button"));
  }
  if (AnyLevelUp(controller))
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content->AllLevelUpButton()), [&controller] { return !AnyLevelUp(controller); }, AllLevelUpMark,
        "all-level-up button"));
  // Tested at this point, not up front, so the answer reflects the level-ups just made. The mark
  // below stays until no further item-point level is possible, not merely until the first press.
  if (controller.IsPossibleItemPointLevelUp()) {
    // Only the weapon's item-point level is explained.
    if (!isArmor) steps.Show(Texts::StartTutorial_13(), 0);
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content->ItemPointLevelUpButton()), [&controller] { return !controller.IsPossibleItemPointLevelUp(); },
        PlainMark, "item-point level-up button"));
    // Also runs for armour, where no text was shown in this part.
    CloseDialog();
  }
}

// ---- special-move summon ----

void TutorialManager::SpecialMoveGacha() { Play(SpecialMoveGachaStep()); }

Sequence TutorialManager::SpecialMoveGachaStep() {
  const Data::MissionMasterData* milestone = FirstMission(MissionType::SpecialMoveSummon);
  if (milestone == nullptr) {
    LogNoMilestone(SpecialMoveName);
    TutorialEnd();
    co_return;
  }
  const int32_t mission = milestone->Id();
  TUTORIAL_AWAIT(MissionWait(mission));
  TUTORIAL_AWAIT(WaitUntil([this] { return IsPossibleStartTutorial(); }));
  isStopBattle_ = true;
  if (NeverDrawn(*playerDataManager_, GachaType::SpecialMove)) TUTORIAL_AWAIT(SummonDrawPart(true));

  const SpecialMoveStatusController& moves = playerDataManager_->GetSpecialMoveStatusController();
  // There is no search for a best item here, unlike in the weapon step: any equipped special move
  // satisfies the first test, and a player who has one is not asked to change it.
  const bool work =
      moves.EquipmentSpecialMoveDataList().empty() || AnyLevelUp(moves) || moves.IsPossibleItemPointLevelUp();
  HeroTabs::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  if (work && hero == nullptr)
    platform::engine::Log::Warning("tutorial SpecialMoveGacha: no hero channel; the equipment part is skipped");
  if (work && hero != nullptr) TUTORIAL_AWAIT(SpecialMoveWork());
  // The battle is released whether or not there was equipment work, since the hold was set before
  // that was known.
  isStopBattle_ = false;
  TUTORIAL_AWAIT(ClickMissionButton(mission, false));
  DungeonChallenge();
}

// Needs a hero channel: the caller checks it, and this method uses the pointer without testing it
// again. The content may be missing; the channel and tab prompts still run then, and each later
// part tests for it.
Sequence TutorialManager::SpecialMoveWork() {
  TutorialSteps steps(*this, SpecialMoveName);
  HeroTabs::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  HeroTabs::UISpecialMoveContent* content = hero->SpecialMoveContent();
  SpecialMoveStatusController& moves = playerDataManager_->GetSpecialMoveStatusController();
  ReinforceLevelUpItemIconScroll* list = content != nullptr ? content->ReinforceIconScroll() : nullptr;
  SetScrolling(list, false);
  TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_23(), 298, true));
  const Handle<GameObject> heroObject(&hero->GetGameObject());
  TUTORIAL_AWAIT(steps.Channel(ChannelType::HeroStatus, heroObject.Get()));
  const Handle<HeroTabs::UIHeroStatusManager> screen(hero);
  // No tab is forced beforehand in this step, so the player may arrive on another one and is led
  // to the special-move tab. The prompt ends when the screen reports that tab as current.
  TUTORIAL_AWAIT(steps.Tab(
      ObjectOf(hero->SpecialMoveButton()),
      [screen] {
        const HeroTabs::UIHeroStatusManager* s = screen.Get();
        return s == nullptr || s->NowType() == HeroTabs::DialogType::SpecialMove;
      },
      "special-move tab"));

  if (content != nullptr && moves.EquipmentSpecialMoveDataList().empty()) {
    // Takes the first owned move in list order, not the strongest. 0 means that none is owned, and
    // then no icon is looked up.
    int32_t first = 0;
    for (const LevelUpItemStatusData* item : moves.LevelUpItemStatusDataList())
      if (item->Has()) {
        first = item->Id();
        break;
      }
    ReinforceLevelUpItemIcon* icon = first != 0 ? ShownIcon(list, first) : nullptr;
    // The list may drop the cell while the dialogs are open. The handle lets the long press be
    // restored below if the icon still exists.
    const Handle<ReinforceLevelUpItemIcon> iconHandle(icon);
    // A long press would open the move's detail instead of its status dialog.
    if (icon != nullptr) icon->SetIsPressEnabled(false);
    const Handle<HeroTabs::UISpecialMoveContent> tab(content);
    // Looks the dialog up again at each check, so it may be created or replaced after this point.
    // No content or no dialog counts as not shown.
    const auto dialogShown = [tab] {
      const HeroTabs::UISpecialMoveContent* t = tab.Get();
      const MainGame::UI::SpecialMoveStatusDialog* d = t != nullptr ? t->SpecialMoveStatusDialog() : nullptr;
      return d != nullptr && d->GetGameObject().ActiveInHierarchy();
    };
    TUTORIAL_AWAIT(steps.Highlight(ObjectOf(icon), dialogShown, PlainMark, "special move's icon"));
    const Handle<MainGame::UI::SpecialMoveStatusDialog> dialog(content->SpecialMoveStatusDialog());
    // Ends as soon as any special move is equipped, even if it is not the one whose icon was
    // pointed out.
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(dialog.Get() != nullptr ? dialog.Get()->EquipButton() : nullptr),
        [&moves] { return !moves.EquipmentSpecialMoveDataList().empty(); }, PlainMark, "equip button"));
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(dialog.Get() != nullptr ? dialog.Get()->CloseButton() : nullptr),
        [dialogShown] { return !dialogShown(); }, DialogCloseMark, "status dialog's close button"));
    // Undoes the switch-off above; without it the icon would keep ignoring long presses after the
    // tutorial.
    if (ReinforceLevelUpItemIcon* i = iconHandle.Get()) i->SetIsPressEnabled(true);
  }
  if (content != nullptr && AnyLevelUp(moves))
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content->AllLevelUpButton()), [&moves] { return !AnyLevelUp(moves); }, AllLevelUpMark,
        "all-level-up button"));
  if (content != nullptr && moves.IsPossibleItemPointLevelUp()) {
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content->ItemPointLevelUpButton()), [&moves] { return !moves.IsPossibleItemPointLevelUp(); },
        PlainMark, "item-point level-up button"));
    // These two texts follow the item-point level-up, while the weapon step shows its text during
    // the highlight. They are left out when no such level was possible.
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_24(), -100));
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_25(), -100, true));
  }
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  TUTORIAL_AWAIT(steps.Highlight(
      bar != nullptr ? bar->GetButton(ChannelType::HeroStatus) : nullptr,
      [heroObject] { return !IsShownObject(heroObject); }, TutorialSteps::ChannelMark, "hero channel button"));
  SetScrolling(list, true);
}

// ---- comrade ----

void TutorialManager::ComradeLevelUp() { Play(ComradeLevelUpStep()); }

// Leads the player to unlock the first comrade if needed and then to level it up until the mission
// is complete. If the mission is already complete, or the content or comrade is missing, the
// guided part is passed over and the step goes straight to the mission-button prompt.
Sequence TutorialManager::ComradeLevelUpStep() {
  const Data::MissionMasterData* milestone = FirstMission(MissionType::Comrade1Level);
  if (milestone == nullptr) {
    LogNoMilestone(ComradeName);
    TutorialEnd();
    co_return;
  }
  const int32_t mission = milestone->Id();
  TUTORIAL_AWAIT(MissionWait(mission));
  TUTORIAL_AWAIT(WaitUntil([this] { return IsPossibleStartTutorial(); }));
  UIComradeStatusManager* channel = channels_.uIComradeStatusManager;
  UIComradeContent* content = channel != nullptr ? channel->ComradeContent() : nullptr;
  ComradeStatusData* first = playerDataManager_->GetComradeStatusController().GetComrade(ComradeType::Comrade1);
  if (!Mission().IsComplete() && (content == nullptr || first == nullptr))
    platform::engine::Log::Warning("tutorial ComradeLevelUp: no comrade content or first comrade; the step only waits");
  if (!Mission().IsComplete() && content != nullptr && first != nullptr) {
    TutorialSteps steps(*this, ComradeName);
    // Set inside this branch, unlike in the summon steps, so the battle is not held at all when
    // the guided part is passed over.
    isStopBattle_ = true;
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_17(), 298));
    steps.Show(Texts::StartTutorial_17_1(), 298);
    channel->ForceChangeContent(UIComradeStatusTab::Comrade, -1);
    TUTORIAL_AWAIT(steps.Channel(ChannelType::ComradeStatus, &channel->GetGameObject()));
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_18(), 298));
    // The unlock and level-up buttons act on the selected comrade: with another one
    // selected they would spend on it and the wait would never end.
    const auto firstSelected = [content] {
      // Asked again at each use, because the player can change the selection between prompts.
      const ComradeStatusData* c = content->SelectStatusData();
      return c != nullptr && c->Type() == ComradeType::Comrade1;
    };
    if (!first->IsOpen()) {
      TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_19(), 298, true));
      TUTORIAL_AWAIT(SelectFirstComrade());
    }
    // Both conditions are checked after the selection prompt: the comrade may have been unlocked
    // meanwhile, and SelectFirstComrade can return without the first comrade being selected.
    if (!first->IsOpen() && firstSelected()) {
      // Gold short: the battle earns it while the button waits.
      const Handle<SelectStatusButton> release(content->ReleaseButton());
      // The first condition decides when the battle pauses, the second when the prompt ends. While
      // gold is short the button is not affordable and the battle runs; once there is enough it
      // pauses, and the prompt stays until the comrade is open.
      TUTORIAL_AWAIT(steps.Highlight(
          ObjectOf(release.Get()),
          steps.PausedWhileEnabled([release] { return IsAffordable(release); }, [first] { return first->IsOpen(); }),
          PlainMark, "unlock button"));
      // The prompt above may have left the battle running, so the hold is set again for the rest
      // of the guided part.
      isStopBattle_ = true;
      const Handle<GetComradeAnimation2> reveal(content->GetComradeAnimation());
      // The reveal is waited for only if the unlock really happened; otherwise it would not appear
      // and the first wait could not end.
      if (reveal.Get() != nullptr && first->IsOpen()) {
        // Two waits in this order: first for the reveal to appear, then for it to go. With the
        // second alone, a reveal that has not started yet would look finished, and the next text
        // would come up over the animation.
        TUTORIAL_AWAIT(WaitUntil([reveal] {
          const GetComradeAnimation2* r = reveal.Get();
          return r == nullptr || r->GetGameObject().ActiveInHierarchy();
        }));
        TUTORIAL_AWAIT(WaitUntil([reveal] {
          const GetComradeAnimation2* r = reveal.Get();
          return r == nullptr || !r->GetGameObject().ActiveInHierarchy();
        }));
      }
    }
    TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_20(), 298));
    steps.Show(Texts::StartTutorial_21(), 298);
    // Needed for a comrade that was already unlocked, since the earlier selection was passed over
    // then. It returns at once if the first comrade is still selected.
    TUTORIAL_AWAIT(SelectFirstComrade());
    if (!firstSelected() || !first->IsOpen())
      platform::engine::Log::Warning(
          "tutorial ComradeLevelUp: the first comrade is not selected or not unlocked; its highlights are skipped");
    // Matatabi short: the same.
    const Handle<SelectStatusButton> levelUp(firstSelected() && first->IsOpen() ? content->LevelUpButton() : nullptr);
    // Ends with the mission, not with the first press, so the mark stays for as many levels as the
    // mission asks for. The battle pauses and resumes by the same rule as for the unlock button.
    TUTORIAL_AWAIT(steps.Highlight(ObjectOf(levelUp.Get()),
                                   steps.PausedWhileEnabled([levelUp] { return IsAffordable(levelUp); },
                                                            [this] { return Mission().IsComplete(); }),
                                   PlainMark, "level-up button"));
    CloseDialog();
    isStopBattle_ = false;
  }
  TUTORIAL_AWAIT(ClickMissionButton(mission, false));
  SpecialMoveGacha();
}

// Has the player tap the first comrade's icon instead of changing the selection in code. It can
// return without a selection, when there is no content or the screen goes away during the prompt,
// so callers check the result themselves.
Sequence TutorialManager::SelectFirstComrade() {
  UIComradeStatusManager* channel = channels_.uIComradeStatusManager;
  UIComradeContent* content = channel != nullptr ? channel->ComradeContent() : nullptr;
  if (content == nullptr) co_return;
  const auto isFirst = [](const ComradeStatusData* c) { return c != nullptr && c->Type() == ComradeType::Comrade1; };
  if (isFirst(content->SelectStatusData())) co_return;
  ComradeIconButton* icon = nullptr;
  // Buttons can be null or carry no comrade; both are passed over. If none matches, icon stays
  // null.
  for (ComradeIconButton* b : content->ComradeIconButtonList())
    if (b != nullptr && isFirst(b->StatusData())) {
      icon = b;
      break;
    }
  const Handle<UIComradeContent> screen(content);
  TutorialSteps steps(*this, ComradeName);
  TUTORIAL_AWAIT(steps.Highlight(
      ObjectOf(icon),
      [screen, isFirst] {
        const UIComradeContent* c = screen.Get();
        return c == nullptr || isFirst(c->SelectStatusData());
      },
      PlainMark, "first comrade's icon"));
}

// ---- gold dungeon ----

void TutorialManager::DungeonChallenge() { Play(DungeonChallengeStep()); }

// Leads the player to start the gold dungeon, then waits for the clear and the return to a normal
// stage before ending the chain. Without a dungeon channel the guidance is dropped, but the waits
// for the mission remain.
Sequence TutorialManager::DungeonChallengeStep() {
  const Data::MissionMasterData* milestone = FirstMission(MissionType::GoldDungeonClearProgress);
  if (milestone == nullptr) {
    LogNoMilestone(DungeonName);
    TutorialEnd();
    co_return;
  }
  const int32_t mission = milestone->Id();
  TUTORIAL_AWAIT(MissionWait(mission));
  TUTORIAL_AWAIT(WaitUntil([this] { return IsPossibleStartTutorial(); }));
  UIDungeonManager* channel = channels_.uIDungeonManager;
  UIDungeonContent* content = channel != nullptr ? channel->DungeonContent() : nullptr;
  if (!Mission().IsComplete()) {
    TutorialSteps steps(*this, DungeonName);
    isStopBattle_ = true;
    // Stays up while the player is led to the dungeon channel, as this call is not waited for.
    steps.Show(Texts::StartTutorial_14(), 298);
    if (content == nullptr) {
      platform::engine::Log::Warning("tutorial DungeonChallenge: no dungeon channel; its highlights are skipped");
    } else {
      TUTORIAL_AWAIT(steps.Channel(ChannelType::Dungeon, &channel->GetGameObject()));
      try {
        // Turns the scroll's callback into something the step can await: the callback completes
        // the source once the gold dungeon panel has reached the centre. Going on earlier could
        // make Central below return a different panel.
        platform::async::CompletionSource<void> centred = AwaitExtension::CreateCompletionTask(*this);
        content->PanelGotoCentral(DungeonType::GoldDungeon, [centred]() mutable { centred.TrySetResult(); });
        auto task = centred.GetTask();
        co_await task;
      } catch (...) {
        // If this wait is cancelled or fails, the step stops here and does not go on to
        // TutorialEnd.
        co_return;
      }
      TUTORIAL_AWAIT(steps.Say(Texts::StartTutorial_15(), 298));
      steps.Show(Texts::StartTutorial_16(), 298);
      platform::ui::ScrollRect* view = content->Scroll();
      // Locks the list so the gold panel stays in the centre under its mark. It is unlocked after
      // the wait, also when no start button was found.
      if (view != nullptr) view->SetEnabled(false);
      MainGame::UIDungeon::DungeonPanel* panel = content->Central();
      GameObject* start = panel != nullptr ? ObjectOf(panel->StartButton()) : nullptr;
      if (start == nullptr) {
        platform::engine::Log::Warning("tutorial DungeonChallenge: no centred panel; its highlight is skipped");
      } else {
        const Handle<GameObject> panelObject(&panel->GetGameObject());
        const Handle<GameObject> startObject(start);
        SetFrontObject(panelObject.Get(), false);
        ActiveFingerArrow(start, {0, 30}, 180, true, ChannelType::None, false);
        // The channel closes when the dungeon starts, or when the player leaves it.
        TUTORIAL_AWAIT(WaitUntil([panelObject] { return !IsShownObject(panelObject); }));
        DestroyFrontObject(panelObject.Get());
        InactiveFingerArrow(startObject.Get());
      }
      if (view != nullptr) view->SetEnabled(true);
    }
    CloseDialog();
    // Released before the waits below, because the dungeon clear that completes the mission needs
    // the battle to run.
    isStopBattle_ = false;
    TUTORIAL_AWAIT(WaitUntil([this] { return Mission().IsComplete(); }));
    // Missing stage data means not back yet, so the wait goes on; in the handle checks above a
    // missing object ends the wait instead.
    TUTORIAL_AWAIT(
        WaitUntil([this] { return battleStageData != nullptr && battleStageData->Type() == StageType::Normal; }));
    // Looked up after the return to the normal stage. If there is no such dialog, the wait below
    // passes at once.
    const Handle<GameObject> dialog(uIManager_ != nullptr ? uIManager_->Control("dungeonDialog") : nullptr);
    TUTORIAL_AWAIT(WaitUntil([dialog] { return !IsShownObject(dialog); }));
  }
  // The waits above leave time for the guide to move on to the next mission, for example if the
  // player has already pressed the button. The prompt is then left out, as it would point at a
  // mission that is no longer current.
  if (Mission().MissionNumber() == mission) TUTORIAL_AWAIT(ClickMissionButton(mission, false));
  // The last step of the chain, so it ends the tutorial instead of starting another step.
  TutorialEnd();
}

}  // namespace Orvane

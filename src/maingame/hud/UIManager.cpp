/*
 * Builds the battle HUD and ties its widgets, side buttons, dialogs and channel bar to the
 * player's state. Build creates the objects without player data, and Initialize then binds them,
 * fills the dialog queue and registers listeners, so Build has to run first. Afterwards the battle
 * flow calls in to set the stage, play fades and open dialogs, while state changes come back
 * through listeners that recompute badges and button visibility. Those setters read player_ and
 * nowBattleType_ afresh and can be called in any order. ReleaseQueue undoes the bindings and has
 * to run while the player data is still alive.
 */
#include "maingame/hud/UIManager.h"

#include <string>

#include "maingame/hud/BattleBossAppearanceDirection.h"
#include "maingame/hud/BattleStatusPanel.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "maingame/hud/SideButtonColumn.h"
#include "maingame/hud/SpecialMoveButtonController.h"
#include "maingame/hud/SpeedUpButton.h"
#include "maingame/hud/StageFade.h"
#include "maingame/hud/StageGauge.h"
#include "maingame/hud/UICombatPoint.h"
#include "platform/ui/Graphics.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/RankingBattleButton.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/comrade/CosBoutiqueDialog.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "screens/menu/MenuDialog.h"
#include "screens/menu/MessageDialog.h"
#include "screens/shop/CanningDialog.h"
#include "screens/shop/DeliveryItemBox.h"
#include "screens/shop/DeliveryItemDialog.h"
#include "screens/shop/GuardianGachaDialog.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/MissionButton.h"
#include "screens/shop/OfflineRewardDialog.h"
#include "screens/shop/PassDialog.h"
#include "screens/shop/QuestDialog.h"
#include "screens/shop/TopGuardianGachaButton.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/NoticeDialog.h"
#include "shell/NumberText.h"
#include "shell/ReviewDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "ui/BattleDropIconControllers.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/channels/IChannelManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include <fmt/format.h>

#include "core/AnimatorExtension.h"
#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "core/types/ShopItemType.h"
#include "screens/shop/BeginnerQuestDialog.h"
#include "screens/shop/BrambkitClubDiscountDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "services/AdManager.h"
#include "shell/AppRootAccess.h"
#include "shell/NoticeIcon.h"
#include "state/player/MessageDataManager.h"
#include "state/player/PassController.h"
#include "state/player/QuestDataController.h"
#include "state/player/ShopDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "state/progression/OfflineRewardController.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/AdSkipMarks.h"
#include "ui/icons/ItemIcon.h"
#include "maingame/hud/HudSound.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "store/master/BattleHudRigCheck.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/Counters.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

namespace {

// The channel each manager of the list stands for, in the list's order.
constexpr ChannelType kListChannels[] = {ChannelType::LevelUpStatus, ChannelType::HeroStatus,
                                         ChannelType::Other,         ChannelType::Shop,
                                         ChannelType::ComradeStatus, ChannelType::Dungeon,
                                         ChannelType::HeroSubStatus};

// Negative because the counters are anchored to the top edge: their upper side lies 40 units below
// it.
constexpr float kCounterTop = -40;

// The battle area the level-up channel leaves open: from under the counters' band down
// to the channel's top (its bar and its 900 units), where every HUD button must stand.
constexpr float SideButtonTop = 336;
// Gap between a grid and its screen edge; BuildSideButtons flips its sign for the right grid.
constexpr float SideButtonInset = 16;
// With the spacing, rows and columns below, a grid measures 326 by 344 units, so it reaches from
// 336 down to 680 under the top edge. A larger cell or another row moves that lower end towards
// the battle row.
constexpr platform::engine::Vector2 SideButtonCell{160, 80};
constexpr platform::engine::Vector2 SideButtonSpacing{6, 8};
constexpr int SideButtonRows = 4;
constexpr int SideButtonColumns = 2;
// The battle row's bottom edge, just over the channel's top.
constexpr float BattleRowBottom = 1100;
// Applied as a scale on the whole row, so its children shrink with it: a row 960 units wide covers
// about 691.
constexpr float SpecialMoveRowScale = 0.72f;
// The channel bar's band at the bottom of the screen.
constexpr float BottomSpaceHeight = 190;

// An unavailable side button's look.
constexpr const char* GrayMaterial = "grayMaterial";
// The sacred boxes' pictures by rarity band.
constexpr const char* NormalBoxSprite = "UI/SacredBox_Normal";
constexpr const char* EpicBoxSprite = "UI/SacredBox_Epic";
constexpr const char* UltimateBoxSprite = "UI/SacredBox_Ultimate";

// The names double as sprite keys: FlySacredBox passes them to the icon controller, and
// InitializeIconRouting registers pictures under the same words. A changed name here needs the
// same change there. A value outside the cases falls through to "None", which has no picture
// registered.
const char* RarityName(RarityType rarity) {
  switch (rarity) {
    case RarityType::Common: return "Common";
    case RarityType::Uncommon: return "Uncommon";
    case RarityType::Rare: return "Rare";
    case RarityType::Epic: return "Epic";
    case RarityType::Legend: return "Legend";
    case RarityType::Ultimate: return "Ultimate";
    case RarityType::God: return "God";
    case RarityType::None: break;
  }
  return "None";
}

// Reuses the object's rect if there is one and adds it otherwise. The pivot is at the top centre,
// so a change of height grows the element downward and leaves its upper edge in place. The rect is
// returned so that a caller can override the position, as the level panel does.
platform::ui::RectTransform& TopAnchored(GameObject& go, float x, platform::engine::Vector2 size) {
  auto* rect = go.GetComponent<platform::ui::RectTransform>();
  if (rect == nullptr) rect = go.AddComponent<platform::ui::RectTransform>();
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({x, kCounterTop});
  return *rect;
}

// Builds one counter of the top row for any text type with these label methods. Raycasts are
// switched off so that the number does not take touches meant for what lies under it.
template <typename T>
T* CounterText(GameObject& parent, const char* name, float x) {
  GameObject* go = GameObject::Create(name, &parent);
  TopAnchored(*go, x, {300, 60});
  auto* text = go->AddComponent<T>();
  text->LabelRect().SetSizeDelta({300, 60});
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(40);
  return text;
}

// A placeholder's name in the kit's small text, so it fits a side button's cell.
void SmallLabel(PlaceholderButton& button) {
  // A button without an inner button, text or kit style is left as it is.
  if (CommonButton* common = button.Button(); common != nullptr && common->ButtonText() != nullptr)
    if (auto* style = common->ButtonText()->GetGameObject().GetComponent<Kit::LabelStyle>())
      style->SetStyle(Kit::TextStyle::Small);
}

// Creates a controller whose icons fly to the given target. The target may be null here, for
// instance when the bar or a side button was not built. The object's name matters for the
// controllers kept in targetIcons_, because IconController finds them by it.
MoveUIIconController* Icons(GameObject& parent, const char* name, GameObject* target) {
  auto* icons = GameObject::Create(name, &parent)->AddComponent<MoveUIIconController>();
  icons->SetTargetPosition(target);
  return icons;
}

}  // namespace

// The queue exists from the start: the channels take it in their Initialize, before the HUD's.
UIManager::UIManager() : taskDialogManager_(std::make_unique<TaskDialogManager>()) {}
// Defined here because destroying the unique_ptr needs the complete TaskDialogManager type, which
// this file includes.
UIManager::~UIManager() = default;

// The calls depend on each other as well as on the drawing order: the notice dialog is needed by
// the special moves and the channel bar, and the icon flights at the end need the counters'
// container, the bar's buttons and the side buttons. Moving a step can therefore change both what
// covers what and which targets are found.
void UIManager::Build() {
  GameObject& go = GetGameObject();
  // Drawn in this order: the fade over the field, the battle widgets, the counters, the
  // side buttons, the bar, then the dialogs and the notice over everything.
  BuildBattleWidgets(go);
  // Also creates the "IconControllers" object that is looked up by name near the end of Build.
  BuildCounters(go);
  BuildBanners(go);
  // The side buttons lie under the channel screens, which the scene puts under the bar.
  BuildSideButtons(go);
  iconManager_ = go.AddComponent<ItemStatusIconControllerManager>();
  // Created this early because the next widgets take its pointer; the last line of Build lifts it
  // over the siblings made after it.
  noticeDialog_ = NoticeDialog::Create(&go);
  // The special-move row and the speed-up button, drawn over the side buttons.
  specialMoves_ = SpecialMoveButtonController::Create(&go, noticeDialog_.Get());
  speedUpButton_ = SpeedUpButton::Create(&go);
  // Both just over the level-up channel's top, which covers the lower screen: the row
  // smaller on the left, the speed-up button on the right.
  if (SpecialMoveButtonController* moves = specialMoves_.Get()) {
    GameObject& row = moves->GetGameObject();
    auto* rect = row.GetComponent<platform::ui::RectTransform>();
    // Re-anchors the row to the bottom centre while keeping the size its own Create gave it; 960
    // by 160 is used if it has no rect.
    platform::ui::Node(row).Box(rect != nullptr ? rect->SizeDelta() : platform::engine::Vector2{960, 160},
                                {-150, BattleRowBottom}, {0.5f, 0});
    row.GetTransform().SetLocalScale({SpecialMoveRowScale, SpecialMoveRowScale, 1});
  }
  if (SpeedUpButton* speedUp = speedUpButton_.Get()) {
    GameObject& button = speedUp->GetGameObject();
    auto* rect = button.GetComponent<platform::ui::RectTransform>();
    platform::ui::Node(button).Box(rect != nullptr ? rect->SizeDelta() : platform::engine::Vector2{220, 120},
                                   {400, BattleRowBottom}, {0.5f, 0});
  }
  // The defeat screen over the battle widgets, the side buttons and the battle row (its
  // advice stands where the row does), under the channel screens.
  BuildHeroDeadDialog(go);
  // Has to exist before the flights below, which ask it for the buttons they aim at.
  channelBar_ = ChannelButtonManager::Create(&go, noticeDialog_.Get());
  // The bottom margin under the channel screens, where the bar stands; held for the
  // screens that keep clear of it, drawn and hit by nothing.
  platform::ui::Node::Under(&go, "BottomSpace")
      .Anchors({0, 0}, {1, 0})
      .Pivot({0.5f, 0})
      .Size({0, BottomSpaceHeight})
      .At({0, 0})
      .Into(bottomSpace_);
  // The dialogs' common parent, also given to the task queue and to the dialogs created later in
  // Initialize. Keeping them under one object lets a single SetAsLastSibling lift them over the
  // HUD together.
  GameObject* layer = GameObject::Create("DialogLayer", &go);
  platform::ui::Stretch(*layer->AddComponent<platform::ui::RectTransform>());
  dialogParent_ = layer;
  itemRewardDialog_ = ItemRewardDialog::Create(layer);
  // Hidden straight after creation; it is initialised later, in InitializeDialogs.
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get()) dialog->GetGameObject().SetActive(false);
  BuildDialogs(*layer);
  // The flights to the bar's buttons and the side buttons (the counters have theirs).
  if (GameObject* flights = go.FindChild("IconControllers")) {
    ChannelButtonManager* bar = channelBar_.Get();
    const auto barButton = [bar](ChannelType type) { return bar != nullptr ? bar->GetButton(type) : nullptr; };
    // Resolves a side button by its object name, so BuildSideButtons must have registered the
    // button by now.
    const auto sideObject = [this](const char* name) -> GameObject* {
      PlaceholderButton* button = SideButton(name);
      return button != nullptr ? &button->GetGameObject() : nullptr;
    };
    // The first string of a pair is the key InitializeIconRouting uses with IconController, and
    // the second is the flight's target. Renaming a controller here without changing that lookup
    // would leave its items unrouted.
    for (auto [name, target] : std::initializer_list<std::pair<const char*, GameObject*>>{
             {"HeroIcons", barButton(ChannelType::HeroStatus)},
             {"ComradeIcons", barButton(ChannelType::ComradeStatus)},
             {"DungeonIcons", barButton(ChannelType::Dungeon)},
             {"OtherIcons", barButton(ChannelType::Other)},
             {"RankingIcons", sideObject("RankingBattleButton")},
             {"PassIcons", sideObject("PassButton")}})
      targetIcons_.emplace_back(Icons(*flights, name, target));
    // Kept apart from targetIcons_: sacred boxes are sent through FlySacredBox with a rarity name,
    // not through the routing by item id.
    sacredBoxIcons_ = Icons(*flights, "SacredBoxIcons", barButton(ChannelType::HeroStatus));
  }
  // Siblings drawn later cover earlier ones, so the dialog layer goes last and the notice after
  // it. Swapping the two would put notices under the dialogs.
  layer->SetAsLastSibling();
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->GetGameObject().SetAsLastSibling();
}

// Creates the dialogs without data; InitializeDialogs later gives them the player and registers
// them. Creation order is also sibling order, so among these a later one is drawn over an earlier
// one. Some of them are handed to others during initialisation, which works because they already
// exist by then.
void UIManager::BuildDialogs(GameObject& layer) {
  guardianGachaDialog_ = GuardianGachaDialog::Create(&layer);
  canningDialog_ = CanningDialog::Create(&layer);
  questDialog_ = QuestDialog::Create(&layer);
  deliveryItemDialog_ = DeliveryItemDialog::Create(&layer);
  offlineRewardDialog_ = OfflineRewardDialog::Create(&layer);
  rankingBattleDialog_ = RankingBattle::RankingBattleDialog::Create(&layer);
  passDialog_ = PassDialog::Create(&layer);
  messageDialog_ = MessageDialog::Create(&layer);
  menuDialog_ = MenuDialog::Create(&layer);
  itemLotteryManager_ = GameObject::Create("ItemLotteryManager", &layer)->AddComponent<ItemLotteryManager>();
  dungeonDialog_ = DungeonDialog::Create(&layer);
  itemStatusDialogManager_ =
      GameObject::Create("ItemStatusDialogManager", &layer)->AddComponent<ItemStatusDialogManager>();
  skillDetailDialogManager_ =
      GameObject::Create("SkillDetailDialogManager", &layer)->AddComponent<SkillDetailDialogManager>();
  cosBoutiqueDialog_ = MainGame::UI::CosBoutiqueDialog::Create(&layer);
}

// Fills both grids, then adds badges and timed texts to the finished buttons. The badge and text
// helpers find their button by name, so they have to come after the buttons are placed. Within a
// grid the creation order is the sibling order.
void UIManager::BuildSideButtons(GameObject& hud) {
  // Two grids in the battle area between the counters and the level-up channel, which
  // would cover anything lower; each packs its shown buttons from its edge inward.
  const auto column = [&hud](const char* name, SideButtonColumn::Edge edge) {
    // Serves as the horizontal anchor: 0 ties the grid to the left screen edge, 1 to the right.
    const float x = edge == SideButtonColumn::Edge::Left ? 0.0f : 1.0f;
    // Spacing lies between cells, hence one gap fewer than cells: 2 x 160 + 1 x 6 = 326 wide, and
    // 4 x 80 + 3 x 8 = 344 high.
    const float width = SideButtonColumns * SideButtonCell.x + (SideButtonColumns - 1) * SideButtonSpacing.x;
    const float height = SideButtonRows * SideButtonCell.y + (SideButtonRows - 1) * SideButtonSpacing.y;
    GameObject* go = GameObject::Create(name, &hud);
    // The inset points inward on both sides: +16 from the left edge, -16 from the right. The top
    // offset is negative because it is measured down from the upper edge.
    platform::ui::Node(*go).Box({width, height}, {x > 0 ? -SideButtonInset : SideButtonInset, -SideButtonTop}, {x, 1});
    go->AddComponent<SideButtonColumn>()->Set(edge, SideButtonCell, SideButtonSpacing, SideButtonRows);
    return go;
  };
  GameObject* left = column("LeftButtons", SideButtonColumn::Edge::Left);
  GameObject* right = column("RightButtons", SideButtonColumn::Edge::Right);
  // Registers a button so that SideButton can find it by name. A button left out here could not be
  // shown, hidden, badged or wired through that lookup. Null is accepted, since the callers pass
  // on what the factories returned.
  const auto place = [this](PlaceholderButton* button) {
    if (button == nullptr) return;
    SmallLabel(*button);
    sideButtons_.emplace_back(button);
  };
  for (const char* name : {"OfflineRewardButton", "CanningButton", "QuestButton"})
    place(PlaceholderButton::Build(left, name));
  deliveryItemBox_ = DeliveryItemBox::Create(left);
  // The delivery box is itself a placeholder button, so it joins the same list and is shown and
  // hidden by its name like the others.
  place(deliveryItemBox_.Get());
  // The costume mission's button opens the boutique (InitializeDialogs wires it).
  for (const char* name : {"BeginnerQuestButton", "LoginBonusButton", "CostumeMissionButton"})
    place(PlaceholderButton::Build(left, name));
  for (const char* name : {"MenuButton", "MessageButton", "PassButton"}) place(PlaceholderButton::Build(right, name));
  rankingBattleButton_ = RankingBattle::RankingBattleButton::Create(right);
  place(rankingBattleButton_.Get());
  guardianGachaButton_ = TopGuardianGachaButton::Create(right);
  place(guardianGachaButton_.Get());
  place(PlaceholderButton::Build(right, "BrambkitsClubDiscountButton"));
  limitedAdSkipIcon_ = LimitedAdSkipIcon::Create("LimitedAdSkipIcon", right);
  if (LimitedAdSkipIcon* mark = limitedAdSkipIcon_.Get()) {
    auto* element = mark->GetGameObject().AddComponent<platform::ui::LayoutElement>();
    // The cell height is used for both sides, which makes the mark an 80 by 80 square instead of a
    // full 160-wide cell.
    element->SetPreferredWidth(SideButtonCell.y);
    element->SetPreferredHeight(SideButtonCell.y);
  }
  // The main mission, too wide for a cell, stands between the two grids.
  missionButton_ = MissionButton::Create(&hud);
  if (MissionButton* mission = missionButton_.Get())
    platform::ui::Node(mission->GetGameObject()).Box({360, 110}, {0, -SideButtonTop}, {0.5f, 1});
  // Registered for the name lookup although it stands outside the two grids.
  place(missionButton_.Get());

  // Badges at the buttons' top right corners, timed texts under them.
  const auto badge = [this](const char* button, const char* name) -> NoticeIcon* {
    // Yields null if the button is missing. The badge handle then stays empty, and the setters
    // that use these badges test for that before touching them.
    PlaceholderButton* owner = SideButton(button);
    if (owner == nullptr) return nullptr;
    NoticeIcon* icon = NoticeIcon::Create(name, &owner->GetGameObject());
    platform::ui::Node(icon->GetGameObject()).Box({48, 48}, {-8, -8}, {1, 1});
    return icon;
  };
  offlineRewardIcon_ = badge("OfflineRewardButton", "OfflineRewardIcon");
  canningNoticeIcon_ = badge("CanningButton", "CanningNoticeIcon");
  messageNoticeIcon_ = badge("MessageButton", "MessageNoticeIcon");
  menuButtonNoticeIcon_ = badge("MenuButton", "MenuButtonNoticeIcon");
  beginnerQuestNoticeIcon_ = badge("BeginnerQuestButton", "BeginnerQuestNoticeIcon");
  // Adds a small text under a named button, with raycasts off so that it does not catch the
  // button's touches. A missing button gives null, and the clock callbacks check their text before
  // writing.
  const auto timeText = [this](const char* button, const char* name) -> TextEx* {
    PlaceholderButton* owner = SideButton(button);
    if (owner == nullptr) return nullptr;
    TextEx* text = nullptr;
    platform::ui::Node::Under(&owner->GetGameObject(), name)
        .Box({200, 40}, {0, -4}, {0.5f, 0})
        .With<TextEx>([](TextEx& t) {
          t.SetFontSize(24);
          t.GetTextLabelEx().SetRaycastTarget(false);
        })
        .Into(text);
    return text;
  };
  beginnerDayText_ = timeText("BeginnerQuestButton", "BeginnerDayText");
  clubRemainingText_ = timeText("BrambkitsClubDiscountButton", "RemainingText");
  passLimitText_ = timeText("PassButton", "PassLimitText");
  if (PlaceholderButton* pass = SideButton("PassButton")) {
    ItemIcon* guardian = ItemIcon::Create("PassGuardianIcon", &pass->GetGameObject(), 64);
    platform::ui::Node(guardian->GetGameObject()).Box({64, 64}, {8, -8}, {0, 1});
    // Stays hidden until InitializeTimedButtons has seen whether the pass is still running.
    guardian->GetGameObject().SetActive(false);
    passGuardianIcon_ = guardian;
  }
}

// Finds a flight controller by its object's name, skipping handles whose object is gone. Null is a
// normal answer: route ignores it, and the table loops in InitializeIconRouting are skipped for
// it.
MoveUIIconController* UIManager::IconController(std::string_view name) const {
  for (const auto& handle : targetIcons_)
    if (MoveUIIconController* icons = handle.Get(); icons != nullptr && icons->GetGameObject().Name() == name)
      return icons;
  return nullptr;
}

// A linear search that returns the first living button with this object name, so names in the list
// should stay unique. Dead handles are skipped. Null means that the button was not built or is
// already destroyed, and callers test for it.
PlaceholderButton* UIManager::SideButton(std::string_view name) const {
  for (const auto& handle : sideButtons_)
    if (PlaceholderButton* button = handle.Get(); button != nullptr && button->GetGameObject().Name() == name)
      return button;
  return nullptr;
}

// Works in three steps: dialogs are initialised and collected, the list goes to the queue in one
// call, and then the buttons get their click handlers. The queue must already be initialised, and
// the timed buttons started at the end add further dialogs to it. A dialog that was not created is
// skipped.
void UIManager::InitializeDialogs(PlayerDataManager& player) {
  ItemStatusIconControllerManager* icons = iconManager_.Get();
  TaskDialogManager& queue = *taskDialogManager_;
  // The fixed dialogs of the queue, in their table's order.
  std::vector<std::pair<DialogType, ITaskDialog*>> list;
  // Null dialogs are dropped here, so the queue receives no empty entries and call sites such as
  // the ad reward one need no test of their own.
  const auto add = [&list](DialogType type, ITaskDialog* dialog) {
    if (dialog != nullptr) list.emplace_back(type, dialog);
  };
  if (GuardianGachaDialog* d = guardianGachaDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::GuardianGacha, d);
  }
  if (CanningDialog* d = canningDialog_.Get()) {
    d->Initialize(player.GetCanningController(), player.GetBastetBenefitsController(), player.GetUserStatusManager());
    add(DialogType::Canning, d);
  }
  if (QuestDialog* d = questDialog_.Get()) {
    // The ad-skip offers: the shop's special tab at shop group 9.
    constexpr int kSpecialTab = 2, kAdSkipGroup = 9;
    // The callback keeps a handle to the bar and resolves it when it runs, so it does nothing if
    // the bar has been destroyed meanwhile.
    d->Initialize(player, icons, [bar = channelBar_] {
      if (ChannelButtonManager* alive = bar.Get()) alive->ForceChangeChannel(ChannelType::Shop, kSpecialTab, kAdSkipGroup);
    });
    add(DialogType::Quest, d);
  }
  if (DeliveryItemDialog* d = deliveryItemDialog_.Get()) {
    // The dialog restarts the delivery box's timer through this callback. It holds a handle to the
    // box, not a pointer, so it can outlive the box.
    d->Initialize(icons, player.GetItemStatusController(), player.GetCostumeStatusController(), [box = deliveryItemBox_] {
      if (DeliveryItemBox* alive = box.Get()) alive->ResetTime();
    });
    add(DialogType::Delivery, d);
  }
  if (OfflineRewardDialog* d = offlineRewardDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Offline, d);
    // One object supplies two queue entries: the offline dialog owns the ad reward dialog, and
    // that one is registered under its own type.
    add(DialogType::OfflineAd, d->AdRewardDialog());
  }
  if (RankingBattle::RankingBattleDialog* d = rankingBattleDialog_.Get()) {
    // Set before Initialize, so the dialog already has the item dialogs when it binds the player.
    // The pass dialog below follows the same order.
    d->SetItemStatusDialogs(itemStatusDialogManager_.Get());
    d->Initialize(player);
    add(DialogType::Ranking, d);
  }
  if (PassDialog* d = passDialog_.Get()) {
    d->SetDialogs(itemRewardDialog_.Get(), itemStatusDialogManager_.Get());
    d->Initialize(player, icons);
    add(DialogType::Pass, d);
    // The purchase dialog belongs to the pass dialog, so it is reached through it, initialised
    // separately and queued under its own type.
    if (PremiumPassPurchaseDialog* premium = d->GetPremiumPassPurchaseDialog()) {
      premium->Initialize(player);
      add(DialogType::PremiumPassPurchase, premium);
    }
  }
  if (MessageDialog* d = messageDialog_.Get()) {
    d->Initialize(player, icons, itemRewardDialog_.Get());
    add(DialogType::Message, d);
  }
  if (MenuDialog* d = menuDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Menu, d);
  }
  if (ItemLotteryManager* d = itemLotteryManager_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Lot, d);
  }
  // The pass dialog above already received this dialog as a pointer, before this Initialize. It
  // therefore must not be used there until the setup here is finished.
  if (ItemRewardDialog* d = itemRewardDialog_.Get()) d->Initialize(player);
  add(DialogType::ItemReward, itemRewardDialog_.Get());
  if (DungeonDialog* d = dungeonDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Dungeon, d);
  }
  // The defeat screen needs no initialisation here: Initialize has already done it before calling
  // this method.
  add(DialogType::HeroDead, heroDeadDialog_.Get());
  if (ItemStatusDialogManager* d = itemStatusDialogManager_.Get()) {
    d->Initialize(player);
    add(DialogType::ItemStatus, d);
  }
  if (SkillDetailDialogManager* d = skillDetailDialogManager_.Get()) {
    d->Initialize(&player, itemStatusDialogManager_.Get());
    add(DialogType::SkillDetail, d);
  }
  if (MainGame::UI::CosBoutiqueDialog* d = cosBoutiqueDialog_.Get()) {
    d->Initialize(player, icons, itemRewardDialog_.Get());
    add(DialogType::CosBoutique, d);
  }
  // A single call passes the whole list, keeping the order in which add collected it.
  queue.AddDialog(list);

  // The side buttons open their dialogs at once, not through the queue.
  const auto opens = [this](const char* name, auto dialog) {
    if (PlaceholderButton* button = SideButton(name); button != nullptr && button->Button() != nullptr)
      button->Button()->SetClick([dialog] {
        if (auto* alive = dialog.Get()) alive->OpenDialog();
      });
  };
  // Unlike the buttons wired below, this one asks the queue to open its dialog, and the queue runs
  // the passed function on it. The test covers clicks that come after ReleaseQueue has destroyed
  // the queue.
  if (PlaceholderButton* button = SideButton("CostumeMissionButton"); button != nullptr && button->Button() != nullptr)
    button->Button()->SetClick([this] {
      if (TaskDialogManager* q = taskDialogManager_.get())
        q->OpenDialog<MainGame::UI::CosBoutiqueDialog>(DialogType::CosBoutique,
                                                       [](MainGame::UI::CosBoutiqueDialog* d) { d->OpenDialog(); });
    });
  opens("OfflineRewardButton", offlineRewardDialog_);
  opens("CanningButton", canningDialog_);
  opens("QuestButton", questDialog_);
  opens("MenuButton", menuDialog_);
  opens("MessageButton", messageDialog_);
  opens("PassButton", passDialog_);
  opens("TopGuardianGachaButton", guardianGachaDialog_);
  // The box reports an item type and an amount when it is used, and both are passed on to the
  // delivery dialog. The dialog in turn resets the box's time through the callback set above.
  if (DeliveryItemBox* box = deliveryItemBox_.Get())
    box->Initialize(player.GetStageDataController(), [dialog = deliveryItemDialog_](ItemType type, const NumeralEx& count) {
      if (DeliveryItemDialog* alive = dialog.Get()) alive->OpenDialog(type, count);
    });
  // Opened from the button there is no finished battle to report, so the score is null and the
  // high score zero. The battle flow uses the same method with real values.
  if (RankingBattle::RankingBattleButton* ranking = rankingBattleButton_.Get()) {
    ranking->Initialize(player.GetRankingBattleDataController());
    if (ranking->Button() != nullptr)
      ranking->Button()->SetClick([this] { OpenRankingBattleDialog(nullptr, NumeralEx(0)); });
  }
  if (TopGuardianGachaButton* gacha = guardianGachaButton_.Get())
    gacha->Initialize(player.GetReincarnationController(), player.GetStageDataController(),
                      player.GetGachaDataController().GetGuardianGachaData());
  if (MissionButton* mission = missionButton_.Get()) mission->Initialize(player, icons);

  InitializeSideButtons(player);
  InitializeTimedButtons(player);
  // Computes visibility once for the present state; the listener on the next line repeats it when
  // the highest stage changes. Without the first call the buttons would keep their built state
  // until then.
  SetScreenButton();
  maxStageListener_ = player.GetStageDataController().OnChangeMaxStage.Add([this] { SetScreenButton(); });
}

// Follows one pattern: subscribe, register the matching removal with OnRelease, then call the
// setter once so that the badge is right before the first event. A new listener here needs its own
// removal, because the player's controllers are not owned by this HUD.
void UIManager::InitializeSideButtons(PlayerDataManager& player) {
  // Offline rewards: the badge and the look follow the two claims.
  OfflineRewardController& offline = player.GetOfflineRewardController();
  // Three events share one handler. The loop variable is a pointer and is copied into the removal,
  // so each removal acts on its own event and id.
  for (Callbacks<>* event : {&offline.OnPossibleOfflineReward, &offline.OnPossibleAdOfflineReward, &offline.OnGetReward}) {
    const int64_t id = event->Add([this] {
      SetScreenButton();
      SetOfflineBadge();
    });
    OnRelease([event, id] { event->Remove(id); });
  }
  SetOfflineBadge();
  // Can boosts: the badge and the grey look follow the boosts.
  CanningController& canning = player.GetCanningController();
  const int64_t canId = canning.OnChangeActiveStatus.Add([this] { SetCanningBadge(); });
  OnRelease([&canning, canId] { canning.OnChangeActiveStatus.Remove(canId); });
  SetCanningBadge();
  // The mailbox badge, also after an ad video (a message may reward one).
  MessageDataManager& messages = player.GetMessageDataManager();
  const uint64_t messageId = messages.OnChangeStatus().Connect([this] { SetMessageBadge(); });
  OnRelease([&messages, messageId] { messages.OnChangeStatus().Disconnect(messageId); });
  if (AdManager* ads = AppRootAd()) {
    // The ad manager comes from the application root, not from the player data, so its listener is
    // taken off separately and only if the manager exists.
    const uint64_t adId = ads->OnCompletedAdVideo().Connect([this] { SetMessageBadge(); });
    OnRelease([ads, adId] { ads->OnCompletedAdVideo().Disconnect(adId); });
  }
  SetMessageBadge();
  // The ranking battle button appears when its content unlocks.
  platform::engine::Handle<UIManager> self = this;
  // No removal is registered for this callback, so it captures a handle and checks it instead of
  // relying on this.
  player.ReleaseCallback(ReleaseContentDefine::RankingBattleContent, [self] {
    if (UIManager* hud = self.Get()) hud->SetRankingBattleButton();
  });
  SetRankingBattleButton();
  if (LimitedAdSkipIcon* mark = limitedAdSkipIcon_.Get())
    mark->SetData(player.GetUserStatusManager().GetData(SpecialStatusType::AdSkip));
  InitializeLoginBonus(player);
}

// The button looks available while either claim, the plain one or the ad one, is open; otherwise
// the badge goes and the picture turns gray. The player check makes a late call after ReleaseQueue
// harmless.
void UIManager::SetOfflineBadge() {
  if (player_ == nullptr) return;
  const OfflineRewardController& offline = player_->GetOfflineRewardController();
  const bool possible = offline.IsPossibleOfflineReward() || offline.IsPossibleAdOfflineReward();
  if (NoticeIcon* icon = offlineRewardIcon_.Get()) icon->SetActive(possible);
  if (PlaceholderButton* button = SideButton("OfflineRewardButton"))
    if (auto* image = button->GetGameObject().GetComponent<platform::ui::Image>())
      image->SetMaterial(possible ? std::string() : std::string(GrayMaterial));
}

// Sums up the boosts in three flags. With one boost running and another idle but free, all is
// false, any and free are true: the badge is the normal one and the button keeps its colour. With
// the idle one not free, the badge becomes the movie kind. Null entries are passed over, and an
// empty list gives no badge and a gray button.
void UIManager::SetCanningBadge() {
  if (player_ == nullptr) return;
  bool all = true, any = false, free = false;
  for (const auto& [type, data] : player_->GetCanningController().CanningDataList()) {
    if (data == nullptr) continue;
    const bool running = data->IsValidity();
    all = all && running;
    any = any || running;
    free = free || data->IsFree();
  }
  if (NoticeIcon* icon = canningNoticeIcon_.Get())
    icon->SetActive(all ? NoticeIcon::NoticeType::None : free ? NoticeIcon::NoticeType::Normal : NoticeIcon::NoticeType::Movie);
  if (PlaceholderButton* button = SideButton("CanningButton"))
    if (auto* image = button->GetGameObject().GetComponent<platform::ui::Image>())
      image->SetMaterial(any ? std::string() : std::string(GrayMaterial));
}

void UIManager::SetMessageBadge() {
  if (player_ == nullptr) return;
  if (NoticeIcon* icon = messageNoticeIcon_.Get()) icon->SetActive(player_->GetMessageDataManager().IsActiveNoticeIcon());
}

// Sets up three offers that end with time: beginner quests, the club discount and the season pass.
// Each has an ended flag, which keeps its clock callback from working on after the end. The
// callbacks capture controllers by address, so ReleaseQueue disposes of the clocks before the
// player data goes. Without a clock the buttons still get their state, but no countdown runs.
void UIManager::InitializeTimedButtons(PlayerDataManager& player) {
  Utility::UserCommonManager* clock = Utility::GameClock();
  // Negative times are cut to 0, so a tick that arrives just after the end shows zero and not a
  // negative time.
  const auto remaining = [](int64_t seconds, int32_t size) {
    return fmt::format(fmt::runtime(ScriptLocalization::Common::More()),
                       Utility::UserCommonManager::GetTimeText(std::max<int64_t>(seconds, 0), size));
  };
  PlaceholderButton* beginnerButton = SideButton("BeginnerQuestButton");
  QuestDataController& quests = player.GetQuestDataController();
  if (quests.IsBeginnerQuestEnd()) {
    // SetScreenButton reads this flag too; hiding the button alone would not last, because the
    // next stage change would show it again.
    beginnerEnded_ = true;
    if (beginnerButton != nullptr) beginnerButton->GetGameObject().SetActive(false);
  } else {
    if (clock != nullptr)
      beginnerClock_ = clock->NowTime().Subscribe([this, &quests, remaining](const int64_t& now) {
        if (beginnerEnded_) return;
        if (TextEx* text = beginnerDayText_.Get()) text->SetRichText(remaining(quests.BeginnerQuestEndTime() - now, 14));
      });
    // The dialog is created only while the quests still run, so a player who has finished them
    // carries neither the dialog nor its listener.
    BeginnerQuestDialog* dialog = BeginnerQuestDialog::Create(dialogParent_.Get());
    beginnerQuestDialog_ = dialog;
    // Moved to the back of the layer: the dialogs made in BuildDialogs are then drawn over this
    // one, although it is created after them.
    dialog->GetGameObject().SetAsFirstSibling();
    dialog->GetGameObject().SetActive(false);
    // Connected before Initialize, so the badge is known when the dialog binds the player's
    // quests.
    dialog->AddConnectNoticeIcon(beginnerQuestNoticeIcon_.Get());
    dialog->Initialize(player, iconManager_.Get(), taskDialogManager_.get());
    if (beginnerButton != nullptr && beginnerButton->Button() != nullptr)
      beginnerButton->Button()->SetClick([d = beginnerQuestDialog_] {
        if (BeginnerQuestDialog* alive = d.Get()) alive->OpenDialog();
      });
    // The end can arrive while the HUD is up. The flag goes first, so neither a clock tick nor
    // SetScreenButton brings the offer back.
    const int64_t endId = quests.OnEndBeginnerQuest.Add([this] {
      beginnerEnded_ = true;
      if (PlaceholderButton* button = SideButton("BeginnerQuestButton")) button->GetGameObject().SetActive(false);
    });
    OnRelease([&quests, endId] { quests.OnEndBeginnerQuest.Remove(endId); });
    // Added on its own, since the fixed list has already gone to the queue by now.
    taskDialogManager_->AddDialog(DialogType::BeginnerQuest, dialog);
  }

  // The club discount offer stands only when it may be bought at the start; once it may
  // not, its button goes for the rest of the scene.
  PlaceholderButton* clubButton = SideButton("BrambkitsClubDiscountButton");
  UserStatusManager& user = player.GetUserStatusManager();
  // The shop row names two flag items, one that permits the purchase and one that forbids it.
  // Without a row both stay null, and the first test of the condition below ends the check before
  // the null row is read.
  ShopData* club = player.GetShopDataController().GetShopData(ShopItemType::GourmetClub_Discount);
  SpecialStatusData* possible = club != nullptr ? user.GetData(club->PossibleBuyFlagItemId()) : nullptr;
  SpecialStatusData* impossible = club != nullptr ? user.GetData(club->ImpossibleBuyFlagItemId()) : nullptr;
  if (club == nullptr || club->IsNoneData() || !club->IsPossibleBuy(possible, impossible)) {
    clubEnded_ = true;
    if (clubButton != nullptr) clubButton->GetGameObject().SetActive(false);
  } else {
    if (clock != nullptr)
      clubClock_ = clock->NowTime().Subscribe([this, club, possible, impossible, remaining](const int64_t&) {
        if (clubEnded_) return;
        // Tested on each tick, because the flags can change while the HUD is open. Setting
        // clubEnded_ makes the later ticks return at once.
        if (!club->IsPossibleBuy(possible, impossible)) {
          clubEnded_ = true;
          if (PlaceholderButton* button = SideButton("BrambkitsClubDiscountButton")) button->GetGameObject().SetActive(false);
          return;
        }
        if (TextEx* text = clubRemainingText_.Get())
          text->SetRichText(remaining(possible != nullptr ? possible->RemainingTime() : 0, 14));
      });
    // Only a factory is registered here, in contrast to the beginner dialog: the dialog is
    // requested from the queue when the button is pressed.
    taskDialogManager_->AddPrefabDialog(DialogType::BrambkitsClubDiscount, [](GameObject* parent) -> ITaskDialog* {
      return BrambkitClubDiscountDialog::Create(parent);
    });
    PlayerDataManager* owner = &player;
    if (clubButton != nullptr && clubButton->Button() != nullptr)
      clubButton->Button()->SetClick([this, owner] {
        // The click can come after ReleaseQueue has dropped the queue, so that is tested before
        // use.
        if (!taskDialogManager_) return;
        // The passed function places the dialog at the back of its parent and gives it the player.
        // OpenDialog comes after the call, when that setup is done, and is skipped if no dialog
        // was returned.
        auto* dialog = taskDialogManager_->GetPrefabDialog<BrambkitClubDiscountDialog>(
            DialogType::BrambkitsClubDiscount, [this, owner](BrambkitClubDiscountDialog* made) {
              made->GetGameObject().SetAsFirstSibling();
              made->Initialize(*owner, itemStatusDialogManager_.Get());
            });
        if (dialog != nullptr) dialog->OpenDialog();
      });
  }

  // The season pass's remaining time; its end takes the button away.
  PassController& pass = player.GetPassController();
  ItemIcon* guardian = passGuardianIcon_.Get();
  // BuildSideButtons left the icon hidden; it appears here for a running pass and gets its data
  // just below.
  if (guardian != nullptr) guardian->GetGameObject().SetActive(!pass.IsEnd());
  if (pass.IsEnd()) {
    passEnded_ = true;
    if (TextEx* text = passLimitText_.Get()) text->GetGameObject().SetActive(false);
  } else if (guardian != nullptr) {
    guardian->SetData(player.GetItemStatusData(pass.PassGuardianId()));
  }
  if (!pass.IsEnd() && clock != nullptr) {
    passClock_ = clock->NowTime().Subscribe([this, &pass, remaining](const int64_t& now) {
      if (passEnded_) return;
      TextEx* text = passLimitText_.Get();
      // The first tick after the end sets the flag, hides the text and lets SetPassButton remove
      // the button, which it does because it asks IsEnd itself. Later ticks stop at the flag.
      if (pass.IsEnd()) {
        passEnded_ = true;
        if (text != nullptr) text->GetGameObject().SetActive(false);
        SetPassButton();
        return;
      }
      // Both times are in seconds: an end at 1000 and a clock at 940 leave 60 to format.
      if (text != nullptr) text->SetText(remaining(pass.EndTime() - now, 0));
    });
  }
}

// Once the login bonus is complete, neither the dialog nor the listener is created;
// SetScreenButton hides the button by the same test. Otherwise the button opens the dialog
// directly, while a status change starts the check that goes through the queue.
void UIManager::InitializeLoginBonus(PlayerDataManager& player) {
  UserStatusManager& user = player.GetUserStatusManager();
  if (user.IsCompleteLoginBonus()) return;
  LoginBonusDialog* dialog = LoginBonusDialog::Create(dialogParent_.Get(), &user);
  loginBonusDialog_ = dialog;
  dialog->GetGameObject().SetAsFirstSibling();
  dialog->Initialize(player, itemRewardDialog_.Get(), itemStatusDialogManager_.Get());
  dialog->GetGameObject().SetActive(false);
  if (PlaceholderButton* button = SideButton("LoginBonusButton"); button != nullptr && button->Button() != nullptr)
    button->Button()->SetClick([d = loginBonusDialog_] {
      if (LoginBonusDialog* alive = d.Get()) alive->OpenDialog(false, nullptr);
    });
  // A change of status can complete the bonus, so visibility is recomputed before the check
  // starts. The check is a coroutine because it waits for dialogs; the callback itself returns at
  // once.
  const int64_t id = user.OnChangeLoginBonusStatus.Add([this] {
    SetScreenButton();
    platform::async::StartCoroutine(*this, LoginBonusCheck());
  });
  OnRelease([&user, id] { user.OnChangeLoginBonusStatus.Remove(id); });
  taskDialogManager_->AddDialog(DialogType::LoginBonus, dialog);
}

// Waits for the login bonus first and opens the notices only if that reported something shown, so
// the two do not appear together. Both guards are needed because ReleaseQueue clears the player
// and the queue.
platform::async::Sequence UIManager::LoginBonusCheck() {
  if (player_ == nullptr || !taskDialogManager_) co_return;
  UserStatusManager& user = player_->GetUserStatusManager();
  const bool shown = co_await user.CheckLoginBonus(*player_, *taskDialogManager_);
  if (shown) co_await user.OpenNoticeDataAsync(true);
}

// Recomputes visibility from the present state instead of toggling it, so repeated calls do no
// harm. It is called once at the start, then on a new highest stage, on offline reward events and
// on login bonus changes. The pass and ranking buttons have their own setters, since they also
// depend on the battle type.
void UIManager::SetScreenButton() {
  if (player_ == nullptr) return;
  const int32_t maxStage = player_->GetStageDataController().MaxStageId();
  const bool reincarnated = player_->GetReincarnationController().IsReincarnation();
  const auto show = [this](const char* name, bool shown) {
    if (PlaceholderButton* button = SideButton(name)) button->GetGameObject().SetActive(shown);
  };
  show("CanningButton", maxStage >= ReleaseContentDefine::Canning);
  show("QuestButton", maxStage >= ReleaseContentDefine::Quest);
  show("DeliveryItemBox", maxStage >= ReleaseContentDefine::DeliveryItem);
  show("OfflineRewardButton", maxStage >= ReleaseContentDefine::OfflineReward);
  // A reincarnated player keeps this button even with a highest stage below the threshold; the
  // speed-up button and the menu badge follow the same rule.
  show("MessageButton", maxStage >= ReleaseContentDefine::Message || reincarnated);
  if (SpeedUpButton* speedUp = speedUpButton_.Get())
    speedUp->GetGameObject().SetActive(maxStage >= ReleaseContentDefine::SpeedUp || reincarnated);
  // Both halves are needed: the stage unlocks the button, and the flag keeps it away after the
  // quests have ended.
  show("BeginnerQuestButton", maxStage >= ReleaseContentDefine::BeginnerQuest && !beginnerEnded_);
  show("LoginBonusButton",
       maxStage >= ReleaseContentDefine::LoginBonus && !player_->GetUserStatusManager().IsCompleteLoginBonus());
  // This only locks or unlocks the badge; the menu button itself is not hidden here.
  if (NoticeIcon* menu = menuButtonNoticeIcon_.Get())
    menu->SetLock(maxStage < ReleaseContentDefine::OptionNotice && !reincarnated);
  // Depends on a held mission as well as on the unlocked content, so reaching the stage alone does
  // not show it.
  show("CostumeMissionButton", player_->GetCostumeStatusController().IsHeldMission() &&
                                   player_->IsRelease(ReleaseContentDefine::CostumeContent));
  SetOfflineBadge();
}

// The fade is created first and so lies under the other battle widgets. The boss entrance is made
// a child of the fade's object, which lets the fade play it.
void UIManager::BuildBattleWidgets(GameObject& hud) {
  stageFade_ = StageFade::Create(&hud);
  if (StageFade* fade = stageFade_.Get())
    fade->SetBattleBossAppearanceDirection(BattleBossAppearanceDirection::Create(&fade->GetGameObject()));
  stageGauge_ = StageGauge::Create(&hud);
  battleStatusPanel_ = BattleStatusPanel::Create(&hud);
  combatPoint_ = UICombatPoint::Create(&hud);
}

// Creates the defeat screen and gives it a rig for the hero. If the screen cannot be created, the
// method stops with an empty handle, and OpenHeroDeadDialog then runs its callback directly.
void UIManager::BuildHeroDeadDialog(GameObject& hud) {
  HeroDeadAnimation* dead = HeroDeadAnimation::Create(&hud);
  heroDeadDialog_ = dead;
  if (dead == nullptr) return;
  // The fallen hero under the advice: the hero's costume rig, played by the view.
  GameObject* heroObject = GameObject::Create("HeroAnimation", &dead->GetGameObject());
  auto* rect = heroObject->AddComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({500, 500});
  rect->SetAnchoredPosition({0, 420});
  auto* graphic = heroObject->AddComponent<platform::rig::SkeletonGraphic>();
  // The picture is decoration; with raycasts on it could take touches meant for the dialog.
  graphic->SetRaycastTarget(false);
  auto* view = heroObject->AddComponent<CharacterRigGraphic>();
  view->SetRigGraphic(graphic);
  // Drawn under the stars and the advice.
  heroObject->SetAsFirstSibling();
  // Copies the references, changes one and writes them back, so the ones Create has filled stay in
  // place. Passing a fresh structure would clear them.
  HeroDeadAnimation::References refs = dead->Refs();
  refs.heroAnimation = view;
  dead->SetReferences(refs);
}

// Builds the stage name, the clear banner and the boss challenge button, and leaves them hidden.
// SetStageStatus later shows the name and the button, and StageClearAnimation shows the clear
// banner for as long as it plays.
void UIManager::BuildBanners(GameObject& hud) {
  using platform::ui::Node;
  namespace rig = Data::BattleHudRig;
  // The stage name under the counters; the clear banner over the field.
  Node name = Node::Under(&hud, "StageNameAnimation").Box({900, 90}, {0, -230}, {0.5f, 1});
  name.Child("StageNameText").Fill().With<TextEx>([](TextEx& text) {
    text.SetFontSize(44);
    text.GetTextLabelEx().SetRaycastTarget(false);
  }).Into(stageNameText_);
  name.AddAnimator(rig::StageNameBannerController).Into(stageNameAnimation_);
  name.Active(false);
  Node clear = Node::Under(&hud, "StageClearAnimation").Box({900, 240}, {0, 200});
  clear.AddText("STAGE CLEAR", 96).AddAnimator(rig::StageClearBannerController).Into(stageClearAnimation_);
  clear.Active(false);
  // Not put in the side button list, so it is reached through its own handle and not by
  // SideButton.
  challengeBossButton_ = PlaceholderButton::Build(&hud, "ChallengeBossButton");
  if (PlaceholderButton* button = challengeBossButton_.Get()) {
    // In the battle area just over the channel screens, which would cover it lower down.
    Node(button->GetGameObject()).Box({300, 110}, {0, 1300}, {0.5f, 0});
    SmallLabel(*button);
    // The callback member is read at the moment of the click, so it may be set or replaced after
    // the button was built. Without one, a press does nothing.
    if (CommonButton* common = button->Button())
      common->SetClick([this] {
        if (onChallengeBoss_) onChallengeBoss_();
      });
    button->GetGameObject().SetActive(false);
  }
}

// The animation belongs to the speed-up button, so it is read through that button's references and
// is null when there is no button.
GameSpeedUpAnimation* UIManager::SpeedUpAnimation() const {
  const SpeedUpButton* button = speedUpButton_.Get();
  return button != nullptr ? button->Refs().gameSpeedUpAnimation : nullptr;
}

// Creates the counters first and the flights second, because the flights take the counters'
// objects as targets. The gold, matatabi and gem texts are used here without a null test, so their
// creation must succeed.
void UIManager::BuildCounters(GameObject& hud) {
  GameObject* top = GameObject::Create("Counters", &hud);
  platform::ui::Stretch(*top->AddComponent<platform::ui::RectTransform>());
  // A dark band under the counters, the stage name and its gauge keeps their white
  // texts readable over any field.
  platform::ui::Node::Under(top, "CounterBack")
      .Anchors({0, 1}, {1, 1})
      .Pivot({0.5f, 1})
      .Size({0, 330})
      .At({0, 0})
      .AddImage({}, {0, 0, 0, 0.45f})
      .With<platform::ui::Image>([](platform::ui::Image& image) { image.SetRaycastTarget(false); });
  goldText_ = GoldText::Create("GoldText", top);
  if (GoldText* gold = goldText_.Get()) TopAnchored(gold->GetGameObject(), -340, {300, 60});
  matatabiText_ = CounterText<NumeralText>(*top, "MatatabiText", 0);
  gemText_ = CounterText<IntegerText>(*top, "GemText", 340);
  gemText_->SetNormalStringFlag(true);
  heroLevelPanel_ = HeroLevelPanel::Create("HeroLevelPanel", top);
  // The helper puts the panel at the common counter height of -40; the returned rect is then moved
  // to -120, under the row of numbers.
  if (HeroLevelPanel* level = heroLevelPanel_.Get()) TopAnchored(level->GetGameObject(), 0, {500, 80}).SetAnchoredPosition({0, -120});

  // Build looks this object up by name to add the flights to the bar and the side buttons, so the
  // name must match there.
  GameObject* flights = GameObject::Create("IconControllers", &hud);
  goldIcons_ = Icons(*flights, "GoldIcons", &goldText_->GetGameObject());
  matatabiIcons_ = Icons(*flights, "MatatabiIcons", &matatabiText_->GetGameObject());
  gemIcons_ = Icons(*flights, "GemIcons", &gemText_->GetGameObject());
  // The battle's drops fly to the same two counters, through their own controllers.
  auto* drops = GameObject::Create("BattleDropIcons", flights)->AddComponent<BattleDropIconControllers>();
  // Battle drops get controllers of their own, so their flights are kept apart from those of the
  // rewards even though both end at the same counter.
  drops->battleGoldIconController = Icons(*flights, "BattleGoldIcons", &goldText_->GetGameObject());
  drops->battleMatatabiIconController = Icons(*flights, "BattleMatatabiIcons", &matatabiText_->GetGameObject());
  dropIcons_ = drops;
}

// Binds what Build created, in an order that matters: player_ comes first because the setters
// return early without it, the channel list is stored before the first channel change, and the
// queue is initialised before dialogs are added. It expects Build to have run, since the matatabi
// and gem texts are used directly. For another player ReleaseQueue has to come first, or the old
// listeners stay connected.
void UIManager::Initialize(PlayerDataManager& player, EnemyUnitManager* enemies, BattleSpecialMoveManager* specialMoves,
                           Reference<bool> isBattle, Reference<bool> isPossibleOpenDialog,
                           std::vector<platform::engine::Behaviour*> channelManagerList) {
  player_ = &player;
  isBattle_ = std::move(isBattle);
  channelManagerList_ = std::move(channelManagerList);
  if (ChannelButtonManager* bar = channelBar_.Get()) {
    bar->Initialize(player);
    channelListener_ =
        bar->OnChangeChannel().Connect([this](ChannelType type, int value1, int value2) { OnChangeChannel(type, value1, value2); });
    // Comes after the listener is connected, so the opening change can reach OnChangeChannel and
    // open the first manager.
    bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
  }

  // The counters follow the shown amounts; the saved ones alone leave them still.
  ItemStatusController& items = player.GetItemStatusController();
  if (GoldText* gold = goldText_.Get()) gold->SetGoldStatusData(items.GetItemStatusData(ItemType::Gold));
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi)) {
    // The starting amount is set directly, without an animation; the listener then counts up or
    // down to new amounts over half a second.
    matatabiText_->SetNumeral(NumeralEx(matatabi->Quantity()));
    matatabiListener_ = matatabi->OnChangeGameQuantityCallback.Add([this, matatabi] {
      if (NumeralText* text = matatabiText_.Get()) text->SetNumeralAnimation(NumeralEx(matatabi->Quantity()), 0.5f, 0);
    });
  }
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem)) {
    gemText_->SetInteger(IntegerEx(NumeralEx(gem->Quantity())));
    gemListener_ = gem->OnChangeGameQuantityCallback.Add([this, gem] {
      if (IntegerText* text = gemText_.Get()) text->SetIntegerAnimation(IntegerEx(NumeralEx(gem->Quantity())), 0.5f, 0);
    });
  }

  if (HeroLevelPanel* level = heroLevelPanel_.Get()) level->Initialize(player.GetHeroStatusController());
  // Needs both the widget and the battle's manager; without the manager the row stays
  // uninitialised.
  if (SpecialMoveButtonController* moves = specialMoves_.Get(); moves != nullptr && specialMoves != nullptr)
    moves->Initialize(player.GetSpecialMoveStatusController(), *specialMoves);
  if (UICombatPoint* combat = combatPoint_.Get()) combat->Initialize(player);
  if (BattleStatusPanel* panel = battleStatusPanel_.Get()) {
    // Takes the member and not the parameter, whose content was moved into the member above.
    panel->Initialize(&player.GetDungeonDataController(), &player.GetRankingBattleDataController(), enemies, isBattle_);
    // The callback may have arrived before or after this call: SetBattleTimeUpCallback stores it
    // and also passes it on, so either order works.
    panel->SetTimeUpCallback(onEndBattleTime_);
    panel->ClosePanel();
  }

  // The routes are set before InitializeDialogs hands the icon manager to the dialogs, so a dialog
  // can send items from the start.
  InitializeIconRouting(player);

  if (StageFade* fade = stageFade_.Get()) {
    fade->Initialize(&player);
    fade->StartAnimation(StageFade::FadeAnimation::None, {});
  }
  if (HeroDeadAnimation* dead = heroDeadDialog_.Get()) dead->Initialize(player);
  // The button initialises its own flash.
  if (SpeedUpButton* speedUp = speedUpButton_.Get()) speedUp->Initialize(player.GetUserStatusManager());
  // The constructor already made a queue; a new one is needed only if ReleaseQueue has destroyed
  // it.
  if (!taskDialogManager_) taskDialogManager_ = std::make_unique<TaskDialogManager>();
  taskDialogManager_->Initialize(channelBar_.Get(), &player.GetTutorialDataController(), dialogParent_.Get(),
                                 std::move(isPossibleOpenDialog));
  InitializeDialogs(player);
  // This and the channel listener below lead to the same method, because either an open dialog or
  // an open channel lowers the battle sounds.
  dialogActiveListener_ = taskDialogManager_->OnChangeDialogActive().Connect([this] { SetBattleSeReduce(); });
  if (ChannelButtonManager* bar = channelBar_.Get())
    channelSeListener_ = bar->OnChangeChannel().Connect([this](ChannelType, int, int) { SetBattleSeReduce(); });
  taskDialogManager_->AddPrefabDialog(DialogType::Review,
                                      [](GameObject* parent) -> ITaskDialog* { return ReviewDialog::Create(parent); });
}

// Builds one map from id to flight controller and hands it to the icon manager. Rows named
// explicitly come first, then guardians and costumes, then the hero tables for ids without a fixed
// row. Item ids, special status ids and the two negative ids share one integer key, so a new id
// must not collide with another.
void UIManager::InitializeIconRouting(PlayerDataManager& player) {
  ItemStatusIconControllerManager* icons = iconManager_.Get();
  if (icons == nullptr) return;
  std::map<int, MoveUIIconController*> routes;
  const auto route = [&routes](MoveUIIconController* controller, std::initializer_list<int> ids) {
    // Without its controller a group gets no route, instead of a null entry in the map.
    if (controller == nullptr) return;
    for (int id : ids) routes[id] = controller;
  };
  const auto id = [](ItemType type) { return static_cast<int>(type); };
  const auto special = [](SpecialStatusType type) { return static_cast<int>(type); };
  route(gemIcons_.Get(), {id(ItemType::Gem)});
  route(goldIcons_.Get(), {id(ItemType::Gold), id(ItemType::LargeGold), id(ItemType::SuperLargeGold)});
  route(matatabiIcons_.Get(), {id(ItemType::Matatabi), id(ItemType::LargeMatatabi), id(ItemType::SuperLargeMatatabi)});
  route(IconController("ComradeIcons"), {id(ItemType::GuardianOrb), special(SpecialStatusType::Comrade10Release),
                                         special(SpecialStatusType::Comrade11Release),
                                         special(SpecialStatusType::Comrade12Release)});
  // -1 is the ranking battle's boost time, -2 the season pass's points.
  route(IconController("RankingIcons"), {id(ItemType::RankingBattleTicket), -1});
  route(IconController("DungeonIcons"),
        {id(ItemType::GoldDungeonTicket), id(ItemType::MatatabiDungeonTicket), id(ItemType::BossRushDungeonTicket),
         id(ItemType::TreasureDungeonTicket), id(ItemType::ChallengeDungeonTicket), id(ItemType::DungeonTicket5)});
  route(IconController("OtherIcons"),
        {id(ItemType::Protein), id(ItemType::CleanShell), id(ItemType::ShiningOre), id(ItemType::BurningMagma),
         id(ItemType::GiantTreeBranch), id(ItemType::MermaidTear), id(ItemType::MoonSand), id(ItemType::LabItem3),
         id(ItemType::RareLabItem3)});
  route(IconController("PassIcons"), {-2});
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    // The fixed rows above win over the hero's; guardians and costumes go to comrades.
    const std::map<int, MoveUIIconController*> fixed = routes;
    if (MoveUIIconController* comrade = IconController("ComradeIcons")) {
      for (const auto& row : master->GuardianStatusMasterDataList()) routes[row.Id()] = comrade;
      for (const auto& row : master->CostumeMasterDataList()) routes[row.Id()] = comrade;
    }
    if (MoveUIIconController* hero = IconController("HeroIcons")) {
      const auto heroRoute = [&](int rowId) {
        if (fixed.count(rowId) == 0) routes[rowId] = hero;
      };
      for (const auto& row : master->WeaponStatusMasterDataList()) heroRoute(row.Id());
      for (const auto& row : master->ArmorStatusMasterDataList()) heroRoute(row.Id());
      for (const auto& row : master->ItemStatusMasterDataList()) heroRoute(row.Id());
      // Special moves are filtered: only rows marked as items get a route.
      for (const auto& row : master->SpecialMoveStatusMasterDataList())
        if (row.IsItem()) heroRoute(row.Id());
      for (const auto& row : master->TacticsStatusMasterDataList()) heroRoute(row.Id());
      for (const auto& row : master->SpecialStatusMasterDataList()) heroRoute(row.Id());
    }
  }
  icons->Initialize(std::move(routes), &player);
  icons->SetSe(SeDefine::GetItem);

  // Sacred boxes fly by their rarity's picture.
  if (MoveUIIconController* boxes = sacredBoxIcons_.Get()) {
    // The keys below must match what RarityName returns, because FlySacredBox sends that text.
    // Seven rarities share three pictures: an Epic and a Legend box look the same.
    boxes->SetSize(55);
    for (const char* name : {"Common", "Uncommon", "Rare"}) boxes->AddSprite(name, NormalBoxSprite);
    for (const char* name : {"Epic", "Legend"}) boxes->AddSprite(name, EpicBoxSprite);
    for (const char* name : {"Ultimate", "God"}) boxes->AddSprite(name, UltimateBoxSprite);
    boxes->SetSe(SeDefine::GetSacredTreasure);
  }
}

// Undoes Initialize while the player data still exists: clocks first, then the collected removals,
// then the queue and the counters. The removals call into the player's controllers, so running
// this after their owner is gone would touch dead objects. Cleared ids, handles and player_ make a
// second call harmless, which matters because OnDestroy calls it again.
void UIManager::ReleaseQueue() {
  // Disposing of the clocks first stops further ticks, whose callbacks use controllers and widgets
  // that are about to be let go.
  for (auto& disposable : {beginnerClock_, clubClock_, passClock_})
    if (disposable) disposable->Dispose();
  beginnerClock_.reset();
  clubClock_.reset();
  passClock_.reset();
  for (auto& release : releases_) release();
  releases_.clear();
  // The disconnect needs the living queue, so it comes before the reset below; an id of 0 means
  // that nothing was connected.
  if (taskDialogManager_ && dialogActiveListener_ != 0) taskDialogManager_->OnChangeDialogActive().Disconnect(dialogActiveListener_);
  dialogActiveListener_ = 0;
  if (ChannelButtonManager* bar = channelBar_.Get(); bar != nullptr && channelSeListener_ != 0)
    bar->OnChangeChannel().Disconnect(channelSeListener_);
  channelSeListener_ = 0;
  taskDialogManager_.reset();
  // The counters let go of the state too: it goes with the manager that owns it.
  if (player_ == nullptr) return;
  // Detaches the gold text from its status data, which belongs to the player. The matatabi and gem
  // texts are detached by removing their listeners instead.
  if (GoldText* gold = goldText_.Get()) gold->SetGoldStatusData(nullptr);
  ItemStatusController& items = player_->GetItemStatusController();
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi); matatabi && matatabiListener_ != 0)
    matatabi->OnChangeGameQuantityCallback.Remove(matatabiListener_);
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem); gem && gemListener_ != 0)
    gem->OnChangeGameQuantityCallback.Remove(gemListener_);
  matatabiListener_ = gemListener_ = 0;
  if (maxStageListener_ != 0) player_->GetStageDataController().OnChangeMaxStage.Remove(maxStageListener_);
  maxStageListener_ = 0;
  // From here on the badge and button setters see no player and either return or hide their
  // button, so late events do no work.
  player_ = nullptr;
}

// Adds to ReleaseQueue the one listener that is kept until the HUD itself goes, the one that opens
// and closes the channel managers.
void UIManager::OnDestroy() {
  ReleaseQueue();
  if (ChannelButtonManager* bar = channelBar_.Get(); bar != nullptr && channelListener_ != 0)
    bar->OnChangeChannel().Disconnect(channelListener_);
  channelListener_ = 0;
}

// Walks the whole list on each change, so managers that do not match are closed even if they were
// not open. The two values are passed to the opened manager alone. The shown type is then stored
// in openChannel_ and written to the exit information.
void UIManager::OnChangeChannel(ChannelType type, int value1, int value2) {
  // The first manager of the type opens, every other one closes.
  bool opened = false;
  for (size_t i = 0; i < channelManagerList_.size(); ++i) {
    platform::engine::Behaviour* behaviour = channelManagerList_[i];
    if (behaviour == nullptr) continue;
    auto* manager = dynamic_cast<IChannelManager*>(behaviour);
    // A manager that implements the interface states its own type. For another behaviour the
    // position decides: index 3 stands for Shop, and an index past the table gives None.
    // Reordering the list therefore requires reordering kListChannels.
    const ChannelType managerType =
        manager != nullptr ? manager->GetChannelType()
                           : (i < std::size(kListChannels) ? kListChannels[i] : ChannelType::None);
    // Only the first match opens; a second manager of the same type goes to Close.
    const bool open = !opened && managerType == type;
    opened = opened || open;
    if (manager != nullptr) {
      if (open) manager->Open(value1, value2);
      else manager->Close();
    }
  }
  openChannel_ = type;
  AndroidExitInfoHelper::SetProcessStateByKey("Channel: " + std::string(ChannelTypeName(type)));
}

void UIManager::StageFadeOutComplete() {
  // Records that the field is covered even if there is no fade object;
  // StartStageFadeAnimationSequence clears it when the next fade starts.
  stageCovered_ = true;
  if (StageFade* fade = stageFade_.Get()) fade->StageFadeOutComplete();
}

// Brings the HUD in line with the stage that begins. The battle type is stored first, because the
// ranking and pass buttons updated at the end read it.
void UIManager::SetStageStatus(BattleStageData& data) {
  nowBattleType_ = data.Type();
  const bool normal = data.Type() == StageType::Normal;
  if (platform::ui::Animator* banner = stageNameAnimation_.Get()) {
    GameObject& object = banner->GetGameObject();
    // Read before SetActive changes it; afterwards the old state would be lost, and a return from
    // a special battle could not be told from a restart.
    const bool wasShown = object.ActiveSelf();
    object.SetActive(normal);
    // The same stage again (a restart after a defeat) keeps the banner still.
    TextEx* text = stageNameText_.Get();
    // Compared before the new name is written below. A restart of the same stage finds the same
    // name and a visible banner, so nothing plays. Coming back from a special battle finds the
    // banner hidden, and it plays even though the name is unchanged.
    const bool renamed = text == nullptr || text->Text() != data.StageName();
    if (normal && (renamed || !wasShown)) {
      banner->Play(Data::BattleHudRig::BannerState, 0, 0);
      ++stageNamePlays_;
    }
  }
  if (TextEx* text = stageNameText_.Get()) text->SetRichText(data.StageName());
  if (StageGauge* gauge = stageGauge_.Get()) gauge->SetBattleStatusData(data);
  if (PlaceholderButton* button = challengeBossButton_.Get()) {
    // The cast gives null for other kinds of stage, so the boss button shows only in the looping
    // form of a normal stage.
    const auto* run = dynamic_cast<const NormalBattleStageData*>(&data);
    button->GetGameObject().SetActive(run != nullptr && run->DataType() == NormalBattleStageData::StageDataType::NormalLoop);
  }
  if (MenuDialog* menu = menuDialog_.Get()) menu->SetStageType(data.Type());
  // Hides a clear banner that is still showing, for example when a new stage starts before its
  // animation has ended.
  if (platform::ui::Animator* clear = stageClearAnimation_.Get()) clear->GetGameObject().SetActive(false);
  SetRankingBattleButton();
  SetPassButton();
}

// The sound plays even when there is no banner. The banner is visible only while its animation
// runs, and the caller can await that time.
platform::async::Sequence UIManager::StageClearAnimation() {
  HudSound::PlayBattleSe(SeDefine::StageClear);
  platform::engine::Handle<platform::ui::Animator> banner = stageClearAnimation_;
  if (banner.Get() == nullptr) co_return;
  banner.Get()->GetGameObject().SetActive(true);
  co_await AnimatorExtension::PlaySequence(*banner.Get(), Data::BattleHudRig::BannerState, 0);
  // The banner may be destroyed during the wait, so the handle is resolved again instead of
  // keeping a pointer from before it.
  if (platform::ui::Animator* alive = banner.Get()) alive->GetGameObject().SetActive(false);
}

ItemLotteryManager* UIManager::GetItemLotteryManager() { return itemLotteryManager_.Get(); }

// The callback runs in either case: the lottery receives it when it opens, and otherwise it is
// called here at once. The lottery gets a copy, so the original is still usable for the second
// case.
void UIManager::CheckLotItem(std::function<void()> endCallback) {
  ItemLotteryManager* lottery = itemLotteryManager_.Get();
  const bool opened = lottery != nullptr && lottery->CheckLotItem(endCallback);
  if (!opened && endCallback) endCallback();
}

// Stores the function and passes a copy to the dialog if there is one, so the member keeps its
// own.
void UIManager::SetStartRankingBattle(std::function<void(int32_t)> start) {
  startRankingBattle_ = std::move(start);
  if (RankingBattle::RankingBattleDialog* dialog = rankingBattleDialog_.Get()) dialog->SetStartRankingBattle(startRankingBattle_);
}

// Kept in the member as well, because Initialize gives it to the panel again after the panel has
// been initialised.
void UIManager::SetBattleTimeUpCallback(std::function<void()> onEndBattleTime) {
  onEndBattleTime_ = std::move(onEndBattleTime);
  if (BattleStatusPanel* panel = battleStatusPanel_.Get()) panel->SetTimeUpCallback(onEndBattleTime_);
}

DungeonDialog* UIManager::GetDungeonDialog() { return dungeonDialog_.Get(); }

void UIManager::TimerUpdate() {
  if (BattleStatusPanel* panel = battleStatusPanel_.Get()) panel->TimerUpdate();
}

// Shows the panel for the coming battle and locks the bar for anything but a normal stage.
// CloseBattleStatusPanel is the counterpart that unlocks it, so a special battle has to end with
// that call.
void UIManager::SetBattleStatusPanel(BattleStageData& data, std::function<void()> onClickButton) {
  if (BattleStatusPanel* panel = battleStatusPanel_.Get()) panel->SetStatus(data, std::move(onClickButton));
  // Special battles lock the channel bar until their panel closes.
  channelButtonActive_ = data.Type() == StageType::Normal;
  if (!channelButtonActive_)
    if (HeroDeadAnimation* dead = heroDeadDialog_.Get()) dead->GetGameObject().SetActive(false);
  if (ChannelButtonManager* bar = channelBar_.Get()) bar->SetActiveChannelButton(channelButtonActive_);
}

// Unlocks the bar whatever the battle type was, so it can also be called when nothing was locked.
void UIManager::CloseBattleStatusPanel() {
  if (BattleStatusPanel* panel = battleStatusPanel_.Get()) panel->ClosePanel();
  channelButtonActive_ = true;
  if (ChannelButtonManager* bar = channelBar_.Get()) bar->SetActiveChannelButton(true);
}

// Shown only with the content released and during a normal stage. The unlock callback and
// SetStageStatus both come here, so a change of either condition is noticed.
void UIManager::SetRankingBattleButton() {
  const bool released = player_ != nullptr && player_->IsRelease(ReleaseContentDefine::RankingBattleContent);
  if (RankingBattle::RankingBattleButton* button = rankingBattleButton_.Get())
    button->GetGameObject().SetActive(released && nowBattleType_ == StageType::Normal);
}

// Needs a running pass, a normal stage and either the required highest stage or a reincarnation. A
// reincarnated player below that stage still sees the button; during a special battle it goes
// until the next normal stage is set. Without a player it is hidden.
void UIManager::SetPassButton() {
  bool shown = false;
  if (player_ != nullptr) {
    const bool reached = player_->GetStageDataController().MaxStageId() >= ReleaseContentDefine::Pass ||
                         player_->GetReincarnationController().IsReincarnation();
    shown = !player_->GetPassController().IsEnd() && nowBattleType_ == StageType::Normal && reached;
  }
  if (PlaceholderButton* button = SideButton("PassButton")) button->GetGameObject().SetActive(shown);
}

// The level-up channel leaves the battle in view, so it does not count as open here; another
// channel or an open dialog of the queue lowers the sounds. The value is recomputed in full, so
// closing a dialog while a channel is still open keeps them lowered.
void UIManager::SetBattleSeReduce() {
  if (player_ == nullptr) return;
  const ChannelButtonManager* bar = channelBar_.Get();
  const bool channelOpen = bar != nullptr && bar->CurrentChannelType() != ChannelType::LevelUpStatus;
  const bool dialogOpen = taskDialogManager_ && taskDialogManager_->IsOpenDialog();
  player_->GetUserStatusManager().SetBattleSeReduce(channelOpen || dialogOpen);
}

// The covered mark is cleared before the fade starts, not after it ends, so it is already false
// while the animation runs. Without a fade object the sequence ends at once.
platform::async::Sequence UIManager::StartStageFadeAnimationSequence(FadeAnimation fadeAnimation) {
  stageCovered_ = false;
  // The flows' fades are the stage fade's own numbers.
  if (StageFade* fade = stageFade_.Get())
    co_await fade->StartAnimationSequence(static_cast<StageFade::FadeAnimation>(fadeAnimation), {});
}

// The cast carries the number over unchanged, so the two enums must keep equal values. Without a
// fade the callback still runs, or a flow waiting for it would stop here.
void UIManager::StartStageFadeAnimation(FadeAnimation fadeAnimation, std::function<void()> callback) {
  StageFade* fade = stageFade_.Get();
  if (fade == nullptr) {
    if (callback) callback();
    return;
  }
  fade->StartAnimation(static_cast<StageFade::FadeAnimation>(fadeAnimation), std::move(callback));
}

// Awaits the whole entrance. Without a fade the start callback is run directly, so whatever the
// caller ties to the background fade still happens.
platform::async::Sequence UIManager::StartBossAppearanceDirectionSequence(
    EnemyType enemyType, std::shared_ptr<platform::rig::RigDataAsset> enemyRigData, std::vector<RarityType> rarities,
    std::function<void()> onStartBackgroundFade) {
  StageFade* fade = stageFade_.Get();
  if (fade == nullptr) {
    if (onStartBackgroundFade) onStartBackgroundFade();
    co_return;
  }
  co_await fade->StartDirection(enemyType, std::move(enemyRigData), std::move(rarities), std::move(onStartBackgroundFade));
}

platform::async::Sequence UIManager::StartTimeupAnimation() {
  if (StageFade* fade = stageFade_.Get()) co_await fade->StartTimeupAnimation();
}

// The callback carries the flow on after a defeat, so it is called at once if there is no screen
// to show.
void UIManager::OpenHeroDeadDialog(const BattleStageData& data, std::function<void()> callback) {
  HeroDeadAnimation* dead = heroDeadDialog_.Get();
  if (dead == nullptr) {
    if (callback) callback();
    return;
  }
  dead->OpenDialog(data, std::move(callback));
}

// A null score means that no battle result is shown; the side button opens the dialog this way.
void UIManager::OpenRankingBattleDialog(const NumeralEx* score, const NumeralEx& highScore) {
  if (RankingBattle::RankingBattleDialog* dialog = rankingBattleDialog_.Get()) dialog->OpenDialog(score, highScore);
}

void UIManager::OpenOfflineRewardDialog() {
  if (OfflineRewardDialog* dialog = offlineRewardDialog_.Get()) dialog->OpenDialog();
}

// The counter rises even if no controller exists to draw the flight. The rarity's name selects the
// picture registered in InitializeIconRouting, and a single icon is sent from the given position.
void UIManager::FlySacredBox(RarityType rarity, platform::engine::Vector2 position) {
  ++sacredBoxesFlown_;
  if (MoveUIIconController* boxes = sacredBoxIcons_.Get())
    boxes->GenerateIcon(std::string(RarityName(rarity)), position, 1, 0.0f, 0.0f, true, nullptr);
}

bool UIManager::IsOpenDialog() const {
  // Every manager is asked, none skipped.
  bool open = false;
  // The call stands to the left of the "or" on purpose: with open first, the evaluation would stop
  // at the first open dialog and skip the remaining managers.
  for (platform::engine::Behaviour* behaviour : channelManagerList_)
    if (auto* manager = dynamic_cast<IChannelManager*>(behaviour)) open = manager->IsOpenDialog() || open;
  return (taskDialogManager_ && taskDialogManager_->IsOpenDialog()) || open;
}

// Looks up HUD parts by fixed names, apart from the object names that SideButton uses. A known
// name gives null if its part does not exist. Another name matches only the HUD's own object, and
// otherwise the result is null.
platform::engine::GameObject* UIManager::Control(std::string_view name) {
  const auto of = [](auto* component) -> GameObject* {
    return component != nullptr ? &component->GetGameObject() : nullptr;
  };
  if (name == "dungeonDialog") return of(dungeonDialog_.Get());
  if (name == "rankingBattleButton") return of(rankingBattleButton_.Get());
  if (name == "rankingBattleDialog") return of(rankingBattleDialog_.Get());
  if (name == "heroDeadDialog") return of(heroDeadDialog_.Get());
  if (name == "challengeBossButton") return of(challengeBossButton_.Get());
  if (name == "itemRewardDialog") return of(itemRewardDialog_.Get());
  if (name == "missionButton") return of(missionButton_.Get());
  GameObject& go = GetGameObject();
  return go.Name() == name ? &go : nullptr;
}

}  // namespace Orvane::MainGame

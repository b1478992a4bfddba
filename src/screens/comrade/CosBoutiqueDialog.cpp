/*
 * Builds the boutique dialog and its character preview in code, then keeps them in step with the
 * costume mission. Create makes the hidden tree and Initialize attaches data and event handlers,
 * after which progress events redraw the gauges and claim state. Opening starts a random
 * character's walk-in, and a clock subscription that exists while the dialog is enabled updates
 * the remaining time and closes the dialog when the mission ends. A claim grants the item first
 * and shows the reward afterwards.
 */
#include "screens/comrade/CosBoutiqueDialog.h"

#include <cmath>
#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/EnumExtension.h"
#include "core/UserCommonManager.h"
#include "platform/random/Random.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/AddItemData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::UI {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::ui::Node;
namespace Mission = ScriptLocalization::Mission;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
// As a factor for Times this halves red, green and blue and leaves alpha alone.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Labels let taps through, so a text lying over a button doesn't swallow its press.
TextEx* Text(Node node, float size) {
  TextEx* text = nullptr;
  Kit::Label(node, "").Into(text);
  text->SetFontSize(size);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// Can be null, so both users test it before reading the time.
Utility::UserCommonManager* Clock() { return StateServices::UserCommon(); }

// Asks for the mission reward's id under the type All, which stands for the whole set; the preview
// asks for the same id under one character's type. The cast gives null when there is no such data
// or it is of another class, so each caller checks.
CompleteSetCostumeStatusData* RewardSet(CostumeStatusController& costumes) {
  return dynamic_cast<CompleteSetCostumeStatusData*>(costumes.GetData(costumes.MissionRewardId(), CostumeType::All));
}

// Multiplies channel by channel: {1, 0.8, 0.2, 1} times kGrey gives {0.5, 0.4, 0.1, 1}.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// ---- the preview ----

CosBoutiqueCharacterAnimation* CosBoutiqueCharacterAnimation::Create(GameObject* parent) {
  Node root = Node::Under(parent, "CosBoutiqueCharacterAnimation");
  root.Box({600, 560}, {0, 300});
  root.AddAnimator(ControllerName);
  auto* preview = root.Object().AddComponent<CosBoutiqueCharacterAnimation>();
  preview->boutiqueAnimation_ = root.Object().GetComponent<platform::ui::Animator>();
  Node light = root.Child("LightAnimation");
  // Starts hidden and is shown by LightUp when the walk-in reaches that event.
  light.Box({500, 500}, {0, 60}).Active(false);
  auto* lightRig = light.Object().AddComponent<platform::rig::SkeletonGraphic>();
  lightRig->SetRaycastTarget(false);
  preview->lightAnimation_ = lightRig;
  Node parentNode = root.Child("CharacterAnimationParent");
  parentNode.Box({400, 420}, {0, -40});
  preview->characterAnimationParent_ = &parentNode.Object();
  // AnimationDefaultPosition is 136, so the vertical offset is 136 - 136 = 0 and the figure sits
  // at its parent's origin. Changing the constant alone would shift the figure.
  preview->characterAnimation_ =
      CostumePreview::Create("CharacterAnimation", &parentNode.Object(), {360, 400}, {0, AnimationDefaultPosition - 136});
  preview->leftButton_ = CommonButton::Create("LeftButton", &root.Object());
  Node(preview->leftButton_.Get()->GetGameObject()).Box({80, 80}, {-250, 0});
  preview->leftButton_.Get()->SetText("<");
  preview->rightButton_ = CommonButton::Create("RightButton", &root.Object());
  Node(preview->rightButton_.Get()->GetGameObject()).Box({80, 80}, {250, 0});
  preview->rightButton_.Get()->SetText(">");
  // Shown once a second character can wear the reward.
  preview->leftButton_.Get()->GetGameObject().SetActive(false);
  preview->rightButton_.Get()->GetGameObject().SetActive(false);
  return preview;
}

// Must run before anything is shown, since StartAnimaiton does nothing without the costume
// controller. It also adds an event handler, so a second call would add a second one; the dialog's
// isInitialized_ guard prevents that.
void CosBoutiqueCharacterAnimation::Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes) {
  comrades_ = &comrades;
  costumes_ = &costumes;
  // Hero goes in directly, so the list has an entry before any comrade is open. The arrows stay
  // hidden, as one entry leaves nothing to switch to.
  costumePossibleList_ = {CostumeType::Hero};
  for (const ComradeStatusData& c : comrades.ComradeStatusDataList())
    if (c.IsOpen()) AddCostumePossibleList(EnumExtension::GetCostumeType(c.Type()));
  std::weak_ptr<bool> alive = alive_;
  // Comrades opened later join at the end, in the order they open.
  const int64_t id = comrades.OnComradeOpen.Add([this, alive] {
    // The weak pointer expires once the component and its alive_ are gone, and it is tested before
    // any member is touched.
    if (alive.expired() || comrades_ == nullptr) return;
    // The event doesn't say which comrade opened, so the whole list is scanned and the types not
    // yet present are added. This also covers several opening at once, and a repeated event adds
    // nothing.
    for (const ComradeStatusData& c : comrades_->ComradeStatusDataList()) {
      const CostumeType type = EnumExtension::GetCostumeType(c.Type());
      if (c.IsOpen() && std::find(costumePossibleList_.begin(), costumePossibleList_.end(), type) ==
                            costumePossibleList_.end())
        AddCostumePossibleList(type);
    }
  });
  // The handler's id is kept in a closure so OnDestroy can remove exactly this handler. The
  // closure refers to the controller, which must therefore still exist at that time.
  unsubscribe_.push_back([&comrades, id] { comrades.OnComradeOpen.Remove(id); });
  if (CommonButton* b = leftButton_.Get())
    b->SetClick([this, alive] {
      if (!alive.expired()) Step(-1);
    });
  if (CommonButton* b = rightButton_.Get())
    b->SetClick([this, alive] {
      if (!alive.expired()) Step(+1);
    });
}

void CosBoutiqueCharacterAnimation::Step(int by) {
  const int count = static_cast<int>(costumePossibleList_.size());
  if (count == 0) return;
  // Adding count keeps the left side of the remainder from going negative. With three characters,
  // a step left from 0 gives (0 - 1 + 3) % 3 = 2, and a step right from 2 gives (2 + 1 + 3) % 3 =
  // 0.
  index_ = (index_ + by + count) % count;
  StartAnimaiton();
}

// Doesn't look for duplicates; the open handler searches the list before calling. Appending leaves
// index_ on the same character.
void CosBoutiqueCharacterAnimation::AddCostumePossibleList(CostumeType type) {
  costumePossibleList_.push_back(type);
  // One entry hides both arrows, and the second one brings them out.
  const bool arrows = costumePossibleList_.size() > 1;
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(arrows);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(arrows);
}

void CosBoutiqueCharacterAnimation::StartBoutiqueAnimation() {
  if (costumePossibleList_.empty()) return;
  // Each opening draws a new character, so the one last chosen with the arrows isn't kept.
  index_ = platform::random::App().Range(0, static_cast<int>(costumePossibleList_.size()));
  StartAnimaiton();
}

// Resets the stage, then loads the current character's costume; the walk-in begins in the load
// callback. Both the arrows and the random start come through here, so the two behave alike.
void CosBoutiqueCharacterAnimation::StartAnimaiton() {
  if (costumes_ == nullptr || costumePossibleList_.empty()) return;
  // The remainder keeps the access inside the list: an index of 3 with three entries would give
  // entry 0.
  const CostumeType type = costumePossibleList_[static_cast<size_t>(index_) % costumePossibleList_.size()];
  // Null when the reward has no single costume for this character. The preview is then cleared, so
  // the previous character doesn't stay on show.
  auto* costume = dynamic_cast<SingleCostumeStatusData*>(costumes_->GetData(costumes_->MissionRewardId(), type));
  // Stopped until the rig has landed; otherwise the walk-in could run with no figure, or with the
  // previous one.
  if (platform::ui::Animator* a = boutiqueAnimation_.Get()) a->SetEnabled(false);
  // The light may still be on from the last showing, and LightUp turns it on again at its own
  // moment.
  if (auto* light = lightAnimation_.Get()) light->GetGameObject().SetActive(false);
  // Back to plain size, so a scale left by an interrupted walk-in doesn't carry over to the next
  // character.
  if (GameObject* parent = characterAnimationParent_.Get()) parent->GetTransform().SetLocalScale({1, 1, 1});
  CostumePreview* preview = characterAnimation_.Get();
  if (preview == nullptr) return;
  if (costume == nullptr) {
    preview->Clear();
    return;
  }
  // The character shown may change before the rig lands: a late rig is dropped.
  std::weak_ptr<bool> alive = alive_;
  // Copied by value, so the check compares the index at request time with the present one. If the
  // player goes from 1 to 2 before the load ends, the check for 1 answers false.
  const int wanted = index_;
  preview->Load(
      *costume, kWhite, [this, alive, wanted] { return !alive.expired() && index_ == wanted; },
      [this, alive] {
        if (alive.expired()) return;
        if (platform::ui::Animator* a = boutiqueAnimation_.Get()) {
          a->SetEnabled(true);
          // Time 0 starts the state from its beginning even if it was already playing. The
          // zero-length update then applies the first pose at once, so the figure isn't seen for a
          // frame where the last run left it.
          a->Play(AnimationNameStart, 0, 0);
          a->Update(0);
        }
      });
}

// Called by the walk-in's event, and written so that a repeated call starts the flash over from
// its first frame.
void CosBoutiqueCharacterAnimation::LightUp() {
  platform::rig::SkeletonGraphic* light = lightAnimation_.Get();
  if (light == nullptr) return;
  light->GetGameObject().SetActive(true);
  if (platform::rig::AnimationState* state = light->GetAnimationState()) {
    // Clearing the tracks stops the old animation but leaves the bones and slots as it last set
    // them, so the setup pose has to be restored before the new one starts.
    state->ClearTracks();
    light->SetToSetupPose();
    state->SetAnimation(0, LightAnimationNameStart, false);
    // Applies the first frame right away, so the bare setup pose isn't drawn while waiting for the
    // next update.
    if (platform::rig::Skeleton* skeleton = light->GetSkeleton()) state->Apply(*skeleton);
  }
}

void CosBoutiqueCharacterAnimation::CharacterRun() {
  if (CostumePreview* p = characterAnimation_.Get()) p->PlayLoop("Run");
}

void CosBoutiqueCharacterAnimation::CharacterWait() {
  if (CostumePreview* p = characterAnimation_.Get()) p->PlayLoop(CostumePreview::AnimationWait);
}

// Returns true for the three names handled here and false otherwise, so the caller can tell that
// an event was not taken. The names must match the animation data letter by letter.
bool CosBoutiqueCharacterAnimation::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName == "LightUp") LightUp();
  else if (functionName == "CharacterRun") CharacterRun();
  else if (functionName == "CharacterWait") CharacterWait();
  else return false;
  return true;
}

void CosBoutiqueCharacterAnimation::OnDestroy() {
  *alive_ = false;
  // The controllers can outlive this component and would go on holding its handlers, so each is
  // taken off by its stored id.
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
}

// ---- the dialog ----

CosBoutiqueDialog* CosBoutiqueDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "CosBoutiqueDialog", {1000, 1700}, {},
                                                   Kit::DialogOptions::FreeLayout());
  auto* dialog = frame.root.Object().AddComponent<CosBoutiqueDialog>();
  GameObject* w = &frame.window.Object();
  Node window(*w);
  dialog->missionNameText_ = Text(window.Child("MissionNameText").Box({900, 60}, {0, 790}), 40);
  dialog->missionRemainingTime_ = Text(window.Child("MissionRemainingTime").Box({600, 44}, {0, 735}), 28);
  dialog->cosBoutiqueCharacterAnimation_ = CosBoutiqueCharacterAnimation::Create(w);
  dialog->rewardCosName_ = Text(window.Child("RewardCosName").Box({600, 44}, {0, 0}), 30);

  Node reward = window.Child("Reward");
  reward.Box({200, 200}, {350, 120}).AddAnimator(RewardControllerName);
  dialog->rewardScaleAnimation_ = reward.Object().GetComponent<platform::ui::Animator>();
  Node burst = reward.Child("RewardSubburst");
  burst.Box({240, 240}).AddImage({}, {1, 0.95f, 0.5f, 0.4f}).Active(false);
  dialog->rewardSubburst_ = &burst.Object();
  Node icon = reward.Child("RewardIcon");
  icon.Box({150, 150}).AddImage();
  dialog->rewardIconList_.emplace_back(icon.Object().GetComponent<platform::ui::Image>());
  dialog->rewardButton_ = CommonButton::Create("CosBoutiqueRewardButton", &reward.Object());
  Node(dialog->rewardButton_.Get()->GetGameObject()).Box({200, 200});
  // Alpha 0 makes the button an unseen tap area over the reward icon. UpdateMissionProgress keeps
  // alpha at 0 in both of the colours it sets.
  dialog->rewardButton_.Get()->SetColor({1, 1, 1, 0});
  dialog->rewardButton_.Get()->SetText({});
  dialog->rewardGetIcon_ = NoticeIcon::Create("RewardGetIcon", &reward.Object());
  if (auto* rect = dialog->rewardGetIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({80, 80});
  Node got = reward.Child("GetRewardObject");
  got.Box({180, 60}, {0, -60}).AddImage({}, {0.2f, 0.8f, 0.3f, 0.9f}).Active(false);
  dialog->getRewardObject_ = &got.Object();

  Node total = window.Child("TotalMission");
  total.Box({800, 40}, {0, -80}).AddImage({}, {0.1f, 0.1f, 0.1f, 1});
  Node totalFill = total.Child("TotalMissionGauge");
  totalFill.Fill().AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 0, {0.4f, 0.8f, 1, 1});
  dialog->totalMissionGauge_ = totalFill.Object().GetComponent<platform::ui::Image>();
  dialog->totalMissionRateText_ = Text(total.Child("TotalMissionRateText").Box({300, 40}), 26);

  Node today = window.Child("TodayMission");
  today.Box({800, 40}, {0, -160}).AddImage({}, {0.1f, 0.1f, 0.1f, 1});
  Node todayFill = today.Child("TodayMissionGauge");
  todayFill.Fill().AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 0);
  dialog->todayMissionGauge_ = todayFill.Object().GetComponent<platform::ui::Image>();
  // The colours of today's fill come from this controller, which is why no colour is given to the
  // image itself.
  dialog->missionGuageGradation_ = todayFill.Object().AddComponent<GradationController>();
  dialog->todayMissionRateText_ = Text(today.Child("TodayMissionRateText").Box({300, 40}), 26);
  Node complete = today.Child("TodayMissionGaugeCompleteObject");
  complete.Box({80, 40}, {450, 0}).AddImage({}, {1, 0.9f, 0.3f, 1}).Active(false);
  dialog->todayMissionGaugeCompleteObject_ = &complete.Object();
  dialog->todayMissionDiscriptionText_ = Text(window.Child("TodayMissionDiscriptionText").Box({800, 40}, {0, -210}), 24);
  Node price = window.Child("MissionCosPriceParent");
  price.Box({300, 50}, {0, -260});
  dialog->missionCosPriceParent_ = &price.Object();
  dialog->missionCosSaleButton_ = SelectStatusButton::Create("MissionCosSaleButton", w);
  // Sits at the same height as the description text, -210. Initialize shows just one of the two,
  // so they don't overlap.
  if (auto* rect = dialog->missionCosSaleButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({0, -210});
  // Shares its place, -260, with the price row; ownership of the reward decides which of them is
  // visible.
  dialog->getAlreadyText_ = Text(window.Child("GetAlreadyText").Box({300, 40}, {0, -260}), 24);
  dialog->getAlreadyText_.Get()->GetGameObject().SetActive(false);

  dialog->costumeShopPanelScroll_ = CostumeShopPanelScroll::Create(w);
  if (auto* rect = dialog->costumeShopPanelScroll_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({0, -565});
  CommonButton* close = CommonButton::Create("CosBoutiqueCloseButton", w);
  Kit::ApplyLook(*close, Kit::ButtonStyle::Close);
  close->SetText("×");
  Node(close->GetGameObject()).Anchors({1, 1}, {1, 1}).Size({90, 90}).At({-60, -60});
  // Assigned before Bind, so the frame already holds this button when it is tied to the dialog.
  frame.closeButton = close;
  frame.Bind(*dialog);
  // Left inactive, so building the dialog doesn't put it on screen.
  frame.root.Active(false);
  return dialog;
}

std::string CosBoutiqueDialog::MissionName(CostumeMissionType type) {
  switch (type) {
    case CostumeMissionType::DailyQuest: return Mission::DailyQuestClear();
    case CostumeMissionType::HitAttack: return Mission::HitTheEnemyWithAttack();
    case CostumeMissionType::WeaponArmorGacha: return Mission::LotWeaponGacha();
    case CostumeMissionType::SpecialMoveGacha: return Mission::LotSpecialMoveGacha();
    case CostumeMissionType::GoldDungeon: return Mission::GoldDungeonClear();
    case CostumeMissionType::MatatabiDungeon: return Mission::MatatabiDungeonClear();
    case CostumeMissionType::BossRushDungeon: return Mission::BossRushDungeonClear();
    case CostumeMissionType::EnemyClash: return Mission::EnemyClash2();
    case CostumeMissionType::EnemyClashBySpecialMove: return Mission::EnemyClashBySpecialMove();
    // An unlisted kind leaves the name label blank. A new mission kind needs its own case here.
    default: return {};
  }
}

void CosBoutiqueDialog::Initialize(PlayerDataManager& playerDataManager,
                                   ItemStatusIconControllerManager* itemStatusIconControllerManager,
                                   ItemRewardDialog* itemRewardDialog) {
  // A second run would add the event handlers again, here and in the preview, so it stops at once.
  if (isInitialized_) return;
  playerDataManager_ = &playerDataManager;
  costumeStatusController_ = &playerDataManager.GetCostumeStatusController();
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  itemRewardDialog_ = itemRewardDialog;
  CostumeStatusController& costumes = *costumeStatusController_;
  // Leaves before the flag is set, so a later call can finish the setup once a mission is held.
  if (!costumes.IsHeldMission()) return;
  isInitialized_ = true;
  std::weak_ptr<bool> alive = alive_;
  // Without set data the name and icons keep what they had, and the rest of the dialog is still
  // set up.
  if (CompleteSetCostumeStatusData* set = RewardSet(costumes)) {
    if (TextEx* name = rewardCosName_.Get()) name->SetText(set->Name());
    auto sprite = set->IconSprite();
    for (auto& handle : rewardIconList_)
      if (platform::ui::Image* image = handle.Get()) image->SetSprite(sprite ? sprite->Key() : std::string());
  }
  if (CommonButton* b = rewardButton_.Get())
    b->SetClick([this, alive] {
      if (!alive.expired()) OnClickReward();
    });
  if (TextEx* name = missionNameText_.Get()) name->SetText(MissionName(costumes.GetCostumeMissionType()));
  // Drawn once by hand, because the events below report later changes and not the present state.
  UpdateMissionProgress();
  // OnHas is watched besides the progress, as owning the reward changes the price row, the owned
  // text and the sale button.
  for (Callbacks<>* event : {&costumes.OnChangeMissionProgress, &costumes.OnHas}) {
    const int64_t id = event->Add([this, alive] {
      if (!alive.expired()) UpdateMissionProgress();
    });
    // Captures the event's address, which belongs to the costume controller, so the controller
    // must still exist when this runs.
    unsubscribe_.push_back([event, id] { event->Remove(id); });
  }
  if (CosBoutiqueCharacterAnimation* preview = cosBoutiqueCharacterAnimation_.Get())
    preview->Initialize(playerDataManager.GetComradeStatusController(), costumes);
  if (CostumeShopPanelScroll* shop = costumeShopPanelScroll_.Get()) shop->Initialize(playerDataManager);
  // Decided once at setup: a reachable target shows today's task, an unreachable one shows the
  // sale button. Later progress updates change whether the button can be used, not which of the
  // two is visible.
  const bool reachable = IsReachable();
  if (TextEx* t = todayMissionDiscriptionText_.Get()) t->GetGameObject().SetActive(reachable);
  if (SelectStatusButton* b = missionCosSaleButton_.Get()) b->GetGameObject().SetActive(!reachable);
}

bool CosBoutiqueDialog::IsReachable() const {
  if (costumeStatusController_ == nullptr) return false;
  const CostumeStatusController& c = *costumeStatusController_;
  Utility::UserCommonManager* clock = Clock();
  const int64_t nextDay = clock != nullptr ? clock->NextDayTime() : 0;
  // The division is done in doubles so that a part of a day still counts as a day. An end 2.5 days
  // after the next day begins gives 3, where integer division would give 2. A mission that ends
  // before the next day gives 0, which leaves today alone.
  const double remainingDays =
      std::ceil(static_cast<double>(c.MissionEndTime() - nextDay) / static_cast<double>(Utility::UserCommonManager::Day));
  // The added 1 stands for today, and today's progress is subtracted because the total already
  // contains it. With total 25, today 4, cap 10 and 3 days after today, the best result is 25 + 40
  // - 4 = 61, so a target of 60 is reachable and 62 is not.
  const double reach = c.MissionTotalProgress() + (remainingDays + 1) * c.MissionOneDayMaxProgress() - c.MissionTodayProgress();
  return reach >= c.MissionTargetValue();
}

void CosBoutiqueDialog::OpenDialog() {
  // Without a held mission the call does nothing, so a caller can't take the dialog to be open
  // afterwards.
  if (costumeStatusController_ == nullptr || !costumeStatusController_->IsHeldMission()) return;
  TaskDialog::OpenDialog();
  if (CosBoutiqueCharacterAnimation* preview = cosBoutiqueCharacterAnimation_.Get()) preview->StartBoutiqueAnimation();
  if (CostumeShopPanelScroll* shop = costumeShopPanelScroll_.Get()) shop->Open();
}

// Redraws everything from the controller and keeps no state of its own, so it can be called at any
// time and any number of times. Claimed, claimable and owned are three separate questions, and
// different parts of the dialog follow each.
void CosBoutiqueDialog::UpdateMissionProgress() {
  if (costumeStatusController_ == nullptr) return;
  const CostumeStatusController& c = *costumeStatusController_;
  const bool claimed = c.IsRecieveMission();
  const int32_t target = c.MissionTargetValue();
  // Once claimed, the total is shown as full: a target of 50 reads 50/50 whatever the counter
  // holds.
  const int32_t total = claimed ? target : c.MissionTotalProgress();
  // Chooses the gauge's normal colours while today's share is unfinished; a finished day or a
  // claimed mission gets the full colours.
  const bool stillToday = !claimed && !c.IsTodayComplete();
  const bool claimable = c.IsPossibleGetMissionReward();
  if (NoticeIcon* icon = rewardGetIcon_.Get()) icon->SetActive(claimable);
  if (GameObject* burst = rewardSubburst_.Get()) burst->SetActive(claimable);
  if (CommonButton* b = rewardButton_.Get()) {
    b->SetIsEnable(claimable);
    b->SetColor(claimed ? Color{0.5f, 0.5f, 0.5f, 0} : Color{1, 1, 1, 0});
  }
  if (platform::ui::Animator* a = rewardScaleAnimation_.Get()) a->Play(claimable ? ScaleMoveAnimationName : ScaleStayAnimationName);
  if (TextEx* t = totalMissionRateText_.Get()) t->SetText(fmt::format("{0}/{1}", total, target));
  // 15 of 50 fills 0.3 of the bar. The casts matter, since whole numbers would divide to 0, and a
  // target of 0 gives an empty bar without dividing.
  if (platform::ui::Image* g = totalMissionGauge_.Get())
    g->SetFillAmount(claimed ? 1.0f : target > 0 ? static_cast<float>(total) / static_cast<float>(target) : 0.0f);
  const int32_t cap = c.MissionOneDayMaxProgress();
  if (TextEx* t = todayMissionRateText_.Get()) {
    t->SetText(fmt::format("{0}/{1}", c.MissionTodayProgress(), cap));
    t->GetGameObject().SetActive(!claimed);
    t->SetColor(claimable ? ColorDefine::Yellow2 : claimed ? Times(ColorDefine::Yellow2, kGrey) : kWhite);
  }
  // Follows the same rule as the total, measured against the daily cap: 3 of 10 fills 0.3, and a
  // cap of 0 leaves the bar empty.
  if (platform::ui::Image* g = todayMissionGauge_.Get())
    g->SetFillAmount(claimed ? 1.0f : cap > 0 ? static_cast<float>(c.MissionTodayProgress()) / static_cast<float>(cap) : 0.0f);
  if (GradationController* g = missionGuageGradation_.Get()) {
    if (stillToday) g->SetColor(ColorDefine::LevelUpItemGaugeDefaultTopColor, ColorDefine::LevelUpItemGaugeDefaultBottomColor);
    else g->SetColor(ColorDefine::LevelUpItemGaugeMaxTopColor, ColorDefine::LevelUpItemGaugeMaxBottomColor);
  }
  if (GameObject* o = getRewardObject_.Get()) o->SetActive(claimed);
  if (GameObject* o = todayMissionGaugeCompleteObject_.Get()) o->SetActive(claimed);
  // Owning the reward is asked apart from the claim, and the data may be null, which counts as not
  // owned.
  const CostumeStatusData* reward = c.GetData(c.MissionRewardId());
  const bool owned = reward != nullptr && reward->Has();
  if (GameObject* p = missionCosPriceParent_.Get()) p->SetActive(!owned);
  if (TextEx* t = getAlreadyText_.Get()) t->GetGameObject().SetActive(owned);
  if (SelectStatusButton* b = missionCosSaleButton_.Get()) b->SetPossible(!owned, false);
}

// Checks the claim again at the tap and doesn't rely on the button having been disabled.
void CosBoutiqueDialog::OnClickReward() {
  if (costumeStatusController_ == nullptr || playerDataManager_ == nullptr ||
      !costumeStatusController_->IsPossibleGetMissionReward())
    return;
  // Looked up before the claim is made, so a missing set leaves the mission unclaimed.
  CompleteSetCostumeStatusData* set = RewardSet(*costumeStatusController_);
  if (set == nullptr) return;
  // One piece of the set. The same record is used for the grant, the reward dialog and the flying
  // icons, so all three agree.
  const AddItemData grant(set->Id(), 1);
  costumeStatusController_->RecieveMissionReward();
  playerDataManager_->AddItemReal(grant, PaymentType::Free);
  ItemRewardDialog* rewards = itemRewardDialog_.Get();
  // The item has already been added here; without a reward dialog just the display is skipped.
  if (rewards == nullptr) return;
  // Over the boutique, whichever was made first.
  rewards->GetGameObject().SetAsLastSibling();
  // The callback may run after the reward dialog is gone. A handle can be tested then, where a raw
  // pointer couldn't, and the icons start from the origin if it is empty.
  const platform::engine::Handle<ItemRewardDialog> from(rewards);
  // Copied to a local so the callback captures the manager and not this dialog, which may be gone
  // by the time it runs.
  ItemStatusIconControllerManager* icons = itemStatusIconControllerManager_;
  rewards->OpenDialog(
      grant,
      [from, icons, grant, flights = flights_] {
        // The shown amounts rise as the icons land, from where the reward dialog was.
        ++*flights;
        // The flight has been counted by now, so the count also rises when there is no manager to
        // fly the icons.
        if (icons == nullptr) return;
        const auto p = from.Get() != nullptr ? from.Get()->GetGameObject().GetTransform().Position()
                                             : platform::engine::Vector3{0, 0, 0};
        icons->AddItemGame(grant, {p.x, p.y});
      },
      true);
}

void CosBoutiqueDialog::Subscribe() {
  // Ends an earlier subscription first, so enabling again doesn't leave two of them updating the
  // label.
  Drop();
  Utility::UserCommonManager* clock = Clock();
  // Also covers being enabled before Initialize, when there is no controller yet.
  if (clock == nullptr || costumeStatusController_ == nullptr || !costumeStatusController_->IsHeldMission()) return;
  std::weak_ptr<bool> alive = alive_;
  disposable_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive](const int64_t& now) {
    if (alive.expired() || costumeStatusController_ == nullptr) return;
    // The surrounding phrase is a localized text known only at run time, so it goes through
    // fmt::runtime instead of the compile-time format check.
    if (TextEx* t = missionRemainingTime_.Get())
      t->SetText(fmt::format(fmt::runtime(ScriptLocalization::Common::More()),
                             Utility::UserCommonManager::GetTimeText(costumeStatusController_->MissionEndTime() - now, 0)));
    // The clock is what notices the end of the mission. The IsOpen test avoids asking a closed
    // dialog to close again.
    if (!costumeStatusController_->IsHeldMission() && IsOpen()) CloseDialog();
  }));
}

// Can be repeated: the pointer is cleared after disposal, so a second call finds nothing to do.
void CosBoutiqueDialog::Drop() {
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
}

void CosBoutiqueDialog::OnEnable() {
  TaskDialog::OnEnable();
  Subscribe();
}

void CosBoutiqueDialog::OnDisable() {
  // The clock is let go before the base class handles the disable, so no tick reaches a hidden
  // dialog.
  Drop();
  TaskDialog::OnDisable();
}

void CosBoutiqueDialog::OnDestroy() {
  *alive_ = false;
  // Usually done already by OnDisable, and repeating it does no harm.
  Drop();
  // Takes the two progress handlers off the costume controller, which can live longer than the
  // dialog.
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane::MainGame::UI

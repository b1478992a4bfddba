/*
 * Runs research attempts on a special move, from the display of steps and costs to the outcome and
 * the consolation items of a failure. The start button leads through Research into the coroutine
 * ResearchSequence, which pays the materials, draws the result and writes it to the data before
 * anything is played. It then waits until the animation dialog reports its close, and only
 * afterwards refreshes the window or opens the reward dialog. The dialogs share one ResearchData,
 * so the animation reads values that already include the outcome. Initialize has to come before an
 * attempt, and OpenDialog chooses the move that the attempt works on.
 */
#include "screens/content/other/ResearchDialog.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/AnimatorExtension.h"
#include "core/AwaitExtensions.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumeralEx.h"
#include "core/RandomEx.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "platform/ui/Build.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/GradationController.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/Lottery.h"
#include "state/progression/ResearchDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/icons/SpecialMoveCategoryIcon.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane::MainGame::UIOther::UILab {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr Color kWhite{1, 1, 1, 1};

// Without a sound manager the result is a null handle, so callers have to test it before they stop
// the sound.
SoundManager::Handle PlaySe(SeDefine se, float delay = 0) {
  if (SoundManager* sound = CurrentSoundManager()) return sound->PlayUISe(se, delay);
  return nullptr;
}

// A chance as a percentage in the shortest form.
std::string PercentText(float rate) {
  // The characters written have no terminator, so the string is cut at result.ptr. A rate of 0.25
  // becomes 25 and the percent sign is appended, while the 32 bytes leave ample room for the
  // shortest form of a float.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rate * 100.0f);
  return std::string(buffer, result.ptr) + Common::UPercent();
}

// Replaces the first {0} only. A text without the marker comes back unchanged, so a translation
// that lacks it loses the value but still shows.
std::string FormatOne(std::string text, const std::string& value) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// A missing status counts as inactive, which lets callers pass the result of a lookup without
// testing it.
bool IsActive(const SpecialStatusData* status) { return status != nullptr && status->IsActive(); }

void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

// ---- ResearchPanel ----

ResearchPanel* ResearchPanel::Create(const std::string& name, GameObject* parent) {
  Node root = Node::Under(parent, name);
  root.Size(PanelSize).AddImage({}, {0.86f, 0.89f, 0.96f, 1});
  auto* panel = root.Object().AddComponent<ResearchPanel>();
  Kit::Label(root.Child("ResearchLevelText"), {}, Kit::TextStyle::Title).Box({70, 70}, {45, 0}, {0, 0.5f}).Into(
      panel->researchLevelText_);
  Node star = root.Child("Star").Box({50, 50}, {115, 0}, {0, 0.5f}).AddImage("ui/lab/star", ColorDefine::Yellow2);
  star.AddAnimator(ControllerName);
  panel->starAnimation_ = star.Object().GetComponent<platform::ui::Animator>();
  Kit::Label(root.Child("StatusText"), {}, Kit::TextStyle::Small, Kit::TextAnchor::MiddleLeft)
      .Box({480, 90}, {160, 0}, {0, 0.5f})
      .Into(panel->statusText_);
  // Complete and SuccessRate take the same place at the right edge. SetData keeps them apart by
  // showing one for finished steps and the other for the next step.
  Node complete = root.Child("Complete").Box({150, 60}, {-20, 0}, {1, 0.5f});
  Kit::Label(complete, Common::Complete(), Kit::TextStyle::RowTitle);
  panel->completeObject_ = &complete.Object();
  Node chance = root.Child("SuccessRate").Box({150, 60}, {-20, 0}, {1, 0.5f});
  Kit::Label(chance.Child("Text"), {}, Kit::TextStyle::RowTitle).Fill().Into(panel->successRateText_);
  panel->successRateObject_ = &chance.Object();
  panel->blackCoverObject_ = &root.Child("BlackCover").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  panel->lockObject_ = &root.Child("Lock").Box({48, 48}, {-70, 0}, {1, 0.5f}).AddImage("ui/lock").Object();
  return panel;
}

// The index counts from 0 and the level is the number of finished steps. At level 1, index 0 is
// done, index 1 is next and shows its chance, and index 2 is locked under the dark cover. At the
// maximum level all rows are done.
void ResearchPanel::SetData(const ResearchData& researchData, int index, bool isAnimation) {
  const int32_t level = researchData.Level();
  if (TextEx* t = researchLevelText_.Get()) t->SetText(std::to_string(index + 1));
  if (TextEx* t = statusText_.Get()) {
    const auto& master = researchData.SpecialMoveStatusData().SpecialMoveMasterData();
    const std::string text = index == 0   ? master.ResearchReinforceDescription1()
                             : index == 1 ? master.ResearchReinforceDescription2()
                                          : master.ResearchReinforceDescription3();
    t->SetRichText(text);
  }
  // The star bounces only on the next step and only when the caller asks for it. Play starts at
  // time 0, so a redraw restarts the motion.
  if (platform::ui::Animator* star = starAnimation_.Get())
    star->Play(index == level && isAnimation ? AnimationNameBound : AnimationNameStay, 0, 0);
  const bool locked = index > level, next = index == level, done = index < level;
  SetShown(completeObject_.Get(), done);
  SetShown(successRateObject_.Get(), next);
  SetShown(lockObject_.Get(), locked);
  SetShown(blackCoverObject_.Get(), locked);
  // The chance belongs to the research's current level, so it is written only on the row of that
  // step. The other rows keep their old text, which is hidden.
  if (next)
    if (TextEx* t = successRateText_.Get()) t->SetText(PercentText(researchData.GetSuccessRate()));
}

// Removes every mark so that only the number, star and description remain. It has to follow
// SetData, which would switch the marks on again.
void ResearchPanel::SetSimple() {
  SetShown(completeObject_.Get(), false);
  SetShown(successRateObject_.Get(), false);
  SetShown(lockObject_.Get(), false);
  SetShown(blackCoverObject_.Get(), false);
}

// ---- ResearchAnimationDialog ----

ResearchAnimationDialog* ResearchAnimationDialog::Create(GameObject* parent) {
  Node root = Node::Under(parent, "ResearchAnimationDialog");
  root.Fill().AddImage({}, {0, 0, 0, 0.85f}).AddCanvasGroup();
  auto* d = root.Object().AddComponent<ResearchAnimationDialog>();
  root.AddAnimator(ControllerName, true);
  d->directionAnimator_ = root.Object().GetComponent<platform::ui::Animator>();
  Node tap = root.Child("ResearchAnimationButton").Fill().AddImage({}, {0, 0, 0, 0}).AddButton();
  d->button_ = tap.Object().GetComponent<platform::ui::Button>();
  // The click captures a handle and not the bare pointer, so a click that arrives after the dialog
  // is destroyed finds null and does nothing.
  Handle<ResearchAnimationDialog> self(d);
  d->button_.Get()->OnClick().Connect([self] {
    if (ResearchAnimationDialog* a = self.Get()) a->OnTap();
  });

  Node head = root.Child("Head").Box({900, 300}, {0, 420});
  Kit::Label(head.Child("SpecialMoveName"), {}, Kit::TextStyle::Title).Box({900, 60}, {0, 120}).Into(d->specialMoveName_);
  for (int i = 0; i < 2; ++i) {
    ItemIcon* icon = ItemIcon::Create("SpecialMoveIcon" + std::to_string(i), &head.Object(), 140);
    Node(icon->GetGameObject()).Box({140, 140}, {i == 0 ? -220.0f : 220.0f, -10});
    d->specialMoveIconList_.emplace_back(icon);
  }
  Kit::Label(head.Child("LastLevelText"), {}, Kit::TextStyle::Title).Box({120, 60}, {-70, -10}).Into(d->lastLevelText_);
  Kit::Label(head.Child("Arrow"), Common::UArrowRight(), Kit::TextStyle::Title).Box({60, 60}, {0, -10});
  Kit::Label(head.Child("NowLevelText"), {}, Kit::TextStyle::Title).Box({120, 60}, {70, -10}).Into(d->nowLevelText_);
  // Light on the dark cover.
  for (TextEx* t : {d->specialMoveName_.Get(), d->lastLevelText_.Get(), d->nowLevelText_.Get()}) t->SetColor(kWhite);
  // The arrow has no member of its own, so it is looked up by the name given above. Renaming the
  // child there would break this lookup.
  if (auto* arrow = head.Object().FindChild("Arrow")) arrow->GetComponent<TextEx>()->SetColor(kWhite);
  Node heroView = root.Child("HeroAnimation").Box({260, 260}, {0, 120});
  d->heroAnimation_ = &heroView.Object();

  Node result = root.Child("Result").Box({960, 460}, {0, -300});
  result.AddImage({}, kWhite).Into(d->resultBackImage_);
  Kit::Label(result.Child("ResultText"), {}, Kit::TextStyle::Title).Box({900, 70}, {0, 170}).Into(d->resultText_);
  Kit::Label(result.Child("ResultDetailText"), {}, Kit::TextStyle::Body).Box({900, 70}, {0, 90}).Into(
      d->resultDetailText_);
  d->failureRisingSuccessRateUpIcon_ =
      &result.Child("FailureRisingSuccessRateUpIcon").Box({60, 60}, {420, 90}).AddImage("ui/lab/rate_up").Object();
  d->researchPanel_ = ResearchPanel::Create("ResearchPanel", &result.Object());
  Node(d->researchPanel_.Get()->GetGameObject()).At({0, -60});
  // The active flag doubles as the sign of a running attempt: ResearchDialog::IsAnimation reads it
  // and refuses a new start while it is set. The dialog must therefore begin inactive.
  root.Object().SetActive(false);
  return d;
}

void ResearchAnimationDialog::Initialize(CostumeStatusController*, SpecialStatusData* failureRisingSuccessRateUpData) {
  // Only the pointer is kept, and each OpenDialog asks it again whether it is active. The status
  // has to outlive this dialog, and null means that the icon stays hidden.
  failureRisingSuccessRateUpData_ = failureRisingSuccessRateUpData;
}

// Expects data in which the outcome is already written. After a success that raised the level from
// 1 to 2, the header shows 1 and 2; after a failure at level 1 it shows 1 on both sides.
void ResearchAnimationDialog::OpenDialog(const ResearchData& researchData, bool isSuccess,
                                         std::function<void()> onCloseAction) {
  isSuccess_ = isSuccess;
  isEnding_ = false;
  onCloseAction_ = std::move(onCloseAction);
  GetGameObject().SetActive(true);
  // Sounds left from an earlier run are stopped before their handles are overwritten, since they
  // could not be reached afterwards.
  StopSounds();
  startSoundData_ = PlaySe(SeDefine::StartResearch);
  // The result sound is requested right away with a delay instead of being started by the
  // animation. A tap that skips the start therefore has to stop it and request it again with the
  // shorter wait of its own.
  effectSoundData_ = PlaySe(isSuccess ? SeDefine::GetRewardSuperRare : SeDefine::FailureResearch, ResultSeDelay);
  const SpecialMoveStatusData& move = researchData.SpecialMoveStatusData();
  const int32_t level = researchData.Level();
  if (TextEx* t = specialMoveName_.Get()) t->SetText(move.Name());
  if (TextEx* t = lastLevelText_.Get()) t->SetText(std::to_string(isSuccess ? level - 1 : level));
  if (TextEx* t = nowLevelText_.Get()) t->SetText(std::to_string(level));
  for (auto& handle : specialMoveIconList_)
    if (ItemIcon* icon = handle.Get()) icon->SetData(&move);
  // The icon marks a raised chance after a failure, so it needs both a failed attempt and an
  // active status.
  SetShown(failureRisingSuccessRateUpIcon_.Get(), !isSuccess && IsActive(failureRisingSuccessRateUpData_));
  // The panel shows the step that was attempted. A failure leaves that at the current level, while
  // a success has already moved the level on, so the branch below goes back by one: level 3 after
  // a success means index 2.
  int step = level;
  if (isSuccess) {
    if (TextEx* t = resultText_.Get()) t->SetText(Common::ResearchSuccess());
    if (TextEx* t = resultDetailText_.Get()) t->SetRichText(Common::GettingNewEffect());
    if (platform::ui::Image* back = resultBackImage_.Get()) back->SetColor(ColorDefine::Yellow2);
    step = level - 1;
  } else {
    if (TextEx* t = resultText_.Get()) t->SetText(Common::ResearchFailure());
    // The failure has already changed the rate, so the current one is the new value and the last
    // one the value of the attempt. A change from 0.25 to 0.5 reads as 25, an arrow and a
    // highlighted 50, and the whole phrase replaces the marker in the localized sentence.
    const std::string now =
        Define::ColorHtmlText(PercentText(researchData.GetSuccessRate()), std::optional<Color>(ColorDefine::Yellow2));
    const std::string change =
        " " + PercentText(researchData.GetSuccessLastRate()) + " " + Common::UArrowRight() + " " + now + " ";
    if (TextEx* t = resultDetailText_.Get()) t->SetRichText(FormatOne(Common::SuccessRateUpdate(), change));
    if (platform::ui::Image* back = resultBackImage_.Get()) back->SetColor(FailureBackColor);
  }
  if (ResearchPanel* panel = researchPanel_.Get()) {
    // The clamp keeps the index on an existing step whatever the level is. The star stays at rest
    // here because no animation is requested.
    panel->SetData(researchData, std::clamp(step, 0, ResearchData::ResearchMaxLevel - 1), false);
    panel->SetSimple();
  }
  if (platform::ui::Animator* a = directionAnimator_.Get()) {
    // The start state is played and the success flag set before the zero-length update, so the
    // animator takes up both at once and the dialog does not appear in the last pose of the
    // previous run.
    a->Play(AnimationNameStart, 0, 0);
    a->SetBool(AnimationSuccessFlag, isSuccess);
    a->Update(0);
  }
}

// The handles are reset after the stop, so a second call finds them empty and does nothing.
// OpenDialog and OnTap rely on this and call it without checks.
void ResearchAnimationDialog::StopSounds() {
  for (SoundManager::Handle* sound : {&startSoundData_, &effectSoundData_}) {
    if (*sound) (*sound)->Stop();
    sound->reset();
  }
}

// Each tap moves the animation one stage on: from the start to the result, from the result to the
// resting state, and from there to the end. The current animator state decides the stage, so no
// separate counter has to be kept in step with it.
void ResearchAnimationDialog::OnTap() {
  platform::ui::Animator* a = directionAnimator_.Get();
  if (a == nullptr || !GetGameObject().ActiveSelf()) return;
  // An accepted tap silences the sounds even when it does not move the animation, as happens with
  // a tap too early in the success state.
  StopSounds();
  const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // The state being left is first set to its end and applied, then the next one starts from 0.
  // Without the first half, properties that only the old state animates would stop where the tap
  // caught them.
  auto jump = [a](const char* from, const char* to) {
    a->Play(from, 0, 1);
    a->Update(0);
    a->Play(to, 0, 0);
    a->Update(0);
  };
  if (info.IsName(AnimationNameStart)) {
    effectSoundData_ = PlaySe(isSuccess_ ? SeDefine::GetRewardSuperRare : SeDefine::FailureResearch, SkipSeDelay);
    jump(AnimationNameStart, isSuccess_ ? AnimationNameSuccess : AnimationNameFailure);
  } else if (info.IsName(AnimationNameSuccess)) {
    // A success has to play past SuccessSkipRate before it can be skipped, while the failure below
    // can be skipped at once.
    if (info.normalizedTime > SuccessSkipRate) jump(AnimationNameSuccess, AnimationNameStay);
  } else if (info.IsName(AnimationNameFailure)) {
    jump(AnimationNameFailure, AnimationNameStay);
  } else if (info.IsName(AnimationNameStay) && !isEnding_) {
    // Set before the end animation is played, so a further tap that still finds the resting state
    // cannot start it again and run the close action twice.
    isEnding_ = true;
    Handle<ResearchAnimationDialog> self(this);
    AnimatorExtension::PlayCallback(*a, AnimationNameEnd, [self] {
      ResearchAnimationDialog* d = self.Get();
      if (d == nullptr) return;
      // The object is switched off before the action runs, so the action already sees the attempt
      // as finished when it asks IsAnimation.
      d->GetGameObject().SetActive(false);
      // The action is moved out and the member cleared before the call. It thus runs once, and an
      // action that opens this dialog again can store a new one without having it wiped.
      std::function<void()> run = std::move(d->onCloseAction_);
      d->onCloseAction_ = nullptr;
      if (run) run();
    });
  }
}

// ---- ResearchDialog::ItemStatus ----

void ResearchDialog::ItemStatus::Set(const ItemStatusData& item) { Set(item, item.Quantity()); }

void ResearchDialog::ItemStatus::Set(const ItemStatusData& item, const Utility::IReadOnlyNumeralEx& value) {
  if (platform::ui::Image* icon = itemIconImage.Get()) {
    // Shows the row again, since an earlier NoneData may have hidden it. An item without a sprite
    // keeps the picture set before.
    if (GameObject* row = icon->GetGameObject().Parent()) row->SetActive(true);
    if (item.IconSprite()) icon->SetSprite(item.IconSprite()->Key());
  }
  // The comparison is by address, not by amount. The overload above passes the item's own quantity
  // and so gets the item's own text, while a required amount is a separate object and is formatted
  // by itself, even when both numbers are equal.
  if (TextEx* t = itemCountText.Get()) t->SetText(&value == &item.Quantity() ? item.QuantityText() : value.ToString());
}

// Hides the icon's parent, which is the Have or Use row. The tile behind both rows stays visible.
void ResearchDialog::ItemStatus::NoneData() {
  if (platform::ui::Image* icon = itemIconImage.Get())
    if (GameObject* row = icon->GetGameObject().Parent()) row->SetActive(false);
}

void ResearchDialog::ItemStatus::SetColor(Color color) {
  if (TextEx* t = itemCountText.Get()) t->SetColor(color);
}

// Reads the row's own flag only, so a row can count as shown while the parent of all materials is
// hidden. A row without an icon counts as hidden.
bool ResearchDialog::ItemStatus::IsShown() const {
  const platform::ui::Image* icon = itemIconImage.Get();
  const GameObject* row = icon != nullptr ? icon->GetGameObject().Parent() : nullptr;
  return row != nullptr && row->ActiveSelf();
}

// ---- ResearchDialog ----

const std::map<RarityType, ResearchDialog::ResearchRewardRateData>& ResearchDialog::RateList() {
  // The four weights of every rarity add up to 10, as in 3 + 3 + 3 + 1 for Rare, and higher
  // rarities move weight towards the later columns. Keep the sum when changing a row so that the
  // rows stay comparable.
  static const std::map<RarityType, ResearchRewardRateData> list{
      {RarityType::Common, {5, 3, 2, 0}},        {RarityType::Uncommon, {4, 4, 2, 0}},
      {RarityType::Rare, {3, 3, 3, 1}},          {RarityType::Epic, {2.5f, 2.5f, 2.5f, 2.5f}},
      {RarityType::Legend, {1, 3, 3, 3}},        {RarityType::Ultimate, {0, 2, 4, 4}},
      {RarityType::God, {0, 2, 3, 5}},
  };
  return list;
}

int32_t ResearchDialog::RewardCount(int32_t level, bool isRewardUp) {
  // The bonus replaces the base count and is not added to it. The level part starts at nothing for
  // level 0 and grows by the same amount with each level.
  return (isRewardUp ? FailureRewardUpCount : FailureRewardCount) + FailureRewardLevelCount * level;
}

bool ResearchDialog::IsEnoughMaterials(const Data::ResearchDetailData& step, const ItemStatusController& items) {
  // Amounts are summed per item first, because several lines may ask for the same one. Lines of 3
  // and 4 need 7 together, so a stock of 5 fails although it would cover either line alone.
  std::map<int32_t, double> needs;
  for (const Data::ResearchMaterialData& m : step.ResearchMaterialDataList()) needs[m.ItemId()] += m.ItemCount();
  for (const auto& [id, count] : needs) {
    const ItemStatusData* item = items.GetItemStatusData(id);
    // An item the player data does not know counts as not enough, whatever amount is asked.
    if (item == nullptr || !(item->Quantity() >= count)) return false;
  }
  return true;
}

// Orders by rising rarity and then by rising id, with an unknown item taken as rarity 0. The sort
// is stable, so several entries of one item keep the order in which they were drawn.
void ResearchDialog::SortRewards(std::vector<AddItemData>& list, PlayerDataManager& playerDataManager) {
  auto rarity = [&playerDataManager](int32_t id) {
    const IItemStatusData* item = playerDataManager.GetItemStatusData(id);
    return item != nullptr ? static_cast<int32_t>(item->Rarity()) : 0;
  };
  std::stable_sort(list.begin(), list.end(), [&rarity](const AddItemData& a, const AddItemData& b) {
    const int32_t ra = rarity(a.Id()), rb = rarity(b.Id());
    return ra != rb ? ra < rb : a.Id() < b.Id();
  });
}

ResearchDialog* ResearchDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ResearchDialog", {980, 1500});
  auto* d = frame.root.Object().AddComponent<ResearchDialog>();
  d->nameText_ = frame.titleText;
  d->body_ = &frame.window.Object();
  Kit::Node body = frame.body;

  // The move as its status dialog shows it.
  const MainGame::UI::MoveHeader header = MainGame::UI::BuildMoveHeader(body, MainGame::UI::BuildMovePicture(body));
  d->itemIcon_ = header.icon;
  d->blackCoverImage_ = header.blackCover;
  d->equipText_ = header.equipText;
  d->rarityText_ = header.rarityText;
  d->statusText_ = header.statusText;
  d->levelText_ = header.levelText;
  const MainGame::UI::CopiesGaugeParts gauge = MainGame::UI::BuildCopiesGauge(body, {560, 36}, {180, -104});
  d->gaugeImage_ = gauge.gauge.gaugeImage;
  d->gaugeGradation_ = gauge.gauge.gradation;
  d->gaugeAnimation_ = gauge.animation;
  d->quantityText_ = gauge.gauge.quantityText;
  Kit::Node categories = body.Child("Categories").Box({900, 40}, {20, -156}, {0, 1}).Pivot({0, 1}).Row(10);
  d->specialMoveCategoryIconList_.emplace_back(SpecialMoveCategoryIcon::Create("CategoryIcon", &categories.Object()));
  Kit::Label(body.Child("DiscriptionText"), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Box({900, 70}, {20, -200}, {0, 1})
      .Pivot({0, 1})
      .Into(d->discriptionText_);

  // The three steps.
  for (int i = 0; i < 3; ++i) {
    ResearchPanel* panel = ResearchPanel::Create("ResearchPanel" + std::to_string(i), &body.Object());
    // The panels hang from the top edge at 106 intervals: the first at -290, the second at -396
    // and the third at -502.
    Kit::Node(panel->GetGameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).At({0, -290 - 106 * static_cast<float>(i)});
    d->researchPanelList_[static_cast<size_t>(i)] = panel;
  }

  // The next step: its number, chance, materials and start button.
  Kit::Node next = body.Child("Next").Box({900, 360}, {0, 10}, {0.5f, 0}).Pivot({0.5f, 0});
  Kit::Label(next.Child("ResearchLevelText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 44}, {0, -10}, {0, 1})
      .Pivot({0, 1})
      .Into(d->researchLevelText_);
  Kit::Label(next.Child("SuccessRateText"), {}, Kit::TextStyle::Title, Kit::TextAnchor::MiddleRight)
      .Box({300, 60}, {-80, -10}, {1, 1})
      .Pivot({1, 1})
      .Into(d->successRateText_);
  d->successRateUpObject_ =
      &next.Child("SuccessRateUpObject").Box({60, 60}, {-10, -10}, {1, 1}).Pivot({1, 1}).AddImage("ui/lab/rate_up").Object();
  Kit::Node materials = next.Child("Materials").Box({900, 170}, {0, -50}, {0.5f, 1}).Pivot({0.5f, 1});
  d->haveItemStatuseListParent_ = &materials.Object();
  for (int i = 0; i < MaterialRowCount; ++i) {
    // The first three tiles are centred at -300, 0 and 300. Each is 280 wide, which leaves gaps of
    // 20 and fits the parent's width of 900; a fourth would fall outside it.
    const float x = -300 + 300 * static_cast<float>(i);
    Kit::Node row = materials.Child("Material" + std::to_string(i)).Box({280, 160}, {x, 0}).AddImage({}, {0.2f, 0.24f, 0.36f, 1});
    Kit::Node have = row.Child("Have").Box({280, 60}, {0, 40});
    Kit::Node haveIcon = have.Child("Icon").Box({56, 56}, {-100, 0}).AddImage();
    d->haveItemStatuseList_[static_cast<size_t>(i)].itemIconImage = haveIcon.Object().GetComponent<platform::ui::Image>();
    Kit::Label(have.Child("Count"), {}, Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft)
        .Box({190, 56}, {35, 0})
        .Into(d->haveItemStatuseList_[static_cast<size_t>(i)].itemCountText);
    // The owned amounts keep this colour for good. The required amounts get theirs in SetStatus,
    // which depends on the stock.
    d->haveItemStatuseList_[static_cast<size_t>(i)].SetColor(kWhite);
    Kit::Node use = row.Child("Use").Box({280, 60}, {0, -30});
    Kit::Node useIcon = use.Child("Icon").Box({56, 56}, {-100, 0}).AddImage();
    d->useItemStatuseList_[static_cast<size_t>(i)].itemIconImage = useIcon.Object().GetComponent<platform::ui::Image>();
    Kit::Label(use.Child("Count"), {}, Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft)
        .Box({190, 56}, {35, 0})
        .Into(d->useItemStatuseList_[static_cast<size_t>(i)].itemCountText);
  }
  SelectStatusButton* start = SelectStatusButton::Create("StartResearchButton", &next.Object());
  Kit::Node(start->GetGameObject()).Box({400, 96}, {0, 20}, {0.5f, 0});
  start->SetText(Common::Lab());
  d->startResearchButton_ = start;

  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  // Both dialogs are created under the parent and not inside this window, so switching the window
  // off does not switch them off with it.
  d->researchAnimationDialog_ = ResearchAnimationDialog::Create(parent);
  d->itemRewardDialog_ = ItemRewardDialog::Create(parent);
  return d;
}

// Null until Initialize has stored the player data, so callers have to test the result.
SpecialMoveStatusController* ResearchDialog::GetSpecialMoveStatusController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetSpecialMoveStatusController() : nullptr;
}

ItemStatusController* ResearchDialog::GetItemStatusController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetItemStatusController() : nullptr;
}

void ResearchDialog::Initialize(PlayerDataManager& playerDataManager,
                                ItemStatusIconControllerManager* itemStatuIconControllerManager,
                                std::function<void(bool)> onResearch) {
  playerDataManager_ = &playerDataManager;
  itemStatuIconControllerManager_ = itemStatuIconControllerManager;
  onResearch_ = std::move(onResearch);
  UserStatusManager& statuses = playerDataManager.GetUserStatusManager();
  // The statuses are looked up once and asked for their state at each use, so one that becomes
  // active later takes effect without another Initialize. A null result is accepted and counts as
  // inactive.
  researchRateUpStatus_ = statuses.GetData(SpecialStatusType::ResearchRateUp);
  researchFailureRewardUpStatus_ = statuses.GetData(SpecialStatusType::ResearchFailureRewardUp);
  Handle<ResearchDialog> self(this);
  if (SelectStatusButton* start = startResearchButton_.Get())
    start->SetClick([self] {
      if (ResearchDialog* d = self.Get()) d->Research();
    });
  if (ResearchAnimationDialog* direction = researchAnimationDialog_.Get())
    direction->Initialize(&playerDataManager.GetCostumeStatusController(),
                          statuses.GetData(SpecialStatusType::ResearchFailureRisingSuccessRateUp));
  if (ItemRewardDialog* reward = itemRewardDialog_.Get()) reward->Initialize(playerDataManager);
  SetCallback(nullptr, nullptr);
}

void ResearchDialog::OpenDialog(ResearchData* researchData) {
  if (researchData == nullptr) return;
  // An open window only changes its move: the open count and the opening of the base dialog are
  // left out. This lets a caller switch moves without closing first.
  if (!GetGameObject().ActiveSelf() || !IsOpen()) {
    ++openCount_;
    TaskDialog::OpenDialog();
  }
  // The dialog keeps pointers into the caller's data, and a running attempt uses them across its
  // wait. The data must live at least that long.
  researchData_ = researchData;
  statusData_ = &researchData->SpecialMoveStatusData();
  if (SpecialMoveStatusController* moves = GetSpecialMoveStatusController())
    SetEquip(moves->EquipmentSpecialMoveDataList());
  SetData();
}

void ResearchDialog::SetStatus() {
  // Before the first OpenDialog there is no move to draw, so a call that comes early returns here.
  if (statusData_ == nullptr || researchData_ == nullptr) return;
  SpecialMoveStatusDialog::SetStatus();
  for (int i = 0; i < 3; ++i)
    if (ResearchPanel* panel = researchPanelList_[static_cast<size_t>(i)].Get()) panel->SetData(*researchData_, i, true);
  const int32_t level = researchData_->Level();
  SelectStatusButton* start = startResearchButton_.Get();
  // After the last step there is nothing left to pay for, so the materials and the button
  // disappear. The rows are cleared as well because IsShown reads each row's own flag and not that
  // of their parent.
  if (level >= ResearchData::ResearchMaxLevel) {
    SetShown(haveItemStatuseListParent_.Get(), false);
    if (start != nullptr) start->GetGameObject().SetActive(false);
    for (ItemStatus& row : haveItemStatuseList_) row.NoneData();
  } else if (const Data::ResearchDetailData* step = researchData_->GetResearchDetailData()) {
    ItemStatusController* items = GetItemStatusController();
    const auto& materials = step->ResearchMaterialDataList();
    for (size_t i = 0; i < haveItemStatuseList_.size(); ++i) {
      const ItemStatusData* item =
          i < materials.size() && items != nullptr ? items->GetItemStatusData(materials[i].ItemId()) : nullptr;
      // A row is cleared when the step has fewer materials than there are rows, when the item is
      // unknown, or when no item controller exists. Clearing matters because the row may still
      // show a material of the previous step or move.
      if (item == nullptr) {
        haveItemStatuseList_[i].NoneData();
        useItemStatuseList_[i].NoneData();
        continue;
      }
      // A separate object for the amount is what makes Set print the requirement instead of the
      // stock.
      const Utility::NumeralEx need(materials[i].ItemCount());
      haveItemStatuseList_[i].Set(*item);
      useItemStatuseList_[i].Set(*item, need);
      // The colour compares this line alone with the stock. The start button below looks at the
      // total per item.
      useItemStatuseList_[i].SetColor(item->Quantity() >= materials[i].ItemCount() ? kWhite : ColorDefine::Red);
    }
    SetShown(haveItemStatuseListParent_.Get(), true);
    if (start != nullptr) {
      start->GetGameObject().SetActive(true);
      // The lines of one item are paid together, so they are checked together.
      const bool possible = researchData_->Has() && items != nullptr && IsEnoughMaterials(*step, *items);
      start->SetPossible(possible);
      start->SetIsEnable(possible);
    }
    // The level counts finished steps from 0, so level 1 shows step 2, which matches the number on
    // the panel marked as next.
    if (TextEx* t = researchLevelText_.Get()) t->SetText(std::to_string(level + 1));
    if (TextEx* t = successRateText_.Get()) t->SetText(PercentText(researchData_->GetSuccessRate()));
  }
  // Placed after the branches, so the mark follows the status at the maximum level too.
  SetShown(successRateUpObject_.Get(), IsActive(researchRateUpStatus_));
}

bool ResearchDialog::IsAnimation() const {
  const ResearchAnimationDialog* direction = researchAnimationDialog_.Get();
  return direction != nullptr && direction->GetGameObject().ActiveSelf();
}

void ResearchDialog::Research() {
  // The coroutine uses the research and the player data without testing them, so both are checked
  // here. A click during the result animation is dropped, which keeps one attempt from overlapping
  // another.
  if (IsAnimation() || researchData_ == nullptr || playerDataManager_ == nullptr) return;
  platform::async::StartCoroutine(*this, ResearchSequence());
}

platform::async::Sequence ResearchDialog::ResearchSequence() {
  // The pointer is copied because OpenDialog may put another move into the member while the
  // coroutine waits. The attempt keeps working on the move it was started for.
  ResearchData* research = researchData_;
  PlayerDataManager& player = *playerDataManager_;
  const int32_t level = research->Level();
  const Data::ResearchDetailData* step = research->GetResearchDetailData();
  ItemStatusController& items = player.GetItemStatusController();
  // The conditions are tested again although the button was set by them, since that reflects the
  // last redraw and the stock may have changed in between.
  if (level >= ResearchData::ResearchMaxLevel || step == nullptr || !research->Has()) co_return;
  if (!IsEnoughMaterials(*step, items)) co_return;
  // All lines are paid or none: a refused spend gives back the lines already paid.
  std::vector<std::pair<ItemStatusData*, double>> paid;
  for (const Data::ResearchMaterialData& m : step->ResearchMaterialDataList()) {
    ItemStatusData* item = items.GetItemStatusData(m.ItemId());
    if (item == nullptr || !item->Use(m.ItemCount())) {
      for (const auto& [back, count] : paid) back->Add(count, PaymentType::Free);
      platform::engine::Log::Warning("research of move " + std::to_string(research->SpecialMoveStatusData().Id()) +
                                     ": the spend of item " + std::to_string(m.ItemId()) +
                                     " was refused; the attempt is given back");
      // The window is redrawn because the refusal shows that the stock differs from what the
      // earlier check found.
      SetStatus();
      co_return;
    }
    // A line is recorded only after its spend succeeded, so the refused line itself is never among
    // those given back.
    paid.emplace_back(item, m.ItemCount());
  }
  // The outcome is settled before the animation starts, with the rate as it stood before the
  // failure below can change it.
  const bool success = Utility::RandomEx::Lottery(research->GetSuccessRate());
  std::vector<AddItemData> rewards;
  if (success) {
    research->ResearchLevelUp();
  } else {
    research->ResearchFailure();
    Lottery lottery;
    lottery.Initialize(player);
    const auto rate = RateList().find(research->SpecialMoveStatusData().Rarity());
    // A rarity without a row in the table leaves the rate that the lottery got from its own
    // initialization.
    if (rate != RateList().end()) lottery.SetRate(rate->second);
    // A seed of its own for every consolation, not kept: the draws cannot be foreseen.
    const int32_t seed = platform::random::App().Range(std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max());
    platform::random::State after;
    rewards = lottery.Lot(RewardCount(level, IsActive(researchFailureRewardUpStatus_)),
                          Lottery::LotteryType::NormalAll, seed, after, true);
    // AddItemReal gets the rewards before the wait, and AddItemGame gets the same list once the
    // reward dialog is through. The sort that follows comes after the booking and so affects only
    // the order of display.
    player.AddItemReal(rewards, PaymentType::Free);
    SortRewards(rewards, player);
  }
  // Assigned after a success as well, where the list is empty, so the rewards of an earlier
  // failure do not linger.
  lastRewardList_ = rewards;

  ResearchAnimationDialog* direction = researchAnimationDialog_.Get();
  if (direction == nullptr) co_return;
  platform::async::CompletionSource<void> closed = AwaitExtension::CreateCompletionTask(*this);
  // The callback holds its own copy of the completion source, and its call is what resumes the
  // wait below. The dialog makes that call at the end of its closing animation, however many taps
  // led there.
  direction->OpenDialog(*research, success, [closed]() mutable { closed.TrySetResult(); });
  co_await closed.GetTask();

  // The window is refreshed only after the animation has closed, so the rows behind it do not give
  // the result away early.
  if (success) {
    StatusUpdate();
    if (onResearch_) onResearch_(true);
    co_return;
  }
  ItemRewardDialog* reward = itemRewardDialog_.Get();
  Handle<ResearchDialog> self(this);
  // The handle and the list are captured by value because the reward dialog may call this after
  // the coroutine has finished and its locals are gone. If the research dialog itself is gone by
  // then, nothing is done.
  auto after = [self, rewards] {
    ResearchDialog* d = self.Get();
    if (d == nullptr) return;
    const ItemRewardDialog* shown = d->itemRewardDialog_.Get();
    // Exactly one of the two paths adds the items: the icon manager when there is one, starting
    // from the reward dialog's icon position, or else the player data directly.
    if (d->itemStatuIconControllerManager_ != nullptr)
      d->itemStatuIconControllerManager_->AddItemGame(rewards, shown != nullptr ? shown->IconPosition() : Vector2{},
                                                      true);
    else if (d->playerDataManager_ != nullptr)
      d->playerDataManager_->AddItemGame(rewards);
    d->StatusUpdate();
    if (d->onResearch_) d->onResearch_(false);
  };
  // Without a reward dialog the follow-up runs at once, so the items, the refresh and the report
  // to the caller do not depend on the dialog being there.
  if (reward != nullptr)
    reward->OpenDialog(Common::ResearchReward(), rewards, after, true);
  else
    after();
}

}  // namespace Orvane::MainGame::UIOther::UILab

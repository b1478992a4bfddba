/*
 * Builds and drives a dialog showing one guardian's figure, numbers, skills and sub slots. Create
 * lays out the widgets and wires the buttons; Initialize and SetCallback then supply the orb item
 * and the actions. Both public open calls go through Open, which subscribes to the guardian and
 * draws everything through SetData. Later events redraw only through SetStatus or SetGuardianOrb,
 * and only while the dialog is active. Guardian and item data are borrowed pointers, while the rig
 * copy on the figure belongs to the dialog.
 */
#include "screens/hero/status/GuardianStatusDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "core/RigGraphicExtension.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Layout.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/RigDataAssetManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/GuardianSlotButton.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/widgets/SkillText.h"

namespace Orvane::MainGame::UI {

using platform::engine::Color;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kSkillRowHeight = 48;
constexpr float kSkillSpacing = 4;
// Create sizes the template row with this and SetSkillRequests computes the block's height from
// it, so both must keep using the same value. The same holds for kRequestSpacing.
constexpr float kRequestRowHeight = 40;
constexpr float kRequestSpacing = 2;
}  // namespace

std::string GuardianStatusDialog::AttackIntervalText(float attackSpeed) {
  if (attackSpeed <= 0) return "0";
  // With three decimals printed, the point stops the zero trimming below: a speed of 0.1 gives
  // "10.000" and ends as "10", not "1".
  std::string text = fmt::format("{:.3f}", 1.0 / static_cast<double>(attackSpeed));
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Returns the dialog inactive and without data. It still needs Initialize for the orb item and
// slot clicks, and SetCallback for the buttons.
GuardianStatusDialog* GuardianStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "GuardianStatusDialog", {960, 1400});
  auto* d = frame.root.Object().AddComponent<GuardianStatusDialog>();
  d->nameText_ = frame.titleText;
  Kit::Node body = frame.body;

  // The figure over its shadow, with the loading mark in its place while the rig loads.
  Kit::Node stage = body.Child("Figure").Box({400, 400}, {0, -10}, {0.5f, 1}).Pivot({0.5f, 1});
  stage.Child("Shadow").Box({220, 50}, {0, -170}).AddImage({}, {0, 0, 0, 0.4f}).Into(d->shadow_);
  Kit::Node figure = stage.Child("SkeletonGraphic").Box({360, 360});
  auto* graphic = figure.Object().AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRaycastTarget(false);
  d->skeletonGraphic_ = graphic;
  d->loadingIconAnimation_ = &stage.Child("Loading").Box({80, 80}).AddImage("ui/common/loading", {1, 1, 1, 0.7f}).Object();

  Kit::Node picture = body.Child("Picture").Box({140, 140}, {20, -420}, {0, 1}).Pivot({0, 1});
  d->levelUpEffect_ = LevelUpEffect::Create("LevelUpEffect", &picture.Object(), 130);
  d->itemIcon_ = ItemIcon::Create("ItemIcon", &picture.Object(), 130);
  d->blackCoverImage_ = &picture.Child("BlackCoverImage").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  Kit::Label(picture.Child("EquipText"), Common::SortieNow(), Kit::TextStyle::Small)
      .Box({160, 36}, {0, 0}, {0.5f, 0})
      .Pivot({0.5f, 0})
      .Into(d->equipText_);
  // Adds a left-aligned text line placed from the body's top left corner, so a more negative y
  // lies lower.
  auto row = [&](const char* name, float x, float y, float width) {
    TextEx* text = nullptr;
    Kit::Label(body.Child(name), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
        .Box({width, 48}, {x, y}, {0, 1})
        .Pivot({0, 1})
        .Into(text);
    return text;
  };
  d->rarityText_ = row("RarityText", 190, -420, 300);
  d->levelText_ = row("LevelText", 190, -470, 260);
  d->limitBreakText_ = row("LimitBreakText", 470, -470, 260);
  d->guardianAttackText_ = row("GuardianAttackText", 190, -520, 740);
  d->statusAttackValueText_ = row("StatusAttackValueText", 20, -580, 440);
  d->statusHpValueText_ = row("StatusHpValueText", 480, -580, 440);
  // Each skill's line with its conditions under it; rows of skills without conditions
  // take no room.
  Kit::Node skillList = body.Child("SkillList").Box({900, 240}, {20, -640}, {0, 1}).Pivot({0, 1});
  auto* skillLayout = skillList.Object().AddComponent<platform::ui::VerticalLayoutGroup>();
  skillLayout->SetSpacing(kSkillSpacing);
  skillLayout->SetChildAlignment(platform::ui::TextAnchor::UpperLeft);
  for (int i = 0; i < SkillCount; ++i) {
    Kit::Node parentRow = skillList.Child("Skill" + std::to_string(i)).Box({900, kSkillRowHeight});
    d->skillTextParents_[static_cast<size_t>(i)] = &parentRow.Object();
    TextEx* text = nullptr;
    Kit::Label(parentRow.Child("SkillText"), {}, Kit::TextStyle::Small, Kit::TextAnchor::MiddleLeft).Fill().Into(text);
    d->skillTextList_[static_cast<size_t>(i)] = text;
    // Made as a sibling of the skill line, not as its child, because the two are switched
    // separately: SetStatus shows the line, SetSkillRequests the block.
    SkillRequest* request = SkillRequest::Create(&skillList.Object(), SkillRequest::DialogAchieveCheckBoxSprite,
                                                 SkillRequest::DialogNotAchieveCheckBoxSprite);
    request->GetGameObject().SetName("SkillRequest" + std::to_string(i));
    // The first row is the template of the others: they take its size and font.
    for (SkillRequestContent* first : request->SkillRequestContentList()) {
      if (auto* rect = first->GetGameObject().GetComponent<platform::ui::RectTransform>())
        rect->SetSizeDelta({880, kRequestRowHeight});
      if (Orvane::SkillText* label = first->GetSkillText()) label->SetFontSize(24);
    }
    if (auto* layout = request->GetGameObject().GetComponent<platform::ui::VerticalLayoutGroup>())
      layout->SetSpacing(kRequestSpacing);
    request->GetGameObject().SetActive(false);
    d->skillRequestList_[static_cast<size_t>(i)] = request;
  }
  Kit::Node slots = body.Child("Slots").Box({900, 130}, {0, -890}, {0.5f, 1}).Pivot({0.5f, 1});
  for (int i = 0; i < SlotCount; ++i) {
    GuardianSlotButton* slot = GuardianSlotButton::Create("GuardianSlotButton" + std::to_string(i), &slots.Object());
    // Spreads the slots evenly around the centre: i = 0, 1, 2 gives x = -260, 0, 260.
    if (auto* rect = slot->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({-260.0f + 260.0f * static_cast<float>(i), 0});
    d->guardianSlotButtonList_[static_cast<size_t>(i)] = slot;
  }

  CommonButton* left = CommonButton::Create("LeftButton", &frame.root.Object());
  Kit::Node(left->GetGameObject()).Box({90, 140}, {40, 0}, {0, 0.5f}).Pivot({0, 0.5f});
  left->SetText("<");
  CommonButton* right = CommonButton::Create("RightButton", &frame.root.Object());
  Kit::Node(right->GetGameObject()).Box({90, 140}, {-40, 0}, {1, 0.5f}).Pivot({1, 0.5f});
  right->SetText(">");
  d->leftButton_ = left;
  d->rightButton_ = right;
  Kit::Node orb = body.Child("OrbParent").Box({300, 48}, {-200, 150}, {0.5f, 0}).Pivot({0.5f, 0});
  d->orbParent_ = &orb.Object();
  orb.Child("OrbIcon").Box({44, 44}, {-120, 0}).AddImage("ui/items/300024");
  Kit::Label(orb.Child("GuardianOrbText"), {}, Kit::TextStyle::Small).Box({220, 44}, {30, 0}).Into(d->guardianOrbText_);
  Kit::Node buttons = body.Child("ButtonParent").Box({860, 120}, {0, 20}, {0.5f, 0}).Pivot({0.5f, 0});
  d->buttonParent_ = &buttons.Object();
  SelectStatusButton* levelUp = SelectStatusButton::Create("LevelUpButton", &buttons.Object());
  Kit::Node(levelUp->GetGameObject()).Box({360, 110}, {-200, 0});
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &buttons.Object());
  Kit::Node(equip->GetGameObject()).Box({360, 110}, {200, 0});
  d->levelUpButton_ = levelUp;
  d->equipButton_ = equip;
  // The handlers read the stored action at the moment of the click, so SetCallback may run after
  // Create or replace the actions later, and an empty action does nothing.
  levelUp->SetClick([d] {
    if (d->onLevelUp_) d->onLevelUp_();
  });
  levelUp->SetPress(
      [d] {
        if (d->onLevelUp_) d->onLevelUp_();
      },
      true);
  equip->SetClick([d] {
    if (d->onEquip_) d->onEquip_();
  });
  left->SetClick([d] {
    if (d->onGotoLeft_) d->onGotoLeft_();
  });
  right->SetClick([d] {
    if (d->onGotoRight_) d->onGotoRight_();
  });
  // Default source of figures. Without an asset manager nothing is loaded and completed is not
  // called, so the loading mark shown by SetFigure stays.
  d->rigLoader_ = [](const std::string& fileName, std::function<void(RigPtr)> completed) {
    if (RigDataAssetManager* rigs = AppRootRigDataAsset()) rigs->LoadGuardianRig(fileName, std::move(completed));
  };

  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  return d;
}

// Binds the item whose quantity pays for level-ups; null means none. A listener id belongs to the
// item that gave it, so the old item is unsubscribed before the pointer changes.
void GuardianStatusDialog::Initialize(ItemStatusData* guardianOrbItemData) {
  if (guardianOrbItemData_ != nullptr && orbListener_ != 0) guardianOrbItemData_->OnChangeGameQuantityCallback.Remove(orbListener_);
  guardianOrbItemData_ = guardianOrbItemData;
  if (guardianOrbItemData_ != nullptr)
    orbListener_ = guardianOrbItemData_->OnChangeGameQuantityCallback.Add([this] { SetGuardianOrb(); });
  for (int i = 0; i < SlotCount; ++i)
    if (GuardianSlotButton* slot = guardianSlotButtonList_[static_cast<size_t>(i)].Get())
      slot->Initialize([this](int index) { OnClickSlot(index); });
}

void GuardianStatusDialog::OnClickSlot(int index) {
  // Ignored without a guardian, in detail mode, where isSlotOpenLock_ is set, and for an index
  // outside 0 to 2.
  if (statusData_ == nullptr || isSlotOpenLock_ || index < 0 || index >= SlotCount) return;
  statusData_->OpenSlot(index);
  if (GuardianSlotButton* slot = guardianSlotButtonList_[static_cast<size_t>(index)].Get()) slot->StartOpenAnimation();
  StatusUpdate();
}

void GuardianStatusDialog::SetCallback(Action onLevelUp, Action onEquip, Action onGotoLeft, Action onGotoRight) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
  onGotoLeft_ = std::move(onGotoLeft);
  onGotoRight_ = std::move(onGotoRight);
}

void GuardianStatusDialog::OpenDialog(GuardianStatusData* statusData, Action onCloseAction) {
  Open(statusData, false, false, false, std::move(onCloseAction));
}

void GuardianStatusDialog::OpenEquipDialog(GuardianStatusData* statusData, bool isLeftButton, bool isRightButton,
                                           Action onCloseAction) {
  Open(statusData, true, isLeftButton, isRightButton, std::move(onCloseAction));
}

// Shared path of both open calls. In tab mode the action buttons show, the page buttons follow
// their own flags and sub slots can be opened; otherwise all of that is off. Called again while
// open, it swaps the guardian in place. A null guardian changes nothing.
void GuardianStatusDialog::Open(GuardianStatusData* statusData, bool isTabMode, bool isLeftButton, bool isRightButton,
                                Action onCloseAction) {
  if (statusData == nullptr) return;
  // Opening comes before the drawing because SetGuardianOrb below does nothing while the object is
  // inactive.
  if (!GetGameObject().ActiveInHierarchy() || !IsOpen()) TaskDialog::OpenDialog();
  // SetData dereferences statusData_ without a test, so the guardian must be in place by here.
  SetStatusData(statusData);
  if (CommonButton* left = leftButton_.Get()) left->GetGameObject().SetActive(isTabMode && isLeftButton);
  if (CommonButton* right = rightButton_.Get()) right->GetGameObject().SetActive(isTabMode && isRightButton);
  if (GameObject* buttons = buttonParent_.Get()) buttons->SetActive(isTabMode);
  // Has to be set before SetData, whose call to SetStatus reads it when filling the slots.
  isSlotOpenLock_ = !isTabMode;
  SetData();
  SetGuardianOrb();
  onCloseAction_ = std::move(onCloseAction);
}

void GuardianStatusDialog::SetStatusData(GuardianStatusData* statusData) {
  // The rate subscription moves with the shown guardian.
  if (statusData_ != nullptr && rateListener_ != 0) statusData_->OnUpdateStatusRate.Remove(rateListener_);
  // Zero stands for no subscription, so a later call does not remove the same listener twice.
  rateListener_ = 0;
  statusData_ = statusData;
  if (statusData_ != nullptr) rateListener_ = statusData_->OnUpdateStatusRate.Add([this] { StatusUpdate(); });
}

// Copies the map, but the guardians in it stay borrowed. While the dialog is closed nothing is
// drawn, and the stored map takes effect at the next open.
void GuardianStatusDialog::SetEquip(const std::map<int32_t, GuardianStatusData*>& guardianEquipDataList) {
  guardianEquipDataList_ = guardianEquipDataList;
  StatusUpdate();
}

// Full draw for a newly opened guardian. Name, rarity, rig and condition blocks are set only on
// this path; SetStatus covers what can change while the dialog is open.
void GuardianStatusDialog::SetData() {
  GuardianStatusData& data = *statusData_;
  if (TextEx* name = nameText_.Get()) name->SetText(data.Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(data.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(data.Rarity()));
  }
  SetFigure();
  SetSkillRequests();
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->Stay();
  SetStatus();
}

// Swaps the rig on the figure: the old copy goes at once, the loading mark takes its place and the
// callback fills in the new one. Opening A, B, then A again before anything arrives starts three
// loads. The first A to arrive is shown, B fails the name test, and the second A is dropped since
// A is already on the figure.
void GuardianStatusDialog::SetFigure() {
  platform::rig::SkeletonGraphic* figure = skeletonGraphic_.Get();
  if (figure == nullptr || statusData_ == nullptr) return;
  const std::string fileName = statusData_->MasterData().RigName();
  // Recorded before the load starts because the callback compares against it, even if the loader
  // calls back at once.
  requestedRigName_ = fileName;
  // The same rig already on the figure: nothing to load.
  if (rigCopy_ && figureRigName_ == fileName) return;
  // Instantiate made this copy for the dialog, so it is destroyed here and the loaded rig it came
  // from is left alone.
  if (rigCopy_) RigDataAssetInstance::Destroy(rigCopy_);
  rigCopy_.reset();
  figureRigName_.clear();
  figure->SetSkeletonDataAsset(nullptr);
  if (GameObject* loading = loadingIconAnimation_.Get()) loading->SetActive(true);
  figure->GetGameObject().SetActive(false);
  if (platform::ui::Image* shadow = shadow_.Get()) shadow->GetGameObject().SetActive(false);
  if (!rigLoader_) return;
  std::weak_ptr<bool> alive = alive_;
  rigLoader_(fileName, [this, alive, fileName](RigPtr rig) {
    // A load overtaken by another guardian, or one already done, is dropped.
    if (alive.expired() || !rig || fileName != requestedRigName_ || figureRigName_ == fileName) return;
    platform::rig::SkeletonGraphic* graphic = skeletonGraphic_.Get();
    if (graphic == nullptr) return;
    rigCopy_ = RigDataAssetInstance::Instantiate(rig);
    figureRigName_ = fileName;
    graphic->GetGameObject().SetActive(true);
    graphic->SetSkeletonDataAsset(rigCopy_);
    graphic->Initialize(true);
    if (auto* state = graphic->GetAnimationState()) {
      state->ClearTracks();
      state->SetAnimation(0, WaitAnimation, true);
    }
    if (auto* skeleton = graphic->GetSkeleton()) skeleton->SetToSetupPose();
    graphic->Update(0);
    if (platform::ui::Image* shadow = shadow_.Get()) {
      RigGraphicExtension::SetShadow(*graphic, *shadow);
      shadow->GetGameObject().SetActive(true);
    }
    if (GameObject* loading = loadingIconAnimation_.Get()) loading->SetActive(false);
    // Ownership is read from the guardian shown now, not the one that started the load, since two
    // guardians may share a rig name. After a close there is none, and the next SetStatus sets the
    // colour.
    if (statusData_ != nullptr) graphic->SetColor(statusData_->Has() ? kWhite : kBlack);
  });
}

void GuardianStatusDialog::SetSkillRequests() {
  const auto& contents = statusData_->SkillContentList();
  for (size_t i = 0; i < SkillCount; ++i) {
    SkillRequest* request = skillRequestList_[i].Get();
    if (request == nullptr) continue;
    const bool shown = i < contents.size() && contents[i] != nullptr;
    // Switched on before SetData, which may hide the block again and must have the last word.
    request->GetGameObject().SetActive(shown);
    if (!shown) continue;
    // Hides itself when the skill asks for nothing.
    request->SetData(*contents[i]);
    int rows = 0;
    for (SkillRequestContent* row : request->SkillRequestContentList())
      if (row->GetGameObject().ActiveSelf()) ++rows;
    // Height of the active rows with the gaps between them: 3 rows give 3 * 40 + 2 * 2 = 124. The
    // max keeps 0 rows at 0 instead of -2.
    if (auto* rect = request->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetSizeDelta({880, rows * kRequestRowHeight + std::max(0, rows - 1) * kRequestSpacing});
  }
}

// Redraws what depends on ownership, level, equip state or slots, ending with the level-up button.
// It does not test whether the dialog is active, so later events come in through StatusUpdate or
// OnLevelUp, which do.
void GuardianStatusDialog::SetStatus() {
  if (statusData_ == nullptr) return;
  GuardianStatusData& data = *statusData_;
  std::optional<int32_t> setKey;
  // Finds where the shown guardian is set, matching by Id and not by pointer. Keys are visited in
  // ascending order, so the lowest key wins if it is set twice.
  for (const auto& [key, guardian] : guardianEquipDataList_)
    if (guardian != nullptr && guardian->Id() == data.Id()) {
      setKey = key;
      break;
    }
  const bool mainTaken = guardianEquipDataList_.contains(0) && guardianEquipDataList_.at(0) != nullptr;
  const bool has = data.Has();
  if (platform::rig::SkeletonGraphic* figure = skeletonGraphic_.Get()) figure->SetColor(has ? kWhite : kBlack);
  if (GameObject* cover = blackCoverImage_.Get()) cover->SetActive(!has);
  if (SelectStatusButton* equip = equipButton_.Get()) {
    // With key 0 held by A and key 2 by B, showing B offers Remove and showing an unset C offers
    // Equipment. C gets Sortie when key 0 is absent or null.
    equip->SetText(setKey ? Common::Remove() : mainTaken ? Common::Equipment() : Common::Sortie());
    equip->SetStatus(setKey ? EquipRemoveLook : has ? EquipPossibleLook : EquipNotOwnedLook, has);
  }
  if (TextEx* text = equipText_.Get()) {
    text->GetGameObject().SetActive(setKey.has_value());
    // The label is hidden when the guardian is not set, so the text picked in that case is not
    // seen.
    text->SetText(setKey && *setKey == 0 ? Common::SortieNow() : Common::EquipmentNow());
  }
  if (ItemIcon* icon = itemIcon_.Get()) {
    icon->SetData(&data);
    icon->SetIconColor(has ? kWhite : kBlack);
  }
  if (TextEx* level = levelText_.Get()) {
    level->GetGameObject().SetActive(has);
    level->SetRichText(data.Level() >= data.MaxLevel() ? Common::MAX()
                                                       : Define::SizeHtmlText(Common::Lv(), 16) + std::to_string(data.Level()));
  }
  const std::optional<Color> red(ColorDefine::Red);
  // The pattern comes from localization at run time, so fmt::runtime is needed to skip the
  // compile-time check. It receives the interval first and the attack second, and a malformed
  // pattern makes fmt::format throw.
  if (TextEx* text = guardianAttackText_.Get())
    text->SetRichText(fmt::format(fmt::runtime(Common::GuardianAttackFormat()), AttackIntervalText(data.AttackSpeed()),
                                  Define::ColorHtmlText(NumberUnit::ToReadableString(data.GuardianAttack(), false, true), red)));
  if (TextEx* text = statusAttackValueText_.Get())
    text->SetRichText(Common::Attack() + Define::ColorHtmlText(NumberUnit::ToReadableString(data.StatusAttack(), true, true), red));
  if (TextEx* text = statusHpValueText_.Get())
    text->SetRichText(Common::HP() + Define::ColorHtmlText(NumberUnit::ToReadableString(data.StatusHp(), true, true), red));
  const auto& skills = data.GuardianSkillDataList();
  for (size_t i = 0; i < SkillCount; ++i) {
    const bool shown = i < skills.size();
    if (GameObject* parent = skillTextParents_[i].Get()) parent->SetActive(shown);
    if (TextEx* text = skillTextList_[i].Get(); text != nullptr && shown)
      text->SetRichText(skills[i]->GetNoneRequestSkillText(false, false));
  }
  if (TextEx* text = limitBreakText_.Get())
    text->SetText(data.IsMaxLimitBreak() ? Common::MAX() : std::to_string(data.LimitBreak()));
  const auto& needs = data.OpenSlotLevelList();
  const auto& opened = data.OpenSlotIndexList();
  // Slots beyond the guardian's list are hidden. A slot is locked when its need is at least 1 and
  // its index is not in the opened list: with needs {0, 2, 4} and opened {1}, slots 0 and 1 are
  // unlocked and slot 2 is locked.
  for (size_t i = 0; i < SlotCount; ++i) {
    GuardianSlotButton* slot = guardianSlotButtonList_[i].Get();
    if (slot == nullptr) continue;
    slot->GetGameObject().SetActive(i < needs.size());
    if (i >= needs.size()) continue;
    const int need = needs[i];
    const bool isLock =
        need >= 1 && std::find(opened.begin(), opened.end(), static_cast<int32_t>(i)) == opened.end();
    // In detail mode 0 is passed in place of the limit break count, which is below the need of any
    // locked slot.
    slot->SetData(isLock, static_cast<int>(i), need, isSlotOpenLock_ ? 0 : data.LimitBreak());
  }
  LevelUpButtonUpdate();
}

// Not owned hides the button but keeps the orb counter, the maximum level hides both, and
// otherwise both show with the cost as the button's text.
void GuardianStatusDialog::LevelUpButtonUpdate() {
  if (statusData_ == nullptr) return;
  GuardianStatusData& data = *statusData_;
  SelectStatusButton* button = levelUpButton_.Get();
  GameObject* orb = orbParent_.Get();
  if (!data.Has()) {
    if (button != nullptr) button->GetGameObject().SetActive(false);
    if (orb != nullptr) orb->SetActive(true);
    return;
  }
  if (data.Level() >= data.MaxLevel()) {
    if (button != nullptr) button->GetGameObject().SetActive(false);
    if (orb != nullptr) orb->SetActive(false);
    return;
  }
  if (orb != nullptr) orb->SetActive(true);
  if (button == nullptr) return;
  button->GetGameObject().SetActive(true);
  const Utility::NumeralEx cost = data.Orb();
  // Having exactly the cost is enough: 100 orbs pay a cost of 100, while 99 turn the text red.
  // Without a bound item nothing is affordable.
  const bool affordable = guardianOrbItemData_ != nullptr && Utility::NumeralEx(guardianOrbItemData_->Quantity()) >= cost;
  // An unaffordable tap still reaches the tab, which answers it.
  button->SetStatus(affordable ? 0 : 1, true);
  button->SetText(NumberUnit::ToReadableString(cost, false, false));
  button->SetTextColor(affordable ? kWhite : ColorDefine::Red);
}

// Runs on opening and on each change of the orb quantity. The level-up button is refreshed along
// with the counter because the same quantity decides whether the cost can be paid.
void GuardianStatusDialog::SetGuardianOrb() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (TextEx* text = guardianOrbText_.Get(); text != nullptr && guardianOrbItemData_ != nullptr)
    text->SetText(guardianOrbItemData_->QuantityText());
  LevelUpButtonUpdate();
}

// Brings the counter and numbers up to date before starting the effect. While the dialog is
// inactive nothing happens, and the effect count does not rise either.
void GuardianStatusDialog::OnLevelUp() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetGuardianOrb();
  SetStatus();
  ++levelUpEffects_;
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->StartEffect(0);
}

// Entry for rate updates, equip changes and opened slots. It can skip an inactive dialog because
// Open draws everything again.
void GuardianStatusDialog::StatusUpdate() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetStatus();
}

// The base closes first, then the guardian is let go so its rate updates no longer reach the
// dialog. The rig stays on the figure, so reopening a guardian with the same rig needs no load.
void GuardianStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  DataReset();
}

void GuardianStatusDialog::DataReset() { SetStatusData(nullptr); }

// Runs the stored close action once. The member is cleared before the call, so an action that
// opens this dialog again can store a new one without it being wiped afterwards.
void GuardianStatusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

void GuardianStatusDialog::OnDestroy() {
  *alive_ = false;
  // The rate and orb listeners both capture this, so they are removed before the object goes away.
  SetStatusData(nullptr);
  if (guardianOrbItemData_ != nullptr && orbListener_ != 0) guardianOrbItemData_->OnChangeGameQuantityCallback.Remove(orbListener_);
  orbListener_ = 0;
  if (rigCopy_) RigDataAssetInstance::Destroy(rigCopy_);
  rigCopy_.reset();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane::MainGame::UI

/*
 * Builds one guardian slot on top of a plain equip slot and fills it with a guardian's numbers.
 * Create takes the plain slot over, hangs the extra labels, marks and cover on it and keeps
 * handles to them; the two setters later switch and fill those same objects. SetData serves the
 * slots of the main guardian, SetDataInactive a position beyond them, and both pass through
 * ShowGuardian for level and limit break. The state flags are written before anything is drawn, so
 * they are current even when a running animation stops the drawing.
 */
#include "screens/comrade/SelectEquipGuardianItemIcon.h"

#include "core/Define.h"
#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectEquipSlotTakeOver.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

TextEx* Label(GameObject& parent, const char* name, float size, platform::engine::Vector2 box,
              platform::engine::Vector2 at) {
  TextEx* text = nullptr;
  platform::ui::Node(parent).Child(name).Box(box, at).With<TextEx>().Into(text);
  text->SetFontSize(size);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}
}  // namespace

SelectEquipGuardianItemIcon* SelectEquipGuardianItemIcon::Create(const std::string& name, GameObject* parent,
                                                                 float size) {
  // The plain slot's looks, taken over by this kind of slot.
  SelectEquipItemIcon* plain = SelectEquipItemIcon::Create(name, parent, size);
  auto* slot = TakeOverSlot<SelectEquipGuardianItemIcon>(plain);
  GameObject& root = slot->GetGameObject();
  // Without a status object these handles stay empty, which is why later code tests what Get()
  // returns before using it.
  if (GameObject* status = slot->StatusObject()) {
    // Sizes and offsets are shares of the slot's side. At the default 150 the level text gets font
    // size 24, a box of 150 by 45 and sits 54 below the centre.
    slot->levelText_ = Label(*status, "LevelText", size * 0.16f, {size, size * 0.3f}, {0, -size * 0.36f});
    platform::ui::Node star = platform::ui::Node(*status).Child("LimitBreakStar");
    star.Box({size * 0.2f, size * 0.2f}, {size * 0.22f, size * 0.38f}).AddImage("Icon/Star", Color{1, 0.85f, 0.2f, 1});
    slot->limitBreakStar_ = &star.Object();
    slot->limitBreakText_ = Label(*status, "LimitBreakText", size * 0.14f, {size * 0.3f, size * 0.2f},
                                  {size * 0.38f, size * 0.38f});
    platform::ui::Node marker = platform::ui::Node(*status).Child("PossibleLevelUpIcon");
    marker.Box({size * 0.25f, size * 0.25f}, {-size * 0.36f, size * 0.36f})
        .AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1})
        .Active(false);
    slot->possibleLevelUpIconObject_ = &marker.Object();
  }
  platform::ui::Node open = platform::ui::Node(root).Child("OpenPossible");
  // At 150 this lies 93 below the centre, past the slot's lower edge at 75, so it does not cover
  // the guardian.
  open.Box({size, size * 0.3f}, {0, -size * 0.62f}).Active(false);
  slot->openPossibleObject_ = &open.Object();
  slot->openLimitBreakText_ = Label(root, "OpenLimitBreakText", size * 0.16f, {size, size * 0.3f}, {0, 0});
  platform::ui::Node black = platform::ui::Node(root).Child("BlackCover");
  black.Fill().AddImage({}, {0, 0, 0, 0.55f}).Active(false);
  // The cover lets touches through, because SetDataInactive keeps the button beneath it enabled
  // when there is a guardian to tap.
  black.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  slot->blackCover_ = &black.Object();
  slot->SetLock(false, false);
  slot->NoneData(false);
  return slot;
}

// Shared by both setters. It records the guardian, lets the base class draw the common part, then
// writes level and limit break; grey changes the text colour alone, the material is left to the
// caller.
void SelectEquipGuardianItemIcon::ShowGuardian(GuardianStatusData* data, bool grey) {
  guardian_ = data;
  if (data == nullptr) {
    SelectEquipItemIcon::SetData(nullptr);
    return;
  }
  // An inactive slot shows its guardian though it counts for nothing.
  const bool lock = IsLock();
  // The lock flag is lowered just for the base call and put back right after it, so a locked slot
  // still hands its guardian to the base drawing.
  SetIsLock(false);
  SelectEquipItemIcon::SetData(data);
  SetIsLock(lock);
  const bool max = data->Level() >= data->MaxLevel();
  if (TextEx* text = levelText_.Get()) {
    // Level 12 of 50 shows a smaller Lv followed by 12; level 50 of 50 shows the MAX text without
    // a number.
    text->SetRichText(max ? Common::MAX() : Define::SizeHtmlTextPercent(Common::Lv(), 83) + std::to_string(data->Level()));
    text->SetColor(grey ? kGrey : kWhite);
  }
  if (GameObject* star = limitBreakStar_.Get()) star->SetActive(data->LimitBreak() > 0);
  if (TextEx* text = limitBreakText_.Get()) {
    text->GetGameObject().SetActive(data->LimitBreak() > 0);
    text->SetText(data->IsMaxLimitBreak() ? Common::MAX() : std::to_string(data->LimitBreak()));
    text->SetColor(grey ? kGrey : kWhite);
  }
}

void SelectEquipGuardianItemIcon::SetData(GuardianStatusData* data, bool isLock, int openLimitBreak,
                                          bool isPossibleOpen, int slotIndex) {
  isInactive_ = false;
  isOpen_ = !isLock;
  isPossibleOpen_ = isPossibleOpen;
  slotIndex_ = slotIndex;
  SetLock(isLock, false);
  // During an animation the flags above are already new, but guardian_ and the visible parts keep
  // their old values until a setter is called again afterwards.
  if (IsAnimation()) return;
  ShowGuardian(data, isLock);
  const bool has = data != nullptr && data->Has();
  const bool max = data != nullptr && data->Level() >= data->MaxLevel();
  // Without Initialize there is no orb data, so the level-up mark stays off. Owning exactly the
  // needed orbs is enough.
  const bool affordable =
      data != nullptr && guardianOrbData_ != nullptr && Utility::NumeralEx(guardianOrbData_->Quantity()) >= data->Orb();
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(affordable && !max && has);
  if (TextEx* text = openLimitBreakText_.Get()) {
    text->SetText(std::to_string(openLimitBreak));
    text->GetGameObject().SetActive(isLock);
  }
  if (GameObject* open = openPossibleObject_.Get()) open->SetActive(isPossibleOpen);
  if (NoticeIcon* badge = GetNoticeIcon()) badge->SetActive(isPossibleOpen);
  if (GameObject* black = blackCover_.Get()) black->SetActive(false);
  if (GameObject* lock = LockObject()) lock->SetActive(isLock);
  if (GameObject* panel = PointerPanel()) panel->SetActive(!isLock);
  if (GameObject* free = FreeObject()) free->SetActive(data == nullptr && !isLock);
  SetMaterial(isLock ? GrayMaterial : "");
  // The button goes dead only for a slot that is locked, empty and not ready to be opened; an
  // empty locked slot that can be opened now stays clickable.
  if (CommonButton* b = Button()) b->SetIsEnable(!(isLock && data == nullptr && !isPossibleOpen));
}

void SelectEquipGuardianItemIcon::SetDataInactive(GuardianStatusData* data) {
  isInactive_ = true;
  // An inactive slot is neither open nor locked, so IsOpen() being false does not by itself mean a
  // lock is shown.
  isOpen_ = false;
  isPossibleOpen_ = false;
  slotIndex_ = 0;
  SetLock(false, false);
  if (IsAnimation()) return;
  ShowGuardian(data, true);
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(false);
  if (NoticeIcon* badge = GetNoticeIcon()) badge->SetActive(false);
  if (GameObject* open = openPossibleObject_.Get()) open->SetActive(false);
  if (TextEx* text = openLimitBreakText_.Get()) text->GetGameObject().SetActive(false);
  if (GameObject* black = blackCover_.Get()) black->SetActive(true);
  if (GameObject* lock = LockObject()) lock->SetActive(false);
  if (GameObject* panel = PointerPanel()) panel->SetActive(false);
  if (GameObject* free = FreeObject()) free->SetActive(false);
  SetMaterial(GrayMaterial);
  if (CommonButton* b = Button()) b->SetIsEnable(data != nullptr);
}

}  // namespace Orvane::MainGame::UIComradeStatus

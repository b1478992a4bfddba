/*
 * Builds a guardian's list cell as a registered template and fills it from the guardian's status
 * data. The template lays the parts out in drawing order around the ItemIcon base and ends with an
 * invisible button over the whole cell. Initialize supplies the orb item and the click, then
 * SetData refreshes the marks, reading the orb quantity set before. SetIconMode strips a filled
 * cell down for display only, so it belongs after SetData.
 */
#include "screens/comrade/GuardianStatusIcon.h"

#include "core/Define.h"
#include "core/NumeralEx.h"
#include "platform/ui/Build.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::ui::Node;
namespace Common = ScriptLocalization::Common;

namespace {
TextEx* Label(GameObject& parent, const char* name, float size, platform::engine::Vector2 box,
              platform::engine::Vector2 at) {
  TextEx* text = nullptr;
  Node::Under(&parent, name).Box(box, at).With<TextEx>().Into(text);
  text->SetFontSize(size);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// Made inactive and without a sprite of its own; SetData gives it the icon's back frame, so the
// tint follows that shape.
GameObject* Cover(Node& n, const char* name, Color color) {
  Node cover = n.Child(name);
  cover.Box({140, 140}, {0, 20}).AddImage({}, color).Active(false);
  cover.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  return &cover.Object();
}
}  // namespace

// The builder only runs when a cell is made from the template. The shadow and equipment frame are
// created before BuildOn so that they lie under the icon, while the covers, texts and marks come
// after it and lie on top.
void GuardianStatusIcon::RegisterTemplate() {
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(CellSize);
    Node shadow = n.Child("IconShadow");
    shadow.Box({146, 146}, {4, 16}).AddImage({}, {0, 0, 0, 0.35f});
    shadow.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    Node frame = n.Child("EquipmentFrame");
    frame.Box({156, 156}, {0, 20}).AddImage({}, {1, 0.85f, 0.2f, 1}).Active(false);
    frame.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto* icon = ItemIcon::BuildOn<GuardianStatusIcon>(n.Object(), 140);
    // The rarity frame is moved up by 20 to line up with the shadow, frame and covers, leaving
    // room below for the level text at -72.
    if (auto* rect = icon->BackRarityFrame() != nullptr ? &icon->BackRarityFrame()->GetRectTransform() : nullptr)
      rect->SetAnchoredPosition({0, 20});
    icon->iconShadow_ = &shadow.Object();
    icon->equipmentFrame_ = &frame.Object();
    icon->blackOverCover_ = Cover(n, "BlackOverCover", {0, 0, 0, 0.55f});
    icon->whiteOverCover_ = Cover(n, "WhiteOverCover", {1, 1, 1, 0.45f});
    icon->levelText_ = Label(n.Object(), "LevelText", 22, {160, 30}, {0, -72});
    Node limit = n.Child("LimitBreak");
    limit.Box({80, 30}, {50, 74});
    icon->limitBreakRow_ = &limit.Object();
    icon->limitBreakCount_ = Label(limit.Object(), "LimitBreakCount", 20, {80, 30}, {0, 0});
    icon->equipmentText_ = Label(n.Object(), "EquipmentText", 20, {160, 30}, {0, -30});
    Node possible = n.Child("PossibleLevelUpIcon");
    possible.Box({30, 30}, {-55, 74}).AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1}).Active(false);
    icon->possibleLevelUpIconObject_ = &possible.Object();
    icon->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &n.Object());
    if (auto* rect = icon->noticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({60, 80});
    icon->noticeIcon_.Get()->SetActive(false);
    auto* button = CommonButton::Create<CommonScrollButton>("Button", &n.Object());
    button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta(CellSize);
    // An alpha of 0 hides the button's image, while the button still spans the whole cell.
    button->SetColor({1, 1, 1, 0});
    icon->button_ = button;
  });
}

// The orb item is kept as a plain pointer and read again on each SetData, so it has to outlive the
// cell's use. A null one is allowed and simply means the level-up marker stays off.
void GuardianStatusIcon::Initialize(ItemStatusData* guardianOrbData, std::function<void()> clickCallback,
                                    platform::ui::ScrollRect* scrollView) {
  guardianOrbData_ = guardianOrbData;
  if (CommonScrollButton* b = button_.Get()) {
    b->SetScroll(scrollView);
    b->SetClick(std::move(clickCallback));
  }
}

void GuardianStatusIcon::SetPress(std::function<void()> pressCallback) {
  if (CommonScrollButton* b = button_.Get()) b->SetPress(DragPressTime, std::move(pressCallback), false);
}

bool GuardianStatusIcon::IsPressEnabled() const {
  const CommonScrollButton* b = button_.Get();
  return b != nullptr && b->IsPressEnabled();
}

void GuardianStatusIcon::SetIsPressEnabled(bool enabled) {
  if (CommonScrollButton* b = button_.Get()) b->SetIsPressEnabled(enabled);
}

// Hands the button an exit with default event data, so its exit handling runs without a real
// pointer event.
void GuardianStatusIcon::ButtonPointerExit() {
  platform::ui::PointerEventData e;
  if (CommonScrollButton* b = button_.Get()) b->OnPointerExit(e);
}

// The base gets the data first, even when it is null. With null the method stops there, and the
// marks below keep their last state.
void GuardianStatusIcon::SetData(GuardianStatusData* data, bool isMain, bool isEquipment, bool isSelectCover) {
  data_ = data;
  ItemIcon::SetData(data);
  if (data == nullptr) return;
  const bool has = data->Has();
  const bool max = data->Level() >= data->MaxLevel();
  for (GameObject* cover : {blackOverCover_.Get(), whiteOverCover_.Get()})
    if (cover != nullptr)
      if (auto* image = cover->GetComponent<platform::ui::Image>()) image->SetSprite(BackFrame());
  if (GameObject* cover = blackOverCover_.Get()) cover->SetActive(!has);
  // An unowned guardian is tinted fully black, so only its silhouette shows, under the dark cover
  // as well.
  SetIconColor(has ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
  // Holding exactly the cost is enough: 30 orbs against a cost of 30 light the marker, 29 don't.
  // It also needs an owned guardian below its top level.
  const bool affordable = guardianOrbData_ != nullptr && Utility::NumeralEx(guardianOrbData_->Quantity()) >= data->Orb();
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(affordable && !max && has);
  if (TextEx* text = levelText_.Get()) {
    text->GetGameObject().SetActive(has);
    // Level 12 of 50 reads as the level label at 80 percent size followed by 12; level 50 of 50
    // reads only as the maximum label.
    text->SetRichText(max ? Common::MAX() : Define::SizeHtmlTextPercent(Common::Lv(), 80) + std::to_string(data->Level()));
  }
  // The row is hidden at zero limit breaks, so the count text under it is seen from 1 upwards.
  if (GameObject* row = limitBreakRow_.Get()) row->SetActive(data->LimitBreak() > 0);
  if (TextEx* text = limitBreakCount_.Get())
    text->SetText(data->IsMaxLimitBreak() ? Common::MAX() : std::to_string(data->LimitBreak()));
  SetSelectCover(isSelectCover);
  if (GameObject* frame = equipmentFrame_.Get()) frame->SetActive(isMain);
  if (TextEx* text = equipmentText_.Get()) {
    text->GetGameObject().SetActive(isMain || isEquipment);
    // The main label wins when both flags are set; the equipped label is seen only on a guardian
    // that isn't the main one.
    text->SetText(isMain ? Common::SortieNow() : Common::EquipmentNow());
  }
  if (GameObject* shadow = iconShadow_.Get()) shadow->SetActive(!isMain);
  // The main guardian's cell is drawn beneath the others.
  if (isMain) GetGameObject().SetAsFirstSibling();
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(data->IsPossibleOpenSlot());
}

// Separate from SetData so that the selection can move between cells without refreshing everything
// else.
void GuardianStatusIcon::SetSelectCover(bool shown) {
  if (GameObject* cover = whiteOverCover_.Get()) cover->SetActive(shown);
}

// A later SetData can switch the marker, badge and cover on again, so this has to be repeated
// after it. The level, limit breaks and equipment text are left as they are.
void GuardianStatusIcon::SetIconMode() {
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(false);
  SetSelectCover(false);
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(false);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(false);
}

}  // namespace Orvane::MainGame::UIComradeStatus

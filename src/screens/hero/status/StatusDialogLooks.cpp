/*
 * Holds the stateless building and refreshing steps that several status dialogs share. The
 * builders create child nodes and return raw pointers to them, which the dialogs keep in their own
 * handles. The setters take those pointers with the item's data, and skip the ones that are null.
 * CopiesNeeded feeds IsAffordable, whose result SetCopiesGauge returns so that the caller can hand
 * it to SetLevelUpButton.
 */
#include "screens/hero/status/StatusDialogLooks.h"

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane::MainGame::UI {

namespace Common = ScriptLocalization::Common;

// The level part carries size markup from SizeHtmlText, so callers pass the result to SetRichText
// rather than SetText.
std::string ItemLevelText(const LevelUpItemStatusData& data) {
  if (data.IsMaxLevel()) return Common::MAX();
  return Define::SizeHtmlText(Common::Lv(), 16) + std::to_string(data.Level());
}

void SetOwnedLook(bool has, TextEx* levelText, platform::engine::GameObject* blackCover, ItemIcon* icon) {
  if (levelText != nullptr) levelText->GetGameObject().SetActive(has);
  if (blackCover != nullptr) blackCover->SetActive(!has);
  if (icon != nullptr) icon->SetIconColor(has ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 1});
}

// The position counts from the body's top left with y negative downwards: {180, -104} puts the
// gauge 180 to the right and 104 down.
CopiesGaugeParts BuildCopiesGauge(Kit::Node body, platform::engine::Vector2 size, platform::engine::Vector2 at) {
  CopiesGaugeParts parts;
  Kit::Node gauge = body.Child("Gauge").Box(size, at, {0, 1}).Pivot({0, 1}).AddImage({}, {0.2f, 0.2f, 0.25f, 1});
  gauge.Child("GaugeImage")
      .Fill({2, 2, 2, 2})
      .AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, platform::ui::Image::kFillLeftOrBottom, 0)
      .With<GradationController>()
      .Into(parts.gauge.gaugeImage)
      .Into(parts.gauge.gradation);
  parts.animation = GaugeAnimation::Create("GaugeAnimation", &gauge.Object(), size);
  Kit::Label(gauge.Child("QuantityText"), {}, Kit::TextStyle::Small).Fill().Into(parts.gauge.quantityText);
  return parts;
}

Kit::Node BuildMovePicture(Kit::Node body) { return body.Child("Picture").Box({140, 140}, {20, -10}, {0, 1}).Pivot({0, 1}); }

MoveHeader BuildMoveHeader(Kit::Node body, Kit::Node picture) {
  MoveHeader parts;
  parts.icon = ItemIcon::Create("ItemIcon", &picture.Object(), 130);
  Kit::Node(parts.icon->GetGameObject()).Box({130, 130});
  // Added after the icon so that it lies over it; the equipped mark follows and stays above the
  // cover.
  parts.blackCover = &picture.Child("BlackCoverImage").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  Kit::Label(picture.Child("EquipText"), Common::SetNow(), Kit::TextStyle::Small)
      .Box({140, 36}, {0, 0}, {0.5f, 0})
      .Pivot({0.5f, 0})
      .Into(parts.equipText);
  Kit::Label(body.Child("RarityText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 44}, {180, -10}, {0, 1})
      .Pivot({0, 1})
      .Into(parts.rarityText);
  Kit::Label(body.Child("StatusText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleRight)
      .Box({300, 44}, {-20, -10}, {1, 1})
      .Pivot({1, 1})
      .Into(parts.statusText);
  Kit::Label(body.Child("LevelText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 44}, {180, -56}, {0, 1})
      .Pivot({0, 1})
      .Into(parts.levelText);
  return parts;
}

// Both cases are measured against the same Quantity(), so the gauge and button keep working at the
// highest level, where copies go to the exchange instead of a level.
int CopiesNeeded(const LevelUpItemStatusData& data) {
  return data.IsMaxLevel() ? data.ExchangeQuantity() : data.LevelUpRequestCount();
}

// Copies alone are not enough: an item that is not owned is refused even with a full count.
bool IsAffordable(const LevelUpItemStatusData& data) { return data.Has() && data.Quantity() >= CopiesNeeded(data); }

bool SetCopiesGauge(const LevelUpItemStatusData& data, const CopiesGauge& gauge) {
  const int need = CopiesNeeded(data);
  const int quantity = data.Quantity();
  const bool affordable = IsAffordable(data);
  // A need of zero or less shows a full gauge instead of dividing by zero. 3 copies of 12 give
  // 0.25; 15 of 10 give 1.5, passed on without a clamp here.
  if (gauge.gaugeImage != nullptr)
    gauge.gaugeImage->SetFillAmount(need > 0 ? static_cast<float>(quantity) / static_cast<float>(need) : 1.0f);
  if (gauge.quantityText != nullptr)
    gauge.quantityText->SetText(std::to_string(quantity) + Common::USlash() + std::to_string(need));
  // The colours follow affordability, not the fill, so an unowned item with enough copies has a
  // full gauge in the default colours.
  if (gauge.gradation != nullptr) {
    if (affordable)
      gauge.gradation->SetColor(ColorDefine::LevelUpItemGaugeMaxTopColor, ColorDefine::LevelUpItemGaugeMaxBottomColor);
    else
      gauge.gradation->SetColor(ColorDefine::LevelUpItemGaugeDefaultTopColor,
                                ColorDefine::LevelUpItemGaugeDefaultBottomColor);
  }
  return affordable;
}

// The caller passes in affordable, normally the result of SetCopiesGauge, so button and gauge
// agree. At the highest level an affordable item gets look 2, otherwise look 3; below it the looks
// are 0 and 1.
void SetLevelUpButton(SelectStatusButton* button, const LevelUpItemStatusData& data, bool affordable) {
  if (button == nullptr) return;
  if (data.IsMaxLevel()) {
    button->SetStatus(affordable ? SyntheticPossibleLook : SyntheticImpossibleLook, affordable);
    button->SetText(Common::Synthetic());
  } else {
    button->SetStatus(affordable ? LevelUpPossibleLook : LevelUpImpossibleLook, affordable);
    button->SetText(Common::LevelUp());
  }
}

SelectStatusButton* CreateLevelUpButton(platform::engine::GameObject* parent) {
  SelectStatusButton* button = SelectStatusButton::Create("LevelUpButton", parent);
  // The order is fixed by the constants LevelUpPossibleLook to SyntheticImpossibleLook (0 to 3),
  // which index this list.
  button->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                              {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                              {"Button/Synthetic", {1, 1, 1, 1}, ""},
                              {"Button/SyntheticImpossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"}};
  return button;
}

}  // namespace Orvane::MainGame::UI

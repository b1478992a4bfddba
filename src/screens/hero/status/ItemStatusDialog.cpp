/*
 * Shows one item in a dialog with its name, rarity, icon and description. Create builds the dialog
 * inactive, and OpenDialog fills it, taking the text from DescriptionText and the visibility of
 * the rarity label from ShowsRarity. The item is kept as a borrowed pointer until CloseDialog, so
 * it must stay valid while the dialog is open.
 */
#include "screens/hero/status/ItemStatusDialog.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "platform/l10n/Format.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusData.h"
#include "state/player/SpecialStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane::MainGame::UI {

using platform::engine::GameObject;

ItemStatusDialog* ItemStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ItemStatusDialog", {860, 640});
  auto* dialog = frame.root.Object().AddComponent<ItemStatusDialog>();
  dialog->nameText_ = frame.titleText;
  Kit::Node body = frame.body;
  body.Column(20);
  Kit::Node top = body.Child("Top").Prefer(-1, 180);
  dialog->itemIcon_ = ItemIcon::Create("ItemIcon", &top.Object(), 160);
  Kit::Node(dialog->itemIcon_.Get()->GetGameObject()).Box({160, 160}, {20, 0}, {0, 0.5f});
  Kit::Label(top.Child("RarityText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({560, 60}, {210, 0}, {0, 0.5f})
      .Pivot({0, 0.5f})
      .Into(dialog->rarityText_);
  Kit::Label(body.Child("DescriptionText"), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Into(dialog->descriptionText_);
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Hour packs get their amount for one hour added: the description, a blank line, the hour label
// filled in with 1, a colon and the count. A null count is written as 0.
std::string ItemStatusDialog::DescriptionText(const IItemStatusData& itemStatusData) {
  std::string text = itemStatusData.Description();
  const int32_t id = itemStatusData.Id();
  if (std::find(std::begin(HourPackIds), std::end(HourPackIds), id) == std::end(HourPackIds)) return text;
  // A listed id does not prove the type, so an item that is not a PackItemStatusData keeps its
  // plain description.
  const auto* pack = dynamic_cast<const PackItemStatusData*>(&itemStatusData);
  if (pack == nullptr) return text;
  const std::unique_ptr<Utility::INumeralEx> hour = pack->GetCount(1);
  return text + "\n\n" + platform::l10n::Format(ScriptLocalization::Common::HourCount(), 1) + ":" +
         (hour ? hour->ToString() : std::string("0"));
}

// Hides the label for items without a rarity, and for three kinds of item whatever their rarity.
bool ItemStatusDialog::ShowsRarity(const IItemStatusData& itemStatusData) {
  if (itemStatusData.Rarity() == RarityType::None) return false;
  const ItemKind kind = Define::GetItemKind(itemStatusData.Id());
  return kind != ItemKind::RankingBattleDoping && kind != ItemKind::SeasonPoint && kind != ItemKind::SpecialStatus;
}

void ItemStatusDialog::OpenDialog(const IItemStatusData& itemStatusData) {
  statusData_ = &itemStatusData;
  // Asked again while open, it refills in place.
  if (!GetGameObject().ActiveInHierarchy() || !IsOpen()) TaskDialog::OpenDialog();
  if (TextEx* name = nameText_.Get()) name->SetText(itemStatusData.Name());
  if (TextEx* description = descriptionText_.Get()) description->SetRichText(DescriptionText(itemStatusData));
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(
        Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(itemStatusData.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(itemStatusData.Rarity()));
    rarity->GetGameObject().SetActive(ShowsRarity(itemStatusData));
  }
  if (ItemIcon* icon = itemIcon_.Get()) {
    icon->SetData(&itemStatusData);
    // The item id is read as a SpecialStatusType value; for other items it matches none of the
    // three releases below.
    const auto type = static_cast<SpecialStatusType>(itemStatusData.Id());
    const bool comradeRelease = type == SpecialStatusType::Comrade11Release ||
                                type == SpecialStatusType::Comrade12Release ||
                                type == SpecialStatusType::Comrade10Release;
    // Only a comrade release not yet owned is drawn black; other items keep their colours even
    // when Has() is false.
    const bool black = comradeRelease && !itemStatusData.Has();
    icon->SetIconColor(black ? platform::engine::Color{0, 0, 0, 1} : platform::engine::Color{1, 1, 1, 1});
  }
}

// The pointer is cleared on closing so the dialog does not hold on to an item that may go away.
void ItemStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  statusData_ = nullptr;
}

}  // namespace Orvane::MainGame::UI

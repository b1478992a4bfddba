/*
 * Builds and fills the table of a summon's rarity shares. Create lays out the title, the item
 * icons, the level buttons and one StatusChange row per rarity; Initialize then hands over the
 * controller that supplies levels and rates. OpenDialog does the refresh: it picks the icons and
 * title colour through GroupIndex, decides which level buttons show, and turns the level's rate
 * row into percent texts. The level buttons call OpenDialog again with a neighbouring level, so
 * opening and stepping share one path through gachaType_ and level_.
 */
#include "screens/shop/GachaRateDialog.h"

#include <vector>

#include <fmt/format.h>

#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/progression/GachaDataController.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {

// The order must match the rates array in OpenDialog, because both are read by the same row index:
// 0 is Common, 6 is God.
constexpr const char* kRarityNames[GachaRateDialog::RarityCount] = {"Common", "Uncommon", "Rare",    "Epic",
                                                                     "Legend", "Ultimate", "God"};

// Maps a summon type to its place in the icon groups and in the title colours, so those arrays
// must keep this order. WeaponArmor and types without a case of their own fall to 0.
size_t GroupIndex(GachaType type) {
  switch (type) {
    case GachaType::SpecialMove: return 1;
    case GachaType::Tactics: return 2;
    case GachaType::Guardian: return 3;
    default: return 0;
  }
}

}  // namespace

// The name serves both as the object's name and as the visible row label; the values stay empty
// until SetValue fills the first one.
StatusChange* StatusChange::Create(const std::string& name, GameObject* parent) {
  ui::Node root = ui::Node::Under(parent, name);
  root.Prefer(560, 44).Row(8);
  auto* row = root.Object().AddComponent<StatusChange>();
  Kit::Label(root.Child("NameText").Prefer(180, 44), name, Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft);
  Kit::Label(root.Child("ValueText1").Prefer(160, 44), "").Into(row->valueText1_);
  Kit::Label(root.Child("ArrowText").Prefer(40, 44), ">").Into(row->arrowText_);
  Kit::Label(root.Child("ValueText2").Prefer(120, 44), "").Into(row->valueText2_);
  ui::Node up = root.Child("UpImage").Prefer(30, 30).AddImage("Icon/Up");
  row->upImageObject_ = &up.Object();
  return row;
}

void StatusChange::SetValue(const std::string& value) {
  if (TextEx* t = valueText1_.Get()) t->SetText(value);
  if (TextEx* t = arrowText_.Get()) t->GetGameObject().SetActive(false);
  if (TextEx* t = valueText2_.Get()) t->GetGameObject().SetActive(false);
  if (GameObject* up = upImageObject_.Get()) up->SetActive(false);
}

// Builds the layout once; texts that depend on type or level start empty and are written by
// OpenDialog.
GachaRateDialog* GachaRateDialog::Create(GameObject* parent) {
  auto* dialog = Build<GachaRateDialog>(parent, "GachaRateDialog");
  ui::Node root(dialog->GetGameObject());
  ui::Node body = root.Child("Body").Box({600, 720}, {0, 20});
  body.Column(6, {0, 0, 0, static_cast<int>(BottomMargin)});
  dialog->verticalLayoutGroup_ = body.Object().GetComponent<ui::VerticalLayoutGroup>();
  ui::Node title = body.Child("TitleObject").Prefer(560, 60).AddImage({}, WeaponArmorTitleColor);
  dialog->titleObject_ = &title.Object();
  dialog->typeTitleImage_ = title.Object().GetComponent<ui::Image>();
  Kit::Label(title.Child("TypeTitleText").Fill(), "", Kit::TextStyle::Title).Into(dialog->typeTitleText_);
  ui::Node icons = body.Child("Icons").Prefer(560, 60);
  // Same order as GroupIndex, since iconGroups_ is indexed by it.
  const char* groups[4] = {"WeaponArmorIcons", "SpecialMoveIcons", "TacticsIcons", "GuardianIcons"};
  // The kinds of item each summon gives.
  const std::vector<const char*> kinds[4] = {{"Icon/ItemTypeWeapon", "Icon/ItemTypeArmor"},
                                             {"Icon/ItemTypeSpecialMove"},
                                             {"Icon/ItemTypeTactics"},
                                             {"Icon/ItemTypeGuardian"}};
  for (size_t i = 0; i < 4; ++i) {
    ui::Node group = icons.Child(groups[i]).Fill().Row(12);
    for (const char* sprite : kinds[i]) group.Child("Icon").Prefer(56, 56).AddImage(sprite);
    dialog->iconGroups_[i] = &group.Object();
  }
  ui::Node change = body.Child("LevelChangeObject").Prefer(560, 70);
  dialog->levelChangeObject_ = &change.Object();
  Kit::Label(change.Child("LevelText").Box({200, 60}), "").Into(dialog->levelText_);
  // The lambda reads gachaType_ and level_ when tapped, so repeated taps step from the level on
  // show: at level 3 this opens level 2. The lower bound is kept by OpenDialog, which hides this
  // button at level 1.
  Kit::Button(change, "LevelDownButton", "<", [dialog] { dialog->OpenDialog(dialog->gachaType_, dialog->level_ - 1); })
      .Into(dialog->levelDownButton_);
  ui::Node(dialog->levelDownButton_.Get()->GetGameObject()).Box({90, 60}, {-200, 0});
  Kit::Button(change, "LevelUpButton", ">", [dialog] { dialog->OpenDialog(dialog->gachaType_, dialog->level_ + 1); })
      .Into(dialog->levelUpButton_);
  ui::Node(dialog->levelUpButton_.Get()->GetGameObject()).Box({90, 60}, {200, 0});
  ui::Node levelUp = body.Child("LevelUpObject").Prefer(560, 40);
  dialog->levelUpObject_ = &levelUp.Object();
  // Seven rows of 44 with six gaps of 6 need 344, which fits the 350 given here. The 7 is written
  // out, so a change of RarityCount needs this height changed too.
  ui::Node detail = body.Child("RateDetailObject").Prefer(560, 7 * 50).Column(6);
  dialog->rateDetailObject_ = &detail.Object();
  for (size_t i = 0; i < RarityCount; ++i)
    dialog->rateStatusList_[i] = StatusChange::Create(kRarityNames[i], &detail.Object());
  return dialog;
}

// A total of 0 or less gives a share of 0 instead of a division by zero. A rate of 5 in a total of
// 200 gives 2.5000 before the percent term.
std::string GachaRateDialog::RateText(float rate, float totalRate) {
  const double share = totalRate > 0 ? static_cast<double>(rate) / static_cast<double>(totalRate) * 100.0 : 0.0;
  return fmt::format("{:.4f}", share) + Common::UPercent();
}

std::string GachaRateDialog::TitleOf(GachaType gachaType) {
  switch (gachaType) {
    case GachaType::SpecialMove: return Common::GachaSpecialMove();
    case GachaType::Tactics: return Common::GachaTactics();
    case GachaType::Guardian: return Common::Guardian();
    default: return Common::GachaWeaponArmor();
  }
}

// Keeps a pointer, so the controller must outlive the dialog's use of it. Without this call
// OpenDialog still runs, but shows zero shares and no up button.
void GachaRateDialog::Initialize(GachaDataController& gachaDataController) { gachaDataController_ = &gachaDataController; }

GameObject* GachaRateDialog::IconGroup(GachaType gachaType) const { return iconGroups_[GroupIndex(gachaType)].Get(); }

void GachaRateDialog::OpenDialog(GachaType gachaType, int32_t level) {
  for (size_t i = 0; i < iconGroups_.size(); ++i)
    if (GameObject* g = iconGroups_[i].Get()) g->SetActive(i == GroupIndex(gachaType));
  // A level step arrives with the dialog already open, so the base opening is skipped and just the
  // contents change.
  if (!IsOpen()) PlaceholderDialog::OpenDialog();
  gachaType_ = gachaType;
  level_ = level;
  if (GameObject* o = titleObject_.Get()) o->SetActive(true);
  if (GameObject* o = rateDetailObject_.Get()) o->SetActive(true);
  if (GameObject* o = levelChangeObject_.Get()) o->SetActive(true);
  if (GameObject* o = levelUpObject_.Get()) o->SetActive(false);
  const GachaData* data = gachaDataController_ != nullptr ? gachaDataController_->GetGachaData(gachaType) : nullptr;
  // Without data the maximum equals the shown level, which hides the up button. With a maximum of
  // 10, level 10 shows just the down button and level 1 just the up button.
  const int32_t maxLevel = data != nullptr ? data->MaxLevel() : level;
  if (CommonButton* b = levelUpButton_.Get()) b->GetGameObject().SetActive(level < maxLevel);
  if (CommonButton* b = levelDownButton_.Get()) b->GetGameObject().SetActive(level > 1);
  if (TextEx* t = levelText_.Get()) t->SetText(Common::Lv() + std::to_string(level));
  if (TextEx* t = typeTitleText_.Get()) t->SetText(TitleOf(gachaType));
  if (ui::Image* image = typeTitleImage_.Get()) {
    const platform::engine::Color colors[4] = {WeaponArmorTitleColor, SpecialMoveTitleColor, TacticsTitleColor,
                                               GuardianTitleColor};
    image->SetColor(colors[GroupIndex(gachaType)]);
  }
  const Data::GachaEmissionRateMasterData* row =
      gachaDataController_ != nullptr ? gachaDataController_->GetLevelEmissionRateMasterData(gachaType, level) : nullptr;
  // A missing rate row leaves the total and the rates at 0, so the rows read 0.0000 rather than
  // keeping the numbers of the level shown before.
  const float total = row != nullptr ? row->TotalRate() : 0.0f;
  const float rates[RarityCount] = {
      row ? row->CommonRate() : 0, row ? row->UncommonRate() : 0, row ? row->RareRate() : 0, row ? row->EpicRate() : 0,
      row ? row->LegendRate() : 0, row ? row->UltimateRate() : 0, row ? row->GodRate() : 0};
  for (size_t i = 0; i < RarityCount; ++i)
    if (StatusChange* r = rateStatusList_[i].Get()) r->SetValue(RateText(rates[i], total));
}

}  // namespace Orvane

/*
 * Shows popups for what a skill refers to: an item, a comrade, a knowledge, a special move or
 * category, or the moves that skills set off by themselves. The manager records the request, takes
 * an inactive popup or makes another, and calls the matching OpenDialog on it. That call sets the
 * header, gathers the player's entries, splits them into rows with GetAdjustList and lets SetIcon
 * fill rows and buttons that are kept for the next opening. A tap on an item button goes on to the
 * item status dialogs. ContentsOf works beside this from master data alone, and gives a title even
 * where the player has no entry.
 */
#include "screens/hero/SkillDetailDialogManager.h"

#include <set>
#include <string>

#include "core/Define.h"
#include "core/Localization.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "screens/comrade/ComradeDialogs.h"
#include "screens/comrade/GuardianStatusIcon.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillData.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {

// A master skill row at its base value, granted, without its request.
class RowLine final : public SkillData {
 public:
  // Initialize has to come after both members are set, because the getters below read them. The
  // class is final, so a virtual call made during construction already reaches these overrides.
  RowLine(const Data::SkillMasterData& row, float value) : row_(row), value_(value) { Initialize(); }
  Orvane::SkillType GetSkillType() const override { return row_.Skill(); }
  int32_t StatusId() const override { return row_.StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return row_.SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return row_.SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return row_.SkillKnowledge(); }
  float Value() const override { return value_; }
  bool IsValidity() const override { return true; }

 private:
  // Held by reference, so the row must outlive this object. The uses below build a RowLine as a
  // temporary, take its text and drop it within one expression.
  const Data::SkillMasterData& row_;
  float value_;
};

// A template because tactics, guardians, sacred treasures and comrades each bring their own list
// type. Lines are appended, so whatever the caller has already put in stays in front.
template <class Rows>
void AddLines(const Rows& rows, std::vector<std::string>& lines) {
  for (const auto& row : rows) lines.push_back(RowLine(row, row.BaseValue()).GetSkillText());
}

// Returns the first row with the id, or null. The pointer leads into the list passed in and is
// good only as long as that list is.
template <class Rows>
const auto* RowOf(const Rows& rows, int32_t id) {
  for (const auto& row : rows)
    if (row.Id() == id) return &row;
  // The cast gives null the same pointer type as &row. With a bare nullptr the two returns would
  // deduce different types and the template would not compile.
  return static_cast<decltype(&*rows.begin())>(nullptr);
}

// A type without a master row gives an empty name, which then becomes an empty title.
std::string ComradeName(const Utility::MasterDataManager& master, ComradeType type) {
  for (const auto& row : master.ComradeStatusMasterDataList())
    if (row.Type() == type) return row.Name();
  return {};
}

}  // namespace


// ---- the icon button ----

SkillDetailButton* SkillDetailButton::Create(const std::string& name, GameObject* parent) {
  auto* button = CommonButton::Create<SkillDetailButton>(name, parent);
  button->SetText({});
  // Alpha 0 keeps the button's own graphic out of sight, so only the one view chosen by a setter
  // is seen.
  button->SetColor({1, 1, 1, 0});
  platform::ui::Node root(button->GetGameObject());
  root.Size({150, 170}).Prefer(150, 170, 0, 0);
  GameObject& go = button->GetGameObject();
  Node reinforce = root.Child("ReinforceLevelUpItemIcon");
  reinforce.Box({150, 170});
  button->reinforceLevelUpItemIcon_ = ReinforceLevelUpItemIcon::BuildOn(reinforce.Object(), 130);
  // The template has to be registered before Instantiate asks for it by name. This runs for each
  // button made, and the same order holds for the sacred treasure icon below.
  MainGame::UIComradeStatus::GuardianStatusIcon::RegisterTemplate();
  Node guardian = Node::Instantiate(MainGame::UIComradeStatus::GuardianStatusIcon::TemplateName, &go);
  guardian.Object().SetName("GuardianStatusIcon");
  button->guardianStatusIcon_ = guardian.Object().GetComponent<MainGame::UIComradeStatus::GuardianStatusIcon>();
  SacredTreasureIcon::RegisterTemplate();
  Node treasure = Node::Instantiate(SacredTreasureIcon::TemplateName, &go);
  treasure.Object().SetName("SacredTreasureIcon");
  button->sacredTreasureIcon_ = treasure.Object().GetComponent<SacredTreasureIcon>();
  button->comradeIcon_ = ComradeKnowledgeIcon::Create("ComradeIcon", &go);
  button->itemIcon_ = ItemIcon::Create<ItemIcon>("ItemIcon", &go, 130);
  // Over the views, so a tap reaches this button whatever view shows.
  Node hit = root.Child("HitArea");
  hit.Fill().AddImage({}, {1, 1, 1, 0});
  // Comes after all five views are built, so that each handle is set and a new button starts with
  // none of them showing.
  button->IconReset();
  return button;
}

// Only the comrade view needs the costume controller. With a null controller the icon is left as
// built, which lets a dialog without player data still make buttons.
void SkillDetailButton::Initialize(CostumeStatusController* costumeStatusController) {
  if (ComradeKnowledgeIcon* icon = comradeIcon_.Get(); icon != nullptr && costumeStatusController != nullptr)
    icon->Initialize(*costumeStatusController);
}

// Hides every view but leaves the held item and the enabled state alone; Show sets those two right
// after calling this.
void SkillDetailButton::IconReset() {
  if (auto* v = reinforceLevelUpItemIcon_.Get()) v->GetGameObject().SetActive(false);
  if (auto* v = guardianStatusIcon_.Get()) v->GetGameObject().SetActive(false);
  if (auto* v = sacredTreasureIcon_.Get()) v->GetGameObject().SetActive(false);
  if (auto* v = comradeIcon_.Get()) v->GetGameObject().SetActive(false);
  if (auto* v = itemIcon_.Get()) v->GetGameObject().SetActive(false);
  view_ = View::None;
}

// The common first step of every setter. Buttons are reused for other kinds of content, so the old
// view must go before the new one appears. On return no view is active yet, and the caller has to
// activate its own. A button that is not tappable drops its item as well as being disabled.
void SkillDetailButton::Show(View view, const IItemStatusData* item, bool tappable) {
  IconReset();
  view_ = view;
  item_ = tappable ? item : nullptr;
  SetIsEnable(tappable);
}

void SkillDetailButton::SetData(const LevelUpItemStatusData* item, bool isEquip) {
  Show(View::LevelUpItem, item, true);
  if (ReinforceLevelUpItemIcon* icon = reinforceLevelUpItemIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(item, isEquip, false, false, {0, 0}, -1, -1, 0);
    icon->SetIconMode();
  }
}

// Show comes first because it hides this very icon along with the others; activating before it
// would leave the button blank.
void SkillDetailButton::SetData(GuardianStatusData* guardian, bool isMain, bool isEquip) {
  Show(View::Guardian, guardian, true);
  if (auto* icon = guardianStatusIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(guardian, isMain, isEquip, false);
    icon->SetIconMode();
  }
}

void SkillDetailButton::SetData(SacredTreasureStatusData* treasure) {
  Show(View::SacredTreasure, treasure, true);
  if (SacredTreasureIcon* icon = sacredTreasureIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(treasure, -1);
    icon->SetIconMode();
  }
}

// Fallback for an item that is neither guardian, sacred treasure nor level-up item. It uses the
// same view as SetIcon but keeps the item, so a tap opens its dialog.
void SkillDetailButton::SetData(const IItemStatusData* item) {
  Show(View::Item, item, true);
  if (ItemIcon* icon = itemIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(item);
  }
}

// A comrade is not an item and has no item status dialog to open, so the button is set as not
// tappable.
void SkillDetailButton::SetData(ComradeStatusData& comrade) {
  Show(View::Comrade, nullptr, false);
  if (ComradeKnowledgeIcon* icon = comradeIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(comrade);
  }
}

// Picture only: the item is drawn but not held, so the button is disabled. Used for moves the
// player has no level-up data for.
void SkillDetailButton::SetIcon(const IItemStatusData* item) {
  Show(View::Item, nullptr, false);
  if (ItemIcon* icon = itemIcon_.Get()) {
    icon->GetGameObject().SetActive(true);
    icon->SetData(item);
  }
}

// ---- the popup ----

namespace {
// Other kinds give an empty path, which Begin takes as the sign to hide the type image.
const char* TypeSprite(ItemKind kind) {
  switch (kind) {
    case ItemKind::Weapon: return "Icon/ItemTypeWeapon";
    case ItemKind::Armor: return "Icon/ItemTypeArmor";
    case ItemKind::SpecialMove: return "Icon/ItemTypeSpecialMove";
    case ItemKind::Tactics: return "Icon/ItemTypeTactics";
    case ItemKind::Guardian: return "Icon/ItemTypeGuardian";
    case ItemKind::SacredTreasure: return "Icon/ItemTypeSacredTreasure";
    default: return "";
  }
}
constexpr const char* kComradeTypeSprite = "Icon/ItemTypeComrade";
// The order here is the order of the count labels: Create makes one label per entry, and the
// knowledge popup writes the count of entry i into label i.
constexpr KnowledgeType kKnowledges[] = {KnowledgeType::Fire,  KnowledgeType::Water, KnowledgeType::Wind,
                                         KnowledgeType::Light, KnowledgeType::Dark,  KnowledgeType::Innocence};

// The enum's number is part of the sprite path: a value of 3 gives "Icon/Knowledge3". Renumbering
// the enum would therefore change which picture is loaded.
std::string KnowledgeSprite(KnowledgeType type) { return "Icon/Knowledge" + std::to_string(static_cast<int>(type)); }
}  // namespace

SkillDetailDialog* SkillDetailDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "SkillDetailDialog", {900, 900});
  auto* dialog = frame.root.Object().AddComponent<SkillDetailDialog>();
  dialog->titleText_ = frame.titleText;
  Node body = frame.body;
  Node type = Node::Under(&frame.window.Object(), "ItemTypeIconImage");
  // Placed on the window and not in the body, and taken out of its layout, so it stays 60 in and
  // 60 down from the top left corner whatever the body holds.
  type.IgnoreLayout().Box({70, 70}, {60, -60}, {0, 1}).AddImage();
  dialog->itemTypeIconImage_ = type.Object().GetComponent<platform::ui::Image>();
  Kit::Label(body.Child("NoneText").Box({800, 60}, {0, 200}), "-").Into(dialog->noneText_);
  Node knowledge = body.Child("KnowledgesParent");
  knowledge.Box({820, 120}, {0, 330}).Active(false);
  dialog->knowledgesParent_ = &knowledge.Object();
  for (size_t i = 0; i < std::size(kKnowledges); ++i) {
    TextEx* text = nullptr;
    // Columns are 140 apart, centred from -350 for the first to -350 + 140 * 5 = 350 for the
    // sixth. With a width of 120 the last one ends at 410, just the half width of the 820 block,
    // so a seventh entry would need a narrower step.
    Kit::Label(knowledge.Child("KnowledgeCount" + std::to_string(i)).Box({120, 50}, {-350 + 140.0f * i, 30}), "0")
        .Into(text);
    dialog->knowledgeTexts_.emplace_back(text);
  }
  Node count = knowledge.Child("KnowledgesCountParent");
  count.Box({400, 50}, {0, -35});
  count.Child("SetKnowledgeImage").Box({50, 50}, {-80, 0}).AddImage().Into(dialog->setKnowledgeImage_);
  Kit::Label(count.Child("SetKnowledgeText").Box({200, 50}, {40, 0}), "").Into(dialog->setKnowledgeText_);
  Node panel = body.Child("ItemPanel");
  panel.Box({860, 620}, {0, -80}).Column(8);
  // Expansion is off so that a few rows keep their own size and gather at the top centre instead
  // of being spread over the panel.
  panel.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
    g.SetChildForceExpandHeight(false);
  });
  dialog->itemPanel_ = &panel.Object();
  frame.Bind(*dialog);
  // A popup starts inactive, since the manager reads the active flag as "in use" when it looks for
  // one to hand out.
  frame.root.Active(false);
  return dialog;
}

// Either pointer may be null. Without player data the popups open with no entries, and without the
// item dialogs a tap does nothing.
void SkillDetailDialog::Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager) {
  playerDataManager_ = playerDataManager;
  itemStatusDialogManager_ = itemStatusDialogManager;
}

// What the flags mean depends on the kind. For a guardian they are "main" and "equipped", in the
// order SetData takes them; for tactics and special moves flag1 alone means equipped. Other kinds,
// weapons and armour among them, keep both false.
SkillDetailDialog::Entry SkillDetailDialog::GetData(const IItemStatusData* item) const {
  Entry e{item, false, false};
  if (item == nullptr || playerDataManager_ == nullptr) return e;
  PlayerDataManager& p = *playerDataManager_;
  if (dynamic_cast<const GuardianStatusData*>(item) != nullptr) {
    p.GetGuardianStatusController().IsSetting(item->Id(), e.flag1, e.flag2);
  } else if (const auto* tactics = dynamic_cast<const TacticsStatusData*>(item)) {
    // Compared by address and not by id, so the item has to be the very object the controller
    // holds. A copy would show as not equipped.
    for (const TacticsStatusData* t : p.GetTacticsStatusController().EquipmentTacticsDataList())
      e.flag1 = e.flag1 || t == tactics;
  } else if (const auto* move = dynamic_cast<const SpecialMoveStatusData*>(item)) {
    for (const SpecialMoveStatusData* m : p.GetSpecialMoveStatusController().EquipmentSpecialMoveDataList())
      e.flag1 = e.flag1 || m == move;
  }
  return e;
}

// Makes buttons only as far as needed and keeps them: asking for index 4 in a row of two makes 2,
// 3 and 4. The row's object must exist, which each SetItem checks first. Null comes back when the
// button at that index is gone.
SkillDetailButton* SkillDetailDialog::ButtonAt(HorizontalPanel& row, size_t index) {
  while (row.skillDetailButtonList.size() <= index) {
    GameObject* parent = row.horizontalLayoutGroup.Get();
    SkillDetailButton* b =
        SkillDetailButton::Create("SkillDetailButton" + std::to_string(row.skillDetailButtonList.size()), parent);
    b->Initialize(playerDataManager_ != nullptr ? &playerDataManager_->GetCostumeStatusController() : nullptr);
    const platform::engine::Handle<SkillDetailButton> held(b);
    const platform::engine::Handle<SkillDetailDialog> self(this);
    // Wired once, when the button is made. The item is read at the moment of the tap, so a button
    // refilled for a later opening needs no new wiring. The handles turn a tap into nothing if the
    // popup or the button no longer exists.
    b->SetClick([self, held] {
      SkillDetailDialog* d = self.Get();
      SkillDetailButton* button = held.Get();
      if (d != nullptr && button != nullptr && button->ItemStatusData() != nullptr) d->OnClickButton(button->ItemStatusData());
    });
    row.skillDetailButtonList.emplace_back(b);
  }
  SkillDetailButton* b = row.skillDetailButtonList[index].Get();
  // HideFrom may have hidden this button in an earlier opening with fewer entries.
  if (b != nullptr) b->GetGameObject().SetActive(true);
  return b;
}

// Hides what a longer earlier filling left behind: with five buttons made and two entries now, 2,
// 3 and 4 are switched off but kept.
void SkillDetailDialog::HideFrom(HorizontalPanel& row, size_t count) {
  for (size_t i = count; i < row.skillDetailButtonList.size(); ++i)
    if (SkillDetailButton* b = row.skillDetailButtonList[i].Get()) b->GetGameObject().SetActive(false);
}

void SkillDetailDialog::SetItem(HorizontalPanel& row, const std::vector<Entry>& entries) {
  GameObject* go = row.horizontalLayoutGroup.Get();
  if (go == nullptr) return;
  go->SetActive(!entries.empty());
  for (size_t i = 0; i < entries.size(); ++i) {
    SkillDetailButton* b = ButtonAt(row, i);
    if (b == nullptr) continue;
    const Entry& e = entries[i];
    // The first match wins, so the two kinds with a view of their own are tested before the
    // general LevelUpItemStatusData, which would otherwise claim any of them that derive from it.
    // The const_cast is there because those two setters take a pointer to non-const.
    if (auto* guardian = dynamic_cast<GuardianStatusData*>(const_cast<IItemStatusData*>(e.item)))
      b->SetData(guardian, e.flag1, e.flag2);
    else if (auto* treasure = dynamic_cast<SacredTreasureStatusData*>(const_cast<IItemStatusData*>(e.item)))
      b->SetData(treasure);
    else if (const auto* levelUp = dynamic_cast<const LevelUpItemStatusData*>(e.item))
      b->SetData(levelUp, e.flag1);
    else
      b->SetData(e.item);
  }
  HideFrom(row, entries.size());
}

// Each pointer is dereferenced unchecked, so the list must hold no null. The callers add only
// comrades they have found.
void SkillDetailDialog::SetItem(HorizontalPanel& row, const std::vector<ComradeStatusData*>& comrades) {
  GameObject* go = row.horizontalLayoutGroup.Get();
  if (go == nullptr) return;
  go->SetActive(!comrades.empty());
  for (size_t i = 0; i < comrades.size(); ++i)
    if (SkillDetailButton* b = ButtonAt(row, i)) b->SetData(*comrades[i]);
  HideFrom(row, comrades.size());
}

// For items the player does not have in level-up form: same rows, but with buttons that take no
// tap.
void SkillDetailDialog::SetItem(HorizontalPanel& row, const std::vector<const IItemStatusData*>& items) {
  GameObject* go = row.horizontalLayoutGroup.Get();
  if (go == nullptr) return;
  go->SetActive(!items.empty());
  for (size_t i = 0; i < items.size(); ++i)
    if (SkillDetailButton* b = ButtonAt(row, i)) b->SetIcon(items[i]);
  HideFrom(row, items.size());
}

// Brings the panel to exactly listCount visible rows. The loop runs to the larger of wanted and
// made: with 3 made and 1 wanted it fills row 0 and hides 1 and 2; with 3 made and 4 wanted it
// builds a fourth.
void SkillDetailDialog::SetIcon(int listCount, const std::function<void(int, HorizontalPanel&)>& onDataSet) {
  const int made = static_cast<int>(horizontalPanelList_.size());
  for (int i = 0; i < std::max(listCount, made); ++i) {
    if (i >= static_cast<int>(horizontalPanelList_.size())) {
      // Rows read from the top: each new row goes after the ones made before it.
      Node row = Node::Under(itemPanel_.Get(), "HorizontalPanel");
      row.Object().GetTransform().SetLocalScale({1, 1, 1});
      row.Row(5).Prefer(860, 170, 0, 0);
      row.With<platform::ui::HorizontalLayoutGroup>([](platform::ui::HorizontalLayoutGroup& g) {
        g.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
        g.SetChildControlWidth(true);
        g.SetChildControlHeight(true);
        g.SetChildForceExpandWidth(false);
        g.SetChildForceExpandHeight(true);
        g.SetChildScaleWidth(false);
        g.SetChildScaleHeight(false);
      });
      HorizontalPanel panel;
      panel.horizontalLayoutGroup = &row.Object();
      horizontalPanelList_.push_back(std::move(panel));
    }
    // Taken only after a possible push_back, which can move the panels in memory. For the same
    // reason the callback must not add rows while it holds this reference.
    HorizontalPanel& panel = horizontalPanelList_[static_cast<size_t>(i)];
    if (i < listCount) {
      // The callback also has to switch the row on again, as an earlier opening may have hidden
      // it. The SetItem overloads do so whenever their list is not empty.
      onDataSet(i, panel);
    } else if (GameObject* go = panel.horizontalLayoutGroup.Get()) {
      go->SetActive(false);
    }
  }
  // The "-" stands in for the rows when there are none, and has to be switched off again when a
  // reused popup has some.
  if (TextEx* none = noneText_.Get()) none->GetGameObject().SetActive(listCount == 0);
}

// Every opening starts here, because a reused popup still carries the title, type image and
// knowledge block of its last use.
void SkillDetailDialog::Begin(const std::string& title, const std::string& typeSprite, bool knowledge) {
  if (TextEx* t = titleText_.Get()) t->SetRichText(title);
  if (platform::ui::Image* image = itemTypeIconImage_.Get()) {
    image->SetSprite(typeSprite);
    image->GetGameObject().SetActive(!typeSprite.empty());
  }
  if (GameObject* block = knowledgesParent_.Get()) block->SetActive(knowledge);
}

void SkillDetailDialog::ShowEntries(const std::vector<Entry>& entries) {
  const auto rows = GetAdjustList(entries);
  // rows is captured by reference, which works because SetIcon calls back before it returns and
  // does not keep the function.
  SetIcon(static_cast<int>(rows.size()), [this, &rows](int i, HorizontalPanel& row) { SetItem(row, rows[static_cast<size_t>(i)]); });
}

void SkillDetailDialog::OpenDialog(int32_t id) {
  const ItemKind kind = Define::GetItemKind(id);
  IItemStatusData* item = playerDataManager_ != nullptr ? playerDataManager_->GetItemStatusData(id) : nullptr;
  // Without item data for the id the title comes from the master row instead. The entry list is
  // then empty, so the popup shows the name over "-".
  const std::string title = item != nullptr ? item->Name()
                                            : SkillDetailDialogManager::ContentsOf({SkillDetailDialogManager::Kind::Status, id}).title;
  Begin(title, TypeSprite(kind), false);
  std::vector<Entry> entries;
  if (item != nullptr) entries.push_back(GetData(item));
  ShowEntries(entries);
  // Called last, once the header and rows are filled, so the popup does not open on the content of
  // its previous use.
  BaseDialog::OpenDialog();
}

void SkillDetailDialog::OpenDialog(ComradeType comradeType) {
  ComradeStatusData* comrade =
      playerDataManager_ != nullptr ? playerDataManager_->GetComradeStatusController().GetComrade(comradeType) : nullptr;
  // The comrade's master name.
  Begin(SkillDetailDialogManager::ContentsOf({SkillDetailDialogManager::Kind::ComradeType,
                                              static_cast<int32_t>(comradeType)})
            .title,
        kComradeTypeSprite, false);
  std::vector<ComradeStatusData*> list;
  // With no comrade found the list stays empty and the popup shows the master name with "-" below
  // it.
  if (comrade != nullptr) list.push_back(comrade);
  const auto rows = GetAdjustList(list);
  SetIcon(static_cast<int>(rows.size()), [this, &rows](int i, HorizontalPanel& row) { SetItem(row, rows[static_cast<size_t>(i)]); });
  BaseDialog::OpenDialog();
}

void SkillDetailDialog::OpenDialog(KnowledgeType knowledgeType) {
  Begin(Localization::GetText(LocalizeSheet::Define, "Knowledge", static_cast<int32_t>(knowledgeType)), kComradeTypeSprite,
        true);
  std::vector<ComradeStatusData*> list;
  // Counts knowledge entries, not comrades, and only those that are open on a comrade who is open
  // too.
  int32_t opened = 0;
  if (playerDataManager_ != nullptr) {
    ComradeStatusController& comrades = playerDataManager_->GetComradeStatusController();
    for (ComradeStatusData& c : comrades.ComradeStatusDataList()) {
      // Puts a comrade in the list once, even if the knowledge appears twice on it, and whether or
      // not it is open. An open comrade with two such entries, one of them open, and a closed
      // comrade with one give two buttons but an opened count of 1.
      bool has = false;
      for (const auto& k : c.KnowledgeStatusDataList()) {
        if (k->GetKnowledgeType() != knowledgeType) continue;
        has = true;
        if (c.IsOpen() && k->IsOepn()) ++opened;
      }
      if (has) list.push_back(&c);
    }
    const auto& counts = comrades.KnowleadgeCountList();
    // A knowledge absent from the map counts as 0; find is used so that asking does not insert it.
    auto countOf = [&counts](KnowledgeType t) {
      const auto it = counts.find(t);
      return it != counts.end() ? it->second : 0;
    };
    for (size_t i = 0; i < std::size(kKnowledges) && i < knowledgeTexts_.size(); ++i)
      if (TextEx* t = knowledgeTexts_[i].Get()) t->SetText(std::to_string(countOf(kKnowledges[i])));
    // Reads as the controller's count over the opened total, such as "2/5". The left number comes
    // from the controller and the right one from the loop above.
    if (TextEx* t = setKnowledgeText_.Get())
      t->SetText(std::to_string(countOf(knowledgeType)) + "/" + std::to_string(opened));
  }
  if (platform::ui::Image* image = setKnowledgeImage_.Get()) image->SetSprite(KnowledgeSprite(knowledgeType));
  const auto rows = GetAdjustList(list);
  SetIcon(static_cast<int>(rows.size()), [this, &rows](int i, HorizontalPanel& row) { SetItem(row, rows[static_cast<size_t>(i)]); });
  BaseDialog::OpenDialog();
}

// The enum's number serves as the item id. Unlike the opening by id there is no fall-back to
// master data, so an unknown move leaves the title empty.
void SkillDetailDialog::OpenDialog(SpecialMoveType specialMoveType) {
  IItemStatusData* move = playerDataManager_ != nullptr
                              ? playerDataManager_->GetSpecialMoveStatusController().GetData(static_cast<int32_t>(specialMoveType))
                              : nullptr;
  Begin(move != nullptr ? move->Name() : std::string(), TypeSprite(ItemKind::SpecialMove), false);
  std::vector<Entry> entries;
  if (move != nullptr) entries.push_back(GetData(move));
  ShowEntries(entries);
  BaseDialog::OpenDialog();
}

void SkillDetailDialog::OpenDialog(SpecialMoveCategory specialMoveCategory) {
  Begin(Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", static_cast<int32_t>(specialMoveCategory)),
        TypeSprite(ItemKind::SpecialMove), false);
  std::vector<Entry> entries;
  if (playerDataManager_ != nullptr)
    for (const auto& move : playerDataManager_->GetSpecialMoveStatusController().SpecialMoveStatusDataList()) {
      // A move may belong to several categories; searching its list adds it at most once.
      const auto& categories = move->CategoryList();
      if (std::find(categories.begin(), categories.end(), specialMoveCategory) != categories.end())
        entries.push_back(GetData(move.get()));
    }
  ShowEntries(entries);
  BaseDialog::OpenDialog();
}

// Lists the moves that the player's skills can set off, from two sources: skills that name one
// move, and skills that pick at random among the moves of a rarity.
void SkillDetailDialog::OpenDialogSkillSpecialMove() {
  Begin(ScriptLocalization::Skill::AutoSpecialMove(), TypeSprite(ItemKind::SpecialMove), false);
  std::vector<Entry> owned;
  std::vector<const IItemStatusData*> others;
  if (playerDataManager_ != nullptr) {
    PlayerDataManager& p = *playerDataManager_;
    MainSkillManager& skills = p.GetMainSkillManager();
    // A set, because several skills can lead to the same move. Ids 12, 7 and 12 give two buttons,
    // 7 and then 12, so the order follows the ids and not the skills.
    std::set<int32_t> ids;
    for (const auto& content : skills.GetSpecialMoveInvocationList())
      if (content && content->GetSkillData()) ids.insert(static_cast<int32_t>(content->GetSkillData()->SkillSpecialMove()));
    for (const auto& content : skills.GetRandomSpecialMoveInvocationList()) {
      if (!content || !content->GetSkillData()) continue;
      // A random skill names no move, only a rarity drawn from its skill type, so every move of
      // that rarity in the controller's list is added.
      const RarityType rarity = MainSkillManager::GetRarity(content->GetSkillData()->GetSkillType());
      for (const auto& move : p.GetSpecialMoveStatusController().SpecialMoveStatusDataList())
        if (move->Rarity() == rarity) ids.insert(move->Id());
    }
    for (int32_t id : ids) {
      // Moves with level-up data become tappable entries; the rest are shown as pictures if any
      // item data is found. An id known to neither is left out.
      if (auto* move = dynamic_cast<SpecialMoveStatusData*>(p.GetLevelUpItemData(id))) owned.push_back(GetData(move));
      else if (const IItemStatusData* item = p.GetItemStatusData(id)) others.push_back(item);
    }
  }
  // The two lists are split into rows separately, so a row holds tappable buttons or plain
  // pictures, never both.
  const auto ownedRows = GetAdjustList(owned);
  const auto otherRows = GetAdjustList(others);
  const int split = static_cast<int>(ownedRows.size());
  // Rows from split on belong to the second list and are shifted back by it: with two owned rows,
  // i = 2 reads otherRows[0].
  SetIcon(split + static_cast<int>(otherRows.size()), [&](int i, HorizontalPanel& row) {
    if (i < split) SetItem(row, ownedRows[static_cast<size_t>(i)]);
    else SetItem(row, otherRows[static_cast<size_t>(i - split)]);
  });
  BaseDialog::OpenDialog();
}

void SkillDetailDialog::OnClickButton(const IItemStatusData* item) {
  ItemStatusDialogManager* items = itemStatusDialogManager_;
  if (item == nullptr || items == nullptr) return;
  // The item's dialog opens above every popup.
  items->GetGameObject().SetAsLastSibling();
  // The popup stays open below; nothing here closes it.
  items->OpenDialog(*item);
}

// Reads the label's own flag, which tells how the popup was last filled, not whether the popup is
// open.
bool SkillDetailDialog::IsNoneText() const {
  const TextEx* t = noneText_.Get();
  return t != nullptr && t->GetGameObject().ActiveSelf();
}

bool SkillDetailDialog::IsKnowledgeBlock() const {
  const GameObject* block = knowledgesParent_.Get();
  return block != nullptr && block->ActiveSelf();
}

// Goes by the own flags of rows and buttons, so the kept but hidden spares are left out. The
// pointers are plain ones and should not be stored.
std::vector<std::vector<SkillDetailButton*>> SkillDetailDialog::ShownRows() const {
  std::vector<std::vector<SkillDetailButton*>> rows;
  for (const HorizontalPanel& panel : horizontalPanelList_) {
    const GameObject* go = panel.horizontalLayoutGroup.Get();
    if (go == nullptr || !go->ActiveSelf()) continue;
    std::vector<SkillDetailButton*> row;
    for (const auto& handle : panel.skillDetailButtonList)
      if (SkillDetailButton* b = handle.Get(); b != nullptr && b->GetGameObject().ActiveSelf()) row.push_back(b);
    rows.push_back(std::move(row));
  }
  return rows;
}

// ---- the owner ----

void SkillDetailDialogManager::Awake() {
  // Initialize may have called this already; the check keeps a second call from building another
  // template.
  if (skillDetailDialog_.Get() == nullptr) {
    if (GetGameObject().GetComponent<platform::ui::RectTransform>() == nullptr)
      Node(GetGameObject()).Fill();
    // Beside the manager, among the other dialogs of its layer: each copy is stacked on its
    // own, so a popup opened before an item dialog stays under it when a later one opens.
    GameObject* layer = GetGameObject().Parent();
    skillDetailDialog_ = SkillDetailDialog::Create(layer != nullptr ? layer : &GetGameObject());
  }
}

void SkillDetailDialogManager::Initialize(PlayerDataManager* playerDataManager,
                                          ItemStatusDialogManager* itemStatusDialogManager) {
  playerDataManager_ = playerDataManager;
  itemStatusDialogManager_ = itemStatusDialogManager;
  // Covers an Initialize that comes before the component has woken.
  if (skillDetailDialog_.Get() == nullptr) Awake();
  if (SkillDetailDialog* t = skillDetailDialog_.Get()) {
    t->Initialize(playerDataManager, itemStatusDialogManager);
    // The template is never opened. It serves to tell new copies which parent to go under.
    t->GetGameObject().SetActive(false);
  }
}

SkillDetailDialog* SkillDetailDialogManager::GetSkillDetailDialog(Request request) {
  // Recorded before a popup is looked for, so the list follows the order of the requests.
  requests_.push_back(request);
  // Reported for every opening, while the close action reports only the last closing: two popups,
  // one over the other, give two open calls and one close call.
  if (onTaskOpen_) onTaskOpen_();
  // Above the item dialogs a popup may have been opened from, the earlier copies kept where
  // they are.
  for (const auto& handle : skillDetailDialogList_)
    if (SkillDetailDialog* d = handle.Get(); d != nullptr && !d->GetGameObject().ActiveSelf()) {
      // Only an inactive copy is taken, so popups already open keep their content. Moving it last
      // among its siblings draws it above them.
      d->GetGameObject().SetAsLastSibling();
      return d;
    }
  SkillDetailDialog* t = skillDetailDialog_.Get();
  GameObject* parent = t != nullptr ? t->GetGameObject().Parent() : &GetGameObject();
  SkillDetailDialog* copy = SkillDetailDialog::Create(parent);
  // Numbered in the order made, so a script can name the copy on top.
  copy->GetGameObject().SetName("SkillDetailDialog" + std::to_string(skillDetailDialogList_.size() + 1));
  // Must be done before the copy is handed out, as the caller opens it at once and the entries are
  // read from the player data.
  copy->Initialize(playerDataManager_, itemStatusDialogManager_);
  copy->GetGameObject().SetAsLastSibling();
  copy->GetGameObject().SetActive(false);
  const platform::engine::Handle<SkillDetailDialogManager> self(this);
  // Runs on each copy's closing but passes it on only when no popup is left open. IsOpenDialog
  // goes by the active flags, so the closing copy has to be inactive by the time this runs.
  copy->SetTaskDialogCloseAction([self] {
    SkillDetailDialogManager* m = self.Get();
    if (m != nullptr && m->onTaskClose_ && !m->IsOpenDialog()) m->onTaskClose_();
  });
  // Added after the name is set, so the size plus one numbers the copies from 1.
  skillDetailDialogList_.emplace_back(copy);
  return copy;
}

void SkillDetailDialogManager::OpenDialog(int32_t id) {
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::Status, id})) d->OpenDialog(id);
}
void SkillDetailDialogManager::OpenDialog(SpecialMoveCategory category) {
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::SpecialMoveCategory, static_cast<int32_t>(category)}))
    d->OpenDialog(category);
}
void SkillDetailDialogManager::OpenDialog(KnowledgeType knowledge) {
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::KnowledgeType, static_cast<int32_t>(knowledge)}))
    d->OpenDialog(knowledge);
}
void SkillDetailDialogManager::OpenDialog(ComradeType comrade) {
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::ComradeType, static_cast<int32_t>(comrade)})) d->OpenDialog(comrade);
}
void SkillDetailDialogManager::OpenDialog(SpecialMoveType specialMoveType) {
  // Filed as Status, since the number is an item id; ContentsOf then finds the move by its kind
  // like any other item.
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::Status, static_cast<int32_t>(specialMoveType)}))
    d->OpenDialog(specialMoveType);
}
void SkillDetailDialogManager::OpenDialogSkillSpecialMove() {
  // The number is a filler here: ContentsOf does not read it for this kind.
  if (SkillDetailDialog* d = GetSkillDetailDialog({Kind::SkillSpecialMove, 0})) d->OpenDialogSkillSpecialMove();
}

// Looks at the copies only; the template is not in the list.
bool SkillDetailDialogManager::IsOpenDialog() const {
  for (const auto& handle : skillDetailDialogList_)
    if (const SkillDetailDialog* d = handle.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) return true;
  return false;
}

// Copies that no longer exist are skipped, so a position in the result need not match the number
// in a copy's name.
std::vector<SkillDetailDialog*> SkillDetailDialogManager::DialogList() const {
  std::vector<SkillDetailDialog*> list;
  for (const auto& handle : skillDetailDialogList_)
    if (SkillDetailDialog* d = handle.Get()) list.push_back(d);
  return list;
}

// The copies share one parent, so their sibling indexes can be compared: of open popups at 4, 7
// and 5 the one at 7 is on top. Null when none is open.
SkillDetailDialog* SkillDetailDialogManager::TopDialog() const {
  SkillDetailDialog* top = nullptr;
  size_t index = 0;
  for (const auto& handle : skillDetailDialogList_)
    if (SkillDetailDialog* d = handle.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) {
      const size_t at = d->GetGameObject().SiblingIndex();
      if (top == nullptr || at >= index) {
        top = d;
        index = at;
      }
    }
  return top;
}

// Works out title and text lines from master data only, so the result does not depend on what the
// player has. The popups use its title, while their buttons come from the player data.
SkillDetailDialogManager::Contents SkillDetailDialogManager::ContentsOf(Request request) {
  Contents c;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  // Without master data both the title and the lines stay empty.
  if (!master) return c;
  const int32_t n = request.number;
  switch (request.kind) {
    case Kind::Status:
      switch (Define::GetItemKind(n)) {
        case ItemKind::Weapon:
          // Weapons and armour give a title only; an id without a row leaves even that empty.
          if (const auto* row = RowOf(master->WeaponStatusMasterDataList(), n)) c.title = row->Name();
          break;
        case ItemKind::Armor:
          if (const auto* row = RowOf(master->ArmorStatusMasterDataList(), n)) c.title = row->Name();
          break;
        case ItemKind::SpecialMove:
          if (const auto* row = RowOf(master->SpecialMoveStatusMasterDataList(), n)) {
            c.title = row->Name();
            // A special move carries its own description, so no skill rows are turned into text
            // here.
            c.lines.push_back(row->Description());
          }
          break;
        case ItemKind::Tactics:
          if (const auto* row = RowOf(master->TacticsStatusMasterDataList(), n)) {
            c.title = row->Name();
            AddLines(row->SkillDataList(), c.lines);
          }
          break;
        case ItemKind::Guardian:
          if (const auto* row = RowOf(master->GuardianStatusMasterDataList(), n)) {
            c.title = Data::GuardianStatusMasterData::GetName(n);
            AddLines(row->GuardianSkillMasterDataList(), c.lines);
          }
          break;
        case ItemKind::SacredTreasure:
          if (const auto* row = RowOf(master->SacredTreasureStatusMasterDataList(), n)) {
            c.title = row->Name();
            AddLines(row->SacredTreasureMasterDataList(), c.lines);
          }
          break;
        default:
          break;
      }
      break;
    case Kind::SpecialMoveCategory: {
      c.title = Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", n);
      const auto category = static_cast<SpecialMoveCategory>(n);
      // Gives the names of the moves, not their descriptions, as the category's name is already
      // the title.
      for (const auto& row : master->SpecialMoveStatusMasterDataList())
        for (SpecialMoveCategory k : row.CategoryList())
          if (k == category) c.lines.push_back(row.Name());
      break;
    }
    case Kind::KnowledgeType: {
      c.title = Localization::GetText(LocalizeSheet::Define, "Knowledge", n);
      const auto knowledge = static_cast<KnowledgeType>(n);
      // Goes through every comrade but takes only the lines of this knowledge, each at its base
      // value. The ComradeType case does the reverse: one comrade, all of its knowledge lines.
      for (const auto& comrade : master->ComradeStatusMasterDataList())
        for (const auto& k : comrade.KnowledgeDataList())
          if (k.Knowledge() == knowledge) c.lines.push_back(RowLine(k, k.BaseValue()).GetSkillText());
      break;
    }
    case Kind::ComradeType: {
      const auto type = static_cast<ComradeType>(n);
      c.title = ComradeName(*master, type);
      for (const auto& comrade : master->ComradeStatusMasterDataList())
        if (comrade.Type() == type) AddLines(comrade.KnowledgeDataList(), c.lines);
      break;
    }
    case Kind::SkillSpecialMove:
      // The moves no one can own as items are the ones skills grant.
      c.title = ScriptLocalization::Skill::AutoSpecialMove();
      // Wider than what the popup shows: this takes every such move in the master data, while
      // OpenDialogSkillSpecialMove lists only those the player's current skills lead to.
      for (const auto& row : master->SpecialMoveStatusMasterDataList())
        if (!row.IsItem()) c.lines.push_back(row.Description());
      break;
  }
  return c;
}

}  // namespace Orvane

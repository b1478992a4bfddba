/*
 * Builds the hero status panel with its title, close button, five tab buttons and the contents
 * below them, then switches between those contents. Create lays everything out and leaves the
 * panel inactive; Initialize hands the player's controllers to the contents, ties the buttons to
 * their release conditions and registers the button and content pairs with the channel base;
 * OpenContent then does each switch. Weapon and armor are two tabs over one shared content, so
 * they have small adapters for the base and a path of their own when switching.
 */
#include "screens/hero/equipment/UIHeroStatusManager.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "screens/hero/equipment/UITacticsContent.h"
#include "screens/hero/equipment/UIWeaponArmorContent.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;

// One of the two tabs of the shared content: opening it shows that item kind, so the
// forced switches (the tutorial's) also show the kind of their tab.
class UIHeroStatusManager::KindTab : public IChannelContent {
 public:
  KindTab(platform::engine::Handle<UIWeaponArmorContent> content, bool weapon) : content_(content), weapon_(weapon) {}
  // The weapon flag picks the kind, since the shared content can't tell which of its two tabs was
  // asked for. If the content is gone, nothing happens.
  void Open(int value) override {
    if (UIWeaponArmorContent* c = content_.Get()) {
      if (weapon_)
        c->OpenWeapon(value);
      else
        c->OpenArmor(value);
    }
  }
  // Closing either tab closes the one shared content, whichever kind it is showing.
  void Close() override {
    if (UIWeaponArmorContent* c = content_.Get()) c->Close();
  }
  bool IsOpenDialog() override { return false; }

 private:
  platform::engine::Handle<UIWeaponArmorContent> content_;
  bool weapon_;
};

namespace {

constexpr float kHeight = 1180;
constexpr float kBarHeight = ChannelButtonManager::BarHeight;
// The name, text and button arrays in Create share one index order, and the -2 in the tab offset
// centres exactly five tabs; all of them change together with this count.
constexpr int kTabCount = 5;

bool IsWeaponArmor(DialogType type) { return type == DialogType::Weapon || type == DialogType::Armor; }

}  // namespace

// Defined here, where KindTab is a complete type, because the manager owns two of them and
// destroying them needs the full class.
UIHeroStatusManager::~UIHeroStatusManager() = default;

UIHeroStatusManager* UIHeroStatusManager::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  // The channels' holder spans the HUD it sits in.
  if (parent != nullptr && parent->Parent() != nullptr) {
    auto* holder = parent->GetComponent<platform::ui::RectTransform>();
    // Uses the RectTransform the holder already has and adds one only when there is none.
    platform::ui::Stretch(holder != nullptr ? *holder : *parent->AddComponent<platform::ui::RectTransform>());
  }
  Node root = Node::Under(parent, "HeroStatus");
  // Anchored along the parent's bottom edge at full width, with the pivot at the bottom, so the
  // panel stands directly on top of the channel bar and rises 1180 from there.
  root.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, kHeight}).At({0, kBarHeight});
  root.AddImage({}, {0.1f, 0.09f, 0.15f, 0.96f});
  auto* manager = root.Object().AddComponent<UIHeroStatusManager>();

  TextEx* title = nullptr;
  root.Child("TitleText").Box({700, 80}, {0, -50}, {0.5f, 1}).With<TextEx>().Into(title);
  title->SetFontSize(44);
  title->GetTextLabelEx().SetRaycastTarget(false);
  Node close = root.Child("CloseButton").Box({100, 80}, {-70, -50}, {1, 1}).AddImage("Button/Close", {0.8f, 0.3f, 0.35f, 1});
  close.Child("Label").Fill().AddText("X", 44);
  auto* closeButton = close.Object().AddComponent<platform::ui::Button>();
  manager->SetParts(title, closeButton);

  const char* names[kTabCount] = {"WeaponButton", "ArmorButton", "SpecialMoveButton", "TacticsButton",
                                  "HiddenTreasureButton"};
  const std::string texts[kTabCount] = {ScriptLocalization::Common::Weapon(), ScriptLocalization::Common::Armor(),
                                        ScriptLocalization::Common::SpecialMove(),
                                        ScriptLocalization::Common::Tactics(),
                                        ScriptLocalization::Common::HiddenTreasure()};
  // Addresses of the manager's own handles, so the loop below fills the members in place. The
  // order must match the names and texts above, or a tab would show one label and open another
  // content.
  platform::engine::Handle<ChangeDialogButton>* buttons[kTabCount] = {
      &manager->weaponButton_, &manager->armorButton_, &manager->specialMoveButton_, &manager->tacticsButton_,
      &manager->hiddenTreasureButton_};
  constexpr float tabWidth = 200, tabGap = 10;
  for (int i = 0; i < kTabCount; ++i) {
    auto* tab = ChangeDialogButton::Create(names[i], &root.Object(), noticeDialog);
    auto* rt = tab->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetSizeDelta({tabWidth, 84});
    // The tabs step by 200 + 10 = 210 around the middle one: the first lands at (0 - 2) * 210 =
    // -420, the third at 0 and the last at 420.
    rt->SetAnchoredPosition({(static_cast<float>(i) - 2.0f) * (tabWidth + tabGap), -150});
    tab->SetText(texts[i]);
    *buttons[i] = tab;
  }

  // The contents below the tab row.
  Node body = root.Child("Contents");
  // Stretched over the panel but 200 shorter, with its centre moved down by 100: of the 1180
  // height, 980 is left, flush with the bottom and leaving the top 200 to the title and tabs.
  body.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f}).Size({0, -200}).At({0, -100});
  // The tab loop has to run first, because this content and the hidden treasure one are given the
  // objects of their tab buttons.
  manager->weaponArmorContent_ = UIWeaponArmorContent::Create(&body.Object(), &manager->weaponButton_->GetGameObject(),
                                                              &manager->armorButton_->GetGameObject());
  manager->specialMoveContent_ = UISpecialMoveContent::Create(&body.Object(), noticeDialog);
  manager->tacticsContent_ = UITacticsContent::Create(&body.Object(), noticeDialog);
  manager->hiddenTreasureContent_ = UIHiddenTreasureContent::Create(&body.Object(), noticeDialog,
                                                                     &manager->hiddenTreasureButton_->GetGameObject());
  // Both adapters hold a handle to the same content and differ only in the flag, so they can't be
  // made before it.
  manager->weaponTab_ = std::make_unique<KindTab>(manager->weaponArmorContent_, true);
  manager->armorTab_ = std::make_unique<KindTab>(manager->weaponArmorContent_, false);
  // Switched off last, once every child is in place; the panel stays hidden until something
  // activates it.
  root.Object().SetActive(false);
  return manager;
}

void UIHeroStatusManager::SetItemStatusDialogs(ItemStatusDialogManager* manager) {
  if (UIWeaponArmorContent* c = weaponArmorContent_.Get()) c->SetItemStatusDialogs(manager);
}

void UIHeroStatusManager::Initialize(PlayerDataManager* playerDataManager,
                                     BattleSpecialMoveManager* battleSpecialMoveManager,
                                     std::function<void()> onClickDungeonButton) {
  playerDataManager_ = playerDataManager;
  // Without player data the contents, button conditions and tab pairs all stay unset.
  if (playerDataManager == nullptr) return;
  PlayerDataManager& player = *playerDataManager;
  if (UIWeaponArmorContent* c = weaponArmorContent_.Get())
    c->Initialize(player.GetHeroStatusController(), player.GetWeaponStatusController(),
                  player.GetArmorStatusController(), player.GetCostumeStatusController(),
                  &player.GetComradeStatusController());
  if (UISpecialMoveContent* c = specialMoveContent_.Get())
    c->Initialize(player.GetSpecialMoveStatusController(), battleSpecialMoveManager);
  if (UITacticsContent* c = tacticsContent_.Get()) c->Initialize(player.GetTacticsStatusController());
  // The dungeon callback is moved into this content and goes nowhere else; if the content is gone,
  // the callback is dropped.
  if (UIHiddenTreasureContent* c = hiddenTreasureContent_.Get())
    c->Initialize(playerDataManager, std::move(onClickDungeonButton));

  // Each button is paired with the release condition of its own tab; buttons that no longer exist
  // are skipped.
  const std::pair<ChangeDialogButton*, const ReleaseCondition*> locks[] = {
      {weaponButton_.Get(), &ReleaseContentDefine::WeaponContent()},
      {armorButton_.Get(), &ReleaseContentDefine::ArmorContent()},
      {specialMoveButton_.Get(), &ReleaseContentDefine::SpecialMoveContent()},
      {tacticsButton_.Get(), &ReleaseContentDefine::TacticsContent()},
      {hiddenTreasureButton_.Get(), &ReleaseContentDefine::HiddenTreasureContent}};
  for (const auto& [button, condition] : locks)
    if (button != nullptr) button->Initialize(player, *condition, true);

  ContentPairList pairs;
  // Weapon and armor register their adapters rather than the shared content, so a call through the
  // base still reaches the right kind. The pairs receive raw pointers and the manager keeps the
  // adapters, so these must not be replaced while the pairs are in use.
  pairs.emplace_back(DialogType::Weapon, ContentPair(weaponTab_.get(), weaponButton_.Get()));
  pairs.emplace_back(DialogType::Armor, ContentPair(armorTab_.get(), armorButton_.Get()));
  pairs.emplace_back(DialogType::SpecialMove, ContentPair(specialMoveContent_.Get(), specialMoveButton_.Get()));
  pairs.emplace_back(DialogType::Tactics, ContentPair(tacticsContent_.Get(), tacticsButton_.Get()));
  pairs.emplace_back(DialogType::HiddenTreasure,
                     ContentPair(hiddenTreasureContent_.Get(), hiddenTreasureButton_.Get()));
  ChannelManagerBase<DialogType>::Initialize(std::move(pairs), DialogType::Weapon);
}

void UIHeroStatusManager::OpenContent(DialogType type, int value) {
  // Read before SetNowType below overwrites it; the choice between keeping and closing depends on
  // the tab being left.
  const DialogType now = NowType();
  UIWeaponArmorContent* shared = weaponArmorContent_.Get();
  // Weapon to Armor, or Weapon to Weapon, takes this branch and closes nothing; Weapon to Tactics,
  // or Tactics to Armor, goes through CloseContent.
  if (IsWeaponArmor(now) && IsWeaponArmor(type)) {
    // The shared content stays open; only the position of the kind it showed is kept.
    if (shared != nullptr) shared->UpdateLastPosition();
  } else {
    // Runs while NowType() still names the tab being left.
    CloseContent();
  }
  // Must come before the title is set, because GetTitleText reads NowType() and not its argument;
  // the other way round the title would show the previous tab.
  SetNowType(type);
  if (TextEx* title = TitleText()) title->SetText(GetTitleText(type));
  switch (type) {
    case DialogType::Weapon:
      if (shared != nullptr) shared->OpenWeapon(value);
      break;
    case DialogType::Armor:
      if (shared != nullptr) shared->OpenArmor(value);
      break;
    case DialogType::SpecialMove:
      if (UISpecialMoveContent* c = specialMoveContent_.Get()) c->Open(value);
      break;
    case DialogType::Tactics:
      if (UITacticsContent* c = tacticsContent_.Get()) c->Open(value);
      break;
    case DialogType::HiddenTreasure:
      // The caller's value isn't passed on here; this tab is opened with -1 whatever was asked.
      if (UIHiddenTreasureContent* c = hiddenTreasureContent_.Get()) c->Open(-1);
      break;
  }
  // Goes over every pair, not just the old and new tab, so exactly the open tab's button is
  // disabled and the rest are enabled again, whatever state they were in.
  for (const auto& [key, pair] : ContentPairs())
    if (ChangeDialogButton* button = pair.GetChangeDialogButton()) button->SetIsEnable(key != type);
}

std::string UIHeroStatusManager::GetTitleText(DialogType) {
  switch (NowType()) {
    case DialogType::Armor: return ScriptLocalization::Common::Armor();
    case DialogType::SpecialMove: return ScriptLocalization::Common::SpecialMove();
    case DialogType::Tactics: return ScriptLocalization::Common::Tactics();
    case DialogType::HiddenTreasure: return ScriptLocalization::Common::HiddenTreasure();
    case DialogType::Weapon: break;
  }
  // Weapon leaves the switch to end up here, and so does any type without a case, so the title is
  // never empty for lack of a match.
  return ScriptLocalization::Common::Weapon();
}

}  // namespace Orvane::MainGame::UIHeroStatus

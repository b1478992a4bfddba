/*
 * Builds one channel screen with three content panels and a row of tab buttons, then hands them to
 * the channel base as panel-and-button pairs. Initialize drives it: it creates the parts if the
 * status panel's handle is still empty, gives each panel the player state it reads, and ends by
 * hiding the screen. The base receives Collection as its starting type and gets each heading
 * through GetTitleText. The parts are kept in handles that are checked before each use.
 */
#include "screens/hero/substatus/UIHeroSubStatusManager.h"

#include "platform/ui/Build.h"
#include "screens/hero/substatus/UICollectionContent.h"
#include "screens/hero/substatus/UIHeroStatusContent.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "shell/ChangeDialogButton.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::ui::Node;

void UIHeroSubStatusManager::Build() {
  GameObject& go = GetGameObject();
  // Checked first because the object may already carry a RectTransform, and the layout calls below
  // work on that component.
  if (go.GetComponent<platform::ui::RectTransform>() == nullptr) go.AddComponent<platform::ui::RectTransform>();
  Node root(go);
  root.Fill({0, 0, 0, ChannelButtonManager::BarHeight});
  Node back = root.Child("Back");
  back.Fill().AddImage({}, {0.12f, 0.1f, 0.16f, 0.96f});

  auto* title = GameObject::Create("Title", &go)->AddComponent<TextEx>();
  title->LabelRect().SetAnchorMin({0.5f, 1});
  title->LabelRect().SetAnchorMax({0.5f, 1});
  title->LabelRect().SetSizeDelta({600, 80});
  title->LabelRect().SetAnchoredPosition({0, -170});
  title->GetTextLabelEx().SetRaycastTarget(false);
  title->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  title->SetFontSize(44);
  Node close = root.Child("CloseButton").Box({100, 100}, {460, -170}, {0.5f, 1});
  close.AddImage({}, {0.8f, 0.3f, 0.3f, 1}).AddButton();
  SetParts(title, close.Object().GetComponent<platform::ui::Button>());

  // The three panels share this one parent. Its margins are fixed here, so a change to them moves
  // all three together.
  Node contents = root.Child("Contents");
  contents.Fill({0, 0, 240, 200});
  uICollectionContent_ = UICollectionContent::Create("CollectionContent", &contents.Object());
  uISacredTreasureContent_ = UISacredTreasureContent::Create("SacredTreasureContent", &contents.Object());
  uIStatusContent_ = UIHeroStatusContent::Create("StatusContent", &contents.Object());

  // One notice dialog serves all three tabs: the same pointer is passed to each button in the loop
  // below.
  auto* notice = NoticeDialog::Create(&go);
  notice_ = notice;
  const char* names[3] = {"CollectionButton", "SacredTreasureButton", "StatusButton"};
  platform::engine::Handle<ChangeDialogButton>* tabs[3] = {&collectionButton_, &sacredTreasureButton_, &statusButton_};
  const std::string labels[3] = {ScriptLocalization::Common::Collection(), ScriptLocalization::Common::SacredTreasure(),
                                 ScriptLocalization::Common::Status()};
  // The names, handles and labels are matched by index, so the three arrays must keep the same
  // order. The index also sets the x offset: -320, 0 and 320 from the bottom centre.
  for (int i = 0; i < 3; ++i) {
    ChangeDialogButton* tab = ChangeDialogButton::Create(names[i], &go, notice);
    auto* rect = tab->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({-320.0f + 320.0f * i, 120});
    tab->SetText(labels[i]);
    *tabs[i] = tab;
  }
}

void UIHeroSubStatusManager::Initialize(PlayerDataManager* playerDataManager) {
  playerDataManager_ = playerDataManager;
  // The status panel's handle stands for the whole set of parts. Building comes before the null
  // check, so a null player still leaves a built screen, but with nothing wired.
  if (!uIStatusContent_) Build();
  if (playerDataManager_ == nullptr) return;
  PlayerDataManager& player = *playerDataManager_;
  if (UICollectionContent* c = uICollectionContent_.Get()) c->Initialize(player);
  if (UISacredTreasureContent* c = uISacredTreasureContent_.Get()) c->Initialize(player.GetSacredTreasureStatusController());
  if (UIHeroStatusContent* c = uIStatusContent_.Get()) c->Initialize(&player);
  if (ChangeDialogButton* b = collectionButton_.Get()) b->Initialize(player, ReleaseContentDefine::CollectionContent, true);
  if (ChangeDialogButton* b = sacredTreasureButton_.Get())
    b->Initialize(player, ReleaseContentDefine::SacredTreasureContent, false);
  if (ChangeDialogButton* b = statusButton_.Get()) b->Initialize();
  // Each pair ties a panel to the button that selects it, keyed by the type that GetTitleText also
  // switches on.
  ContentPairList pairs;
  pairs.emplace_back(DialogType::Collection, ContentPair(uICollectionContent_.Get(), collectionButton_.Get()));
  pairs.emplace_back(DialogType::SacredTreasure,
                     ContentPair(uISacredTreasureContent_.Get(), sacredTreasureButton_.Get()));
  pairs.emplace_back(DialogType::Status, ContentPair(uIStatusContent_.Get(), statusButton_.Get()));
  ChannelManagerBase::Initialize(std::move(pairs), DialogType::Collection);
  // Hidden until the bar opens it.
  GetGameObject().SetActive(false);
}

// Reaches the panels through their handles, so it has an effect only once Build has filled them.
void UIHeroSubStatusManager::SetItemStatusDialogs(IItemStatusDialogs* dialogs) {
  if (UIHeroStatusContent* c = uIStatusContent_.Get()) c->SetItemStatusDialogs(dialogs);
  if (UICollectionContent* c = uICollectionContent_.Get()) c->SetItemStatusDialogs(dialogs);
}

std::string UIHeroSubStatusManager::GetTitleText(DialogType type) {
  switch (type) {
    case DialogType::Status: return ScriptLocalization::Common::Status();
    case DialogType::SacredTreasure: return ScriptLocalization::Common::SacredTreasure();
    // Leaves the switch for the shared return below, which also gives a value outside the enum the
    // collection heading.
    case DialogType::Collection: break;
  }
  return ScriptLocalization::Common::Collection();
}

}  // namespace Orvane

/*
 * Builds the channel's screen from two contents and two tab buttons, then pairs each content with
 * its button for the channel base. Awake creates the parts and keeps handles to them, and
 * Initialize later passes the player data and the callbacks on to those parts. Awake therefore has
 * to run first: Initialize skips a part whose handle is empty, and would register its pair with
 * null pointers.
 */
#include "screens/content/UIDungeonManager.h"

#include "platform/ui/Build.h"
#include "screens/content/UIAdventureContent.h"
#include "screens/content/UIDungeonContent.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using platform::ui::Node;

void UIDungeonManager::Awake() {
  Node root(GetGameObject());
  root.Fill({0, 0, 0, ChannelButtonManager::BarHeight});
  Node::Under(root, "Background").Fill().AddImage("", {0.05f, 0.06f, 0.14f, 0.96f});
  Node contents = Node::Under(root, "Contents");
  contents.Fill({0, 0, 140, 0});
  dungeonContent_ = MainGame::UIDungeon::UIDungeonContent::Create(&contents.Object());
  adventureContent_ = MainGame::UIDungeon::UIAdventureContent::Create(&contents.Object());
  TextEx* title = nullptr;
  Kit::Label(Node::Under(root, "Title").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 80}).At({0, -10}),
             ScriptLocalization::Common::Dungeon(), Kit::TextStyle::Title)
      .Into(title);
  platform::ui::Button* close = nullptr;
  Node::Under(root, "CloseButton").Anchors({1, 1}, {1, 1}).Size({90, 90}).At({-60, -55}).AddImage("ui/close").AddButton().Into(close);
  SetParts(title, close);
  // The notice dialog comes before the tabs because both buttons take its pointer when they are
  // created.
  noticeDialog_ = NoticeDialog::Create(&root.Object());
  Node tabs = Node::Under(root, "Tabs");
  // The row starts 100 below the top edge, which leaves 10 under the title: that one starts at 10
  // and is 80 high, so it ends at 90.
  tabs.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 80}).At({0, -100});
  dungeonButton_ = ChangeDialogButton::Create("DungeonButton", &tabs.Object(), noticeDialog_.Get());
  adventureButton_ = ChangeDialogButton::Create("AdventureButton", &tabs.Object(), noticeDialog_.Get());
  dungeonButton_.Get()->SetText(ScriptLocalization::Common::Dungeon());
  adventureButton_.Get()->SetText(ScriptLocalization::Common::Adventure());
  if (auto* rect = dungeonButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({-160, 0});
  if (auto* rect = adventureButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({160, 0});
}

void UIDungeonManager::Initialize(PlayerDataManager* playerDataManager, StartDungeon onStartDungeon,
                                  std::function<void()> gotoLab, std::function<void()> gotoAdSkip) {
  playerDataManager_ = playerDataManager;
  onStartDungeon_ = std::move(onStartDungeon);
  gotoLab_ = std::move(gotoLab);
  gotoAdSkip_ = std::move(gotoAdSkip);
  // Without player data the callbacks are still stored for the accessors, but no part is
  // initialized and no tab is registered.
  if (playerDataManager_ == nullptr) return;
  if (auto* content = dungeonContent_.Get()) content->Initialize(*playerDataManager_, onStartDungeon_, gotoAdSkip_);
  if (auto* content = adventureContent_.Get()) content->Initialize(*playerDataManager_, gotoLab_);
  if (ChangeDialogButton* b = dungeonButton_.Get()) b->Initialize(*playerDataManager_, ReleaseContentDefine::DungeonContent(), true);
  if (ChangeDialogButton* b = adventureButton_.Get()) b->Initialize(*playerDataManager_, ReleaseContentDefine::AdventureContent, true);
  // The pairs are handed over last, so the base receives contents and buttons that already have
  // their player data. The dungeon tab is named as the first one.
  ContentPairList tabs;
  tabs.emplace_back(DialogType::Dungeon, ContentPair(dungeonContent_.Get(), dungeonButton_.Get()));
  tabs.emplace_back(DialogType::Adventure, ContentPair(adventureContent_.Get(), adventureButton_.Get()));
  ChannelManagerBase::Initialize(std::move(tabs), DialogType::Dungeon);
}

// Any value other than Adventure gets the dungeon title.
std::string UIDungeonManager::GetTitleText(DialogType type) {
  return type == DialogType::Adventure ? ScriptLocalization::Common::Adventure() : ScriptLocalization::Common::Dungeon();
}

}  // namespace Orvane

/*
 * Builds the channel's screen in Awake (background, two content screens, title, close button, tab
 * buttons), and Initialize then binds it to the player data. Awake has to run first, because
 * Initialize reaches the screens and buttons through the handles filled there. Switching between
 * the tabs is left to ChannelManagerBase, which receives each content paired with its button.
 */
#include "screens/content/other/UIOtherManager.h"

#include "platform/ui/Build.h"
#include "screens/content/other/UILabContent.h"
#include "screens/content/other/UITrainingContent.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using platform::ui::Node;

void UIOtherManager::Awake() {
  Node root(GetGameObject());
  root.Fill({0, 0, 0, ChannelButtonManager::BarHeight});
  Node::Under(root, "Background").Fill().AddImage("", {0.05f, 0.06f, 0.14f, 0.96f});
  // Created before the title, the close button and the tabs, so those are later siblings and draw
  // over the contents.
  Node contents = Node::Under(root, "Contents");
  contents.Fill({0, 0, 140, 0});
  uITrainingContent_ = MainGame::UIOther::UITraining::UITrainingContent::Create(&contents.Object());
  uILabContent_ = MainGame::UIOther::UILab::UILabContent::Create(&contents.Object());
  TextEx* title = nullptr;
  Kit::Label(Node::Under(root, "Title").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 80}).At({0, -10}),
             ScriptLocalization::Common::Training(), Kit::TextStyle::Title)
      .Into(title);
  platform::ui::Button* close = nullptr;
  Node::Under(root, "CloseButton").Anchors({1, 1}, {1, 1}).Size({90, 90}).At({-60, -55}).AddImage("ui/close").AddButton().Into(close);
  SetParts(title, close);
  // The notice dialog must exist before the tab buttons, since both receive its pointer when they
  // are created.
  noticeDialog_ = NoticeDialog::Create(&root.Object());
  Node tabs = Node::Under(root, "Tabs");
  tabs.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 80}).At({0, -100});
  trainingButton_ = ChangeDialogButton::Create("TrainingButton", &tabs.Object(), noticeDialog_.Get());
  labButton_ = ChangeDialogButton::Create("LabButton", &tabs.Object(), noticeDialog_.Get());
  trainingButton_.Get()->SetText(ScriptLocalization::Common::Training());
  labButton_.Get()->SetText(ScriptLocalization::Common::Lab());
  if (auto* rect = trainingButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({-160, 0});
  if (auto* rect = labButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({160, 0});
}

// Stores its arguments even when the player is null, but then binds nothing and registers no tabs.
void UIOtherManager::Initialize(PlayerDataManager* playerDataManager,
                                ItemStatusIconControllerManager* itemStatusIconControllerManager,
                                std::function<void()> onClickDungeonButton, std::function<void()> gotoAdventure) {
  playerDataManager_ = playerDataManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  onClickDungeonButton_ = std::move(onClickDungeonButton);
  gotoAdventure_ = std::move(gotoAdventure);
  if (playerDataManager_ == nullptr) return;
  // The jump callbacks are passed as copies; moving them would empty the members that
  // OnClickDungeonButton() and GotoAdventure() return by reference.
  if (auto* training = uITrainingContent_.Get()) training->Initialize(*playerDataManager_, onClickDungeonButton_);
  if (auto* lab = uILabContent_.Get()) lab->Initialize(*playerDataManager_, itemStatusIconControllerManager_, gotoAdventure_);
  if (ChangeDialogButton* b = trainingButton_.Get()) b->Initialize(*playerDataManager_, ReleaseContentDefine::TrainingContent, true);
  if (ChangeDialogButton* b = labButton_.Get()) b->Initialize(*playerDataManager_, ReleaseContentDefine::LabContent, true);
  // Registration comes last, so both contents and both buttons are already initialized when the
  // base class gets them. Training is passed as the tab to begin with.
  ContentPairList tabs;
  tabs.emplace_back(DialogType::Training, ContentPair(uITrainingContent_.Get(), trainingButton_.Get()));
  tabs.emplace_back(DialogType::Lab, ContentPair(uILabContent_.Get(), labButton_.Get()));
  ChannelManagerBase::Initialize(std::move(tabs), DialogType::Training);
}

// Any type other than Lab gets the training title.
std::string UIOtherManager::GetTitleText(DialogType type) {
  return type == DialogType::Lab ? ScriptLocalization::Common::Lab() : ScriptLocalization::Common::Training();
}

}  // namespace Orvane

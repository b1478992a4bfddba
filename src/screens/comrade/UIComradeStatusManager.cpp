/*
 * Builds the comrade channel's views in code and connects them to the player data. Build makes the
 * contents, their tab buttons and the icon controller once, guarded by built_, whether Initialize
 * or Content gets there first. Initialize then passes the data and callbacks down and registers
 * each content with its button in the base class, which does the tab switching. The views are kept
 * as handles, so nearly every use fetches the pointer again and tests it for null.
 */
#include "screens/comrade/UIComradeStatusManager.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {

using platform::engine::GameObject;

// The component sits on the filled node itself, so Open and Close switch the whole view by its
// active flag.
UIComradeEmptyContent* UIComradeEmptyContent::Create(GameObject* parent, const std::string& name) {
  platform::ui::Node root = platform::ui::Node::Under(parent, name);
  root.Fill();
  return root.Object().AddComponent<UIComradeEmptyContent>();
}

// Searches level by level towards the root, testing the direct children of each ancestor, so the
// nearest notice wins. With no parent or no match, it creates one under the channel's own object.
NoticeDialog* UIComradeStatusManager::FindNotice() {
  // The scene's notice sits beside the channels somewhere above them.
  for (GameObject* up = GetGameObject().Parent(); up != nullptr; up = up->Parent())
    for (size_t i = 0; i < up->ChildCount(); ++i)
      if (GameObject* child = up->GetChild(i))
        if (auto* notice = child->GetComponent<NoticeDialog>()) return notice;
  return NoticeDialog::Create(&GetGameObject());
}

// Must run with the channel already placed in the scene, since both the notice search and the
// reveal's parent are read from its ancestors here. Running it twice would add a second set of
// children, hence the built_ test in both callers.
void UIComradeStatusManager::Build() {
  built_ = true;
  GameObject& go = GetGameObject();
  platform::ui::Node root(go);
  // Above the channel bar.
  root.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f}).Size({0, -180}).At({0, 90});
  root.AddImage({}, {0.12f, 0.1f, 0.16f, 0.96f});
  noticeDialog_ = FindNotice();
  NoticeDialog* notice = noticeDialog_.Get();

  auto* title = GameObject::Create("TitleText", &go)->AddComponent<TextEx>();
  title->LabelRect().SetSizeDelta({700, 80});
  title->LabelRect().SetAnchoredPosition({0, 780});
  title->SetFontSize(48);
  platform::ui::Node close = root.Child("CloseButton").Box({120, 90}, {-75, -55}, {1, 1}).AddImage({}, {0.5f, 0.2f, 0.3f, 1});
  close.AddButton();
  SetParts(title, close.Object().GetComponent<platform::ui::Button>());

  platform::ui::Node contents = root.Child("Contents").Fill({0, 0, 220, 0});
  // The reveal sits above the channels (over the field when the channel is closed).
  GameObject* over = go.Parent() != nullptr && go.Parent()->Parent() != nullptr ? go.Parent()->Parent() : go.Parent();
  // over is the grandparent, or the parent when there is no grandparent. It is null for a channel
  // at the root, and the content then puts the reveal under its own object.
  comradeContent_ = UIComradeContent::Create(&contents.Object(), notice, over);
  kizunaBoostContent_ = MainGame::UIComradeStatus::UIKizunaBoostContent::Create(&contents.Object(), notice);
  costumeContent_ = MainGame::UIComradeStatus::UICostumeContent::Create(&contents.Object());
  guardianContent_ = MainGame::UIComradeStatus::UIGuardianContent::Create(&contents.Object(), notice);

  // The three arrays are read with the same index, so a new tab needs its entry at the same place
  // in each.
  const char* names[] = {"ComradeButton", "KizunaBoostButton", "CostumeButton", "GuardianButton"};
  const char* captions[] = {"Comrade", "Bond", "Costume", "Guardian"};
  platform::engine::Handle<ChangeDialogButton>* tabs[] = {&comradeButton_, &kizunaBoostButton_, &costumeButton_,
                                                         &guardianButton_};
  // Tab centres fall at x = -390, -130, 130 and 390; at 240 wide, that leaves a gap of 20 between
  // neighbours.
  for (int i = 0; i < 4; ++i) {
    ChangeDialogButton* tab = ChangeDialogButton::Create(names[i], &go, notice);
    if (auto* rect = tab->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
      rect->SetSizeDelta({240, 90});
      rect->SetAnchoredPosition({-390.0f + 260.0f * static_cast<float>(i), 690});
    }
    tab->SetText(captions[i]);
    *tabs[i] = tab;
  }
  // Each content receives the badge of its own tab button. This has to follow the loop above,
  // which fills the button handles.
  if (UIComradeContent* content = comradeContent_.Get())
    if (ChangeDialogButton* tab = comradeButton_.Get()) content->SetTabNoticeIcon(tab->Badge());
  if (auto* content = kizunaBoostContent_.Get())
    if (ChangeDialogButton* tab = kizunaBoostButton_.Get()) content->SetTabNoticeIcon(tab->Badge());
  if (auto* content = guardianContent_.Get())
    if (ChangeDialogButton* tab = guardianButton_.Get()) content->SetTabNoticeIcon(tab->Badge());
  if (auto* content = costumeContent_.Get())
    if (ChangeDialogButton* tab = costumeButton_.Get()) content->SetTabNoticeIcon(tab->Badge());

  auto* icons = GameObject::Create("KizunaPointIconController", &go)->AddComponent<MoveUIIconController>();
  // The icons fly up to the title, where the bond-point count will sit.
  icons->SetTargetPosition(&title->GetGameObject());
  kizunaPointIconController_ = icons;
}

// Can be called again: the views stay and the new data is passed down. The callbacks are moved
// into the members first, so the members, not the emptied parameters, are what the content
// receives.
void UIComradeStatusManager::Initialize(PlayerDataManager* playerDataManager,
                                        ItemStatusDialogManager* itemStatusDialogManager, StartQuest onStartQuest,
                                        GotoShop gotoShop) {
  playerDataManager_ = playerDataManager;
  itemStatusDialogManager_ = itemStatusDialogManager;
  onStartQuest_ = std::move(onStartQuest);
  gotoShop_ = std::move(gotoShop);
  if (!built_) Build();
  // With no player data the views exist, but no content is initialized and no tab is registered
  // with the base.
  if (playerDataManager == nullptr) return;
  MoveUIIconController* icons = kizunaPointIconController_.Get();
  if (UIComradeContent* content = comradeContent_.Get())
    content->Initialize(*playerDataManager, icons, onStartQuest_, gotoShop_);
  if (auto* board = kizunaBoostContent_.Get())
    board->Initialize(playerDataManager->GetSpecialMoveStatusController(), playerDataManager->GetKizunaBoostController(),
                      playerDataManager->GetMainSkillManager(), itemStatusDialogManager);
  if (auto* guardians = guardianContent_.Get()) guardians->Initialize(*playerDataManager);
  if (auto* costumes = costumeContent_.Get())
    costumes->Initialize(playerDataManager->GetComradeStatusController(), playerDataManager->GetCostumeStatusController());

  // isLock picks how a tab looks before its condition is met: true shows it locked, false hides
  // it.
  struct Tab {
    ChangeDialogButton* button;
    ReleaseCondition condition;
    bool isLock;
  };
  const Tab tabs[] = {{comradeButton_.Get(), ReleaseContentDefine::ComradeContent(), true},
                      {kizunaBoostButton_.Get(), ReleaseContentDefine::KizunaContent, true},
                      {costumeButton_.Get(), ReleaseContentDefine::CostumeContent, false},
                      {guardianButton_.Get(), ReleaseContentDefine::GuardianContent, false}};
  for (const Tab& tab : tabs)
    if (tab.button != nullptr) tab.button->Initialize(*playerDataManager, tab.condition, tab.isLock);

  // Pairs each tab value with its content and button, and makes Comrade the starting tab. The
  // contents have already received their data by this point.
  ContentPairList pairs;
  pairs.emplace_back(DialogType::Comrade, ContentPair(comradeContent_.Get(), comradeButton_.Get()));
  pairs.emplace_back(DialogType::KizunaBoost, ContentPair(kizunaBoostContent_.Get(), kizunaBoostButton_.Get()));
  pairs.emplace_back(DialogType::Costume, ContentPair(costumeContent_.Get(), costumeButton_.Get()));
  pairs.emplace_back(DialogType::Guardian, ContentPair(guardianContent_.Get(), guardianButton_.Get()));
  ChannelManagerBase::Initialize(std::move(pairs), DialogType::Comrade);

  if (icons != nullptr) {
    icons->AddSprite(std::string(), KizunaPointIconSprite);
    icons->SetSe(SeDefine::GetItem);
  }
}

// Comrade has no case of its own; it shares the default with any unlisted value.
std::string UIComradeStatusManager::GetTitleText(DialogType type) {
  switch (type) {
    case DialogType::KizunaBoost: return ScriptLocalization::Common::KizunaBoost();
    case DialogType::Costume: return ScriptLocalization::Common::Cos();
    case DialogType::Guardian: return ScriptLocalization::Common::Guardian();
    default: return ScriptLocalization::Common::Comrade();
  }
}

// The icon controller is a child of the channel, not of the comrade content that uses it, so its
// flights are ended here.
void UIComradeStatusManager::Close() {
  ChannelManagerBase::Close();
  if (MoveUIIconController* icons = kizunaPointIconController_.Get()) icons->EnforceEnd();
}

// May build the views before Initialize has run, in which case the returned content has no player
// data yet.
UIComradeContent& UIComradeStatusManager::Content() {
  if (!built_) Build();
  return *comradeContent_.Get();
}

// The switch to the comrade tab comes first, so the dialog opens over its own content. The counter
// records requests, and rises even if the content is gone.
void UIComradeStatusManager::OpenComradeEvolutionDialog() {
  ++evolutionDialogOpens_;
  LocalForceChangeContent(DialogType::Comrade, -1);
  if (UIComradeContent* content = comradeContent_.Get()) content->OpenComradeEvolutionDialog();
}

}  // namespace Orvane

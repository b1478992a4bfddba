#include "screens/content/RankingBattleDirections.h"

#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundData.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::RankingBattle {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {

SoundManager::Handle PlaySe(SeDefine se, float delay = 0) {
  if (SoundManager* sound = CurrentSoundManager()) return sound->PlayUISe(se, delay);
  return nullptr;
}

std::string Format(std::string text, const std::string& value) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

std::string ClassBadgeSprite(RankingClass rankingClass) {
  const int32_t value = static_cast<int32_t>(rankingClass);
  if (value < 1 || value > 24) return {};
  return "ui/ranking/class-" + std::to_string(value);
}

std::string ClassName(RankingClass rankingClass) {
  return Localization::GetText(LocalizeSheet::Ranking, "RankingClass", static_cast<int32_t>(rankingClass));
}

std::string ClassSizeName(RankingClass rankingClass) {
  return Format(Localization::GetText(LocalizeSheet::Ranking, "RankingClass_Size", static_cast<int32_t>(rankingClass)),
                "18");
}

RankingBattleClassChangeDialog* RankingBattleClassChangeDialog::Create(GameObject* parent) {
  Node root = Node::Under(parent, "RankingBattleClassChangeDialog");
  root.Fill().AddImage("", {0, 0, 0, 0.75f});
  auto* dialog = root.Object().AddComponent<RankingBattleClassChangeDialog>();
  CommonButton* button = CommonButton::Create("Button", &root.Object());
  Node(button->GetGameObject()).Fill();
  button->SetText("");
  button->SetColor({0, 0, 0, 0});
  button->SetClick([dialog] { dialog->OnClick(); });
  dialog->button_ = button;
  Node::Under(root, "IconImage").Box({240, 240}, {0, 200}).AddImage("").Into(dialog->iconImage_);
  platform::engine::Handle<platform::ui::Image> next;
  Node::Under(root, "NextIconImage").Box({80, 80}, {300, 340}).AddImage("").Into(next);
  dialog->nextIconImages_.push_back(next);
  Kit::Label(Node::Under(root, "LastClassText").Box({400, 50}, {-220, 20}), "").Into(dialog->lastClassText_);
  Kit::Label(Node::Under(root, "NowClassText").Box({400, 50}, {220, 20}), "").Into(dialog->nowClassText_);
  Kit::Label(Node::Under(root, "StatusText").Box({800, 60}, {0, -60}), "").Into(dialog->statusText_);
  Kit::Label(Node::Under(root, "ScoreText").Box({400, 50}, {0, -140}), "").Into(dialog->scoreText_);
  Kit::Label(Node::Under(root, "OrderText").Box({400, 50}, {0, -200}), "").Into(dialog->orderText_);
  root.Object().SetActive(false);
  return dialog;
}

void RankingBattleClassChangeDialog::SetIcon(RankingClass rankingClass) {
  iconClass_ = rankingClass;
  if (auto* image = iconImage_.Get()) image->SetSprite(ClassBadgeSprite(rankingClass));
}

void RankingBattleClassChangeDialog::OpenDialog(const Utility::NumeralEx& score, int32_t order,
                                                RankingClass lastRankingClass, RankingClass nowRankingClass,
                                                RankingClassChangeDirectionType rankingClassUpDirectionType,
                                                bool isHighestRankingUp, std::function<void()> onCloseAction) {
  GetGameObject().SetActive(true);
  onCloseAction_ = std::move(onCloseAction);
  nowRankingClass_ = nowRankingClass;
  direction_ = rankingClassUpDirectionType;
  isHighestRankingUp_ = isHighestRankingUp;
  flownBadges_ = 0;
  iconChanged_ = false;
  if (TextEx* t = scoreText_.Get()) t->SetText(NumberUnit::ToReadableString(score));
  if (TextEx* t = orderText_.Get())
    t->SetText(order < 1 ? ScriptLocalization::Common::OutsideOrderRange()
                         : Format(ScriptLocalization::Common::OrderPlace(), std::to_string(order)));
  if (TextEx* t = lastClassText_.Get()) t->SetText(ClassName(lastRankingClass));
  if (TextEx* t = nowClassText_.Get()) t->SetText(ClassName(nowRankingClass));
  runningSe_ = SeDefine::None;
  soundData_ = nullptr;
  switch (direction_) {
    case RankingClassChangeDirectionType::RankDown:
      runningSe_ = SeDefine::RankDownRankingBattle;
      soundData_ = PlaySe(runningSe_);
      SetIcon(RankingBattleDataController::UpClass(nowRankingClass));
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattleDemotionMessage());
      break;
    case RankingClassChangeDirectionType::RankUp:
      PlaySe(SeDefine::CommonDialogOpen);
      runningSe_ = SeDefine::RankUpRankingBattle;
      soundData_ = PlaySe(runningSe_, 0.6f);
      SetIcon(RankingBattleDataController::DownClass(nowRankingClass));
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattlePromotionMessage());
      break;
    case RankingClassChangeDirectionType::RankStay:
      runningSe_ = SeDefine::RankDownRankingBattle;
      soundData_ = PlaySe(runningSe_);
      SetIcon(nowRankingClass);
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattleStayMessage());
      break;
    case RankingClassChangeDirectionType::None: break;
  }
  for (auto& image : nextIconImages_)
    if (auto* i = image.Get()) i->SetSprite(ClassBadgeSprite(nowRankingClass));
  animationType_ = AnimationType::Start;
  timer_ = 0;
}

void RankingBattleClassChangeDialog::OnChangeIcon() {
  iconChanged_ = true;
  SetIcon(nowRankingClass_);
}

void RankingBattleClassChangeDialog::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  timer_ += dt;
  if (animationType_ == AnimationType::Start) {
    // The badge turns half way through the direction.
    if (!iconChanged_ && timer_ >= DirectionTime / 2) OnChangeIcon();
    if (timer_ >= DirectionTime) animationType_ = AnimationType::Stay;
  } else if (animationType_ == AnimationType::End && timer_ >= CloseTime) {
    Finish();
  }
}

void RankingBattleClassChangeDialog::OnClick() {
  switch (animationType_) {
    case AnimationType::Start:
      if (soundData_) soundData_->Stop();
      runningSe_ = SeDefine::None;
      animationType_ = AnimationType::Stay;
      OnChangeIcon();
      break;
    case AnimationType::Stay:
      if (isHighestRankingUp_) ++flownBadges_;
      animationType_ = AnimationType::End;
      timer_ = 0;
      PlaySe(SeDefine::CommonDialogClose);
      break;
    case AnimationType::End: break;
  }
}

void RankingBattleClassChangeDialog::Finish() {
  GetGameObject().SetActive(false);
  auto run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

RankingBattleScoreDialog* RankingBattleScoreDialog::Create(GameObject* parent) {
  Node root = Node::Under(parent, "RankingBattleScoreDialog");
  root.Fill().AddImage("", {0, 0, 0, 0.75f});
  auto* dialog = root.Object().AddComponent<RankingBattleScoreDialog>();
  CommonButton* close = CommonButton::Create("CloseButton", &root.Object());
  Node(close->GetGameObject()).Fill();
  close->SetText("");
  close->SetColor({0, 0, 0, 0});
  close->SetClick([dialog] { dialog->OnClickClose(); });
  dialog->closeButton_ = close;
  platform::engine::Handle<platform::ui::Image> badge;
  Node::Under(root, "ClassIcon").Box({160, 160}, {0, 300}).AddImage("").Into(badge);
  dialog->classIconList_.push_back(badge);
  Kit::Label(Node::Under(root, "ScoreText").Box({600, 80}, {0, 120}), "", Kit::TextStyle::Title).Into(dialog->scoreText_);
  Kit::Label(Node::Under(root, "HighScoreText").Box({600, 60}, {0, 20}), "").Into(dialog->highScoreText_);
  Kit::Label(Node::Under(root, "NewRecordText").Box({600, 60}, {0, 200}), "NEW RECORD").Into(dialog->newRecordText_);
  root.Object().SetActive(false);
  return dialog;
}

void RankingBattleScoreDialog::OpenDialog(const Utility::NumeralEx& score, const Utility::NumeralEx& highScore,
                                          std::function<void()> onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  animationType_ = AnimationType::Open;
  timer_ = 0;
  GetGameObject().SetActive(true);
  if (TextEx* t = scoreText_.Get()) t->SetText(NumberUnit::ToReadableString(score));
  if (TextEx* t = highScoreText_.Get()) t->SetText(NumberUnit::ToReadableString(highScore));
  if (TextEx* t = newRecordText_.Get()) t->GetGameObject().SetActive(score > highScore);
  const RankingClass now = playerDataManager_ != nullptr
                               ? playerDataManager_->GetRankingBattleDataController().NowRankingClass()
                               : RankingClass::None;
  for (auto& image : classIconList_)
    if (auto* i = image.Get()) i->SetSprite(ClassBadgeSprite(now));
  scoreSound_ = PlaySe(SeDefine::ScoreRankingBattle);
  scoreSoundPlaying_ = true;
}

bool RankingBattleScoreDialog::IsNewRecord() const {
  const TextEx* t = newRecordText_.Get();
  return t != nullptr && t->GetGameObject().ActiveSelf();
}

void RankingBattleScoreDialog::Update() {
  timer_ += platform::engine::Time::DeltaTime();
  if (animationType_ == AnimationType::Open && timer_ >= OpenTime) {
    animationType_ = AnimationType::Stay;
    scoreSoundPlaying_ = false;
  } else if (animationType_ == AnimationType::Close && timer_ >= CloseTime) {
    GetGameObject().SetActive(false);
    auto run = std::move(onCloseAction_);
    onCloseAction_ = nullptr;
    if (run) run();
  }
}

void RankingBattleScoreDialog::OnClickClose() {
  switch (animationType_) {
    case AnimationType::Open:
      animationType_ = AnimationType::Stay;
      if (scoreSound_) scoreSound_->Stop();
      scoreSoundPlaying_ = false;
      break;
    case AnimationType::Stay:
      animationType_ = AnimationType::Close;
      timer_ = 0;
      break;
    case AnimationType::Close: break;
  }
}

}  // namespace Orvane::MainGame::RankingBattle

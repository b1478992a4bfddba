/*
 * Builds and runs two full-screen overlays, one for a class change and one for a battle score, and
 * offers helpers that turn a class into a badge path or a localized name. Create makes the nodes
 * once and leaves the root inactive; OpenDialog fills the texts, starts the animator and can be
 * called again for another showing. From then on animationType_ decides what a tap does: skip the
 * running part, start closing, or nothing. Both overlays close through Finish, which hides the
 * root before it runs the caller's callback. A missing animator state counts as already played, so
 * a dialog without its animations can still be tapped through and closed.
 */
#include "screens/content/RankingBattleDirections.h"

#include "core/AnimatorExtension.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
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

// Gives a null handle when there is no sound manager, which is why a stored handle is tested
// before Stop is called on it.
SoundManager::Handle PlaySe(SeDefine se, float delay = 0) {
  if (SoundManager* sound = CurrentSoundManager()) return sound->PlayUISe(se, delay);
  return nullptr;
}

// Looks in layer 0 only and answers false for a null animator or one without a controller, so a
// caller that got true may dereference the animator.
bool HasState(const platform::ui::Animator* animator, const std::string& state) {
  const platform::ui::AnimatorController* c = animator != nullptr ? animator->RuntimeAnimatorController() : nullptr;
  return c != nullptr && c->FindState(0, state) != nullptr;
}

// Jumps a state to its end and shows it there.
void JumpToEnd(platform::ui::Animator* animator, const std::string& state) {
  if (!HasState(animator, state)) return;
  // Normalized time 1 is the end of the state. Update(0) then applies that pose at once without
  // advancing time.
  animator->Play(state, 0, 1);
  animator->Update(0);
}

// Replaces the first "{0}" only; a text without the placeholder comes back unchanged. For example
// "No. {0}" with "7" gives "No. 7".
std::string Format(std::string text, const std::string& value) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

// Classes 1 to 24 map straight to their number, so 24 gives "ui/ranking/class-24". Values outside
// that range give an empty path instead of the name of a sprite that is not in the list.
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

// The button fills the whole root and has a fully transparent colour and no text, so a tap
// anywhere reaches OnClick while the button itself stays unseen. Every handle is set here, before
// the root is switched off to wait for OpenDialog.
RankingBattleClassChangeDialog* RankingBattleClassChangeDialog::Create(GameObject* parent) {
  Node root = Node::Under(parent, "RankingBattleClassChangeDialog");
  root.Fill().AddImage("", {0, 0, 0, 0.75f});
  auto* dialog = root.Object().AddComponent<RankingBattleClassChangeDialog>();
  root.AddAnimator(ControllerName, true);
  dialog->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  CommonButton* button = CommonButton::Create("Button", &root.Object());
  Node(button->GetGameObject()).Fill();
  button->SetText("");
  button->SetColor({0, 0, 0, 0});
  button->SetClick([dialog] { dialog->OnClick(); });
  dialog->button_ = button;
  Node::Under(root, "IconImage").Box({240, 240}, {0, 200}).AddImage("").Into(dialog->iconImage_);
  // The small badge is kept in a list with a single entry; OpenDialog gives each entry the new
  // class.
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

// iconClass_ is recorded even if the image is gone, so IconClass() follows the logic and not the
// node.
void RankingBattleClassChangeDialog::SetIcon(RankingClass rankingClass) {
  iconClass_ = rankingClass;
  if (auto* image = iconImage_.Get()) image->SetSprite(ClassBadgeSprite(rankingClass));
}

// Resets everything an earlier showing left behind, picks sound, message, starting badge and
// trigger by direction, then enters Start. The big badge begins on a neighbour of the new class
// and switches in OnChangeIcon; lastRankingClass is used for its text only.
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
  if (TextEx* t = scoreText_.Get()) t->SetText(NumberUnit::ToReadableString(score));
  // Places count from 1, so 0 or a negative order shows the out-of-range text instead of a number.
  if (TextEx* t = orderText_.Get())
    t->SetText(order < 1 ? ScriptLocalization::Common::OutsideOrderRange()
                         : Format(ScriptLocalization::Common::OrderPlace(), std::to_string(order)));
  if (TextEx* t = lastClassText_.Get()) t->SetText(ClassName(lastRankingClass));
  if (TextEx* t = nowClassText_.Get()) t->SetText(ClassName(nowRankingClass));
  runningSe_ = SeDefine::None;
  soundData_ = nullptr;
  platform::ui::Animator* animator = animator_.Get();
  // Rewinds to the first frame of "Status" and applies it now, so the end pose of an earlier
  // showing is not seen. The triggers are cleared as well, since one left unconsumed could send
  // the animator down the wrong direction.
  if (HasState(animator, AnimationNameStatus)) {
    animator->Play(AnimationNameStatus, 0, 0);
    animator->Update(0);
    for (const char* trigger : {AnimationNameRankStayTrigger, AnimationNameRankUpTrigger, AnimationNameRankDownTrigger})
      animator->ResetTrigger(trigger);
  }
  // Stays null for direction None, which is how the code below knows that there is nothing to
  // play.
  const char* trigger = nullptr;
  switch (direction_) {
    case RankingClassChangeDirectionType::RankDown:
      runningSe_ = SeDefine::RankDownRankingBattle;
      soundData_ = PlaySe(runningSe_);
      // After a demotion the old class lies above the new one, so the badge starts from UpClass;
      // the promotion case mirrors this with DownClass.
      SetIcon(RankingBattleDataController::UpClass(nowRankingClass));
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattleDemotionMessage());
      trigger = AnimationNameRankDownTrigger;
      break;
    case RankingClassChangeDirectionType::RankUp:
      PlaySe(SeDefine::CommonDialogOpen);
      runningSe_ = SeDefine::RankUpRankingBattle;
      // The fanfare is delayed by 0.6 so that it follows the opening sound. Only its handle is
      // kept, so a skipping tap stops the fanfare and not the opening sound.
      soundData_ = PlaySe(runningSe_, 0.6f);
      SetIcon(RankingBattleDataController::DownClass(nowRankingClass));
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattlePromotionMessage());
      trigger = AnimationNameRankUpTrigger;
      break;
    case RankingClassChangeDirectionType::RankStay:
      runningSe_ = SeDefine::RankDownRankingBattle;
      soundData_ = PlaySe(runningSe_);
      SetIcon(nowRankingClass);
      if (TextEx* t = statusText_.Get()) t->SetText(ScriptLocalization::Common::RankingBattleStayMessage());
      trigger = AnimationNameRankStayTrigger;
      break;
    case RankingClassChangeDirectionType::None: break;
  }
  if (trigger != nullptr && animator != nullptr) animator->SetTrigger(trigger);
  for (auto& image : nextIconImages_)
    if (auto* i = image.Get()) i->SetSprite(ClassBadgeSprite(nowRankingClass));
  animationType_ = AnimationType::Start;
  // Without a direction to play there is nothing to wait for.
  if (trigger == nullptr || !HasState(animator, AnimationNameEnd)) {
    // Update waits for the "End" state, which would never come here. The badge is therefore
    // switched directly and the dialog goes to Stay, where the first tap already closes it.
    OnChangeIcon();
    animationType_ = AnimationType::Stay;
  }
}

void RankingBattleClassChangeDialog::OnChangeIcon() { SetIcon(nowRankingClass_); }

// The animation clip calls this by name at the moment the badge should change. False tells the
// sender that the event was not handled here.
bool RankingBattleClassChangeDialog::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != ChangeIconEvent) return false;
  OnChangeIcon();
  return true;
}

// These are state names, not the trigger names: the "Up" trigger leads to the state "RankUp".
// OnClick needs the state because it jumps there without a transition.
std::string RankingBattleClassChangeDialog::DirectionState() const {
  switch (direction_) {
    case RankingClassChangeDirectionType::RankUp: return "RankUp";
    case RankingClassChangeDirectionType::RankDown: return "RankDown";
    case RankingClassChangeDirectionType::RankStay: return "RankStay";
    case RankingClassChangeDirectionType::None: break;
  }
  return {};
}

// Polls for the natural end of the animation. Stay and End are left alone, so a tap that has
// already moved the dialog on is not undone.
void RankingBattleClassChangeDialog::Update() {
  if (animationType_ != AnimationType::Start) return;
  const platform::ui::Animator* animator = animator_.Get();
  if (animator == nullptr || animator->GetCurrentAnimatorStateInfo(0).IsName(AnimationNameEnd))
    animationType_ = AnimationType::Stay;
}

void RankingBattleClassChangeDialog::OnClick() {
  switch (animationType_) {
    case AnimationType::Start:
      if (soundData_) soundData_->Stop();
      runningSe_ = SeDefine::None;
      animationType_ = AnimationType::Stay;
      // Applies the end of "Status" first and the direction's end over it, the order in which they
      // normally play. JumpToEnd passes over states the controller lacks.
      JumpToEnd(animator_.Get(), AnimationNameStatus);
      if (const std::string state = DirectionState(); !state.empty()) JumpToEnd(animator_.Get(), state);
      // The jump can skip the moment at which the clip sends its event, so the badge is switched
      // by hand. Doing it twice is harmless, as it sets the same class again.
      OnChangeIcon();
      break;
    case AnimationType::Stay: {
      if (isHighestRankingUp_) ++flownBadges_;
      // Set before the closing state starts, so further taps during it land in the End case and
      // neither count a second badge nor run the callback twice.
      animationType_ = AnimationType::End;
      PlaySe(SeDefine::CommonDialogClose);
      platform::ui::Animator* animator = animator_.Get();
      if (HasState(animator, "Close"))
        AnimatorExtension::PlayCallback(*animator, "Close", [this] { Finish(); });
      else
        Finish();
      break;
    }
    case AnimationType::End: break;
  }
}

// The callback is moved out and the member cleared before the call. A callback that opens this
// dialog again stores a new onCloseAction_, which clearing after the call would wipe out.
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
  root.AddAnimator(ControllerName, true);
  dialog->animator_ = root.Object().GetComponent<platform::ui::Animator>();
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

// highScore has to be the best score from before this battle: the label needs a strictly greater
// score. With a best of 500, a score of 501 shows it and 500 does not.
void RankingBattleScoreDialog::OpenDialog(const Utility::NumeralEx& score, const Utility::NumeralEx& highScore,
                                          std::function<void()> onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  animationType_ = AnimationType::Open;
  GetGameObject().SetActive(true);
  if (TextEx* t = scoreText_.Get()) t->SetText(NumberUnit::ToReadableString(score));
  if (TextEx* t = highScoreText_.Get()) t->SetText(NumberUnit::ToReadableString(highScore));
  if (TextEx* t = newRecordText_.Get()) t->GetGameObject().SetActive(score > highScore);
  // Without Initialize there is no player data; the class is then None and the badge path empty.
  const RankingClass now = playerDataManager_ != nullptr
                               ? playerDataManager_->GetRankingBattleDataController().NowRankingClass()
                               : RankingClass::None;
  for (auto& image : classIconList_)
    if (auto* i = image.Get()) i->SetSprite(ClassBadgeSprite(now));
  // Without an "Open" state the dialog goes straight to Stay, and the first tap closes it.
  if (platform::ui::Animator* animator = animator_.Get(); HasState(animator, AnimationNameOpen))
    AnimatorExtension::PlayCallback(*animator, AnimationNameOpen, [this] { OnOpened(); });
  else
    animationType_ = AnimationType::Stay;
  scoreSound_ = PlaySe(SeDefine::ScoreRankingBattle);
  scoreSoundPlaying_ = true;
}

// The completion callback may still arrive after a tap has cut the opening short. The check keeps
// it from pulling a closing dialog back to Stay.
void RankingBattleScoreDialog::OnOpened() {
  if (animationType_ != AnimationType::Open) return;
  animationType_ = AnimationType::Stay;
  scoreSoundPlaying_ = false;
}

void RankingBattleScoreDialog::Finish() {
  GetGameObject().SetActive(false);
  auto run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

// The label's own active flag is the only record of the result, so it has to be toggled by
// OpenDialog alone. ActiveSelf ignores the parents, so the answer also holds while the dialog is
// hidden.
bool RankingBattleScoreDialog::IsNewRecord() const {
  const TextEx* t = newRecordText_.Get();
  return t != nullptr && t->GetGameObject().ActiveSelf();
}

void RankingBattleScoreDialog::OnClickClose() {
  switch (animationType_) {
    case AnimationType::Open:
      // Changed before the jump, so that an OnOpened call set off by reaching the end of "Open"
      // finds nothing left to do.
      animationType_ = AnimationType::Stay;
      JumpToEnd(animator_.Get(), AnimationNameOpen);
      if (scoreSound_) scoreSound_->Stop();
      scoreSoundPlaying_ = false;
      break;
    case AnimationType::Stay: {
      // Leaving Stay first makes a second tap during the closing animation fall into the Close
      // case, so Finish is started once.
      animationType_ = AnimationType::Close;
      platform::ui::Animator* animator = animator_.Get();
      if (HasState(animator, AnimationNameClose))
        AnimatorExtension::PlayCallback(*animator, AnimationNameClose, [this] { Finish(); });
      else
        Finish();
      break;
    }
    case AnimationType::Close: break;
  }
}

}  // namespace Orvane::MainGame::RankingBattle

/*
 * Builds a channel button from its parts and moves it between locked, unselected and selected. A
 * press on an unselected button starts the click animation, whose event marks it selected and runs
 * the click callback; a press on the selected one runs the callback at once and lowers the button.
 * ButtonDown animates and holds input until the animation rests, while the Force methods switch
 * state with neither holds nor callback. The parts are kept as handles and checked at each use, so
 * a destroyed part is skipped.
 */
#include "ui/channels/ChannelButton.h"

#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MainGameDefine.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;

namespace {
// Loaded on first use and shared by the buttons. A failed load leaves it null, so the next request
// tries the file again and logs again.
std::shared_ptr<const platform::ui::AnimatorController> channelController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("ui.channel_button_controller", [] { channelController.reset(); });

// Raycasts are off so that these pictures do not take the press meant for the button beneath them.
platform::ui::Image* Part(GameObject* parent, const char* name, platform::engine::Vector2 size,
                          platform::engine::Vector2 position, platform::engine::Color color) {
  auto* image = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta(size);
  image->GetRectTransform().SetAnchoredPosition(position);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}
}  // namespace

// These names are more than log text: Create uses them as the label and in the sprite path, so
// Dungeon loads "Channel/Dungeon". Changing a string here changes both.
const char* ChannelTypeName(ChannelType type) {
  switch (type) {
    case ChannelType::None: return "None";
    case ChannelType::LevelUpStatus: return "LevelUpStatus";
    case ChannelType::HeroStatus: return "HeroStatus";
    case ChannelType::Dungeon: return "Dungeon";
    case ChannelType::ComradeStatus: return "ComradeStatus";
    case ChannelType::Shop: return "Shop";
    case ChannelType::Other: return "Other";
    case ChannelType::HeroSubStatus: return "HeroSubStatus";
  }
  return "Unknown";
}

std::shared_ptr<const platform::ui::AnimatorController> ChannelButton::ChannelController() {
  (void)kResetRegistered;
  if (!channelController) {
    std::string error;
    channelController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "ChannelButton.json", &error);
    if (!channelController) platform::engine::Log::Error("the channel button animator does not load: " + error);
  }
  return channelController;
}

ChannelButton* ChannelButton::Create(const std::string& name, GameObject* parent, ChannelType type,
                                     NoticeDialog* noticeDialog) {
  auto* button = CommonButton::Create<ChannelButton>(name, parent);
  GameObject& go = button->GetGameObject();
  button->channelType_ = type;
  button->noticeDialog_ = noticeDialog;
  if (auto* a = button->ButtonAnimator()) a->SetController(ChannelController());
  if (auto* back = button->ButtonBackImage()) {
    // Zero alpha leaves the 200 by 170 area in the layout without drawing it.
    back->GetRectTransform().SetSizeDelta({200, 170});
    back->SetColor({0, 0, 0, 0});
  }
  if (TextEx* label = button->ButtonText()) {
    // Both anchors lie on the bottom edge and span its width, so a width delta of 0 means as wide
    // as the parent.
    label->LabelRect().SetAnchorMin({0, 0});
    label->LabelRect().SetAnchorMax({1, 0});
    label->LabelRect().SetSizeDelta({0, 40});
    label->LabelRect().SetAnchoredPosition({0, 24});
    label->SetMaxSize(26);
    label->SetText(ChannelTypeName(type));
  }
  button->topImage_ = Part(&go, "TopImage", {200, 40}, {0, 65}, {1, 1, 1, 1});
  button->bottomImage_ = Part(&go, "BottomImage", {200, 130}, {0, -20}, {1, 1, 1, 1});
  button->image_ = Part(&go, "Image", {110, 110}, {0, 10}, {0.95f, 0.85f, 0.55f, 1});
  button->image_->SetSprite(std::string("Channel/") + ChannelTypeName(type));
  GameObject* lockIcon = &Part(&go, "LockIcon", {70, 80}, {0, 10}, {0.35f, 0.35f, 0.4f, 1})->GetGameObject();
  lockIcon->GetComponent<platform::ui::Image>()->SetSprite("Icon/Lock");
  button->lockIcon_ = lockIcon;
  GameObject* arrow = &Part(&go, "ArrowIcon", {40, 24}, {0, 98}, {1, 0.9f, 0.3f, 1})->GetGameObject();
  button->arrowIcon_ = arrow;
  GameObject* lock = GameObject::Create("LockButton", &go);
  auto* lockImage = lock->AddComponent<platform::ui::Image>();
  lockImage->GetRectTransform().SetSizeDelta({200, 170});
  lockImage->SetColor({0, 0, 0, 0});
  button->lockButton_ = lock->AddComponent<platform::ui::Button>();
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &go);
  badge->GetGameObject().GetComponent<platform::ui::Image>()->GetRectTransform().SetAnchoredPosition({70, 60});
  button->noticeIcon_ = badge;
  // These two come last because they act through the handles set above and would silently skip a
  // part not yet assigned.
  button->ShowSprites(false);
  button->SetLock(false);
  return button;
}

std::vector<ReleaseCondition> ChannelButton::Conditions(ChannelType type) {
  switch (type) {
    case ChannelType::HeroStatus: return {ReleaseContentDefine::WeaponContent()};
    case ChannelType::Dungeon: return {ReleaseContentDefine::DungeonContent()};
    case ChannelType::ComradeStatus:
      return {ReleaseContentDefine::ComradeContent(), ReleaseContentDefine::CostumeContent,
              ReleaseContentDefine::GuardianContent};
    case ChannelType::Shop: {
      const auto& gacha = ReleaseContentDefine::GachaContentList();
      // The gacha entry may be absent or null; either way the switch is left and the channel gets
      // the same None condition as the types without a case.
      auto it = gacha.find(GachaType::WeaponArmor);
      if (it != gacha.end() && it->second != nullptr) return {*it->second};
      break;
    }
    case ChannelType::Other: return {ReleaseContentDefine::TrainingContent, ReleaseContentDefine::LabContent};
    default: break;
  }
  return {ReleaseCondition{ReleaseRequestType::None, 0}};
}

std::vector<ReleaseCondition> ChannelButton::TextConditions(ChannelType type) {
  switch (type) {
    // Three conditions can unlock this channel, but the toast names just the comrade one.
    case ChannelType::ComradeStatus: return {ReleaseContentDefine::ComradeContent()};
    case ChannelType::HeroStatus:
    case ChannelType::Dungeon:
    case ChannelType::Shop:
    case ChannelType::Other: return Conditions(type);
    default: return {};
  }
}

// Sets the lock from the player's present state. An unlocked button returns early, with no toast
// text built and no release callback registered.
void ChannelButton::Initialize(PlayerDataManager& playerDataManager) {
  const std::vector<ReleaseCondition> conditions = Conditions(channelType_);
  const bool unlocked = playerDataManager.IsReleaseOr(conditions);
  SetLock(!unlocked);
  if (unlocked) return;
  lockText_.clear();
  for (const ReleaseCondition& condition : TextConditions(channelType_)) {
    // The break goes between entries only: two conditions give "A\nB", with no leading or trailing
    // line.
    if (!lockText_.empty()) lockText_ += "\n";
    lockText_ += MainGame::MainGameDefine::GetReleaseText(condition, true, false);
  }
  if (platform::ui::Button* lock = lockButton_.Get()) {
    // Clearing first keeps a repeated Initialize from opening the toast once per earlier call.
    lock->OnClick().Clear();
    Handle<NoticeDialog> notice = noticeDialog_;
    lock->OnClick().Connect([notice, text = lockText_] {
      if (NoticeDialog* n = notice.Get()) n->OpenDialog(NoticeDialog::NoticeDialogType::LockContent, text);
    });
  }
  // Whichever condition comes true first unlocks it; the button may be gone by then.
  Handle<ChannelButton> self(this);
  playerDataManager.ReleaseCallback(conditions, [self] {
    if (ChannelButton* button = self.Get()) button->SetLock(false);
  });
}

// The icon and the lock picture swap places, and the lock button is active only while locked, so
// that it can take the tap that opens the toast.
void ChannelButton::SetLock(bool isLock) {
  isLock_ = isLock;
  if (platform::ui::Image* image = image_.Get()) image->GetGameObject().SetActive(!isLock);
  if (GameObject* lockIcon = lockIcon_.Get()) lockIcon->SetActive(isLock);
  if (platform::ui::Button* lock = lockButton_.Get()) lock->GetGameObject().SetActive(isLock);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetLock(isLock);
  const platform::engine::Color tint = isLock ? LockColor : UnlockColor;
  if (platform::ui::Image* top = topImage_.Get()) top->SetColor(tint);
  if (platform::ui::Image* bottom = bottomImage_.Get()) bottom->SetColor(tint);
}

bool ChannelButton::IsEnable() const { return CommonButton::IsEnable() && !isLock_; }

void ChannelButton::ShowSprites(bool on) {
  if (platform::ui::Image* top = topImage_.Get()) top->SetSprite(on ? onTopSprite_ : offTopSprite_);
  if (platform::ui::Image* bottom = bottomImage_.Get()) bottom->SetSprite(on ? onBottomSprite_ : offBottomSprite_);
  if (GameObject* arrow = arrowIcon_.Get()) arrow->SetActive(on);
}

void ChannelButton::Start() {
  // The fit runs as a coroutine because it needs a later frame; the sprites are set from
  // isSelect_, so a selection forced before Start keeps its look.
  platform::async::StartCoroutine(*this, FitBottom());
  ShowSprites(isSelect_);
}

platform::async::Sequence ChannelButton::FitBottom() {
  co_await platform::async::NextFrame();
  // The frame's borders scale with the picture's width against the frame's own.
  platform::ui::Image* bottom = bottomImage_.Get();
  // Looked up after the wait, since the image may have been destroyed during that frame.
  if (bottom == nullptr) co_return;
  const float width = bottom->GetRectTransform().GetRect().width;
  // A frame 200 wide gets 1 and one 100 wide gets 2. The width check avoids dividing by zero when
  // the rect has no size yet.
  if (width > 0) bottom->SetPixelsPerUnitMultiplier(BottomSpriteWidth / width);
}

void ChannelButton::OnClick() {
  if (!isSelect_) {
    CommonButton::OnClick();
    return;
  }
  // The open channel's button: no sound and no animation; the channel goes home.
  SetAnimatorBool(IsDownAnimationName, false);
  // With the bar's callback, ChangeChannel goes home and already lowers this button, so the
  // ButtonDown below finds isSelect_ false and returns. Without a callback that call does the
  // lowering.
  if (ClickCallback()) ClickCallback()();
  ButtonDown();
}

// Follows the select animation: reach the click state, clear the down flag, reach the up-stay
// state, then release the holds. Each wait also ends if the animator disappears, so the holds are
// still released.
platform::async::Sequence ChannelButton::OnClickSequence() {
  if (ButtonAnimator() != nullptr) {
    auto inClick = platform::async::WaitUntil([this] { return ButtonAnimator() == nullptr || AnimatorIn(ClickAnimationState); });
    co_await inClick;
    SetAnimatorBool(IsDownAnimationName, false);
    auto upStay = platform::async::WaitUntil(
        [this] { return ButtonAnimator() == nullptr || AnimatorIn(ChannelButtonUpStayAnimationState); });
    co_await upStay;
  }
  ReleaseHolds();
}

// The return value tells whether the event was handled; other event names are left alone.
bool ChannelButton::OnAnimationEvent(const std::string& functionName, int /*intParameter*/) {
  if (functionName != AnimatorClickEvent) return false;
  OnAnimatorClick();
  return true;
}

// Selection takes effect here, at the animation's event, and not at the press. Under the bar the
// callback is ChangeChannel, which lowers the buttons of the other channels.
void ChannelButton::OnAnimatorClick() {
  isSelect_ = true;
  if (ClickCallback()) ClickCallback()();
  ShowSprites(true);
}

void ChannelButton::ButtonDown() {
  // The bar calls this on every button that is not current, so an unselected one must return
  // before taking holds or firing the trigger.
  if (!isSelect_) return;
  isSelect_ = false;
  // Both holds last until OnDownSequence ends, so every path from here has to reach ReleaseHolds.
  HoldBackKey();
  HoldCover();
  if (platform::ui::Animator* a = ButtonAnimator()) a->SetTrigger(TrgDownAnimationName);
  ShowSprites(false);
  // An inactive button cannot run the coroutine that would release the holds, so they are released
  // directly.
  if (IsActiveAndEnabled())
    downSequence_ = platform::async::StartCoroutine(*this, OnDownSequence());
  else
    ReleaseHolds();
}

// Waits for the down state and then for the stay state, in that order, before letting input
// through again. A missing animator skips or ends the waits.
platform::async::Sequence ChannelButton::OnDownSequence() {
  if (ButtonAnimator() != nullptr) {
    auto down = platform::async::WaitUntil(
        [this] { return ButtonAnimator() == nullptr || AnimatorIn(ChannelButtonDownAnimationState); });
    co_await down;
    auto stay = platform::async::WaitUntil([this] { return ButtonAnimator() == nullptr || AnimatorIn(StayAnimationState); });
    co_await stay;
  }
  ReleaseHolds();
}

// Lowers the button for a forced channel change: no holds, no sequence and no callback.
void ChannelButton::ForceButtonDown() {
  if (!isSelect_) return;
  isSelect_ = false;
  if (platform::ui::Animator* a = ButtonAnimator()) {
    a->SetTrigger(TrgDownAnimationName);
    // Drops a click still pending, which could otherwise start the select animation on a button
    // just lowered.
    a->ResetTrigger(TrgClickAnimationName);
  }
  SetAnimatorBool(IsRapidAnimationName, false);
  SetAnimatorBool(IsDownAnimationName, false);
  ShowSprites(false);
}

// Selects without running the callback, because ForceChangeChannel sets the channel and raises the
// event itself; calling back would enter ChangeChannel as well.
void ChannelButton::ForceClickStatus() {
  if (isSelect_) return;
  isSelect_ = true;
  if (platform::ui::Animator* a = ButtonAnimator()) {
    // Pending triggers and flags are cleared before Play, so that none left from an earlier press
    // pulls the animator out of the up animation.
    a->ResetTrigger(TrgDownAnimationName);
    a->ResetTrigger(TrgClickAnimationName);
    a->SetBool(IsRapidAnimationName, false);
    a->SetBool(IsDownAnimationName, false);
    a->Play(UpAnimationName, 0);
  }
  ShowSprites(true);
}

}  // namespace Orvane

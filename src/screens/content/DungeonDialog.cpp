/*
 * Runs the dungeon channel's task dialog, where a single frame hosts six hidden parts and shows
 * one at a time. Each public opener goes through Show, which records the current part and the
 * caller's action and opens the frame, and then hands its data to that part. The frame's open and
 * close events come back through OnOpenAction and OnCloseAction and are routed by current_. Parts
 * finish by asking their owner to close. The results of the skip count and the level jump are held
 * in those parts and delivered from Closed, after the frame's base close handling, while the other
 * parts use the frame's stored action.
 */
#include "screens/content/DungeonDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/DungeonRewardDialogs.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/DungeonDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace MainGame::UIDungeon {

namespace {

// Fixed words, not localized text, used for the frame's line and the label of the skip direction.
// A type without its own case becomes "Dungeon", so a new type still gets a readable name.
std::string KindName(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return "Gold";
    case DungeonType::MatatabiDungeon: return "Matatabi";
    case DungeonType::TreasureDungeon: return "Treasure";
    case DungeonType::BossRushDungeon: return "BossRush";
    case DungeonType::ChallengeDungeon: return "Challenge";
    case DungeonType::PreviousLifeDungeon: return "PreviousLife";
    default: return "Dungeon";
  }
}

// Creates and places the button only; the click is connected later, in the Initialize of the part
// that owns it.
CommonButton* SmallButton(GameObject* parent, const char* name, const std::string& text, Vector2 box, Vector2 at) {
  auto* button = CommonButton::Create<CommonButton>(name, parent);
  auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta(box);
  rect->SetAnchoredPosition(at);
  button->SetText(text);
  return button;
}

}  // namespace

TextEx* DungeonSubDialog::AddText(const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, &GetGameObject())->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  // Labels take no touches, so they cannot block a control lying beneath them.
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

// ---- DungeonSkipCountDialog ----

void DungeonSkipCountDialog::Build() {
  contentText_ = AddText("ContentText", 30, {640, 60}, {0, ContentY});
  noteText_ = AddText("ChallengeNoteText", 24, {640, 40}, {0, 30});
  countText_ = AddText("CountText", 40, {300, 60}, {0, -40});
  Node slider = Node(GetGameObject()).Child("Slider");
  slider.Box({560, 40}, {0, -100}).AddImage({}, {0.3f, 0.3f, 0.4f, 1});
  Node fill = slider.Child("Fill");
  fill.Fill().AddImage({}, {0.9f, 0.7f, 0.2f, 1});
  // Touches on the filled part go through to the slider's own background image.
  fill.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  auto* s = slider.Object().AddComponent<platform::ui::Slider>();
  s->SetFillRect(&fill.Rect());
  // Dragging moves in steps of one ticket, so the count shown matches the handle's position.
  s->SetWholeNumbers(true);
  slider_ = s;
  okButton_ = SmallButton(&GetGameObject(), "DungeonSkipOkButton", L::OK(), {240, 90}, {0, -200});
  Node close = Node(GetGameObject()).Child("DungeonSkipCloseButton");
  close.Anchors({1, 1}, {1, 1}).Size({80, 80}).At({-50, -50}).AddImage("ui/close").AddButton();
  closeButton_ = close.Object().GetComponent<platform::ui::Button>();
}

// Connects the controls made by Build, so Build must have run first. Each handler holds a Handle
// instead of a raw pointer and does nothing once the component is gone.
void DungeonSkipCountDialog::Initialize() {
  Handle<DungeonSkipCountDialog> self(this);
  if (platform::ui::Slider* s = slider_.Get())
    s->OnValueChanged().Connect([self](float value) {
      if (DungeonSkipCountDialog* d = self.Get()) d->SetCount(value);
    });
  if (CommonButton* ok = okButton_.Get())
    ok->SetClick([self] {
      if (DungeonSkipCountDialog* d = self.Get()) d->OnClickOkButton();
    });
  if (platform::ui::Button* close = closeButton_.Get())
    close->OnClick().Connect([self] {
      if (DungeonSkipCountDialog* d = self.Get()) d->OnClickCloseButton();
    });
}

// Prepares the count for a new run, starting at the highest possible choice. With 5 tickets the
// slider runs from 1 to 5 and rests at 5; with 1500 it runs from 1 to 1000. The callback is kept
// here until Closed, not given to the frame.
void DungeonSkipCountDialog::OpenDialog(DungeonType kind, int64_t ticketCount, std::function<void(int32_t)> onCallback) {
  onCallback_ = std::move(onCallback);
  maxValue_ = static_cast<int32_t>(std::clamp<int64_t>(ticketCount, 0, MaxCount));
  ticketValue_ = 1;
  if (platform::ui::Slider* s = slider_.Get()) {
    if (ticketCount > 1) {
      s->SetMinValue(1);
      s->SetMaxValue(static_cast<float>(maxValue_));
      s->SetInteractable(true);
    } else {
      // With one ticket or none there is nothing to choose. The range 0 to 1 gives the locked
      // slider a non-empty span, and resting at 1 draws it full. The real limit stays in
      // maxValue_, which is 0 when there are no tickets.
      s->SetMinValue(0);
      s->SetMaxValue(1);
      s->SetInteractable(false);
    }
    // Set without notifying, so the listener does not run here; the SetCount call at the end of
    // this method brings the value and the text up to date.
    s->SetValueWithoutNotify(s->MaxValue());
  }
  const bool challenge = kind == DungeonType::ChallengeDungeon;
  if (TextEx* note = noteText_.Get()) note->GetGameObject().SetActive(challenge);
  if (TextEx* content = contentText_.Get()) {
    // Only the height changes: the line moves up from 66 to 81 to make room for the challenge note
    // at 30, and returns to 66 for the other types since the dialog is reused.
    const Vector2 at = content->LabelRect().AnchoredPosition();
    content->LabelRect().SetAnchoredPosition({at.x, challenge ? ChallengeContentY : ContentY});
    content->SetText(L::DungeonSkip());
  }
  SetCount(static_cast<float>(maxValue_));
}

// Single entry for slider changes and for opening; keeps ticketValue_ and the count text in step.
void DungeonSkipCountDialog::SetCount(float value) {
  // Converting a float outside the integer's range is undefined in C++, so the value is bounded
  // before the cast.
  int32_t v = static_cast<int32_t>(std::clamp(value, -1e9f, 1e9f));
  // The order of the two limits matters. With no tickets maxValue_ is 0, so a value of 0 is first
  // raised to 1 and then lowered to 0, and OK then reports 0, the same as a cancel.
  if (v < 1) v = 1;
  if (v > maxValue_) v = maxValue_;
  ticketValue_ = v;
  if (TextEx* text = countText_.Get()) text->SetText(fmt::format("{}{}{}", ticketValue_, L::USlash(), maxValue_));
}

// Only starts the close. SetCount has already stored the choice, and the owner's OnCloseAction
// calls Closed, which passes it on.
void DungeonSkipCountDialog::OnClickOkButton() {
  if (DungeonDialog* owner = Owner()) owner->CloseDialog();
}

void DungeonSkipCountDialog::OnClickCloseButton() {
  // Must be set before the close is requested, because Closed reports whatever ticketValue_ holds
  // when it runs.
  ticketValue_ = 0;
  if (DungeonDialog* owner = Owner()) owner->CloseDialog();
}

void DungeonSkipCountDialog::Closed() {
  // The callback leaves the member before it runs, so it is called once per opening, and a
  // callback that reopens this dialog can store a new one without it being cleared afterwards.
  std::function<void(int32_t)> run = std::move(onCallback_);
  onCallback_ = nullptr;
  if (run) run(ticketValue_);
}

// ---- DungeonSkipAnimation ----

const std::vector<DungeonSkipAnimation::ScheduledSound>& DungeonSkipAnimation::Sounds() {
  // Seconds since the opening, in ascending order. Update stops at the first entry that is not yet
  // due, so an entry out of order would be delayed by the later one before it.
  static const std::vector<ScheduledSound> sounds{{0.6f, SeDefine::DungeonSkip1},
                                                  {0.68333334f, SeDefine::DungeonSkip1},
                                                  {0.76666665f, SeDefine::DungeonSkip1},
                                                  {1.0f, SeDefine::DungeonSkip2}};
  return sounds;
}

void DungeonSkipAnimation::Build() {
  kindText_ = AddText("DungeonIcon", 36, {400, 60}, {0, 200});
  Node hero = Node(GetGameObject()).Child("Hero");
  hero.Box({200, 260}, {0, 0}).AddImage({}, {0.9f, 0.8f, 0.6f, 1});
  Node icon = Node(GetGameObject()).Child("RewardIcon");
  icon.Box({90, 90}, {180, 60}).AddImage();
  rewardIcon_ = icon.Object().GetComponent<platform::ui::Image>();
  Node effect = Node(GetGameObject()).Child("Effect");
  effect.Box({400, 400}).AddImage({}, {1, 1, 0.7f, 0.35f});
  effect.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  effect.Active(false);
  effect_ = &effect.Object();
  skipButton_ = SmallButton(&GetGameObject(), "SkipButton", "Skip", {200, 80}, {0, -260});
}

void DungeonSkipAnimation::Initialize(PlayerDataManager& playerDataManager) {
  // Only the address is kept, so the manager has to outlive this component's use of it.
  playerDataManager_ = &playerDataManager;
  Handle<DungeonSkipAnimation> self(this);
  if (CommonButton* skip = skipButton_.Get())
    skip->SetClick([self] {
      if (DungeonSkipAnimation* d = self.Get()) d->Skip();
    });
}

// Rewinds the whole direction so the component can be replayed. The clocks, the sound index and
// both flags are reset before the player data is looked at, so the direction still runs and closes
// when there is no manager, just without updating the icon or the weapon.
void DungeonSkipAnimation::OpenDialog(DungeonType kind) {
  state_ = "Open";
  time_ = soundTime_ = effectTime_ = 0;
  nextSound_ = 0;
  eventFired_ = closing_ = false;
  playedSounds_.clear();
  if (GameObject* e = effect_.Get()) e->SetActive(false);
  if (TextEx* text = kindText_.Get()) text->SetText(KindName(kind));
  if (playerDataManager_ == nullptr) return;
  // Each lookup may come back empty; the icon then keeps the sprite it had before.
  if (DungeonData* d = playerDataManager_->GetDungeonDataController().GetStatusData(kind))
    if (ItemStatusData* item = playerDataManager_->GetItemStatusController().GetItemStatusData(d->GettingItemId()))
      if (platform::ui::Image* icon = rewardIcon_.Get(); icon != nullptr && item->IconSprite())
        icon->SetSprite(item->IconSprite()->Key());
  const auto& sprite = playerDataManager_->GetWeaponStatusController().BattleWeaponSprite();
  const std::string name = sprite ? sprite->Key() : std::string();
  // The key of the last weapon is remembered across openings, so the attach count rises on a
  // change of weapon and stays put when the same one is shown again. An empty remembered key also
  // counts as a change.
  if (weaponAttachment_.empty() || weaponAttachment_ != name) {
    weaponAttachment_ = name;
    ++weaponAttachCount_;
  }
}

void DungeonSkipAnimation::Skip() {
  // Pushes the animation clock far past OpenLength instead of closing here. Skipped at 0.2 s, it
  // stands at 100.2 s; the next Update fires the pending effect and enters "Stay", and the one
  // after that closes. The sound clock is separate, so the skipped sounds do not all play at once.
  if (state_ == "Open" && NormalizedTime() < 1) time_ += 100;
}

void DungeonSkipAnimation::StartEffectAnimation() {
  if (GameObject* e = effect_.Get()) e->SetActive(true);
  effectTime_ = 0;
}

bool DungeonSkipAnimation::IsEffectShown() const {
  const GameObject* e = effect_.Get();
  return e != nullptr && e->ActiveSelf();
}

// One frame of the direction, in fixed order: sounds, the running effect, then the state. The
// effect is advanced before it can be started, so its first frame is not counted against its
// length.
void DungeonSkipAnimation::Update() {
  if (closing_) return;
  const float dt = platform::engine::Time::DeltaTime();
  soundTime_ += dt;
  const auto& sounds = Sounds();
  // A loop rather than a single test, so a long frame that passes several times plays each of
  // those sounds. A step from 0.5 to 0.7 s plays the entries at 0.6 and 0.683.
  while (nextSound_ < sounds.size() && soundTime_ >= sounds[nextSound_].at) {
    playedSounds_.push_back(sounds[nextSound_].se);
    PlayUISound(sounds[nextSound_].se);
    ++nextSound_;
  }
  if (IsEffectShown()) {
    effectTime_ += dt;
    if (effectTime_ >= EffectLength)
      if (GameObject* e = effect_.Get()) e->SetActive(false);
  }
  if (state_ == "Open") {
    time_ += dt;
    // The flag makes the event fire once per opening, though the clock stays past EffectEventTime
    // on later frames.
    if (!eventFired_ && time_ >= EffectEventTime) {
      eventFired_ = true;
      StartEffectAnimation();
    }
    // The return below leaves the close to the next frame, so "Stay" lasts one Update.
    if (time_ >= OpenLength) state_ = "Stay";
    return;
  }
  if (state_ == "Stay") {
    // Set before the request, so later frames while the owner is closing do not ask again. It also
    // stops the sounds still waiting; OpenDialog clears it.
    closing_ = true;
    if (DungeonDialog* owner = Owner()) owner->CloseDialog();
  }
}

// ---- DungeonJumpDialog ----

void DungeonJumpDialog::Build() {
  Node back = Node(GetGameObject()).Child("BackBlack");
  back.Fill().AddImage({}, {0, 0, 0, 0.6f});
  back.AddButton();
  backBlack_ = &back.Object();
  Node message = Node(GetGameObject()).Child("Message");
  message.Box({600, 160}, {0, -420}).AddImage({}, {0.1f, 0.1f, 0.2f, 0.95f});
  // The message lies over the back, and taps on it have to reach the back's button.
  message.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  auto* text = GameObject::Create("Text", &message.Object())->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta({560, 120});
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetText("Level jump");
  message.Active(false);
  message_ = &message.Object();
}

void DungeonJumpDialog::Initialize() {
  Handle<DungeonJumpDialog> self(this);
  if (GameObject* back = backBlack_.Get())
    if (auto* button = back->GetComponent<platform::ui::Button>())
      button->OnClick().Connect([self] {
        if (DungeonJumpDialog* d = self.Get()) d->OnTap();
      });
}

// Borrows the level panel for the jump by moving it under the dark back, and remembers its parent
// so Closed can return it. The panel must be back in its place before the next opening, or the
// back itself would be recorded as that parent. Without a panel the dialog still works and shows
// only the message.
void DungeonJumpDialog::OpenDialog(int32_t startLevel, DungeonLevelSelectPanel* panel, std::function<void()> onCloseAction) {
  startLevel_ = startLevel;
  panel_ = panel;
  isClose_ = isOpen_ = false;
  // A negative timer means no message is running, and Update then does nothing.
  messageTimer_ = -1;
  onCloseAction_ = std::move(onCloseAction);
  if (GameObject* m = message_.Get()) m->SetActive(false);
  formerParent_ = nullptr;
  if (panel != nullptr && backBlack_.Get() != nullptr) {
    formerParent_ = panel->GetGameObject().GetTransform().Parent() != nullptr
                        ? &panel->GetGameObject().GetTransform().Parent()->GetGameObject()
                        : nullptr;
    panel->GetGameObject().SetParent(backBlack_.Get(), false);
  }
}

void DungeonJumpDialog::Opened() {
  // A tap during the opening may already have ended the jump; a late opening event must not start
  // the effect again.
  if (isClose_) return;
  isOpen_ = true;
  Handle<DungeonJumpDialog> self(this);
  // The message waits for the panel's level-up effect to report its end. With no panel there is
  // nothing to wait for, so it shows at once.
  if (DungeonLevelSelectPanel* panel = panel_.Get())
    panel->StartJumpLevelupEffect(startLevel_, [self] {
      if (DungeonJumpDialog* d = self.Get()) d->ShowMessage();
    });
  else
    ShowMessage();
}

void DungeonJumpDialog::ShowMessage() {
  // The effect's report can arrive after the dialog was closed; restarting the message then would
  // leave it visible for the next opening.
  if (isClose_) return;
  if (GameObject* m = message_.Get()) m->SetActive(true);
  messageTimer_ = MessageTime;
}

bool DungeonJumpDialog::IsMessageShown() const {
  const GameObject* m = message_.Get();
  return m != nullptr && m->ActiveSelf();
}

void DungeonJumpDialog::Update() {
  if (messageTimer_ < 0 || isClose_) return;
  messageTimer_ -= platform::engine::Time::DeltaTime();
  if (messageTimer_ <= 0) CloseDialog();
}

void DungeonJumpDialog::CloseDialog() {
  if (isClose_) return;
  // Raised before the owner is asked, so a timer and a tap that meet, or a call made while
  // closing, lead to a single close.
  isClose_ = true;
  messageTimer_ = -1;
  if (GameObject* m = message_.Get()) m->SetActive(false);
  if (DungeonDialog* owner = Owner()) owner->CloseDialog();
}

// Has two paths. Once opened, the effect is stopped and the dialog closes in the normal way.
// During the opening, the final level is set directly and the frame is switched off.
void DungeonJumpDialog::OnTap() {
  if (isClose_) return;
  if (isOpen_) {
    if (DungeonLevelSelectPanel* panel = panel_.Get()) panel->StopLevelup();
    CloseDialog();
    return;
  }
  // Still opening: the final level at once, and the dialog goes without its closing.
  isClose_ = true;
  if (DungeonLevelSelectPanel* panel = panel_.Get()) panel->SetSelectPossibleChallengeMaxLevel();
  if (DungeonDialog* owner = Owner()) owner->GetGameObject().SetActive(false);
  // The owner's CloseDialog is bypassed on this path, so the panel's return and the caller's
  // action have to be triggered here.
  Closed();
}

void DungeonJumpDialog::Closed() {
  // The panel goes back only if it still sits under the dark back; if something else has moved it
  // meanwhile, its new place is respected. This comes before the callback, which may use the panel
  // or start another jump with it.
  if (DungeonLevelSelectPanel* panel = panel_.Get(); panel != nullptr && panel->GetGameObject().GetTransform().Parent() != nullptr &&
                                                     &panel->GetGameObject().GetTransform().Parent()->GetGameObject() ==
                                                         backBlack_.Get())
    panel->GetGameObject().SetParent(formerParent_.Get(), false);
  panel_ = nullptr;
  std::function<void()> run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace MainGame::UIDungeon

// ---- DungeonDialog ----

using namespace MainGame::UIDungeon;

// Builds the frame and all six parts up front, hidden, so opening only switches them. Initialize
// must follow before use, since it connects the parts' controls and data.
DungeonDialog* DungeonDialog::Create(GameObject* parent) {
  DungeonDialog* dialog = Build<DungeonDialog>(parent, "DungeonDialog");
  // The six sit in the frame's window, over its line.
  GameObject* root = &dialog->GetGameObject();
  if (TextEx* body = dialog->BodyText()) {
    if (platform::engine::Transform* window = body->GetGameObject().GetTransform().Parent()) root = &window->GetGameObject();
    // The line names what is shown for the queue and the tools; the six show it themselves.
    body->GetGameObject().SetActive(false);
  }
  // The pointer argument is only there to name the type and is passed as null. The owner is set
  // before Build, and the part is switched off last, once its objects exist.
  auto make = [root, dialog]<class T>(const char* name, T*) {
    Node node = Node::Under(root, name);
    // Under the window's title and button, out of its layout.
    node.IgnoreLayout().Fill({24, 24, 24, 24}).AddImage({}, {0.12f, 0.12f, 0.2f, 1});
    node.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    node.Object().SetAsFirstSibling();
    T* part = node.Object().AddComponent<T>();
    part->SetOwner(dialog);
    part->Build();
    node.Active(false);
    return part;
  };
  dialog->normal_ = make("NormalDungeonRewardDialog", static_cast<NormalDungeonRewardDialog*>(nullptr));
  dialog->challenge_ = make("ChallengeDungeonRewardDialog", static_cast<ChallengeDungeonRewardDialog*>(nullptr));
  dialog->previousLife_ = make("PreviousLifeDungeonReward", static_cast<PreviousLifeDungeonReward*>(nullptr));
  dialog->skipCount_ = make("DungeonSkipCountDialog", static_cast<DungeonSkipCountDialog*>(nullptr));
  dialog->skipAnimation_ = make("DungeonSkipAnimation", static_cast<DungeonSkipAnimation*>(nullptr));
  dialog->jump_ = make("DungeonJumpDialog", static_cast<DungeonJumpDialog*>(nullptr));
  // The frame's own button is reused as the common close button; its click goes through
  // OnClickCloseButton, so the shown part can refuse or redirect it.
  if (CommonButton* button = dialog->Button()) {
    button->GetGameObject().SetName("DungeonCloseButton");
    // At the window's foot, below what the six show.
    Node(button->GetGameObject()).IgnoreLayout().Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0.5f}).At({0, 90});
    Handle<DungeonDialog> self(dialog);
    button->SetClick([self] {
      if (DungeonDialog* d = self.Get()) d->OnClickCloseButton();
    });
  }
  return dialog;
}

void DungeonDialog::Initialize(PlayerDataManager& playerDataManager,
                               ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  if (auto* d = normal_.Get()) d->Initialize(playerDataManager, itemStatusIconControllerManager);
  if (auto* d = challenge_.Get()) d->Initialize(itemStatusIconControllerManager);
  if (auto* d = previousLife_.Get()) d->Initialize(itemStatusIconControllerManager);
  if (auto* d = skipCount_.Get()) d->Initialize();
  if (auto* d = skipAnimation_.Get()) d->Initialize(playerDataManager);
  if (auto* d = jump_.Get()) d->Initialize();
}

void DungeonDialog::SetCloseButtonShown(bool shown) {
  if (CommonButton* button = Button()) button->GetGameObject().SetActive(shown);
}

// Common start of every opener. The current part and the action are stored before the frame opens,
// because OnOpenAction and OnCloseAction read them.
void DungeonDialog::Show(Shown which, const std::string& line, Action closeAction) {
  current_ = which;
  closeAction_ = std::move(closeAction);
  // The order must match the Shown values after None, since the index below is the value minus
  // one.
  GameObject* parts[] = {normal_.Get() ? &normal_.Get()->GetGameObject() : nullptr,
                         challenge_.Get() ? &challenge_.Get()->GetGameObject() : nullptr,
                         previousLife_.Get() ? &previousLife_.Get()->GetGameObject() : nullptr,
                         skipCount_.Get() ? &skipCount_.Get()->GetGameObject() : nullptr,
                         skipAnimation_.Get() ? &skipAnimation_.Get()->GetGameObject() : nullptr,
                         jump_.Get() ? &jump_.Get()->GetGameObject() : nullptr};
  // Normal is 1 and gives index 0, Jump is 6 and gives 5. None gives -1, which matches no entry,
  // so all six are hidden.
  const int shownIndex = static_cast<int>(which) - 1;
  for (int i = 0; i < 6; ++i)
    if (parts[i] != nullptr) parts[i]->SetActive(i == shownIndex);
  // The count has its own close button, the jump closes by a tap on its back, and the skip
  // direction closes by itself.
  SetCloseButtonShown(which != Shown::SkipAnimation && which != Shown::Jump && which != Shown::SkipCount);
  // No action is passed to the base; OnCloseAction runs the stored one, after the state has been
  // cleared.
  PlaceholderDialog::OpenDialog(line, nullptr);
}

void DungeonDialog::OpenDialog() {
  // An empty frame: no part is shown, but the close button is, and it closes the frame directly.
  Show(Shown::None, std::string(), nullptr);
}

void DungeonDialog::OpenNormalDialog(DungeonData& dungeonStatusData, int32_t selectLevel, ItemStatusData& itemStatusData,
                                     const Utility::NumeralEx& itemCount, Action endCallback) {
  const std::string line = fmt::format("Level {}\n{} x {}", selectLevel, itemStatusData.Id(), itemCount.ToString());
  Show(Shown::Normal, line, std::move(endCallback));
  if (auto* d = normal_.Get()) d->OpenDialog(dungeonStatusData, selectLevel, itemStatusData, itemCount);
}

void DungeonDialog::OpenChallengeDialog(const Utility::IReadOnlyNumeralEx& totalDamage,
                                        const std::vector<AddedItemData>& addItemDatasList, Action endCallback) {
  std::string line = fmt::format("Total damage: {}", Utility::NumeralEx(totalDamage).ToString());
  for (const AddedItemData& data : addItemDatasList) line += "\n" + ItemRewardDialog::ItemLine(data);
  Show(Shown::Challenge, line, std::move(endCallback));
  if (auto* d = challenge_.Get()) d->OpenDialog(totalDamage, addItemDatasList);
}

void DungeonDialog::OpenPreviousLifeDialog(const std::vector<AddedItemData>& addItemDatasList, Action endCallback) {
  std::string line = "Previous life";
  for (const AddedItemData& data : addItemDatasList) line += "\n" + ItemRewardDialog::ItemLine(data);
  Show(Shown::PreviousLife, line, std::move(endCallback));
  if (auto* d = previousLife_.Get()) d->OpenDialog(addItemDatasList);
}

void DungeonDialog::OpenDungeonSkip(DungeonType kind, int64_t ticketCount,
                                    std::shared_ptr<platform::assets::SpriteAsset> /*ticketSprite*/,
                                    std::function<void(int32_t)> onCallback) {
  // No action for the frame here, since the callback needs the chosen count. The part keeps it and
  // calls it from Closed.
  Show(Shown::SkipCount, fmt::format("Skip up to {}", std::min<int64_t>(ticketCount, DungeonSkipCountDialog::MaxCount)),
       nullptr);
  if (auto* d = skipCount_.Get()) d->OpenDialog(kind, ticketCount, std::move(onCallback));
}

void DungeonDialog::OpenDungeonSkipAnimation(DungeonType kind, Action endCallback) {
  Show(Shown::SkipAnimation, "Skip " + KindName(kind), std::move(endCallback));
  // A new animation rests in "Stay", where Update would close the owner, so its state has to be
  // reset right after Show has made it active.
  if (auto* d = skipAnimation_.Get()) d->OpenDialog(kind);
}

void DungeonDialog::OpenDungeonJump(int32_t startLevel, DungeonLevelSelectPanel* dungeonLevelSelectPanel,
                                    Action onCallback) {
  // As with the skip count, the caller's action is held by the part, which first has to give the
  // panel back.
  Show(Shown::Jump, fmt::format("Level jump from {}", startLevel), nullptr);
  if (auto* d = jump_.Get()) d->OpenDialog(startLevel, dungeonLevelSelectPanel, std::move(onCallback));
}

// Decides what a close means for the shown part. The count turns it into a cancel with 0, the jump
// into a tap, and the skip direction ignores it. The challenge and previous life results refuse it
// until they have ended; the rest close at once.
void DungeonDialog::OnClickCloseButton() {
  switch (current_) {
    case Shown::SkipCount:
      if (auto* d = skipCount_.Get()) d->OnClickCloseButton();
      return;
    case Shown::Jump:
      if (auto* d = jump_.Get()) d->OnTap();
      return;
    case Shown::SkipAnimation: return;
    case Shown::Challenge:
      if (auto* d = challenge_.Get(); d != nullptr && !d->IsEnded()) return;
      break;
    case Shown::PreviousLife:
      if (auto* d = previousLife_.Get(); d != nullptr && !d->IsEnded()) return;
      break;
    default: break;
  }
  CloseDialog();
}

// Leaves the normal result and the skip count alone, as neither has a case here. For the jump this
// is the same as a tap, so it may also close the dialog.
void DungeonDialog::SkipDirection() {
  switch (current_) {
    case Shown::Challenge:
      if (auto* d = challenge_.Get()) d->SkipChallengeAnimation();
      break;
    case Shown::PreviousLife:
      if (auto* d = previousLife_.Get()) d->SkipAnimation();
      break;
    case Shown::SkipAnimation:
      if (auto* d = skipAnimation_.Get()) d->Skip();
      break;
    case Shown::Jump:
      if (auto* d = jump_.Get()) d->OnTap();
      break;
    default: break;
  }
}

// Passes on the end of the opening to the parts that wait for it. The skip count and the skip
// direction are started by their own OpenDialog and need no signal.
void DungeonDialog::OnOpenAction() {
  PlaceholderDialog::OnOpenAction();
  switch (current_) {
    case Shown::Normal:
      if (auto* d = normal_.Get()) d->Opened();
      break;
    case Shown::Challenge:
      if (auto* d = challenge_.Get()) d->Opened();
      break;
    case Shown::PreviousLife:
      if (auto* d = previousLife_.Get()) d->Opened();
      break;
    case Shown::Jump:
      if (auto* d = jump_.Get()) d->Opened();
      break;
    default: break;
  }
}

void DungeonDialog::OnCloseAction() {
  PlaceholderDialog::OnCloseAction();
  // The state is copied out and cleared before any callback runs. Cleared afterwards, it would
  // wipe current_ and closeAction_ of a dialog that the callback has just opened.
  const Shown closed = current_;
  current_ = Shown::None;
  Action run = std::move(closeAction_);
  closeAction_ = nullptr;
  // The caller's action may open the next dialog at once (the skip direction, then the result).
  if (closed == Shown::SkipCount) {
    if (auto* d = skipCount_.Get()) d->Closed();
  } else if (closed == Shown::Jump) {
    if (auto* d = jump_.Get()) d->Closed();
  }
  // Runs the local copy, so it is the closed dialog's action even if a new one has been stored by
  // now. For the count and the jump it is empty, their callbacks having run in Closed.
  if (run) run();
}

}  // namespace Orvane

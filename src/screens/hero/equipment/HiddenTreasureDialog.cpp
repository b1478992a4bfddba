/*
 * Shows the treasures of one group in a dialog, where the player levels them up, breaks their
 * level limit and equips them, and plays two full-screen animations, one for a limit break and one
 * for a newly released treasure. OpenGroup fills a reused row of buttons and SetData picks one of
 * them; the selected treasure then feeds the text, cost and button updates. LevelUp and Equip
 * change the state first and refresh the views afterwards. Callbacks on the fragment item, the
 * treasures and the fragment rate keep open views current, and each subscription is stored with a
 * function that removes it. The release animation stands apart from the dialog and is started by
 * its own caller.
 */
#include "screens/hero/equipment/HiddenTreasureDialog.h"

#include <algorithm>
#include <set>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "core/SoundDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Format.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/NoticeDialog.h"
#include "shell/OverlayManager.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/SpecialStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/widgets/SkillText.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::engine::Handle;
using Utility::NumeralEx;
namespace Common = ScriptLocalization::Common;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr platform::engine::Color kBlack{0, 0, 0, 1};
constexpr int kLevelSize = 18;
constexpr int kButtonLevelSize = 16;
// The added level is drawn at this percentage of the text size, beside the level itself.
constexpr float kAddLevelPercent = 70;
// The level-up button's looks.
constexpr int kLevelUpLook = 0;
// The looks are indices into the StatusDataList that the dialog's Create fills, so the two orders
// must stay the same: 1 picks the second entry, Button/Impossible, and 3 the fourth,
// Button/LimitBreakImpossible.
constexpr int kLevelUpLackLook = 1;
constexpr int kLimitBreakLook = 2;
constexpr int kLimitBreakImpossibleLook = 3;
// The equip button's looks.
constexpr int kSetLook = 0;
constexpr int kNotOwnedLook = 1;
// The equip button has a list of its own, so 2 means Button/Remove here while it means
// Button/LimitBreak on the level-up button.
constexpr int kRemoveLook = 2;

// The label takes no raycasts, so a tap on the text reaches the button or back behind it.
TextEx* Label(platform::ui::Node parent, const std::string& name, platform::engine::Vector2 size,
              platform::engine::Vector2 at, float fontSize) {
  TextEx* text = nullptr;
  parent.Child(name).Box(size, at).With<TextEx>().Into(text);
  text->SetFontSize(fontSize);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// A treasure not yet owned is tinted black and so shows as a silhouette. A treasure without a
// sprite gets the general treasure icon.
void SetIcon(platform::ui::Image* image, const HiddenTreasureStatusData& treasure) {
  if (image == nullptr) return;
  image->SetSprite(treasure.IconSprite() ? treasure.IconSprite()->Key() : std::string("Icon/HiddenTreasure"));
  image->SetColor(treasure.Has() ? kWhite : kBlack);
}

// A missing fragment item counts as zero held, so a step with a positive cost is then not
// affordable.
NumeralEx Held(const ItemStatusData* fragments) {
  return fragments != nullptr ? NumeralEx(fragments->Quantity()) : NumeralEx(int32_t{0});
}

// A state counts as done when it has played through or when the animator is in some other state.
// With no animator it is done at once, so the animations below still run to their end and call
// back instead of waiting forever.
bool AnimatorDone(platform::ui::Animator* animator, const char* state) {
  if (animator == nullptr) return true;
  const platform::ui::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  return !info.IsName(state) || info.normalizedTime >= 1;
}

// Time 1 is the end of the state in normalized time. The update by zero applies the jump at once
// without moving time on, so the last pose shows in this same frame.
void JumpToEnd(platform::ui::Animator* animator, const char* state) {
  if (animator == nullptr) return;
  animator->Play(state, 0, 1);
  animator->Update(0);
}

// Turns off raycasts on the images below an object, at every depth. keepOwn spares just the object
// it is first called with, as the recursion passes false.
void NoTaps(GameObject& object, bool keepOwn) {
  if (!keepOwn)
    if (auto* image = object.GetComponent<platform::ui::Image>()) image->SetRaycastTarget(false);
  for (size_t i = 0; i < object.ChildCount(); ++i) NoTaps(*object.GetChild(i), false);
}

// Gives back the playing sound so that a skipped animation can stop it. Null without a sound
// manager, hence the check before each Stop.
std::shared_ptr<SoundData> PlayKept(SeDefine se) {
  if (SoundManager* sound = AppRootSound()) return sound->PlayUISe(se);
  return nullptr;
}

}  // namespace

std::string TreasureCategoryName(int32_t group) {
  return Localization::GetText(LocalizeSheet::Define, "TreasureCategory", group);
}

// Picks the cost by where the treasure stands: below its maximum level the level-up cost counts,
// at the maximum the limit break cost, and with the last limit break done nothing is left to buy.
// The cost may equal what is held: 30 fragments pay for a step of 30, 29 do not.
bool IsTreasureStepAffordable(const HiddenTreasureStatusData& treasure, const ItemStatusData& fragments) {
  if (!treasure.Has()) return false;
  const NumeralEx held(fragments.Quantity());
  if (!treasure.IsMaxLevel()) return treasure.Fragment() <= held;
  return treasure.LimitBreak() < HiddenTreasureStatusData::MaxLimitBreakCount && treasure.LimitBreakFragment() <= held;
}

// ---- HiddenTreasureSelectEquipButton ----

HiddenTreasureSelectEquipButton* HiddenTreasureSelectEquipButton::Create(const std::string& name, GameObject* parent) {
  auto* b = CommonButton::Create<HiddenTreasureSelectEquipButton>(name, parent);
  GameObject* made = nullptr;
  platform::ui::Node root(b->GetGameObject());
  root.Size({130, 130});
  if (auto* back = b->GetGameObject().GetComponent<platform::ui::Image>()) back->SetColor({0.25f, 0.22f, 0.3f, 1});
  root.Child("HiddenTreasureImage").Box({100, 100}).AddImage().Into(b->hiddenTreasureImage_);
  b->hiddenTreasureImage_.Get()->SetRaycastTarget(false);
  b->levelText_ = Label(root, "LevelText", {130, 30}, {0, -48}, 20);
  root.Child("LockImage").Box({50, 50}).AddImage("Icon/Lock").Into(made);
  b->lockImage_ = made;
  root.Child("EquipText").Box({130, 26}, {0, 50}).AddText(Common::SetNow(), 18).Into(made);
  b->equipText_ = made;
  GameObject* marker = nullptr;
  root.Child("PossibleLevelUpIcon").Box({32, 32}, {-48, 48}).AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1}).Into(marker);
  b->possibleLevelUpIconObject_ = marker;
  platform::ui::Node limit = root.Child("LimitBreak").Box({40, 30}, {48, 48}).AddImage({}, {0.8f, 0.3f, 0.1f, 1});
  // The number sits inside its coloured marker, and StatusUpdate hides the marker through the
  // label's parent. Moving the label elsewhere would make it hide the wrong object.
  b->limitBreakText_ = Label(limit, "LimitBreakText", {40, 30}, {0, 0}, 18);
  root.Child("WhiteCover").Fill().AddImage({}, {1, 1, 1, 0.4f}).Into(made);
  b->whiteCover_ = made;
  // These three stay hidden until data says otherwise: the select cover through SetSelect, the
  // arrow through ItemStatusUpdate and the equip mark through SetData.
  for (GameObject* o : {b->whiteCover_.Get(), marker, b->equipText_.Get()}) o->SetActive(false);
  // Only the button's own back takes the tap.
  NoTaps(root.Object(), true);
  return b;
}

// Two separate kinds of subscription are undone here: those on the shown treasure, which change
// with SetData, and the one on the fragment item, which lasts from Initialize on. Both removers
// hold plain pointers, so the treasure and the item must outlive the button.
HiddenTreasureSelectEquipButton::~HiddenTreasureSelectEquipButton() {
  Unsubscribe();
  if (itemRelease_) itemRelease_();
}

void HiddenTreasureSelectEquipButton::Initialize(ItemStatusData& itemStatusData) {
  // A second call drops the earlier subscription first; otherwise one change of quantity would be
  // handled twice, and the old one could no longer be removed.
  if (itemRelease_) itemRelease_();
  itemStatusData_ = &itemStatusData;
  // The callback holds a handle instead of this, so a call that comes after the button is gone
  // finds null and does nothing.
  Handle<HiddenTreasureSelectEquipButton> self(this);
  const int64_t id = itemStatusData.OnChangeGameQuantityCallback.Add([self] {
    if (HiddenTreasureSelectEquipButton* b = self.Get()) b->ItemStatusUpdate();
  });
  ItemStatusData* item = &itemStatusData;
  itemRelease_ = [item, id] { item->OnChangeGameQuantityCallback.Remove(id); };
}

void HiddenTreasureSelectEquipButton::Unsubscribe() {
  for (auto& release : releases_) release();
  releases_.clear();
}

void HiddenTreasureSelectEquipButton::SetData(HiddenTreasureStatusData* statusData, bool isEquip) {
  // Subscriptions move only when the treasure changes. The dialog calls this for the same treasure
  // after each change of quantity, and then just the equip mark and the views are refreshed.
  if (statusData != statusData_) {
    Unsubscribe();
    statusData_ = statusData;
    if (statusData != nullptr) {
      Handle<HiddenTreasureSelectEquipButton> self(this);
      auto update = [self] {
        if (HiddenTreasureSelectEquipButton* b = self.Get()) b->StatusUpdate();
      };
      const int64_t level = statusData->OnLevelUpCallback.Add(update);
      const int64_t limit = statusData->OnLimitBreakCallback.Add(update);
      // Both ids go into one remover, which captures the treasure it belongs to. By the time it
      // runs, statusData_ may already point to the next one.
      releases_.push_back([statusData, level, limit] {
        statusData->OnLevelUpCallback.Remove(level);
        statusData->OnLimitBreakCallback.Remove(limit);
      });
    }
  }
  if (GameObject* equip = equipText_.Get()) equip->SetActive(isEquip);
  StatusUpdate();
}

// Redraws from the treasure without caching: level and lock exclude each other by ownership, and
// the limit break marker shows from the first break on. It ends with the arrow, since a new level
// also changes the next cost.
void HiddenTreasureSelectEquipButton::StatusUpdate() {
  const HiddenTreasureStatusData* t = statusData_;
  if (t == nullptr) return;
  SetIcon(hiddenTreasureImage_.Get(), *t);
  if (TextEx* level = levelText_.Get()) {
    level->SetRichText(Define::SizeHtmlText(Common::Lv(), kButtonLevelSize) + std::to_string(t->Level()));
    level->GetGameObject().SetActive(t->Has());
  }
  if (GameObject* lock = lockImage_.Get()) lock->SetActive(!t->Has());
  if (TextEx* limit = limitBreakText_.Get()) {
    limit->SetText(std::to_string(t->LimitBreak()));
    if (GameObject* marker = limit->GetGameObject().Parent()) marker->SetActive(t->LimitBreak() > 0);
  }
  ItemStatusUpdate();
}

void HiddenTreasureSelectEquipButton::ItemStatusUpdate() {
  // A hidden button skips the work and keeps its old arrow. This is why the dialog must be open
  // and the button active before SetButtonData runs, as OpenGroup arranges.
  if (!GetGameObject().ActiveInHierarchy() || statusData_ == nullptr || itemStatusData_ == nullptr) return;
  if (GameObject* marker = possibleLevelUpIconObject_.Get())
    marker->SetActive(IsTreasureStepAffordable(*statusData_, *itemStatusData_));
}

void HiddenTreasureSelectEquipButton::SetSelect(bool isSelect) {
  if (GameObject* cover = whiteCover_.Get()) cover->SetActive(isSelect);
}

// ---- HiddenTreasureLimitBreakAnimation ----

HiddenTreasureLimitBreakAnimation* HiddenTreasureLimitBreakAnimation::Create(GameObject* parent) {
  // The back is far larger than the content, so it dims the surroundings, and as the button sits
  // on this same object a tap anywhere on it counts.
  platform::ui::Node root = platform::ui::Node::Under(parent, "HiddenTreasureLimitBreakAnimation").Box({4000, 4000});
  root.AddImage({}, {0, 0, 0, 0.75f});
  auto* a = root.Object().AddComponent<HiddenTreasureLimitBreakAnimation>();
  a->button_ = root.Object().AddComponent<platform::ui::Button>();
  root.AddAnimator(ControllerName, true);
  a->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  platform::ui::Node view = root.Child("View").Box({800, 700});
  view.Child("LimitBreakImage").Box({200, 200}, {0, 180}).AddImage().Into(a->limitBreakImage_);
  a->limitBreakNameText_ = Label(view, "LimitBreakNameText", {760, 60}, {0, 30}, 40);
  a->lastLimitBreakCountText_ = Label(view, "LastLimitBreakCountText", {200, 50}, {-150, -70}, 36);
  a->nowLimitBreakCountText_ = Label(view, "NowLimitBreakCountText", {200, 50}, {150, -70}, 36);
  a->lastMaxLevelCountText_ = Label(view, "LastMaxLevelCountText", {260, 50}, {-150, -150}, 32);
  a->nowMaxLevelCountText_ = Label(view, "NowMaxLevelCountText", {260, 50}, {150, -150}, 32);
  Label(view, "Arrow", {80, 50}, {0, -110}, 36)->SetText(">");
  root.Object().SetActive(false);
  return a;
}

void HiddenTreasureLimitBreakAnimation::Initialize() {
  platform::ui::Button* button = button_.Get();
  if (button == nullptr) return;
  Handle<HiddenTreasureLimitBreakAnimation> self(this);
  // Cleared before connecting, so a repeated Initialize leaves one handler. With two, a single tap
  // would skip the start and close the view in one go.
  button->OnClick().Clear();
  button->OnClick().Connect([self] {
    if (HiddenTreasureLimitBreakAnimation* a = self.Get()) a->OnTap();
  });
}

// Expects a treasure whose limit break has already been counted up, as the earlier values are
// worked out backwards from the present ones. The callback may be empty, and it runs once the end
// animation is over. Calling it again restarts the view from the beginning.
void HiddenTreasureLimitBreakAnimation::LimitBreakAnimation(const HiddenTreasureStatusData& treasure,
                                                            std::function<void()> callback) {
  // Activated first and then moved to the end of its siblings, so it is drawn over what shares its
  // parent.
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
  closeCallback_ = std::move(callback);
  isComplete_ = false;
  isEnding_ = false;
  soundData_ = PlayKept(SeDefine::LimitBreakHiddenTreasure);
  SetIcon(limitBreakImage_.Get(), treasure);
  if (TextEx* t = limitBreakNameText_.Get()) t->SetText(treasure.Name());
  // The count before the break: after a step from 2 to 3 the treasure reports 3, so 2 appears on
  // the left and 3 on the right.
  if (TextEx* t = lastLimitBreakCountText_.Get()) t->SetText(std::to_string(treasure.LimitBreak() - 1));
  if (TextEx* t = nowLimitBreakCountText_.Get()) t->SetText(std::to_string(treasure.LimitBreak()));
  if (TextEx* t = lastMaxLevelCountText_.Get())
    t->SetText(Common::Lv() + std::to_string(treasure.MaxLevel() - HiddenTreasureStatusData::AddLimitLevel));
  // The new maximum stands beside the one before, which is this value less the levels one break
  // adds. If a break added 10, a maximum of 110 would show as 100 and 110.
  if (TextEx* t = nowMaxLevelCountText_.Get()) t->SetText(Common::Lv() + std::to_string(treasure.MaxLevel()));
  // The closing tap of the last run switched the button off, so it has to be switched on again for
  // this one.
  if (platform::ui::Button* b = button_.Get()) b->SetInteractable(true);
  if (platform::ui::Animator* a = animator_.Get()) {
    a->Play(AnimationNameStart, 0, 0);
    // Applies the start state at once. Otherwise Update could still find the animator in the state
    // from before, which StateDone takes as finished.
    a->Update(0);
  }
}

bool HiddenTreasureLimitBreakAnimation::StateDone(const char* state) const { return AnimatorDone(animator_.Get(), state); }

void HiddenTreasureLimitBreakAnimation::Update() {
  // From here on a tap closes the view instead of skipping. The flag stays set during the end
  // animation, so the start state is not looked at again.
  if (!isComplete_ && StateDone(AnimationNameStart)) isComplete_ = true;
  if (isEnding_ && StateDone(AnimationNameEnd)) {
    isEnding_ = false;
    // Hidden before the callback runs, so code called from there already finds the view closed.
    GetGameObject().SetActive(false);
    // The callback is moved out and the member emptied before the call, so the callback may itself
    // start a new animation with a callback of its own without having it wiped afterwards.
    std::function<void()> run = std::move(closeCallback_);
    closeCallback_ = nullptr;
    if (run) run();
  }
}

// The first tap during the start only skips to its end and cuts the sound; the next one plays the
// end. Taps while the end is playing are ignored, or they would restart it.
void HiddenTreasureLimitBreakAnimation::OnTap() {
  if (isEnding_) return;
  if (isComplete_) {
    if (platform::ui::Button* b = button_.Get()) b->SetInteractable(false);
    isEnding_ = true;
    // Update waits for this state to play through and does the hiding; nothing is closed here.
    if (platform::ui::Animator* a = animator_.Get()) {
      a->Play(AnimationNameEnd, 0, 0);
      a->Update(0);
    }
    return;
  }
  // Before the start has played through a tap skips to its end.
  isComplete_ = true;
  JumpToEnd(animator_.Get(), AnimationNameStart);
  if (soundData_) soundData_->Stop();
}

// ---- HiddenTreasureReleaseAnimation ----

HiddenTreasureReleaseAnimation* HiddenTreasureReleaseAnimation::Create(GameObject* parent, GameObject* dialogParent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "HiddenTreasureReleaseAnimation").Box({4000, 4000});
  root.AddImage({}, {0, 0, 0, 0.75f});
  auto* a = root.Object().AddComponent<HiddenTreasureReleaseAnimation>();
  a->button_ = root.Object().AddComponent<platform::ui::Button>();
  root.AddAnimator(ControllerName, true);
  a->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  platform::ui::Node view = root.Child("View").Box({800, 700}, {0, 120});
  a->categoryText_ = Label(view, "CategoryText", {760, 50}, {0, 260}, 32);
  a->nameText_ = Label(view, "NameText", {760, 60}, {0, 200}, 44);
  view.Child("IconImage").Box({200, 200}, {0, 40}).AddImage().Into(a->iconImage_);
  a->skillText_ = Label(view, "SkillText", {760, 120}, {0, -140}, 28);
  // Kept as the hero's second place: the holder waits inside it and runs beside it, under its
  // parent.
  a->dialogParent_ = dialogParent;
  // The hero view in its holder; the holder moves between the two places of the hero.
  platform::ui::Node holder = platform::ui::Node::Under(dialogParent != nullptr ? dialogParent->Parent() : parent,
                                                        "HeroHolder")
                                  .Box({300, 300}, {0, HolderY});
  platform::ui::Node hero = holder.Child("HeroAnimation").Fill();
  auto* rig = hero.Object().AddComponent<platform::rig::SkeletonGraphic>();
  rig->SetRaycastTarget(false);
  auto* view3 = hero.Object().AddComponent<CharacterRigGraphic>();
  // The view drives the skeleton graphic made on the same object, so it has to be given the
  // graphic before Initialize updates the rig.
  view3->SetRigGraphic(rig);
  a->heroAnimation_ = view3;
  a->heroHolder_ = &holder.Object();
  holder.Object().SetActive(false);
  root.Object().SetActive(false);
  return a;
}

// Moves the hero to another parent and sets both its height and its depth. First among the
// siblings means drawn behind them, last means in front. Without a holder or a parent nothing
// moves.
void HiddenTreasureReleaseAnimation::PlaceHolder(GameObject* parent, float y, bool first) {
  GameObject* holder = heroHolder_.Get();
  if (holder == nullptr || parent == nullptr) return;
  holder->SetParent(parent, false);
  if (first)
    holder->SetAsFirstSibling();
  else
    holder->SetAsLastSibling();
  if (auto* rt = holder->GetComponent<platform::ui::RectTransform>()) rt->SetAnchoredPosition({0, y});
}

// Must run before the first ReleaseAnimation: it gives the hero view the costume state, connects
// the tap and puts the holder at its running place beside the dialog parent.
void HiddenTreasureReleaseAnimation::Initialize(CostumeStatusController& costumeStatusController) {
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) {
    hero->Initialize(costumeStatusController);
    hero->ForceRigUpdate();
  }
  if (platform::ui::Button* button = button_.Get()) {
    Handle<HiddenTreasureReleaseAnimation> self(this);
    button->OnClick().Clear();
    button->OnClick().Connect([self] {
      if (HiddenTreasureReleaseAnimation* a = self.Get()) a->OnTap();
    });
  }
  // Without a dialog parent the holder stays where Create put it, and the later moves do nothing
  // either.
  if (GameObject* parent = dialogParent_.Get()) PlaceHolder(parent->Parent(), HolderY, false);
}

// Starts from the beginning whatever state the last run was left in. The hero runs through the
// start, waits from the animation's event or a skipping tap on, and is put away at the end.
void HiddenTreasureReleaseAnimation::ReleaseAnimation(const HiddenTreasureStatusData& treasure,
                                                      std::function<void()> onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
  animationType_ = AnimationType::Start;
  if (GameObject* holder = heroHolder_.Get()) {
    holder->SetActive(true);
    // Raised after the animation's own object, so that when both share a parent the hero stands in
    // front of the dark back rather than behind it.
    holder->SetAsLastSibling();
  }
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) hero->SetAnimation(CharacterRigGraphic::AnimationType::Run, true);
  soundData_ = PlayKept(SeDefine::GetHiddenTreasure);
  if (TextEx* t = categoryText_.Get()) t->SetText(TreasureCategoryName(treasure.Group()));
  if (TextEx* t = nameText_.Get()) t->SetText(treasure.Name());
  if (TextEx* t = skillText_.Get()) {
    const auto& skills = treasure.HiddenTreasureSkillDataList();
    // The first skill's request text serves as a format, with the treasure's skill text filled in
    // for its placeholder. Without skills the format is the bare placeholder, which yields the
    // skill text unchanged.
    const std::string request =
        skills.empty() ? std::string("{0}") : skills.front()->GetRequestFormatText(SkillData::ValueColor);
    t->SetRichText(platform::l10n::Format(request, treasure.SkillText()));
  }
  SetIcon(iconImage_.Get(), treasure);
  if (platform::ui::Animator* a = animator_.Get()) {
    a->Play(AnimationNameStart, 0, 0);
    a->Update(0);
  }
}

bool HiddenTreasureReleaseAnimation::StateDone(const char* state) const { return AnimatorDone(animator_.Get(), state); }

// Moves through Start, Stay and End. Start turns into Stay by itself once played through, Stay
// lasts until a tap, and End cleans up when its animation is over.
void HiddenTreasureReleaseAnimation::Update() {
  if (animationType_ == AnimationType::Start && StateDone(AnimationNameStart)) {
    animationType_ = AnimationType::Stay;
  } else if (animationType_ == AnimationType::End && StateDone(AnimationNameEnd)) {
    // The hero goes back to the running place and is hidden, since the wait may have moved it into
    // the dialog parent, where the next run would start from the wrong spot.
    if (GameObject* parent = dialogParent_.Get()) PlaceHolder(parent->Parent(), HolderY, false);
    if (GameObject* holder = heroHolder_.Get()) holder->SetActive(false);
    GetGameObject().SetActive(false);
    // State and callback are reset before the callback is called, so it can start the next release
    // at once and the new run is not overwritten on return.
    animationType_ = AnimationType::Start;
    std::function<void()> run = std::move(onCloseAction_);
    onCloseAction_ = nullptr;
    if (run) run();
  }
}

void HiddenTreasureReleaseAnimation::OnTap() {
  switch (animationType_) {
    case AnimationType::Stay:
      animationType_ = AnimationType::End;
      if (platform::ui::Animator* a = animator_.Get()) {
        a->Play(AnimationNameEnd, 0, 0);
        a->Update(0);
      }
      break;
    // Skipping jumps over the rest of the start, so the change to the waiting hero is made here
    // instead of being left to the animation event. Should the event have come already, the same
    // place and pose are merely set again.
    case AnimationType::Start:
      animationType_ = AnimationType::Stay;
      JumpToEnd(animator_.Get(), AnimationNameStart);
      PlayWaitAnimation();
      if (soundData_) soundData_->Stop();
      break;
    // The end is already playing; another tap must not restart it or run the callback twice.
    case AnimationType::End:
      break;
  }
}

// Reached by two ways, the event in the start animation and a tap that skips it. The hero moves
// into the dialog parent as its first child, and so stands behind the dialog's other contents.
void HiddenTreasureReleaseAnimation::PlayWaitAnimation() {
  PlaceHolder(dialogParent_.Get(), WaitY, true);
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) hero->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
}

// True tells the sender that the event was handled here; an event of another name is left alone
// and gives false.
bool HiddenTreasureReleaseAnimation::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != Data::HeroScreensAnimators::PlayWaitAnimationEvent) return false;
  PlayWaitAnimation();
  return true;
}

// ---- HiddenTreasureDialog ----

HiddenTreasureDialog* HiddenTreasureDialog::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "HiddenTreasureDialog", {960, 1100});
  auto* d = frame.root.Object().AddComponent<HiddenTreasureDialog>();
  d->noticeDialog_ = noticeDialog;
  d->nameText_ = frame.titleText;
  platform::ui::Node body = frame.body;
  // The texts are light, as on the treasure screens' dark paper.
  body.Child("Back").Fill().AddImage({}, {0.13f, 0.11f, 0.18f, 1}).Object().SetAsFirstSibling();
  d->categoryText_ = Label(body, "CategoryText", {400, 44}, {-200, 480}, 30);
  Label(body, "SetNowText", {200, 40}, {330, 480}, 26)->SetText(Common::SetNow());
  d->setNowText_ = body.Object().FindChild("SetNowText");
  platform::ui::Node row = body.Child("ButtonParent").Box({900, 150}, {0, 360});
  row.Row(16);
  d->buttonParent_ = &row.Object();
  body.Child("HiddenTreasureImage").Box({200, 200}, {-300, 170}).AddImage().Into(d->hiddenTreasureImage_);
  d->hiddenTreasureLevelText_ = Label(body, "HiddenTreasureLevelText", {400, 50}, {100, 230}, 34);
  platform::ui::Node limit = body.Child("LimitBreak").Box({120, 44}, {100, 170}).AddImage({}, {0.8f, 0.3f, 0.1f, 1});
  // As on the select buttons, the label's parent is the marker that gets hidden while there has
  // been no limit break.
  d->hiddenTreasureLimitBreakText_ = Label(limit, "HiddenTreasureLimitBreakText", {120, 44}, {0, 0}, 26);
  platform::ui::Node fragments = body.Child("Fragments").Box({400, 50}, {200, 100});
  fragments.Child("FragmentIcon").Box({44, 44}, {-170, 0}).AddImage().Into(d->hiddenTreasureFragmentIcon_);
  d->hiddenTreasureFragmentCountText_ = Label(fragments, "HiddenTreasureFragmentCountText", {300, 44}, {30, 0}, 28);
  d->skillRequest_ = SkillRequest::Create(&body.Object(), SkillRequest::DialogAchieveCheckBoxSprite,
                                          SkillRequest::DialogNotAchieveCheckBoxSprite);
  if (auto* rt = d->skillRequest_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({0, 0});
  TextEx* detail = nullptr;
  body.Child("SkillDetailText").Box({880, 200}, {0, -160}).With<SkillText>().Into(d->skillDetailText_);
  detail = d->skillDetailText_.Get();
  detail->SetFontSize(26);

  platform::ui::Node buttons = body.Child("Buttons").Box({880, 120}, {0, -400});
  SelectStatusButton* levelUp = SelectStatusButton::Create("LevelUpButton", &buttons.Object());
  platform::ui::Node(levelUp->GetGameObject()).Box({400, 110}, {-220, 0});
  // The order is fixed by the look constants at the top: level up, lacking, limit break, limit
  // break impossible.
  levelUp->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                               {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                               {"Button/LimitBreak", {1, 1, 1, 1}, ""},
                               {"Button/LimitBreakImpossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"}};
  d->hiddenTreasureFragmentUseCountText_ =
      Label(platform::ui::Node(levelUp->GetGameObject()), "FragmentUseCountText", {400, 36}, {0, -36}, 24);
  // Same size and place as the level-up button and created after it, so it lies over that button
  // when shown, with the unmet term written on it.
  platform::ui::Node cover = buttons.Child("LimitBreakTermCover").Box({400, 110}, {-220, 0}).AddImage({}, {0, 0, 0, 0.7f});
  d->limitBreakTermCover_ = &cover.Object();
  d->limitBreakTermText_ = Label(cover, "LimitBreakTermText", {390, 100}, {0, 0}, 22);
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &buttons.Object());
  platform::ui::Node(equip->GetGameObject()).Box({400, 110}, {220, 0});
  equip->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                             {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                             {"Button/Remove", {1, 1, 1, 1}, ""}};
  d->levelUpButton_ = levelUp;
  d->equipButton_ = equip;
  CommonButton* left = CommonButton::Create("LeftArrowButton", &frame.root.Object());
  // Anchor and pivot share the left edge, so the arrow keeps 40 units of distance from it at
  // whatever width the frame has; the right arrow mirrors this.
  platform::ui::Node(left->GetGameObject()).Box({90, 140}, {40, 0}, {0, 0.5f}).Pivot({0, 0.5f});
  left->SetText("<");
  CommonButton* right = CommonButton::Create("RightArrowButton", &frame.root.Object());
  platform::ui::Node(right->GetGameObject()).Box({90, 140}, {-40, 0}, {1, 0.5f}).Pivot({1, 0.5f});
  right->SetText(">");
  d->leftArrowButton_ = left;
  d->rightArrowButton_ = right;
  // Created after the body and the arrows, so it covers them while it plays.
  d->hiddenTreasureAnimation_ = HiddenTreasureLimitBreakAnimation::Create(&frame.root.Object());
  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  return d;
}

// The controller and the fragment item hold callbacks made by this dialog; they are taken back
// here, so both must still exist at this point.
HiddenTreasureDialog::~HiddenTreasureDialog() {
  for (auto& release : releases_) release();
}

// Takes the state the dialog works on and connects the buttons. It has to come before OpenGroup,
// which returns without a controller or a fragment item. discountStatus may be null, which means
// there is no discount.
void HiddenTreasureDialog::Initialize(HiddenTreasureStatusController& controller, ItemStatusData& itemStatusData,
                                      SpecialStatusData* discountStatus) {
  // Undoes the subscriptions of an earlier call first, so that a new controller or item replaces
  // the old one and changes are not handled twice.
  for (auto& release : releases_) release();
  releases_.clear();
  controller_ = &controller;
  itemStatusData_ = &itemStatusData;
  discountStatus_ = discountStatus;
  Handle<HiddenTreasureDialog> self(this);
  if (SelectStatusButton* levelUp = levelUpButton_.Get()) {
    levelUp->SetClick([self] {
      if (HiddenTreasureDialog* d = self.Get()) d->LevelUp();
    });
    // The standard long press: after 0.3 s, then every 0.04 s while held and enabled.
    levelUp->SetPress(
        [self] {
          if (HiddenTreasureDialog* d = self.Get()) d->LevelUp();
        },
        true);
  }
  if (SelectStatusButton* equip = equipButton_.Get())
    equip->SetClick([self] {
      if (HiddenTreasureDialog* d = self.Get()) d->Equip();
    });
  if (HiddenTreasureLimitBreakAnimation* a = hiddenTreasureAnimation_.Get()) a->Initialize();
  SetHiddenTreasureFragmentIcon();
  const int64_t rate = controller.OnChangeHiddenTreasureFragmentRate.Add([self] {
    HiddenTreasureDialog* d = self.Get();
    if (d == nullptr) return;
    // The icon is changed even while the dialog is closed, because OpenGroup does not set it. The
    // cost on the button can wait, as opening works it out anew.
    d->SetHiddenTreasureFragmentIcon();
    if (d->GetGameObject().ActiveSelf()) d->LevelUpButtonUpdate();
  });
  HiddenTreasureStatusController* c = &controller;
  releases_.push_back([c, rate] { c->OnChangeHiddenTreasureFragmentRate.Remove(rate); });
  if (CommonButton* right = rightArrowButton_.Get())
    right->SetClick([self] {
      if (HiddenTreasureDialog* d = self.Get()) d->GotoGroup(true);
    });
  if (CommonButton* left = leftArrowButton_.Get())
    left->SetClick([self] {
      if (HiddenTreasureDialog* d = self.Get()) d->GotoGroup(false);
    });
  const int64_t quantity = itemStatusData.OnChangeGameQuantityCallback.Add([self] {
    HiddenTreasureDialog* d = self.Get();
    // Changes that arrive while the dialog is closed are dropped; OpenGroup reads the quantity
    // again and redoes these same three updates.
    if (d == nullptr || !d->GetGameObject().ActiveSelf()) return;
    d->UpdateHiddenTreasureFragmentCount();
    d->LevelUpButtonUpdate();
    d->SetButtonData();
  });
  ItemStatusData* item = &itemStatusData;
  releases_.push_back([item, quantity] { item->OnChangeGameQuantityCallback.Remove(quantity); });
}

// Collects plain pointers in the controller's order, so a position in this list is also the
// position of the button in the row. The controller keeps ownership.
std::vector<HiddenTreasureStatusData*> HiddenTreasureDialog::GroupTreasures(int group) const {
  std::vector<HiddenTreasureStatusData*> list;
  if (controller_ == nullptr) return list;
  for (const auto& t : controller_->HiddenTreasureStatusDataList())
    if (t->Group() == group) list.push_back(t.get());
  return list;
}

// Serves both the first opening and the paging by arrows. The list and the buttons are made ready
// before SetData selects, since selecting reads both, and the button data comes last.
void HiddenTreasureDialog::OpenGroup(int group) {
  if (controller_ == nullptr || itemStatusData_ == nullptr) return;
  group_ = group;
  // Opens only when not already open, so paging does not open the dialog again. It has to come
  // before the buttons get their data, because a button outside an active hierarchy skips its
  // arrow.
  if (!GetGameObject().ActiveSelf() || !IsOpen()) OpenDialog();
  hiddenTreasureStatusDataList_ = GroupTreasures(group);
  Handle<HiddenTreasureDialog> self(this);
  // The row grows to the largest group seen and is then reused. Going from a group of five to one
  // of three keeps five buttons and hides the last two.
  while (buttons_.size() < hiddenTreasureStatusDataList_.size()) {
    const int index = static_cast<int>(buttons_.size());
    auto* button = HiddenTreasureSelectEquipButton::Create("HiddenTreasureSelectEquipButton" + std::to_string(index),
                                                           buttonParent_.Get());
    button->Initialize(*itemStatusData_);
    // The tap carries the position and not the treasure, so the same button selects correctly
    // whichever group is being shown.
    button->SetClick([self, index] {
      if (HiddenTreasureDialog* d = self.Get()) d->SetData(index);
    });
    buttons_.emplace_back(button);
  }
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (HiddenTreasureSelectEquipButton* b = buttons_[i].Get()) {
      b->GetGameObject().SetActive(i < hiddenTreasureStatusDataList_.size());
      // Clears marks left by the group shown before, as the new selection can fall on another
      // button.
      b->SetSelect(false);
    }
  // Starts on the equipped treasure, or on the first if none is equipped. If several of the group
  // were equipped, the last one in the row would be taken.
  int worn = 0;
  const auto& equipped = controller_->EquipDataList();
  for (size_t i = 0; i < hiddenTreasureStatusDataList_.size(); ++i)
    if (std::find(equipped.begin(), equipped.end(), hiddenTreasureStatusDataList_[i]) != equipped.end())
      worn = static_cast<int>(i);
  // The old index belonged to the previous group and its cover has just been cleared, so SetData
  // should find no earlier selection to undo.
  selectIndex_ = -1;
  SetData(worn);
  UpdateHiddenTreasureFragmentCount();
  LevelUpButtonUpdate();
  SetButtonData();
}

void HiddenTreasureDialog::SetData(int index) {
  // An index outside the group is ignored and the present selection stays as it is.
  if (index < 0 || index >= static_cast<int>(hiddenTreasureStatusDataList_.size()) || controller_ == nullptr) return;
  // The old cover is removed before the index changes, so one button at a time is marked. Tapping
  // the selected button again clears the mark and sets it anew.
  if (selectIndex_ >= 0 && selectIndex_ < static_cast<int>(buttons_.size()))
    if (HiddenTreasureSelectEquipButton* b = buttons_[static_cast<size_t>(selectIndex_)].Get()) b->SetSelect(false);
  selectIndex_ = index;
  selectData_ = hiddenTreasureStatusDataList_[static_cast<size_t>(index)];
  if (index < static_cast<int>(buttons_.size()))
    if (HiddenTreasureSelectEquipButton* b = buttons_[static_cast<size_t>(index)].Get()) b->SetSelect(true);
  if (TextEx* category = categoryText_.Get()) category->SetText(TreasureCategoryName(group_));
  if (TextEx* name = nameText_.Get()) name->SetText(selectData_->Name());
  const auto& equipped = controller_->EquipDataList();
  // Equipped is tested by pointer: the equip list and the group list refer to the same treasure
  // objects of the controller.
  if (GameObject* now = setNowText_.Get())
    now->SetActive(std::find(equipped.begin(), equipped.end(), selectData_) != equipped.end());
  SetIcon(hiddenTreasureImage_.Get(), *selectData_);
  UpdateData();
  LevelUpButtonUpdate();
  EquipButtonUpdate();
}

// Redraws the selected treasure's own values, without cost or buttons, which have updates of their
// own. Callers run it after a change, as nothing here follows the treasure by itself.
void HiddenTreasureDialog::UpdateData() {
  const HiddenTreasureStatusData* t = selectData_;
  if (t == nullptr) return;
  if (TextEx* level = hiddenTreasureLevelText_.Get()) {
    std::string text = Define::SizeHtmlText(Common::Lv(), kLevelSize) + std::to_string(t->Level());
    // An added level follows in smaller type and turns the whole text yellow: level 30 with 5
    // added reads 30 (+5) after the level prefix. With nothing added the bracket is left out.
    if (t->AddLevel() > 0)
      text += " " + Define::SizeHtmlTextPercent(platform::l10n::Format("(+{0})", t->AddLevel()), kAddLevelPercent);
    level->SetRichText(text);
    level->SetColor(t->AddLevel() > 0 ? ColorDefine::Yellow2 : kWhite);
    level->GetGameObject().SetActive(t->Has());
  }
  if (TextEx* limit = hiddenTreasureLimitBreakText_.Get()) {
    limit->SetText(std::to_string(t->LimitBreak()));
    if (GameObject* marker = limit->GetGameObject().Parent()) marker->SetActive(t->LimitBreak() > 0);
  }
  if (SkillRequest* request = skillRequest_.Get()) {
    const auto& contents = t->SkillContentList();
    // Only the first content is shown. Without one the request view is hidden, so that it does not
    // keep the conditions of the treasure selected before.
    request->GetGameObject().SetActive(!contents.empty() && contents.front() != nullptr);
    if (!contents.empty() && contents.front() != nullptr) request->SetData(*contents.front());
  }
  if (SkillText* detail = skillDetailText_.Get()) detail->SetRichText(t->SkillText());
}

bool HiddenTreasureDialog::IsDiscount() const { return discountStatus_ != nullptr && discountStatus_->IsActive(); }

void HiddenTreasureDialog::SetCostText(const NumeralEx& cost, bool affordable) {
  TextEx* text = hiddenTreasureFragmentUseCountText_.Get();
  if (text == nullptr) return;
  text->SetText(NumberUnit::ToReadableString(cost, false, false));
  // Lacking fragments win over the discount: the cost is red if it can't be paid, yellow if it can
  // and a discount is active, and white otherwise.
  text->SetColor(!affordable ? ColorDefine::Red : (IsDiscount() ? ColorDefine::Yellow2 : kWhite));
}

// Sorts the selected treasure into one of four cases, each returning on its own: not owned, below
// its maximum level, out of limit breaks, or ready for the next break. It reads the list of the
// group on display, so that list must be set beforehand.
void HiddenTreasureDialog::LevelUpButtonUpdate() {
  SelectStatusButton* button = levelUpButton_.Get();
  GameObject* cover = limitBreakTermCover_.Get();
  const HiddenTreasureStatusData* t = selectData_;
  if (button == nullptr || t == nullptr) return;
  const NumeralEx held = Held(itemStatusData_);
  // Button and cover are switched together, so a cover from the case shown before can't remain
  // over the button.
  auto show = [&](bool buttonShown, bool coverShown) {
    button->GetGameObject().SetActive(buttonShown);
    if (cover != nullptr) cover->SetActive(coverShown);
  };
  if (!t->Has()) {
    button->SetText(Common::LevelUp());
    show(false, false);
    return;
  }
  if (!t->IsMaxLevel()) {
    const bool affordable = t->Fragment() <= held;
    button->SetText(Common::LevelUp());
    show(true, false);
    button->SetStatus(affordable ? kLevelUpLook : kLevelUpLackLook, true, affordable);
    SetCostText(t->Fragment(), affordable);
    return;
  }
  // Nothing is left to buy, so the button disappears altogether; the cost text sits on it and goes
  // too.
  if (t->LimitBreak() >= HiddenTreasureStatusData::MaxLimitBreakCount) {
    show(false, false);
    return;
  }
  const bool affordable = t->LimitBreakFragment() <= held;
  button->SetText(Common::LimitBreak());
  bool allowed = true;
  // A break is open only when each treasure of the group has reached this one's maximum level.
  // With a maximum of 50, levels 50, 50 and 49 keep it closed, and 50, 50 and 62 open it. The
  // treasure itself passes, being at its maximum.
  for (const HiddenTreasureStatusData* other : hiddenTreasureStatusDataList_)
    if (other->Level() < t->MaxLevel()) allowed = false;
  if (allowed) {
    show(true, false);
    button->SetStatus(affordable ? kLimitBreakLook : kLimitBreakImpossibleLook, true, affordable);
  } else {
    show(true, true);
    if (TextEx* term = limitBreakTermText_.Get())
      term->SetText(platform::l10n::Format(Common::HiddenTreasureLimitBreakTerm(), TreasureCategoryName(group_),
                                           t->Level()));
    button->SetStatus(kLimitBreakImpossibleLook, false, false);
  }
  // The cost is written in the covered case as well, so it is already right when the term is met.
  SetCostText(t->LimitBreakFragment(), affordable);
}

void HiddenTreasureDialog::EquipButtonUpdate() {
  SelectStatusButton* button = equipButton_.Get();
  const HiddenTreasureStatusData* t = selectData_;
  if (button == nullptr || t == nullptr || controller_ == nullptr) return;
  const auto& equipped = controller_->EquipDataList();
  const bool worn = std::find(equipped.begin(), equipped.end(), t) != equipped.end();
  if (t->Has() && worn) {
    button->SetText(Common::Remove());
    button->SetStatus(kRemoveLook, true, false);
  } else if (t->Has()) {
    button->SetText(Common::Set());
    button->SetStatus(kSetLook, true, false);
  } else {
    // Keeps the wording of the set button but with the look for a treasure that is not owned, so
    // the button holds its place while paging.
    button->SetText(Common::Set());
    button->SetStatus(kNotOwnedLook, false, false);
  }
}

// Hands each visible button its treasure and equip mark. The loop stops at the shorter of the two
// lists, as the row can hold hidden spare buttons from a larger group.
void HiddenTreasureDialog::SetButtonData() {
  if (controller_ == nullptr) return;
  const auto& equipped = controller_->EquipDataList();
  for (size_t i = 0; i < hiddenTreasureStatusDataList_.size() && i < buttons_.size(); ++i)
    if (HiddenTreasureSelectEquipButton* b = buttons_[i].Get()) {
      HiddenTreasureStatusData* t = hiddenTreasureStatusDataList_[i];
      b->SetData(t, std::find(equipped.begin(), equipped.end(), t) != equipped.end());
    }
}

void HiddenTreasureDialog::UpdateHiddenTreasureFragmentCount() {
  if (TextEx* text = hiddenTreasureFragmentCountText_.Get(); text != nullptr && itemStatusData_ != nullptr)
    text->SetText(itemStatusData_->QuantityText());
}

void HiddenTreasureDialog::SetHiddenTreasureFragmentIcon() {
  platform::ui::Image* icon = hiddenTreasureFragmentIcon_.Get();
  if (icon == nullptr) return;
  // While a discount is active the icon is that of the discount item, though the count beside it
  // is still read from the fragment item. The casts give both branches the same pointer type.
  const IItemStatusData* source = IsDiscount() ? static_cast<const IItemStatusData*>(discountStatus_)
                                               : static_cast<const IItemStatusData*>(itemStatusData_);
  icon->SetSprite(source != nullptr && source->IconSprite() ? source->IconSprite()->Key() : std::string());
}

bool HiddenTreasureDialog::IsAnimation() const {
  HiddenTreasureLimitBreakAnimation* a = hiddenTreasureAnimation_.Get();
  // The animation object is active just as long as it plays, since its Update hides it after the
  // end, so no flag of its own is needed.
  return a != nullptr && a->GetGameObject().ActiveSelf();
}

// Acts as if the finger had left the button, which stops the repeat of a long press, and puts the
// overlay's cover up for a frame against a further tap. Without an overlay manager that second
// part is dropped.
void HiddenTreasureDialog::EndHold() {
  if (SelectStatusButton* button = levelUpButton_.Get()) {
    platform::ui::PointerEventData e;
    button->OnPointerExit(e);
  }
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCoverOneFrame(this);
}

// Called by a tap and by each repeat of a long press, so it checks ownership, level and cost
// afresh each time. The payment comes before the gain, and a refused payment ends the call with
// nothing raised.
void HiddenTreasureDialog::LevelUp() {
  HiddenTreasureStatusData* t = selectData_;
  if (t == nullptr || itemStatusData_ == nullptr || !t->Has()) return;
  const NumeralEx held = Held(itemStatusData_);
  auto lacking = [this] {
    PlayUISound(SeDefine::CommonButtonBeep);
    if (NoticeDialog* notice = noticeDialog_.Get())
      notice->OpenDialog(NoticeDialog::NoticeDialogType::HiddenTreasureFragmentLacking);
  };
  if (t->IsMaxLevel()) {
    if (t->LimitBreak() >= HiddenTreasureStatusData::MaxLimitBreakCount) return;
    const NumeralEx cost = t->LimitBreakFragment();
    // Paying with the exact amount is allowed: 50 held against a cost of 50 goes through and
    // leaves nothing. Otherwise the player hears the beep and gets the notice, and the treasure
    // stays as it was.
    if (!(cost <= held)) {
      lacking();
      return;
    }
    // A limit break is its own press: a hold that reaches one ends with it.
    EndHold();
    if (!itemStatusData_->Use(cost)) return;
    t->LimitBreakUp();
    // Started after LimitBreakUp, since the view derives the old count and maximum from the new
    // ones. There is no callback because the dialog beneath is refreshed right here.
    if (HiddenTreasureLimitBreakAnimation* a = hiddenTreasureAnimation_.Get()) a->LimitBreakAnimation(*t, nullptr);
    LevelUpButtonUpdate();
    SetButtonData();
    UpdateData();
    return;
  }
  const NumeralEx cost = t->Fragment();
  if (!(cost <= held)) {
    lacking();
    return;
  }
  if (!itemStatusData_->Use(cost)) return;
  PlayUISound(SeDefine::ComradeLevelUp);
  t->LevelUp();
  // Refreshed after the level has changed, as the next cost, the arrows and the level text all
  // depend on it.
  LevelUpButtonUpdate();
  SetButtonData();
  UpdateData();
  // At the maximum the button turns into the limit break; a hold must not roll on into it.
  if (t->IsMaxLevel()) EndHold();
}

// One button both equips and removes, depending on whether the selected treasure is in the equip
// list at the moment of the tap.
void HiddenTreasureDialog::Equip() {
  HiddenTreasureStatusData* t = selectData_;
  if (t == nullptr || controller_ == nullptr) return;
  const auto& equipped = controller_->EquipDataList();
  if (std::find(equipped.begin(), equipped.end(), t) != equipped.end()) {
    controller_->RemoveEquipId(t->Id());
    if (GameObject* now = setNowText_.Get()) now->SetActive(false);
  } else {
    // The controller decides and its answer sets the mark, so a refused treasure is not shown as
    // equipped.
    const bool worn = controller_->SetEquipId(t->Id());
    if (GameObject* now = setNowText_.Get()) now->SetActive(worn);
  }
  // The texts, the equip button and the row are all redone, because equipping can also change the
  // mark on another treasure's button.
  UpdateData();
  EquipButtonUpdate();
  SetButtonData();
}

// Steps to the neighbouring group number and wraps round at the ends. With groups 1 to 3, right
// from 3 looks for 4, finds none and opens 1; left from 1 looks for 0 and opens 3. This takes the
// group numbers to run without gaps.
void HiddenTreasureDialog::GotoGroup(bool right) {
  if (controller_ == nullptr) return;
  // The set drops the repeats, as several treasures share a group, and sorts the numbers, so its
  // first and last entries are the two ends for wrapping.
  std::set<int> groups;
  for (const auto& t : controller_->HiddenTreasureStatusDataList()) groups.insert(t->Group());
  if (groups.empty()) return;
  const int next = group_ + (right ? 1 : -1);
  if (groups.count(next) != 0)
    OpenGroup(next);
  else
    OpenGroup(right ? *groups.begin() : *groups.rbegin());
}

// Closing the dialog in the middle of a limit break also hides the animation, so the next opening
// does not begin under it and IsAnimation is false again. Its end is then not played and its
// callback does not run.
void HiddenTreasureDialog::OnDisable() {
  BaseDialog::OnDisable();
  if (HiddenTreasureLimitBreakAnimation* a = hiddenTreasureAnimation_.Get()) a->GetGameObject().SetActive(false);
}

}  // namespace Orvane::MainGame::UIHeroStatus

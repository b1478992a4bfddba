/*
 * Runs one cell of a reward reveal from waiting, through its animation and shake, to rest. Stay
 * parks the cell; StartAnimation fills it and plays the animator, whose events call Vibration or
 * RareAnimationSe; the shake ends in EndVibration, which settles the cell and reports back;
 * StartAddAnimation then plays the overlay for a limit break or a changed item. The SetData that
 * takes added item data jumps to the resting state from any of these points. Initialize has to
 * come before StartAnimation, because it connects the animator's events and without them no shake
 * starts. The item itself is held by the inner count icon, so rarity is read back from there.
 */
#include "ui/rewards/GetDirectionItemIcon.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "shell/AnimatorCallback.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/IItemStatusData.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;

namespace {

// Raycasts are off so that a decorative layer does not take taps meant for the cell's button.
platform::ui::Image* Layer(GameObject* parent, const std::string& name, Vector2 size, platform::engine::Color color) {
  auto* image = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta(size);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Puts the animator and its callback on the same object and links them; callers keep the callback
// and play states through it.
AnimatorCallback* Animated(GameObject& go, const char* controller) {
  auto* animator = go.AddComponent<platform::ui::Animator>();
  animator->SetController(platform::ui::Node::Controller(controller));
  auto* callback = go.AddComponent<AnimatorCallback>();
  callback->SetAnimator(animator);
  return callback;
}

TextEx* Label(GameObject* parent, const std::string& name, Vector2 size, float fontSize) {
  auto* text = GameObject::Create(name, parent)->AddComponent<TextEx>();
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->LabelRect().SetSizeDelta(size);
  text->SetFontSize(fontSize);
  return text;
}

// Finds the first option of type T by dynamic_cast, or null when there is no data or no such
// option. The result belongs to the data, so use it while that is held.
template <typename T>
const T* Note(const AddedItemData* data) {
  if (data == nullptr) return nullptr;
  for (const auto& option : data->AddedItemDataOptionList())
    if (auto* found = dynamic_cast<const T*>(option.get())) return found;
  return nullptr;
}

// Compares enum values, so it depends on RarityType being declared in rising order. No item counts
// as not rare.
bool RareOrBetter(const IItemStatusData* item) {
  return item != nullptr && static_cast<int>(item->Rarity()) >= static_cast<int>(RarityType::Rare);
}

}  // namespace

// Creation order is drawing order: the sunbursts and back image lie behind the icon, the white
// cover and type badge over it, and the button comes last so that it is on top for taps. Sizes are
// fractions of `size`, so a cell of any size keeps its proportions.
GetDirectionItemIcon* GetDirectionItemIcon::BuildOn(GameObject& go, float size) {
  go.GetOrAddComponent<platform::ui::RectTransform>()->SetSizeDelta({size, size});
  GetDirectionItemIcon* cell = nullptr;
  auto* sunBurstNoneMask = Layer(&go, "SunBurstNoneMask", {size * 1.6f, size * 1.6f}, {1, 0.9f, 0.5f, 0.5f});
  auto* sunBurst = Layer(&go, "SunBurst", {size * 1.3f, size * 1.3f}, {1, 0.85f, 0.4f, 0.6f});
  sunBurst->SetSprite("Effect/SunBurst");
  sunBurstNoneMask->SetSprite("Effect/SunBurst");
  auto* backImage = Layer(&go, "BackImage", {size * 0.9f, size * 0.9f}, {1, 1, 1, 1});
  GameObject* iconObject = GameObject::Create("ItemCountIcon", &go);
  ItemCountIcon* icon = ItemCountIcon::BuildOn(*iconObject, size * 0.86f);
  // The reveal's own button takes the taps.
  if (CommonScrollButton* inner = icon->GetCommonScrollButton()) inner->GetGameObject().SetActive(false);
  // Starts with alpha 0, so the cover does not show over the icon yet.
  auto* whiteCover = Layer(&go, "WhiteCover", {size * 0.86f, size * 0.86f}, {1, 1, 1, 0});
  auto* typeIcon = Layer(&go, "TypeIcon", {size * 0.28f, size * 0.28f}, {1, 1, 1, 1});
  // Up and left of the centre: for a size of 150 the badge is 42 across and sits at (-54, 54).
  typeIcon->GetRectTransform().SetAnchoredPosition({-size * 0.36f, size * 0.36f});

  GameObject* limitBreak = GameObject::Create("LimitBreak", &go);
  limitBreak->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size, size * 0.3f});
  limitBreak->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, -size * 0.55f});
  TextEx* limitBreakText = Label(limitBreak, "Text", {size, size * 0.3f}, size * 0.22f);
  GameObject* changeItem = GameObject::Create("ChangeItem", &go);
  changeItem->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size * 0.5f, size * 0.5f});
  changeItem->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({size * 0.3f, -size * 0.3f});
  auto* changeIcon = Layer(changeItem, "Icon", {size * 0.4f, size * 0.4f}, {1, 1, 1, 1});
  TextEx* changeCount = Label(changeItem, "Count", {size * 0.5f, size * 0.2f}, size * 0.16f);

  auto* button = CommonButton::Create<CommonScrollButton>("Button", &go);
  // Clears the picture but leaves the image component on, so it can still receive taps.
  if (auto* back = button->GetGameObject().GetComponent<platform::ui::Image>()) back->SetColor({1, 1, 1, 0});
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    // Anchors on opposite corners with no extra size make the button cover the whole cell and
    // follow its size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
  }
  AnimatorCallback* animator = Animated(go, ControllerName);
  AnimatorCallback* limitBreakAnimation = Animated(*limitBreak, LimitBreakControllerName);
  AnimatorCallback* changeItemAnimation = Animated(*changeItem, ChangeItemControllerName);
  cell = go.AddComponent<GetDirectionItemIcon>();
  cell->button_ = button;
  cell->animator_ = animator;
  cell->itemCountIcon_ = icon;
  cell->whiteCover_ = whiteCover;
  cell->sunBurst_ = sunBurst;
  cell->sunBurstNoneMask_ = sunBurstNoneMask;
  cell->backImage_ = backImage;
  cell->typeIconImage_ = typeIcon;
  cell->limitBreakAnimation_ = limitBreakAnimation;
  cell->limitBreakText_ = limitBreakText;
  cell->changeItemAnimation_ = changeItemAnimation;
  cell->changeItemIcon_ = changeIcon;
  cell->changeItemCountText_ = changeCount;
  // The starting state matches how SetSunburst works: the animated burst is switched by its
  // object, the other burst and the back image by their enabled flag. Mixing the two would leave a
  // layer hidden when SetSunburst turns it on.
  limitBreak->SetActive(false);
  changeItem->SetActive(false);
  sunBurstNoneMask->GetGameObject().SetActive(false);
  sunBurst->SetEnabled(false);
  backImage->SetEnabled(false);
  return cell;
}

void GetDirectionItemIcon::RegisterTemplate(const std::string& name, float size) {
  // Captures size by value, since the lambda is run later, whenever a copy of the template is
  // made.
  platform::ui::Node::RegisterTemplate(name, [size](platform::ui::Node& node) { BuildOn(node.Object(), size); });
}

platform::ui::RectTransform* GetDirectionItemIcon::GetRectTransform() {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

const IItemStatusData* GetDirectionItemIcon::StatusData() const {
  ItemCountIcon* icon = itemCountIcon_.Get();
  return icon ? icon->StatusData() : nullptr;
}

// Takes x and y of the icon's own transform, so the result includes any shake offset at that
// moment. Returns zeros when the icon is gone.
Vector2 GetDirectionItemIcon::ItemIconPosition() const {
  ItemCountIcon* icon = itemCountIcon_.Get();
  if (icon == nullptr) return {};
  const platform::engine::Vector3 p = icon->GetTransform().Position();
  return {p.x, p.y};
}

void GetDirectionItemIcon::Initialize(Action click, platform::ui::ScrollRect* scroll) {
  click_ = std::move(click);
  if (CommonScrollButton* b = button_.Get()) {
    b->SetClick(click_);
    b->SetScroll(scroll);
  }
  if (AnimatorCallback* a = animator_.Get())
    a->SetFunctionCallback([this](int value) {
      // An animator event with value 0 starts the shake; any other value asks for the rare sound.
      if (value == 0)
        Vibration();
      else
        RareAnimationSe();
    });
}

// Parks the cell before its turn: the button is off, any shake is stopped and the overlays of the
// previous item are hidden.
void GetDirectionItemIcon::Stay(int index) {
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(false);
  index_ = index;
  StopVibration();
  if (AnimatorCallback* a = animator_.Get()) {
    a->Play(AnimationNameStay, 0, 0);
    // An update of zero time applies the first pose now instead of on the next animator step, so
    // the old pose does not show for a frame.
    a->AnimationUpdate(0);
  }
  if (AnimatorCallback* o = limitBreakAnimation_.Get()) o->GetGameObject().SetActive(false);
  if (AnimatorCallback* o = changeItemAnimation_.Get()) o->GetGameObject().SetActive(false);
}

void GetDirectionItemIcon::SetCountTextEnabled(bool enabled) {
  if (ItemCountIcon* icon = itemCountIcon_.Get()) icon->SetCountTextEnabled(enabled);
}

// Returns a reference, so kinds without a badge get a static empty string that outlives the call.
const std::string& GetDirectionItemIcon::TypeSprite(int32_t id) const {
  static const std::string none;
  switch (Define::GetItemKind(id)) {
    case ItemKind::Weapon: return weaponTypeSprite_;
    case ItemKind::Armor: return armorTypeSprite_;
    case ItemKind::Common: return itemTypeSprite_;
    case ItemKind::SpecialMove: return specialMoveTypeSprite_;
    case ItemKind::Tactics: return tacticsTypeSprite_;
    case ItemKind::Guardian: return guardianTypeSprite_;
    default: return none;
  }
}

void GetDirectionItemIcon::SetData(const IItemStatusData* item, const Utility::IReadOnlyNumeralEx& textCount) {
  if (ItemCountIcon* icon = itemCountIcon_.Get()) icon->SetData(item, textCount);
  if (platform::ui::Image* badge = typeIconImage_.Get()) badge->SetSprite(item ? TypeSprite(item->Id()) : std::string());
}

// While animating, the pulsing burst shows for every rarity; at rest it is hidden and the still
// burst shows for Rare or better. The back image follows rarity in both cases. Rarity comes from
// the icon, so the item must be set before this is called.
void GetDirectionItemIcon::SetSunburst(bool isAnimation) {
  const bool rare = RareOrBetter(StatusData());
  if (platform::ui::Image* s = sunBurstNoneMask_.Get()) s->GetGameObject().SetActive(isAnimation);
  if (platform::ui::Image* s = sunBurst_.Get()) s->SetEnabled(!isAnimation && rare);
  if (platform::ui::Image* back = backImage_.Get()) {
    if (ItemCountIcon* icon = itemCountIcon_.Get()) back->SetSprite(icon->BackFrame());
    back->SetEnabled(rare);
  }
}

// Dropping the reference after stopping makes a second call harmless.
void GetDirectionItemIcon::StopSound() {
  if (soundData_) soundData_->Stop();
  soundData_.reset();
}

void GetDirectionItemIcon::PlaySe(SeDefine se) {
  // Recorded even when there is no sound manager to play it.
  lastSe_ = se;
  // Replaces the previous reference, so StopSound acts on the latest sound started.
  if (SoundManager* sound = AppRootSound()) soundData_ = sound->PlayUISe(se, 0, false, 1);
}

// Copes with a shake that was not started or has already finished. It does not call the end
// callback; that happens in EndVibration.
void GetDirectionItemIcon::StopVibration() {
  if (vibrationSequence_.IsRunning()) platform::async::StopCoroutine(vibrationSequence_);
  vibrationSequence_ = {};
}

// Reached from the end of the coroutine, or directly from Vibration when there is nothing to
// shake, so both ways leave the same resting state.
void GetDirectionItemIcon::EndVibration() {
  if (ItemCountIcon* icon = itemCountIcon_.Get()) icon->GetRectTransform()->SetAnchoredPosition({0, 0});
  if (platform::ui::Image* s = sunBurstNoneMask_.Get()) s->GetTransform().SetLocalScale({1, 1, 1});
  SetSunburst(false);
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(HasClick());
  if (normalEndCallback_) {
    // Taken out and cleared before the call, so it fires once, and a callback that starts a new
    // animation can store its own end callback without having it wiped here.
    Action done = std::move(normalEndCallback_);
    normalEndCallback_ = nullptr;
    done();
  }
}

// Reports two separate ends: endCallback once the shake has settled, and animationEndCallback
// through the animator's PlayCallback. The button stays off until EndVibration.
void GetDirectionItemIcon::StartAnimation(const IItemStatusData* item, std::shared_ptr<const AddedItemData> addedItemData,
                                          bool isRareAnimation, float vibrationRange, float vibrationTime,
                                          Action startVibration, Action endCallback, Action animationEndCallback) {
  addedItemData_ = std::move(addedItemData);
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(false);
  const AddedItemData* added = addedItemData_.get();
  // True when there is an option that StartAddAnimation can play.
  isAddAnimation_ = Note<LimitBreakItemData>(added) != nullptr || Note<ChangeItemData>(added) != nullptr;
  static const Utility::IntegerEx kNone;
  // Both missing data and data without a count fall back to kNone.
  const Utility::IReadOnlyNumeralEx* count = added ? added->Count() : nullptr;
  SetData(item, count ? *count : static_cast<const Utility::IReadOnlyNumeralEx&>(kNone));
  if (platform::ui::Image* cover = whiteCover_.Get())
    if (ItemCountIcon* icon = itemCountIcon_.Get()) cover->SetSprite(icon->BackFrame());
  if (AnimatorCallback* a = animator_.Get())
    a->PlayCallback(isRareAnimation ? AnimationNameRare : AnimationNameNormal, std::move(animationEndCallback), -1);
  // From here to normalEndCallback_, the values are kept for the animator's events: Vibration and
  // RareAnimationSe take no arguments beyond these fields.
  isRareAnimation_ = isRareAnimation;
  vibrationRange_ = vibrationRange;
  vibrationTime_ = vibrationTime;
  startVibration_ = std::move(startVibration);
  normalEndCallback_ = std::move(endCallback);
  SetSunburst(true);
  if (AnimatorCallback* o = limitBreakAnimation_.Get()) o->GetGameObject().SetActive(false);
  if (AnimatorCallback* o = changeItemAnimation_.Get()) o->GetGameObject().SetActive(false);
}

void GetDirectionItemIcon::Vibration() {
  if (startVibration_) startVibration_();
  StopVibration();
  // A shake with no duration, or a cell that is not active and so cannot run a coroutine, goes
  // straight to the end, so whoever waits for the end callback still hears from it.
  if (vibrationTime_ > 0 && GetGameObject().ActiveInHierarchy())
    vibrationSequence_ = platform::async::StartCoroutine(*this, VibrationSequence());
  else
    EndVibration();
  // A rare animation has its own sound, played by RareAnimationSe on another event.
  if (isRareAnimation_) return;
  const RarityType rarity = StatusData() ? StatusData()->Rarity() : RarityType::None;
  switch (rarity) {
    case RarityType::Epic:
    case RarityType::Legend:
    case RarityType::Ultimate:
    case RarityType::God:
      // The top four rarities get the bigger sound when the shake has a range; with a range of 0
      // they sound like Rare. The default case also covers a cell without an item.
      PlaySe(vibrationRange_ != 0 ? SeDefine::GachaRewardUltraSuperRare : SeDefine::GachaRewardSuperRare);
      break;
    case RarityType::Rare:
      PlaySe(SeDefine::GachaRewardSuperRare);
      break;
    default:
      PlaySe(SeDefine::GachaRewardRare);
      break;
  }
}

void GetDirectionItemIcon::RareAnimationSe() {
  // Does nothing in a normal animation, where Vibration has already chosen the sound.
  if (isRareAnimation_) PlaySe(SeDefine::GachaRewardUltraSuperRareSlow);
}

platform::async::Sequence GetDirectionItemIcon::VibrationSequence() {
  // Copied, so a new vibrationTime_ does not change a shake that is under way.
  const float total = vibrationTime_;
  // Short shakes swell less: if SunburstMaxScale were 3, half a second would peak at 1.5 and a
  // second or more at 3. The lower bound of 1 keeps the burst from shrinking below its normal
  // size.
  const float maxScale = std::clamp(total * SunburstMaxScale, 1.0f, SunburstMaxScale);
  SetSunburst(true);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  float t = 0;
  while (t < total) {
    // Strength left, falling evenly from 1 at the start towards 0. The loop condition keeps t
    // below total, so it stays positive and the division is by a positive number.
    const float a = 1 - t / total;
    // A new random direction each frame on a circle that closes in: with a range of 20, the icon
    // is 10 units from its place at half time.
    const float theta = angle(shake_) * 3.14159265f / 180.0f;
    if (ItemCountIcon* icon = itemCountIcon_.Get())
      icon->GetRectTransform()->SetAnchoredPosition({a * vibrationRange_ * std::cos(theta), a * vibrationRange_ * std::sin(theta)});
    // The burst swells quickly in the first fifth of the time, then eases back over the rest. By
    // strength a: 1 gives 0, 0.9 gives 0.875, 0.8 gives the peak of 1, 0.4 gives 0.875 and 0 gives
    // 0. The two halves meet at 1, so there is no jump.
    float f = a >= 0.8f ? 1 - std::pow((a - 0.8f) / 0.2f, 3.0f) : 1 + std::pow(a / 0.8f - 1, 3.0f);
    f = std::clamp(f, 0.0f, 1.0f);
    const float s = 1 + f * (maxScale - 1);
    if (platform::ui::Image* burst = sunBurstNoneMask_.Get()) burst->GetTransform().SetLocalScale({s, s, 1});
    co_await platform::async::NextFrame();
    // Time is added after the wait, so the first frame is drawn at full strength.
    t += platform::engine::Time::DeltaTime();
  }
  // Puts back the offset and scale the last frame left. A shake cut off by StopVibration does not
  // get here, so its caller has to reset the icon itself, as SetData does.
  EndVibration();
}

void GetDirectionItemIcon::ShowLimitBreakText(int value) {
  if (TextEx* text = limitBreakText_.Get()) text->SetText(std::to_string(value));
}

// Plays the overlay for the data given to StartAnimation or SetData. A limit break comes before a
// changed item, so with both options just the limit break plays. Every path passes on or calls
// endCallback, so a sequence waiting for it can go on.
void GetDirectionItemIcon::StartAddAnimation(Action endCallback) {
  const AddedItemData* added = addedItemData_.get();
  if (const LimitBreakItemData* limit = Note<LimitBreakItemData>(added)) {
    AnimatorCallback* overlay = limitBreakAnimation_.Get();
    // Without the overlay there is nothing to wait for, so the end is reported at once.
    if (overlay == nullptr) {
      if (endCallback) endCallback();
      return;
    }
    overlay->GetGameObject().SetActive(true);
    const int last = limit->LastLimitBreak, now = limit->NowLimitBreak;
    // With an earlier limit break, the text starts on the old number and an animator event with a
    // value other than 0 swaps in the new one: from 1 to 2 it reads 1, then 2. From 0 there is no
    // old number to show, so the new one is there from the start.
    if (last != 0) {
      ShowLimitBreakText(last);
      overlay->SetFunctionCallback([this, last, now](int value) { ShowLimitBreakText(value == 0 ? last : now); });
      overlay->PlayCallback("LimitBreak2", std::move(endCallback), -1);
    } else {
      ShowLimitBreakText(now);
      // Removes a callback left by an earlier item, which would otherwise write that item's
      // numbers over this text.
      overlay->SetFunctionCallback(nullptr);
      overlay->PlayCallback("LimitBreak1", std::move(endCallback), -1);
    }
    return;
  }
  if (const ChangeItemData* change = Note<ChangeItemData>(added)) {
    AnimatorCallback* overlay = changeItemAnimation_.Get();
    if (overlay == nullptr) {
      if (endCallback) endCallback();
      return;
    }
    overlay->GetGameObject().SetActive(true);
    if (platform::ui::Image* icon = changeItemIcon_.Get()) {
      auto sprite = change->ChangeData().IconSprite();
      // An item without an icon sprite passes an empty name, so the picture of the previous item
      // is not kept.
      icon->SetSprite(sprite ? sprite->Key() : std::string());
    }
    if (TextEx* text = changeItemCountText_.Get()) text->SetText(change->ChangeItemCount().ToString());
    overlay->PlayCallback("ChangeItem", std::move(endCallback), -1);
    return;
  }
  // No overlay to play, so the end is reported straight away.
  if (endCallback) endCallback();
}

// Shows the finished state without playing anything, both for a first display and for a skip.
// Sound, shake and pending callback go first, so nothing from an earlier animation can act on the
// new item.
void GetDirectionItemIcon::SetData(const IItemStatusData* item, std::shared_ptr<const AddedItemData> addedItemData,
                                   bool isButtonEnabled) {
  addedItemData_ = std::move(addedItemData);
  const AddedItemData* added = addedItemData_.get();
  isAddAnimation_ = Note<LimitBreakItemData>(added) != nullptr || Note<ChangeItemData>(added) != nullptr;
  StopSound();
  // A skipped reveal stops shaking too: at rest means still.
  StopVibration();
  // Dropped without being called: whoever started the interrupted animation gets no end callback
  // from this cell.
  normalEndCallback_ = nullptr;
  if (ItemCountIcon* icon = itemCountIcon_.Get()) icon->GetRectTransform()->SetAnchoredPosition({0, 0});
  // The button needs both the caller's consent and a click to run.
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(isButtonEnabled && HasClick());
  static const Utility::IntegerEx kNone;
  const Utility::IReadOnlyNumeralEx* count = added ? added->Count() : nullptr;
  SetData(item, count ? *count : static_cast<const Utility::IReadOnlyNumeralEx&>(kNone));
  if (AnimatorCallback* a = animator_.Get()) {
    // Starts the state at normalised time 1, its end, and the zero update applies that pose at
    // once. Items revealed with the rare animation come to rest in this pose too.
    a->Play(AnimationNameNormal, 0, 1);
    a->AnimationUpdate(0);
  }
  // Comes after the item is set, because the burst depends on the new item's rarity.
  SetSunburst(false);
  if (platform::ui::Image* s = sunBurstNoneMask_.Get()) s->GetTransform().SetLocalScale({1, 1, 1});
  AnimatorCallback* limitOverlay = limitBreakAnimation_.Get();
  AnimatorCallback* changeOverlay = changeItemAnimation_.Get();
  bool limitShown = false, changeShown = false;
  // The limit break wins again when both options are present, in line with StartAddAnimation. The
  // changed item is also tried when the limit-break overlay is gone.
  if (const LimitBreakItemData* limit = Note<LimitBreakItemData>(added); limit && limitOverlay) {
    limitShown = true;
    limitOverlay->GetGameObject().SetActive(true);
    limitOverlay->SetFunctionCallback(nullptr);
    limitOverlay->Play("Stay", 0, 0);
    limitOverlay->AnimationUpdate(0);
    // At rest the new number shows directly, without the old one.
    ShowLimitBreakText(limit->NowLimitBreak);
  } else if (const ChangeItemData* change = Note<ChangeItemData>(added); change && changeOverlay) {
    changeShown = true;
    changeOverlay->GetGameObject().SetActive(true);
    changeOverlay->Play("Stay", 0, 0);
    changeOverlay->AnimationUpdate(0);
    if (platform::ui::Image* icon = changeItemIcon_.Get()) {
      auto sprite = change->ChangeData().IconSprite();
      icon->SetSprite(sprite ? sprite->Key() : std::string());
    }
    if (TextEx* text = changeItemCountText_.Get()) text->SetText(change->ChangeItemCount().ToString());
  }
  // A cell shown again for another item may still have an overlay on, so whatever this item did
  // not ask for is hidden.
  if (!limitShown && limitOverlay) limitOverlay->GetGameObject().SetActive(false);
  if (!changeShown && changeOverlay) changeOverlay->GetGameObject().SetActive(false);
}

// The sound is played by the sound manager, so it is stopped here or it could go on after the cell
// is gone.
void GetDirectionItemIcon::OnDestroy() { StopSound(); }

}  // namespace Orvane

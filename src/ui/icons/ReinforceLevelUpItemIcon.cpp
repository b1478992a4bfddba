/*
 * Builds a grid cell's parts in code and refills them from one item at a time. BuildOn creates the
 * object tree and stores handles, Initialize connects the button and reads the star clip's length,
 * and SetData can then run again for each item the cell takes on. Effect progress is worked out at
 * each fill from the times passed in, so the cell itself remembers none. SetIconMode, called after
 * a fill, reduces the cell to a still picture.
 */
#include "ui/icons/ReinforceLevelUpItemIcon.h"

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/Counters.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;

namespace {

// Adds a tinted image as a child. It takes no raycasts, so it cannot catch a touch meant for the
// cell's button.
platform::ui::Image* Cover(GameObject* parent, const std::string& name, platform::engine::Color color, Vector2 size) {
  auto* image = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta(size);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Adds a text child whose label takes no raycasts either. Size and position go to the label's own
// rect.
TextEx* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, parent)->AddComponent<TextEx>();
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->SetFontSize(fontSize);
  return text;
}

}  // namespace

ReinforceLevelUpItemIcon* ReinforceLevelUpItemIcon::BuildOn(GameObject& go, float size) {
  // The base builder has to run first: it makes the frame and picture and wires them, and
  // ItemIconImage below depends on that.
  ReinforceLevelUpItemIcon* icon = ItemIcon::BuildOn<ReinforceLevelUpItemIcon>(go, size);
  const Vector2 full{size, size};
  if (platform::ui::Image* picture = icon->ItemIconImage()) icon->iconShadow_ = picture->GetGameObject().AddComponent<platform::ui::Shadow>();
  icon->blackOverCover_ = Cover(&go, "BlackOverCover", {0, 0, 0, 0.6f}, full);
  icon->equipmentFrame_ = Cover(&go, "EquipmentFrame", {1, 1, 1, 1}, {size * 1.04f, size * 1.04f});
  icon->whiteOverCover_ = Cover(&go, "WhiteOverCover", {1, 1, 1, 0.45f}, full);
  // One parent holds the gauge's back, fill and count, so SetData can hide them together. At size
  // 150 it is 135 wide and 21 high, and sits 60 below the centre.
  GameObject* gauge = GameObject::Create("GaugeParent", &go);
  gauge->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size * 0.9f, size * 0.14f});
  gauge->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, -size * 0.4f});
  Cover(gauge, "GaugeBack", {0.1f, 0.1f, 0.1f, 0.8f}, {size * 0.9f, size * 0.14f});
  auto* fill = Cover(gauge, "QuantityGauge", {1, 1, 1, 1}, {size * 0.9f, size * 0.14f});
  // The Filled type makes the bar's visible length follow SetFillAmount, so its rect never needs
  // resizing.
  fill->SetType(platform::ui::Image::Type::Filled);
  fill->SetFillMethod(platform::ui::Image::FillMethod::Horizontal);
  icon->quantityGauge_ = fill;
  icon->gaugeGradation_ = fill->GetGameObject().AddComponent<GradationController>();
  icon->quantityCountText_ = Label(gauge, "QuantityCountText", {size * 0.9f, size * 0.14f}, {}, size * 0.11f);
  icon->gaugeParent_ = gauge;
  // The text gets a parent of its own because SetData hides the level by deactivating the text's
  // parent. Placed directly on the root, it would take the whole cell with it.
  GameObject* level = GameObject::Create("Level", &go);
  level->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size * 0.6f, size * 0.2f});
  level->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({size * 0.18f, size * 0.38f});
  icon->levelText_ = Label(level, "LevelText", {size * 0.6f, size * 0.2f}, {}, size * 0.15f);
  icon->possibleLevelUpIconObject_ = &Cover(&go, "PossibleLevelUp", {0.3f, 1, 0.3f, 1}, {size * 0.2f, size * 0.2f})->GetGameObject();
  icon->possibleLevelUpIconObject_->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-size * 0.38f, size * 0.38f});
  icon->equipmentText_ = Label(&go, "EquipmentText", {size, size * 0.2f}, {0, -size * 0.2f}, size * 0.13f);
  icon->maxPowerItemNoticeIcon_ = NoticeIcon::Create("MaxPowerItemNoticeIcon", &go);
  if (auto* rt = icon->maxPowerItemNoticeIcon_->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({size * 0.4f, size * 0.4f});
  icon->levelUpEffect_ = LevelUpEffect::Create<LevelUpAndExchangeEffect>("LevelUpEffect", &go, size);
  GameObject* stars = GameObject::Create("StarAnimation", &go);
  stars->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(full);
  Cover(stars, "Star", {1, 1, 0.6f, 1}, {size * 0.3f, size * 0.3f})->SetSprite("Effect/Star");
  auto* star = stars->AddComponent<platform::ui::Animator>();
  // The controller is looked up by name. Initialize later searches it for the clip that gives the
  // star's length.
  star->SetController(platform::ui::Node::Controller(StarControllerName));
  icon->starAnimation_ = star;
  auto* button = CommonButton::Create<CommonScrollButton>("Button", &go);
  // The button covers the whole cell, so its image is made fully transparent to let the art show
  // through.
  if (auto* back = button->GetGameObject().GetComponent<platform::ui::Image>()) back->SetColor({1, 1, 1, 0});
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetSizeDelta(full);
  icon->button_ = button;
  icon->whiteOverCover_->GetGameObject().SetActive(false);
  return icon;
}

void ReinforceLevelUpItemIcon::RegisterTemplate(const std::string& name, float size) {
  // The size is captured by value because the builder runs later, once per node, after this call
  // has returned.
  platform::ui::Node::RegisterTemplate(name, [size](platform::ui::Node& node) { BuildOn(node.Object(), size); });
}

// Run this before SetData: until the clip length is read it is 0, and SetData then keeps the star
// at rest even after a fresh level-up.
void ReinforceLevelUpItemIcon::Initialize(std::function<void()> click, platform::ui::ScrollRect* scroll) {
  if (CommonScrollButton* b = button_.Get()) {
    b->SetScroll(scroll);
    b->SetClick(std::move(click));
  }
  if (LevelUpAndExchangeEffect* effect = levelUpEffect_.Get()) effect->Initialize();
  starAnimationClipLength_ = 0;
  if (platform::ui::Animator* star = starAnimation_.Get())
    if (const platform::ui::AnimatorController* c = star->RuntimeAnimatorController())
      if (const platform::ui::AnimationClip* clip = c->FindClip(AnimationName)) starAnimationClipLength_ = clip->length;
}

void ReinforceLevelUpItemIcon::SetPress(std::function<void()> press) {
  press_ = std::move(press);
  // Passes the stored copy, since the parameter has already been moved from.
  if (CommonScrollButton* b = button_.Get()) b->SetPress(PressTime, press_, false, nullptr);
}

bool ReinforceLevelUpItemIcon::IsPressEnabled() const {
  CommonScrollButton* b = button_.Get();
  return b != nullptr && b->IsPressEnabled();
}

void ReinforceLevelUpItemIcon::SetIsPressEnabled(bool enabled) {
  if (CommonScrollButton* b = button_.Get()) b->SetIsPressEnabled(enabled);
}

// Sends the button a blank pointer-exit event, as if the pointer had left it, with no real input
// needed.
void ReinforceLevelUpItemIcon::ButtonPointerExit() {
  platform::ui::PointerEventData e;
  if (CommonScrollButton* b = button_.Get()) b->OnPointerExit(e);
}

void ReinforceLevelUpItemIcon::SetSelectCover(bool shown) {
  if (platform::ui::Image* cover = whiteOverCover_.Get()) cover->GetGameObject().SetActive(shown);
}

const LevelUpItemStatusData* ReinforceLevelUpItemIcon::GetLevelUpItemStatusData() const {
  // Gives null both when no item is set and when the base SetData stored an item of another type.
  return dynamic_cast<const LevelUpItemStatusData*>(StatusData());
}

void ReinforceLevelUpItemIcon::SetData(const LevelUpItemStatusData* item, bool isEquipment, bool isMaxStatus,
                                       bool isSelectCover, Vector2 exchangeIconPosition, float levelUpTime,
                                       float exchangeTime, int exchangeCount) {
  // This comes first because it puts the rarity sprite on the frame, which BackFrame reads just
  // below.
  ItemIcon::SetData(item);
  if (item == nullptr) return;
  const std::string& frame = BackFrame();
  // The covers and the effect take the frame's own sprite, so their outline matches it, round for
  // special moves and square for the rest.
  if (platform::ui::Image* c = blackOverCover_.Get()) c->SetSprite(frame);
  if (platform::ui::Image* c = whiteOverCover_.Get()) c->SetSprite(frame);
  if (LevelUpAndExchangeEffect* effect = levelUpEffect_.Get()) effect->SetSprite(frame);
  const bool owned = item->Has();
  const bool special = Define::GetItemKind(item->Id()) == ItemKind::SpecialMove;
  if (platform::ui::Image* c = blackOverCover_.Get()) c->GetGameObject().SetActive(!owned);
  if (platform::ui::Image* f = equipmentFrame_.Get()) f->SetSprite(special ? equipmentFrameCircleSprite_ : equipmentFrameSprite_);
  SetIconColor(owned ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 1});
  if (TextEx* level = levelText_.Get()) {
    // Deactivates the "Level" object that holds the text, so an item not owned shows no level.
    if (GameObject* parent = level->GetGameObject().Parent()) parent->SetActive(owned);
    level->SetText(item->IsMaxLevel() ? ScriptLocalization::Common::MAX() : std::to_string(item->Level()));
  }
  if (GameObject* gauge = gaugeParent_.Get()) gauge->SetActive(owned);
  // The badge points out the strongest item only while it is not the one equipped.
  if (NoticeIcon* badge = maxPowerItemNoticeIcon_.Get()) badge->SetActive(isMaxStatus && !isEquipment);
  // At max level copies count toward an exchange, below it toward the next level.
  const int needed = item->IsMaxLevel() ? item->ExchangeQuantity() : item->LevelUpRequestCount();
  const int have = item->Quantity();
  // With 30 copies of 40 needed the fill is 0.75. The division is done in double, as whole numbers
  // would give 0, and a need of 0 gives an empty bar instead of dividing by zero.
  if (platform::ui::Image* fill = quantityGauge_.Get())
    fill->SetFillAmount(needed != 0 ? static_cast<float>(static_cast<double>(have) / needed) : 0);
  if (TextEx* count = quantityCountText_.Get())
    count->SetText(std::to_string(have) + ScriptLocalization::Common::USlash() + std::to_string(needed));
  const bool ready = have >= needed;
  if (GameObject* mark = possibleLevelUpIconObject_.Get()) mark->SetActive(ready);
  if (GradationController* g = gaugeGradation_.Get())
    g->SetColor(ready ? ColorDefine::LevelUpItemGaugeMaxTopColor : ColorDefine::LevelUpItemGaugeDefaultTopColor,
                ready ? ColorDefine::LevelUpItemGaugeMaxBottomColor : ColorDefine::LevelUpItemGaugeDefaultBottomColor);
  SetSelectCover(isSelectCover);
  if (platform::ui::Image* f = equipmentFrame_.Get()) f->GetGameObject().SetActive(isEquipment);
  if (TextEx* label = equipmentText_.Get()) {
    label->GetGameObject().SetActive(isEquipment);
    const ItemKind kind = Define::GetItemKind(item->Id());
    label->SetText(kind == ItemKind::Weapon || kind == ItemKind::Armor ? ScriptLocalization::Common::EquipmentNow()
                                                                       : ScriptLocalization::Common::SetNow());
  }
  if (platform::ui::Shadow* shadow = iconShadow_.Get()) shadow->SetEnabled(!isEquipment);
  // A recent level-up or exchange resumes where it is now.
  LevelUpAndExchangeEffect* effect = levelUpEffect_.Get();
  // Leaves before both the effect and the star when the cell is hidden or the item is not owned.
  // Anything that must be set on every fill belongs above this line.
  if (effect == nullptr || !effect->GetGameObject().ActiveInHierarchy() || !owned) return;
  // The level-up and exchange times must come from this same unscaled clock, or the differences
  // below mean nothing.
  const float now = static_cast<float>(platform::engine::Time::UnscaledTime());
  const float elapsed = now - levelUpTime;
  Vector2 target = exchangeIconPosition;
  if (GameObject* gauge = gaugeParent_.Get()) {
    // The gauge's world position is turned into the effect's local space and added to the offset
    // passed in. With the grid's one-cell step as that offset, the target is the place of the next
    // cell's gauge.
    const platform::engine::Vector3 local = effect->GetTransform().InverseTransformPoint(gauge->GetTransform().Position());
    target = target + Vector2{local.x, local.y};
  }
  effect->StartEffect(target, elapsed, now - exchangeTime, exchangeCount);
  if (platform::ui::Animator* star = starAnimation_.Get()) {
    // Play takes a fraction of the clip: 0.2 s into a 0.8 s clip starts it at 0.25. No clip, a
    // finished one or a time still ahead falls through to the resting state.
    if (starAnimationClipLength_ > 0 && elapsed < starAnimationClipLength_ && elapsed >= 0)
      star->Play(AnimationName, 0, elapsed / starAnimationClipLength_);
    else
      star->Play(AnimationNameStay, 0, 0);
    // Steps the animator by zero, so no time is added to the starting point just given to Play.
    star->Update(0);
  }
}

// Call this after SetData, which would turn the mark, the badge, the cover and the effects on
// again. The button stays disabled through later fills, as SetData does not touch it. The level,
// gauge and equipped frame keep what the last fill gave them.
void ReinforceLevelUpItemIcon::SetIconMode() {
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(false);
  if (platform::ui::Animator* star = starAnimation_.Get(); star != nullptr && star->GetGameObject().ActiveInHierarchy()) {
    star->Play(AnimationNameStay, 0, 0);
    star->Update(0);
  }
  if (LevelUpAndExchangeEffect* effect = levelUpEffect_.Get()) effect->Stay();
  SetSelectCover(false);
  if (GameObject* mark = possibleLevelUpIconObject_.Get()) mark->SetActive(false);
  if (NoticeIcon* badge = maxPowerItemNoticeIcon_.Get()) badge->SetActive(false);
}

}  // namespace Orvane

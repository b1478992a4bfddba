/*
 * Draws a comrade's tile, either as a plain picture or as a button with level, evolution badge,
 * knowledge colours, lock and notice marks. Initialize ties the button to its comrade, to the gold
 * and matatabi amounts and to the costumes, and their events then call the update method that
 * fits. UpdateData refreshes the texts and ends with the purchase hint and the marks, while
 * UpdateComradeIcon handles the picture alone. A hidden button skips UpdateData and catches up in
 * OnEnable.
 */
#include "screens/comrade/ComradeIconButton.h"

#include "core/EnumExtension.h"
#include "platform/ui/Build.h"
#include "shell/SpriteInstantiate.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
// Multiplied over the icon, black leaves only the outline of a comrade that isn't open yet.
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Placeholder colours of the knowledge kinds: innocence, fire, water, wind, light, dark.
constexpr Color kKnowledgeColors[ComradeIconButton::KnowledgeKinds] = {
    {0.9f, 0.9f, 0.9f, 1},  {0.95f, 0.35f, 0.2f, 1}, {0.25f, 0.55f, 0.95f, 1},
    {0.35f, 0.85f, 0.4f, 1}, {0.98f, 0.9f, 0.4f, 1},  {0.55f, 0.3f, 0.75f, 1}};

// Does nothing when the object is gone, so callers can pass handles without testing them.
void SetActive(const Handle<GameObject>& go, bool active) {
  if (GameObject* o = go.Get()) o->SetActive(active);
}

// Lets taps pass through the picture to the button below, and returns the image so that callers
// can store it in the same step.
platform::ui::Image* NoRaycast(platform::ui::Node& node) {
  auto* image = node.Object().GetComponent<platform::ui::Image>();
  if (image != nullptr) image->SetRaycastTarget(false);
  return image;
}

TextEx* Label(GameObject& parent, const char* name, platform::engine::Vector2 size, platform::engine::Vector2 at,
              float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  return text;
}

}  // namespace

ComradeIcon* ComradeIcon::Create(const std::string& name, GameObject* parent, float side) {
  platform::ui::Node root = platform::ui::Node::Under(parent, name);
  root.Size({side, side});
  auto* icon = root.Object().AddComponent<ComradeIcon>();
  platform::ui::Node back = root.Child("Background").Fill().AddImage({}, {0.35f, 0.3f, 0.45f, 1});
  icon->backImage_ = NoRaycast(back);
  platform::ui::Node picture = root.Child("Icon").Fill({8, 8, 8, 8}).AddImage();
  icon->iconImage_ = NoRaycast(picture);
  return icon;
}

// A one-time fill without listeners: after a change of the comrade it has to be called again.
// Without the costumes the colours are still set and the sprite stays as it was.
void ComradeIcon::SetData(ComradeStatusData& data) {
  statusData_ = &data;
  const bool open = data.IsOpen();
  if (platform::ui::Image* back = backImage_.Get()) back->SetColor(open ? kWhite : kGrey);
  if (platform::ui::Image* icon = iconImage_.Get()) {
    if (costumeStatusController_ != nullptr) {
      const auto sprite = costumeStatusController_->GetIconSprite(EnumExtension::GetCostumeType(data.Type()));
      icon->SetSprite(sprite ? sprite->Key() : std::string());
    }
    icon->SetColor(open ? kWhite : kBlack);
  }
}

ComradeIconButton* ComradeIconButton::Create(const std::string& name, GameObject* parent) {
  auto* button = CommonButton::Create<ComradeIconButton>(name, parent);
  button->Build();
  return button;
}

// Creates the parts once; their contents come from the update methods.
void ComradeIconButton::Build() {
  if (platform::ui::Image* back = ButtonBackImage()) {
    back->GetRectTransform().SetSizeDelta({Side, Side});
    back->SetColor({0.35f, 0.3f, 0.45f, 1});
    backImage_ = back;
  }
  SetText({});
  platform::ui::Node root(GetGameObject());
  platform::ui::Node icon = root.Child("Icon").Fill({10, 10, 10, 10}).AddImage();
  iconImage_ = NoRaycast(icon);
  // Counted from the centre, this puts the label 20 units above the lower edge.
  levelText_ = Label(GetGameObject(), "LevelText", {Side, 36}, {0, -Side / 2 + 20}, 24);
  platform::ui::Node badge = root.Child("EvolutionBadge").Box({44, 44}, {-Side / 2 + 24, Side / 2 - 24}).AddImage(
      {}, {0.95f, 0.75f, 0.2f, 1});
  NoRaycast(badge);
  evolutionBadge_ = &badge.Object();
  evolutionText_ = Label(badge.Object(), "EvolutionText", {44, 44}, {0, 0}, 26);
  platform::ui::Node knowledge = root.Child("Knowledge").Box({Side, 30}, {0, Side / 2 - 16});
  knowledgeGroup_ = &knowledge.Object();
  for (int i = 0; i < KnowledgeImageCount; ++i) {
    // The pictures stand 30 apart and are 26 wide, which leaves a gap of 4: their x positions run
    // 14, 44, 74 and so on.
    platform::ui::Node k = knowledge.Child("Knowledge" + std::to_string(i))
                               .Box({26, 26}, {static_cast<float>(i) * 30.0f + 14, 0}, {0.5f, 0.5f})
                               .AddImage();
    knowledgeImages_[static_cast<size_t>(i)] = NoRaycast(k);
  }
  platform::ui::Node lock = root.Child("Lock").Box({60, 60}).AddImage({}, {0.1f, 0.1f, 0.12f, 0.8f});
  NoRaycast(lock);
  lockImage_ = &lock.Object();
  platform::ui::Node unlock = root.Child("Unlock").Box({110, 44}, {0, -10}).AddImage({}, {1, 0.85f, 0.3f, 0.9f});
  NoRaycast(unlock);
  unlock.AddAnimator(UnlockController);
  unlockObject_ = &unlock.Object();
  unlockAnimator_ = unlock.Object().GetComponent<platform::ui::Animator>();
  // The three marks share one corner and start hidden. They can't cover each other, as UpdateIcon
  // shows at most one of them.
  const auto mark = [&root](const char* name, Color color) {
    platform::ui::Node node = root.Child(name).Box({36, 36}, {Side / 2 - 20, Side / 2 - 20}).AddImage({}, color);
    NoRaycast(node);
    node.Active(false);
    return &node.Object();
  };
  possibleLevelUpObject_ = mark("PossibleLevelUp", {1, 0.3f, 0.3f, 1});
  possibleEvolutionObject_ = mark("PossibleEvolution", {1, 0.6f, 0.1f, 1});
  selectKnowledge_ = mark("SelectKnowledge", {0.3f, 0.8f, 1, 1});
  // Made after the other children, so the half-clear cover lies over them when the button is
  // selected.
  platform::ui::Node cover = root.Child("SelectCover").Fill().AddImage({}, {1, 1, 1, 0.35f});
  NoRaycast(cover);
  cover.Active(false);
  selectCover_ = &cover.Object();
}

// Stores pointers to data it doesn't own and subscribes to their events. It is meant to run once
// per button, since a second call would add the listeners again.
void ComradeIconButton::Initialize(CostumeStatusController& costumeStatusController, ComradeStatusData& data,
                                   ItemStatusData& gold, ItemStatusData& matatabi) {
  statusData_ = &data;
  gold_ = &gold;
  matatabi_ = &matatabi;
  costumeStatusController_ = &costumeStatusController;
  // The data outlives no screen for certain: each listener checks the button is still there.
  const Handle<ComradeIconButton> self(this);
  // Gold matters only while the comrade is closed and has a price, so other buttons don't listen
  // to it. After the unlock the listener stays, and UnlockUpdate then hides the hint.
  if (!data.IsOpen() && data.ReleaseUseGold() > 0)
    gold.OnChangeGameQuantityCallback.Add([self] {
      if (ComradeIconButton* b = self.Get()) b->UnlockUpdate();
    });
  // An unlock changes both halves: the level and lock in UpdateData, and the picture's colour in
  // UpdateComradeIcon.
  data.OnUnlockCallback.Add([self] {
    if (ComradeIconButton* b = self.Get()) {
      b->UpdateData();
      b->UpdateComradeIcon();
    }
  });
  for (Callbacks<>* event : {&data.OnChangeKnowledgeCallback, &data.OnLevelUpCallback})
    event->Add([self] {
      if (ComradeIconButton* b = self.Get()) b->UpdateData();
    });
  matatabi.OnChangeGameQuantityCallback.Add([self] {
    if (ComradeIconButton* b = self.Get()) b->UpdateIcon();
  });
  // Copied into the listener so that it can turn away other costumes' changes without touching the
  // comrade's data.
  const CostumeType own = EnumExtension::GetCostumeType(data.Type());
  costumeStatusController.OnChangeIconSprite.Add([self, own](CostumeType type) {
    if (ComradeIconButton* b = self.Get(); b != nullptr && type == own) b->UpdateComradeIcon();
  });
  // Fills the picture alone; level, lock and marks wait for the next UpdateData.
  UpdateComradeIcon();
}

bool ComradeIconButton::Shown() const { return GetGameObject().ActiveInHierarchy(); }

// Works on a hidden button too, unlike UpdateData. The colours are set before the key is compared,
// because an unlock changes them while the sprite stays the same.
void ComradeIconButton::UpdateComradeIcon() {
  if (statusData_ == nullptr) return;
  const bool open = statusData_->IsOpen();
  if (platform::ui::Image* back = backImage_.Get()) back->SetColor(open ? kWhite : kGrey);
  platform::ui::Image* icon = iconImage_.Get();
  if (icon == nullptr) return;
  icon->SetColor(open ? kWhite : kBlack);
  if (costumeStatusController_ == nullptr) return;
  const auto sprite = costumeStatusController_->GetIconSprite(EnumExtension::GetCostumeType(statusData_->Type()));
  const std::string key = sprite ? sprite->Key() : std::string();
  // Copied only when the costume's icon actually changed.
  if (iconSprite_ && iconSprite_->Key() == key) return;
  // With neither a copy held nor a sprite to show, the image is left untouched.
  if (!iconSprite_ && key.empty()) return;
  // The button owns its copy, so the old one is destroyed before the pointer is overwritten.
  if (iconSprite_) SpriteInstantiate::Destroy(iconSprite_);
  iconSprite_ = SpriteInstantiate::Instantiate(sprite);
  icon->SetSprite(iconSprite_ ? iconSprite_->Key() : std::string());
}

// Returns early while the button isn't visible. Nothing is lost by that, since OnEnable calls it
// again when the button appears.
void ComradeIconButton::UpdateData() {
  if (statusData_ == nullptr || !Shown()) return;
  const ComradeStatusData& data = *statusData_;
  const bool open = data.IsOpen();
  if (TextEx* level = levelText_.Get()) {
    level->GetGameObject().SetActive(open);
    if (open) level->SetRichText(ScriptLocalization::Common::Lv() + std::to_string(data.Level()));
  }
  // The badge appears from the first evolution on, so count 0 shows no number.
  SetActive(evolutionBadge_, open && data.EvolutionCount() > 0);
  if (open && data.EvolutionCount() > 0)
    if (TextEx* count = evolutionText_.Get()) count->SetText(std::to_string(data.EvolutionCount()));
  SetActive(lockImage_, !open);
  SetActive(knowledgeGroup_, open);
  if (open) {
    const auto& selected = data.SelectKnowledgeStatusDataList();
    // The number of pictures is fixed, while the selection may be shorter or hold empty places.
    // With an empty first place and a filled second, just the second picture shows.
    for (size_t k = 0; k < knowledgeImages_.size(); ++k) {
      platform::ui::Image* image = knowledgeImages_[k].Get();
      if (image == nullptr) continue;
      const bool has = k < selected.size() && selected[k] != nullptr;
      image->GetGameObject().SetActive(has);
      if (!has) continue;
      // The colour table starts at type 1: type 2 reads entry 1, the red of fire. A type outside
      // the table falls back to white.
      const int kind = static_cast<int>(selected[k]->GetKnowledgeType()) - 1;
      image->SetColor(kind >= 0 && kind < KnowledgeKinds ? kKnowledgeColors[kind] : kWhite);
    }
  }
  UnlockUpdate();
  UpdateIcon();
}

// Has its own visibility test because the gold listener calls it directly, not through UpdateData.
void ComradeIconButton::UnlockUpdate() {
  if (statusData_ == nullptr || gold_ == nullptr || !Shown()) return;
  const ComradeStatusData& data = *statusData_;
  // Locked and not open are separate states: the hint needs a comrade that is unlocked for
  // purchase but not yet bought. Having exactly the price is enough, so 500 gold meets a price of
  // 500.
  const bool buyable = !data.IsLock() && !data.IsOpen() &&
                       Utility::NumeralEx(gold_->Quantity()) >= Utility::NumeralEx(static_cast<double>(data.ReleaseUseGold()));
  SetActive(unlockObject_, buyable);
  // Play starts the state from its beginning, so each change of gold restarts the shaking while
  // the comrade can be bought.
  if (platform::ui::Animator* animator = unlockAnimator_.Get(); animator != nullptr && buyable)
    animator->Play(VibrationState, 0, 0);
  else if (animator != nullptr)
    animator->Play(StayState, 0, 0);
}

// Picks one mark by rank: level-up, then evolution, then knowledge. When a level-up and an
// evolution are both possible, only the level-up mark shows. There is no visibility test, so the
// marks of a hidden button stay current.
void ComradeIconButton::UpdateIcon() {
  if (statusData_ == nullptr || matatabi_ == nullptr) return;
  const ComradeStatusData& data = *statusData_;
  const bool open = data.IsOpen();
  const bool levelUp = open && Utility::NumeralEx(matatabi_->Quantity()) >= data.Matatabi() && data.IsPossibleLevelUp();
  const bool evolution = !levelUp && open && data.IsPossibleEvolution();
  const bool knowledge = !levelUp && !evolution && data.IsKnowledgeNoticeFlag();
  SetActive(possibleLevelUpObject_, levelUp);
  SetActive(possibleEvolutionObject_, evolution);
  SetActive(selectKnowledge_, knowledge);
}

void ComradeIconButton::Select(bool isSelect) { SetActive(selectCover_, isSelect); }

// Brings the button up to date after the time it was hidden. Before Initialize there is no comrade
// yet, and UpdateData returns at once.
void ComradeIconButton::OnEnable() {
  CommonButton::OnEnable();
  UpdateData();
}

// The listeners stay subscribed after this, but their handle then yields null and they do nothing.
// The sprite copy has to be released here.
void ComradeIconButton::OnDestroy() {
  if (iconSprite_) SpriteInstantiate::Destroy(iconSprite_);
  iconSprite_.reset();
  CommonButton::OnDestroy();
}

}  // namespace Orvane

/*
 * Builds the treasure dialog once and refills it for each opening. OpenDialog and OpenSelectDialog
 * differ in which buttons they show; both then go through Fill, which stores the data and the
 * close action, draws through SetStatus and makes the dialog visible. SetStatus works from the
 * stored pointer alone, so it can be run again whenever the treasure's numbers change. CloseDialog
 * hides the dialog, lets go of the data and then runs the close action.
 */
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"

#include <algorithm>

#include "core/Define.h"
#include "platform/ui/Build.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

TextEx* Label(GameObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  // Labels don't catch touches, so text lying over a button or picture leaves the tap to what is
  // behind it.
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

// Hands back the base type, which is why Create keeps its own SelectStatusButton pointer for
// levelUpButton_.
CommonButton* PlaceButton(CommonButton* button, Vector2 size, Vector2 at) {
  auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return button;
}

}  // namespace

SacredTreasureStatusDialog* SacredTreasureStatusDialog::Create(const std::string& name, GameObject* parent) {
  Node root = Node::Under(parent, name);
  root.Fill().AddImage({}, {0, 0, 0, 0.6f});
  auto* dialog = root.Object().AddComponent<SacredTreasureStatusDialog>();
  Node window = root.Child("Window");
  window.Box({860, 1000}).AddImage({}, {0.22f, 0.18f, 0.28f, 1});
  GameObject* w = &window.Object();
  dialog->nameText_ = Label(w, "Name", 38, {700, 60}, {0, 420});
  // The light behind the picture, drawn first.
  Node spotlight = window.Child("Spotlight");
  spotlight.Box({420, 420}, {0, 200}).AddImage({}, {1, 0.95f, 0.7f, 0.35f});
  spotlight.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  spotlight.AddAnimator(Data::HeroScreensAnimators::SpotlightController, true);
  dialog->spotlightAnimator_ = spotlight.Object().GetComponent<platform::ui::Animator>();
  Node icon = window.Child("Icon");
  icon.Box({260, 260}, {0, 200}).AddImage();
  dialog->itemIcon_ = icon.Object().GetComponent<platform::ui::Image>();
  dialog->levelText_ = Label(w, "Level", 30, {300, 50}, {0, 40});
  Node gauge = window.Child("Gauge");
  gauge.Box({400, 24}, {0, -10}).AddImage({}, {0.15f, 0.15f, 0.15f, 1});
  dialog->gaugeObject_ = &gauge.Object();
  Node fill = gauge.Child("Fill");
  fill.Fill().AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 0);
  dialog->gaugeImage_ = fill.Object().GetComponent<platform::ui::Image>();
  // A child of the gauge, so it disappears together with it while the treasure isn't open,
  // whatever its own active flag says.
  dialog->quantityText_ = Label(&gauge.Object(), "Quantity", 20, {400, 24}, {0, 0});
  dialog->skillText_ = Label(w, "Skill", 26, {760, 200}, {0, -150});
  dialog->leftButton_ = PlaceButton(CommonButton::Create("LeftButton", w), {100, 100}, {-370, 200});
  dialog->leftButton_->SetText("<");
  dialog->rightButton_ = PlaceButton(CommonButton::Create("RightButton", w), {100, 100}, {370, 200});
  dialog->rightButton_->SetText(">");
  SelectStatusButton* levelUp = SelectStatusButton::Create("LevelUpButton", w);
  PlaceButton(levelUp, {320, 110}, {0, -390});
  dialog->levelUpButton_ = levelUp;
  Node close = window.Child("CloseButton");
  close.Box({90, 90}, {380, 460}).AddImage({}, {0.8f, 0.3f, 0.3f, 1});
  // The click handler holds a handle and not the raw pointer, so once the dialog is destroyed it
  // finds null and does nothing.
  Handle<SacredTreasureStatusDialog> self(dialog);
  close.AddButton([self] {
    if (SacredTreasureStatusDialog* d = self.Get()) d->CloseDialog();
  });
  dialog->closeButton_ = close.Object().GetComponent<platform::ui::Button>();
  root.Object().SetActive(false);
  return dialog;
}

void SacredTreasureStatusDialog::SetCallback(std::function<void()> onLevelUp, std::function<void()> onGotoLeft,
                                             std::function<void()> onGotoRight) {
  if (CommonButton* b = leftButton_.Get()) b->SetClick(std::move(onGotoLeft));
  if (CommonButton* b = rightButton_.Get()) b->SetClick(std::move(onGotoRight));
  if (SelectStatusButton* b = levelUpButton_.Get()) {
    // A tap levels once as the finger lifts; a hold repeats and adds none on release.
    b->SetUp(onLevelUp);
    b->SetPress(std::move(onLevelUp), true);
  }
}

void SacredTreasureStatusDialog::OpenDialog(SacredTreasureStatusData* statusData, std::function<void()> onCloseAction) {
  // The same dialog serves both ways of opening, so each sets the three buttons anew; here they
  // are hidden whatever the last opening showed.
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(false);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(false);
  if (SelectStatusButton* b = levelUpButton_.Get()) b->GetGameObject().SetActive(false);
  Fill(statusData, std::move(onCloseAction));
}

void SacredTreasureStatusDialog::OpenSelectDialog(SacredTreasureStatusData* statusData, bool isLeftButton,
                                                  bool isRightButton, std::function<void()> onCloseAction) {
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(isLeftButton);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(isRightButton);
  if (SelectStatusButton* b = levelUpButton_.Get()) b->GetGameObject().SetActive(true);
  Fill(statusData, std::move(onCloseAction));
}

// With null data the dialog still opens, keeping its earlier name and picture, and SetStatus
// returns without drawing. A treasure without a sprite likewise keeps the earlier picture.
void SacredTreasureStatusDialog::Fill(SacredTreasureStatusData* statusData, std::function<void()> onCloseAction) {
  statusData_ = statusData;
  onCloseAction_ = std::move(onCloseAction);
  if (statusData_ != nullptr) {
    if (TextEx* t = nameText_.Get()) t->SetText(statusData_->Name());
    if (platform::ui::Image* icon = itemIcon_.Get(); icon != nullptr && statusData_->IconSprite())
      icon->SetSprite(statusData_->IconSprite()->Key());
  }
  // Emptied first, so the last treasure's fill can't remain if SetStatus has no data to draw from.
  if (platform::ui::Image* gauge = gaugeImage_.Get()) gauge->SetFillAmount(0);
  spotlight_ = SpotlightStart;
  SetStatus();
  if (!GetGameObject().ActiveInHierarchy()) GetGameObject().SetActive(true);
  if (platform::ui::Animator* a = spotlightAnimator_.Get()) a->Play(SpotlightStart, 0, 0);
}

void SacredTreasureStatusDialog::SetStatus() {
  SacredTreasureStatusData* data = statusData_;
  if (data == nullptr) return;
  const bool open = data->IsOpen();
  const bool max = data->IsMaxLevel();
  if (TextEx* t = levelText_.Get()) {
    t->GetGameObject().SetActive(open);
    t->SetRichText(max ? L::MAX() : Define::SizeHtmlText(L::Lv(), 14) + std::to_string(data->Level()));
  }
  if (gaugeObject_ != nullptr) gaugeObject_->SetActive(open);
  // A treasure that isn't open shows as a black silhouette, and its level and gauge are hidden
  // above.
  if (platform::ui::Image* icon = itemIcon_.Get())
    icon->SetColor(open ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 1});
  // The level is taken off the quantity to get the spare copies. Quantity 5 at level 3 leaves 2:
  // the label sets 2 against 1 and the gauge, clamped to 1, is full. Quantity 3 at level 3 leaves
  // 0 and an empty gauge. At the top level the gauge is full whatever is spare, and the label is
  // hidden.
  const int32_t spare = data->Quantity() - data->Level();
  if (platform::ui::Image* gauge = gaugeImage_.Get())
    gauge->SetFillAmount(max ? 1.0f : std::clamp(static_cast<float>(spare), 0.0f, 1.0f));
  if (TextEx* t = quantityText_.Get()) {
    t->GetGameObject().SetActive(!max);
    t->SetText(std::to_string(spare) + L::USlash() + "1");
  }
  if (SelectStatusButton* b = levelUpButton_.Get()) {
    b->SetText(L::LevelUp());
    // Set on each redraw, so the button follows the data after a level-up uses up the copies.
    b->SetPossible(data->IsPossibleLevelUp());
  }
  if (TextEx* t = skillText_.Get()) t->SetRichText(data->SkillText());
}

void SacredTreasureStatusDialog::CloseDialog() {
  // Closing an already hidden dialog does nothing, which keeps the close action from running
  // again.
  if (!GetGameObject().ActiveSelf()) return;
  GetGameObject().SetActive(false);
  // The data is let go before the close action runs; a StatusUpdate while the dialog is closed
  // then returns at once.
  statusData_ = nullptr;
  spotlight_ = SpotlightEnd;
  if (platform::ui::Animator* a = spotlightAnimator_.Get()) a->Play(SpotlightEnd, 0, 0);
  // Moved to a local first, so a close action that opens the dialog again can store its own action
  // without destroying the one that is running.
  if (auto done = std::move(onCloseAction_)) done();
}

}  // namespace Orvane

/*
 * Shows treasures as a recycled grid of icons, levels them up and plays the opening of waiting
 * boxes. The controller owns the treasure data; icons and dialogs only point into it, and
 * ResetInfo redraws from it after a change. A level-up stamps its time in a map by treasure id,
 * and the icons read that stamp to play or resume their stars. Boxes run through one coroutine at
 * a time, guarded by isAnimation_, which Close must clear when it stops the coroutine early.
 * Create builds the parts, Initialize must follow to wire them, and Open rebuilds missing cells
 * before redrawing.
 */
#include "screens/hero/substatus/UISacredTreasureContent.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/AnimatorExtension.h"
#include "platform/engine/Time.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "screens/hero/substatus/SacredBoxOpenAnimationScroll.h"
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

constexpr Vector2 kCellSize{180, 230};
constexpr Vector2 kSpacing{20, 20};
// The y of the first shelf below the top of the scroll view; each further shelf lies one
// ItemHeight() lower.
constexpr float kShelfTop = -197;

TextEx* Label(GameObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

// The one clock for level-up stamps: OnLevelUp stores it and SacredTreasureIcon::SetData subtracts
// from it. Both sides must use the same source, or the elapsed time means nothing.
float Now() { return static_cast<float>(platform::engine::Time::UnscaledTime()); }

}  // namespace

// ---- SacredTreasureIcon ----

platform::engine::Color SacredTreasureIcon::RarityColor(RarityType rarity) {
  // Turns 0 to 255 channels into the 0 to 1 range: 161, 229, 161 becomes about 0.63, 0.90, 0.63,
  // with full opacity.
  auto c = [](int r, int g, int b) { return platform::engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  switch (rarity) {
    case RarityType::Uncommon: return c(161, 229, 161);
    case RarityType::Rare: return c(204, 225, 255);
    case RarityType::Epic: return c(207, 161, 229);
    case RarityType::Legend: return c(217, 208, 108);
    case RarityType::Ultimate: return c(255, 153, 153);
    case RarityType::God: return c(242, 170, 242);
    default: return c(184, 194, 204);
  }
}

void SacredTreasureIcon::RegisterTemplate() {
  // The builder runs on a cell's node and stores each part it makes in the icon, so SetData can
  // reach the parts without searching by name. FloatPart is the exception: it is looked up by
  // name, so renaming it here breaks those lookups.
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(kCellSize);
    Node back = n.Child("BackEffect");
    back.Box({150, 150}).AddImage({}, {1, 1, 1, 0.5f});
    auto* icon = ItemIcon::BuildOn<SacredTreasureIcon>(n.Object(), 130);
    icon->backEffect_ = back.Object().GetComponent<platform::ui::Image>();
    icon->backEffect_->SetRaycastTarget(false);
    // The floating part carries the glows and the picture; its animator's own height
    // tells an owned treasure (higher) from one not owned. The holder sets the rest
    // height over the frame.
    Node holder = n.Child("FlyHolder").Box({130, 130}, {0, -25});
    Node fly = holder.Child("Fly").Box({130, 130}, {0, NotHavePositionY});
    Node part = fly.Child("FloatPart").Fill();
    // The glow was made under the cell root and moves under the floating part, so that it rises
    // and falls with the picture. Its position is zeroed to centre it on the new parent.
    back.Object().SetParent(&part.Object(), false);
    back.Rect().SetAnchoredPosition({0, 0});
    Node effect = part.Child("Effect").Box({170, 170}).AddRig(EffectRig, EffectAnimation, true);
    if (auto* rig = effect.Object().GetComponent<platform::rig::SkeletonGraphic>()) {
      rig->SetRaycastTarget(false);
      icon->effect_ = rig;
    }
    // The lookup has to come after BuildOn, which sets up the item icon on this node. Moving the
    // picture under FloatPart is what makes it float; the level line and gauge stay on the cell
    // and keep still.
    if (GameObject* picture = n.Object().FindChild("ItemIcon")) picture->SetParent(&part.Object(), false);
    fly.AddAnimator(FlyController);
    icon->flyAnimator_ = fly.Object().GetComponent<platform::ui::Animator>();
    Node level = n.Child("LevelLine");
    level.Box({160, 30}, {0, -70});
    icon->levelLine_ = &level.Object();
    icon->levelText_ = Label(&level.Object(), "Level", 22, {160, 30}, {0, 0});
    Node gauge = n.Child("Gauge");
    gauge.Box({150, 16}, {0, -100}).AddImage({}, {0.2f, 0.2f, 0.2f, 1});
    icon->gaugeParent_ = &gauge.Object();
    Node fill = gauge.Child("Fill");
    fill.Fill().AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 0);
    icon->quantityGauge_ = fill.Object().GetComponent<platform::ui::Image>();
    icon->quantityCountText_ = Label(&gauge.Object(), "Count", 16, {150, 20}, {0, 0});
    Node star = n.Child("Star");
    star.Box({170, 170}, {0, 30}).AddImage({}, {1, 0.95f, 0.6f, 0.6f});
    star.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    star.AddAnimator(Data::HeroScreensAnimators::SacredTreasureIconController, true);
    icon->starAnimator_ = star.Object().GetComponent<platform::ui::Animator>();
    Node possible = n.Child("PossibleIcon");
    possible.Box({30, 30}, {70, 90}).AddImage({}, {1, 0.3f, 0.3f, 1});
    icon->possibleLevelUpIconObject_ = &possible.Object();
    // The button spans the whole cell and has zero alpha, so it takes taps without covering the
    // artwork. The glow, rig and star images have raycasts switched off.
    auto* button = CommonButton::Create<CommonScrollButton>("Button", &n.Object());
    button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta(kCellSize);
    button->SetColor({1, 1, 1, 0});
    icon->button_ = button;
  });
}

// The button is given the scroll view as well as the click, since it sits inside a list that is
// dragged.
void SacredTreasureIcon::Initialize(std::function<void()> clickCallback, platform::ui::ScrollRect* scrollView) {
  if (CommonScrollButton* b = button_.Get()) {
    b->SetScroll(scrollView);
    b->SetClick(std::move(clickCallback));
  }
}

// Fills a cell for one treasure. Cells are reused while scrolling, so each visible part is set
// both ways, on or off, and not just switched on.
void SacredTreasureIcon::SetData(SacredTreasureStatusData* statusData, float levelUpTime) {
  data_ = statusData;
  ItemIcon::SetData(statusData);
  if (platform::ui::Animator* stars = starAnimator_.Get()) {
    const platform::ui::AnimatorController* c = stars->RuntimeAnimatorController();
    const auto* state = c != nullptr ? c->FindState(0, AnimationName) : nullptr;
    const auto* clip = state != nullptr ? c->FindClip(state->clip) : nullptr;
    const float elapsed = Now() - levelUpTime;
    const bool opened = statusData != nullptr && statusData->IsOpen();
    // Resumes the stars at the point they would have reached, so a cell rebound in mid-animation
    // does not restart them. With a 1 second clip and a level-up 0.25 seconds ago, play starts at
    // 0.25. A negative stamp, an unopened treasure, a missing clip or a finished one gives the
    // resting state.
    if (opened && levelUpTime >= 0 && clip != nullptr && clip->length > 0 && elapsed < clip->length)
      stars->Play(AnimationName, 0, std::max(elapsed, 0.0f) / clip->length);
    else
      stars->Play(AnimationNameStay, 0, 0);
  }
  // With no treasure the stars are already at rest and data_ is null, which the tap handler
  // checks; the rest of the cell keeps its last look.
  if (statusData == nullptr) return;
  const bool open = statusData->IsOpen();
  // The picture is tinted black until the treasure is open, which leaves just its outline.
  SetIconColor(open ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 1});
  if (levelLine_ != nullptr) levelLine_->SetActive(open);
  if (gaugeParent_ != nullptr) gaugeParent_->SetActive(open);
  if (TextEx* t = levelText_.Get()) t->SetText(statusData->IsMaxLevel() ? L::MAX() : std::to_string(statusData->Level()));
  // Copies beyond the current level. Quantity 5 at level 3 gives 2: the count shows 2 against 1,
  // while the gauge is clamped to full. At maximum level the gauge is full and the count is
  // hidden.
  const int32_t spare = statusData->Quantity() - statusData->Level();
  if (platform::ui::Image* gauge = quantityGauge_.Get())
    gauge->SetFillAmount(statusData->IsMaxLevel() ? 1.0f : std::clamp(static_cast<float>(spare), 0.0f, 1.0f));
  if (TextEx* t = quantityCountText_.Get()) {
    t->GetGameObject().SetActive(!statusData->IsMaxLevel());
    t->SetText(std::to_string(spare) + L::USlash() + "1");
  }
  if (possibleLevelUpIconObject_ != nullptr) possibleLevelUpIconObject_->SetActive(statusData->IsPossibleLevelUp());
  // Has() drives the floating and the glows, while IsOpen() above drives the tint, level line and
  // gauge. The two are read separately and should not be merged.
  const bool has = statusData->Has();
  if (platform::ui::Animator* fly = flyAnimator_.Get()) {
    fly->SetEnabled(has);
    auto* rect = fly->GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, has ? HasPositionY : NotHavePositionY});
    // The animation moves FloatPart inside the animator's own rect. Zeroing it drops any offset
    // left from the cell's previous treasure, which a disabled animator would otherwise leave in
    // place.
    if (GameObject* part = fly->GetGameObject().FindChild("FloatPart"))
      if (auto* partRect = part->GetComponent<platform::ui::RectTransform>()) partRect->SetAnchoredPosition({0, 0});
    const platform::ui::AnimatorController* c = fly->RuntimeAnimatorController();
    // Played only when the animator is active and the clip exists. A treasure not owned had its
    // animator disabled above, so it stays still.
    if (fly->IsActiveAndEnabled() && c != nullptr && c->FindClip(FlyState) != nullptr)
      AnimatorExtension::PlayUnification(*fly, FlyState, -1);
  }
  const platform::engine::Color glow = RarityColor(statusData->Rarity());
  if (platform::ui::Image* back = backEffect_.Get()) {
    back->GetGameObject().SetActive(has);
    back->SetColor(glow);
  }
  if (platform::ui::Graphic* effect = effect_.Get()) {
    effect->GetGameObject().SetActive(has);
    effect->SetColor(glow);
  }
}

// Reads the animator's own rect and not FloatPart, so the result is the rest height set by SetData
// or SetIconMode and not the moving offset. Gives 0 when there is no animator or rect.
float SacredTreasureIcon::FloatHeight() const {
  const platform::ui::Animator* fly = flyAnimator_.Get();
  const auto* rect = fly != nullptr ? fly->GetGameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
  return rect != nullptr ? rect->AnchoredPosition().y : 0;
}

bool SacredTreasureIcon::IsFloating() const {
  const platform::ui::Animator* fly = flyAnimator_.Get();
  return fly != nullptr && fly->Enabled();
}

// SetData switches the glows, the mark and the floating back on for an owned treasure, so this has
// to be called after it. The rest height becomes 0, which centres the picture in its holder.
void SacredTreasureIcon::SetIconMode() {
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(false);
  if (possibleLevelUpIconObject_ != nullptr) possibleLevelUpIconObject_->SetActive(false);
  if (platform::ui::Image* back = backEffect_.Get()) back->GetGameObject().SetActive(false);
  if (platform::ui::Graphic* effect = effect_.Get()) effect->GetGameObject().SetActive(false);
  if (platform::ui::Animator* fly = flyAnimator_.Get()) {
    fly->SetEnabled(false);
    if (auto* rect = fly->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    if (GameObject* part = fly->GetGameObject().FindChild("FloatPart"))
      if (auto* partRect = part->GetComponent<platform::ui::RectTransform>()) partRect->SetAnchoredPosition({0, 0});
  }
}

void SacredTreasureIcon::SetPress(std::function<void()> pressCallback) {
  if (CommonScrollButton* b = button_.Get()) b->SetPress(PressTime, std::move(pressCallback), false);
}

// Sends the button an exit event with default contents, as if the pointer had left it.
void SacredTreasureIcon::ButtonPointerExit() {
  if (CommonScrollButton* b = button_.Get()) {
    platform::ui::PointerEventData e;
    b->OnPointerExit(e);
  }
}

// ---- UISacredTreasureContent ----

UISacredTreasureContent* UISacredTreasureContent::Create(const std::string& name, GameObject* parent) {
  // Has to be registered before the grid makes cells, because the list refers to the template only
  // by name through cellTemplate.
  SacredTreasureIcon::RegisterTemplate();
  Node root = Node::Under(parent, name);
  root.Fill();
  Node view = root.Child("View");
  view.Anchors({0, 0}, {1, 1}).Size({-40, -200}).At({0, 40});
  view.AddMask();
  // The shelves sit beside the scrolled content and not inside it, so the scroll view does not
  // move them; Initialize copies the content's position to them. They are created before the
  // content so that they come first among the view's children.
  Node shelves = view.Child("Shelves");
  shelves.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  Node content = view.Child("Content");
  // Five columns of 180 plus 20 spacing make a width of 1000, the same sum that sets the shelf
  // width in Initialize. The height of 400 is a starting value.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({(kCellSize.x + kSpacing.x) * Columns, 400}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = root.Object().AddComponent<UISacredTreasureContent>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = SacredTreasureIcon::TemplateName;
  list->cellSize = kCellSize;
  list->spacing = kSpacing;
  list->shelfParent_ = &shelves.Object();
  SelectStatusButton* all = SelectStatusButton::Create("AllLevelUpButton", &root.Object());
  auto* rect = all->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetSizeDelta({360, 100});
  rect->SetAnchoredPosition({0, 70});
  all->SetText(L::LevelUp());
  list->allLevelUpButton_ = all;
  list->normalNoticeIcon_ = NoticeIcon::Create("NormalNotice", &root.Object());
  list->boxNoticeIcon_ = NoticeIcon::Create("BoxNotice", &root.Object());
  list->sacredTreasureStatusDialog_ = SacredTreasureStatusDialog::Create("SacredTreasureStatusDialog", &root.Object());
  list->sacredBoxOpenAnimationScroll_ = SacredBoxOpenAnimationScroll::Create("SacredBoxOpenAnimation", &root.Object());
  return list;
}

// The callbacks registered here capture a handle and not the raw pointer, so one that fires after
// this content is gone finds nothing and returns.
void UISacredTreasureContent::Initialize(SacredTreasureStatusController& controller) {
  controller_ = &controller;
  Handle<UISacredTreasureContent> self(this);
  SetNoticeIcon();
  controller.OnChangeQuantity += [self] {
    if (UISacredTreasureContent* c = self.Get()) c->SetNoticeIcon();
  };
  const int count = static_cast<int>(controller.SacredTreasureStatusDataList().size());
  // Rounds up to whole rows: 12 treasures give (12 + 4) / 5 = 3. An empty list gives 0 rows, but
  // the loop below still lays one shelf.
  const int rows = (count + Columns - 1) / Columns;
  if (shelfParent_ != nullptr)
    for (int i = 0; i < std::max(rows, 1); ++i) {
      Node shelf = Node::Under(shelfParent_, "Bord" + std::to_string(i));
      shelf.Box({(kCellSize.x + kSpacing.x) * Columns, 24}, {0, kShelfTop - ItemHeight() * static_cast<float>(i)},
                {0.5f, 1})
          .AddImage({}, {0.45f, 0.32f, 0.2f, 1});
    }
  // The first callback fills a cell for a list index, each time it is bound; the second wires the
  // taps of the cells handed to it.
  CommonInfinityScroll::Initialize(
      count,
      [self](SacredTreasureIcon* icon, int index) {
        if (UISacredTreasureContent* c = self.Get()) c->IconChangeInfo(icon, index);
      },
      [self](const std::vector<SacredTreasureIcon*>& icons) {
        if (UISacredTreasureContent* c = self.Get()) c->IconInitialize(icons);
      });
  if (platform::ui::ScrollRect* view = scroll.Get()) {
    // The shelves scroll with the grid.
    view->OnValueChanged().Connect([self](Vector2) {
      UISacredTreasureContent* c = self.Get();
      if (c == nullptr || c->shelfParent_ == nullptr || !c->scroll || c->scroll->Content() == nullptr) return;
      // Only the vertical offset is copied, as the list scrolls vertically; x stays 0.
      if (auto* rect = c->shelfParent_->GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition({0, c->scroll->Content()->AnchoredPosition().y});
    });
  }
  UpdateScreenLineCount();
  if (SelectStatusButton* all = allLevelUpButton_.Get())
    all->SetClick([self] {
      if (UISacredTreasureContent* c = self.Get()) c->OnAllLevelUp();
    });
  if (SacredBoxOpenAnimationScroll* show = sacredBoxOpenAnimationScroll_.Get()) show->Initialize();
  if (SacredTreasureStatusDialog* dialog = sacredTreasureStatusDialog_.Get()) {
    // Reads the treasure from the dialog at each press, so paging goes on from the one now shown.
    // At either end Neighbour returns null and nothing happens.
    auto page = [self](int step) {
      UISacredTreasureContent* c = self.Get();
      SacredTreasureStatusDialog* d = c ? c->sacredTreasureStatusDialog_.Get() : nullptr;
      if (d == nullptr || d->StatusData() == nullptr) return;
      if (SacredTreasureStatusData* next = c->Neighbour(d->StatusData()->Id(), step)) c->OpenSelectDialog(*next);
    };
    dialog->SetCallback(
        [self] {
          UISacredTreasureContent* c = self.Get();
          SacredTreasureStatusDialog* d = c ? c->sacredTreasureStatusDialog_.Get() : nullptr;
          if (d == nullptr || d->StatusData() == nullptr) return;
          // The data changes first, then the dialog shows the new level, and last the grid is
          // redrawn. ResetInfo has to come after OnLevelUp, since it passes the new time stamp to
          // the icon that plays the stars.
          c->OnLevelUp(*d->StatusData(), false, true);
          d->LevelUp();
          c->ResetInfo();
        },
        [page] { page(-1); }, [page] { page(+1); });
  }
  // A box that arrives while the tab is visible is opened at once. While the tab is hidden
  // CheckSacredBox returns early, so only the notice changes and Open picks the box up later.
  controller.OnAddSacredBox += [self] {
    if (UISacredTreasureContent* c = self.Get()) {
      c->CheckSacredBox();
      c->SetNoticeIcon();
    }
  };
}

void UISacredTreasureContent::IconInitialize(const std::vector<SacredTreasureIcon*>& icons) {
  Handle<UISacredTreasureContent> self(this);
  for (SacredTreasureIcon* icon : icons) {
    Handle<SacredTreasureIcon> cell(icon);
    // The treasure is looked up at the tap and not captured here, because scrolling binds the same
    // cell to other treasures. A handler set through SetSelectDialog replaces the tab's own
    // dialog.
    icon->Initialize(
        [self, cell] {
          UISacredTreasureContent* c = self.Get();
          SacredTreasureIcon* i = cell.Get();
          if (c == nullptr || i == nullptr || i->GetSacredTreasureStatusData() == nullptr) return;
          if (c->selectDialog_)
            c->selectDialog_(*i->GetSacredTreasureStatusData());
          else
            c->OpenSelectDialog(*i->GetSacredTreasureStatusData());
        },
        scroll.Get());
  }
}

void UISacredTreasureContent::IconChangeInfo(SacredTreasureIcon* icon, int index) {
  if (controller_ == nullptr) return;
  const auto& list = controller_->SacredTreasureStatusDataList();
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  SacredTreasureStatusData* data = list[static_cast<size_t>(index)].get();
  icon->GetGameObject().SetName("Treasure" + std::to_string(index));
  const auto time = levelUpTimeList_.find(data->Id());
  // A treasure with no stamp gets -1, which SetData takes as no level-up.
  icon->SetData(data, time == levelUpTimeList_.end() ? -1.0f : time->second);
}

// The base redraws the cells; the level-up button and the notices depend on the whole list, so
// they are worked out here from the data and not from the visible cells.
void UISacredTreasureContent::ResetInfo() {
  CommonInfinityScroll::ResetInfo();
  bool any = false;
  if (controller_ != nullptr)
    for (const auto& d : controller_->SacredTreasureStatusDataList()) any = any || d->IsPossibleLevelUp();
  if (SelectStatusButton* all = allLevelUpButton_.Get()) all->SetPossible(any);
  SetNoticeIcon();
}

void UISacredTreasureContent::SetNoticeIcon() {
  if (controller_ == nullptr) return;
  const bool boxes = !controller_->SacredTreasureBoxList().empty();
  bool possible = false;
  for (const auto& d : controller_->SacredTreasureStatusDataList()) possible = possible || d->IsPossibleLevelUp();
  if (NoticeIcon* box = boxNoticeIcon_.Get()) box->SetActive(boxes);
  // Waiting boxes take precedence, so the two notice icons are never both switched on.
  if (NoticeIcon* normal = normalNoticeIcon_.Get()) normal->SetActive(!boxes && possible);
}

// The order matters: the object must be active for the layout pass, the layout gives the viewport
// its size, and that size decides the line count. Boxes come last, so their show starts over a
// grid that is already filled.
void UISacredTreasureContent::Open(int) {
  GetGameObject().SetActive(true);
  // A grid set up before the screen was laid out has no cells yet: it is built again.
  platform::ui::Canvas::ForceUpdateCanvases();
  const int count = controller_ ? static_cast<int>(controller_->SacredTreasureStatusDataList().size()) : 0;
  if (ItemList().empty() && count > 0) {
    ResetCount(0);
    ResetCount(count);
  }
  UpdateScreenLineCount();
  ResetInfo();
  CheckSacredBox();
}

// Stopping the coroutine skips its last lines, so the flag is cleared here; left set, it would
// make CheckSacredBox refuse every later box. The done callbacks of the show and dialog only set a
// shared flag, so closing them after the stop resumes nothing.
void UISacredTreasureContent::Close() {
  GetGameObject().SetActive(false);
  platform::async::StopCoroutine(boxSequence_);
  if (SacredBoxOpenAnimationScroll* show = sacredBoxOpenAnimationScroll_.Get()) show->Close();
  if (SacredTreasureStatusDialog* dialog = sacredTreasureStatusDialog_.Get()) dialog->CloseDialog();
  isAnimation_ = false;
}

void UISacredTreasureContent::OpenSelectDialog(SacredTreasureStatusData& data) {
  if (SacredTreasureStatusDialog* dialog = sacredTreasureStatusDialog_.Get()) {
    // The neighbours are worked out anew on each opening, so the page buttons match the treasure
    // being shown.
    const SelectDialog pages = SelectDialogFor(data);
    dialog->OpenSelectDialog(&data, pages.previous, pages.next, {});
  }
}

// Scans the whole list, so it does not rely on the list being sorted by id. With ids 2, 5 and 9,
// from 5 a step of +1 gives 9 and -1 gives 2; from 9, +1 gives null. Only the sign of step counts.
SacredTreasureStatusData* UISacredTreasureContent::Neighbour(int32_t id, int step) const {
  if (controller_ == nullptr || step == 0) return nullptr;
  SacredTreasureStatusData* best = nullptr;
  for (const auto& d : controller_->SacredTreasureStatusDataList()) {
    const bool beyond = step < 0 ? d->Id() < id : d->Id() > id;
    if (!beyond) continue;
    if (best == nullptr || (step < 0 ? d->Id() > best->Id() : d->Id() < best->Id())) best = d.get();
  }
  return best;
}

UISacredTreasureContent::SelectDialog UISacredTreasureContent::SelectDialogFor(SacredTreasureStatusData& data) const {
  return SelectDialog{&data, Neighbour(data.Id(), -1) != nullptr, Neighbour(data.Id(), +1) != nullptr};
}

void UISacredTreasureContent::UpdateScreenLineCount() {
  const int count = controller_ ? static_cast<int>(controller_->SacredTreasureStatusDataList().size()) : 0;
  // At least 1, because std::clamp below needs its upper bound to be no less than its lower one,
  // even for an empty list.
  const int rows = std::max((count + Columns - 1) / Columns, 1);
  // A partly visible row counts as a line: a viewport of 900 with items 250 high gives 3.6, so 4,
  // then cut to the number of rows if there are fewer.
  screenLineCount_ = std::clamp(static_cast<int>(std::ceil(ViewportRect().height / ItemHeight())), 1, rows);
}

// Reads controller_ without a check, so the caller must have made sure it is set, as
// SetLevelUpItemInside does.
int UISacredTreasureContent::IndexOf(int32_t id) const {
  const auto& list = controller_->SacredTreasureStatusDataList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

// Changes the data and stamps the time but redraws nothing; the caller has to follow with
// ResetInfo for the cells to show it.
void UISacredTreasureContent::OnLevelUp(SacredTreasureStatusData& data, bool isMaxLevelUp, bool isAnimation) {
  if (!data.IsPossibleLevelUp()) return;
  if (isMaxLevelUp)
    data.MaxLevelUp();
  else
    data.LevelUp();
  levelUpTimeList_[data.Id()] = Now();
  if (isAnimation) SetLevelUpItemInside({data.Id()});
}

void UISacredTreasureContent::OnAllLevelUp() {
  if (controller_ == nullptr) return;
  // The ids are gathered before levelling, since afterwards IsPossibleLevelUp() no longer tells
  // which treasures were raised.
  std::vector<int32_t> ids;
  for (const auto& d : controller_->SacredTreasureStatusDataList())
    if (d->IsPossibleLevelUp()) ids.push_back(d->Id());
  // Scrolling is off for each single treasure; one scroll for the whole set follows after the
  // redraw.
  for (const auto& d : controller_->SacredTreasureStatusDataList()) OnLevelUp(*d, true, false);
  ResetInfo();
  SetLevelUpItemInside(ids);
}

// Slides a window of screenLineCount rows over the grid and picks the start that covers the most
// levelled treasures. Treasures already on screen limit the choice, so that a scroll does not push
// them out of view.
int UISacredTreasureContent::LevelUpScrollRow(const std::vector<int>& rows, const std::vector<bool>& visible,
                                              int rowCount, int screenLineCount) {
  if (rows.empty() || rowCount <= 0) return -1;
  const int lines = std::clamp(screenLineCount, 1, rowCount);
  // Levelled treasures per row. With rows 0, 3, 3 and a row count of 6 this is 1, 0, 0, 2, 0, 0; a
  // two-row window then sums to 1, 0, 2, 2, 0 for starts 0 to 4.
  std::vector<int> counts(static_cast<size_t>(rowCount), 0);
  for (int r : rows)
    if (r >= 0 && r < rowCount) ++counts[static_cast<size_t>(r)];
  auto sum = [&](int s) {
    int total = 0;
    for (int r = s; r < s + lines; ++r) total += counts[static_cast<size_t>(r)];
    return total;
  };
  int best = -1, start = 0;
  // The comparison with >= lets a later start win a tie, so the sums 1, 0, 2, 2, 0 give start 3
  // and not 2.
  for (int s = 0; s <= rowCount - lines; ++s)
    if (const int v = sum(s); v >= best) {
      best = v;
      start = s;
    }
  int shown = 0, lowVisible = rowCount, highVisible = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (i < visible.size() && visible[i]) {
      ++shown;
      lowVisible = std::min(lowVisible, rows[i]);
      highVisible = std::max(highVisible, rows[i]);
    }
  // With none visible the best window is free to win. If as many are visible as the best window
  // could hold, scrolling gains nothing and the view stays.
  if (shown == 0) return start;
  if (shown >= best) return -1;
  int chosen = -1, chosenSum = -1;
  for (int s = 0; s <= rowCount - lines; ++s) {
    // Keeps only the windows that hold all visible levelled rows. For rows 1, 2, 3 with only row 1
    // visible, two lines and six rows, starts 0 and 1 remain with sums 1 and 2, so 1 is chosen. If
    // the visible rows span more than the window, no start fits and -1 comes back.
    if (s > lowVisible || s + lines - 1 < highVisible) continue;
    if (const int v = sum(s); v >= chosenSum) {
      chosenSum = v;
      chosen = s;
    }
  }
  return chosen;
}

void UISacredTreasureContent::SetLevelUpItemInside(std::vector<int32_t> idList) {
  if (controller_ == nullptr) return;
  // Sorted and without duplicates, so that a treasure named twice does not count double in its
  // row.
  std::sort(idList.begin(), idList.end());
  idList.erase(std::unique(idList.begin(), idList.end()), idList.end());
  if (idList.empty()) return;
  const int count = static_cast<int>(controller_->SacredTreasureStatusDataList().size());
  const int rowCount = (count + Columns - 1) / Columns;
  std::vector<int> rows;
  std::vector<bool> visible;
  for (int32_t id : idList) {
    const int index = IndexOf(id);
    // An id that is not in the list is skipped before either push, which keeps rows and visible
    // matched by index.
    if (index < 0) continue;
    rows.push_back(index / Columns);
    visible.push_back(IsInside([id](SacredTreasureIcon* icon) {
      return icon->GetSacredTreasureStatusData() != nullptr && icon->GetSacredTreasureStatusData()->Id() == id;
    }));
  }
  const int row = LevelUpScrollRow(rows, visible, rowCount, screenLineCount_);
  // The scroll takes an item index, so the row is turned into its first item: row 3 is item 15.
  if (row >= 0) SetPositionAnimation(row * Columns, {}, ScrollTime);
}

void UISacredTreasureContent::CheckSacredBox() {
  if (controller_ == nullptr || !GetGameObject().ActiveInHierarchy() || isAnimation_) return;
  if (controller_->SacredTreasureBoxList().empty()) return;
  // Copied before OpenSacredBox() is called, so the show has the ids whatever that call does to
  // the controller's list.
  std::vector<int32_t> boxes = controller_->SacredTreasureBoxList();
  std::vector<int32_t> firstIds = controller_->OpenSacredBox();
  SetNoticeIcon();
  // Set before the sequence starts, because the sequence clears it itself; set afterwards, it
  // could stay on once a sequence had already finished.
  isAnimation_ = true;
  boxSequence_ = platform::async::StartCoroutine(*this, BoxSequence(std::move(boxes), std::move(firstIds)));
}

// Takes its lists by value, as a coroutine outlives the call that started it and references could
// dangle. The closed and done flags are shared pointers for the same reason: a callback may still
// fire after the sequence was stopped.
platform::async::Sequence UISacredTreasureContent::BoxSequence(std::vector<int32_t> boxes, std::vector<int32_t> firstIds) {
  auto closed = std::make_shared<bool>(false);
  if (show_) {
    show_(boxes, [closed] { *closed = true; });
  } else if (SacredBoxOpenAnimationScroll* show = sacredBoxOpenAnimationScroll_.Get()) {
    std::vector<SacredTreasureStatusData*> list;
    for (int32_t id : boxes)
      if (SacredTreasureStatusData* data = controller_->GetData(id)) list.push_back(data);
    // Ids for which the controller has no data were left out of the list, so the show gets no null
    // entries.
    show->StartAnimation(list, [closed] { *closed = true; });
  } else {
    *closed = true;
  }
  while (!*closed) co_await platform::async::NextFrame();
  // Redraws the grid once the show has closed, before the first-get dialogs appear one after
  // another.
  ResetInfo();
  for (int32_t id : firstIds) {
    // Checked before each dialog, so none opens over a screen that was hidden in the meantime.
    if (!GetGameObject().ActiveInHierarchy()) break;
    SacredTreasureStatusData* data = controller_->GetData(id);
    if (data == nullptr) continue;
    auto done = std::make_shared<bool>(false);
    if (firstGetDialog_)
      firstGetDialog_(*data, [done] { *done = true; });
    else if (SacredTreasureStatusDialog* dialog = sacredTreasureStatusDialog_.Get())
      dialog->OpenDialog(data, [done] { *done = true; });
    else
      continue;
    while (!*done) co_await platform::async::NextFrame();
  }
  isAnimation_ = false;
  // Boxes added during the sequence were refused because the flag was set, so they are looked for
  // again here. The flag has to be cleared first, or this call would return at once.
  CheckSacredBox();
}

}  // namespace Orvane

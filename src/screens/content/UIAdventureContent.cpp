/*
 * Builds and drives a screen where the player turns an endless carousel of areas, sends comrades
 * on timed gathering runs and collects the result. UIAdventureContent holds one unwrapped offset,
 * x_; the AdventureCarousel functions turn it into a centred index, snap targets and panel
 * offsets, and an AdventurePanel draws each area from its AdventureData. Departing goes from the
 * centre button through the comrade dialog to the panel's OnStart and then the animation;
 * returning goes through OnEnd and OnGetItem. The buttons do not watch run state, so SetButton and
 * SetAllButton have to be called after a run starts, ends or unlocks.
 */
#include "screens/content/UIAdventureContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "services/AdManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::UIDungeon {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
using Utility::NumeralEx;
namespace L = ScriptLocalization::Common;

namespace {

// Labels switch raycasts off, so text lying over a button or over the drag area does not take the
// touch meant for what is beneath it.
TextEx* Label(GameObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

// Hands the same button back, so that creating, sizing and storing fit in one expression. The
// RectTransform is used without a null check, so T must be a UI object that already has one.
template <class T>
T* Place(T* button, Vector2 box, Vector2 at) {
  auto* rect = button->GetGameObject().template GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta(box);
  rect->SetAnchoredPosition(at);
  return button;
}

CommonButton* Small(GameObject* parent, const char* name, const std::string& text, Vector2 box, Vector2 at) {
  CommonButton* b = Place(CommonButton::Create<CommonButton>(name, parent), box, at);
  b->SetText(text);
  return b;
}

// The remainder of a by b with the sign of b (b > 0): into [0, b).
float Wrap(float a, float b) {
  // fmod keeps the sign of a, so a negative a leaves a negative r that has to be lifted by one b:
  // Wrap(-1, 3) gives -1 + 3 = 2.
  const float r = std::fmod(a, b);
  return r < 0 ? r + b : r;
}

}  // namespace

// ---- AdventureCarousel ----

float AdventureCarousel::SnapTarget(float x) {
  // Slot k is centred when x equals -k * PositionSpace, so dragging left, to negative x, raises k.
  // Adding half a space before the floor rounds to the nearest slot: at x = -1.3 spaces,
  // floor(1.8) = 1 gives a target of -1 space. An exact half goes to the higher slot.
  return -PositionSpace * std::floor((PositionSpace * 0.5f - x) / PositionSpace);
}

// Zero-based index of the slot nearest the centre, or -1 when there are no slots. The offset is
// folded into one lap first, since x is never wrapped: with 3 slots and x = +1 space, 0.5 - 1 =
// -0.5 folds to 2.5, so index 2 is centred.
int AdventureCarousel::CenterIndex(float x, int count) {
  if (count <= 0) return -1;
  const float total = PositionSpace * static_cast<float>(count);
  const float r = Wrap(PositionSpace * 0.5f - x, total);
  // Float rounding can lift a tiny negative remainder to exactly one whole lap, which would give
  // index count; the clamp keeps the result usable as an array index.
  return std::clamp(static_cast<int>(std::floor(r / PositionSpace)), 0, count - 1);
}

// Counts from the slot nearest to x, not from x itself, so a press between slots still lands on a
// slot. At x = -1.3 spaces k is 1: right leads to -2 spaces and left to 0. The target may lie
// beyond one lap, which the other functions fold.
float AdventureCarousel::ButtonTarget(float x, bool isRight) {
  const float k = std::floor((PositionSpace * 0.5f - x) / PositionSpace);
  return -PositionSpace * (isRight ? k + 1 : k - 1);
}

// Offset that centres the area with the given one-based id by the shorter way round. When that
// area is already the nearest, x itself comes back, and CenterScroll relies on that exact equality
// to do nothing.
float AdventureCarousel::CenterTarget(float x, int id, int count) {
  const float k = std::floor((PositionSpace * 0.5f - x) / PositionSpace);
  const int centred = static_cast<int>(Wrap(k, static_cast<float>(count))) + 1;
  const int delta = id - centred;
  if (delta == 0 || count <= 0) return x;
  // The same slot can be reached in two directions, one negative and one positive. With 5 slots,
  // slot 1 centred and id 5, delta is 4, so left is -1 and right is 4, and the carousel moves one
  // slot back. When both are equally long, the strict comparison picks right.
  const int left = delta < 0 ? delta : delta - count;
  const int right = delta > 0 ? delta : delta + count;
  const int move = std::abs(left) < std::abs(right) ? left : right;
  // Built on the unwrapped k, so the target stays in the lap where x currently is and the scroll
  // does not run back over whole laps.
  return -PositionSpace * (k + static_cast<float>(move));
}

// Signed distance of a slot from the centre, taken from the copy of the slot that is closest round
// the ring, so it lies within half a lap either way. The count must be above zero, since it is a
// divisor here; PanelPositionUpdate returns early without panels.
float AdventureCarousel::SlotOffset(int index, float x, int count) {
  const float total = PositionSpace * static_cast<float>(count);
  const float p = std::fmod(-x, total);
  float c = PositionSpace * static_cast<float>(index);
  // Shifts the slot by whole laps until it is within half a lap of p. With 5 slots, x = 0 and
  // index 4, c starts at 4 spaces, which is above 2.5; ceil(1.5 / 5) = 1 lap comes off and leaves
  // -1 space, just left of the centre.
  if (c > p + total / 2)
    c -= total * std::ceil((c - (p + total / 2)) / total);
  else if (c < p - total / 2)
    c += total * std::ceil(((p - total / 2) - c) / total);
  return c - p;
}

// ---- AdventurePanel ----

AdventurePanel* AdventurePanel::Create(GameObject* parent) {
  Node root = Node::Under(parent, "AdventurePanel");
  root.Box({300, 380});
  auto* panel = root.Object().AddComponent<AdventurePanel>();
  root.AddImage({}, {0.2f, 0.24f, 0.3f, 1});
  panel->stageImage_ = root.Object().GetComponent<platform::ui::Image>();
  GameObject* p = &root.Object();
  panel->nameText_ = Label(p, "Name", 26, {280, 40}, {0, 160});
  panel->memberTexts_[0] = Label(p, "Member0", 22, {140, 40}, {-70, 60});
  panel->memberTexts_[1] = Label(p, "Member1", 22, {140, 40}, {70, 60});
  Node gauge = root.Child("Gauge");
  gauge.Box({260, 40}, {0, -60}).AddImage({}, {0.1f, 0.1f, 0.1f, 1});
  panel->gauge_ = &gauge.Object();
  panel->gaugeText_ = Label(&gauge.Object(), "GetItemValue", 22, {260, 40}, {});
  panel->hourText_ = Label(p, "HourValue", 22, {260, 36}, {0, -110});
  Node up = root.Child("UpImage");
  up.Box({50, 30}, {120, -110}).AddImage({}, ColorDefine::Yellow2);
  panel->upImage_ = &up.Object();
  Node lock = root.Child("Lock");
  lock.Box({120, 120}).AddImage({}, {0.4f, 0.4f, 0.4f, 1});
  panel->lock_ = &lock.Object();
  // Added after the other children so that it dims them too, and closed to raycasts so that it
  // does not take touches from what is below. SetSelect hides it on the centred panel.
  Node cover = root.Child("BlackCover");
  cover.Fill().AddImage({}, {0, 0, 0, 0.35f});
  cover.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  panel->blackCover_ = &cover.Object();
  return panel;
}

// Binds the panel to its area. Both references are kept as raw pointers, so the player data and
// the area have to outlive the panel or its OnDestroy.
void AdventurePanel::Initialize(PlayerDataManager& playerDataManager, AdventureData& adventureData) {
  playerDataManager_ = &playerDataManager;
  adventureData_ = &adventureData;
  // A copy of its own, not a live view: the panel keeps looking closed after the data has opened,
  // until SetOpen is called. LevelCheck finds newly opened areas by this very difference.
  isOpen_ = adventureData.IsOpen();
  if (TextEx* name = nameText_.Get()) name->SetText(adventureData.Name());
  Handle<AdventurePanel> self(this);
  // The handle makes the callback harmless once the panel is gone, and the returned id is kept so
  // that OnDestroy can remove the entry from the event.
  memberSubscription_ = adventureData.OnChangeMember.Add([self] {
    if (AdventurePanel* p = self.Get()) p->ChangeMember();
  });
  // Subscribing does not fill in the members already assigned, so the first pass is made by hand.
  // It also ends in ContentReflesh, which draws the rest of the panel.
  ChangeMember();
}

void AdventurePanel::OnDestroy() {
  // Zero stands for no subscription, which covers a panel destroyed before Initialize as well as a
  // second call.
  if (adventureData_ != nullptr && memberSubscription_ != 0) adventureData_->OnChangeMember.Remove(memberSubscription_);
  memberSubscription_ = 0;
}

void AdventurePanel::SetPositionRate(Vector2 center, float value) {
  auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
  if (rect == nullptr) return;
  rect->SetAnchoredPosition({center.x + ParantPositionXRate * std::sin(ParantValueRate * value),
                             ParantAddPositionY + center.y + ParantPositionYRate * std::cos(ParantValueRate * value)});
  // Far from the centre the cosine turns negative, which would mirror the panel; the clamp shrinks
  // it to nothing instead.
  const float scale = std::clamp(std::cos(ParantScaleRate * value), 0.0f, 1.0f);
  GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void AdventurePanel::SetSelect(bool selected) {
  selected_ = selected;
  if (GameObject* cover = blackCover_.Get()) cover->SetActive(!selected);
}

void AdventurePanel::SetOpen(bool open) {
  isOpen_ = open;
  ContentReflesh();
}

// Drops the empty slots, so the result holds zero to two non-null pointers and can go straight to
// the calculation calls. The slot a comrade sits in is lost.
std::vector<const ComradeStatusData*> AdventurePanel::Members() const {
  std::vector<const ComradeStatusData*> list;
  for (const ComradeStatusData* c : members_)
    if (c != nullptr) list.push_back(c);
  return list;
}

// Rereads both slots from the area's id list. The list may be shorter than two and an id of 0
// marks an empty slot; both give a null member and a hidden label. Ends with a full redraw because
// the members enter into the hourly rate and the gauge.
void AdventurePanel::ChangeMember() {
  if (adventureData_ == nullptr || playerDataManager_ == nullptr) return;
  const std::vector<int32_t>& ids = adventureData_->AdventureComradeList();
  for (int slot = 0; slot < 2; ++slot) {
    const int32_t id = slot < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(slot)] : 0;
    members_[slot] = id != 0 ? playerDataManager_->GetComradeStatusController().GetComrade(id) : nullptr;
    if (TextEx* text = memberTexts_[slot].Get()) {
      text->GetGameObject().SetActive(members_[slot] != nullptr);
      if (const ComradeStatusData* c = members_[slot]) {
        std::string mark;
        if (c->ForteAdventureId() == adventureData_->Id()) mark = " +";
        // Tested second on purpose or not, the order matters: if both ids match this area, the
        // minus replaces the plus.
        if (c->WeakAdventureId() == adventureData_->Id()) mark = " -";
        text->SetText(fmt::format("#{}{}", id, mark));
      }
    }
  }
  ContentReflesh();
}

void AdventurePanel::OnStart() {
  if (adventureData_ != nullptr) adventureData_->StartAdventure();
  ContentReflesh();
}

// Ends the run and returns the area's raw count, before any effect of the members; OnGetItem
// applies that afterwards. Without area data the result is 0.
NumeralEx AdventurePanel::OnEnd() {
  NumeralEx count(0);
  if (adventureData_ != nullptr) count = adventureData_->EndAdventure();
  ContentReflesh();
  return count;
}

void AdventurePanel::EfficientAdventure() {
  if (adventureData_ != nullptr) adventureData_->EfficientAdventure();
  ContentReflesh();
}

// Redraws whatever depends on the area's state, so it is called after each change made through
// this panel. The look and the lock follow the panel's own isOpen_, while the run state and the
// rates come from the data.
void AdventurePanel::ContentReflesh() {
  if (adventureData_ == nullptr || playerDataManager_ == nullptr) return;
  const AdventureDataController& controller = playerDataManager_->GetAdventureDataController();
  if (GameObject* up = upImage_.Get()) up->SetActive(adventureData_->IsEfficient());
  if (TextEx* hour = hourText_.Get())
    hour->SetText(fmt::format("({} /h)", controller.GetCalculationCount(*adventureData_, Members(),
                                                                        NumeralEx(adventureData_->EfficientGetItemCount1Hour()))
                                             .ToString()));
  if (platform::ui::Image* stage = stageImage_.Get())
    stage->SetColor(isOpen_ ? platform::engine::Color{0.2f, 0.24f, 0.3f, 1} : platform::engine::Color{0, 0, 0, 1});
  if (GameObject* lock = lock_.Get()) lock->SetActive(!isOpen_);
  // The gauge needs both an opened panel and a run in progress. Its text is still refreshed just
  // below while it is hidden, so it is up to date when it appears.
  if (GameObject* gauge = gauge_.Get()) gauge->SetActive(isOpen_ && adventureData_->IsAdventure());
  SetGauge();
}

// Puts both the gathered count and the maximum through the same member calculation, so the two
// numbers can be compared. A complete run shows the MAX text in place of the count.
void AdventurePanel::SetGauge() {
  if (adventureData_ == nullptr || playerDataManager_ == nullptr) return;
  const AdventureDataController& controller = playerDataManager_->GetAdventureDataController();
  const NumeralEx count = controller.GetCalculationCount(*adventureData_, Members(), adventureData_->GetItemCount());
  const NumeralEx max = controller.GetCalculationCount(*adventureData_, Members(), adventureData_->MaxItemCount());
  // Remembers the raw count, not the calculated one, because Update compares it with GetItemCount
  // to decide whether the text has to be rebuilt.
  lastCount_ = adventureData_->GetItemCount();
  if (TextEx* text = gaugeText_.Get())
    text->SetRichText((adventureData_->IsComplete() ? L::MAX() : count.ToString()) + " " + L::USlash() + " " + max.ToString());
}

void AdventurePanel::Update() {
  // The gathering grows with the clock: the gauge follows it.
  if (adventureData_ != nullptr && adventureData_->IsAdventure() && !(adventureData_->GetItemCount() == lastCount_)) SetGauge();
}

// ---- UIAdventureContent ----

UIAdventureContent* UIAdventureContent::Create(GameObject* parent) {
  Node root = Node::Under(parent, "AdventureContent");
  root.Fill();
  auto* content = root.Object().AddComponent<UIAdventureContent>();
  GameObject* r = &root.Object();
  Node view = root.Child("AdventureSelectPanel");
  view.Box({ViewportWidth, 520}, {0, 200});
  view.AddMask().AddImage({}, {0, 0, 0, 0.01f});
  // The drag moves an empty content; the panels follow its x round the carousel.
  Node dragged = view.Child("Content");
  // The content is a single point in size, as it only carries the offset. Unrestricted movement
  // below lets that offset run on without end, which a ring with no first or last slot needs.
  dragged.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({1, 1});
  view.AddScrollView(&dragged.Rect(), true, false);
  content->scroll_ = view.Object().GetComponent<platform::ui::ScrollRect>();
  if (platform::ui::ScrollRect* rect = content->scroll_.Get())
    rect->SetMovementType(platform::ui::ScrollRect::MovementType::Unrestricted);
  content->viewport_ = &view.Object();
  content->nameText_ = Label(r, "NameText", 36, {600, 60}, {0, -120});
  content->levelText_ = Label(r, "LevelText", 28, {600, 50}, {0, 500});
  content->leftButton_ = Small(r, "LeftButton", "<", {90, 90}, {-440, 200});
  content->rightButton_ = Small(r, "RightButton", ">", {90, 90}, {440, 200});
  content->button_ = Place(SelectStatusButton::Create("StartEndButton", r), {360, 110}, {0, -220});
  // Beside the three standard looks, a fourth for an area still shown closed.
  content->button_.Get()->StatusDataList().push_back({"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"});
  content->allButton_ = Place(SelectStatusButton::Create("AllButton", r), {300, 100}, {-300, -360});
  content->efficientButton_ = Small(r, "EfficientButton", "x2", {200, 100}, {300, -360});
  content->labButton_ = Small(r, "LabButton", "Lab", {160, 80}, {400, 500});
  Node icons = root.Child("AdventureIcons");
  icons.Fill();
  content->iconManager_ = icons.Object().AddComponent<ItemStatusIconControllerManager>();
  // Overlays start inactive and are shown by their own open or start methods. The animation is
  // created after both dialogs, so it covers a dialog that is still open while comrades depart.
  auto overlay = [r](const char* name) {
    Node n = Node::Under(r, name);
    n.Box({900, 1000}).AddImage({}, {0.05f, 0.05f, 0.1f, 0.96f});
    n.Active(false);
    return n;
  };
  Node select = overlay("AdventureComradeSelectDialog");
  content->comradeSelectDialog_ = select.Object().AddComponent<AdventureComradeSelectDialog>();
  content->comradeSelectDialog_.Get()->Build();
  Node all = overlay("AdventureAllSelectDialog");
  content->allSelectDialog_ = all.Object().AddComponent<AdventureAllSelectDialog>();
  content->allSelectDialog_.Get()->Build();
  Node animation = overlay("AdventureAnimation");
  content->animation_ = animation.Object().AddComponent<AdventureAnimation>();
  content->animation_.Get()->Build();
  return content;
}

// Creates a panel and an icon button for each area, connects the events and draws the first state.
// It appends to the lists and adds event handlers without clearing old ones, so it is meant to run
// once per content.
void UIAdventureContent::Initialize(PlayerDataManager& playerDataManager, std::function<void()> gotoLab) {
  playerDataManager_ = &playerDataManager;
  gotoLab_ = std::move(gotoLab);
  // The callbacks below may be called after this screen is destroyed, so they capture a handle and
  // check it instead of capturing this.
  Handle<UIAdventureContent> self(this);
  if (ItemStatusIconControllerManager* icons = iconManager_.Get()) icons->Initialize(&playerDataManager);
  AdventureDataController& controller = playerDataManager.GetAdventureDataController();
  shownLevel_ = controller.AdventureLevel();
  for (const auto& data : controller.AdventureDataList()) {
    AdventurePanel* panel = AdventurePanel::Create(viewport_.Get());
    panel->GetGameObject().SetName("AdventurePanel" + std::to_string(data->Id()));
    panel->Initialize(playerDataManager, *data);
    panels_.push_back(panel);
    panelHandles_.emplace_back(panel);
  }
  const size_t count = controller.AdventureDataList().size();
  for (size_t i = 0; i < count; ++i) {
    const AdventureData& data = *controller.AdventureDataList()[i];
    const int id = data.Id();
    // Centres the row of icons, 150 units apart: with 5 areas the first stands at (0 - 2) * 150 =
    // -300 and the last at 300.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 150.0f;
    CommonButton* b = Small(&GetGameObject(), ("AdventureItem" + std::to_string(id)).c_str(), "", {140, 70}, {x, 560});
    b->SetClick([self, id] {
      if (UIAdventureContent* c = self.Get()) c->CenterScroll(id);
    });
    // One button is pushed per area in list order, the same order as panels_. SetItemIcon pairs
    // the two lists by index, while ItemIconButton and CenterScroll take slot i to have id i + 1,
    // so the area ids must run 1, 2, 3 in that order.
    itemIconButtons_.emplace_back(b);
    if (ItemStatusData* item = playerDataManager.GetItemStatusController().GetItemStatusData(data.GetItemId()))
      item->OnChangeGameQuantityCallback += [self] {
        if (UIAdventureContent* c = self.Get()) c->SetItemIcon();
      };
  }
  auto click = [self](void (UIAdventureContent::*action)()) {
    return [self, action] {
      if (UIAdventureContent* c = self.Get()) (c->*action)();
    };
  };
  if (CommonButton* b = leftButton_.Get()) b->SetClick([self] {
      if (UIAdventureContent* c = self.Get()) c->ButtonScroll(false);
    });
  if (CommonButton* b = rightButton_.Get()) b->SetClick([self] {
      if (UIAdventureContent* c = self.Get()) c->ButtonScroll(true);
    });
  if (CommonButton* b = labButton_.Get()) {
    b->SetClick([self] {
      if (UIAdventureContent* c = self.Get(); c != nullptr && c->gotoLab_) c->gotoLab_();
    });
    // Sets the state for a release that has already happened; the callback after it handles one
    // that comes while the screen exists.
    b->GetGameObject().SetActive(playerDataManager.IsRelease(ReleaseContentDefine::LabContent));
    playerDataManager.ReleaseCallback(ReleaseContentDefine::LabContent, [self] {
      if (UIAdventureContent* c = self.Get())
        if (CommonButton* lab = c->labButton_.Get()) lab->GetGameObject().SetActive(true);
    });
  }
  if (CommonButton* b = efficientButton_.Get())
    b->SetClick([self] {
      if (UIAdventureContent* c = self.Get()) platform::async::Run(*c, [c] { return c->RequestEfficient(); }).Forget();
    });
  // A first handler only: SetAllButton, called at the end of this method, replaces it whenever
  // there is something to collect or an idle open area.
  if (SelectStatusButton* b = allButton_.Get()) b->SetClick(click(&UIAdventureContent::OnAllDeparting));
  controller.OnAdventureLevelUp += [self] {
    if (UIAdventureContent* c = self.Get()) c->LevelCheck();
  };
  if (AdventureComradeSelectDialog* d = comradeSelectDialog_.Get()) d->Initialize(playerDataManager);
  if (AdventureAllSelectDialog* d = allSelectDialog_.Get())
    d->Initialize(playerDataManager, [self] {
      if (UIAdventureContent* c = self.Get()) c->OnAllDeparting();
    });
  if (AdventureAnimation* a = animation_.Get()) a->Initialize(playerDataManager);
  // The panels and handlers exist by now, which these first draws depend on. Calling SetCenter(0)
  // here also fills the name and the centre button.
  PanelPositionUpdate();
  SetCenter(0);
  SetAllButton();
  LevelTextUpdate();
  SetItemIcon();
}

CommonButton* UIAdventureContent::ItemIconButton(int id) const {
  return id >= 1 && static_cast<size_t>(id) <= itemIconButtons_.size() ? itemIconButtons_[static_cast<size_t>(id - 1)].Get()
                                                                         : nullptr;
}

// Shows the held quantity of each area's item, or a question mark in black while the item is still
// unknown. It counts as known once the panel is open or the item is owned. The panel's flag is
// used and not the data's, so a new area stays hidden until its animation has closed.
void UIAdventureContent::SetItemIcon() {
  if (playerDataManager_ == nullptr) return;
  for (size_t i = 0; i < panels_.size() && i < itemIconButtons_.size(); ++i) {
    CommonButton* b = itemIconButtons_[i].Get();
    const AdventureData* a = panels_[i]->GetAdventureData();
    if (b == nullptr || a == nullptr) continue;
    const ItemStatusData* item = playerDataManager_->GetItemStatusController().GetItemStatusData(a->GetItemId());
    const bool shown = panels_[i]->IsOpen() || (item != nullptr && item->Has());
    b->SetText(shown && item != nullptr ? NumeralEx(item->Quantity()).ToString() : std::string("?"));
    b->SetTextColor(shown ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 1});
  }
}

AdventurePanel* UIAdventureContent::CenterPanel() const {
  return centerIndex_ >= 0 && centerIndex_ < static_cast<int>(panels_.size()) ? panels_[static_cast<size_t>(centerIndex_)]
                                                                               : nullptr;
}

AdventurePanel* UIAdventureContent::PanelOf(int id) const {
  for (AdventurePanel* p : panels_)
    if (p->GetAdventureData() != nullptr && p->GetAdventureData()->Id() == id) return p;
  return nullptr;
}

// Writes x_ and the scroll view together. If only x_ changed, Update would read the old view
// offset as a drag and jump back. The y offset is passed through unchanged.
void UIAdventureContent::SetContentX(float x) {
  x_ = x;
  if (platform::ui::ScrollRect* view = scroll_.Get()) view->SetContentOffset({x, view->ContentOffset().y});
  PanelPositionUpdate();
}

void UIAdventureContent::PanelPositionUpdate() {
  const int n = static_cast<int>(panels_.size());
  if (n == 0) return;
  std::vector<std::pair<float, AdventurePanel*>> order;
  for (int i = 0; i < n; ++i) {
    const float offset = AdventureCarousel::SlotOffset(i, x_, n);
    AdventurePanel* panel = panels_[static_cast<size_t>(i)];
    panel->SetPositionRate({0, -100}, offset / ViewportWidth);
    order.emplace_back(std::fabs(offset), panel);
  }
  // The nearest is drawn last, on top.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [distance, panel] : order) panel->GetGameObject().SetAsLastSibling();
}

// Chooses one mover per frame: an automatic scroll if one runs, otherwise the finger or inertia,
// and once those have calmed down the snap to the nearest slot. The centred index is derived last,
// from the final x_.
void UIAdventureContent::Update() {
  const float dt = platform::engine::Time::UnscaledDeltaTime();
  const float step = AdventureCarousel::PositionSpace;
  // Drags are not read during an automatic scroll, so the scroll cannot be pulled off its target.
  if (platform::ui::ScrollRect* view = scroll_.Get(); view != nullptr && !isAuto_) {
    held_ = view->IsFingerDown();
    velocity_ = view->Velocity().x;
    if (const float dragged = view->ContentOffset().x; dragged != x_) {
      x_ = dragged;
      PanelPositionUpdate();
    }
  }
  if (isAuto_) {
    autoTimer_ += dt;
    if (autoTimer_ >= AdventureCarousel::ScrollTime) {
      isAuto_ = false;
      // Sets the target itself rather than the last eased value, so the scroll ends on a slot and
      // the snap branch has nothing left to correct.
      SetContentX(autoTo_);
    } else {
      // A cubic ease-out: t runs from -1 to 0 and k = t³ + 1 from 0 to 1. Halfway through the
      // time, t = -0.5 gives k = 0.875, so most of the way is covered early.
      const float t = autoTimer_ / AdventureCarousel::ScrollTime - 1;
      const float k = std::clamp(t * t * t + 1, 0.0f, 1.0f);
      SetContentX(autoFrom_ + (autoTo_ - autoFrom_) * k);
    }
  } else if (std::fmod(x_, step) != 0 && !held_ && std::fabs(velocity_) < AdventureCarousel::ScrollMoveSpeed / 5) {
    const float target = AdventureCarousel::SnapTarget(x_);
    velocity_ = 0;
    // Stops the remaining inertia, which would otherwise keep moving the content against the snap.
    if (platform::ui::ScrollRect* view = scroll_.Get()) view->SetVelocity({});
    const float move = AdventureCarousel::ScrollMoveSpeed * dt;
    // Moves at constant speed, and takes the target directly when it is within one step. Without
    // that the offset would jump back and forth across the slot.
    SetContentX(std::fabs(target - x_) <= move ? target : x_ + (target > x_ ? move : -move));
  }
  SetCenter(AdventureCarousel::CenterIndex(x_, static_cast<int>(panels_.size())));
}

void UIAdventureContent::SetCenter(int index) {
  // Update calls this each frame, so an unchanged index has to return at once; the rest runs only
  // when another panel reaches the centre. An index of -1 means there are no panels.
  if (index == centerIndex_ || index < 0) return;
  centerIndex_ = index;
  AdventurePanel* panel = CenterPanel();
  if (panel == nullptr) return;
  if (TextEx* name = nameText_.Get()) name->SetText(panel->GetAdventureData()->Name());
  SetButton();
  // An open comrade dialog belongs to the centred area, so it is opened again for the new one.
  // This keeps the dialog's area and CenterPanel the same when OK is pressed.
  if (AdventureComradeSelectDialog* d = comradeSelectDialog_.Get(); d != nullptr && d->IsOpen()) OnDeparting();
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i]->SetSelect(static_cast<int>(i) == index);
}

// Starts from wherever the carousel is now, so a press during a running scroll simply replaces it
// with a new one from the current offset.
void UIAdventureContent::ButtonScroll(bool isRight) {
  isAuto_ = true;
  autoFrom_ = x_;
  autoTo_ = AdventureCarousel::ButtonTarget(x_, isRight);
  autoTimer_ = 0;
}

void UIAdventureContent::CenterScroll(int id) {
  const float target = AdventureCarousel::CenterTarget(x_, id, static_cast<int>(panels_.size()));
  if (target == x_) return;
  isAuto_ = true;
  autoFrom_ = x_;
  autoTo_ = target;
  autoTimer_ = 0;
}

// Sets the centre button for one of three states: return when the reward can be taken, a disabled
// countdown while it cannot, or select when no run is going. It has to be called again after each
// change of that state.
void UIAdventureContent::SetButton() {
  // The countdown may belong to the panel centred before, so it is dropped first. The field is
  // emptied before Dispose runs, so a nested call finds nothing to dispose a second time.
  if (buttonDisposable_) std::exchange(buttonDisposable_, nullptr)->Dispose();
  AdventurePanel* panel = CenterPanel();
  SelectStatusButton* button = button_.Get();
  if (panel == nullptr || button == nullptr) return;
  AdventureData& a = *panel->GetAdventureData();
  // Offered only during a run that is not yet complete and not already made efficient.
  if (CommonButton* e = efficientButton_.Get()) e->GetGameObject().SetActive(a.IsAdventure() && !a.IsEfficient() && !a.IsComplete());
  button->GetGameObject().SetActive(a.IsOpen());
  Handle<UIAdventureContent> self(this);
  if (a.IsAdventure()) {
    if (a.IsPossibleGetReward()) {
      button->SetText(L::Return());
      button->SetStatus(SelectStatusButton::PossibleIndex, true);
      button->SetClick([self] {
        if (UIAdventureContent* c = self.Get()) c->OnReturn();
      });
      return;
    }
    button->SetStatus(SelectStatusButton::ImpossibleIndex, false);
    button->SetClick({});
    // Refreshes the remaining time, and once the reward can be taken calls SetButton, which drops
    // this subscription and switches to the return state. The area is held by raw pointer and must
    // stay alive as long as the subscription.
    auto tick = [self, data = &a] {
      UIAdventureContent* c = self.Get();
      if (c == nullptr) return;
      if (data->IsPossibleGetReward()) {
        c->SetButton();
        return;
      }
      if (SelectStatusButton* b = c->button_.Get())
        b->SetText(platform::l10n::Format(L::More(), " " + Utility::UserCommonManager::GetTimeFormatMinute(
                                                               data->PossibleGetRewardRemainingTime())));
    };
    // Called once by hand so that the remaining time is set before the clock next reports a
    // change.
    tick();
    if (Utility::UserCommonManager* clock = StateServices::UserCommon())
      buttonDisposable_ = clock->NowTime().Subscribe([tick](const int64_t&) { tick(); });
    return;
  }
  button->SetText(L::Select());
  // Index 3 is the grey look added in Create. It applies when the data says the area is open, so
  // the button is visible, but the panel has not been opened yet by LevelCheck's animation.
  button->SetStatus(panel->IsOpen() ? 2 : 3, panel->IsOpen());
  button->SetClick([self] {
    if (UIAdventureContent* c = self.Get()) c->OnDeparting();
  });
}

// One pass over the panels decides the shared button: a single collectable run is enough to offer
// all-return, and departing is offered only when nothing can be collected. An area counts as idle
// by its panel's open flag, so one still waiting for its animation does not.
void UIAdventureContent::SetAllButton() {
  SelectStatusButton* button = allButton_.Get();
  if (button == nullptr || playerDataManager_ == nullptr) return;
  bool collectable = false, idle = false;
  for (AdventurePanel* p : panels_) {
    const AdventureData& a = *p->GetAdventureData();
    collectable = collectable || (a.IsAdventure() && a.IsPossibleGetReward());
    idle = idle || (p->IsOpen() && !a.IsAdventure());
  }
  Handle<UIAdventureContent> self(this);
  if (collectable) {
    button->SetText(L::AllReturn());
    button->SetStatus(SelectStatusButton::PossibleIndex, true);
    button->SetClick([self] {
      if (UIAdventureContent* c = self.Get()) c->OnAllReturn();
    });
  } else if (idle) {
    button->SetText(L::AllDeparting());
    button->SetStatus(SelectStatusButton::PossibleIndex, true);
    button->SetClick([self] {
      if (UIAdventureContent* c = self.Get())
        if (AdventureAllSelectDialog* d = c->allSelectDialog_.Get()) d->OpenDialog();
    });
  } else {
    button->SetText(L::AllReturn());
    button->SetStatus(SelectStatusButton::ImpossibleIndex, false);
  }
}

// Opens the comrade dialog for the centred area. The OK callback looks up the centre panel again
// when it runs instead of holding on to the one from now.
void UIAdventureContent::OnDeparting() {
  AdventurePanel* panel = CenterPanel();
  AdventureComradeSelectDialog* dialog = comradeSelectDialog_.Get();
  if (panel == nullptr || dialog == nullptr) return;
  Handle<UIAdventureContent> self(this);
  dialog->OpenDialog(*panel->GetAdventureData(), [self] {
    UIAdventureContent* c = self.Get();
    if (c == nullptr) return;
    AdventurePanel* p = c->CenterPanel();
    if (p == nullptr) return;
    // The run starts first, because both buttons read the new run state. The dialog is refreshed
    // only when the animation closes, and then locks its comrades as the run is under way.
    p->OnStart();
    c->SetButton();
    c->SetAllButton();
    c->StartDirection({p->GetAdventureData()}, [self] {
      if (UIAdventureContent* d = self.Get())
        if (AdventureComradeSelectDialog* s = d->comradeSelectDialog_.Get()) s->Reflesh();
    });
  });
}

// Starts the areas that are open, idle and have comrades set, and skips the others without a
// message. The animation starts even if none qualified, and closing it closes the all-select
// dialog.
void UIAdventureContent::OnAllDeparting() {
  std::vector<AdventureData*> started;
  for (AdventurePanel* p : panels_) {
    AdventureData& a = *p->GetAdventureData();
    if (a.IsAdventure() || !a.IsOpen() || !a.IsSetComrade()) continue;
    p->OnStart();
    started.push_back(&a);
  }
  SetButton();
  SetAllButton();
  Handle<UIAdventureContent> self(this);
  StartDirection(started, [self] {
    if (UIAdventureContent* c = self.Get())
      if (AdventureAllSelectDialog* d = c->allSelectDialog_.Get()) d->CloseDialog();
  });
}

// Credits a finished run. The members' effect is applied here to the raw count from OnEnd, so the
// caller must not apply it beforehand. Members are read after the run has ended, so ending a run
// must leave the panel's members in place for the amount to be right.
void UIAdventureContent::OnGetItem(AdventurePanel& panel, const NumeralEx& count) {
  if (playerDataManager_ == nullptr) return;
  AdventureDataController& controller = playerDataManager_->GetAdventureDataController();
  AdventureData& a = *panel.GetAdventureData();
  const NumeralEx amount = controller.GetCalculationCount(a, panel.Members(), count);
  // Casting a double outside the int32 range is undefined, so the value is limited first:
  // 3,000,000,000 becomes 2,147,483,647. Only the controller's counter is limited this way; the
  // item itself receives the full amount.
  const double value = std::clamp(amount.GetValueD(), 0.0, 2147483647.0);
  controller.AddItemCount(static_cast<int32_t>(value));
  Vector2 from{};
  // The icon effect is given the panel's own position as its start, or the origin if the panel has
  // no rect.
  if (auto* rect = panel.GetGameObject().GetComponent<platform::ui::RectTransform>()) from = rect->AnchoredPosition();
  if (ItemStatusIconControllerManager* icons = iconManager_.Get()) icons->AddItemGameAndReal(a.GetItemId(), amount, from);
}

void UIAdventureContent::OnReturn() {
  AdventurePanel* panel = CenterPanel();
  // Checked again at the click, since the centre panel or its state may have changed after the
  // button was set up.
  if (panel == nullptr || !panel->GetAdventureData()->IsPossibleGetReward()) return;
  const NumeralEx count = panel->OnEnd();
  OnGetItem(*panel, count);
  LevelTextUpdate();
  SetButton();
  SetAllButton();
}

void UIAdventureContent::OnAllReturn() {
  for (AdventurePanel* p : panels_) {
    AdventureData& a = *p->GetAdventureData();
    if (!a.IsAdventure() || !a.IsPossibleGetReward()) continue;
    // OnEnd runs before OnGetItem's body, as it supplies the argument, so the run is already
    // closed when its items are credited.
    OnGetItem(*p, p->OnEnd());
  }
  LevelTextUpdate();
  SetButton();
  SetAllButton();
}

// Handles the level-up event: an area whose data is open while its panel is not has just been
// unlocked. The panel opens in the animation's closing callback, so the lock stays visible until
// the player has seen the announcement.
void UIAdventureContent::LevelCheck() {
  Handle<UIAdventureContent> self(this);
  for (AdventurePanel* p : panels_) {
    if (p->IsOpen() || !p->GetAdventureData()->IsOpen()) continue;
    Handle<AdventurePanel> panel(p);
    if (AdventureAnimation* a = animation_.Get())
      a->StartAdventureNewEreaAnimation(*p->GetAdventureData(), [panel, self] {
        if (AdventurePanel* q = panel.Get()) q->SetOpen(true);
        if (UIAdventureContent* c = self.Get()) {
          c->SetItemIcon();
          c->SetButton();
          c->SetAllButton();
        }
      });
  }
  // Refreshed right away too, as the new area's button must already appear, in its grey look,
  // before the animation closes.
  SetButton();
  SetAllButton();
  LevelTextUpdate();
}

void UIAdventureContent::LevelTextUpdate() {
  if (playerDataManager_ == nullptr) return;
  const AdventureDataController& controller = playerDataManager_->GetAdventureDataController();
  if (TextEx* level = levelText_.Get())
    level->SetText(fmt::format("Lv {} ({})", controller.AdventureLevel(), controller.TotalItemCount()));
}

// Waits for the advert and applies the boost only if it was earned. A set adRequest_ takes
// precedence over the app's ad manager; with neither of them, earned stays false and nothing
// happens.
platform::async::Task<void> UIAdventureContent::RequestEfficient() {
  bool earned = false;
  if (adRequest_) {
    earned = co_await adRequest_(AdVideo::AdventurePerformance);
  } else if (AdManager* ads = AppRootAd()) {
    earned = co_await ads->Request(AdVideo::AdventurePerformance);
  }
  if (earned) OnEfficient();
}

// Applies to each running area and not just the centred one, so it does not matter if the carousel
// was turned while the advert played.
void UIAdventureContent::OnEfficient() {
  if (CommonButton* e = efficientButton_.Get()) e->GetGameObject().SetActive(false);
  for (AdventurePanel* p : panels_)
    if (p->GetAdventureData()->IsAdventure()) p->EfficientAdventure();
}

// Without an animation the closing callback runs at once, so the follow-up work such as refreshing
// or closing a dialog still takes place.
void UIAdventureContent::StartDirection(const std::vector<AdventureData*>& list, std::function<void()> onClose) {
  if (AdventureAnimation* a = animation_.Get())
    a->StartAdventureAnimation(list, std::move(onClose));
  else if (onClose)
    onClose();
}

// Cancels a scroll left over from before the screen was closed; Update then snaps from where it
// stopped. SetButton also restores the countdown subscription that OnDisable dropped.
void UIAdventureContent::Open(int /*value*/) {
  GetGameObject().SetActive(true);
  isAuto_ = false;
  LevelTextUpdate();
  SetButton();
  SetAllButton();
}

void UIAdventureContent::CloseDialog() {
  if (AdventureComradeSelectDialog* d = comradeSelectDialog_.Get()) d->CloseDialog();
  if (AdventureAllSelectDialog* d = allSelectDialog_.Get()) d->CloseDialog();
  if (AdventureAnimation* a = animation_.Get()) a->Hide();
}

void UIAdventureContent::Close() {
  CloseDialog();
  GetGameObject().SetActive(false);
}

// Ends the clock subscription while the screen is disabled, so the countdown does not go on
// updating a hidden button.
void UIAdventureContent::OnDisable() {
  if (buttonDisposable_) std::exchange(buttonDisposable_, nullptr)->Dispose();
}

// Reports the animation alone; an open comrade dialog or all-select dialog does not count.
bool UIAdventureContent::IsOpenDialog() {
  AdventureAnimation* a = animation_.Get();
  return a != nullptr && a->IsShown();
}

// ---- AdventureComradeSelectDialog ----

void AdventureComradeSelectDialog::Build() {
  GameObject* r = &GetGameObject();
  Label(r, "Title", 34, {800, 60}, {0, 440});
  okButton_ = Place(SelectStatusButton::Create("AdventureOkButton", r), {300, 100}, {0, -420});
  Small(r, "AdventureSelectCloseButton", "x", {80, 80}, {400, 450})->SetClick([h = Handle<AdventureComradeSelectDialog>(this)] {
    if (AdventureComradeSelectDialog* d = h.Get()) d->CloseDialog();
  });
  noticeDialog_ = NoticeDialog::Create(r);
}

// Creates one button per comrade, four to a row. The sixth, i = 5, falls in column 1 of row 1, at
// x = -300 + 200 = -100 and y = 300 - 130 = 170.
void AdventureComradeSelectDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  Handle<AdventureComradeSelectDialog> self(this);
  int i = 0;
  for (const ComradeStatusData& comrade : playerDataManager.GetComradeStatusController().ComradeStatusDataList()) {
    const int32_t type = comrade.Id();
    CommonButton* b = Small(&GetGameObject(), ("ComradeSelect" + std::to_string(type)).c_str(), "#" + std::to_string(type),
                            {180, 110}, {-300.0f + 200.0f * static_cast<float>(i % 4), 300.0f - 130.0f * static_cast<float>(i / 4)});
    b->SetClick([self, type] {
      if (AdventureComradeSelectDialog* d = self.Get()) d->SetMember(type);
    });
    // Buttons are stored at id - 1, so ids must start at 1 but may come in any order or with gaps;
    // a gap stays an empty handle, which the readers check for.
    if (static_cast<size_t>(type) > buttons_.size()) buttons_.resize(static_cast<size_t>(type));
    buttons_[static_cast<size_t>(type - 1)] = b;
    ++i;
  }
  if (SelectStatusButton* ok = okButton_.Get()) {
    ok->SetText(L::OK());
    ok->SetClick([self] {
      if (AdventureComradeSelectDialog* d = self.Get()) d->OnClickOkButton();
    });
  }
}

CommonButton* AdventureComradeSelectDialog::ComradeButton(int32_t comradeType) const {
  return comradeType >= 1 && static_cast<size_t>(comradeType) <= buttons_.size() ? buttons_[static_cast<size_t>(comradeType - 1)].Get()
                                                                                   : nullptr;
}

// Works on a copy of the area's members, brought to exactly two entries with 0 for an empty slot.
// SetMember depends on those zeros to find a free place.
void AdventureComradeSelectDialog::OpenDialog(AdventureData& adventureData, std::function<void()> onOk) {
  adventureData_ = &adventureData;
  onOk_ = std::move(onOk);
  comradeIdList_ = adventureData.AdventureComradeList();
  comradeIdList_.resize(2, 0);
  GetGameObject().SetActive(true);
  SetButtonEnable();
}

void AdventureComradeSelectDialog::CloseDialog() { GetGameObject().SetActive(false); }

void AdventureComradeSelectDialog::Reflesh() {
  if (adventureData_ != nullptr) {
    comradeIdList_ = adventureData_->AdventureComradeList();
    comradeIdList_.resize(2, 0);
  }
  SetButtonEnable();
}

// A comrade can be tapped when the area is open and idle and the comrade is unlocked and not tied
// to a different area. One tied to this same area stays tappable, so that it can be taken off
// again.
bool AdventureComradeSelectDialog::IsTappable(int32_t comradeType) const {
  if (playerDataManager_ == nullptr || adventureData_ == nullptr) return false;
  if (adventureData_->IsAdventure() || !adventureData_->IsOpen()) return false;
  const ComradeStatusData* comrade = playerDataManager_->GetComradeStatusController().GetComrade(comradeType);
  if (comrade == nullptr || !comrade->IsOpen()) return false;
  const AdventureData* away =
      playerDataManager_->GetAdventureDataController().GetBeyondAdventure(static_cast<ComradeType>(comradeType));
  return away == nullptr || away == adventureData_;
}

// Toggles a comrade and keeps the other slot where it is. From {3, 0}, tapping 5 gives {3, 5},
// tapping 3 then gives {0, 5}, and tapping 7 fills the gap to {7, 5}. With both slots taken, a
// further comrade brings up the limit notice and changes nothing.
void AdventureComradeSelectDialog::SetMember(int32_t comradeType) {
  if (adventureData_ == nullptr || !IsTappable(comradeType)) return;
  auto it = std::find(comradeIdList_.begin(), comradeIdList_.end(), comradeType);
  if (it != comradeIdList_.end()) {
    *it = 0;
  } else {
    auto empty = std::find(comradeIdList_.begin(), comradeIdList_.end(), 0);
    if (empty == comradeIdList_.end()) {
      if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::AdventureComradeLimit);
      return;
    }
    *empty = comradeType;
  }
  // Written to the area with each tap and not only on OK, so closing the dialog without OK keeps
  // the choice.
  adventureData_->SetMember(comradeIdList_);
  SetButtonEnable();
}

// Recomputes the comrade buttons and OK from the current copy. Membership shows as yellow text,
// independently of whether the button can be tapped. The conditions for OK are the same as in
// OnClickOkButton and have to be changed together with it.
void AdventureComradeSelectDialog::SetButtonEnable() {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (CommonButton* b = buttons_[i].Get()) {
      const int32_t type = static_cast<int32_t>(i) + 1;
      const bool member = std::find(comradeIdList_.begin(), comradeIdList_.end(), type) != comradeIdList_.end();
      b->SetIsEnable(IsTappable(type));
      b->SetTextColor(member ? ColorDefine::Yellow2 : platform::engine::Color{1, 1, 1, 1});
    }
  const bool any = std::any_of(comradeIdList_.begin(), comradeIdList_.end(), [](int32_t id) { return id != 0; });
  const bool possible = adventureData_ != nullptr && !adventureData_->IsAdventure() && adventureData_->IsOpen() && any;
  if (SelectStatusButton* ok = okButton_.Get())
    ok->SetStatus(possible ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, possible);
}

void AdventureComradeSelectDialog::OnClickOkButton() {
  if (adventureData_ == nullptr) return;
  const bool any = std::any_of(comradeIdList_.begin(), comradeIdList_.end(), [](int32_t id) { return id != 0; });
  if (adventureData_->IsAdventure() || !adventureData_->IsOpen() || !any) return;
  // Members are stored before the callback, because the callback starts the run with whatever the
  // area holds.
  adventureData_->SetMember(comradeIdList_);
  if (onOk_) onOk_();
}

// ---- AdventureAllSelectDialog ----

void AdventureAllSelectDialog::Build() {
  GameObject* r = &GetGameObject();
  listText_ = Label(r, "Rows", 28, {800, 700}, {0, 60});
  // OK does not close the dialog itself; OnAllDeparting does that once the departure animation has
  // ended.
  Small(r, "AdventureAllOkButton", L::OK(), {300, 100}, {0, -420})->SetClick([h = Handle<AdventureAllSelectDialog>(this)] {
    if (AdventureAllSelectDialog* d = h.Get(); d != nullptr && d->onOk_) d->onOk_();
  });
  Small(r, "AdventureAllCloseButton", "x", {80, 80}, {400, 450})->SetClick([h = Handle<AdventureAllSelectDialog>(this)] {
    if (AdventureAllSelectDialog* d = h.Get()) d->CloseDialog();
  });
}

void AdventureAllSelectDialog::Initialize(PlayerDataManager& playerDataManager, std::function<void()> onOk) {
  playerDataManager_ = &playerDataManager;
  onOk_ = std::move(onOk);
}

// Rebuilds the list from the open and idle areas on each opening, so it shows the members set
// since the last time. An area without comrades is listed too, as its name followed by " -", while
// one with comrades 3 and 5 ends in ": #3 #5".
void AdventureAllSelectDialog::OpenDialog() {
  rows_.clear();
  std::string lines;
  if (playerDataManager_ != nullptr)
    for (const auto& a : playerDataManager_->GetAdventureDataController().AdventureDataList()) {
      if (!a->IsOpen() || a->IsAdventure()) continue;
      // Plain pointers into the controller's list, which keeps ownership; they are cleared and
      // gathered again at the next opening.
      rows_.push_back(a.get());
      std::string members;
      for (int32_t id : a->AdventureComradeList())
        if (id != 0) members += " #" + std::to_string(id);
      lines += a->Name() + ":" + (members.empty() ? std::string(" -") : members) + "\n";
    }
  if (TextEx* text = listText_.Get()) text->SetText(lines);
  GetGameObject().SetActive(true);
}

void AdventureAllSelectDialog::CloseDialog() { GetGameObject().SetActive(false); }

// ---- AdventureAnimation ----

void AdventureAnimation::Build() {
  caption_ = Label(&GetGameObject(), "Caption", 40, {800, 80}, {0, 300});
  // A full-size, nearly invisible button catches taps anywhere on the overlay. newErea_ tells
  // which of the two animations is showing, and so what a tap does.
  Node tap = Node(GetGameObject()).Child("AdventureAnimationTap");
  tap.Fill().AddImage({}, {0, 0, 0, 0.01f}).AddButton([h = Handle<AdventureAnimation>(this)] {
    if (AdventureAnimation* a = h.Get()) {
      if (a->newErea_)
        a->OnNewEreaTap();
      else
        a->OnDepartureSkip();
    }
  });
}

void AdventureAnimation::Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }

// Plays the departure with one runner per comrade over all the areas in the list. The list is read
// here and not kept, so the caller may pass a temporary; onClose is kept and runs in Finish.
void AdventureAnimation::StartAdventureAnimation(const std::vector<AdventureData*>& list, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  newErea_ = false;
  closing_ = false;
  type_ = AnimationType::Start;
  timer_ = 0;
  PlayUISound(SeDefine::StartAdventure);
  if (TextEx* c = caption_.Get()) c->SetText("Start");
  std::vector<int32_t> members;
  for (const AdventureData* a : list)
    for (int32_t id : a->AdventureComradeList())
      if (id != 0) members.push_back(id);
  const int n = static_cast<int>(members.size());
  // Runners are pooled: new ones are made only when there are too few, and the loop below hides
  // those beyond n.
  while (static_cast<int>(runners_.size()) < n) {
    Node runner = Node(GetGameObject()).Child("Runner" + std::to_string(runners_.size()));
    runner.Box({120, 160}).AddImage({}, {0.9f, 0.8f, 0.6f, 1});
    runner.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    runners_.emplace_back(&runner.Object());
  }
  for (int i = 0; i < static_cast<int>(runners_.size()); ++i) {
    GameObject* r = runners_[static_cast<size_t>(i)].Get();
    if (r == nullptr) continue;
    r->SetActive(i < n);
    if (i >= n) continue;
    const float w = DepartureWidth;
    // Divides the width into n equal cells and puts each runner in the middle of its own. With n =
    // 4 they stand at -0.375, -0.125, 0.125 and 0.375 of the width. The check on i above keeps n =
    // 0 from reaching the division.
    const float x = w / static_cast<float>(n) * 0.5f - w * 0.5f + w / static_cast<float>(n) * static_cast<float>(i);
    if (auto* rect = r->GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({x, -70});
  }
  // Zero makes the first puff come on the first Update instead of after a full interval.
  smokeTimer_ = 0;
  GetGameObject().SetActive(true);
}

// Announces a new area by its name. It shares the overlay, the timer and onClose_ with the
// departure, so the flags are reset and runners left from an earlier departure are hidden.
void AdventureAnimation::StartAdventureNewEreaAnimation(const AdventureData& adventureData, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  newErea_ = true;
  closing_ = false;
  type_ = AnimationType::Start;
  timer_ = 0;
  PlayUISound(SeDefine::NewAdventureArea);
  for (auto& r : runners_)
    if (GameObject* o = r.Get()) o->SetActive(false);
  if (TextEx* c = caption_.Get()) c->SetText(adventureData.Name());
  GetGameObject().SetActive(true);
}

bool AdventureAnimation::IsRunnerActive(int index) const {
  const GameObject* r = index >= 0 && index < RunnerCount() ? runners_[static_cast<size_t>(index)].Get() : nullptr;
  return r != nullptr && r->ActiveSelf();
}

float AdventureAnimation::RunnerX(int index) const {
  const GameObject* r = index >= 0 && index < RunnerCount() ? runners_[static_cast<size_t>(index)].Get() : nullptr;
  const auto* rect = r != nullptr ? r->GetComponent<platform::ui::RectTransform>() : nullptr;
  return rect != nullptr ? rect->AnchoredPosition().x : 0;
}

// The first tap skips the rest of the intro and the second begins closing. Further taps do
// nothing, as the state is then End, and Finish follows from Update after CloseLength.
void AdventureAnimation::OnNewEreaTap() {
  if (!newErea_) return;
  if (type_ == AnimationType::Start) {
    type_ = AnimationType::Stay;
    timer_ = StartLength;
  } else if (type_ == AnimationType::Stay) {
    type_ = AnimationType::End;
    closing_ = true;
    timer_ = 0;
  }
}

// A departure has no closing phase, so one tap finishes it immediately. The shown check keeps a
// call on a hidden overlay from finishing again.
void AdventureAnimation::OnDepartureSkip() {
  if (newErea_ || !IsShown()) return;
  Finish();
}

void AdventureAnimation::Finish() {
  type_ = AnimationType::End;
  closing_ = false;
  GetGameObject().SetActive(false);
  // The callback is taken out and the field cleared before it runs, because it may start another
  // animation that stores its own onClose_; clearing afterwards would wipe that one.
  std::function<void()> run = std::move(onClose_);
  onClose_ = nullptr;
  if (run) run();
}

// Closes without running the callback, unlike Finish, and drops it so that it cannot fire later.
void AdventureAnimation::Hide() {
  closing_ = false;
  type_ = AnimationType::End;
  onClose_ = nullptr;
  GetGameObject().SetActive(false);
}

void AdventureAnimation::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  timer_ += dt;
  if (newErea_) {
    // The announcement reaches Stay by itself but then waits there for a tap; only a tap sets
    // closing_, after which the timer counts to CloseLength.
    if (type_ == AnimationType::Start && timer_ >= StartLength) type_ = AnimationType::Stay;
    if (closing_ && timer_ >= CloseLength) Finish();
    return;
  }
  // A puff of smoke behind the runners every 0.3 s.
  smokeTimer_ -= dt;
  if (smokeTimer_ <= 0) {
    // Set to the interval rather than increased by it, so a long frame makes one puff and not a
    // burst to catch up.
    smokeTimer_ = SmokeInterval;
    ++puffs_;
  }
  // A departure ends by itself after StartLength, with or without a tap, and Finish then runs the
  // caller's callback.
  if (type_ == AnimationType::Start && timer_ >= StartLength) Finish();
}

}  // namespace Orvane::MainGame::UIDungeon

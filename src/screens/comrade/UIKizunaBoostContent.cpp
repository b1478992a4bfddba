/*
 * Builds and runs a zoomable, scrollable board of skill nodes with a detail panel for the selected
 * node. Initialize measures the grid, creates the buttons and subscribes to changes of the point
 * total; it has to run before Open can pick a starting node. A click goes through OnClickButton to
 * SkillUIUpdate, which redraws the panel, and OnLevelUp spends points on the same selection.
 * ScrollZoom and ScrollAnimation just record a tween, which Update then plays frame by frame. Both
 * tweens move the same content and share one hold on the back key.
 */
#include "screens/comrade/UIKizunaBoostContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <cmath>
#include <numbers>
#include <string>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::ui::Node;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
// Tolerance for comparing scales, so that float noise at a limit of ScrollScaleRange does not
// count as being past it or short of it.
constexpr float kEpsilon = 0.001f;

// Rounds to one decimal, so repeated zoom steps do not pile up float error: 0.70000005 becomes
// 0.7. The multiplication is done in double to keep the rounding itself exact enough.
float RoundOne(float value) { return static_cast<float>(std::round(static_cast<double>(value) * 10.0) / 10.0); }

// Both conditions are needed, since other nodes can belong to the same special move with a
// different skill type. The first button that matches becomes invocationButton_, which
// OnClickSkillInfo relies on.
bool IsInvocation(const KizunaBoostData& data) {
  return data.SkillSpecialMove() == SpecialMoveType::GlitteringStars &&
         data.GetSkillType() == SkillType::SpecialMoveCoolTimeInvocation;
}
}  // namespace

// Computes the content size and the middle of the grid in content units. The span between the
// outermost nodes is widened by two thirds of the viewport, which leaves a third as margin on
// either side. For x from -2 to 4 the width is 6 distances plus the margin, and center.x is (4 -
// 2) / 2 = 1 distance. Without points the margin alone is the size, and the centre keeps its
// default.
UIKizunaBoostContent::BoardSize UIKizunaBoostContent::Measure(const std::vector<GridPoint>& points, Vector2 viewport) {
  BoardSize board;
  if (points.empty()) {
    board.size = {viewport.x * 2 / 3, viewport.y * 2 / 3};
    return board;
  }
  int32_t minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
  for (const GridPoint& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float d = KizunaBoostButton::PositionDistance;
  board.size = {viewport.x * 2 / 3 + static_cast<float>(maxX - minX) * d,
                viewport.y * 2 / 3 + static_cast<float>(maxY - minY) * d};
  board.center = {static_cast<float>(maxX + minX) * d / 2, static_cast<float>(maxY + minY) * d / 2};
  return board;
}

// Gives the scale one step away, or nullopt when that step would leave ScrollScaleRange. The input
// is rounded first, so a scale read back from the transform lands on the same tenths as a stored
// one.
std::optional<float> UIKizunaBoostContent::NextScrollScale(float now, bool zoomin) {
  const float current = RoundOne(now);
  const float next = RoundOne(current + (zoomin ? ScrollStep : -ScrollStep));
  if (next < ScrollScaleRange.x - kEpsilon || next > ScrollScaleRange.y + kEpsilon) return std::nullopt;
  return next;
}

// Finds the content position that brings a node to the middle of the viewport without showing
// space beyond the board's edge. `local` is measured from the content's centre and is unscaled, so
// position and size are both multiplied by the scale first. The result is negated because the
// content moves opposite to the point being looked at.
platform::engine::Vector2 UIKizunaBoostContent::ScrollTarget(Vector2 local, Vector2 contentSize, float scale,
                                                             Vector2 viewport) {
  // Works on one axis. With whole 1000 and shown 600 the limits are -200 and 200: at 400 only 100
  // remains to the edge, less than the 300 needed, so the result is 200; at -400 gives -200, and
  // at 50 stays 50.
  auto clamp = [](float at, float whole, float shown) {
    if (whole / 2 - at < shown / 2) return (whole - shown) / 2;
    if (at + whole / 2 < shown / 2) return (shown - whole) / 2;
    return at;
  };
  const float x = clamp(local.x * scale, contentSize.x * scale, viewport.x);
  const float y = clamp(local.y * scale, contentSize.y * scale, viewport.y);
  return {-x, -y};
}

// Builds the widgets and stores handles to them, but binds no data and no clicks. The labels start
// blank and are filled once Initialize selects a node.
UIKizunaBoostContent* UIKizunaBoostContent::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  Node root = Node::Under(parent, "KizunaBoostContent");
  root.Fill();
  auto* tab = root.Object().AddComponent<UIKizunaBoostContent>();
  tab->noticeDialog_ = noticeDialog;

  Node view = Node::Under(root, "Scroll");
  view.Box(ViewportSize, {0, 140}).AddImage("", {0.1f, 0.08f, 0.16f, 1}).AddMask();
  Node content = Node::Under(view, "Content");
  // Anchors and pivot sit in the centre because ScrollTarget and ScrollZoom both treat the
  // anchored position as an offset from the middle of the viewport.
  content.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(ViewportSize);
  view.AddScrollView(&content.Rect(), true, true);
  tab->scrollView_ = view.Object().GetComponent<platform::ui::ScrollRect>();
  tab->content_ = &content.Rect();

  Kit::Label(Node::Under(root, "HavePoint").Box({400, 44}, {-280, 680}), "").Into(tab->havePointText_);
  tab->zoominButton_ = SelectStatusButton::Create("ZoominButton", &root.Object());
  tab->zoomoutButton_ = SelectStatusButton::Create("ZoomoutButton", &root.Object());
  tab->zoominButton_.Get()->SetText("+");
  tab->zoomoutButton_.Get()->SetText("-");
  for (auto [button, at] : {std::pair{tab->zoominButton_.Get(), Vector2{420, 580}},
                            std::pair{tab->zoomoutButton_.Get(), Vector2{420, 480}}})
    if (auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
      rect->SetSizeDelta({110, 80});
      rect->SetAnchoredPosition(at);
    }

  Node panel = Node::Under(root, "SkillPanel");
  panel.Box({1000, 300}, {0, -560}).AddImage("", {0.16f, 0.14f, 0.26f, 1});
  Node::Under(panel, "SkillIcon").Box({110, 110}, {-410, 60}).AddImage().Into(tab->skillIconImage_);
  Kit::Label(Node::Under(panel, "SkillName").Box({560, 44}, {-60, 100}), "").Into(tab->skillNameText_);
  Kit::Label(Node::Under(panel, "SkillLevel").Box({300, 40}, {-180, 50}), "").Into(tab->skillLevelText_);
  Kit::Label(Node::Under(panel, "SkillValue").Box({640, 80}, {-20, -30}), "").Into(tab->skillValueText_);
  tab->skillInfoButton_ = CommonButton::Create("SkillInfoButton", &panel.Object());
  tab->skillInfoButton_.Get()->SetText("?");
  if (auto* rect = tab->skillInfoButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rect->SetSizeDelta({64, 64});
    rect->SetAnchoredPosition({250, 100});
  }
  Node cost = Node::Under(panel, "CostRow");
  cost.Box({260, 44}, {340, 90});
  tab->costRow_ = &cost.Object();
  Node::Under(cost, "PointIcon").Box({40, 40}, {-100, 0}).AddImage("UI/KizunaPointIcon");
  Kit::Label(Node::Under(cost, "UsePoint").Box({200, 40}, {30, 0}), "").Into(tab->usePointText_);
  tab->levelUpButton_ = SelectStatusButton::Create("LevelUpButton", &panel.Object());
  if (auto* rect = tab->levelUpButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({340, -40});
  return tab;
}

// A repeated call replaces just the special move controller and the dialog manager. The board, the
// buttons and the subscriptions are made once and stay tied to the first KizunaBoostController, so
// a second call cannot add duplicates.
void UIKizunaBoostContent::Initialize(SpecialMoveStatusController& specialMoveStatusController,
                                      KizunaBoostController& kizunaBoostController, MainSkillManager& mainSkillManager,
                                      ItemStatusDialogManager* itemStatusDialogManager) {
  specialMoveStatusController_ = &specialMoveStatusController;
  itemStatusDialogManager_ = itemStatusDialogManager;
  if (isBuilt_) return;
  isBuilt_ = true;
  // A player that was set beforehand is kept; the app's sound is just the default.
  if (!playSe_)
    playSe_ = [](SeDefine se) {
      if (SoundManager* sound = AppRootSound()) sound->PlayUISe(se);
    };
  kizunaBoostController_ = &kizunaBoostController;
  // Taken by reference, since the buttons keep working on the controller's own nodes and the
  // source lists are compared by address below. A copy would match nothing.
  std::deque<KizunaBoostData>& nodes = kizunaBoostController.KizunaBoostDataList();
  std::vector<GridPoint> points;
  for (const KizunaBoostData& node : nodes) points.push_back({node.XPosition(), node.YPosition()});
  board_ = Measure(points, ViewportSize);
  if (platform::ui::RectTransform* content = content_.Get()) {
    content->SetSizeDelta(board_.size);
    content->SetAnchoredPosition(board_.center);
  }
  // Restores the zoom level the controller remembers and sets the zoom buttons to match it.
  SetScrollContentScale(kizunaBoostController.ScrollScale(), true);
  std::weak_ptr<bool> alive = alive_;
  // Wraps a callback so that it does nothing once the weak pointer has expired. Buttons and events
  // store these callbacks and may hold them longer than this component exists.
  auto guard = [alive](auto f) {
    return [alive, f] {
      if (!alive.expired()) f();
    };
  };
  if (SelectStatusButton* b = zoominButton_.Get()) b->SetClick(guard([this] { ScrollZoom(true); }));
  if (SelectStatusButton* b = zoomoutButton_.Get()) b->SetClick(guard([this] { ScrollZoom(false); }));

  GameObject* content = content_.Get() != nullptr ? &content_.Get()->GetGameObject() : &GetGameObject();
  for (KizunaBoostData& node : nodes) {
    // Nodes store their sources, not their successors, so the forward links are collected by
    // scanning all nodes for those that name this one as a source. This is quadratic in the number
    // of nodes, but runs once.
    std::vector<KizunaBoostData*> next;
    for (KizunaBoostData& other : nodes) {
      const auto& sources = other.SourceBoostList();
      if (std::find(sources.begin(), sources.end(), &node) != sources.end()) next.push_back(&other);
    }
    KizunaBoostButton* button = KizunaBoostButton::Create(content, "KizunaBoostButton");
    platform::engine::Handle<KizunaBoostButton> handle(button);
    button->SetSePlayer([this, alive](SeDefine se) {
      if (!alive.expired()) PlaySe(se);
    });
    // The board centre is passed negated to offset the nodes, because the content is centred on
    // the middle of the grid and not on the grid's origin.
    button->Initialize({-board_.center.x, -board_.center.y}, guard([this, handle] { OnClickButton(handle.Get()); }),
                       scrollView_.Get(), &mainSkillManager, kizunaBoostController.KizunaPoint(), node, next);
    kizunaBoostButtonList_.push_back(button);
    buttons_.push_back(handle);
  }
  Listen(&kizunaBoostController.OnChangeKizunaPoint, kizunaBoostController.OnChangeKizunaPoint.Add(guard([this] {
    for (auto& handle : buttons_)
      if (KizunaBoostButton* button = handle.Get()) button->IconUpdate(kizunaBoostController_->KizunaPoint());
  })));
  // Nodes without a level limit go last, and the stable sort keeps the controller's order within
  // both groups. The searches in Open take the first match, so a limited node is preferred over an
  // unlimited one. buttons_ keeps the order of creation.
  std::stable_sort(kizunaBoostButtonList_.begin(), kizunaBoostButtonList_.end(),
                   [](const KizunaBoostButton* a, const KizunaBoostButton* b) {
                     return !a->Data()->IsInfinite() && b->Data()->IsInfinite();
                   });
  // Needs the filled button list, as ButtonOf searches it. If no node has id 1, nothing is
  // selected and the panel is left as built.
  OnClickButton(ButtonOf(1));
  // Click and press share one handler, and OnLevelUp checks the points anew on each call, so a run
  // of calls stops levelling as soon as the points fall short.
  if (SelectStatusButton* b = levelUpButton_.Get()) {
    b->SetClick(guard([this] { OnLevelUp(); }));
    b->SetPress(guard([this] { OnLevelUp(); }), true);
  }
  Listen(&kizunaBoostController.OnChangeKizunaPoint,
         kizunaBoostController.OnChangeKizunaPoint.Add(guard([this] { UpdateNoticeIcon(); })));
  Listen(&kizunaBoostController.OnChangeKizunaPoint,
         kizunaBoostController.OnChangeKizunaPoint.Add(guard([this] {
           SkillUIUpdate();
           UIUpdate();
         })));
  UpdateNoticeIcon();
  for (KizunaBoostButton* button : kizunaBoostButtonList_)
    if (IsInvocation(*button->Data())) {
      invocationButton_ = button;
      break;
    }
  if (CommonButton* info = skillInfoButton_.Get()) info->SetClick(guard([this] { OnClickSkillInfo(); }));
  UIUpdate();
}

KizunaBoostButton* UIKizunaBoostContent::ButtonOf(int32_t id) const {
  for (KizunaBoostButton* button : kizunaBoostButtonList_)
    if (button->Data() != nullptr && button->Data()->Id() == id) return button;
  return nullptr;
}

KizunaBoostData* UIKizunaBoostContent::SelectData() const {
  const KizunaBoostButton* button = selectButton_.Get();
  return button != nullptr ? button->Data() : nullptr;
}

// Reads x alone, which is enough because SetScrollContentScale writes the same value to x and y.
float UIKizunaBoostContent::ContentScale() const {
  const platform::ui::RectTransform* content = content_.Get();
  return content != nullptr ? content->GetGameObject().GetTransform().LocalScale().x : 1.0f;
}

// The first opening picks a starting node in two passes: an open node below its maximum that the
// points can pay for, else any open node below its maximum. Later openings keep the player's
// selection. In both cases the board scrolls to the selected node.
void UIKizunaBoostContent::Open(int) {
  GetGameObject().SetActive(true);
  UIUpdate();
  // ScrollAnimation disables the view until its motion ends, so it is enabled again here in case
  // the tab was closed midway. The call at the end may disable it once more for a new motion.
  if (platform::ui::ScrollRect* view = scrollView_.Get()) view->SetEnabled(true);
  if (isFirst_) {
    isFirst_ = false;
    KizunaBoostButton* found = nullptr;
    const int64_t point = kizunaBoostController_ != nullptr ? kizunaBoostController_->KizunaPoint() : 0;
    for (KizunaBoostButton* button : kizunaBoostButtonList_) {
      const KizunaBoostData& d = *button->Data();
      if (d.IsActive() && !d.IsMaxLevel() && point >= d.ConsumPoint()) {
        found = button;
        break;
      }
    }
    if (found == nullptr)
      for (KizunaBoostButton* button : kizunaBoostButtonList_)
        if (button->Data()->IsActive() && !button->Data()->IsMaxLevel()) {
          found = button;
          break;
        }
    // Nothing open below its maximum: the selection stays where it was (node 1).
    if (found != nullptr) OnClickButton(found);
  }
  ScrollAnimation(selectButton_.Get());
}

void UIKizunaBoostContent::Close() { GetGameObject().SetActive(false); }

// Moves the selection: the old button is unmarked before the new one is marked, so clicking the
// selected button again leaves it marked. Null clears the selection, and SkillUIUpdate then
// returns early with the panel unchanged.
void UIKizunaBoostContent::OnClickButton(KizunaBoostButton* button) {
  if (KizunaBoostButton* previous = selectButton_.Get()) previous->SetSelect(false);
  if (button != nullptr) button->SetSelect(true);
  selectButton_ = button;
  SkillUIUpdate();
}

// Redraws the panel from the selected node and the current points. It has to run after a change of
// selection, level or points, because the level-up button's look and pressable state are set here.
void UIKizunaBoostContent::SkillUIUpdate() {
  const KizunaBoostButton* button = selectButton_.Get();
  const KizunaBoostData* d = SelectData();
  if (button == nullptr || d == nullptr || kizunaBoostController_ == nullptr) return;
  const bool max = d->IsMaxLevel();
  const bool open = d->IsActive();
  const bool shortOfPoints = kizunaBoostController_->KizunaPoint() < d->ConsumPoint();
  if (platform::ui::Image* icon = skillIconImage_.Get()) {
    icon->SetSprite(button->CenterSprite());
    icon->SetMaterial(open ? "" : KizunaBoostButton::DarkMaterial);
  }
  if (TextEx* text = skillNameText_.Get()) text->SetText(d->SkillName());
  if (TextEx* text = skillLevelText_.Get())
    text->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 16) + std::to_string(d->Level()) +
                      ScriptLocalization::Common::USlash() +
                      (d->IsInfinite() ? ScriptLocalization::Common::UInfinity() : std::to_string(d->MaxLevel())));
  if (GameObject* row = costRow_.Get()) row->SetActive(!max);
  if (TextEx* text = usePointText_.Get()) {
    text->SetText(NumberUnit::ToReadableString(static_cast<int64_t>(d->ConsumPoint())));
    text->SetColor(shortOfPoints ? ColorDefine::Red : kWhite);
  }
  if (SelectStatusButton* b = levelUpButton_.Get()) {
    b->SetText(max ? ScriptLocalization::Common::MAX() : ScriptLocalization::Common::LevelUp());
    // The maximum wins over the other cases. An open node at level 3 of 10 that costs 50 with 40
    // points in hand gets the impossible look and a red cost, yet can still be pressed; a closed
    // node gets the same look but cannot.
    const int look = max ? SelectStatusButton::MaxIndex
                     : (!open || shortOfPoints) ? SelectStatusButton::ImpossibleIndex
                                                : SelectStatusButton::PossibleIndex;
    // Short of points stays pressable: the press answers with the shortage notice.
    b->SetStatus(look, open && !max, false);
  }
  if (TextEx* text = skillValueText_.Get())
    text->SetRichText(d->ChangeValue(d->Level(), max, d->GetNextValue(), ValueColor));
  if (CommonButton* info = skillInfoButton_.Get())
    info->GetGameObject().SetActive(d->SkillSpecialMove() == SpecialMoveType::GlitteringStars);
}

// Opens the special move's dialog if the selected node is the invocation node itself or that node
// already has a level. Otherwise it shows a message naming the invocation node and the move, and
// the dialog's callback selects that node and scrolls to it.
void UIKizunaBoostContent::OnClickSkillInfo() {
  const KizunaBoostData* d = SelectData();
  if (d == nullptr || d->SkillSpecialMove() != SpecialMoveType::GlitteringStars) return;
  const KizunaBoostButton* invocationButton = invocationButton_.Get();
  const KizunaBoostData* invocation = invocationButton != nullptr ? invocationButton->Data() : nullptr;
  ISpecialMoveStatusData* move =
      specialMoveStatusController_ != nullptr
          ? specialMoveStatusController_->GetSpecialMoveStatusData(static_cast<int32_t>(SpecialMoveType::GlitteringStars))
          : nullptr;
  if (d->GetSkillType() == SkillType::SpecialMoveCoolTimeInvocation || (invocation != nullptr && invocation->Level() > 0)) {
    if (itemStatusDialogManager_ != nullptr && move != nullptr) itemStatusDialogManager_->OpenDialog(*move);
    return;
  }
  if (invocation == nullptr) return;
  const std::optional<Color> red(ColorDefine::Red);
  const std::string text = fmt::format(fmt::runtime(ScriptLocalization::Common::InvokeLevelRequest()),
                                       Define::ColorHtmlText(invocation->SkillName(), red),
                                       Define::ColorHtmlText(move != nullptr ? move->Name() : std::string(), red));
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  // The callback runs later, so it holds a handle and checks it again: the button may be gone by
  // then.
  platform::engine::Handle<KizunaBoostButton> target(invocationButton_);
  dialogs->OpenDialog0(std::string(), text, [this, alive, target] {
    if (alive.expired() || target.Get() == nullptr) return;
    OnClickButton(target.Get());
    ScrollAnimation(target.Get());
  });
}

// Tests just the points; the closed and maximum cases are left to the button state set by
// SkillUIUpdate. That is why the panel is redrawn right after the level rises: the next press has
// to meet the new cost and state.
void UIKizunaBoostContent::OnLevelUp() {
  KizunaBoostData* d = SelectData();
  if (d == nullptr || kizunaBoostController_ == nullptr) return;
  if (kizunaBoostController_->KizunaPoint() < d->ConsumPoint()) {
    if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::KizunaPointLacking);
    PlaySe(SeDefine::CommonButtonBeep);
    return;
  }
  // The controller recounts the spent points from the levels.
  d->LevelUp();
  PlaySe(SeDefine::LevelUpKizunaBoost);
  UIUpdate();
  SkillUIUpdate();
}

// Lights the badge when at least one open node below its maximum can be paid for, the same test as
// the first pass in Open. The result is also stored in isTabBadge_, so it is known even without an
// icon.
void UIKizunaBoostContent::UpdateNoticeIcon() {
  if (kizunaBoostController_ == nullptr) return;
  const int64_t point = kizunaBoostController_->KizunaPoint();
  bool lit = false;
  for (const KizunaBoostData& d : kizunaBoostController_->KizunaBoostDataList())
    if (d.IsActive() && !d.IsMaxLevel() && point >= d.ConsumPoint()) {
      lit = true;
      break;
    }
  isTabBadge_ = lit;
  if (NoticeIcon* icon = noticeIcon_.Get()) icon->SetActive(lit);
}

void UIKizunaBoostContent::UIUpdate() {
  if (TextEx* text = havePointText_.Get(); text != nullptr && kizunaBoostController_ != nullptr)
    text->SetText(NumberUnit::ToReadableString(kizunaBoostController_->KizunaPoint()));
}

// Applies one scale to x and y and greys out the zoom button whose limit is reached. isSave is
// false for the frames in between, so the controller is given the final scale of a zoom and no
// halfway value.
void UIKizunaBoostContent::SetScrollContentScale(float scale, bool isSave) {
  if (platform::ui::RectTransform* content = content_.Get()) {
    auto& transform = content->GetGameObject().GetTransform();
    const platform::engine::Vector3 local = transform.LocalScale();
    transform.SetLocalScale({scale, scale, local.z});
  }
  if (SelectStatusButton* b = zoominButton_.Get()) b->SetPossible(scale < ScrollScaleRange.y - kEpsilon, false);
  if (SelectStatusButton* b = zoomoutButton_.Get()) b->SetPossible(scale > ScrollScaleRange.x + kEpsilon, false);
  if (isSave && kizunaBoostController_ != nullptr) kizunaBoostController_->SetScrollScale(scale);
}

// Repeated calls with the same value do nothing, so the zoom and the scroll can both ask for the
// hold without disabling the back key twice. The hold is registered under `this` and must be
// released with the same key.
void UIKizunaBoostContent::HoldBackKey(bool hold) {
  if (hold == backKeyHeld_) return;
  backKeyHeld_ = hold;
  BackKeyManager* backKey = CurrentBackKeyManager();
  if (backKey == nullptr) return;
  if (hold) backKey->SetDisabled(this);
  else backKey->ResetDisabled(this);
}

// Starts a zoom of one step and returns false if one is already running, the limit is reached or
// there is no content. The division below needs a positive current scale, hence the check on
// `now`.
bool UIKizunaBoostContent::ScrollZoom(bool zoomin) {
  if (zoom_.has_value()) return false;
  const float now = RoundOne(ContentScale());
  const std::optional<float> next = NextScrollScale(now, zoomin);
  platform::ui::RectTransform* content = content_.Get();
  if (!next.has_value() || content == nullptr || now <= 0) return false;
  if (platform::ui::ScrollRect* view = scrollView_.Get()) view->StopMovement();
  const Vector2 from = content->AnchoredPosition();
  // The position grows with the scale, which keeps the same point of the board in the middle of
  // the viewport. Going from 1.0 to 1.2 with x at -200 ends at -240.
  zoom_ = Tween{0, now, *next, from, {from.x * *next / now, from.y * *next / now}, false};
  HoldBackKey(true);
  if (OverlayManager* overlay = CurrentOverlayManager()) {
    overlay->SetEnableCover(this);
    // Remembers that the cover was really set, so that Update and OnDestroy release it only if it
    // is held.
    coverHeld_ = true;
  }
  return true;
}

// Starts a motion that centres the given button, using the saved scale. It returns false if
// something needed is missing or the content is already in place, and in that case nothing is held
// or disabled. A call during a running scroll starts over from the current position.
bool UIKizunaBoostContent::ScrollAnimation(KizunaBoostButton* button) {
  platform::ui::RectTransform* content = content_.Get();
  if (button == nullptr || content == nullptr || kizunaBoostController_ == nullptr || button->Rect() == nullptr)
    return false;
  const float s = kizunaBoostController_->ScrollScale();
  const Vector2 start = content->AnchoredPosition();
  const Vector2 end = ScrollTarget(button->Rect()->AnchoredPosition(), content->SizeDelta(), s, ViewportSize);
  if (end == start) return false;
  HoldBackKey(true);
  if (platform::ui::ScrollRect* view = scrollView_.Get()) {
    // Dragging is switched off and leftover speed is stopped, as either would compete with the
    // positions Update writes.
    view->SetEnabled(false);
    view->StopMovement();
  }
  scroll_ = Tween{0, s, s, start, end, false};
  return true;
}

void UIKizunaBoostContent::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  platform::ui::RectTransform* content = content_.Get();
  if (zoom_.has_value() && content != nullptr) {
    Tween& z = *zoom_;
    // The first frame after the start adds no time, so the zoom begins exactly at its starting
    // scale even when that frame was long.
    if (z.started) z.timer += dt;
    z.started = true;
    if (z.timer < ZoomTime) {
      // A quarter sine wave that starts fast and slows towards the end. Halfway through the time
      // it gives about 0.71, so a zoom from 1.0 to 1.2 is then at about 1.14.
      const float a = std::clamp(std::sin(z.timer / ZoomTime * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
      SetScrollContentScale(z.fromScale + a * (z.toScale - z.fromScale), false);
      content->SetAnchoredPosition({z.from.x + a * (z.to.x - z.from.x), z.from.y + a * (z.to.y - z.from.y)});
    } else {
      // The last frame writes the exact target instead of a computed value and saves it.
      SetScrollContentScale(z.toScale, true);
      content->SetAnchoredPosition(z.to);
      zoom_.reset();
      // Keeps the back key held if a scroll is still running; the scroll's end does the same for a
      // running zoom. The last one to finish releases it.
      HoldBackKey(scroll_.has_value());
      if (OverlayManager* overlay = CurrentOverlayManager(); overlay != nullptr && coverHeld_)
        overlay->ResetEnableCover(this);
      coverHeld_ = false;
    }
  }
  if (scroll_.has_value() && content != nullptr) {
    Tween& s = *scroll_;
    if (s.timer < ScrollTime) {
      s.timer += dt;
      // A cubic curve that slows towards its end: at 0.25 seconds t is -0.5 and e is 0.875, and at
      // 0.5 seconds e reaches 1. The clamp holds it there if more time passes.
      const float t = s.timer * 2 - 1;
      const float e = std::clamp(t * t * t + 1, 0.0f, 1.0f);
      content->SetAnchoredPosition({s.from.x + e * (s.to.x - s.from.x), s.from.y + e * (s.to.y - s.from.y)});
      // The position is written straight to the content, so the view's change event is raised by
      // hand.
      if (platform::ui::ScrollRect* view = scrollView_.Get()) view->RaiseValueChanged();
    } else {
      if (platform::ui::ScrollRect* view = scrollView_.Get()) view->StopMovement();
      content->SetAnchoredPosition(s.to);
      scroll_.reset();
      HoldBackKey(zoom_.has_value());
      if (platform::ui::ScrollRect* view = scrollView_.Get()) view->SetEnabled(true);
    }
  }
}

void UIKizunaBoostContent::PlaySe(SeDefine se) {
  if (playSe_) playSe_(se);
}

// Removes the subscriptions and gives back the back key and the cover, which would otherwise stay
// blocked under this component's key. The controller must still exist here, since the stored event
// pointers lead into it.
void UIKizunaBoostContent::OnDestroy() {
  *alive_ = false;
  // Listen stores events as untyped pointers, so what is registered there must be a Callbacks<>
  // for this cast to hold.
  for (auto& [event, id] : listeners_) static_cast<Callbacks<>*>(event)->Remove(id);
  listeners_.clear();
  HoldBackKey(false);
  if (coverHeld_)
    if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
  coverHeld_ = false;
}

}  // namespace Orvane::MainGame::UIComradeStatus

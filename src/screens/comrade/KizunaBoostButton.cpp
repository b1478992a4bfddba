/*
 * Draws one node of the boost board, with its lines and arrows to the next nodes, and keeps its
 * look in step with the boost data. Create builds the parts, then Initialize places the node,
 * draws the connections and subscribes to the data's level-up and open events. These events and
 * outside callers all refresh through IconUpdate, which remembers the last point total. Lines and
 * rare frames are moved out under the board's content to lie beneath the nodes, so OnDestroy has
 * to remove them itself.
 */
#include "screens/comrade/KizunaBoostButton.h"

#include <cmath>

#include "core/ColorDefine.h"
#include "core/MathEx.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Build.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/MainSkillManager.h"
#include "ui/widgets/Counters.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::ui::Image;
using platform::ui::Node;

namespace {
constexpr Color kWhite{1, 1, 1, 1};

void SetMaterial(Image* image, const char* material) {
  if (image != nullptr) image->SetMaterial(material);
}
}  // namespace

// Takes the vector from this node to the next. For (300, 400) the centre is (150, 200), the length
// 500, and the arrow sits at ArrowDistance times (0.6, 0.8), so its distance from the node is the
// same however long the line is.
KizunaBoostButton::LinePlace KizunaBoostButton::PlaceOf(Vector2 v) {
  LinePlace place;
  place.center = {v.x / 2, v.y / 2};
  place.length = std::sqrt(v.x * v.x + v.y * v.y);
  place.angle = Utility::MathEx::GetAngle(v);
  // Two nodes on the same spot give length 0; the check avoids dividing by it and leaves the arrow
  // at its default place.
  if (place.length > 0) place.arrow = {v.x / place.length * ArrowDistance, v.y / place.length * ArrowDistance};
  // The line lies along its x axis, but the arrow sprite's up axis has to follow the vector, hence
  // the quarter turn back.
  place.arrowAngle = place.angle - 90.0f;
  return place;
}

// Anchors and pivot are centred, so the positions set in Initialize count from the middle of the
// content.
KizunaBoostButton* KizunaBoostButton::Create(GameObject* content, const std::string& name) {
  Node root = Node::Under(content, name);
  root.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(NodeSize);
  auto* node = root.Object().AddComponent<KizunaBoostButton>();
  // The frame of a rare node sits behind everything; the board moves it lower still.
  Node::Under(root, "RareFrame").Box({128, 128}).AddImage("ui/kizuna/rare_frame", ColorDefine::Yellow1)
      .Active(false).Into(node->rareFrameImage_);
  Node shadow = Node::Under(root, "IconContentShadow");
  shadow.Box({104, 104}, {3, -3}).AddImage("ui/kizuna/shadow", {0, 0, 0, 0.4f});
  node->iconContentShadow_ = &shadow.Object();
  Node::Under(root, "BackFrame").Fill().AddImage("ui/kizuna/back_frame", {0.3f, 0.26f, 0.4f, 1}).Into(node->backFrameImage_);
  Node::Under(root, "Gauge").Fill({-4, -4, -4, -4})
      .AddFilledImage("ui/kizuna/gauge", Image::FillMethod::Vertical, 0, 0, ColorDefine::Yellow1)
      .Into(node->gaugeImage_);
  Node reinbow = Node::Under(root, "Reinbow");
  reinbow.Fill({-6, -6, -6, -6}).AddImage("ui/kizuna/rainbow_ring").Active(false);
  node->reinbowImage_ = &reinbow.Object();
  Node::Under(root, "CenterCircle").Box({78, 78}).AddImage("ui/kizuna/center_circle").Into(node->centerCircleImage_);
  Node::Under(root, "Icon").Box({64, 64}).AddImage().Into(node->iconImage_);
  Node black = Node::Under(root, "OverBlack");
  // Unlike the other overlays this one starts active, so a node looks closed until IconUpdate
  // finds it open.
  black.Fill().AddImage("", {0, 0, 0, 0.55f});
  node->overBlackImage_ = &black.Object();
  Node white = Node::Under(root, "OverWhite");
  white.Fill({-8, -8, -8, -8}).AddImage("ui/kizuna/select", {1, 1, 1, 0.6f}).Active(false);
  node->overWhiteImage_ = &white.Object();
  Node possible = Node::Under(root, "PossibleLevelUpIcon");
  possible.Box({30, 30}, {36, 36}).AddImage("ui/kizuna/up_arrow", ColorDefine::Yellow1).Active(false);
  node->possibleLevelUpIconObject_ = &possible.Object();
  node->levelUpEffect_ = LevelUpEffect::Create("LevelUpEffect", &root.Object(), 110);
  for (GameObject* part : {&black.Object(), &white.Object(), &possible.Object(), &reinbow.Object(), &shadow.Object()})
    if (auto* image = part->GetComponent<Image>()) image->SetRaycastTarget(false);
  // The button takes the taps over the whole node; a drag on it pans the board.
  CommonScrollButton* button = CommonButton::Create<CommonScrollButton>("Button", &root.Object());
  Node(button->GetGameObject()).Fill();
  button->SetColor({1, 1, 1, 0});
  node->button_ = button;
  root.AddAnimator(OpenController);
  node->openAnimation_ = root.Object().GetComponent<platform::ui::Animator>();
  return node;
}

platform::ui::RectTransform* KizunaBoostButton::Rect() const {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

// Each call adds lines, arrows and listeners, so it is meant to run once per node. The data is
// kept by address and has to live until OnDestroy, which unsubscribes from it.
void KizunaBoostButton::Initialize(Vector2 offset, std::function<void()> callback, platform::ui::ScrollRect* scrollView,
                                   MainSkillManager* mainSkillManager, int64_t point, KizunaBoostData& kizunaBoostData,
                                   const std::vector<KizunaBoostData*>& nextBoostDataList) {
  data_ = &kizunaBoostData;
  if (CommonScrollButton* button = button_.Get()) {
    button->SetScroll(scrollView);
    button->SetClick(std::move(callback));
  }
  if (platform::ui::RectTransform* rect = Rect()) {
    // Grid coordinates are scaled by PositionDistance: a node at (2, -1) lands two distances right
    // of the offset and one below it.
    rect->SetAnchoredPosition({offset.x + PositionDistance * static_cast<float>(data_->XPosition()),
                               offset.y + PositionDistance * static_cast<float>(data_->YPosition())});
    platform::engine::Vector3 local = GetGameObject().GetTransform().LocalPosition();
    GetGameObject().GetTransform().SetLocalPosition({local.x, local.y, 0});
  }
  // Comes after the node is placed, because the lines are moved to the content with their world
  // position kept and wouldn't follow a later move of the node.
  for (const KizunaBoostData* next : nextBoostDataList)
    if (next != nullptr) SetLine(*next);
  // Without a manager or an icon for the skill, centerSprite_ keeps the value it had.
  if (mainSkillManager != nullptr)
    if (auto sprite = mainSkillManager->GetSkillIcon(data_->SkillId())) centerSprite_ = sprite->Key();
  if (Image* icon = iconImage_.Get()) icon->SetSprite(centerSprite_);
  const bool rare = data_->IsRare();
  if (Image* frame = rareFrameImage_.Get()) {
    frame->GetGameObject().SetActive(rare);
    if (rare) SinkUnderContent(frame->GetGameObject());
  }
  if (GameObject* shadow = iconContentShadow_.Get()) shadow->SetActive(!rare);

  // The event carries no points, so the redraw uses the last total given to IconUpdate. The
  // returned handle is kept because the lambda captures this and has to be removed before the node
  // goes.
  levelUpListener_ = data_->OnLevelUpCallback.Add([this] {
    ++levelUpEffects_;
    if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->StartEffect(0);
    IconUpdate(kizunaPoint_);
  });
  openListener_ = data_->OnOpen.Add([this] {
    // Played from time 0, so the opening animation starts from its beginning.
    if (platform::ui::Animator* animator = openAnimation_.Get()) animator->Play(OpenState, 0, 0);
    IconUpdate(kizunaPoint_);
    PlaySe(SeDefine::ReleaseKizunaBoost);
  });
  // Runs last so that the new lines get their colour and the listeners have a point total to
  // reuse.
  IconUpdate(point);
}

platform::ui::Image* KizunaBoostButton::SetLine(const KizunaBoostData& data) {
  // Several next nodes: the last one's name stays.
  GetGameObject().SetName(NamePrefix + std::to_string(data.Id()));
  // Both nodes share the board's offset, so it cancels out: from (1, 0) to (3, 1) the vector is
  // (2, 1) times PositionDistance. CreateLine and CreateArrow both read this member, so it is set
  // before they run.
  lineVector_ = {PositionDistance * static_cast<float>(data.XPosition() - data_->XPosition()),
                 PositionDistance * static_cast<float>(data.YPosition() - data_->YPosition())};
  Image* line = CreateLine();
  CreateArrow();
  return line;
}

// One image is stretched to the distance between the nodes, centred on the midpoint and turned
// onto the vector.
platform::ui::Image* KizunaBoostButton::CreateLine() {
  const LinePlace place = PlaceOf(lineVector_);
  Node line = Node::Under(&GetGameObject(), "Line");
  line.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(LineSize).AddImage("", ColorDefine::Black);
  line.Object().SetSiblingIndex(0);
  line.Object().GetTransform().SetLocalScale({1, 1, 1});
  line.Rect().SetAnchoredPosition(place.center);
  line.Rect().SetSizeDelta({place.length, LineSize.y});
  line.Object().GetTransform().SetLocalEulerAngles({0, 0, place.angle});
  auto* image = line.Object().GetComponent<Image>();
  image->SetRaycastTarget(false);
  lineImageList_.emplace_back(image);
  // As a child of this node the line would be drawn over nodes that come earlier in the content.
  // It is moved only after its placing is complete, since that is worked out in this node's space.
  SinkUnderContent(line.Object());
  return image;
}

// The arrow stays a child of the node, first in order so that it lies under the icon's parts, and
// is destroyed with the node.
platform::ui::Image* KizunaBoostButton::CreateArrow() {
  const LinePlace place = PlaceOf(lineVector_);
  Node arrow = Node::Under(&GetGameObject(), "Arrow");
  arrow.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(ArrowSpriteSize).AddImage(ArrowSprite);
  arrow.Object().SetSiblingIndex(0);
  arrow.Object().GetTransform().SetLocalScale({1, 1, 1});
  arrow.Rect().SetAnchoredPosition(place.arrow);
  arrow.Object().GetTransform().SetLocalEulerAngles({0, 0, place.arrowAngle});
  auto* image = arrow.Object().GetComponent<Image>();
  image->SetRaycastTarget(false);
  arrowImageList_.emplace_back(image);
  return image;
}

// The child keeps its world position while changing parent and becomes the content's first child,
// beneath all the nodes. Without a parent nothing moves and the child stays in this node.
void KizunaBoostButton::SinkUnderContent(GameObject& child) {
  GameObject* content = GetGameObject().Parent();
  if (content == nullptr) return;
  child.SetParent(content, true);
  child.SetAsFirstSibling();
}

// The points are stored even before there is data, so a later event redraw can use them. The
// closed and open branches both set the materials, cover and marker, so a node can change either
// way without leftovers.
void KizunaBoostButton::IconUpdate(int64_t kizunaPoint) {
  kizunaPoint_ = kizunaPoint;
  if (data_ == nullptr) return;
  const bool max = data_->IsMaxLevel();
  // Lines are coloured before the branch, since their colour depends only on whether this node is
  // at its maximum level.
  for (auto& handle : lineImageList_)
    if (Image* line = handle.Get()) line->SetColor(max ? ColorDefine::Yellow1 : ColorDefine::Black);
  Image* dark[] = {rareFrameImage_.Get(), backFrameImage_.Get(), centerCircleImage_.Get(), iconImage_.Get()};
  Image* circle = centerCircleImage_.Get();
  Image* gauge = gaugeImage_.Get();
  if (!data_->IsActive()) {
    for (Image* image : dark) SetMaterial(image, DarkMaterial);
    if (circle != nullptr) circle->SetColor(kWhite);
    if (GameObject* ring = reinbowImage_.Get()) ring->SetActive(false);
    if (gauge != nullptr) gauge->SetFillAmount(0);
    if (GameObject* cover = overBlackImage_.Get()) cover->SetActive(true);
    if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(false);
    return;
  }
  for (Image* image : dark) SetMaterial(image, "");
  if (circle != nullptr) circle->SetColor(max ? ColorDefine::Yellow1 : kWhite);
  if (GameObject* ring = reinbowImage_.Get()) ring->SetActive(data_->IsInfinite());
  if (gauge != nullptr) {
    // Level 3 of 5 fills the gauge to 0.6. Infinite nodes and a maximum of 0 skip this, which also
    // avoids a division by zero, and the fill stays as it was.
    if (!data_->IsInfinite() && data_->MaxLevel() > 0)
      gauge->SetFillAmount(static_cast<float>(data_->Level()) / static_cast<float>(data_->MaxLevel()));
    // At the maximum the colours swap: the circle turns yellow and the gauge white.
    gauge->SetColor(max ? kWhite : ColorDefine::Yellow1);
  }
  if (GameObject* cover = overBlackImage_.Get()) cover->SetActive(false);
  // Points equal to the cost are enough: a cost of 50 shows the marker at 50 but not at 49, and a
  // node at its maximum doesn't show it.
  if (GameObject* marker = possibleLevelUpIconObject_.Get())
    marker->SetActive(kizunaPoint >= data_->ConsumPoint() && !max);
}

void KizunaBoostButton::SetSelect(bool isSelect) {
  if (GameObject* white = overWhiteImage_.Get()) white->SetActive(isSelect);
}

// Without a player set the node stays silent.
void KizunaBoostButton::PlaySe(SeDefine se) {
  if (playSe_) playSe_(se);
}

void KizunaBoostButton::OnDestroy() {
  // The board lives as long as the scene; a state that outlives it must not call back.
  if (data_ != nullptr) {
    // Both listeners capture this node, so an event fired after its destruction would run on a
    // dead object.
    data_->OnLevelUpCallback.Remove(levelUpListener_);
    data_->OnOpen.Remove(openListener_);
  }
  // Lines and rare frames were moved under the content: they go with the node.
  for (auto& handle : lineImageList_)
    if (Image* line = handle.Get()) platform::engine::Destroy(&line->GetGameObject());
  // A frame that was never moved is still a child and goes with the node; only one that now sits
  // elsewhere needs destroying here.
  if (Image* frame = rareFrameImage_.Get(); frame != nullptr && frame->GetGameObject().Parent() != &GetGameObject())
    platform::engine::Destroy(&frame->GetGameObject());
}

}  // namespace Orvane::MainGame::UIComradeStatus

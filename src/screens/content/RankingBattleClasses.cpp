/*
 * Shows the ranking classes in two dialogs: a reference list split into normal and competition
 * tabs, and a picker that reports the class the player taps. Each dialog filters the league
 * controller's rows by a top class and hands them to its scroll, which keeps them as raw pointers
 * and binds them to recycled cells by index. A scroll builds its cells on the first SetData and
 * afterwards only resets the count, so its cell callbacks read the scroll's members instead of
 * captured copies. Initialize must run on a dialog before OpenDialog, because the rows come from
 * the objects it stores.
 */
#include "screens/content/RankingBattleClasses.h"

#include <algorithm>

#include "core/NumberUnit.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/content/RankingBattleDirections.h"
#include "shell/GradationController.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/IItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"

namespace Orvane::MainGame::RankingBattle {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {

// Classes are ordered by their underlying number, a larger one being a higher class; all the range
// checks here rely on that order.
int32_t Value(RankingClass c) { return static_cast<int32_t>(c); }

// Both cell kinds must stay 520 wide, because ListView sizes the content of either list from
// kPanelSize: 520 plus the spacing of 4 gives 524, the width of both scroll roots.
constexpr platform::engine::Vector2 kPanelSize{520, 130};
constexpr platform::engine::Vector2 kButtonSize{520, 110};
constexpr platform::engine::Vector2 kRowSpacing{4, 6};

// A masked viewport over the whole list with the scroll view on it; the recycled cells
// go under its content.
platform::ui::ScrollRect* ListView(Node& root) {
  Node viewport = Node::Under(root, "Viewport");
  viewport.Fill().AddMask();
  Node content = Node::Under(viewport, "Content");
  // Pinned to the top left corner with a height of 0; the width is fixed here, while the height
  // depends on the number of rows, which is not known yet.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({kPanelSize.x + kRowSpacing.x, 0}).At({0, 0});
  viewport.AddScrollView(&content.Rect(), false, true);
  return viewport.Object().GetComponent<platform::ui::ScrollRect>();
}

// The selected tab is disabled, so it can't be clicked again while its list is showing. The
// gradation component is added the first time a tab is coloured and reused from then on.
void SetTab(CommonButton* button, bool selected) {
  if (button == nullptr) return;
  button->SetIsEnable(!selected);
  auto* g = button->GetGameObject().GetComponent<GradationController>();
  if (g == nullptr) g = button->GetGameObject().AddComponent<GradationController>();
  if (selected)
    g->SetColor(RankingBattleDialog::SelectColor1, RankingBattleDialog::SelectColor2);
  else
    g->SetColor(RankingBattleDialog::DefaultColor);
}

}  // namespace

// ---- the class list ----

void RankingBattleClassPanel::RegisterTemplate() {
  // The builder makes an empty cell; SetData fills it in. The NOW label, the conquest mark and the
  // reward item share the same place at x 200, which works because SetData shows exactly one of
  // them.
  Node::RegisterTemplate(TemplateName, [](Node& root) {
    root.Size(kPanelSize).AddImage(NoneUserClassFrameSprite, {1, 1, 1, 0.9f});
    auto* panel = root.Object().AddComponent<RankingBattleClassPanel>();
    // The image comes from the AddImage call above, so it has to be looked up after it.
    panel->frameImage_ = root.Object().GetComponent<platform::ui::Image>();
    Node::Under(root, "ClassIcon").Box({100, 100}, {-200, 0}).AddImage("").Into(panel->classIconImage_);
    Kit::Label(Node::Under(root, "ClassNameText").Box({260, 40}, {-10, 35}), "").Into(panel->classNameText_);
    Kit::Label(Node::Under(root, "SkillValueText").Box({260, 70}, {-10, -20}), "", Kit::TextStyle::Small)
        .Into(panel->skillValueText_);
    Node now = Node::Under(root, "NowClassObject");
    Kit::Label(now.Box({100, 40}, {200, 0}), "NOW");
    panel->nowClassObject_ = &now.Object();
    Node conquest = Node::Under(root, "ConquestObject");
    conquest.Box({80, 80}, {200, 0}).AddImage("ui/ranking/conquest");
    panel->conquestObject_ = &conquest.Object();
    Node item = Node::Under(root, "ItemObject");
    item.Box({100, 110}, {200, 0});
    panel->itemObject_ = &item.Object();
    Node::Under(item, "ClassUpRewardItemImage")
        .Box({70, 70}, {0, 15})
        .AddImage("")
        .Into(panel->classUpRewardItemImage_);
    Kit::Label(Node::Under(item, "ClassUpRewardItemCountText").Box({100, 30}, {0, -40}), "", Kit::TextStyle::Small)
        .Into(panel->classUpRewardItemCountText_);
  });
}

// Cells are recycled, so every object is switched on or off on each call and nothing carries over
// from the previous row. With a highest class of 8 and a current class of 6, row 6 shows NOW, rows
// 7 and 8 the conquest mark, and row 9 its class-up reward.
void RankingBattleClassPanel::SetData(const RankingBattleData& row, RankingClass userHighestClass,
                                      RankingClass userNowClass) {
  class_ = row.RankingClass();
  if (auto* i = classIconImage_.Get()) i->SetSprite(ClassBadgeSprite(class_));
  if (TextEx* t = classNameText_.Get()) t->SetRichText(ClassSizeName(class_));
  if (TextEx* t = skillValueText_.Get()) t->SetRichText(row.GetSkillText());
  const bool now = class_ == userNowClass;
  if (auto* f = frameImage_.Get()) f->SetSprite(now ? UserClassFrameSprite : NoneUserClassFrameSprite);
  if (GameObject* o = nowClassObject_.Get()) o->SetActive(now);
  // The current class is excluded first, since it also passes the highest-class test and would
  // otherwise show two marks in one spot.
  const bool reached = !now && Value(userHighestClass) >= Value(class_);
  if (GameObject* o = conquestObject_.Get()) o->SetActive(reached);
  if (GameObject* o = itemObject_.Get()) o->SetActive(!now && !reached);
  // The reward icon and count are written only when visible; on other rows they may hold an older
  // row's values, hidden with itemObject_.
  if (!now && !reached) {
    // The item lookup needs the player data handed over by Initialize. Without it, or without an
    // icon, the sprite key is empty but the count is still written.
    IItemStatusData* reward =
        playerDataManager_ != nullptr ? playerDataManager_->GetItemStatusData(row.ClassUpRewardItemId()) : nullptr;
    const auto sprite = reward != nullptr ? reward->IconSprite() : nullptr;
    if (auto* i = classUpRewardItemImage_.Get()) i->SetSprite(sprite ? sprite->Key() : std::string());
    if (TextEx* t = classUpRewardItemCountText_.Get())
      t->SetText(NumberUnit::ToReadableString(static_cast<int32_t>(row.ClassUpRewardItemCount())));
  }
}

// Registers the cell template before naming it, and sets the view, cell size and spacing here
// because the first SetData starts the recycled list with them.
RankingBattleClassScroll* RankingBattleClassScroll::Create(GameObject* parent) {
  RankingBattleClassPanel::RegisterTemplate();
  Node root = Node::Under(parent, "RankingBattleClassScroll");
  root.Box({524, 679}, {0, -40});
  platform::ui::ScrollRect* view = ListView(root);
  auto* list = root.Object().AddComponent<RankingBattleClassScroll>();
  list->scroll = view;
  list->cellTemplate = RankingBattleClassPanel::TemplateName;
  list->cellSize = kPanelSize;
  list->spacing = kRowSpacing;
  list->height_ = 679;
  return list;
}

void RankingBattleClassScroll::SetSize(float width, float height) {
  height_ = height;
  Node(GetGameObject()).Size({width, height});
}

// The rows are not copied, only their pointers, so the controller's rows must outlive their use
// here. The members are stored before the list is started or reset, as the binding callback reads
// them.
void RankingBattleClassScroll::SetData(const std::vector<const RankingBattleData*>& rows, RankingClass userHighestClass,
                                       RankingClass userNowClass) {
  rows_ = rows;
  userHighestClass_ = userHighestClass;
  userNowClass_ = userNowClass;
  const int count = static_cast<int>(rows_.size());
  if (!IsInitialize()) {
    Initialize(
        count,
        [this](RankingBattleClassPanel* panel, int index) {
          // Guards against an index outside the current rows, since the row count changes from one
          // call to the next.
          if (index >= 0 && static_cast<size_t>(index) < rows_.size())
            panel->SetData(*rows_[static_cast<size_t>(index)], userHighestClass_, userNowClass_);
        },
        [this](const std::vector<RankingBattleClassPanel*>& panels) {
          // This callback is registered only on the first call, so the scroll must have received
          // its player data before then.
          for (RankingBattleClassPanel* panel : panels) panel->Initialize(playerDataManager_);
        });
  } else {
    ResetCount(count);
  }
  // Switching tabs or reopening starts from the top instead of keeping the offset of the previous
  // rows.
  SetPosition(0);
}

// Lists the cells bound to a row, leaving out pooled cells past the end. With 12 rows and a first
// index of 10, at most two cells are returned.
std::vector<RankingBattleClassPanel*> RankingBattleClassScroll::Panels() const {
  std::vector<RankingBattleClassPanel*> out;
  const auto& cells = ItemList();
  for (size_t p = 0; p < cells.size() && FirstIndex() + static_cast<int>(p) < static_cast<int>(rows_.size()); ++p)
    out.push_back(cells[p]);
  return out;
}

// Builds the dialog inactive. The tab buttons get their click handlers only in Initialize, since
// they need the league data; the close button works from here on.
RankingBattleClassScrollDialog* RankingBattleClassScrollDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "RankingBattleClassScrollDialog", {640, 900}, "Classes",
                                                   Kit::DialogFrame::Options::FreeLayout());
  auto* dialog = frame.root.Object().AddComponent<RankingBattleClassScrollDialog>();
  GameObject& window = frame.window.Object();
  dialog->normalRankingButton_ = CommonButton::Create("NormalRankingButton", &window);
  Node(dialog->normalRankingButton_.Get()->GetGameObject()).Box({240, 70}, {-130, 380});
  dialog->normalRankingButton_.Get()->SetText("Normal");
  dialog->competRankingButton_ = CommonButton::Create("CompetRankingButton", &window);
  Node(dialog->competRankingButton_.Get()->GetGameObject()).Box({240, 70}, {130, 380});
  dialog->competRankingButton_.Get()->SetText("Competition");
  dialog->scroll_ = RankingBattleClassScroll::Create(&window);
  CommonButton* close = CommonButton::Create("CloseButton", &window);
  Node(close->GetGameObject()).Box({200, 70}, {0, -410});
  close->SetText("OK");
  close->SetClick([dialog] { dialog->OnClickCloseButton(); });
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

void RankingBattleClassScrollDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  if (RankingBattleClassScroll* list = scroll_.Get()) list->Initialize(&playerDataManager);
  if (CommonButton* b = normalRankingButton_.Get()) b->SetClick([this] { OnClick(true); });
  if (CommonButton* b = competRankingButton_.Get()) b->SetClick([this] { OnClick(false); });
}

// Stores the top class before calling OnClick, which filters by it, and always opens on the normal
// tab. A top class of 12 or less hides both tabs and keeps the list at 679 high; from 13 up the
// tabs appear and the list shrinks by 62 to 617.
void RankingBattleClassScrollDialog::OpenDialog(RankingClass topRankingClass) {
  topRankingClass_ = topRankingClass;
  const bool compet = Value(topRankingClass) > 12;
  // The tabs stand only once the competition league is open.
  if (CommonButton* b = normalRankingButton_.Get()) b->GetGameObject().SetActive(compet);
  if (CommonButton* b = competRankingButton_.Get()) b->GetGameObject().SetActive(compet);
  if (RankingBattleClassScroll* list = scroll_.Get()) list->SetSize(524, compet ? 617.0f : 679.0f);
  OnClick(true);
  BaseDialog::OpenDialog();
}

// Rebuilds the list for one tab and reads the highest and current class anew each time. The rows
// keep the controller's order; unlike the picker, nothing is sorted here.
void RankingBattleClassScrollDialog::OnClick(bool isNormal) {
  if (playerDataManager_ == nullptr) return;
  const RankingBattleDataController& league = playerDataManager_->GetRankingBattleDataController();
  std::vector<const RankingBattleData*> rows;
  for (const auto& row : league.RankingBattleDataList()) {
    const int32_t c = Value(row->RankingClass());
    // The leagues split between 12 and 13, and classes above the top class are left out. With a
    // top class of 14, the normal tab takes the rows up to 12 and the competition tab those of 13
    // and 14.
    if ((isNormal ? c <= 12 : c >= 13) && c <= Value(topRankingClass_)) rows.push_back(row.get());
  }
  if (RankingBattleClassScroll* list = scroll_.Get())
    list->SetData(rows, league.HighestRankingClass(), league.NowRankingClass());
  SetTab(normalRankingButton_.Get(), isNormal);
  SetTab(competRankingButton_.Get(), !isNormal);
}

// ---- the other-class picker ----

void RankingBattleSelectClassButton::RegisterTemplate() {
  // The button fills the whole cell and its back image serves as the frame, so SetData marks the
  // checked class by changing the button's own picture.
  Node::RegisterTemplate(TemplateName, [](Node& root) {
    CommonButton* button = CommonButton::Create<CommonScrollButton>("Button", &root.Object());
    root.Size(kButtonSize);
    Node(button->GetGameObject()).Fill();
    button->SetText("");
    auto* made = root.Object().AddComponent<RankingBattleSelectClassButton>();
    made->button_ = button;
    made->frameImage_ = button->ButtonBackImage();
    Node::Under(root, "ClassIcon").Box({90, 90}, {-200, 0}).AddImage("").Into(made->classIconImage_);
    Kit::Label(Node::Under(root, "ClassNameText").Box({300, 50}, {0, 0}), "").Into(made->classNameText_);
    Node you = Node::Under(root, "YouObject");
    Kit::Label(you.Box({90, 40}, {210, 0}), "YOU");
    made->youObject_ = &you.Object();
  });
}

// Two separate marks: the frame follows the class being viewed, the YOU label the class passed as
// the user's. They can fall on different rows or on the same one.
void RankingBattleSelectClassButton::SetData(const RankingBattleData& row, RankingClass userNowClass,
                                             RankingClass nowCheckClass) {
  class_ = row.RankingClass();
  shownNow_ = class_ == nowCheckClass;
  if (auto* i = classIconImage_.Get()) i->SetSprite(ClassBadgeSprite(class_));
  if (TextEx* t = classNameText_.Get()) t->SetRichText(ClassSizeName(class_));
  if (auto* f = frameImage_.Get())
    f->SetSprite(shownNow_ ? RankingBattleClassPanel::UserClassFrameSprite
                           : RankingBattleClassPanel::NoneUserClassFrameSprite);
  if (GameObject* o = youObject_.Get()) o->SetActive(class_ == userNowClass);
}

// Reads the label's own active flag, so the answer does not change when the dialog around it is
// closed.
bool RankingBattleSelectClassButton::IsYou() const {
  const GameObject* o = youObject_.Get();
  return o != nullptr && o->ActiveSelf();
}

// The class is read at the moment of the click, not when the handler is set, so a recycled cell
// reports the row it shows now.
void RankingBattleSelectClassButton::SetClick(std::function<void(RankingClass)> onClick) {
  if (CommonButton* b = button_.Get())
    b->SetClick([this, onClick = std::move(onClick)] {
      if (onClick) onClick(class_);
    });
}

// Same setup as the class list: template first, then the list settings that the first SetData
// uses.
RankingBattleSelectOtherClassScroll* RankingBattleSelectOtherClassScroll::Create(GameObject* parent) {
  RankingBattleSelectClassButton::RegisterTemplate();
  Node root = Node::Under(parent, "RankingBattleSelectOtherClassScroll");
  root.Box({524, 700}, {0, -20});
  platform::ui::ScrollRect* view = ListView(root);
  auto* list = root.Object().AddComponent<RankingBattleSelectOtherClassScroll>();
  list->scroll = view;
  list->cellTemplate = RankingBattleSelectClassButton::TemplateName;
  list->cellSize = kButtonSize;
  list->spacing = kRowSpacing;
  return list;
}

// Takes the user's class for two purposes. It always chooses the row to centre on, but becomes the
// YOU marker only if isLastEntry is true; otherwise the marker is None, and rows of an actual
// class carry no label.
void RankingBattleSelectOtherClassScroll::SetData(const std::vector<const RankingBattleData*>& rows,
                                                  RankingClass userNowClass, RankingClass nowCheckClass,
                                                  bool isLastEntry) {
  rows_ = rows;
  marker_ = isLastEntry ? userNowClass : RankingClass::None;
  nowCheckClass_ = nowCheckClass;
  // Centred on the previous term's class; on the first row (the top class) when it is not listed.
  centeredRow_ = 0;
  // With rows for classes 14 down to 10 and a user class of 10, the centred row is index 4.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]->RankingClass() == userNowClass) centeredRow_ = static_cast<int>(i);
  const int count = static_cast<int>(rows_.size());
  if (!IsInitialize()) {
    Initialize(
        count,
        [this](RankingBattleSelectClassButton* button, int index) {
          if (index >= 0 && static_cast<size_t>(index) < rows_.size())
            button->SetData(*rows_[static_cast<size_t>(index)], marker_, nowCheckClass_);
        },
        [this](const std::vector<RankingBattleSelectClassButton*>& buttons) {
          // Handlers are attached once to the pooled buttons. Each looks up onClickButton_ when
          // clicked, so a callback set later is still the one that runs.
          for (RankingBattleSelectClassButton* button : buttons) {
            button->SetClick([this](RankingClass c) {
              if (onClickButton_) onClickButton_(c);
            });
            // A drag that starts on a button scrolls the list.
            if (auto* b = dynamic_cast<CommonScrollButton*>(button->Button())) b->SetScroll(Scroll());
          }
        });
  } else {
    ResetCount(count);
  }
  // Centring comes after the count is set, because the row index refers to the new list.
  SetCenter(centeredRow_);
}

// As with the class list's Panels, pooled cells beyond the last row are left out.
std::vector<RankingBattleSelectClassButton*> RankingBattleSelectOtherClassScroll::Buttons() const {
  std::vector<RankingBattleSelectClassButton*> out;
  const auto& cells = ItemList();
  for (size_t p = 0; p < cells.size() && FirstIndex() + static_cast<int>(p) < static_cast<int>(rows_.size()); ++p)
    out.push_back(cells[p]);
  return out;
}

RankingBattleSelectOtherClassDialog* RankingBattleSelectOtherClassDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "RankingBattleSelectOtherClassDialog", {640, 900}, "",
                                                   Kit::DialogFrame::Options::FreeLayout());
  auto* dialog = frame.root.Object().AddComponent<RankingBattleSelectOtherClassDialog>();
  dialog->scroll_ = RankingBattleSelectOtherClassScroll::Create(&frame.window.Object());
  CommonButton* close = CommonButton::Create("CloseButton", &frame.window.Object());
  Node(close->GetGameObject()).Box({200, 70}, {0, -410});
  close->SetText("OK");
  close->SetClick([dialog] { dialog->OnClickCloseButton(); });
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Keeps a pointer to the controller without owning it, and moves the callback into the scroll,
// which passes it the tapped class.
void RankingBattleSelectOtherClassDialog::Initialize(RankingBattleDataController& controller,
                                                     std::function<void(RankingClass)> onClickButton) {
  controller_ = &controller;
  if (RankingBattleSelectOtherClassScroll* list = scroll_.Get()) list->Initialize(std::move(onClickButton));
}

// Does nothing before Initialize. Otherwise it lists every class up to the top one, with both
// leagues in a single list.
void RankingBattleSelectOtherClassDialog::OpenDialog(RankingClass topRankingClass, RankingClass nowCheckClass) {
  if (controller_ == nullptr) return;
  std::vector<const RankingBattleData*> rows;
  for (const auto& row : controller_->RankingBattleDataList())
    if (Value(row->RankingClass()) <= Value(topRankingClass)) rows.push_back(row.get());
  // Highest class first. The scroll relies on this order: its fallback, row 0, is the top class
  // only because of this sort.
  std::sort(rows.begin(), rows.end(), [](const RankingBattleData* a, const RankingBattleData* b) {
    return Value(a->RankingClass()) > Value(b->RankingClass());
  });
  // The class from LastRankingClass fills the scroll's userNowClass parameter, so both the
  // centring and the YOU label refer to that class and not to the current one.
  if (RankingBattleSelectOtherClassScroll* list = scroll_.Get())
    list->SetData(rows, controller_->LastRankingClass(), nowCheckClass, controller_->IsLastEntry());
  BaseDialog::OpenDialog();
}

}  // namespace Orvane::MainGame::RankingBattle

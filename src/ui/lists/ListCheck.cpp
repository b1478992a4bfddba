/*
 * Assembles the scene in code: BuildScene makes the canvas and calls Build, which gets the master
 * data, makes the fixture items, fills one page per tab and opens the screen on the grid. The
 * pages share moves_: lists, cells and button callbacks hold raw pointers to its items, so it is
 * filled before the first page is built and left alone afterwards. The slots page also shares
 * carried_, which a hold on a list cell sets and a slot's drop or tap reads. Each page registers
 * its cell template first, then sets the list's layout fields, then hands it data.
 */
#include "ui/lists/ListCheck.h"

#include <cmath>
#include <string>

#include "core/IntegerEx.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "shell/ChangeDialogButton.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ScopedMasterData.h"
#include "store/master/MasterDataManager.h"
#include "ui/channels/ChannelManagerBase.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"
#include "ui/icons/SelectEquipItemIcon.h"
#include "ui/lists/CentralInfinityScroll.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"

namespace Orvane::ListCheck {

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;

namespace {

// The values double as indexes: GetTitleText looks its title up by them, and Build casts its loop
// counter 0 to 3 to a Tab. A new tab needs an entry in each of those arrays, in the same order.
enum class Tab { Grid = 0, Carousel = 1, Slots = 2, Reveal = 3 };

// One tab's page: shown while its tab is open.
class Page : public platform::engine::Behaviour, public IChannelContent {
 public:
  void Open(int) override { GetGameObject().SetActive(true); }
  void Close() override { GetGameObject().SetActive(false); }
};

class ListCheckScreen : public ChannelManagerBase<Tab> {
 public:
  ChannelType GetChannelType() const override { return ChannelType::HeroStatus; }

 protected:
  std::string GetTitleText(Tab type) override {
    static const char* titles[] = {"100,000 counted icons", "Carousel", "Slots", "Reward reveal"};
    return titles[static_cast<int>(type)];
  }
};

// A carousel cell that grows toward the middle.
class CarouselCell : public platform::engine::Behaviour, public ICentralInfinityScrollChild {
 public:
  platform::ui::RectTransform* GetRectTransform() override { return GetGameObject().GetComponent<platform::ui::RectTransform>(); }
  void SetCentralDistanceRate(float rate) override {
    // Scale falls in a straight line from 1 at the centre to 0.65 at the edge: a rate of 0.5 gives
    // 0.825. The min holds cells beyond the edge at 0.65, where a larger rate would go on
    // shrinking them and in the end flip them.
    const float s = 1.0f - 0.35f * std::min(rate, 1.0f);
    GetTransform().SetLocalScale({s, s, 1});
  }
};

class Carousel : public Utility::CentralInfinityScroll<CarouselCell> {
 public:
  // A handle, so a label that has been destroyed reads as null in OnChangeCentral.
  platform::engine::Handle<TextEx> centreText;

 protected:
  void OnChangeCentral() override {
    // Leaves the text as it is when there is no label or no central cell yet.
    if (TextEx* t = centreText.Get(); t != nullptr && Central() != nullptr)
      t->SetText("Centre: " + Central()->GetGameObject().Name());
  }
};

using Grid = Utility::CommonInfinityScroll<ItemCountIcon>;

// Text with raycasts off, so a label lying over a control does not take its taps. The text may
// start empty and be set later through the returned pointer.
TextEx* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 size, Vector2 at, float fontSize = 36) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(size);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->SetColor({0.95f, 0.95f, 0.95f, 1});
  label->SetFontSize(fontSize);
  label->SetText(text);
  return label;
}

CommonButton* ActionButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 at,
                           std::function<void()> click) {
  auto* button = CommonButton::Create(name, parent);
  button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition(at);
  button->SetText(text);
  button->SetIsCover(false);
  button->SetClick(std::move(click));
  return button;
}

// A scroll view at `at` of that size, its content pinned at the top-left.
template <typename L>
L* ListView(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, bool horizontal) {
  Node view = Node(*parent).Child(name).Box(size, at).AddImage({}, {0.2f, 0.22f, 0.3f, 1});
  Node content = view.Child("Content");
  // The content starts out as large as the view. With anchors and pivot all at the top-left, a
  // later change of size extends it right and down and leaves the first cell's corner in place.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(size).At({0, 0});
  // Exactly one axis scrolls: sideways when horizontal is true, otherwise up and down.
  view.AddScrollView(&content.Rect(), horizontal, !horizontal);
  auto* list = view.Object().AddComponent<L>();
  // The list is given the ScrollRect that AddScrollView put on this same object, so the view has
  // to be set up before this lookup.
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  return list;
}

}  // namespace

// Meant to run once per manager, since it appends to moves_ and creates every child object anew.
void ListCheckManager::Build() {
  // The game reads its master tables on the title scene; this scene may be opened first.
  master_ = std::make_unique<ScopedMasterData>(
      [](const Utility::MasterDataManager& m) { return !m.SpecialMoveStatusMasterDataList().empty(); });
  const Utility::MasterDataManager* master = &master_->Get();
  // Fixture items: every special move, owned in varying numbers and levels.
  int n = 0;
  for (const auto& row : master->SpecialMoveStatusMasterDataList()) {
    Data::SpecialMoveStatusSaveData save;
    save.SetId(row.Id());
    // Levels cycle 1, 2, 3, 4 and quantities run 1, 4, 7, 10, 0, 16, so every fifth item has a
    // quantity of zero and the icons get that case too.
    save.SetLevel(1 + n % 4);
    save.SetQuantity(n % 5 == 4 ? 0 : 1 + n * 3);
    // Each item has its own allocation, so its address stays the same while the vector grows. The
    // pages rely on that for the raw pointers they take.
    moves_.push_back(std::make_unique<SpecialMoveStatusData>(row, save, nullptr));
    ++n;
  }

  GameObject& root = GetGameObject();
  auto* back = GameObject::Create("Background", &root)->AddComponent<platform::ui::Image>();
  platform::ui::Stretch(back->GetRectTransform());
  back->SetColor({0.12f, 0.14f, 0.2f, 1});
  back->SetRaycastTarget(false);
  NoticeDialog* notice = NoticeDialog::Create(&root);

  GameObject* screenObject = GameObject::Create("Screen", &root);
  platform::ui::Stretch(*screenObject->AddComponent<platform::ui::RectTransform>());
  auto* screen = screenObject->AddComponent<ListCheckScreen>();
  TextEx* title = Label(screenObject, "Title", "", {900, 80}, {0, 860}, 48);
  auto* close = GameObject::Create("Close", screenObject);
  // SetParts takes a close button; this one is a single unit square, so it is there for the screen
  // without being a practical target.
  close->AddComponent<platform::ui::Image>()->GetRectTransform().SetSizeDelta({1, 1});
  screen->SetParts(title, close->AddComponent<platform::ui::Button>());

  ListCheckScreen::ContentPairList pairs;
  // These become the tab buttons' object names; texts below gives their captions and, with "Page"
  // added, the names of the pages, such as "GridPage".
  const char* names[] = {"GridTab", "CarouselTab", "SlotTab", "RevealTab"};
  const char* texts[] = {"Grid", "Carousel", "Slots", "Reveal"};
  for (int i = 0; i < 4; ++i) {
    GameObject* page = GameObject::Create(std::string(texts[i]) + "Page", screenObject);
    platform::ui::Stretch(*page->AddComponent<platform::ui::RectTransform>());
    auto* content = page->AddComponent<Page>();
    auto* tab = ChangeDialogButton::Create(names[i], screenObject, notice);
    tab->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta({240, 90});
    // Centres run -390, -130, 130, 390, which puts the row evenly about the middle; buttons 240
    // wide leave gaps of 20.
    tab->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-390.0f + 260 * i, -860});
    tab->Initialize();
    tab->SetText(texts[i]);
    pairs.emplace_back(static_cast<Tab>(i), ListCheckScreen::ContentPair(content, tab));
    switch (static_cast<Tab>(i)) {
      case Tab::Grid: BuildGrid(*page); break;
      case Tab::Carousel: BuildCarousel(*page); break;
      case Tab::Slots: BuildSlots(*page); break;
      case Tab::Reveal: BuildReveal(*page); break;
    }
  }
  // All four pages are filled by now, so changing tabs needs no building, just Page switching its
  // object on or off.
  screen->Initialize(std::move(pairs), Tab::Grid);
  screen->Open(-1, -1);
}

void ListCheckManager::BuildGrid(GameObject& tab) {
  // The name must match cellTemplate below, and the icon size of 150 matches cellSize.
  ItemCountIcon::RegisterTemplate("ListCheckCountIcon", 150);
  Grid* grid = ListView<Grid>(&tab, "Grid", {900, 1300}, {0, 60}, false);
  grid->cellTemplate = "ListCheckCountIcon";
  grid->cellSize = {150, 150};
  // Five columns fit the 900 width: 15 on the left, five cells of 150 and four gaps of 30 come to
  // 885.
  grid->spacing = {30, 20};
  grid->plusLimitRow = 2;
  grid->left = grid->top = 15;
  // Points at the member vector itself, so the cell callback depends on this manager being alive.
  const auto* moves = &moves_;
  grid->Initialize(GridItemCount, [moves](ItemCountIcon* cell, int index) {
    // The items repeat to fill the grid while the count keeps rising: with 40 moves, index 45
    // shows move 5 with count 46. The modulo needs at least one move.
    cell->SetData((*moves)[static_cast<size_t>(index) % moves->size()].get(), Utility::IntegerEx(index + 1));
  });
  // Positions are item indexes from 0, so the last is 99,999.
  ActionButton(&tab, "JumpEnd", "To the end", {-200, -760}, [grid] { grid->SetPosition(GridItemCount - 1); });
  ActionButton(&tab, "JumpTop", "To the top", {200, -760}, [grid] { grid->SetPositionAnimation(0, {}, 0.5f); });
}

void ListCheckManager::BuildCarousel(GameObject& tab) {
  // The child's name "Label" is what the cell callback below searches for; renaming it in one
  // place would leave the cells without numbers.
  Node::RegisterTemplate("ListCheckCarouselCell", [](Node& n) {
    n.AddImage({}, {0.85f, 0.6f, 0.95f, 1}).With<CarouselCell>();
    n.Child("Label").Fill().AddText("", 40, {0.1f, 0.1f, 0.15f, 1});
  });
  Carousel* carousel = ListView<Carousel>(&tab, "Carousel", {1000, 360}, {0, 200}, true);
  carousel->cellTemplate = "ListCheckCarouselCell";
  carousel->cellSize = {220, 300};
  carousel->plusLimitRow = 2;
  // Set before Initialize, so a central change raised during it already has a label to write to.
  carousel->centreText = Label(&tab, "CentreText", "", {600, 70}, {0, -100});
  carousel->Initialize(30, [](CarouselCell* cell, int index) {
    if (GameObject* label = cell->GetGameObject().FindChild("Label"))
      if (auto* text = label->GetComponent<platform::ui::Text>()) text->SetText(std::to_string(index));
  });
  ActionButton(&tab, "ToMiddle", "Middle", {0, -300}, [carousel] { carousel->SetCenterAnimation(15); });
}

void ListCheckManager::BuildSlots(GameObject& tab) {
  ReinforceLevelUpItemIcon::RegisterTemplate("ListCheckLevelUpIcon", 150);
  auto* list = ListView<ReinforceLevelUpItemIconScroll>(&tab, "LevelUpList", {900, 820}, {0, 300}, false);
  list->cellTemplate = "ListCheckLevelUpIcon";
  list->cellSize = {150, 150};
  list->spacing = {30, 20};
  list->left = list->top = 15;
  list->plusLimitRow = 2;
  TextEx* carriedText = Label(&tab, "CarriedText", "Hold an item to pick it up", {900, 60}, {0, -160});
  // A hold picks an item up; a drop on a slot (or a tap on one) equips it there.
  list->SetClickItem(nullptr, [this, carriedText](ReinforceLevelUpItemIcon* cell) {
    // Picking up a cell without an item clears carried_, which makes the slots do nothing, while
    // the text keeps its last message.
    carried_ = cell->GetLevelUpItemStatusData();
    if (carried_ != nullptr) carriedText->SetText("Carrying item " + cell->GetGameObject().Name());
  });
  // Plain pointers to the items' base type; moves_ remains the owner.
  std::vector<LevelUpItemStatusData*> items;
  for (auto& m : moves_) items.push_back(m.get());
  list->Initialize(items);
  // The cells keep their drags, so a drag from one reaches a slot.
  for (ReinforceLevelUpItemIcon* cell : list->ItemList())
    if (CommonScrollButton* b = cell->Button()) b->SetScroll(nullptr);
  for (int i = 0; i < 3; ++i) {
    SelectEquipItemIcon* slot = SelectEquipItemIcon::Create("Slot" + std::to_string(i), &tab, 160);
    slot->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-250.0f + 250 * i, -400});
    // Slots 0 and 1 start unlocked and slot 2 locked, which gives the Open slot button something
    // to open.
    slot->SetLock(i == 2, i != 2);
    platform::engine::Handle<SelectEquipItemIcon> held = slot;
    auto equip = [this, held, carriedText, i] {
      SelectEquipItemIcon* s = held.Get();
      // A drop or tap with nothing carried changes nothing.
      if (s == nullptr || carried_ == nullptr) return;
      s->SetData(carried_);
      // The message waits for the slot to report the item as equipped. carried_ is not cleared, so
      // the same item can go into another slot next.
      if (s->IsEquip()) carriedText->SetText("Equipped in slot " + std::to_string(i));
    };
    slot->Drop().Connect(equip);
    slot->SetClick(equip);
  }
  ActionButton(&tab, "OpenSlot", "Open slot", {0, -600}, [&tab] {
    // Looks the slot up by name on each press, and the lock check keeps the animation from
    // starting on a slot that is already open.
    if (GameObject* s = tab.FindChild("Slot2"))
      if (auto* slot = s->GetComponent<SelectEquipItemIcon>(); slot != nullptr && slot->IsLock()) slot->StartOpenAnimation();
  });
}

void ListCheckManager::BuildReveal(GameObject& tab) {
  GetDirectionItemIcon::RegisterTemplate("ListCheckRevealIcon", 150);
  auto* reveal = ListView<GetDirectionItemIconScroll>(&tab, "Reveal", {900, 700}, {0, 300}, false);
  reveal->cellTemplate = "ListCheckRevealIcon";
  reveal->cellSize = {170, 170};
  reveal->plusLimitRow = 2;
  TextEx* state = Label(&tab, "RevealState", "", {900, 60}, {0, -120});
  // Makes new AddedItemData for at most the first 15 moves on each call, so no reveal shares these
  // records with an earlier one.
  auto entries = [this] {
    std::vector<GetDirectionItemIconScroll::ItemIconData> list;
    for (size_t i = 0; i < moves_.size() && i < 15; ++i) {
      SpecialMoveStatusData& item = *moves_[i];
      auto added = std::make_shared<AddedItemData>(item, int64_t{1}, int64_t{static_cast<int64_t>(i % 4) * 3});
      // Just the fourth item carries a limit-break option, so one cell in the reveal has an
      // overlay to play.
      if (i == 3) added->AddOption(std::make_shared<LimitBreakItemData>(2, 1, false));
      list.emplace_back(&item, added);
    }
    return list;
  };
  auto start = [reveal, state, entries] {
    // Setting the data again before each start makes the button work for repeated reveals.
    reveal->SetData(entries(), true, true);
    // Written before StartAnimation, so a callback that fires at once is not overwritten by this
    // text.
    state->SetText("Revealing");
    reveal->StartAnimation(0.02f, nullptr, [state] { state->SetText("All started"); }, [state] { state->SetText("Done"); });
  };
  ActionButton(&tab, "StartReveal", "Reveal", {-200, -300}, start);
  ActionButton(&tab, "SkipReveal", "Skip", {200, -300}, [reveal] { reveal->SkipAnimation(); });
  // Shows the items at rest before the first press of Reveal.
  reveal->SetData(entries(), true, true);
}

// Ends the hold on the master data that Build took.
void ListCheckManager::OnDestroy() { master_.reset(); }

void BuildScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("ListCheckCanvas");
  platform::ui::Stretch(*root->AddComponent<platform::ui::RectTransform>());
  root->AddComponent<platform::ui::Canvas>();
  root->AddComponent<ListCheckManager>()->Build();
}

}  // namespace Orvane::ListCheck

/*
 * Builds the gallery as one tree of panels and keeps its samples moving. BuildScene stacks six
 * sections down the screen and hands the gauges, the badge and the backdrop to one GalleryMotion,
 * which drives them with tweens that restart themselves and a small step each frame. A drag is
 * split in two: GalleryItem shows the ghost and fades the icon, while GallerySlot takes the icon
 * over on a drop. RegisterPage keeps builders in a list that BuildScene walks while it runs, so a
 * page must be registered before the scene is built to get a tab.
 */
#include "platform/ui/Gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widgets.h"

namespace platform::ui::Gallery {

namespace {

// Runs the gallery's moving parts: gauges filling over and over, a pulsing badge and a
// scrolling backdrop.
class GalleryMotion : public engine::Behaviour {
 public:
  // Filled in by BuildScene after the component is added, so all three must be set before Start
  // runs. The index in this list also decides how full a gauge starts.
  std::vector<Image*> gauges;
  // Needed by the first pulse, which uses it without a null check; only the backdrop below may be
  // left null.
  engine::Transform* badge = nullptr;
  RawImage* dust = nullptr;

 protected:
  void Start() override {
    // Gives each gauge a head start by its index, so the three begin at 0, 0.3 and 0.6 and do not
    // move in step.
    for (size_t i = 0; i < gauges.size(); ++i) Fill(gauges[i], static_cast<float>(i) * 0.3f);
    Pulse(true);
  }
  void Update() override {
    if (!dust) return;
    Rect uv = dust->UvRect();
    // Scrolls a tenth of the texture a second, one full turn in ten seconds. The wrap at 1 is not
    // seen, because texture coordinates repeat at whole numbers, and it keeps the value from
    // growing without end and losing precision.
    uv.x = std::fmod(uv.x + engine::Time::DeltaTime() * 0.1f, 1.0f);
    dust->SetUvRect(uv);
  }

 private:
  // Fills from the given amount to 1, then calls itself from 0, which makes the loop. The time
  // shrinks with the distance left, so the pace stays about even: from 0.3 it takes 2 * 0.7 + 0.01
  // = 1.41 seconds, from 0 it takes 2.01. The added 0.01 keeps the time above zero when the start
  // is 1.
  void Fill(Image* gauge, float from) {
    Tween::Run(*this, {from, 1, 2.0f * (1 - from) + 0.01f, Ease::InOutSine}, [gauge](float v) { gauge->SetFillAmount(v); },
               [this, gauge] { Fill(gauge, 0); });
  }
  // Swings the scale between 1 and 1.2, half a second each way. The end of one swing starts the
  // opposite one by flipping the flag.
  void Pulse(bool up) {
    engine::Transform* t = badge;
    Tween::Run(*this, {up ? 1.0f : 1.2f, up ? 1.2f : 1.0f, 0.5f, Ease::InOutQuad},
               [t](float s) { t->SetLocalScale({s, s, 1}); }, [this, up] { Pulse(!up); });
  }
};

// An item icon that can be carried to a slot.
class GalleryItem : public engine::Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // Only the ghost stands for the item during the drag; the icon stays in its slot, faded to 0.4
  // when it has a canvas group. Nothing here reparents it, so a drag that ends outside a slot
  // leaves the icon where it was.
  void OnBeginDrag(PointerEventData&) override {
    ghost_ = DragGhost::Show({}, {90, 90}, {1, 0.8f, 0.2f, 0.8f});
    if (auto* g = GetGameObject().GetComponent<CanvasGroup>()) g->SetAlpha(0.4f);
  }
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {
    // The ghost is held through a handle and looked up again here, as it may be gone by the time
    // the drag ends.
    if (DragGhost* g = ghost_.Get()) g->Hide();
    if (auto* g = GetGameObject().GetComponent<CanvasGroup>()) g->SetAlpha(1);
  }

 private:
  engine::Handle<DragGhost> ghost_;
};

// A slot that takes the item dropped on it and lights up while one is carried over it.
class GallerySlot : public engine::Behaviour, public IDropHandler, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void OnDrop(PointerEventData& e) override {
    engine::GameObject* item = e.pointerDrag;
    // Anything that is not a gallery item is turned away, so other draggable objects cannot end up
    // in a slot.
    if (!item || !item->GetComponent<GalleryItem>()) return;
    // The new parent comes first: the anchored position below is measured from the parent's
    // rectangle, so zeroing it earlier would place the icon against the old slot.
    item->SetParent(&GetGameObject());
    item->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Light(false);
  }
  // A pointer that is not dragging passes false, so plain hovering leaves the slot dark.
  void OnPointerEnter(PointerEventData& e) override { Light(e.dragging); }
  void OnPointerExit(PointerEventData&) override { Light(false); }

 private:
  void Light(bool on) {
    // The unlit colour repeats the one BuildScene gives both slots; if the two differ, a slot
    // changes shade after its first visit.
    if (auto* image = GetGameObject().GetComponent<Image>()) image->SetColor(on ? Color{0.5f, 0.8f, 1, 1} : Color{0.3f, 0.3f, 0.4f, 1});
  }
};

constexpr const char* kFont = "Font_EN";
constexpr Color kPaper{0.12f, 0.12f, 0.16f, 1};
constexpr Color kInk{0.95f, 0.95f, 0.95f, 1};
constexpr Color kDim{0.6f, 0.6f, 0.7f, 1};

struct Page {
  std::string name;
  PageBuilder build;
};
// The list is made on first call, so pages can be registered during static initialisation,
// whatever order the program's globals are built in.
std::vector<Page>& Pages() {
  static std::vector<Page> pages;
  return pages;
}

// Adds a titled panel and returns it for the caller to fill. Callers step y by 320 (-20, -340,
// -660 and so on), which leaves 20 between panels 300 high.
Node Section(Node& parent, const std::string& name, const std::string& title, float y) {
  Node s = parent.Child(name).Box({1000, 300}, {0, y}, {0.5f, 1}).AddImage({}, {0.18f, 0.18f, 0.24f, 1});
  s.Child("titleText").Box({960, 40}, {0, -8}, {0.5f, 1}).AddText(title, 28, kDim, TextAnchor::UpperLeft).With<Text>(
      [](Text& t) { t.SetFont(kFont); });
  return s;
}

}  // namespace

void BuildScene(engine::Scene&) {
  Node screen = Node::Screen("UiGallery");
  screen.Child("Background").Fill().AddImage({}, kPaper);
  auto* motion = screen.Object().AddComponent<GalleryMotion>();

  // Fills: horizontal from the left and the right, vertical from the bottom.
  Node fills = Section(screen, "Fills", "Filled images", -20);
  const struct {
    const char* name;
    Image::FillMethod method;
    int origin;
    Vector2 size, at;
  } gauges[] = {{"levelGaugeImage", Image::FillMethod::Horizontal, Image::kFillLeftOrBottom, {400, 40}, {-250, 40}},
                {"stageGaugeImage", Image::FillMethod::Horizontal, Image::kFillRightOrTop, {400, 40}, {-250, -40}},
                {"loadingGaugeImage", Image::FillMethod::Vertical, Image::kFillLeftOrBottom, {60, 200}, {200, -20}}};
  for (const auto& g : gauges) {
    // The dark track shares the gauge's size and place, so the unfilled part still shows.
    fills.Child(std::string(g.name) + "Back").Box(g.size, g.at).AddImage({}, {0.05f, 0.05f, 0.08f, 1});
    Image* image = nullptr;
    // The 0.5 is only a first value; the gauge's tween overwrites it once the motion starts.
    fills.Child(g.name).Box(g.size, g.at).AddFilledImage({}, g.method, g.origin, 0.5f, {0.3f, 0.85f, 0.4f, 1}).Into(image);
    motion->gauges.push_back(image);
  }
  fills.Child("greyButton").Box({160, 80}, {400, 0}).AddImage({}, {0.9f, 0.6f, 0.2f, 1}).AddShadow({4, -4}).With<Image>(
      [](Image& i) { i.SetMaterial("grayMaterial"); });

  // A masked list: a scroll view over 20 rows.
  Node lists = Section(screen, "Lists", "Scroll view with a mask", -340);
  Node view = lists.Child("listScroll").Box({600, 220}, {-180, -30});
  // Anchored across the view's top edge with no extra width, so it is as wide as the view. The
  // height allows 60 a row, 56 for the row and 4 of spacing, and its 20 must change together with
  // the loop's count.
  Node content = view.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 20 * 60.0f}).At({0, 0});
  content.Column(4, {8, 8, 4, 4});
  for (int i = 0; i < 20; ++i) {
    Node row = content.Child("Cell" + std::to_string(i)).Prefer(584, 56).AddImage({}, {0.25f, 0.25f, 0.35f, 1}).AddButton();
    row.Child("Text").Fill().AddText("Row " + std::to_string(i + 1), 26, kInk).With<Text>([](Text& t) { t.SetFont(kFont); });
  }
  view.AddScrollView(&content.Rect(), false, true);
  RawImage* dust = nullptr;
  // The texture rectangle is 2 wide, so the pattern shows twice across the box while GalleryMotion
  // moves it.
  lists.Child("dustRawImage").Box({280, 220}, {340, -30}).AddRawImage("ui_gallery_dust", {0, 0, 2, 1}, {0.6f, 0.6f, 0.9f, 1}).Into(dust);
  motion->dust = dust;

  // Drag and drop between two slots.
  Node drag = Section(screen, "DragDrop", "Drag between slots", -660);
  Node left = drag.Child("slotLeft").Box({140, 140}, {-200, -20}).AddImage({}, {0.3f, 0.3f, 0.4f, 1}).With<GallerySlot>();
  drag.Child("slotRight").Box({140, 140}, {200, -20}).AddImage({}, {0.3f, 0.3f, 0.4f, 1}).With<GallerySlot>();
  // The canvas group is what lets GalleryItem fade the icon; without one the drag still works but
  // the icon keeps its full alpha.
  left.Child("itemIcon").Box({100, 100}).AddImage({}, {1, 0.8f, 0.2f, 1}).AddCanvasGroup().With<GalleryItem>();

  // Tweens: a pulsing badge.
  Node tweens = Section(screen, "Tweens", "Tweens", -980);
  Node badge = tweens.Child("badgeImage").Box({80, 80}, {0, -20}).AddImage({}, {0.9f, 0.2f, 0.3f, 1});
  badge.Child("Text").Fill().AddText("!", 48, kInk).With<Text>([](Text& t) { t.SetFont(kFont); });
  motion->badge = &badge.Object().GetTransform();
  // A UI rig beside it, running: its placeholder box, caption and animation.
  tweens.Child("heroRig").Box({200, 200}, {300, -40}).AddRig("Assets/AssetBundle/BattleUnitRig/Hero/Hero_800500_RigData.asset", "Run");

  // A hole in a dim overlay over one button: taps pass the hole only.
  Node holes = Section(screen, "Holes", "Hole mask", -1300);
  RectTransform* target = nullptr;
  // Into fills in the target here, before the overlay below is given it. With a padding of 10, the
  // 240 by 90 button gets a hole of 260 by 110 when the canvas scale is 1.
  holes.Child("holeTargetButton").Box({240, 90}, {-200, -20}).AddImage({}, {0.2f, 0.6f, 0.9f, 1}).AddButton().Into(target);
  holes.Child("coveredButton").Box({240, 90}, {200, -20}).AddImage({}, {0.2f, 0.6f, 0.9f, 1}).AddButton();
  holes.Child("tutorialDim").Fill().AddImage({}, {0, 0, 0, 0.6f}).AddHole(target, 10);

  // One label in each language.
  Node texts = Section(screen, "Languages", "Texts", -1620);
  Node labels = texts.Child("List").Fill({20, 20, 50, 10}).Column(4);
  auto& localizer = l10n::Localizer::Instance();
  const std::pair<const char*, const char*> languages[] = {
      {"Japanese", "Font_JP"}, {"English", "Font_EN"}, {"Korean", "Font_KR"}, {"Chinese (Taiwan)", "Font_TW"}, {"Chinese", "Font_CN"}};
  for (const auto& [language, font] : languages) {
    std::string text = localizer.GetTranslation("Common/OK", language);
    // A missing translation shows as the language's name, so the label reads "Korean: (Korean)"
    // instead of ending after the colon.
    if (text.empty()) text = "(" + std::string(language) + ")";
    labels.Child(std::string("okText_") + language)
        .Prefer(960, 36)
        .AddText(std::string(language) + ": " + text, 26, kInk, TextAnchor::MiddleLeft)
        .With<Text>([f = font](Text& t) { t.SetFont(f); });
  }

  // Pages from the floors above, each over the gallery behind a tab along its top.
  float tabAt = -20;
  for (const Page& p : Pages()) {
    Node page = screen.Child(p.name + "Page").Fill().AddImage({}, kPaper).SortAbove(100);
    // The node is a local of this pass, so both click handlers keep a pointer to the game object
    // itself.
    engine::GameObject* pageObject = &page.Object();
    // The builder must hold a callable, since calling an empty std::function throws. It must not
    // register a new page either, as growing the list would invalidate this loop.
    p.build(page);
    // Kept out of the page's layout, so a column or row set by the builder does not move the
    // button from its corner.
    page.Child("closePageButton").IgnoreLayout().Box({160, 70}, {-20, -20}, {1, 1}).AddImage({}, kDim).AddButton([pageObject] {
      pageObject->SetActive(false);
    });
    page.Find("closePageButton").Child("Text").Fill().AddText("Close", 28, kPaper).With<Text>([](Text& t) { t.SetFont(kFont); });
    // Hidden only once it is fully built, so the gallery itself shows first.
    page.Active(false);
    Node tab = screen.Child(p.name + "TabButton").Box({160, 70}, {tabAt, -20}, {1, 1}).AddImage({}, kDim).AddButton([pageObject] {
      pageObject->SetActive(true);
    });
    tab.Child("Text").Fill().AddText(p.name, 28, kPaper).With<Text>([](Text& t) { t.SetFont(kFont); });
    // Tabs are 160 wide and step by 180 to the left (-20, -200, -380), leaving 20 between them.
    tabAt -= 180;
  }
}

// A known name swaps its builder in place, so its tab keeps its position; a new name goes to the
// end. The name also becomes part of the page's and the tab's object names.
void RegisterPage(const std::string& name, PageBuilder builder) {
  for (Page& p : Pages())
    if (p.name == name) {
      p.build = std::move(builder);
      return;
    }
  Pages().push_back({name, std::move(builder)});
}

}  // namespace platform::ui::Gallery

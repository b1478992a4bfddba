/*
 * Builds and drives the costume tab: a row of type icons, a scrolling list of costumes, a preview
 * stage, an equip dialog and the fashion level gauge. Create methods only lay out nodes, and
 * Initialize must follow to connect them to the comrade and costume controllers. A click on a type
 * or a cell ends in SetSelectData, which settles the type on stage, the highlighted cell, the
 * preview and the dialog together. The list keeps the selected and equipped ids, while the tab
 * keeps the chosen type and the type being shown. Controller events refresh badges, sprites and
 * the gauge, and those made through Listen are removed in OnDestroy.
 */
#include "screens/comrade/UICostumeContent.h"

#include <algorithm>
#include <string>

#include "core/ColorDefine.h"
#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "core/RandomEx.h"
#include "platform/async/Sequence.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;
namespace Common = ScriptLocalization::Common;

namespace {
// As icon tints these three carry meaning: white for owned or open, grey for a costume whose set
// is partly owned, black for a silhouette of something not owned or locked.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Vector2 kTypeIconSize{68, 68};
constexpr Vector2 kListSize{560, 820};

// Adds a handler that runs only while `alive` holds, and records how to remove it.
template <class... A, class F>
void Listen(Callbacks<A...>& event, const std::shared_ptr<bool>& alive, std::vector<std::function<void()>>& out, F f) {
  // The handler keeps only a weak reference, so it falls silent once the last shared pointer to
  // the flag is gone. The bool's value is not read here.
  std::weak_ptr<bool> weak = alive;
  const int64_t id = event.Add([weak, f](A... a) {
    if (!weak.expired()) f(a...);
  });
  // The removal closure refers to the event itself, not a copy, so the event's owner has to
  // outlive the moment these closures are run.
  out.push_back([&event, id] { event.Remove(id); });
}

// Creates an empty label for the caller to fill. It takes no raycasts, so a label lying over a
// button does not catch the pointer in its place.
TextEx* Text(Node node, float size) {
  TextEx* text = nullptr;
  Kit::Label(node, "").Into(text);
  text->SetFontSize(size);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

// A missing sprite gives an empty key instead of a null dereference.
std::string SpriteKey(const std::shared_ptr<platform::assets::SpriteAsset>& sprite) {
  return sprite ? sprite->Key() : std::string();
}

// The hero's name comes from the common terms. For other types the enum's number is the text id in
// the Comrade sheet, so renumbering CostumeType would change the names displayed.
std::string CharacterNameOf(CostumeType type) {
  if (type == CostumeType::Hero) return Common::Brambletnya();
  return Localization::GetText(LocalizeSheet::Comrade, static_cast<int32_t>(type));
}

// Both casts give null for a null pointer and for the other kind of data, so a lookup result can
// be passed straight in and tested once.
CompleteSetCostumeStatusData* AsSet(CostumeStatusData* data) { return dynamic_cast<CompleteSetCostumeStatusData*>(data); }
SingleCostumeStatusData* AsSingle(CostumeStatusData* data) { return dynamic_cast<SingleCostumeStatusData*>(data); }
}  // namespace

// ---- type icon ----

CostumeTypeSelectIcon* CostumeTypeSelectIcon::Create(const std::string& name, GameObject* parent) {
  // The character image and the "All" label are both built for every icon. Initialize decides
  // which of them is visible, once the type is known.
  auto* icon = CommonButton::Create<CostumeTypeSelectIcon>(name, parent);
  Node root(icon->GetGameObject());
  root.Size(kTypeIconSize).Prefer(kTypeIconSize.x, kTypeIconSize.y, 0, 0);
  icon->SetColor({0.25f, 0.22f, 0.35f, 1});
  icon->SetText({});
  Node character = root.Child("CharacterIcon");
  character.Box({60, 60}).AddImage();
  icon->characterIcon_ = character.Object().GetComponent<platform::ui::Image>();
  icon->characterIcon_.Get()->SetRaycastTarget(false);
  icon->allText_ = Text(root.Child("AllText").Box({68, 40}), 24);
  icon->allText_.Get()->SetText("All");
  icon->allText_.Get()->GetGameObject().SetActive(false);
  Node cover = root.Child("WhiteCover");
  cover.Box(kTypeIconSize).AddImage({}, {1, 1, 1, 0.4f}).Active(false);
  cover.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  // This cover is also the record of the selected state: SetSelect toggles it and IsSelect reads
  // it back, so nothing else should activate it.
  icon->whiteCover_ = &cover.Object();
  icon->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &icon->GetGameObject());
  if (auto* rect = icon->noticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({26, 26});
  icon->noticeIcon_.Get()->SetActive(false);
  return icon;
}

// A null comrade means the type has no comrade that could be locked, and it is treated as open
// throughout this class.
void CostumeTypeSelectIcon::Initialize(CostumeStatusController& controller, CostumeType type, ComradeStatusData* comrade) {
  controller_ = &controller;
  costumeType_ = type;
  comrade_ = comrade;
  // The All icon stops here: it has no sprite to follow and subscribes to nothing, so its badge
  // stays hidden as Create left it.
  if (type == CostumeType::All) {
    if (TextEx* t = allText_.Get()) t->GetGameObject().SetActive(true);
    if (auto* i = characterIcon_.Get()) i->GetGameObject().SetActive(false);
    return;
  }
  SetSprite();
  // After this method returns, the closure stored in unsubscribe_ is the flag's only owner.
  // Clearing that vector in OnDestroy therefore expires the weak pointers held by the handlers
  // below.
  auto alive = std::make_shared<bool>(true);
  unsubscribe_.push_back([alive] { *alive = false; });
  const platform::engine::Handle<CostumeTypeSelectIcon> self(this);
  // The event is raised with the type that changed, and icons of other types ignore it.
  Listen(controller.OnChangeIconSprite, alive, unsubscribe_, [self, type](CostumeType changed) {
    if (CostumeTypeSelectIcon* s = self.Get(); s != nullptr && changed == type) s->SetSprite();
  });
  SetNoticeIcon();
  Listen(controller.OnNotice, alive, unsubscribe_, [self] {
    if (CostumeTypeSelectIcon* s = self.Get()) s->SetNoticeIcon();
  });
}

// Adds the comrade lock to the base button's own condition. SetNoticeIcon relies on this too, so a
// locked comrade's icon displays no badge.
bool CostumeTypeSelectIcon::IsEnable() const {
  return CommonScrollButton::IsEnable() && (comrade_ == nullptr || comrade_->IsOpen());
}

void CostumeTypeSelectIcon::SetSprite() {
  platform::ui::Image* image = characterIcon_.Get();
  if (image == nullptr || controller_ == nullptr) return;
  image->SetSprite(SpriteKey(controller_->GetIconSprite(costumeType_)));
  // A locked comrade appears as a black silhouette. The tint is set only here, so the tab calls
  // SetSprite again when a comrade opens.
  image->SetColor(comrade_ == nullptr || comrade_->IsOpen() ? kWhite : kBlack);
}

// Lights the badge if at least one costume of this type has a notice, stopping at the first hit.
// Notices of a locked comrade are held back and surface when the tab calls this again after the
// comrade opens.
void CostumeTypeSelectIcon::SetNoticeIcon() {
  NoticeIcon* badge = noticeIcon_.Get();
  if (badge == nullptr || controller_ == nullptr) return;
  bool notice = false;
  if (IsEnable())
    for (CostumeStatusData* c : controller_->CostumeStatusDataList())
      if (c->GetCostumeType() == costumeType_ && c->IsNotice()) {
        notice = true;
        break;
      }
  badge->SetActive(notice);
}

void CostumeTypeSelectIcon::SetSelect(bool selected) {
  if (GameObject* cover = whiteCover_.Get()) cover->SetActive(selected);
}

bool CostumeTypeSelectIcon::IsSelect() const {
  const GameObject* cover = whiteCover_.Get();
  return cover != nullptr && cover->ActiveSelf();
}

bool CostumeTypeSelectIcon::IsBadge() const {
  const NoticeIcon* badge = noticeIcon_.Get();
  return badge != nullptr && badge->GetGameObject().ActiveSelf();
}

// Removes the handlers before the base teardown. Clearing the vector makes a second call harmless
// and releases the flag the handlers watch.
void CostumeTypeSelectIcon::OnDestroy() {
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
  CommonScrollButton::OnDestroy();
}

// ---- list cell ----

void CostumeStatusSelectIcon::RegisterTemplate() {
  // Describes one cell under TemplateName, the same name the list stores as its cellTemplate.
  // Parts that depend on data start hidden and are switched by SetData, SetSelect and SetEquip.
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(CellSize);
    auto* icon = ItemIcon::BuildOn<CostumeStatusSelectIcon>(n.Object(), 150);
    if (auto* rect = icon->BackRarityFrame() != nullptr ? &icon->BackRarityFrame()->GetRectTransform() : nullptr)
      rect->SetAnchoredPosition({0, 15});
    Node cover = n.Child("WhiteCover");
    // Uses the icon's size of 150 and the frame's upward shift of 15, so the highlight lies
    // exactly over the artwork. Change these values together.
    cover.Box({150, 150}, {0, 15}).AddImage({}, {1, 1, 1, 0.45f}).Active(false);
    cover.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    icon->whiteCover_ = &cover.Object();
    icon->equipNowText_ = Text(n.Child("EquipNowText").Box({160, 30}, {0, -78}), 22);
    icon->equipNowText_.Get()->SetText(Common::EquipmentNow());
    icon->equipNowText_.Get()->GetGameObject().SetActive(false);
    icon->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &n.Object());
    if (auto* rect = icon->noticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({62, 78});
    icon->noticeIcon_.Get()->SetActive(false);
    // A button as large as the cell takes the click. Its alpha of 0 leaves the icon visible, and
    // the blank text removes the label.
    auto* button = CommonButton::Create<CommonScrollButton>("Button", &n.Object());
    button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta(CellSize);
    button->SetColor({1, 1, 1, 0});
    button->SetText({});
    icon->button_ = button;
  });
}

// Connects the cell's button to the scroll view and the click action. Which costume a click means
// is not fixed here, since the cell may display another one later.
void CostumeStatusSelectIcon::Initialize(platform::ui::ScrollRect* scrollView, std::function<void()> onClick) {
  if (CommonScrollButton* b = button_.Get()) {
    b->SetScroll(scrollView);
    b->SetClick(std::move(onClick));
  }
}

// Ownership picks the tint in order: has gives white, otherwise isAnyHas gives grey, otherwise
// black. A piece the player lacks, from a set with one other piece owned, has false and true, so
// it turns grey. Null data hides the badge.
void CostumeStatusSelectIcon::SetData(CostumeStatusData* data, bool has, bool isAnyHas) {
  data_ = data;
  ItemIcon::SetData(data);
  SetIconColor(has ? kWhite : isAnyHas ? kGrey : kBlack);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(data != nullptr && data->IsNotice());
}

void CostumeStatusSelectIcon::SetSelect(bool selected) {
  if (GameObject* cover = whiteCover_.Get()) cover->SetActive(selected);
}

void CostumeStatusSelectIcon::SetEquip(bool equipped) {
  if (TextEx* t = equipNowText_.Get()) t->GetGameObject().SetActive(equipped);
}

bool CostumeStatusSelectIcon::IsSelect() const {
  const GameObject* cover = whiteCover_.Get();
  return cover != nullptr && cover->ActiveSelf();
}

bool CostumeStatusSelectIcon::IsEquip() const {
  const TextEx* t = equipNowText_.Get();
  return t != nullptr && t->GetGameObject().ActiveSelf();
}

bool CostumeStatusSelectIcon::IsBadge() const {
  const NoticeIcon* badge = noticeIcon_.Get();
  return badge != nullptr && badge->GetGameObject().ActiveSelf();
}

// ---- the list ----

CostumeStatusSelectIconScroll* CostumeStatusSelectIconScroll::Create(GameObject* parent) {
  // The template is registered before the list is given its name, so it exists by the time cells
  // are needed.
  CostumeStatusSelectIcon::RegisterTemplate();
  Node view = Node::Under(parent, "CostumeStatusSelectIconScroll");
  view.Box(kListSize, {240, -20}).AddImage({}, {0.1f, 0.09f, 0.16f, 1}).AddMask();
  Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({kListSize.x, 400}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<CostumeStatusSelectIconScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = CostumeStatusSelectIcon::TemplateName;
  list->cellSize = CostumeStatusSelectIcon::CellSize;
  list->spacing = {10, 10};
  list->left = 10;
  list->top = 10;
  return list;
}

// Starts with a count of 0: the controllers and callbacks are connected here, and rows arrive with
// the first SetType.
void CostumeStatusSelectIconScroll::Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes,
                                               std::function<void(CostumeStatusData*)> onClickIcon) {
  comrades_ = &comrades;
  costumes_ = &costumes;
  onClickIcon_ = std::move(onClickIcon);
  // The callbacks below capture a raw this, so each tests this weak flag before touching a member.
  std::weak_ptr<bool> alive = alive_;
  CommonInfinityScroll::Initialize(
      0,
      [this, alive](CostumeStatusSelectIcon* icon, int index) {
        // An index outside the current rows leaves the cell as it was. Rows are replaced on every
        // type change, so the index is checked against the present size.
        if (alive.expired() || icon == nullptr || index < 0 ||
            static_cast<size_t>(index) >= costumeStatusDataList_.size())
          return;
        const Entry& e = costumeStatusDataList_[static_cast<size_t>(index)];
        // Named by its set, for the scripts.
        icon->GetGameObject().SetName("Costume" + std::to_string(e.data->OriginalId()));
        icon->SetData(e.data, e.has, e.anyHas);
        // Marks are worked out on each bind from the stored ids rather than kept in the cell. A
        // reused cell thus loses the marks of the costume it displayed before.
        icon->SetSelect(e.data->OriginalId() == selectCostumeId_);
        icon->SetEquip(e.data->OriginalId() == equipCostumeId_);
      },
      [this, alive](const std::vector<CostumeStatusSelectIcon*>& icons) {
        // Each cell gets one click handler that asks for its data at the time of the click.
        // Capturing the costume here instead would open the wrong one after the cell is bound to
        // another row.
        if (alive.expired()) return;
        for (CostumeStatusSelectIcon* icon : icons) {
          const platform::engine::Handle<CostumeStatusSelectIcon> cell(icon);
          icon->Initialize(scroll.Get(), [this, alive, cell] {
            if (alive.expired() || cell.Get() == nullptr) return;
            if (CostumeStatusData* d = cell.Get()->GetCostumeStatusData(); d != nullptr && onClickIcon_) onClickIcon_(d);
          });
        }
      });
  // Filled once by hand, because the event below reports only later openings.
  UpdateLockList();
  comrades.OnComradeOpen += [this, alive] {
    if (!alive.expired()) UpdateLockList();
  };
}

// Rebuilds the types of comrades that are still locked. SetType passes them to IsAllHas, so rows
// already in the list keep their flags until the next SetType.
void CostumeStatusSelectIconScroll::UpdateLockList() {
  lockCostumeTypeList_.clear();
  if (comrades_ == nullptr) return;
  for (const ComradeStatusData& c : comrades_->ComradeStatusDataList())
    if (!c.IsOpen()) lockCostumeTypeList_.push_back(EnumExtension::GetCostumeType(c.Type()));
}

// Under All the rows are complete sets that dress all units; under a single type they are that
// type's own pieces. The has and anyHas flags are computed here and stay fixed until the next
// call.
void CostumeStatusSelectIconScroll::SetType(CostumeType type) {
  costumeStatusDataList_.clear();
  if (costumes_ == nullptr) return;
  for (CostumeStatusData* c : costumes_->CostumeStatusDataList()) {
    if (type == CostumeType::All) {
      if (CompleteSetCostumeStatusData* set = AsSet(c); set != nullptr && set->IsAllUnitCostume())
        costumeStatusDataList_.push_back({set, set->IsAllHas(&lockCostumeTypeList_), set->IsAnyHas()});
    } else if (SingleCostumeStatusData* single = AsSingle(c); single != nullptr && single->GetCostumeType() == type) {
      // The second flag asks about the whole set, so a missing piece can still count as partly
      // owned.
      costumeStatusDataList_.push_back({single, single->Has(), single->Set().IsAnyHas()});
    }
  }
  // Rows whose set is at least partly owned come first, then ids ascend within each group. Ids 5
  // (nothing owned), 9 and 2 (both partly owned) end up as 2, 9, 5.
  std::stable_sort(costumeStatusDataList_.begin(), costumeStatusDataList_.end(), [](const Entry& a, const Entry& b) {
    if (a.anyHas != b.anyHas) return a.anyHas;
    return a.data->Id() < b.data->Id();
  });
  // The new count is given only after the rows are filled and sorted, because the bind callback
  // reads them by index. Refresh then redraws cells, including when the count has not changed.
  ResetCount(static_cast<int>(costumeStatusDataList_.size()));
  Refresh();
}

// Gives the position in the sorted rows, not in the controller's list, or -1 if this type has no
// such costume. Callers must test for -1 before scrolling.
int CostumeStatusSelectIconScroll::GetIndex(int32_t id) const {
  for (size_t i = 0; i < costumeStatusDataList_.size(); ++i)
    if (costumeStatusDataList_[i].data->OriginalId() == id) return static_cast<int>(i);
  return -1;
}

void CostumeStatusSelectIconScroll::SetEquipCostumeId(int32_t id) {
  equipCostumeId_ = id;
  Refresh();
}

// Changes only the highlight. The preview, the dialog and the notice are handled by
// UICostumeContent::SetSelectData, which calls this on its way.
void CostumeStatusSelectIconScroll::SetSelectCostumeId(int32_t id) {
  selectCostumeId_ = id;
  Refresh();
}

// Before the scroll is initialized there are no cells to redraw. The stored ids are kept and take
// effect when cells are bound.
void CostumeStatusSelectIconScroll::Refresh() {
  if (IsInitialize()) ResetInfo();
}

// Searches existing cells only, so a costume scrolled out of view can give null even though it is
// in the rows. Inactive cells are skipped because they may still hold the data of an earlier row.
CostumeStatusSelectIcon* CostumeStatusSelectIconScroll::CellOf(int32_t originalId) const {
  for (CostumeStatusSelectIcon* icon : ItemList())
    if (icon != nullptr && icon->GetGameObject().ActiveSelf() && icon->GetCostumeStatusData() != nullptr &&
        icon->GetCostumeStatusData()->OriginalId() == originalId)
      return icon;
  return nullptr;
}

// ---- equip dialog ----

CostumeEquipDialog* CostumeEquipDialog::Create(GameObject* parent) {
  Kit::DialogOptions options = Kit::DialogOptions::FreeLayout();
  options.closeButton = true;
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "CostumeEquipDialog", {460, 520}, {}, options);
  // A panel beside the list: the list stays usable while it is open.
  frame.root.Box({460, 520}, {-280, -330});
  frame.closeScreen.Active(false);
  auto* dialog = frame.root.Object().AddComponent<CostumeEquipDialog>();
  GameObject* body = &frame.window.Object();
  dialog->equipItemIcon_ = ItemIcon::Create<ItemIcon>("EquipItemIcon", body, 150);
  if (auto* rect = dialog->equipItemIcon_.Get()->GetRectTransform()) rect->SetAnchoredPosition({0, 140});
  Node cover = Node::Under(body, "BlackCoverImage");
  cover.Box({150, 150}, {0, 140}).AddImage({}, {0, 0, 0, 0.5f}).Active(false);
  cover.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  dialog->blackCoverImage_ = &cover.Object();
  dialog->equipItemNameText_ = Text(Node::Under(body, "EquipItemNameText").Box({420, 44}, {0, 20}), 30);
  dialog->equipText_ = &Text(Node::Under(body, "EquipText").Box({200, 30}, {0, 230}), 22)->GetGameObject();
  dialog->equipText_.Get()->GetComponent<TextEx>()->SetText(Common::EquipmentNow());
  dialog->fashionPointText_ = Text(Node::Under(body, "FashionPointText").Box({300, 40}, {0, -40}), 28);
  dialog->equipButton_ = SelectStatusButton::Create("CostumeEquipButton", body);
  if (auto* rect = dialog->equipButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({0, -170});
  dialog->equipButton_.Get()->SetText(Common::Equipment());
  frame.Bind(*dialog);
  // Built hidden; OpenDialog brings it up when a costume is selected.
  frame.root.Active(false);
  return dialog;
}

// The dialog does not equip anything itself. It passes the press to the callback, which the tab
// uses to start EquipAsync.
void CostumeEquipDialog::Initialize(CostumeStatusController& controller, std::function<void()> onClickEquip) {
  controller_ = &controller;
  if (SelectStatusButton* b = equipButton_.Get()) b->SetClick(std::move(onClickEquip));
}

// Can be called while already open: the base open is skipped and only the contents are replaced,
// so moving from one costume to another does not reopen the panel.
void CostumeEquipDialog::OpenDialog(CostumeType type, CompleteSetCostumeStatusData* allData,
                                    SingleCostumeStatusData* data) {
  if (!IsOpen()) BaseDialog::OpenDialog();
  // Under All one owned piece of the set is enough, while under a single type that very piece must
  // be owned. With only the hero's piece owned, the button is enabled under All but not under a
  // comrade missing theirs.
  const bool possible = type == CostumeType::All ? allData != nullptr && allData->IsAnyHas()
                                                 : data != nullptr && data->Has();
  if (SelectStatusButton* b = equipButton_.Get()) b->SetPossible(possible, false);
  if (ItemIcon* icon = equipItemIcon_.Get()) {
    icon->SetData(data);
    icon->SetIconColor(possible ? kWhite : kBlack);
  }
  if (GameObject* cover = blackCoverImage_.Get()) cover->SetActive(!possible);
  if (TextEx* name = equipItemNameText_.Get()) name->SetText(data != nullptr ? data->OriginalName() : std::string());
  // Compares with what the piece's own type is wearing, which also works under All, where data is
  // the piece of the type on stage. A non-null worn implies a non-null data, so the next line may
  // dereference it.
  const SingleCostumeStatusData* worn =
      data != nullptr && controller_ != nullptr ? controller_->GetEquipData(data->GetCostumeType()) : nullptr;
  if (GameObject* mark = equipText_.Get()) mark->SetActive(worn != nullptr && worn->Id() == data->Id());
  if (TextEx* points = fashionPointText_.Get())
    points->SetText(data != nullptr ? std::to_string(data->GetItemPoint()) + "P" : std::string());
}

bool CostumeEquipDialog::IsEquipMark() const {
  const GameObject* mark = equipText_.Get();
  return mark != nullptr && mark->ActiveSelf();
}

bool CostumeEquipDialog::IsBlackCover() const {
  const GameObject* cover = blackCoverImage_.Get();
  return cover != nullptr && cover->ActiveSelf();
}

// ---- the tab ----

UICostumeContent* UICostumeContent::Create(GameObject* parent) {
  // Only builds the layout. No controller is known yet, so the icons, texts and handlers stay
  // empty until Initialize.
  Node root = Node::Under(parent, "CostumeContent");
  root.Fill();
  auto* tab = root.Object().AddComponent<UICostumeContent>();

  Node fashion = root.Child("Fashion");
  fashion.Box({1000, 200}, {0, 540}).AddImage({}, {0.16f, 0.14f, 0.26f, 1});
  tab->fashionLevelGauge_ = PointControllerLevelGauge::Create("FashionLevelGauge", &fashion.Object(), 560);
  if (auto* rect = tab->fashionLevelGauge_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({-160, 40});
  tab->itemPointStatusText_ = Text(fashion.Child("ItemPointStatusText").Box({300, 40}, {-160, -55}), 28);
  tab->fashionLevelUpButton_ = SelectStatusButton::Create("FashionLevelUpButton", &fashion.Object());
  if (auto* rect = tab->fashionLevelUpButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({330, 0});

  Node row = root.Child("CostumeTypeSelectIconScroll");
  row.Box({1000, 84}, {0, 390}).AddImage({}, {0.14f, 0.12f, 0.22f, 1}).AddMask();
  Node rowContent = row.Child("Content");
  // Each of the 14 types takes 68 for the icon and 4 for the gap, so the width is 14 * 72 + 8 =
  // 1016, slightly more than the 1000 of the row, which therefore scrolls. Adding a type in
  // Initialize means raising the 14.
  rowContent.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size({14 * 72.0f + 8, 80}).At({0, 0}).Row(4, {4, 4, 6, 6});
  row.AddScrollView(&rowContent.Rect(), true, false);
  tab->typeRow_ = &rowContent.Object();

  Node stage = root.Child("PreviewStage");
  stage.Box({420, 520}, {-280, 80}).AddImage({}, {0.18f, 0.16f, 0.28f, 1});
  tab->characterName_ = Text(stage.Child("CharacterName").Box({400, 44}, {0, 230}), 30);
  tab->equipItemIcon_ = ItemIcon::Create<ItemIcon>("EquipItemIcon", &stage.Object(), 90);
  if (auto* rect = tab->equipItemIcon_.Get()->GetRectTransform()) rect->SetAnchoredPosition({-150, -200});
  tab->equipItemNameText_ = Text(stage.Child("EquipItemNameText").Box({280, 40}, {60, -200}), 24);
  // The character stands at its offset from the stage's corner.
  tab->characterAnimation_ = CostumePreview::Create("CharacterAnimation", &stage.Object(), {320, 360},
                                                   {PreviewOffset.x + 182, PreviewOffset.y - 152});

  tab->costumeStatusSelectIconScroll_ = CostumeStatusSelectIconScroll::Create(&root.Object());
  tab->costumeEquipDialog_ = CostumeEquipDialog::Create(&root.Object());
  return tab;
}

void UICostumeContent::Initialize(ComradeStatusController& comradeStatusController,
                                  CostumeStatusController& costumeStatusController) {
  // A second call does nothing, even with other controllers. Without this check the icons and
  // subscriptions would be created twice.
  if (isBuilt_) return;
  isBuilt_ = true;
  comrades_ = &comradeStatusController;
  costumes_ = &costumeStatusController;
  std::weak_ptr<bool> alive = alive_;
  // Turns a function without arguments into a handler that accepts and drops whatever arguments
  // the event passes, and does nothing once the tab's flag has expired.
  auto guard = [alive](auto f) {
    return [alive, f](auto&&...) {
      if (!alive.expired()) f();
    };
  };
  if (SelectStatusButton* b = fashionLevelUpButton_.Get()) {
    b->SetClick(guard([this] { FashionLevelUp(); }));
    b->SetPress(guard([this] { FashionLevelUp(); }), true);
  }
  if (PointControllerLevelGauge* gauge = fashionLevelGauge_.Get()) gauge->Initialize(&costumes_->FashionController());
  Listen(costumes_->OnFashionLevelUp, alive_, unsubscribe_, [this] { SetGauge(false); });
  SetGauge(false);

  // The type icons of comrades follow their opening from here (the tab owns the comrades).
  Listen(comrades_->OnComradeOpen, alive_, unsubscribe_, [this] {
    // The open list is rebuilt first, as it supplies the types that may be put on stage. The icons
    // then drop the silhouette and may reveal a notice held back while the comrade was locked. The
    // All icon has neither.
    SetCostumeTypeList();
    for (auto& handle : costumeTypeSelectIconList_)
      if (CostumeTypeSelectIcon* icon = handle.Get(); icon != nullptr && icon->GetCostumeType() != CostumeType::All) {
        icon->SetNoticeIcon();
        icon->SetSprite();
      }
  });
  SetCostumeTypeList();
  Listen(comrades_->OnComradeOpen, alive_, unsubscribe_, [this] { SetNoticeIcon(); });
  Listen(costumes_->OnNotice, alive_, unsubscribe_, [this] { SetNoticeIcon(); });
  Listen(costumes_->OnFashionLevelUp, alive_, unsubscribe_, [this] { SetNoticeIcon(); });
  // A change in points can make a level-up possible, which affects both the tab's badge and the
  // button, so both are refreshed.
  Listen(costumes_->FashionController().OnChangeItemPoint, alive_, unsubscribe_, [this] {
    SetNoticeIcon();
    SetGauge(false);
  });
  // Sets the starting state, since the handlers above run only on later changes.
  SetNoticeIcon();

  GameObject* row = typeRow_.Get();
  const CostumeType types[] = {CostumeType::Hero,      CostumeType::Comrade1,  CostumeType::Comrade2,
                               CostumeType::Comrade3,  CostumeType::Comrade4,  CostumeType::Comrade5,
                               CostumeType::Comrade6,  CostumeType::Comrade7,  CostumeType::Comrade8,
                               CostumeType::Comrade9,  CostumeType::Comrade10, CostumeType::Comrade11,
                               CostumeType::Comrade12, CostumeType::All};
  // The scroll component sits on the viewport, which is the parent of the content object kept in
  // typeRow_.
  auto* rowScroll = row != nullptr && row->Parent() != nullptr ? row->Parent()->GetComponent<platform::ui::ScrollRect>()
                                                               : nullptr;
  for (CostumeType type : types) {
    CostumeTypeSelectIcon* icon =
        CostumeTypeSelectIcon::Create("CostumeTypeSelectIcon" + std::to_string(static_cast<int>(type)), row);
    // Types without a comrade map to None and get a null comrade, which the icon reads as open.
    const ComradeType comradeType = EnumExtension::GetComradeType(type);
    ComradeStatusData* comrade = comradeType != ComradeType::None ? comrades_->GetComrade(comradeType) : nullptr;
    icon->Initialize(*costumes_, type, comrade);
    icon->SetScroll(rowScroll);
    icon->SetClick(guard([this, type] { SelectCostueType(type); }));
    // Each icon but All moves to the front, so the row ends up reversed: Comrade12 first, down to
    // Comrade1, then Hero, with All last. The handle list below keeps the order of the array.
    if (type != CostumeType::All) icon->GetGameObject().SetAsFirstSibling();
    costumeTypeSelectIconList_.emplace_back(icon);
  }

  // The list has to be initialized before SelectCostueType below, which fills it and redraws its
  // cells.
  if (CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get())
    list->Initialize(*comrades_, *costumes_, [this, alive](CostumeStatusData* data) {
      if (!alive.expired()) OnClickIcon(data);
    });
  if (CostumeEquipDialog* dialog = costumeEquipDialog_.Get()) {
    // A press starts the coroutine without waiting for it, since it may pause for a confirmation.
    dialog->Initialize(*costumes_, [this, alive] {
      if (!alive.expired()) platform::async::Run(*this, [this] { return EquipAsync(); }).Forget();
    });
    // Closing the dialog also drops the selection. OnClickIcon relies on this and only closes the
    // dialog when one is open.
    dialog->SetCloseAction(guard([this] { SetSelectData(NoneSelect); }));
  }
  // The type comes first because it fills the rows that the selection then looks up. The starting
  // selection is the set matching the hero's worn costume, or none.
  SelectCostueType(CostumeType::All);
  const SingleCostumeStatusData* worn = costumes_->GetEquipData(CostumeType::Hero);
  SetSelectData(worn != nullptr ? worn->OriginalId() : NoneSelect);
}

// Reopens on the last chosen type but without a selection. The id is cleared before
// SelectCostueType, which would otherwise apply the old one again.
void UICostumeContent::Open(int) {
  GetGameObject().SetActive(true);
  SetGauge(false);
  SetSelectCostumeId(NoneSelect);
  SelectCostueType(selectCostumeType_);
  if (CostumeEquipDialog* dialog = costumeEquipDialog_.Get()) dialog->GetGameObject().SetActive(false);
}

void UICostumeContent::Close() { GetGameObject().SetActive(false); }

void UICostumeContent::SetCostumeTypeList() {
  // The hero is in the list from the start, so once this has run a random pick from it has at
  // least one candidate.
  openCostumeTypeList_ = {CostumeType::Hero};
  if (comrades_ == nullptr) return;
  for (const ComradeStatusData& c : comrades_->ComradeStatusDataList())
    if (c.IsOpen()) openCostumeTypeList_.push_back(EnumExtension::GetCostumeType(c.Type()));
}

// Switches the tab to a type and carries the selected id over, so a design picked for one type
// stays picked for the next if that type has a piece of it. SetSelectData clears the id otherwise.
void UICostumeContent::SelectCostueType(CostumeType type) {
  if (costumes_ == nullptr) return;
  selectCostumeType_ = type;
  // Needed for single types, where SetSelectData does not choose the type on stage. Under All this
  // pick is provisional, because SetSelectData picks again from its own candidates.
  SetShowCostumeType(openCostumeTypeList_);
  for (auto& handle : costumeTypeSelectIconList_)
    if (CostumeTypeSelectIcon* icon = handle.Get()) icon->SetSelect(icon->GetCostumeType() == type);
  CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get();
  if (list == nullptr) return;
  list->SetType(type);
  SetEquipData();
  SetSelectData(list->SelectCostumeId());
}

// The chosen type may be All, but the stage needs one character. A single type shows itself, All
// shows a random candidate, and an empty candidate list falls back to the hero.
void UICostumeContent::SetShowCostumeType(const std::vector<CostumeType>& costumeTypeList) {
  if (costumes_ == nullptr) return;
  if (selectCostumeType_ != CostumeType::All) showCostumeType_ = selectCostumeType_;
  else if (!costumeTypeList.empty()) showCostumeType_ = Utility::RandomEx::Select(costumeTypeList);
  else showCostumeType_ = CostumeType::Hero;
  if (TextEx* name = characterName_.Get()) name->SetText(CharacterNameOf(showCostumeType_));
  // The small icon and name on the stage are the costume being worn, not the one selected for
  // preview.
  SingleCostumeStatusData* worn = costumes_->GetEquipData(showCostumeType_);
  if (ItemIcon* icon = equipItemIcon_.Get()) icon->SetData(worn);
  if (TextEx* name = equipItemNameText_.Get()) name->SetText(worn != nullptr ? worn->OriginalName() : std::string());
}

// Applies a selection, or NoneSelect, to the whole tab. One id serves for both a set and its
// pieces: looked up with All it gives the set, and with a concrete type that type's piece.
void UICostumeContent::SetSelectData(int32_t selectId) {
  CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get();
  if (costumes_ == nullptr || list == nullptr) return;
  if (selectCostumeType_ == CostumeType::All) {
    std::vector<CostumeType> candidates;
    if (selectId == NoneSelect) {
      candidates = openCostumeTypeList_;
    } else if (CompleteSetCostumeStatusData* set = AsSet(costumes_->GetData(selectId, CostumeType::All))) {
      // Prefers pieces that are owned and belong to an open type. If the hero's piece is owned,
      // Comrade1's is owned but locked and Comrade2's is open but not owned, only Hero remains.
      // With no such piece, every type in the set is a candidate.
      for (const auto& piece : set->CostumeStatusDataList())
        if (piece->Has() && std::find(openCostumeTypeList_.begin(), openCostumeTypeList_.end(),
                                      piece->GetCostumeType()) != openCostumeTypeList_.end())
          candidates.push_back(piece->GetCostumeType());
      if (candidates.empty())
        for (const auto& piece : set->CostumeStatusDataList()) candidates.push_back(piece->GetCostumeType());
    }
    SetShowCostumeType(candidates);
  }
  // Must come after the choice above, since the lookup uses the type on stage.
  SingleCostumeStatusData* selectData =
      selectId != NoneSelect ? AsSingle(costumes_->GetData(selectId, showCostumeType_)) : nullptr;
  SetSelectCostumeId(selectId);
  CostumeEquipDialog* dialog = costumeEquipDialog_.Get();
  // A set carried to a type it does not dress: the type's worn costume, nothing marked.
  const bool carriedWithout = selectId != NoneSelect && selectData == nullptr;
  // From here selectData may be the worn costume, or null if nothing is worn. It then serves only
  // the preview, so later steps test selectId and carriedWithout rather than this pointer.
  if (selectId == NoneSelect || carriedWithout) {
    if (dialog != nullptr && dialog->IsOpen()) dialog->CloseDialog();
    selectData = costumes_->GetEquipData(showCostumeType_);
    if (carriedWithout) SetSelectCostumeId(NoneSelect);
  } else if (selectData != nullptr) {
    const int index = list->GetIndex(selectData->OriginalId());
    // Scrolls only when the costume is among the current rows, since GetIndex gives -1 otherwise.
    if (index >= 0) list->SetCenterAnimation(index, {}, CenterTime);
  }
  CompleteSetCostumeStatusData* allData =
      selectId != NoneSelect ? AsSet(costumes_->GetData(selectId, CostumeType::All)) : nullptr;
  // Only a costume that was really picked loses its notice, not the worn one used as a fallback.
  // This precedes Refresh so that the cells are redrawn with the new notice state.
  if (selectData != nullptr && !carriedWithout) selectData->SetNoticeOff();
  list->Refresh();

  selectData_ = selectData;
  CostumePreview* preview = characterAnimation_.Get();
  if (preview != nullptr) {
    if (selectData == nullptr) {
      preview->Clear();
    } else {
      const CostumeType type = selectCostumeType_;
      const int32_t selection = list->SelectCostumeId();
      std::weak_ptr<bool> alive = alive_;
      // The last argument tells whether the request is still current by comparing the type and
      // selection captured now with the present ones. Picking another costume in the meantime
      // makes it false.
      preview->Load(*selectData, selectData->Has() ? kWhite : kBlack, [this, alive, type, selection] {
        const CostumeStatusSelectIconScroll* l = costumeStatusSelectIconScroll_.Get();
        return !alive.expired() && l != nullptr && selectCostumeType_ == type && l->SelectCostumeId() == selection;
      });
    }
  }
  // The dialog opens only while the tab is shown and for a real selection, so preparing a
  // selection on a hidden tab does not bring it up.
  if (Shown() && selectId != NoneSelect && !carriedWithout && dialog != nullptr)
    dialog->OpenDialog(selectCostumeType_, allData, selectData);
}

// Under All no cell is marked, as each type may be wearing something different. Otherwise the mark
// goes to the costume worn by the chosen type.
void UICostumeContent::SetEquipData() {
  CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get();
  if (list == nullptr || costumes_ == nullptr) return;
  if (selectCostumeType_ == CostumeType::All) {
    list->SetEquipCostumeId(NoneSelect);
  } else {
    const SingleCostumeStatusData* worn = costumes_->GetEquipData(selectCostumeType_);
    list->SetEquipCostumeId(worn != nullptr ? worn->OriginalId() : NoneSelect);
  }
}

void UICostumeContent::SetSelectCostumeId(int32_t id) {
  if (CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get()) list->SetSelectCostumeId(id);
}

// Clicking the selected cell again deselects it. With the dialog open, closing it does so through
// the close action; otherwise the selection is cleared directly.
void UICostumeContent::OnClickIcon(CostumeStatusData* data) {
  CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get();
  if (data == nullptr || list == nullptr) return;
  if (data->OriginalId() == list->SelectCostumeId()) {
    CostumeEquipDialog* dialog = costumeEquipDialog_.Get();
    if (dialog != nullptr && dialog->IsOpen()) dialog->CloseDialog();
    else SetSelectData(NoneSelect);
    return;
  }
  SetSelectData(data->OriginalId());
}

platform::async::Task<void> UICostumeContent::EquipAsync() {
  CostumeStatusSelectIconScroll* list = costumeStatusSelectIconScroll_.Get();
  if (costumes_ == nullptr || list == nullptr) co_return;
  // The id and type are copied before any wait, so the costume equipped is the one selected at the
  // press even if the selection changes during the prompt.
  const int32_t id = list->SelectCostumeId();
  const CostumeType type = selectCostumeType_;
  std::weak_ptr<bool> alive = alive_;
  // Integer division clears the last two digits, so 1234 becomes 1200 and a block of one hundred
  // ids is compared as one. The prompt applies only when equipping for All.
  if (id / 100 * 100 == CostumeEquipDialog::EvolutionSetId && type == CostumeType::All) {
    bool yes = false;
    // A confirm_ callback takes precedence over the dialog manager. With neither present the
    // answer stays no.
    if (confirm_) {
      yes = co_await confirm_();
    } else if (DialogManager* dialogs = CurrentDialogManager()) {
      yes = co_await dialogs->OpenDialog2Anync(Common::Cos(), Common::EvolutionChangeCos(), Common::No(), Common::Yes());
    }
    // The tab may have gone during the wait, so this check has to come before any member is used
    // again.
    if (alive.expired()) co_return;
    // Yes resets the costumes instead of equipping. No does not cancel: it falls through to the
    // normal equip below.
    if (yes) {
      costumes_->ResetCostume();
      SetEquipData();
      co_return;
    }
  }
  costumes_->EquipCostume(id, type);
  SetEquipData();
}

void UICostumeContent::SetGauge(bool isAnimation) {
  if (costumes_ == nullptr) return;
  ItemPointController& fashion = costumes_->FashionController();
  if (PointControllerLevelGauge* gauge = fashionLevelGauge_.Get()) gauge->GaugeUpdate(isAnimation);
  if (SelectStatusButton* b = fashionLevelUpButton_.Get()) {
    // Both branches set the text and its colour, so neither leaves behind what the other put on
    // the button.
    if (fashion.IsMaxLevel()) {
      b->SetStatus(SelectStatusButton::MaxIndex, false);
      b->SetText(Common::MAX());
      b->SetTextColor(ColorDefine::Yellow2);
    } else {
      b->SetPossible(fashion.IsPossibleLevelUp());
      b->SetText(Common::LevelUp());
      b->SetTextColor(kWhite);
    }
  }
  // The rate is a multiplier in which 1.0 means no bonus, so the text gets only the gain in
  // percent: 1.25 becomes 25.
  if (TextEx* text = itemPointStatusText_.Get())
    text->SetText(NumberUnit::ToReadableString((costumes_->FashionAttackRate() - 1.0f) * 100.0f, true, true));
}

// The two counters are required by LevelUp and not read afterwards. Nothing is redrawn here; the
// gauge and badge follow from the events subscribed in Initialize.
void UICostumeContent::FashionLevelUp() {
  if (costumes_ == nullptr) return;
  int64_t last = 0, request = 0;
  costumes_->FashionController().LevelUp(last, request);
}

// The tab's badge lights for a possible fashion level-up or a costume notice. As on the type
// icons, a locked comrade's notice does not count, and a type without a comrade does.
void UICostumeContent::SetNoticeIcon() {
  if (costumes_ == nullptr) return;
  bool badge = costumes_->FashionController().IsPossibleLevelUp();
  for (CostumeStatusData* c : costumes_->CostumeStatusDataList()) {
    if (badge) break;
    if (!c->IsNotice()) continue;
    const ComradeType comradeType = EnumExtension::GetComradeType(c->GetCostumeType());
    const ComradeStatusData* comrade =
        comradeType != ComradeType::None && comrades_ != nullptr ? comrades_->GetComrade(comradeType) : nullptr;
    badge = comrade == nullptr || comrade->IsOpen();
  }
  // The result is stored even when no badge object is attached to the tab.
  isTabBadge_ = badge;
  if (NoticeIcon* icon = tabNoticeIcon_.Get()) icon->SetActive(badge);
}

// Gives null before Initialize has created the icons, for an unlisted type, or when the icon has
// been destroyed.
CostumeTypeSelectIcon* UICostumeContent::TypeIcon(CostumeType type) const {
  for (const auto& handle : costumeTypeSelectIconList_)
    if (CostumeTypeSelectIcon* icon = handle.Get(); icon != nullptr && icon->GetCostumeType() == type) return icon;
  return nullptr;
}

// Walks the row's children, so the icons come in display order, which differs from the creation
// order in costumeTypeSelectIconList_.
std::vector<CostumeTypeSelectIcon*> UICostumeContent::TypeIcons() const {
  std::vector<CostumeTypeSelectIcon*> icons;
  if (GameObject* row = typeRow_.Get())
    for (size_t i = 0; i < row->ChildCount(); ++i)
      if (GameObject* child = row->GetChild(i))
        if (auto* icon = child->GetComponent<CostumeTypeSelectIcon>()) icons.push_back(icon);
  return icons;
}

void UICostumeContent::OnDestroy() {
  *alive_ = false;
  // These closures reach into the controllers' events, so the controllers must still exist here.
  // Clearing the vector afterwards keeps a repeated call from removing handlers twice.
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
}

}  // namespace Orvane::MainGame::UIComradeStatus

/*
 * Shows the collections of one kind as a sideways list of panels, with three book buttons that
 * switch the kind. Initialize sorts the controller's collections into kindLists_;
 * SetCollectionType copies one of those lists into collectionDataList_, and the base scroll asks
 * ChangeInfo to fill its cells from it. A switch runs as ChangeSequence: the list's own panels
 * slide out while spare panels slide in with the new kind, and then the real list takes over
 * underneath. Level-ups start in CollectionPanel and come back through the data's events, which
 * refresh the badges, and through a callback that scrolls to the next collection that can level.
 */
#include "screens/hero/substatus/UICollectionContent.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"
#include "state/characters/CollectionDataController.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "state/characters/MainSkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;
namespace Anim = Data::HeroScreensAnimators;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr platform::engine::Color kBlack{0, 0, 0, 1};
constexpr platform::engine::Color kRed{1, 0.2f, 0.2f, 1};
// Shared by the panel template, the content's height and the list's cell size, which have to agree
// for the cells to line up.
constexpr Vector2 kCellSize{660, 1000};
constexpr float kCellSpacing = 40;

TextEx* Label(GameObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

// A kind other than the two named falls back to the weapon condition, matching KindOfItem, where
// an unknown number becomes WeaponArmor.
const ReleaseCondition& KindCondition(CollectionType type) {
  switch (type) {
    case CollectionType::SpecialMove: return ReleaseContentDefine::SpecialMoveContent();
    case CollectionType::Tactics: return ReleaseContentDefine::TacticsContent();
    default: return ReleaseContentDefine::WeaponContent();
  }
}

// These numbers must match the itemKinds table in UICollectionContent::Initialize. Its 100000 has
// no case here and reaches WeaponArmor through the fallback.
CollectionType KindOfItem(int32_t itemKind) {
  if (itemKind == 400000) return CollectionType::SpecialMove;
  if (itemKind == 500000) return CollectionType::Tactics;
  return CollectionType::WeaponArmor;
}

}  // namespace

// ---- CollectionItemIcon ----

CollectionItemIcon* CollectionItemIcon::Make(const std::string& name, GameObject* parent) {
  auto* icon = CommonButton::Create<CollectionItemIcon>(name, parent);
  auto* rect = icon->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({110, 110});
  icon->SetDelay(15);
  icon->itemIcon_ = ItemIcon::Create<ItemIcon>("ItemIcon", &icon->GetGameObject(), 110);
  Node over = Node::Under(&icon->GetGameObject(), "Over");
  over.Box({110, 110}).AddImage({}, {0, 0, 0, 0.6f});
  icon->overImage_ = over.Object().GetComponent<platform::ui::Image>();
  // The cover lies over the whole icon, so it must let touches through for the button to get its
  // tap.
  icon->overImage_->SetRaycastTarget(false);
  icon->levelText_ = Label(&icon->GetGameObject(), "Level", 20, {140, 30}, {0, -72});
  return icon;
}

// The level passed in is the one the member is measured against. A member at level 4 against 5
// shows both numbers in red, and turns white at 5. A member that is null or not owned gets a black
// icon under the dark cover, and no level text.
void CollectionItemIcon::SetData(LevelUpItemStatusData* statusData, int32_t level) {
  statusData_ = statusData;
  const bool owned = statusData != nullptr && statusData->Has();
  if (Orvane::ItemIcon* icon = itemIcon_.Get()) {
    icon->SetData(statusData);
    icon->SetIconColor(owned ? kWhite : kBlack);
  }
  if (platform::ui::Image* over = overImage_.Get()) {
    over->GetGameObject().SetActive(!owned);
    // Read after the icon has been given its new data, so the cover takes the frame that goes with
    // this member.
    if (Orvane::ItemIcon* icon = itemIcon_.Get()) over->SetSprite(icon->BackFrame());
  }
  if (TextEx* text = levelText_.Get()) {
    text->GetGameObject().SetActive(owned);
    if (owned) {
      text->SetRichText(Define::SizeHtmlText(L::Lv(), 12) + std::to_string(statusData->Level()) + L::USlash() +
                        std::to_string(level));
      text->SetColor(statusData->Level() < level ? kRed : kWhite);
    }
  }
}

// ---- CollectionPanel ----

void CollectionPanel::RegisterTemplate() {
  // Registered under a name, because both the scroll list and the spare panels of the kind change
  // make their cells from it.
  Node::RegisterTemplate(TemplateName, [](Node& n) {
    n.Size(kCellSize);
    auto* cell = n.Object().AddComponent<CollectionPanel>();
    Node panel = n.Child("Panel");
    // The visible panel is a child of the cell, so Slide can move it up and down while the cell
    // keeps the place the list gave it.
    panel.Box({kCellSize.x, kCellSize.y - 60}).AddImage({}, {0.28f, 0.22f, 0.34f, 1});
    cell->panel_ = &panel.Rect();
    GameObject* p = &panel.Object();
    cell->nameText_ = Label(p, "Name", 34, {600, 60}, {0, 400});
    cell->levelText_ = Label(p, "Level", 28, {300, 50}, {0, 340});
    Node possible = panel.Child("PossibleIcon").Box({40, 40}, {260, 400});
    possible.AddImage({}, {1, 0.3f, 0.3f, 1});
    cell->levelUpPossibleIconObject_ = &possible.Object();
    for (int i = 0; i < MemberSlots; ++i) {
      CollectionItemIcon* icon = CollectionItemIcon::Make("Item" + std::to_string(i), p);
      // Slots are 120 apart starting at -240, so slot 2 sits in the middle at x 0.
      icon->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition(
          {-240.0f + 120.0f * static_cast<float>(i), 170});
      cell->collectionItemIconList_[static_cast<size_t>(i)] = icon;
    }
    Node skill = panel.Child("SkillIcon").Box({80, 80}, {-220, -60});
    skill.AddImage();
    cell->skillIconImage_ = skill.Object().GetComponent<platform::ui::Image>();
    cell->skillNameText_ = Label(p, "SkillName", 28, {420, 50}, {60, -40});
    cell->skillValueText_ = Label(p, "SkillValue", 30, {420, 50}, {60, -90});
    SelectStatusButton* button = SelectStatusButton::Create("LevelUpButton", p);
    auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta({320, 110});
    rect->SetAnchoredPosition({0, -330});
    cell->levelUpButton_ = button;
    Node effect = panel.Child("LevelUpEffect").Box({600, 300}, {0, 170}).AddRig(EffectRig);
    if (auto* rig = effect.Object().GetComponent<platform::rig::SkeletonGraphic>()) {
      rig->SetRaycastTarget(false);
      cell->levelUpEffect_ = rig;
    }
    // Hidden until SetLevelUpEffect turns it on.
    effect.Object().SetActive(false);
    n.AddAnimator(Anim::CollectionPanelController);
  });
}

// The callback may be empty, as it is for the spare panels, and LevelUp checks for that. The
// button's handlers hold a handle, so they do nothing once the panel is gone.
void CollectionPanel::Initialize(MainSkillManager* mainSkillManager, IItemStatusDialogs* dialogs,
                                 platform::ui::ScrollRect* scroll, std::function<void()> onLevelUp) {
  mainSkillManager_ = mainSkillManager;
  itemStatusDialogs_ = dialogs;
  onLevelUp_ = std::move(onLevelUp);
  Handle<CollectionPanel> self(this);
  if (SelectStatusButton* button = levelUpButton_.Get()) {
    button->SetDelay(15);
    button->SetScroll(scroll);
    // A click and a hold both end in the same LevelUp, which copes with calls that raise nothing.
    button->SetClick([self] {
      if (CollectionPanel* p = self.Get()) p->LevelUp();
    });
    button->SetPress([self] {
      if (CollectionPanel* p = self.Get()) p->LevelUp();
    }, true);
  }
  for (auto& icon : collectionItemIconList_)
    if (CollectionItemIcon* i = icon.Get()) i->SetScroll(scroll);
}

void CollectionPanel::SetData(CollectionData* collectionData, bool isDown) {
  collectionData_ = collectionData;
  isDown_ = isDown;
  if (platform::ui::RectTransform* rect = panel_.Get()) rect->SetAnchoredPosition({0, RestingY()});
  StatusUpdate();
  // Cells are reused for other collections, so an effect still running from the last one is
  // switched off here.
  SetLevelUpEffect(false);
}

void CollectionPanel::StatusUpdate() {
  CollectionData* data = collectionData_;
  if (data == nullptr) return;
  if (TextEx* t = nameText_.Get()) t->SetText(data->Name());
  if (TextEx* t = levelText_.Get()) t->SetText(L::Lv() + std::to_string(data->Level()));
  if (levelUpPossibleIconObject_ != nullptr) levelUpPossibleIconObject_->SetActive(data->IsPossibleLevelUp());
  // Members are measured against the collection's next level, so at level 4 they are compared with
  // 5. At the top level there is no next one and the current level is used.
  const int32_t required = data->IsMaxLevel() ? data->Level() : data->Level() + 1;
  const auto& members = data->LevelUpItemStatusDataList();
  for (size_t i = 0; i < collectionItemIconList_.size(); ++i) {
    CollectionItemIcon* icon = collectionItemIconList_[i].Get();
    if (icon == nullptr) continue;
    // Slots beyond the member list are hidden, and the line after this block turns a slot on again
    // when the cell later shows a collection with more members.
    if (i >= members.size()) {
      icon->GetGameObject().SetActive(false);
      continue;
    }
    icon->GetGameObject().SetActive(true);
    LevelUpItemStatusData* member = members[i];
    icon->SetData(member, required);
    Handle<CollectionPanel> self(this);
    // Replaced on each update, so a reused slot opens the dialog of the member it shows now. The
    // dialogs are looked up at tap time, which lets SetItemStatusDialogs supply them later.
    icon->SetClick([self, member] {
      CollectionPanel* p = self.Get();
      if (p != nullptr && p->itemStatusDialogs_ != nullptr && member != nullptr) p->itemStatusDialogs_->OpenDialog(*member);
    });
  }
  if (TextEx* t = skillNameText_.Get()) t->SetText(data->SkillName());
  if (TextEx* t = skillValueText_.Get()) t->SetText(NumberUnit::ToReadableString(data->Value(), true, true));
  if (SelectStatusButton* button = levelUpButton_.Get()) {
    button->SetText(data->IsMaxLevel() ? L::MAX() : L::LevelUp());
    // The top level is tested first, so a finished collection gets the max look whatever
    // IsPossibleLevelUp says.
    const int look = data->IsMaxLevel() ? SelectStatusButton::MaxIndex
                     : data->IsPossibleLevelUp() ? SelectStatusButton::PossibleIndex
                                                 : SelectStatusButton::ImpossibleIndex;
    button->SetStatus(look, data->IsPossibleLevelUp());
  }
}

void CollectionPanel::SetLevelUpEffect(bool isActive) {
  levelUpEffectActive_ = isActive;
  if (platform::ui::Animator* a = GetGameObject().GetComponent<platform::ui::Animator>())
    a->Play(isActive ? CollectionPanel::AnimationNameLevelUp : CollectionPanel::AnimationNameStay, 0, 0);
  // The sparkle plays once and hides itself; a rig without its animation just hides.
  if (auto* rig = dynamic_cast<platform::rig::SkeletonGraphic*>(levelUpEffect_.Get())) {
    platform::rig::AnimationState* state = rig->GetAnimationState();
    // Without an animation state the rig stays hidden, even when the effect is asked for.
    rig->GetGameObject().SetActive(isActive && state != nullptr);
    if (isActive && state != nullptr) {
      state->ClearTracks();
      platform::rig::TrackEntry* entry = state->SetAnimation(0, EffectAnimationName, false);
      // Applies the first pose at once, so the rig doesn't appear for a frame in the pose it had
      // before.
      if (platform::rig::Skeleton* skeleton = rig->GetSkeleton()) state->Apply(*skeleton);
      if (entry == nullptr) {
        rig->GetGameObject().SetActive(false);
      } else {
        // The animation may finish after the panel is gone, so its handler goes through a handle.
        // It hangs on this play's own track entry, and a later play connects its own.
        const Handle<platform::ui::Graphic> held(rig);
        entry->Complete().Connect([held] {
          if (platform::ui::Graphic* g = held.Get()) g->GetGameObject().SetActive(false);
        });
      }
    }
  }
  for (auto& icon : collectionItemIconList_)
    if (CollectionItemIcon* i = icon.Get(); i != nullptr && i->GetGameObject().ActiveSelf()) i->SetEffect(isActive);
}

// Whether the level rose is found by comparing it before and after. A press that raises nothing
// still refreshes the panel, but starts no effect and doesn't call onLevelUp_.
void CollectionPanel::LevelUp() {
  if (collectionData_ == nullptr) return;
  const int32_t before = collectionData_->Level();
  collectionData_->LevelUp();
  StatusUpdate();
  if (collectionData_->Level() == before) return;
  SetLevelUpEffect(true);
  // Called last, because in the list it may scroll away to another collection.
  if (onLevelUp_) onLevelUp_();
}

// Moves the panel with a quadratic ease-out: at half the time, u = 0.5 gives 1 - 0.25 = 0.75 of
// the way. The end test comes before the division, so a time of zero lands on the target at once.
platform::async::Sequence CollectionPanel::Slide(float from, float to, float time) {
  float elapsed = 0;
  for (;;) {
    // Fetched again on each pass, because the panel may have been destroyed while the coroutine
    // waited for the next frame.
    platform::ui::RectTransform* rect = panel_.Get();
    if (rect == nullptr) co_return;
    if (elapsed >= time) {
      rect->SetAnchoredPosition({0, to});
      co_return;
    }
    const float u = elapsed / time;
    const float f = std::clamp(1.0f - (u - 1.0f) * (u - 1.0f), 0.0f, 1.0f);
    rect->SetAnchoredPosition({0, from + f * (to - from)});
    co_await platform::async::NextFrame();
    elapsed += platform::engine::Time::DeltaTime();
  }
}

// A panel with isDown_ set comes in from above and the others from below, so neighbours cross in
// opposite directions. FadeOut carries on the same way, down for isDown_ and up otherwise.
void CollectionPanel::FadeIn(float moveValue, float time) {
  const float y0 = RestingY();
  const float from = isDown_ ? y0 + moveValue : y0 - moveValue;
  // The earlier slide is stopped first; two at once would both write the panel's position each
  // frame.
  platform::async::StopCoroutine(slide_);
  slide_ = platform::async::StartCoroutine(*this, Slide(from, y0, time));
}

void CollectionPanel::FadeOut(float moveValue, float time) {
  const float y0 = RestingY();
  const float to = isDown_ ? y0 - moveValue : y0 + moveValue;
  platform::async::StopCoroutine(slide_);
  slide_ = platform::async::StartCoroutine(*this, Slide(y0, to, time));
}

// ---- CollectionButton ----

CollectionButton* CollectionButton::Make(const std::string& name, GameObject* parent) {
  Node root = Node::Under(parent, name);
  root.Size({200, 160});
  auto* book = root.Object().AddComponent<CollectionButton>();
  root.AddAnimator(Anim::CollectionBookController);
  Node closed = root.Child("CloseBook");
  closed.Box({160, 120}).AddImage({}, {0.55f, 0.4f, 0.25f, 1});
  book->closeBookObject_ = closed.Object().GetComponent<platform::ui::Image>();
  Node open = root.Child("OpenBook");
  open.Box({200, 120}).AddImage({}, {0.85f, 0.7f, 0.4f, 1}).Active(false);
  book->openBookObject_ = &open.Object();
  book->titleText_ = Label(&root.Object(), "Title", 24, {125, 40}, {0, -80});
  Node lock = root.Child("Lock");
  lock.Box({50, 50}).AddImage({}, {0.3f, 0.3f, 0.3f, 1}).Active(false);
  book->lockIcon_ = &lock.Object();
  // An invisible image over the whole button is what takes the tap, so the target stays the same
  // size whether the book is open or closed.
  Node hit = root.Child("Button");
  hit.Box({200, 160}).AddImage({}, {1, 1, 1, 0});
  Handle<CollectionButton> self(book);
  hit.AddButton([self] {
    CollectionButton* b = self.Get();
    // Taps on a locked book and on the one already open are dropped here, so the kind on show
    // can't be switched to itself from its button.
    if (b != nullptr && !b->isLock_ && b->status_ != Status::Open && b->clickAction_) b->clickAction_();
  });
  book->button_ = hit.Object().GetComponent<platform::ui::Button>();
  return book;
}

void CollectionButton::Initialize(PlayerDataManager& playerDataManager, int32_t itemKind) {
  const ReleaseCondition& condition = KindCondition(KindOfItem(itemKind));
  if (TextEx* t = titleText_.Get()) {
    if (itemKind == 400000) t->SetText(L::SpecialMove());
    else if (itemKind == 500000) t->SetText(L::Tactics());
    else t->SetText(L::WeaponArmor());
  }
  const bool released = playerDataManager.IsRelease(condition);
  SetLock(!released);
  if (!released) {
    Handle<CollectionButton> self(this);
    // A kind that isn't released yet unlocks its book later through this callback, without a new
    // Initialize.
    playerDataManager.ReleaseCallback(condition, [self] {
      if (CollectionButton* b = self.Get()) b->SetLock(false);
    });
  }
}

void CollectionButton::SetLock(bool isLock) {
  isLock_ = isLock;
  if (platform::ui::Image* image = closeBookObject_.Get())
    image->SetColor(isLock ? platform::engine::Color{0.5f, 0.5f, 0.5f, 1} : platform::engine::Color{1, 1, 1, 1});
  if (TextEx* t = titleText_.Get()) t->GetGameObject().SetActive(!isLock);
  if (lockIcon_ != nullptr) lockIcon_->SetActive(isLock);
}

void CollectionButton::SetSelect(bool isSelect) {
  const Status next = isSelect ? Status::Open : Status::Close;
  // SetCollectionType runs through the three books each time; returning here keeps unchanged ones
  // from playing their animation again.
  if (next == status_) return;
  status_ = next;
  if (platform::ui::Image* image = closeBookObject_.Get()) image->GetGameObject().SetActive(!isSelect);
  if (openBookObject_ != nullptr) openBookObject_->SetActive(isSelect);
  if (platform::ui::Animator* a = GetGameObject().GetComponent<platform::ui::Animator>())
    a->Play(isSelect ? AnimationNameOpen : AnimationNameClose, 0, 0);
}

// ---- UICollectionContent ----

UICollectionContent* UICollectionContent::Create(const std::string& name, GameObject* parent) {
  // The template has to be known by name before the list or the spare panels can make cells from
  // it.
  CollectionPanel::RegisterTemplate();
  Node root = Node::Under(parent, name);
  root.Fill();
  Node view = root.Child("View");
  // Stretched to the root but 260 shorter and moved down by half of that, which leaves a strip at
  // the top for the books.
  view.Anchors({0, 0}, {1, 1}).Size({0, -260}).At({0, -130});
  view.AddMask();
  Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({1080, kCellSize.y}).At({0, 0});
  view.AddScrollView(&content.Rect(), true, false);
  auto* list = root.Object().AddComponent<UICollectionContent>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = CollectionPanel::TemplateName;
  list->cellSize = kCellSize;
  list->spacing = {kCellSpacing, 0};
  const CollectionType kinds[3] = {CollectionType::WeaponArmor, CollectionType::SpecialMove, CollectionType::Tactics};
  const char* names[3] = {"WeaponArmorButton", "SpecialMoveButton", "TacticsButton"};
  for (int i = 0; i < 3; ++i) {
    CollectionButton* book = CollectionButton::Make(names[i], &root.Object());
    auto* rect = book->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetAnchoredPosition({-260.0f + 260.0f * static_cast<float>(i), -100});
    // Stored by KindIndex and not by loop position, since Book, BookBadge and KindList look kinds
    // up that way.
    list->books_[static_cast<size_t>(KindIndex(kinds[i]))] = book;
    NoticeIcon* badge = NoticeIcon::Create("Badge", &book->GetGameObject());
    badge->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({80, 60});
    list->badges_[static_cast<size_t>(KindIndex(kinds[i]))] = badge;
  }
  return list;
}

void UICollectionContent::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  collectionController_ = &playerDataManager.GetCollectionDataController();
  mainSkillManager_ = &playerDataManager.GetMainSkillManager();
  Handle<UICollectionContent> self(this);

  // Starts with no cells; the count comes from SetCollectionType at the end, once the lists are
  // sorted.
  CentralInfinityScroll::Initialize(
      0,
      [self](CollectionPanel* cell, int index) {
        if (UICollectionContent* c = self.Get()) c->ChangeInfo(cell, index);
      },
      [self](const std::vector<CollectionPanel*>& cells) {
        if (UICollectionContent* c = self.Get()) c->InitializeInfo(cells);
      });

  // The kind-change panels sit in the viewport over the list.
  if (platform::ui::ScrollRect* view = scroll.Get()) {
    for (int i = 0; i < PanelCount; ++i) {
      Node node = Node::Instantiate(CollectionPanel::TemplateName, &view->GetGameObject());
      auto* panel = node.Object().GetComponent<CollectionPanel>();
      panel->Initialize(mainSkillManager_, itemStatusDialogs_, view, {});
      if (auto* rect = panel->GetRectTransform()) {
        // Anchored at the viewport's centre, because ChangeSequence places the panels to the left
        // and right of it.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
      }
      node.Object().SetActive(false);
      animationPanelList_.emplace_back(panel);
    }
  }

  const CollectionType kinds[3] = {CollectionType::WeaponArmor, CollectionType::SpecialMove, CollectionType::Tactics};
  // Runs parallel to kinds: entry i names the same kind in the numbers that KindOfItem reads.
  const int32_t itemKinds[3] = {100000, 400000, 500000};
  for (int i = 0; i < 3; ++i) {
    const CollectionType kind = kinds[i];
    const size_t k = static_cast<size_t>(KindIndex(kind));
    if (CollectionButton* book = books_[k].Get()) {
      book->Initialize(playerDataManager, itemKinds[i]);
      book->SetClick([self, kind] {
        if (UICollectionContent* c = self.Get()) c->ChangeCollectionType(kind);
      });
    }
    const ReleaseCondition& condition = KindCondition(kind);
    // Kept apart from the book's own lock, because UpdateBadge needs it to lock the badge. The
    // callback below sets it and redraws the badge when the release comes.
    kindReleased_[k] = playerDataManager.IsRelease(condition);
    if (!kindReleased_[k])
      playerDataManager.ReleaseCallback(condition, [self, kind] {
        if (UICollectionContent* c = self.Get()) {
          c->kindReleased_[static_cast<size_t>(KindIndex(kind))] = true;
          c->UpdateBadge(kind);
        }
      });
  }

  for (auto& list : kindLists_) list.clear();
  for (const auto& data : collectionController_->CollectionDataList()) {
    const int k = KindIndex(data->CollectionType());
    // Collections of a kind without a book are left out of the lists and get no handlers.
    if (k < 0 || k >= 3) continue;
    // The controller keeps ownership; the lists hold plain pointers and rely on its collections
    // staying alive.
    kindLists_[static_cast<size_t>(k)].push_back(data.get());
    const CollectionType kind = data->CollectionType();
    data->OnPossibleLevelUp += [self, kind] {
      if (UICollectionContent* c = self.Get()) c->UpdateBadge(kind);
    };
    data->OnLevelUp += [self, kind] {
      if (UICollectionContent* c = self.Get()) c->UpdateBadge(kind);
    };
  }
  // The handlers above run only when something changes, so the badges get their first state here.
  for (CollectionType kind : kinds) UpdateBadge(kind);
  SetCollectionType(CollectionType::WeaponArmor, 0);
}

// The dialogs may arrive after Initialize. Cells and spare panels that already exist are told now,
// and the stored pointer serves those initialised later.
void UICollectionContent::SetItemStatusDialogs(IItemStatusDialogs* dialogs) {
  itemStatusDialogs_ = dialogs;
  for (CollectionPanel* cell : ItemList()) cell->SetItemStatusDialogs(dialogs);
  for (auto& panel : animationPanelList_)
    if (CollectionPanel* p = panel.Get()) p->SetItemStatusDialogs(dialogs);
}

const std::vector<CollectionData*>& UICollectionContent::KindList(CollectionType type) const {
  // A kind out of range gets this shared empty list, so the returned reference stays valid after
  // the call.
  static const std::vector<CollectionData*> empty;
  const int k = KindIndex(type);
  return k >= 0 && k < 3 ? kindLists_[static_cast<size_t>(k)] : empty;
}

CollectionButton* UICollectionContent::Book(CollectionType type) const {
  const int k = KindIndex(type);
  return k >= 0 && k < 3 ? books_[static_cast<size_t>(k)].Get() : nullptr;
}

NoticeIcon* UICollectionContent::BookBadge(CollectionType type) const {
  const int k = KindIndex(type);
  return k >= 0 && k < 3 ? badges_[static_cast<size_t>(k)].Get() : nullptr;
}

void UICollectionContent::UpdateBadge(CollectionType type) {
  NoticeIcon* badge = BookBadge(type);
  // BookBadge gives null for a kind out of range, so this return also protects the index into
  // kindReleased_ below.
  if (badge == nullptr) return;
  const std::vector<CollectionData*>& list = KindList(type);
  const bool possible = std::any_of(list.begin(), list.end(), [](const CollectionData* d) { return d->IsPossibleLevelUp(); });
  badge->SetLock(!kindReleased_[static_cast<size_t>(KindIndex(type))]);
  badge->SetActive(possible);
}

void UICollectionContent::Open(int) {
  // Activated first, because SetCollectionType and GotoLevelUpContentsCenter move the list only
  // while it is active in the hierarchy.
  GetGameObject().SetActive(true);
  // The viewport has its size only once the screen is laid out: margins made before
  // that are redone, and the content sized again with them.
  const float margin = left;
  platform::ui::Canvas::ForceUpdateCanvases();
  SettinePadding();
  if (margin != left) ResetCount(0);
  SetCollectionType(collectionType_, 0);
  GotoLevelUpContentsCenter();
}

void UICollectionContent::Close() {
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
  // A change may be stopped halfway, before it reaches its own clean-up. The cover is therefore
  // reset here too, and changing_ cleared, or ChangeCollectionType would refuse later taps.
  platform::async::StopCoroutine(changeSequence_);
  changing_ = false;
  GetGameObject().SetActive(false);
}

void UICollectionContent::InitializeInfo(const std::vector<CollectionPanel*>& cells) {
  Handle<UICollectionContent> self(this);
  for (CollectionPanel* cell : cells) {
    Handle<CollectionPanel> panel(cell);
    cell->Initialize(mainSkillManager_, itemStatusDialogs_, scroll.Get(), [self, panel] {
      UICollectionContent* c = self.Get();
      CollectionPanel* p = panel.Get();
      if (c == nullptr || p == nullptr) return;
      // The list moves on only when the levelled collection can't go further, so a held button
      // keeps working on the same panel until then.
      if (p->GetCollectionData() != nullptr && !p->GetCollectionData()->IsPossibleLevelUp()) c->GotoLevelUpContentsCenter();
    });
  }
}

void UICollectionContent::ChangeInfo(CollectionPanel* content, int index) {
  if (index < 0 || static_cast<size_t>(index) >= collectionDataList_.size()) return;
  // Named by index, so that scripts reach a collection's panel.
  content->GetGameObject().SetName("Collection" + std::to_string(index));
  // Neighbours alternate: with isDown_ false, index 0 gets false, index 1 true and index 2 false;
  // with it true the pattern is reversed.
  content->SetData(collectionDataList_[static_cast<size_t>(index)], isDown_ != (index % 2 != 0));
}

void UICollectionContent::SetCollectionType(CollectionType collectionType, int centerIndex) {
  collectionType_ = collectionType;
  // Set before ResetCount, because ChangeInfo reads this list when cells are filled.
  collectionDataList_ = KindList(collectionType);
  ResetCount(static_cast<int>(collectionDataList_.size()));
  if (GetGameObject().ActiveInHierarchy() && !collectionDataList_.empty()) SetCenter(centerIndex);
  const CollectionType kinds[3] = {CollectionType::WeaponArmor, CollectionType::SpecialMove, CollectionType::Tactics};
  for (CollectionType kind : kinds)
    if (CollectionButton* book = Book(kind)) book->SetSelect(kind == collectionType);
  // The spare panels cover the list during a change and are hidden only now, after the list has
  // its new contents.
  for (auto& panel : animationPanelList_)
    if (CollectionPanel* p = panel.Get()) p->GetGameObject().SetActive(false);
}

// Goes to the first collection that can level up; when none can, the list stays where it is.
void UICollectionContent::GotoLevelUpContentsCenter() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  for (size_t i = 0; i < collectionDataList_.size(); ++i)
    if (collectionDataList_[i]->IsPossibleLevelUp()) {
      SetCenterAnimation(static_cast<int>(i), {}, CenterTime);
      return;
    }
}

// Picks the collection nearest to the scroll position, the lower index on a tie, or -1 for an
// empty list.
int UICollectionContent::CenterIndex() const {
  if (collectionDataList_.empty()) return -1;
  const float at = GetPosition().x;
  int best = 0;
  for (int i = 1; i < static_cast<int>(collectionDataList_.size()); ++i)
    if (std::fabs(CenterPosition(i).x - at) < std::fabs(CenterPosition(best).x - at)) best = i;
  return best;
}

void UICollectionContent::ChangeCollectionType(CollectionType collectionType) {
  // One change at a time: taps during a running change are dropped, not queued.
  if (changing_ || !GetGameObject().ActiveInHierarchy()) return;
  changing_ = true;
  changeSequence_ = platform::async::StartCoroutine(*this, ChangeSequence(collectionType));
}

platform::async::Sequence UICollectionContent::ChangeSequence(CollectionType collectionType) {
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  int c = -1;
  // An empty list has nothing to snap to, so the wait below is skipped and c becomes 0.
  bool snapped = collectionDataList_.empty();
  if (!snapped) {
    Handle<UICollectionContent> self(this);
    MoveCentralAnimation(SnapTime, [self, &c, &snapped](int index) {
      c = index;
      snapped = true;
    });
  }
  while (!snapped) co_await platform::async::NextFrame();
  if (c < 0) c = 0;
  if (SoundManager* sound = StateServices::Sound()) sound->PlayUISe(SeDefine::ChangeCollection);

  const std::vector<CollectionData*>& next = KindList(collectionType);
  // The new kind opens at the same index where it can. From index 5 into a list of three, n is 2.
  const int n = next.empty() ? 0 : std::clamp(c, 0, static_cast<int>(next.size()) - 1);
  // A panel slides by the full height of the viewport, so it starts or ends outside it.
  const float h = ViewportRect().height;
  const float w = ItemWidth();
  CollectionPanel* centred = GetItem(c);
  for (int i = 0; i < PanelCount; ++i) {
    // Panel i stands in for old index k and shows new index j, for the left, centre and right
    // places in turn. With c = 5 and n = 2, panel 0 pairs old 4 with new 1.
    const int k = c - 1 + i;
    const int j = n - 1 + i;
    CollectionPanel* panel = animationPanelList_[static_cast<size_t>(i)].Get();
    if (panel == nullptr) continue;
    if (j >= 0 && j < static_cast<int>(next.size())) {
      panel->GetGameObject().SetActive(true);
      if (centred != nullptr)
        if (platform::ui::RectTransform* from = centred->GetRectTransform(); from != nullptr && panel->GetRectTransform()) {
          panel->GetRectTransform()->SetPivot(from->Pivot());
          panel->GetRectTransform()->SetSizeDelta(from->SizeDelta());
        }
      // Uses the parity of the old index, so the incoming panel rests and moves like the one it
      // replaces.
      panel->SetData(next[static_cast<size_t>(j)], isDown_ != (k % 2 != 0));
      if (platform::ui::RectTransform* rect = panel->GetRectTransform())
        rect->SetAnchoredPosition({w * static_cast<float>(i - 1), 0});
      panel->FadeIn(h, SlideTime);
    } else {
      panel->GetGameObject().SetActive(false);
    }
    // There is no panel left of the first one, and past the end GetItem may give null.
    if (k >= 0)
      if (CollectionPanel* own = GetItem(k)) own->FadeOut(h, SlideTime);
  }
  // The new centre keeps the height the old one had.
  if ((n % 2) != (c % 2)) isDown_ = !isDown_;
  // Waits as long as the slides take, so the list replaces the spare panels when they are due at
  // rest.
  co_await platform::async::WaitForSeconds(SlideTime);
  SetCollectionType(collectionType, n);
  GotoLevelUpContentsCenter();
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
  changing_ = false;
}

}  // namespace Orvane

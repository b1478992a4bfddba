/*
 * Lets the player choose which knowledge entries of a comrade fill its slots, and draws those
 * choices on buttons, slot views and a small icon. OpenDialog fills pooled entry buttons from the
 * comrade's list and remembers the slots as they were. Each click then changes the comrade's own
 * slot list at once, after which the slot views and the selectable buttons are redrawn from it.
 * Closing decides the outcome: OK and CloseDialog keep the changes and sort them, while the close
 * button writes the remembered list back. Slot animations run as coroutines that check on
 * finishing whether their view has changed meanwhile.
 */
#include "screens/comrade/ComradeDialogs.h"

#include <algorithm>

#include "core/Define.h"
#include "core/Localization.h"
#include "platform/async/Waits.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Theme.h"
#include "state/characters/ComradeStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;

namespace {

// Five entries and their gaps fill the entry area exactly, so the last stays clear of OK.
constexpr float kDialogEntryHeight = 104;

// Indexed by KnowledgeType value minus 1, so the order must follow the enum; read it through
// KnowledgeColor, which checks the range.
constexpr Color kKnowledgeColors[6] = {{0.9f, 0.9f, 0.9f, 1},  {0.95f, 0.35f, 0.2f, 1}, {0.25f, 0.55f, 0.95f, 1},
                                       {0.35f, 0.85f, 0.4f, 1}, {0.98f, 0.9f, 0.4f, 1},  {0.55f, 0.3f, 0.75f, 1}};
// The kinds' pictures: one sprite per kind, by KnowledgeType value.
std::string KnowledgeSprite(KnowledgeType type) { return "UI/Knowledge" + std::to_string(static_cast<int>(type)); }

// The label is not a raycast target, so it does not take pointer input meant for the button it
// lies on. Size and position go to the label's own rect, relative to the new child object.
TextEx* Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  return text;
}

// Adds an image without a sprite to the node and returns the component, so that callers can keep a
// handle and set the sprite later. Like Label, it stays out of raycasts.
platform::ui::Image* Picture(platform::ui::Node node, Color color) {
  node.AddImage({}, color);
  auto* image = node.Object().GetComponent<platform::ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// Slots hold positions in the comrade's knowledge list, not knowledge kinds, so two entries of the
// same kind are told apart here.
bool InSlot(const ComradeStatusData& comrade, int32_t index) {
  const auto& slots = comrade.EquipKnowledgeIndexList();
  return std::find(slots.begin(), slots.end(), index) != slots.end();
}

std::string ComradeName(const ComradeStatusData& data) {
  return Localization::GetText(LocalizeSheet::Comrade, static_cast<int32_t>(data.Type()));
}

}  // namespace

// Kinds count from 1 and the table from 0: value 1 reads element 0 and value 6 reads element 5.
// Value 0 gives -1 and value 7 gives 6, both outside the table, and get plain white, which leaves
// a sprite untinted.
Color KnowledgeColor(int32_t knowledgeType) {
  const int32_t i = knowledgeType - 1;
  return i >= 0 && i < 6 ? kKnowledgeColors[i] : Color{1, 1, 1, 1};
}

// ---- the frame ----

void ComradeDialogBase::Show(ComradeStatusData& data, const std::string& title) {
  // The pointer is kept, not a copy, so later clicks and the closing steps work on this same
  // comrade.
  statusData_ = &data;
  if (TextEx* text = titleText_.Get()) text->SetText(title);
  // Moves the dialog behind no sibling before it opens, whatever order the dialogs were created
  // in.
  GetGameObject().SetAsLastSibling();
  BaseDialog::OpenDialog();
}

// ---- one entry ----

KnowledgeSelectButton* KnowledgeSelectButton::Create(const std::string& name, GameObject* parent) {
  // The parts have to exist before SetData runs. SetData skips any part whose handle is empty, so
  // without this step the entry would stay blank without an error.
  auto* button = CommonButton::Create<KnowledgeSelectButton>(name, parent);
  button->BuildParts();
  return button;
}

void KnowledgeSelectButton::BuildParts() {
  if (platform::ui::Image* back = ButtonBackImage()) back->GetRectTransform().SetSizeDelta({760, 120});
  GameObject& go = GetGameObject();
  platform::ui::Node root(go);
  // The picture starts white and without a sprite; SetData gives it both sprite and tint once the
  // kind is known.
  typeImage_ = Picture(root.Child("TypeImage").Box({80, 80}, {-320, 0}), {1, 1, 1, 1});
  descriptionText_ = Label(go, "DescriptionText", {520, 100}, {20, 0}, 24);
  // Written on the entry's light back.
  descriptionText_->SetColor(Kit::Theme::Current().ink);
  // The frame covers the whole entry, but its colour has an alpha of 0.35, so the content shows
  // through. ButtonUpdate switches it.
  platform::ui::Node frame = root.Child("EquipFrame").Fill();
  Picture(frame, {1, 0.85f, 0.3f, 0.35f});
  equipFrame_ = &frame.Object();
  setNowText_ = Label(go, "SetNowText", {160, 40}, {290, 30}, 22);
  setNowText_->SetColor(Kit::Theme::Current().ink);
  // The badge and the unlock text below are children of this overlay, so they appear and vanish
  // with it and need no switching of their own when the entry opens. The badge sits at the same
  // place as the kind's picture, x -320.
  platform::ui::Node black = root.Child("BlackOverlay").Fill();
  Picture(black, {0, 0, 0, 0.7f});
  blackOverlay_ = &black.Object();
  evolutionText_ = Label(black.Object(), "EvolutionText", {80, 60}, {-320, 0}, 36);
  unlockTermText_ = Label(black.Object(), "UnlockTermText", {500, 60}, {40, 0}, 26);
}

// Binds the button to one entry and redraws all of it. The index serves twice: it is the position
// in the comrade's list and also the evolution count that the entry needs.
void KnowledgeSelectButton::SetData(ComradeStatusData& comrade, int32_t index, bool isForceOpne) {
  comradeStatusData_ = &comrade;
  index_ = index;
  const auto& list = comrade.KnowledgeStatusDataList();
  // An index outside the list gives a null entry. The rest of the method then shows kind None and
  // an empty description, and ButtonUpdate disables the button.
  statusData_ = index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
  // With an evolution count of 2, entries 0, 1 and 2 are open and entry 3 is locked, provided that
  // the comrade itself is open. The force flag overrides both conditions.
  isOpen_ = (comrade.EvolutionCount() >= index && comrade.IsOpen()) || isForceOpne;
  const KnowledgeType type = statusData_ != nullptr ? statusData_->GetKnowledgeType() : KnowledgeType::None;
  if (platform::ui::Image* image = typeImage_.Get()) {
    image->SetSprite(KnowledgeSprite(type));
    image->SetColor(KnowledgeColor(static_cast<int32_t>(type)));
  }
  SetText(Localization::GetText(LocalizeSheet::Define, "Knowledge", static_cast<int32_t>(type)));
  // Innocence entries work without a slot, so they get another wording than slotted ones. Only the
  // text is chosen here; ButtonUpdate decides whether it shows.
  if (TextEx* now = setNowText_.Get())
    now->SetText(type == KnowledgeType::Innocence ? ScriptLocalization::Common::OperationNow()
                                                  : ScriptLocalization::Common::SetNow());
  if (TextEx* text = descriptionText_.Get()) text->SetRichText(statusData_ != nullptr ? statusData_->GetSkillText() : "");
  if (GameObject* black = blackOverlay_.Get()) black->SetActive(!isOpen_);
  if (TextEx* badge = evolutionText_.Get()) {
    // Entry 0 needs no evolution, so it carries no number. For the others the number is the
    // evolution count that opens them.
    badge->GetGameObject().SetActive(index > 0);
    badge->SetText(std::to_string(index));
  }
  // Entries above 0 show the release text beside their number. Entry 0 opens with the comrade
  // itself, so it shows a lock sprite and a request text with the word for getting the comrade put
  // into it.
  if (TextEx* term = unlockTermText_.Get())
    term->SetRichText(index > 0 ? ScriptLocalization::Common::Release()
                                : Define::GetSpriteTag(SpriteTagType::Lock) +
                                      Define::AssetBundle::Format(ScriptLocalization::Common::ReleaseRequest(),
                                                                  ScriptLocalization::Common::Get()));
  // Has to come last, because it reads the entry, index and open state stored above.
  ButtonUpdate();
}

// Recomputes what depends on the slots and on whether the entry is in effect, without touching
// texts or pictures. The dialog calls it after each click, since filling or freeing a slot changes
// what the other buttons may do.
void KnowledgeSelectButton::ButtonUpdate() {
  const bool innocence = statusData_ != nullptr && statusData_->GetKnowledgeType() == KnowledgeType::Innocence;
  const bool slotted = comradeStatusData_ != nullptr && InSlot(*comradeStatusData_, index_);
  // A slotted entry stays enabled even when the slots are full, because clicking it is how it is
  // taken out. With full slots the unslotted ones are disabled until one is freed. Innocence
  // entries cannot be chosen at all.
  SetIsEnable(statusData_ != nullptr && isOpen_ && !innocence &&
              (slotted || (comradeStatusData_ != nullptr && !comradeStatusData_->IsMaxSelectKnowledge())));
  if (TextEx* now = setNowText_.Get()) now->GetGameObject().SetActive(statusData_ != nullptr && statusData_->IsValidity());
  // An innocence entry gets no frame, as it is marked by its gold back instead; a locked one gets
  // none even if its index is in a slot.
  if (GameObject* frame = equipFrame_.Get()) frame->SetActive(slotted && isOpen_ && !innocence);
  if (platform::ui::Image* back = ButtonBackImage())
    back->SetColor(innocence ? Color{0.95f, 0.8f, 0.3f, 1} : Color{0.92f, 0.92f, 0.96f, 1});
}

// Goes through the virtual SetData, so a derived entry redraws its own mark too. It passes false
// for the force flag, so the open state afterwards follows the comrade's evolution count. Before
// the first SetData it does nothing.
void KnowledgeSelectButton::Reflesh() {
  if (comradeStatusData_ != nullptr) SetData(*comradeStatusData_, index_, false);
}

// Reads the object's own active flag, so the answer does not depend on whether the surrounding
// dialog is shown.
bool KnowledgeSelectButton::IsEquipFrame() const { return equipFrame_.Get() != nullptr && equipFrame_->ActiveSelf(); }
bool KnowledgeSelectButton::IsSetNowText() const {
  return setNowText_.Get() != nullptr && setNowText_->GetGameObject().ActiveSelf();
}
bool KnowledgeSelectButton::IsLockOverlay() const { return blackOverlay_.Get() != nullptr && blackOverlay_->ActiveSelf(); }

// Hides the base class's Create of the same name, which would make a plain entry without the mark.
// The mark is added after the shared parts.
EquipKnowledgeButton* EquipKnowledgeButton::Create(const std::string& name, GameObject* parent) {
  auto* button = CommonButton::Create<EquipKnowledgeButton>(name, parent);
  button->BuildParts();
  platform::ui::Node mark = platform::ui::Node(button->GetGameObject()).Child("NoEquipOverlap").Fill();
  Picture(mark, {0.2f, 0.2f, 0.25f, 0.45f});
  button->noEquipOverlapImage_ = &mark.Object();
  return button;
}

void EquipKnowledgeButton::SetData(ComradeStatusData& comrade, int32_t index, bool isForceOpne) {
  // The base call comes first because the mark's condition reads the entry and open state that it
  // stores.
  KnowledgeSelectButton::SetData(comrade, index, isForceOpne);
  if (GameObject* mark = noEquipOverlapImage_.Get())
    mark->SetActive(statusData_ != nullptr && !statusData_->IsValidity() && isOpen_);
}

// ---- the selection dialog ----

void KnowledgeSelectDialog::EquipKnowledgeData::SetActive(bool active) const {
  // Const because only the object behind the handle changes, not this struct. An empty handle is
  // skipped.
  if (GameObject* go = root.Get()) go->SetActive(active);
}

KnowledgeSelectDialog* KnowledgeSelectDialog::Create(GameObject* parent) {
  // Build returns the dialog inactive, so its parts are put together unseen and first appear when
  // it is opened.
  auto* dialog = Build<KnowledgeSelectDialog>(parent, "KnowledgeSelectDialog", {900, 1500});
  dialog->BuildParts();
  return dialog;
}

void KnowledgeSelectDialog::BuildParts() {
  GameObject* body = Body();
  // Without a body the handles stay empty, and the methods that use them test for that.
  if (body == nullptr) return;
  platform::ui::Node root(*body);
  for (int k = 0; k < SlotCount; ++k) {
    EquipKnowledgeData& slot = equipKnowledgeDataList_[static_cast<size_t>(k)];
    // Placed from the body's top centre: slot 0 gets x = -100 and slot 1 gets x = 100, so two
    // views 160 wide leave a gap of 40.
    platform::ui::Node view = root.Child("EquipKnowledge" + std::to_string(k))
                                  .Box({160, 160}, {-100.0f + 200.0f * static_cast<float>(k), -100}, {0.5f, 1});
    slot.root = &view.Object();
    slot.backImage = Picture(view.Child("Back").Fill(), {1, 1, 1, 1});
    platform::ui::Node plus = view.Child("Plus").Box({60, 60});
    Picture(plus, {0.6f, 0.6f, 0.7f, 1});
    slot.plusImage = &plus.Object();
    platform::ui::Node lock = view.Child("Lock").Box({60, 60});
    Picture(lock, {0.1f, 0.1f, 0.12f, 1});
    lock.Active(false);
    slot.lockImage = &lock.Object();
    slot.iconImage = Picture(view.Child("Icon").Box({120, 120}), {1, 1, 1, 1});
    platform::ui::Node animated = view.Child("AnimationIcon").Box({120, 120});
    // A separate image plays the animation, so that the still icon keeps its own sprite and active
    // state while the other one moves. Both start hidden, which leaves just the plus of an empty
    // slot.
    slot.animationIconImage = Picture(animated, {1, 1, 1, 1});
    animated.AddAnimator(SlotController);
    slot.iconAnimator = animated.Object().GetComponent<platform::ui::Animator>();
    animated.Active(false);
    slot.iconImage->GetGameObject().SetActive(false);
  }
  platform::ui::Node icons = root.Child("InnocenceIcons").Box({400, 60}, {0, -230}, {0.5f, 1});
  icons.Row(10);
  innocenceIconParent_ = &icons.Object();
  // OpenDialog adds further icons with the same size and colour when more innocence entries are in
  // effect, so changes here belong there too.
  platform::ui::Node first = icons.Child("InnocenceIcon").Prefer(50, 50);
  Picture(first, KnowledgeColor(static_cast<int32_t>(KnowledgeType::Innocence)));
  innocenceIconList_.emplace_back(&first.Object());
  platform::ui::Node innocence = root.Child("InnocenceButtons").Box({780, 140}, {0, -340}, {0.5f, 1});
  innocence.Column(10);
  innocenceButtonParent_ = &innocence.Object();
  // The height holds five entries: 5 times 104 plus four gaps of 10 makes 560. Changing the gap,
  // the entry height or this box means changing the others.
  platform::ui::Node other = root.Child("OtherButtons").Box({780, 560}, {0, -700}, {0.5f, 1});
  other.Column(10);
  otherButtonParent_ = &other.Object();
  CommonButton* ok = CommonButton::Create("OkButton", body);
  if (platform::ui::Image* back = ok->ButtonBackImage()) {
    // Both anchors at the bottom centre keep the button a fixed distance from the body's lower
    // edge, whatever the body's height.
    back->GetRectTransform().SetAnchorMin({0.5f, 0});
    back->GetRectTransform().SetAnchorMax({0.5f, 0});
    back->GetRectTransform().SetSizeDelta({280, 100});
    back->GetRectTransform().SetAnchoredPosition({0, 70});
  }
  ok->SetText("OK");
  ok->SetClick([this] { OnOk(); });
  okButton_ = ok;
}

void KnowledgeSelectDialog::PlaySe(SeDefine se) {
  // A player set through SetSePlayer replaces the normal sound output completely.
  if (playSe_) playSe_(se);
  else PlayUISound(se);
}

// Prepares everything for one comrade and shows the dialog last. Buttons and innocence icons are
// reused between openings; new ones are made only when there are too few.
void KnowledgeSelectDialog::OpenDialog(ComradeStatusData& comrade) {
  statusData_ = &comrade;
  // A copy, because clicks change the comrade's list directly and OnClickCloseButton needs the
  // earlier state to put back.
  lastIndexList_ = comrade.EquipKnowledgeIndexList();
  // Inactive means free in the pool search below, so the buttons of the last opening must be
  // switched off first. Otherwise they would count as taken and each opening would create new
  // ones.
  for (KnowledgeSelectButton* button : totalSelectButtonList_) button->GetGameObject().SetActive(false);
  totalSelectButtonList_.clear();
  const auto& entries = comrade.KnowledgeStatusDataList();
  size_t innocenceCount = 0, otherCount = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool innocence = entries[i]->GetKnowledgeType() == KnowledgeType::Innocence;
    (innocence ? innocenceCount : otherCount)++;
    // Each kind of entry has its own pool, because a button's parent is fixed when it is created
    // and the two kinds sit in different areas.
    auto& pool = innocence ? innocenceSelectButtonList_ : selectButtonList_;
    GameObject* area = innocence ? innocenceButtonParent_.Get() : otherButtonParent_.Get();
    KnowledgeSelectButton* button = nullptr;
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
      if (KnowledgeSelectButton* b = it->Get(); b != nullptr && !b->GetGameObject().ActiveSelf()) {
        button = b;
        break;
      }
    if (button == nullptr) {
      button = KnowledgeSelectButton::Create("KnowledgeSelectButton" + std::to_string(pool.size()), area);
      // The column layout takes its row size from this preferred size, which replaces the 120 set
      // in the button's own BuildParts for use in the dialog.
      if (platform::ui::Image* back = button->ButtonBackImage())
        platform::ui::Node(back->GetGameObject()).Prefer(760, kDialogEntryHeight);
      pool.emplace_back(button);
    }
    totalSelectButtonList_.push_back(button);
    // Pooled buttons change entries between openings; the name follows the entry.
    button->GetGameObject().SetName("KnowledgeSelectButton" + std::to_string(i));
    button->GetGameObject().SetActive(true);
    // The pool is searched from its end, so reused buttons turn up in reverse: with three free
    // ones, entry 0 takes the third. Moving each to the end of its area as it is filled puts the
    // rows back in entry order.
    button->GetGameObject().SetAsLastSibling();
    button->SetData(comrade, static_cast<int32_t>(i), false);
    button->SetClick([this, button] { OnClickButton(*button); });
  }
  if (GameObject* area = innocenceButtonParent_.Get()) area->SetActive(innocenceCount > 0);
  if (GameObject* area = otherButtonParent_.Get()) area->SetActive(otherCount > 0);
  // There are no more slot views than selectable entries: with one such entry only the first view
  // shows, with none both are hidden.
  for (size_t k = 0; k < equipKnowledgeDataList_.size(); ++k) equipKnowledgeDataList_[k].SetActive(k < otherCount);
  size_t inEffect = 0;
  for (const auto& entry : entries)
    if (entry->GetKnowledgeType() == KnowledgeType::Innocence && entry->IsValidity()) ++inEffect;
  // The list grows to the largest number needed so far and is not cut back. With three in effect
  // after an opening with one, two are added; a later opening with one hides the surplus.
  while (innocenceIconList_.size() < inEffect) {
    platform::ui::Node copy = platform::ui::Node::Under(innocenceIconParent_.Get(), "InnocenceIcon").Prefer(50, 50);
    Picture(copy, KnowledgeColor(static_cast<int32_t>(KnowledgeType::Innocence)));
    innocenceIconList_.emplace_back(&copy.Object());
  }
  for (size_t k = 0; k < innocenceIconList_.size(); ++k)
    if (GameObject* icon = innocenceIconList_[k].Get()) icon->SetActive(k < inEffect);
  if (GameObject* parent = innocenceIconParent_.Get()) parent->SetActive(inEffect > 0);
  // Without animation all views are redrawn, even where the index is unchanged. This matters here
  // because the same index may now mean another comrade's entry.
  SetEquipIcon(false);
  Show(comrade, ComradeName(comrade));
}

// A click toggles the entry. Whether a new one fits is left to AddKnowledgeIndex, and a refusal
// only gives the beep.
void KnowledgeSelectDialog::OnClickButton(KnowledgeSelectButton& button) {
  if (statusData_ == nullptr) return;
  if (InSlot(*statusData_, button.Index())) {
    statusData_->RemoveKnowledgeIndex(button.Index());
    PlaySe(SeDefine::CommonButtonBeep);
  } else if (statusData_->AddKnowledgeIndex(button.Index())) {
    PlaySe(SeDefine::KnowledgeSelect);
  } else {
    PlaySe(SeDefine::CommonButtonBeep);
  }
  SetEquipIcon(true);
  // The innocence buttons are left out, since their state does not depend on the slots.
  for (auto& handle : selectButtonList_)
    if (KnowledgeSelectButton* b = handle.Get()) b->ButtonUpdate();
}

void KnowledgeSelectDialog::SetEquipIcon(bool isAnimation) {
  if (statusData_ == nullptr) return;
  const auto& slots = statusData_->EquipKnowledgeIndexList();
  for (size_t k = 0; k < equipKnowledgeDataList_.size(); ++k) {
    // Views past the end of the slot list count as empty: with one index in the list, the second
    // view gets NoneSelect.
    const int32_t index = k < slots.size() ? slots[k] : ComradeStatusData::NoneSelect;
    EquipKnowledgeData& view = equipKnowledgeDataList_[k];
    // Only views that changed are animated, so choosing a second entry does not replay the first
    // one's animation.
    if (isAnimation && view.Index == index) continue;
    SetSprite(view, index, isAnimation);
  }
}

void KnowledgeSelectDialog::SetSprite(EquipKnowledgeData& slot, int32_t index, bool isAnimation) {
  // Only the empty marker is empty: entry 0 in a slot shows its picture too.
  const size_t count = statusData_ != nullptr ? statusData_->KnowledgeStatusDataList().size() : 0;
  const bool has = index != ComradeStatusData::NoneSelect && index >= 0 && static_cast<size_t>(index) < count;
  const KnowledgeType type =
      has ? statusData_->KnowledgeStatusDataList()[static_cast<size_t>(index)]->GetKnowledgeType() : KnowledgeType::None;
  SetSlotData(slot, index, has ? KnowledgeSprite(type) : std::string(), has, isAnimation);
  // The tint is set on the still and the moving image alike. For an empty slot it is left alone,
  // so the picture being removed keeps its colour while it animates out.
  if (has)
    for (auto* image : {slot.iconImage.Get(), slot.animationIconImage.Get()})
      if (image != nullptr) image->SetColor(KnowledgeColor(static_cast<int32_t>(type)));
}

void KnowledgeSelectDialog::SetSlotData(EquipKnowledgeData& slot, int32_t index, const std::string& sprite,
                                        bool hasSprite, bool isAnimation) {
  // Stored before any animation starts, because the ending of an earlier animation compares this
  // value with its own to see that it has been overtaken.
  slot.Index = index;
  if (platform::ui::Image* back = slot.backImage.Get()) back->SetColor({1, 1, 1, 1});
  if (GameObject* plus = slot.plusImage.Get()) plus->SetActive(true);
  if (GameObject* lock = slot.lockImage.Get()) lock->SetActive(false);
  platform::ui::Image* icon = slot.iconImage.Get();
  platform::ui::Image* animated = slot.animationIconImage.Get();
  platform::ui::Animator* animator = slot.iconAnimator.Get();
  // Pointer arithmetic gives the view's position, so the slot passed in must be an element of
  // equipKnowledgeDataList_ and not a copy. The coroutine takes this position instead of a
  // reference.
  const size_t k = static_cast<size_t>(&slot - equipKnowledgeDataList_.data());
  if (hasSprite) {
    // An inactive dialog falls through to the plain path, which shows the still icon at once.
    if (isAnimation && animated != nullptr && animator != nullptr && GetGameObject().ActiveInHierarchy()) {
      animated->SetSprite(sprite);
      animated->GetGameObject().SetActive(true);
      animator->Play(EquipKnowledgeData::AnimationSet, 0, 0);
      platform::async::StartCoroutine(*this, AfterSlotAnimation(k, index, true));
      return;
    }
    if (icon != nullptr) {
      icon->SetSprite(sprite);
      icon->GetGameObject().SetActive(true);
    }
    return;
  }
  // Read before the icon is hidden: the moving image needs the old picture to draw it out, as the
  // new state has none.
  const std::string previous = icon != nullptr ? icon->Sprite() : std::string();
  if (icon != nullptr) icon->GetGameObject().SetActive(false);
  if (isAnimation && animated != nullptr && animator != nullptr && GetGameObject().ActiveInHierarchy()) {
    animated->SetSprite(previous);
    animated->GetGameObject().SetActive(true);
    animator->Play(EquipKnowledgeData::AnimationRemove, 0, 0);
    platform::async::StartCoroutine(*this, AfterSlotAnimation(k, index, false));
  }
}

// Waits for the slot's animation and then settles the view: after a set the still icon takes over,
// after a removal nothing remains. The parameters are values, so they stay valid across the waits.
platform::async::Sequence KnowledgeSelectDialog::AfterSlotAnimation(size_t k, int32_t index, bool isSet) {
  const char* state = isSet ? EquipKnowledgeData::AnimationSet : EquipKnowledgeData::AnimationRemove;
  // Gives the animator a frame to enter the state that was just played. Tested at once, the name
  // might not match yet and the loop would end before the animation began.
  co_await platform::async::NextFrame();
  while (true) {
    // Fetched again on each pass, since the object may have gone during the wait.
    platform::ui::Animator* animator = equipKnowledgeDataList_[k].iconAnimator.Get();
    if (animator == nullptr) co_return;
    const platform::ui::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Ends when the state has run once, at a normalized time of 1, or when the animator has moved
    // to another state.
    if (!info.IsName(state) || info.normalizedTime >= 1) break;
    co_await platform::async::NextFrame();
  }
  EquipKnowledgeData& slot = equipKnowledgeDataList_[k];
  // A later change of this view has its own ending.
  if (slot.Index != index) co_return;
  if (platform::ui::Image* animated = slot.animationIconImage.Get()) {
    animated->GetGameObject().SetActive(false);
    if (isSet)
      if (platform::ui::Image* icon = slot.iconImage.Get()) {
        // Sprite and colour are copied before the still icon is shown, so the change from the
        // moving image to it is not visible as a change of picture.
        icon->SetSprite(animated->Sprite());
        icon->SetColor(animated->GetColor());
        icon->GetGameObject().SetActive(true);
      }
  }
}

void KnowledgeSelectDialog::OnOk() {
  if (onOkButton_) onOkButton_();
  // Calls the base version on purpose. The dialog's own CloseDialog would run FollowUps and with
  // it the callback a second time.
  BaseDialog::CloseDialog();
  if (statusData_ != nullptr) statusData_->SortKnowledgeIndex();
}

void KnowledgeSelectDialog::OnClickCloseButton() {
  BaseDialog::CloseDialog();
  // Undoes all clicks since opening by writing the copy back. The OK callback is not called, as
  // the slots end up as they were.
  if (statusData_ != nullptr) statusData_->SetKnowledgeIndex(lastIndexList_);
}

void KnowledgeSelectDialog::FollowUps() {
  // Sorted before the callback, so whatever the callback redraws sees the final order.
  if (statusData_ != nullptr) statusData_->SortKnowledgeIndex();
  if (onOkButton_) onOkButton_();
}

void KnowledgeSelectDialog::CloseDialog() {
  // Closing a dialog that is already closed must not sort or call back again, for instance when
  // the tab closes after OK.
  if (!IsOpen()) return;
  // The changes stay; the tab is brought in line with them as after OK.
  BaseDialog::CloseDialog();
  FollowUps();
}

// ---- the comrade's knowledge icon ----

ComradeKnowledgeIcon* ComradeKnowledgeIcon::Create(const std::string& name, GameObject* parent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, name);
  root.Size({120, 150});
  auto* icon = root.Object().AddComponent<ComradeKnowledgeIcon>();
  icon->comradeIcon_ = ComradeIcon::Create("ComradeIcon", &root.Object());
  platform::ui::Node group = root.Child("Knowledge").Box({120, 30}, {0, -60});
  icon->knowledgeGroup_ = &group.Object();
  // The two pictures are centred at x = -16 and x = 16; at 26 wide they leave a gap of 6.
  for (size_t k = 0; k < icon->knowledgeImages_.size(); ++k)
    icon->knowledgeImages_[k] =
        Picture(group.Child("Knowledge" + std::to_string(k)).Box({26, 26}, {-16.0f + 32.0f * static_cast<float>(k), 0}),
                {1, 1, 1, 1});
  return icon;
}

void ComradeKnowledgeIcon::Initialize(CostumeStatusController& costumeStatusController) {
  if (ComradeIcon* icon = comradeIcon_.Get()) icon->Initialize(costumeStatusController);
}

ComradeStatusData* ComradeKnowledgeIcon::StatusData() const {
  // The comrade is kept by the inner icon alone, so there is no second pointer that could differ
  // from it.
  ComradeIcon* icon = comradeIcon_.Get();
  return icon != nullptr ? icon->StatusData() : nullptr;
}

void ComradeKnowledgeIcon::SetData(ComradeStatusData& comrade) {
  if (ComradeIcon* icon = comradeIcon_.Get()) icon->SetData(comrade);
  GameObject* group = knowledgeGroup_.Get();
  if (group == nullptr) return;
  group->SetActive(comrade.IsOpen());
  // For a comrade that is not open the whole group is hidden, so its pictures can keep their old
  // content until the next SetData.
  if (!comrade.IsOpen()) return;
  const auto& selected = comrade.SelectKnowledgeStatusDataList();
  for (size_t k = 0; k < knowledgeImages_.size(); ++k) {
    platform::ui::Image* image = knowledgeImages_[k].Get();
    if (image == nullptr) continue;
    // A short list and a null entry both mean an empty slot, whose picture is hidden.
    const bool has = k < selected.size() && selected[k] != nullptr;
    image->GetGameObject().SetActive(has);
    if (!has) continue;
    image->SetSprite(KnowledgeSprite(selected[k]->GetKnowledgeType()));
    image->SetColor(KnowledgeColor(static_cast<int32_t>(selected[k]->GetKnowledgeType())));
  }
}

}  // namespace Orvane

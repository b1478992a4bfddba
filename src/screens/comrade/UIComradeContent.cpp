/*
 * Runs the comrade screen: one selected comrade with figure, numbers and action buttons, and a
 * grid of icon buttons to select another. Create builds the views, and Initialize must follow to
 * connect them to the player's data and make the first selection. SetComradeData is the centre: it
 * moves the listeners to the new comrade and ends in UpdateComradeData, which redraws the numbers
 * and button states. Release and LevelUp pay first, change the comrade, then refresh the same
 * views. Callbacks hold a handle to the content, so one that fires after its end does nothing.
 */
#include "screens/comrade/UIComradeContent.h"

#include <algorithm>
#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
// Figure tint while the selected comrade is not open; kWhite replaces it once it is.
constexpr Color kBlack{0, 0, 0, 1};
// The count texts' kinds, in the order they are laid out.
constexpr KnowledgeType kCountKinds[UIComradeContent::KnowledgeKinds] = {
    KnowledgeType::Fire, KnowledgeType::Water, KnowledgeType::Wind,
    KnowledgeType::Light, KnowledgeType::Dark, KnowledgeType::Innocence};
// Must follow the order of kCountKinds: the labels are named from this list and filled from the
// other by the same index.
constexpr const char* kCountNames[UIComradeContent::KnowledgeKinds] = {"Fire", "Water", "Wind",
                                                                      "Light", "Dark", "Innocence"};

TextEx* Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  return text;
}

template <typename T>
T* Place(T* button, Vector2 size, Vector2 at, const std::string& caption) {
  // Size and place go to the back image rather than to the button's own object; a button without
  // one just gets its caption.
  if (platform::ui::Image* back = button->ButtonBackImage()) {
    back->GetRectTransform().SetSizeDelta(size);
    back->GetRectTransform().SetAnchoredPosition(at);
  }
  button->SetText(caption);
  return button;
}

bool Enough(const ItemStatusData* item, const Utility::NumeralEx& cost) {
  // A missing item counts as not enough, and an amount equal to the cost is enough.
  return item != nullptr && Utility::NumeralEx(item->Quantity()) >= cost;
}

std::string ReleaseText(ReleaseRequestType type, float value) {
  return MainGame::MainGameDefine::GetReleaseText(type, value, true, true);
}

template <typename T>
void SetActive(const Handle<T>& h, bool active) {
  // An empty handle is passed over. A game object is switched directly, a component through the
  // object it sits on.
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, GameObject>) c->SetActive(active);
    else c->GetGameObject().SetActive(active);
  }
}

}  // namespace

// The returned content has views but no data yet; Initialize has to run before it can show a
// comrade.
UIComradeContent* UIComradeContent::Create(GameObject* parent, NoticeDialog* noticeDialog, GameObject* directionParent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "ComradeContent");
  root.Fill();
  auto* content = root.Object().AddComponent<UIComradeContent>();
  content->BuildViews(noticeDialog, directionParent);
  return content;
}

void UIComradeContent::BuildViews(NoticeDialog* noticeDialog, GameObject* directionParent) {
  noticeDialog_ = noticeDialog;
  GameObject& go = GetGameObject();
  platform::ui::Node root(go);
  // The figure with its sparkle and the transparent button over it.
  platform::ui::Node figureRoot = root.Child("FigureRoot").Box({360, 360}, {0, 560 - AnimationDefaultPosition});
  // The root is lowered by AnimationDefaultPosition and the figure raised by it, so the two cancel
  // and the figure rests at 560, level with its button. SetComradeData later moves the inner
  // object alone.
  platform::ui::Node figure = figureRoot.Child("ComradeAnimation").Box({360, 360}, {0, AnimationDefaultPosition});
  auto* graphic = figure.Object().AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRaycastTarget(false);
  auto* rig = figure.Object().AddComponent<CharacterRigGraphic>();
  rig->SetRigGraphic(graphic);
  platform::ui::Node shadow = root.Child("Shadow").Box({200, 40}, {0, 420}).AddImage({}, {0, 0, 0, 0.3f});
  shadow.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  // The rig keeps the shadow because the costume callback in SetComradeData reads its width to
  // size the sparkle.
  rig->SetShadow(shadow.Object().GetComponent<platform::ui::Image>());
  comradeAnimation_ = rig;
  platform::ui::Node effect = root.Child("ReinforceEffect").Box({240, 240}, {0, 520}).AddRig(ReinforceEffectRig);
  reinforceEffect_ = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  if (platform::rig::SkeletonGraphic* e = reinforceEffect_.Get()) e->SetRaycastTarget(false);
  // A fully transparent image serves as the touch area, since figure, shadow and sparkle all let
  // touches through.
  platform::ui::Node over = root.Child("FigureButton").Box({360, 360}, {0, 560}).AddImage({}, {0, 0, 0, 0});
  over.AddButton([this] { OnClickFigure(); });
  figureButton_ = over.Object().GetComponent<platform::ui::Button>();

  // The numbers of the selected comrade.
  nameText_ = Label(go, "NameText", {600, 70}, {0, 360}, 48);
  levelText_ = Label(go, "LevelText", {300, 60}, {-250, 290}, 36);
  platform::ui::Node badge = root.Child("EvolutionBadge").Box({70, 70}, {280, 360}).AddImage({}, {0.95f, 0.75f, 0.2f, 1});
  badge.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  evolutionBadge_ = &badge.Object();
  evolutionText_ = Label(badge.Object(), "EvolutionText", {70, 70}, {0, 0}, 36);
  attackText_ = Label(go, "AttackText", {300, 60}, {0, 290}, 36);
  attackSpeedText_ = Label(go, "AttackSpeedText", {300, 60}, {280, 290}, 36);
  // Six columns 150 apart, centred on zero: index 0 sits at -375 and index 5 at 375.
  for (int i = 0; i < KnowledgeKinds; ++i)
    knowledgeCountTexts_[static_cast<size_t>(i)] =
        Label(go, std::string("KnowledgeCount") + kCountNames[i], {150, 50},
              {-375.0f + 150.0f * static_cast<float>(i), 220}, 30);
  goldText_ = Label(go, "GoldText", {400, 50}, {-260, 150}, 32);
  matatabiText_ = Label(go, "MatatabiText", {400, 50}, {260, 150}, 32);
  releaseCostText_ = Label(go, "ReleaseCostText", {400, 50}, {-260, 100}, 32);
  levelUpCostText_ = Label(go, "LevelUpCostText", {400, 50}, {260, 100}, 32);
  openTermText_ = Label(go, "OpenTermText", {900, 80}, {0, 40}, 28);
  levelUpLockText_ = Label(go, "LevelUpLockText", {900, 80}, {0, -40}, 28);

  // The action buttons.
  releaseButton_ = Place(SelectStatusButton::Create("ReleaseButton", &go), {300, 110}, {-190, -140}, "Release");
  // Shares its place with the release button; UiUpdate shows one or the other, depending on
  // whether the comrade is open.
  levelUpButton_ = Place(SelectStatusButton::Create("LevelUpButton", &go), {300, 110}, {-190, -140}, "Level up");
  evolutionButton_ = Place(SelectStatusButton::Create("EvolutionButton", &go), {300, 110}, {190, -140}, "Evolution");
  changeKnowledgeButton_ =
      Place(SelectStatusButton::Create("ChangeKnowledgeButton", &go), {300, 90}, {-190, -270}, "Knowledge");
  profileButton_ = Place(CommonButton::Create("ProfileButton", &go), {300, 90}, {190, -270}, "Profile");

  // The icon buttons, twelve in two rows; the on-screen order is the siblings' order.
  // The entries of the selected comrade, small, for display.
  constexpr float kEntryScale = 0.4f;
  // Three to a row: index 4 falls in column 1 of row 1, so it lands at x 0 and y -415.
  for (int i = 0; i < KnowledgeKinds; ++i) {
    KnowledgeSelectButton* entry = KnowledgeSelectButton::Create("KnowledgeButton" + std::to_string(i), &go);
    if (platform::ui::Image* back = entry->ButtonBackImage()) {
      back->GetRectTransform().SetAnchoredPosition(
          {-320.0f + 320.0f * static_cast<float>(i % 3), -360.0f - 55.0f * static_cast<float>(i / 3)});
      back->GetGameObject().GetTransform().SetLocalScale({kEntryScale, kEntryScale, 1});
    }
    entry->SetIsEnable(false);
    knowledgeButtons_.emplace_back(entry);
  }

  platform::ui::Node grid = root.Child("ComradeIconButtonList").Box({1020, 320}, {0, -600});
  grid.Grid({ComradeIconButton::Side, ComradeIconButton::Side}, {20, 20}, 6);
  // Stays empty until Initialize adds a button for each comrade.
  iconGrid_ = &grid.Object();

  noticeIcon_ = NoticeIcon::Create("NoticeIcon", &go);
  if (NoticeIcon* icon = noticeIcon_.Get()) icon->GetGameObject().SetActive(false);

  // The dialogs and the reveal over everything.
  knowledgeSelectDialog_ = KnowledgeSelectDialog::Create(&go);
  comradeProfileDialog_ = ProfileDialog::Create(&go);
  comradeEvolutionDialog_ = ComradeEvolutionDialog::Create(&go);
  // With a parent of its own the reveal can outlast this content being switched off; under the
  // fallback it would be hidden along with it.
  getComradeAnimation_ = GetComradeAnimation2::Create(directionParent != nullptr ? directionParent : &go);
}

// Turns hold time into level-up tries, doubling with each whole unit up to MaxHoldAttempts. With
// high speed on, 0.9 gives 1, 1.5 gives 2 and 3.2 gives 8, unless the cap is lower.
int UIComradeContent::HoldAttempts(float holdTimer, bool isHighSpeed) {
  if (!isHighSpeed || holdTimer < 1) return 1;
  const float whole = std::floor(holdTimer);
  // Long holds are answered before the shift below, so its distance stays at 4 or less however
  // long the button is held.
  if (whole >= 5) return MaxHoldAttempts;
  return std::min(MaxHoldAttempts, 1 << static_cast<int>(whole));
}

// Connects the built views to the player's data. The controllers and status objects are kept as
// plain pointers, so they must outlive this content. Listeners are added to them here and not
// taken off again, so call it once per content.
void UIComradeContent::Initialize(PlayerDataManager& playerDataManager, MoveUIIconController* kizunaPointIconController,
                                  StartQuest onStartQuest, GotoShop gotoShop) {
  comradeStatusController_ = &playerDataManager.GetComradeStatusController();
  costumeStatusController_ = &playerDataManager.GetCostumeStatusController();
  goldStatusData_ = playerDataManager.GetItemStatusController().GoldStatusData();
  matatabiStatusData_ = playerDataManager.GetItemStatusController().MatatabiStatusData();
  userStatusManager_ = &playerDataManager.GetUserStatusManager();
  kizunaPointIconController_ = kizunaPointIconController;
  gotoShop_ = std::move(gotoShop);
  // Lambdas capture this handle instead of the bare pointer, because the data objects they are
  // attached to may live longer than the screen.
  const Handle<UIComradeContent> self(this);
  if (goldStatusData_ != nullptr)
    goldStatusData_->OnChangeGameQuantityCallback.Add([self] {
      if (UIComradeContent* c = self.Get()) c->GoldUpdate();
    });
  if (matatabiStatusData_ != nullptr)
    matatabiStatusData_->OnChangeGameQuantityCallback.Add([self] {
      if (UIComradeContent* c = self.Get()) {
        c->MatatabiUpdate();
        c->UpdateNoticeIcon();
      }
    });

  // One button per comrade, in the controller's order.
  comradeIconButtonList_.clear();
  iconButtons_.clear();
  auto& comrades = comradeStatusController_->ComradeStatusDataList();
  for (size_t i = 0; i < comrades.size(); ++i) {
    // The buttons and the selection keep this element's address, so the controller's list must not
    // move its elements while the screen exists.
    ComradeStatusData& data = comrades[i];
    // Unlocking changes which end of the grid a comrade belongs to, so the order is worked out
    // anew.
    data.OnUnlockCallback.Add([self] {
      if (UIComradeContent* c = self.Get()) c->SortingComradeButton();
    });
    ComradeIconButton* button = ComradeIconButton::Create("ComradeIconButton" + std::to_string(data.Id()), iconGrid_.Get());
    if (goldStatusData_ != nullptr && matatabiStatusData_ != nullptr)
      button->Initialize(*costumeStatusController_, data, *goldStatusData_, *matatabiStatusData_);
    ComradeStatusData* target = &data;
    button->SetClick([self, target] {
      if (UIComradeContent* c = self.Get()) c->SetComradeData(*target);
    });
    button->Select(false);
    // This list is sorted below and used for lookups and layout, while iconButtons_ keeps the
    // creation order.
    comradeIconButtonList_.push_back(button);
    iconButtons_.emplace_back(button);
  }
  // Ids up to 6 first, then the rest, each group by id descending.
  std::stable_sort(comradeIconButtonList_.begin(), comradeIconButtonList_.end(),
                   [](const ComradeIconButton* a, const ComradeIconButton* b) {
                     // Ids 1 to 12 come out as 6, 5, 4, 3, 2, 1 and then 12, 11, 10, 9, 8, 7.
                     const int32_t ia = a->StatusData()->Id(), ib = b->StatusData()->Id();
                     const bool ga = ia > 6, gb = ib > 6;
                     if (ga != gb) return !ga;
                     return ia > ib;
                   });
  // Sorting the list moves nothing on screen; this call carries the order over to the siblings.
  SortingComradeButton();

  if (SelectStatusButton* release = releaseButton_.Get()) release->SetClick([self] {
      if (UIComradeContent* c = self.Get()) c->Release();
    });
  if (SelectStatusButton* levelUp = levelUpButton_.Get()) {
    levelUp->SetClick([self] {
      if (UIComradeContent* c = self.Get()) c->OnClickLevelUp();
    });
    levelUp->SetPress(
        [self] {
          if (UIComradeContent* c = self.Get()) c->OnPressLevelUp();
        },
        true,
        [self] {
          // Clearing the hold time makes the next hold start again from a single try.
          if (UIComradeContent* c = self.Get()) c->levelUpButtonPressTime_ = 0;
        });
  }
  if (SelectStatusButton* knowledge = changeKnowledgeButton_.Get()) knowledge->SetClick([self] {
      UIComradeContent* c = self.Get();
      // The selection is read when the button is clicked, so the handler does not need renewing
      // when another comrade is chosen.
      if (c == nullptr || c->selectStatusData_ == nullptr) return;
      if (KnowledgeSelectDialog* d = c->knowledgeSelectDialog_.Get()) d->OpenDialog(*c->selectStatusData_);
    });
  if (CommonButton* profile = profileButton_.Get()) profile->SetClick([self] {
      UIComradeContent* c = self.Get();
      if (c == nullptr || c->selectStatusData_ == nullptr) return;
      if (ProfileDialog* d = c->comradeProfileDialog_.Get()) d->OpenDialog(*c->selectStatusData_);
    });
  if (SelectStatusButton* evolution = evolutionButton_.Get()) evolution->SetClick([self] {
      if (UIComradeContent* c = self.Get()) c->OpenComradeEvolutionDialog();
    });

  if (CharacterRigGraphic* figure = comradeAnimation_.Get()) figure->Initialize(*costumeStatusController_);
  ReincarnationController& reincarnation = playerDataManager.GetReincarnationController();
  if (GetComradeAnimation2* direction = getComradeAnimation_.Get())
    direction->Initialize(*costumeStatusController_, reincarnation.IsReincarnation());
  if (KnowledgeSelectDialog* d = knowledgeSelectDialog_.Get()) d->Initialize([self] {
      UIComradeContent* c = self.Get();
      // Selecting the same comrade again redraws its numbers after a change of knowledge without
      // reloading the figure.
      if (c != nullptr && c->selectStatusData_ != nullptr) c->SetComradeData(*c->selectStatusData_);
    });
  if (ProfileDialog* d = comradeProfileDialog_.Get()) d->Initialize(*comradeStatusController_, *costumeStatusController_);
  // The dialog reports just an evolution count; the wrapper adds the comrade selected at that
  // moment and does nothing when no quest starter was given.
  if (ComradeEvolutionDialog* d = comradeEvolutionDialog_.Get())
    d->Initialize(*costumeStatusController_, reincarnation.ReincarnationCount(),
                  [self, onStartQuest = std::move(onStartQuest)](int32_t evolutionCount) {
                    UIComradeContent* c = self.Get();
                    if (c != nullptr && c->selectStatusData_ != nullptr && onStartQuest)
                      onStartQuest(*c->selectStatusData_, evolutionCount);
                  });

  // The first open comrade, else the first of all.
  ComradeStatusData* first = nullptr;
  for (ComradeStatusData& data : comrades)
    if (data.IsOpen()) {
      first = &data;
      break;
    }
  // With no comrades at all the selection stays null, and the update methods then return early.
  if (first == nullptr && !comrades.empty()) first = &comrades.front();
  if (first != nullptr) SetComradeData(*first);
  KnowledgeCountReflesh();
  comradeStatusController_->OnChangeKnowledge.Add([self] {
    if (UIComradeContent* c = self.Get()) c->KnowledgeCountReflesh();
  });

  if (platform::rig::SkeletonGraphic* e = reinforceEffect_.Get()) e->GetGameObject().SetActive(false);
  isLoopReinforceEffect_ = false;
  isAttackAnimation_ = false;
  UpdateNoticeIcon();
}

// Adds or removes the content's listeners on the selected comrade. Both directions work on
// selectStatusData_, so removal has to happen before that pointer changes and adding after it.
void UIComradeContent::WatchSelection(bool add) {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr) return;
  // The index ties an event to its entry in selectionListeners_: 0 is attack, 1 attack speed, 2
  // and 3 the changes that call for a full redraw. Reordering the events means reordering the
  // listeners too.
  Callbacks<>* events[4] = {&data->OnChangeAttackCallback, &data->OnChangeAttackSpeedCallback,
                            &data->OnChangeLevelLimitCallback, &data->OnChangeMatatabi};
  if (!add) {
    for (size_t i = 0; i < 4; ++i) events[i]->Remove(selectionListeners_[i]);
    // Forgetting the old entries keeps a later removal from using them on another comrade's
    // events.
    selectionListeners_ = {};
    return;
  }
  const Handle<UIComradeContent> self(this);
  selectionListeners_[0] = events[0]->Add([self] {
    if (UIComradeContent* c = self.Get(); c != nullptr && c->selectStatusData_ != nullptr)
      c->AttackReflesh(c->selectStatusData_->Attack());
  });
  selectionListeners_[1] = events[1]->Add([self] {
    if (UIComradeContent* c = self.Get()) c->AttackSpeedReflesh();
  });
  for (size_t i = 2; i < 4; ++i)
    selectionListeners_[i] = events[i]->Add([self] {
      if (UIComradeContent* c = self.Get()) c->UpdateComradeData();
    });
}

namespace {
// Compares addresses, not ids, so it finds a button only for the very object that button was set
// up with.
ComradeIconButton* FindButton(const std::vector<ComradeIconButton*>& list, const ComradeStatusData* data) {
  for (ComradeIconButton* b : list)
    if (b != nullptr && b->StatusData() == data) return b;
  return nullptr;
}
}  // namespace

// Makes a comrade the selected one, and doubles as the refresh for the one already selected.
// Listeners, button marks and texts are renewed either way; the figure is touched only when the
// comrade differs.
void UIComradeContent::SetComradeData(ComradeStatusData& data) {
  // Has to be read before selectStatusData_ is overwritten below, or it would be false every time.
  const bool changed = selectStatusData_ != &data;
  WatchSelection(false);
  // Unmarking comes before marking, so choosing the same comrade again leaves its button marked.
  if (ComradeIconButton* before = FindButton(comradeIconButtonList_, selectStatusData_)) before->Select(false);
  if (ComradeIconButton* now = FindButton(comradeIconButtonList_, &data)) now->Select(true);
  selectStatusData_ = &data;
  WatchSelection(true);
  if (TextEx* cost = releaseCostText_.Get())
    cost->SetText(NumberUnit::ToReadableString(static_cast<double>(data.ReleaseUseGold())));
  if (TextEx* term = openTermText_.Get()) {
    // Three cases: a locked comrade shows its release condition, an unlocked one with a price
    // shows the request for the item, and one without a price shows nothing.
    if (data.IsLock())
      term->SetRichText(ReleaseText(data.GetReleaseRequestType(), data.ReleaseValue()));
    else if (data.ReleaseUseGold() > 0)
      term->SetText(Define::AssetBundle::Format(ScriptLocalization::Common::ReleaseRequest(),
                                                ScriptLocalization::Item::Item_300002()));
    else
      term->SetText({});
  }
  if (changed) {
    // The new figure starts in its waiting pose, so an attack still pending on the old one must
    // not keep blocking taps.
    isAttackAnimation_ = false;
    SetActive(profileButton_, data.IsOpen());
    if (CharacterRigGraphic* figure = comradeAnimation_.Get()) {
      if (platform::rig::SkeletonGraphic* g = figure->RigGraphic()) g->SetColor(data.IsOpen() ? kWhite : kBlack);
      const Handle<UIComradeContent> self(this);
      ComradeStatusData* target = &data;
      figure->SetCostumeType(EnumExtension::GetCostumeType(data.Type()), CharacterRigGraphic::AnimationType::Wait,
                             [self, target] {
                               UIComradeContent* c = self.Get();
                               // Another comrade may have been chosen before this callback
                               // arrives; its result would then tint and scale the wrong figure,
                               // so it is dropped.
                               if (c == nullptr || c->selectStatusData_ != target) return;
                               CharacterRigGraphic* f = c->comradeAnimation_.Get();
                               if (f == nullptr) return;
                               if (platform::rig::SkeletonGraphic* g = f->RigGraphic())
                                 g->SetColor(target->IsOpen() ? kWhite : kBlack);
                               SetActive(c->profileButton_, target->IsOpen());
                               platform::rig::SkeletonGraphic* effect = c->reinforceEffect_.Get();
                               platform::ui::Image* shadow = f->ShadowImage();
                               if (effect != nullptr && shadow != nullptr) {
                                 // The sparkle is scaled to one and a half times the shadow's
                                 // width: a shadow of 200 and an effect of 240 give 300 / 240 =
                                 // 1.25. A width of zero falls back to 1 and avoids the division.
                                 const float width = effect->GetRectTransform().SizeDelta().x;
                                 const float scale =
                                     width > 0 ? 1.5f * shadow->GetRectTransform().SizeDelta().x / width : 1.0f;
                                 effect->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
                               }
                             });
      const Vector2 offset = CharacterRigGraphic::GetPositionOffset(data.Id());
      // The height is built from the fixed base plus this comrade's offset, not from the current
      // position, so offsets do not add up over several selections.
      if (auto* rect = figure->GetGameObject().GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimationDefaultPosition + offset.y});
    }
  }
  UpdateComradeData();
}

// Fills the small display entries from the selected comrade's knowledge list. With 4 entries,
// buttons 0 to 3 are filled and 4 and 5 hidden; entries beyond the number of buttons are not
// shown.
void UIComradeContent::RefreshKnowledgeButtons() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr) return;
  const size_t entries = data->KnowledgeStatusDataList().size();
  for (size_t i = 0; i < knowledgeButtons_.size(); ++i) {
    KnowledgeSelectButton* entry = knowledgeButtons_[i].Get();
    if (entry == nullptr) continue;
    entry->GetGameObject().SetActive(i < entries);
    if (i >= entries) continue;
    entry->SetData(*data, static_cast<int32_t>(i), false);
    // Set again after SetData so the entry remains for display and cannot be pressed.
    entry->SetIsEnable(false);
  }
}

// Full redraw of the selected comrade, used on selection, after the reveal of a release and when
// its level limit or matatabi cost changes. It also ends a running sparkle.
void UIComradeContent::UpdateComradeData() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr) return;
  if (TextEx* cost = levelUpCostText_.Get()) cost->SetText(NumberUnit::ToReadableString(data->Matatabi()));
  SetActive(evolutionBadge_, data->EvolutionCount() > 0);
  if (TextEx* count = evolutionText_.Get()) count->SetText(std::to_string(data->EvolutionCount()));
  RefreshKnowledgeButtons();
  SetActive(openTermText_, !data->IsOpen());
  UiUpdate();
  if (TextEx* lock = levelUpLockText_.Get()) {
    const auto* limit = data->NowLevelData();
    // A missing limit record gives an empty text; UiUpdate hides the label in that case as well.
    lock->SetRichText(limit != nullptr ? ReleaseText(limit->RequestType(), limit->RequestValue()) : std::string());
  }
  // Hiding the effect and clearing the flag together lets the next level-up start again from the
  // Start animation; with the flag left on, SetReinforceEffect would return without showing it.
  if (platform::rig::SkeletonGraphic* e = reinforceEffect_.Get()) e->GetGameObject().SetActive(false);
  reinforceTime_ = 0;
  isLoopReinforceEffect_ = false;
  LevelReflesh();
  AttackReflesh(data->Attack());
  AttackSpeedReflesh();
  GoldUpdate();
  MatatabiUpdate();
}

// Decides which labels and buttons are visible for the comrade's state; amounts and whether they
// suffice are handled in GoldUpdate and MatatabiUpdate.
void UIComradeContent::UiUpdate() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr) return;
  const bool open = data->IsOpen();
  if (TextEx* name = nameText_.Get())
    name->SetText(open ? Localization::GetText(LocalizeSheet::Comrade, static_cast<int32_t>(data->Type()))
                       : std::string("???"));
  if (SelectStatusButton* knowledge = changeKnowledgeButton_.Get()) {
    knowledge->SetStatus(open ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, open,
                         !data->IsMaxSelectKnowledge());
  }
  SetActive(goldText_, !open);
  SetActive(releaseCostText_, data->ReleaseUseGold() > 0);
  // Matatabi stays visible while either levels or evolutions remain, so it goes away for an open
  // comrade only when both are at their maximum.
  SetActive(matatabiText_, open && (!data->IsLevelMax() || !data->IsEvolutionMax()));
  SetActive(releaseButton_, !open);
  SetActive(levelUpButton_, open);
  const auto* limit = data->NowLevelData();
  // The condition is shown exactly at the limit and only while it is unmet: with a limit of 50,
  // level 49 hides it, and level 50 shows it until IsPossibleLevelUp() turns true.
  SetActive(levelUpLockText_, limit != nullptr && data->Level() == limit->LevelLimit() && !data->IsPossibleLevelUp());
  SetActive(evolutionButton_, open && !data->IsEvolutionMax());
  if (SelectStatusButton* evolution = evolutionButton_.Get(); evolution != nullptr && open)
    evolution->SetStatus(SelectStatusButton::PossibleIndex, true, data->IsPossibleEvolution());
  UpdateNoticeIcon();
}

void UIComradeContent::LevelReflesh() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr) return;
  if (TextEx* level = levelText_.Get())
    level->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 16) + std::to_string(data->Level()));
}

// Skipped while the screen is not shown. Nothing is lost, because Open selects the comrade again
// and redraws the number.
void UIComradeContent::AttackReflesh(const Utility::NumeralEx& total) {
  if (!Shown()) return;
  if (TextEx* attack = attackText_.Get()) attack->SetText(NumberUnit::ToReadableString(total));
}

void UIComradeContent::AttackSpeedReflesh() {
  if (!Shown() || selectStatusData_ == nullptr) return;
  if (TextEx* speed = attackSpeedText_.Get())
    speed->SetText(NumberUnit::ToReadableString(selectStatusData_->UIAttackSpeed()));
}

void UIComradeContent::GoldUpdate() {
  ComradeStatusData* data = selectStatusData_;
  if (!Shown() || data == nullptr || goldStatusData_ == nullptr) return;
  const bool enough = Enough(goldStatusData_, Utility::NumeralEx(static_cast<double>(data->ReleaseUseGold())));
  // Release sends these two to the shop while they are locked, so the lock alone does not mark
  // their button as impossible. The gold test still applies to them.
  const bool shopOffer = data->Type() == ComradeType::Comrade11 || data->Type() == ComradeType::Comrade12;
  if (SelectStatusButton* release = releaseButton_.Get()) release->SetPossible((!data->IsLock() || shopOffer) && enough);
  if (TextEx* gold = goldText_.Get()) gold->SetText(goldStatusData_->QuantityText());
  if (TextEx* cost = releaseCostText_.Get()) cost->SetColor(enough ? kWhite : ColorDefine::Red);
}

void UIComradeContent::MatatabiUpdate() {
  ComradeStatusData* data = selectStatusData_;
  if (!Shown() || data == nullptr || matatabiStatusData_ == nullptr) return;
  const bool enough = Enough(matatabiStatusData_, data->Matatabi());
  const bool open = data->IsOpen();
  const auto* limit = data->NowLevelData();
  // Below the limit a level can be gained at once; at the limit IsPossibleLevelUp() decides. Level
  // 20 with a limit of 30 passes here, level 30 depends on the second test.
  const bool belowLimit = limit != nullptr && data->Level() < limit->LevelLimit();
  const bool canRise = belowLimit || data->IsPossibleLevelUp();
  if (SelectStatusButton* levelUp = levelUpButton_.Get()) {
    levelUp->SetPossible(enough && open && canRise);
    // Clickable whatever the matatabi, so a short purse beeps and tells.
    levelUp->SetIsEnable(open && !data->IsLevelMax() && canRise);
  }
  if (TextEx* matatabi = matatabiText_.Get()) matatabi->SetText(matatabiStatusData_->QuantityText());
  if (TextEx* cost = levelUpCostText_.Get()) cost->SetColor(enough ? kWhite : ColorDefine::Red);
}

void UIComradeContent::KnowledgeCountReflesh() {
  if (comradeStatusController_ == nullptr) return;
  const auto& counts = comradeStatusController_->KnowleadgeCountList();
  for (int i = 0; i < KnowledgeKinds; ++i) {
    TextEx* text = knowledgeCountTexts_[static_cast<size_t>(i)].Get();
    if (text == nullptr) continue;
    // A kind missing from the counts is shown as 0.
    auto it = counts.find(kCountKinds[i]);
    text->SetText(std::to_string(it != counts.end() ? it->second : 0));
  }
}

// Lights the badge as soon as one comrade offers something to do: an affordable level-up, an
// affordable release or a knowledge notice. It looks at all comrades, not just the selected one.
void UIComradeContent::UpdateNoticeIcon() {
  if (comradeStatusController_ == nullptr) return;
  bool lit = false;
  for (const ComradeStatusData& data : comradeStatusController_->ComradeStatusDataList()) {
    const bool levelUp = data.IsOpen() && Enough(matatabiStatusData_, data.Matatabi()) && data.IsPossibleLevelUp();
    // A locked comrade does not count however much gold there is, because Release would not take
    // the gold.
    const bool buy = !data.IsOpen() && !data.IsLock() &&
                     Enough(goldStatusData_, Utility::NumeralEx(static_cast<double>(data.ReleaseUseGold())));
    if (levelUp || buy || data.IsKnowledgeNoticeFlag()) {
      lit = true;
      break;
    }
  }
  // The result is kept apart from the icon, so it is there even when the icon no longer exists.
  isTabBadge_ = lit;
  if (NoticeIcon* icon = noticeIcon_.Get()) icon->SetActive(lit);
}

// Puts locked and open comrades at the front of the grid and those ready to be released at the
// back.
void UIComradeContent::SortingComradeButton() {
  // Walking backwards keeps the front group in list order, since each one is pushed before the
  // last. For A, B, C, D with B and C ready to be released, the result is A, D, C, B: the back
  // group comes out reversed.
  for (auto it = comradeIconButtonList_.rbegin(); it != comradeIconButtonList_.rend(); ++it) {
    ComradeIconButton* button = *it;
    if (button == nullptr || button->StatusData() == nullptr) continue;
    const ComradeStatusData& data = *button->StatusData();
    if (data.IsLock() || data.IsOpen()) button->GetGameObject().SetAsFirstSibling();
    else button->GetGameObject().SetAsLastSibling();
  }
}

void UIComradeContent::PlaySe(SeDefine se) {
  // A player set in playSe_ takes the place of the normal UI sound.
  if (playSe_) playSe_(se);
  else PlayUISound(se);
}

void UIComradeContent::FlyIcons(const CommonButton* from, int count) {
  if (kizunaPointIconController_ == nullptr || from == nullptr) return;
  // Only the button's position is used, so icons can start from a button that has already been
  // hidden.
  const auto p = from->GetGameObject().GetTransform().Position();
  kizunaPointIconController_->GenerateIcon(std::string(), Vector2{p.x, p.y}, count, 0, 0, true, nullptr);
}

// Opens the selected comrade for gold. A locked one leads to the shop if it has a pack there;
// otherwise gold is taken, the comrade opened and the reveal started, with the rest of the refresh
// waiting until the reveal is closed.
void UIComradeContent::Release() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr || data->IsOpen()) return;
  if (data->IsLock()) {
    if (!gotoShop_) return;
    // Other locked comrades have no pack, so a click on them ends here without effect.
    if (data->Type() == ComradeType::Comrade12) gotoShop_(ShopItemType::CharacterPack2);
    else if (data->Type() == ComradeType::Comrade11) gotoShop_(ShopItemType::CharacterPack1);
    return;
  }
  const Utility::NumeralEx cost(static_cast<double>(data->ReleaseUseGold()));
  if (!Enough(goldStatusData_, cost)) {
    if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::GoldLacking);
    return;
  }
  // The saved amount may be short of the shown one: then nothing happens.
  if (!goldStatusData_->Use(cost)) return;
  // Opening comes after Use has succeeded, so a refused payment leaves the comrade unchanged.
  data->Open();
  // These refreshes run before the reveal so that the release button is already gone behind it;
  // the figure's tint and the icon button wait for the closing callback.
  RefreshKnowledgeButtons();
  GoldUpdate();
  UiUpdate();
  MatatabiUpdate();
  const Handle<UIComradeContent> self(this);
  RunReveal(*data, GetComradeAnimation2::AnimationType::GetComrade, nullptr, [self] {
    UIComradeContent* c = self.Get();
    // The callback works on whatever comrade is selected at closing time, which is why the
    // selection is checked again.
    if (c == nullptr || c->selectStatusData_ == nullptr) return;
    if (ComradeIconButton* button = FindButton(c->comradeIconButtonList_, c->selectStatusData_)) {
      button->UpdateData();
      button->UpdateComradeIcon();
    }
    c->SortingComradeButton();
    if (CharacterRigGraphic* figure = c->comradeAnimation_.Get()) {
      figure->RigUpdate();
      if (platform::rig::SkeletonGraphic* g = figure->RigGraphic()) g->SetColor(kWhite);
    }
    c->UpdateComradeData();
    c->KnowledgeCountReflesh();
    c->FlyIcons(c->releaseButton_.Get(), ReleaseIconCount);
  });
  // Needed here because SetComradeData switches this button only when the selection changes, and
  // the released comrade is already selected.
  SetActive(profileButton_, true);
}

// Buys a single level and tells whether it did. Sound and notice are left to the callers, so a
// hold that buys several levels makes one sound.
bool UIComradeContent::LevelUp() {
  ComradeStatusData* data = selectStatusData_;
  if (data == nullptr || data->IsLevelMax() || !data->IsPossibleLevelUp()) return false;
  // Copied before the level rises, because afterwards Matatabi() is read again as the price of the
  // next level.
  const Utility::NumeralEx cost = data->Matatabi();
  // Enough tests the displayed quantity, but Use can still refuse; in both cases the level stays
  // as it is.
  if (!Enough(matatabiStatusData_, cost) || !matatabiStatusData_->Use(cost)) return false;
  data->LevelUp();
  if (TextEx* text = levelUpCostText_.Get()) text->SetText(NumberUnit::ToReadableString(data->Matatabi()));
  LevelReflesh();
  RefreshKnowledgeButtons();
  MatatabiUpdate();
  // Comes after data->LevelUp(), since a watched callback fired there would run UpdateComradeData
  // and hide the sparkle again.
  SetReinforceEffect();
  UiUpdate();
  FlyIcons(levelUpButton_.Get(), 1);
  return true;
}

void UIComradeContent::OnClickLevelUp() {
  if (LevelUp()) {
    PlaySe(SeDefine::ComradeLevelUp);
    return;
  }
  PlaySe(SeDefine::CommonButtonBeep);
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::MatatabiLacking);
}

void UIComradeContent::OnPressLevelUp() {
  // The hold time runs at twice real speed: after half a second it reaches 1, and after one second
  // 2, which means 4 tries per call in high speed if the cap allows.
  levelUpButtonPressTime_ += 2 * platform::engine::Time::DeltaTime();
  const bool highSpeed = userStatusManager_ != nullptr && userStatusManager_->IsHighSpeedLevelUp();
  const int attempts = HoldAttempts(levelUpButtonPressTime_, highSpeed);
  // Every try is made, even after one failed.
  bool any = false;
  // LevelUp() stands on the left so that it is called every time; the other way round, the first
  // success would skip the remaining calls.
  for (int i = 0; i < attempts; ++i) any = LevelUp() || any;
  if (any) {
    PlaySe(SeDefine::ComradeLevelUp);
    return;
  }
  // Resetting the time drops the next call back to one try instead of repeating a large batch that
  // cannot be paid.
  levelUpButtonPressTime_ = 0;
  PlaySe(SeDefine::CommonButtonBeep);
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::MatatabiLacking);
}

// Starts the sparkle or prolongs it. Start plays once, LoopReinforceEffect repeats the middle part
// while level-ups keep coming, and End fades into hiding the effect.
void UIComradeContent::SetReinforceEffect() {
  // Stamped before the early return, because this new time is what keeps a running sparkle going.
  reinforceTime_ = platform::engine::Time::GameTime();
  if (isLoopReinforceEffect_) return;
  platform::rig::SkeletonGraphic* effect = reinforceEffect_.Get();
  if (effect == nullptr) return;
  isLoopReinforceEffect_ = true;
  effect->GetGameObject().SetActive(true);
  platform::rig::AnimationState* state = effect->GetAnimationState();
  if (state == nullptr) return;
  state->ClearTracks();
  platform::rig::TrackEntry* entry = state->SetAnimation(0, "Start", false);
  // Applied at once so that the skeleton takes the first pose of Start instead of still showing
  // where the last run ended.
  if (platform::rig::Skeleton* skeleton = effect->GetSkeleton()) state->Apply(*skeleton);
  const Handle<UIComradeContent> self(this);
  if (entry != nullptr)
    entry->Complete().Connect([self] {
      if (UIComradeContent* c = self.Get()) c->LoopReinforceEffect();
    });
}

// Runs each time a part of the sparkle completes and picks the next one. The middle part is played
// without looping so that its end brings control back here.
void UIComradeContent::LoopReinforceEffect() {
  platform::rig::SkeletonGraphic* effect = reinforceEffect_.Get();
  platform::rig::AnimationState* state = effect != nullptr ? effect->GetAnimationState() : nullptr;
  if (state == nullptr) {
    isLoopReinforceEffect_ = false;
    return;
  }
  const Handle<UIComradeContent> self(this);
  // Measured from the latest level-up, not from the start: every new level within the window buys
  // further rounds, and the first completion beyond it leads to End.
  if (platform::engine::Time::GameTime() - reinforceTime_ <= ReinforceLoopWindow) {
    if (platform::rig::TrackEntry* entry = state->SetAnimation(0, "Roop", false))
      entry->Complete().Connect([self] {
        if (UIComradeContent* c = self.Get()) c->LoopReinforceEffect();
      });
    return;
  }
  // Cleared before End begins, so a level-up during it passes the check in SetReinforceEffect and
  // starts the sparkle anew.
  isLoopReinforceEffect_ = false;
  if (platform::rig::TrackEntry* entry = state->SetAnimation(0, "End", false))
    entry->Complete().Connect([self] {
      UIComradeContent* c = self.Get();
      // A level-up during "End" has started the sparkle again: it stays.
      if (c == nullptr || c->isLoopReinforceEffect_) return;
      if (platform::rig::SkeletonGraphic* e = c->reinforceEffect_.Get()) e->GetGameObject().SetActive(false);
    });
}

void UIComradeContent::OnClickFigure() {
  // Taps are ignored while an attack is playing, so it cannot be restarted halfway, and for a
  // comrade that is not open.
  if (isAttackAnimation_ || selectStatusData_ == nullptr || !selectStatusData_->IsOpen()) return;
  CharacterRigGraphic* figure = comradeAnimation_.Get();
  if (figure == nullptr) return;
  isAttackAnimation_ = true;
  const Handle<UIComradeContent> self(this);
  figure->SetAnimation(CharacterRigGraphic::AnimationType::Attack, false, [self](platform::rig::TrackEntry& entry) {
    UIComradeContent* c = self.Get();
    // The completion may belong to another animation set in the meantime; only the end of the
    // attack returns the figure to waiting and allows the next tap.
    if (c == nullptr || entry.AnimationName() != CharacterRigGraphic::AnimationName(CharacterRigGraphic::AnimationType::Attack))
      return;
    if (CharacterRigGraphic* f = c->comradeAnimation_.Get()) f->SetAnimation(CharacterRigGraphic::AnimationType::Wait, true);
    c->isAttackAnimation_ = false;
  });
}

void UIComradeContent::OpenComradeEvolutionDialog() {
  if (selectStatusData_ == nullptr) return;
  if (ComradeEvolutionDialog* dialog = comradeEvolutionDialog_.Get()) dialog->OpenDialog(*selectStatusData_);
}

// Starts the full-screen reveal for a release or an evolution. The two callbacks are handed on to
// the direction; when there is none, the method returns without calling either.
void UIComradeContent::RunReveal(ComradeStatusData& comrade, GetComradeAnimation2::AnimationType type,
                                 std::function<void()> onEnd, std::function<void()> onClose) {
  GetComradeAnimation2* direction = getComradeAnimation_.Get();
  if (direction == nullptr) return;
  // The reveal runs on the direction itself, which stays up while the channel is closed.
  direction->GetGameObject().SetActive(true);
  platform::async::StartCoroutine(*direction,
                                  direction->StartComradeAnimation(comrade, type, std::move(onEnd), std::move(onClose)));
}

// Plays the reveal for an evolved comrade, which need not be the selected one; the callback
// therefore holds on to the comrade passed in rather than reading the selection.
void UIComradeContent::StartComradeEvolutionAnimation(int32_t lastEvolutionCount, ComradeStatusData& comrade,
                                                      std::function<void()> onCloseAction) {
  lastEvolutionCount_ = lastEvolutionCount;
  evolvedComrade_ = &comrade;
  const Handle<UIComradeContent> self(this);
  ComradeStatusData* target = &comrade;
  RunReveal(comrade, GetComradeAnimation2::AnimationType::Evolution,
            [self, target] {
              UIComradeContent* c = self.Get();
              if (c == nullptr) return;
              // The costume data is renewed first, since the icon button and the figure were set
              // up with this same controller and are refreshed from it next.
              if (c->costumeStatusController_ != nullptr)
                c->costumeStatusController_->UpdateCostumeData(EnumExtension::GetCostumeType(target->Type()));
              if (ComradeIconButton* b = FindButton(c->comradeIconButtonList_, target)) {
                b->UpdateData();
                b->UpdateComradeIcon();
              }
              if (CharacterRigGraphic* f = c->comradeAnimation_.Get()) f->RigUpdate();
              c->KnowledgeCountReflesh();
            },
            std::move(onCloseAction));
}

// Brings a shown reveal to its end without waiting for the player.
void UIComradeContent::CloseEvolutionAnimation() {
  GetComradeAnimation2* direction = getComradeAnimation_.Get();
  if (direction == nullptr || !direction->IsShown()) return;
  if (direction->CurrentAnimState() == GetComradeAnimation2::AnimationState::Start) direction->Skip();
  // The state is read again after Skip, so a reveal that has just moved from Start to Wait is also
  // tapped away within this one call.
  if (direction->CurrentAnimState() == GetComradeAnimation2::AnimationState::Wait) direction->OnTap();
}

// Closes the three dialogs owned by this screen if they are up; the notice dialog and the reveal
// are left alone.
void UIComradeContent::AllCloseDialog() {
  if (KnowledgeSelectDialog* d = knowledgeSelectDialog_.Get(); d != nullptr && d->IsShown()) d->CloseDialog();
  if (ProfileDialog* d = comradeProfileDialog_.Get(); d != nullptr && d->IsShown()) d->CloseDialog();
  if (ComradeEvolutionDialog* d = comradeEvolutionDialog_.Get(); d != nullptr && d->IsShown()) d->CloseDialog();
}

void UIComradeContent::Open(int) {
  // Switched on first, because the number refreshes behind SetComradeData return early while
  // Shown() is false.
  GetGameObject().SetActive(true);
  // The comrade is the same, so the figure is not reloaded; the call catches up on texts and
  // colours that were skipped while the screen was closed.
  if (selectStatusData_ != nullptr) SetComradeData(*selectStatusData_);
  for (ComradeIconButton* button : comradeIconButtonList_) button->UpdateData();
}

void UIComradeContent::Close() {
  GetGameObject().SetActive(false);
  AllCloseDialog();
}

// Counts the reveal alone; an open knowledge, profile or evolution dialog still gives false.
bool UIComradeContent::IsOpenDialog() {
  GetComradeAnimation2* direction = getComradeAnimation_.Get();
  return direction != nullptr && direction->IsShown();
}

}  // namespace Orvane

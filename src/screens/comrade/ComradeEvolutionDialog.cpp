/*
 * Fills and drives the evolution dialog, its quest button and the list of quests within the
 * comrade's level. An opening aims at the next evolution, and SetData redraws the page for that
 * target. A tap on the quest button opens the list, whose choice comes back as quest q and runs
 * SetData again with q + 1. The evolution button then passes the stored target to the quest
 * callback and closes the dialog. Icons and rigs come through ComradeLookLoaders and may answer
 * late, so their callbacks hold a handle and compare the answer with the latest request.
 * Initialize has to run before an opening, since it supplies the costumes and the clicks.
 */
#include "screens/comrade/ComradeEvolutionDialog.h"

#include "core/Define.h"
#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SpriteInstantiate.h"
#include "shell/kit/Theme.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;

namespace {

// The dialog's texts lie on its paper or on a light button.
TextEx* Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  // A label takes no taps itself, so one lying on a button leaves the tap to that button.
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  text->SetColor(Kit::Theme::Current().ink);
  return text;
}

// A sprite key's file name without folder and extension.
std::string FileStem(const std::string& key) {
  // The folder goes first, so a dot in a folder name can't cut the result: "a.b/cat_2.png" becomes
  // "cat_2.png" and then "cat_2". A key without slash or dot comes back unchanged.
  const size_t slash = key.find_last_of('/');
  std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The comrade's type, taken as a number, is the key of its name in the Comrade sheet.
std::string ComradeName(const ComradeStatusData& data) {
  return Localization::GetText(LocalizeSheet::Comrade, static_cast<int32_t>(data.Type()));
}

}  // namespace

// One shared set, built on first use and returned by reference, so a loader replaced here serves
// the loads that follow. The defaults look up their manager at the time of each load, not when the
// set is built. Without a manager they return without calling done, and the caller's spinner goes
// on showing.
ComradeLookLoaders& ComradeLookLoaders::Current() {
  static ComradeLookLoaders loaders{
      [](const std::string& file, std::function<void(Sprite)> done) {
        if (ResourceManager* resource = AppRootResource()) resource->LoadIconCharacter(file, std::move(done));
      },
      [](const std::string& folder, const std::string& file, std::function<void(Rig)> done) {
        if (RigDataAssetManager* rigs = AppRootRigDataAsset()) rigs->LoadBattleUnitRig(folder, file, std::move(done));
      }};
  return loaders;
}

// ---- one quest ----

ComradeEvolutionQuestButton* ComradeEvolutionQuestButton::Create(const std::string& name, GameObject* parent) {
  auto* button = CommonButton::Create<ComradeEvolutionQuestButton>(name, parent);
  if (platform::ui::Image* back = button->ButtonBackImage()) back->GetRectTransform().SetSizeDelta({700, 140});
  // The button's own caption is emptied because two separate labels, quest name and stars, take
  // its place.
  button->SetText({});
  platform::ui::Node root(button->GetGameObject());
  platform::ui::Node icon = root.Child("ComradeIcon").Box({110, 110}, {-270, 0}).AddImage();
  button->iconImage_ = icon.Object().GetComponent<platform::ui::Image>();
  button->iconImage_->SetRaycastTarget(false);
  platform::ui::Node spinner = root.Child("Loading").Box({60, 60}, {-270, 0}).AddImage({}, {1, 1, 1, 0.5f});
  spinner.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  button->spinner_ = &spinner.Object();
  button->questNameText_ = Label(button->GetGameObject(), "EvolutionQuestNameText", {520, 60}, {60, 25}, 30);
  button->questText_ = Label(button->GetGameObject(), "EvolutionQuestText", {520, 50}, {60, -30}, 26);
  button->badge_ = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  if (auto* rect = button->badge_->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({330, 50});
  // The badge starts hidden; the evolution dialog turns it on when a later quest can be chosen.
  button->badge_->SetActive(false);
  return button;
}

// Here evolutionCount is the index of a quest, not the count reached by it. The texts are set at
// once, while the picture waits for the loader. Calling it again for another quest is fine, as
// reused buttons do: the old picture is released first.
void ComradeEvolutionQuestButton::SetData(ComradeStatusData& comrade, int32_t evolutionCount) {
  evolutionCount_ = evolutionCount;
  SingleCostumeStatusData* look =
      costumeStatusController_ != nullptr
          ? costumeStatusController_->GetEvolutionData(evolutionCount, EnumExtension::GetCostumeType(comrade.Type()))
          : nullptr;
  // Until a matching sprite arrives, the spinner stands in for the picture, so a reused button
  // doesn't show the last quest's icon under the new name.
  if (GameObject* spinner = spinner_.Get()) spinner->SetActive(true);
  if (platform::ui::Image* icon = iconImage_.Get()) icon->GetGameObject().SetActive(false);
  // The sprite copy belongs to this button and the image is given just its key, so the button has
  // to destroy the copy itself before letting go of it.
  if (iconSprite_) SpriteInstantiate::Destroy(iconSprite_);
  iconSprite_.reset();
  // Stored before the load starts, because a loader may answer within the call and the callback
  // compares against this value. The costume's file name has to be free of folder and extension to
  // match: a request for "cat_2" accepts a sprite with the key "icons/cat_2.png".
  requestedIconFile_ = look != nullptr ? look->IconFileName() : std::string();
  if (look != nullptr) {
    // The load can outlast the button, so the callback keeps a handle and looks the button up
    // again instead of holding this.
    const platform::engine::Handle<ComradeEvolutionQuestButton> self(this);
    if (auto& load = ComradeLookLoaders::Current().loadIcon)
      load(requestedIconFile_, [self](ComradeLookLoaders::Sprite sprite) {
        ComradeEvolutionQuestButton* b = self.Get();
        // An answer for an earlier request is dropped.
        if (b == nullptr || !sprite || FileStem(sprite->Key()) != b->requestedIconFile_) return;
        // Two requests for the same file both pass the name check. The second answer then finds
        // the copy made by the first and has to destroy it before making its own.
        if (b->iconSprite_) SpriteInstantiate::Destroy(b->iconSprite_);
        b->iconSprite_ = SpriteInstantiate::Instantiate(sprite);
        if (GameObject* spinner = b->spinner_.Get()) spinner->SetActive(false);
        if (platform::ui::Image* icon = b->iconImage_.Get()) {
          icon->SetSprite(b->iconSprite_ ? b->iconSprite_->Key() : std::string());
          icon->GetGameObject().SetActive(true);
        }
      });
  }
  const auto& stages = comrade.EvolutionDataList();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. With three stages, 0 to 2 give a name and 3 gives an empty text.
  if (TextEx* name = questNameText_.Get())
    name->SetText(evolutionCount >= 0 && static_cast<size_t>(evolutionCount) < stages.size()
                      ? stages[static_cast<size_t>(evolutionCount)].QuestName()
                      : std::string());
  // The loop includes evolutionCount itself, so the stars show the evolution the quest leads to:
  // quest 0 has one star, quest 2 has three.
  std::string stars;
  for (int32_t i = 0; i <= evolutionCount; ++i) stars += "\u2605";
  if (TextEx* text = questText_.Get()) text->SetText(ScriptLocalization::Common::EvolutionQuest() + stars);
}

// Releases the sprite copy before the base class takes the button down.
void ComradeEvolutionQuestButton::OnDestroy() {
  if (iconSprite_) SpriteInstantiate::Destroy(iconSprite_);
  iconSprite_.reset();
  CommonButton::OnDestroy();
}

// ---- the list of reachable quests ----

ComradeEvolutionSelectDialog* ComradeEvolutionSelectDialog::Create(GameObject* parent) {
  auto* dialog = Build<ComradeEvolutionSelectDialog>(parent, "ComradeEvolutionSelectDialog", {820, 1100});
  // The quest buttons are stacked by the column layout, so OpenDialog gives them a preferred size
  // and no positions.
  if (GameObject* body = dialog->Body()) platform::ui::Node(*body).Column(16);
  return dialog;
}

// Lists the quests from the comrade's next one up to the first whose level it hasn't reached.
// Buttons are kept between openings: hiding one marks it as free, and a new one is made when no
// free one is left.
void ComradeEvolutionSelectDialog::OpenDialog(ComradeStatusData& comrade, std::function<void(int32_t)> onClick) {
  Show(comrade, ScriptLocalization::Common::EvolutionQuest());
  // Without this pass the buttons of the last opening would still count as taken, and old quests
  // would stay in the list beside the new ones.
  for (auto& handle : comradeEvolutionQuestButtonList_)
    if (ComradeEvolutionQuestButton* b = handle.Get()) b->GetGameObject().SetActive(false);
  const auto& stages = comrade.EvolutionDataList();
  // The current evolution count is also the index of the next quest. With count 1, level 50 and
  // request levels 10, 30, 50 and 80, quests 1 and 2 are listed and the loop stops at 3.
  for (int32_t q = comrade.EvolutionCount(); q >= 0 && static_cast<size_t>(q) < stages.size(); ++q) {
    // Stops rather than skips: quests behind an unmet one aren't offered, whatever level they ask
    // for. A level equal to the request is enough.
    if (stages[static_cast<size_t>(q)].RequestLevel() > comrade.Level()) break;
    ComradeEvolutionQuestButton* button = nullptr;
    // Takes the first hidden button. It is shown again before the next round, so one opening can't
    // use it for two quests. Handles of destroyed buttons yield null and are passed over.
    for (auto& handle : comradeEvolutionQuestButtonList_)
      if (ComradeEvolutionQuestButton* b = handle.Get(); b != nullptr && !b->GetGameObject().ActiveSelf()) {
        button = b;
        break;
      }
    if (button == nullptr) {
      button = ComradeEvolutionQuestButton::Create("ComradeEvolutionQuestButton" +
                                                       std::to_string(comradeEvolutionQuestButtonList_.size()),
                                                   Body() != nullptr ? Body() : &GetGameObject());
      if (platform::ui::Image* back = button->ButtonBackImage())
        platform::ui::Node(back->GetGameObject()).Prefer(700, 140);
      // The costumes are handed over at creation and not on reuse, so the dialog's own Initialize
      // must come before the first opening.
      if (costumeStatusController_ != nullptr) button->Initialize(*costumeStatusController_);
      comradeEvolutionQuestButtonList_.emplace_back(button);
    }
    button->GetGameObject().SetActive(true);
    button->SetData(comrade, q);
    // Set anew for each opening, because a reused button may now stand for another quest. The
    // choice is reported first and the list closes afterwards.
    button->SetClick([this, onClick, q] {
      if (onClick) onClick(q);
      CloseDialog();
    });
  }
}

// Follows the order in which the buttons were made. OpenDialog fills them from the front, so the
// quests come in rising order.
std::vector<ComradeEvolutionQuestButton*> ComradeEvolutionSelectDialog::ShownButtons() const {
  std::vector<ComradeEvolutionQuestButton*> shown;
  for (const auto& handle : comradeEvolutionQuestButtonList_)
    if (ComradeEvolutionQuestButton* b = handle.Get(); b != nullptr && b->GetGameObject().ActiveSelf())
      shown.push_back(b);
  return shown;
}

// ---- the evolution dialog ----

ComradeEvolutionDialog* ComradeEvolutionDialog::Create(GameObject* parent) {
  // Builds the widgets and keeps handles to them; texts and clicks follow in Initialize and
  // SetData. Without a body it returns early with the handles empty, which is why the other
  // methods test each handle before use.
  auto* dialog = Build<ComradeEvolutionDialog>(parent, "ComradeEvolutionDialog", {940, 1500});
  GameObject* body = dialog->Body();
  if (body == nullptr) return dialog;
  platform::ui::Node root(*body);
  platform::ui::Node figureRoot = root.Child("FigureRoot").Box({400, 400}, {0, -215}, {0.5f, 1});
  platform::ui::Node figure = figureRoot.Child("ComradeAnimation").Box({400, 400}, {0, AnimationDefaultPosition});
  auto* graphic = figure.Object().AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRaycastTarget(false);
  dialog->figure_ = graphic;
  platform::ui::Node spinner = figureRoot.Child("Loading").Box({80, 80}).AddImage({}, {1, 1, 1, 0.5f});
  spinner.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  dialog->spinner_ = &spinner.Object();
  GameObject& b = *body;
  dialog->nameText_ = Label(b, "NameText", {600, 60}, {0, 200}, 40);
  dialog->levelText_ = Label(b, "LevelText", {300, 50}, {-250, 140}, 30);
  dialog->evolutionText_ = Label(b, "EvolutionText", {200, 50}, {250, 140}, 30);
  // The values of today stand on the left at x -200, those after the evolution on the right at x
  // 200, one row each for attack and speed.
  dialog->attackValueText_ = Label(b, "AttackValueText", {300, 50}, {-200, 85}, 30);
  dialog->nextAttackValueText_ = Label(b, "NextAttackValueText", {300, 50}, {200, 85}, 30);
  dialog->attackSpeedValueText_ = Label(b, "AttackSpeedValueText", {300, 50}, {-200, 35}, 30);
  dialog->nextAttackSpeedValueText_ = Label(b, "NextAttackSpeedValueText", {300, 50}, {200, 35}, 30);
  platform::ui::Node knowledge = root.Child("KnowledgeContent").Box({800, 400}, {0, -200});
  knowledge.Column(10);
  dialog->knowledgeContent_ = &knowledge.Object();
  dialog->questButton_ = ComradeEvolutionQuestButton::Create("ComradeEvolutionQuestButton", body);
  if (auto* rect = dialog->questButton_->ButtonBackImage()) rect->GetRectTransform().SetAnchoredPosition({0, -475});
  SelectStatusButton* evolution = SelectStatusButton::Create("EvolutionButton", body);
  if (platform::ui::Image* back = evolution->ButtonBackImage()) {
    back->GetRectTransform().SetSizeDelta({420, 110});
    back->GetRectTransform().SetAnchoredPosition({0, -605});
  }
  dialog->evolutionButton_ = evolution;
  // The list is created under the dialog's own parent, not inside its body.
  dialog->selectDialog_ = ComradeEvolutionSelectDialog::Create(parent);
  return dialog;
}

// Keeps a pointer to the costumes, which must therefore outlive the dialog, and wires the clicks.
void ComradeEvolutionDialog::Initialize(CostumeStatusController& costumes, int32_t reincarnationCount,
                                        StartQuest onStartQuest) {
  costumeStatusController_ = &costumes;
  // Three reincarnations are the first number that passes; with exactly two the quest button stays
  // off.
  isPossibleSkip_ = reincarnationCount > 2;
  onStartQuest_ = std::move(onStartQuest);
  if (SelectStatusButton* evolution = evolutionButton_.Get()) evolution->SetClick([this] { OnEvolution(); });
  if (ComradeEvolutionSelectDialog* select = selectDialog_.Get()) select->Initialize(costumes);
  if (ComradeEvolutionQuestButton* quest = questButton_.Get()) {
    quest->Initialize(costumes);
    // The comrade is read when the button is tapped and then fixed for the list, so the choice
    // applies to the comrade whose quests were listed. Choosing quest 2 sets the target to
    // evolution 3.
    quest->SetClick([this] {
      ComradeEvolutionSelectDialog* select = selectDialog_.Get();
      if (select == nullptr || statusData_ == nullptr) return;
      ComradeStatusData* comrade = statusData_;
      select->OpenDialog(*comrade, [this, comrade](int32_t q) { SetData(*comrade, q + 1); });
    });
  }
}

void ComradeEvolutionDialog::OpenDialog(ComradeStatusData& comrade) {
  if (comrade.IsEvolutionMax()) return;
  // Goes back to the next evolution, so a later target picked in an earlier opening isn't carried
  // over. The page is filled before it is shown.
  SetData(comrade);
  Show(comrade, ComradeName(comrade));
}

// Redraws the whole page for one target. With next set, the target is the comrade's count plus one
// and evolutionCount is ignored: a comrade at count 1 gets 2. Otherwise the given count is used as
// it is, without a range check. OnEvolution later passes on the target stored here.
void ComradeEvolutionDialog::SetData(ComradeStatusData& comrade, int32_t evolutionCount, bool next) {
  statusData_ = &comrade;
  const int32_t target = next ? comrade.EvolutionCount() + 1 : evolutionCount;
  evolutionCount_ = target;
  // The evolved look's rig; an answer for an earlier request is dropped.
  const uint64_t request = ++rigRequest_;
  // The old figure is hidden at once, so the look of the former target can't stand beside the new
  // numbers while the rig loads.
  if (GameObject* spinner = spinner_.Get()) spinner->SetActive(true);
  if (platform::rig::SkeletonGraphic* figure = figure_.Get()) figure->GetGameObject().SetActive(false);
  SingleCostumeStatusData* look =
      costumeStatusController_ != nullptr
          ? costumeStatusController_->GetEvolutionData(target, EnumExtension::GetCostumeType(comrade.Type()))
          : nullptr;
  if (look != nullptr)
    if (auto& load = ComradeLookLoaders::Current().loadRig) {
      // The dialog may be gone when the rig arrives, hence the handle. The request number is
      // copied into the callback and compared with the latest one.
      const platform::engine::Handle<ComradeEvolutionDialog> self(this);
      load(look->RigFolderName(), look->RigFileName(), [self, request](ComradeLookLoaders::Rig rig) {
        ComradeEvolutionDialog* d = self.Get();
        if (d == nullptr || d->rigRequest_ != request) return;
        if (GameObject* spinner = d->spinner_.Get()) spinner->SetActive(false);
        if (platform::rig::SkeletonGraphic* figure = d->figure_.Get()) figure->GetGameObject().SetActive(true);
        d->SetRigData(rig);
      });
    }
  if (TextEx* name = nameText_.Get()) name->SetText(ComradeName(comrade));
  // Rich text is needed because the level label is wrapped in a size tag.
  if (TextEx* level = levelText_.Get())
    level->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 17) + std::to_string(comrade.Level()));
  if (TextEx* count = evolutionText_.Get()) count->SetText(std::to_string(comrade.EvolutionCount() + 1));
  if (TextEx* attack = attackValueText_.Get()) attack->SetText(NumberUnit::ToReadableString(comrade.Attack()));
  if (TextEx* speed = attackSpeedValueText_.Get()) speed->SetText(NumberUnit::ToReadableString(comrade.UIAttackSpeed()));
  // Both values are worked out for the target, so they change when a later evolution is picked
  // from the list.
  if (TextEx* attack = nextAttackValueText_.Get()) attack->SetText(NumberUnit::ToReadableString(comrade.GetAttack(target)));
  if (TextEx* speed = nextAttackSpeedValueText_.Get())
    speed->SetText(NumberUnit::ToReadableString(comrade.GetUiSpeed(target)));

  // Entries are reused the way the quest list reuses its buttons: all are hidden first, and hidden
  // means free.
  for (auto& handle : knowledgeSelectButtonList_)
    if (KnowledgeSelectButton* b = handle.Get()) b->GetGameObject().SetActive(false);
  // One entry for each evolution on the way to the target. From count 1 to target 3 these are 2
  // and 3; a normal opening shows a single one.
  for (int32_t k = comrade.EvolutionCount() + 1; k <= target; ++k) {
    KnowledgeSelectButton* button = nullptr;
    for (auto& handle : knowledgeSelectButtonList_)
      if (KnowledgeSelectButton* b = handle.Get(); b != nullptr && !b->GetGameObject().ActiveSelf()) {
        button = b;
        break;
      }
    if (button == nullptr) {
      button = KnowledgeSelectButton::Create("KnowledgeSelectButton" + std::to_string(knowledgeSelectButtonList_.size()),
                                             knowledgeContent_.Get());
      if (platform::ui::Image* back = button->ButtonBackImage()) platform::ui::Node(back->GetGameObject()).Prefer(760, 120);
      knowledgeSelectButtonList_.emplace_back(button);
    }
    button->GetGameObject().SetActive(true);
    // A reused button keeps its old place among the children. Moving each one to the end in turn
    // puts the shown entries in the order of k, which PreviewIndexes relies on.
    button->GetGameObject().SetAsLastSibling();
    button->SetData(comrade, k, true);
    // The entries are a preview, so they can't be tapped.
    button->SetIsEnable(false);
  }

  const auto& stages = comrade.EvolutionDataList();
  const bool possible = comrade.IsPossibleEvolution();
  if (SelectStatusButton* evolution = evolutionButton_.Get()) {
    evolution->SetPossible(possible);
    evolution->SetIsEnable(possible);
    // Stage target - 1 holds the level asked for the target: target 2 reads stages[1]. The test
    // for at least 1 keeps target 0 from wrapping to a huge index, and a target past the list
    // gives 0.
    const int32_t required = target >= 1 && static_cast<size_t>(target - 1) < stages.size()
                                 ? stages[static_cast<size_t>(target - 1)].RequestLevel()
                                 : 0;
    // When the evolution isn't possible, the caption becomes the release request, filled with the
    // comrade's name, the level label and the required number.
    evolution->SetText(possible ? ScriptLocalization::Common::ChallengeEvolutionQuest()
                                : Define::AssetBundle::Format(ScriptLocalization::Common::ReleaseRequest(),
                                                              ComradeName(comrade) + " " +
                                                                  ScriptLocalization::Common::Lv() +
                                                                  std::to_string(required)));
  }
  if (ComradeEvolutionQuestButton* quest = questButton_.Get()) {
    // The button wants a quest index, one below the target: target 3 shows quest 2.
    quest->SetData(comrade, target - 1);
    // The next quest has the index of the current count, so this is the one after it. At count 0
    // with request levels 10 and 30, level 35 turns the choice on and level 20 leaves it off, as
    // the list would then hold no later quest.
    const size_t after = static_cast<size_t>(comrade.EvolutionCount() + 1);
    const bool skip = isPossibleSkip_ && after < stages.size() && comrade.Level() >= stages[after].RequestLevel();
    quest->SetIsEnable(skip);
    if (NoticeIcon* badge = quest->Badge()) badge->SetActive(skip);
  }
}

// Puts a new rig on the figure and starts its waiting loop. It needs no request check of its own,
// since the loader callback has already made it.
void ComradeEvolutionDialog::SetRigData(const std::shared_ptr<platform::rig::RigDataAsset>& rig) {
  platform::rig::SkeletonGraphic* figure = figure_.Get();
  if (figure == nullptr) return;
  if (auto* rect = figure->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimationDefaultPosition});
  // The asset is set before Initialize, which builds the figure from it; the animation state is
  // fetched after that, so it belongs to the new rig.
  figure->SetSkeletonDataAsset(rig);
  figure->Initialize(true);
  if (platform::rig::AnimationState* state = figure->GetAnimationState()) {
    figure->SetToSetupPose();
    state->SetAnimation(0, AnimationWait, true);
    // Applied right away, so the figure takes the first pose of the loop instead of standing in
    // the setup pose until the next update.
    if (platform::rig::Skeleton* skeleton = figure->GetSkeleton()) state->Apply(*skeleton);
  }
}

// Asks the comrade again at the tap, because the button's look dates from the last SetData and the
// state may have changed since. The callback receives the evolution count to reach, not the quest
// index, and runs before the dialog closes.
void ComradeEvolutionDialog::OnEvolution() {
  if (statusData_ == nullptr || !statusData_->IsPossibleEvolution()) return;
  const int32_t target = evolutionCount_;
  if (onStartQuest_) onStartQuest_(target);
  CloseDialog();
}

// Walks the children instead of the button list, since the order on screen is that of the
// children. Hidden spare entries are left out.
std::vector<int32_t> ComradeEvolutionDialog::PreviewIndexes() const {
  std::vector<int32_t> indexes;
  if (GameObject* content = knowledgeContent_.Get())
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (GameObject* child = content->GetChild(i); child != nullptr && child->ActiveSelf())
        if (auto* b = child->GetComponent<KnowledgeSelectButton>()) indexes.push_back(b->Index());
  return indexes;
}

}  // namespace Orvane

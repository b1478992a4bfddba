/*
 * Builds the profile screen's object tree in code, fills it for a comrade or the hero, and runs
 * its fades as coroutines. Create leaves the tree inactive; Initialize must follow, since the
 * arrows and the figure need the two controllers it stores. Opening fills in the data first, then
 * starts a fade to black whose midpoint callback reveals the interface; closing uses the same fade
 * to hide it and finally deactivates the root. The comrade on show is kept in statusData_, null
 * for the hero, and paging works from its id. A separate shorter fade toggles the interface group
 * when the picture is tapped.
 */
#include "screens/comrade/ProfileDialog.h"

#include <algorithm>
#include <vector>

#include "core/Define.h"
#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localizer.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;

const std::pair<const char*, const char*> ProfileDialog::HeroBirthday = {"3", "2"};
// The position is the comrade id, so inserting or reordering entries shifts birthdays: id 3 reads
// {"2", "21"}. Entry 0 holds the unknown pair and doubles as the fallback.
const std::array<std::pair<const char*, const char*>, 13> ProfileDialog::BirthdayList = {{{"??", "??"},
                                                                                          {"1", "15"},
                                                                                          {"10", "16"},
                                                                                          {"2", "21"},
                                                                                          {"8", "6"},
                                                                                          {"8", "29"},
                                                                                          {"7", "23"},
                                                                                          {"6", "19"},
                                                                                          {"4", "9"},
                                                                                          {"5", "26"},
                                                                                          {"9", "3"},
                                                                                          {"11", "28"},
                                                                                          {"12", "13"}}};

namespace {

std::string Term(const char* key) { return platform::l10n::Localizer::Instance().GetTranslation(key); }

// Labels take no raycasts, so text lying over a button does not swallow its taps.
TextEx* Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  return text;
}

// Size and position go to the button's back image rather than its root object; a button without a
// back image keeps its own layout and still gets the caption.
template <typename T>
T* Place(T* button, Vector2 size, Vector2 at, const std::string& caption) {
  if (platform::ui::Image* back = button->ButtonBackImage()) {
    back->GetRectTransform().SetSizeDelta(size);
    back->GetRectTransform().SetAnchoredPosition(at);
  }
  button->SetText(caption);
  return button;
}

}  // namespace

std::pair<std::string, std::string> ProfileDialog::Birthday(int32_t id) {
  // The sign is tested before the cast, because a negative id would turn into a huge size_t. With
  // 13 entries, id 12 gives {"12", "13"}, while 13 and -1 both give entry 0.
  const auto& entry = id >= 0 && static_cast<size_t>(id) < BirthdayList.size() ? BirthdayList[static_cast<size_t>(id)]
                                                                                : BirthdayList[0];
  return {entry.first, entry.second};
}

// Children are added from back to front: figure, tap area, outer frame, interface, fade. The
// dialog keeps handles to the parts it changes later, so a part added here needs its handle set
// here too.
ProfileDialog* ProfileDialog::Create(GameObject* parent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "ProfileDialog");
  root.Fill().AddImage({}, {0.08f, 0.06f, 0.12f, 1});
  auto* dialog = root.Object().AddComponent<ProfileDialog>();
  platform::ui::Node figure = root.Child("ComradeAnimation").Box({700, 800}, {0, 350});
  auto* graphic = figure.Object().AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRaycastTarget(false);
  dialog->comradeAnimation_ = graphic;
  // The tap area is a fully transparent image, there to give the button a surface to hit. It sits
  // outside the interface group, so a tap can still bring the interface back after the group has
  // been deactivated.
  platform::ui::Node picture = root.Child("HiddenUIButton").Box({700, 800}, {0, 350}).AddImage({}, {0, 0, 0, 0});
  picture.AddButton([dialog] { dialog->OnClickPicture(); });
  dialog->hiddenUIButton_ = picture.Object().GetComponent<platform::ui::Button>();
  platform::ui::Node outer = root.Child("OuterFrame").Box({1000, 1700}).AddImage({}, {1, 1, 1, 0.06f});
  // The frame comes after the tap area and overlaps it, so it must let taps through to the
  // picture.
  outer.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  dialog->outerFrameImage_ = &outer.Object();

  platform::ui::Node ui = root.Child("UIParent").Fill();
  dialog->uiParent_ = &ui.Object();
  // UIParent is switched by opening and closing, and this inner group by taps on the picture, so
  // the two kinds of hiding do not overwrite each other's active flag.
  platform::ui::Node group = ui.Child("HiddenUIGroup").Fill().AddCanvasGroup(1, true);
  dialog->hiddenUIGroup_ = group.Object().GetComponent<platform::ui::CanvasGroup>();
  GameObject& g = group.Object();
  dialog->nameText_ = Label(g, "NameText", {700, 80}, {0, 820}, 52);
  platform::ui::Node badge = group.Child("EvolutionBadge").Box({70, 70}, {400, 820}).AddImage({}, {0.95f, 0.75f, 0.2f, 1});
  badge.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  dialog->evolutionBadge_ = &badge.Object();
  dialog->evolutionText_ = Label(badge.Object(), "EvolutionText", {70, 70}, {0, 0}, 36);
  platform::ui::Node panel = group.Child("Panel").Box({940, 700}, {0, -520}).AddImage({}, {0.2f, 0.16f, 0.28f, 0.95f});
  panel.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  dialog->profileText_ = Label(panel.Object(), "ProfileText", {880, 260}, {0, 200}, 28);
  const char* names[] = {"Birthday", "Tastes", "Likes", "Dislike"};
  for (size_t k = 0; k < 4; ++k) {
    const float y = 30.0f - 80.0f * static_cast<float>(k);
    dialog->factTexts_[k] = Label(panel.Object(), std::string(names[k]) + "Text", {880, 70}, {0, y}, 28);
    platform::ui::Node hidden = panel.Child(std::string(names[k]) + "ReleaseRequest").Box({880, 70}, {0, y}).AddImage(
        {}, {0.1f, 0.1f, 0.12f, 0.9f});
    hidden.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    Label(hidden.Object(), "Text", {880, 70}, {0, 0}, 26)->SetText("???");
    dialog->factPlaceholders_[k] = &hidden.Object();
  }
  dialog->leftButton_ = Place(CommonButton::Create("LeftButton", &g), {120, 120}, {-440, 350}, "<");
  dialog->rightButton_ = Place(CommonButton::Create("RightButton", &g), {120, 120}, {440, 350}, ">");
  dialog->closeButton_ = Place(CommonButton::Create("CloseButton", &g), {240, 90}, {0, -900}, "Close");

  // The fade is the last child so that it covers everything else. It starts clear and ignores
  // raycasts until a fade runs.
  platform::ui::Node fade = root.Child("FadeImage").Fill().AddImage({}, {0, 0, 0, 0});
  dialog->fadeImage_ = fade.Object().GetComponent<platform::ui::Image>();
  dialog->fadeImage_->SetRaycastTarget(false);
  root.Active(false);
  return dialog;
}

// Both controllers are kept as plain pointers, so they must outlive the dialog. The picture's
// click is not set here, as Create has already wired it.
void ProfileDialog::Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes) {
  comradeStatusController_ = &comrades;
  costumeStatusController_ = &costumes;
  if (CommonButton* left = leftButton_.Get()) left->SetClick([this] { OnClickLeft(); });
  if (CommonButton* right = rightButton_.Get()) right->SetClick([this] { OnClickRight(); });
  if (CommonButton* close = closeButton_.Get()) close->SetClick([this] { CloseDialog(); });
}

// The interface is hidden at once and comes back when the screen is black, while the data is
// filled in before the fade begins. A null argument selects the hero.
void ProfileDialog::OpenDialog(ComradeStatusData* statusData) {
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
  if (GameObject* ui = uiParent_.Get()) ui->SetActive(false);
  if (statusData != nullptr) SetData(*statusData);
  else SetHeroData();
  // An earlier tap may have left the group hidden or halfway through its fade. Stopping that fade
  // first keeps it from lowering the alpha again after the reset to full visibility.
  platform::async::StopCoroutine(hiddenUIFadeSequence_);
  if (platform::ui::CanvasGroup* group = hiddenUIGroup_.Get()) {
    group->GetGameObject().SetActive(true);
    group->SetAlpha(1);
  }
  if (GameObject* outer = outerFrameImage_.Get()) outer->SetActive(false);
  platform::async::StartCoroutine(*this, StartFadeAnimation(
                                             [this] {
                                               if (GameObject* outer = outerFrameImage_.Get()) outer->SetActive(true);
                                               if (GameObject* ui = uiParent_.Get()) ui->SetActive(true);
                                             },
                                             nullptr));
}

// Does nothing when the dialog is already inactive. The root stays active until the fade has fully
// cleared, because IsShown reads its active flag and the coroutine runs on this component.
void ProfileDialog::CloseDialog() {
  if (!IsShown()) return;
  platform::async::StartCoroutine(*this, StartFadeAnimation(
                                             [this] {
                                               if (GameObject* outer = outerFrameImage_.Get()) outer->SetActive(false);
                                               if (GameObject* ui = uiParent_.Get()) ui->SetActive(false);
                                             },
                                             [this] { GetGameObject().SetActive(false); }));
}

platform::async::Sequence ProfileDialog::StartFadeAnimation(std::function<void()> onFadeOut,
                                                            std::function<void()> onFadeIn) {
  const auto alpha = [this](float a) {
    if (platform::ui::Image* fade = fadeImage_.Get()) fade->SetColor({0, 0, 0, a});
  };
  // While the fade runs, its image catches taps, so the buttons below cannot start another action
  // midway. It is released again just before onFadeIn.
  if (platform::ui::Image* fade = fadeImage_.Get()) fade->SetRaycastTarget(true);
  float t = 0;
  while (t < 1) {
    // Clamping makes the last step land exactly on black whatever the frame time: with 0.1 second
    // frames t goes 0.4, 0.8, then 1 instead of 1.2. The break skips a further frame's wait, so
    // onFadeOut runs in the frame that reaches black.
    t = std::min(1.0f, t + platform::engine::Time::DeltaTime() / FadeOutTime);
    alpha(t);
    if (t >= 1) break;
    co_await platform::async::NextFrame();
  }
  alpha(1);
  if (onFadeOut) onFadeOut();
  co_await platform::async::WaitForSeconds(FadeWaitTime);
  t = 1;
  while (t > 0) {
    t = std::max(0.0f, t - platform::engine::Time::DeltaTime() / FadeInTime);
    alpha(t);
    if (t <= 0) break;
    co_await platform::async::NextFrame();
  }
  alpha(0);
  if (platform::ui::Image* fade = fadeImage_.Get()) fade->SetRaycastTarget(false);
  if (onFadeIn) onFadeIn();
}

// Exactly one of the text and its cover is active. The text is written even when it stays covered.
// k must be 0 to 3, as it indexes the arrays unchecked.
void ProfileDialog::SetFact(int k, const std::string& text, bool shown) {
  if (TextEx* fact = factTexts_[static_cast<size_t>(k)].Get()) {
    fact->SetText(text);
    fact->GetGameObject().SetActive(shown);
  }
  if (GameObject* hidden = factPlaceholders_[static_cast<size_t>(k)].Get()) hidden->SetActive(!shown);
}

void ProfileDialog::SetHeroData() {
  // A null statusData_ marks the hero and turns both arrow handlers into no-ops, in step with the
  // arrows being hidden below.
  statusData_ = nullptr;
  if (CommonButton* left = leftButton_.Get()) left->GetGameObject().SetActive(false);
  if (CommonButton* right = rightButton_.Get()) right->GetGameObject().SetActive(false);
  if (TextEx* name = nameText_.Get()) name->SetText(Term("Common/Brambletnya"));
  if (GameObject* badge = evolutionBadge_.Get()) badge->SetActive(false);
  UpdateRig(CostumeType::Hero);
  if (TextEx* profile = profileText_.Get()) profile->SetText(Term("Comrade/HeroProfile"));
  SetFact(0, Define::AssetBundle::Format(Term("Comrade/Birthday2"), HeroBirthday.first, HeroBirthday.second), true);
  SetFact(1, Term("Comrade/HeroTastes"), true);
  SetFact(2, Term("Comrade/HeroLikes"), true);
  SetFact(3, Term("Comrade/HeroDislike"), true);
}

// Also used by the arrows to swap comrades without a fade. It keeps a pointer to the comrade,
// which must stay valid while shown, and shows the arrows again in case the hero was displayed
// before.
void ProfileDialog::SetData(ComradeStatusData& comrade) {
  statusData_ = &comrade;
  if (CommonButton* left = leftButton_.Get()) left->GetGameObject().SetActive(true);
  if (CommonButton* right = rightButton_.Get()) right->GetGameObject().SetActive(true);
  const int32_t id = comrade.Id();
  const bool open = comrade.IsOpen();
  if (TextEx* name = nameText_.Get()) name->SetText(open ? Localization::GetText(LocalizeSheet::Comrade, id) : "???");
  if (GameObject* badge = evolutionBadge_.Get()) badge->SetActive(comrade.EvolutionCount() > 0);
  if (TextEx* count = evolutionText_.Get()) count->SetText(std::to_string(comrade.EvolutionCount()));
  UpdateRig(EnumExtension::GetCostumeType(comrade.Type()));
  // A comrade that is not open gets a run of question marks in place of the profile, as with the
  // name above.
  if (TextEx* profile = profileText_.Get())
    profile->SetText(open ? Localization::GetText(LocalizeSheet::Comrade, "ComradeProfile", id)
                          : std::string(ProfileMaskLength, '?'));
  const auto [month, day] = Birthday(id);
  const int32_t c = comrade.EvolutionCount();
  // Each evolution uncovers one more fact: at a count of 2 the birthday and tastes show, while
  // likes and dislikes stay covered. The test uses the count alone, not whether the comrade is
  // open.
  SetFact(0, Define::AssetBundle::Format(Term("Comrade/Birthday2"), month, day), c >= 1);
  SetFact(1, Localization::GetText(LocalizeSheet::Comrade, "ComradeTastes", id), c >= 2);
  SetFact(2, Localization::GetText(LocalizeSheet::Comrade, "ComradeLikes", id), c >= 3);
  SetFact(3, Localization::GetText(LocalizeSheet::Comrade, "ComradeDislike", id), c >= 4);
}

void ProfileDialog::UpdateRig(CostumeType costumeType) {
  platform::rig::SkeletonGraphic* graphic = comradeAnimation_.Get();
  // Without the costume controller there is no rig data to ask for, so a call before Initialize
  // leaves the figure as it was.
  if (graphic == nullptr || costumeStatusController_ == nullptr) return;
  graphic->SetSkeletonDataAsset(costumeStatusController_->GetDirectionRigData(costumeType));
  graphic->Initialize(true);
  // The state is fetched after the new asset is set and initialized. Applying it right away puts
  // the skeleton into the Wait pose here instead of leaving it in the setup pose until a later
  // update.
  if (platform::rig::AnimationState* state = graphic->GetAnimationState()) {
    graphic->SetToSetupPose();
    state->SetAnimation(0, "Wait", true);
    if (platform::rig::Skeleton* skeleton = graphic->GetSkeleton()) state->Apply(*skeleton);
  }
}

// Looks for the open comrade with the previous id, then for the last one in the list below it, and
// otherwise wraps to the end. With open ids 1, 3, 4 in that order, 4 goes to 3, 3 goes to 1, and 1
// goes to 4. The nearest lower id is found only if the list ascends by id.
void ProfileDialog::OnClickLeft() {
  if (statusData_ == nullptr || comradeStatusController_ == nullptr) return;
  std::vector<ComradeStatusData*> open;
  for (ComradeStatusData& c : comradeStatusController_->ComradeStatusDataList())
    if (c.IsOpen()) open.push_back(&c);
  if (open.empty()) return;
  const int32_t want = statusData_->Id() - 1;
  ComradeStatusData* found = nullptr;
  for (ComradeStatusData* c : open)
    if (c->Id() == want) {
      found = c;
      break;
    }
  if (found == nullptr)
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if ((*it)->Id() <= want) {
        found = *it;
        break;
      }
  SetData(found != nullptr ? *found : *open.back());
}

// Mirrors OnClickLeft with a forward scan: with open ids 1, 3, 4, 1 goes to 3 because 2 is not
// open, and 4 wraps to 1. A single open comrade leads back to itself.
void ProfileDialog::OnClickRight() {
  if (statusData_ == nullptr || comradeStatusController_ == nullptr) return;
  std::vector<ComradeStatusData*> open;
  for (ComradeStatusData& c : comradeStatusController_->ComradeStatusDataList())
    if (c.IsOpen()) open.push_back(&c);
  if (open.empty()) return;
  const int32_t want = statusData_->Id() + 1;
  ComradeStatusData* found = nullptr;
  for (ComradeStatusData* c : open)
    if (c->Id() == want) {
      found = c;
      break;
    }
  if (found == nullptr)
    for (ComradeStatusData* c : open)
      if (c->Id() >= want) {
        found = c;
        break;
      }
  SetData(found != nullptr ? *found : *open.front());
}

void ProfileDialog::OnClickPicture() {
  if (playSe_) playSe_(SeDefine::CommonButtonOk);
  else PlayUISound(SeDefine::CommonButtonOk);
  // A tap during a running fade still makes its sound but is otherwise dropped, so two fades never
  // pull the same alpha in opposite directions.
  if (hiddenUIFadeSequence_.IsRunning()) return;
  platform::ui::CanvasGroup* group = hiddenUIGroup_.Get();
  if (group == nullptr) return;
  // The direction comes from the group's own active flag, which FadeUi clears only once a hide has
  // finished.
  hiddenUIFadeSequence_ = platform::async::StartCoroutine(*this, FadeUi(!group->GetGameObject().ActiveSelf()));
}

platform::async::Sequence ProfileDialog::FadeUi(bool show) {
  platform::ui::CanvasGroup* group = hiddenUIGroup_.Get();
  if (group == nullptr) co_return;
  if (show) {
    // Alpha goes to zero before activation, so the group does not flash at full strength for a
    // frame.
    group->SetAlpha(0);
    group->GetGameObject().SetActive(true);
  }
  // The handle is read again on every pass because the group may be gone after a wait, which ends
  // the loop. When hiding with 0.06 second frames, alpha runs 0.7, 0.4, 0.1, then is clamped to 0.
  while (platform::ui::CanvasGroup* g = hiddenUIGroup_.Get()) {
    const float step = platform::engine::Time::DeltaTime() / UiGroupFadeTime;
    const float alpha = show ? std::min(1.0f, g->Alpha() + step) : std::max(0.0f, g->Alpha() - step);
    g->SetAlpha(alpha);
    if (show ? alpha >= 1 : alpha <= 0) break;
    co_await platform::async::NextFrame();
  }
  // Deactivating after the fade is what makes the next tap choose to show the group again.
  if (!show)
    if (platform::ui::CanvasGroup* g = hiddenUIGroup_.Get()) g->GetGameObject().SetActive(false);
}

}  // namespace Orvane

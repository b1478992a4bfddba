// Dialogs on the app root: the holder sets of the cover and the back key, the quit
// prompt, the dialog's open and close state machine, the standard dialog's button table,
// error dialogs by code, the save-data-break text, web addresses and the system opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "terms/ScriptLocalization.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/l10n/Localizer.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "shell/Director.h"
#include "store/groups/AccountGroups.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Handle;

// Runs the dialog tests on the real director, with its dialog, back key and overlay managers. An
// opening or closing dialog holds the cover and suspends the back key, so tests call Settle before
// they press anything and read the managers directly to see who holds what.
class DialogTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    dialogs = director->Dialog();
    backkey = director->Backkey();
    overlay = director->Overlay();
    platform::l10n::Localizer::Instance().SetCurrentLanguage("English");
    // The back key answers from the first release on.
    GameObject* starter = GameObject::Create("Starter");
    backkey->ResetDisabled(starter);
    Step();
  }
  void TearDown() override {
    // The quit request belongs to the application and not to the director, so it is cleared here
    // to keep one test's quit out of the next.
    platform::engine::Application::ResetQuitRequest();
    TestBed::TearDown();
  }
  void PressBack() {
    // The press is only recorded here. The frame stepped after it is what lets the back key
    // manager answer.
    platform::engine::Input::PressBackKey();
    Step();
  }
  // Taps a dialog's button through the hit test, then lets the click play out.
  bool Press(CommonButton* button) {
    if (!driver.Tap(platform::ui::PathOf(button->GetGameObject()))) return false;
    // A click can hold the cover while it plays, so the next tap has to wait until the cover is
    // free. The wait gives up after 60 frames and returns false.
    return StepUntil([&] { return !overlay->IsBlocking(); }, 60);
  }
  // Waits for both holds to go, the cover's and the back key's, since a press made during an
  // animation would not reach the dialog.
  bool Settle() { return StepUntil([&] { return !overlay->IsBlocking() && backkey->IsEnabled(); }, 60); }

  // The driver advances frames through the fixture's own Step, so its taps and the tests share one
  // clock.
  platform::ui::TestDriver driver{[this] { Step(); }};
  Director* director = nullptr;
  DialogManager* dialogs = nullptr;
  BackKeyManager* backkey = nullptr;
  OverlayManager* overlay = nullptr;
};

TEST_F(DialogTest, HolderSetsNeedOneReleaseAndADestroyedHolderNoLongerSuspendsTheKey) {
  GameObject* holder = GameObject::Create("Holder");
  // Each holder is registered twice and released once. The holders form a set and not a count, so
  // the single release is enough to free both the cover and the key.
  overlay->SetEnableCover(holder);
  overlay->SetEnableCover(holder);
  backkey->SetDisabled(holder);
  backkey->SetDisabled(holder);
  overlay->ResetEnableCover(holder);
  backkey->ResetDisabled(holder);
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());

  backkey->SetDisabled(holder);
  // The holder goes without releasing the key. After the frames that carry out the destruction,
  // its entry must be gone from the count too, or the key would stay suspended for good.
  platform::engine::Destroy(holder);
  Step();
  Step();
  EXPECT_TRUE(backkey->IsEnabled());
  EXPECT_EQ(backkey->DisabledCount(), 0u);
}

// Holds the cover for one frame from its update and notes what each frame saw.
class OneFrameHolder : public platform::engine::Behaviour {
 public:
  OverlayManager* overlay = nullptr;
  std::vector<bool> seen;
  int frame = 0;

 protected:
  void Update() override {
    // Only the first update asks for the cover. The state is noted after the request, so the first
    // entry already sees it blocking.
    if (frame++ == 0) overlay->SetEnableCoverOneFrame(this);
    seen.push_back(overlay->IsBlocking());
  }
};

TEST_F(DialogTest, TheOneFrameCoverBlocksTheRestOfTheFrameAndTheWholeNextOne) {
  auto* h = GameObject::Create("OneFrame")->AddComponent<OneFrameHolder>();
  h->overlay = overlay;
  for (int i = 0; i < 4; ++i) Step();
  // The component starts on the frame after its creation.
  ASSERT_GE(h->seen.size(), 3u);
  // The expected values are true on the frame of the request, true on the whole next frame and
  // false on the third. Later frames are left out of the comparison.
  EXPECT_EQ(std::vector<bool>(h->seen.begin(), h->seen.begin() + 3), (std::vector<bool>{true, true, false}));
}

TEST_F(DialogTest, TheBackKeyOnAnEmptyStackAsksToQuitAndASecondPressAnswersNo) {
  int quits = 0;
  // The counter tells the two answers apart: the back key on the prompt leaves it at 0, while the
  // Yes button brings it to 1 and sets the application's quit request.
  backkey->OnApplicationQuitEvent().Connect([&] { ++quits; });
  PressBack();
  ASSERT_EQ(dialogs->DialogList().size(), 1u);
  auto* prompt = dynamic_cast<StandardCommonDialog*>(dialogs->DialogList()[0]);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->ContentText()->Text(), "Quit the game?");
  // The prompt must have finished opening before the second press, because the key is suspended
  // during the animation.
  ASSERT_TRUE(Settle());
  PressBack();
  EXPECT_TRUE(StepUntil([&] { return dialogs->DialogList().empty(); }, 60));
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(platform::engine::Application::IsQuitRequested());

  // Yes raises the event and quits.
  PressBack();
  ASSERT_TRUE(Settle());
  prompt = dynamic_cast<StandardCommonDialog*>(dialogs->DialogList()[0]);
  ASSERT_TRUE(Press(prompt->GetButton(1)));
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(platform::engine::Application::IsQuitRequested());
}

TEST_F(DialogTest, WithTheDefaultFlagTheKeyAsksToQuitOverAnOpenDialogAndTheFlagComesBackAfterNo) {
  StandardCommonDialog* dialog = dialogs->OpenDialog1("Title", "Body", "OK");
  ASSERT_TRUE(Settle());
  // Without this flag the press would go to the open dialog's own entry. With it the key asks to
  // quit, so the prompt becomes the second dialog in the list and the first one stays open below.
  backkey->SetDefaultBackkeyFlag(true);
  PressBack();
  ASSERT_EQ(dialogs->DialogList().size(), 2u);
  EXPECT_FALSE(backkey->IsDefaultBackkey());  // the prompt's own entry answers now
  ASSERT_TRUE(Settle());
  PressBack();  // No
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().size() == 1; }, 60));
  EXPECT_TRUE(backkey->IsDefaultBackkey());
  EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogTest, ReversingASequenceReleasesTheHoldsOnceAndClosingANeverOpenedDialogIsImmediate) {
  // Created directly and not through the manager, so the test can open, close and reopen the same
  // object.
  StandardCommonDialog* dialog = StandardCommonDialog::Create(dialogs->DialogRoot());
  int opened = 0, closed = 0;
  dialog->SetOpenAction([&] { ++opened; });
  dialog->SetCloseAction([&] { ++closed; });
  dialog->CloseDialog();  // never opened: at once
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay->IsBlocking());

  dialog->OpenDialog();
  // One frame in, the opening animation is still running and holds both the cover and the back
  // key.
  Step();
  EXPECT_TRUE(overlay->IsBlocking());
  EXPECT_FALSE(backkey->IsEnabled());
  dialog->CloseDialog();  // while opening
  // The count goes from 1, left by the immediate close above, to 2. The open action must not run,
  // because the opening never reached its end.
  ASSERT_TRUE(StepUntil([&] { return closed == 2; }, 60));
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());
  // Closing only switches this dialog off and does not destroy it, which is what allows it to be
  // opened again below.
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());

  dialog->OpenDialog();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(opened, 1);
  dialog->CloseDialog();
  Step();
  dialog->OpenDialog();  // while closing
  ASSERT_TRUE(Settle());
  // Reopening during the close runs the open action a second time, while the closed count stays at
  // 2 because that close was never completed.
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogTest, WithoutTheBackKeyFlagADialogTakesNoEntryAndNoHold) {
  StandardCommonDialog* dialog = StandardCommonDialog::Create(dialogs->DialogRoot());
  // The flag is set before OpenDialog because opening is when the dialog would add its entry and
  // suspend the key.
  dialog->SetIsBakckey(false);
  const size_t entries = backkey->Count();
  dialog->OpenDialog();
  Step();
  EXPECT_TRUE(backkey->IsEnabled());
  EXPECT_EQ(backkey->Count(), entries);
}

TEST_F(DialogTest, ADialogDestroyedMidAnimationLeavesNeitherHold) {
  StandardCommonDialog* dialog = dialogs->OpenDialog1("T", "B", "OK");
  Step();
  ASSERT_TRUE(overlay->IsBlocking());
  // The dialog is destroyed while its opening still holds the cover, so no end of animation will
  // come to release it. The destruction itself has to give up both holds.
  platform::engine::Destroy(&dialog->GetGameObject());
  Step();
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());
}

TEST_F(DialogTest, TheButtonTableGivesValuesCloseFlagsAndTheBackKeyButton) {
  // Each row gives the arguments of OpenDialog and the result expected from them, so a row can be
  // read as the rule for that combination.
  struct Case {
    const char* second;
    bool isClose, isClose2, isFlip;
    std::vector<bool> values;       // what the buttons report, in order
    bool backValue;                 // what the back key reports
    bool backCloses;
  };
  // The back key acts as the button that reports false, with that button's close flag. In the
  // second row No comes first and isClose is true, so the dialog closes. In the fourth the flip
  // puts No second, where isClose2 is false, so it reports false and stays. A single button
  // reports true and closes.
  const Case cases[] = {
      {"", true, false, true, {true}, true, true},                  // one text: flip and isClose2 ignored
      {"Yes", true, false, false, {false, true}, false, true},      // first is no
      {"Yes", false, true, false, {false, true}, false, false},
      {"No", true, false, true, {true, false}, false, false},       // flipped: second is no
      {"No", false, true, true, {true, false}, false, true},
  };
  for (const Case& c : cases) {
    std::vector<bool> reported;
    StandardCommonDialog* d =
        dialogs->OpenDialog("", "Body", "First", c.second, c.isClose, c.isClose2, [&](bool v) { reported.push_back(v); },
                            c.isFlip);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(d->ButtonCount(), static_cast<int>(c.values.size())) << c.second;
    // The empty title text switches the title object off.
    EXPECT_FALSE(d->Title()->ActiveSelf());
    // An index below zero or equal to the button count gives null and not a neighbouring button.
    EXPECT_EQ(d->GetButton(-1), nullptr);
    EXPECT_EQ(d->GetButton(d->ButtonCount()), nullptr);
    // The handle turns false once the dialog is destroyed, which a raw pointer could not tell.
    Handle<StandardCommonDialog> live(d);
    PressBack();
    // Long enough for a closing animation to finish, so the handle below shows whether the dialog
    // really went.
    Run(0.6);
    EXPECT_EQ(reported, std::vector<bool>{c.backValue}) << c.second << c.isFlip;
    EXPECT_EQ(!live, c.backCloses) << c.second << c.isFlip;
    // A dialog that stayed open is removed here, so that the next row starts with an empty list.
    if (live) dialogs->RemoveAllDialog();
    Step();
  }
}

TEST_F(DialogTest, AButtonThatDoesNotCloseReportsAndStays) {
  std::vector<bool> reported;
  // The first button closes and the second does not, so Yes can be pressed twice and reports true
  // each time. No then reports false and ends the dialog.
  StandardCommonDialog* d = dialogs->OpenDialog("T", "B", "No", "Yes", true, false, [&](bool v) { reported.push_back(v); });
  ASSERT_TRUE(Settle());
  Handle<StandardCommonDialog> live(d);
  ASSERT_TRUE(Press(d->GetButton(1)));
  ASSERT_TRUE(Press(d->GetButton(1)));
  EXPECT_EQ(reported, (std::vector<bool>{true, true}));
  EXPECT_TRUE(live);
  ASSERT_TRUE(Press(d->GetButton(0)));
  EXPECT_TRUE(StepUntil([&] { return !live; }, 60));
  EXPECT_EQ(reported, (std::vector<bool>{true, true, false}));
}

TEST_F(DialogTest, ATapDialogWithACallbackThatDoesNotCloseRunsItEveryTime) {
  int taps = 0;
  StandardCommonDialog* d = dialogs->OpenDialog0("", "Tap", [&] { ++taps; }, false);
  ASSERT_TRUE(Settle());
  // Three taps on the full-screen button and one back press give the four calls expected below,
  // since the back key runs the same callback as a tap.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Tap(platform::ui::PathOf(d->FullScreenButton()->GetGameObject())));
  PressBack();
  EXPECT_EQ(taps, 4);
  EXPECT_TRUE(d->IsOpen());
  // Without a callback and without closing nobody can close it.
  StandardCommonDialog* stuck = dialogs->OpenDialog0("", "Wait", nullptr, false);
  ASSERT_TRUE(Settle());
  PressBack();
  Run(0.5);
  EXPECT_TRUE(stuck->IsOpen());
}

TEST_F(DialogTest, TheObservableFormOpensOneDialogForAllSubscribersAndReplaysItsValue) {
  auto stream = dialogs->OpenDialog2Observable("T", "B", "No", "Yes");
  EXPECT_TRUE(dialogs->DialogList().empty());  // not before the first subscription
  std::vector<bool> first, second, late;
  int completions = 0;
  auto a = stream.Subscribe([&](const bool& v) { first.push_back(v); }, nullptr, [&] { ++completions; });
  auto b = stream.Subscribe([&](const bool& v) { second.push_back(v); });
  // Two subscriptions share one dialog: the first opens it and the second only joins.
  ASSERT_EQ(dialogs->DialogList().size(), 1u);
  auto* d = dynamic_cast<StandardCommonDialog*>(dialogs->DialogList()[0]);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(d->GetButton(1)));
  EXPECT_TRUE(first.empty());  // only once the dialog is gone
  ASSERT_TRUE(StepUntil([&] { return !first.empty(); }, 60));
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_EQ(second, std::vector<bool>{true});
  EXPECT_EQ(completions, 1);
  // This subscription comes after the dialog has gone. It receives the stored answer at once, and
  // the list stays empty because nothing is opened again.
  stream.Subscribe([&](const bool& v) { late.push_back(v); });
  EXPECT_EQ(late, std::vector<bool>{true});
  EXPECT_TRUE(dialogs->DialogList().empty());

  // The awaitable form completes with the value; the back key reports false.
  auto task = dialogs->OpenDialog2Anync("T", "B", "No", "Yes");
  // The awaitable form needs no subscription: the dialog is already opening when the call returns.
  ASSERT_TRUE(Settle());
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 60));
  EXPECT_FALSE(task.Result());

  // A dialog nobody can close never emits.
  bool emitted = false;
  auto c = dialogs->OpenDialog0Observable("", "Wait", false).Subscribe([&](const bool&) { emitted = true; });
  ASSERT_TRUE(Settle());
  PressBack();
  // A full second passes after the press, so a late answer would show up as well.
  Run(1);
  EXPECT_FALSE(emitted);
}

TEST_F(DialogTest, ErrorDialogsShowTheCodesTextOrTheFallbackAndEndManualMode) {
  // Manual loading is switched on first, so the test can see the error dialog end both the loading
  // display and its manual mode.
  dialogs->ShowLoadingDialogManual();
  StandardCommonDialog* own = dialogs->OpenErrorDialog(40001);
  EXPECT_FALSE(dialogs->IsActiveLoadingDialog());
  EXPECT_FALSE(dialogs->IsLoadingManual());
  EXPECT_EQ(own->ContentText()->Text(), "Login failed\n(Error code : 40001)");
  EXPECT_EQ(own->TitleText()->Text(), "Network Error");
  EXPECT_EQ(own->GetGameObject().Parent(), dialogs->DialogRoot());
  // A code without a text of its own gets the general message, and the code is still added on the
  // second line so that it can be reported.
  EXPECT_EQ(DialogManager::ErrorBody(99999), "An unknown error occurred\n(Error code : 99999)");

  dialogs->RemoveAllDialog();
  Step();
  int closed = 0;
  StandardCommonDialog* d = dialogs->OpenErrorDialog(99999, [&] { ++closed; });
  // The callback runs when the dialog has closed and not at the press, so the test waits for the
  // count to reach 1.
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(d->GetButton(0)));
  EXPECT_TRUE(StepUntil([&] { return closed == 1; }, 60));

  // The way back to Splash: the dialog closes, the fade ends, the scene loads.
  dialogs->RemoveAllDialog();
  Step();
  StandardCommonDialog* toSplash = dialogs->OpenErrorDialogToSplash(10001);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(toSplash->GetButton(0)));
  // The limit is 90 frames instead of the usual 60 because the dialog's closing, the fade and the
  // scene load follow one another.
  EXPECT_TRUE(StepUntil([] { return platform::engine::Scenes::ActiveSceneName() == "Splash"; }, 90));

  auto task = dialogs->OpenErrorDialogAsync(40008);
  ASSERT_TRUE(Settle());
  // Opening the dialog does not complete the task. It completes after the back key has closed the
  // dialog.
  EXPECT_FALSE(task.IsCompleted());
  PressBack();
  EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 60));
}

TEST_F(DialogTest, TheSaveDataBreakTextNamesTheVersionAndTheClocksTheBackedUpOrNoId) {
  struct Case {
    const char* backup;
    const char* shown;
  };
  // The id is shown as its first nine digits in groups of three, so 123456789012 becomes
  // 123.456.789 and the last three digits are left out. The second row stands for no backed-up id.
  const Case cases[] = {{"123456789012", "123.456.789"}, {"", ""}};
  // The version is the one --version prints: the settings' app.version.
  platform::config::Settings::Instance().Set("app.version", "2.3.4");
  for (const Case& c : cases) {
    // The empty text of the second row is stored as no value at all, not as an empty id.
    Data::DataStore::UserIdBackUp::SaveUserId(c.backup[0] ? std::optional<std::string>(c.backup) : std::nullopt);
    SaveDataBreakDialog* d = dialogs->OpenSaveDataBreakDialog();
    // This dialog sits on the error root, unlike the error dialogs by code, which go to the
    // ordinary dialog root.
    EXPECT_EQ(d->GetGameObject().Parent(), dialogs->ErrorDialogRoot());
    EXPECT_NE(d->Message().find("Ver. 2.3.4"), std::string::npos) << d->Message();
    EXPECT_NE(d->Message().find(std::string("ID: ") + c.shown + (c.shown[0] ? "" : "")), std::string::npos) << d->Message();
    platform::engine::Destroy(&d->GetGameObject());
    Step();
  }
  // The clock's id comes first.
  Data::DataStore::User::SaveUserId(std::string("987654321000"));
  // The stored id has to be read into the common user data before the text is built.
  director->UserCommon()->UpdateUserId();
  EXPECT_NE(SaveDataBreakDialog::MessageText().find("ID: 987.654.321"), std::string::npos);

  // Its support button opens the support page; the dialog stays.
  std::vector<std::string> opened;
  // The recording opener stands in for the system's, so the test sees the address and no browser
  // starts. Returning true reports the address as opened.
  platform::os::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  SaveDataBreakDialog* d = dialogs->OpenSaveDataBreakDialog();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(d->SupportButton()));
  EXPECT_EQ(opened, std::vector<std::string>{UrlDefine::SupportOnDataBreak()});
  EXPECT_TRUE(d->IsOpen());
}

TEST_F(DialogTest, TheSaveDataBreakDialogStaysAboveEveryOtherDialogAndEveryClearing) {
  StandardCommonDialog* before = dialogs->OpenDialog1("before", "open first", "OK");
  SaveDataBreakDialog* d = dialogs->OpenSaveDataBreakDialog();
  EXPECT_EQ(dialogs->OpenSaveDataBreakDialog(), d);  // one, however often the store asks
  StandardCommonDialog* plain = dialogs->OpenDialog1("after", "opened later", "OK");
  StandardCommonDialog* error = dialogs->OpenErrorDialog(40001);
  // The last argument puts this dialog on the error root, the same root the save-data-break dialog
  // uses, so sharing that root must not let it show either.
  StandardCommonDialog* onErrorRoot = dialogs->OpenDialog0("on the error root", "body", nullptr, true, true);
  ASSERT_TRUE(Settle());
  for (StandardCommonDialog* other : {before, plain, error, onErrorRoot}) {
    // The others are moved to a held root that is not active, whether they were opened before or
    // after and whichever root they asked for.
    EXPECT_EQ(other->GetGameObject().Parent(), dialogs->HeldDialogRoot());
    EXPECT_FALSE(other->GetGameObject().ActiveInHierarchy());
  }
  EXPECT_TRUE(d->GetGameObject().ActiveInHierarchy());
  // The tree the player sees holds no dialog but it.
  const std::string tree = platform::ui::DumpTree();
  // Each path found under either root must go on with the dialog's name. The compared span is the
  // root plus 19 characters, the length of that name, so the dialog's own children pass as well.
  for (const char* root : {"Director/DialogRoot/", "Director/ErrorDialogRoot/"})
    for (size_t at = tree.find(root); at != std::string::npos; at = tree.find(root, at + 1))
      EXPECT_EQ(tree.compare(at, std::string(root).size() + 19, std::string(root) + "SaveDataBreakDialog"), 0)
          << tree.substr(at, tree.find('\n', at) - at);
  // A scene change's clearing leaves it, and the back key does not close it.
  dialogs->RemoveAllDialog();
  Step();
  // The clearing took away every held dialog and left this one as the only entry in the list.
  ASSERT_EQ(dialogs->DialogList(), std::vector<BaseDialog*>{d});
  PressBack();
  Step();
  EXPECT_TRUE(d->IsOpen());
  EXPECT_TRUE(d->GetGameObject().ActiveInHierarchy());
}

TEST_F(DialogTest, TheLanguagePickerDisablesTheCurrentLanguageAndReportsTheChoiceWithoutApplyingIt) {
  ChangeLanguageDialog* picker = ChangeLanguageDialog::Create(dialogs->DialogRoot());
  std::vector<LocalizeType> decided;
  picker->OpenDialog(LocalizeType::English, [&](LocalizeType t) { decided.push_back(t); });
  ASSERT_TRUE(Settle());
  // The current language's button is disabled and carries the selection frame, so the picker shows
  // the choice by the button that cannot be pressed.
  EXPECT_FALSE(picker->LanguageButton(LocalizeType::English)->IsEnable());
  EXPECT_TRUE(picker->LanguageButton(LocalizeType::Korean)->IsEnable());
  EXPECT_EQ(picker->LanguageButton(LocalizeType::English)->ButtonBackImage()->Sprite(), ChangeLanguageDialog::SelectFrameSprite);
  // Deciding without touching a language reports the one the picker was opened with. That is why
  // English is the first of the two reported choices.
  ASSERT_TRUE(Press(picker->DecisionButton()));
  ASSERT_TRUE(Press(picker->LanguageButton(LocalizeType::Korean)));
  EXPECT_FALSE(picker->LanguageButton(LocalizeType::Korean)->IsEnable());
  EXPECT_TRUE(picker->LanguageButton(LocalizeType::English)->IsEnable());
  ASSERT_TRUE(Press(picker->DecisionButton()));
  EXPECT_EQ(decided, (std::vector<LocalizeType>{LocalizeType::English, LocalizeType::Korean}));
  EXPECT_TRUE(picker->IsOpen());  // its owner closes it
  // The picker only reports: after Korean was decided the game's language is still English, and
  // applying the choice is left to the callback.
  EXPECT_EQ(platform::l10n::Localizer::Instance().CurrentLanguage(), "English");
}

TEST_F(DialogTest, TheLanguagePickerDrawsEachLanguagesNameWithAllItsCharactersWhateverTheLanguage) {
  // The font data has to be in place before the labels are asked about missing glyphs.
  FontManager::EnsureFontData();
  ChangeLanguageDialog* picker = ChangeLanguageDialog::Create(dialogs->DialogRoot());
  // The current language changes between openings of one and the same picker, so a label that took
  // its font from the current language would show here as missing glyphs in another language's
  // name.
  for (const char* current : {"English", "Japanese", "Korean"}) {
    ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage(current));
    picker->OpenDialog(LocalizeType::English, [](LocalizeType) {});
    ASSERT_TRUE(Settle());
    for (LocalizeType type : {LocalizeType::Japanese, LocalizeType::English, LocalizeType::Korean,
                              LocalizeType::TraditionalChinese, LocalizeType::SimplifiedChinese}) {
      TextLabelEx& label = picker->LanguageButton(type)->ButtonText()->GetTextLabelEx();
      EXPECT_FALSE(label.HasMissingGlyphs()) << current << ": " << label.GetText() << " in " << label.Font();
    }
    picker->CloseDialog();
    // The close must finish before the next round, or reopening would only reverse it.
    ASSERT_TRUE(Settle());
  }
}

TEST_F(DialogTest, WebAddressesGetOneRefreshStampAsAParameterOfTheirOwn) {
  // The stamp is joined with a question mark, or with an ampersand when the address already has a
  // query. An existing refresh parameter is kept with its old value. The name is matched as a
  // whole, so norefresh does not count and the stamp is still added.
  const std::pair<const char*, const char*> cases[] = {
      {"https://a.test/page", "https://a.test/page?refresh=77"},
      {"https://a.test/page?x=1", "https://a.test/page?x=1&refresh=77"},
      {"https://a.test/page?refresh=5", "https://a.test/page?refresh=5"},
      {"https://a.test/page?x=1&refresh=5", "https://a.test/page?x=1&refresh=5"},
      {"https://a.test/page?norefresh=1", "https://a.test/page?norefresh=1&refresh=77"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DialogManager::StampWebViewUrl(in, 77), out);
}

TEST(SystemOpener, OnlyHttpAndHttpsAddressesReachTheOpener) {
  // Besides the scheme, an address needs a host and may hold no space or line break. The last row
  // shows that it must also begin with the scheme, so text that merely contains a web address is
  // refused.
  const std::pair<const char*, bool> cases[] = {
      {"https://support.test/games-support-en/", true}, {"http://a.test", true},   {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},                  {"https://", false},        {"https:///path", false},
      {"https://a.test/x y", false},                   {"https://a.test/\n", false}, {"-e https://a.test", false},
  };
  std::vector<std::string> opened;
  platform::os::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const auto& [url, ok] : cases) {
    EXPECT_EQ(platform::os::IsOpenableUrl(url), ok) << url;
    EXPECT_EQ(platform::os::OpenUrl(url), ok) << url;
  }
  // Of the nine addresses only the first two pass, so the opener was called just twice and the
  // refused ones never reached it.
  EXPECT_EQ(opened.size(), 2u);
  // The recording opener refers to the local list, so it must be taken out before that list goes
  // out of scope.
  platform::os::SetOpener(nullptr);
}

}  // namespace

// The request layer opens its dialogs through the app root's: the network dialog in
// the error style whose close leads back to Splash, and the two-button dialog whose
// buttons (and the back key, as the first) report 0 and 1.
TEST_F(DialogTest, TheRequestLayersDialogsAreTheAppRootsAndTheNetworkDialogLeadsBackToSplash) {
  namespace Terms = ScriptLocalization::ErrorMessageList;
  platform::engine::Scenes::Register("GameScene", [](platform::engine::Scene&) {});
  // The test moves to another scene first. If Splash were already active, the later wait for it
  // would succeed without the dialog having done anything.
  platform::engine::Scenes::LoadSceneAsync("GameScene");
  ASSERT_TRUE(StepUntil([] { return platform::engine::Scenes::ActiveSceneName() == "GameScene"; }, 10));

  dialogs->ShowLoadingDialogManual();
  bool completed = false;
  // The stream gives neither a value nor an error and only completes. It does so during the
  // subscription, with the dialog still open, as no frame is stepped before the check.
  auto subscription = Network::Api::ReturnTop().Subscribe([](const Network::ResultData&) { FAIL(); },
                                                          [](std::exception_ptr) { FAIL(); },
                                                          [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_FALSE(dialogs->IsActiveLoadingDialog());
  ASSERT_EQ(dialogs->DialogList().size(), 1u);
  auto* network = dynamic_cast<StandardCommonDialog*>(dialogs->DialogList()[0]);
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->TitleText()->Text(), Terms::CheckNetworkStatus());
  EXPECT_EQ(network->ContentText()->Text(), Terms::Reload1());
  ASSERT_TRUE(Settle());
  PressBack();
  EXPECT_TRUE(StepUntil([] { return platform::engine::Scenes::ActiveSceneName() == "Splash"; }, 120));

  std::vector<int> answers;
  const auto open = [&] {
    Network::NetworkDialogs().OpenDialog2("Retry?", "Body", "Retry", "Give up",
                                          [&](int button) { answers.push_back(button); });
    // The newest dialog is the last in the list, so this returns the one just opened.
    return dynamic_cast<StandardCommonDialog*>(dialogs->DialogList().back());
  };
  StandardCommonDialog* retry = open();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(retry->GetButton(1)));
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().empty(); }, 60));
  retry = open();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(retry->GetButton(0)));
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().empty(); }, 60));
  open();
  ASSERT_TRUE(Settle());
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().empty(); }, 60));
  // Button 1 gives 1, button 0 gives 0, and the back key gives the final 0 because it answers as
  // the first button.
  EXPECT_EQ(answers, (std::vector<int>{1, 0, 0}));
}

// Several requests failing alike while the first one's dialog is open share it.
TEST_F(DialogTest, RequestsThatFailAlikeShareOneNetworkDialog) {
  std::vector<std::string> closed;
  // The three requests pass the same title and text, so they share one dialog. The fourth has the
  // same title but another text and gets its own, which makes two dialogs for four calls.
  for (const char* who : {"first", "second", "third"})
    Network::NetworkDialogs().OpenDialog0("Network", "No answer", [&closed, who] { closed.push_back(who); });
  Network::NetworkDialogs().OpenDialog0("Network", "Another failure", [&closed] { closed.push_back("other"); });
  ASSERT_EQ(dialogs->DialogList().size(), 2u);
  ASSERT_TRUE(Settle());
  // The newest is on top: the other failure closes first, then the shared one.
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().size() == 1; }, 60));
  EXPECT_EQ(closed, std::vector<std::string>{"other"});
  ASSERT_TRUE(Settle());
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return dialogs->DialogList().empty(); }, 60));
  // Closing the shared dialog runs the callbacks of all three requests, in the order in which they
  // asked.
  EXPECT_EQ(closed, (std::vector<std::string>{"other", "first", "second", "third"}));
  // Once it is gone, the next failure opens a dialog of its own.
  Network::NetworkDialogs().OpenDialog0("Network", "No answer", nullptr);
  EXPECT_EQ(dialogs->DialogList().size(), 1u);
}

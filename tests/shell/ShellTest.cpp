/*
 * Exercises the app root and its managers in a headless engine, then the process-state summary on
 * its own. The fixture creates one Director, and the tests reach the dialog, back-key, scene and
 * storage managers through it. Dialogs and the back-key stack are tested together, since an open
 * dialog puts its own handler above those of the screens beneath. Many effects need a frame to
 * show, so the tests step the engine between an action and its check. The summary tests use static
 * state and a data folder of their own, and the order of their calls matters.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "core/TemporaryDataStorage.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "services/NotificationManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Handle;

class ShellTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // Scenes are loaded by name, so both names are registered first; the empty builders put
    // nothing into them.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    platform::engine::Scenes::Register("GameScene", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    // A fatal assertion, since the tests go on to use this pointer without checking it again.
    ASSERT_NE(director, nullptr);
  }
  // The press is only acted on while a frame runs, so each press is followed by one step.
  void PressBack() {
    platform::engine::Input::PressBackKey();
    Step();
  }

  Director* director = nullptr;
};

TEST_F(ShellTest, AppRootKeepsItsManagersAcrossSceneLoads) {
  BackKeyManager* backkey = director->Backkey();
  DialogManager* dialog = director->Dialog();
  Utility::SceneManager* scene = director->Scene();
  Utility::TemporaryDataStorage* storage = director->Storage();
  ASSERT_TRUE(backkey && dialog && scene && storage && director->Notification());
  EXPECT_EQ(director->GetGameObject().Name(), "Director");
  // The value goes in before the three loads and is read back after them with 0 as fallback, so a
  // storage that was rebuilt or emptied would give 0 instead of 42.
  storage->Add(TempKey::ClearStageId, 42);

  for (const char* name : {"Splash", "GameScene", "Splash"}) {
    auto op = platform::engine::Scenes::LoadSceneAsync(name);
    // Gives a load at most five frames, so one that never finishes fails the next assertion
    // instead of hanging the run.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Step();
    ASSERT_TRUE(op->IsDone()) << name;
    EXPECT_EQ(Director::I(), director);
    EXPECT_EQ(director->Backkey(), backkey);
    EXPECT_EQ(director->Dialog(), dialog);
    EXPECT_EQ(director->Scene(), scene);
    EXPECT_EQ(director->Storage(), storage);
  }
  EXPECT_EQ(storage->Get(TempKey::ClearStageId, 0), 42);

  // A second app root destroys itself and the first stays.
  Director::OnBeforeSceneLoadRuntimeMethod();
  Step();
  EXPECT_EQ(Director::I(), director);
}

TEST_F(ShellTest, BrokenSaveFileOpensTheBreakDialogThroughTheStoreHook) {
  DialogManager* dialogs = director->Dialog();
  BackKeyManager* backkey = director->Backkey();
  int beneath = 0;
  GameObject* screen = GameObject::Create("Screen");
  backkey->ResetDisabled(screen);
  // Counts the presses that get through to the screen below: none while the dialog is open, one
  // after it is gone.
  backkey->AddBackKeyCallback(screen, [&] { ++beneath; });
  // The manual loading cover is put up first so that the test can see the break dialog take it
  // down; left up, it would still be reported as active below.
  dialogs->ShowLoadingDialogManual();

  // The store reaches the dialog through the hook the app root gave it.
  {
    // The inner block closes the stream, which writes the bytes out before the store reads the
    // file.
    std::ofstream broken(Data::DataStore::FullPath(Data::DataStore::SaveFileKind::UserStatus), std::ios::binary);
    broken << "not a save file";
  }
  // Without this the store could answer from its cache and never meet the broken file.
  Data::DataStore::ClearCache();
  EXPECT_EQ(Data::DataStore::GetSaveFile(Data::DataStore::SaveFileKind::UserStatus), nullptr);
  ASSERT_EQ(dialogs->DialogList().size(), 1u);
  // The list holds base dialogs; the cast gives null if some other kind of dialog was opened.
  auto* dialog = dynamic_cast<SaveDataBreakDialog*>(dialogs->DialogList()[0]);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_FALSE(dialogs->IsLoadingManual());
  EXPECT_FALSE(dialogs->IsActiveLoadingDialog());
  EXPECT_EQ(dialog->GetGameObject().Parent(), dialogs->ErrorDialogRoot());

  // Its text names the version and the backed-up user id, in the current language.
  Data::DataStore::UserIdBackUp::SaveUserId("123456789012");
  ASSERT_TRUE(platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", nullptr));
  platform::l10n::Localizer::Instance().SetCurrentLanguage("English");
  // The dialog was opened before the id and the language were set, so this step shows that an open
  // dialog brings its text up to date.
  Step();
  EXPECT_EQ(dialog->Message(), "Your save data is damaged. Please contact support.\nVer. " +
                                   platform::engine::Application::Version() + "\nID: 123.456.789");

  // The back key neither closes it nor reaches the screen beneath.
  PressBack();
  EXPECT_EQ(beneath, 0);
  EXPECT_TRUE(dialog->IsOpen());

  // Closing it takes it off the list and destroys it.
  Handle<SaveDataBreakDialog> handle(dialog);
  GameObject* dialogObject = &dialog->GetGameObject();
  dialog->CloseDialog();
  // The back-key handler goes as soon as CloseDialog returns, while the dialog object itself lives
  // on until its animation ends.
  EXPECT_FALSE(backkey->HasCallback(dialogObject));
  EXPECT_TRUE(StepUntil([&] { return !handle; }, 60));  // after its close animation
  EXPECT_TRUE(dialogs->DialogList().empty());
  PressBack();
  EXPECT_EQ(beneath, 1);
}

// The plain and the manual cover are separate modes. A plain hide takes down a cover shown plainly
// but leaves a manual one up, and only the manual hide ends that.
TEST_F(ShellTest, LoadingCoverManualModeWins) {
  DialogManager* d = director->Dialog();
  EXPECT_FALSE(d->IsActiveLoadingDialog());
  d->ShowLoadingDialog();
  EXPECT_TRUE(d->IsActiveLoadingDialog());
  d->HideLoadingDialog();
  EXPECT_FALSE(d->IsActiveLoadingDialog());
  d->ShowLoadingDialogManual();
  d->HideLoadingDialog();
  EXPECT_TRUE(d->IsActiveLoadingDialog());
  EXPECT_TRUE(d->IsLoadingManual());
  d->HideLoadingDialogManual();
  EXPECT_FALSE(d->IsActiveLoadingDialog());
  EXPECT_FALSE(d->IsLoadingManual());
}

TEST_F(ShellTest, RemoveAllDialogDestroysEveryDialogWithItsBackKeyHandler) {
  DialogManager* d = director->Dialog();
  BackKeyManager* backkey = director->Backkey();
  std::vector<Handle<BaseDialog>> opened;
  for (const char* name : {"A", "B"}) {
    GameObject* go = GameObject::Create(name, d->DialogRoot());
    auto* dialog = go->AddComponent<BaseDialog>();
    d->AddDialogList(dialog);
    backkey->AddBackKeyCallback(go, [] {});
    opened.emplace_back(dialog);
  }
  GameObject* screen = GameObject::Create("Screen");
  backkey->AddBackKeyCallback(screen, [] {});
  // Two dialogs and the screen make three handlers; removing the dialogs must leave exactly the
  // screen's.
  ASSERT_EQ(backkey->Count(), 3u);
  d->RemoveAllDialog();
  EXPECT_TRUE(d->DialogList().empty());
  EXPECT_EQ(backkey->Count(), 1u);
  EXPECT_TRUE(backkey->HasCallback(screen));
  // The list and the handlers are cleared at once, but the objects are only gone after a frame, so
  // the handles are checked after this step.
  Step();
  for (auto& h : opened) EXPECT_FALSE(h);
}

// The handler added last answers first, and one press calls one handler. With b above a, two
// presses with b's removal between them record "b", then "a".
TEST_F(ShellTest, BackKeyStack) {
  BackKeyManager* backkey = director->Backkey();
  std::vector<std::string> calls;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");

  // Nothing answers before the first release of the key.
  backkey->AddBackKeyCallback(a, [&] { calls.push_back("a"); });
  PressBack();
  EXPECT_TRUE(calls.empty());
  backkey->SetDisabled(a);
  backkey->SetDisabled(a);
  // One reset undoes both disables, so an owner counts once however often it disables the keys.
  backkey->ResetDisabled(a);
  EXPECT_TRUE(backkey->IsEnabled());

  backkey->AddBackKeyCallback(a, [&] { calls.push_back("a again"); });  // kept: a has one
  backkey->AddBackKeyCallback(b, [&] { calls.push_back("b"); });
  PressBack();
  backkey->RemoveBackKeyCallback(b);
  PressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

  // A destroyed owner's entry swallows the key until the stack is cleared (at the next
  // scene change); an empty stack leaves the key to the default handler.
  backkey->AddBackKeyCallback(b, [&] { calls.push_back("dead"); });
  platform::engine::Destroy(b);
  Step();
  PressBack();
  EXPECT_EQ(calls.size(), 2u);
  backkey->Clear();
  EXPECT_EQ(backkey->Count(), 0u);
  EXPECT_TRUE(backkey->IsEnabled());
  // An empty stack leaves the key to the quit prompt; the key on the prompt says No.
  PressBack();
  EXPECT_EQ(calls.size(), 2u);
  ASSERT_EQ(director->Dialog()->DialogList().size(), 1u);
  // Gives the prompt half a second on screen before the key is pressed on it.
  Run(0.5);
  PressBack();
  EXPECT_TRUE(StepUntil([&] { return director->Dialog()->DialogList().empty(); }, 60));
  backkey->AddBackKeyCallback(a, [&] { calls.push_back("a after clear"); });
  PressBack();
  EXPECT_EQ(calls.back(), "a after clear");
}

// The process id in the folder name keeps test runs at the same time out of each other's files.
TEST(AndroidExitInfoHelper, SummaryTexts) {
  const auto dir = std::filesystem::temp_directory_path() / ("orvane_shell_summary_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  platform::engine::Application::SetPersistentDataPath(dir);

  struct Case {
    std::function<void()> record;
    std::string summary;
  };
  // The cases run in order and build on each other. The scene recorded first is still part of the
  // second text, an empty key drops the dialog part again, and a free text replaces the whole
  // summary.
  const std::vector<Case> cases = {
      {[] { AndroidExitInfoHelper::SetProcessStateByChangeScene("GameScene", true); }, "BeforeChangeScene: GameScene"},
      {[] { AndroidExitInfoHelper::SetProcessStateByKey("Dialog: LoginBonus"); }, "Scene: GameScene, Dialog: LoginBonus"},
      {[] { AndroidExitInfoHelper::SetProcessStateByKey(""); }, "Scene: GameScene"},
      {[] { AndroidExitInfoHelper::SetProcessStateByChangeScene("Splash", false); }, "AfterChangeScene: Splash"},
      {[] { AndroidExitInfoHelper::SetProcessStateByString(""); }, "AfterChangeScene: Splash"},  // empty: nothing
      {[] { AndroidExitInfoHelper::SetProcessStateByString("Channel: Shop"); }, "Channel: Shop"},
      {[] { AndroidExitInfoHelper::SetQuitProcessState(); }, "quit"},
  };
  for (const auto& c : cases) {
    c.record();
    EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), c.summary);
    EXPECT_EQ(AndroidExitInfoHelper::ReadStoredSummary(), c.summary);
  }

  // Cut to 128 bytes at a whole character: 43 three-byte characters keep 42.
  std::string long3;
  // 43 characters of 3 bytes make 129, one over the limit. Cutting at 128 would split the last
  // one, so the text ends at 42 x 3 = 126.
  for (int i = 0; i < 43; ++i) long3 += "あ";
  AndroidExitInfoHelper::SetProcessStateByString(long3);
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary().size(), 126u);
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), long3.substr(0, 126));
  AndroidExitInfoHelper::SetProcessStateByString(std::string(200, 'x'));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), std::string(128, 'x'));

  // The bits stay as they are: -1 as a signed byte is 255 as an unsigned one.
  EXPECT_EQ(AndroidExitInfoHelper::SignedBytesToBytes({-1, 0, 65}), (std::vector<uint8_t>{255, 0, 65}));

  // Each distinct text is encoded once; recording it again reuses its bytes.
  const std::size_t encoded = AndroidExitInfoHelper::EncodedTextCount();
  AndroidExitInfoHelper::SetProcessStateByChangeScene("GameScene", false);
  AndroidExitInfoHelper::SetProcessStateByChangeScene("GameScene", false);
  AndroidExitInfoHelper::SetProcessStateByKey("Dialog: LoginBonus");
  // Three records add one text: the first is new, the second repeats it, and the scene with its
  // dialog was already encoded by the second case above.
  EXPECT_EQ(AndroidExitInfoHelper::EncodedTextCount(), encoded + 1);
  std::filesystem::remove_all(dir);
}

TEST(AndroidExitInfoHelper, WriteFailureIsLoggedAndSwallowed) {
  // A data "folder" that is a file: the summary cannot be written.
  const auto file = std::filesystem::temp_directory_path() / ("orvane_shell_not_a_folder_" + std::to_string(::getpid()));
  std::filesystem::remove_all(file);
  { std::ofstream(file) << "x"; }
  platform::engine::Application::SetPersistentDataPath(file);
  std::vector<std::string> lines;
  auto previous = platform::engine::Log::SetSink([&](platform::engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  EXPECT_NO_THROW(AndroidExitInfoHelper::SetProcessStateByChangeScene("Prologue", true));
  // The earlier sink is put back before the checks, because the temporary one writes into a local
  // vector.
  platform::engine::Log::SetSink(previous);
  // The scene is remembered even though its summary could not be written.
  EXPECT_EQ(AndroidExitInfoHelper::SceneKey(), "Prologue");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("AndroidExitInfoHelper: cannot write"), std::string::npos);
  std::filesystem::remove_all(file);
}

}  // namespace

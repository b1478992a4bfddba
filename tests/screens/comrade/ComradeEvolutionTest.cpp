// The evolution dialog: skipping ahead by reincarnations and level, the list of reachable
// quests and the retargeted preview, the button below the level requirement, the start
// of the quest, the late quest icon, and no dialog at the last evolution.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/NumberUnit.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/progression/ReincarnationController.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;

// Checks the evolution dialog of comrade 1 with icon loading under the test's control. Build()
// raises the comrade to a level, sets the reincarnation count, opens the tab and fetches the
// dialog, which each case then opens and operates. The shared look loaders are swapped in SetUp()
// and put back in TearDown(). Icon requests are parked in iconRequests until a case completes
// them, and evolution starts are recorded in quests as comrade id and target count.
class ComradeEvolutionTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    // Copied before the change, because the loaders are shared beyond this fixture and TearDown()
    // needs the earlier set.
    saved = ComradeLookLoaders::Current();
    ComradeLookLoaders::Current().loadIcon = [this](const std::string& file,
                                                    std::function<void(ComradeLookLoaders::Sprite)> done) {
      // The callback is stored and not run, so a case decides when an icon arrives and in which
      // order.
      iconRequests.emplace_back(file, std::move(done));
    };
    ComradeLookLoaders::Current().loadRig = nullptr;
  }
  void TearDown() override {
    ComradeLookLoaders::Current() = saved;
    ChannelFixture::TearDown();
  }
  // Comrade 1 open at `level`, the tab built after `reincarnations`.
  void Build(int level, int reincarnations) {
    player->GetReincarnationController().SetReincarnationCount(reincarnations);
    ComradeStatusData& c = Comrade();
    c.Open();
    // The bound keeps a comrade that stops gaining levels from looping forever. The assertion
    // after it then reports the level that was missed.
    for (int i = 0; i < 1000 && c.Level() < level; ++i) c.LevelUp();
    ASSERT_EQ(c.Level(), level);
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, [this](ComradeStatusData& comrade, int32_t n) {
      quests.emplace_back(comrade.Id(), n);
    }, nullptr);
    manager->Open(-1, -1);
    Content().SetComradeData(c);
    // Fetched anew on each Build(), since the previous dialog goes away with the screen it
    // belonged to.
    dialog = Content().GetComradeEvolutionDialog();
  }
  UIComradeContent& Content() const { return *manager->ComradeContent(); }
  ComradeStatusData& Comrade() { return *player->GetComradeStatusController().GetComrade(1); }
  static ComradeLookLoaders::Sprite Sprite(const std::string& file) {
    return std::make_shared<platform::assets::SpriteAsset>("Assets/AssetBundle/IconCharacter/" + file + ".png", "");
  }

  ComradeLookLoaders saved;
  std::vector<std::pair<std::string, std::function<void(ComradeLookLoaders::Sprite)>>> iconRequests;
  UIComradeStatusManager* manager = nullptr;
  ComradeEvolutionDialog* dialog = nullptr;
  std::vector<std::pair<int, int>> quests;
};

TEST_F(ComradeEvolutionTest, SkippingAheadNeedsThreeReincarnationsAndTheLevel) {
  ASSERT_EQ(Comrade().EvolutionDataList().size(), 3u);
  const int second = Comrade().EvolutionDataList()[1].RequestLevel();
  // Each refused row fails one condition only: two reincarnations at a sufficient level, or three
  // reincarnations one level short.
  const struct {
    int reincarnations;
    int level;
    bool skip;
  } table[] = {{2, second, false}, {3, second, true}, {3, second - 1, false}};
  for (const auto& row : table) {
    // Packs both inputs into one trace number: 3 reincarnations at level 50 would read 3050.
    SCOPED_TRACE(row.reincarnations * 1000 + row.level);
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    Restart();
    Build(row.level, row.reincarnations);
    dialog->OpenDialog(Comrade());
    // The permission to skip depends on the reincarnations alone. In the third row it is granted
    // while the button stays disabled for want of the level.
    EXPECT_EQ(dialog->IsPossibleSkip(), row.reincarnations > 2);
    EXPECT_EQ(dialog->QuestButton()->IsEnable(), row.skip);
    EXPECT_EQ(dialog->QuestButton()->Badge()->GetGameObject().ActiveSelf() && dialog->QuestButton()->Badge()->IsLit(),
              row.skip);
  }
}

TEST_F(ComradeEvolutionTest, TheListHoldsTheReachableQuestsAndAPickRetargets) {
  const auto& stages = Comrade().EvolutionDataList();
  Build(stages[1].RequestLevel(), 3);
  // The third stage has to be out of reach, or the list below would hold three quests instead of
  // two.
  ASSERT_LT(Comrade().Level(), stages[2].RequestLevel());
  dialog->OpenDialog(Comrade());
  // Targets count evolutions reached, whereas the list entries count those done before the quest.
  // Entry 0 leads to target 1 and entry 1 to target 2.
  EXPECT_EQ(dialog->TargetEvolutionCount(), 1);
  EXPECT_EQ(dialog->PreviewIndexes(), (std::vector<int32_t>{1}));
  dialog->QuestButton()->OnClick();
  Run(0.5);
  std::vector<int32_t> listed;
  for (ComradeEvolutionQuestButton* b : dialog->SelectDialog()->ShownButtons()) listed.push_back(b->EvolutionCount());
  EXPECT_EQ(listed, (std::vector<int32_t>{0, 1}));
  ASSERT_EQ(listed.size(), 2u);
  dialog->SelectDialog()->ShownButtons()[1]->OnClick();
  Run(0.5);
  EXPECT_EQ(dialog->TargetEvolutionCount(), 2);
  // The preview covers every evolution on the way to the target, so skipping to 2 shows 1 and 2.
  EXPECT_EQ(dialog->PreviewIndexes(), (std::vector<int32_t>{1, 2}));
  // The count shown is still the next one; the stats are the target's.
  EXPECT_EQ(dialog->EvolutionText()->Text(), "1");
  EXPECT_EQ(dialog->NextAttackText()->Text(), NumberUnit::ToReadableString(Comrade().GetAttack(2)));
  // The button hands the target over and closes.
  ASSERT_TRUE(Comrade().IsPossibleEvolution());
  dialog->OnEvolution();
  // One start was handed over: comrade 1 with target 2, the picked quest and not the next one in
  // line.
  EXPECT_EQ(quests, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_FALSE(dialog->IsShown());
}

TEST_F(ComradeEvolutionTest, BelowTheLevelRequirementTheButtonTellsAndCannotStart) {
  Build(1, 0);
  ASSERT_FALSE(Comrade().IsPossibleEvolution());
  dialog->OpenDialog(Comrade());
  EXPECT_EQ(dialog->EvolutionButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(dialog->EvolutionButton()->IsEnable());
  const std::string text = dialog->EvolutionButton()->ButtonText()->Text();
  EXPECT_NE(text.find(std::to_string(Comrade().EvolutionDataList()[0].RequestLevel())), std::string::npos) << text;
  // Called directly, past the disabled button, so the handler has to refuse by itself.
  dialog->OnEvolution();
  EXPECT_TRUE(quests.empty());
}

TEST_F(ComradeEvolutionTest, ALateQuestIconForAnEarlierRequestIsDropped) {
  Build(1, 0);
  dialog->OpenDialog(Comrade());
  ComradeEvolutionQuestButton* button = dialog->QuestButton();
  // The same button is given another quest while its first icon is still outstanding.
  button->SetData(Comrade(), 1);
  ASSERT_GE(iconRequests.size(), 2u);
  // The last two parked requests are taken, older one first. Copies are used, so they stay valid
  // if the vector grows.
  const auto first = iconRequests[iconRequests.size() - 2];
  const auto second = iconRequests.back();
  // With equal file names the two answers could not be told apart and the case would prove
  // nothing.
  ASSERT_NE(first.first, second.first);
  // The outdated answer comes first. It must neither show its picture nor stop the spinner, which
  // still stands for the second request.
  first.second(Sprite(first.first));
  EXPECT_TRUE(button->Spinner()->ActiveSelf());
  EXPECT_FALSE(button->IconImage()->GetGameObject().ActiveSelf());
  second.second(Sprite(second.first));
  EXPECT_FALSE(button->Spinner()->ActiveSelf());
  EXPECT_TRUE(button->IconImage()->GetGameObject().ActiveSelf());
}

TEST_F(ComradeEvolutionTest, TheLastEvolutionOpensNoDialog) {
  Build(1, 0);
  // Evolving by the full number of stages, three here, leaves no further stage to offer.
  Comrade().Evolution(static_cast<int32_t>(Comrade().EvolutionDataList().size()));
  ASSERT_TRUE(Comrade().IsEvolutionMax());
  // The request goes through the manager, as after a reveal, and has to end without showing the
  // dialog.
  manager->OpenComradeEvolutionDialog();
  EXPECT_FALSE(dialog->IsShown());
}

}  // namespace

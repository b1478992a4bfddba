// The player's side over a real game state: the hero's look comes from the worn
// costume's files as the state loads them, a costume change reaches the hero, and the
// main guardian's rig is asked of the rig cache by its master row's rig name.
#include <fstream>
#include <sstream>

#include "battle/core/StateAllyRigSource.h"
#include "battle/party/PartyFixture.h"
#include "core/Define.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/UserRestClient.h"
#include "platform/config/Settings.h"
#include "shell/FakeAssetLoader.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "state/characters/CostumeStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "core/types/RankingClass.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace party_test {
namespace {

using Orvane::CostumeStatusController;
using Orvane::PlayerDataManager;

// Costume files land when the test says so, as unit rigs the side can draw.
class CostumeFiles final : public Orvane::ICostumeFileLoader {
 public:
  // Just queues the request; the callback runs when a test calls Land, which lets a test look at
  // the side while files are outstanding.
  void LoadBattleUnitRig(const std::string& folder, const std::string& file, std::function<void(RigPtr)> done) override {
    pending.emplace_back(folder + "/" + file, std::move(done));
  }
  // These two drop their callbacks, so direction rigs and icons do not arrive in these tests.
  void LoadCharacterDirectionRig(const std::string&, const std::string&, std::function<void(RigPtr)>) override {}
  void LoadIconCharacter(const std::string&, std::function<void(SpritePtr)>) override {}
  // Lands the unit rigs whose key holds `part`; how many landed.
  int Land(const std::string& part) {
    int n = 0;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->first.find(part) == std::string::npos) {
        ++it;
        continue;
      }
      // The entry is moved out first, because the erase destroys the element that holds the
      // callback still to be called.
      auto [key, done] = std::move(*it);
      it = pending.erase(it);
      done(make(key));
      ++n;
    }
    return n;
  }
  std::vector<std::pair<std::string, std::function<void(RigPtr)>>> pending;
  // Must be set before Land finds a match, as calling an empty std::function throws.
  std::function<RigPtr(const std::string&)> make;
};

class StateSide : public PartyTest {
 protected:
  // The master tables are loaded once for the whole suite and shared by its tests.
  static void SetUpTestSuite() {
    master_ = new Orvane::Utility::MasterDataManager();
    EXPECT_TRUE(orvane_test::LoadPackagedMaster(*master_));
  }
  static void TearDownTestSuite() {
    delete master_;
    master_ = nullptr;
  }
  void SetUp() override {
    PartyTest::SetUp();
    PlayerDataManager::SetMasterData(master_);
    // Requests are answered with success on the spot, so the state goes on without a server or a
    // wait.
    Orvane::Network::UserRestClient::SetTransport(
        [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
          deliver(true, 0);
        });
    Orvane::StateServices::SetRankingUserUpdate(
        [](Orvane::RankingClass, const Orvane::Utility::NumeralEx&, bool, std::function<void(bool, int32_t)> done) {
          if (done) done(true, 0);
        });
    auto* go = platform::engine::GameObject::Create("Clock");
    auto* clock = go->AddComponent<Orvane::Utility::UserCommonManager>();
    // A fixed time, so that this clock starts from the same moment in each run.
    clock->Synchronize(1767225600 + 3600);
    Orvane::StateServices::SetUserCommon(clock);
    Orvane::StateServices::SetSound(go->AddComponent<Orvane::SoundManager>());
    Orvane::StateServices::SetStorage(&storage);
    // Each rig is named after its file key, which is how HeroRigName tells one costume from
    // another.
    files->make = [](const std::string& key) { return Rig(PartySkeleton(), key); };
    CostumeStatusController::SetFileLoader(files);
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, nullptr);
    player->GetMainSkillManager().OnSkillUpdateCallback.Clear();
  }
  // The player goes first, while the storage and file loader it was built with are still
  // installed. The static pointer to `storage` is then cleared because that member dies with the
  // fixture.
  void TearDown() override {
    player.reset();
    Orvane::StateServices::SetStorage(nullptr);
    CostumeStatusController::SetFileLoader(nullptr);
    PartyTest::TearDown();
  }
  // A failed assertion returns from Grant alone; the calling test is marked failed but carries on.
  void Grant(int32_t id) { ASSERT_TRUE(player->AddItem(id, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free)) << id; }
  std::string HeroRigName() {
    const auto& asset = allies->GetHeroUnit()->RigAnimation().SkeletonDataAsset();
    return asset != nullptr ? asset->Name() : "";
  }

  static Orvane::Utility::MasterDataManager* master_;
  Orvane::Utility::TemporaryDataStorage storage;
  std::shared_ptr<CostumeFiles> files = std::make_shared<CostumeFiles>();
  std::unique_ptr<PlayerDataManager> player;
};

Orvane::Utility::MasterDataManager* StateSide::master_ = nullptr;

TEST_F(StateSide, TheHeroWearsItsCostumesRigAndFollowsACostumeChange) {
  // The rig lands before the side is initialized, so the hero can be built with it straight away.
  ASSERT_GT(files->Land("Hero"), 0) << "the worn hero costume asked for its rig";
  allies->Initialize(enemies, *player, Orvane::MainGame::Reference<bool>([] { return false; }));
  ASSERT_NE(allies->GetHeroUnit(), nullptr);
  const std::string first = HeroRigName();
  EXPECT_NE(first.find("Hero"), std::string::npos) << first;

  // A newly worn hero costume: the hero keeps its look until the files land.
  Grant(800599);
  player->GetCostumeStatusController().EquipCostume(800500, Orvane::CostumeType::Hero);
  // The new costume is worn in the state, but its rig is still queued in `files`.
  EXPECT_EQ(HeroRigName(), first);
  // Gets the hero walking, so the rig is swapped in mid-movement and the last check can show that
  // \"Run\" plays on the new one.
  Frames(3);
  EXPECT_EQ(allies->GetHeroUnit()->State(), SoldierUnitBase::UnitState::Movement);
  ASSERT_GT(files->Land("Hero"), 0);
  EXPECT_NE(HeroRigName(), first);
  EXPECT_NE(HeroRigName().find("Hero"), std::string::npos);
  EXPECT_EQ(allies->GetHeroUnit()->RigAnimation().GetAnimationState()->GetCurrent(0)->AnimationName(), "Run");
}

TEST_F(StateSide, TheMainGuardiansRigIsLoadedByItsRigNameAndASwitchLoadsTheNext) {
  FakeAssetLoader loader;
  Orvane::ResourceManager resources{loader};
  Orvane::RigDataAssetManager rigCache{&resources};
  Orvane::MainGame::StateAllyRigSource source(*player, &rigCache);
  // Set before Initialize, so the side uses this source with its rig cache when it looks for the
  // main guardian.
  allies->SetRigSource(&source);
  files->Land("");
  allies->Initialize(enemies, *player, Orvane::MainGame::Reference<bool>([] { return false; }));
  EXPECT_EQ(allies->GetGuardianUnit(), nullptr) << "no main guardian yet";

  Orvane::GuardianStatusController& guardians = player->GetGuardianStatusController();
  for (int32_t id : {600001, 600002}) Grant(id);
  // Slot 0 makes this the main guardian. The load is requested within the call, as no frame runs
  // before the count is checked.
  ASSERT_TRUE(guardians.AddEquipmentId(600001, 0));
  const std::string key1 = "Assets/AssetBundle/BattleUnitRig/BattleGuardian_0001/BattleGuardian_0001_RigData.asset";
  // operator[] yields 0 for a key that was not requested, so a missing load fails here just as a
  // repeated one does.
  EXPECT_EQ(loader.loads[key1], 1);
  // The unit already exists while its rig loads, but its object stays inactive until the loader
  // completes.
  GuardianUnit* first = allies->GetGuardianUnit();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "waits for its rig";
  loader.CompleteAll();
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(first->GetGameObject().Name(), AllyUnitManager::GuardianObjectName(600001));

  // The same slot is filled again, which replaces the main guardian. The unit is fetched anew
  // afterwards, since `first` belongs to the earlier one.
  ASSERT_TRUE(guardians.AddEquipmentId(600002, 0));
  EXPECT_EQ(loader.loads["Assets/AssetBundle/BattleUnitRig/BattleGuardian_0002/BattleGuardian_0002_RigData.asset"], 1);
  loader.CompleteAll();
  ASSERT_NE(allies->GetGuardianUnit(), nullptr);
  EXPECT_EQ(allies->GetGuardianUnit()->GetGameObject().Name(), AllyUnitManager::GuardianObjectName(600002));
  EXPECT_TRUE(allies->GetGuardianUnit()->GetGameObject().ActiveSelf());
  // The source is a local of this test while the side belongs to the fixture, so the pointer is
  // taken back before the source is destroyed.
  allies->SetRigSource(nullptr);
}

}  // namespace
}  // namespace party_test

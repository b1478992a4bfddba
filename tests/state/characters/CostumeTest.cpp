/*
 * Checks how costume sets and their pieces are owned, noticed, worn, scored and saved. The first
 * tests build single entries from hand-made rows. The later ones start a whole player over the
 * packaged data and drive it through grants, gacha, dungeons, quests and enemy events. State
 * passes between two starts only through the data store and the temporary storage, so those tests
 * follow a fixed path: put the mission in storage, open, act, save, restart, compare. Which sets
 * exist, which mission is held and what it has counted are settled while a player initializes, so
 * the clock, storage and file loader must be set before that.
 */
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/AttackParameter.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/units/UnitFixture.h"
#include "core/TemporaryDataStorage.h"
#include "platform/l10n/Format.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SpriteInstantiate.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/CostumeStatusController.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterText.h"
#include "terms/ScriptLocalization.h"

namespace state_test {
namespace {

using Orvane::CompleteSetCostumeStatusData;
using Orvane::CostumeMissionType;
using Orvane::CostumeStatusController;
using Orvane::CostumeType;
using Orvane::PaymentType;
namespace Data = Orvane::Data;
namespace Store = Orvane::Data::DataStore::Costume;

// ---- entries over hand-made rows ----

Data::CostumeStatusMasterData SetRow(int32_t id, std::vector<CostumeType> types, bool evolution = false,
                                     int32_t evolutionCount = 0) {
  // Piece ids are the set id plus the number of the type: set 800100 with Comrade3 gives 800103,
  // and the hero's piece has the set id itself. The id of the whole set adds 99, as in 800199. Row
  // ids in these tests therefore end in 00.
  Data::CostumeStatusMasterData row;
  row.a = id;
  for (CostumeType type : types) {
    Data::CostumeFileMasterData file;
    file.a = type;
    // The icon name carries the type number, so no two pieces of a row share an icon name.
    file.f = "Icon_" + std::to_string(static_cast<int>(type));
    row.b.push_back(file);
  }
  row.c = 10;
  // The two evolution fields go together: the flag turns off grants and notices, and the count is
  // the evolution the set stands for. Rows left at the defaults are ordinary sets that can be
  // granted.
  row.e = evolution;
  row.f = evolutionCount;
  return row;
}

// The notice list holds the types whose notice was already dismissed, not those still showing one.
// An owned type missing from it still shows its notice, so the empty default means nothing has
// been looked at yet.
Data::CostumeStatusSaveData SaveRow(int32_t id, std::vector<CostumeType> has, std::vector<CostumeType> notice = {}) {
  Data::CostumeStatusSaveData save;
  save.SetId(id);
  save.SetHasList(std::move(has));
  save.SetNoticeList(std::move(notice));
  return save;
}

class CostumeEntryTest : public orvane_test::TestBed {
 protected:
  // Each call builds a separate entry from its own save row, so two entries over one master row
  // share no ownership. The comrades member is destroyed after the test body's locals and so
  // outlives the entries made there.
  std::unique_ptr<CompleteSetCostumeStatusData> Make(const Data::CostumeStatusMasterData& row,
                                                     Data::CostumeStatusSaveData save) {
    return std::make_unique<CompleteSetCostumeStatusData>(comrades, row, std::move(save), nullptr);
  }
  static bool PieceHas(const CompleteSetCostumeStatusData& set, CostumeType type) {
    for (const auto& piece : set.CostumeStatusDataList())
      if (piece->GetCostumeType() == type) return piece->Has();
    // A type without a piece fails the test here. Otherwise the false below would let an
    // EXPECT_FALSE pass for a piece that doesn't exist.
    ADD_FAILURE() << "no piece " << static_cast<int>(type);
    return false;
  }
  Orvane::ComradeStatusController comrades;
};

TEST_F(CostumeEntryTest, ASingleTypeOwnsItsPieceAndAWholeGrantReplacesTheTypes) {
  const auto row = SetRow(800100, {CostumeType::Hero, CostumeType::Comrade1, CostumeType::Comrade3});
  auto set = Make(row, SaveRow(800100, {}));
  std::vector<std::pair<char, CostumeType>> events;
  // Both handlers write to one list, so the test sees the order between the two events as well as
  // how often each is raised. Ownership must come before the notice.
  set->OnHas += [&](CostumeType t) { events.emplace_back('h', t); };
  set->OnNotice += [&](CostumeType t) { events.emplace_back('n', t); };
  int pieceOwned = 0;
  set->CostumeStatusDataList()[2]->OnHas += [&] { ++pieceOwned; };

  // Index 2 is Comrade3, following the order of the types in the row. Granting through the set
  // must reach that piece's own OnHas as well as the set's event.
  set->Add(CostumeType::Comrade3);
  EXPECT_TRUE(PieceHas(*set, CostumeType::Comrade3));
  EXPECT_EQ(set->CostumeStatusDataList()[2]->Id(), 800103);
  EXPECT_FALSE(PieceHas(*set, CostumeType::Comrade1));
  EXPECT_FALSE(set->Has()) << "the set entry is owned only with every piece";
  EXPECT_TRUE(set->IsAnyHas());
  EXPECT_EQ(events, (std::vector<std::pair<char, CostumeType>>{{'h', CostumeType::Comrade3}, {'n', CostumeType::Comrade3}}));
  EXPECT_EQ(pieceOwned, 1);
  // The same grant again must stay silent on the piece, so handlers that react to a new costume
  // run once per piece.
  set->Add(CostumeType::Comrade3);
  EXPECT_EQ(pieceOwned, 1) << "an owned piece is not owned again";

  // Without a type the whole set is granted. The list {Comrade3} becomes just {All}, not
  // {Comrade3, All}, and All must then answer for every type in the row, which the loop at the end
  // checks.
  set->Add();
  EXPECT_EQ(set->SaveData().HasList(), std::vector<CostumeType>{CostumeType::All});
  EXPECT_TRUE(set->Has());
  EXPECT_EQ(set->Id(), 800199);
  for (CostumeType t : {CostumeType::Hero, CostumeType::Comrade1, CostumeType::Comrade3}) EXPECT_TRUE(PieceHas(*set, t));
}

TEST_F(CostumeEntryTest, TheHeroPieceComesFreeOnlyWithOtherPiecesAllOwned) {
  const auto full = SetRow(800100, {CostumeType::Hero, CostumeType::Comrade1, CostumeType::Comrade3});
  // Comrade3 is still missing here, so one owned piece out of two doesn't bring the hero's piece.
  auto some = Make(full, SaveRow(800100, {CostumeType::Comrade1}));
  EXPECT_FALSE(PieceHas(*some, CostumeType::Hero));
  // The save lists both comrades, in a different order from the row, and not the hero. The hero's
  // piece is added while the entry is built, with no grant call, and that in turn makes the set
  // complete.
  auto all = Make(full, SaveRow(800100, {CostumeType::Comrade3, CostumeType::Comrade1}));
  EXPECT_TRUE(PieceHas(*all, CostumeType::Hero)) << "evaluated at construction";
  EXPECT_TRUE(all->IsHas(CostumeType::Hero)) << "the hero type joins the owned list";
  EXPECT_TRUE(all->Has());

  // A set that dresses only the hero has no other piece to own first.
  const auto heroOnly = SetRow(800500, {CostumeType::Hero});
  // "All other pieces are owned" would be true of an empty list, which would give this set away
  // for nothing. The rule must therefore also ask for at least one other piece.
  auto lone = Make(heroOnly, SaveRow(800500, {}));
  EXPECT_FALSE(PieceHas(*lone, CostumeType::Hero));
  EXPECT_FALSE(lone->IsHas(CostumeType::Hero));
  lone->CostumeStatusDataList()[0]->Add();
  EXPECT_TRUE(PieceHas(*lone, CostumeType::Hero)) << "granted, it is owned";
}

TEST_F(CostumeEntryTest, NoticesOfTheSetAndTheHeroPieceAgree) {
  const auto row = SetRow(800100, {CostumeType::Hero, CostumeType::Comrade2});
  struct Case {
    std::vector<CostumeType> has, dismissed;
    bool notice;
  };
  // Each case lists owned types, dismissed types and the expected notice. In the fourth, All is
  // owned and Hero dismissed, so asking for All gives false: All is answered through the hero's
  // entry. In the last, Comrade2 is the only other piece, so owning it brings the hero's piece and
  // a fresh notice with it.
  for (const Case& c : std::vector<Case>{{{}, {}, false},
                                         {{CostumeType::Hero}, {}, true},
                                         {{CostumeType::All}, {}, true},
                                         {{CostumeType::All}, {CostumeType::Hero}, false},
                                         {{CostumeType::Comrade2}, {}, true /* the hero's piece came free */}}) {
    auto set = Make(row, SaveRow(800100, c.has, c.dismissed));
    EXPECT_EQ(set->IsNotice(CostumeType::All), c.notice);
    EXPECT_EQ(set->IsNotice(CostumeType::Hero), c.notice);
    EXPECT_EQ(set->IsNotice(), set->CostumeStatusDataList()[0]->IsNotice());
  }
  auto set = Make(row, SaveRow(800100, {CostumeType::All}));
  std::vector<CostumeType> raised;
  set->OnNotice += [&](CostumeType t) { raised.push_back(t); };
  // Called twice on purpose. The stored list must hold Hero once, while the event is raised on
  // both calls, so listeners have to cope with a repeat.
  set->SetNoticeOff();
  set->SetNoticeOff();
  EXPECT_EQ(set->SaveData().NoticeList(), std::vector<CostumeType>{CostumeType::Hero}) << "All reads as the hero";
  EXPECT_EQ(raised, (std::vector<CostumeType>{CostumeType::Hero, CostumeType::Hero})) << "raised even with no notice";
  // Dismissing the set touches only the hero's notice. Comrade2 is owned through All and was never
  // dismissed, so it still shows its own.
  EXPECT_TRUE(set->IsNotice(CostumeType::Comrade2));
}

TEST_F(CostumeEntryTest, EvolutionSetsAreNeverGrantedAndShowNoNotice) {
  const auto row = SetRow(800200, {CostumeType::Hero, CostumeType::Comrade1}, true, 2);
  auto set = Make(row, SaveRow(800200, {}));
  int events = 0;
  set->OnHas += [&](CostumeType) { ++events; };
  // A grant is tried on the set and then on the piece, because both paths must refuse. Ownership
  // of an evolution look is read from the comrade's state instead, and so the saved list stays
  // empty.
  set->Add();
  set->CostumeStatusDataList()[1]->Add();
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(set->SaveData().HasList().empty());
  EXPECT_TRUE(PieceHas(*set, CostumeType::Hero)) << "the hero's look of an evolution set is always there";
  EXPECT_FALSE(PieceHas(*set, CostumeType::Comrade1)) << "no comrade known";
  EXPECT_FALSE(set->IsNotice());
  EXPECT_TRUE(set->IsAllUnitCostume());
  // With no exclusions the unowned Comrade1 piece makes this false. Leaving out both pieces is
  // false as well, since nothing remains to be owned, while leaving out only Comrade1 leaves the
  // hero's piece, which is there, and gives true.
  EXPECT_FALSE(set->IsAllHas(nullptr));
  const std::vector<CostumeType> both{CostumeType::Hero, CostumeType::Comrade1};
  EXPECT_FALSE(set->IsAllHas(&both)) << "every piece excluded from a set above count 0";
  const std::vector<CostumeType> comrade{CostumeType::Comrade1};
  EXPECT_TRUE(set->IsAllHas(&comrade));
}

TEST_F(CostumeEntryTest, NamesDescriptionsAndOverCheck) {
  // The source returns each term in angle brackets. Texts are then never empty and differ whenever
  // their terms differ, so a wrong lookup can't match by chance, and the test doesn't depend on
  // packaged texts.
  Data::SetMasterTextSource([](const std::string& term, const std::string&) { return "<" + term + ">"; });
  const auto row = SetRow(800100, {CostumeType::Hero, CostumeType::Comrade2});
  auto set = Make(row, SaveRow(800100, {CostumeType::Hero}));
  const std::string setName = row.Name();
  const std::string typeName = Orvane::CostumeStatusData::CostumeTypeName(CostumeType::Comrade2);
  ASSERT_FALSE(typeName.empty());
  const std::string pieceName = setName + platform::l10n::Format(Orvane::ScriptLocalization::Other::Fit(), typeName);
  // Guards the checks below: if the suffix were empty, Name and OriginalName would be equal and
  // the test could not tell them apart.
  ASSERT_NE(pieceName, setName);
  // Either reading order gives both texts.
  auto& piece = *set->CostumeStatusDataList()[1];
  EXPECT_EQ(piece.Name(), pieceName);
  EXPECT_EQ(piece.OriginalName(), setName);
  // A second entry is needed because the first has already had its name read. Here OriginalName is
  // read first, so a name built on demand must not depend on which getter ran before.
  auto other = Make(row, SaveRow(800100, {}));
  auto& second = *other->CostumeStatusDataList()[1];
  EXPECT_EQ(second.OriginalName(), setName);
  EXPECT_EQ(second.Name(), pieceName);
  EXPECT_EQ(set->Name(), setName);
  // The description is looked up by the piece id, 800100 + 2 = 800102, not by the set id, and the
  // type name follows after a blank line.
  EXPECT_EQ(piece.Description(), Data::GetMasterText(Orvane::LocalizeSheet::Costume, "CostumeDescription", 800102) +
                                     "\n\n" + typeName);
  // The source is shared by the whole program, so it is emptied again before later tests read
  // texts.
  Data::SetMasterTextSource({});

  // The amount plays no part in the answer: the owned hero piece is over its limit and the unowned
  // piece is not. The set isn't either, because one of its pieces is still missing.
  const IntegerEx any(5);
  EXPECT_TRUE(set->CostumeStatusDataList()[0]->OverCheck(any));
  EXPECT_FALSE(piece.OverCheck(any));
  EXPECT_FALSE(set->OverCheck(any));
}

// ---- the controller over the packaged data ----
// Sets: 800100 (evolution count 0, every unit), 800200-800400 (evolution 1-3, comrades),
// 800500 (hero only, 10 points), 800600 (comrade 1, 20 points), 800700 (comrade 3,
// 50 points, released 2026-01-01).

constexpr int64_t kBeforeRelease = 1767225600 - 3600;
// One hour on either side of the release, in seconds, so a few seconds of play in a test can't
// carry the clock across it.
constexpr int64_t kAfterRelease = 1767225600 + 3600;

// Keeps every load until the test lands it.
class ManualLoader final : public Orvane::ICostumeFileLoader {
 public:
  // The key starts with the kind of file, so a test can pick out one load by any part of the path.
  // The callback already holds its asset and needs no argument.
  struct Pending {
    std::string key;
    std::function<void()> land;
  };
  void LoadBattleUnitRig(const std::string& folder, const std::string& file, std::function<void(RigPtr)> done) override {
    Keep("unit/" + folder + "/" + file, std::move(done));
  }
  void LoadCharacterDirectionRig(const std::string& folder, const std::string& file,
                                 std::function<void(RigPtr)> done) override {
    Keep("direction/" + folder + "/" + file, std::move(done));
  }
  void LoadIconCharacter(const std::string& file, std::function<void(SpritePtr)> done) override {
    // The sprite is made when the load is asked for and kept alive by the callback. Every request
    // gets its own asset, even for a file asked for before.
    auto sprite = std::make_shared<platform::assets::SpriteAsset>(file, "sprite");
    pending.push_back({"icon/" + file, [done = std::move(done), sprite] { done(sprite); }});
  }
  // Lands the loads whose key holds `part`, in the order asked.
  int Land(const std::string& part) {
    int landed = 0;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->key.find(part) == std::string::npos) {
        ++it;
        continue;
      }
      // The callback is moved out before the erase, which destroys the entry, and runs after it.
      // While it runs, its load is no longer counted as pending.
      auto land = std::move(it->land);
      it = pending.erase(it);
      land();
      ++landed;
    }
    return landed;
  }
  std::vector<Pending> pending;

 private:
  void Keep(std::string key, std::function<void(RigPtr)> done) {
    // The rig must be built before the next statement moves the key away, since it takes its name
    // from the same string.
    auto rig = std::make_shared<platform::rig::RigDataAsset>(key, nullptr,
                                                             std::vector<std::shared_ptr<platform::rig::AtlasAsset>>{}, 1.0f);
    pending.push_back({std::move(key), [done = std::move(done), rig] { done(rig); }});
  }
};

class CostumeStateTest : public StateTest {
 protected:
  // The base fixture comes first, then the storage, so both are ready before a test opens a
  // player. The clock starts after the release, which means every packaged set is present unless a
  // test turns the clock back.
  void SetUp() override {
    StateTest::SetUp();
    Orvane::StateServices::SetStorage(&storage);
    StartClock(kAfterRelease);
    auto* go = platform::engine::GameObject::Create("Enemies");
    enemies = go->AddComponent<Orvane::MainGame::EnemyUnitManager>();
  }
  // The player goes first, while the storage and the loader it was opened with are still in place.
  // The storage pointer must then be cleared because the storage dies with this fixture, and the
  // loader because it is static and would carry over into the next test.
  void TearDown() override {
    player.reset();
    Orvane::StateServices::SetStorage(nullptr);
    CostumeStatusController::SetFileLoader(nullptr);
    StateTest::TearDown();
  }
  // A game scene with the battle's enemy side.
  PlayerDataManager& OpenWithBattle() {
    // The old player is destroyed before the new one is built. Assigning alone would construct the
    // new manager first, and for a moment two of them would be alive and hooked to the same
    // enemies.
    player.reset();
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, enemies);
    return *player;
  }
  PlayerDataManager& RestartWithBattle() {
    player.reset();
    // Without this the new player could be served from the cache, and a value that was never
    // stored would seem to survive the restart.
    Orvane::Data::DataStore::ClearCache();
    return OpenWithBattle();
  }
  void HoldMission(CostumeMissionType type, int32_t token, int32_t reward = 0, std::vector<int32_t> shop = {},
                   int64_t end = kAfterRelease + 30 * 86400) {
    // Only puts the mission in the temporary storage. A running player doesn't take it up, so an
    // open or restart has to follow. The token tells one mission from the next: a new value resets
    // the progress, the same value carries on with it.
    Data::Network::CostumeMissionHeldData held;
    held.SetCostumeMissionType(type);
    held.SetToken(token);
    held.SetEndTime(end);
    held.SetMissionRewardId(reward);
    std::vector<Data::Network::CostumeShopData> list;
    for (int32_t id : shop) list.push_back(Data::Network::CostumeShopData{id});
    held.SetShopList(std::move(list));
    storage.Add(Orvane::TempKey::CostumeMissionData, held);
  }
  CostumeStatusController& Costumes() { return player->GetCostumeStatusController(); }
  int32_t Worn(CostumeType type) {
    const auto* piece = Costumes().GetEquipData(type);
    // -1 stands for no worn piece. It can't be mistaken for the hero's type, which is 0, or for a
    // piece id.
    return piece != nullptr ? piece->Id() : -1;
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The id in the message
  // shows which grant was refused.
  void Grant(int32_t id) { ASSERT_TRUE(player->AddItem(id, IntegerEx(1), PaymentType::Free)) << id; }

  Orvane::Utility::TemporaryDataStorage storage;
  Orvane::MainGame::EnemyUnitManager* enemies = nullptr;
};

TEST_F(CostumeStateTest, UnreleasedUnownedSetsOutsideTheMissionAndShopAreLeftOut) {
  // Must come before Open, because the release time is checked when the sets are loaded.
  gameClock->Synchronize(kBeforeRelease);
  Open();
  EXPECT_EQ(Costumes().GetData(800799), nullptr);
  EXPECT_EQ(Costumes().GetData(800703), nullptr);
  EXPECT_FALSE(player->AddItem(800799, IntegerEx(1), PaymentType::Free)) << "an id of a left-out set grants nothing";
  EXPECT_EQ(player->GetItemStatusData(800703), nullptr);
  EXPECT_NE(Costumes().GetData(800699), nullptr);

  // In the shop lineup (only its first entry counts), or as the reward, it is there.
  HoldMission(CostumeMissionType::EnemyClash, 1, 0, {800703, 800699, 800599});
  Restart();
  EXPECT_NE(Costumes().GetData(800799), nullptr);
  ASSERT_EQ(Costumes().ShopList().size(), 1u);
  EXPECT_EQ(Costumes().ShopList()[0].Id(), 800703);
  // The reward names the whole set and the check below asks for its piece, while the shop case
  // above did it the other way round. Either form of id brings in the set.
  HoldMission(CostumeMissionType::EnemyClash, 1, 800799);
  Restart();
  EXPECT_NE(Costumes().GetData(800703), nullptr);
  // The same token with neither reward nor shop: the set is gone again, so the exception is worked
  // out anew at each start and not remembered.
  HoldMission(CostumeMissionType::EnemyClash, 1);
  Restart();
  EXPECT_EQ(Costumes().GetData(800703), nullptr);

  gameClock->Synchronize(kAfterRelease);
  Restart();
  EXPECT_NE(Costumes().GetData(800703), nullptr) << "released";
}

TEST_F(CostumeStateTest, TheHeroOnlySetIsNotFreeAndGrantsRouteToTheirEntries) {
  Open();
  EXPECT_FALSE(Costumes().GetData(800500)->Has());
  EXPECT_TRUE(Costumes().GetData(800100)->Has()) << "the starting evolution looks";
  // LastCount tells whether the item was owned before the grant. 800599 grants the whole set and
  // gives 0. The next grant names the hero's piece, 800500, which the set grant already covered,
  // and gives 1.
  auto added = player->AddItem(800599, IntegerEx(1), PaymentType::Free);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->LastCount().ToNormalString(), "0");
  EXPECT_TRUE(Costumes().GetData(800500)->Has());
  added = player->AddItem(800500, IntegerEx(1), PaymentType::Free);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->LastCount().ToNormalString(), "1") << "owned before";
  EXPECT_FALSE(player->AddItem(800555, IntegerEx(1), PaymentType::Free)) << "no entry";
  EXPECT_TRUE(player->GetItemStatusData(800599)->OverCheck(IntegerEx(1)));
}

TEST_F(CostumeStateTest, EvolutionLooksFollowTheComradeOnceAndRaiseTheFashionPoints) {
  Open();
  auto* comrade = player->GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1);
  ASSERT_NE(comrade, nullptr);
  // 800301 is the Comrade1 piece of the set for evolution 2. The cast is needed to reach the
  // piece's own OnHas event.
  auto* second = dynamic_cast<Orvane::SingleCostumeStatusData*>(Costumes().GetData(800301));
  ASSERT_NE(second, nullptr);
  int owned = 0;
  second->OnHas += [&] { ++owned; };
  // Each evolution brings only its own look: the first gives 800201 and leaves 800301 unowned.
  // Reporting evolution 2 twice must raise the ownership event once.
  comrade->Evolution(1);
  EXPECT_FALSE(second->Has());
  EXPECT_TRUE(Costumes().GetData(800201)->Has());
  EXPECT_EQ(Costumes().FashionTotalPoint(), 20) << "counted when it comes, not at the next start";
  comrade->Evolution(2);
  comrade->Evolution(2);
  EXPECT_TRUE(second->Has());
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(Costumes().GetEvolutionData(2, CostumeType::Comrade1), second);
  // Nothing was ever equipped, so this is the fallback look, and it moves up with the comrade.
  // Comrade2 did not evolve and stays on the starting set's 800102.
  EXPECT_EQ(Worn(CostumeType::Comrade1), 800301) << "the latest look";
  EXPECT_EQ(Worn(CostumeType::Comrade2), 800102);
}

TEST_F(CostumeStateTest, WornPiecesFallBackToTheLatestEvolutionLook) {
  Open();
  Grant(800699);
  Costumes().EquipCostume(800600, CostumeType::Comrade1);
  EXPECT_EQ(Worn(CostumeType::Comrade1), 800601);
  // Set 800500 was never granted, so the request is refused and the hero keeps the starting look.
  Costumes().EquipCostume(800500, CostumeType::Hero);
  EXPECT_EQ(Worn(CostumeType::Hero), 800100) << "an unowned piece is not worn";
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  // The owned list lost the piece, and a row points to a set that is left out.
  Store::SaveCostumeStatusData({});
  Data::CostumeEquipSaveData row;
  row.SetCostumeType(CostumeType::Comrade3);
  row.SetCostumeId(800700);
  // The stored rows are loaded and extended instead of replaced, so the Comrade1 row for 800600 is
  // still there beside the new one.
  auto rows = Store::LoadEquipmentList();
  rows.push_back(row);
  Store::SaveEquipmentList(rows);
  // Writes the edited data out before the restart drops the cache.
  Orvane::Data::DataStore::Sync();
  gameClock->Synchronize(kBeforeRelease);
  Restart();
  // The row keeps pointing to 800600 although that piece is no longer owned. Only the worn piece
  // is worked out afresh and falls back to 800101, so a bad row doesn't leave a unit without a
  // costume.
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Comrade1), 800600);
  EXPECT_EQ(Worn(CostumeType::Comrade1), 800101);
  EXPECT_EQ(Worn(CostumeType::Comrade3), 800103);
}

TEST_F(CostumeStateTest, WearingForAllSkipsUnitsTheSetLacksAndResetRaisesThirteenEvents) {
  Open();
  Grant(800699);
  // Gives every unit a row first, so that the next call could wrongly overwrite them. The event is
  // hooked only afterwards and doesn't see these changes.
  Costumes().EquipCostume(800100, CostumeType::All);
  std::vector<CostumeType> changed;
  Costumes().OnChangeEquip += [&](CostumeType t) { changed.push_back(t); };
  // Set 800600 has a piece for Comrade1 alone. The other units get no event and keep their 800100
  // row, as Comrade7 shows.
  Costumes().EquipCostume(800600, CostumeType::All);
  EXPECT_EQ(changed, std::vector<CostumeType>{CostumeType::Comrade1});
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Comrade7), 800100);
  EXPECT_EQ(Worn(CostumeType::Comrade1), 800601);
  EXPECT_FALSE(Costumes().GetData(800601)->IsNotice()) << "wearing dismisses the notice";
  EXPECT_TRUE(Costumes().IsDirty());

  changed.clear();
  Costumes().ResetCostume();
  std::vector<CostumeType> expected;
  // Types 0 to 12 are the hero and the twelve comrades. The reset raises the event for all
  // thirteen in that order, not just for the one unit that wore something else.
  for (int t = 0; t <= 12; ++t) expected.push_back(static_cast<CostumeType>(t));
  EXPECT_EQ(changed, expected);
  EXPECT_FALSE(Costumes().EquipRowId(CostumeType::Comrade1));
  EXPECT_EQ(Worn(CostumeType::Comrade1), 800101);
}

TEST_F(CostumeStateTest, OnlyTheLastWornPiecesFilesAreApplied) {
  auto loader = std::make_shared<ManualLoader>();
  // Must be set before Open, since the start already asks for each unit's files.
  CostumeStatusController::SetFileLoader(loader);
  Open();
  EXPECT_EQ(loader->pending.size(), 13u * 3u) << "three files a unit";
  std::map<CostumeType, int> units, icons;
  Costumes().OnChangeUnitRigData += [&](CostumeType t) { ++units[t]; };
  Costumes().OnChangeIconSprite += [&](CostumeType t) { ++icons[t]; };
  // The leading slash and the underscore narrow the match to the unit's own rig:
  // "Comrade1Direction_001" doesn't contain this text, and neither would a unit with a longer
  // number.
  EXPECT_EQ(loader->Land("/Comrade1_001"), 1);
  EXPECT_EQ(loader->Land("/Comrade1Direction_001"), 1);
  EXPECT_EQ(loader->Land("IconCos_800100_01"), 1);
  const auto first = Costumes().GetUnitRigData(CostumeType::Comrade1);
  const auto firstIcon = Costumes().GetIconSprite(CostumeType::Comrade1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(firstIcon, nullptr);
  // Both the battle rig and the direction rig have landed, yet the event came once, so it reports
  // only one of the two.
  EXPECT_EQ(units[CostumeType::Comrade1], 1);

  Grant(800699);
  // Three choices follow before any file arrives, so loads for 800600 are still waiting when the
  // unit is back on its evolution look. A load that lands late must be dropped if its piece is no
  // longer the worn one.
  Costumes().EquipCostume(800600, CostumeType::Comrade1);
  Costumes().ResetCostume();  // back to the evolution look before the loads land
  Costumes().UpdateCostumeData(CostumeType::Comrade1);
  // A reference to the live list: it is taken before the new rig lands and read afterwards, when
  // it must show both the added and the removed copy.
  const auto& copies = Orvane::RigDataAssetInstance::RigDataAssetList();
  EXPECT_EQ(loader->Land("800600"), 3) << "the piece worn in between: ignored";
  EXPECT_EQ(units[CostumeType::Comrade1], 1);
  EXPECT_EQ(Costumes().GetUnitRigData(CostumeType::Comrade1), first);
  // Exactly one load of this file is waiting, although a reset and an update both ran.
  EXPECT_EQ(loader->Land("/Comrade1_001"), 1);
  EXPECT_EQ(loader->Land("IconCos_800100_01"), 1);
  EXPECT_EQ(units[CostumeType::Comrade1], 2);
  EXPECT_EQ(icons[CostumeType::Comrade1], 2);
  const auto last = Costumes().GetUnitRigData(CostumeType::Comrade1);
  ASSERT_NE(last, nullptr);
  EXPECT_NE(last, first);
  // The copy behind this pointer is gone by now, so it is only compared with the list entries and
  // must not be read.
  EXPECT_EQ(std::find(copies.begin(), copies.end(), first), copies.end()) << "the earlier copy was destroyed";
  EXPECT_NE(std::find(copies.begin(), copies.end(), last), copies.end());
  const auto& sprites = Orvane::SpriteInstantiate::SpriteList();
  EXPECT_EQ(std::find(sprites.begin(), sprites.end(), firstIcon), sprites.end());
}

TEST_F(CostumeStateTest, FashionLevelAndRate) {
  EXPECT_FLOAT_EQ(CostumeStatusController::FashionAttackRateOf(0), 1.0f);
  EXPECT_FLOAT_EQ(CostumeStatusController::FashionAttackRateOf(1), 1.1175f);
  EXPECT_NEAR(CostumeStatusController::FashionAttackRateOf(10), 1.5016f, 1e-4);
  Open();
  EXPECT_FALSE(Costumes().IsPossibleFashionLevelUp());
  // This set gives 10 points, short of the 13 needed. The next gives 20 more, and 30 is enough.
  Grant(800599);
  EXPECT_EQ(Costumes().FashionTotalPoint(), 10);
  EXPECT_FALSE(Costumes().IsPossibleFashionLevelUp()) << "the first level needs 13";
  Grant(800699);
  EXPECT_EQ(Costumes().FashionTotalPoint(), 30);
  ASSERT_TRUE(Costumes().IsPossibleFashionLevelUp());
  // Clears the dirty mark left by the grants, so the check after the level-up sees the level-up
  // alone.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  int raised = 0;
  Costumes().OnFashionLevelUp += [&] { ++raised; };
  int64_t last = 0, request = 0;
  ASSERT_TRUE(Costumes().FashionController().LevelUp(last, request));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Costumes().FashionLevel(), 1);
  EXPECT_FLOAT_EQ(Costumes().FashionAttackRate(), 1.1175f);
  EXPECT_TRUE(Costumes().IsDirty()) << "a level-up alone is written by the next save";
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Costumes().FashionLevel(), 1);
  EXPECT_FLOAT_EQ(Costumes().FashionAttackRate(), 1.1175f);
}

// ---- the mission ----

TEST_F(CostumeStateTest, ANewTokenResetsTheMissionAtOnceAndSetsTheShopNotice) {
  HoldMission(CostumeMissionType::WeaponArmorGacha, 4);
  Open();
  // Two draws count as 2, so there is progress for the new token to wipe.
  player->GetGachaDataController().GetGachaData(Orvane::GachaType::WeaponArmor)->Lottery(2);
  EXPECT_EQ(Costumes().MissionTodayProgress(), 2);
  // Switched off and saved, so the flag can only be on after the restart if the new token set it.
  Costumes().SetShopNoticeFlag(false);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  HoldMission(CostumeMissionType::WeaponArmorGacha, 5);
  Orvane::Data::DataStore::ClearCache();
  player.reset();
  // The restart is written out by hand because the shop notice is raised inside Initialize. The
  // handler has to be added between construction and that call, or it would miss the event.
  player = std::make_unique<PlayerDataManager>();
  int notices = 0;
  player->GetCostumeStatusController().OnShopNotice += [&] { ++notices; };
  player->Initialize(nullptr, nullptr);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Costumes().IsShopNotice());
  EXPECT_EQ(Costumes().MissionTodayProgress(), 0);
  // Read from the store before any SaveData call. The reset is written at once, so leaving the
  // game here can't bring back the old token with its progress.
  const auto stored = Store::LoadCostumeMissionData();
  EXPECT_EQ(stored.Token(), 5) << "written without a save";
  EXPECT_EQ(stored.TodayProgress(), 0);
  EXPECT_FALSE(stored.IsRecieve());
  // The flag is read back at the next start.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Costumes().IsShopNotice());
}

TEST_F(CostumeStateTest, TodaysProgressStopsAtTheDailyCapAndMovesOnAtTheDayChange) {
  HoldMission(CostumeMissionType::WeaponArmorGacha, 1);  // 5 a day, 30 in all
  Open();
  auto* pool = player->GetGachaDataController().GetGachaData(Orvane::GachaType::WeaponArmor);
  ASSERT_NE(pool, nullptr);
  // Starts the day at 3 so the draw of 10 goes over the limit: 3 + 10 = 13 is cut to 5. The
  // handler is added afterwards and sees only that change.
  Costumes().SetMissionProgress(3);
  int changes = 0;
  Costumes().OnChangeMissionProgress += [&] { ++changes; };
  pool->Lottery(10);
  EXPECT_EQ(Costumes().MissionTodayProgress(), 5);
  EXPECT_TRUE(Costumes().IsTodayComplete());
  pool->Lottery(1);
  EXPECT_EQ(changes, 1) << "later progress that day is ignored";
  // The day change moves today's 5 into the total and starts the day at 0.
  Costumes().DailyReset();
  EXPECT_EQ(Costumes().MissionTodayProgress(), 0);
  EXPECT_EQ(Costumes().MissionTotalProgress(), 5);
  // Each day's 7 draws are cut to 5. With the first day's 5 the total goes 10, 15, 20, 25, 30, so
  // the reward stays closed at the start of every round, the last one included.
  for (int day = 0; day < 5; ++day) {
    EXPECT_FALSE(Costumes().IsPossibleGetMissionReward());
    pool->Lottery(7);
    Costumes().DailyReset();
  }
  EXPECT_EQ(Costumes().MissionTotalProgress(), 30);
  EXPECT_TRUE(Costumes().IsPossibleGetMissionReward());
  pool->Lottery(3);
  EXPECT_EQ(Costumes().MissionTotalProgress(), 30) << "capped at the target for display";
  Costumes().RecieveMissionReward();
  EXPECT_FALSE(Costumes().IsPossibleGetMissionReward());

  // An ended mission counts nothing.
  HoldMission(CostumeMissionType::WeaponArmorGacha, 2, 0, {}, kAfterRelease + 10);
  // The running player still holds the first mission and saves its progress. The new token, ending
  // in ten seconds, counts only from the restart.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Costumes().IsHeldMission());
  // One second past the end. The mission lapses in play, without a restart, and the draw after it
  // adds nothing.
  Seconds(11);
  EXPECT_FALSE(Costumes().IsHeldMission());
  player->GetGachaDataController().GetGachaData(Orvane::GachaType::WeaponArmor)->Lottery(1);
  EXPECT_EQ(Costumes().MissionTodayProgress(), 0);
}

TEST_F(CostumeStateTest, EachMissionTypeCountsItsOwnSource) {
  auto* enemyObject = platform::engine::GameObject::Create("Enemy");
  auto* enemy = enemyObject->AddComponent<unit_test::TestUnit>();
  enemy->parameter.Initialize();
  const Orvane::MainGame::AttackParameter normal(Orvane::MainGame::AttackType::Normal);
  const Orvane::MainGame::AttackParameter special(Orvane::MainGame::AttackType::SpecialMove);

  struct Case {
    CostumeMissionType type;
    std::function<void(PlayerDataManager&)> drive;
    int32_t expected;
  };
  auto lottery = [](Orvane::GachaType type) {
    // The type is captured by value because the returned function outlives this call. The lambda
    // for dungeons does the same.
    return [type](PlayerDataManager& p) { p.GetGachaDataController().GetGachaData(type)->Lottery(2); };
  };
  auto clear = [](Orvane::DungeonType type) {
    return [type](PlayerDataManager& p) { p.GetDungeonDataController().GetStatusData(type)->DungeonJump(1); };
  };
  auto noise = [&](PlayerDataManager& p) {
    // Every other source once: none of them counts for another type.
    p.GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->Lottery(1);
    p.GetDungeonDataController().GetStatusData(Orvane::DungeonType::TreasureDungeon)->DungeonJump(1);
  };
  const std::vector<Case> cases{
      {CostumeMissionType::DailyQuest,
       [&](PlayerDataManager& p) {
         // One daily quest claimed, another claimable.
         const auto& daily = p.GetQuestDataController().DailyQuestDataList();
         // A claimed and a claimable quest both count as done, which would make 2, but this
         // mission's daily limit is 1.
         daily[1]->SetValue(daily[1]->QuestValue());
         EXPECT_TRUE(daily[1]->GetReward());
         daily[2]->SetValue(daily[2]->QuestValue());
       },
       1 /* capped at one a day */},
      {CostumeMissionType::HitAttack,
       [&](PlayerDataManager&) {
         // The enemy must be announced first, because that is when the mission hooks its damage
         // callback. A normal hit and a special move each count as one hit.
         enemies->OnAddUnit().Invoke(*enemy);
         enemy->OnReceaveDamageCallback.Invoke(Orvane::MainGame::AttackRelay(normal));
         enemy->OnReceaveDamageCallback.Invoke(Orvane::MainGame::AttackRelay(special));
       },
       2},
      {CostumeMissionType::WeaponArmorGacha, lottery(Orvane::GachaType::WeaponArmor), 2},
      {CostumeMissionType::SpecialMoveGacha, lottery(Orvane::GachaType::SpecialMove), 2},
      {CostumeMissionType::GoldDungeon, clear(Orvane::DungeonType::GoldDungeon), 1},
      {CostumeMissionType::MatatabiDungeon, clear(Orvane::DungeonType::MatatabiDungeon), 1},
      {CostumeMissionType::BossRushDungeon, clear(Orvane::DungeonType::BossRushDungeon), 1},
      {CostumeMissionType::EnemyClash,
       [&](PlayerDataManager&) {
         enemies->OnAddUnit().Invoke(*enemy);
         for (int i = 0; i < 3; ++i) enemies->OnRemoveUnit().Invoke(*enemy);
       },
       3},
      {CostumeMissionType::EnemyClashBySpecialMove,
       [&](PlayerDataManager&) {
         enemies->OnAddUnit().Invoke(*enemy);
         // Of three hits just the last one counts: it is a special move and the enemy is at 0 hit
         // points. The first finds the enemy alive, and the second is not a special move.
         enemy->OnReceaveDamageCallback.Invoke(Orvane::MainGame::AttackRelay(special));  // still alive
         enemy->parameter.SetNowHitPoint(NumeralEx(0));
         enemy->OnReceaveDamageCallback.Invoke(Orvane::MainGame::AttackRelay(normal));  // not a special move
         enemy->OnReceaveDamageCallback.Invoke(Orvane::MainGame::AttackRelay(special));
         enemy->parameter.Initialize();
       },
       1},
  };
  int32_t token = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    enemy->OnReceaveDamageCallback.Clear();  // the pool clears a returned unit's handlers
    // A new token for each case, so no case starts with the progress of the one before.
    HoldMission(c.type, ++token);
    PlayerDataManager& p = RestartWithBattle();
    ASSERT_TRUE(Costumes().IsHeldMission());
    noise(p);
    // A removed enemy counts for EnemyClash alone, so that case starts at 1 and ends at 1 + 3 = 4.
    // Every other type must still be at 0 after this and the draws and dungeon above.
    enemies->OnRemoveUnit().Invoke(*enemy);
    const int32_t before = c.type == CostumeMissionType::EnemyClash ? 1 : 0;
    EXPECT_EQ(Costumes().MissionTodayProgress(), before);
    c.drive(p);
    EXPECT_EQ(Costumes().MissionTodayProgress(), before + c.expected);
  }
}

TEST_F(CostumeStateTest, DailyQuestsCountAtStartUnlessTheDayIsNew) {
  HoldMission(CostumeMissionType::DailyQuest, 1);
  Open();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // A daily quest claimable in the save, never seen by the mission in play.
  const Orvane::Data::QuestMasterData& row = player->GetQuestDataController().DailyQuestDataList()[1]->QuestMasterData();
  Orvane::Data::DailyQuestSaveData done;
  // Id and value are copied out because the row is a reference reached through the current player,
  // which the restarts below destroy.
  done.SetId(row.Id());
  done.SetValue(row.QuestValue());
  for (const bool firstLogin : {true, false}) {
    SCOPED_TRACE(firstLogin);
    // Written again each time: the day's reset of a first login clears the daily quests.
    Orvane::Data::DataStore::Quest::SaveDailyQuestStatusData({done});
    // Tells the next start whether it is the first of the day. Both passes use the same token, so
    // the difference in progress comes from this flag and not from a mission reset.
    Orvane::Data::DataStore::Login::SaveNormalFirstLogin(firstLogin);
    Orvane::Data::DataStore::Sync();
    Restart();
    // The first login of a day starts a new count; a later scene counts at start.
    EXPECT_EQ(Costumes().MissionTodayProgress(), firstLogin ? 0 : 1);
  }
}

TEST_F(CostumeStateTest, TheRewardCountsAsReceivedOnceItsSetIsOwnedAndAnUnknownTypeHoldsNothing) {
  HoldMission(CostumeMissionType::EnemyClash, 1, 800703);
  OpenWithBattle();
  EXPECT_FALSE(Costumes().IsRecieveMission());
  // An unrelated set must not mark the reward as received. Only owning the set that the reward id
  // belongs to does.
  Grant(800599);
  EXPECT_FALSE(Costumes().IsRecieveMission());
  Grant(800703);  // the set's only piece, so the set is owned
  EXPECT_TRUE(Costumes().IsRecieveMission());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  RestartWithBattle();
  EXPECT_TRUE(Costumes().IsRecieveMission());
  enemies->OnRemoveUnit().Invoke(*platform::engine::GameObject::Create("E")->AddComponent<unit_test::TestUnit>());
  EXPECT_EQ(Costumes().MissionTodayProgress(), 0) << "a received mission is not hooked";

  // A type the mission table does not know: not held, nothing counts or can be claimed.
  HoldMission(static_cast<CostumeMissionType>(42), 2);
  RestartWithBattle();
  EXPECT_FALSE(Costumes().IsHeldMission());
  // Even progress set directly is ignored, since an unknown type has no target to count toward.
  Costumes().SetMissionProgress(5);
  EXPECT_EQ(Costumes().MissionTodayProgress(), 0);
  EXPECT_EQ(Costumes().MissionTargetValue(), 0);
  EXPECT_FALSE(Costumes().IsPossibleGetMissionReward());
}

TEST_F(CostumeStateTest, OwnedTypesNoticesWornPiecesFashionAndMissionSurviveARestart) {
  HoldMission(CostumeMissionType::EnemyClash, 3);
  OpenWithBattle();
  Grant(800699);
  Grant(800599);
  Costumes().GetData(800599)->SetNoticeOff();
  Costumes().EquipCostume(800600, CostumeType::Comrade1);
  int64_t last = 0, request = 0;
  // The two grants give 20 + 10 = 30 points, enough for the first level, so they must come before
  // this call.
  ASSERT_TRUE(Costumes().FashionController().LevelUp(last, request));
  // Four removals move into the total at the day change and one more follows. That makes 1 for
  // today and 5 in all, two different numbers that can't pass for each other after the restart.
  for (int i = 0; i < 4; ++i) enemies->OnRemoveUnit().Invoke(*platform::engine::GameObject::Create("E")->AddComponent<unit_test::TestUnit>());
  Costumes().DailyReset();
  enemies->OnRemoveUnit().Invoke(*platform::engine::GameObject::Create("E")->AddComponent<unit_test::TestUnit>());
  auto snapshot = [&] {
    std::string s;
    // Writes each entry as its id, then "h" if owned and "n" if it shows a notice, followed by the
    // thirteen worn ids, the fashion level and the mission counts. One string comparison then
    // covers all of it.
    for (const auto* entry : Costumes().CostumeStatusDataList())
      s += std::to_string(entry->Id()) + (entry->Has() ? "h" : "") + (entry->IsNotice() ? "n" : "") + " ";
    for (int t = 0; t <= 12; ++t) s += std::to_string(Worn(static_cast<CostumeType>(t))) + " ";
    s += std::to_string(Costumes().FashionLevel()) + " " + std::to_string(Costumes().MissionTodayProgress()) + " " +
         std::to_string(Costumes().MissionTotalProgress());
    return s;
  };
  const std::string before = snapshot();
  // The spaces on both sides pin the whole entry, so "800601h" can't match "800601hn". The set
  // 800699 keeps its notice even though wearing dismissed the one on its piece.
  EXPECT_NE(before.find(" 800699hn "), std::string::npos) << before;
  EXPECT_NE(before.find(" 800601h "), std::string::npos) << "wearing dismissed its notice: " << before;
  EXPECT_NE(before.find(" 800599h "), std::string::npos) << before;
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  RestartWithBattle();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(Costumes().MissionTodayProgress(), 1);
  EXPECT_EQ(Costumes().MissionTotalProgress(), 5);
}

}  // namespace
}  // namespace state_test

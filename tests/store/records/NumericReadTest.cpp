// Stored numbers that do not fit their field: each such field reads as its default and is
// reported, the rest of the record reads as stored; the stored and wire number forms
// refuse them too.
#include <string>
#include <vector>

#include "core/ServerNumeralEx.h"
#include "store/groups/SaveFixture.h"
#include "store/records/CharacterRecords.h"
#include "store/records/ProgressRecords.h"

namespace savetest {
namespace {

using namespace Orvane::Data;
using Json = nlohmann::json;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;

class NumericReadTest : public SaveFixture {
 protected:
  // The sink is set after the base setup and collects the reported lines for the tests to count.
  void SetUp() override {
    SaveFixture::SetUp();
    platform::savefile::SetErrorSink([this](const std::string& m) { reported_.push_back(m); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is taken out before the fixture is torn
    // down; a later report would otherwise write into a destroyed object.
    platform::savefile::SetErrorSink(nullptr);
    SaveFixture::TearDown();
  }
  std::vector<std::string> reported_;
};

TEST_F(NumericReadTest, OutOfRangeRecordFieldsReadAsTheirDefault) {
  // Masked integers: a seed of 0 keeps stored and read values alike.
  const auto shop = Json::parse(R"({"seed":0,"a":4294967297,"b":1e20,"c":true,"e":2.5,"f":7})").get<ShopSaveData>();
  EXPECT_EQ(shop.Group(), 0);     // not narrowed to 1
  EXPECT_EQ(shop.Version(), 0);   // not cast from 1e20
  EXPECT_EQ(shop.BuyCount(), 0);  // not 1
  EXPECT_EQ(shop.Token(), 0);     // not 2
  EXPECT_EQ(shop.SaleId(), 7);

  // 9.3e18 is above the largest 64-bit integer, about 9.22e18, and the negative number is one
  // below the smallest.
  const auto training = Json::parse(R"({"seed":0,"a":3,"b":9.3e18,"d":-9223372036854775809,"e":5})")
                            .get<TrainingTimeSaveData>();
  EXPECT_EQ(training.Id(), 3);
  EXPECT_EQ(training.TrainingTime(), 0);
  EXPECT_EQ(training.StartTime(), 0);
  EXPECT_EQ(training.AddTime(), 5);

  const auto guardian = Json::parse(R"({"seed":0,"a":1,"d":[1,2.5]})").get<GuardianStatusSaveData>();
  EXPECT_EQ(guardian.Id(), 1);
  // One bad element costs the whole list: the valid 1 before it is not kept either.
  EXPECT_TRUE(guardian.OpenSlotIndexList().empty());

  const auto research = Json::parse(R"({"seed":0,"a":1,"f":[1.5,1e39]})").get<SpecialMoveStatusSaveData>();
  // 1e39 is beyond the range of a float, about 3.4e38, and would become infinity. The valid 1.5
  // goes with it.
  EXPECT_TRUE(research.AddSuccessRateList().empty());  // no infinite bonus

  const auto league = Json::parse(R"({"a":1,"c":2,"j":3.5,"l":{"a":1e20,"b":1},"m":{"a":5,"b":40000}})")
                          .get<RankingBattleSaveData>();
  // Numbers and booleans do not stand in for each other: 1 is not read as true here, as true was
  // not read as 1 for the shop row.
  EXPECT_FALSE(league.IsEntry());
  EXPECT_EQ(league.AdBattleCount(), 2);
  EXPECT_EQ(league.LastClassOrder(), 0);
  EXPECT_EQ(league.l, NumeralEx(int64_t{0}, int16_t{0}));
  // 40000 does not fit 16 bits, and the pair is dropped as a whole: the valid 5 is not kept with
  // another exponent.
  EXPECT_EQ(league.m, NumeralEx(int64_t{0}, int16_t{0}));

  // One report per field: four from the shop row, two from training, one each from the two lists
  // and four from the league row.
  EXPECT_EQ(reported_.size(), 12u);
  for (const auto& line : reported_) EXPECT_NE(line.find("save record field"), std::string::npos) << line;
}

TEST_F(NumericReadTest, StoredNumberFormsRefuseWhatDoesNotFit) {
  // The fallback is not zero, so a refused value can be told from one read as zero.
  const NumeralEx fallback(int64_t{12}, int16_t{3});
  DS::SaveData(K::UserStatus, "bigMantissa", Json::parse(R"({"a":1e20,"b":1})"));
  DS::SaveData(K::UserStatus, "wideExponent", Json::parse(R"({"a":5,"b":32768})"));
  DS::SaveData(K::UserStatus, "fraction", Json::parse(R"({"a":2.5,"b":0})"));
  // Both numbers are the smallest their types hold, so the limits themselves are accepted.
  DS::SaveData(K::UserStatus, "good", Json::parse(R"({"a":-9223372036854775808,"b":-32768})"));
  DS::SaveData(K::UserStatus, "integer", Json::parse(R"({"a":1e19})"));
  SyncAndReopen();
  EXPECT_EQ(DS::LoadData(K::UserStatus, "bigMantissa", fallback), fallback);
  EXPECT_EQ(DS::LoadData(K::UserStatus, "wideExponent", fallback), fallback);
  EXPECT_EQ(DS::LoadData(K::UserStatus, "fraction", fallback), fallback);
  EXPECT_EQ(DS::LoadData(K::UserStatus, "good", fallback), NumeralEx(INT64_MIN, int16_t{-32768}));
  EXPECT_EQ(DS::LoadData(K::UserStatus, "integer", IntegerEx(int64_t{4})).a, 4);
  // The four refused values are reported; the one at the limits is not.
  EXPECT_EQ(reported_.size(), 4u);

  using Orvane::Data::Network::ServerNumeralEx;
  // The wire form throws where the stored form falls back, so whoever reads a server answer has to
  // deal with the exception.
  EXPECT_THROW((void)Json::parse(R"({"va":1e20,"di":1})").get<ServerNumeralEx>(), Json::exception);
  EXPECT_THROW((void)Json::parse(R"({"va":true})").get<ServerNumeralEx>(), Json::exception);
  EXPECT_THROW((void)Json::parse(R"({"va":1,"di":1.5})").get<ServerNumeralEx>(), Json::exception);
  EXPECT_EQ(Json::parse(R"({"va":9223372036854775807,"di":-3})").get<ServerNumeralEx>(),
            ServerNumeralEx(INT64_MAX, -3));
}

}  // namespace
}  // namespace savetest

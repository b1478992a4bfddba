// Stage names: the area label of a stage id, the cycle's name and colour, the suffixed
// passes once the table's cycles are all played, and the endless loop's numerals.
#include <gtest/gtest.h>

#include "store/master/MainGameDefine.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterText.h"
#include "support/TestBed.h"

namespace stage_test {
namespace {

using Orvane::MainGame::MainGameDefine;

class StageName : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // One set of 100 stages played by cycles 1 and 2; the endless row past them.
    std::string content = R"({"i":[)";
    for (int s = 1; s <= 100; ++s) content += (s > 1 ? "," : "") + std::string(R"({"a":)") + std::to_string(s) + R"(,"o":1})";
    content += "]}";
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageContents, content));
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageStatus,
                                     R"({"i":[{"a":1,"h":"#C1","m":1},{"a":2,"h":"#C2","m":1},{"a":-1,"h":"#CE","m":1}]})"));
    Orvane::Data::SetMasterTextSource([](const std::string& term, const std::string& language) {
      return term.substr(term.find('/') + 1) + (language.empty() ? "" : "@" + language);
    });
  }
  std::string Name(int stageId, bool isColor = false, std::string_view language = {}) {
    return MainGameDefine::GetStageNameAndNumber(master, stageId, isColor, language);
  }
  Orvane::Utility::MasterDataManager master;
};

TEST_F(StageName, StageIdsGetTheirCyclesNameAndATwentyStageAreaLabel) {
  struct Case {
    int id;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{
           {1, "StageName_1 A-1"},
           {20, "StageName_1 A-20"},
           {21, "StageName_1 B-1"},
           {100, "StageName_1 E-20"},
           {101, "StageName_2 A-1"},
           // Past the table: four more passes, each with its suffix, the cycle's name
           // kept to its last stage.
           {201, "StageName_1StageAddName_1 A-1"},
           {300, "StageName_1StageAddName_1 E-20"},
           {301, "StageName_2StageAddName_1 A-1"},
           {1000, "StageName_2StageAddName_4 E-20"},
           // Then the endless name with the cycles counted on in numerals.
           {1001, "StageName_-1 I A-1"},
           {1100, "StageName_-1 I E-20"},
           {1401, "StageName_-1 V A-1"},
           {100801, "StageName_-1 CMXCIX A-1"},
           {500001, "StageName_-1 CMXCIX A-1"},
       }) {
    EXPECT_EQ(Name(c.id), c.name) << c.id;
  }
}

TEST_F(StageName, TheColourFormTintsTheNameByItsCycleAndTheNumberWhite) {
  EXPECT_EQ(Name(21, true), "<color=#C1>StageName_1</color> B-<color=#FFFFFFFF>1</color>");
  EXPECT_EQ(Name(301, true), "<color=#C2>StageName_2StageAddName_1</color> A-<color=#FFFFFFFF>1</color>");
  EXPECT_EQ(Name(1001, true), "<color=#CE>StageName_-1 I</color> A-<color=#FFFFFFFF>1</color>");
  EXPECT_EQ(Name(201, false, "English"), "StageName_1@EnglishStageAddName_1@English A-1");
}

TEST_F(StageName, RomanNumeralsOfTheEndlessCycles) {
  struct Case {
    int pastTable;
    const char* numeral;
  };
  for (const Case& c : std::vector<Case>{{1, "I"}, {4, "IV"}, {5, "V"}, {8, "VIII"}, {9, "IX"}, {14, "XIV"},
                                         {40, "XL"}, {90, "XC"}, {400, "CD"}, {900, "CM"}, {998, "CMXCVIII"},
                                         {999, "CMXCIX"}, {5000, "CMXCIX"}}) {
    EXPECT_EQ(MainGameDefine::GetStageName(master, 2 + c.pastTable), std::string("StageName_-1 ") + c.numeral)
        << c.pastTable;
  }
  EXPECT_EQ(MainGameDefine::GetStageName(master, 2), "StageName_2");
  EXPECT_EQ(MainGameDefine::GetStageName(master, 0), "StageName_-1 ") << "no row and no loop to count";
  EXPECT_EQ(MainGameDefine::GetNumberString(0, 'X', 'V', 'I'), "");
  EXPECT_EQ(MainGameDefine::GetNumberString(7, 'C', 'L', 'X'), "LXX");
}

}  // namespace
}  // namespace stage_test

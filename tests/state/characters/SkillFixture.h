/*
 * Supplies the skill tests with lines and owners whose values are set by hand, helpers that build
 * request rows, and a fixture with known texts and requests. A Line takes its type, status, move,
 * category and knowledge from decoding a skill id, while value, request and validity come from the
 * test. SkillTest refills the localizer and lends its own master data to PlayerDataManager for the
 * length of one test, so expected texts can be written out from Terms() and Rows().
 */
#pragma once
// Skill lines over a small fixed term table and request table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "platform/l10n/Localizer.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillData.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace skill_test {

using namespace Orvane;
using Row = Data::SkillRequestMasterData;

// A line decoded from a skill id, with a value and a request set by the test.
class Line : public SkillData {
 public:
  Line(int32_t skillId, float value, int32_t requestId = 0, bool validity = true, int32_t skillNumber = 0)
      : value_(value), requestId_(requestId), validity_(validity), number_(skillNumber) {
    // Decoding fills the five members behind the getters, so it has to run before Initialize. Both
    // calls stand in this constructor because the overrides below are not in effect while the base
    // class is being constructed.
    Define::GetSkillType(skillId, type_, statusId_, move_, category_, knowledge_);
    Initialize();
  }
  int32_t SkillNumber() const override { return number_; }
  Orvane::SkillType GetSkillType() const override { return type_; }
  int32_t StatusId() const override { return statusId_; }
  SpecialMoveType SkillSpecialMove() const override { return move_; }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return category_; }
  KnowledgeType SkillKnowledge() const override { return knowledge_; }
  float Value() const override { return value_; }
  bool IsValidity() const override { return validity_; }
  int32_t SkillRequestId() const override { return requestId_; }

  // The setters change a line after others have taken its address, so a test can watch an existing
  // content follow the change. Initialize is not run again.
  void SetValue(float v) { value_ = v; }
  void SetValidity(bool v) { validity_ = v; }

 private:
  float value_;
  int32_t requestId_;
  bool validity_;
  int32_t number_;
  // These members start from defined values, so a kind that the decoder leaves unset reads as zero
  // and not as leftover memory.
  Orvane::SkillType type_{};
  int32_t statusId_ = 0;
  SpecialMoveType move_{};
  SpecialMoveCategory category_{};
  KnowledgeType knowledge_{};
};

// An owner of lines.
class Owner : public SkillParentBase {
 public:
  explicit Owner(int32_t id, bool chained = false) : id_(id), chained_(chained) {}
  Line& Add(int32_t skillId, float value, int32_t requestId = 0, bool validity = true, int32_t number = 0) {
    lines_.push_back(std::make_unique<Line>(skillId, value, requestId, validity, number));
    // The reference stays good while further lines are added: the vector may move its unique_ptrs,
    // but the lines themselves stay where they are.
    return *lines_.back();
  }
  int32_t Id() const override { return id_; }
  // Lists the lines in the order they were added, invalid ones included. The pointers are borrowed
  // and end with the owner.
  std::vector<const SkillData*> SkillDataList() const override {
    std::vector<const SkillData*> list;
    for (const auto& l : lines_) list.push_back(l.get());
    return list;
  }
  bool IsRequestConnection() const override { return chained_; }

 private:
  int32_t id_;
  bool chained_;
  std::vector<std::unique_ptr<Line>> lines_;
};

// Kinds that count things at a level take the count first and the level second: 3 and 10 with
// SpecialMoveLevelCount ask for three moves at level 10. Other conditions are set on the returned
// row.
inline Row MakeRow(int32_t id, SkillRequestType type, float v1, float v2 = 0) {
  Row r;
  r.a = id;
  r.b = type;
  r.c = v1;
  r.h = v2;
  return r;
}

// Knowledge and comrade bit sets as the rows store them.
inline int32_t KnowledgeBits(std::initializer_list<KnowledgeType> types) {
  int32_t bits = 0;
  // Type n sets bit n - 1, so types 2 and 3 give 2 | 4 = 6. A type of value 0 must not be passed,
  // since the shift would be negative.
  for (auto t : types) bits |= 1 << (static_cast<int32_t>(t) - 1);
  return bits;
}
// Unlike the knowledge bits, comrade type n sets bit n itself, so types 1 and 2 give 2 | 4 = 6.
// The two helpers are not interchangeable.
inline int32_t ComradeBits(std::initializer_list<ComradeType> types) {
  int32_t bits = 0;
  for (auto t : types) bits |= 1 << static_cast<int32_t>(t);
  return bits;
}

class SkillTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    auto& l = platform::l10n::Localizer::Instance();
    // The localizer is one shared instance, so terms left by an earlier test are cleared first. A
    // test that needs another text has to add it to Terms().
    l.Clear();
    for (const auto& [term, text] : Terms()) l.AddTerm(term, "English", text);
    // A failure here leaves SetUp at once, before master_ exists. The test body is then skipped,
    // but TearDown still runs and does not touch master_.
    ASSERT_TRUE(l.SetCurrentLanguage("English"));
    master_ = std::make_unique<Utility::MasterDataManager>();
    master_->SetSkillRequestMasterDataList(Rows());
    PlayerDataManager::SetMasterData(master_.get());
  }
  void TearDown() override {
    // PlayerDataManager was given a plain pointer, while master_ is destroyed only after TearDown.
    // Resetting it here keeps it from pointing at a deleted object.
    PlayerDataManager::SetMasterData(nullptr);
    TestBed::TearDown();
  }

  // Replaces the request table.
  void SetRows(std::vector<Row> rows) { master_->SetSkillRequestMasterDataList(std::move(rows)); }

  // The numbers fix which argument goes where, whatever the order in the text. With A, B, 5 and C,
  // the End_Level form gives "lv5C@A => B", so swapped arguments show in the result. Some skills,
  // such as 22 and 23, have a text but no SkillName term.
  static std::vector<std::pair<std::string, std::string>> Terms() {
    return {
        {"Other/Enclose", "«{0}»"},
        {"Common/UDotPoint", "·"},
        {"Common/Second", "s"},
        {"Common/Times", "x"},
        {"Common/SpecialMove", "SM"},
        {"Common/Weapon", "WP"},
        {"Skill/SkillRequest_MultiRequest", "{0} & {1}"},
        {"Skill/SkillRequest_Level", "lv{2}{3}@{0}"},
        {"Skill/SkillRequest_End_Level", "lv{2}{3}@{0} => {1}"},
        {"Skill/SkillRequest_PerCount", "per {2} {3}@{0}"},
        {"Skill/SkillRequest_End_PerCount", "per {2} {3}@{0}: {1}"},
        {"Skill/SkillRequest_EquipPerCount", "per {2} of {3}@{0}"},
        {"Skill/SkillRequest_End_EquipPerCount", "per {2} of {3}@{0}: {1}"},
        {"Skill/SkillRequest_Count", "{2} {3}@{0}"},
        {"Skill/SkillRequest_End_Count", "{2} {3}@{0} => {1}"},
        {"Skill/SkillRequest_TotalCount", "{2} in all of {3}@{0}"},
        {"Skill/SkillRequest_Sortie", "sortie {2}@{0}"},
        {"Skill/SkillRequest_End_Sortie", "sortie {2}@{0} => {1}"},
        {"Skill/SkillRequest_End_LevelCount", "{3} {4} at lv{2}@{0} => {1}"},
        {"Skill/Skill_1", "Attack {0}"},
        {"Skill/SkillName_1", "Power"},
        {"Skill/Skill_15", "Cool {0}"},
        {"Skill/SkillName_15", "Quick"},
        {"Skill/Skill_22", "Revive {0}"},
        {"Skill/Skill_23", "Time {0}"},
        {"Skill/Skill_1003", "Rare every {0}"},
        {"Skill/SkillName_1003", "Rare call"},
        {"Skill/Skill_3002", "Dodge {0}"},
        {"Skill/Skill_4001", "Gacha {0}"},
        {"Skill/Skill_7001", "Granted <SkillSpecialMove>moves</SkillSpecialMove> {0}"},
        {"Skill/Skill_9001", "Group {0}"},
        {"Skill/Skill_DamageValue", "{1} dmg {0}"},
        {"Skill/Skill_CoolTimeInvocation", "{1} every {0}"},
        {"Skill/Skill_Addition", "{1} {2} {0}"},
        {"Skill/Skill_CoolTime", "{1} cool {0}"},
        {"Skill/Skill_Transform", "{1} into {0}"},
        {"Skill/Skill_ComradeAttackInvocation", "{1} per {0}"},
        {"Skill/SkillName_AllSpecialMoveGrant", "All {0}"},
        {"Skill/Skill_301000", "{1} knows {0}"},
        {"Skill/SkillName_301000", "{0} Mind"},
        {"Skill/Skill_AttackValue", "{1} atk {0}"},
        {"Skill/Skill_501000", "{1} hits {0}"},
        {"Skill/SkillName_501000", "{0} Fury"},
        {"Skill/SkillName_DamageValue", "{0} Dmg"},
        {"Skill/SkillName_Invocation", "{0} Call"},
        {"Skill/SkillName_Addition", "{0} Add"},
        {"Skill/SkillName_CoolTime", "{0} Cool"},
        {"Skill/SkillName_Transform", "{0} Morph"},
        {"Skill/SkillName_Reinforce", "{0} Plus"},
        {"SpecialMove/SpecialMove_400005", "Blaze"},
        {"SpecialMove/SpecialMoveAction_400005", "burns"},
        {"SpecialMove/SpecialMoveUnit_400005", "{0} fires"},
        {"SpecialMove/SpecialMoveTransform_400005", "Inferno"},
        {"SpecialMove/SpecialMove_400004", "Bolt"},
        {"SpecialMove/SpecialMoveReinforce4_400004", "Stun {0} for {1}"},
        {"SpecialMove/SpecialMove_400014", "Fan"},
        {"SpecialMove/SpecialMoveReinforce4_400014", "Split {0}/{1}"},
        {"SpecialMove/SpecialMove_400001", "Claw"},
        {"SpecialMove/SpecialMoveReinforce4_400001", "Claw twice"},
        {"Define/SpecialMoveCategory_3", "Fire"},
        {"Define/SpecialMoveCategory_4", "Sky"},
        {"Define/Knowledge_2", "Flame"},
        {"Define/Knowledge_3", "Tide"},
        {"Weapon/Weapon_100001", "Sword"},
        {"Guardian/Guardian_600001", "Golem"},
    };
  }

  // Request rows: 1 hero level 100; 2 two Flame per step of 3; 3 two categories in all;
  // 4 a multi of 1, 2, 7 and 5; 5 Golem sortie; 6 a multi naming a missing row 99;
  // 7 two Flame; 8 three moves at level 10.
  static std::vector<Row> Rows() {
    std::vector<Row> rows;
    rows.push_back(MakeRow(1, SkillRequestType::HeroLevel, 100));
    Row perCount = MakeRow(2, SkillRequestType::KnowledgePerCount, 3);
    perCount.d = KnowledgeBits({KnowledgeType::Fire});
    rows.push_back(perCount);
    Row categories = MakeRow(3, SkillRequestType::SpecialMoveCategoryTotalCount, 2);
    categories.f = {SpecialMoveCategory::Fire, SpecialMoveCategory::Sky};
    rows.push_back(categories);
    Row multi = MakeRow(4, SkillRequestType::MultiRequest, 0);
    // The parts are not in id order, so a result that follows this list can be told from a sorted
    // one. Rows 5 and 7 are added further down, so the references can be resolved only once the
    // whole table is set.
    multi.g = {1, 2, 7, 5};
    rows.push_back(multi);
    Row sortie = MakeRow(5, SkillRequestType::GuardianSortie, 0);
    sortie.j = {600001};
    rows.push_back(sortie);
    Row missing = MakeRow(6, SkillRequestType::MultiRequest, 0);
    // The missing id stands between two existing ones, so a test can also see what becomes of the
    // part after the gap.
    missing.g = {1, 99, 2};
    rows.push_back(missing);
    Row two = MakeRow(7, SkillRequestType::KnowledgeTotalCount, 2);
    two.d = KnowledgeBits({KnowledgeType::Fire});
    rows.push_back(two);
    rows.push_back(MakeRow(8, SkillRequestType::SpecialMoveLevelCount, 3, 10));
    return rows;
  }

  // The fixed rich-text forms.
  static std::string Link(const std::string& id, const std::string& color, const std::string& label) {
    // Expected texts are compared as whole strings, so nesting and quotes matter: the link id is
    // quoted, the color is not, and the tags close in reverse order.
    return "<color=" + color + "><u><link=\"" + id + "\">" + label + "</link></u></color>";
  }
  static std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
  }

  std::unique_ptr<Utility::MasterDataManager> master_;
};

}  // namespace skill_test

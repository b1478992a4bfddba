/*
 * Decodes a skill id once, in the constructor of Line, and then answers every getter from the
 * stored results. Owner keeps its lines on the heap and builds a new list of plain pointers at
 * each SkillDataList call, in the order of `lines`, so a line added later appears only in lists
 * asked for afterwards.
 */
#pragma once
// Skill lines and owners made up for the totals benchmarks: a line decodes its kind from
// the skill id as the master rows do.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Define.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"

namespace bench_skills {

class Line : public Orvane::SkillData {
 public:
  Line(int32_t skillId, float value, int32_t requestId = 0) : value_(value), requestId_(requestId) {
    // The decoded members are passed by reference and already hold zero values here, because
    // member initializers run before this body.
    Orvane::Define::GetSkillType(skillId, type_, statusId_, move_, category_, knowledge_);
  }
  Orvane::SkillType GetSkillType() const override { return type_; }
  int32_t StatusId() const override { return statusId_; }
  Orvane::SpecialMoveType SkillSpecialMove() const override { return move_; }
  Orvane::SpecialMoveCategory SkillSpecialMoveCategory() const override { return category_; }
  Orvane::KnowledgeType SkillKnowledge() const override { return knowledge_; }
  float Value() const override { return value_; }
  bool IsValidity() const override { return true; }
  int32_t SkillRequestId() const override { return requestId_; }

 private:
  float value_;
  int32_t requestId_;
  Orvane::SkillType type_{};
  int32_t statusId_ = 0;
  Orvane::SpecialMoveType move_{};
  Orvane::SpecialMoveCategory category_{};
  Orvane::KnowledgeType knowledge_{};
};

class Owner : public Orvane::SkillParentBase {
 public:
  explicit Owner(int32_t id) : id_(id) {}
  int32_t Id() const override { return id_; }
  std::vector<const Orvane::SkillData*> SkillDataList() const override {
    std::vector<const Orvane::SkillData*> list;
    for (const auto& l : lines) list.push_back(l.get());
    return list;
  }
  // Growing this vector leaves pointers handed out earlier valid, since each Line has its own
  // allocation; removing a line does not.
  std::vector<std::unique_ptr<Line>> lines;

 private:
  int32_t id_;
};

}  // namespace bench_skills

#pragma once
// One feature's skill source, counted in the totals of its parent. Its owners and lines
// come with the skill records; until then it adds nothing.
#include "state/player/StateOrderLog.h"

namespace Orvane {

class MainSkillManager;

class SkillManager {
 public:
  explicit SkillManager(MainSkillManager* parent) : parent_(parent) {}

  MainSkillManager* Parent() const { return parent_; }

 private:
  MainSkillManager* parent_;
};

}  // namespace Orvane

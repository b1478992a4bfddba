#pragma once
// An owner of skill lines: the skill totals make one content per line and hand the
// contents back to the owner.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane {

class SkillContent;
class SkillData;

class ISkillParent {
 public:
  using ContentList = std::vector<std::shared_ptr<SkillContent>>;

  virtual ~ISkillParent() = default;
  // The owner's id within its source; an owner that is its source's only one answers 0.
  virtual int32_t Id() const = 0;
  virtual std::vector<const SkillData*> SkillDataList() const = 0;
  virtual const ContentList& SkillContentList() const = 0;
  // True when the lines form a chain by skill number: a number counts only while every
  // line of the numbers before it is valid.
  virtual bool IsRequestConnection() const { return false; }
  virtual void SetSkillContent(ContentList skillContentList) = 0;
};

// An owner that keeps the contents it is handed.
class SkillParentBase : public ISkillParent {
 public:
  const ContentList& SkillContentList() const override { return skillContentList_; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }

 private:
  ContentList skillContentList_;
};

}  // namespace Orvane

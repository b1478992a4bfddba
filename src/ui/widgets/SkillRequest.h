#pragma once
// The conditions of one skill as a list: one row per condition, each with a box that
// turns yellow and ticked while its condition holds. The view is built with one row;
// further rows are copies of it, kept for later calls.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "ui/widgets/SkillText.h"

namespace Orvane {

class SkillContent;

class SkillRequestContent : public platform::engine::Behaviour {
 public:
  static constexpr platform::engine::Color AchieveColor{1, 234.0f / 255.0f, 0, 1};
  static constexpr platform::engine::Color NotAchieveColor{1, 1, 1, 1};

  // A row under the parent: the box with its tick and the condition's label.
  static SkillRequestContent* Create(platform::engine::GameObject* parent, std::string achieveCheckBoxSprite,
                                     std::string notAchieveCheckBoxSprite);
  // A new row of the same look and size, appended under the parent.
  SkillRequestContent* CopyUnder(platform::engine::GameObject* parent) const;

  void SetData(bool isActive, const std::string& requestText);

  platform::ui::Image* CheckBoxImage() const { return checkBoxImage_.Get(); }
  platform::ui::Image* AchieveCheckImage() const { return achieveCheckImage_.Get(); }
  Orvane::SkillText* GetSkillText() const { return skillText_.Get(); }
  const std::string& AchieveCheckBoxSprite() const { return achieveCheckBoxSprite_; }
  const std::string& NotAchieveCheckBoxSprite() const { return notAchieveCheckBoxSprite_; }

 private:
  platform::engine::Handle<platform::ui::Image> checkBoxImage_;
  platform::engine::Handle<platform::ui::Image> achieveCheckImage_;
  platform::engine::Handle<Orvane::SkillText> skillText_;
  std::string achieveCheckBoxSprite_;
  std::string notAchieveCheckBoxSprite_;
};

class SkillRequest : public platform::engine::Behaviour {
 public:
  // The boxes of the request views in the item and skill dialogs, one pair for all of them.
  static constexpr const char* DialogAchieveCheckBoxSprite = "UI/CheckBoxAchieve";
  static constexpr const char* DialogNotAchieveCheckBoxSprite = "UI/CheckBoxNotAchieve";

  // The view with its first row, the template of the others.
  static SkillRequest* Create(platform::engine::GameObject* parent, std::string achieveCheckBoxSprite,
                              std::string notAchieveCheckBoxSprite);
  void SetSkillRequestContentList(std::vector<SkillRequestContent*> rows);

  void SetData(const SkillContent& skillContent);

  std::vector<SkillRequestContent*> SkillRequestContentList() const;

 private:
  std::vector<platform::engine::Handle<SkillRequestContent>> skillRequestContentList_;
};

}  // namespace Orvane

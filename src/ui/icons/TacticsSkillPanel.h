#pragma once
// One skill row of a tactic: what the skill asks for, its text, the lock with the level
// that opens it, and the arrows and star that tell whether the rows up to it are in force.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class SkillRequest;
class SkillText;
class TacticsStatusData;
class TextEx;

class TacticsSkillPanel : public platform::engine::Behaviour {
 public:
  static constexpr platform::engine::Color InactiveColor{212 / 255.0f, 141 / 255.0f, 195 / 255.0f, 1};
  static constexpr platform::engine::Color ActiveColor{188 / 255.0f, 24 / 255.0f, 242 / 255.0f, 1};
  static constexpr platform::engine::Color ActiveSkillFrameColor{1, 250 / 255.0f, 191 / 255.0f, 1};

  struct Parts {
    SkillRequest* skillRequest = nullptr;
    SkillText* skillText = nullptr;
    platform::engine::GameObject* lockOverlap = nullptr;
    platform::ui::RectTransform* levelOpenTextPosition = nullptr;
    TextEx* levelOpenText = nullptr;
    platform::ui::Image* frontArrow = nullptr;
    platform::ui::Image* selfArrow = nullptr;
    platform::ui::Image* starCover = nullptr;
    platform::ui::Image* skillFrameImage = nullptr;
    std::string activeSkillFrameSprite;
    std::string inactiveSkillFrameSprite;
  };

  // The row with placeholder art.
  static TacticsSkillPanel* Create(const std::string& name, platform::engine::GameObject* parent);
  void SetParts(const Parts& parts);

  // Row `number` of a tactic at `level`; isFrontValidity: every earlier row is in force;
  // isValidity: this row and every earlier one are.
  void SetData(int level, const TacticsStatusData& tactics, int number, bool isFrontValidity, bool isValidity);

  // The texts of the row's lock: "Common/Lv" at size 10 and the level.
  static std::string LevelOpenText(int openLevel);

  platform::engine::GameObject* LockOverlap() const { return lockOverlap_.Get(); }
  platform::ui::RectTransform* LevelOpenTextPosition() const { return levelOpenTextPosition_.Get(); }
  TextEx* LevelOpenTextLabel() const { return levelOpenText_.Get(); }
  platform::ui::Image* FrontArrow() const { return frontArrow_.Get(); }
  platform::ui::Image* SelfArrow() const { return selfArrow_.Get(); }
  platform::ui::Image* StarCover() const { return starCover_.Get(); }
  platform::ui::Image* SkillFrameImage() const { return skillFrameImage_.Get(); }
  SkillText* GetSkillText() const { return skillText_.Get(); }

 private:
  platform::engine::Handle<SkillRequest> skillRequest_;
  platform::engine::Handle<SkillText> skillText_;
  platform::engine::Handle<platform::engine::GameObject> lockOverlap_;
  platform::engine::Handle<platform::ui::RectTransform> levelOpenTextPosition_;
  platform::engine::Handle<TextEx> levelOpenText_;
  platform::engine::Handle<platform::ui::Image> frontArrow_, selfArrow_, starCover_, skillFrameImage_;
  std::string activeSkillFrameSprite_ = "Frame/TacticsSkillActive";
  std::string inactiveSkillFrameSprite_ = "Frame/TacticsSkillInactive";
};

}  // namespace Orvane

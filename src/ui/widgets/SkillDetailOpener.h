#pragma once
// What a skill text's links open: the skill detail popups. The hero screens' dialog
// manager implements it; the screen or the HUD that builds a label hands it over, and a
// label without one takes the first in the scene.
#include <cstdint>

#include "core/GameTypes.h"
#include "core/types/ComradeType.h"
#include "platform/engine/Component.h"

namespace Orvane {

class SkillDetailOpener : public platform::engine::Behaviour {
 public:
  // An item's skills by its status id.
  virtual void OpenDialog(int32_t id) = 0;
  virtual void OpenDialog(SpecialMoveCategory category) = 0;
  virtual void OpenDialog(KnowledgeType knowledge) = 0;
  virtual void OpenDialog(ComradeType comrade) = 0;
  virtual void OpenDialogSkillSpecialMove() = 0;
};

}  // namespace Orvane

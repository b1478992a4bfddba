#pragma once
// The guardian summon button of the main screen in its first form: a button showing its
// name; the HUD makes it open the guardian summon dialog.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class GuardianGachaData;
class ReincarnationController;
class StageDataController;

class TopGuardianGachaButton : public PlaceholderButton {
 public:
  static TopGuardianGachaButton* Create(platform::engine::GameObject* parent) {
    return Build<TopGuardianGachaButton>(parent, "TopGuardianGachaButton");
  }
  // guardianGachaData: none when the guardian summon is of another kind.
  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  GuardianGachaData* guardianGachaData) {
    reincarnationController_ = &reincarnationController;
    stageDataController_ = &stageDataController;
    guardianGachaData_ = guardianGachaData;
  }

 private:
  ReincarnationController* reincarnationController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  GuardianGachaData* guardianGachaData_ = nullptr;
};

}  // namespace Orvane

#pragma once
// A development scene, never loaded by the game's own flow (orvane --scene SkillText):
// a tactic's skill texts with their links, the conditions of its multi-request line
// with their ticks, and the skill detail popup a tapped link opens.
#include <map>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "shell/TaskDialogManager.h"
#include "core/types/HeroStatusType.h"
#include "state/characters/SkillContent.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/widgets/SkillText.h"
#include "state/characters/TacticsStatusController.h"
#include "store/master/MasterDataManager.h"
#include "state/player/ScopedMasterData.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane::SkillTextCheck {

inline constexpr const char* SceneName = "SkillText";
// The tactic shown, at a level where all its lines are open, and its line with the
// multi request.
inline constexpr int32_t TacticId = 500002;
inline constexpr int32_t TacticLevel = 30;
inline constexpr int32_t RequestLineNumber = 2;

// The hero the conditions are read against: level 12, attack level 5.
struct FixtureHero {
  struct Stat {
    int32_t level = 0;
    int32_t Level() const { return level; }
  };
  int32_t heroLevel = 12;
  std::map<HeroStatusType, Stat> stats{{HeroStatusType::Attack, {5}}};
  int32_t HeroLevel() const { return heroLevel; }
  const std::map<HeroStatusType, Stat>& LevelUpStatusDataList() const { return stats; }
};

class SkillTextCheckManager : public platform::engine::Behaviour {
 public:
  // Builds the queue, the popup owner, the tactic, its label and its request view.
  void Build();

  SkillText* Label() const { return label_.Get(); }
  SkillRequest* Request() const { return request_.Get(); }
  SkillDetailDialogManager* DetailDialogs() const { return details_.Get(); }
  TaskDialogManager* Queue() const { return queue_.get(); }
  const TacticsStatusData* Tactic() const { return tactic_.get(); }
  const std::shared_ptr<SkillContent>& RequestContent() const { return content_; }
  FixtureHero& Hero() { return hero_; }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<ScopedMasterData> master_;
  std::unique_ptr<TaskDialogManager> queue_;
  platform::engine::Handle<SkillDetailDialogManager> details_;
  platform::engine::Handle<SkillText> label_;
  platform::engine::Handle<SkillRequest> request_;
  std::unique_ptr<TacticsStatusData> tactic_;
  FixtureHero hero_;
  std::shared_ptr<SkillContent> content_;
};

void BuildScene(platform::engine::Scene& scene);

}  // namespace Orvane::SkillTextCheck

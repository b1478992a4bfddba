#include "screens/content/UIDungeonManager.h"

#include <string>

#include "platform/ui/Build.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/DungeonDataController.h"

namespace Orvane {

namespace {
const char* TypeName(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return "Gold";
    case DungeonType::MatatabiDungeon: return "Matatabi";
    case DungeonType::TreasureDungeon: return "Treasure";
    case DungeonType::BossRushDungeon: return "BossRush";
    case DungeonType::ChallengeDungeon: return "Challenge";
    case DungeonType::PreviousLifeDungeon: return "PreviousLife";
    default: return "Dungeon";
  }
}
}  // namespace

void UIDungeonManager::Open(int /*value1*/, int /*value2*/) {
  if (list_.Get() == nullptr) BuildList();
  if (platform::engine::GameObject* list = list_.Get()) list->SetActive(true);
}

void UIDungeonManager::Close() {
  if (platform::engine::GameObject* list = list_.Get()) list->SetActive(false);
}

void UIDungeonManager::BuildList() {
  if (playerDataManager_ == nullptr) return;
  platform::ui::Node(GetGameObject()).Fill();
  platform::ui::Node list = platform::ui::Node::Under(&GetGameObject(), "DungeonList");
  list.Box({760, 900}).AddImage({}, {0.08f, 0.09f, 0.16f, 0.92f}).Column(16, {24, 24, 24, 24});
  for (const auto& dungeon : playerDataManager_->GetDungeonDataController().DungeonStatusDataList()) {
    const DungeonType type = dungeon->GetDungeonType();
    const std::string label = std::string(TypeName(type)) + " dungeon";
    // Looked up again on the press: the state may have rebuilt its list.
    Kit::Button(list, std::string("Start") + TypeName(type), label, [this, type] {
      if (playerDataManager_ == nullptr || !onStartDungeon_) return;
      if (DungeonData* d = playerDataManager_->GetDungeonDataController().GetStatusData(type)) onStartDungeon_(*d);
    });
  }
  list_ = &list.Object();
}

}  // namespace Orvane

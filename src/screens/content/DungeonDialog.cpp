#include "screens/content/DungeonDialog.h"

#include <fmt/format.h>

#include "screens/shop/ItemRewardDialog.h"
#include "state/player/ItemStatusData.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace {

std::string DungeonItemLines(std::string line, const std::vector<AddedItemData>& list) {
  for (const AddedItemData& data : list) line += "\n" + ItemRewardDialog::ItemLine(data);
  return line;
}

}  // namespace

void DungeonDialog::OpenNormalDialog(DungeonData& /*dungeonStatusData*/, int32_t selectLevel,
                                     ItemStatusData& itemStatusData, const Utility::NumeralEx& itemCount,
                                     Action endCallback) {
  const int32_t id = itemStatusData.Id();
  OpenDialog(fmt::format("Level {}\n{} x {}", selectLevel, id, itemCount.ToString()),
             [this, id, count = itemCount, endCallback = std::move(endCallback)] {
               if (ItemStatusIconControllerManager* icons = bound_.itemStatusIconControllerManager)
                 icons->AddItemGame(id, count, platform::engine::Vector2{0, 0});
               if (endCallback) endCallback();
             });
}

void DungeonDialog::OpenChallengeDialog(const Utility::IReadOnlyNumeralEx& totalDamage,
                                        const std::vector<AddedItemData>& addItemDatasList, Action endCallback) {
  OpenDialog(DungeonItemLines(fmt::format("Total damage: {}", totalDamage.ToString()), addItemDatasList),
             std::move(endCallback));
}

void DungeonDialog::OpenPreviousLifeDialog(const std::vector<AddedItemData>& addItemDatasList, Action endCallback) {
  OpenDialog(DungeonItemLines("Previous life", addItemDatasList), std::move(endCallback));
}

void DungeonDialog::OpenDungeonJump(int32_t startLevel, DungeonLevelSelectPanel* /*dungeonLevelSelectPanel*/,
                                    Action onCallback) {
  OpenDialog(fmt::format("Level jump from {}", startLevel), std::move(onCallback));
}

}  // namespace Orvane

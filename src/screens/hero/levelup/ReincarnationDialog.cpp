#include "screens/hero/levelup/ReincarnationDialog.h"

#include "core/types/ReleaseRequestType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"

namespace Orvane {

ReincarnationDialog* ReincarnationDialog::Create(platform::engine::GameObject* parent) {
  return PlaceholderDialog::Build<ReincarnationDialog>(parent, "ReincarnationDialog");
}

void ReincarnationDialog::Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }

std::string ReincarnationDialog::ConditionText() const {
  if (playerDataManager_ == nullptr) return {};
  const int32_t level = playerDataManager_->GetReincarnationController().PossibleReincarnationHeroLevel();
  return MainGame::MainGameDefine::GetReleaseText(ReleaseRequestType::HeroLevel, static_cast<float>(level), true,
                                                  false);
}

void ReincarnationDialog::OpenDialog() { PlaceholderDialog::OpenDialog(ConditionText(), nullptr); }

}  // namespace Orvane

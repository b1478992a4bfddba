/*
 * Builds one line of text from the stored user settings and the reincarnation state, and changes
 * neither.
 */
#include "maingame/scene/MenuSettingsReport.h"

#include <fmt/format.h>

#include "core/Localization.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane::MainGame {

std::string MenuSettingsReport(PlayerDataManager& playerDataManager) {
  namespace Store = Data::DataStore;
  // Either source is enough: the stored reset flag, or the controller saying a reincarnation has
  // started. The stored flag is read first, and the controller is asked only when it is false.
  const bool pending = Store::Reincarnation::LoadReincarnationReset() ||
                       playerDataManager.GetReincarnationController().IsStartReincarnation();
  return fmt::format("menu settings: language {}, notifications {}; reincarnation reset {}\n",
                     Localization::LanguageName(Store::UserSetting::LoadLocalizeType()),
                     Store::UserSetting::LoadActiveNotice() ? "on" : "off",
                     pending ? "waits for the title" : "none");
}

}  // namespace Orvane::MainGame

/*
 * Gives each dialog type a printable name and adds optional open and close callbacks to the base
 * dialog's enable and disable steps.
 */
#include "shell/TaskDialog.h"

namespace Orvane {

// The views point at string literals, so they stay valid for the whole run. A value outside the
// listed enumerators falls past the switch to "Unknown".
std::string_view DialogTypeName(DialogType type) {
  switch (type) {
    case DialogType::GuardianGacha: return "GuardianGacha";
    case DialogType::Canning: return "Canning";
    case DialogType::Quest: return "Quest";
    case DialogType::Delivery: return "Delivery";
    case DialogType::Offline: return "Offline";
    case DialogType::OfflineAd: return "OfflineAd";
    case DialogType::Ranking: return "Ranking";
    case DialogType::Pass: return "Pass";
    case DialogType::PremiumPassPurchase: return "PremiumPassPurchase";
    case DialogType::Message: return "Message";
    case DialogType::Menu: return "Menu";
    case DialogType::Lot: return "Lot";
    case DialogType::LoginBonus: return "LoginBonus";
    case DialogType::BeginnerQuest: return "BeginnerQuest";
    case DialogType::ItemReward: return "ItemReward";
    case DialogType::Dungeon: return "Dungeon";
    case DialogType::HeroDead: return "HeroDead";
    case DialogType::SkillDetail: return "SkillDetail";
    case DialogType::ItemStatus: return "ItemStatus";
    case DialogType::Review: return "Review";
    case DialogType::Reincarnation: return "Reincarnation";
    case DialogType::CosBoutique: return "CosBoutique";
    case DialogType::BrambkitsClubDiscount: return "BrambkitsClubDiscount";
  }
  return "Unknown";
}

// The base class goes first, so onOpen_ runs after its enable work is done. An empty callback is
// skipped.
void TaskDialog::OnEnable() {
  BaseDialog::OnEnable();
  if (onOpen_) onOpen_();
}

// Keeps the same order as OnEnable: onClose_ runs after the base has handled the disable.
void TaskDialog::OnDisable() {
  BaseDialog::OnDisable();
  if (onClose_) onClose_();
}

}  // namespace Orvane

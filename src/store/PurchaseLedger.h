#pragma once
// The record of paid orders beside the save files, outside the save kinds (the cloud
// copy does not carry it). An order the game server accepted is written here before the
// store is asked to confirm it; its "granted" mark is written in the same commit as the
// goods. So a stop at any point neither loses a paid order nor grants one twice.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Data {

class PurchaseLedger {
 public:
  struct Entry {
    std::string transactionId;
    std::string productId;
    bool granted = false;
  };

  static std::filesystem::path Path();
  // Every entry in acceptance order; none when there is no ledger. An unreadable ledger
  // is kept aside (".broken") and logged.
  static std::vector<Entry> Load();
  static std::optional<Entry> Find(const std::string& transactionId);
  // Writes the accepted order durably at once; an id already there is left as it is.
  // Throws when the disk refuses.
  static void Accept(const std::string& transactionId, const std::string& productId);
  // Stages the order's "granted" mark with the next save of the game state.
  static void StageGranted(const std::string& transactionId);
  static bool IsGrantStaged();
  static void DropStagedGrant();
};

}  // namespace Orvane::Data

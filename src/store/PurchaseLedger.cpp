/*
 * Keeps the paid orders as one encrypted JSON list on disk; nothing is held in memory here, so
 * each lookup or change reads the file afresh. Accept writes a new order at once with granted
 * false. StageGranted later sets the mark in a copy of the whole list and hands it to the store,
 * which puts it in place with the next commit. Accept has to come first, since StageGranted only
 * logs an id it does not find.
 */
#include "store/PurchaseLedger.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "store/DataStore.h"
#include "store/StoreInternal.h"

namespace Orvane::Data {
namespace {

namespace savefile = platform::savefile;
namespace fs = std::filesystem;

// One order gives {"orders": [{"tid": ..., "pid": ..., "granted": false}]}. Load reads the same
// key names, so both have to change together.
nlohmann::json ToJson(const std::vector<PurchaseLedger::Entry>& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entries) list.push_back({{"tid", e.transactionId}, {"pid", e.productId}, {"granted", e.granted}});
  return nlohmann::json{{"orders", list}};
}

// Encrypted like the save files: editing it is as hard as editing the gems themselves.
savefile::Bytes Encoded(const std::vector<PurchaseLedger::Entry>& entries) {
  return savefile::Encode(ToJson(entries), DataStore::SaveDataPassword());
}

}  // namespace

fs::path PurchaseLedger::Path() { return DataStore::PersistentDataPath() / "purchases.ledger"; }

std::vector<PurchaseLedger::Entry> PurchaseLedger::Load() {
  std::error_code ec;
  if (!fs::exists(Path(), ec)) return {};
  std::vector<Entry> entries;
  try {
    const auto values = savefile::Decode(savefile::ReadWholeFile(Path()), DataStore::SaveDataPassword());
    for (const auto& row : values.at("orders")) {
      // at() and get() throw on a missing field or a wrong type, so one bad row makes the whole
      // ledger unreadable and the rows already read are dropped.
      entries.push_back({row.at("tid").get<std::string>(), row.at("pid").get<std::string>(), row.at("granted").get<bool>()});
    }
  } catch (const std::exception& e) {
    DataStore::LogError(fmt::format("the purchase ledger is unreadable and kept aside: {}", e.what()));
    fs::rename(Path(), fs::path(Path().string() + ".broken"), ec);
    return {};
  }
  return entries;
}

std::optional<PurchaseLedger::Entry> PurchaseLedger::Find(const std::string& transactionId) {
  for (const Entry& e : Load())
    if (e.transactionId == transactionId) return e;
  return std::nullopt;
}

void PurchaseLedger::Accept(const std::string& transactionId, const std::string& productId) {
  std::vector<Entry> entries = Load();
  for (const Entry& e : entries)
    if (e.transactionId == transactionId) return;
  entries.push_back({transactionId, productId, false});
  fs::create_directories(Path().parent_path());
  savefile::WriteFileThroughTemporary(Path(), Encoded(entries));
}

void PurchaseLedger::StageGranted(const std::string& transactionId) {
  std::vector<Entry> entries = Load();
  bool found = false;
  for (Entry& e : entries) {
    if (e.transactionId != transactionId) continue;
    e.granted = true;
    found = true;
  }
  if (!found) {
    DataStore::LogError("a grant of an order the ledger does not hold: " + transactionId);
    return;
  }
  // The staged bytes are the whole ledger. Until the commit the file on disk is unchanged, and
  // Find still shows granted false.
  DataStore::StageWithNextSync(Path(), Encoded(entries));
}

bool PurchaseLedger::IsGrantStaged() { return DataStore::IsStagedWithNextSync(Path()); }
void PurchaseLedger::DropStagedGrant() { DataStore::DropStagedWithNextSync(Path()); }

}  // namespace Orvane::Data

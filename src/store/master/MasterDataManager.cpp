/*
 * Fills the master tables from JSON text and tells which are set and how many rows they hold. The
 * parser, setters and queries all expand the same table list macro, so they cover the same tables.
 * SetMasterData writes one table straight into the live lists, while LoadMasterData parses into a
 * staged set shared by its callbacks and moves it over the live one at the end. Only the second
 * path raises isLoadMasterData_.
 */
#include "store/master/MasterDataManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "store/master/MasterRows.h"

namespace Orvane::Utility {


namespace {

// The cast lets enum and integer fields sort alike, by their numeric value.
template <class T>
int SortKey(const T& row) {
  return static_cast<int>(row.a);
}

// Parses a table's text into its rows, sorted by field a when the table asks it.
template <class T>
std::vector<T> ParseTable(const std::string& text, bool sorted) {
  std::vector<T> rows = Data::MasterJson::ReadTable<T>(text);
  if (sorted) {
    // Stable, so rows sharing an a keep their file order: a = 3, 1, 3 becomes 1, 3, 3 with the
    // first 3 still ahead of the second.
    std::stable_sort(rows.begin(), rows.end(), [](const T& x, const T& y) { return SortKey(x) < SortKey(y); });
  }
  return rows;
}

// Parses into `tables`; false with a message on failure, `tables` then unchanged.
bool ParseInto(MasterDataManager::Tables& tables, MasterDataKind kind, const std::string& text,
               std::string* error) {
  try {
    switch (kind) {
// ParseTable throws before the assignment happens, which is what keeps the old rows and flag on
// bad text.
#define ORVANE_MASTER_CASE(k, list, record, sorted)              \
  case MasterDataKind::k:                                        \
    tables.list = ParseTable<Data::record>(text, sorted != 0);   \
    tables.has##list = true;                                     \
    return true;
      ORVANE_MASTER_TABLES(ORVANE_MASTER_CASE)
#undef ORVANE_MASTER_CASE
      default:
        // An unlisted kind counts as success, with nothing parsed.
        return true;
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace

MasterDataManager::MasterDataManager() : lists_(std::make_unique<Tables>()) {}
MasterDataManager::~MasterDataManager() = default;

// Rows are kept in the order given: the sort in ParseTable is not applied here.
#define ORVANE_MASTER_SETTER(kind, list, record, sorted)                   \
  void MasterDataManager::Set##list(std::vector<Data::record> value) {     \
    lists_->list = std::move(value);                                       \
    lists_->has##list = true;                                              \
  }
ORVANE_MASTER_TABLES(ORVANE_MASTER_SETTER)
#undef ORVANE_MASTER_SETTER

bool MasterDataManager::SetMasterData(MasterDataKind masterKind, const std::string& text, std::string* error) {
  return ParseInto(*lists_, masterKind, text, error);
}

// A table parsed to zero rows still reports true here, while RowCount gives 0 both for it and for
// one never set.
bool MasterDataManager::HasMasterData(MasterDataKind masterKind) const {
  switch (masterKind) {
#define ORVANE_MASTER_HAS(k, list, record, sorted) \
  case MasterDataKind::k:                          \
    return lists_->has##list;
    ORVANE_MASTER_TABLES(ORVANE_MASTER_HAS)
#undef ORVANE_MASTER_HAS
    default:
      return false;
  }
}

std::size_t MasterDataManager::RowCount(MasterDataKind masterKind) const {
  switch (masterKind) {
#define ORVANE_MASTER_COUNT(k, list, record, sorted) \
  case MasterDataKind::k:                            \
    return lists_->list.size();
    ORVANE_MASTER_TABLES(ORVANE_MASTER_COUNT)
#undef ORVANE_MASTER_COUNT
    default:
      return 0;
  }
}

// The completion handler holds a plain this, so the manager must outlive the load.
void MasterDataManager::LoadMasterData(IMasterDataSource& resourceManager, std::function<void()> callback,
                                       LoadErrorCallback onError) {
  // Everything of one load lives here, so a second load cannot mix with the first.
  struct Session {
    Tables staged;
    std::vector<MasterDataLoadError> errors;
  };
  auto session = std::make_shared<Session>();

  for (const auto& [kind, fileName] : Define::MasterData::MasterDataList()) {
    resourceManager.RegisterMasterData(
        fileName, [session, kind = kind, fileName = fileName](std::shared_ptr<platform::assets::TextAsset> asset) {
          if (!asset) {
            session->errors.push_back({fileName, "the table's file could not be loaded"});
            return;
          }
          std::string error;
          if (!ParseInto(session->staged, kind, asset->Text(), &error)) {
            session->errors.push_back({fileName, error});
          }
        });
  }

  resourceManager.SetCompleteAll([this, session, callback = std::move(callback), onError = std::move(onError)] {
    if (!session->errors.empty()) {
      if (onError) {
        onError(session->errors);
      } else {
        for (const auto& e : session->errors) {
          platform::engine::Log::Error("master table " + e.tableName + " failed to load: " + e.message);
        }
      }
      return;
    }
    *lists_ = std::move(session->staged);
    // Set before the callback, so code run from it already sees IsLoadMasterData as true.
    isLoadMasterData_ = true;
    if (callback) callback();
  });
  // Started last, so a source that finishes at once already has the files and the completion
  // handler.
  resourceManager.StartLoad();
}

}  // namespace Orvane::Utility

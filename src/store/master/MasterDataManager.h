#pragma once
// The 44 read-only master tables, one list per table. A load parses every table
// aside and puts them in place only when all 44 have parsed, so a failed load
// leaves the lists as they were and IsLoadMasterData unchanged. A successful load
// replaces the rows: keep ids, not row pointers, across a reload.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/master/CharacterMasterData.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataSource.h"
#include "store/master/QuestMasterData.h"
#include "store/master/StageMasterData.h"

namespace Orvane::Utility {

// A table that could not be loaded: its file name and why.
struct MasterDataLoadError {
  std::string tableName;
  std::string message;
};

// Every table's rows, and whether the table has been set.
struct MasterTables {
#define ORVANE_MASTER_FIELD(kind, list, record, sorted) \
  std::vector<Data::record> list;                       \
  bool has##list = false;
  ORVANE_MASTER_TABLES(ORVANE_MASTER_FIELD)
#undef ORVANE_MASTER_FIELD
};

class MasterDataManager {
 public:
  using LoadErrorCallback = std::function<void(const std::vector<MasterDataLoadError>&)>;

  MasterDataManager();
  ~MasterDataManager();
  MasterDataManager(const MasterDataManager&) = delete;
  MasterDataManager& operator=(const MasterDataManager&) = delete;

  // Loads all tables through the resource manager. Exactly one of `callback` (every
  // table loaded and in place) and `onError` (the tables that failed; nothing
  // replaced) is called, once.
  void LoadMasterData(IMasterDataSource& resourceManager, std::function<void()> callback = {},
                      LoadErrorCallback onError = {});

  // Parses one table and replaces its list; a kind outside 1 to 44 changes nothing.
  // On a parse error the list is left as it was and false is returned.
  bool SetMasterData(MasterDataKind masterKind, const std::string& text, std::string* error = nullptr);

  bool IsLoadMasterData() const { return isLoadMasterData_; }
  // Whether a table has a list yet.
  bool HasMasterData(MasterDataKind masterKind) const;
  std::size_t RowCount(MasterDataKind masterKind) const;

#define ORVANE_MASTER_ACCESSORS(kind, list, record, sorted)                  \
  const std::vector<Data::record>& list() const { return Lists().list; }   \
  void Set##list(std::vector<Data::record> value);
  ORVANE_MASTER_TABLES(ORVANE_MASTER_ACCESSORS)
#undef ORVANE_MASTER_ACCESSORS

  using Tables = MasterTables;

 private:
  const Tables& Lists() const { return *lists_; }

  std::unique_ptr<Tables> lists_;
  bool isLoadMasterData_ = false;
};

}  // namespace Orvane::Utility

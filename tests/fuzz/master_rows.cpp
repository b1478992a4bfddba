// Master tables from any text: the first byte picks the table (1 to 44), the rest is its
// file. A table loads whole or fails with a message; a failed one leaves the earlier
// rows in place.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "store/master/MasterDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static Orvane::Utility::MasterDataManager manager;
  const auto kind = static_cast<Orvane::MasterDataKind>(data[0] % 44 + 1);
  const std::size_t before = manager.RowCount(kind);
  std::string error;
  if (!manager.SetMasterData(kind, std::string(fuzz::Text(data + 1, size - 1)), &error)) {
    if (error.empty()) fuzz::Fail("a table failed without a message");
    if (manager.RowCount(kind) != before) fuzz::Fail("a failed table changed its rows");
  }
  return 0;
}

// Master tables from any text: the first byte picks the table (1 to 44), the rest is its
// file. A table loads whole or fails with a message; a failed one leaves the earlier
// rows in place. Where the direct reading accepts a text, the document reading accepts
// it too and gives the same rows.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterRows.h"

namespace {

template <class T>
void SameAsDocument(std::string_view text) {
  namespace MJ = Orvane::Data::MasterJson;
  std::vector<T> direct;
  if (!MJ::ReadTableDirect<T>(text, direct)) return;
  std::vector<T> document;
  try {
    document = MJ::ReadTableDocument<T>(text);
  } catch (const std::exception&) {
    fuzz::Fail("the direct reading accepted a table the document reading refuses");
  }
  if (!MJ::OpsOf<std::vector<T>>().equal(&direct, &document)) fuzz::Fail("directly read rows differ");
}

void SameAsDocument(Orvane::MasterDataKind kind, std::string_view text) {
  switch (kind) {
#define ORVANE_FUZZ_CASE(k, list, record, sorted) \
  case Orvane::MasterDataKind::k:                 \
    SameAsDocument<Orvane::Data::record>(text);   \
    return;
    ORVANE_MASTER_TABLES(ORVANE_FUZZ_CASE)
#undef ORVANE_FUZZ_CASE
    default:
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static Orvane::Utility::MasterDataManager manager;
  const auto kind = static_cast<Orvane::MasterDataKind>(data[0] % 44 + 1);
  const std::size_t before = manager.RowCount(kind);
  const std::string text(fuzz::Text(data + 1, size - 1));
  std::string error;
  if (!manager.SetMasterData(kind, text, &error)) {
    if (error.empty()) fuzz::Fail("a table failed without a message");
    if (manager.RowCount(kind) != before) fuzz::Fail("a failed table changed its rows");
  }
  SameAsDocument(kind, text);
  return 0;
}

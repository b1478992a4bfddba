/*
 * Moves the shop records between JSON and their members, one call per key. The order of the Write
 * calls is the order of the output, and a key must be spelled alike in both methods of a record
 * for written data to read back.
 */
#include "net/records/ShopRecords.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {

void ItemShopData::Read(const nlohmann::json& j) {
  Fields::Read(j, "id", id);
  Fields::Read(j, "saleType", saleType);
  Fields::Read(j, "version", version);
  Fields::Read(j, "iid", iid);
  Fields::Read(j, "time", time);
}
void ItemShopData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "id", id);
  Fields::Write(j, "saleType", saleType);
  Fields::Write(j, "version", version);
  Fields::Write(j, "iid", iid);
  Fields::Write(j, "time", time);
}

void ReceiptData::Read(const nlohmann::json& j) {
  Fields::Read(j, "UserID", UserID);
  Fields::Read(j, "ProductID", ProductID);
  Fields::Read(j, "Store", Store);
  Fields::Read(j, "TransactionID", TransactionID);
  Fields::Read(j, "Payload", Payload);
}
void ReceiptData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "UserID", UserID);
  Fields::Write(j, "ProductID", ProductID);
  Fields::Write(j, "Store", Store);
  Fields::Write(j, "TransactionID", TransactionID);
  Fields::Write(j, "Payload", Payload);
}

// Not interchangeable with ReceiptData: the keys differ in name or case, and store is a number
// here where Store is text there.
void PostData::Read(const nlohmann::json& j) {
  Fields::Read(j, "pid", pid);
  Fields::Read(j, "store", store);
  Fields::Read(j, "tid", tid);
  Fields::Read(j, "payload", payload);
}
void PostData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "pid", pid);
  Fields::Write(j, "store", store);
  Fields::Write(j, "tid", tid);
  Fields::Write(j, "payload", payload);
}

}  // namespace Orvane::Data::Network

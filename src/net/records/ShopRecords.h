#pragma once
// The wire records of the shop area: the lineup entries, the store's receipt text and
// the receipt-check body. Keys are the stored field names, in the listed order.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Orvane::Data::Network {

enum class SaleType : int32_t { Regular = 0, Sale = 1, Limited = 2, SoldOut = 3 };

struct ItemShopData {
  std::string id;
  Data::Network::SaleType saleType = Data::Network::SaleType::Regular;
  int32_t version = 0;
  int32_t iid = 0;
  int64_t time = 0;

  const std::string& Id() const { return id; }
  Data::Network::SaleType SaleType() const { return saleType; }
  int32_t Version() const { return version; }
  // The key of the player's shop data the entry offers.
  int32_t ShopItemGroup() const { return iid; }
  int64_t RemainingTime() const { return time; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// The store's receipt text of one order; only Store, TransactionID and Payload are used.
struct ReceiptData {
  std::string UserID;
  std::string ProductID;
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// The receipt-check values, filled field by field by the shop client.
struct PostData {
  std::string pid;
  int32_t store = 0;  // 0 for the Apple App Store, 1 for any other
  std::string tid;
  std::string payload;
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network

#pragma once
// The shop area's client: the lineup and the store receipt check on which every
// purchase rests. A receipt the server refuses is sent again up to the retry limit;
// 40025 (already accepted) ends the chain at once and counts as accepted for the caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ShopRecords.h"

namespace Orvane::Network {

class ShopRestClient {
 public:
  // What the receipt check needs of the store's product object of a purchase.
  struct ProductDefinition {
    std::string storeSpecificId;
  };
  struct Product {
    ProductDefinition definition;
  };

  // The server's answer for a receipt it had already accepted.
  static constexpr int32_t AlreadyAcceptedCode = 40025;
  // The code of a check the player gave up in the retry dialog: not resent.
  static constexpr int32_t DeclinedCode = 0;

  // "list" read in reply order; a reply without a list is 50013.
  static void GetItemShopData(std::function<void(const std::vector<Data::Network::ItemShopData>&)> completed,
                              std::function<void(int32_t)> onError);
  // Checks the receipt; a code other than 40025 sends it again (read afresh) until
  // retryCount passes the retry limit, then reaches onError. An unreadable receipt or a
  // missing product: onError with -1 and nothing sent. Without onError codes are dropped.
  static void SendReceiptData(const Product* product, const std::string& receipt,
                              std::optional<std::string> transactionId, std::function<void()> completed,
                              std::function<void(int32_t)> onError, int retryCount = 0);
  // The failure's message as a number, else -1; no dialog of its own.
  static void CheckReceipt(const Data::Network::PostData& postData, std::function<void()> completed,
                           std::function<void(int32_t)> onError);
  // The check, with the declined retry dialog told apart from a server failure.
  static void CheckReceiptOrDeclined(const Data::Network::PostData& postData, std::function<void()> completed,
                                     std::function<void(int32_t)> onError, std::function<void()> onDeclined);
  // Throws std::invalid_argument when the receipt text is no JSON object or there is no
  // product.
  static Data::Network::PostData GetPostData(const Product* product, const std::string& receipt,
                                             const std::optional<std::string>& transactionId);
};

}  // namespace Orvane::Network

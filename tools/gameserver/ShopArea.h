#pragma once
// The shop and friend-invitation paths of the loopback server: the lineup from the seed
// ("shop"), the receipt check and the invitation codes ("inviteCodes": {code: user id}; a
// game account's user id is a code that invites for that account).
//
// A receipt is the JSON text the store writes: {"Store", "TransactionID", "Payload"}.
// Its payload is {"json": TEXT, "signature": HEX} where TEXT is {"productId", "orderId"}
// (and "accountId" when the store names the buyer) and HEX the HMAC-SHA256 of TEXT under
// the store's receipt key. A valid receipt is accepted once per signed order, when the
// request's "tid" is that order and the buyer (if named) is the caller; every later use
// of the order, whatever its "tid" or caller, answers 40025. A bad signature, another
// product, another "tid" or another buyer answers 21002.
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

inline constexpr int kCodeReceiptAccepted = 40025;
inline constexpr int kCodeReceiptInvalid = 21002;

void RegisterShopArea(GameServer& server);

// The store's receipt text for a purchase, signed with the key; an account id binds it
// to that buyer.
std::string MakeReceipt(const std::string& key, const std::string& store, const std::string& productId,
                        const std::string& transactionId, const std::string& accountId = {});
// Receipts the server has accepted.
int AcceptedReceipts(GameServer& server);
// Players the user has invited.
int InvitationCount(GameServer& server, const std::string& userId);

}  // namespace gameserver

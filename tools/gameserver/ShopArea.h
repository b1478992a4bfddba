#pragma once
// The shop and friend-invitation paths of the loopback server: the lineup from the seed
// ("shop"), the receipt check and the invitation codes ("inviteCodes": {code: user id}).
//
// A receipt is the JSON text the store writes: {"Store", "TransactionID", "Payload"}.
// Its payload is {"json": TEXT, "signature": HEX} where TEXT is {"productId", "orderId"}
// and HEX the HMAC-SHA256 of TEXT under the receipt key both sides read from the
// settings. A valid receipt of a new transaction is accepted once and answered 40025
// ever after; a bad signature, or a product other than the one checked, answers 21002.
#include <string>

#include "gameserver/GameServer.h"

namespace gameserver {

inline constexpr int kCodeReceiptAccepted = 40025;
inline constexpr int kCodeReceiptInvalid = 21002;

void RegisterShopArea(GameServer& server);

// The store's receipt text for a purchase, signed with the key.
std::string MakeReceipt(const std::string& key, const std::string& store, const std::string& productId,
                        const std::string& transactionId);
// Receipts the server has accepted.
int AcceptedReceipts(GameServer& server);
// Players the user has invited.
int InvitationCount(GameServer& server, const std::string& userId);

}  // namespace gameserver

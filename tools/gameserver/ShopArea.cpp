/*
 * Serves the shop lineup, checks signed store receipts and records who invited whom. MakeReceipt
 * and ReadSignedOrder are the two halves of one format: the first signs an order text and wraps
 * it, the second checks the signature before it reads the order. Accepted orders and invitations
 * live in two database tables whose primary keys, the order id and the invitee, allow one row
 * each. AcceptedReceipts and InvitationCount count those same rows.
 */
#include "gameserver/ShopArea.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

#include "gameserver/AreaSupport.h"

namespace gameserver {
namespace {

using support::Text;

const char* kDefaultLineup = R"([
  {"id": "shop-1", "saleType": 0, "version": 1, "iid": 1, "time": 0},
  {"id": "shop-2", "saleType": 1, "version": 1, "iid": 2, "time": 604800},
  {"id": "shop-3", "saleType": 2, "version": 1, "iid": 3, "time": 86400}
])";

// HMAC-SHA256 as lower-case hex: 32 digest bytes become 64 characters. Signatures are compared as
// text, so an upper-case one does not match.
std::string Hmac(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &length);
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

// What a payload's signed text says; empty fields when the payload or its signature is
// bad.
struct SignedOrder {
  std::string productId;
  std::string orderId;
  std::string accountId;  // the store's account of the buyer; empty when it names none
};

// The payload is JSON whose "json" field is itself JSON text. The signature covers that inner text
// byte for byte, so it is hashed as received and parsed only after the signature matched. An empty
// key refuses every payload.
SignedOrder ReadSignedOrder(const std::string& key, const std::string& payload) {
  const auto doc = nlohmann::json::parse(payload, nullptr, false);
  if (!doc.is_object()) return {};
  const std::string text = Text(doc, "json");
  const std::string signature = Text(doc, "signature");
  if (text.empty() || key.empty()) return {};
  const std::string expected = Hmac(key, text);
  // Compared in full whatever the first difference, so the time tells nothing.
  if (signature.size() != expected.size()) return {};
  unsigned char diff = 0;
  // Each differing character leaves bits set in diff, and later equal characters cannot clear
  // them, so zero means all were equal.
  for (size_t i = 0; i < expected.size(); ++i) diff |= static_cast<unsigned char>(signature[i] ^ expected[i]);
  if (diff != 0) return {};
  const auto inner = nlohmann::json::parse(text, nullptr, false);
  return {Text(inner, "productId"), Text(inner, "orderId"), Text(inner, "accountId")};
}

}  // namespace

std::string MakeReceipt(const std::string& key, const std::string& store, const std::string& productId,
                        const std::string& transactionId, const std::string& accountId) {
  nlohmann::json order = {{"productId", productId}, {"orderId", transactionId}};
  if (!accountId.empty()) order["accountId"] = accountId;
  // Dumped once: the same string is signed and embedded, so the reader hashes exactly the bytes
  // that were signed here.
  const std::string text = order.dump();
  const nlohmann::json payload = {{"json", text}, {"signature", Hmac(key, text)}};
  return nlohmann::json{{"Store", store}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

int AcceptedReceipts(GameServer& server) {
  return static_cast<int>(Database::Int(server.Db().Query("SELECT COUNT(*) FROM receipt_orders")[0][0]));
}

int InvitationCount(GameServer& server, const std::string& userId) {
  return static_cast<int>(
      Database::Int(server.Db().Query("SELECT COUNT(*) FROM invitations WHERE inviter = ?1", {userId})[0][0]));
}

void RegisterShopArea(GameServer& server) {
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS receipt_orders (order_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, pid TEXT NOT NULL,"
      " store INTEGER NOT NULL, accepted_at INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS invitations (invitee TEXT PRIMARY KEY, inviter TEXT NOT NULL);");
  GameServer* s = &server;
  server.Route(Area::Game, "POST", "/shop", Credential::LoginToken, [s](Call&) {
    return Data({{"list", support::Seed(*s, "shop", nlohmann::json::parse(kDefaultLineup))}});
  });
  server.Route(Area::Game, "POST", "/users/receipt", Credential::LoginToken, [s](Call& c) {
    const std::string tid = Text(c.json, "tid");
    const std::string pid = Text(c.json, "pid");
    const SignedOrder order = ReadSignedOrder(s->GetOptions().receiptKey, Text(c.json, "payload"));
    // Acceptance is keyed on the signed order: a new "tid" or another account does not
    // make a paid order new again.
    if (order.productId.empty() || order.orderId.empty() || order.productId != pid) return Error(400, kCodeReceiptInvalid);
    // The lookup and the insert share one transaction, so the same order sent twice at once cannot
    // be found new both times. The result is a refusal code, or 0 when the order was taken.
    const int refusal = s->Db().Atomically([&] {
      if (!s->Db().Query("SELECT 1 FROM receipt_orders WHERE order_id = ?1", {order.orderId}).empty())
        return kCodeReceiptAccepted;
      // Checked after the lookup, so a used order answers 40025 even when "tid" or the buyer is
      // wrong too. A refusal here writes no row, and the order can still be accepted later with
      // the right values.
      if (tid != order.orderId || (!order.accountId.empty() && order.accountId != c.userId)) return kCodeReceiptInvalid;
      s->Db().Query("INSERT INTO receipt_orders (order_id, user_id, pid, store, accepted_at) VALUES (?1, ?2, ?3, ?4, ?5)",
                    {order.orderId, c.userId, pid, support::Int(c.json, "store", 1), support::Now(*s)});
      return 0;
    });
    if (refusal != 0) return Error(400, refusal);
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/invite", Credential::LoginToken, [s](Call& c) {
    // The seed is read on each request. A seeded code takes precedence over an account whose user
    // id is the same text.
    const auto codes = support::Seed(*s, "inviteCodes", nlohmann::json::object());
    const std::string code = Text(c.json, "id");
    std::string inviter = codes.is_object() ? Text(codes, code.c_str()) : std::string();
    // Beside the seeded codes, a player's own user id invites for that player.
    if (inviter.empty() && !code.empty() &&
        !s->Db().Query("SELECT 1 FROM accounts WHERE area = ?1 AND user_id = ?2",
                       {static_cast<int64_t>(Area::Game), code}).empty())
      inviter = code;
    // An unknown code and the caller's own id get the same answer, and this comes before the check
    // for an earlier invitation: a player already invited who sends a bad code is told "invalid",
    // not "already".
    if (inviter.empty() || inviter == c.userId) return Data({{"status", "invalid"}});
    if (!s->Db().Query("SELECT 1 FROM invitations WHERE invitee = ?1", {c.userId}).empty())
      return Data({{"status", "already"}});
    s->Db().Query("INSERT INTO invitations (invitee, inviter) VALUES (?1, ?2)", {c.userId, inviter});
    return Data({{"status", "success"}});
  });
  server.Route(Area::Game, "POST", "/users/invite/count", Credential::LoginToken,
               [s](Call& c) { return Data({{"count", InvitationCount(*s, c.userId)}}); });
}

}  // namespace gameserver

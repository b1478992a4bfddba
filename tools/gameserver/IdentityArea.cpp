/*
 * Signs a test identity in and keeps which game user it belongs to. The authorize path files a
 * one-time code with the request's terms, and the token path trades that code for an id token. The
 * link path reads the id token from its body, beside the player's login token, and ties the two.
 * Codes and links live in one state shared by the handlers under its mutex, while accounts, names
 * and transfers are in the database.
 */
#include "gameserver/IdentityArea.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "gameserver/Tls.h"

namespace gameserver {

namespace {

struct PendingCode {
  std::string provider;
  std::string identity;
  std::string clientId;
  std::string redirectUri;
  std::string challenge;
};

struct Link {
  std::string providerName;
  std::string identity;
};

// Held in memory only, so codes and links end with the handlers. links and identityUser are two
// views of the same ties, so a change to both belongs under one hold of mutex.
struct IdentityState {
  std::mutex mutex;
  std::map<std::string, PendingCode> codes;              // one-time codes
  std::map<std::string, std::vector<Link>> links;        // game user -> links
  std::map<std::string, std::string> identityUser;       // identity -> game user
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes form encoding: "a%2Bb+c" gives "a+b c". A percent sign without two hex digits after it,
// as in "%zz" or a trailing "%4", is kept as it stands.
std::string FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Bytes are taken as unsigned because std::isalnum is undefined for negative values and c >> 4
// must stay within 0 to 15 to index kHex. "a b&c" gives "a%20b%26c".
std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// The pairs of a form body, in order.
std::map<std::string, std::string> FormFields(std::string_view body) {
  std::map<std::string, std::string> out;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    const std::string_view piece = body.substr(0, amp);
    const size_t eq = piece.find('=');
    // Splitting comes before decoding, so an encoded "%26" or "%3D" cannot cut a value in two.
    // emplace keeps the first value of a repeated key, and a piece without "=" is dropped.
    if (eq != std::string_view::npos) out.emplace(FormDecode(piece.substr(0, eq)), FormDecode(piece.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body = body.substr(amp + 1);
  }
  return out;
}

std::string Field(const std::map<std::string, std::string>& fields, const char* key) {
  const auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

// contains comes before the index because operator[] on a const json needs the key to exist.
// Anything but a string under the key gives empty text.
std::string JsonText(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return {};
  return body[key].get<std::string>();
}

Answer OAuthError(int status, const char* error) { return Json(status, {{"error", error}}); }

nlohmann::json LinkJson(const Link& link) {
  return {{"status", "LINKED"}, {"providerName", link.providerName}, {"name", link.identity}};
}

}  // namespace

// The text before the first "-" must stay the lower-case provider name: "/users/link" looks for
// "google" there to tell the provider.
std::string TestIdentity(std::string_view providerName) {
  std::string name;
  for (char c : providerName) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return name + "-tester@example.org";
}

// The hex digest is packed back into bytes first, since the challenge encodes the raw digest. Its
// 32 bytes make ten groups of three, 40 characters, and the last two bytes give 3 more, so the
// result is 43 long.
std::string S256Challenge(std::string_view verifier) {
  const std::string hex = Sha256Hex(verifier);
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                       static_cast<uint8_t>(bytes[i + 2]);
    // Four 6-bit slices, highest first: bytes 4D 61 6E have the slices 19, 22, 5 and 46, which
    // give "TWFu".
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
  }
  if (bytes.size() - i == 1) {
    const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
  } else if (bytes.size() - i == 2) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
  }
  return out;
}

// Each handler holds a copy of the shared_ptr, so the state lasts as long as the routes do. The
// server is held by raw pointer and must outlive them.
void RegisterIdentityArea(GameServer& server) {
  auto state = std::make_shared<IdentityState>();
  GameServer* s = &server;

  server.Route(Area::Identity, "GET", "/oauth2/authorize", Credential::None, [state](Call& c) {
    const std::string provider = c.Param("identity_provider").value_or("");
    if (provider != "Google" && provider != "SignInWithApple") return OAuthError(400, "unsupported_provider");
    const std::string redirect = c.Param("redirect_uri").value_or("");
    const std::string clientId = c.Param("client_id").value_or("");
    const std::string challenge = c.Param("code_challenge").value_or("");
    if (c.Param("response_type").value_or("") != "CODE" || redirect.empty() || clientId.empty())
      return OAuthError(400, "invalid_request");
    // The proof key is required: a code that reaches someone else is worth nothing.
    if (challenge.empty() || c.Param("code_challenge_method").value_or("") != "S256")
      return OAuthError(400, "invalid_request");
    const std::string code = RandomHex(16);
    {
      std::lock_guard lock(state->mutex);
      state->codes[code] = {provider, TestIdentity(provider), clientId, redirect, challenge};
    }
    Answer a;
    a.status = 302;
    a.contentType = "text/plain";
    std::string location = redirect + "?code=" + code;
    // Param gives the state decoded, so it is encoded again to reach the caller unchanged, even
    // with "&" in it.
    if (auto st = c.Param("state")) location += "&state=" + FormEncode(*st);
    a.headers.push_back({"Location", location});
    return a;
  });

  server.Route(Area::Identity, "POST", "/oauth2/token", Credential::None, [state, s](Call& c) {
    const auto fields = FormFields(c.body);
    if (Field(fields, "grant_type") != "authorization_code") return OAuthError(400, "unsupported_grant_type");
    PendingCode pending;
    {
      // Find, copy and erase share one hold of the lock, so two requests with the same code cannot
      // both get it. The copy comes first because erase invalidates the iterator.
      std::lock_guard lock(state->mutex);
      const auto it = state->codes.find(Field(fields, "code"));
      if (it == state->codes.end()) return OAuthError(400, "invalid_grant");
      pending = it->second;
      state->codes.erase(it);  // one use, whatever follows
    }
    // These checks run after the code is spent, so a wrong verifier costs the caller the code and
    // a new authorize round is needed.
    if (Field(fields, "client_id") != pending.clientId || Field(fields, "redirect_uri") != pending.redirectUri ||
        S256Challenge(Field(fields, "code_verifier")) != pending.challenge)
      return OAuthError(400, "invalid_grant");
    // The token is issued to the identity, not to a game user, which is why the IdToken handlers
    // below use c.userId as the identity.
    return Json(200, {{"id_token", s->IssueLoginToken(Area::Identity, pending.identity)},
                      {"token_type", "Bearer"},
                      {"expires_in", 3600}});
  });

  server.Route(Area::Game, "POST", "/users/link", Credential::LoginToken, [state, s](Call& c) {
    const auto identity = s->VerifyLoginToken(Area::Identity, JsonText(c.json, "token"));
    if (!identity) return Error(401, kCodeBadToken);
    const std::string provider = identity->substr(0, identity->find('-')) == "google" ? "Google" : "SignInWithApple";
    std::lock_guard lock(state->mutex);
    auto& links = state->links[c.userId];
    // A user keeps at most one link per provider: linking Google again replaces the earlier Google
    // entry.
    std::erase_if(links, [&](const Link& l) { return l.providerName == provider; });
    links.push_back({provider, *identity});
    state->identityUser[*identity] = c.userId;
    return Data(LinkJson(links.back()));
  });

  server.Route(Area::Game, "POST", "/users/link/status", Credential::LoginToken, [state](Call& c) {
    std::lock_guard lock(state->mutex);
    nlohmann::json list = nlohmann::json::array();
    // operator[] adds an empty entry for a user without links, so even this read changes the map
    // and needs the lock.
    for (const Link& l : state->links[c.userId]) list.push_back(LinkJson(l));
    return Data({{"list", list}});
  });

  server.Route(Area::Game, "POST", "/users/unlink", Credential::LoginToken, [state](Call& c) {
    const std::string name = JsonText(c.json, "name");
    std::lock_guard lock(state->mutex);
    auto& links = state->links[c.userId];
    // The client sends a link's "name" (the identity); the provider's name is taken too.
    auto named = [&name](const Link& l) { return l.providerName == name || l.identity == name; };
    // The reverse entries go first, while the list still holds the identities to look up. An empty
    // name matches no link.
    for (const Link& l : links)
      if (named(l)) state->identityUser.erase(l.identity);
    std::erase_if(links, named);
    return Data(nlohmann::json::object());
  });

  server.Route(Area::Game, "POST", "/users/unlink/token", Credential::IdToken, [state](Call& c) {
    const std::string userId = JsonText(c.json, "id");
    std::lock_guard lock(state->mutex);
    std::erase_if(state->links[userId], [&](const Link& l) { return l.identity == c.userId; });
    // The reverse entry goes only if it still points to the user named in the body, so an identity
    // since linked to another account keeps that tie.
    if (state->identityUser[c.userId] == userId) state->identityUser.erase(c.userId);
    return Data(nlohmann::json::object());
  });

  server.Route(Area::Game, "POST", "/users/link/external/delete", Credential::IdToken, [state](Call& c) {
    std::lock_guard lock(state->mutex);
    state->identityUser.erase(c.userId);
    return Data(nlohmann::json::object());
  });

  server.Route(Area::Game, "POST", "/users/link/user", Credential::IdToken, [state, s](Call& c) {
    std::string userId;
    {
      std::lock_guard lock(state->mutex);
      const auto it = state->identityUser.find(c.userId);
      if (it != state->identityUser.end()) userId = it->second;
    }
    // An identity tied to nobody gets a normal answer with an empty id, not an error.
    if (userId.empty()) return Data({{"id", ""}, {"lat", 0}, {"name", ""}});
    // The linked account's last login and name, which the new device shows before it
    // takes that account.
    const auto login = s->Db().Query("SELECT COALESCE(last_login, 0) FROM accounts WHERE area = ?1 AND user_id = ?2",
                                     {static_cast<int64_t>(Area::Game), userId});
    const auto named = s->Db().Query("SELECT name FROM users WHERE user_id = ?1", {userId});
    return Data({{"id", userId},
                 {"lat", login.empty() ? 0 : Database::Int(login[0][0])},
                 {"name", named.empty() ? "" : Database::Text(named[0][0])}});
  });

  server.Route(Area::Game, "POST", "/users/migrations/create/link", Credential::IdToken, [state, s](Call& c) {
    const std::string userId = JsonText(c.json, "id");
    {
      std::lock_guard lock(state->mutex);
      const auto it = state->identityUser.find(c.userId);
      // The identity must be tied to the very user named in the body before a transfer id is made;
      // an unknown identity and a mismatch get the same 404.
      if (it == state->identityUser.end() || it->second != userId) return Error(404, 40400);
    }
    // A transfer id of the device transfer (8 characters), which the migration then takes.
    const std::string tid = RandomHex(4);
    s->Db().Query("INSERT OR REPLACE INTO transfers (user_id, tid) VALUES (?1, ?2)", {userId, tid});
    return Data({{"tid", tid}});
  });
}

}  // namespace gameserver

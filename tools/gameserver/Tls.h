#pragma once
// The server's own authority and certificate, made with OpenSSL at first start into a
// folder (keys readable by the owner only). Nothing of it is ever committed.
#include <filesystem>
#include <string>
#include <string_view>

namespace gameserver {

struct TlsFiles {
  std::filesystem::path caCert;      // ca.pem: what clients trust
  std::filesystem::path caKey;       // ca-key.pem
  std::filesystem::path serverCert;  // server.pem: for 127.0.0.1, ::1 and localhost
  std::filesystem::path serverKey;   // server-key.pem
};

// Makes what is missing: the authority when it is absent or unreadable, the server
// certificate when it is absent, not signed by the authority, or about to expire.
// Throws std::runtime_error with the reason.
TlsFiles EnsureTlsFiles(const std::filesystem::path& dir);

// What the server alone knows: the store's receipt key. Kept in a file of the owner's
// only (0600), made with fresh random values at first start.
struct ServerSecrets {
  std::string receiptKey;
};
// Reads the file, making it (or the keys it lacks) first; throws std::runtime_error.
ServerSecrets EnsureServerSecrets(const std::filesystem::path& file);

// Random bytes as lower-case hex.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view text);

}  // namespace gameserver

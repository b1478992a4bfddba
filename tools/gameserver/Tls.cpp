/*
 * Makes and loads the server's certificates, keys and secrets, and supplies the random and digest
 * helpers. EnsureTlsFiles works down a chain: it loads or makes the authority, then loads or makes
 * a server certificate signed by it, so a new authority always brings a new server certificate.
 * EnsureServerSecrets does the same for the secrets file. New content goes through WriteFile,
 * which replaces a file only once the bytes are on disk. Failures are thrown as exceptions.
 */
#include "gameserver/Tls.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace gameserver {

namespace fs = std::filesystem;

namespace {

// One deleter for the OpenSSL types used here; the overload is picked by pointer type, so each
// object gets its matching free function.
struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
  void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("tls: " + what); }

constexpr int kCaDays = 3650;
constexpr int kServerDays = 397;
// A certificate is remade once it has 30 days or less left, so a server certificate of 397 days is
// replaced at the first start after about day 367.
constexpr int kRenewDays = 30;

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) Fail("cannot make a key");
  return key;
}

// With the value "hash" the key identifier is computed from the certificate's public key, and
// "keyid" is copied from the issuer's own identifier. The key must therefore be set first, and the
// authority must have its identifier before it issues. For the authority itself, cert and issuer
// are the same.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  if (!ext || X509_add_ext(cert, ext.get(), -1) != 1) Fail("cannot add a certificate extension");
}

Cert NewCert(EVP_PKEY* key, const char* commonName, X509* issuer, int days) {
  Cert cert(X509_new());
  if (!cert) Fail("out of memory");
  // Versions are counted from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  std::unique_ptr<BIGNUM, Free> serial(BN_new());
  // At most 127 random bits, so the number fits 16 bytes without a sign byte. Random serials keep
  // remade certificates from the same issuer apart.
  if (!serial || BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
      !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()))) {
    Fail("cannot make a serial number");
  }
  // Valid from an hour ago, so a client whose clock runs slightly behind still accepts a fresh
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(days) * 86400);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Orvane loopback server"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // Without an issuer the certificate names itself as issuer, which makes it a self-signed root.
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  return cert;
}

// Must come after the last extension: the signature covers the whole content, and a later change
// would invalidate it.
void Sign(X509* cert, EVP_PKEY* key) {
  if (X509_sign(cert, key, EVP_sha256()) <= 0) Fail("cannot sign a certificate");
}

// Written whole through a temporary file, with the given permissions from the start.
void WriteFile(const fs::path& path, const std::string& bytes, mode_t mode) {
  const fs::path tmp = path.string() + ".tmp";
  // A leftover from an interrupted run would make the exclusive open below fail.
  fs::remove(tmp);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) Fail("cannot write " + tmp.string());
  size_t done = 0;
  // A write may take fewer bytes than it was given, so the loop goes on from what is done.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      Fail("cannot write " + tmp.string());
    }
    done += static_cast<size_t>(n);
  }
  // Flushed before the rename, so the final name never points at content that has not reached the
  // disk.
  if (::fsync(fd) != 0 || ::close(fd) != 0) Fail("cannot write " + tmp.string());
  fs::rename(tmp, path);
}

std::string Pem(const std::function<int(BIO*)>& write) {
  std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) Fail("cannot encode PEM");
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

void Save(const fs::path& certPath, X509* cert, const fs::path& keyPath, EVP_PKEY* key) {
  // The pair is two files and two renames. If a run stops between them, the new key sits beside
  // the old certificate; the next start finds that they do not match and makes both again.
  WriteFile(keyPath, Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); }), 0600);
  WriteFile(certPath, Pem([&](BIO* b) { return PEM_write_bio_X509(b, cert); }), 0644);
}

// A missing file and one that holds no certificate both give null, which the caller takes as "make
// a new one".
Cert LoadCert(const fs::path& path) {
  std::unique_ptr<BIO, Free> bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) return nullptr;
  return Cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

Key LoadKey(const fs::path& path) {
  std::unique_ptr<BIO, Free> bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) return nullptr;
  return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

bool ExpiresWithin(X509* cert, int days) {
  time_t limit = std::time(nullptr) + static_cast<time_t>(days) * 86400;
  // The comparison returns 0 for a date it cannot read, so such a certificate counts as expiring
  // and is replaced.
  return X509_cmp_time(X509_get0_notAfter(cert), &limit) <= 0;
}

}  // namespace

TlsFiles EnsureTlsFiles(const fs::path& dir) {
  if (dir.empty()) Fail("no folder for the TLS files");
  std::error_code ec;
  // Only a folder made here is restricted to its owner; the permissions of an existing one are
  // left as they are.
  if (!fs::exists(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec) Fail("cannot make " + dir.string() + ": " + ec.message());
    fs::permissions(dir, fs::perms::owner_all, ec);
  }
  TlsFiles files{dir / "ca.pem", dir / "ca-key.pem", dir / "server.pem", dir / "server-key.pem"};

  Cert ca = LoadCert(files.caCert);
  Key caKey = LoadKey(files.caKey);
  bool newAuthority = false;
  // Clients that trusted the old ca.pem must be given the new one after this branch.
  if (!ca || !caKey || X509_check_private_key(ca.get(), caKey.get()) != 1 || ExpiresWithin(ca.get(), kRenewDays)) {
    caKey = NewKey();
    ca = NewCert(caKey.get(), "Orvane loopback authority", nullptr, kCaDays);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Sign(ca.get(), caKey.get());
    Save(files.caCert, ca.get(), files.caKey, caKey.get());
    newAuthority = true;
  }

  // After a new authority the old server pair is not even loaded, since it was signed by the old
  // key.
  Cert server = newAuthority ? nullptr : LoadCert(files.serverCert);
  Key serverKey = newAuthority ? nullptr : LoadKey(files.serverKey);
  if (!server || !serverKey || X509_check_private_key(server.get(), serverKey.get()) != 1 ||
      X509_verify(server.get(), X509_get0_pubkey(ca.get())) != 1 || ExpiresWithin(server.get(), kRenewDays)) {
    serverKey = NewKey();
    server = NewCert(serverKey.get(), "127.0.0.1", ca.get(), kServerDays);
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    // Clients match the address they connect to against this list, so another host name or address
    // needs an entry here.
    AddExtension(server.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
    AddExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    Sign(server.get(), caKey.get());
    Save(files.serverCert, server.get(), files.serverKey, serverKey.get());
  }
  return files;
}

std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) Fail("no random bytes");
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  for (unsigned char c : raw) {
    // The high half of the byte goes first: 0xAF gives "a", then "f".
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) Fail("cannot digest");
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(digits[digest[i] >> 4]);
    out.push_back(digits[digest[i] & 15]);
  }
  return out;
}

ServerSecrets EnsureServerSecrets(const fs::path& file) {
  nlohmann::json doc = nlohmann::json::object();
  if (fs::exists(file)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    doc = nlohmann::json::parse(text.str(), nullptr, false);
    // A damaged file stops the start instead of being overwritten: a fresh key would no longer
    // match receipts signed with the old one.
    if (!doc.is_object()) throw std::runtime_error("the server's secrets file " + file.string() + " is not a JSON object");
  }
  bool changed = false;
  if (!doc.contains("receipt_key") || !doc["receipt_key"].is_string() || doc["receipt_key"].get<std::string>().empty()) {
    // 32 random bytes, kept as 64 hex characters. Other fields of the document stay in it and are
    // written back.
    doc["receipt_key"] = RandomHex(32);
    changed = true;
  }
  if (changed) {
    // A bare file name has an empty parent path, which cannot be created.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    WriteFile(file, doc.dump(2) + "\n", 0600);
  }
  // Made by an older start or by hand: still the owner's only.
  std::error_code ec;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
  return ServerSecrets{doc["receipt_key"].get<std::string>()};
}

}  // namespace gameserver

#include "platform/codec/Codec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::codec {
namespace {

#ifndef OPENSSL_NO_DEPRECATED_3_0
// The block transform of SHA-256 from a given state: OpenSSL's (with the CPU's SHA
// instructions where it has them), reached through its low-level interface, which
// OpenSSL 3 keeps but marks deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

constexpr std::size_t kBlock = 64;
constexpr std::size_t kDigest = 32;

SHA256_CTX AfterPad(const std::uint8_t (&key)[kBlock], std::uint8_t pad) {
  std::uint8_t block[kBlock];
  for (std::size_t i = 0; i < kBlock; ++i) block[i] = static_cast<std::uint8_t>(key[i] ^ pad);
  SHA256_CTX c;
  SHA256_Init(&c);
  SHA256_Update(&c, block, kBlock);  // also counts the block, for the first message below
  OPENSSL_cleanse(block, sizeof block);
  return c;
}

// One HMAC half over a digest: the pad's state, then the block holding the 32 bytes,
// their padding and the length of pad and digest together (96 bytes). `c` is scratch,
// cleared by the caller once at the end.
void HashDigest(const SHA256_CTX& from, SHA256_CTX& c, std::uint8_t* block) {
  c = from;
  SHA256_Transform(&c, block);
  for (std::size_t i = 0; i < 8; ++i) {
    const auto w = static_cast<std::uint32_t>(c.h[i]);
    block[4 * i] = static_cast<std::uint8_t>(w >> 24);
    block[4 * i + 1] = static_cast<std::uint8_t>(w >> 16);
    block[4 * i + 2] = static_cast<std::uint8_t>(w >> 8);
    block[4 * i + 3] = static_cast<std::uint8_t>(w);
  }
}

void Derive(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
            std::span<std::uint8_t> out) {
  // The HMAC key: the password, or its digest when longer than a block.
  std::uint8_t key[kBlock] = {};
  if (password.size() > kBlock) {
    SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key);
  } else {
    std::memcpy(key, password.data(), password.size());
  }
  SHA256_CTX inner = AfterPad(key, 0x36);
  SHA256_CTX outer = AfterPad(key, 0x5c);
  OPENSSL_cleanse(key, sizeof key);

  // u in the first half, then the padding of a 96-byte message.
  std::uint8_t block[kBlock] = {};
  block[kDigest] = 0x80;
  block[kBlock - 2] = static_cast<std::uint8_t>((kBlock + kDigest) * 8 >> 8);
  block[kBlock - 1] = static_cast<std::uint8_t>((kBlock + kDigest) * 8);
  std::uint8_t t[kDigest];
  SHA256_CTX scratch;
  for (std::uint32_t index = 1, done = 0; done < out.size(); ++index) {
    // U1 = HMAC(password, salt || INT(index)).
    scratch = inner;
    const std::uint8_t count[4] = {static_cast<std::uint8_t>(index >> 24), static_cast<std::uint8_t>(index >> 16),
                                   static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
    SHA256_Update(&scratch, salt.data(), salt.size());
    SHA256_Update(&scratch, count, sizeof count);
    SHA256_Final(block, &scratch);
    HashDigest(outer, scratch, block);
    std::memcpy(t, block, kDigest);
    for (int i = 1; i < iterations; ++i) {
      HashDigest(inner, scratch, block);
      HashDigest(outer, scratch, block);
      for (std::size_t j = 0; j < kDigest; ++j) t[j] ^= block[j];
    }
    const std::size_t n = std::min(kDigest, out.size() - done);
    std::memcpy(out.data() + done, t, n);
    done += static_cast<std::uint32_t>(n);
  }
  OPENSSL_cleanse(block, sizeof block);
  OPENSSL_cleanse(t, sizeof t);
  OPENSSL_cleanse(&inner, sizeof inner);
  OPENSSL_cleanse(&outer, sizeof outer);
  OPENSSL_cleanse(&scratch, sizeof scratch);
}

#pragma GCC diagnostic pop
#else
void Derive(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
            std::span<std::uint8_t> out) {
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
    throw CodecError("key derivation failed");
  }
}
#endif

}  // namespace

void Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                  std::span<std::uint8_t> out) {
  if (iterations < 1) throw CodecError("PBKDF2 needs at least one iteration");
  Derive(password, salt, iterations, out);
}

}  // namespace platform::codec

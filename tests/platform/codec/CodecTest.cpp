/*
 * Checks digests, key derivation and Base64 against fixed expected text, and compression by
 * reading back what was packed. Bad input has to end in a CodecError rather than a partial result.
 * The size passed to Inflate and ZipReader::Read is a ceiling on the output, so the tests try it
 * both at the exact size and below it.
 */
#include "platform/codec/Codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codec = platform::codec;

namespace {

// A literal converts to string_view up to its first zero byte, so bodies containing zeros must be
// built another way.
codec::Bytes B(std::string_view s) { return codec::Bytes(s.begin(), s.end()); }

TEST(Digest, KnownVectorsAsLowerCaseHex) {
  EXPECT_EQ(codec::Md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(codec::Md5Hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // Digest bytes below 0x10 keep their leading zero.
  EXPECT_EQ(codec::Md5Hex(std::string_view("UserDataFile.json")), "55ff922ba017b861c68b2b5d5a8ac0df");
  EXPECT_EQ(codec::Sha256Hex(std::string_view("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const codec::Bytes bytes = B("abc");
  // The byte-span and text overloads must agree on the same input.
  EXPECT_EQ(codec::Md5Hex(std::span<const std::uint8_t>(bytes)), codec::Md5Hex(std::string_view("abc")));
}

// Writes two digits for each byte, high half first, so 0x0a gives "0a" and the length is always
// twice the input's.
std::string HexOf(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0f]);
  }
  return out;
}

// Published vectors and ones from another implementation (Python's hashlib): a key of
// several blocks and a partial last one, the password hashed first when longer than a
// block and used as it is at exactly one, an empty password or salt, a salt longer than
// a block.
TEST(Pbkdf2, GivesTheStandardKeys) {
  struct Case {
    std::string password;
    codec::Bytes salt;
    int iterations;
    std::size_t length;
    const char* key;
  };
  codec::Bytes longSalt(100);
  for (std::size_t i = 0; i < longSalt.size(); ++i) longSalt[i] = static_cast<std::uint8_t>(i);
  // SHA-256 gives 32 bytes at a time and works on 64-byte blocks. A length of 64 thus needs two
  // output blocks and 33 needs a second one for a single byte, while passwords of 100 and 64
  // characters fall on either side of the hashing rule.
  const Case cases[] = {
      {"passwd", B("salt"), 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd5"
       "09112041d3a19783"},
      {"Password", B("NaCl"), 80000, 64,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d078"
       "478f62b397f33c8d"},
      {"", B("orvane"), 2, 32, "ffe4ca7118a5491966c6e8096c2e085ddbdbfbf6ceefbe84145ad5e0234f1052"},
      {std::string(100, 'x'), B("s"), 3, 32, "3857cac27a1348771a95e77308b6c8908827d474efb9772f9248e7358c87f171"},
      {std::string(64, 'k'), B("salt"), 5, 32, "c96acc58704ddf9555df6c0cf99bf83dc4e0d0ce6611a9f9e5afffdeff487058"},
      {"pw", {}, 20000, 33, "5cff9741d3a0d93d70dee6c6641619566e44766d9c9b61ee59013a092794fa603e"},
      {"pw", longSalt, 7, 32, "daca766f8c2e2f3da781dae1c426b5455283ca87d2c5ca0173ae75f6cc10a105"},
  };
  for (const Case& c : cases) {
    // The size of the output buffer decides how much key is derived.
    codec::Bytes key(c.length);
    codec::Pbkdf2Sha256(c.password, c.salt, c.iterations, key);
    EXPECT_EQ(HexOf(key), c.key) << c.password.size() << "-byte password, " << c.iterations << " iterations";
  }
  codec::Bytes key(32);
  // At least one iteration is required, so zero throws instead of leaving the buffer unfilled.
  EXPECT_THROW(codec::Pbkdf2Sha256("pw", B("s"), 0, key), codec::CodecError);
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The inputs cover each remainder modulo 3, which decides the padding: "f" needs two signs, "fo"
  // one and "foo" none. The last one reaches the two symbols of the alphabet: fb ff splits into
  // 62, 63 and 60, giving "+/8=".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(codec::Base64Encode(std::string_view(plain)), text);
    EXPECT_EQ(codec::Base64Decode(text), B(plain)) << text;
  }
}

TEST(Base64, StrictDecodingRefusesMalformedText) {
  // Besides wrong lengths, misplaced padding and foreign characters, this covers unused bits that
  // are not zero. In "Zh==" the h is 33, binary 100001, and its last four bits belong to no byte;
  // in "Zm9=" the last two bits of the 9 are 01. Accepting them would let several texts decode to
  // the same bytes.
  for (const char* bad : {"Zg=", "Zm9v!A==", "Zm9v\nYmFy", "Zg==Zg==", "Z===", "====", "Zh==", "Zm9=", "Zm9vYg=a",
                          "-_8=", "Zm 9"}) {
    EXPECT_THROW(codec::Base64Decode(bad), codec::CodecError) << bad;
  }
}

TEST(Inflate, RoundTripsAndEnforcesItsLimit) {
  const codec::Bytes data(100000, 'x');
  const codec::Bytes packed = codec::Deflate(data, 9);
  EXPECT_LT(packed.size(), 1000u);
  // The limit is inclusive: output of exactly that size passes, and one byte less throws.
  EXPECT_EQ(codec::Inflate(packed, data.size()), data);
  EXPECT_THROW(codec::Inflate(packed, data.size() - 1), codec::CodecError);

  codec::Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  // The limit is large enough here, so the missing end of the stream is what fails.
  EXPECT_THROW(codec::Inflate(truncated, data.size()), codec::CodecError);
  EXPECT_THROW(codec::Inflate(B("not a zlib stream"), 1000), codec::CodecError);
}

TEST(Zip, EntriesRoundTripWithNamesOrderAndTimes) {
  codec::ZipWriter writer(9);
  const std::time_t when = 1700000000;  // even, since zip times have two-second steps
  codec::Bytes big(50000);
  // Values repeat every 251 bytes, so a block that is lost or out of place would show in the
  // comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 % 251);
  writer.Add("b-entry", B("second"), when);
  writer.Add("a-entry", big, when);
  writer.Add("empty", {}, when);
  // The refused duplicate must leave the writer usable, as Finish still gives the three entries.
  EXPECT_THROW(writer.Add("b-entry", B("again"), when), codec::CodecError);
  const codec::Bytes archive = writer.Finish();

  codec::ZipReader reader(archive);
  ASSERT_EQ(reader.Entries().size(), 3u);
  // Entries keep the order in which they were added; sorting would put "a-entry" first.
  EXPECT_EQ(reader.Entries()[0].name, "b-entry");
  EXPECT_EQ(reader.Entries()[1].name, "a-entry");
  EXPECT_EQ(reader.Entries()[2].name, "empty");
  EXPECT_EQ(reader.Entries()[1].size, big.size());
  EXPECT_EQ(reader.Entries()[0].modified, when);
  EXPECT_EQ(reader.Read("b-entry", 100), B("second"));
  EXPECT_EQ(reader.Read("a-entry", big.size()), big);
  // A limit of 0 is enough for an empty entry.
  EXPECT_TRUE(reader.Read("empty", 0).empty());
  EXPECT_FALSE(reader.Has("missing"));
  EXPECT_THROW(reader.Read("missing", 100), codec::CodecError);
}

TEST(Zip, LevelZeroStoresEntriesAndEveryLevelReadsBack) {
  codec::Bytes text(20000);
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>('a' + i % 3);
  for (int level : {0, 1, 9}) {
    codec::ZipWriter writer(level);
    writer.Add("text", text, 1700000000);
    codec::ZipReader reader(writer.Finish());
    const auto& entry = reader.Entries().at(0);
    if (level == 0) {
      // Equal sizes show that the bytes were stored as they are, because a deflate stream would
      // add block headers even without compressing.
      EXPECT_EQ(entry.compressedSize, text.size());
    } else {
      EXPECT_LT(entry.compressedSize, text.size() / 10) << level;
    }
    EXPECT_EQ(reader.Read("text", text.size()), text) << level;
  }
}

TEST(Zip, AnArchiveWithoutEntriesIsValid) {
  codec::ZipWriter writer;
  const codec::Bytes archive = writer.Finish();
  // The archive still holds its end record, which the reader needs to recognise it.
  EXPECT_FALSE(archive.empty());
  codec::ZipReader reader(archive);
  EXPECT_TRUE(reader.Entries().empty());
}

TEST(Zip, OversizedEntriesAndDamagedArchivesAreRefused) {
  codec::ZipWriter writer;
  const codec::Bytes zeros(8u << 20, 0);  // deflates to a few kilobytes
  writer.Add("bomb", zeros, 1700000000);
  const codec::Bytes archive = writer.Finish();
  EXPECT_LT(archive.size(), 64u * 1024u);
  codec::ZipReader reader(archive);
  // The entry expands to 8,388,608 bytes, eight times this limit. The next read succeeds with
  // enough room, so it was the limit that refused it and the reader survives the throw.
  EXPECT_THROW(reader.Read("bomb", 1u << 20), codec::CodecError);
  EXPECT_EQ(reader.Read("bomb", zeros.size()).size(), zeros.size());

  EXPECT_THROW(codec::ZipReader(B("PK\x03\x04 this is not an archive")), codec::CodecError);
  EXPECT_THROW(codec::ZipReader(codec::Bytes{}), codec::CodecError);

  // A flipped byte inside the compressed data fails the entry's checksum or inflate.
  codec::ZipWriter small;
  codec::Bytes text(4000);
  // A fixed seed gives the same text on each run. Varied letters compress poorly, to roughly 4.7
  // bits each, so the stream is over 2,000 bytes long and the damaged position falls well inside
  // it.
  std::uint32_t seed = 12345;
  for (auto& c : text) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<std::uint8_t>('a' + (seed >> 16) % 26);
  }
  small.Add("t", text, 1700000000);
  codec::Bytes damaged = small.Finish();
  // Index 71 is 40 bytes into the data, as the name "t" takes one byte.
  damaged[30 + 1 + 40] ^= 0x55;  // past the local header (30 bytes + name)
  // Opening and reading share the block, so the error may come from either step.
  EXPECT_THROW(
      {
        codec::ZipReader damagedReader(damaged);
        damagedReader.Read("t", text.size());
      },
      codec::CodecError);
}

}  // namespace

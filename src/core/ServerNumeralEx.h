#pragma once
// Wire form of a big number in server records: {"va": mantissa, "di": exponent}.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Orvane::Utility {
class NumeralEx;
}

namespace Orvane::Data::Network {

struct ServerNumeralEx {
  int64_t va = 0;
  int16_t di = 0;

  ServerNumeralEx() = default;
  ServerNumeralEx(int64_t va, int16_t di) : va(va), di(di) {}

  // Both values as they are: the mantissa and the digit index.
  explicit operator Utility::NumeralEx() const;
  // The request-body form: "va" then "di", both numbers.
  nlohmann::ordered_json GetValue() const;

  // The lenient reading of a reply record.
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

  friend bool operator==(const ServerNumeralEx&, const ServerNumeralEx&) = default;
};

// The checked reading of stored records: missing fields read as 0; a field that is not
// a whole number, or a mantissa beyond 64 bits, throws nlohmann::json::exception, an
// exponent outside 16 bits std::out_of_range.
void to_json(nlohmann::json& j, const ServerNumeralEx& value);
void from_json(const nlohmann::json& j, ServerNumeralEx& value);

}  // namespace Orvane::Data::Network

#pragma once
// Wire form of a big number in server records: {"va": mantissa, "di": exponent}.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Network {

struct ServerNumeralEx {
  int64_t va = 0;
  int16_t di = 0;

  ServerNumeralEx() = default;
  ServerNumeralEx(int64_t va, int16_t di) : va(va), di(di) {}

  friend bool operator==(const ServerNumeralEx&, const ServerNumeralEx&) = default;
};

// Missing fields read as 0; a field that is not a whole number, or a mantissa beyond 64
// bits, throws nlohmann::json::exception, an exponent outside 16 bits std::out_of_range.
void to_json(nlohmann::json& j, const ServerNumeralEx& value);
void from_json(const nlohmann::json& j, ServerNumeralEx& value);

}  // namespace Orvane::Network

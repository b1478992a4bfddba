#include "core/ServerNumeralEx.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/savefile/JsonNumber.h"

namespace Orvane::Network {

void to_json(nlohmann::json& j, const ServerNumeralEx& value) {
  j = nlohmann::json{{"va", value.va}, {"di", value.di}};
}

void from_json(const nlohmann::json& j, ServerNumeralEx& value) {
  // Checked reads: a float or boolean mantissa is refused instead of cast.
  value.va = j.contains("va") ? platform::savefile::ReadChecked<int64_t>(j.at("va")) : 0;
  value.di = 0;
  if (j.contains("di")) {
    const int64_t di = platform::savefile::ReadChecked<int64_t>(j.at("di"));
    if (di < INT16_MIN || di > INT16_MAX) {
      throw std::out_of_range("ServerNumeralEx exponent out of range: " + std::to_string(di));
    }
    value.di = static_cast<int16_t>(di);
  }
}

}  // namespace Orvane::Network

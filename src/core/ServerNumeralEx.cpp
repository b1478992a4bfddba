#include "core/ServerNumeralEx.h"

#include <stdexcept>
#include <string>

#include "core/NumeralEx.h"
#include "core/FieldReader.h"
#include "platform/savefile/JsonNumber.h"

namespace Orvane::Data::Network {

ServerNumeralEx::operator Utility::NumeralEx() const { return Utility::NumeralEx(va, di); }

nlohmann::ordered_json ServerNumeralEx::GetValue() const {
  nlohmann::ordered_json value = nlohmann::ordered_json::object();
  value["va"] = va;
  value["di"] = di;
  return value;
}

void ServerNumeralEx::Read(const nlohmann::json& j) {
  Fields::Read(j, "va", va);
  Fields::Read(j, "di", di);
}

void ServerNumeralEx::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "va", va);
  Fields::Write(j, "di", di);
}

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

}  // namespace Orvane::Data::Network

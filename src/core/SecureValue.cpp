#include "core/SecureValue.h"

#include "core/RandomS.h"

namespace Orvane::Utility::SecureValues {

namespace detail {
int32_t Draw() { return RandomS::Next(); }
}  // namespace detail

namespace {
// Four draws OR-ed together: non-negative, below 2^31.
int64_t LongSeed() {
  return static_cast<int64_t>(detail::Draw() | detail::Draw() | detail::Draw() | detail::Draw());
}
}  // namespace

SecureShort::SecureShort(int16_t value) {
  b = static_cast<int16_t>(detail::Draw());
  SetValue(value);
}

SecureInt::SecureInt(int32_t value) {
  b = detail::Draw() | detail::Draw();
  SetValue(value);
}

SecureLong::SecureLong(int64_t value) {
  b = LongSeed();
  SetValue(value);
}

SecureULong::SecureULong(uint64_t value) {
  b = static_cast<uint64_t>(LongSeed());
  SetValue(value);
}

SecureNumeralEx::SecureNumeralEx(const Utility::NumeralEx& value) {
  b = LongSeed();
  SetValue(value);
}

SecureIntegerEx::SecureIntegerEx(const Utility::IntegerEx& value) {
  b = LongSeed();
  SetValue(value);
}

std::unique_ptr<SecureValue<int16_t>> Short(int16_t value) { return std::make_unique<SecureShort>(value); }
std::unique_ptr<SecureValue<int32_t>> Int(int32_t value) { return std::make_unique<SecureInt>(value); }
std::unique_ptr<SecureValue<int64_t>> Long(int64_t value) { return std::make_unique<SecureLong>(value); }
std::unique_ptr<SecureValue<uint64_t>> ULong(uint64_t value) { return std::make_unique<SecureULong>(value); }
std::unique_ptr<SecureValue<float>> Float(float value) { return std::make_unique<SecureFloat>(value); }
std::unique_ptr<SecureValue<double>> Double(double value) { return std::make_unique<SecureDouble>(value); }
std::unique_ptr<SecureValue<Utility::NumeralEx>> NumeralEx(const Utility::NumeralEx& value) {
  return std::make_unique<SecureNumeralEx>(value);
}
std::unique_ptr<SecureValue<Utility::IntegerEx>> IntegerEx(const Utility::IntegerEx& value) {
  return std::make_unique<SecureIntegerEx>(value);
}

}  // namespace Orvane::Utility::SecureValues

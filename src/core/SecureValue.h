#pragma once
// One value kept XOR-masked in memory with its own seed. The factories of SecureValues
// make one for each supported type.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace Orvane::Utility {

template <class T>
class SecureValue {
 public:
  virtual ~SecureValue() = default;

  // The text of the unmasked value.
  virtual std::string ToString() const;
  virtual T Value() const = 0;
  virtual void SetValue(const T& value) = 0;

  // Unmasks into a scratch copy and returns it; the copy keeps this moment's value until
  // the next RefValue call on the same object.
  const T& RefValue() {
    tmpValue = Value();
    return tmpValue;
  }
  operator T() const { return Value(); }  // NOLINT(google-explicit-constructor)

 protected:
  SecureValue() = default;
  T tmpValue{};
};

namespace SecureValues {

namespace detail {
// Seeds are built from RandomS draws, each non-negative below 2^31 - 1.
int32_t Draw();
}  // namespace detail

class SecureShort final : public SecureValue<int16_t> {
 public:
  int16_t a = 0;  // masked value
  int16_t b = 0;  // seed
  explicit SecureShort(int16_t value);
  int16_t Value() const override { return static_cast<int16_t>(a ^ b); }
  void SetValue(const int16_t& value) override { a = static_cast<int16_t>(value ^ b); }
  int16_t BaseValue() const { return a; }
  void SetBaseValue(int16_t v) { a = v; }
  int16_t Seed() const { return b; }
  void SetSeed(int16_t v) { b = v; }
};

class SecureInt final : public SecureValue<int32_t> {
 public:
  int32_t a = 0;
  int32_t b = 0;
  explicit SecureInt(int32_t value);
  int32_t Value() const override { return a ^ b; }
  void SetValue(const int32_t& value) override { a = value ^ b; }
  int32_t BaseValue() const { return a; }
  void SetBaseValue(int32_t v) { a = v; }
  int32_t Seed() const { return b; }
  void SetSeed(int32_t v) { b = v; }
};

class SecureLong final : public SecureValue<int64_t> {
 public:
  int64_t a = 0;
  int64_t b = 0;
  explicit SecureLong(int64_t value);
  int64_t Value() const override { return a ^ b; }
  void SetValue(const int64_t& value) override { a = value ^ b; }
  int64_t BaseValue() const { return a; }
  void SetBaseValue(int64_t v) { a = v; }
  int64_t Seed() const { return b; }
  void SetSeed(int64_t v) { b = v; }
};

class SecureULong final : public SecureValue<uint64_t> {
 public:
  uint64_t a = 0;
  uint64_t b = 0;
  explicit SecureULong(uint64_t value);
  uint64_t Value() const override { return a ^ b; }
  void SetValue(const uint64_t& value) override { a = value ^ b; }
  uint64_t BaseValue() const { return a; }
  void SetBaseValue(uint64_t v) { a = v; }
  uint64_t Seed() const { return b; }
  void SetSeed(uint64_t v) { b = v; }
};

class SecureNumeralEx final : public SecureValue<Utility::NumeralEx> {
 public:
  Utility::NumeralEx a;
  int64_t b = 0;
  explicit SecureNumeralEx(const Utility::NumeralEx& value);
  Utility::NumeralEx Value() const override { return a ^ b; }
  void SetValue(const Utility::NumeralEx& value) override { a = value ^ b; }
  Utility::NumeralEx BaseValue() const { return a; }
  void SetBaseValue(const Utility::NumeralEx& v) { a = v; }
  int64_t Seed() const { return b; }
  void SetSeed(int64_t v) { b = v; }
};

class SecureIntegerEx final : public SecureValue<Utility::IntegerEx> {
 public:
  Utility::IntegerEx a;
  int64_t b = 0;
  explicit SecureIntegerEx(const Utility::IntegerEx& value);
  Utility::IntegerEx Value() const override { return a ^ b; }
  void SetValue(const Utility::IntegerEx& value) override { a = value ^ b; }
  Utility::IntegerEx BaseValue() const { return a; }
  void SetBaseValue(const Utility::IntegerEx& v) { a = v; }
  int64_t Seed() const { return b; }
  void SetSeed(int64_t v) { b = v; }
};

// The floating kinds keep the seed byte in a and the masked bytes in b.
template <class F, size_t N>
class SecureFloating : public SecureValue<F> {
 public:
  uint8_t a = 0;
  std::array<uint8_t, N> b{};

  F Value() const override {
    std::array<uint8_t, N> buffer = b;
    Xor(buffer);
    return std::bit_cast<F>(buffer);
  }
  void SetValue(const F& value) override {
    auto buffer = std::bit_cast<std::array<uint8_t, N>>(value);
    Xor(buffer);
    b = buffer;
  }
  uint8_t Seed() const { return a; }
  void SetSeed(uint8_t v) { a = v; }
  const std::array<uint8_t, N>& Bytes() const { return b; }
  void Xor(std::array<uint8_t, N>& bytes) const {
    for (uint8_t& v : bytes) v = static_cast<uint8_t>(v ^ a);
  }

 protected:
  SecureFloating() { a = static_cast<uint8_t>(detail::Draw() | detail::Draw()); }
};

class SecureFloat final : public SecureFloating<float, 4> {
 public:
  explicit SecureFloat(float value) { SetValue(value); }
};

class SecureDouble final : public SecureFloating<double, 8> {
 public:
  explicit SecureDouble(double value) { SetValue(value); }
};

std::unique_ptr<SecureValue<int16_t>> Short(int16_t value);
std::unique_ptr<SecureValue<int32_t>> Int(int32_t value);
std::unique_ptr<SecureValue<int64_t>> Long(int64_t value);
std::unique_ptr<SecureValue<uint64_t>> ULong(uint64_t value);
std::unique_ptr<SecureValue<float>> Float(float value);
std::unique_ptr<SecureValue<double>> Double(double value);
std::unique_ptr<SecureValue<Utility::NumeralEx>> NumeralEx(const Utility::NumeralEx& value);
std::unique_ptr<SecureValue<Utility::IntegerEx>> IntegerEx(const Utility::IntegerEx& value);

}  // namespace SecureValues

template <class T>
std::string SecureValue<T>::ToString() const {
  if constexpr (std::is_same_v<T, NumeralEx> || std::is_same_v<T, IntegerEx>) {
    return Value().ToString();
  } else {
    return fmt::format("{}", Value());
  }
}

}  // namespace Orvane::Utility

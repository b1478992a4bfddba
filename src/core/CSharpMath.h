#pragma once
// Integer and float-to-integer arithmetic with the game's fixed rules: integers wrap
// around silently, division never traps, and floating values convert by truncation with
// saturation. Plain C++ leaves most of these undefined; every numeric path goes through
// these helpers instead.
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVANE_CSHARPMATH_SSE2 1
#endif

namespace Orvane::Utility::CSharpMath {

namespace detail {
// Arithmetic is done in an unsigned type at least as wide as int, so that neither the
// operation nor integer promotion can overflow.
template <class T>
using WideUnsigned = std::conditional_t<(sizeof(T) < sizeof(uint32_t)), uint32_t, std::make_unsigned_t<T>>;
}  // namespace detail

template <class T>
constexpr T WrapAdd(T x, T y) {
  static_assert(std::is_integral_v<T>);
  using U = detail::WideUnsigned<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(x) + static_cast<U>(y)));
}

template <class T>
constexpr T WrapSub(T x, T y) {
  static_assert(std::is_integral_v<T>);
  using U = detail::WideUnsigned<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(x) - static_cast<U>(y)));
}

template <class T>
constexpr T WrapMul(T x, T y) {
  static_assert(std::is_integral_v<T>);
  using U = detail::WideUnsigned<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(x) * static_cast<U>(y)));
}

template <class T>
constexpr T WrapNeg(T x) {
  return WrapSub<T>(T{0}, x);
}

// Narrowing that keeps the low bits (a 32-bit sum stored in a 16-bit exponent).
template <class To, class From>
constexpr To WrapCast(From v) {
  static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
  return static_cast<To>(v);
}

constexpr int16_t ToInt16Wrap(int32_t v) { return static_cast<int16_t>(v); }
constexpr int32_t ToInt32Wrap(int64_t v) { return static_cast<int32_t>(v); }

// Integer division: a zero divisor gives 0, and the smallest value divided by -1 gives
// the smallest value.
template <class T>
constexpr T Div(T x, T y) {
  static_assert(std::is_integral_v<T>);
  if (y == 0) return T{0};
  if constexpr (std::is_signed_v<T>) {
    if (y == T{-1}) return WrapNeg<T>(x);
  }
  return static_cast<T>(x / y);
}

// Remainder with the same guards: a zero divisor or -1 gives 0.
template <class T>
constexpr T Rem(T x, T y) {
  static_assert(std::is_integral_v<T>);
  if (y == 0) return T{0};
  if constexpr (std::is_signed_v<T>) {
    if (y == T{-1}) return T{0};
  }
  return static_cast<T>(x % y);
}

// Shifts use only the low bits of the count, as the integer's width demands.
template <class T>
constexpr T ShiftLeft(T x, int count) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  constexpr int bits = std::numeric_limits<U>::digits;
  return static_cast<T>(static_cast<U>(static_cast<U>(x) << (count & (bits - 1))));
}

template <class T>
constexpr T ShiftRight(T x, int count) {
  static_assert(std::is_integral_v<T>);
  constexpr int bits = std::numeric_limits<std::make_unsigned_t<T>>::digits;
  return static_cast<T>(x >> (count & (bits - 1)));
}

// Floating value to integer: truncation toward zero; beyond the range the largest or
// smallest value; NaN gives 0; positive infinity gives the smallest value.
template <class T>
constexpr T FloatToInt(double v) {
  static_assert(std::is_integral_v<T>);
  constexpr T kMin = std::numeric_limits<T>::min();
  constexpr T kMax = std::numeric_limits<T>::max();
  if (v != v) return T{0};
  if (v == std::numeric_limits<double>::infinity()) return kMin;
  // max + 1 and min are powers of two (or 0), so both bounds are exact doubles.
  constexpr double kUpper = static_cast<double>(kMax) + 1.0;
  constexpr double kLower = static_cast<double>(kMin);
  if (v >= kUpper) return kMax;
  if (v <= kLower - 1.0) return kMin;
  return static_cast<T>(v);
}

constexpr int16_t ToInt16(double v) { return FloatToInt<int16_t>(v); }

// The processor's truncating conversion answers every in-range value at once; it gives
// the smallest value for NaN and out-of-range input, which then takes the full rules.
constexpr int32_t ToInt32(double v) {
#ifdef ORVANE_CSHARPMATH_SSE2
  if (!std::is_constant_evaluated()) {
    const int32_t r = _mm_cvttsd_si32(_mm_set_sd(v));
    if (r != std::numeric_limits<int32_t>::min()) [[likely]] return r;
  }
#endif
  return FloatToInt<int32_t>(v);
}

constexpr int64_t ToInt64(double v) {
#ifdef ORVANE_CSHARPMATH_SSE2
  if (!std::is_constant_evaluated()) {
    const int64_t r = _mm_cvttsd_si64(_mm_set_sd(v));
    if (r != std::numeric_limits<int64_t>::min()) [[likely]] return r;
  }
#endif
  return FloatToInt<int64_t>(v);
}
constexpr uint64_t ToUInt64(double v) { return FloatToInt<uint64_t>(v); }

}  // namespace Orvane::Utility::CSharpMath

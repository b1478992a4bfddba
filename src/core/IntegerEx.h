/*
 * Wraps one int64_t so that it can be used like a built-in number and also through the number
 * interfaces. The in-place methods do the work: a binary operator takes its left operand by value,
 * changes that copy and returns it, so the result stays an IntegerEx. The operand's type decides
 * the arithmetic, so an int, a float and a double of equal value can give different results.
 * Ordering goes through double, while equality between integers is exact.
 */
#pragma once
// A signed 64-bit integer value with the same interfaces as NumeralEx. Integer operands
// wrap around; floating operands work in their own precision and saturate on the way
// back (see CSharpMath::FloatToInt).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/INumeralEx.h"

namespace Orvane::Utility {

// The value is this single public field, with no cached state beside it, so writing the field
// directly is equivalent to calling SetValue(int64_t).
class IntegerEx final : public INumeralEx {
 public:
  // The stored field.
  int64_t a = 0;

  constexpr IntegerEx() = default;
  // Copying is open on the concrete class only; the interfaces keep theirs protected, so a number
  // known only by its interface is copied with Clone.
  constexpr IntegerEx(const IntegerEx&) = default;
  constexpr IntegerEx& operator=(const IntegerEx&) = default;
  ~IntegerEx() override = default;

  // Implicit, so a literal can stand where an IntegerEx is expected. The four primitive
  // constructors cover int32_t, int64_t, float and double; another arithmetic type such as
  // uint32_t is ambiguous among them and needs a cast.
  constexpr IntegerEx(int64_t value) : a(value) {}  // NOLINT(google-explicit-constructor)
  constexpr IntegerEx(int32_t value) : a(value) {}  // NOLINT(google-explicit-constructor)
  // Truncated toward zero to 64 bits, saturating.
  IntegerEx(double value);  // NOLINT(google-explicit-constructor)
  IntegerEx(float value);   // NOLINT(google-explicit-constructor)
  // Zero, then: an IntegerEx gives its value; a NumeralEx its exact integer part
  // (std::overflow_error outside the 64-bit range); absent gives zero.
  explicit IntegerEx(const IReadOnlyNumeralEx* value);
  explicit IntegerEx(const IReadOnlyNumeralEx& value) : IntegerEx(&value) {}
  // Explicit because the conversion drops the fraction and can throw.
  explicit IntegerEx(const NumeralEx& value);

  NumeralKind Kind() const override { return NumeralKind::Integer; }

  int64_t Value() const { return a; }
  // A plain int argument is ambiguous between this overload and the double one; cast it to int64_t
  // or call Set, which has an int32_t overload.
  void SetValue(int64_t value) { a = value; }
  // The floating-to-64-bit rule of every floating operand.
  void SetValue(double value);

  using INumeralEx::Add;
  using INumeralEx::Division;
  using INumeralEx::Multipl;
  using INumeralEx::Set;
  using INumeralEx::Subtraction;

  // Declaring these overrides hides the inherited functions of the same names. The using lines
  // above bring back the by-reference forms, which forward to the pointer overloads here.
  void Set(int32_t value) override;
  void Set(int64_t value) override;
  void Set(float value) override;
  void Set(double value) override;
  void Set(const IReadOnlyNumeralEx* value) override;
  void Add(int32_t value) override;
  void Add(int64_t value) override;
  // The operand type matters for large values: 16777217 plus the int 1 is 16777218, but plus 1.0f
  // it is 16777216, since float holds 24 significant bits.
  void Add(float value) override;
  void Add(double value) override;
  // A null operand changes nothing, and the same holds for the other interface overloads of the
  // arithmetic methods.
  void Add(const IReadOnlyNumeralEx* value) override;
  void Subtraction(int32_t value) override;
  void Subtraction(int64_t value) override;
  void Subtraction(float value) override;
  void Subtraction(double value) override;
  void Subtraction(const IReadOnlyNumeralEx* value) override;
  void Multipl(int32_t value) override;
  void Multipl(int64_t value) override;
  void Multipl(float value) override;
  // Use a floating overload to scale by a fraction; the factor is applied whole and only the
  // product is truncated, so 7 times 1.5 gives 10.
  void Multipl(double value) override;
  void Multipl(const IReadOnlyNumeralEx* value) override;
  void Division(int32_t value) override;
  void Division(int64_t value) override;
  // Divides in floating point and then truncates, so 7 divided by 0.5f is 14.
  void Division(float value) override;
  void Division(double value) override;
  void Division(const IReadOnlyNumeralEx* value) override;

  // The caller owns the copy, and later changes to either object do not reach the other.
  std::unique_ptr<INumeralEx> Clone() const override { return std::make_unique<IntegerEx>(*this); }

  using INumeralEx::Equals;
  using INumeralEx::IsLarge;
  using INumeralEx::IsSmall;
  using INumeralEx::Rate01;

  // This number is the whole and the argument the part: 200 asked for the rate of 50 gives 0.25. A
  // null argument gives 0.
  float Rate01(const IReadOnlyNumeralEx* numeralEx) const override;
  float Rate01(const NumeralEx& numeralEx) const;
  // Both integers are turned into NumeralEx for the quotient, so no integer division cuts it to 0.
  float Rate01(const IntegerEx& integerEx) const;
  bool IsLarge(double value) const override;
  bool IsSmall(double value) const override;
  // Null makes both this and IsSmall false, so a false answer does not mean that the opposite
  // relation holds.
  bool IsLarge(const IReadOnlyNumeralEx* value) const override;
  bool IsSmall(const IReadOnlyNumeralEx* value) const override;

  // Null equals nothing, not even zero.
  bool Equals(const IReadOnlyNumeralEx* other) const override;
  bool Equals(const IntegerEx& other) const { return a == other.a; }
  bool Equals(int32_t value) const override { return a == value; }
  // The stored value is rounded to float before the test, so 16777217 equals 16777216.0f.
  bool Equals(float value) const override { return static_cast<float>(a) == value; }
  bool Equals(int64_t value) const override { return a == value; }
  bool Equals(double value) const override { return static_cast<double>(a) == value; }
  // Built from the exact field, so integers that are equal as IntegerEx have equal hashes.
  int32_t GetHashCode() const override;

  std::string ToNormalString() const override;
  std::string ToString() const override { return ToNormalString(); }

  // The low 32 bits.
  explicit operator int32_t() const { return static_cast<int32_t>(a); }
  // The conversions out are explicit, so an IntegerEx does not slip into built-in arithmetic and
  // the operators below stay in charge.
  explicit operator int64_t() const { return a; }
  // Exact up to 2^53 in magnitude; larger values may be rounded.
  explicit operator double() const { return static_cast<double>(a); }
  explicit operator float() const { return static_cast<float>(a); }

  static IntegerEx Min(const IntegerEx& value1, const IntegerEx& value2);
  static IntegerEx Max(const IntegerEx& value1, const IntegerEx& value2);
  // Max(Min(value, max), min): min wins when min > max.
  static IntegerEx Clamp(const IntegerEx& value, const IntegerEx& min, const IntegerEx& max);
  // The rate is clamped to [0, 1], so the result does not run past the ends by extrapolation.
  static IntegerEx Lerp(const IntegerEx& start, const IntegerEx& end, float rate);

  // Passes the raw int64_t, so two IntegerEx operands are added with wrapping and without a detour
  // through double.
  friend IntegerEx operator+(IntegerEx x, const IntegerEx& y) { x.Add(y.a); return x; }
  friend IntegerEx operator+(IntegerEx x, int32_t y) { x.Add(y); return x; }
  friend IntegerEx operator+(IntegerEx x, int64_t y) { x.Add(y); return x; }
  friend IntegerEx operator+(IntegerEx x, float y) { x.Add(y); return x; }
  friend IntegerEx operator+(IntegerEx x, double y) { x.Add(y); return x; }
  // Accepts either kind behind the interface; the sum is still an IntegerEx, even when y is a
  // NumeralEx.
  friend IntegerEx operator+(IntegerEx x, const IReadOnlyNumeralEx& y) { x.Add(&y); return x; }
  friend IntegerEx operator-(IntegerEx x, const IntegerEx& y) { x.Subtraction(y.a); return x; }
  friend IntegerEx operator-(IntegerEx x, int32_t y) { x.Subtraction(y); return x; }
  friend IntegerEx operator-(IntegerEx x, int64_t y) { x.Subtraction(y); return x; }
  friend IntegerEx operator-(IntegerEx x, float y) { x.Subtraction(y); return x; }
  friend IntegerEx operator-(IntegerEx x, double y) { x.Subtraction(y); return x; }
  friend IntegerEx operator-(IntegerEx x, const IReadOnlyNumeralEx& y) { x.Subtraction(&y); return x; }
  friend IntegerEx operator*(IntegerEx x, const IntegerEx& y) { x.Multipl(y.a); return x; }
  friend IntegerEx operator*(IntegerEx x, int32_t y) { x.Multipl(y); return x; }
  friend IntegerEx operator*(IntegerEx x, int64_t y) { x.Multipl(y); return x; }
  friend IntegerEx operator*(IntegerEx x, float y) { x.Multipl(y); return x; }
  friend IntegerEx operator*(IntegerEx x, double y) { x.Multipl(y); return x; }
  friend IntegerEx operator*(IntegerEx x, const IReadOnlyNumeralEx& y) { x.Multipl(&y); return x; }
  // The quotient of two integers is whole: 7 / 2 gives 3. Divide by a double, or use Rate01, when
  // the fraction matters before truncation.
  friend IntegerEx operator/(IntegerEx x, const IntegerEx& y) { x.Division(y.a); return x; }
  friend IntegerEx operator/(IntegerEx x, int32_t y) { x.Division(y); return x; }
  friend IntegerEx operator/(IntegerEx x, int64_t y) { x.Division(y); return x; }
  friend IntegerEx operator/(IntegerEx x, float y) { x.Division(y); return x; }
  friend IntegerEx operator/(IntegerEx x, double y) { x.Division(y); return x; }
  friend IntegerEx operator/(IntegerEx x, const IReadOnlyNumeralEx& y) { x.Division(&y); return x; }
  // An IntegerEx on the left keeps its kind (NumeralEx also offers number * number).
  friend IntegerEx operator*(IntegerEx x, const NumeralEx& y);
  friend IntegerEx operator/(IntegerEx x, const NumeralEx& y);
  IntegerEx operator+() const { return *this; }
  // Times the int -1, so the smallest value stays the smallest.
  IntegerEx operator-() const { return *this * int32_t{-1}; }

  // These exact-type overloads are a better match than the interface comparisons, so two IntegerEx
  // operands are compared without a virtual kind lookup on the operand.
  friend bool operator<(const IntegerEx& x, const IntegerEx& y) { return x.IsSmall(static_cast<double>(y.a)); }
  friend bool operator>(const IntegerEx& x, const IntegerEx& y) { return x.IsLarge(static_cast<double>(y.a)); }
  // Defined as the negation of the opposite test, so two values that round to the same double
  // satisfy both <= and >=.
  friend bool operator<=(const IntegerEx& x, const IntegerEx& y) { return !(x > y); }
  friend bool operator>=(const IntegerEx& x, const IntegerEx& y) { return !(x < y); }
  friend bool operator<(const IntegerEx& x, double y) { return x.IsSmall(y); }
  friend bool operator>(const IntegerEx& x, double y) { return x.IsLarge(y); }
  friend bool operator<=(const IntegerEx& x, double y) { return !x.IsLarge(y); }
  friend bool operator>=(const IntegerEx& x, double y) { return !x.IsSmall(y); }
  // With the primitive on the left the question is turned round: 5.0 < y asks whether y is larger
  // than 5.0.
  friend bool operator<(double x, const IntegerEx& y) { return y.IsLarge(x); }
  friend bool operator>(double x, const IntegerEx& y) { return y.IsSmall(x); }
  friend bool operator<=(double x, const IntegerEx& y) { return !y.IsSmall(x); }
  friend bool operator>=(double x, const IntegerEx& y) { return !y.IsLarge(x); }
  // The primitive is rounded to double as well, so both sides lose the same low digits beyond
  // 2^53.
  friend bool operator<(const IntegerEx& x, int64_t y) { return x < static_cast<double>(y); }
  friend bool operator>(const IntegerEx& x, int64_t y) { return x > static_cast<double>(y); }
  friend bool operator<=(const IntegerEx& x, int64_t y) { return x <= static_cast<double>(y); }
  friend bool operator>=(const IntegerEx& x, int64_t y) { return x >= static_cast<double>(y); }
  friend bool operator<(int64_t x, const IntegerEx& y) { return static_cast<double>(x) < y; }
  friend bool operator>(int64_t x, const IntegerEx& y) { return static_cast<double>(x) > y; }
  friend bool operator<=(int64_t x, const IntegerEx& y) { return static_cast<double>(x) <= y; }
  friend bool operator>=(int64_t x, const IntegerEx& y) { return static_cast<double>(x) >= y; }
  friend bool operator<(const IntegerEx& x, int32_t y) { return x < static_cast<double>(y); }
  friend bool operator>(const IntegerEx& x, int32_t y) { return x > static_cast<double>(y); }
  friend bool operator<=(const IntegerEx& x, int32_t y) { return x <= static_cast<double>(y); }
  friend bool operator>=(const IntegerEx& x, int32_t y) { return x >= static_cast<double>(y); }
  friend bool operator<(int32_t x, const IntegerEx& y) { return static_cast<double>(x) < y; }
  friend bool operator>(int32_t x, const IntegerEx& y) { return static_cast<double>(x) > y; }
  friend bool operator<=(int32_t x, const IntegerEx& y) { return static_cast<double>(x) <= y; }
  friend bool operator>=(int32_t x, const IntegerEx& y) { return static_cast<double>(x) >= y; }

  // Compares the fields exactly. Above 2^53 two different integers can therefore be neither less
  // nor greater and still not equal, so do not infer equality from the ordering operators.
  friend bool operator==(const IntegerEx& x, const IntegerEx& y) { return x.a == y.a; }
  friend bool operator==(const IntegerEx& x, int32_t y) { return x.Equals(y); }
  friend bool operator==(const IntegerEx& x, int64_t y) { return x.Equals(y); }
  friend bool operator==(const IntegerEx& x, float y) { return x.Equals(y); }
  friend bool operator==(const IntegerEx& x, double y) { return x.Equals(y); }

  // Works on the raw bits, so applying the same y twice restores the number: 5 ^ 3 is 6 and 6 ^ 3
  // is 5. In C++ ^ binds more loosely than == and +, so parenthesize it in larger expressions.
  friend IntegerEx operator^(const IntegerEx& x, int64_t y) { return IntegerEx(x.a ^ y); }
};

}  // namespace Orvane::Utility

// Lets an IntegerEx be a key in the standard unordered containers. It hashes the same field that
// operator== compares, as those containers require, and does not use GetHashCode; the two results
// need not match.
template <>
struct std::hash<Orvane::Utility::IntegerEx> {
  size_t operator()(const Orvane::Utility::IntegerEx& v) const noexcept {
    return std::hash<int64_t>{}(v.a);
  }
};

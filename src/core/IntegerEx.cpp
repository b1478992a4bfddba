/*
 * Carries out the arithmetic, comparison and conversion of a 64-bit integer against primitives and
 * against either number kind. Whole-number operands stay in 64-bit integer arithmetic, while
 * floating ones are computed in float or double and come back through SetValue(double). Interface
 * operands are sorted by AsIntegerEx and AsNumeralEx and then handed to the matching primitive
 * overload, and a null operand leaves the value as it was. Ratios and ordering against a NumeralEx
 * are worked out in NumeralEx, whose range is wider.
 */
#include "core/IntegerEx.h"

#include <stdexcept>

#include "core/CSharpMath.h"
#include "core/NumeralEx.h"

namespace Orvane::Utility {

namespace CS = CSharpMath;

namespace {

// The range test has to come before get_si, which returns only the low bits of a number that does
// not fit.
int64_t ExactIntegerPart(const NumeralEx& value) {
  const mpz_class v = value.GetValue();
  if (!v.fits_slong_p()) throw std::overflow_error("NumeralEx is outside the range of a 64-bit integer");
  return static_cast<int64_t>(v.get_si());
}

}  // namespace

IntegerEx::IntegerEx(double value) { SetValue(value); }
// Widening a float to double is exact, so both floating constructors share one conversion rule.
IntegerEx::IntegerEx(float value) { SetValue(static_cast<double>(value)); }

// A null value returns early and leaves the field's default of 0. A NumeralEx outside the range
// throws here, whereas Set takes the same operand through double and does not use the exact path.
IntegerEx::IntegerEx(const IReadOnlyNumeralEx* value) {
  if (value == nullptr) return;
  if (const IntegerEx* i = value->AsIntegerEx()) {
    a = i->a;
  } else if (const NumeralEx* n = value->AsNumeralEx()) {
    a = ExactIntegerPart(*n);
  }
}

IntegerEx::IntegerEx(const NumeralEx& value) : a(ExactIntegerPart(value)) {}

// Floating results pass through this one conversion because a plain C++ cast of an out-of-range
// double is undefined.
void IntegerEx::SetValue(double value) { a = CS::ToInt64(value); }

// ---- in place ----

void IntegerEx::Set(int32_t value) { a = value; }
void IntegerEx::Set(int64_t value) { a = value; }
void IntegerEx::Set(float value) { SetValue(static_cast<double>(value)); }
void IntegerEx::Set(double value) { SetValue(value); }
// Null keeps the current value; it does not reset it to zero as construction from null does.
void IntegerEx::Set(const IReadOnlyNumeralEx* value) {
  if (value == nullptr) return;
  if (const IntegerEx* i = value->AsIntegerEx()) {
    a = i->a;
  } else if (const NumeralEx* n = value->AsNumeralEx()) {
    // Goes by way of double, so digits beyond its 53-bit precision are rounded.
    SetValue(n->GetIntegerPartD());
  }
}

// The explicit int64_t argument widens the 32-bit operand before adding. The helper is needed
// because signed overflow is undefined in C++; here the largest value plus 1 becomes the smallest.
void IntegerEx::Add(int32_t value) { a = CS::WrapAdd<int64_t>(a, value); }
void IntegerEx::Add(int64_t value) { a = CS::WrapAdd<int64_t>(a, value); }
// The stored value is rounded to float first, so even adding 0.0f turns 16777217 into 16777216.
void IntegerEx::Add(float value) { SetValue(static_cast<double>(static_cast<float>(a) + value)); }
void IntegerEx::Add(double value) { SetValue(static_cast<double>(a) + value); }

void IntegerEx::Subtraction(int32_t value) { a = CS::WrapSub<int64_t>(a, value); }
void IntegerEx::Subtraction(int64_t value) { a = CS::WrapSub<int64_t>(a, value); }
void IntegerEx::Subtraction(float value) { SetValue(static_cast<double>(static_cast<float>(a) - value)); }
void IntegerEx::Subtraction(double value) { SetValue(static_cast<double>(a) - value); }

void IntegerEx::Multipl(int32_t value) { a = CS::WrapMul<int64_t>(a, value); }
void IntegerEx::Multipl(int64_t value) { a = CS::WrapMul<int64_t>(a, value); }
void IntegerEx::Multipl(float value) { SetValue(static_cast<double>(static_cast<float>(a) * value)); }
// The fraction is cut after the multiplication, not before: 10 * 0.25 is 2.5 and stores 2.
void IntegerEx::Multipl(double value) { SetValue(static_cast<double>(a) * value); }

void IntegerEx::Division(int32_t value) { a = CS::Div<int64_t>(a, value); }
void IntegerEx::Division(int64_t value) { a = CS::Div<int64_t>(a, value); }
// A zero divisor gives +-infinity (the smallest value) or NaN for 0 / 0 (zero).
void IntegerEx::Division(float value) { SetValue(static_cast<double>(static_cast<float>(a) / value)); }
void IntegerEx::Division(double value) { SetValue(static_cast<double>(a) / value); }

// Builds the interface overload of one operation. An IntegerEx operand selects the int64_t
// overload and so wraps exactly, while a NumeralEx operand selects the double one. The operand's
// field is passed by value, so x.Add(&x) works.
#define ORVANE_INTEGER_INTERFACE_OP(Name)                                        \
  void IntegerEx::Name(const IReadOnlyNumeralEx* value) {                        \
    if (value == nullptr) return;                                                \
    if (const IntegerEx* i = value->AsIntegerEx()) {                             \
      Name(i->a);                                                                \
    } else if (const NumeralEx* n = value->AsNumeralEx()) {                      \
      Name(n->GetIntegerPartD());                                                \
    }                                                                            \
  }

ORVANE_INTEGER_INTERFACE_OP(Add)
ORVANE_INTEGER_INTERFACE_OP(Subtraction)
ORVANE_INTEGER_INTERFACE_OP(Multipl)
ORVANE_INTEGER_INTERFACE_OP(Division)
#undef ORVANE_INTEGER_INTERFACE_OP

// ---- queries ----

namespace {

// The limits are tested while q is still a NumeralEx, so only a quotient within [-1, 1] is
// narrowed to float.
float ClampRate(const NumeralEx& q) {
  if (q.IsLarge(1.0)) return 1.0f;
  if (q.IsSmall(-1.0)) return -1.0f;
  return static_cast<float>(q.GetValueD());
}

}  // namespace

// Division works in place, hence the copy. With a = 200 and an argument of 50 the quotient is
// 0.25.
float IntegerEx::Rate01(const NumeralEx& numeralEx) const {
  NumeralEx q = numeralEx;
  q.Division(NumeralEx(static_cast<double>(a)));
  return ClampRate(q);
}

float IntegerEx::Rate01(const IntegerEx& integerEx) const {
  NumeralEx q(static_cast<double>(integerEx.a));
  q.Division(NumeralEx(static_cast<double>(a)));
  return ClampRate(q);
}

float IntegerEx::Rate01(const IReadOnlyNumeralEx* numeralEx) const {
  if (numeralEx == nullptr) return 0.0f;
  // The derived type selects the NumeralEx overload; the inherited interface-reference overload
  // would call back into this method.
  if (const NumeralEx* n = numeralEx->AsNumeralEx()) return Rate01(*n);
  if (const IntegerEx* i = numeralEx->AsIntegerEx()) return Rate01(*i);
  return 0.0f;
}

// Rounds to double first, so 9007199254740993 is not larger than 9007199254740992.0.
bool IntegerEx::IsLarge(double value) const { return static_cast<double>(a) > value; }
bool IntegerEx::IsSmall(double value) const { return static_cast<double>(a) < value; }

bool IntegerEx::IsLarge(const IReadOnlyNumeralEx* value) const {
  if (value == nullptr) return false;
  if (const IntegerEx* i = value->AsIntegerEx()) return IsLarge(static_cast<double>(i->a));
  // This value is raised to a NumeralEx instead of lowering the operand, which may lie far outside
  // 64 bits.
  if (const NumeralEx* n = value->AsNumeralEx()) return NumeralEx(static_cast<double>(a)).IsLarge(n->a, n->DigitIndex());
  return false;
}

bool IntegerEx::IsSmall(const IReadOnlyNumeralEx* value) const {
  if (value == nullptr) return false;
  if (const IntegerEx* i = value->AsIntegerEx()) return IsSmall(static_cast<double>(i->a));
  if (const NumeralEx* n = value->AsNumeralEx()) return NumeralEx(static_cast<double>(a)).IsSmall(n->a, n->DigitIndex());
  return false;
}

bool IntegerEx::Equals(const IReadOnlyNumeralEx* other) const {
  if (other == nullptr) return false;
  // Two integers are compared exactly, unlike in IsLarge and IsSmall, which go through double.
  if (const IntegerEx* i = other->AsIntegerEx()) return a == i->a;
  if (const NumeralEx* n = other->AsNumeralEx()) return n->Equals(a);
  return false;
}

// Folds the upper half onto the lower: 4294967296 hashes to 1 and -1 to 0. The unsigned copy keeps
// the shift from dragging in the sign.
int32_t IntegerEx::GetHashCode() const {
  const uint64_t v = static_cast<uint64_t>(a);
  return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32));
}

std::string IntegerEx::ToNormalString() const { return std::to_string(a); }

// The box supplies the interface pointer that Multipl expects; x is already a copy, so the
// caller's number is untouched.
IntegerEx operator*(IntegerEx x, const NumeralEx& y) {
  const NumeralExBox operand(y);
  x.Multipl(&operand);
  return x;
}

IntegerEx operator/(IntegerEx x, const NumeralEx& y) {
  const NumeralExBox operand(y);
  x.Division(&operand);
  return x;
}

// ---- static functions ----

IntegerEx IntegerEx::Min(const IntegerEx& value1, const IntegerEx& value2) { return value1 > value2 ? value2 : value1; }
// When the two compare equal, Min returns value1 and Max returns value2.
IntegerEx IntegerEx::Max(const IntegerEx& value1, const IntegerEx& value2) { return value1 > value2 ? value1 : value2; }

IntegerEx IntegerEx::Clamp(const IntegerEx& value, const IntegerEx& min, const IntegerEx& max) {
  // With value 5, min 10 and max 3, Min gives 3 and Max then gives 10.
  return Max(Min(value, max), min);
}

// The rate is held to [0, 1] and the scaled distance is truncated toward zero: from 10 to 20 at
// 0.25 the step 2.5 becomes 2, giving 12; from 20 to 10 it gives 18. The distance is scaled in
// float, so one beyond 24 bits of precision may be rounded.
IntegerEx IntegerEx::Lerp(const IntegerEx& start, const IntegerEx& end, float rate) {
  const float r = rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate);
  IntegerEx d = end - start;
  d.Multipl(r);
  return start + d;
}

}  // namespace Orvane::Utility

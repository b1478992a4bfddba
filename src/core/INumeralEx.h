#pragma once
// The two number interfaces through which code handles a NumeralEx or an IntegerEx
// alike. An operand of the interface type is passed by pointer where it may be absent
// (nullptr behaves as an absent operand) and by reference where it is always present.
#include <cstdint>
#include <memory>
#include <string>

namespace Orvane::Utility {

class NumeralEx;
class IntegerEx;

enum class NumeralKind : uint8_t { Numeral, Integer };

class IReadOnlyNumeralEx {
 public:
  virtual ~IReadOnlyNumeralEx() = default;

  virtual NumeralKind Kind() const = 0;
  // The operand as its concrete kind, or nullptr when it is the other kind.
  const NumeralEx* AsNumeralEx() const;
  const IntegerEx* AsIntegerEx() const;

  // The argument divided by this number, clamped to [-1, 1]; 0 when this is zero.
  virtual float Rate01(const IReadOnlyNumeralEx* numeralEx) const = 0;
  float Rate01(const IReadOnlyNumeralEx& numeralEx) const { return Rate01(&numeralEx); }
  // Exact decimal digits of the integer part.
  virtual std::string ToNormalString() const = 0;
  virtual bool IsLarge(const IReadOnlyNumeralEx* value) const = 0;
  virtual bool IsSmall(const IReadOnlyNumeralEx* value) const = 0;
  bool IsLarge(const IReadOnlyNumeralEx& value) const { return IsLarge(&value); }
  bool IsSmall(const IReadOnlyNumeralEx& value) const { return IsSmall(&value); }
  virtual bool IsLarge(double value) const = 0;
  virtual bool IsSmall(double value) const = 0;
  virtual bool Equals(int32_t value) const = 0;
  virtual bool Equals(float value) const = 0;
  virtual bool Equals(int64_t value) const = 0;
  virtual bool Equals(double value) const = 0;
  virtual bool Equals(const IReadOnlyNumeralEx* other) const = 0;
  bool Equals(const IReadOnlyNumeralEx& other) const { return Equals(&other); }

  virtual int32_t GetHashCode() const = 0;
  virtual std::string ToString() const = 0;

 protected:
  IReadOnlyNumeralEx() = default;
  IReadOnlyNumeralEx(const IReadOnlyNumeralEx&) = default;
  IReadOnlyNumeralEx& operator=(const IReadOnlyNumeralEx&) = default;
};

class INumeralEx : public IReadOnlyNumeralEx {
 public:
  using IReadOnlyNumeralEx::Equals;
  using IReadOnlyNumeralEx::IsLarge;
  using IReadOnlyNumeralEx::IsSmall;
  using IReadOnlyNumeralEx::Rate01;

  virtual void Set(int32_t value) = 0;
  virtual void Set(int64_t value) = 0;
  virtual void Set(float value) = 0;
  virtual void Set(double value) = 0;
  virtual void Set(const IReadOnlyNumeralEx* value) = 0;
  virtual void Add(int32_t value) = 0;
  virtual void Add(int64_t value) = 0;
  virtual void Add(float value) = 0;
  virtual void Add(double value) = 0;
  virtual void Add(const IReadOnlyNumeralEx* value) = 0;
  virtual void Subtraction(int32_t value) = 0;
  virtual void Subtraction(int64_t value) = 0;
  virtual void Subtraction(float value) = 0;
  virtual void Subtraction(double value) = 0;
  virtual void Subtraction(const IReadOnlyNumeralEx* value) = 0;
  virtual void Multipl(int32_t value) = 0;
  virtual void Multipl(int64_t value) = 0;
  virtual void Multipl(float value) = 0;
  virtual void Multipl(double value) = 0;
  virtual void Multipl(const IReadOnlyNumeralEx* value) = 0;
  virtual void Division(int32_t value) = 0;
  virtual void Division(int64_t value) = 0;
  virtual void Division(float value) = 0;
  virtual void Division(double value) = 0;
  virtual void Division(const IReadOnlyNumeralEx* value) = 0;

  void Set(const IReadOnlyNumeralEx& value) { Set(&value); }
  void Add(const IReadOnlyNumeralEx& value) { Add(&value); }
  void Subtraction(const IReadOnlyNumeralEx& value) { Subtraction(&value); }
  void Multipl(const IReadOnlyNumeralEx& value) { Multipl(&value); }
  void Division(const IReadOnlyNumeralEx& value) { Division(&value); }

  // A new value of the same kind holding the same fields.
  virtual std::unique_ptr<INumeralEx> Clone() const = 0;

  // A NumeralEx gives a new value holding its floor; an IntegerEx is handed back as the
  // very object passed; absent gives absent.
  static std::unique_ptr<INumeralEx> Floor(std::unique_ptr<INumeralEx> value);
  // The same without ownership: an IntegerEx gives a copy.
  static std::unique_ptr<INumeralEx> Floor(const INumeralEx* value);

 protected:
  INumeralEx() = default;
  INumeralEx(const INumeralEx&) = default;
  INumeralEx& operator=(const INumeralEx&) = default;
};

// Comparisons of two amounts of either kind. x <= y is !(x > y) and x >= y is !(x < y);
// with the primitive on the left the test is mirrored (5 < x is x.IsLarge(5)).
inline bool operator<(const IReadOnlyNumeralEx& x, const IReadOnlyNumeralEx& y) { return x.IsSmall(&y); }
inline bool operator>(const IReadOnlyNumeralEx& x, const IReadOnlyNumeralEx& y) { return x.IsLarge(&y); }
inline bool operator<=(const IReadOnlyNumeralEx& x, const IReadOnlyNumeralEx& y) { return !x.IsLarge(&y); }
inline bool operator>=(const IReadOnlyNumeralEx& x, const IReadOnlyNumeralEx& y) { return !x.IsSmall(&y); }
inline bool operator<(const IReadOnlyNumeralEx& x, double y) { return x.IsSmall(y); }
inline bool operator>(const IReadOnlyNumeralEx& x, double y) { return x.IsLarge(y); }
inline bool operator<=(const IReadOnlyNumeralEx& x, double y) { return !x.IsLarge(y); }
inline bool operator>=(const IReadOnlyNumeralEx& x, double y) { return !x.IsSmall(y); }
inline bool operator<(double x, const IReadOnlyNumeralEx& y) { return y.IsLarge(x); }
inline bool operator>(double x, const IReadOnlyNumeralEx& y) { return y.IsSmall(x); }
inline bool operator<=(double x, const IReadOnlyNumeralEx& y) { return !y.IsSmall(x); }
inline bool operator>=(double x, const IReadOnlyNumeralEx& y) { return !y.IsLarge(x); }
inline bool operator<(const IReadOnlyNumeralEx& x, int64_t y) { return x < static_cast<double>(y); }
inline bool operator>(const IReadOnlyNumeralEx& x, int64_t y) { return x > static_cast<double>(y); }
inline bool operator<=(const IReadOnlyNumeralEx& x, int64_t y) { return x <= static_cast<double>(y); }
inline bool operator>=(const IReadOnlyNumeralEx& x, int64_t y) { return x >= static_cast<double>(y); }
inline bool operator<(int64_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) < y; }
inline bool operator>(int64_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) > y; }
inline bool operator<=(int64_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) <= y; }
inline bool operator>=(int64_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) >= y; }
inline bool operator<(const IReadOnlyNumeralEx& x, int32_t y) { return x < static_cast<double>(y); }
inline bool operator>(const IReadOnlyNumeralEx& x, int32_t y) { return x > static_cast<double>(y); }
inline bool operator<=(const IReadOnlyNumeralEx& x, int32_t y) { return x <= static_cast<double>(y); }
inline bool operator>=(const IReadOnlyNumeralEx& x, int32_t y) { return x >= static_cast<double>(y); }
inline bool operator<(int32_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) < y; }
inline bool operator>(int32_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) > y; }
inline bool operator<=(int32_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) <= y; }
inline bool operator>=(int32_t x, const IReadOnlyNumeralEx& y) { return static_cast<double>(x) >= y; }

}  // namespace Orvane::Utility

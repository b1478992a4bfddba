// The integer fast paths of NumeralEx against the frozen copy of the arithmetic they
// replaced, field by field: the mantissa, the stored exponent of the result and of the
// operand (reads of a zero's exponent store -8). Random pairs of every magnitude and the
// shapes where integer and double answers could part: powers of ten, the guard bands of
// the quotients, products near multiples of 10^8 to 10^10, mantissas near 2^53, extremes.
// ORVANE_NUMERAL_CASES sets the number of cases per trial (default 2,000,000; a tenth of
// that in unoptimised or sanitised builds).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "core/NumeralEx.h"
#include "core/numbers/NumeralExReference.h"

namespace {

using Orvane::Utility::NumeralEx;
using Ref = OrvaneReference::Numeral;

int64_t CaseCount() {
  if (const char* env = std::getenv("ORVANE_NUMERAL_CASES")) {
    const long long n = std::atoll(env);
    if (n > 0) return n;
  }
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
  return 200000;
#else
  return 2000000;
#endif
}

constexpr int64_t kPow10[19] = {1,
                                10,
                                100,
                                1000,
                                10000,
                                100000,
                                1000000,
                                10000000,
                                100000000,
                                1000000000,
                                10000000000,
                                100000000000,
                                1000000000000,
                                10000000000000,
                                100000000000000,
                                1000000000000000,
                                10000000000000000,
                                100000000000000000,
                                1000000000000000000};

enum class Op { Add, Sub, Mul, Div, AddD, SubD, MulD, DivD, Adjust };
const char* Name(Op op) {
  switch (op) {
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Mul: return "*";
    case Op::Div: return "/";
    case Op::AddD: return "+ double";
    case Op::SubD: return "- double";
    case Op::MulD: return "* double";
    case Op::DivD: return "/ double";
    case Op::Adjust: return "normalise";
  }
  return "?";
}

struct Pair {
  int64_t a;
  int16_t b;
};

// Runs one operation on both and reports the first difference; false when they differ.
bool Same(Op op, Pair x, Pair y, double d, std::string* why) {
  NumeralEx n(x.a, x.b);
  NumeralEx o(y.a, y.b);
  Ref r{x.a, x.b};
  Ref q{y.a, y.b};
  switch (op) {
    case Op::Add: n.Add(o); r.Add(q); break;
    case Op::Sub: n.Subtraction(o); r.Subtraction(q); break;
    case Op::Mul: n.Multipl(o); r.Multipl(q); break;
    case Op::Div: n.Division(o); r.Division(q); break;
    case Op::AddD: n.Add(d); r.Add(d); break;
    case Op::SubD: n.Subtraction(d); r.Subtraction(d); break;
    case Op::MulD: n.Multipl(d); r.Multipl(d); break;
    case Op::DivD: n.Division(d); r.Division(d); break;
    case Op::Adjust: n.AdjustValue(); r.AdjustValue(); break;
  }
  if (n.a == r.a && n.b == r.b && o.b == q.b) return true;
  std::ostringstream text;
  text.precision(17);
  text << "(" << x.a << ", " << x.b << ") " << Name(op) << " ";
  if (op >= Op::AddD && op <= Op::DivD) {
    text << d;
  } else if (op != Op::Adjust) {
    text << "(" << y.a << ", " << y.b << ")";
  }
  text << ": got (" << n.a << ", " << n.b << "), operand exponent " << o.b << "; reference (" << r.a << ", " << r.b
       << "), operand exponent " << q.b;
  *why = text.str();
  return false;
}

class Cases {
 public:
  explicit Cases(uint64_t seed) : gen_(seed) {}

  int64_t Int(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen_); }
  bool Coin() { return Int(0, 1) == 1; }
  int64_t Signed(int64_t m) { return Coin() ? -m : m; }

  // A nine-digit mantissa, sometimes a round one.
  int64_t Normal() {
    switch (Int(0, 7)) {
      case 0: return Signed(kPow10[8] * Int(1, 9));
      case 1: return Signed(Int(1, 9) * kPow10[8] + Int(0, 9) * kPow10[Int(0, 7)]);
      case 2: return Signed(Coin() ? 999999999 : 100000000 + Int(0, 3));
      default: return Signed(Int(100000000, 999999999));
    }
  }
  // Exponents mostly near each other, as battle amounts are, sometimes far apart.
  int16_t Exponent(int16_t near) {
    switch (Int(0, 5)) {
      case 0: return static_cast<int16_t>(Int(INT16_MIN, INT16_MAX));
      case 1: return static_cast<int16_t>(near + Int(-40, 40));
      default: return static_cast<int16_t>(near + Int(-12, 12));
    }
  }
  // Any 64-bit mantissa: the raw pairs the constructor and stored files may hold.
  int64_t Raw() {
    switch (Int(0, 9)) {
      case 0: return 0;
      case 1: return Coin() ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
      case 2: return Signed(kPow10[Int(0, 18)]);
      case 3: return Signed(kPow10[Int(0, 18)] + Int(-3, 3));
      case 4: return Signed((int64_t{1} << 53) + Int(-4, 4));
      case 5: return Signed(Int(0, 99999999) >> Int(0, 26));  // short mantissas
      default: return static_cast<int64_t>(gen_()) >> Int(0, 62);
    }
  }
  // Mantissas whose quotient by 10^s lies at a whole number or at a guard band's edge,
  // and those next to powers of ten where the double digit count may differ.
  int64_t Edge() {
    const int s = static_cast<int>(Int(1, 10));
    const int64_t q = Int(100000000, s == 10 ? 922337202 : 999999999);  // u stays within 64 bits
    const int64_t p = kPow10[s];
    const int64_t g = p >> 22;
    int64_t r;
    switch (Int(0, 5)) {
      case 0: r = Int(0, 2); break;
      case 1: r = p - Int(1, 3); break;
      case 2: r = g + Int(-2, 2); break;
      case 3: r = p - g + Int(-2, 2); break;
      case 4: {  // next to a power of ten, inside or just outside the digit-count band
        const int d = static_cast<int>(Int(8, 18));
        const int64_t band = kPow10[d] / 100000000000ll;
        const int64_t off = Coin() ? Int(-3, 3) : (Coin() ? band : -band) + Int(-3, 3);
        return Signed(kPow10[d] + off);
      }
      default: r = Int(0, p - 1); break;
    }
    return Signed(q * p + (r < 0 ? 0 : (r >= p ? p - 1 : r)));
  }
  // Doubles of every magnitude, exact decades, values just beside them, non-finite ones.
  double Double() {
    const double s = Coin() ? -1.0 : 1.0;
    const int e = static_cast<int>(Int(-320, 308));
    switch (Int(0, 11)) {
      case 0: return 0.0;
      case 1: return s * std::pow(10.0, static_cast<double>(Int(-30, 30)));
      case 2: return s * std::nextafter(std::pow(10.0, static_cast<double>(Int(-30, 30))), 0.0);
      case 3: return s * std::nextafter(std::pow(10.0, static_cast<double>(Int(-30, 30))), 1e300);
      case 4: return s * static_cast<double>(Int(0, 5000));
      case 5: return s * static_cast<double>((int64_t{1} << 53) + Int(-4, 4));
      case 6: {
        const double specials[] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::min()};
        return s * specials[Int(0, 4)];
      }
      case 7: return s * std::uniform_real_distribution<double>(1.0, 10.0)(gen_) * std::pow(10.0, e);
      default:
        return s * std::uniform_real_distribution<double>(1.0, 10.0)(gen_) *
               std::pow(10.0, static_cast<double>(Int(-20, 40)));
    }
  }

 private:
  std::mt19937_64 gen_;
};

// Runs every operation over cases drawn by `draw`, stopping at the first difference.
template <class Draw>
void Trial(uint64_t seed, int64_t count, Draw draw) {
  Cases c(seed);
  std::string why;
  for (int64_t i = 0; i < count; ++i) {
    Pair x, y;
    double d;
    draw(c, x, y, d);
    for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::AddD, Op::SubD, Op::MulD, Op::DivD, Op::Adjust}) {
      ASSERT_TRUE(Same(op, x, y, d, &why)) << why << " (case " << i << ")";
    }
  }
}

TEST(NumeralExExactness, NormalPairsOfNearAndFarExponents) {
  Trial(1, CaseCount(), [](Cases& c, Pair& x, Pair& y, double& d) {
    x = {c.Normal(), static_cast<int16_t>(c.Int(-400, 400))};
    y = {c.Normal(), c.Exponent(x.b)};
    d = c.Double();
  });
}

TEST(NumeralExExactness, RawAndZeroPairs) {
  Trial(2, CaseCount() / 2, [](Cases& c, Pair& x, Pair& y, double& d) {
    x = {c.Raw(), c.Exponent(0)};
    y = {c.Coin() ? c.Raw() : c.Normal(), c.Exponent(x.b)};
    if (c.Int(0, 9) == 0) y.a = 0;
    d = c.Double();
  });
}

TEST(NumeralExExactness, QuotientGuardBandsAndPowersOfTen) {
  Trial(3, CaseCount() / 2, [](Cases& c, Pair& x, Pair& y, double& d) {
    // x alone is normalised; x * 1 and x / 1 take the product and quotient paths, and
    // x + y with equal or close exponents meets the sums near 10^9 and 10^10.
    x = {c.Edge(), static_cast<int16_t>(c.Int(-50, 50))};
    switch (c.Int(0, 3)) {
      case 0: y = {1, 0}; break;
      case 1: y = {c.Coin() ? 100000000 : -100000000, static_cast<int16_t>(-8)}; break;
      default: y = {c.Coin() ? c.Edge() : c.Normal(), static_cast<int16_t>(x.b + c.Int(-10, 10))}; break;
    }
    d = c.Double();
  });
}

TEST(NumeralExExactness, ProductsNearMultiplesOfPowersOfTen) {
  // Pairs of nine-digit factors whose product is close to a multiple of 10^8, 10^9 or
  // 10^10: a factor and the multiple's nearest quotient, nudged.
  Trial(4, CaseCount() / 2, [](Cases& c, Pair& x, Pair& y, double& d) {
    const int64_t m1 = c.Normal();
    const int s = static_cast<int>(c.Int(8, 10));
    const __int128 target = static_cast<__int128>(c.Int(100000000, 999999999)) * kPow10[s] * 10;
    int64_t m2 = static_cast<int64_t>(target / (m1 < 0 ? -m1 : m1)) + c.Int(-2, 2);
    if (m2 < 100000000 || m2 > 999999999) m2 = c.Normal();
    x = {m1, static_cast<int16_t>(c.Int(-300, 300))};
    y = {c.Signed(m2), static_cast<int16_t>(c.Int(-300, 300))};
    d = static_cast<double>(y.a) * std::pow(10.0, c.Int(-12, 12));
  });
}

TEST(NumeralExExactness, DoublesSplitAsBefore) {
  Cases c(5);
  const int64_t count = CaseCount();
  for (int64_t i = 0; i < count; ++i) {
    const double d = c.Double();
    const NumeralEx n(d);
    const Ref r = Ref::FromDouble(d);
    ASSERT_TRUE(n.a == r.a && n.b == r.b) << d << ": got (" << n.a << ", " << n.b << "), reference (" << r.a << ", "
                                          << r.b << ")";
    ASSERT_EQ(NumeralEx::Digit(d), Ref::Digit(d)) << d;
  }
}

TEST(NumeralExExactness, WorkedExamplesAgreeWithTheReference) {
  const double kInf = std::numeric_limits<double>::infinity();
  const struct {
    Pair x;
    Op op;
    Pair y;
    double d;
  } cases[] = {
      {{100000000, -8}, Op::Add, {100000000, -8}, 0},       // 1 + 1
      {{300000000, -9}, Op::Add, {600000000, -9}, 0},       // 0.3 + 0.6
      {{100000000, 1}, Op::Add, {100000000, -8}, 0},        // 10^9 + 1
      {{100000000, -8}, Op::Add, {100000000, 1}, 0},        // 1 + 10^9
      {{500000000, -8}, Op::Sub, {500000000, -8}, 0},       // 5 - 5
      {{123400000, -5}, Op::Mul, {100000000, -5}, 0},       // 1234 x 1000
      {{100000000, -6}, Op::MulD, {}, 1.1},                 // 100 x 1.1
      {{100000000, -6}, Op::MulD, {}, static_cast<double>(1.1f)},
      {{100000000, -8}, Op::Div, {300000000, -8}, 0},       // 1 / 3
      {{200000000, -8}, Op::Div, {300000000, -8}, 0},       // 2 / 3
      {{700000000, -8}, Op::Div, {0, -8}, 0},               // 7 / 0
      {{0, -8}, Op::Div, {0, -8}, 0},                       // 0 / 0
      {{12345678900000000, 0}, Op::Div, {100000000, -8}, 0},
      {{99999999, 32767}, Op::Mul, {99999999, 32767}, 0},   // MaxValue x MaxValue
      {{99999999, 32767}, Op::MulD, {}, 10},
      {{99999999, 32767}, Op::MulD, {}, -1},
      {{100000000, -8}, Op::AddD, {}, kInf},
      {{100000000, -8}, Op::AddD, {}, std::nan("")},
      {{999999999999999, 0}, Op::Adjust, {}, 0},            // the eight-digit edge
  };
  std::string why;
  for (const auto& t : cases) EXPECT_TRUE(Same(t.op, t.x, t.y, t.d, &why)) << why;
  EXPECT_EQ(NumeralEx(int64_t{999999999999999}).a, 99999999);
  EXPECT_EQ(NumeralEx(int64_t{999999999999999}).b, 7);
}

}  // namespace

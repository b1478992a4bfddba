// The table-driven fast paths of NumeralEx against a plain model of the same rules that
// calls log10 and pow every time, over random operands of every magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "core/CSharpMath.h"
#include "core/NumeralEx.h"

namespace {

namespace CS = Orvane::Utility::CSharpMath;
using Orvane::Utility::NumeralEx;

// The value is a * 10^b. The operators change the model in place, so a test needs a fresh copy of
// the left operand for each one.
struct Model {
  int64_t a;
  int16_t b;

  // A read that also writes: with a zero mantissa it stores -8, so it matters whether a call comes
  // before or after an assignment to a.
  int16_t E() {
    if (a == 0) b = -8;
    return b;
  }
  static int32_t Digit(double v) {
    if (v == 0) return 0;
    return CS::ToInt32(std::floor(std::log10(std::fabs(v))));
  }
  static double P(int32_t n) { return std::pow(10.0, n); }
  // 1234 has digit 3, so it becomes 1234 * 10^5 = 123400000 with exponent -5. Zero has digit 0 and
  // comes out as 0 with exponent -8.
  static Model Split(double x) {
    const int32_t d = Digit(x);
    const int32_t s = CS::WrapSub<int32_t>(d, 8);
    if (d > 8) return {CS::ToInt64(x / P(s)), CS::ToInt16Wrap(s)};
    if (d < 8) return {CS::ToInt64(x * P(CS::WrapSub<int32_t>(8, d))), CS::ToInt16Wrap(s)};
    return {CS::ToInt64(x), 0};
  }
  // The new mantissa is stored before E() looks at it. A zero therefore ends with -8 - 8 = -16 in
  // b, and the next E() puts it back to -8.
  void Adjust() {
    const double m = static_cast<double>(a);
    const int32_t d = Digit(m);
    if (d > 8) {
      a = CS::ToInt64(m / P(d - 8));
      b = CS::ToInt16Wrap(E() + (d - 8));
    } else if (d < 8) {
      a = CS::ToInt64(m * P(8 - d));
      b = CS::ToInt16Wrap(E() + (d - 8));
    }
  }
  // The side with the lower exponent is scaled down to the higher one: 10 + 1 turns the operand
  // into 10000000 and gives 110000000 at exponent -7. If the model itself is the lower side, the
  // sum is made in double and truncated once; otherwise the operand is truncated first and added
  // as an integer, which can change the last digit.
  void Add(Model o, bool subtract) {
    const int16_t e1 = E();
    const double m2 = static_cast<double>(o.a);
    if (e1 < o.b) {
      b = o.b;
      const double p = static_cast<double>(a) * P(e1 - o.b);
      a = CS::ToInt64(subtract ? p - m2 : p + m2);
    } else {
      const int64_t t = CS::ToInt64(m2 * P(o.b - e1));
      a = subtract ? CS::WrapSub(a, t) : CS::WrapAdd(a, t);
    }
    Adjust();
  }
  void Mul(Model o) {
    a = CS::WrapMul(a, o.a);
    // E() must follow the multiplication, so that a zero product counts as -8 and not as the old
    // exponent.
    b = CS::ToInt16Wrap(o.b + E());
    Adjust();
  }
  void Div(Model o) {
    const double q = static_cast<double>(a) / static_cast<double>(o.a);
    // Read while a still holds the dividend. For 1 / 3 this gives 0; the quotient's digit is -1,
    // so the shift of -9 leaves 333333333 at exponent -9.
    b = CS::ToInt16Wrap(E() - o.b);
    const int32_t d = Digit(q);
    const int32_t s = CS::WrapSub<int32_t>(d, 8);
    if (d > 8) {
      a = CS::ToInt64(q / P(s));
      b = CS::ToInt16Wrap(b + s);
    } else if (d < 8) {
      a = CS::ToInt64(q * P(CS::WrapSub<int32_t>(8, d)));
      b = CS::ToInt16Wrap(CS::WrapAdd<int32_t>(E(), s));
    } else {
      a = CS::ToInt64(q);
    }
  }
};

double RandomDouble(std::mt19937_64& gen) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> exp(-40, 40);
  std::uniform_int_distribution<int> sign(0, 1);
  const double s = sign(gen) ? -1.0 : 1.0;
  switch (kind(gen)) {
    case 0: return 0.0;
    case 1: return s * std::pow(10.0, exp(gen));  // exact decades
    case 2: return s * std::nextafter(std::pow(10.0, exp(gen)), 0.0);  // just below one
    case 3: return s * static_cast<double>(std::uniform_int_distribution<int>(0, 2000)(gen));
    default: return s * unit(gen) * std::pow(10.0, exp(gen));
  }
}

// Takes the exponent as read, so a zero operand enters with -8; Add, Mul and Div use o.b directly
// and rely on that.
Model ToModel(const NumeralEx& n) { return {n.a, n.DigitIndex()}; }

TEST(NumeralExModel, FastPathsMatchThePlainRules) {
  std::mt19937_64 gen(20261227);
  for (int i = 0; i < 200000; ++i) {
    const double x = RandomDouble(gen);
    const double y = RandomDouble(gen);
    ASSERT_EQ(NumeralEx::Digit(x), Model::Digit(x)) << x;
    const Model mx = Model::Split(x);
    const Model my = Model::Split(y);
    const NumeralEx nx(x);
    const NumeralEx ny(y);
    ASSERT_EQ(nx.a, mx.a) << x;
    ASSERT_EQ(nx.b, mx.b) << x;

    const struct {
      NumeralEx got;
      Model want;
      const char* op;
    } results[] = {
        {nx + ny, [&] { Model m = mx; m.Add(my, false); return m; }(), "+"},
        {nx - ny, [&] { Model m = mx; m.Add(my, true); return m; }(), "-"},
        {nx * ny, [&] { Model m = mx; m.Mul(my); return m; }(), "*"},
        {nx / ny, [&] { Model m = mx; m.Div(my); return m; }(), "/"},
    };
    for (const auto& r : results) {
      NumeralEx got = r.got;
      Model want = r.want;
      ASSERT_EQ(got.a, want.a) << x << " " << r.op << " " << y;
      // Exponents are compared as read, since a zero result may hold something other than -8 until
      // then.
      ASSERT_EQ(got.DigitIndex(), want.E()) << x << " " << r.op << " " << y;
    }
  }
}

TEST(NumeralExModel, RawAndExtremePairsMatchThePlainRules) {
  std::mt19937_64 gen(7);
  std::uniform_int_distribution<int64_t> mant(INT64_MIN, INT64_MAX);
  std::uniform_int_distribution<int> exp(INT16_MIN, INT16_MAX);
  for (int i = 0; i < 100000; ++i) {
    // The shift sweeps the mantissa from full 64-bit width down to 0 or -1. The shift of y moves
    // once per 64 cases, so 4096 cases meet every pair of widths.
    const NumeralEx x(mant(gen) >> (i % 64), static_cast<int16_t>(exp(gen)));
    const NumeralEx y(mant(gen) >> ((i / 64) % 64), static_cast<int16_t>(exp(gen) / (1 + i % 1000)));
    const NumeralEx results[] = {x + y, x - y, x * y, x / y};
    Model want[] = {ToModel(x), ToModel(x), ToModel(x), ToModel(x)};
    want[0].Add(ToModel(y), false);
    want[1].Add(ToModel(y), true);
    want[2].Mul(ToModel(y));
    want[3].Div(ToModel(y));
    for (int k = 0; k < 4; ++k) {
      NumeralEx got = results[k];
      ASSERT_EQ(got.a, want[k].a) << k << ": " << x.a << "e" << x.b << ", " << y.a << "e" << y.b;
      ASSERT_EQ(got.DigitIndex(), want[k].E()) << k << ": " << x.a << "e" << x.b << ", " << y.a << "e" << y.b;
    }
  }
}

}  // namespace

# The decimal model behind the expected values of StatusRateTest's fixture: every big-number
# step truncated to nine significant digits, float factors in single precision, in the order
# the root multiplies them. Run: python3 status_rate_model.py
import struct
from decimal import Decimal as D, getcontext, ROUND_DOWN
getcontext().prec = 60
def f32(x): return struct.unpack('f', struct.pack('f', x))[0]
def T(x):
    x = D(x)
    if x == 0: return D(0)
    e = x.adjusted()
    q = D(1).scaleb(e - 8)
    return x.quantize(q, rounding=ROUND_DOWN)
def N(f): return T(D(f))  # float/double widened, split
def mul(a, b): return T(a * b)
def mulf(a, f): return T(a * N(f))
def add(a, b): return T(a + b)
def div(a, b): return T(a / b)
def P(v): return f32(f32(v) / f32(100))
def R(v): return f32(P(v) + f32(1))
def M(v): return N(R(v))  # one source: 1 + v/100
def fadd(*xs):
    s = f32(xs[0])
    for x in xs[1:]: s = f32(s + f32(x))
    return s
def fm(a, b): return f32(f32(a) * f32(b))
# The fixture's inputs, as its controllers give them.
A_rate, A_attack = 2.75, 175.0
B_rate, B_hp, rarity = 1.5, 50.0, 1
assult = T(D('1.13806248')); heart = T(D('1.112')); smash = T(D('1.16222341')); tactics = T(D('1.1906125'))
brill = T(D('2.25'))
wIpl, aIpl, smIpl, tIpl = 2, 1, 3, 4
g1 = g2 = g3 = g4 = 1
wTl, aTl, smTl, tTl = 4, 0, 0, 0
totalAttack = T(D(175))
Gbase = 10.0
r = N(A_rate)
for x in [brill, assult, smash, tactics, D(1), D(1)]: r = mul(r, x)
for f in [1.0]*5: r = mulf(r, f)
r = mul(r, M(25))
lv = fadd(1.0, fm(P(10), wIpl), fm(P(20), aIpl), fm(P(5), smIpl), fm(P(2.5), tIpl), fm(P(0), 0), fm(P(0), 0))
r = mulf(r, lv)
ga = fadd(1.0, fm(P(3), g1), fm(P(4), g2), fm(P(0), g3), fm(P(0), g4))
r = mulf(r, ga)
tl = fadd(1.0, fm(P(7), wTl), fm(P(1), aTl), fm(P(2), smTl), fm(P(0), tTl))
r = mulf(r, tl)
def affect(p, v): return add(D(1), div(mul(N(p), v), D(100)))
r = mul(r, affect(P(30), totalAttack))
r = mul(r, affect(P(40), N(A_attack)))
r = mul(r, affect(P(15), N(B_hp)))
r = mulf(r, fadd(fm(P(5), 8 - rarity), 1.0))
r = mulf(r, fadd(fm(P(12), Gbase), 1.0))
noUnit = mul(r, D(1))  # stage damage rate 1
withUnit = mul(mulf(r, 1.5), D(1))
print('attack rate', noUnit, 'with unit', withUnit)
c = mul(noUnit, M(20)); c = mul(c, M(10))
c = mulf(c, fadd(fm(P(0), 0), 1.0)); c = mulf(c, fadd(fm(P(8), Gbase), 1.0))
print('guardian attack rate', mul(c, M(50)))
h = N(B_rate); h = mul(h, heart); h = mulf(h, 1.0); h = mulf(h, 1.0); h = mul(h, D(1)); h = mul(h, D(1)); h = mulf(h, 1.0); h = mul(h, M(30))
print('hp rate', h, 'recovery', mul(h, M(40)))
a = T(D(2278)); as_ = T(D('1.5'))
cr = f32(f32(float(D('50.1'))) / f32(100)); ca = T(D('1.75'))
sr = f32(f32(float(D('10.01'))) / f32(100)); sa = T(D('2.2'))
na = T(D('1.76000005')); bd = T(D('1.20000004')); sd = T(D('1.94999992')); sc = T(D('0.800000011'))
t = mulf(a, cr); t = mul(t, add(ca, D(-1))); e = add(a, t)
u = mulf(a, sr); u = mul(u, add(sa, D(-1))); e = add(e, u)
f = mul(e, as_); f = mul(f, na); g = mul(e, sd); g = div(g, sc); S = add(f, g)
S = mul(S, bd)
import math
print('combat point', S, math.floor(S))
# the normal stats as the model gives them
print('na', mul(M(60), M(10)), 'bd', N(R(20)), 'sd', mulf(M(30), fadd(fm(P(5), 10.0), 1.0)), 'sc', mulf(M(-20), 1.0))

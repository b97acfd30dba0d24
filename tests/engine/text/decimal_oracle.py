#!/usr/bin/env python3
# Expected results for the Decimal tests, computed with exact integers and Python's decimal module.
#
# The rules mirror the cash decimal our saves and labels have always used:
# - a value is (sign, mantissa < 2^96, scale 0..28), value = mantissa / 10^scale;
# - + and - are exact at the larger scale; * is exact at the sum of the scales. A result past 96
#   bits or 28 decimals drops the fewest trailing digits that make it fit, rounded half to even on the
#   exact value; if even the whole part does not fit, it overflows;
# - two mantissas below 2^32 multiplied at a scale past 47 give plain 0, and a product with a zero
#   operand of 2^32 or more gives plain 0 (scale 0); other underflows give 0 at scale 28;
# - / keeps an exact quotient at the natural scale (dividend scale - divisor scale, raised to 0);
#   otherwise it carries as many digits as fit 96 bits (at most 28 decimals), rounds half to even
#   and drops trailing zeros;
# - % is the remainder of the truncated quotient at the larger scale with the dividend's sign, except
#   that a dividend smaller in magnitude than the divisor (or zero) comes back unchanged;
# - parsing keeps the written decimals up to 28 and as many digits as fit, rounded half to even;
# - double -> decimal rounds to 15 significant digits in double arithmetic, float -> decimal to 7.
# Output: one case per line, tokens separated by single spaces.
import decimal
import math
import random
import struct
import sys

MAX = 2 ** 96
MAXSCALE = 28
random.seed(int(sys.argv[1]) if len(sys.argv) > 1 else 20240611)


class Overflow(Exception):
    pass


def text(v):
    neg, m, s = v
    d = str(m)
    if s > 0:
        d = d.rjust(s + 1, "0")
        d = d[:-s] + "." + d[-s:]
    return ("-" if neg and m != 0 else "") + d


def rhe(n, d):
    q, r = divmod(n, d)
    if 2 * r > d or (2 * r == d and q & 1):
        q += 1
    return q


def reduce(m, s, kmin=0):
    k = kmin
    while m // 10 ** k >= MAX:
        k += 1
    if k > s:
        raise Overflow
    if k == 0:
        return m, s
    q = rhe(m, 10 ** k)
    if q >= MAX:
        k += 1
        if k > s:
            raise Overflow
        q = rhe(m, 10 ** k)
    return q, s - k


def signed(v, s):
    neg, m, sv = v
    return (-1 if neg else 1) * m * 10 ** (s - sv)


def add(a, b):
    s = max(a[2], b[2])
    t = signed(a, s) + signed(b, s)
    m, sc = reduce(abs(t), s)
    return (t < 0, m, sc)


def sub(a, b):
    return add(a, (not b[0], b[1], b[2]))


def mul(a, b):
    na, ma, sa = a
    nb, mb, sb = b
    s = sa + sb
    neg = na != nb
    if ma < 2 ** 32 and mb < 2 ** 32:
        p = ma * mb
        if s <= MAXSCALE:
            return (neg, p, s)
        if s > MAXSCALE + 19:
            return (False, 0, 0)
        return (neg, rhe(p, 10 ** (s - MAXSCALE)), MAXSCALE)
    if ma == 0 or mb == 0:
        return (False, 0, 0)
    p = ma * mb
    if p < MAX and s <= MAXSCALE:
        return (neg, p, s)
    m, sc = reduce(p, s, max(0, s - MAXSCALE))
    return (neg, m, sc)


def div(a, b):
    na, ma, sa = a
    nb, mb, sb = b
    if mb == 0:
        return "DIVZERO"
    neg = na != nb
    s0 = sa - sb
    q, r = divmod(ma, mb)
    if r == 0:
        if s0 < 0:
            q *= 10 ** (-s0)
            if q >= MAX:
                raise Overflow
            s0 = 0
        return (neg, q, s0)

    def frac(S):  # ma / mb * 10^(S - s0) as num/den
        e = S - s0
        if e >= 0:
            return ma * 10 ** e, mb
        return ma, mb * 10 ** (-e)

    S = MAXSCALE
    while True:
        num, den = frac(S)
        if num // den < MAX:
            break
        S -= 1
    if S < 0:
        raise Overflow
    num, den = frac(S)
    q = rhe(num, den)
    if q >= MAX:
        S -= 1
        if S < 0:
            raise Overflow
        num, den = frac(S)
        q = rhe(num, den)
    while S > 0 and q % 10 == 0:
        q //= 10
        S -= 1
    return (neg, q, S)


def mod(a, b):
    na, ma, sa = a
    nb, mb, sb = b
    if mb == 0:
        return "DIVZERO"
    if ma == 0:
        return a
    s = max(sa, sb)
    va = ma * 10 ** (s - sa)
    vb = mb * 10 ** (s - sb)
    if va == vb:
        return (na, 0, s)
    if va < vb:
        return a
    return (na, va % vb, s)


MODES = ["ToEven", "AwayFromZero", "ToZero", "ToNegativeInfinity", "ToPositiveInfinity"]


def round_dec(a, decimals, mode):
    na, ma, sa = a
    if sa <= decimals:
        return a
    p = 10 ** (sa - decimals)
    q, r = divmod(ma, p)
    half = p // 2
    up = {
        "ToEven": r > half or (r == half and q & 1),
        "AwayFromZero": r >= half,
        "ToZero": False,
        "ToNegativeInfinity": na and r != 0,
        "ToPositiveInfinity": (not na) and r != 0,
    }[mode]
    return (na, q + (1 if up else 0), decimals)


def compare(a, b):
    s = max(a[2], b[2])
    x, y = signed(a, s), signed(b, s)
    return (x > y) - (x < y)


def parse(txt):
    t = txt.strip()
    neg = False
    if t[:1] in "+-":
        neg = t[0] == "-"
        t = t[1:]
    whole, _, fraction = t.partition(".")
    nf = len(fraction)
    n = int((whole + fraction) or "0")
    if n == 0:
        return (neg, 0, min(nf, MAXSCALE))
    S = min(MAXSCALE, nf)
    while S >= 0 and (n * 10 ** S) // 10 ** nf >= MAX:
        S -= 1
    if S < 0:
        raise Overflow
    q = rhe(n * 10 ** S, 10 ** nf)
    if q >= MAX:
        S -= 1
        if S < 0:
            raise Overflow
        q = rhe(n * 10 ** S, 10 ** nf)
    return (neg, q, S)


def to_double(v):
    neg, m, s = v
    d = (float(m & (2 ** 64 - 1)) + float(m >> 64) * 1.8446744073709552e19) / float("1e%d" % s)
    return -d if neg else d


DOUBLE_POW10 = [float("1e%d" % i) for i in range(29)]


def from_binary(x, single):
    if single:
        bits = struct.unpack("<I", struct.pack("<f", x))[0]
        exp = ((bits >> 23) & 0xFF) - 126
        neg = (bits >> 31) != 0
        digits, big, small, strip = 6, 1e7, 1e6, 6
    else:
        bits = struct.unpack("<Q", struct.pack("<d", x))[0]
        exp = ((bits >> 52) & 0x7FF) - 1022
        neg = (bits >> 63) != 0
        digits, big, small, strip = 14, 1e15, 1e14, 14
    if exp < -94:
        return (False, 0, 0)
    if exp > 96:
        raise Overflow
    dbl = abs(x)
    power = digits - ((exp * 19728) >> 16)
    if power >= 0:
        power = min(power, MAXSCALE)
        dbl *= DOUBLE_POW10[power]
    elif power != -1 or dbl >= big:
        dbl /= DOUBLE_POW10[-power]
    else:
        power = 0
    if dbl < small and power < MAXSCALE:
        dbl *= 10
        power += 1
    mant = round(dbl)
    if mant == 0:
        return (False, 0, 0)
    if power < 0:
        m = mant * 10 ** (-power)
        if m >= MAX:
            raise Overflow
        return (neg, m, 0)
    lmax = min(power, strip)
    while lmax > 0 and mant % 10 == 0:
        mant //= 10
        power -= 1
        lmax -= 1
    return (neg, mant, power)


def rand_dec():
    r = random.random()
    if r < 0.3:
        m = random.randrange(0, 10 ** random.randint(1, 12))
        s = random.randint(0, 4)
    elif r < 0.55:
        m = random.getrandbits(random.randint(1, 96))
        s = random.randint(0, MAXSCALE)
    elif r < 0.75:
        m = random.randrange(0, MAX)
        s = random.randint(0, MAXSCALE)
    elif r < 0.88:
        m = random.choice([0, 1, 5, 10 ** random.randint(0, 28), MAX - 1, MAX - random.randint(1, 1000),
                           2 ** 64, 2 ** 64 - 1, 2 ** 32, 2 ** 32 - 1, 5 * 10 ** random.randint(0, 27)])
        m = min(m, MAX - 1)
        s = random.randint(0, MAXSCALE)
    else:
        m = random.randrange(0, 2 ** 32)
        s = random.randint(0, MAXSCALE)
    return (random.random() < 0.5, m, s)


def show(f):
    try:
        v = f()
    except Overflow:
        return "OVERFLOW"
    return v if isinstance(v, str) else text(v)


# The integer model above is checked against the decimal module: every rounded result must be the
# exact result quantized half to even at the result's scale, and every overflow must really be
# past 96 bits at scale 0.
EXACT = decimal.Context(prec=400, rounding=decimal.ROUND_HALF_EVEN, Emax=10 ** 6, Emin=-10 ** 6)


def checked(op, a, b):
    fn = {"ADD": add, "SUB": sub, "MUL": mul, "DIV": div}[op]
    x, y = decimal.Decimal(text(a)), decimal.Decimal(text(b))
    try:
        v = fn(a, b)
    except Overflow:
        exact = {"ADD": EXACT.add, "SUB": EXACT.subtract, "MUL": EXACT.multiply, "DIV": EXACT.divide}[op](x, y)
        assert abs(exact.quantize(decimal.Decimal(1), context=EXACT)) >= MAX, (op, a, b)
        return "OVERFLOW"
    if isinstance(v, str):
        return v
    exact = {"ADD": EXACT.add, "SUB": EXACT.subtract, "MUL": EXACT.multiply, "DIV": EXACT.divide}[op](x, y)
    want = exact.quantize(decimal.Decimal(1).scaleb(-v[2]), context=EXACT)
    assert decimal.Decimal(text(v)) == want, (op, a, b, text(v), want)
    assert v[1] < MAX and 0 <= v[2] <= MAXSCALE
    return text(v)


out = []
N = 3000
for op in ("ADD", "SUB", "MUL", "DIV"):
    for _ in range(N):
        a, b = rand_dec(), rand_dec()
        out.append("%s %s %s %s" % (op, text(a), text(b), checked(op, a, b)))
# Quotients that come out exact, and divisors that repeat.
for _ in range(800):
    b = (random.random() < 0.5, random.randrange(1, 10 ** random.randint(1, 8)), random.randint(0, 10))
    c = (random.random() < 0.5, random.randrange(0, 10 ** random.randint(1, 10)), random.randint(0, 10))
    a = mul(b, c)
    out.append("DIV %s %s %s" % (text(a), text(b), checked("DIV", a, b)))
for d in (3, 7, 9, 11, 13, 17, 30, 70, 3000):
    for _ in range(30):
        a = rand_dec()
        b = (False, d, random.randint(0, 3))
        out.append("DIV %s %s %s" % (text(a), text(b), checked("DIV", a, b)))
for _ in range(2000):
    a, b = rand_dec(), rand_dec()
    if random.random() < 0.3:
        b = (random.random() < 0.5, random.randrange(1, 10 ** 6), random.randint(0, 6))
    out.append("MOD %s %s %s" % (text(a), text(b), show(lambda: mod(a, b))))
for _ in range(2500):
    a = rand_dec()
    decimals = random.randint(0, MAXSCALE)
    if random.random() < 0.3:  # exact halves at the place rounded to
        sc = random.randint(1, MAXSCALE)
        a = (random.random() < 0.5, random.randrange(0, 10 ** min(sc + 4, 27)) * 10 + 5, sc)
        decimals = sc - 1
    mode = random.choice(MODES)
    out.append("ROUND %s %d %s %s" % (text(a), decimals, mode, text(round_dec(a, decimals, mode))))
for _ in range(1500):
    a, b = rand_dec(), rand_dec()
    if random.random() < 0.3:  # the same value at another scale
        d = random.randint(0, MAXSCALE - a[2])
        b = (a[0] if random.random() < 0.8 else not a[0], a[1] * 10 ** d, a[2] + d)
        if b[1] >= MAX:
            b = a
    out.append("CMP %s %s %d" % (text(a), text(b), compare(a, b)))
for _ in range(2000):
    a = rand_dec()
    out.append("PARSE %s %s" % (text(a), text(a)))
for _ in range(1500):
    whole = "".join(random.choice("0123456789") for _ in range(random.randint(0, 31)))
    fraction = "".join(random.choice("0123456789") for _ in range(random.randint(0, 40)))
    if random.random() < 0.2:
        fraction = "0" * random.randint(20, 35) + fraction[:5]
    if random.random() < 0.1:
        fraction = fraction[:random.randint(0, 30)] + "5" + "0" * random.randint(0, 5)
    if not whole and not fraction:
        whole = "0"
    t = ("-" if random.random() < 0.3 else "") + whole + ("." + fraction if fraction or random.random() < 0.1 else "")
    out.append("PARSE %s %s" % (t, show(lambda: parse(t))))
for _ in range(1500):
    a = rand_dec()
    out.append("TODOUBLE %s %s" % (text(a), to_double(a).hex()))


def rand_double():
    r = random.random()
    if r < 0.3:
        return random.uniform(-1, 1) * 10 ** random.randint(-30, 30)
    if r < 0.5:
        return random.randrange(-10 ** 7, 10 ** 7) / 10 ** random.randint(0, 6)
    if r < 0.7:
        return struct.unpack("<d", struct.pack("<Q", random.getrandbits(64)))[0]
    if r < 0.85:
        return random.randrange(1, 2 ** 53) * 2.0 ** random.randint(-120, 60)
    return random.choice([0.1, 0.2, 0.3, 1 / 3, 2 / 3, 1e15, 1e16, 999999999999999.4, 999999999999999.5,
                          0.5, 2.5, 1e-28, 5e-29, 7.9e28, 7.93e28, 123456789.123456789])


for single in (False, True):
    for _ in range(2000 if not single else 1000):
        x = rand_double()
        if single:
            try:
                x = struct.unpack("<f", struct.pack("<f", x))[0]
            except OverflowError:
                continue
        if math.isnan(x) or math.isinf(x):
            continue
        out.append("%s %s %s" % ("FROMFLOAT" if single else "FROMDOUBLE", x.hex(),
                                 show(lambda: from_binary(x, single))))

# "F<p>" of a double from its exact value with halves away from zero, invariant culture.
D = decimal.Decimal
decimal.getcontext().prec = 2000
for _ in range(2500):
    r = random.random()
    if r < 0.35:
        # Exact ties at p decimals are the odd multiples of 2^-(p+1).
        p = random.randint(0, 9)
        x = math.ldexp(random.randrange(0, 2 ** 40) * 2 + 1, -(p + 1))
    elif r < 0.5:
        p = random.randint(0, 9)
        x = math.ldexp(random.randrange(0, 2 ** 40) * 2 + 1, -random.randint(1, 14))
    else:
        x = rand_double()
        p = random.randint(0, 20)
    if math.isnan(x) or math.isinf(x) or abs(x) > 1e30:
        continue
    if random.random() < 0.5:
        x = -x
    q = D(x).quantize(D(1).scaleb(-p), rounding=decimal.ROUND_HALF_UP)
    sign = "-" if math.copysign(1, x) < 0 else ""
    out.append("FMTF %s %d %s%s" % (x.hex(), p, sign, format(abs(q), "f")))

# "N<p>" of a decimal: halves away from zero, ',' groups, no sign on a zero result.
for _ in range(1500):
    a = rand_dec()
    p = random.randint(0, 6)
    v = D(text(a))
    q = v.quantize(D(1).scaleb(-p), rounding=decimal.ROUND_HALF_UP)
    body = "{:,.{}f}".format(abs(q), p)
    sign = "-" if q < 0 else ""
    out.append("FMTN %s %d %s%s" % (text(a), p, sign, body))

sys.stdout.write("\n".join(out) + "\n")

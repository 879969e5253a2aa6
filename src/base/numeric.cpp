/*
 * Rounding, truncation, clamping and comparison helpers for doubles, 64-bit integers and the fixed
 * four-decimal Currency, plus the "(A/B/C)" count suffix of captions. All rounding goes through
 * roundEven. Every conversion to int or qint64 passes through checkedInt or checkedInt64, which
 * throw RangeError rather than convert an out-of-range value. The caption functions build and
 * parse one format: AnzahlText writes it, CaptionWithoutAnzahl strips it, and AnzahlFromCaption
 * and Anzahl2FromCaption read the first and second counts back, giving kAnzahlAbsent for a missing
 * count.
 */
#include "numeric.h"

#include "codec1252.h"
#include "log.h"
#include "rangeerror.h"
#include "stringlib.h"

#include <cmath>
#include <limits>
#include <utility>

namespace frigano {

namespace {

// Halves go to the even neighbour. Written out rather than left to std::nearbyint so the
// result does not depend on the floating-point rounding mode. The sign of a zero result
// follows x, as nearbyint's does.
template<class T>
T roundEven(T x)
{
    if (!std::isfinite(x)) {
        return x;
    }
    // std::round moves halves away from zero. A true half is redone as twice the rounded half: 2.5
    // gives round(1.25) × 2 = 2, and -3.5 gives round(-1.75) × 2 = -4.
    T r = std::round(x);
    // x - trunc(x) is exact (Sterbenz), so a true half is recognised; x / 2 is exact too.
    if (std::fabs(x - std::trunc(x)) == T(0.5)) {
        r = T(2) * std::round(x / T(2));
    }
    // Example: -0.4 rounds to zero and keeps its minus sign.
    return std::copysign(r, x);
}

[[noreturn]] void throwRange()
{
    throw RangeError(QStringLiteral("Fehler bei Bereichsprüfung"));
}

int checkedInt(double r)
{
    // Both bounds are exact in a double.
    if (!(r >= double(std::numeric_limits<int>::min())
          && r <= double(std::numeric_limits<int>::max()))) {
        throwRange();
    }
    return static_cast<int>(r);
}

qint64 checkedInt64(double r)
{
    // 2^63 is exact in a double; every double below it fits.
    constexpr double kTwo63 = 9223372036854775808.0;
    // -2^63 itself is allowed; 2^63 is not.
    if (!(r >= -kTwo63 && r < kTwo63)) {
        throwRange();
    }
    return static_cast<qint64>(r);
}

int countToInt(qint64 v)
{
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        throwRange();
    }
    return static_cast<int>(v);
}

QString countPart(int v)
{
    if (v == kAnzahlAbsent) {
        return QString();
    }
    // Zero shows as "-", so B = 0 gives "/-".
    return QLatin1Char('/') + (v == 0 ? QStringLiteral("-") : IntToStrGrouped(true, v));
}

int countFromText(const QString &s)
{
    // Reverses AnzahlText's markers: "?" and "-" map back to kAnzahlUnbekannt and 0, and any other
    // text must parse as a number within int range.
    if (s == QLatin1String("?")) {
        return kAnzahlUnbekannt;
    }
    if (s == QLatin1String("-")) {
        return 0;
    }
    return countToInt(myStrToInt64Ex(s, false));
}

} // namespace

double roundHalfEven(double x)
{
    return roundEven(x);
}

double truncTowardZero(double x)
{
    return std::trunc(x);
}

int roundToInt(double x)
{
    return checkedInt(roundEven(x));
}

qint64 roundToInt64(double x)
{
    return checkedInt64(roundEven(x));
}

int truncToInt(double x)
{
    return checkedInt(std::trunc(x));
}

qint64 truncToInt64(double x)
{
    return checkedInt64(std::trunc(x));
}

bool nearlyEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

qint64 MinInt64(qint64 A, qint64 B)
{
    return B < A ? B : A;
}

qint64 MaxInt64(qint64 A, qint64 B)
{
    return A > B ? A : B;
}

qint64 MinInt64Of3(qint64 A, qint64 B, qint64 C)
{
    return MinInt64(MinInt64(A, B), C);
}

qint64 MaxInt64Of3(qint64 A, qint64 B, qint64 C)
{
    return MaxInt64(MaxInt64(A, B), C);
}

qint64 MaxInt64Of4(qint64 A, qint64 B, qint64 C, qint64 D)
{
    return MaxInt64(MaxInt64Of3(A, B, C), D);
}

double MinDouble(double A, double B)
{
    // If either value is NaN, the comparison fails and A is returned.
    return B < A ? B : A;
}

double MaxDouble(double A, double B)
{
    // If either value is NaN, the comparison fails and B is returned.
    return A > B ? A : B;
}

double MaxDoubleOf3(double A, double B, double C)
{
    return MaxDouble(MaxDouble(A, B), C);
}

bool RaiseToInt(int &V, int Lo)
{
    if (V < Lo) {
        V = Lo;
        return true;
    }
    return false;
}

bool RaiseToDouble(double &V, double Lo)
{
    if (V < Lo) {
        V = Lo;
        return true;
    }
    return false;
}

void LowerToDouble(double &V, double Hi)
{
    if (V > Hi) {
        V = Hi;
    }
}

void SwapInt(int &A, int &B)
{
    std::swap(A, B);
}

void SwapInt2(int &A, int &B)
{
    std::swap(A, B);
}

void SwapDouble(double &A, double &B)
{
    std::swap(A, B);
}

void AddInt64ToDouble(double &D, qint64 X)
{
    D += static_cast<double>(X);
}

void AddToDouble(double &D, double X)
{
    D += X;
}

bool IsInRange(int V, int Lo, int Hi)
{
    return Lo <= V && V <= Hi;
}

bool RangesOverlap(qint64 A1, qint64 A2, qint64 B1, qint64 B2)
{
    // Ends are inclusive: 1..3 and 3..5 overlap, while 1..3 and 4..5 do not.
    return A2 >= B1 && B2 >= A1;
}

bool PointInRect(int X, int Y, const QRect &Rect)
{
    // Compared against x + width so an empty or inverted rectangle holds no point.
    return X >= Rect.x() && X < Rect.x() + Rect.width() && Y >= Rect.y()
           && Y < Rect.y() + Rect.height();
}

QRect ShrinkOrMoveRect(const QRect &Rect, int N, bool Move)
{
    // Move shifts the rectangle by N on both axes; otherwise each edge moves N inward, so a
    // negative N grows the rectangle.
    if (Move) {
        return Rect.translated(N, N);
    }
    return Rect.adjusted(N, N, -N, -N);
}

int SignNonZero(qint64 V)
{
    // Zero counts as positive.
    return V < 0 ? -1 : 1;
}

double RoundDecimals(int N, double X)
{
    if (!std::isfinite(X) || X == 0.0) {
        return X;
    }
    const qint64 steps = N < 0 ? -qint64(N) : qint64(N);
    long double scale = 1.0L;
    // The loop ends early once the scale is infinite; the branches below then return X or a signed
    // zero.
    for (qint64 i = 0; i < steps && std::isfinite(scale); ++i) {
        scale *= 10.0L;
    }
    if (N >= 0) {
        // Extended precision keeps the binary error of X visible: 0.135 × 100 lies just
        // above 13.5 and rounds up, 0.125 × 100 is exactly 12.5 and rounds to even.
        const long double scaled = static_cast<long double>(X) * scale;
        // From 2^63 on the scaled value has no fraction left to round.
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775808.0L) {
            return X;
        }
        return static_cast<double>(roundEven(scaled) / scale);
    }
    // Negative N rounds to tens, hundreds and so on: N = -2 and X = 1250 give 12.5, which rounds
    // to 12 and times 100 gives 1200. A scale too large for long double leaves only a zero with
    // X's sign.
    if (!std::isfinite(scale)) {
        return std::copysign(0.0, X);
    }
    return static_cast<double>(roundEven(static_cast<long double>(X) / scale) * scale);
}

Currency RoundDecimalsCurr(int N, Currency V)
{
    // The raw value carries four decimals; rounding to fewer divides it by 10^(4 - N).
    if (N >= 4) {
        return V;
    }
    const qint64 shift = 4 - qint64(N);
    // From 10^20 on every raw value (below 10^19 in magnitude) rounds to 0.
    if (shift >= 20) {
        return Currency::fromRaw(0);
    }
    // __int128 holds 10^19 and the product q × divisor, which can pass the qint64 range before the
    // check below.
    __int128 divisor = 1;
    for (qint64 i = 0; i < shift; ++i) {
        divisor *= 10;
    }
    const __int128 raw = V.raw;
    __int128 q = raw / divisor;
    const __int128 rest = raw % divisor;
    const __int128 twiceRest = rest < 0 ? -2 * rest : 2 * rest;
    // Half-even on the raw value: with N = 2, raw 12345 (1.2345) gives q 123 and rest 45, so
    // 12300. Raw 12350 is an exact half with odd q and becomes 12400. Division truncates toward
    // zero, so a negative raw is moved down: -12350 gives -12400.
    if (twiceRest > divisor || (twiceRest == divisor && q % 2 != 0)) {
        q += raw < 0 ? -1 : 1;
    }
    const __int128 result = q * divisor;
    // Rounding up near the qint64 limit can leave its range, for example with the largest raw
    // value and N = 0.
    if (result < std::numeric_limits<qint64>::min() || result > std::numeric_limits<qint64>::max()) {
        throwRange();
    }
    return Currency::fromRaw(static_cast<qint64>(result));
}

QString AnzahlText(int A, int B, int C)
{
    if (A == kAnzahlAbsent) {
        return QString();
    }
    QString first;
    // Negative values other than kAnzahlUnbekannt leave the first part empty. Example: A = 5, B =
    // 0 and C = kAnzahlAbsent give "(5/-)".
    if (A > 0) {
        first = IntToStrGrouped(true, A);
    } else if (A == 0) {
        first = QStringLiteral("-");
    } else if (A == kAnzahlUnbekannt) {
        first = QStringLiteral("?");
    }
    return QLatin1Char('(') + first + countPart(B) + countPart(C) + QLatin1Char(')');
}

QString CaptionWithAnzahl(const QString &Caption, int A, int B, int C)
{
    // An existing count is removed first, so calling this again replaces the count rather than
    // appending a second one.
    QString result = CaptionWithoutAnzahl(Caption);
    if (A != kAnzahlAbsent) {
        result += QLatin1Char(' ') + AnzahlText(A, B, C);
    }
    return result;
}

QString CaptionWithoutAnzahl(const QString &Caption)
{
    QString s = viaAnsi(Caption);
    const int open = LastPosW(QStringLiteral("("), s);
    if (open > 0) {
        s = StrLeft(s, open - 1);
    }
    return myTrimW(s);
}

int AnzahlFromCaption(const QString &Caption)
{
    QString s = Caption;
    const int open = LastPosW(QStringLiteral("("), s);
    if (open > 0) {
        s = StrFrom(s, open + 1);
    }
    const int close = myPosW(QStringLiteral(")"), s);
    if (close < 0) {
        return kAnzahlAbsent;
    }
    s = StrLeft(s, close - 1);
    const int slash = myPosW(QStringLiteral("/"), s);
    if (slash > 0) {
        s = StrLeft(s, slash - 1);
    }
    return countFromText(myTrim(s));
}

int Anzahl2FromCaption(const QString &Caption)
{
    const int open = LastPosW(QStringLiteral("("), Caption);
    if (open == 0) {
        return kAnzahlAbsent;
    }
    QString s = StrFrom(Caption, open + 1);
    const int slash = myPosW(QStringLiteral("/"), s);
    if (slash < 0) {
        return kAnzahlAbsent;
    }
    s = StrFrom(s, slash + 1);
    // Without a closing ")" there is no second count.
    const int close = myPosW(QStringLiteral(")"), s);
    s = close > 0 ? StrLeft(s, close - 1) : QString();
    // An empty text between the slash and ")" counts as absent too.
    if (s.isEmpty()) {
        return kAnzahlAbsent;
    }
    return countFromText(s);
}

int storedInt32(qint64 stored, int fallback, const QString &where)
{
    // A stored value outside int range is logged together with where and replaced by fallback,
    // instead of throwing like the conversions above.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
        Log(where + QStringLiteral(" außerhalb 32 Bit: ") + myIntToStr(stored), 0);
        return fallback;
    }
    return int(stored);
}

} // namespace frigano

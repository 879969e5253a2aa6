#pragma once

#include "numformat.h"

#include <QRect>
#include <QString>
#include <QtGlobal>

namespace frigano {

// Shared rounding and conversion helpers. Rounding is half-to-even, truncation cuts toward
// zero; NaN and infinities come back unchanged.
double roundHalfEven(double x);
double truncTowardZero(double x);

// Double to integer, rounded half-to-even or cut toward zero. NaN, infinities and results
// outside the target type raise RangeError.
int roundToInt(double x);
qint64 roundToInt64(double x);
int truncToInt(double x);
qint64 truncToInt64(double x);

// A number read from a file into 32 bits: stored when it fits, else fallback and the log
// line where + " außerhalb 32 Bit: " + stored (a damaged file goes on with the default).
int storedInt32(qint64 stored, int fallback, const QString &where);

// True when |a - b| <= tolerance (tolerance >= 0, in the unit of a and b); false for NaN.
bool nearlyEqual(double a, double b, double tolerance);

qint64 MinInt64(qint64 A, qint64 B);
qint64 MaxInt64(qint64 A, qint64 B);
qint64 MinInt64Of3(qint64 A, qint64 B, qint64 C);
qint64 MaxInt64Of3(qint64 A, qint64 B, qint64 C);
qint64 MaxInt64Of4(qint64 A, qint64 B, qint64 C, qint64 D);
// The smaller value; A when both are equal.
double MinDouble(double A, double B);
// The larger value; B when both are equal.
double MaxDouble(double A, double B);
double MaxDoubleOf3(double A, double B, double C);

// V := Lo when V < Lo; true when V was raised.
bool RaiseToInt(int &V, int Lo);
bool RaiseToDouble(double &V, double Lo);
// V := Hi when V > Hi.
void LowerToDouble(double &V, double Hi);

void SwapInt(int &A, int &B);
void SwapInt2(int &A, int &B);
void SwapDouble(double &A, double &B);

// D := D + X.
void AddInt64ToDouble(double &D, qint64 X);
void AddToDouble(double &D, double X);

// Lo <= V <= Hi.
bool IsInRange(int V, int Lo, int Hi);
// The closed ranges [A1, A2] and [B1, B2] share at least one value (A2 >= B1 and B2 >= A1).
bool RangesOverlap(qint64 A1, qint64 A2, qint64 B1, qint64 B2);
// The point lies in the rectangle; its right and bottom edges (x + width, y + height) are
// outside.
bool PointInRect(int X, int Y, const QRect &Rect);
// Move = false: the rectangle shrunk by N pixels on every side (grown for negative N).
// Move = true: the rectangle moved right and down by N pixels.
QRect ShrinkOrMoveRect(const QRect &Rect, int N, bool Move);
// -1 for a negative V, else 1 (also for 0).
int SignNonZero(qint64 V);

// X rounded to N decimals, halves to even on X × 10^N in extended precision; a negative N
// rounds to tens, hundreds ... NaN and infinities come back unchanged.
double RoundDecimals(int N, double X);
// V rounded to N decimals, halves to even; N >= 4 leaves V unchanged. A result outside the
// currency range raises RangeError.
Currency RoundDecimalsCurr(int N, Currency V);

// A counter of the caption suffix "(A/B/C)" with this value is absent.
constexpr int kAnzahlAbsent = -1000;
// A count that is not yet known; written as "?" (first counter only).
constexpr int kAnzahlUnbekannt = -2;

// The counter suffix "(A/B/C)": empty when A is absent; a count of 0 is "-", A = -2 is "?",
// other negative A give an empty part; counts are grouped with the locale's separator.
// An absent B or C leaves its "/" part out.
QString AnzahlText(int A, int B, int C);
// CaptionWithoutAnzahl(Caption), then " " + AnzahlText(A, B, C) unless A is absent.
QString CaptionWithAnzahl(const QString &Caption,
                          int A,
                          int B = kAnzahlAbsent,
                          int C = kAnzahlAbsent);
// Via 8-bit: the caption before its last "(" (all of it when there is none), without the
// blanks at both ends.
QString CaptionWithoutAnzahl(const QString &Caption);
// The first count of the suffix: -1000 when no ")" follows the last "(", -2 for "?", 0 for
// "-", -1 for a text that is no number. A count outside int raises RangeError.
int AnzahlFromCaption(const QString &Caption);
// The second count of the suffix: -1000 when there is no "(", no "/" after it or nothing
// between the "/" and the next ")"; -2 for "?", 0 for "-", -1 for a text that is no number
// (read untrimmed, so a trailing blank makes it -1). A count outside int raises RangeError.
int Anzahl2FromCaption(const QString &Caption);

} // namespace frigano

/*
 * Turns cell texts into sort keys. ListDateKey recognises a fixed set of date and time shapes by
 * their length and by how many separators they hold, reads their parts and folds them into one
 * number through dateTime. Parts come either from fixed character positions in kFixedForms or, for
 * the free-width form, from cutting at the separators. CompareTextAscii orders 8-bit texts,
 * ignoring the case of ASCII letters only.
 */
#include "listsortkeys.h"

#include "base/codec1252.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace frigano {

namespace {

// The forms with fixed positions: length, the number of "." and ":" and "-" they need (-1
// any), then the characters (1-based, inclusive) of year, month, day, hours, minutes and
// seconds ({0, 0}: none).
struct FixedForm
{
    qsizetype length;
    qsizetype dots;
    qsizetype colons;
    qsizetype dashes;
    std::array<std::pair<int, int>, 6> parts;
};

// Tried in order, and the first form whose length and counts all match wins.
constexpr FixedForm kFixedForms[] = {
        {10, 2, -1, -1, {{{7, 10}, {4, 5}, {1, 2}, {0, 0}, {0, 0}, {0, 0}}}},
        {14, 2, 1, -1, {{{7, 8}, {4, 5}, {1, 2}, {10, 11}, {13, 14}, {0, 0}}}},
        {16, 2, 1, -1, {{{7, 10}, {4, 5}, {1, 2}, {12, 13}, {15, 16}, {0, 0}}}},
        {19, -1, 2, 2, {{{1, 4}, {6, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 19}}}},
        {20, 2, 2, -1, {{{7, 10}, {4, 5}, {1, 2}, {13, 14}, {16, 17}, {19, 20}}}},
};

double dateTime(qint64 Y, qint64 M, qint64 D, qint64 H, qint64 N, qint64 S)
{
    // Example: parts 1, 2, 3, 12, 30, 0 give 10203 + 0.5 + 30/1440 ≈ 10203.5208.
    return double(Y) * 10000.0 + double(M) * 100.0 + double(D) + double(H) / 24.0
           + double(N) / 1440.0 + double(S) / 86400.0;
}

bool fits32(qint64 Value)
{
    return Value >= std::numeric_limits<qint32>::min()
           && Value <= std::numeric_limits<qint32>::max();
}

// "d.m.y h:n:s" with parts of any width, cut at the separators.
double cutForm(const QString &Text)
{
    QString rest = Text;
    // Day and month are cut at the next "." and the year at the next blank; the trimmed rest holds
    // the time, cut at ":".
    const qint64 d = myStrToInt64(CutToken(rest, QStringLiteral(".")));
    const qint64 m = myStrToInt64(CutToken(rest, QStringLiteral(".")));
    const qint64 y = myStrToInt64(CutToken(rest, QStringLiteral(" ")));
    rest = myTrim(rest);
    const qint64 h = myStrToInt64(CutToken(rest, QStringLiteral(":")));
    const qint64 n = myStrToInt64(CutToken(rest, QStringLiteral(":")));
    const qint64 s = myStrToInt64(rest);
    // A part beyond 32 bits is as unreadable as any other foreign date.
    for (const qint64 part : {d, m, y, h, n, s}) {
        if (!fits32(part)) {
            return 0;
        }
    }
    return dateTime(y, m, d, h, n, s);
}

} // namespace

double ListDateKey(const QString &Text)
{
    // Lengths and positions below are counted on the text after the 8-bit round trip.
    const QString text = viaAnsi(Text);
    const qsizetype dots = text.count(u'.');
    const qsizetype colons = text.count(u':');
    const qsizetype dashes = text.count(u'-');
    // Range is 1-based and inclusive, as in kFixedForms; {0, 0} yields 0, so a form without
    // seconds adds nothing for them.
    const auto part = [&text](std::pair<int, int> Range) -> qint64 {
        if (Range.first == 0) {
            return 0;
        }
        return myStrToInt64(text.mid(Range.first - 1, Range.second - Range.first + 1));
    };
    if (text.size() == 5 && text.at(2) == u':') {
        return dateTime(0, 0, 0, part({1, 2}), part({4, 5}), 0);
    }
    if (text.size() == 19 && colons == 2 && dots == 2) {
        return cutForm(text);
    }
    const auto fits = [](qsizetype Wanted, qsizetype Count) {
        return Wanted < 0 || Wanted == Count;
    };
    for (const FixedForm &form : kFixedForms) {
        if (text.size() == form.length && fits(form.dots, dots) && fits(form.colons, colons)
            && fits(form.dashes, dashes)) {
            const auto &p = form.parts;
            return dateTime(part(p[0]), part(p[1]), part(p[2]), part(p[3]), part(p[4]), part(p[5]));
        }
    }
    // Any other shape, the empty text included, gives 0.
    return 0;
}

int CompareTextAscii(const QByteArray &A, const QByteArray &B)
{
    // Only a to z are lifted, by 32; every other byte compares by its unsigned value.
    const auto upper = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? u - 32 : int(u);
    };
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype k = 0; k < n; ++k) {
        const int d = upper(A.at(k)) - upper(B.at(k));
        if (d != 0) {
            return d;
        }
    }
    // Equal up to the shorter length, so the shorter text sorts first: "ab" against "abc" gives
    // -1, and "abc" against "ABD" gives 'C' - 'D' = -1.
    return int(A.size() - B.size());
}

} // namespace frigano

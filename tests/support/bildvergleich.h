#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace frigano::test {

// Ist and Soll alike but for the rounding of premultiplied alpha: the same size and alpha
// everywhere, the same colour where a pixel is opaque or fully transparent, and at most one
// step per colour channel where it is partly transparent. Qt turns premultiplied into
// straight alpha by a routine it picks for the processor, and the routines round halves
// differently. The message names how many pixels differ and the first few.
inline ::testing::AssertionResult gleichBisAufAlphaRundung(const QImage &Ist, const QImage &Soll)
{
    if (Ist.size() != Soll.size()) {
        return ::testing::AssertionFailure()
               << "size " << Ist.width() << " x " << Ist.height() << ", expected " << Soll.width()
               << " x " << Soll.height();
    }
    const QImage ist = Ist.convertToFormat(QImage::Format_ARGB32);
    const QImage soll = Soll.convertToFormat(QImage::Format_ARGB32);
    const auto nah = [](int a, int b) { return std::abs(a - b) <= 1; };
    int anders = 0;
    QString erste;
    for (int y = 0; y < ist.height(); ++y) {
        for (int x = 0; x < ist.width(); ++x) {
            const QRgb i = ist.pixel(x, y);
            const QRgb s = soll.pixel(x, y);
            const int alpha = qAlpha(s);
            const bool gleich = i == s
                                || (qAlpha(i) == alpha && alpha > 0 && alpha < 255
                                    && nah(qRed(i), qRed(s)) && nah(qGreen(i), qGreen(s))
                                    && nah(qBlue(i), qBlue(s)));
            if (!gleich && ++anders <= 5) {
                erste += QStringLiteral(" (%1, %2): #%3 expected #%4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(i, 8, 16, QLatin1Char('0'))
                                 .arg(s, 8, 16, QLatin1Char('0'));
            }
        }
    }
    if (anders > 0) {
        return ::testing::AssertionFailure()
               << anders << " pixels differ beyond the rounding of alpha:" << erste.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace frigano::test

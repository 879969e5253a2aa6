#include "base/codec1252.h"

#include <gtest/gtest.h>

using namespace frigano;

TEST(Codec1252, RoundTripsTheCodePageAndMarksOtherCharacters)
{
    const QString text = QStringLiteral("Wärme € „Zitat“ ß");
    const QByteArray bytes = toAnsi(text);
    EXPECT_EQ(bytes, QByteArray("W\xe4rme \x80 \x84Zitat\x93 \xdf"));
    EXPECT_EQ(fromAnsi(bytes), text);

    EXPECT_EQ(toAnsi(QStringLiteral("a\u03bbb")), QByteArray("a?b"));
    EXPECT_EQ(viaAnsi(QStringLiteral("x\U0001F600y")), QStringLiteral("x?y"));
    EXPECT_EQ(fromAnsi(QByteArray("\x81\x8d", 2)), QStringLiteral("\u0081\u008d"));
}

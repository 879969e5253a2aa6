/*
 * Tests toAnsi, fromAnsi and viaAnsi, which convert between QString and code page 1252 bytes. Each
 * character the code page lacks becomes one "?", including a character outside the 16-bit range.
 * Bytes that have no character in the code page come back as the control character with the same
 * number.
 */
#include "base/codec1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace frigano;

TEST(Codec1252, RoundTripsTheCodePageAndMarksOtherCharacters)
{
    const QString text = QStringLiteral("Wärme € „Zitat“ ß");
    const QByteArray bytes = toAnsi(text);
    EXPECT_EQ(bytes, QByteArray("W\xe4rme \x80 \x84Zitat\x93 \xdf"));
    EXPECT_EQ(fromAnsi(bytes), text);

    EXPECT_EQ(toAnsi(QStringLiteral("a\u03bbb")), QByteArray("a?b"));
    // The emoji is a surrogate pair of two UTF-16 units, yet it yields a single "?".
    EXPECT_EQ(viaAnsi(QStringLiteral("x\U0001F600y")), QStringLiteral("x?y"));
    EXPECT_EQ(fromAnsi(QByteArray("\x81\x8d", 2)), QStringLiteral("\u0081\u008d"));
}

TEST(Codec1252, EveryPositionOfALongTextMapsAsItsCharacter)
{
    // ASCII texts go four and eight characters at a time: each other character at every
    // position, in a text of every length up to 20, maps as it does alone.
    const QString anders[] = {QStringLiteral("\u00e4"),
                              QStringLiteral("\u20ac"),
                              QStringLiteral("\u03bb"),
                              QStringLiteral("\U0001F600"),
                              QStringLiteral("\u0081")};
    for (const QString &a : anders) {
        const QByteArray einzeln = toAnsi(a);
        // Every sample, the emoji included, must map to exactly one byte; otherwise the spliced
        // expectations below would not line up.
        ASSERT_EQ(einzeln.size(), 1);
        for (int laenge = 1; laenge <= 20; ++laenge) {
            for (int stelle = 0; stelle < laenge; ++stelle) {
                SCOPED_TRACE(a.toStdString() + " at " + std::to_string(stelle) + " of "
                             + std::to_string(laenge));
                const QString vorn = QString(stelle, u'a');
                const QString hinten = QString(laenge - stelle - 1, u'Z');
                const QByteArray bytes = toAnsi(vorn + a + hinten);
                EXPECT_EQ(bytes, toAnsi(vorn) + einzeln + toAnsi(hinten));
                // The expected text uses fromAnsi(einzeln) rather than a, because characters
                // turned into "?" do not come back.
                EXPECT_EQ(fromAnsi(bytes), vorn + fromAnsi(einzeln) + hinten);
            }
        }
    }
}

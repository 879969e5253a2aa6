/*
 * Checks that the memo length leaves out line breaks at the end of the text but counts those
 * between characters, and that MemoLengthOk compares this length with a minimum: with a minimum of
 * 10, nine characters fail and ten pass.
 */
#include "controls/edit/logic/memolength.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(MemoLength, TrailingLineBreaksDoNotCount)
{
    const struct
    {
        const char16_t *text;
        int length;
        bool ok; // with FehlerMinLength 10
    } cases[] = {
            {u"123456789", 9, false},
            {u"1234567890", 10, true},
            {u"123456789\r\n\r\n", 9, false},
            {u"123456789\n\n", 9, false},
            {u"1234567890\r\n", 10, true},
            // Line breaks inside count.
            {u"12345\r\n678", 10, true},
            {u"\r\n\r\n", 0, false},
            {u"", 0, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(MemoTextLength(text), c.length);
        EXPECT_EQ(MemoLengthOk(text, 10), c.ok);
    }
    // A null text passes a minimum of 0.
    EXPECT_TRUE(MemoLengthOk(QString(), 0));
}

} // namespace
} // namespace frigano

/*
 * Tests switch parsing on command lines. A switch matches with or without its slash and in any
 * case, but only as a whole word. Its value follows a colon and may be quoted, and a bare switch
 * yields "true". An empty switch name gives the first plain parameter without quotes, and
 * ParamExists holds just when the value is non-empty.
 */
#include "base/switches.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

struct SwitchCase
{
    const char *sw;
    const char *cmdLine;
    const char *value;
};

} // namespace

TEST(ParamValue, ReadsSwitchesAndPlainParameters)
{
    const SwitchCase cases[] = {
            {"", "C:\\test.exe", "C:\\test.exe"},
            {"/L", "/L \"test.exe\"", "true"},
            {"", "/L \"test.exe\"", "test.exe"},
            {"", "test.exe", "test.exe"},
            {"", "\"test.exe\"", "test.exe"},
            {"/p", "/P:\"t 1.exe\" /k", "t 1.exe"},
            {"/p", "/P:t1.exe /k", "t1.exe"},
            {"/k", "/P:\"t 1.exe\" /k", "true"},
            {"l", "/l", "true"},
            {"restart", "restart:/home/anna/projekte /L", "/home/anna/projekte"},
            {"/restart", "/restart:\"/home/anna/meine projekte\"", "/home/anna/meine projekte"},
            {"/L", "/L:", "true"},
            {"/L", "/L:\"\"", ""},
            {"L", "Lisa", ""},
            {"/x", "a b c", ""},
            {"", "  erstes zweites", "erstes"},
            {"", "", ""},
    };
    for (const SwitchCase &c : cases) {
        SCOPED_TRACE(std::string(c.sw) + " | " + c.cmdLine);
        QString value = QStringLiteral("vorher");
        ParamValue(QString::fromUtf8(c.sw), QString::fromUtf8(c.cmdLine), value);
        EXPECT_EQ(value, QString::fromUtf8(c.value));
        EXPECT_EQ(ParamExists(QString::fromUtf8(c.sw), QString::fromUtf8(c.cmdLine)),
                  *c.value != '\0');
    }
}

TEST(ParamValue, EmptyCommandLineMeansTheProcessArguments)
{
    // Without a command line the process arguments are used, joined by blanks with quotes around
    // any argument holding a blank; the reset at the end keeps them from other tests.
    setProcessArguments({QStringLiteral("/L"), QStringLiteral("restart:/tmp/a b")});
    EXPECT_EQ(processCommandLine(), QStringLiteral("/L \"restart:/tmp/a b\""));
    EXPECT_TRUE(ParamExists(QStringLiteral("L")));
    EXPECT_FALSE(ParamExists(QStringLiteral("nologbuffer")));
    setProcessCommandLine(QString());
}

/*
 * Checks the plain rules behind the file dialogs. It covers how a filter string of
 * description|pattern pairs becomes Qt name filters, and how a default suffix and a save dialog's
 * start name are derived. It also pins how sizes and times read in the file list, and which folder
 * a dialog starts in.
 */
#include "controls/dialogs/logic/dateidialogregeln.h"

#include "base/proginfo.h"

#include "support/fakes.h"

namespace frigano {
namespace {

TEST(DateiDialogRegeln, FilterPairsBecomeNameFilters)
{
    struct Case
    {
        QString filter;
        QStringList expected;
    };
    // A pattern replaces a description's own bracketed part, or is appended when there is none.
    // *.* becomes *, and "; " between patterns becomes a space, so "*.png; *.jpg" reads (*.png
    // *.jpg). A description with no pattern gets (*).
    const QList<Case> cases = {
            {QStringLiteral("Alle Dateien (*.*)|*.*"), {QStringLiteral("Alle Dateien (*)")}},
            {QStringLiteral("Text (*.x)|*.x"), {QStringLiteral("Text (*.x)")}},
            {QStringLiteral("Frigano-Projekt|*.frg|Bilder (*.png;*.jpg)|*.png; *.jpg"),
             {QStringLiteral("Frigano-Projekt (*.frg)"), QStringLiteral("Bilder (*.png *.jpg)")}},
            {QStringLiteral("PDF (*.pdf)|*.pdf|Alle|*.*"),
             {QStringLiteral("PDF (*.pdf)"), QStringLiteral("Alle (*)")}},
            {QStringLiteral("Ohne Muster"), {QStringLiteral("Ohne Muster (*)")}},
            {QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(QtNameFilters(c.filter), c.expected);
    }
}

TEST(DateiDialogRegeln, DefaultExtensionAndSaveStartName)
{
    // A leading "*." or "." is dropped, and *.* or an empty extension gives no suffix. A start
    // name that ends in "/" is a folder, so no file name is proposed.
    EXPECT_EQ(QtDefaultSuffix(QStringLiteral("*.frg")), QStringLiteral("frg"));
    EXPECT_EQ(QtDefaultSuffix(QStringLiteral(".pdf")), QStringLiteral("pdf"));
    EXPECT_EQ(QtDefaultSuffix(QStringLiteral("jpg")), QStringLiteral("jpg"));
    EXPECT_EQ(QtDefaultSuffix(QStringLiteral("*.*")), QString());
    EXPECT_EQ(QtDefaultSuffix(QString()), QString());
    EXPECT_EQ(SaveStartName(QStringLiteral("/x/y/")), QString());
    EXPECT_EQ(SaveStartName(QStringLiteral("/x/y/a.frg")), QStringLiteral("/x/y/a.frg"));
}

// The file list's sizes and times in German, whatever the system's locale says.
TEST(DateiDialogRegeln, SizesAndTimesOfTheFileListInGerman)
{
    // Sizes step by 1024 with two decimals and a comma: 8520 / 1024 = 8.32 KiB and 1572864 /
    // 1048576 = 1.50 MiB. A negative size gives no text.
    const struct
    {
        qint64 bytes;
        const char *text;
    } groessen[] = {
            {0, "0 Bytes"},
            {500, "500 Bytes"},
            {8520, "8,32 KiB"},
            {1572864, "1,50 MiB"},
            {-1, ""},
    };
    for (const auto &g : groessen) {
        SCOPED_TRACE(g.bytes);
        EXPECT_EQ(DateiGroesseText(g.bytes), QString::fromUtf8(g.text));
    }
    EXPECT_EQ(DateiZeitText(QDateTime(QDate(2026, 12, 15), QTime(21, 49, 38))),
              QStringLiteral("15.12.2026 21:49"));
    EXPECT_EQ(DateiZeitText(QDateTime(QDate(2027, 1, 2), QTime(7, 5))),
              QStringLiteral("02.01.2027 07:05"));
    EXPECT_EQ(DateiZeitText(QDateTime()), QString());
}

using DialogStartTest = test::FoundationTest;

TEST_F(DialogStartTest, StartsInTheRememberedFolderElseTheWorkingFolder)
{
    // DatenPfad is only the fallback; once DialogOrdner is set, it wins.
    progInfo().DatenPfad = QStringLiteral("/daten/");
    EXPECT_EQ(DialogStartOrdner(), QStringLiteral("/daten/"));
    progInfo().DialogOrdner = QStringLiteral("/zuletzt/");
    EXPECT_EQ(DialogStartOrdner(), QStringLiteral("/zuletzt/"));
}

} // namespace
} // namespace frigano

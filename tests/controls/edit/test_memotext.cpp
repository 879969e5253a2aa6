/*
 * Exercises the memo text helpers. It converts between stored CR LF text and the editor's LF-only
 * text, with matching caret positions. It covers forward and backward literal search over lines,
 * ignoring case, and the insert position at the end. It also covers splitting long lines into
 * pieces, and the editmemo insert texts and window size. A search hit is a MemoMatch of line,
 * column and an absolute start in which each line break counts as two characters.
 */
#include "controls/edit/logic/editmemorules.h"
#include "controls/edit/logic/memolength.h"
#include "controls/edit/logic/memotext.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(MemoText, LineBreaksAndPositionsCrossTheEditorBoundary)
{
    // A bare CR, a bare LF and a CR LF each become one LF.
    EXPECT_EQ(MemoTextToEditor(QStringLiteral("a\r\nb\rc\nd\r\n\r\n")),
              QStringLiteral("a\nb\nc\nd\n\n"));
    EXPECT_EQ(MemoTextFromEditor(QStringLiteral("a\nb\n")), QStringLiteral("a\r\nb\r\n"));

    // "ab|cd|" with CR LF: memo positions 0 1 2 [CR LF] 4 5 6 [CR LF] 8.
    const QString editor = QStringLiteral("ab\ncd\n");
    const struct
    {
        int editorPos;
        int memoPos;
    } pairs[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.editorPos);
        EXPECT_EQ(MemoPosFromEditor(editor, p.editorPos), p.memoPos);
        EXPECT_EQ(EditorPosFromMemo(editor, p.memoPos), p.editorPos);
    }
    EXPECT_EQ(EditorPosFromMemo(editor, 3), 2) << "between CR and LF: the line's end";
    // Positions are clamped on both sides: below 0 to 0, past the end to the text's end.
    EXPECT_EQ(EditorPosFromMemo(editor, -5), 0);
    EXPECT_EQ(EditorPosFromMemo(editor, 99), 6);
    EXPECT_EQ(MemoPosFromEditor(editor, 99), 8);

    // The editor-side length must agree with the length of the converted CR LF text, also for
    // texts of line breaks only or with leading or trailing ones.
    for (const char *text : {"", "\n\n", "ab\ncd", "ab\ncd\n\n", "\nab"}) {
        const QString e = QString::fromLatin1(text);
        SCOPED_TRACE(text);
        EXPECT_EQ(MemoEditorTextLength(e), MemoTextLength(MemoTextFromEditor(e)));
    }
}

TEST(MemoText, ForwardSearchTakesEachLinesFirstHitOnce)
{
    const QStringList lines = {QStringLiteral("Alpha beta"),
                               QStringLiteral("gamma Beta beta"),
                               QStringLiteral("delta"),
                               QStringLiteral("BETA")};
    const QString beta = QStringLiteral("beta");
    // Line starts: 0, 12, 29, 36.
    const auto first = MemoFindNext(lines, beta, 0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (MemoMatch{0, 6, 6}));
    const auto second = MemoFindNext(lines, beta, first->Start, 4);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (MemoMatch{1, 6, 18})) << "the line's second \"beta\" is never looked at";
    const auto third = MemoFindNext(lines, beta, second->Start, 4);
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (MemoMatch{3, 0, 36}));
    EXPECT_FALSE(MemoFindNext(lines, beta, third->Start, 4)) << "no wrapping";

    // A caret at 0 with a selection searches past the start.
    EXPECT_EQ(MemoFindNext({QStringLiteral("beta")}, beta, 0, 4), std::nullopt);
    EXPECT_EQ(MemoFindNext(lines, QString(), 0, 0), std::nullopt);
}

TEST(MemoText, BackwardSearchWalksUpToTheTop)
{
    const QStringList lines = {QStringLiteral("Alpha beta"),
                               QStringLiteral("gamma Beta beta"),
                               QStringLiteral("delta"),
                               QStringLiteral("BETA")};
    const QString beta = QStringLiteral("beta");
    QList<int> starts;
    // Each backward search looks only before the caret: from 36 it finds 18, then 6, then nothing.
    int caret = 36;
    while (const auto hit = MemoFindPrevious(lines, beta, caret)) {
        starts.append(hit->Start);
        caret = hit->Start;
    }
    EXPECT_EQ(starts, (QList<int>{18, 6}));
    EXPECT_EQ(MemoFindPrevious(lines, beta, 1000)->Line, 3);
}

TEST(MemoText, SearchTextsMatchLiterally)
{
    const QStringList lines = {QStringLiteral("a.b axb"),
                               QStringLiteral("Summe (netto) *2"),
                               QStringLiteral("C:\\Temp\\")};
    EXPECT_EQ(MemoFindNext(lines, QStringLiteral("(NETTO)"), 0, 0)->Start, 9 + 6);
    EXPECT_EQ(MemoFindNext(lines, QStringLiteral("*2"), 0, 0)->Column, 14);
    EXPECT_EQ(MemoFindNext(lines, QStringLiteral("\\temp"), 0, 0)->Line, 2);
    EXPECT_EQ(MemoFindNext(lines, QStringLiteral("x.b"), 0, 0), std::nullopt);
    EXPECT_EQ(MemoFindNext(lines, QStringLiteral("("), 0, 0)->Line, 1);
}

TEST(MemoText, InsertGoesAfterEverythingAtTheEnd)
{
    const QString text = QStringLiteral("abc\r\n\r\n");
    // Inside the text the position is kept; at 3, the memo length of abc, or beyond it, the insert
    // goes to 7, after the trailing CR LF pairs.
    EXPECT_EQ(MemoInsertPosition(text, 1), 1);
    EXPECT_EQ(MemoInsertPosition(text, 3), 7) << "end of text, trailing line breaks not counted";
    EXPECT_EQ(MemoInsertPosition(text, 5), 7);
    EXPECT_EQ(MemoInsertPosition(QString(), 0), 0);
}

// Pieces of at most 8 characters: a line longer than that continues in pieces, each ending
// after the last blank of its last quarter, else at 8, never inside a surrogate pair.
TEST(MemoText, LongLinesGoIntoPiecesAtTheirLastBlank)
{
    const QString paar = QString::fromUtf16(u"\U0001F600");
    const struct
    {
        const char *fall;
        QString text;
        QList<qsizetype> anfaenge;
    } faelle[] = {
            {"short lines", QStringLiteral("abcdefgh\nab\n\nabcdefgh"), {}},
            {"one line of 17", QStringLiteral("abcdefghijklmnopq"), {8, 16}},
            {"blank in the last quarter", QStringLiteral("abcdef ghijk"), {7}},
            {"blank before it", QStringLiteral("abc defghijk"), {8}},
            {"second line", QStringLiteral("ab\nabcdefghij"), {11}},
            {"surrogate pair at the end",
             QStringLiteral("abcdefg") + paar + QStringLiteral("x"),
             {7}},
    };
    // With 8, 17 characters give starts 8 and 16. In abcdef ghijk the blank at 6 lies in the last
    // quarter, columns 6 and 7, so the piece ends after it at 7. The blank at 3 is too early, so
    // the cut stays at 8. The second line starts at 3 and breaks at 11. The pair holds 7 and 8, so
    // the cut moves back to 7.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(MemoStueckanfaenge(f.text, 8), f.anfaenge);
    }
}

TEST(MemoText, HundredThousandLinesAreSearchedToTheEnd)
{
    QStringList lines(100000, QStringLiteral("Zeile ohne Treffer"));
    lines.last() = QStringLiteral("hier ist das Ende");
    const auto hit = MemoFindNext(lines, QStringLiteral("ENDE"), 0, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Line, 99999);
    EXPECT_EQ(hit->Start, 99999 * 20 + 13);
    // Backward from that hit finds nothing, since no earlier line contains the text.
    EXPECT_EQ(MemoFindPrevious(lines, QStringLiteral("ende"), hit->Start), std::nullopt);
}

TEST(EditmemoRules, InsertTextsAndSize)
{
    const TDateTime day = toTDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(EditmemoInsertText(EditmemoInsert::DatumIso, day), QStringLiteral("2024-03-05 "));
    // The separator line is 80 dashes followed by CR LF.
    EXPECT_EQ(EditmemoInsertText(EditmemoInsert::Trennzeile, day),
              QString(80, u'-') + QStringLiteral("\r\n"));
    const QStringList captions = EditmemoInsertCaptions(day);
    ASSERT_EQ(captions.size(), 5);
    EXPECT_EQ(captions.at(3), QStringLiteral("2024-03-05"));
    EXPECT_EQ(captions.at(4), QStringLiteral("Trennzeile einfügen"));
    EXPECT_TRUE(EditmemoInsertText(EditmemoInsert::DatumZeit, day)
                        .startsWith(EditmemoInsertText(EditmemoInsert::DatumKurz, day)));

    // In all four cases the expected height is two thirds of the given screen height.
    EXPECT_EQ(EditmemoSize(QSize(1920, 1080)), QSize(800, 720));
    EXPECT_EQ(EditmemoSize(QSize(1024, 768)), QSize(682, 512));
    EXPECT_EQ(EditmemoSize(QSize(800, 600)), QSize(532, 400));
    EXPECT_EQ(EditmemoSize(QSize(900, 600)), QSize(600, 400));
}

} // namespace
} // namespace frigano

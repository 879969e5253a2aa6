/*
 * Tests the list, timer and memory-stream helpers of the base layer. The list tests use Item,
 * whose destructor appends its name to an optional log, so freeing by an owning list can be told
 * apart from plain removal; names() renders a list as a string of names. The timer tests read the
 * debug lines recorded by the FoundationTest fixture, and one pumps the event loop itself to get
 * ticks. The stream tests build readable streams with streamOf, which rewinds after writing so
 * reads begin at the first byte.
 */
#include "base/log.h"
#include "base/mylist.h"
#include "base/mymemorystream.h"
#include "base/mytimer.h"
#include "base/proginfo.h"

#include "support/fakes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace frigano;

namespace {

struct Item
{
    explicit Item(QString n, QStringList *freed = nullptr)
        : name(std::move(n))
        , freedLog(freed)
    { }
    ~Item()
    {
        if (freedLog) {
            freedLog->append(name);
        }
    }
    QString name;
    // Not owned, and null for stack items that no list may free, so their destruction records
    // nothing.
    QStringList *freedLog;
};

// Concatenates the names in index order, writing "_" for a null entry so gaps stay visible: A,
// null, B gives "A_B".
QString names(const TmyList<Item> &list)
{
    QString s;
    for (int i = 0; i < list.Count(); ++i) {
        s += list.Items(i) ? list.Items(i)->name : QStringLiteral("_");
    }
    return s;
}

} // namespace

TEST(TmyList, DeleteNotifiesNonNullEntriesAndOwningListFreesThem)
{
    QStringList freed;
    QStringList notified;
    tmylistDestroy<Item> list;
    list.OnDelete = [&](TmyList<Item> *, Item *item) { notified.append(item->name); };
    list.Add(new Item(QStringLiteral("A"), &freed));
    list.Add(nullptr);
    list.Add(new Item(QStringLiteral("B"), &freed));
    list.Add(new Item(QStringLiteral("C"), &freed));

    // Index 1 holds the null entry: deleting it calls no OnDelete handler, and the list then reads
    // ABC with the gap gone.
    list.Delete(1);
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_EQ(names(list), QStringLiteral("ABC"));

    list.Delete(0);
    EXPECT_EQ(notified, QStringList{QStringLiteral("A")});
    EXPECT_EQ(freed, QStringList{QStringLiteral("A")});

    // The expected order C before B has Clear handle the remaining entries back to front, and
    // freed equal to notified shows each notified item is also destroyed.
    list.Clear();
    EXPECT_EQ(notified,
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(freed, notified);
    EXPECT_EQ(list.Count(), 0);
}

TEST(TmyList, NonOwningListKeepsItemsAlive)
{
    Item a(QStringLiteral("A"));
    TmyList<Item> list;
    list.Add(&a);
    // Removing the same pointer a second time is no error, and the stack item keeps its name, so a
    // plain TmyList does not delete what it holds.
    list.Remove(&a);
    list.Remove(&a);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(a.name, QStringLiteral("A"));
}

TEST(TmyList, IndexOutsideTheListThrowsRangeError)
{
    TmyList<Item> list;
    // Items and Delete throw for an index outside the list, Insert throws for position 1 of an
    // empty list, while IndexOf of an absent pointer answers -1 without throwing.
    EXPECT_THROW(list.Items(0), RangeError);
    EXPECT_THROW(list.Delete(-1), RangeError);
    EXPECT_THROW(list.Insert(1, nullptr), RangeError);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST(TmyList, MoveBlockKeepsOrderAndDoesNotDelete)
{
    struct Case
    {
        int index, dest, count;
        const char *result;
    };
    // Each case moves count items from index so they sit before the item dest pointed at: {0, 4,
    // 2} lifts AB and reinserts it before E, giving CDABEF. A dest inside the block or equal to
    // index + count leaves ABCDEF, and dest 6 appends at the end.
    const Case cases[] = {
            {0, 4, 2, "CDABEF"},
            {3, 1, 2, "ADEBCF"},
            {0, 1, 2, "ABCDEF"},
            {0, 2, 2, "ABCDEF"},
            {2, 2, 1, "ABCDEF"},
            {0, 6, 2, "CDEFAB"},
            {4, 0, 2, "EFABCD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.result);
        QStringList freed;
        tmylistDestroy<Item> list;
        for (const char ch : QByteArray("ABCDEF")) {
            list.Add(new Item(QString(QLatin1Char(ch)), &freed));
        }
        list.MoveBlock(c.index, c.dest, c.count);
        EXPECT_EQ(names(list), QString::fromLatin1(c.result));
        // The list owns its items, and the empty log shows MoveBlock only shifts pointers and
        // deletes nothing.
        EXPECT_TRUE(freed.isEmpty());
    }
}

TEST(TmyList, ExchangePackAndMove)
{
    Item a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
    TmyList<Item> list;
    list.Add(&a);
    list.Add(nullptr);
    list.Add(&b);
    list.Add(&c);
    // Pack drops the null entry between A and B.
    list.Pack();
    EXPECT_EQ(names(list), QStringLiteral("ABC"));
    // ExchangeItems swaps by pointer, not by index: A and C trade places, giving CBA.
    list.ExchangeItems(&a, &c);
    EXPECT_EQ(names(list), QStringLiteral("CBA"));
    // From CBA, C leaves index 0 and is reinserted at index 2, giving BAC.
    list.Move(0, 2);
    EXPECT_EQ(names(list), QStringLiteral("BAC"));
    // SetItem overwrites slot 1, so the same pointer now sits in two slots.
    list.SetItem(1, &b);
    EXPECT_EQ(names(list), QStringLiteral("BBC"));
}

class TmyTimerTest : public test::FoundationTest
{ };

TEST_F(TmyTimerTest, EnabledFiresOnlyOnChange)
{
    TmyTimer timer;
    int enabled = 0;
    int disabled = 0;
    timer.OnEnabled = [&](TmyTimer *) { ++enabled; };
    timer.OnDisabled = [&](TmyTimer *) { ++disabled; };
    // Disabling an already disabled timer fires neither handler.
    timer.SetEnabled(false);
    EXPECT_EQ(enabled + disabled, 0);
    timer.SetEnabled(true);
    timer.SetEnabled(true);
    EXPECT_EQ(enabled, 1);
    // Restart of an enabled timer counts as one disable and one enable: enabled goes from 1 to 2
    // and disabled from 0 to 1.
    timer.Restart();
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(disabled, 1);
    timer.SetEnabled(false);
    // Restart of a disabled timer fires neither handler, so both counts stay at 2.
    timer.Restart();
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(enabled, 2);
}

TEST_F(TmyTimerTest, HandlerErrorIsLoggedAndTimerGoesOn)
{
    TmyTimer timer;
    timer.SetName(QStringLiteral("Caret"));
    timer.SetInterval(0);
    int ticks = 0;
    timer.OnTimer = [&](TmyTimer *) {
        ++ticks;
        throw std::runtime_error("kaputt");
    };
    timer.SetEnabled(true);
    QElapsedTimer guard;
    guard.start();
    // The test pumps events itself; the ten-second guard ends the wait if the ticks stop, and
    // ASSERT_GE then fails.
    while (ticks < 3 && guard.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    timer.SetEnabled(false);
    ASSERT_GE(ticks, 3);
    // One debug line per tick shows each thrown exception is caught and logged and the timer keeps
    // firing; the line carries the timer's name and the exception text.
    EXPECT_EQ(debug.lines.size(), ticks);
    EXPECT_EQ(debug.lines.first(), QStringLiteral("[Timer] Exception: Caret Error:kaputt"));
}

namespace {

TmyMemoryStream streamOf(const QByteArray &bytes)
{
    TmyMemoryStream s;
    s.WriteBytes(bytes);
    s.SetPosition(0);
    return s;
}

} // namespace

TEST(TmyMemoryStream, ReadLineKnowsEveryLineBreak)
{
    // CR LF, a lone CR and a lone LF each end one line, the two LFs after c give an empty line,
    // and the last line needs no break.
    TmyMemoryStream s = streamOf(QByteArray("a\r\nb\rc\n\nd"));
    QStringList lines;
    while (!s.Eof()) {
        lines.append(s.ReadLine());
    }
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("a"),
                           QStringLiteral("b"),
                           QStringLiteral("c"),
                           QString(),
                           QStringLiteral("d")}));
    // At the end of the stream ReadLine gives an empty string.
    EXPECT_EQ(s.ReadLine(), QString());

    // CR followed by CR LF counts as one break here: y follows x with no empty line between.
    TmyMemoryStream t = streamOf(QByteArray("x\r\r\ny"));
    EXPECT_EQ(t.ReadLine(), QStringLiteral("x"));
    EXPECT_EQ(t.ReadLine(), QStringLiteral("y"));
}

TEST(TmyMemoryStream, PrevLineStepsBackLineByLine)
{
    TmyMemoryStream s;
    for (int i = 1; i <= 150; ++i) {
        s.WriteLine(QStringLiteral("Zeile %1").arg(i));
    }
    for (int i = 0; i < 100; ++i) {
        s.PrevLine();
    }
    EXPECT_EQ(s.ReadLine(), QStringLiteral("Zeile 51"));

    s.SetPosition(s.Size());
    // More steps than there are lines stop at position 0.
    for (int i = 0; i < 200; ++i) {
        s.PrevLine();
    }
    EXPECT_EQ(s.Position(), 0);

    TmyMemoryStream empty;
    empty.PrevLine();
    EXPECT_EQ(empty.Position(), 0);

    // With no break after b, one step back from the end lands on a, not on b.
    TmyMemoryStream open = streamOf(QByteArray("a\r\nb"));
    open.SetPosition(open.Size());
    open.PrevLine();
    EXPECT_EQ(open.ReadLine(), QStringLiteral("a"));
}

TEST(TmyMemoryStream, WritesEightBitText)
{
    TmyMemoryStream s;
    // Text is stored one byte per character, as the \xe4 byte in the expected data shows.
    // WriteLine adds CR LF and WriteText of an empty string adds nothing.
    s.WriteLine(QStringLiteral("Wärme"));
    s.WriteText(QString());
    EXPECT_EQ(s.Data(), QByteArray("W\xe4rme\r\n"));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadLine(), QStringLiteral("Wärme"));
}

/*
 * Tests the "Items.Data" stream of a list view. WriteData writes each row as a length-framed
 * object record, and ReadData rebuilds the rows, their properties and their tree from that stream.
 * The helpers build streams by hand, so headers, counts, parents and single records can be forged;
 * record() writes one carrier through WriteListitemRecord. For damaged input, each case is checked
 * for the rows that remain and for the reports that reach ui.requests.
 */
#include "controls/listview/itemsdata.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace frigano {
namespace {

// Four bytes holding Value in little-endian order, the form of every length, count and trailer in
// these streams.
QByteArray int32(qint32 Value)
{
    QByteArray b(4, '\0');
    qToLittleEndian(Value, b.data());
    return b;
}

// An "Items.Data" stream of the records, each framed by its length and the trailer.
QByteArray stream(const QList<QByteArray> &Records, qint32 Count = -1)
{
    // The header is a 2 followed by the record count. A Count of zero or more replaces the real
    // count, as in the 0x7FFFFFFF case; any negative Count, -3 included, falls back to the number
    // of records.
    QByteArray out = int32(2) + int32(Count < 0 ? qint32(Records.size()) : Count);
    for (const QByteArray &r : Records) {
        // Each record is framed by its byte length before it and the value 255 after it.
        out += int32(qint32(r.size())) + r + int32(255);
    }
    return out;
}

class ItemsDataTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // Two columns and the tree type, so parents read back build a tree.
        test::addColumns(view, 2);
        view.SetTyp(myListTree);
    }
    QByteArray record(const TListitemIntern &Carrier) const
    {
        // One record as WriteData writes it for the view named viewv; the test of the written
        // stream shows the name viewvx_ inside it.
        return WriteListitemRecord(Carrier, QStringLiteral("viewvx_"), hv.host);
    }
    TListitemIntern withText(const QString &Text, int Pid = -1) const
    {
        // Pid -1 leaves the row at top level; 0 puts it under the first row read.
        TListitemIntern c;
        c.Pipe = Text;
        c.Pid = Pid;
        return c;
    }
    QStringList requests() const
    {
        // Reports as "kind:text", the form that the damaged-stream cases expect.
        QStringList texts;
        for (const auto &r : ui.requests) {
            texts << r.kind + u':' + r.text;
        }
        return texts;
    }

    test::HostedView hv;
    ListViewCore &view = hv.view;
};

TEST_F(ItemsDataTest, RowRecordIsTheCarriersObjectStream)
{
    test::HostedView one;
    test::addColumns(one.view, 1);
    one.view.AddItem(QStringLiteral("PAGE"));
    const QByteArray data = one.view.Items().WriteData();
    // The 4 signature bytes, 16 for the length-led class name, 8 for viewvx_, 5 for Pipe, 7 for
    // the value and 2 closing zeros make the 42 checked next; the row's text has gained a pipe.
    const QByteArray expected = QByteArrayLiteral(
                                        "TPF0\x0FTListitemIntern\x07viewvx_\x04Pipe\x06\x05PAGE|")
                                + QByteArray(2, '\0');
    ASSERT_EQ(expected.size(), 42);
    EXPECT_EQ(data, int32(2) + int32(1) + int32(42) + expected + int32(255));

    test::HostedView empty;
    // A view without rows writes nothing, not even a header.
    EXPECT_TRUE(empty.view.Items().WriteData().isEmpty());
}

TEST_F(ItemsDataTest, RowsTravelWithTheirPropertiesAndTree)
{
    // Each property set on these rows is checked after the read below. c gets a text of over 300
    // characters and a state index of 70000.
    tmylistitem *a = view.AddItem(QStringLiteral("Ä|1"));
    a->Enabled = false;
    a->Checkbox = true;
    a->SetChecked(true);
    a->Gruppe = 3;
    a->SetColor(255);
    a->ColorBack = 0x123456;
    a->SetFett(true);
    a->SetImage(bi_ok);
    tmylistitem *b = view.AddChildItem(a, QStringLiteral("Titel"));
    b->SetStateIndex(300);
    b->SetImageIndex(5);
    b->SetColor(qint32(clWindow));
    tmylistitem *c = view.AddChildItem(b, QString(300, u'x') + QStringLiteral("|z"));
    c->SetStateIndex(70000);
    view.AddItem(QStringLiteral("ende|"));
    const QByteArray data = view.Items().WriteData();
    // Color 255 and the image are written by their names, clRed and bi_ok.
    EXPECT_TRUE(data.contains(QByteArrayLiteral("\x05"
                                                "Color\x07\x05"
                                                "clRed")));
    EXPECT_TRUE(data.contains(QByteArrayLiteral("\x05Image\x07\x05"
                                                "bi_ok")));
    // With an image set, no separate ImageIndex is written; the read below still yields
    // int(bi_ok), the host's index for that image.
    EXPECT_FALSE(data.contains(QByteArrayLiteral("ImageIndex\x02\x06")))
            << "no index beside an image";
    EXPECT_TRUE(data.contains(QByteArrayLiteral("\x04Pipe\x0C")));

    test::HostedView back;
    test::addColumns(back.view, 2);
    back.view.SetTyp(myListTree);
    QStringList events;
    back.view.OnItemExpand = [&events](ListViewCore *, tmylistitem *) {
        events << QStringLiteral("expand");
    };
    back.view.OnItemCheckChange = [&events](ListViewCore *, tmylistitem *) {
        events << QStringLiteral("check");
    };
    // The read must raise no report and must fire neither OnItemExpand nor OnItemCheckChange, even
    // though a comes back opened and checked.
    back.view.Items().ReadData(data);
    EXPECT_TRUE(ui.requests.isEmpty()) << requests().join(u'\n').toStdString();
    EXPECT_TRUE(events.isEmpty());
    ASSERT_EQ(back.view.ItemCount(), 4);
    EXPECT_EQ(test::treeLines(back.view), test::treeLines(view));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(back.view));
    const tmylistitem *ra = back.view.Items().GetItem(0);
    EXPECT_FALSE(ra->Enabled);
    EXPECT_TRUE(ra->Checkbox);
    EXPECT_TRUE(ra->Checked());
    EXPECT_EQ(ra->Gruppe, 3);
    EXPECT_EQ(ra->Color(), 255);
    EXPECT_EQ(ra->ColorBack, 0x123456);
    EXPECT_TRUE(ra->Fett());
    EXPECT_EQ(ra->Image(), bi_ok);
    EXPECT_EQ(ra->ImageIndex(), int(bi_ok));
    EXPECT_TRUE(ra->Expanded());
    // A closing pipe is added to the stored "Ä|1".
    EXPECT_EQ(ra->GetText(), QStringLiteral("Ä|1|"));
    const tmylistitem *rb = back.view.Items().GetItem(1);
    EXPECT_TRUE(rb->TitelZeile);
    EXPECT_EQ(rb->StateIndex(), 300);
    EXPECT_EQ(rb->ImageIndex(), 5);
    EXPECT_EQ(rb->Color(), qint32(clWindow));
    EXPECT_EQ(back.view.Items().GetItem(2)->GetText(), c->GetText());
    EXPECT_EQ(back.view.Items().GetItem(2)->StateIndex(), 70000);
}

TEST_F(ItemsDataTest, ShortStreamsAndParentsAreReadAsTheListWantsThem)
{
    // Seven bytes are too short for the 8-byte header, so nothing is read.
    view.Items().ReadData(QByteArray(7, '\x01'));
    EXPECT_EQ(view.ItemCount(), 0);
    // With -3 this is the header of zero records, so the list stays empty.
    view.Items().ReadData(stream({}, -3));
    EXPECT_EQ(view.ItemCount(), 0);

    // Pid 0 hangs the child under the first row, which is opened; the state index -2 comes back as
    // -1.
    TListitemIntern child = withText(QStringLiteral("b|"), 0);
    child.StateIndex = -2;
    view.Items().ReadData(stream({record(withText(QStringLiteral("a|"))), record(child)}));
    ASSERT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(view.Items().GetItem(1)->Parent(), view.FirstItem());
    EXPECT_TRUE(view.FirstItem()->Expanded());
    EXPECT_EQ(view.Items().GetItem(1)->StateIndex(), -1);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(ItemsDataTest, ParentsThatWouldBreakTheTreeLeaveRowsAtTopLevel)
{
    // r1 and r2 go under r0: r0 is the row before r1 and the parent of the row before r2. r3 names
    // r1, which is neither r2 nor an ancestor of it; r4 names itself; r5 names a row that does not
    // exist. All three stay at top level.
    view.Items().ReadData(stream({record(withText(QStringLiteral("r0|"))),
                                  record(withText(QStringLiteral("r1|"), 0)),
                                  record(withText(QStringLiteral("r2|"), 0)),
                                  record(withText(QStringLiteral("r3|"), 1)),
                                  record(withText(QStringLiteral("r4|"), 4)),
                                  record(withText(QStringLiteral("r5|"), 99))}));
    EXPECT_EQ(test::treeLines(view).join(u','), QStringLiteral("r0,  r1,  r2,r3,r4,r5"));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
}

TEST_F(ItemsDataTest, DamagedStreamsAreReportedAndKeepWhatWasRead)
{
    const QByteArray good = record(withText(QStringLiteral("gut|")));
    // Each damaged record starts from a good one: a changed first byte, an image name the host
    // does not know, an unknown property name, or a changed marker after Pipe.
    QByteArray badSignature = good;
    badSignature[0] = 'X';
    TListitemIntern pictured = withText(QStringLiteral("bild|"));
    pictured.Image = bi_Projekt;
    QByteArray unknownImage = record(pictured);
    unknownImage.replace(QByteArrayLiteral("bi_Projekt"), QByteArrayLiteral("bi_Fremdes"));
    QByteArray unknownProperty = good;
    unknownProperty.replace(QByteArrayLiteral("\x04Pipe"), QByteArrayLiteral("\x04Pups"));
    QByteArray wrongType = good;
    wrongType.replace(QByteArrayLiteral("Pipe\x06"), QByteArrayLiteral("Pipe\x09"));
    // Built by hand rather than by record(), with an empty name after the class name; it reads
    // without any report to the caption wä.
    const QByteArray wide = QByteArrayLiteral("TPF0\x0FTListitemIntern\x00\x04Pipe\x12") + int32(3)
                            + QByteArray("w\0\xE4\0|\0", 6) + QByteArray(2, '\0');
    QByteArray wrongTrailer = stream({good, good});
    // The 12 bytes of header and length plus the first record give the offset of that record's
    // trailer, made 254 here.
    wrongTrailer.replace(4 + 4 + 4 + good.size(), 4, int32(254));

    // The read error names the view by the host's name, viewv.
    const QString lese = QStringLiteral("error:view.Lesefehler: viewv");
    struct Case
    {
        const char *name;
        QByteArray data;
        QStringList rows;
        QStringList reports;
    };
    // An empty caption marks a row added for a record whose content was not read. A forged count
    // of 0x7FFFFFFF over one record leaves only gut and one such row.
    const Case cases[] = {
            {"cut inside the second record",
             stream({good, good}).left(8 + 4 + good.size() + 4 + 4 + 10),
             {QStringLiteral("gut"), QString()},
             {QStringLiteral("info:Lesefehler_Anz:1")}},
            {"negative length",
             int32(2) + int32(1) + int32(-5) + good,
             {QString()},
             {QStringLiteral("info:Lesefehler_Anz:0")}},
            {"forged count",
             stream({good}, 0x7FFFFFFF),
             {QStringLiteral("gut"), QString()},
             {QStringLiteral("info:Lesefehler_Anz:1")}},
            {"wrong trailer", wrongTrailer, {QStringLiteral("gut"), QStringLiteral("gut")}, {lese}},
            {"no object stream",
             stream({badSignature, good, QByteArray()}),
             {QString(), QStringLiteral("gut"), QString()},
             {lese, lese}},
            {"unknown image, property or value type",
             stream({unknownImage, unknownProperty, wrongType, good}),
             {QString(), QString(), QString(), QStringLiteral("gut")},
             {lese, lese, lese}},
            {"wide text", stream({wide}), {QStringLiteral("wä")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The reports and the view are new for each case, so rows and requests of one case do not
        // carry into the next.
        ui.requests.clear();
        test::HostedView h;
        test::addColumns(h.view, 1);
        h.view.Items().ReadData(c.data);
        QStringList rows;
        for (int i = 0; i < h.view.ItemCount(); ++i) {
            rows << h.view.Items().GetItem(i)->GetCaption();
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(requests(), c.reports);
    }
}

} // namespace
} // namespace frigano

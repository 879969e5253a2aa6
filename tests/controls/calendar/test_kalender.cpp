#include "controls/buttons/mybtn.h"
#include "controls/calendar/kalender.h"

#include "tage.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using test::RecordingCanvas;
using test::tag;
using KalenderTest = test::UiTest;

// The picker's client area; the recording canvas writes digits 11 pixels high.
const KalenderMasse kPicker{750, 540, 11, 11};

QString hex(TColor c)
{
    return RecordingCanvas::hex(c);
}

// The calls that draw Text at (X, Y), whatever the font.
QStringList textAufrufe(const RecordingCanvas &c, int x, int y, const QString &text)
{
    const QString anfang = QStringLiteral("TextOut(%1,%2,\"%3\")").arg(x).arg(y).arg(text);
    QStringList gefunden;
    for (const QString &call : c.calls) {
        if (call == anfang || call.startsWith(anfang + QLatin1Char(' '))) {
            gefunden.append(call);
        }
    }
    return gefunden;
}

const KalenderTag &zelle(const KalenderGeometrie &g, TDateTime datum)
{
    for (const KalenderTag &k : g.Tage()) {
        if (k.Datum == datum) {
            return k;
        }
    }
    static const KalenderTag keiner;
    ADD_FAILURE() << "no cell for " << datum;
    return keiner;
}

// The day number of a cell as it is drawn: centred, 7 pixels per digit.
QStringList tagAufrufe(const RecordingCanvas &c, const KalenderTag &k, const QString &nummer)
{
    return textAufrufe(c, k.Mitte - int(nummer.size()) * 7 / 2, k.Oben, nummer);
}

TEST_F(KalenderTest, JahrMitSilbernenNachbartagenUndWochenzahlen)
{
    tKalender k;
    k.resize(750, 540);
    k.Start(tag(2024, 2, 15));
    RecordingCanvas c;
    k.PaintTo(c);
    EXPECT_TRUE(k.Gemalt());
    const KalenderGeometrie g(kPicker, tag(2024, 2, 15), tag(2024, 3, 5));

    // Titles bold in the title colour, centred in their bands.
    EXPECT_EQ(textAufrufe(c, 55, 9, QStringLiteral("Januar 2024")),
              QStringList(QStringLiteral("TextOut(55,9,\"Januar 2024\") color=%1 style=B")
                                  .arg(hex(clCaptionText))));
    EXPECT_EQ(c.count(QStringLiteral("Dezember 2024")), 1);

    // 2024 opens with the week of 25 to 31 December 2023 in silver, week 52.
    for (int d = 25; d <= 31; ++d) {
        SCOPED_TRACE(d);
        const QStringList calls = tagAufrufe(c, zelle(g, tag(2023, 12, d)), QString::number(d));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls.first().endsWith(QStringLiteral(" color=C0C0C0")))
                << calls.first().toStdString();
    }
    EXPECT_EQ(textAufrufe(c, 15 - 7, 48, QStringLiteral("52")).size(), 1);
    // Sundays of the year in red, other days in the window text colour.
    EXPECT_EQ(tagAufrufe(c, zelle(g, tag(2024, 1, 7)), QStringLiteral("7")).value(0),
              QStringLiteral("TextOut(%1,65,\"7\") color=0000FF")
                      .arg(zelle(g, tag(2024, 1, 7)).Mitte - 3));
    EXPECT_TRUE(tagAufrufe(c, zelle(g, tag(2024, 1, 8)), QStringLiteral("8"))
                        .value(0)
                        .endsWith(QStringLiteral(" color=") + hex(clWindowText)));

    // 30.12.2024 starts the last row of December: ISO week 1 beside it; painting stops
    // before 06.01.2025, the days of 2025 in silver.
    const KalenderTag &letzteZeile = zelle(g, tag(2024, 12, 30));
    EXPECT_EQ(textAufrufe(c, 3 * 187 + 15 - 3, letzteZeile.Oben, QStringLiteral("1")).size(), 1);
    int silbern = 0;
    QString letzterTag;
    for (const QString &call : std::as_const(c.calls)) {
        if (call.startsWith(QStringLiteral("TextOut(")) && call.endsWith(QStringLiteral("C0C0C0"))) {
            ++silbern;
            letzterTag = call;
        }
    }
    EXPECT_EQ(silbern, 7 + 5);
    EXPECT_EQ(letzterTag,
              QStringLiteral("TextOut(%1,%2,\"5\") color=C0C0C0")
                      .arg(zelle(g, tag(2025, 1, 5)).Mitte - 3)
                      .arg(zelle(g, tag(2025, 1, 5)).Oben));

    // Today (05.03.2024) in a green frame of pen width 2, the selection in a filled ellipse
    // with its number in the selection colour.
    const KalenderTag &heute = zelle(g, tag(2024, 3, 5));
    bool rahmen = false;
    for (const test::RecordedLine &l : std::as_const(c.lines)) {
        rahmen = rahmen
                 || (l.width == 2 && l.x1 == heute.Mitte - 10 && l.y1 == heute.Oben
                     && l.x2 == heute.Mitte + 10 && l.y2 == heute.Oben);
    }
    EXPECT_TRUE(rahmen);
    const KalenderTag &wahl = zelle(g, tag(2024, 2, 15));
    EXPECT_TRUE(c.calls.contains(QStringLiteral("Ellipse(%1,%2,%3,%4) solid fill=%5 pen=%5")
                                         .arg(wahl.Mitte - 10)
                                         .arg(wahl.Oben + 5 - 7)
                                         .arg(wahl.Mitte + 11)
                                         .arg(wahl.Oben + 5 + 7)
                                         .arg(hex(clActiveCaption))));
    EXPECT_EQ(tagAufrufe(c, wahl, QStringLiteral("15")).value(0),
              QStringLiteral("TextOut(%1,%2,\"15\") color=%3")
                      .arg(wahl.Mitte - 7)
                      .arg(wahl.Oben)
                      .arg(hex(clCaptionText)));
    // The selection is also the focus day: its dotted frame.
    EXPECT_TRUE(c.calls.contains(QStringLiteral("FocusFrame(%1,%2,%3,%4)")
                                         .arg(wahl.Mitte - 11)
                                         .arg(wahl.Oben - 1)
                                         .arg(wahl.Mitte + 11)
                                         .arg(wahl.Oben + 12)));

    // Weekday header and week-number column of February.
    EXPECT_EQ(textAufrufe(c, 187 + 40 - 7, 34, QStringLiteral("Mo")).size(), 1);
    EXPECT_EQ(textAufrufe(c, 187 + 40 + 6 * 22 - 7, 34, QStringLiteral("So")).size(), 1);
    EXPECT_EQ(textAufrufe(c, 187 + 15 - 7, 34, QStringLiteral("KW")).size(), 1);
    EXPECT_EQ(c.count(QStringLiteral("KW")), 12);
}

TEST_F(KalenderTest, Legende)
{
    tKalender k;
    k.resize(750, 540);
    RecordingCanvas c;
    k.PaintTo(c);
    // Text line at 521, its middle at 526; each item: swatch, 5 pixels, text, then
    // max(text width + 5, 40) + 10.
    struct Eintrag
    {
        const char *text;
        int x;
    };
    const Eintrag eintraege[] = {{"Legende:", 10},
                                 {"heute", 95},
                                 {"Auswahl", 170},
                                 {"Feiertag", 253},
                                 {"Ferien", 343},
                                 {"sonstiges Ereignis", 419}};
    for (const Eintrag &e : eintraege) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(textAufrufe(c, e.x, 521, QString::fromUtf8(e.text)).size(), 1);
    }
    EXPECT_TRUE(
            c.calls.contains(QStringLiteral("RoundRect(145,520,165,532,5,5) solid fill=%1 pen=%1")
                                     .arg(hex(clActiveCaption))));
    const QString feiertag = QStringLiteral("MoveTo(234,519)");
    const qsizetype i = c.calls.indexOf(feiertag);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.calls.mid(i + 1, 4),
              QStringList({QStringLiteral("LineTo(248,519)"),
                           QStringLiteral("LineTo(248,533)"),
                           QStringLiteral("LineTo(234,533)"),
                           QStringLiteral("LineTo(234,519)")}));
    EXPECT_TRUE(c.calls.contains(QStringLiteral("MoveTo(324,519)")));
    const qsizetype rot = c.calls.indexOf(QStringLiteral("MoveTo(400,532)"));
    ASSERT_GE(rot, 0);
    EXPECT_EQ(c.calls.value(rot + 1), QStringLiteral("LineTo(414,532)"));

    // Without selection: neither "heute" nor "Auswahl", no highlights; the rest moves left.
    k.SetCanAuswahl(false);
    k.SetWochenZahlen(false);
    RecordingCanvas ohne;
    k.PaintTo(ohne);
    EXPECT_EQ(ohne.count(QStringLiteral("heute")), 0);
    EXPECT_EQ(ohne.count(QStringLiteral("Auswahl")), 0);
    EXPECT_EQ(textAufrufe(ohne, 76 + 19, 521, QStringLiteral("Feiertag")).size(), 1);
    EXPECT_EQ(ohne.count(QStringLiteral("KW")), 0);
    for (const QString &call : std::as_const(ohne.calls)) {
        EXPECT_FALSE(call.startsWith(QStringLiteral("Ellipse"))) << call.toStdString();
    }
}

TEST_F(KalenderTest, MausWaehltTageUnterhalbDerTitelzeile)
{
    tKalender k;
    k.resize(750, 540);
    k.SetDatum(tag(2024, 5, 5));
    // Before the first paint no day is found and moves do nothing.
    EXPECT_EQ(k.DatumAnPunkt(40, 70), -1);
    k.MouseDown(&k, mbLeft, ssLeft, 40, 70);
    k.MouseUp(&k, mbLeft, {}, 40, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 5, 5));

    RecordingCanvas c;
    k.PaintTo(c);
    EXPECT_EQ(k.DatumAnPunkt(40, 70), tag(2024, 1, 1));
    EXPECT_EQ(k.DatumAnPunkt(293, 90), tag(2024, 2, 15));
    EXPECT_EQ(k.DatumAnPunkt(10, 70), -1);

    // Press, drag over the days, release: each day under the mouse becomes the selection.
    k.MouseDown(&k, mbLeft, ssLeft, 40, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 1, 1));
    k.MouseMove(&k, ssLeft, 293, 90);
    EXPECT_EQ(k.Datum(), tag(2024, 2, 15));
    EXPECT_EQ(k.FokusTag(), tag(2024, 2, 15));
    // Between cells the focus goes, the selection stays.
    k.MouseMove(&k, ssLeft, 10, 70);
    EXPECT_EQ(k.FokusTag(), -1);
    k.MouseUp(&k, mbLeft, {}, 10, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 2, 15));
    // Moves without a pressed button select nothing.
    k.MouseMove(&k, {}, 40, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 2, 15));

    // The title band takes no press (the button is not held afterwards either).
    k.MouseDown(&k, mbLeft, ssLeft, 40, 20);
    k.MouseMove(&k, ssLeft, 40, 70);
    k.MouseUp(&k, mbLeft, {}, 40, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 2, 15));
    // Any button selects; without CanAuswahl none does.
    k.MouseDown(&k, mbRight, ssRight, 40, 70);
    k.MouseUp(&k, mbRight, {}, 40, 70);
    EXPECT_EQ(k.Datum(), tag(2024, 1, 1));
    k.SetCanAuswahl(false);
    k.MouseDown(&k, mbLeft, ssLeft, 293, 90);
    k.MouseUp(&k, mbLeft, {}, 293, 90);
    EXPECT_EQ(k.Datum(), tag(2024, 1, 1));
}

TEST_F(KalenderTest, TastenUndJahresknoepfe)
{
    tKalender k;
    EXPECT_EQ(k.Datum(), tag(2024, 3, 5));
    struct Fall
    {
        int taste;
        Qt::KeyboardModifiers mod;
        TDateTime von, nach;
    };
    const Fall faelle[] = {
            {Qt::Key_J, Qt::NoModifier, tag(2024, 2, 29), tag(2025, 2, 28)},
            {Qt::Key_M, Qt::NoModifier, tag(2024, 1, 31), tag(2024, 2, 29)},
            {Qt::Key_H, Qt::NoModifier, tag(2020, 5, 5), tag(2024, 3, 5)},
            {Qt::Key_PageUp, Qt::NoModifier, tag(2024, 5, 5), tag(2023, 5, 5)},
            {Qt::Key_PageDown, Qt::NoModifier, tag(2024, 5, 5), tag(2025, 5, 5)},
            {Qt::Key_Up, Qt::NoModifier, tag(2024, 5, 5), tag(2024, 4, 28)},
            {Qt::Key_Insert, Qt::NoModifier, tag(2024, 5, 5), tag(2024, 5, 4)},
            // The numeric pad's minus and multiply: a month and a year back.
            {Qt::Key_Minus, Qt::KeypadModifier, tag(2024, 3, 31), tag(2024, 2, 29)},
            {Qt::Key_Asterisk, Qt::KeypadModifier, tag(2024, 5, 5), tag(2023, 5, 5)},
            // The main keyboard's minus is no key of the calendar.
            {Qt::Key_Minus, Qt::NoModifier, tag(2024, 5, 5), tag(2024, 5, 5)},
            {Qt::Key_Right, Qt::NoModifier, -1, tag(2024, 3, 6)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.taste);
        k.SetDatum(f.von);
        QTest::keyClick(&k, Qt::Key(f.taste), f.mod);
        EXPECT_EQ(k.Datum(), f.nach);
    }

    // The year buttons, also from an empty selection; their keys are the calendar's.
    k.SetDatum(-1);
    k.BtnWeiter()->Click(k.BtnWeiter());
    EXPECT_EQ(k.Datum(), tag(2025, 3, 5));
    k.BtnZurueck()->Click(k.BtnZurueck());
    EXPECT_EQ(k.Datum(), tag(2024, 3, 5));
    QTest::keyClick(k.BtnWeiter(), Qt::Key_M);
    EXPECT_EQ(k.Datum(), tag(2024, 4, 5));
    EXPECT_TRUE(k.BtnWeiter()->Timer());
}

TEST_F(KalenderTest, KnoepfeImInfobandUndImTitel)
{
    tKalender k;
    EXPECT_EQ(k.size(), QSize(750, 520));
    k.resize(750, 540);
    RecordingCanvas c;
    k.PaintTo(c);
    Tmybtn *mond = k.BtnMond();
    Tmybtn *ok = k.BtnClose();
    EXPECT_EQ(mond->Caption(), QStringLiteral("Mond-Daten"));
    EXPECT_EQ(mond->Image(), bi_Moon);
    EXPECT_EQ(ok->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(ok->Image(), bi_close);
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_EQ(mond->height(), 19);
    EXPECT_EQ(ok->height(), 19);
    EXPECT_EQ(mond->y(), 540 - 19 - 40);
    EXPECT_EQ(mond->Right(), 750 - ok->width() - 5);
    EXPECT_EQ(ok->y(), mond->y());
    EXPECT_EQ(ok->x(), mond->Right());
    EXPECT_EQ(ok->Right(), 745);
    EXPECT_EQ(k.BtnWeiter()->Right(), 740);
    EXPECT_LE(k.BtnWeiter()->height(), 30);
    EXPECT_EQ(k.BtnZurueck()->x(), 10);
    EXPECT_TRUE(ok->Visible());

    // The moon button shows the data of the selected day; ShowMondBtn hides it.
    TDateTime gezeigt = 0;
    const auto mondform = tKalender::MondDatenZeigen();
    EXPECT_TRUE(mondform);
    tKalender::MondDatenZeigen() = [&](tKalender *, TDateTime Datum) { gezeigt = Datum; };
    k.SetDatum(tag(2024, 6, 21));
    k.SetShowMondBtn(true);
    EXPECT_TRUE(mond->Visible());
    mond->Click(mond);
    k.SetShowMondBtn(false);
    EXPECT_FALSE(mond->Visible());
    tKalender::MondDatenZeigen() = mondform;
    EXPECT_EQ(gezeigt, tag(2024, 6, 21));
}

} // namespace
} // namespace frigano

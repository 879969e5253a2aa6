/*
 * Draws a year calendar as a widget. Each paint refreshes today and the text heights, then gets or
 * reuses a KalenderGeometrie for the size, the shown date and today. It fills the twelve month
 * panels, draws every day cell over them, clears the bands below and to the right of the panels
 * and adds the legend. Keys, typed characters, button clicks and mouse drags go to the
 * KalenderAuswahl member, whose Ergebnis decides whether to repaint. Hit tests reuse the same
 * cached geometry, so they only work once a paint has stored the text heights, and the four child
 * buttons are placed again on every resize and paint.
 */
#include "kalender.h"

#include "mondform.h"

#include "controls/buttons/mybtn.h"

#include "draw/canvas.h"
#include "base/datetime.h"
#include "base/uiservices.h"
#include "base/textcollector.h"

#include <QDate>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

constexpr int kTitel = KalenderGeometrie::kTitelHoehe;
constexpr int kKnopfHoehe = 19;
// Legend swatches: the holiday and the vacation fill.
constexpr TColor kFarbeFeiertag = 0xF4EAFF;
constexpr TColor kFarbeFerien = 0xE0FFFF;

// Gives the day of the month for a TDateTime, counting 30.12.1899 as day 0; the qint64 cast drops
// the fraction toward zero, so Tag 1 gives 31.12.1899 and returns 31.
int tagImMonat(TDateTime Tag)
{
    return QDate(1899, 12, 30).addDays(qint64(Tag)).day();
}

// Creates a button owned by the calendar with its object name and image; the caller and
// placeButtons set its size and position later.
Tmybtn *neuerKnopf(tKalender *Owner, const QString &Name, tbild Bild)
{
    auto *b = new Tmybtn(Owner);
    b->setObjectName(Name);
    b->SetImage(Bild);
    return b;
}

} // namespace

tKalender::tKalender(QWidget *Owner)
    : TMyControl(Owner)
{
    resize(750, 520);
    // Today as whole days; every paint refreshes it, so the today frame moves on past midnight.
    m_heute = std::trunc(Now());
    m_auswahl.setDatum(m_heute);

    m_btnZurueck = neuerKnopf(this, QStringLiteral("btnZurueck"), bi_back);
    m_btnWeiter = neuerKnopf(this, QStringLiteral("btnWeiter"), bi_next);
    // Both year buttons repeat while held and pass their keys to taste, so the selection still
    // reacts to keys while a button has focus.
    for (Tmybtn *b : {m_btnZurueck, m_btnWeiter}) {
        b->SetFlat(true);
        b->SetImageOnly(true);
        b->SetTimer(true);
        b->OnKeyDown = [this](QObject *, quint16 &Key, TShiftState) { taste(Key); };
    }
    m_btnZurueck->SetHint(TranslateText(QStringLiteral("Ein Jahr zurück")));
    m_btnWeiter->SetHint(TranslateText(QStringLiteral("Ein Jahr weiter")));
    // Today is read at click time, not at construction, so a calendar left open across midnight
    // passes the current day.
    m_btnZurueck->OnClick = [this](QObject *) { nachAuswahl(m_auswahl.Zurueck(std::trunc(Now()))); };
    m_btnWeiter->OnClick = [this](QObject *) { nachAuswahl(m_auswahl.Weiter(std::trunc(Now()))); };

    m_btnMond = neuerKnopf(this, QStringLiteral("btnMond"), bi_Moon);
    m_btnMond->SetCaption(TranslateText(QStringLiteral("Mond-Daten")));
    // The shared hook is called only when it holds a function.
    m_btnMond->OnClick = [this](QObject *) {
        if (MondDatenZeigen()) {
            MondDatenZeigen()(this, Datum());
        }
    };
    m_btnClose = neuerKnopf(this, QStringLiteral("btnClose"), bi_close);
    m_btnClose->SetCaption(QStringLiteral("Ok"));
    m_btnClose->SetModalResult(mrOk);
    // The width is autosized and the height fixed, so placeButtons can line both up from the right
    // edge.
    for (Tmybtn *b : {m_btnMond, m_btnClose}) {
        b->SetAutosize(true);
        b->resize(b->width(), kKnopfHoehe);
    }
    placeButtons();
}

tKalender::~tKalender() = default;

// One function object serves all calendars: a function-local static that starts as MondformZeigen,
// so assigning through the returned reference changes it for every instance.
std::function<void(tKalender *, TDateTime)> &tKalender::MondDatenZeigen()
{
    static std::function<void(tKalender *, TDateTime)> zeigen = MondformZeigen;
    return zeigen;
}

void tKalender::SetDatum(TDateTime Value)
{
    nachAuswahl(m_auswahl.setDatum(Value));
}

void tKalender::Start(TDateTime Value)
{
    m_auswahl.Start(Value);
    update();
}

void tKalender::Zeichen(QChar Zeichen)
{
    nachAuswahl(m_auswahl.Zeichen(Zeichen, std::trunc(Now())));
}

// Repaints for any result other than Nichts, which means the selection logic changed nothing.
void tKalender::nachAuswahl(KalenderAuswahl::Ergebnis Ergebnis)
{
    if (Ergebnis != KalenderAuswahl::Ergebnis::Nichts) {
        update();
    }
}

// Returns the cached layout and builds a new one only when the widget size, either text height,
// the shown date or today differs from what the cache was built with; the empty optional forces a
// build on the first call, and a returned reference lasts until the next rebuild.
const KalenderGeometrie &tKalender::geometrie(const KalenderMasse &Masse)
{
    const TDateTime angezeigt = m_auswahl.AngezeigtesDatum();
    const bool gleich = m_geo && m_geoMasse.Breite == Masse.Breite
                        && m_geoMasse.Hoehe == Masse.Hoehe
                        && m_geoMasse.TexthoeheEins == Masse.TexthoeheEins
                        && m_geoMasse.TexthoeheZwoelf == Masse.TexthoeheZwoelf
                        && m_geoAngezeigt == angezeigt && m_geoHeute == m_heute;
    if (!gleich) {
        m_geo.emplace(Masse, angezeigt, m_heute);
        m_geoMasse = Masse;
        m_geoAngezeigt = angezeigt;
        m_geoHeute = m_heute;
    }
    return *m_geo;
}

TDateTime tKalender::DatumAnPunkt(int X, int Y)
{
    // Cell positions depend on text heights that are only known after a paint, so a repaint is
    // requested and -1 returned for now.
    if (!m_gemalt) {
        update();
        return -1;
    }
    return geometrie({width(), height(), m_texthoeheEins, m_texthoeheZwoelf}).DatumAnPunkt(X, Y);
}

void tKalender::taste(quint16 Key)
{
    // A repaint follows every key, whatever the result; Schliessen clicks the close button, whose
    // modal result is OK.
    const auto ergebnis = m_auswahl.Taste(Key, std::trunc(Now()));
    if (ergebnis == KalenderAuswahl::Ergebnis::Schliessen) {
        m_btnClose->Click(m_btnClose);
    }
    update();
}

void tKalender::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    taste(Key);
    // The selection sees the key before the base class handler.
    TMyControl::KeyDown(Sender, Key, Shift);
}

void tKalender::mausBei(int X, int Y)
{
    // Mouse positions before the first paint are dropped, since DatumAnPunkt would only return -1
    // for them.
    if (!m_gemalt) {
        return;
    }
    nachAuswahl(m_auswahl.MausBewegung(DatumAnPunkt(X, Y)));
}

void tKalender::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The title band takes no press; the mouse stays with the calendar until released.
    if (m_canAuswahl && Y >= kTitel) {
        // From here until MouseUp, every move updates the selection through mausBei.
        m_ziehen = true;
        mausBei(X, Y);
    }
    TMyControl::MouseDown(Sender, Button, Shift, X, Y);
}

void tKalender::MouseMove(QObject *Sender, TShiftState Shift, int X, int Y)
{
    if (m_ziehen) {
        mausBei(X, Y);
    }
    TMyControl::MouseMove(Sender, Shift, X, Y);
}

void tKalender::MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (m_ziehen) {
        m_ziehen = false;
        // The release is reported only when a press in the day area started the drag.
        nachAuswahl(m_auswahl.MausLos());
    }
    TMyControl::MouseUp(Sender, Button, Shift, X, Y);
}

void tKalender::Resize()
{
    placeButtons();
    TMyControl::Resize();
}

void tKalender::placeButtons()
{
    // Hidden while nothing shows the sun and moon data.
    m_btnMond->setVisible(m_showMondBtn && MondDatenZeigen());
    m_btnClose->setVisible(m_showCloseBtn);
    // The moon button sits left of the close button with a 5 pixel gap, and its bottom is
    // kInfoZeileHoehe above the widget bottom; a width of 750 with a 60 pixel close and a 90 pixel
    // moon button gives x 595.
    m_btnMond->move(width() - m_btnClose->width() - 5 - m_btnMond->width(),
                    height() - m_btnMond->height() - KalenderGeometrie::kInfoZeileHoehe);
    m_btnClose->move(m_btnMond->Right(), m_btnMond->y());
    // Centres the year buttons vertically in the title band, 10 pixels in from each side.
    const int oben = (kTitel - m_btnZurueck->height()) / 2;
    m_btnZurueck->move(10, oben);
    m_btnWeiter->move(width() - 10 - m_btnWeiter->width(), oben);
}

void tKalender::SetShowLegende(bool Value)
{
    // Each of these option setters stores the flag, places the buttons again and repaints.
    m_showLegende = Value;
    placeButtons();
    update();
}

void tKalender::SetCanAuswahl(bool Value)
{
    m_canAuswahl = Value;
    placeButtons();
    update();
}

void tKalender::SetShowMondBtn(bool Value)
{
    m_showMondBtn = Value;
    placeButtons();
    update();
}

void tKalender::SetShowCloseBtn(bool Value)
{
    m_showCloseBtn = Value;
    placeButtons();
    update();
}

void tKalender::SetWochenZahlen(bool Value)
{
    m_wochenZahlen = Value;
    placeButtons();
    update();
}

void tKalender::Paint(QPainter &Canvas)
{
    TCanvasOri canvas(&Canvas);
    // Starts in the widget font with the day text colour; PaintTo restores this font after the
    // month and legend drawing change it.
    canvas.SetFont(CanvasFontOf(font(), m_farbeTagFont));
    PaintTo(canvas);
}

void tKalender::PaintTo(TmyCanvas &Canvas)
{
    // Buttons are placed on every paint, so their visibility follows a changed MondDatenZeigen
    // hook without a resize.
    placeButtons();
    m_heute = std::trunc(Now());
    // Both heights feed the geometry and are kept for DatumAnPunkt, which has no canvas to measure
    // with.
    m_texthoeheEins = Canvas.TextHeight(QStringLiteral("1"));
    m_texthoeheZwoelf = Canvas.TextHeight(QStringLiteral("12"));
    const KalenderGeometrie &geo = geometrie(
            {width(), height(), m_texthoeheEins, m_texthoeheZwoelf});

    CanvasFont schrift;
    Canvas.GetFont(schrift);
    Canvas.SetPenWidth(1);
    Canvas.SetPenStyle(psSolid);
    // Panels come first and days second, so the day marks are drawn over the panel fills.
    for (int monat = 0; monat < 12; ++monat) {
        paintMonat(Canvas, geo, monat);
    }
    for (const KalenderTag &tag : geo.Tage()) {
        paintTag(Canvas, geo, tag);
    }

    // The information band and the legend; right of the panels the rest of the width.
    const QRect letztes = geo.Monatsfeld(11);
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(m_farbeBack);
    Canvas.FillRect(QRect(0, letztes.bottom() + 1, width(), height() - letztes.bottom() - 1));
    if (letztes.right() + 1 < width()) {
        Canvas.FillRect(
                QRect(letztes.right() + 1, 0, width() - letztes.right() - 1, letztes.bottom() + 1));
    }
    Canvas.SetFont(schrift);
    if (m_showLegende) {
        paintLegende(Canvas);
    }
    Canvas.SetFont(schrift);
    // From here on, hit tests and mouse moves are served.
    m_gemalt = true;
}

void tKalender::paintMonat(TmyCanvas &Canvas, const KalenderGeometrie &Geo, int Monat)
{
    const QRect feld = Geo.Monatsfeld(Monat);
    const int spalte = Geo.Spaltenbreite();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(m_farbeKopfBack);
    // The title band gets the header colour and the rest of the panel the background colour; the
    // clear brush that follows leaves the fills visible under the text.
    Canvas.FillRect(QRect(feld.x(), feld.y(), feld.width(), kTitel));
    Canvas.SetBrushColor(m_farbeBack);
    Canvas.FillRect(QRect(feld.x(), feld.y() + kTitel, feld.width(), feld.height() - kTitel));
    Canvas.SetBrushStyle(bsClear);

    const TFontStyles stil = Canvas.GetFontStyle();
    Canvas.SetFontStyle(stil | fsBold);
    Canvas.SetFontColor(m_farbeKopfFont);
    // The title is the month name and the shown year, set bold and centred in the band; the
    // previous style is restored afterwards.
    const QString titel = Monatsname(Monat + 1) + QLatin1Char(' ') + QString::number(Geo.Jahr());
    Canvas.TextOut(feld.x() + (feld.width() - Canvas.TextWidth(titel)) / 2,
                   feld.y() + (kTitel - Canvas.TextHeight(titel)) / 2,
                   titel);
    Canvas.SetFontStyle(stil);

    // Weekday header, 4 pixels below the title band, with its line below.
    Canvas.SetFontColor(m_farbeTagFont);
    const int kopfY = feld.y() + kTitel + 4;
    // Weekday column centres lie spalte apart, starting 40 pixels in; with spalte 30 they fall at
    // x+40, x+70 and so on up to x+220.
    const int ersteMitte = feld.x() + 40;
    for (int i = 0; i < 7; ++i) {
        const QString name = WochentagKurz(i);
        Canvas.TextOut(ersteMitte + i * spalte - Canvas.TextWidth(name) / 2, kopfY, name);
    }
    Canvas.SetPenColor(clBlack);
    if (m_wochenZahlen) {
        const QString kw = QStringLiteral("KW");
        // The week-number heading is centred 15 pixels in, with a vertical separator at 24 pixels
        // running from 50 below the panel top to 5 above its bottom.
        Canvas.TextOut(feld.x() + 15 - Canvas.TextWidth(kw) / 2, kopfY, kw);
        Canvas.Line(feld.x() + 24, feld.y() + 50, feld.x() + 24, feld.bottom() + 1 - 5);
    }
    // The underline runs just below the weekday names, from a little left of the first name across
    // seven columns.
    const int linieY = feld.y() + kTitel + 5 + m_texthoeheZwoelf;
    const int linieX = ersteMitte - Canvas.TextWidth(WochentagKurz(1)) - 2;
    Canvas.Line(linieX, linieY, linieX + 7 * spalte, linieY);
}

void tKalender::paintTag(TmyCanvas &Canvas, const KalenderGeometrie &Geo, const KalenderTag &Tag)
{
    const QRect feld = Geo.Monatsfeld(Tag.Monat);
    const int halb = Geo.Spaltenbreite() / 2;
    const int texthoehe = m_texthoeheZwoelf;
    Canvas.SetBrushStyle(bsClear);
    // Week numbers are written only at the first day of a row.
    if (Tag.NeueZeile && m_wochenZahlen) {
        const QString woche = QString::number(Tag.Woche);
        Canvas.SetFontColor(clBlack);
        Canvas.TextOut(feld.x() + 15 - Canvas.TextWidth(woche) / 2, Tag.Oben, woche);
    }

    // The colour is overwritten down this method: Sunday or normal, then silver outside the shown
    // year, black for the focus day and the selection colour for the selected day, and the last
    // that applies wins.
    TColor farbe = Tag.Sonntag ? m_farbeSonntagFont : m_farbeTagFont;
    if (Tag.AusserhalbJahr) {
        farbe = clSilver;
    }
    // Today's frame and the selection ellipse appear only while selection is allowed; the focus
    // frame is always drawn.
    if (m_canAuswahl && Tag.Datum == m_heute) {
        Canvas.SetPenColor(clGreen);
        Canvas.SetPenWidth(2);
        Canvas.Rectangle(Tag.Mitte - halb + 1,
                         Tag.Oben,
                         Tag.Mitte + halb - 1,
                         Tag.Oben + texthoehe + 1);
        Canvas.SetPenWidth(1);
    }
    if (Tag.Datum == m_auswahl.FokusTag()) {
        Canvas.DrawFocusFrame(QRect(Tag.Mitte - halb, Tag.Oben - 1, 2 * halb, texthoehe + 2));
        farbe = clBlack;
    }
    if (m_canAuswahl && Tag.Datum == m_auswahl.Datum()) {
        const int mitte = Tag.Oben + texthoehe / 2;
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(m_farbeAuswahlBack);
        Canvas.SetPenColor(m_farbeAuswahlBack);
        // The ellipse reaches from 10 pixels left of the cell centre to the right cell edge and is
        // 14 pixels tall around the text middle.
        Canvas.Ellipse(Tag.Mitte - 10, mitte - 7, Tag.Mitte + halb, mitte + 7);
        Canvas.SetBrushStyle(bsClear);
        farbe = m_farbeAuswahl;
    }
    const QString nummer = QString::number(tagImMonat(Tag.Datum));
    Canvas.SetFontColor(farbe);
    Canvas.TextOut(Tag.Mitte - Canvas.TextWidth(nummer) / 2, Tag.Oben, nummer);
}

void tKalender::paintLegende(TmyCanvas &Canvas)
{
    // The legend row sits 19 pixels above the bottom, inside the information band.
    const int oben = height() - 19;
    const int texthoehe = Canvas.TextHeight(QStringLiteral("Legende:"));
    const int mitte = oben + texthoehe / 2;
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontColor(m_farbeTagFont);
    int x = 10;
    Canvas.TextOut(x, oben, QStringLiteral("Legende:"));
    x += Canvas.TextWidth(QStringLiteral("Legende:")) + 10;

    // A swatch drawn by Zeichne at x, its text 5 pixels after it.
    const auto eintrag = [&](int Breite, const QString &Text, const auto &Zeichne) {
        Canvas.SetPenWidth(1);
        Canvas.SetBrushStyle(bsSolid);
        // The swatch lambdas capture x by reference, so they draw at the entry's start before x is
        // advanced.
        Zeichne();
        Canvas.SetPenWidth(1);
        Canvas.SetBrushStyle(bsClear);
        Canvas.TextOut(x + Breite + 5, oben, Text);
        // Each entry advances x by the swatch width, 5 pixels, the text width plus 5 (at least 40)
        // and 10 more; a 30 pixel "heute" text gives 14 + 5 + 40 + 10 = 69.
        x += Breite + 5 + std::max(Canvas.TextWidth(Text) + 5, 40) + 10;
    };
    // The today and selection entries only show while those marks are drawn.
    if (m_canAuswahl) {
        eintrag(14, QStringLiteral("heute"), [&] {
            Canvas.SetBrushStyle(bsClear);
            Canvas.SetPenColor(clGreen);
            Canvas.SetPenWidth(2);
            Canvas.Rectangle(x, oben, x + 14, oben + texthoehe);
        });
        eintrag(20, QStringLiteral("Auswahl"), [&] {
            Canvas.SetPenColor(m_farbeAuswahlBack);
            Canvas.SetBrushColor(m_farbeAuswahlBack);
            Canvas.RoundRect(x, mitte - 6, x + 20, mitte + 6, 5, 5);
        });
    }
    eintrag(14, QStringLiteral("Feiertag"), [&] {
        Canvas.SetPenColor(clBlack);
        Canvas.SetBrushColor(kFarbeFeiertag);
        Canvas.Rectangle(x, mitte - 7, x + 14, mitte + 7);
    });
    eintrag(14, QStringLiteral("Ferien"), [&] {
        Canvas.SetPenColor(clBlack);
        Canvas.SetBrushColor(kFarbeFerien);
        Canvas.Rectangle(x, mitte - 7, x + 14, mitte + 7);
    });
    eintrag(14, QStringLiteral("sonstiges Ereignis"), [&] {
        Canvas.LineColor(x, mitte + 6, x + 14, mitte + 6, clRed);
    });
}

} // namespace frigano

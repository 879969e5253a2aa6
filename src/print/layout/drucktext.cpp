#include "drucktext.h"

#include "layoutmeldungen.h"

#include "print/absatz.h"
#include "print/druckbefehle.h"
#include "print/textausgabe.h"
#include "print/zusammenhalt.h"

#include "draw/markup.h"

#include "base/codec1252.h"
#include "base/numeric.h"
#include "base/xmltree.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace frigano {

namespace {

int betrag(int Wert)
{
    return Wert < 0 ? -Wert : Wert;
}

// The longest start of Wort from Von that fits Verfuegbar (at least one character): grown
// by doubling, then narrowed down, so a long word costs few measurements per piece.
int stueckLaenge(TmyCanvas &Canvas, const QString &Wort, int Von, int Verfuegbar)
{
    const int rest = int(Wort.size()) - Von;
    auto passt = [&](int n) { return Canvas.MarkupWidth(Wort.mid(Von, n)) <= Verfuegbar; };
    if (rest <= 1 || !passt(1)) {
        return std::min(rest, 1);
    }
    int gut = 1;
    int schlecht = rest;
    for (int n = 2;; n *= 2) {
        if (n >= rest) {
            if (passt(rest)) {
                return rest;
            }
            break;
        }
        if (!passt(n)) {
            schlecht = n;
            break;
        }
        gut = n;
    }
    while (schlecht - gut > 1) {
        const int mitte = gut + (schlecht - gut) / 2;
        if (passt(mitte)) {
            gut = mitte;
        } else {
            schlecht = mitte;
        }
    }
    return gut;
}

} // namespace

TTool_Print_Text::TTool_Print_Text(TTool_Print_Table *Besitzer_)
    : Besitzer(Besitzer_)
{ }

void TTool_Print_Text::SetText(const QString &Text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    Textzeilen = Text.split(umbruch);
    if (!Textzeilen.isEmpty() && Textzeilen.last().isEmpty()) {
        Textzeilen.removeLast();
    }
}

void TTool_Print_Text::Assign(const TTool_Print_Text &Other)
{
    Textzeilen = Other.Textzeilen;
    Breite = Other.Breite;
    Hoehenlimit = Other.Hoehenlimit;
    X = Other.X;
    Y = Other.Y;
}

void TTool_Print_Text::WriteXML(TXMLitem &Item) const
{
    Item.setName(QStringLiteral("TEXT"));
    QByteArray daten;
    for (const QString &zeile : Textzeilen) {
        daten += toAnsi(zeile) + QByteArrayLiteral("\r\n");
    }
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    Item.AddAttributeStream(QStringLiteral("data"), puffer);
}

void TTool_Print_Text::ReadXML(const TXMLitem &Item)
{
    QBuffer puffer;
    Item.GetAttributeStream(QStringLiteral("data"), puffer);
    SetText(fromAnsi(puffer.data()));
}

int TTool_Print_Text::zeilenvorschub(const TmyCanvas &Canvas) const
{
    return truncToInt(1.1 * betrag(Canvas.GetFontHeight()));
}

int TTool_Print_Text::Print(TmyCanvas &Canvas)
{
    const int y = drucken(Canvas);
    m_nichtsGedruckt = y <= m_leerBis;
    return y;
}

int TTool_Print_Text::drucken(TmyCanvas &Canvas)
{
    if (Fortsetzung) {
        Canvas.SetCanvasStyle(Stil);
    } else {
        Ausrichtung = Grundausrichtung;
        Einzug = 0;
        Listenart = 0;
        UmbruchIndex = 0;
        Zeilenindex = 0;
        if (NurMessen) {
            Umbrueche.clear();
        }
    }
    const bool weiter = Fortsetzung;
    int y = Y;
    m_leerBis = Y;
    Fortsetzung = false;
    Haltepunkte halte;
    const Kandidat &halt = halte.Jetzt;
    const int start = Zeilenindex;
    const bool begrenzt = NurMessen && Hoehenlimit != -1;
    while (Zeilenindex < Textzeilen.size()) {
        if (!NurMessen && (Zeilenindex != start || !weiter) && UmbruchIndex < Umbrueche.size()
            && Umbrueche.at(UmbruchIndex) == Zeilenindex) {
            Fortsetzung = true;
            ++UmbruchIndex;
            Canvas.GetCanvasStyle(Stil);
            return y;
        }
        const int yVorher = y;
        CanvasStyle stilVorher;
        if (begrenzt) {
            Canvas.GetCanvasStyle(stilVorher);
        }
        QString zeile = Textzeilen.at(Zeilenindex);
        if (zeile.contains(QStringLiteral("°KO"))) {
            zeile = QStringLiteral("°KO");
        }
        zeileAusfuehren(Canvas, zeile, y, halte);
        if (begrenzt && qint64(y) >= qint64(Y) + Hoehenlimit) {
            // The part ends before the paragraph that crossed the limit (or before the keep
            // point), where the drawing run will stop with the same y and style. An empty part
            // is allowed only to a fresh run below the page's top; otherwise the line stays
            // and the part ends after it.
            const bool leerErlaubt = !weiter && !Seitenanfang;
            int bei = Zeilenindex;
            int yBei = yVorher;
            CanvasStyle stilBei = stilVorher;
            // A keep point at the part's start (a heading with its first paragraphs) leaves
            // the part empty where it may be; a block taller than half the page's body breaks
            // here.
            const bool gibtNach = halt.Halb && Seitenhoehe > 0
                                  && qint64(y) - halt.Y > Seitenhoehe / 2;
            if (halt.Zeile >= 0 && halt.Zeile <= Zeilenindex && (halt.Y > m_leerBis || leerErlaubt)
                && !gibtNach) {
                bei = halt.Zeile;
                yBei = halt.Y;
                stilBei = halt.Stil;
            }
            if (bei < start || (bei == start && !leerErlaubt)) {
                bei = Zeilenindex + 1;
                yBei = y;
                Canvas.GetCanvasStyle(stilBei);
            }
            Canvas.SetCanvasStyle(stilBei);
            Zeilenindex = bei;
            if (bei >= Textzeilen.size()) {
                return yBei;
            }
            Umbrueche.append(bei);
            Fortsetzung = true;
            Stil = stilBei;
            return yBei;
        }
        ++Zeilenindex;
    }
    return y;
}

void TTool_Print_Text::halten(TmyCanvas &Canvas, int Yjetzt, Kandidat &Halt, int Zeile) const
{
    if (NurMessen && Hoehenlimit > 0 && Halt.Rest <= 0) {
        Halt.Zeile = Zeile;
        Halt.Y = Yjetzt;
        Halt.Halb = false;
        Canvas.GetCanvasStyle(Halt.Stil);
    }
}

void TTool_Print_Text::ueberschriftHalten(TmyCanvas &Canvas,
                                          int Yjetzt,
                                          Kandidat &Halt,
                                          int Zeile) const
{
    // Headings one after the other go together with the paragraphs of the last.
    halten(Canvas, Yjetzt, Halt, Zeile);
    if (NurMessen && Hoehenlimit > 0) {
        // A heading whose lines are a block keeps them all.
        const int zeilen = Besitzer ? 0 : TextgruppeAb(Textzeilen, Zeile + 1).Zeilen;
        Halt.Halb = zeilen > 0 && zeilen <= kBlockZeilen;
        Halt.Rest = Halt.Halb ? zeilen : kUeberschriftEinheiten;
    }
}

void TTool_Print_Text::absatzHalten(TmyCanvas &Canvas, int Yjetzt, Haltepunkte &H, int Zeile) const
{
    Kandidat &halt = H.Jetzt;
    if (IstUeberschrift(Textzeilen, Zeile)) {
        ueberschriftHalten(Canvas, Yjetzt, halt, Zeile);
        return;
    }
    if (halt.Rest > 0) {
        --halt.Rest;
        return;
    }
    halten(Canvas, Yjetzt, halt, Zeile);
    // The lines of a table's cell are no blocks.
    if (!NurMessen || Hoehenlimit <= 0 || Besitzer) {
        return;
    }
    const Textgruppe gruppe = TextgruppeAb(Textzeilen, Zeile);
    if (!gruppe.Anfang) {
        return;
    }
    if (H.Vorige.Zeile >= 0 && SchliesstAb(Textzeilen, Zeile)) {
        // A closing group goes with the block or paragraph before it.
        halt = H.Vorige;
        halt.Rest = gruppe.Zeilen - 1;
    } else if (gruppe.Zeilen >= 2 && gruppe.Zeilen <= kBlockZeilen) {
        halt.Rest = gruppe.Zeilen - 1;
        halt.Halb = true;
    }
}

void TTool_Print_Text::zeileAusfuehren(TmyCanvas &Canvas,
                                       const QString &Zeile,
                                       int &Y0,
                                       Haltepunkte &H)
{
    Kandidat &halt = H.Jetzt;
    // A subscript or superscript that a line leaves open ends with it, as in the report.
    Canvas.SetSubSuper(ssNormal);
    if (Zeile.isEmpty()) {
        if (halt.Rest <= 0 && NurMessen && Hoehenlimit > 0 && !Besitzer) {
            H.Vorige = halt;
            // A closing group after the line goes with what the line ends.
            halt.Rest = halt.Zeile >= 0 ? SchlussgruppeAb(Textzeilen, Zeilenindex + 1) : 0;
        }
        halten(Canvas, Y0, halt, Zeilenindex);
        // At the top of a page's body, where nothing is printed yet, the line counts as
        // nothing.
        const bool oben = Seitenanfang && Y0 == m_leerBis && !Besitzer;
        const int vorschub = zeilenvorschub(Canvas);
        if (!oben || !Folgeseite) {
            Y0 += std::max(vorschub, Canvas.TextHeight(QStringLiteral("Ä_")) + 4);
        }
        if (oben) {
            m_leerBis = Y0;
        }
        if (Listenart != 0) {
            if (Y0 != Y) {
                Y0 -= vorschub;
            }
            Listenart = 0;
        }
        return;
    }
    if (Zeile.size() < 2 || Zeile.at(0) != u'°') {
        absatzHalten(Canvas, Y0, H, Zeilenindex);
        absatz(Canvas, Zeile, Y0);
        return;
    }
    switch (Zeile.at(1).unicode()) {
    case u'A':
        if (!NurMessen) {
            absoluterText(Canvas, Zeile, Y0);
        }
        return;
    case u'D':
        // Chart lines: the renderer draws chart blocks; a stray one prints nothing.
        return;
    case u'F': {
        const QString name = schriftartLesen(Zeile);
        if (!name.isEmpty()) {
            Canvas.SetFontName(name);
        }
        return;
    }
    case u'H':
        Canvas.SetFontSize(schriftgroesseLesen(Zeile));
        return;
    case u'L':
        return;
    case u'N': {
        const ListenBefehl befehl = listeLesen(Zeile, ListenLesart::Layout);
        if (befehl.Ende) {
            Listenart = 0;
            return;
        }
        Ausrichtung = 0;
        Listenzaehler = befehl.Start;
        if (befehl.Art) {
            Listenart = quint8(*befehl.Art);
        }
        return;
    }
    case u'Ü':
        ueberschriftHalten(Canvas, Y0, halt, Zeilenindex);
        ueberschrift(Canvas, Zeile.mid(2), Y0);
        return;
    case u'X':
        if (Zeile.size() < 3) {
            layoutMeldung(Meldungen, meldungParameterFehlt());
            return;
        }
        if (Zeile.at(2) == u'B') {
            if (NurMessen) {
                if (Zeile.endsWith(u'-')) {
                    halt = Kandidat();
                } else if (Y0 != Y) {
                    halt.Zeile = Zeilenindex + 1;
                    halt.Y = Y0;
                    halt.Rest = 0;
                    halt.Halb = false;
                    Canvas.GetCanvasStyle(halt.Stil);
                }
            }
        } else if (Zeile.at(2) == u'C') {
            const quint8 wert = quint8(ausrichtungLesen(Zeile));
            Ausrichtung = Listenart != 0 ? 0 : wert;
        }
        return;
    default:
        absatzHalten(Canvas, Y0, H, Zeilenindex);
        absatz(Canvas, Zeile, Y0);
        return;
    }
}

void TTool_Print_Text::absatz(TmyCanvas &Canvas, const QString &Text, int &Y0)
{
    int spalte = 0;
    if (Listenart != 0) {
        const QString marke = Listenmarke(ListenArt(Listenart), Listenzaehler);
        if (Listenzaehler < kDruckWertGrenze) {
            ++Listenzaehler;
        }
        spalte = Canvas.TextWidth(QString(marke.size() + 2, u'A'));
        if (!NurMessen) {
            int hoehe = 0;
            TabText(Canvas, X + Einzug + betrag(Canvas.GetFontHeight()), Y0, marke, false, hoehe);
        }
    }
    const int d = spalte + Einzug;
    const int verfuegbar = Breite - d;
    const bool blocksatz = Ausrichtung == 3;
    int letzte = 0;
    // Passt: a line known to fit, which in a table cell needs no measuring.
    auto drucken = [&](const QString &Zeile, bool Blocksatz, bool Passt) {
        const int hoehe = Besitzer && !Passt
                                  ? zellZeileDrucken(Canvas, d, Y0, Zeile, Blocksatz, verfuegbar)
                                  : zeileDrucken(Canvas, d, Y0, Zeile, Blocksatz);
        letzte = std::max(zeilenvorschub(Canvas), hoehe);
        Y0 += letzte;
    };
    AbsatzZeilenbau zeile;
    const QStringList woerter = Umbrucheinheiten(Text);
    for (const QString &wort0 : woerter) {
        QString wort = wort0;
        if (Canvas.MarkupWidth(zeile.mit(wort)) <= verfuegbar) {
            zeile.anhaengen(wort);
            continue;
        }
        if (Besitzer && !zeile.leer() && onlyMarkupCodes(zeile.Text())) {
            // Codes alone, such as the bold switch before a figure, stay with their word.
            wort = zeile.mit(wort);
            zeile.leeren();
        }
        if (!zeile.leer()) {
            drucken(zeile.Text(), blocksatz, true);
            zeile.leeren();
        }
        if (Canvas.MarkupWidth(wort) <= verfuegbar) {
            zeile.neu(wort);
            continue;
        }
        if (Besitzer) {
            // In a table cell the word stands whole on a line of its own, as in the report's
            // table rows (pieces of a head such as "Zeile" would read as two words), set
            // smaller when it is wider than the cell.
            drucken(wort, false, false);
            continue;
        }
        for (int von = 0; von < wort.size();) {
            const int n = stueckLaenge(Canvas, wort, von, verfuegbar);
            drucken(wort.mid(von, n), false, true);
            von += n;
        }
    }
    if (!zeile.leer()) {
        drucken(zeile.Text(), false, true);
    }
    if (Listenart >= 2 && Listenart <= 4) {
        Y0 += std::max(zeilenvorschub(Canvas), letzte);
    }
}

int TTool_Print_Text::zeileDrucken(
        TmyCanvas &Canvas, int D, int Y0, const QString &Text, bool Blocksatz)
{
    int x = X + D;
    switch (Ausrichtung) {
    case 1:
        x = X + Breite - Canvas.MarkupWidth(Text);
        break;
    case 2:
        x = X + Breite / 2 - Canvas.MarkupWidth(Text) / 2;
        break;
    case 3:
        if (Blocksatz) {
            BlocksatzZeile(Canvas, X + D, Y0, Text, X + Breite, NurMessen);
            return 0;
        }
        break;
    default:
        break;
    }
    if (Besitzer) {
        // A cell's text that is wider than the cell stays off the cell to its left.
        x = std::max(x, X + D);
    }
    int hoehe = 0;
    TabText(Canvas, x, Y0, Text, NurMessen, hoehe);
    return hoehe;
}

int TTool_Print_Text::zellZeileDrucken(
        TmyCanvas &Canvas, int D, int Y0, const QString &Text, bool Blocksatz, int Verfuegbar)
{
    int hoehe = 0;
    bool kleiner = false;
    {
        const ZellSchrift schrift(Canvas, Text, Verfuegbar);
        kleiner = schrift.Massstab() < 1.0;
        hoehe = zeileDrucken(Canvas, D, Y0 + schrift.Versatz(), Text, Blocksatz);
    }
    if (kleiner && hoehe > 0) {
        // At least the height of a line at the surface's size: a row keeps its height
        // whatever the size of its figures.
        int breite = -2;
        int normal = 0;
        Canvas.DrawMarkup(0, 0, QStringLiteral("A_"), breite, normal);
        hoehe = std::max(hoehe, normal);
    }
    return hoehe;
}

void TTool_Print_Text::ueberschrift(TmyCanvas &Canvas, const QString &Text, int &Y0)
{
    Einzug = 0;
    Canvas.SetFontSize(12);
    int x = X;
    if (Ausrichtung == 2) {
        x = X + (Breite - Canvas.MarkupWidth(Text)) / 2;
    }
    int hoehe = 0;
    TabText(Canvas, x, Y0, Text, NurMessen, hoehe);
    Y0 += truncToInt(1.5 * betrag(Canvas.GetFontHeight()));
    Canvas.SetFontSize(10);
}

void TTool_Print_Text::absoluterText(TmyCanvas &Canvas, const QString &Zeile, int Y0)
{
    const AbsoluterTextDaten a = absolutenTextLesen(Zeile);
    int zeileY = a.Y.value_or(Y0);
    const int vorschub = zeilenvorschub(Canvas);
    int hoehe = 0;
    for (qsizetype i = 0; i < a.Teile.size(); zeileY += vorschub) {
        TabText(Canvas, a.X, zeileY, a.Teile.at(i), false, hoehe);
        ++i;
        if (a.X2 && i < a.Teile.size()) {
            TabText(Canvas, *a.X2, zeileY, a.Teile.at(i), false, hoehe);
            ++i;
        }
    }
}

} // namespace frigano

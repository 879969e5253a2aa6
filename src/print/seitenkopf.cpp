/*
 * Builds each page's frame: the head and foot lines (placeholders filled, split into left, centre
 * and right parts), the head and foot pictures, the program icon and the note at the page's foot.
 * The measuring pass of kopfFuss stores the room the head and foot pictures take in the page
 * record, and the drawing pass reads that room back, so its content top matches the first pass's.
 * The drawing pass switches to Arial 10 for the frame and then restores the text's font name,
 * style, colour and sub/superscript mode; both passes restore the font height.
 */
#include "seitenkopf.h"

#include "drucklauf.h"
#include "textausgabe.h"

#include "base/datetime.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <limits>

namespace frigano {

QString standardFusszeile()
{
    return QStringLiteral("[datum]||Seite [seite]/[seiten]");
}

QString KopfDatum(const QString &Festtext)
{
    if (festesDatumGilt(Festtext)) {
        return Festtext;
    }
    return DateTimeRecToText(NowRec(), 6);
}

QString KopfzeileErsetzen(const QString &Zeile, int Seite, int Seiten, const QString &Datum)
{
    // Without "[" no placeholder can match, so the three replace passes are skipped.
    if (!Zeile.contains(u'[')) {
        return Zeile;
    }
    QString text = Zeile;
    // "[seiten]" first: "[seite]" is its beginning.
    ReplaceAllNoCaseW(text, QStringLiteral("[seiten]"), IntToStrGrouped(true, Seiten));
    ReplaceAllNoCaseW(text, QStringLiteral("[seite]"), IntToStrGrouped(true, Seite));
    ReplaceAllNoCaseW(text, QStringLiteral("[datum]"), Datum);
    return text;
}

const tkopfzeilen &KopfSatz(const KopfFussSaetze &Saetze, int Seitenindex)
{
    if (Seitenindex == 0 || Saetze.Folge.Zeilen[0] == u"-") {
        return Saetze.Erste;
    }
    return Saetze.Folge;
}

QString Fusszeilentext(const KopfFussSaetze &Saetze, const tkopfzeilen &Satz)
{
    QString text = Satz.Zeilen[3];
    // E.g. a foot line "-" whose first-page line is "°" falls through to the standard foot line
    // below.
    if (text == u"-") {
        text = Saetze.Erste.Zeilen[3];
    }
    if (text == u"°") {
        return standardFusszeile();
    }
    return text;
}

KopfTeile KopfzeileTeilen(const QString &Zeile)
{
    KopfTeile teile;
    // E.g. "A|B|C|D" gives "A", "B" and "C|D": only the first two "|" split; "A|B" leaves Rechts
    // empty.
    const qsizetype erster = Zeile.indexOf(u'|');
    if (erster < 0) {
        teile.Links = Zeile;
        return teile;
    }
    teile.Links = Zeile.left(erster);
    const qsizetype zweiter = Zeile.indexOf(u'|', erster + 1);
    if (zweiter < 0) {
        teile.Mitte = Zeile.mid(erster + 1);
        return teile;
    }
    teile.Mitte = Zeile.mid(erster + 1, zweiter - erster - 1);
    teile.Rechts = Zeile.mid(zweiter + 1);
    return teile;
}

int SeitenImAbschnitt(const QList<int> &Seitennummern, int Index)
{
    if (Index < 0 || Index >= Seitennummern.size()) {
        return 0;
    }
    qsizetype j = Index;
    // E.g. numbers 1,2,3,1,2: index 1 walks to index 2 and gives 3; index 3 walks to the end and
    // gives 2.
    while (j + 1 < Seitennummern.size() && Seitennummern.at(j + 1) != 1) {
        ++j;
    }
    return Seitennummern.at(j);
}

int DruckLauf::kopfFussBilder(int YStart)
{
    const tseite &seite = m_seiten.at(m_seitenIndex);
    // m_y and m_bildBezug are put back afterwards, so measuring the pictures moves nothing; only
    // the height they took is returned.
    const int merkeY = m_y;
    const int merkeBezug = m_bildBezug;
    // Every picture registered so far counts; the second pass keeps the room the first pass
    // gave them.
    m_bildBezug = std::numeric_limits<int>::max();
    m_y = YStart;
    // The first pass only measures, without a message: the second reports unknown names.
    grafikZeichnen(seite.Kopfbild, misst());
    grafikZeichnen(seite.Fussbild, misst());
    const int raum = m_y - YStart;
    m_y = merkeY;
    m_bildBezug = merkeBezug;
    return raum;
}

void DruckLauf::kopfFuss()
{
    if (m_f.Tabelle.offen()) {
        m_f.Tabelle.Zustand = 2;
    }
    if (m_seitenIndex < 0 || m_seitenIndex >= m_seiten.size()) {
        return;
    }
    // Kept for both passes, since standardSchrift's SetFontSize changes it.
    const int schrifthoehe = m_c.GetFontHeight();
    m_c.SetFontColor(clBlack);
    m_c.SetBrushStyle(bsClear);
    if (!misst()) {
        // The icon is only drawn, never measured.
        m_c.StretchDraw(kIconFeld, m_renderer.m_iconQuadrat);
    }

    // Head and foot pictures placed without "O" move the page's content down.
    const int raum = kopfFussBilder(m_y);
    if (misst()) {
        m_seiten[m_seitenIndex].KopfBildRaum = raum;
    }
    // Both passes take the stored room, so the drawing pass uses the first pass's figure rather
    // than its own measurement.
    m_bildRaum = m_seiten.at(m_seitenIndex).KopfBildRaum;
    m_y += m_bildRaum;
    m_seitenOben = m_y;
    m_leerBis = m_y;

    if (zeichnet()) {
        // [seiten] is taken from the section numbers of all page records.
        QList<int> nummern;
        nummern.reserve(m_seiten.size());
        for (const tseite &s : std::as_const(m_seiten)) {
            nummern.append(s.Seitennummer);
        }
        const int seite = m_seiten.at(m_seitenIndex).Seitennummer;
        const int seiten = SeitenImAbschnitt(nummern, m_seitenIndex);
        const QString datum = KopfDatum(m_datum);
        const QString name = m_c.GetFontName();
        const TFontStyles stil = m_c.GetFontStyle();
        const TColor farbe = m_c.GetFontColor();
        const quint8 schrift = m_c.GetSubSuper();
        auto standardSchrift = [this]() {
            m_c.SetFontName(QStringLiteral("Arial"));
            m_c.SetFontStyle({});
            m_c.SetFontColor(clBlack);
            m_c.SetFontSize(10);
            m_c.SetSubSuper(ssNormal);
        };
        standardSchrift();
        const tkopfzeilen &satz = KopfSatz(m_kopfFuss, m_seitenIndex);
        for (int i = 0; i < 3; ++i) {
            kopfFussZeile(satz.Zeilen[size_t(i)], m_f.Raender.KopfY + 40 * i, seite, seiten, datum);
        }
        standardSchrift();
        const int fussY = m_hoehe - m_f.Raender.FussY - zeilenhoehe();
        kopfFussZeile(Fusszeilentext(m_kopfFuss, satz), fussY, seite, seiten, datum);
        if (!satz.Zeilen[2].isEmpty()) {
            m_c.LineColor(m_f.Raender.Links,
                          fussY + 50,
                          m_breite - m_f.Raender.Rechts,
                          fussY + 50,
                          clBlack);
        }
        m_c.SetFontName(name);
        m_c.SetFontStyle(stil);
        m_c.SetFontColor(farbe);
        m_c.SetSubSuper(schrift);
    }
    m_c.SetFontHeight(schrifthoehe);
}

void DruckLauf::kopfFussZeile(
        const QString &Zeile, int Y, int Seite, int Seiten, const QString &Datum)
{
    // A line of just "-" is a rule 10 units below Y between the margins, with no text.
    if (Zeile == u"-") {
        m_c.LineColor(m_f.Raender.Links, Y + 10, m_breite - m_f.Raender.Rechts, Y + 10, clBlack);
        return;
    }
    if (Zeile.isEmpty()) {
        return;
    }
    const KopfTeile teile = KopfzeileTeilen(KopfzeileErsetzen(Zeile, Seite, Seiten, Datum));
    // One height shared by the three parts' tabText calls.
    int hoehe = 0;
    if (!teile.Links.isEmpty()) {
        tabText(m_f.Raender.Links, Y, teile.Links, hoehe);
    }
    if (!teile.Mitte.isEmpty()) {
        // Centred on the whole page width, not between the margins: width 2100 and part width 500
        // give x 800.
        tabText((m_breite - m_c.MarkupWidth(teile.Mitte)) / 2, Y, teile.Mitte, hoehe);
    }
    if (!teile.Rechts.isEmpty()) {
        // The right part ends at the right margin.
        tabText(m_breite - m_f.Raender.Rechts - m_c.MarkupWidth(teile.Rechts),
                Y,
                teile.Rechts,
                hoehe);
    }
}

void DruckLauf::seitenende()
{
    // The note is drawn only by the drawing pass.
    if (misst() || m_f.Notiz.isEmpty()) {
        return;
    }
    CanvasFont schrift;
    m_c.GetFont(schrift);
    const quint8 modus = m_c.GetSubSuper();
    const QString &notiz = m_f.Notiz;
    // Right-aligned at the right margin, two text heights above the foot margin; the font and
    // sub/superscript mode are restored afterwards.
    m_c.TextOutMarkup(m_breite - m_f.Raender.Rechts - m_c.MarkupWidth(notiz),
                      m_hoehe - m_f.Raender.FussY - 2 * m_c.TextHeight(notiz),
                      notiz);
    m_c.SetFont(schrift);
    m_c.SetSubSuper(modus);
}

} // namespace frigano

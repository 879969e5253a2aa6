/*
 * Reads the lines of a print text: zeileEinordnen sorts each line into empty, plain text or a
 * command (a degree sign plus one or two letters), and the other readers turn a command's
 * parameter text into typed values such as margins, chart heads, fonts, graphics, head and foot
 * lines, lists, alignment and tables. Tolerant helpers read numbers and split at separators, so
 * malformed parameters yield defaults or clamped values instead of failures. Several readers take
 * the whole line and skip their own command letters; RaenderBefehl and KopfzeilenBefehl then fold
 * the parsed values into existing page state through anwenden. The classifier itself calls
 * kopfzeileLesen to decide whether a "°KS" line counts as a head line.
 */
#include "druckbefehle.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/stringlib.h"
#include "base/woertlich.h"

#include <algorithm>

namespace frigano {

namespace {

// The degree sign that opens every command; "°KO" margin commands are found anywhere in a line.
constexpr QChar kGrad{0x00B0};

// Tolerant integer (-1 for no number), clamped so that scaling by 10 or 127 stays in range.
int zahl(const QString &Text)
{
    const qint64 wert = myStrToInt64Ex(Text, false);
    // Example: a parameter far beyond the limit, such as twelve nines, becomes kDruckWertGrenze,
    // so later products like ×10 for margins cannot overflow int.
    return int(std::clamp<qint64>(wert, -kDruckWertGrenze, kDruckWertGrenze));
}

// Tolerant real: blanks and the first "+" removed, "." or "," as decimal separator.
double reell(const QString &Text)
{
    return myStrToFloat(Text, false, QStringLiteral(","));
}

// The text before the first Trenner (all of Text without one); Rest gets what follows.
QString bisZu(const QString &Text, QChar Trenner, QString *Rest = nullptr)
{
    // Example: bisZu("a|b|c", '|', &r) returns "a" with r = "b|c". Rest is cleared when the
    // separator is missing, so callers that must tell "a|" from "a" check contains() themselves.
    const qsizetype pos = Text.indexOf(Trenner);
    if (pos < 0) {
        if (Rest) {
            Rest->clear();
        }
        return Text;
    }
    if (Rest) {
        *Rest = Text.mid(pos + 1);
    }
    return Text.left(pos);
}

bool istKopfzeileBuchstabe(QChar c)
{
    return c == u'0' || c == u'1' || c == u'2' || c == u'-';
}

} // namespace

DruckZeile zeileEinordnen(const QString &Zeile)
{
    // Checked before the empty and degree tests, so "°KO" anywhere in a line makes it a margin
    // command whose payload is the text after "°KO".
    const qsizetype ko = Zeile.indexOf(QStringLiteral("°KO"));
    if (ko >= 0) {
        return {ZeilenArt::Befehl, Druckbefehl::Raender, Zeile.mid(ko + 3)};
    }
    if (Zeile.isEmpty()) {
        return {ZeilenArt::Leer, Druckbefehl::Keiner, QString()};
    }
    const DruckZeile text{ZeilenArt::Text, Druckbefehl::Keiner, Zeile};
    // A single "°" or any line not starting with the degree sign is plain text.
    if (Zeile.size() < 2 || Zeile.at(0) != kGrad) {
        return text;
    }
    // A null QChar when the line is exactly two characters long; this is what the case 0 under 'X'
    // matches, giving ParameterFehlt for a bare "°X".
    const QChar dritter = Zeile.size() > 2 ? Zeile.at(2) : QChar();
    auto befehl = [&](Druckbefehl b, qsizetype ab) {
        return DruckZeile{ZeilenArt::Befehl, b, Zeile.mid(ab)};
    };
    switch (Zeile.at(1).unicode()) {
    case u'A':
        return befehl(Druckbefehl::AbsoluterText, 2);
    case u'D':
        // Only "°Dc" is a chart; any other "°D" line is an unknown command (Ohne), not text.
        return befehl(dritter == u'c' ? Druckbefehl::Diagramm : Druckbefehl::Ohne, 3);
    case u'F':
        return befehl(Zeile.size() > 2 ? Druckbefehl::Schriftart : Druckbefehl::Ohne, 2);
    case u'G':
        if (dritter == u'X') {
            return befehl(Druckbefehl::GrafikRegistrieren, 3);
        }
        if (dritter == u'N') {
            return befehl(Druckbefehl::GrafikZeichnen, 3);
        }
        return befehl(Druckbefehl::Ohne, 3);
    case u'H':
        return befehl(Druckbefehl::Schriftgroesse, 2);
    case u'K':
        // A "°KS" line counts only if kopfzeileLesen parses it in full; otherwise 'S' matches none
        // of the later letters and the line becomes Ohne.
        if (istKopfzeileBuchstabe(dritter) || (dritter == u'S' && kopfzeileLesen(Zeile))) {
            return befehl(Druckbefehl::Kopfzeile, 3);
        }
        if (dritter == u'C') {
            return befehl(Druckbefehl::KopfLoeschen, 3);
        }
        if (dritter == u'L') {
            return befehl(Druckbefehl::KopfBild, 3);
        }
        if (dritter == u'F') {
            return befehl(Druckbefehl::FussBild, 3);
        }
        return befehl(Druckbefehl::Ohne, 3);
    case u'L':
        return befehl(Druckbefehl::Einzug, 2);
    case u'N':
        return befehl(Druckbefehl::Liste, 2);
    case u'Q':
        return befehl(Druckbefehl::Orientierung, 2);
    case u'T':
        return befehl(Druckbefehl::Tabelle, 2);
    case u'U':
        return befehl(Druckbefehl::Fussnote, 2);
    case 0x00DC: // Ü
        return befehl(Druckbefehl::Ueberschrift, 2);
    case u'X':
        switch (dritter.unicode()) {
        case 0:
            return befehl(Druckbefehl::ParameterFehlt, 2);
        case u'A':
            return befehl(Druckbefehl::Seitenumbruch, 3);
        case u'B':
            return befehl(Druckbefehl::Haltepunkt, 3);
        case u'C':
            return befehl(Druckbefehl::Ausrichtung, 3);
        case u'T':
            return befehl(Druckbefehl::Datum, 3);
        default:
            return befehl(Druckbefehl::Ohne, 3);
        }
    case u'Z':
        return befehl(Druckbefehl::Zellformat, 2);
    // An unknown second letter leaves the line as ordinary text, unlike an unknown third letter,
    // which gives Ohne.
    default:
        return text;
    }
}

// Makes a line print literally: first the degree sign of every "°KO" is replaced with
// kWoertlichGrad, because the classifier would find "°KO" anywhere; only after that can a
// remaining command start solely at index 0, so index 0 exists and is the degree sign. Example:
// "°H12°KO5" has both degree signs replaced.
QString alsTextzeile(const QString &Zeile)
{
    QString zeile = Zeile;
    for (qsizetype ko = zeile.indexOf(QStringLiteral("°KO")); ko >= 0;
         ko = zeile.indexOf(QStringLiteral("°KO"), ko + 3)) {
        zeile[ko] = kWoertlichGrad;
    }
    if (zeileEinordnen(zeile).Art == ZeilenArt::Befehl) {
        zeile[0] = kWoertlichGrad;
    }
    return zeile;
}

void RaenderBefehl::anwenden(SeitenRaender &Raender) const
{
    // Top and bottom are always overwritten; the other four keep their old value unless given.
    Raender.Oben = Oben;
    Raender.Unten = Unten;
    Raender.Links = Links.value_or(Raender.Links);
    Raender.Rechts = Rechts.value_or(Raender.Rechts);
    Raender.KopfY = KopfY.value_or(Raender.KopfY);
    Raender.FussY = FussY.value_or(Raender.FussY);
}

// Values after "°KO" are comma separated in millimetres and multiplied by 10. Example:
// "°KO20,15,,10" gives Oben 200, Unten 150, Links unset because empty, Rechts 100. A missing top
// or bottom still goes through zahl, unlike the optional four.
RaenderBefehl raenderLesen(const QString &Zeile)
{
    RaenderBefehl r;
    const qsizetype ko = Zeile.indexOf(QStringLiteral("°KO"));
    const QStringList werte = ko < 0 ? QStringList() : Zeile.mid(ko + 3).split(u',');
    auto mm = [&](qsizetype i) { return zahl(i < werte.size() ? werte.at(i) : QString()) * 10; };
    r.Oben = mm(0);
    r.Unten = mm(1);
    std::optional<int> *weitere[] = {&r.Links, &r.Rechts, &r.KopfY, &r.FussY};
    for (qsizetype i = 2; i < 6; ++i) {
        if (i < werte.size() && !werte.at(i).isEmpty()) {
            *weitere[i - 2] = mm(i);
        }
    }
    return r;
}

// Layout is X "x" Y "," X2 "|" parts. Example: "°A10x20,30|a|b" gives X 10, Y 20, X2 30 and Teile
// ["a", "b"]; Y and X2 stay unset when their part is missing.
AbsoluterTextDaten absolutenTextLesen(const QString &Zeile)
{
    AbsoluterTextDaten a;
    const QString rest = StartsWith(Zeile, QStringLiteral("°A")) ? Zeile.mid(2) : Zeile;
    QString teile;
    const QString position = bisZu(rest, u'|', &teile);
    // Teile is filled only when a '|' exists, so "°A5|" yields one empty part while "°A5" yields
    // none.
    if (rest.contains(u'|')) {
        a.Teile = teile.split(u'|');
    }
    QString x2;
    const QString xy = bisZu(position, u',', &x2);
    if (!x2.isEmpty()) {
        a.X2 = zahl(x2);
    }
    QString y;
    a.X = zahl(bisZu(xy, u'x', &y));
    if (!y.isEmpty()) {
        a.Y = zahl(y);
    }
    return a;
}

int absolutTextTrennstelle(const QString &Zeile)
{
    // Character positions 2..79 (1-based) are the indices 1..78.
    const qsizetype pos = Zeile.indexOf(QStringLiteral("°A"), 1);
    // The search starts at index 1, so a leading "°A" is never found; anything outside the range
    // returns -1.
    return pos >= 1 && pos <= 78 ? int(pos) : -1;
}

DiagrammKopf diagrammKopfLesen(const QString &Zeile, const DiagrammKopf &Vorher)
{
    // Position and size carry over from the previous head; every other field starts at its
    // default.
    DiagrammKopf k;
    k.Links = Vorher.Links;
    k.Breite = Vorher.Breite;
    k.Hoehe = Vorher.Hoehe;
    const QString rest = StartsWith(Zeile, QStringLiteral("°Dc")) ? Zeile.mid(3) : Zeile;
    auto prozent = [](const QString &Wert) { return std::clamp(zahl(Wert), 0, 100); };
    // Each '|' part is name ":" value, matched by prefix, so a text value cannot contain '|'.
    // Example: "°Dctyp:9|breite:150" sets TypUngueltig, Typ 1 and Breite 100.
    const QStringList teile = rest.split(u'|');
    for (const QString &teil : teile) {
        QString wert;
        bisZu(teil, u':', &wert);
        if (StartsWith(teil, QStringLiteral("typ"))) {
            const int typ = zahl(wert);
            k.TypUngueltig = typ < 0 || typ > 6;
            k.Typ = k.TypUngueltig ? 1 : typ;
        } else if (StartsWith(teil, QStringLiteral("links"))) {
            k.Links = prozent(wert);
        } else if (StartsWith(teil, QStringLiteral("breite"))) {
            k.Breite = prozent(wert);
        } else if (StartsWith(teil, QStringLiteral("hoehe"))) {
            k.Hoehe = prozent(wert);
        } else if (StartsWith(teil, QStringLiteral("text"))) {
            k.Text = wert;
        } else if (StartsWith(teil, QStringLiteral("hliniex"))) {
            k.HLinieX = wert == u"1";
        } else if (StartsWith(teil, QStringLiteral("hliniey"))) {
            k.HLinieY = wert == u"1";
        }
    }
    return k;
}

QString schriftartLesen(const QString &Zeile)
{
    const QString rest = Zeile.mid(2);
    if (rest.isEmpty()) {
        return {};
    }
    // A leading 'A' or 'C' maps to a fixed font name from that letter alone; any other text is
    // used as the font name unchanged.
    if (rest.at(0) == u'A') {
        return QStringLiteral("Arial");
    }
    if (rest.at(0) == u'C') {
        return QStringLiteral("Courier New");
    }
    return rest;
}

int schriftgroesseLesen(const QString &Zeile)
{
    // Rounded with roundHalfEven and clamped, so a zero or negative size becomes 1.
    const double wert = std::clamp(roundHalfEven(reell(Zeile.mid(2))),
                                   1.0,
                                   double(kMaxSchriftgroesse));
    return int(wert);
}

// Layout is name "|" type "|" data. Example: "°GXLogo|png|abc|d" gives Name "logo", Art "png",
// Daten "abc|d". The name is lowercased here as in grafikAufrufLesen, so both sides match
// regardless of case.
GrafikRegistrierung grafikRegistrierungLesen(const QString &Zeile)
{
    GrafikRegistrierung g;
    const QString rest = StartsWith(Zeile, QStringLiteral("°GX")) ? Zeile.mid(3) : Zeile;
    QString artUndDaten;
    g.Name = ansiLower(bisZu(rest, u'|', &artUndDaten));
    g.Art = bisZu(artUndDaten, u'|', &g.Daten);
    return g;
}

// Example: "Logo,B50%,L10,Q3" gives Name "logo", B 50 with Prozent set, and L 10; the empty and
// unknown options are dropped, because continue skips the append.
GrafikAufruf grafikAufrufLesen(const QString &Text)
{
    GrafikAufruf g;
    QString optionen;
    g.Name = ansiLower(bisZu(Text, u',', &optionen));
    if (!Text.contains(u',')) {
        return g;
    }
    const QStringList teile = optionen.split(u',');
    for (const QString &teil : teile) {
        if (teil.isEmpty()) {
            continue;
        }
        GrafikOption o;
        o.Buchstabe = teil.at(0);
        QString wert = teil.mid(1);
        switch (o.Buchstabe.unicode()) {
        case u'B':
            o.Prozent = EndsWith(wert, QStringLiteral("%"));
            if (o.Prozent) {
                wert.chop(1);
            }
            o.Wert = zahl(wert);
            break;
        case u'L':
        case u'O':
            o.Wert = zahl(wert);
            break;
        case u'Z':
            break;
        default:
            continue;
        }
        g.Optionen.append(o);
    }
    return g;
}

void KopfzeilenBefehl::anwenden(KopfFussSaetze &Saetze) const
{
    // Indices 0..2 are head lines and 3 is the foot line; anything else is ignored.
    if (Nummer < 0 || Nummer > 3) {
        return;
    }
    (Folgeseiten ? Saetze.Folge : Saetze.Erste).Zeilen[size_t(Nummer)] = Text;
}

std::optional<KopfzeilenBefehl> kopfzeileLesen(const QString &Zeile)
{
    if (Zeile.size() < 3 || !StartsWith(Zeile, QStringLiteral("°K"))) {
        return std::nullopt;
    }
    const QChar wahl = Zeile.at(2);
    if (istKopfzeileBuchstabe(wahl)) {
        const int nummer = wahl == u'-' ? 3 : wahl.unicode() - u'0';
        return KopfzeilenBefehl{false, nummer, Zeile.mid(3)};
    }
    // "°KS" set "_" line "_" text: the set at index 3, the line at index 5.
    if (wahl != u'S' || Zeile.size() < 6) {
        return std::nullopt;
    }
    // Only '2' selects the following-page set; any other character selects the first-page set.
    const bool folge = Zeile.at(3) == u'2';
    const QChar zeile = Zeile.at(5);
    if (zeile == u'U') {
        // The foot line's text begins one character later.
        return KopfzeilenBefehl{folge, 3, Zeile.mid(8)};
    }
    if (zeile == u'0' || zeile == u'1' || zeile == u'2') {
        return KopfzeilenBefehl{folge, zeile.unicode() - u'0', Zeile.mid(7)};
    }
    return std::nullopt;
}

void kopfzeilenLoeschen(KopfFussSaetze &Saetze)
{
    for (size_t i = 0; i < 3; ++i) {
        Saetze.Erste.Zeilen[i].clear();
    }
    Saetze.Folge = KopfFussSaetze().Folge;
}

int einzugLesen(const QString &Zeile)
{
    // Without a number, or with a negative one, the indent is 0; otherwise the level is capped at
    // kMaxEinzug before being multiplied by the step.
    return std::clamp(zahl(Zeile.mid(2)), 0, kMaxEinzug) * kEinzugSchritt;
}

ListenBefehl listeLesen(const QString &Zeile, ListenLesart Lesart)
{
    ListenBefehl l;
    QString start;
    const QString rest = Zeile.mid(2);
    const QString art = bisZu(rest, u',', &start);
    const bool layout = Lesart == ListenLesart::Layout;
    // Layout reading ends a list only on a bare "°N"; the other reading also ends it when the kind
    // is empty, as in "°N,3".
    if (layout ? rest.isEmpty() : art.isEmpty()) {
        l.Ende = true;
        return l;
    }
    if (art == u"dec" || art == u"1") {
        l.Art = ListenArt::Zahlen;
    } else if (art == u"ucltr" || art == u"A") {
        l.Art = ListenArt::Grossbuchstaben;
    } else if (art == u"lcltr" || art == u"a") {
        l.Art = ListenArt::Kleinbuchstaben;
    } else if (art == u"lvlblt" || art == u"bullet" || art == u".") {
        l.Art = ListenArt::Punkt;
    }
    // The start changes only when a comma follows the kind; an unknown kind keeps the default Art.
    if (rest.contains(u',')) {
        l.Start = zahl(start);
    }
    const bool zahlen = layout ? l.Art == ListenArt::Zahlen : art == u"dec";
    // Example: "°Na,0" starts at 1, while "°Ndec,0" keeps 0. Outside Layout, only "dec" may start
    // below 1, not "1".
    if (l.Start < 1 && !zahlen) {
        l.Start = 1;
    }
    return l;
}

Textausrichtung ausrichtungLesen(const QString &Zeile)
{
    // Index 3 is the character after "°XC". Example: "°XC7" gives Textausrichtung(3), while "°XCx"
    // gives Blocksatz.
    if (Zeile.size() < 4) {
        return Textausrichtung::Links;
    }
    const QChar c = Zeile.at(3);
    if (c < u'0' || c > u'9') {
        return Textausrichtung::Blocksatz;
    }
    return Textausrichtung(std::min(c.unicode() - u'0', 3));
}

bool querLesen(const QString &Zeile)
{
    // Only an exact "1" after "°Q" means landscape.
    return Zeile.mid(2) == u"1";
}

bool seitenumbruchNeustart(const QString &Zeile)
{
    // True when the line's last character is '0'.
    return EndsWith(Zeile, QStringLiteral("0"));
}

bool haltepunktAufheben(const QString &Zeile)
{
    return StartsWith(Zeile.mid(3), QStringLiteral("-"));
}

bool festesDatumGilt(const QString &Text)
{
    // An empty text or a leading '-' means no fixed date.
    return !Text.isEmpty() && !StartsWith(Text, QStringLiteral("-"));
}

int TabellenSpalte::breite(int Nutzbar) const
{
    // Rest and Kopfbreite return marker values, not widths.
    switch (Typ) {
    case Art::Rest:
        return 0;
    case Art::Kopfbreite:
        return 1;
    case Art::Prozent:
        break;
    }
    // Integer division cuts toward zero, as trunc(Wert / 100 × Nutzbar) does. A column wider
    // than any page is cut to kDruckWertGrenze; it runs off the page like any too wide column.
    return int(
            std::min<qint64>(qint64(Wert) * qint64(std::max(Nutzbar, 0)) / 100, kDruckWertGrenze));
}

TabellenDefinition tabelleLesen(const QString &Zeile)
{
    TabellenDefinition t;
    QString rest = StartsWith(Zeile, QStringLiteral("°T")) ? Zeile.mid(2) : Zeile;
    // Commas and bars both separate fields. Example: "°TK2,1,30,-20,*" gives two head rows, frame
    // 1, a 30 % column with formats "LOURF"/"LUR", a right aligned 20 % column with
    // "LOURFr"/"LURr", and a rest column.
    rest.replace(u',', u'|');
    QStringList teile = rest.split(u'|');
    if (!teile.isEmpty() && StartsWith(teile.first(), QStringLiteral("K"))) {
        const int k = zahl(teile.takeFirst().mid(1));
        // A "K" without a number gives one head row; more than 100 are capped.
        t.KopfZeilen = k < 0 ? 1 : std::min(k, 100);
    }
    if (teile.isEmpty()) {
        return t;
    }
    const QString rahmen = teile.takeFirst();
    t.Rahmen = rahmen.isEmpty() ? 0 : zahl(rahmen);
    for (const QString &wert : std::as_const(teile)) {
        if (t.Spalten.size() >= kMaxTabellenSpalten) {
            break;
        }
        TabellenSpalte s;
        // For frame 3 only the second column gets a left line.
        switch (t.Rahmen) {
        case 0:
            s.KopfFormat = QStringLiteral("F");
            break;
        case 1:
            s.KopfFormat = QStringLiteral("LOURF");
            s.Format = t.KopfZeilen == 0 ? QStringLiteral("LOUR") : QStringLiteral("LUR");
            break;
        case 2:
            s.KopfFormat = QStringLiteral("URF");
            s.Format = QStringLiteral("UR");
            break;
        case 3:
            s.KopfFormat = QStringLiteral("UF");
            if (t.Spalten.size() == 1) {
                s.Format = QStringLiteral("L");
            }
            break;
        default:
            break;
        }
        if (wert.isEmpty() || wert == u"B") {
            s.Typ = TabellenSpalte::Art::Kopfbreite;
            s.KopfFormat += u'B';
        } else if (wert == u"*" || wert == u"-*") {
            s.Typ = TabellenSpalte::Art::Rest;
            s.Rechts = wert == u"-*";
        } else {
            const int prozent = zahl(wert);
            s.Wert = std::abs(prozent);
            s.Rechts = prozent < 0;
        }
        if (s.Rechts) {
            s.KopfFormat += u'r';
            s.Format += u'r';
        }
        t.Spalten.append(s);
    }
    return t;
}

QStringList zellformatTokens(const QString &Zeile)
{
    // Text after "°Z" split at '|'; an empty rest yields one empty token.
    return Zeile.mid(2).split(u'|');
}

QString meldungDiagrammTyp()
{
    // Fixed message texts; meldungGrafikFehlt and meldungQrKennung end in a blank or a colon,
    // leaving room for a name to follow.
    return QStringLiteral("Diagrammwert ausswerhalb des zulässigen Bereiches");
}

QString meldungTabellenbreite()
{
    return QStringLiteral("Tabellenbreite * negativ!");
}

QString meldungParameterFehlt()
{
    return QStringLiteral("druck.X: Parameter fehlt");
}

QString meldungGrafikFehlt()
{
    return QStringLiteral("Grafik nicht gefunden: ");
}

QString meldungQrKennung()
{
    return QStringLiteral("QRDATA Kennung unbekannt:");
}

QString meldungQrDaten()
{
    return QStringLiteral("QRDATA w und h ergibt nich data");
}

} // namespace frigano

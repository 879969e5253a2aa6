#include "berichttabelle.h"

#include "absatz.h"
#include "drucklauf.h"
#include "textausgabe.h"
#include "zusammenhalt.h"

#include "draw/markup.h"

#include "base/numeric.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr QChar kZeilenumbruch{0x00FE};
constexpr QChar kGrad{0x00B0};

// Whether the body row at Index closes the entries before it, so that it goes on with the
// last of them: a sum (its first cell, in Format, names a span and is right-aligned), or the
// table's last row (only cell formats and an empty line after it) with no figure beyond its
// first cell.
bool schlusszeile(const QStringList &Zeilen, qsizetype Index, const QString &Format)
{
    const QString &zeile = Zeilen.at(Index);
    const qsizetype trenner = zeile.indexOf(u'|');
    const QStringView andere = trenner >= 0 ? QStringView(zeile).mid(trenner + 1) : QStringView();
    const bool ohneZahl = OhneZahl(andere);
    qsizetype danach = Index + 1;
    while (ohneZahl && danach < Zeilen.size()
           && Zeilen.at(danach).startsWith(QStringLiteral("°Z"))) {
        ++danach;
    }
    const bool letzte = ohneZahl && (danach >= Zeilen.size() || Zeilen.at(danach).isEmpty());
    return IstSchlusszeile(FormatNenntSpanne(Format), Format.contains(u'r'), letzte, ohneZahl);
}

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Removes the first Buchstabe of Format with up to MaxZiffern digits right after it.
void buchstabeEntfernen(QString &Format, QChar Buchstabe, int MaxZiffern)
{
    const qsizetype pos = Format.indexOf(Buchstabe);
    if (pos < 0) {
        return;
    }
    qsizetype ende = pos + 1;
    while (ende < Format.size() && ende - pos - 1 < MaxZiffern && istZiffer(Format.at(ende))) {
        ++ende;
    }
    Format.remove(pos, ende - pos);
}

// Adding one letter of a group removes the group's other letters.
void gruppeBereinigen(QString &Format, QChar Buchstabe, const QString &Gruppe)
{
    if (!Gruppe.contains(Buchstabe)) {
        return;
    }
    for (const QChar anderer : Gruppe) {
        if (anderer != Buchstabe) {
            Format.remove(anderer);
        }
    }
}

QString zeileAusZellen(const QStringList &Zellen)
{
    QString zeile;
    for (const QString &zelle : Zellen) {
        zeile += zelle;
        zeile += u'|';
    }
    return zeile;
}

// Columns that add up to more than the usable width would run into the right margin: they
// are narrowed in proportion until they fit.
void breitenEinpassen(ttab &Tabelle, const TabellenDefinition &Definition, int Nutzbar)
{
    qint64 summe = 0;
    for (const int b : Tabelle.Breiten) {
        summe += b;
    }
    if (Nutzbar <= 0 || summe <= Nutzbar) {
        return;
    }
    Tabelle.Breitensumme = 0;
    for (qsizetype c = 0; c < Tabelle.Breiten.size(); ++c) {
        Tabelle.Breiten[c] = int(qint64(Tabelle.Breiten.at(c)) * Nutzbar / summe);
        if (Definition.Spalten.at(c).Typ != TabellenSpalte::Art::Rest) {
            Tabelle.Breitensumme += Tabelle.Breiten.at(c);
        }
    }
}

// Shares Menge out over the entries of Anteile (non-negative) in proportion to them: each
// gets its truncated share, the rest goes one unit at a time from the first on.
QList<qint64> verteilen(const QList<qint64> &Anteile, qint64 Menge)
{
    qint64 summe = 0;
    for (const qint64 a : Anteile) {
        summe += a;
    }
    QList<qint64> teile(Anteile.size(), 0);
    if (summe <= 0 || Menge <= 0) {
        return teile;
    }
    Menge = std::min(Menge, summe);
    qint64 vergeben = 0;
    for (qsizetype i = 0; i < Anteile.size(); ++i) {
        teile[i] = Anteile.at(i) * Menge / summe;
        vergeben += teile.at(i);
    }
    for (qsizetype i = 0; i < Anteile.size() && vergeben < Menge; ++i) {
        if (teile.at(i) < Anteile.at(i)) {
            ++teile[i];
            ++vergeben;
        }
    }
    return teile;
}

// A text without a blank or a line break: one word, which no cell breaks.
bool einWort(const QString &Text)
{
    return std::none_of(Text.begin(), Text.end(), [](QChar C) {
        return C == u' ' || C == kZeilenumbruch;
    });
}

} // namespace

QList<int> SpaltenbreitenVerteilen(const QList<int> &Breiten,
                                   const QList<int> &Bedarf,
                                   const QList<int> &Mindest,
                                   qint64 Nutzbar)
{
    QList<int> breiten = Breiten;
    const qsizetype n = std::min(Breiten.size(), Bedarf.size());
    // What each column is short of Soll.
    auto fehlt = [&](const QList<int> &Soll) {
        QList<qint64> f(breiten.size(), 0);
        for (qsizetype i = 0; i < n && i < Soll.size(); ++i) {
            f[i] = std::max<qint64>(0, qint64(Soll.at(i)) - std::max(0, breiten.at(i)));
        }
        return f;
    };
    // The columns short of Soll take what the others have beyond it (a column short of it has
    // nothing beyond it).
    auto umverteilen = [&](const QList<int> &Soll) {
        const QList<qint64> kurz = fehlt(Soll);
        qint64 mangel = 0;
        QList<qint64> spare(breiten.size(), 0);
        for (qsizetype i = 0; i < n; ++i) {
            mangel += kurz.at(i);
            const int soll = i < Soll.size() ? std::max(0, Soll.at(i)) : 0;
            spare[i] = std::max<qint64>(0, qint64(breiten.at(i)) - soll);
        }
        const QList<qint64> ab = verteilen(spare, mangel);
        qint64 frei = 0;
        for (qsizetype i = 0; i < n; ++i) {
            breiten[i] = int(breiten.at(i) - ab.at(i));
            frei += ab.at(i);
        }
        const QList<qint64> zu = verteilen(kurz, frei);
        for (qsizetype i = 0; i < n; ++i) {
            breiten[i] = int(breiten.at(i) + zu.at(i));
        }
    };
    qint64 summe = 0;
    for (const int b : std::as_const(breiten)) {
        summe += b;
    }
    // What the table leaves of the usable width.
    const QList<qint64> dazu = verteilen(fehlt(Bedarf), Nutzbar - summe);
    for (qsizetype i = 0; i < n; ++i) {
        breiten[i] = int(breiten.at(i) + dazu.at(i));
    }
    // What the columns wider than their need can spare.
    umverteilen(Bedarf);
    // A column still too narrow for its widest word takes from the columns whose texts can
    // break into more lines (their heads and texts of several words) what they have beyond
    // their own widest word.
    umverteilen(Mindest);
    return breiten;
}

int ZellBedarf(const QString &Text,
               bool GanzeZeile,
               const std::function<int(const QString &)> &Messen,
               int Luft,
               Blankfolge Blanks)
{
    if (Text.isEmpty()) {
        return 0;
    }
    if (!Text.contains(kZeilenumbruch) && (GanzeZeile || !Text.contains(u' '))) {
        // One line measured whole, or one word (codes alone take no room).
        const int breite = GanzeZeile || !onlyMarkupCodes(Text) ? Messen(Text) : 0;
        return breite > 0 ? breite + Luft : 0;
    }
    int breite = 0;
    for (const QString &zeile : Text.split(kZeilenumbruch)) {
        if (GanzeZeile) {
            breite = std::max(breite, Messen(zeile));
            continue;
        }
        // Codes alone, such as the bold switch before a figure, stay with the word after them;
        // a label with its figure is one unit.
        QString codes;
        // Words join only at "=" or ":".
        const bool einheiten = zeile.contains(u'=') || zeile.contains(u':');
        for (const QString &wort :
             einheiten ? Umbrucheinheiten(zeile, Blanks) : zeile.split(u' ', Qt::SkipEmptyParts)) {
            if (wort.isEmpty()) {
                continue;
            }
            if (onlyMarkupCodes(wort)) {
                codes += wort + u' ';
                continue;
            }
            breite = std::max(breite, Messen(codes + wort));
            codes.clear();
        }
    }
    return breite > 0 ? breite + Luft : 0;
}

Zellbedarf ZellBedarfe(const QString &Text,
                       bool GanzeZeile,
                       const std::function<int(const QString &)> &Messen,
                       int Luft,
                       Blankfolge Blanks)
{
    const int zeile = ZellBedarf(Text, GanzeZeile, Messen, Luft, Blanks);
    if (!GanzeZeile || einWort(Text)) {
        return {zeile, zeile};
    }
    return {zeile, std::min(zeile, ZellBedarf(Text, false, Messen, Luft, Blanks))};
}

tforma leereForma()
{
    return tforma(kMaxTabellenSpalten);
}

bool TabelleDefinieren(ttab &Tabelle,
                       const TabellenDefinition &Definition,
                       int Seitenbreite,
                       int Links,
                       int Rechts)
{
    Tabelle = ttab();
    Tabelle.KopfZeilen = std::max(0, Definition.KopfZeilen);
    Tabelle.Zustand = Tabelle.KopfZeilen == 0 ? 0 : 1;
    const int kopfZeilen = std::max(1, Tabelle.KopfZeilen);
    Tabelle.KopfFormate = QList<tforma>(kopfZeilen, leereForma());
    Tabelle.KopfTexte = QList<tforma>(kopfZeilen, leereForma());
    const int nutzbar = int(std::clamp<qint64>(qint64(Seitenbreite) - Links - Rechts,
                                               -kDruckWertGrenze,
                                               kDruckWertGrenze));
    for (const TabellenSpalte &spalte : Definition.Spalten) {
        if (Tabelle.LetzteSpalte + 1 >= kMaxTabellenSpalten) {
            break;
        }
        const int c = ++Tabelle.LetzteSpalte;
        Tabelle.Formate[c] = spalte.Format;
        Tabelle.KopfFormate[0][c] = spalte.KopfFormat;
        const int breite = spalte.breite(nutzbar);
        Tabelle.Breiten.append(breite);
        Tabelle.Breitensumme += breite;
    }
    bool ok = true;
    for (int c = 0; c <= Tabelle.LetzteSpalte; ++c) {
        if (Definition.Spalten.at(c).Typ == TabellenSpalte::Art::Rest) {
            const qint64 rest = qint64(Seitenbreite) - Tabelle.Breitensumme - Links - Rechts;
            ok = ok && rest >= 0;
            Tabelle.Breiten[c] = int(std::clamp<qint64>(rest, -kDruckWertGrenze, kDruckWertGrenze));
        }
    }
    if (ok) {
        breitenEinpassen(Tabelle, Definition, nutzbar);
    }
    for (int k = 1; k < kopfZeilen; ++k) {
        Tabelle.KopfFormate[k] = Tabelle.KopfFormate[0];
    }
    Tabelle.Gedreht = FormateGedreht(Tabelle.Formate, Tabelle.LetzteSpalte);
    return ok;
}

bool FormateGedreht(const tforma &Formate, int LetzteSpalte)
{
    for (int c = 0; c <= LetzteSpalte && c < Formate.size(); ++c) {
        if (Formate.at(c).contains(u'Q')) {
            return true;
        }
    }
    return false;
}

bool FormatNenntSpanne(const QString &Format)
{
    const qsizetype pos = Format.indexOf(u'C');
    return pos >= 0 && pos + 1 < Format.size() && istZiffer(Format.at(pos + 1));
}

int FormatSpanne(const QString &Format)
{
    const qsizetype pos = Format.indexOf(u'C');
    if (pos < 0 || pos + 1 >= Format.size() || !istZiffer(Format.at(pos + 1))) {
        return 0;
    }
    int n = Format.at(pos + 1).unicode() - u'0';
    if (pos + 2 < Format.size() && istZiffer(Format.at(pos + 2))) {
        n = n * 10 + (Format.at(pos + 2).unicode() - u'0');
    }
    return std::max(0, n - 1);
}

int FormatMischen(QString &Format, const QString &Token)
{
    if (!Token.contains(u'+') && !Token.contains(u'-')) {
        Format = Token;
    }
    qsizetype i = 0;
    while (i < Token.size()) {
        const QChar c = Token.at(i);
        if (c == u'-' && i + 1 < Token.size() && Token.at(i + 1).isLetter()) {
            buchstabeEntfernen(Format, Token.at(i + 1), 2);
            i += 2;
            continue;
        }
        if (!c.isLetter()) {
            ++i;
            continue;
        }
        qsizetype ende = i + 1;
        while (ende < Token.size() && ende - i - 1 < 2 && istZiffer(Token.at(ende))) {
            ++ende;
        }
        const QString ziffern = Token.mid(i + 1, ende - i - 1);
        gruppeBereinigen(Format, c, QStringLiteral("lzr"));
        gruppeBereinigen(Format, c, QStringLiteral("omu"));
        buchstabeEntfernen(Format, c, 1);
        const qsizetype noch = Format.indexOf(c);
        if (noch < 0) {
            Format += c;
            Format += ziffern;
        } else if (!ziffern.isEmpty()) {
            if (noch + 1 < Format.size() && istZiffer(Format.at(noch + 1))) {
                Format[noch + 1] = ziffern.at(0);
            } else {
                Format.insert(noch + 1, ziffern.at(0));
            }
        }
        i = ende;
    }
    return FormatSpanne(Format);
}

void ZellformateAnwenden(tforma &Formate, int LetzteSpalte, const QStringList &Tokens)
{
    int spalte = 0;
    for (const QString &token : Tokens) {
        if (spalte > LetzteSpalte || spalte >= Formate.size()) {
            return;
        }
        if (token.contains(u'A')) {
            QString ohneA = token;
            ohneA.remove(u'A');
            for (int c = spalte; c <= LetzteSpalte && c < Formate.size(); ++c) {
                FormatMischen(Formate[c], ohneA);
            }
            return;
        }
        QString format;
        if (token.contains(u'+') || token.contains(u'-')) {
            format = Formate.at(spalte);
        }
        const int weitere = FormatMischen(format, token);
        if (!format.isEmpty()) {
            Formate[spalte] = format;
        }
        spalte += 1 + weitere;
    }
}

int Spaltenbreite(const ttab &Tabelle, const tforma &Formate, int Spalte, int &Weitere)
{
    Weitere = 0;
    if (Spalte < 0 || Spalte > Tabelle.LetzteSpalte || Spalte >= Tabelle.Breiten.size()) {
        return 0;
    }
    const int letzte = std::min<int>(Tabelle.LetzteSpalte, int(Tabelle.Breiten.size()) - 1);
    Weitere = std::min(FormatSpanne(Formate.value(Spalte)), letzte - Spalte);
    qint64 breite = 0;
    for (int c = Spalte; c <= Spalte + Weitere; ++c) {
        breite += Tabelle.Breiten.at(c);
    }
    return int(std::clamp<qint64>(breite, -kDruckWertGrenze, kDruckWertGrenze));
}

QList<QStringList> ZeileUmbrechen(const QString &Zeile,
                                  const ttab &Tabelle,
                                  const std::function<int(const QString &)> &Messen,
                                  int Luft)
{
    return ZeileUmbrechen(Zeile.split(u'|'), Tabelle, Messen, Luft);
}

QList<QStringList> ZeileUmbrechen(QStringList Zellen,
                                  const ttab &Tabelle,
                                  const std::function<int(const QString &)> &Messen,
                                  int Luft)
{
    QStringList &rest = Zellen;
    QList<QStringList> zeilen;
    for (;;) {
        QStringList gedruckt;
        int spalte = 0;
        qsizetype zelle = 0;
        while (spalte <= Tabelle.LetzteSpalte && zelle < rest.size()) {
            int weitere = 0;
            const int breite = Spaltenbreite(Tabelle, Tabelle.Formate, spalte, weitere) - Luft;
            gedruckt.append(ZellteilNehmen(rest[zelle], breite, Messen));
            spalte += 1 + weitere;
            ++zelle;
        }
        zeilen.append(gedruckt);
        bool mehr = false;
        for (qsizetype z = 0; z < zelle; ++z) {
            mehr = mehr || !rest.at(z).isEmpty();
        }
        if (!mehr) {
            return zeilen;
        }
    }
}

QString ZellteilNehmen(QString &Text, int Breite, const std::function<int(const QString &)> &Messen)
{
    QString &text = Text;
    const bool eineZeile = !text.contains(kZeilenumbruch);
    // One word goes in whole, without measuring; so do words without codes that fit
    // together (a longer text of words is never narrower than its first words).
    if (eineZeile
        && (!text.contains(u' ')
            || (!text.endsWith(u' ') && !text.contains(kGrad) && Messen(text) <= Breite))) {
        QString ganz;
        ganz.swap(text);
        return ganz;
    }
    QString gesammelt;
    // Words collected at all, and words that take room: codes alone, such as the bold
    // switch before a figure, stay with the word after them.
    bool etwas = false;
    bool woerter = false;
    // The end of the word from Ab on, at a blank or the line-break character.
    const auto wortEnde = [&text](qsizetype Ab) {
        while (Ab < text.size() && text.at(Ab) != u' ' && text.at(Ab) != kZeilenumbruch) {
            ++Ab;
        }
        return Ab;
    };
    while (!text.isEmpty()) {
        qsizetype ende = wortEnde(0);
        // Words that stay together go as one (a label and its figure), however many blanks
        // part them.
        for (qsizetype anfang = 0; ende < text.size() && text.at(ende) == u' ';) {
            qsizetype naechstesAnfang = ende + 1;
            while (naechstesAnfang < text.size() && text.at(naechstesAnfang) == u' ') {
                ++naechstesAnfang;
            }
            const qsizetype naechstes = wortEnde(naechstesAnfang);
            if (naechstes == naechstesAnfang
                || !BleibenZusammen(QStringView(text).mid(anfang, ende - anfang),
                                    QStringView(text).mid(naechstesAnfang,
                                                          naechstes - naechstesAnfang))) {
                break;
            }
            anfang = naechstesAnfang;
            ende = naechstes;
        }
        const QString wort = text.left(ende);
        const bool umbruch = ende < text.size() && text.at(ende) == kZeilenumbruch;
        const bool letztes = ende == text.size();
        const QString kandidat = etwas ? gesammelt + u' ' + wort : wort;
        if (woerter && Messen(kandidat) > Breite) {
            break;
        }
        // A word that fits, or the first word of the row's part even when it is wider than
        // the column (the last word of a cell goes in without measuring).
        const bool passt = woerter || letztes || Messen(kandidat) <= Breite;
        gesammelt = kandidat;
        etwas = true;
        woerter = woerter || !onlyMarkupCodes(wort);
        text.remove(0, std::min(ende + 1, text.size()));
        if (umbruch || !passt) {
            break;
        }
    }
    return gesammelt;
}

QString RandZellformat(const ttab &Tabelle, QChar Vorzeichen, QChar Buchstabe)
{
    QStringList tokens;
    bool irgendeine = false;
    int spalte = 0;
    while (spalte <= Tabelle.LetzteSpalte && spalte < Tabelle.Formate.size()) {
        int weitere = 0;
        if (Tabelle.Formate.at(spalte).contains(Buchstabe)) {
            const QString token = QString(Vorzeichen) + Buchstabe;
            QString format = Tabelle.Formate.at(spalte);
            weitere = FormatMischen(format, token);
            tokens.append(token);
            irgendeine = true;
        } else {
            tokens.append(QString());
        }
        spalte += 1 + weitere;
    }
    if (!irgendeine) {
        return {};
    }
    return QStringLiteral("°Z") + tokens.join(u'|');
}

void DruckLauf::tabelleSchliessen()
{
    m_f.Tabelle.LetzteSpalte = -1;
    m_f.Tabelle.Breiten.clear();
    m_f.KopfIndex = -1;
}

void DruckLauf::tabelleDefinieren(const QString &Zeile)
{
    const TabellenDefinition definition = tabelleLesen(Zeile);
    if (misst() && m_hoehe / 3 * 2 < m_y && haltWeich()) {
        haltepunktSetzen(m_index);
    }
    ttab &t = m_f.Tabelle;
    if (!TabelleDefinieren(t, definition, m_breite, m_f.Raender.Links, m_f.Raender.Rechts)) {
        melden(meldungTabellenbreite());
    } else if (misst()) {
        const qint64 nutzbar = qint64(m_breite) - m_f.Raender.Links - m_f.Raender.Rechts;
        QList<int> mindest;
        const QList<int> bedarf = spaltenBedarf(mindest);
        m_tabellenBreiten.insert(m_index,
                                 SpaltenbreitenVerteilen(t.Breiten, bedarf, mindest, nutzbar));
    }
    // The second pass meets the table at the same line: the first has wrapped the rows
    // before it already.
    if (const auto breiten = m_tabellenBreiten.constFind(m_index);
        breiten != m_tabellenBreiten.constEnd() && breiten->size() == t.Breiten.size()) {
        t.Breiten = *breiten;
    }
    m_f.KopfIndex = t.KopfZeilen > 0 ? 0 : -1;
}

QList<int> DruckLauf::spaltenBedarf(QList<int> &Mindest)
{
    const ttab &t = m_f.Tabelle;
    QList<int> bedarf(t.LetzteSpalte + 1, 0);
    Mindest = bedarf;
    tforma formate = t.Formate;
    QList<tforma> kopfFormate = t.KopfFormate;
    int kopf = t.KopfZeilen > 0 ? 0 : -1;
    const int luft = tabellenLuft();
    const auto messen = [this](const QString &Text) { return m_c.MarkupWidth(Text); };
    for (qsizetype i = m_index + 1; i < m_zeilen.size(); ++i) {
        const QString &zeile = m_zeilen.at(i);
        const DruckZeile art = zeileEinordnen(zeile);
        if (art.Art == ZeilenArt::Leer || art.Befehl == Druckbefehl::Tabelle
            || art.Befehl == Druckbefehl::Ueberschrift) {
            break;
        }
        const bool istKopf = kopf >= 0 && kopf < t.KopfZeilen && kopf < kopfFormate.size();
        tforma &f = istKopf ? kopfFormate[kopf] : formate;
        if (art.Befehl == Druckbefehl::Zellformat) {
            ZellformateAnwenden(f, t.LetzteSpalte, zellformatTokens(zeile));
            continue;
        }
        if (art.Art != ZeilenArt::Text) {
            continue;
        }
        const QStringList texte = zellenVon(zeile);
        int spanne = 0;
        for (int c = 0; c + spanne <= t.LetzteSpalte && c < texte.size(); ++c) {
            const int spalte = c + spanne;
            const QString &format = f.at(spalte);
            const int weitere = std::min(FormatSpanne(format), t.LetzteSpalte - spalte);
            spanne += weitere;
            if (weitere > 0 || format.contains(u'Q') || format.contains(u'B')) {
                continue;
            }
            m_c.SetFontStyle(format.contains(u'F') ? TFontStyles(fsBold) : TFontStyles());
            // A cell's text breaks at words, a head's too; a cell keeps its blanks as they
            // stand.
            const QString &text = texte.at(c);
            const Zellbedarf b = ZellBedarfe(text,
                                             istKopf || format.contains(u'r')
                                                     || format.contains(u'z'),
                                             messen,
                                             luft,
                                             Blankfolge::Woertlich);
            bedarf[spalte] = std::max(bedarf.at(spalte), b.Zeile);
            Mindest[spalte] = std::max(Mindest.at(spalte), b.Wort);
        }
        if (istKopf && ++kopf >= t.KopfZeilen) {
            kopf = -1;
        }
    }
    m_c.SetFontStyle({});
    return bedarf;
}

QStringList DruckLauf::zellenVon(const QString &Zeile)
{
    if (Zeile.isEmpty()) {
        return {QString()};
    }
    const auto gefunden = m_zellen.constFind(Zeile.constData());
    if (gefunden != m_zellen.constEnd() && gefunden->first.size() == Zeile.size()) {
        return gefunden->second;
    }
    QStringList zellen = Zeile.split(u'|');
    m_zellen.insert(Zeile.constData(), {Zeile, zellen});
    return zellen;
}

void DruckLauf::zellformat(const QString &Zeile)
{
    ttab &t = m_f.Tabelle;
    tforma &ziel = m_f.KopfIndex >= 0 && m_f.KopfIndex < t.KopfZeilen
                                   && m_f.KopfIndex < t.KopfFormate.size()
                           ? t.KopfFormate[m_f.KopfIndex]
                           : t.Formate;
    ZellformateAnwenden(ziel, t.LetzteSpalte, zellformatTokens(Zeile));
    if (&ziel == &t.Formate) {
        t.Gedreht = FormateGedreht(t.Formate, t.LetzteSpalte);
    }
}

void DruckLauf::tabellenzeile()
{
    ttab &t = m_f.Tabelle;
    const bool kopf = m_f.KopfIndex >= 0 && m_f.KopfIndex < t.KopfZeilen
                      && m_f.KopfIndex < t.KopfTexte.size();
    if (misst() && !kopf) {
        // Where the page went back to, the row meets the flow as it was before the row.
        eintragBeginnen();
    }
    if (t.Zustand == 1) {
        leerRaum(10);
    }
    if (kopf) {
        const QStringList zellen = m_zeilen.at(m_index).split(u'|');
        tforma texte = leereForma();
        for (int c = 0; c <= t.LetzteSpalte && c < zellen.size(); ++c) {
            texte[c] = zellen.at(c);
        }
        t.KopfTexte[m_f.KopfIndex] = texte;
        ++m_f.KopfIndex;
        if (m_f.KopfIndex >= t.KopfZeilen) {
            m_f.KopfIndex = -1;
        }
        return;
    }
    m_c.SetBrushStyle(bsClear);
    if (t.Zustand == 1 || t.Zustand == 2) {
        for (int k = 0; k < t.KopfZeilen && k < t.KopfFormate.size(); ++k) {
            tabZeileZeichnen(k);
        }
    }
    tabZeileZeichnen(-1);
}

void DruckLauf::eintragBeginnen()
{
    const ttab &t = m_f.Tabelle;
    const QString &zeile = m_zeilen.at(m_index);
    const qsizetype trenner = zeile.indexOf(u'|');
    // The first body row of a table begins an entry whatever it holds.
    if (t.Zustand != 1
        && (m_umbruchZeilen.contains(m_index) || SetztEintragFort(zeile.left(trenner)))) {
        // A closing line never begins a page alone. Where no break goes back to the entry's
        // start (it began at the top of the page), and the entry turns out too tall to go
        // with what closes it, the entry gives way: its last row goes with the closing lines.
        const bool zurueck = m_halt.Zeile >= 0 && !m_halt.Oben && m_halt.Zeile > m_seitenStartZeile
                             && m_halt.Zeile <= m_eintragAnfang;
        if (!zurueck && !m_umbruchZeilen.contains(m_index) && letzteVorSchluss()) {
            haltepunktSetzen(m_index, Halteart::Eintrag);
        }
        return;
    }
    const QString &format = t.Formate.at(0);
    const int spanne = FormatSpanne(format) + 1;
    const bool rechts = format.contains(u'r');
    if (t.Zustand != 1 && schlusszeile(m_zeilen, m_index, format)) {
        m_schluss = true;
        return;
    }
    m_eintragAnfang = m_index;
    bool andereLeer = t.LetzteSpalte > 0;
    for (qsizetype i = trenner + 1; trenner >= 0 && i < zeile.size() && andereLeer; ++i) {
        andereLeer = zeile.at(i) == u'|' || zeile.at(i).isSpace();
    }
    const bool links = !rechts && !format.contains(u'z');
    bool kopf = IstGruppenkopf(spanne, links, andereLeer, true);
    // A row that heads others needs a body row after it that begins an entry of its own (the
    // format lines between aside, and the row's own printed rows where it wraps): one that the
    // rows after it carry on is an entry.
    tforma formate = t.Formate;
    for (qsizetype i = m_index + 1; kopf && i < m_zeilen.size(); ++i) {
        const QString &naechste = m_zeilen.at(i);
        const DruckZeile art = zeileEinordnen(naechste);
        if (art.Befehl == Druckbefehl::Zellformat) {
            ZellformateAnwenden(formate, t.LetzteSpalte, zellformatTokens(naechste));
            kopf = i + 1 < m_zeilen.size();
            continue;
        }
        if (m_umbruchZeilen.contains(int(i))) {
            continue;
        }
        kopf = IstGruppenkopf(spanne,
                              links,
                              andereLeer,
                              art.Art == ZeilenArt::Text
                                      && !SetztEintragFort(naechste.section(u'|', 0, 0))
                                      && !schlusszeile(m_zeilen, i, formate.at(0)));
        break;
    }
    if (kopf) {
        ueberschriftHalten(m_index, false);
    } else {
        einheit(m_index, true);
    }
}

bool DruckLauf::letzteVorSchluss() const
{
    const ttab &t = m_f.Tabelle;
    tforma formate = t.Formate;
    for (qsizetype i = m_index + 1; i < m_zeilen.size(); ++i) {
        const QString &zeile = m_zeilen.at(i);
        if (zeile.isEmpty()) {
            return SchlussgruppeAb(m_zeilen, i + 1) > 0;
        }
        const DruckZeile art = zeileEinordnen(zeile);
        if (art.Befehl == Druckbefehl::Zellformat) {
            ZellformateAnwenden(formate, t.LetzteSpalte, zellformatTokens(zeile));
            continue;
        }
        // The printed rows of the row in hand, where it wraps, are still the row.
        if (m_umbruchZeilen.contains(int(i))) {
            continue;
        }
        return art.Art == ZeilenArt::Text && !SetztEintragFort(zeile.section(u'|', 0, 0))
               && schlusszeile(m_zeilen, i, formate.at(0));
    }
    return false;
}

void DruckLauf::tabZeileZeichnen(int Kopfzeile)
{
    ttab &t = m_f.Tabelle;
    const tforma formate = Kopfzeile >= 0 ? t.KopfFormate.at(Kopfzeile) : t.Formate;
    const int zeilenhoehe0 = zeilenhoehe();
    const int h = truncToInt(1.5 * zeilenhoehe0);
    int hoehe = h;
    int faktor = 1;
    const QString &erste = formate.at(0);
    if (const qsizetype pos = erste.indexOf(u'H'); pos >= 0) {
        faktor = pos + 1 < erste.size() && istZiffer(erste.at(pos + 1))
                         ? erste.at(pos + 1).unicode() - u'0'
                         : 1;
        hoehe = h * faktor;
    }

    auto zellTexte = [&]() -> QStringList {
        return Kopfzeile >= 0 ? QStringList(t.KopfTexte.at(Kopfzeile))
                              : zellenVon(m_zeilen.at(m_index));
    };

    // The first pass wraps a body row before anything is measured, so that both passes
    // measure the row's cells as the second pass meets them.
    if (misst() && Kopfzeile < 0) {
        zeileUmbrechen();
    }

    if (Kopfzeile >= 0 ? FormateGedreht(formate, t.LetzteSpalte) : t.Gedreht) {
        // A turned text is drawn in the surface's font as it stands, whatever script mode a
        // text before it left: it is measured so.
        m_c.SetSubSuper(ssNormal);
        const QStringList texte = zellTexte();
        int spanne = 0;
        for (int c = 0; c + spanne <= t.LetzteSpalte; ++c) {
            const QString &format = formate.at(c + spanne);
            if (format.contains(u'Q') && c < texte.size()) {
                hoehe = std::max(hoehe, m_c.MarkupWidth(texte.at(c)));
            }
            spanne += std::min(FormatSpanne(format), t.LetzteSpalte - (c + spanne));
        }
        hoehe += zeilenhoehe0 / 2;
        faktor = h > 0 ? hoehe / h + 1 : 1;
    }

    // The measuring pass takes nothing from the cells of a body row without codes.
    const bool zellen = zeichnet() || Kopfzeile >= 0 || m_zeilen.at(m_index).contains(kGrad);
    const QStringList texte = zellen ? zellTexte() : QStringList();
    // A head row's texts break at words into lines, as a body row's break into printed rows:
    // the row grows to the lines of its fullest cell.
    const QList<QStringList> kopfZeilen = Kopfzeile >= 0 ? kopfUmbrechen(formate, texte)
                                                         : QList<QStringList>();
    qsizetype zeilen = 1;
    for (const QStringList &z : kopfZeilen) {
        zeilen = std::max(zeilen, z.size());
    }
    if (zeilen > 1) {
        hoehe = std::max<qint64>(hoehe, qint64(h) * zeilen);
        faktor = std::max<int>(faktor, int(zeilen));
    }
    const int einzug = ZellEinzug(zeilenhoehe0);
    const int luft = tabellenLuft();
    int x = m_f.Raender.Links;
    int spanne = 0;
    for (int c = 0; zellen && c + spanne <= t.LetzteSpalte; ++c) {
        const int spalte = c + spanne;
        const QString format = formate.at(spalte);
        const QString text = c < texte.size() ? texte.at(c) : QString();
        // Each cell begins in normal script, whatever the cell before it left open.
        m_c.SetSubSuper(ssNormal);
        m_c.SetFontStyle(format.contains(u'F') ? TFontStyles(fsBold) : TFontStyles());
        if (Kopfzeile >= 0 && format.contains(u'B') && spalte < t.Breiten.size()) {
            t.Breiten[spalte] = std::max(t.Breiten.at(spalte), m_c.MarkupWidth(text));
        }
        int weitere = 0;
        const int breite = Spaltenbreite(t, formate, spalte, weitere);
        spanne += weitere;
        // Nor from a cell but the style changes of its codes.
        const bool auswerten = zeichnet() || text.contains(kGrad);
        if (!text.isEmpty() && auswerten) {
            if (format.contains(u'Q')) {
                if (zeichnet()) {
                    m_c.TextOutAngle(x + (breite - zeilenhoehe0) / 2, m_y + hoehe - 3, 90, text);
                }
            } else {
                // A head's cell draws its lines, a body's its text.
                const QStringList *teile = c < kopfZeilen.size() ? &kopfZeilen.at(c) : nullptr;
                const qsizetype anzahl = teile ? teile->size() : 1;
                const int hoch = int(std::min<qint64>(qint64(h) * anzahl, hoehe));
                int ty = m_y;
                if (faktor > 1 && format.contains(u'm')) {
                    ty += (hoehe - hoch) / 2;
                } else if (faktor > 1 && format.contains(u'u')) {
                    ty += hoehe - hoch;
                }
                for (qsizetype k = 0; k < anzahl; ++k) {
                    const QString &teil = teile ? teile->at(k) : text;
                    // Only a word wider than its cell (a table that cannot fit at all) is set
                    // smaller; it stays inside its cell, never over its neighbours.
                    const ZellSchrift schrift(m_c, teil, breite - luft);
                    int tx = x + einzug;
                    if (format.contains(u'z')) {
                        tx = x + (breite - schrift.Breite()) / 2;
                    } else if (format.contains(u'r')) {
                        tx = x + breite - schrift.Breite() - einzug - 1;
                    }
                    int texthoehe = 0;
                    tabText(std::max(tx, x + einzug), ty + schrift.Versatz(), teil, texthoehe);
                    ty += h;
                }
            }
        }
        if (zeichnet()) {
            zellRahmen(formate, spalte, x, breite, hoehe);
        }
        x += breite;
    }
    t.Zustand = 0;
    m_y += hoehe;
    m_c.SetFontStyle({});
}

QList<QStringList> DruckLauf::kopfUmbrechen(const tforma &Formate, const QStringList &Texte)
{
    const ttab &t = m_f.Tabelle;
    const int luft = tabellenLuft();
    const auto messen = [this](const QString &Text) { return m_c.MarkupWidth(Text); };
    // Empty while every cell so far stands in one line.
    QList<QStringList> zeilen;
    bool gemessen = false;
    int spanne = 0;
    for (int c = 0; c + spanne <= t.LetzteSpalte; ++c) {
        const int spalte = c + spanne;
        const QString &format = Formate.at(spalte);
        int weitere = 0;
        const int breite = Spaltenbreite(t, Formate, spalte, weitere);
        spanne += weitere;
        const QString text = Texte.value(c);
        // A turned text stays one turned line, a column of "B" grows to its text, and a word
        // or a text that fits stays as it stands.
        bool ganz = format.contains(u'Q') || format.contains(u'B') || einWort(text);
        if (!ganz) {
            m_c.SetSubSuper(ssNormal);
            m_c.SetFontStyle(format.contains(u'F') ? TFontStyles(fsBold) : TFontStyles());
            gemessen = true;
            ganz = !text.contains(kZeilenumbruch) && messen(text) <= breite - luft;
        }
        if (ganz) {
            if (!zeilen.isEmpty()) {
                zeilen.append(QStringList(text));
            }
            continue;
        }
        QStringList teile;
        for (QString rest = text; !rest.isEmpty();) {
            teile.append(ZellteilNehmen(rest, breite - luft, messen));
        }
        if (zeilen.isEmpty() && teile.size() > 1) {
            for (int k = 0; k < c; ++k) {
                zeilen.append(QStringList(Texte.value(k)));
            }
        }
        if (!zeilen.isEmpty() || teile.size() > 1) {
            zeilen.append(teile);
        }
    }
    if (gemessen) {
        m_c.SetFontStyle({});
    }
    return zeilen;
}

void DruckLauf::zeileUmbrechen()
{
    const ttab &t = m_f.Tabelle;
    const QList<QStringList> zeilen = ZeileUmbrechen(
            zellenVon(m_zeilen.at(m_index)),
            t,
            [this](const QString &Text) { return m_c.MarkupWidth(Text); },
            tabellenLuft());
    if (zeilen.size() <= 1) {
        return;
    }
    const QString ohneU = RandZellformat(t, u'-', u'U');
    const QString ohneO = RandZellformat(t, u'-', u'O');
    const QString mitU = RandZellformat(t, u'+', u'U');
    QStringList neu;
    if (!ohneU.isEmpty()) {
        neu.append(ohneU);
    }
    // The printed rows are table rows whatever their text begins with: a word that a wrap
    // puts at the start of a row must not become a command.
    const int vorErster = int(neu.size());
    neu.append(alsTextzeile(zeileAusZellen(zeilen.first())));
    for (qsizetype r = 1; r < zeilen.size(); ++r) {
        if (r == 1 && !ohneO.isEmpty()) {
            neu.append(ohneO);
        }
        if (r == zeilen.size() - 1 && (!ohneU.isEmpty() || !ohneO.isEmpty()) && !mitU.isEmpty()) {
            neu.append(mitU);
        }
        // Whatever its first cell holds, a further printed row carries on the row's entry.
        m_umbruchZeilen.insert(m_index + int(neu.size()));
        neu.append(alsTextzeile(zeileAusZellen(zeilen.at(r))));
    }
    QStringList ergebnis;
    ergebnis.reserve(m_zeilen.size() + neu.size());
    ergebnis.append(m_zeilen.mid(0, m_index));
    ergebnis.append(neu);
    ergebnis.append(m_zeilen.mid(m_index + 1));
    m_zeilen = std::move(ergebnis);
    m_index += vorErster;
}

int DruckLauf::tabellenLuft() const
{
    return ZellLuft(zeilenhoehe());
}

void DruckLauf::zellRahmen(const tforma &Formate, int Spalte, int X, int Breite, int Zeilenhoehe)
{
    const QString &format = Formate.at(Spalte);
    const int y = m_y;
    QChar seiten[4];
    QLine linien[4];
    int anzahl = 0;
    const auto rand = [&](QChar Seite, int X1, int Y1, int X2, int Y2) {
        seiten[anzahl] = Seite;
        linien[anzahl] = QLine(X1, Y1, X2, Y2);
        ++anzahl;
    };
    if (format.contains(u'L') && !(Spalte > 0 && Formate.at(Spalte - 1).contains(u'R'))) {
        rand(u'L', X, y, X, y + Zeilenhoehe);
    }
    if (format.contains(u'O')) {
        rand(u'O', X, y, X + Breite, y);
    }
    if (format.contains(u'U')) {
        rand(u'U', X, y + Zeilenhoehe, X + Breite, y + Zeilenhoehe);
    }
    if (format.contains(u'R')) {
        rand(u'R', X + Breite, y, X + Breite, y + Zeilenhoehe);
    }
    bool dick = false;
    for (int i = 0; i < anzahl; ++i) {
        dick = dick || dickerRand(format, seiten[i]);
    }
    if (!dick) {
        // Thin rules all: drawn together in the pen as it is.
        m_c.Linien(linien, anzahl);
        return;
    }
    for (int i = 0; i < anzahl; ++i) {
        randlinie(format, seiten[i], linien[i].x1(), linien[i].y1(), linien[i].x2(), linien[i].y2());
    }
}

bool DruckLauf::dickerRand(const QString &Format, QChar Buchstabe)
{
    const qsizetype pos = Format.indexOf(Buchstabe);
    return pos >= 0 && pos + 1 < Format.size() && Format.at(pos + 1) == u'2';
}

void DruckLauf::randlinie(const QString &Format, QChar Buchstabe, int X1, int Y1, int X2, int Y2)
{
    if (dickerRand(Format, Buchstabe)) {
        m_c.SetPenWidth(4);
        m_c.Line(X1, Y1, X2, Y2);
        m_c.SetPenWidth(1);
    } else {
        m_c.Line(X1, Y1, X2, Y2);
    }
}

} // namespace frigano

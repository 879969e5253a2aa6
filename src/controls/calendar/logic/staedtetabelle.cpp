/*
 * Turns the built-in city table into tStadt rows and those rows into the texts the city box shows,
 * and reads coordinates back out of such text. LiesStaedte parses and filters the lines.
 * StadtZeilenText joins a row into '|'-separated columns. KoordinateAusText turns a longitude or
 * latitude column into signed degrees. StadtZumOrt picks the row to select by matching the first
 * column.
 */
#include "staedtetabelle.h"

#include "base/binarydata.h"

namespace frigano {

namespace {

bool ganzeZahl(const QString &Text, int &Wert)
{
    bool ok = false;
    // toInt rejects empty text and fractions, so such a field makes the whole row fail.
    Wert = Text.trimmed().toInt(&ok);
    return ok;
}

QString zweiStellen(int Wert)
{
    // Pads to two digits, e.g. 0 gives "00" and 7 gives "07".
    return QStringLiteral("%1").arg(Wert, 2, 10, QLatin1Char('0'));
}

// The number that ends just before the position (blanks between allowed); 0 when none.
Extended zahlVor(const QString &Text, qsizetype Ende)
{
    // Walks back over blanks, then over digits and dots; e.g. in "51° 27'" ending at the
    // apostrophe it takes "27". A minus sign is not collected, so the result is never negative.
    qsizetype i = Ende;
    while (i > 0 && Text.at(i - 1).isSpace()) {
        --i;
    }
    const qsizetype bis = i;
    while (i > 0 && (Text.at(i - 1).isDigit() || Text.at(i - 1) == QLatin1Char('.'))) {
        --i;
    }
    bool ok = false;
    const double w = Text.mid(i, bis - i).toDouble(&ok);
    return ok ? w : 0;
}

} // namespace

QList<tStadt> LiesStaedte(const QStringList &Zeilen)
{
    QList<tStadt> staedte;
    for (const QString &zeile : Zeilen) {
        // Reading stops at the first blank line; later lines are ignored even when valid.
        if (zeile.trimmed().isEmpty()) {
            break;
        }
        // Quotes are removed before splitting, so a comma inside quotes still splits the field.
        const QStringList f = QString(zeile).remove(QLatin1Char('"')).split(QLatin1Char(','));
        if (f.size() < 14) {
            continue;
        }
        tStadt s;
        s.Land = f[0].trimmed();
        s.Staat = f[1].trimmed();
        s.Stadt = f[2].trimmed();
        s.LaengeRichtung = f[6].trimmed();
        s.BreiteRichtung = f[10].trimmed();
        s.Hoehe = f[12].trimmed();
        s.Zone = f[13].trimmed();
        int hoehe = 0;
        const bool zahlen = ganzeZahl(f[3], s.LaengeGrad) && ganzeZahl(f[4], s.LaengeMinute)
                            && ganzeZahl(f[5], s.LaengeSekunde) && ganzeZahl(f[7], s.BreiteGrad)
                            && ganzeZahl(f[8], s.BreiteMinute) && ganzeZahl(f[9], s.BreiteSekunde)
                            && ganzeZahl(f[11], s.Gmt)
                            && (s.Hoehe.isEmpty() || ganzeZahl(s.Hoehe, hoehe));
        // Only the capital letters O and W, N and S are accepted.
        const bool richtungen = (s.LaengeRichtung == QLatin1String("O")
                                 || s.LaengeRichtung == QLatin1String("W"))
                                && (s.BreiteRichtung == QLatin1String("N")
                                    || s.BreiteRichtung == QLatin1String("S"));
        if (!zahlen || !richtungen || s.Zone.isEmpty() || s.Stadt.isEmpty()) {
            continue;
        }
        staedte.append(s);
    }
    return staedte;
}

QList<tStadt> LiesStaedteTabelle()
{
    TBinaryData block(QStringLiteral("citydat"));
    return LiesStaedte(block.Lines());
}

QString StadtZeilenText(const tStadt &Stadt)
{
    // Positive offsets get a "+", zero and negative ones none: "+1h", "0h", "-5h".
    const QString gmt = (Stadt.Gmt > 0 ? QStringLiteral("+") : QString())
                        + QString::number(Stadt.Gmt) + QLatin1Char('h');
    // The first arg call fills %1..%9, the second fills the remaining %10..%12 in order.
    return QStringLiteral("%1 - %2|%3° %4' %5\" %6|%7° %8' %9\" %10|%11|%12")
            .arg(Stadt.Land,
                 Stadt.Stadt,
                 QString::number(Stadt.LaengeGrad),
                 zweiStellen(Stadt.LaengeMinute),
                 zweiStellen(Stadt.LaengeSekunde),
                 Stadt.LaengeRichtung,
                 QString::number(Stadt.BreiteGrad),
                 zweiStellen(Stadt.BreiteMinute),
                 zweiStellen(Stadt.BreiteSekunde))
            .arg(Stadt.BreiteRichtung, gmt, Stadt.Hoehe);
}

Extended KoordinateAusText(const QString &Text)
{
    const qsizetype grad = Text.indexOf(QChar(0x00B0));
    const qsizetype minuten = Text.indexOf(QLatin1Char('\''));
    const qsizetype sekunden = Text.indexOf(QLatin1Char('"'));
    Extended w = 0;
    if (grad >= 0) {
        w += zahlVor(Text, grad);
    }
    if (minuten >= 0) {
        w += zahlVor(Text, minuten) / 60;
    }
    if (sekunden >= 0) {
        w += zahlVor(Text, sekunden) / 3600;
    }
    // The direction letter is sought only after the last of the three marks; with none found ende
    // is -1 and the whole text is searched. E.g. "7° 00' 38\" O" gives 7 + 0 + 38/3600 = 7.0106,
    // then -7.0106 for east, matching the west-positive longitude of tSonnenMond.
    const qsizetype ende = std::max({grad, minuten, sekunden});
    const QString rest = Text.mid(ende + 1);
    if (rest.contains(QLatin1Char('O')) || rest.contains(QLatin1Char('S'))) {
        w = -w;
    }
    return w;
}

int StadtZumOrt(const QStringList &Texte, const QString &Ort)
{
    if (Texte.isEmpty()) {
        return -1;
    }
    if (Ort.isEmpty()) {
        // An empty Ort selects kStandardStadt when the list has that many rows, else row 0.
        return Texte.size() > kStandardStadt ? kStandardStadt : 0;
    }
    const qsizetype i = Texte.indexOf(Ort);
    // Only an exact match of the first column counts.
    return i >= 0 ? int(i) : 0;
}

} // namespace frigano

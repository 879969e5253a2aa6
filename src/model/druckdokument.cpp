/*
 * Builds report documents as lists of 8-bit print command lines. Each builder writes its command
 * prefix ("°Z", "°T", "°D…" and so on) plus its arguments and hands the result to Zeile, which
 * converts it with viaAnsi, maps CR to the line-break character and appends it only while
 * recording is on. Kopfzeilen checks recording itself and appends its three head commands
 * directly, storing the head and foot lines alongside. Benutzertext prepares user texts so that
 * they cannot act as commands once embedded.
 */
#include "druckdokument.h"

#include "base/codec1252.h"
#include "base/colorvalues.h"
#include "base/numformat.h"
#include "base/rangeerror.h"
#include "base/textcollector.h"
#include "base/woertlich.h"

namespace frigano {

namespace {

const QChar kZeilenumbruch = QChar(0x00FE); // byte 0xFE of Windows-1252

// The identifier of the colour, else "#RRGGBB" of its three low bytes, which the renderer
// reads back (it takes "#" and six hexadecimal digits or an identifier).
QString farbText(qint64 farbe)
{
    // ColorToName answers "-" for a colour without an identifier; only then is the "#RRGGBB" form
    // written.
    const auto wert = static_cast<TColor>(farbe);
    const QString name = ColorToName(wert);
    return name == QStringLiteral("-") ? ColorToHtml(wert) : name;
}

} // namespace

QString Benutzertext(const QString &text)
{
    // The text is converted first, then each character is tested once. For example, "A|B°\r\n"
    // becomes "A", kWoertlichStrich, "B", kWoertlichGrad and two blanks. A kWoertlich character
    // that was already typed becomes a blank, so the renderer never meets one it did not get from
    // this mapping.
    QString s = viaAnsi(text);
    for (QChar &c : s) {
        if (c == u'°') {
            c = kWoertlichGrad;
        } else if (c == u'|') {
            c = kWoertlichStrich;
        } else if (c == u'\r' || c == u'\n' || c == kZeilenumbruch || c == kWoertlichGrad
                   || c == kWoertlichStrich) {
            c = u' ';
        }
    }
    return s;
}

DruckDokument::DruckDokument()
{
    // clear sets the foot line and the following-pages head; the head lines start empty as array
    // members.
    clear();
}

QString DruckDokument::Kopfzeile(int Nummer) const
{
    // The numbering is 1-based, so Nummer 1 reads m_kopfzeilen[0].
    if (Nummer < 1 || Nummer > 3) {
        throw RangeError(QStringLiteral("Kopfzeile außerhalb 1..3: %1").arg(Nummer));
    }
    return m_kopfzeilen[static_cast<size_t>(Nummer - 1)];
}

void DruckDokument::clear()
{
    m_zeilen.clear();
    m_fusszeile = QStringLiteral("°");
    m_folgekopf = {QStringLiteral("-"), QString(), QString(), QStringLiteral("-")};
}

void DruckDokument::Zeile(const QString &Text)
{
    // Every builder passes through here, so a switched-off recording also skips the conversion.
    if (!m_aufzeichnen) {
        return;
    }
    QString s = viaAnsi(Text);
    if (s.contains(u'\r')) {
        // CR LF is replaced before lone CRs, so the pair becomes one break rather than two:
        // "a\r\nb\rc" gives a, break, b, break, c.
        s.replace(QStringLiteral("\r\n"), QString(kZeilenumbruch));
        s.replace(u'\r', kZeilenumbruch);
    }
    m_zeilen.append(s);
}

void DruckDokument::Zellformat(const QString &Format)
{
    Zeile(QStringLiteral("°Z") + Format);
}

void DruckDokument::Leerzeile()
{
    Zeile(QString());
}

void DruckDokument::Linksbuendig()
{
    Zeile(QStringLiteral("°XC0"));
}

void DruckDokument::Zentriert()
{
    Zeile(QStringLiteral("°XC2"));
}

void DruckDokument::Schriftgroesse(int n)
{
    // The report heads pass 0, which writes "°H10".
    if (n < 1) {
        n = 10;
    }
    Zeile(QStringLiteral("°H") + myIntToStr(n));
}

void DruckDokument::Ueberschrift(const QString &Text)
{
    // Ueberschrift is the only builder that runs its text through TranslateText.
    Zeile(QStringLiteral("°Ü") + TranslateText(Text));
}

void DruckDokument::Einzug(int n)
{
    Zeile(QStringLiteral("°L") + myIntToStr(n));
}

void DruckDokument::Seitenumbruch()
{
    Zeile(QStringLiteral("°XA"));
}

void DruckDokument::Tabelle(const QString &Spec)
{
    Zeile(QStringLiteral("°T") + Spec);
}

void DruckDokument::TabelleMitKopf(int n, const QString &Spec)
{
    // For example, 0 and "0,20,50,-30" give "°TK0|0,20,50,-30".
    Zeile(QStringLiteral("°TK") + myIntToStr(n) + u'|' + Spec);
}

void DruckDokument::Diagramm(quint8 typ,
                             int links,
                             int breite,
                             int hoehe,
                             const QString &text,
                             bool hliniex,
                             bool hliniey)
{
    QString s = QStringLiteral("°Dctyp:") + myIntToStr(typ) + QStringLiteral("|links:")
                + myIntToStr(links) + QStringLiteral("|breite:") + myIntToStr(breite)
                + QStringLiteral("|hoehe:") + myIntToStr(hoehe) + QStringLiteral("|text:") + text;
    // Each grid-line flag is written only when true.
    if (hliniex) {
        s += QStringLiteral("|hliniex:1");
    }
    if (hliniey) {
        s += QStringLiteral("|hliniey:1");
    }
    Zeile(s);
}

void DruckDokument::DiagrammReihe(const QString &text, int nach, int typ, qint64 farbe, int strich)
{
    QString s = QStringLiteral("°DNtext:") + text + QStringLiteral("|nach:") + myIntToStr(nach)
                + QStringLiteral("|typ:") + myIntToStr(typ);
    if (farbe != -1) {
        s += QStringLiteral("|farbe:") + farbText(farbe);
    }
    if (strich != 0) {
        s += QStringLiteral("|strich:") + myIntToStr(strich);
    }
    Zeile(s);
}

void DruckDokument::DiagrammAchse(const QString &achse,
                                  const QString &von,
                                  const QString &bis,
                                  const QString &step,
                                  const QString &text,
                                  int typ)
{
    // achse comes directly before "von:" without a separator, so "X" gives "°DXvon:".
    QString s = QStringLiteral("°D") + achse + QStringLiteral("von:") + von
                + QStringLiteral("|bis:") + bis + QStringLiteral("|step:") + step
                + QStringLiteral("|text:") + text;
    if (typ != 0) {
        s += QStringLiteral("|typ:") + myIntToStr(typ);
    }
    Zeile(s);
}

void DruckDokument::Kopfzeilen(const QString &Zeile1,
                               const QString &Zeile2,
                               const QString &Zeile3,
                               const QString &Fuss)
{
    // The check is repeated here because the head commands bypass Zeile; with recording off,
    // neither the lines nor the stored head and foot lines change.
    if (!m_aufzeichnen) {
        return;
    }
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_0_") + Zeile1));
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_1_") + Zeile2));
    m_zeilen.append(viaAnsi(QStringLiteral("°KS1_2_") + Zeile3));
    m_kopfzeilen = {viaAnsi(Zeile1), viaAnsi(Zeile2), viaAnsi(Zeile3)};
    if (Fuss != QStringLiteral("???")) {
        m_fusszeile = viaAnsi(Fuss);
    }
}

} // namespace frigano

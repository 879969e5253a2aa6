#include "textausgabe.h"

#include "absatz.h"

#include "draw/canvas.h"

#include "base/numeric.h"
#include "base/stringlib.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

constexpr int kIconPixel = 32;

// A position on the page, rounded; absurd widths are held within the page arithmetic's range.
int position(double Wert)
{
    return roundToInt(std::clamp(Wert, -1e9, 1e9));
}

} // namespace

int TabText(TmyCanvas &Canvas, int X, int Y, const QString &Text, bool Messen, int &Hoehe)
{
    const int modus = Messen ? -2 : 0;
    if (!Text.contains(u'\t')) {
        int breite = modus;
        Canvas.DrawMarkup(X, Y, Text, breite, Hoehe);
        return breite;
    }
    Hoehe = 0;
    const QStringList stuecke = Text.split(u'\t');
    double lauf = 0.0;
    int rechts = X;
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        const int x = position(X + ausTwips(lauf));
        int breite = modus;
        int hoehe = 0;
        Canvas.DrawMarkup(x, Y, stuecke.at(i), breite, hoehe);
        Hoehe = std::max(Hoehe, hoehe);
        rechts = x + breite;
        lauf = naechsterTabstopp(lauf + zuTwips(breite));
    }
    return rechts - X;
}

ZellSchrift::ZellSchrift(TmyCanvas &Canvas, const QString &Text, int Verfuegbar, double Massstab)
    : m_canvas(Canvas)
    , m_hoehe(Canvas.GetFontHeight())
    , m_betrag(m_hoehe < 0 ? -qint64(m_hoehe) : qint64(m_hoehe))
    , m_jetzt(m_betrag)
{
    static const QString kZeile = QStringLiteral("\u00c4_g");
    // A text at the surface's size that fits stays as it is.
    m_breite = Massstab < 1.0 ? 0 : Canvas.MarkupWidth(Text);
    if (Massstab >= 1.0 && (Verfuegbar < 1 || m_breite <= Verfuegbar)) {
        return;
    }
    // Smaller down to what fits, one unit high at the least.
    const qint64 kleinste = std::min<qint64>(m_betrag, 1);
    const bool klein = m_betrag > kleinste;
    int zeileVorher = 0;
    if (klein && Massstab < 1.0) {
        zeileVorher = Canvas.TextHeight(kZeile);
        // The share is taken back to the height it came from (the small addend absorbs
        // the rounding of the division that made it).
        hoeheSetzen(std::clamp<qint64>(qint64(double(m_betrag) * std::max(Massstab, 0.0) + 1e-6),
                                       kleinste,
                                       m_betrag));
    }
    if (Massstab < 1.0) {
        m_breite = Canvas.MarkupWidth(Text);
    }
    if (m_jetzt == m_betrag && klein && Verfuegbar >= 1 && m_breite > Verfuegbar) {
        zeileVorher = Canvas.TextHeight(kZeile);
    }
    // The height that fits follows from the measured width in one step; a text that the
    // rounding of its letters leaves a little too wide is scaled again from its new width.
    while (klein && Verfuegbar >= 1 && m_breite > Verfuegbar && m_jetzt > kleinste) {
        hoeheSetzen(
                std::max<qint64>(kleinste,
                                 std::min(m_jetzt - 1, m_jetzt * Verfuegbar / qint64(m_breite))));
        m_breite = Canvas.MarkupWidth(Text);
    }
    if (m_jetzt != m_betrag) {
        m_versatz = std::max(0, (zeileVorher - Canvas.TextHeight(kZeile)) / 2);
    }
}

ZellSchrift::~ZellSchrift()
{
    if (m_jetzt != m_betrag) {
        m_canvas.SetFontHeight(m_hoehe);
    }
}

double ZellSchrift::Massstab() const
{
    return m_betrag > 0 ? double(m_jetzt) / double(m_betrag) : 1.0;
}

void ZellSchrift::hoeheSetzen(qint64 Betrag)
{
    m_jetzt = Betrag;
    m_canvas.SetFontHeight(int(m_hoehe < 0 ? -Betrag : Betrag));
}

void BlocksatzZeile(TmyCanvas &Canvas, int X, int Y, const QString &Text, int Rechts, bool Messen)
{
    const QString text = myTrim(Text);
    const int luecken = Blocksatzluecken(text);
    int hoehe = 0;
    if (luecken <= 0) {
        TabText(Canvas, X, Y, text, Messen, hoehe);
        return;
    }
    // The spare width comes from the words as they will be drawn, one piece each (the
    // surface adds its gap after every piece, and markup changes the style for the words
    // after it), so that the line ends at the right edge.
    const QStringList woerter = text.split(u' ');
    CanvasFont schrift;
    Canvas.GetFont(schrift);
    const quint8 modus = Canvas.GetSubSuper();
    qint64 summe = 0;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        int breite = -2;
        Canvas.DrawMarkup(0,
                          0,
                          i + 1 < woerter.size() ? woerter.at(i) + u' ' : woerter.at(i),
                          breite,
                          hoehe);
        summe += breite;
    }
    Canvas.SetFont(schrift);
    Canvas.SetSubSuper(modus);
    const double anteil = double(Rechts - X - summe) / luecken;
    double x = X;
    for (const QString &wort : woerter) {
        const int breite = TabText(Canvas, position(x), Y, wort + u' ', Messen, hoehe);
        x += breite;
        if (!wort.startsWith(QStringLiteral("°("))) {
            x += anteil;
        }
    }
}

QImage IconQuadratBild(const QImage &Icon)
{
    QImage icon(kIconPixel, kIconPixel, QImage::Format_RGB888);
    icon.fill(Qt::white);
    if (!Icon.isNull()) {
        QPainter maler(&icon);
        maler.drawImage(0, 0, Icon);
    }
    return icon;
}

} // namespace frigano

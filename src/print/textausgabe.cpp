#include "textausgabe.h"

#include "absatz.h"

#include "draw/canvas.h"

#include "base/numeric.h"
#include "base/stringlib.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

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

ZellSchrift::ZellSchrift(TmyCanvas &Canvas, const QString &Text, int Verfuegbar)
    : m_canvas(Canvas)
    , m_hoehe(Canvas.GetFontHeight())
    , m_breite(Canvas.MarkupWidth(Text))
{
    constexpr int kStufen = 20;
    const qint64 betrag = m_hoehe < 0 ? -qint64(m_hoehe) : qint64(m_hoehe);
    if (m_breite <= Verfuegbar || Verfuegbar < 1 || betrag < 2 || m_breite <= 0) {
        return;
    }
    static const QString kZeile = QStringLiteral("\u00c4_g");
    const int zeileVorher = Canvas.TextHeight(kZeile);
    m_kleiner = true;
    // Heights on a grid of twentieths, so that figures of about the same width share a size;
    // the width does not shrink exactly in proportion (hinting), hence the steps down.
    int stufe = int(std::clamp<qint64>(qint64(Verfuegbar) * kStufen / m_breite, 1, kStufen - 1));
    for (;; --stufe) {
        const qint64 neu = std::max<qint64>(1, betrag * stufe / kStufen);
        Canvas.SetFontHeight(int(m_hoehe < 0 ? -neu : neu));
        m_breite = Canvas.MarkupWidth(Text);
        if (m_breite <= Verfuegbar || stufe <= 1) {
            break;
        }
    }
    // Below the grid's smallest step a text still too wide gets the height it needs.
    for (qint64 neu = std::max<qint64>(1, betrag / kStufen) - 1; m_breite > Verfuegbar && neu >= 1;
         --neu) {
        Canvas.SetFontHeight(int(m_hoehe < 0 ? -neu : neu));
        m_breite = Canvas.MarkupWidth(Text);
    }
    m_versatz = std::max(0, (zeileVorher - Canvas.TextHeight(kZeile)) / 2);
}

ZellSchrift::~ZellSchrift()
{
    if (m_kleiner) {
        m_canvas.SetFontHeight(m_hoehe);
    }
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

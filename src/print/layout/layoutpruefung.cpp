#include "layoutpruefung.h"

#include "drucktabelle.h"
#include "layout.h"
#include "layoutxml.h"

#include "draw/canvas.h"

#include "base/numformat.h"
#include "base/textcollector.h"
#include "base/xmltree.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>

namespace frigano {

namespace {

// The smallest table a report holds: one head row and one row.
const QStringList kProbetabelle = {QStringLiteral("°TK1,1,*"),
                                   QStringLiteral("Bezeichnung"),
                                   QStringLiteral("0,00"),
                                   QString()};

// Whether the file's text of a length is a whole number as the layout's writer writes it and
// its reader reads it whole: blanks before it, a sign and digits (not "400,5", which the
// reader would take as its leading digits, nor "400.5" or "abc", which it reads as -1).
bool ganzeZahl(const QString &Text)
{
    static const QRegularExpression zahl(QStringLiteral("^ *[-+]?[0-9]{1,18}$"));
    return zahl.match(Text).hasMatch();
}

// Reads the layout of Inhalt into Layout; RaenderTexte gets, per page set, the file's own text
// of each margin that is given and no whole number. False for a file that holds no layout: not
// read whole, not rooted in "Main", or without a "Layout" element in it.
bool lesbar(const QByteArray &Inhalt,
            TTool_Layout &Layout,
            std::array<std::array<QString, 4>, 2> &RaenderTexte)
{
    if (Inhalt.isEmpty()) {
        return false;
    }
    QByteArray kopie = Inhalt;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    TXML xml;
    if (!xml.LoadFromStream(puffer) || !xml.Geschlossen()) {
        return false;
    }
    const XmlKinder kinder(xml);
    const TXMLitem *wurzel = nullptr;
    for (const TXMLitem *item : kinder.von(nullptr)) {
        if (!item->Name().isEmpty() && !item->Name().startsWith(u'?')) {
            wurzel = item;
            break;
        }
    }
    if (!wurzel || !wurzel->NameIs(QStringLiteral("Main"))) {
        return false;
    }
    bool layout = false;
    for (const TXMLitem *teil : kinder.von(wurzel)) {
        if (!teil->NameIs(QStringLiteral("layout"))) {
            continue;
        }
        layout = true;
        const TXMLitem *papier = kinder.erstes(teil, QStringLiteral("paper"));
        for (int satz = 0; papier && satz < 2; ++satz) {
            for (int i = 0; i < 4; ++i) {
                const QString text = papier->GetAttribute(RandAttribut(satz, i), QString());
                if (!text.isNull() && !ganzeZahl(text)) {
                    RaenderTexte[std::size_t(satz)][std::size_t(i)] = text;
                }
            }
        }
    }
    puffer.seek(0);
    return layout && Layout.LoadFromStream(&puffer);
}

int koerper(qint64 Seite, int Rand1, int Rand2)
{
    return int(std::clamp<qint64>(Seite - Rand1 - Rand2, 0, INT_MAX));
}

QString mm(int Zehntel)
{
    return myFloatToStr(1, true, true, Zehntel / 10.0);
}

// A margin of the verdict as the message shows it: in mm, or the file's own text where that
// is no whole number.
QString rand(const LayoutdateiUrteil &Urteil, int I)
{
    const QString &text = Urteil.RaenderTexte[std::size_t(I)];
    return text.isNull() ? mm(Urteil.Raender[std::size_t(I)]) : u'"' + text + u'"';
}

} // namespace

LayoutdateiUrteil LayoutdateiPruefen(const QByteArray &Inhalt,
                                     const QSize &Papier,
                                     TmyCanvas &Canvas)
{
    LayoutdateiUrteil u;
    TTool_Layout layout;
    std::array<std::array<QString, 4>, 2> texte{};
    if (!lesbar(Inhalt, layout, texte)) {
        u.Befund = LayoutdateiBefund::Unlesbar;
        return u;
    }
    const LayoutRaender &erste = layout.Raender[0];
    const LayoutRaender &folgende = layout.Raender[1];
    u.Papier = Papier;
    // Every page's body lies on the paper: no margin below 0 or other than a whole number, and
    // the width that every page takes from the first page's margins ends on the paper at each
    // page's own left margin, and on the following pages before their own right margin.
    for (int satz = 0; satz < 2; ++satz) {
        const LayoutRaender &r = layout.Raender[std::size_t(satz)];
        const std::array<QString, 4> &t = texte[std::size_t(satz)];
        const bool keineZahl = std::any_of(t.begin(), t.end(), [](const QString &Text) {
            return !Text.isNull();
        });
        const bool negativ = r.Oben < 0 || r.Unten < 0 || r.Links < 0 || r.Rechts < 0;
        const qint64 rechts = qint64(r.Links) + Papier.width() - erste.Links - erste.Rechts;
        const LayoutdateiBefund befund = keineZahl || negativ || rechts > Papier.width()
                                                 ? LayoutdateiBefund::NebenDemPapier
                                         : rechts > qint64(Papier.width()) - r.Rechts
                                                 ? LayoutdateiBefund::InDenRand
                                                 : LayoutdateiBefund::Brauchbar;
        if (befund != LayoutdateiBefund::Brauchbar) {
            u.Befund = befund;
            u.Seitensatz = satz;
            u.Raender = {r.Oben, r.Unten, r.Links, r.Rechts};
            u.RaenderTexte = t;
            u.KoerperBreite = koerper(Papier.width(), erste.Links, erste.Rechts);
            return u;
        }
    }
    u.KoerperHoehe = std::min(koerper(Papier.height(), erste.Oben, erste.Unten),
                              koerper(Papier.height(), folgende.Oben, folgende.Unten));
    u.KoerperBreite = koerper(Papier.width(), erste.Links, erste.Rechts);

    // Measured as the renderer measures a converted table, in its base font.
    CanvasStyle vorher;
    Canvas.GetCanvasStyle(vorher);
    Canvas.SetFontName(QStringLiteral("Arial"));
    Canvas.SetFontSize(10);
    Canvas.SetFontStyle(TFontStyles());
    TTool_Print_Table tabelle;
    tabelle.Layout = &layout;
    tabelle.ReadLines(kProbetabelle);
    tabelle.Area = {std::max(u.KoerperBreite, 1), -1, 0, 0};
    tabelle.Measure(Canvas);
    Canvas.SetCanvasStyle(vorher);
    u.NoetigHoehe = tabelle.Unterkante;
    for (const int bedarf : std::as_const(tabelle.Bedarf)) {
        u.NoetigBreite += bedarf;
    }
    if (u.KoerperHoehe < u.NoetigHoehe || u.KoerperBreite < u.NoetigBreite) {
        u.Befund = LayoutdateiBefund::ZuWenigPlatz;
    }
    return u;
}

QString layoutdateiMeldung(const QString &Datei,
                           const LayoutdateiUrteil &Urteil,
                           const QString &Ersatz)
{
    // The path whole, whatever it holds.
    const QString ersatz = QStringLiteral(" Es wird ") + Ersatz + QStringLiteral(" verwendet.");
    if (Urteil.Befund == LayoutdateiBefund::NebenDemPapier) {
        return PlatzhalterFuellen(QStringLiteral("Die Layoutdatei %a legt den Text %b neben das "
                                                 "Papier: Ränder oben %c, unten %d, links %e, "
                                                 "rechts %f mm auf %g × %h mm.")
                                          + ersatz,
                                  {Datei,
                                   Urteil.Seitensatz == 0 ? QStringLiteral("der ersten Seite")
                                                          : QStringLiteral("der Folgeseiten"),
                                   rand(Urteil, 0),
                                   rand(Urteil, 1),
                                   rand(Urteil, 2),
                                   rand(Urteil, 3),
                                   mm(Urteil.Papier.width()),
                                   mm(Urteil.Papier.height())});
    }
    if (Urteil.Befund == LayoutdateiBefund::InDenRand) {
        return PlatzhalterFuellen(QStringLiteral("Die Layoutdatei %a legt den Text der "
                                                 "Folgeseiten in ihren rechten Rand: Ränder oben "
                                                 "%b, unten %c, links %d, rechts %e mm auf %f × "
                                                 "%g mm, der Text so breit wie auf der ersten "
                                                 "Seite, %h mm.")
                                          + ersatz,
                                  {Datei,
                                   rand(Urteil, 0),
                                   rand(Urteil, 1),
                                   rand(Urteil, 2),
                                   rand(Urteil, 3),
                                   mm(Urteil.Papier.width()),
                                   mm(Urteil.Papier.height()),
                                   mm(Urteil.KoerperBreite)});
    }
    if (Urteil.Befund == LayoutdateiBefund::ZuWenigPlatz) {
        return PlatzhalterFuellen(QStringLiteral("Die Layoutdatei %a lässt zwischen den "
                                                 "Seitenrändern nur %b × %c mm für den Text; eine "
                                                 "Tabellenzeile mit ihrem Kopf braucht %d × %e mm.")
                                          + ersatz,
                                  {Datei,
                                   mm(Urteil.KoerperBreite),
                                   mm(Urteil.KoerperHoehe),
                                   mm(Urteil.NoetigBreite),
                                   mm(Urteil.NoetigHoehe)});
    }
    return PlatzhalterFuellen(QStringLiteral("Die Layoutdatei %a kann nicht gelesen werden: sie "
                                             "ist leer, unvollständig oder kein Layout.")
                                      + ersatz,
                              {Datei});
}

} // namespace frigano

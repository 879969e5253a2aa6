#include "layoutpruefung.h"

#include "drucktabelle.h"
#include "layout.h"

#include "draw/canvas.h"

#include "base/numformat.h"
#include "base/textcollector.h"
#include "base/xmltree.h"

#include <QBuffer>

#include <algorithm>

namespace frigano {

namespace {

// The smallest table a report holds: one head row and one row.
const QStringList kProbetabelle = {QStringLiteral("°TK1,1,*"),
                                   QStringLiteral("Bezeichnung"),
                                   QStringLiteral("0,00"),
                                   QString()};

bool lesbar(const QByteArray &Inhalt, TTool_Layout &Layout)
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
    return Layout.LoadFromStream(&puffer);
}

int koerper(qint64 Seite, int Rand1, int Rand2)
{
    return int(std::clamp<qint64>(Seite - Rand1 - Rand2, 0, INT_MAX));
}

QString mm(int Zehntel)
{
    return myFloatToStr(1, true, true, Zehntel / 10.0);
}

} // namespace

LayoutdateiUrteil LayoutdateiPruefen(const QByteArray &Inhalt,
                                     const QSize &Papier,
                                     TmyCanvas &Canvas)
{
    LayoutdateiUrteil u;
    TTool_Layout layout;
    if (!lesbar(Inhalt, layout)) {
        u.Befund = LayoutdateiBefund::Unlesbar;
        return u;
    }
    const LayoutRaender &erste = layout.Raender[0];
    const LayoutRaender &folgende = layout.Raender[1];
    u.Papier = Papier;
    // Every page's body lies on the paper: no margin below 0, and the width that every page
    // takes from the first page's margins ends on the paper at each page's own left margin.
    for (int satz = 0; satz < 2; ++satz) {
        const LayoutRaender &r = layout.Raender[std::size_t(satz)];
        const bool negativ = r.Oben < 0 || r.Unten < 0 || r.Links < 0 || r.Rechts < 0;
        const qint64 rechts = qint64(r.Links) + Papier.width() - erste.Links - erste.Rechts;
        if (negativ || rechts > Papier.width()) {
            u.Befund = LayoutdateiBefund::NebenDemPapier;
            u.Seitensatz = satz;
            u.Raender = {r.Oben, r.Unten, r.Links, r.Rechts};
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
                                   mm(Urteil.Raender[0]),
                                   mm(Urteil.Raender[1]),
                                   mm(Urteil.Raender[2]),
                                   mm(Urteil.Raender[3]),
                                   mm(Urteil.Papier.width()),
                                   mm(Urteil.Papier.height())});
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

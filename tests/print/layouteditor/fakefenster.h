/*
 * Lets tests drive a LayoutEditorKern without a real window: the test sets the answer fields or
 * callbacks before it triggers a dialog, and reads the counters and captured arguments afterwards.
 * Repaints paint only once kern is set; until then they are just counted. Each dialog method
 * reports Cancel when its answer field is unset.
 */
#pragma once

#include "print/layouteditor/editorkern.h"

#include "print/layout/messcanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace frigano::test {

// The editor's window as a test sees it: each repaint paints the page on a recording
// surface, and the dialogs answer from the test's settings.
class FakeFenster : public EditorFenster
{
public:
    void Neuzeichnen() override
    {
        ++neuZeichnungen;
        if (kern) {
            // A new canvas on every repaint, so leinwand holds only the calls of the latest paint.
            leinwand = std::make_unique<MessCanvas>();
            kern->Paint(*leinwand);
        }
    }
    bool PositionBearbeiten(PositionsDaten &Daten) override
    {
        ++positionen;
        if (position) {
            // The callback may change Daten; its result is the dialog's OK or Cancel.
            return position(Daten);
        }
        return false;
    }
    bool TextBearbeiten(QString &Text, QList<TText_Formel> &, const QStringList &Namen) override
    {
        feldnamen = Namen;
        // A null textAntwort means Cancel; an empty but non-null one is accepted and empties the
        // text.
        if (textAntwort.isNull()) {
            return false;
        }
        Text = textAntwort;
        return true;
    }
    bool BereichBearbeiten(TTool_Layout &, TTool_Print_Zone &) override
    {
        ++bereiche;
        // true asks the core to delete the zone.
        return bereichLoeschen;
    }
    bool StileBearbeiten(TFontStyleArray &Stile, const TFontStyleArray &) override
    {
        if (stile) {
            stile(Stile);
            return true;
        }
        return false;
    }
    bool RasterBearbeiten(RasterFelder &Felder) override
    {
        if (raster) {
            raster(Felder);
            return true;
        }
        return false;
    }
    bool SeiteBearbeiten(TTool_Layout &, TTool_Layout &, int &, QString &) override
    {
        // The page dialog always cancels.
        return false;
    }
    bool FarbeWaehlen(int &Farbe, const QString &OhneText) override
    {
        farbOhne = OhneText;
        // farbe below 0 means Cancel; OhneText is kept so tests can check the no-colour label.
        if (farbe < 0) {
            return false;
        }
        Farbe = farbe;
        return true;
    }
    bool SchriftWaehlen(QString &Name) override
    {
        // An empty schrift means Cancel.
        if (schrift.isEmpty()) {
            return false;
        }
        Name = schrift;
        return true;
    }

    LayoutEditorKern *kern = nullptr;
    std::unique_ptr<MessCanvas> leinwand;
    int neuZeichnungen = 0;
    int positionen = 0;
    std::function<bool(PositionsDaten &)> position;
    QString textAntwort;
    QStringList feldnamen;
    int bereiche = 0;
    bool bereichLoeschen = false;
    std::function<void(TFontStyleArray &)> stile;
    std::function<void(RasterFelder &)> raster;
    int farbe = -1;
    QString farbOhne;
    QString schrift;
};

} // namespace frigano::test

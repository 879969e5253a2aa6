#pragma once

#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "draw/canvas.h"

#include "support/fakes.h"
#include "support/recordingcanvas.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace frigano::test {

// A page surface that records what the renderer draws and draws it as well.
using DruckAufnahme = Recording<TCanvasOri>;

// Markup width of Text in the renderer's body font ("Arial" Size pt on a 0.1 mm page).
inline int markupBreite(const QString &Text, int Size = 10, bool Fett = false)
{
    TCanvasOri c;
    c.SetPixelsPerInch(254);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(Size);
    c.SetFontStyle(Fett ? TFontStyles(fsBold) : TFontStyles());
    return c.MarkupWidth(Text);
}

// Fixture of the renderer tests: the foundation's fixed clock (5 March 2024), scripted
// message boxes, German numbers; a document, an A4 page store and a recording surface whose
// records carry the index of the store's page they went to.
class DruckTest : public FoundationTest
{
protected:
    // Renders the document; the recording starts afresh.
    void rendern()
    {
        aufnahme = std::make_unique<DruckAufnahme>();
        aufnahme->page = [this] { return seiten.Anzahl() - 1; };
        renderer.aufbauen(dokument, seiten, *aufnahme);
    }
    void zeilen(const QStringList &Zeilen)
    {
        for (const QString &z : Zeilen) {
            dokument.Zeile(z);
        }
    }

    DruckDokument dokument;
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    std::unique_ptr<DruckAufnahme> aufnahme;
};

} // namespace frigano::test

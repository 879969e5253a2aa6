#pragma once

#include "werkzeuge.h"

#include "print/druckbefehle.h"
#include "print/renderer.h"

#include <QStringList>

namespace frigano {

// A chart block of a report ("°Dc" head and its lines) as a layout tool, drawn by the chart
// painter as the report renderer draws it: left edge and width in percent of Basisbreite
// from the area's x, height in percent of Basishoehe from the area's y (Basisbreite and
// Basishoehe are the page's width and height less 40 mm, 0.1 mm). It does not split.
class DiagrammWerkzeug : public TTool_grund
{
public:
    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    // Draws the chart (nothing while measuring or without a painter); returns its bottom.
    int Paint(TmyCanvas &Canvas) override;
    // Unterkante: the chart's height below Area.Y.
    void Measure(TmyCanvas &Canvas) override;
    void Assign(const TTool_grund &Other) override;

    // The chart's height (0.1 mm), at least 0.
    int Hoehe() const;

    DiagrammKopf Kopf;
    // The block's lines after the head, without the closing empty line.
    QStringList Zeilen;
    int Basisbreite = 0;
    int Basishoehe = 0;
    DiagrammZeichner Zeichner;
};

} // namespace frigano

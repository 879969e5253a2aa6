#pragma once

#include "diagramm.h"

#include <QRect>
#include <QStringList>

namespace frigano {

class TmyCanvas;

// The renderer's entry to the chart painter: reads a chart block (its head Kopf, the kind
// already 0..6, and the lines after the head; the closing empty line may be left out) into a
// transparent chart and paints it into Area on Canvas (units of the surface: 0.1 mm on a
// report page).
void DrawChartBlock(const DiagrammKopf &Kopf,
                    const QStringList &Zeilen,
                    TmyCanvas &Canvas,
                    const QRect &Area,
                    ChartColorMode Mode = ChartColorMode::Colored);

} // namespace frigano

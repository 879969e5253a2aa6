#!/usr/bin/env bash
# Checks that includes point down the layers: base and model never include controls, print
# or app; model and the QtCore part of base (src/base, src/platform) include no QtGui or
# QtWidgets header; nor do the calendar's computations in src/controls/calendar and the print
# preview's rules in src/print/vorschau/logik.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0
report() {
    echo "layering: $1"
    echo "$2"
    fail=1
}
up=$(grep -rnE '#include "(controls|print|app)/' src/platform src/base src/draw src/model || true)
[ -z "$up" ] || report "a lower layer includes controls, print or app" "$up"
draw=$(grep -rnE '#include "draw/' src/platform src/base src/model src/print/vorschau/logik || true)
[ -z "$draw" ] || report "a QtCore layer includes the drawing library" "$draw"
gui=$(grep -rnE '#include <(QtGui/|QtWidgets/|QtPrintSupport/)?Q(Painter|Image|Pixmap|Font|FontMetrics|Color|Pen|Brush|Widget|Application|GuiApplication|Screen|Window|PaintDevice|Printer|Icon|Bitmap|Polygon|Transform|Clipboard|KeyEvent|MouseEvent|PdfWriter|TextLayout|RawFont|FontDatabase|Dialog|Layout|ImageReader|ImageWriter|Region|Cursor)[A-Za-z]*>|#include <Qt(Gui|Widgets|PrintSupport)' src/platform src/base src/model src/controls/calendar src/print/vorschau/logik || true)
[ -z "$gui" ] || report "a QtCore layer includes a QtGui or QtWidgets header" "$gui"
exit $fail

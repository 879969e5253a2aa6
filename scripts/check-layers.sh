#!/usr/bin/env bash
# Checks that includes point down the layers: base and model never include controls, print
# or app; controls never include print or app; model, the QtCore part of base (src/base,
# src/platform), the calendar's computations (src/controls/calendar/logic), the rules of the dialogs and tools
# (src/controls/dialogs/logic, src/controls/tools/logic), the print preview's rules
# (src/print/vorschau/logic) and the main window's rules (src/app/logic) include no QtGui or
# QtWidgets header.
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
ctl=$(grep -rnE '#include "(print|app)/' src/controls || true)
[ -z "$ctl" ] || report "the control library includes print or app" "$ctl"
draw=$(grep -rnE '#include "draw/' src/platform src/base src/model src/controls/dialogs/logic src/controls/tools/logic src/print/vorschau/logic || true)
[ -z "$draw" ] || report "a QtCore layer includes the drawing library" "$draw"
gui=$(grep -rnE '#include <(QtGui/|QtWidgets/|QtPrintSupport/)?Q(Painter|Image|Pixmap|Font|FontMetrics|Color|Pen|Brush|Widget|Application|GuiApplication|Screen|Window|PaintDevice|Printer|Icon|Bitmap|Polygon|Transform|Clipboard|KeyEvent|MouseEvent|PdfWriter|TextLayout|RawFont|FontDatabase|Dialog|Layout|ImageReader|ImageWriter|Region|Cursor)[A-Za-z]*>|#include <Qt(Gui|Widgets|PrintSupport)' src/platform src/base src/model src/controls/calendar/logic src/controls/dialogs/logic src/controls/tools/logic src/print/vorschau/logic src/app/logic || true)
[ -z "$gui" ] || report "a QtCore layer includes a QtGui or QtWidgets header" "$gui"
exit $fail

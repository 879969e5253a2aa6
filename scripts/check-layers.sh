#!/usr/bin/env bash
# Checks that includes point down the layers: platform, base, draw and model never include
# controls, print or app; controls never include model, print or app; print never includes
# app. The QtCore code (platform, base, model and every folder named logic) includes no QtGui,
# QtWidgets or Qt Print Support header, no header of the drawing library and no widget header
# of the project: of controls, print and app only the headers in logic folders and, for the
# main window's rules, the list view's widget-free core.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0
report() {
    echo "layering: $1"
    echo "$2"
    fail=1
}
mapfile -t logic < <(find src -type d -name logic | sort)
up=$(grep -rnE '#include "(controls|print|app)/' src/platform src/base src/draw src/model || true)
[ -z "$up" ] || report "a lower layer includes controls, print or app" "$up"
ctl=$(grep -rnE '#include "(model|print|app)/' src/controls || true)
[ -z "$ctl" ] || report "the control library includes model, print or app" "$ctl"
prt=$(grep -rnE '#include "app/' src/print || true)
[ -z "$prt" ] || report "print includes app" "$prt"
draw=$(grep -rnE '#include "draw/' src/platform src/base src/model "${logic[@]}" || true)
[ -z "$draw" ] || report "QtCore code includes the drawing library" "$draw"
gui=$(grep -rnE '#include <(QtGui/|QtWidgets/|QtPrintSupport/)?Q(Painter|Image|Pixmap|Font|FontMetrics|Color|Pen|Brush|Widget|Application|GuiApplication|Screen|Window|PaintDevice|Printer|Icon|Bitmap|Polygon|Transform|Clipboard|KeyEvent|MouseEvent|PdfWriter|TextLayout|RawFont|FontDatabase|Dialog|Layout|ImageReader|ImageWriter|Region|Cursor|PageSize|PageLayout|Label|Menu|Style|Palette)[A-Za-z]*>|#include <Qt(Gui|Widgets|PrintSupport)' src/platform src/base src/model "${logic[@]}" || true)
[ -z "$gui" ] || report "QtCore code includes a QtGui or QtWidgets header" "$gui"
# The widget library's headers: one per source of frigano_controls.
widgets=$(sed -nE 's#^ +([a-z0-9_]+/[a-z0-9_]+)\.(cpp|h)\)?$#"controls/\1.h"#p' src/controls/CMakeLists.txt)
own=$(grep -rnoE '#include "(controls|print|app)/[^"]+"' "${logic[@]}" | grep -v '/logic/[^/"]*"$' \
    | while IFS= read -r hit; do
        header=${hit#*#include }
        case $header in
        \"controls/*) grep -qxF "$header" <<<"$widgets" && echo "$hit" ;;
        *) echo "$hit" ;;
        esac
    done || true)
[ -z "$own" ] || report "a logic folder includes a widget header of the project" "$own"
exit $fail

#!/usr/bin/env bash
# Checks that includes point down the layers: platform includes no other layer; base only
# platform; draw never model, controls, print or app; model never draw, controls, print or
# app; controls never model, print or app; print never app. Includes name their layer
# ("base/...", never "../"). The QtCore code (platform, base, model and every folder named
# logic) includes no QtGui, QtWidgets or Qt Print Support header, no header of the drawing
# library and no widget header of the project: of controls, print and app only the headers in
# logic folders and, for the main window's rules, the list view's widget-free core.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0
report() {
    echo "layering: $1"
    echo "$2"
    fail=1
}
mapfile -t logic < <(find src -type d -name logic | sort)
rel=$(grep -rnE '#include +"([^"]*/)?\.\./' src || true)
[ -z "$rel" ] || report "a relative include (name the layer: \"base/...\")" "$rel"
# Each layer with the project layers it must not include.
while read -r layer forbidden; do
    hits=$(grep -rnE "#include +\"($forbidden)/" "src/$layer" || true)
    [ -z "$hits" ] || report "$layer includes a layer it must not ($forbidden)" "$hits"
done <<'LAYERS'
platform base|draw|model|controls|print|app
base draw|model|controls|print|app
draw model|controls|print|app
model controls|print|app
controls model|print|app
print app
LAYERS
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

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace frigano {

// One installed font family as the font dialog lists it.
struct SchriftEintrag
{
    QString FaceName;
    QString FullName;
    QString Style;
    QString Script;
    // Scalable (TrueType) or a bitmap font.
    bool Skalierbar = true;
};

// The font list: the families in order, without names beginning with "@" and without
// repeats; then "Arial", "Times New Roman" and "Courier New" when missing and
// HasStandIn(name) says the renderer has their stand-in.
QList<SchriftEintrag> SchriftListe(const QList<SchriftEintrag> &Families,
                                   const std::function<bool(const QString &)> &HasStandIn);
// A font of the short list of common fonts: the face name in lower case is "arial", "roman",
// "times new roman", "courier" or "courier new".
bool GaengigeSchrift(const QString &FaceName);
// The row text of a font: full name, "|ABCDEFG abcdefg 123456|", style, "|", script.
QString SchriftZeile(const SchriftEintrag &Eintrag);
// The index of the last font whose face name is Name; -1 when none.
int SchriftIndex(const QList<SchriftEintrag> &Liste, const QString &Name);

// The character table: 256 cells of Zelle x Zelle pixels in rows of 16 from (1, 1).
inline constexpr int kZelle = 30;
// The cell of a code 0..255.
QRect ZeichenZelle(int Code);
// The code under a press at (X, Y): (Y div 30) x 16 + X div 30; -1 outside the table.
int ZeichenAnPunkt(int X, int Y);
// The table's font size from the size box's text: a whole number limited to 3..100 (3 for
// no number).
int SchriftGroesse(const QString &Text);

} // namespace frigano

#include "fensterbild.h"

#include "glyphen.h"

#include "app/logic/fensterbild.h"

#include <QPainter>

namespace frigano::bildgen {

namespace {

const QColor kLinie(0x2E, 0x34, 0x36);
const QColor kMauer(0xBA, 0xBD, 0xB6);
const QColor kGlas(0x72, 0x9F, 0xCF);
const QColor kMass(0xA4, 0x00, 0x00);
const QColor kSonne(0xC4, 0xA0, 0x00);

// A wall part: grey with a dark outline.
void mauer(QPainter &p, const QRect &r)
{
    p.setPen(kLinie);
    p.setBrush(kMauer);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A window in section: its frame and the pane inside it.
void fenster(QPainter &p, const QRect &Rahmen, const QRect &Scheibe)
{
    p.setPen(kLinie);
    p.setBrush(Qt::NoBrush);
    p.drawRect(Rahmen);
    p.fillRect(Scheibe, kGlas);
}

// A dimension line from a to b with short ticks across its ends.
void masslinie(QPainter &p, QPoint a, QPoint b)
{
    p.setPen(kMass);
    p.drawLine(a, b);
    const bool waagrecht = a.y() == b.y();
    for (const QPoint &e : {a, b}) {
        if (waagrecht) {
            p.drawLine(e + QPoint(0, -4), e + QPoint(0, 4));
        } else {
            p.drawLine(e + QPoint(-4, 0), e + QPoint(4, 0));
        }
    }
}

// An extension line, dotted.
void hilfslinie(QPainter &p, QPoint a, QPoint b)
{
    QPen pen(kMass);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(a, b);
}

// Words in the pixel font, a blank's width apart.
void beschriftung(QPainter &p, const QString &Text, int x, int y)
{
    for (const QString &wort : Text.split(u' ')) {
        PixelText(p, wort, x, y, 1, kLinie);
        x += 6 * int(wort.size() + 1);
    }
}

} // namespace

QImage ZeichneFensterbild()
{
    QImage bild(kFensterbildBreite, kFensterbildHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Vertical section: outside on the left, the overhang above the window.
    mauer(p, QRect(140, 78, 30, 52));
    mauer(p, QRect(140, 290, 30, 40));
    mauer(p, QRect(30, 60, 140, 18));
    fenster(p, QRect(146, 130, 18, 159), QRect(153, 134, 4, 152));
    // The sun's ray past the overhang's edge.
    QPen strahl(kSonne);
    strahl.setStyle(Qt::DashLine);
    p.setPen(strahl);
    p.drawLine(QPoint(0, 47), QPoint(146, 200));
    masslinie(p, QPoint(30, 48), QPoint(140, 48));
    hilfslinie(p, QPoint(30, 44), QPoint(30, 60));
    hilfslinie(p, QPoint(140, 44), QPoint(140, 60));
    masslinie(p, QPoint(124, 78), QPoint(124, 130));
    hilfslinie(p, QPoint(118, 130), QPoint(146, 130));

    // Horizontal section: inside at the top, the side projection left of the window.
    mauer(p, QRect(225, 120, 115, 30));
    mauer(p, QRect(400, 120, 15, 30));
    mauer(p, QRect(240, 150, 14, 100));
    fenster(p, QRect(340, 126, 59, 18), QRect(342, 133, 56, 4));
    masslinie(p, QPoint(268, 150), QPoint(268, 250));
    hilfslinie(p, QPoint(254, 250), QPoint(274, 250));
    masslinie(p, QPoint(254, 276), QPoint(340, 276));
    hilfslinie(p, QPoint(254, 250), QPoint(254, 282));
    hilfslinie(p, QPoint(340, 150), QPoint(340, 282));

    for (const FensterbildWort &t : kFensterbildWorte) {
        beschriftung(p, QString::fromLatin1(t.Text), t.X, t.Y);
    }

    // The marks: the letter, and a framed box where the field goes.
    for (const FensterbildMarke &m : kFensterbildMarken) {
        PixelText(p, QString(QChar(m.Name)), m.X - 14, m.Y + 4, 2, kMass);
        p.setPen(QColor(0xD3, 0xD7, 0xCF));
        p.setBrush(Qt::white);
        p.drawRect(QRect(m.X - 1, m.Y - 1, kFensterbildFeldBreite + 1, kFensterbildFeldHoehe + 1));
    }
    p.end();
    return bild;
}

QString FensterbildText()
{
    return QStringLiteral("\n## The window drawing of the window-type page\n\n`")
           + kFensterbildDatei
           + QStringLiteral(
                   "` (419 x 351) is built in as the data block \"bilddata\": a vertical section "
                   "of a window under an overhang (depth c, height f above the window) and a "
                   "horizontal section beside a side projection (depth d, distance b from the "
                   "window), drawn by the same generator (`tools/bildgen/fensterbild.cpp`). The "
                   "marks' places are those of `src/app/logic/fensterbild.h`, where the page puts "
                   "its four fields.\n");
}

} // namespace frigano::bildgen

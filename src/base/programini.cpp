/*
 * Reads and writes a form's placement in the program ini and keeps it on a screen. OpenProgramIni
 * first copies a template from the program folder when the working folder has none. It then reads
 * the placement into 64-bit Edges, so that KeepOnScreen's sums cannot overflow before rectOf
 * saturates them back to int. StoreFormPosition writes the same keys. RestoreFormPosition and
 * SaveFormPosition wrap the two and free the returned store at once.
 */
#include "programini.h"

#include "inifile2.h"
#include "log.h"
#include "numformat.h"
#include "proginfo.h"
#include "rangeerror.h"

#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace frigano {

namespace {

const QString kKeyTop = QStringLiteral("VonOben");
const QString kKeyLeft = QStringLiteral("Links");
const QString kKeyHeight = QStringLiteral("Hoehe");
const QString kKeyWidth = QStringLiteral("Breite");

// The int limits held in 64 bits, so that readCoordinate and saturate compare and clamp without
// narrowing first.
constexpr qint64 kIntMin = std::numeric_limits<int>::min();
constexpr qint64 kIntMax = std::numeric_limits<int>::max();

// The rectangle's edges in 64 bits, so that no sum overflows on the way.
struct Edges
{
    qint64 left = 0;
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;
};

// Width and height are taken as QRect gives them, and rectOf rebuilds the right edge as left +
// width - 1, so a rectangle passes through unchanged: x 10, width 5 gives right 14 and back width
// 5.
Edges edgesOf(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Clamps to the int range: 3,000,000,000 becomes 2,147,483,647 and -3,000,000,000 becomes
// -2,147,483,648.
int saturate(qint64 v)
{
    return int(std::clamp(v, kIntMin, kIntMax));
}

// Each corner saturates on its own, so a rectangle near the limit can come back narrower: left
// 2,147,483,640 with width 100 gives right 2,147,483,739, clamped to 2,147,483,647, so the width
// becomes 8.
QRect rectOf(const Edges &e)
{
    return QRect(QPoint(saturate(e.left), saturate(e.top)),
                 QPoint(saturate(e.left + e.width - 1), saturate(e.top + e.height - 1)));
}

QString sectionOf(const FormPlacement &form)
{
    return QStringLiteral("Fenster") + form.name;
}

// The default is the form's current coordinate, so a missing key leaves it as it is; a value that
// fits 64 bits but not int raises RangeError naming the section, key and value instead of being
// clamped.
qint64 readCoordinate(TIniFile2 &ini, const QString &section, const QString &key, qint64 current)
{
    const qint64 value = ini.ReadInt64(section, key, current);
    if (value < kIntMin || value > kIntMax) {
        throw RangeError(QStringLiteral("Fensterposition außerhalb 32 Bit: ") + section + u'.' + key
                         + QStringLiteral("=") + myIntToStr(value));
    }
    return value;
}

// Same file: the names lead to one file on this system (Linux names are case-sensitive).
bool sameFile(const QString &a, const QString &b)
{
    // Only cleaned absolute paths are compared; symbolic links are not followed, so two names that
    // reach one file through a link count as different.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Copies the template beside the target first and renames it, so that an interrupted copy
// never leaves a half ini that later starts would keep.
void copyTemplate(const QString &from, const QString &to)
{
    QFile source(from);
    // An unreadable template is skipped without a log line.
    if (!source.open(QIODevice::ReadOnly)) {
        return;
    }
    QString error;
    // The whole template is read into memory; only a failing save is logged.
    if (!saveFileAtomically(to, source.readAll(), error)) {
        Log(QStringLiteral("programini: Vorlage nicht kopiert: ") + to + QStringLiteral(": ")
                    + error,
            0);
    }
}

} // namespace

QRect KeepOnScreen(const QRect &Bounds, const QSize &Screen)
{
    Edges e = edgesOf(Bounds);
    const qint64 screenWidth = Screen.width();
    const qint64 screenHeight = Screen.height();
    // Worked example on a 1920x1080 screen: left 1800 with width 400 ends at 2200 > 1920, so left
    // becomes 1520; top 900 with height 300 passes 1060, so top becomes 760.
    if (e.left + e.width > screenWidth) {
        e.left = screenWidth - e.width;
        // The form is wider than the screen: it is pinned at 0 and cut to the screen's width.
        if (e.left < 0) {
            e.left = 0;
            e.width = screenWidth;
        }
    }
    // Also reached when the right edge already fit, for a form that starts left of the screen;
    // this step never changes the width.
    if (e.left < 0) {
        e.left = 0;
    }
    // A form too tall gets height screen - 30, not - 20: on a 1080-pixel screen it becomes 1050
    // high with its bottom 30 pixels above the edge.
    if (e.top + e.height > screenHeight - 20) {
        e.top = screenHeight - 20 - e.height;
        if (e.top < 0) {
            e.top = 0;
            e.height = screenHeight - 30;
        }
    }
    if (e.top < 0) {
        e.top = 0;
    }
    return rectOf(e);
}

QString ProgramIniFileName()
{
    // DatenPfad ends with the path separator, so plain joining gives the full name; while
    // DatenPfad is still empty the name is relative.
    const TProgInfo &info = progInfo();
    return info.DatenPfad + info.ProgId + QStringLiteral(".ini");
}

std::unique_ptr<TIniFile2> OpenProgramIni(FormPlacement *Form, bool Restore, const QSize &Screen)
{
    const TProgInfo &info = progInfo();
    const QString working = ProgramIniFileName();
    // Without a program folder there is no template to look for.
    if (!info.ProgPfad.isEmpty()) {
        const QString templ = info.ProgPfad + info.ProgId + QStringLiteral(".ini");
        // The copy happens only when the working ini is missing and the template is a regular
        // file, so an existing working ini is never overwritten; sameFile stops a program folder
        // that is also the working folder from copying onto itself.
        if (!sameFile(templ, working) && !QFileInfo::exists(working) && QFileInfo(templ).isFile()) {
            copyTemplate(templ, working);
        }
    }
    if (Form) {
        Log(Form->name + QStringLiteral(".formsize:") + working, 0);
    }
    auto ini = std::make_unique<TIniFile2>(working);
    ini->setFolder(IniFolder::CreateWhenMissing);
    if (Restore && Form) {
        const QString section = sectionOf(*Form);
        // Each value is applied at once, as the form's property would be.
        Edges e = edgesOf(Form->bounds);
        // Top is read before left and height before width; a RangeError from any read leaves
        // Form->bounds untouched, since the edges are assigned to it only after all reads.
        e.top = readCoordinate(*ini, section, kKeyTop, e.top);
        e.left = readCoordinate(*ini, section, kKeyLeft, e.left);
        // Position-only forms keep their current width and height.
        if (Form->sizing == FormSizing::PositionAndSize) {
            e.height = readCoordinate(*ini, section, kKeyHeight, e.height);
            e.width = readCoordinate(*ini, section, kKeyWidth, e.width);
        }
        Form->bounds = rectOf(e);
        // This runs whether or not any key was stored, so a form with no saved placement is still
        // pulled onto the screen.
        if (Screen.isValid()) {
            Form->bounds = KeepOnScreen(Form->bounds, Screen);
        }
    }
    return ini;
}

std::unique_ptr<TIniFile2> StoreFormPosition(const FormPlacement *Form, bool Store)
{
    // Unlike OpenProgramIni this never copies the template.
    auto ini = std::make_unique<TIniFile2>(ProgramIniFileName());
    ini->setFolder(IniFolder::CreateWhenMissing);
    if (Form && Store) {
        const QString section = sectionOf(*Form);
        // The bounds are written as they stand, with no screen check; an off-screen position is
        // saved and corrected only on the next restore.
        ini->WriteInt64(section, kKeyTop, Form->bounds.y());
        ini->WriteInt64(section, kKeyLeft, Form->bounds.x());
        if (Form->sizing == FormSizing::PositionAndSize) {
            ini->WriteInt64(section, kKeyHeight, Form->bounds.height());
            ini->WriteInt64(section, kKeyWidth, Form->bounds.width());
        }
    }
    return ini;
}

void RestoreFormPosition(FormPlacement &Form, const QSize &Screen)
{
    // The returned store is a temporary freed at the end of this statement; the restore only
    // reads, so nothing is written to it.
    OpenProgramIni(&Form, true, Screen);
}

void SaveFormPosition(const FormPlacement &Form)
{
    // Freeing the temporary store at the end of this statement is what writes the file.
    StoreFormPosition(&Form, true);
}

} // namespace frigano

/*
 * Builds the captions and inserted texts of the memo edit window's insert buttons from one time
 * value, and sizes that window from the screen. Each date button shows its date text as caption
 * and inserts the same text with a trailing blank; the separator button has a fixed caption and
 * inserts a dashed line. All date texts come from one helper, so caption and inserted text always
 * match.
 */
#include "editmemorules.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr int kTrennzeile = 80;
constexpr quint8 kIsoDate = 19;

QString dateText(EditmemoInsert Button, TDateTime Now)
{
    switch (Button) {
    case EditmemoInsert::DatumLang:
        return DateTextLong(true, Now);
    case EditmemoInsert::DatumKurz:
        return DateTextShort(true, Now);
    case EditmemoInsert::DatumZeit:
        return DateTextShort(true, Now) + QLatin1Char(' ') + TimeTextShort(true, Now);
    case EditmemoInsert::DatumIso:
        return DateTimeToText(kIsoDate, Now);
    case EditmemoInsert::Trennzeile:
        break;
    }
    // Trennzeile has no date text; EditmemoInsertText handles it before reaching here.
    return QString();
}

} // namespace

QStringList EditmemoInsertCaptions(TDateTime Now)
{
    return {dateText(EditmemoInsert::DatumLang, Now),
            dateText(EditmemoInsert::DatumKurz, Now),
            dateText(EditmemoInsert::DatumZeit, Now),
            dateText(EditmemoInsert::DatumIso, Now),
            QStringLiteral("Trennzeile einfügen")};
}

QString EditmemoInsertText(EditmemoInsert Button, TDateTime Now)
{
    if (Button == EditmemoInsert::Trennzeile) {
        // 80 dashes and CR LF, so the line ends where it is inserted and the text goes on below
        // it.
        return QString(kTrennzeile, u'-') + QStringLiteral("\r\n");
    }
    return dateText(Button, Now) + QLatin1Char(' ');
}

QSize EditmemoSize(const QSize &Screen)
{
    // Example: 1920 x 1080 gives min(800, 1720, 1280) = 800 by 720; a 900-pixel-wide screen gives
    // min(800, 700, 600) = 600.
    const int width = std::min({800, Screen.width() - 200, (Screen.width() / 3) * 2});
    return {width, (Screen.height() / 3) * 2};
}

} // namespace frigano

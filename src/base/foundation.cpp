/*
 * Sets the defaults of progInfo() and the number format once per process, and at the end frees the
 * log buffer and empties the daylight-saving cache.
 */
#include "foundation.h"

#include "clock.h"
#include "datetime.h"
#include "numformat.h"
#include "proginfo.h"

#include <QLocale>

namespace frigano {

namespace {

// Only FoundationStart raises it and nothing lowers it, so a start after FoundationEnd does
// nothing.
int g_startCount = 0;

} // namespace

void applyFoundationDefaults()
{
    TProgInfo &info = progInfo();
    info.LogPuffer = true;
    info.TexteSammeln = false;
    info.TexteUebersetzen = false;
    info.WaehrungsFormat = WaehrungsFormatDaten();
    info.CursorBlinkRate = 500;
    info.SuchText.clear();
    info.LetzteAktion = Now();
    info.BtnJa = QStringLiteral("&Ja, bitte");
    info.BtnNein = QStringLiteral("Nein, danke");
    info.BtnOk = QStringLiteral("&Ok");
    info.BtnAbbrechen = QStringLiteral("&Abbrechen");
    info.EMail = QStringLiteral(FRIGANO_SUPPORT_EMAIL);
    info.WWW = QStringLiteral(FRIGANO_HOMEPAGE);
    setNumberFormat(captureNumberFormat(QLocale::system()));
    info.IconAufSeiten = true;
    info.DruckEinstellungenIni = true;
}

void FoundationStart()
{
    // The post-increment lets only the first call, which sees 0, apply the defaults.
    if (g_startCount++ > 0) {
        return;
    }
    applyFoundationDefaults();
}

void FoundationEnd()
{
    progInfo().LogBuffer.reset();
    clearSummerTimeCache();
}

} // namespace frigano

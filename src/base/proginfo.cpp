/*
 * Keeps the process-wide TProgInfo record in a function-local static that progInfo hands out;
 * resetProgInfo replaces it with a default-built record and clears both flags.
 */
#include "proginfo.h"

namespace frigano {

bool AnsiApi = false;
bool ProgrammEndet = false;

namespace {

TProgInfo &instance()
{
    static TProgInfo info;
    return info;
}

} // namespace

QString FirmaUndTitel(const TProgInfo &Info, const QString &Trenner)
{
    const QString firma = Info.Firma.trimmed();
    // Only the comparison trims, so " Acme " and title "acme" give the title alone, while any
    // other result keeps both texts untrimmed.
    if (firma.isEmpty() || firma.compare(Info.Titel.trimmed(), Qt::CaseInsensitive) == 0) {
        return Info.Titel;
    }
    return Info.Firma + Trenner + Info.Titel;
}

TProgInfo &progInfo()
{
    return instance();
}

void resetProgInfo()
{
    instance() = TProgInfo();
    AnsiApi = false;
    ProgrammEndet = false;
}

} // namespace frigano

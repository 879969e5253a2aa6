/*
 * Reads and writes the three report switches in one section of the given ini. Both directions use
 * the same key names, so a written switch is read back under its own key.
 */
#include "kuehleinstellungen.h"

#include "base/inifile2.h"

namespace frigano {

namespace {

const QString kDeckblatt = QStringLiteral("Deckblatt");
const QString kEigenschaften = QStringLiteral("Eigenschaften");
const QString kDiagramme = QStringLiteral("Diagramme");

} // namespace

QString KuehlEinstellungenSektion()
{
    return QStringLiteral("Kühl_Einstellungen");
}

KuehlEinstellungen KuehlEinstellungenLesen(TIniFile2 &Ini)
{
    const QString sektion = KuehlEinstellungenSektion();
    KuehlEinstellungen w;
    // The default true makes a missing key, or a missing section, read as on.
    w.Deckblatt = Ini.ReadBool(sektion, kDeckblatt, true);
    w.Eigenschaften = Ini.ReadBool(sektion, kEigenschaften, true);
    w.Diagramme = Ini.ReadBool(sektion, kDiagramme, true);
    return w;
}

void KuehlEinstellungenSchreiben(TIniFile2 &Ini, const KuehlEinstellungen &Werte)
{
    const QString sektion = KuehlEinstellungenSektion();
    Ini.WriteBool(sektion, kDeckblatt, Werte.Deckblatt);
    Ini.WriteBool(sektion, kEigenschaften, Werte.Eigenschaften);
    Ini.WriteBool(sektion, kDiagramme, Werte.Diagramme);
}

} // namespace frigano

/*
 * Edit-button-bar rules kept apart from the widgets. They give captions and component names,
 * decide which buttons show in browse or edit mode, set the enable switches after a mode change
 * and place the shown buttons. KnopfleisteZustand is the shared state; KnopfleistePlaetze reads it
 * through KnopfSichtbar and the En switches.
 */
#include "knopfleisteregeln.h"

namespace frigano {

QString KnopfCaption(int Knopf)
{
    switch (Knopf) {
    case kn_Neu:
        return QStringLiteral("&neu");
    case kn_Bearbeiten:
        return QStringLiteral("b&earbeiten");
    case kn_Speichern:
        return QStringLiteral("speichern");
    case kn_Abbrechen:
        return QStringLiteral("abbrechen");
    case kn_Loeschen:
        return QStringLiteral("löschen");
    default:
        return QString();
    }
}

QString KnopfName(const QString &Caption)
{
    QString name = Caption;
    name.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    name.remove(u'&');
    name.remove(QStringLiteral("ß"));
    return name;
}

bool KnopfSichtbar(const KnopfleisteZustand &Z, int Knopf)
{
    // An index outside the enum, or an action not assigned, hides the button in either mode.
    if (Knopf < 0 || Knopf >= kKnopfAnzahl || !Z.Zugewiesen.at(size_t(Knopf))) {
        return false;
    }
    const bool browseButton = Knopf == kn_Neu || Knopf == kn_Bearbeiten;
    return browseButton != Z.EditMode;
}

void KnopfleisteModus(KnopfleisteZustand &Z, bool Value, int RowCount)
{
    Z.EditMode = Value;
    Z.En[kn_Neu] = !Value;
    Z.En[kn_Bearbeiten] = !Value;
    Z.En[kn_Speichern] = Value;
    Z.En[kn_Abbrechen] = Value;
    // Entering edit mode leaves Loeschen's switch as it was.
    if (Value) {
        Z.En[kn_Bearbeiten] = false;
    } else {
        Z.En[kn_Bearbeiten] = RowCount > 0;
        Z.En[kn_Loeschen] = false;
    }
}

int KnopfleisteOben(int BarHeight, int ButtonHeight)
{
    return BarHeight > 49 ? 2 : (BarHeight - ButtonHeight) / 2;
}

QList<KnopfPlatz> KnopfleistePlaetze(const KnopfleisteZustand &Z,
                                     bool BarEnabled,
                                     const QList<int> &Widths)
{
    QList<KnopfPlatz> places;
    int x = 2;
    int tab = 0;
    for (int i = 0; i < kKnopfAnzahl; ++i) {
        KnopfPlatz p;
        p.Visible = KnopfSichtbar(Z, i);
        p.Enabled = Z.En.at(size_t(i)) && BarEnabled;
        if (p.Visible) {
            p.Left = x;
            p.Width = Widths.value(i);
            p.TabOrder = tab++;
            // Width - 1 makes neighbours share one pixel: widths 60 and 70 put the buttons at 2
            // and 61. Hidden buttons do not advance x, yet their Enabled flag is still computed.
            x += p.Width - 1;
        }
        places.append(p);
    }
    return places;
}

} // namespace frigano

/*
 * Stands in for the layout editor binding in model tests: each override counts a call, records
 * what it was asked, or answers from public fields the test sets beforehand. Dialogs report cancel
 * until given an answer, and positionGefragt keeps the data as asked, before any answer overwrites
 * it.
 */
#pragma once

#include "print/layout/editoranbindung.h"
#include "print/layout/textformel.h"

#include <QList>
#include <QSet>

namespace frigano::test {

// The layout editor as the model sees it: a selection, a handle radius and scripted dialogs.
class FakeEditor : public LayoutEditorAnbindung
{
public:
    void Neuzeichnen() override { ++neuZeichnungen; }
    bool IstAusgewaehlt(const TTool_grund &Tool) const override { return auswahl.contains(&Tool); }
    double Griffgroesse() const override { return griff; }
    bool PositionBearbeiten(PositionsDaten &Daten) override
    {
        positionGefragt = Daten;
        if (positionOk) {
            Daten = positionAntwort;
        }
        return positionOk;
    }
    bool TextBearbeiten(QString &Text, QList<TText_Formel> &) override
    {
        // Only a null text, the default, cancels; an empty but non-null string is accepted and
        // written back.
        if (textAntwort.isNull()) {
            return false;
        }
        Text = textAntwort;
        return true;
    }
    bool BereichBearbeiten(TTool_Print_Zone &) override { return bereichLoeschen; }

    QSet<const TTool_grund *> auswahl;
    double griff = 10.0;
    int neuZeichnungen = 0;
    bool positionOk = false;
    PositionsDaten positionGefragt;
    PositionsDaten positionAntwort;
    QString textAntwort;
    bool bereichLoeschen = false;
};

} // namespace frigano::test

#pragma once

#include "app/felder/bindungsfeld.h"
#include "app/felder/feldtabelle.h"
#include "app/logic/lastfelder.h"

#include "base/rangeerror.h"

#include <QList>

#include <algorithm>
#include <span>
#include <utility>

namespace frigano {

// The number fields of a load dialog, each built from its binding for the row of the
// record's table (Lastzeile) of that binding and condition, and taken up by the rows.
template<class Satz>
class Lastfeldbau
{
public:
    using Bedingung = bool (*)(const Satz &S);

    // A number field for the row of B asked under Gilt (LastArt of its kind's panel; nullptr:
    // the row of every record), as BindungsFeld builds it.
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 Bedingung Gilt = nullptr)
    {
        TEdit2 *f = BindungsFeld(Owner, Name, Caption, Ort, B);
        m_felder.append({&B, Gilt, f});
        return f;
    }
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 Bedingung Gilt = nullptr)
    {
        return Feld(Owner, Name, B.Name + u' ', Ort, B, Gilt);
    }

    // The table of Zeilen, each row with its field and its condition, which the dialog reads of
    // the record it edits. A row without its field, or a field without its row, is a fault of
    // the dialog's build.
    template<class Felder>
    Feldtabelle<Satz> Tabelle(std::span<const Lastzeile<Satz, Felder>> Zeilen)
    {
        QList<Feldzeile<Satz>> zeilen;
        for (const Lastzeile<Satz, Felder> &z : Zeilen) {
            const auto gebaut = std::find_if(m_felder.begin(),
                                             m_felder.end(),
                                             [&z](const Gebaut &g) {
                                                 return g.Bindung == z.Bindung && g.Gilt == z.Gilt;
                                             });
            if (gebaut == m_felder.end()) {
                throw RangeError(QStringLiteral("Lastdialog: kein Feld für ") + z.Bindung->Name);
            }
            zeilen.append(Feldzeile<Satz>(gebaut->Feld, z.Bindung, z.Glied, z.Gilt));
            m_felder.erase(gebaut);
        }
        if (!m_felder.isEmpty()) {
            throw RangeError(QStringLiteral("Lastdialog: kein Lastwert für ")
                             + m_felder.first().Feld->objectName());
        }
        return Feldtabelle<Satz>(std::move(zeilen));
    }

private:
    struct Gebaut
    {
        const Zahlbindung *Bindung = nullptr;
        Bedingung Gilt = nullptr;
        TEdit2 *Feld = nullptr;
    };
    QList<Gebaut> m_felder;
};

// The inputs of a dialog's check from its rows' fields, as applying them gives each
// (Feldtabelle::Wert): none for an empty or refused field. Tabelle was built from Zeilen.
template<class Satz, class Felder>
void LastfelderLesen(const Feldtabelle<Satz> &Tabelle,
                     std::span<const Lastzeile<Satz, Felder>> Zeilen,
                     const Satz &S,
                     Felder &F)
{
    for (qsizetype i = 0; i < Tabelle.Zeilen().size(); ++i) {
        F.*Zeilen[size_t(i)].Regel = Feldtabelle<Satz>::Wert(Tabelle.Zeilen().at(i), S);
    }
}

} // namespace frigano

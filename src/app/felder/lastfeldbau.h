#pragma once

#include "app/felder/bindungsfeld.h"
#include "app/felder/feldtabelle.h"
#include "app/logic/lastfelder.h"

#include "base/rangeerror.h"

#include <QHash>
#include <QPair>

#include <functional>
#include <span>
#include <utility>

namespace frigano {

// The number fields of a load dialog, each built from its binding for the row of the
// record's table (Lastzeile) of that binding and kind, and taken up by the rows.
class Lastfeldbau
{
public:
    // A number field for the row of B of the kind Art (-1: the row of every record), as
    // BindungsFeld builds it.
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 int Art = -1)
    {
        TEdit2 *f = BindungsFeld(Owner, Name, Caption, Ort, B);
        m_felder.insert({&B, Art}, f);
        return f;
    }
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 int Art = -1)
    {
        return Feld(Owner, Name, B.Name + u' ', Ort, B, Art);
    }

    // The table of Zeilen, each row with its field; a row of a kind is asked while Art gives
    // its kind. A row without its field, or a field without its row, is a fault of the
    // dialog's build.
    template<class Satz, class Felder>
    Feldtabelle<Satz> Tabelle(std::span<const Lastzeile<Satz, Felder>> Zeilen,
                              const std::function<int()> &Art = {})
    {
        QList<Feldzeile<Satz>> zeilen;
        for (const Lastzeile<Satz, Felder> &z : Zeilen) {
            TEdit2 *feld = m_felder.take({z.Bindung, z.Art});
            if (!feld) {
                throw RangeError(QStringLiteral("Lastdialog: kein Feld für ") + z.Bindung->Name);
            }
            std::function<bool()> gilt;
            if (z.Art >= 0) {
                gilt = [Art, z] { return z.Gefragt(Art()); };
            }
            zeilen.append(Feldzeile<Satz>(feld, z.Bindung, z.Glied, std::move(gilt)));
        }
        if (!m_felder.isEmpty()) {
            throw RangeError(QStringLiteral("Lastdialog: kein Lastwert für ")
                             + m_felder.cbegin().value()->objectName());
        }
        return Feldtabelle<Satz>(std::move(zeilen));
    }

private:
    QHash<QPair<const Zahlbindung *, int>, TEdit2 *> m_felder;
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

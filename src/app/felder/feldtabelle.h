#pragma once

#include "app/felder/bindungsfeld.h"
#include "app/logic/satzzeilen.h"
#include "app/logic/zahlbindung.h"

#include "controls/edit/edit2.h"

#include "base/numeric.h"
#include "base/rangeerror.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace frigano {

// One number field of a form: the field, its binding and the member of the record (Satz) it
// stands for; a whole-number member takes the value rounded. Gilt, when set, is the condition
// under which the row is asked (the record's row's, read of the record the form is editing):
// a row that is not asked refuses nothing, and a text it would refuse leaves the record's
// value.
template<class Satz>
struct Feldzeile
{
    using Glied_t = std::variant<double Satz::*, int Satz::*>;

    Feldzeile(TEdit2 *Feld_,
              const Zahlbindung *Bindung_,
              Glied_t Glied_,
              bool (*Gilt_)(const Satz &S) = nullptr)
        : Feld(Feld_)
        , Bindung(Bindung_)
        , Glied(Glied_)
        , Gilt(Gilt_)
    { }

    TEdit2 *Feld = nullptr;
    const Zahlbindung *Bindung = nullptr;
    Glied_t Glied;
    bool (*Gilt)(const Satz &S) = nullptr;

    QString Text() const { return Feld->Text(); }
    bool Frei() const { return Feld->Enabled(); }
    void SetText(const QString &Text) const { Feld->SetText(Text); }
    void SetFrei(bool Frei) const { Feld->SetEnabled(Frei); }

    double Wert(const Satz &S) const
    {
        return std::visit([&S](auto G) { return double(S.*G); }, Glied);
    }
    void Schreiben(Satz &S, double Wert) const
    {
        if (const auto *ganz = std::get_if<int Satz::*>(&Glied)) {
            S.**ganz = roundToInt(Wert);
        } else {
            S.*std::get<double Satz::*>(Glied) = Wert;
        }
    }
    // Whether the row is asked while the form edits S.
    bool Zaehlt(const Satz &S) const { return !Gilt || Gilt(S); }
};

// A form's field for a row of a record's table: the binding it stands for and the field.
struct Feldwahl
{
    const Zahlbindung *Bindung = nullptr;
    TEdit2 *Feld = nullptr;
};

// The fields given for a record's rows (Zeilen: rows with their binding), in the rows' order,
// each checked against its row: a row without its field, or a field of another binding, is a
// fault of the form's build (RangeError naming Form and the row).
template<class Zeile>
QList<TEdit2 *> FelderDerZeilen(std::span<const Zeile> Zeilen,
                                std::initializer_list<Feldwahl> Felder,
                                const QString &Form)
{
    if (qsizetype(Zeilen.size()) != qsizetype(Felder.size())) {
        throw RangeError(Form + QStringLiteral(": Felder und Zeilen passen nicht"));
    }
    QList<TEdit2 *> felder;
    auto feld = Felder.begin();
    for (const Zeile &z : Zeilen) {
        if (feld->Bindung != z.Bindung || !feld->Feld) {
            throw RangeError(Form + QStringLiteral(": kein passendes Feld für ") + z.Bindung->Name);
        }
        felder.append(feld->Feld);
        ++feld;
    }
    return felder;
}

// The number fields of one form as a table of rows: every stored value is shown through its
// binding, every typed one read back through it, so that no form decides a number of its own.
// The rows' conditions are read of the record each call passes: the record the form edits,
// its choices taken into it.
template<class Satz>
class Feldtabelle
{
public:
    using Zeile = Feldzeile<Satz>;

    Feldtabelle() = default;
    Feldtabelle(std::initializer_list<Zeile> Zeilen)
        : m_zeilen(Zeilen)
    { }
    explicit Feldtabelle(QList<Zeile> Zeilen)
        : m_zeilen(std::move(Zeilen))
    { }

    // The table of the record's rows (Zeilen), each with the form's field given for it, in the
    // rows' order, and each with its row's condition (FelderDerZeilen checks the fields).
    static Feldtabelle Aus(std::span<const Satzzeile<Satz>> Zeilen,
                           std::initializer_list<Feldwahl> Felder)
    {
        const QList<TEdit2 *> felder = FelderDerZeilen(Zeilen,
                                                       Felder,
                                                       QStringLiteral("Feldtabelle"));
        QList<Zeile> zeilen;
        for (size_t i = 0; i < Zeilen.size(); ++i) {
            const Satzzeile<Satz> &z = Zeilen[i];
            zeilen.append(Zeile(felder.at(qsizetype(i)), z.Bindung, z.Glied, z.Gilt));
        }
        return Feldtabelle(std::move(zeilen));
    }

    const QList<Zeile> &Zeilen() const { return m_zeilen; }
    // The row of Feld; nullptr for a field that is none of the table's.
    const Zeile *Finden(const TEdit2 *Feld) const
    {
        for (const Zeile &z : m_zeilen) {
            if (Feld && z.Feld == Feld) {
                return &z;
            }
        }
        return nullptr;
    }
    // The row of Bindung; nullptr for none.
    const Zeile *Finden(const Zahlbindung *Bindung) const
    {
        for (const Zeile &z : m_zeilen) {
            if (z.Bindung == Bindung) {
                return &z;
            }
        }
        return nullptr;
    }

    // Empties every field.
    void Leeren() const
    {
        for (const Zeile &z : m_zeilen) {
            z.SetText(QString());
        }
    }

    // Every row's stored value into its field as it is; one beyond the bounds shows the
    // field's error.
    void Zeigen(const Satz &S) const
    {
        for (const Zeile &z : m_zeilen) {
            zeigen(z, z.Wert(S));
        }
    }

    // As Zeigen for the rows that are asked of S; the field of a row that is not is emptied (one
    // member behind fields of several kinds shows in its kind's field only). Mit false: every
    // field is emptied.
    void ZeigenGeltende(const Satz &S, bool Mit = true) const
    {
        for (const Zeile &z : m_zeilen) {
            if (Mit && z.Zaehlt(S)) {
                zeigen(z, z.Wert(S));
            } else if (!z.Text().isEmpty()) {
                z.SetText(QString());
            }
        }
    }

    // What applying the row gives: the stored value exactly when the field shows it, else the
    // value typed; the refusal (Meldung) of a text, or a stored value, beyond the bounds. A
    // disabled field keeps the stored value and is not asked.
    static Zahllesung Lesen(const Zeile &Z, const Satz &S)
    {
        const double gespeichert = Z.Wert(S);
        Zahllesung l = ZahlUebernehmen(*Z.Bindung, Z.Text(), gespeichert);
        if (!Z.Frei() && !l.Meldung.isEmpty()) {
            l.Meldung.clear();
            l.Wert = gespeichert;
        }
        return l;
    }

    // The first row that is asked of S and refuses, with its message in Meldung; nullptr when
    // none. NurGeaendert: only a row whose field stands for another value than S's.
    const Zeile *Ablehnung(const Satz &S,
                           QString *Meldung = nullptr,
                           bool NurGeaendert = false) const
    {
        for (const Zeile &z : m_zeilen) {
            if (!z.Zaehlt(S) || (NurGeaendert && !Unterscheidet(z, S))) {
                continue;
            }
            const Zahllesung l = Lesen(z, S);
            if (!l.Meldung.isEmpty()) {
                if (Meldung) {
                    *Meldung = l.Meldung;
                }
                return &z;
            }
        }
        return nullptr;
    }

    // Takes every row that is not refused into S; a refused row leaves S's value.
    void Nehmen(Satz &S) const
    {
        for (const Zeile &z : m_zeilen) {
            const Zahllesung l = Lesen(z, S);
            if (l.Meldung.isEmpty()) {
                z.Schreiben(S, l.Wert);
            }
        }
    }

    // As Nehmen for the rows that are asked of S; a row that is not leaves S's value.
    void NehmenGeltende(Satz &S) const
    {
        for (const Zeile &z : m_zeilen) {
            const Zahllesung l = Lesen(z, S);
            if (z.Zaehlt(S) && l.Meldung.isEmpty()) {
                z.Schreiben(S, l.Wert);
            }
        }
    }

    // The row's field as applying it gives: nullopt when it is empty and stands for no value
    // (an empty field of Leerfeld::Zahl gives its number), or refused.
    static std::optional<double> Wert(const Zeile &Z, const Satz &S)
    {
        const Zahllesung l = Lesen(Z, S);
        if ((l.Leer && Z.Bindung->Leer != Leerfeld::Zahl) || !l.Meldung.isEmpty()) {
            return std::nullopt;
        }
        return l.Wert;
    }
    // The same for the row of Feld, which is one of the table's.
    std::optional<double> Wert(const TEdit2 *Feld, const Satz &S) const
    {
        return Wert(*Finden(Feld), S);
    }

    // Whether the row's field stands for another value than S's.
    static bool Unterscheidet(const Zeile &Z, const Satz &S)
    {
        return ZahlUnterscheidet(*Z.Bindung, Z.Text(), Z.Wert(S));
    }
    // Whether a row stands for another value than S's.
    bool Unterscheidet(const Satz &S) const
    {
        for (const Zeile &z : m_zeilen) {
            if (Unterscheidet(z, S)) {
                return true;
            }
        }
        return false;
    }

private:
    static void zeigen(const Zeile &Z, double Wert) { BindungZeigen(Z.Feld, *Z.Bindung, Wert); }

    QList<Zeile> m_zeilen;
};

} // namespace frigano

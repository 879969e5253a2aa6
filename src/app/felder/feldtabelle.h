#pragma once

#include "app/felder/bindungsfeld.h"
#include "app/logic/satzzeilen.h"
#include "app/logic/zahlbindung.h"

#include "controls/edit/edit2.h"

#include "base/numeric.h"
#include "base/rangeerror.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace frigano {

// One number field of a form: the row of the record's table it stands for (its binding, the
// member of the record, a whole-number member taking the value rounded, and its condition,
// read of the record the form is editing: a row that is not asked refuses nothing, and a text
// it would refuse leaves the record's value) and the field.
template<class Satz>
struct Feldzeile : Satzzeile<Satz>
{
    Feldzeile(TEdit2 *Feld_, const Satzzeile<Satz> &Zeile)
        : Satzzeile<Satz>(Zeile)
        , Feld(Feld_)
    { }
    // The field of a page's own number that no record's table holds (a small record of the
    // values the page starts with).
    Feldzeile(TEdit2 *Feld_, const Zahlbindung *Bindung_, typename Satzzeile<Satz>::Glied_t Glied_)
        : Feldzeile(Feld_, Satzzeile<Satz>{Bindung_, Glied_})
    { }

    TEdit2 *Feld = nullptr;

    QString Text() const { return Feld->Text(); }
    bool Frei() const { return Feld->Enabled(); }
    void SetText(const QString &Text) const { Feld->SetText(Text); }
    void SetFrei(bool Frei) const { Feld->SetEnabled(Frei); }
};

// A form's field for the row of its binding in a record's table; Gilt: that row's condition,
// where rows share a binding (nullptr: the row of the binding, whatever its condition).
template<class Satz>
struct Feldwahl
{
    const Zahlbindung *Bindung = nullptr;
    TEdit2 *Feld = nullptr;
    bool (*Gilt)(const Satz &S) = nullptr;
};

// The one pairing of a form's fields with the rows of its record's table (Zeilen, rows of
// Satzzeile or a row type derived from it): for each row of a number the field given for its
// binding (and condition, where given), nullptr for a choice's row, in the rows' order,
// whatever the order the fields are given in. A row without its field, or a field left
// without a row, is a fault of the form's build (RangeError naming Form and the row or field).
template<class Zeile>
QList<TEdit2 *> FelderDerZeilen(std::span<const Zeile> Zeilen,
                                QList<Feldwahl<typename Zeile::SatzTyp>> Felder,
                                const QString &Form)
{
    QList<TEdit2 *> felder;
    for (const Zeile &z : Zeilen) {
        if (!z.Bindung) {
            felder.append(nullptr);
            continue;
        }
        const auto gegeben = std::find_if(Felder.begin(), Felder.end(), [&z](const auto &f) {
            return f.Bindung == z.Bindung && (!f.Gilt || f.Gilt == z.Gilt) && f.Feld;
        });
        if (gegeben == Felder.end()) {
            throw RangeError(Form + QStringLiteral(": kein Feld für ") + z.Bindung->Name);
        }
        felder.append(gegeben->Feld);
        Felder.erase(gegeben);
    }
    if (!Felder.isEmpty()) {
        const auto &f = Felder.first();
        throw RangeError(Form + QStringLiteral(": keine Zeile für ")
                         + (f.Feld ? f.Feld->objectName() : f.Bindung->Name));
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

    // The table of the record's rows of numbers (Zeilen), each with the form's field given for
    // it (FelderDerZeilen pairs them) and with its row's condition.
    template<class Zeilentyp>
    static Feldtabelle Aus(std::span<const Zeilentyp> Zeilen,
                           QList<Feldwahl<Satz>> Felder,
                           const QString &Form = QStringLiteral("Feldtabelle"))
    {
        const QList<TEdit2 *> felder = FelderDerZeilen(Zeilen, std::move(Felder), Form);
        QList<Zeile> zeilen;
        for (size_t i = 0; i < Zeilen.size(); ++i) {
            if (TEdit2 *feld = felder.at(qsizetype(i))) {
                zeilen.append(Zeile(feld, Zeilen[i]));
            }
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
            if (Mit && z.Gefragt(S)) {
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
            if (!z.Gefragt(S) || (NurGeaendert && !Unterscheidet(z, S))) {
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
            if (z.Gefragt(S) && l.Meldung.isEmpty()) {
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

// The number fields of a form as it builds them, each from its binding (BindungsFeld) for the
// row of that binding and condition in the record's table, then taken up by the rows into the
// form's table (Feldtabelle::Aus, which names Form in a fault of the build).
template<class Satz>
class Feldbau
{
public:
    using Bedingung = bool (*)(const Satz &S);

    explicit Feldbau(QString Form)
        : m_form(std::move(Form))
    { }

    // A number field for the row of B asked under Gilt (nullptr: the row of B whatever its
    // condition), as BindungsFeld builds it.
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 Bedingung Gilt = nullptr)
    {
        TEdit2 *f = BindungsFeld(Owner, Name, Caption, Ort, B);
        m_felder.append({&B, f, Gilt});
        return f;
    }
    // As above, captioned with the binding's name.
    TEdit2 *Feld(QWidget *Owner,
                 const QString &Name,
                 const QRect &Ort,
                 const Zahlbindung &B,
                 Bedingung Gilt = nullptr)
    {
        return Feld(Owner, Name, B.Name + u' ', Ort, B, Gilt);
    }

    // The form's table of Zeilen with the fields built; the builder is empty afterwards.
    template<class Zeile>
    Feldtabelle<Satz> Tabelle(std::span<const Zeile> Zeilen)
    {
        return Feldtabelle<Satz>::Aus(Zeilen, std::exchange(m_felder, {}), m_form);
    }

private:
    QString m_form;
    QList<Feldwahl<Satz>> m_felder;
};

} // namespace frigano

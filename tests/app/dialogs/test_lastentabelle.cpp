#include "app/dialogs/anlagenform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/stoffform.h"
#include "app/logic/lastfelder.h"
#include "app/logic/lastpruefung.h"
#include "app/logic/lastzeilen.h"
#include "app/logic/zahlbindung.h"

#include "controls/buttons/btnok.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"

#include "support/uitest.h"

#include "base/numformat.h"

#include <cmath>
#include <functional>
#include <limits>
#include <variant>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;

// Every bound and choice of each load record's table, stored and then judged twice: by the
// real dialog opened on it as the load list opens it (the row hands over the room's record
// itself) and by the check of the stored record before a calculation. Both
// must agree, so that a rule added to one side alone fails here. The dialog shows each value
// as it is stored (its binding's text), and OK on the unchanged dialog gives it back.
class LastentabelleTest : public test::UiTest
{
public:
    // What a dialog shows of a record: its number fields, by object name in the order of the
    // record's rows (a row asked of the record shows its value, the others are empty); more to
    // look at.
    template<class Satz, class Felder>
    struct Bild
    {
        std::span<const Lastzeile<Satz, Felder>> Zeilen;
        QStringList Feldnamen;
        std::function<void(QWidget *Modal, const Satz &Geoeffnet)> Zeigt = {};
    };

protected:
    // Whether OK is enabled in a fresh Dialog opened on its preset record (Vorgabe), each field
    // showing the record's value as its binding spells it; with OK enabled, OK on the
    // unchanged dialog must give back every value asked.
    template<class Dialog, class Satz, class Felder>
    bool okFrei(Dialog &d, Satz Dialog::*Vorgabe, const Bild<Satz, Felder> &B)
    {
        const Satz geoeffnet = d.*Vorgabe;
        bool frei = false;
        answerNextModal({inspect([&](QWidget *modal) {
                             frei = static_cast<TLastDialog *>(modal)->Leiste().BtnOk->Enabled();
                             for (size_t i = 0; i < B.Zeilen.size(); ++i) {
                                 const auto &z = B.Zeilen[i];
                                 auto *f = modal->findChild<TEdit2 *>(B.Feldnamen.value(int(i)));
                                 ASSERT_NE(f, nullptr) << B.Feldnamen.value(int(i)).toStdString();
                                 // A field of a row of another kind is empty.
                                 const QString text = z.Gefragt(geoeffnet)
                                                              ? ZahlText(*z.Bindung,
                                                                         z.Wert(geoeffnet))
                                                              : QString();
                                 EXPECT_EQ(f->Text(), text) << f->objectName().toStdString();
                             }
                             if (B.Zeigt) {
                                 B.Zeigt(modal, geoeffnet);
                             }
                         }),
                         clickOn(QStringLiteral("BtnCancel"))});
        d.ShowModal();
        if (frei) {
            answerNextModal({clickOn(QStringLiteral("BtnOk"))});
            EXPECT_EQ(d.ShowModal(), mrOk);
            for (const auto &z : B.Zeilen) {
                if (z.Gefragt(geoeffnet)) {
                    EXPECT_DOUBLE_EQ(z.Wert(d.*Vorgabe), z.Wert(geoeffnet))
                            << z.Bindung->Name.toStdString();
                }
            }
        }
        return frei;
    }

    // The check's answer for a room holding only Satz in its list; Text gets its message.
    template<class Satz>
    bool geprueftFrei(QList<Satz> tRaum::*Liste, const Satz &S, LastListe Art, QString &Text)
    {
        tRaum raum;
        (raum.*Liste).append(S);
        const QList<LastFehler> fehler = LastenPruefen(raum);
        if (fehler.isEmpty()) {
            return true;
        }
        EXPECT_EQ(fehler.size(), 1);
        EXPECT_EQ(fehler.first().Liste, Art);
        EXPECT_EQ(fehler.first().Zeile, 0);
        Text = fehler.first().Text;
        return false;
    }

public:
    template<class Satz>
    struct Fall
    {
        QString Name;
        Satz S;
    };

protected:
    // Each case judged by a fresh Dialog, preset through Satz with the record as its list
    // hands it over (Oeffnen), and by the check of the stored record in the room's Liste.
    // Both answers must be seen, so that a table that judges everything alike is noticed.
    template<class Dialog, class Satz, class Felder>
    void vergleichen(const QList<Fall<Satz>> &Faelle,
                     QList<Satz> tRaum::*Liste,
                     LastListe Art,
                     Satz Dialog::*Vorgabe,
                     const std::function<Satz(const Satz &)> &Oeffnen,
                     const Bild<Satz, Felder> &B)
    {
        int frei = 0;
        int abgelehnt = 0;
        for (const Fall<Satz> &f : Faelle) {
            SCOPED_TRACE(f.Name.toStdString());
            Dialog d;
            d.*Vorgabe = Oeffnen(f.S);
            QString text;
            const bool geprueft = geprueftFrei(Liste, f.S, Art, text);
            EXPECT_EQ(okFrei(d, Vorgabe, B), geprueft) << text.toStdString();
            ++(geprueft ? frei : abgelehnt);
        }
        EXPECT_GT(frei, 0);
        EXPECT_GT(abgelehnt, 0);
    }
};

template<class Satz>
using Fall = LastentabelleTest::Fall<Satz>;
template<class Satz, class Felder>
using Bild = LastentabelleTest::Bild<Satz, Felder>;

template<class Satz>
Satz wieGespeichert(const Satz &S)
{
    return S;
}

// A value for a member, if the member can hold it.
template<class Satz>
bool setzen(Satz &S, const std::variant<double Satz::*, int Satz::*> &Glied, double Wert)
{
    if (const auto *ganz = std::get_if<int Satz::*>(&Glied)) {
        if (!std::isfinite(Wert) || Wert < std::numeric_limits<int>::min()
            || Wert > std::numeric_limits<int>::max() || Wert != std::trunc(Wert)) {
            return false;
        }
        S.**ganz = int(Wert);
    } else {
        S.*std::get<double Satz::*>(Glied) = Wert;
    }
    return true;
}

// The cases of each row of Zeilen asked of Basis (of its kind), on Basis: the bounds, one step
// of the binding's decimals beyond each, 0 and below (-5), the value of an empty field, values
// below the smallest shown step, a large one and NaN.
template<class Satz, class Felder>
QList<Fall<Satz>> zahlFaelle(const Satz &Basis, std::span<const Lastzeile<Satz, Felder>> Zeilen)
{
    QList<Fall<Satz>> faelle;
    for (const Lastzeile<Satz, Felder> &z : Zeilen) {
        if (!z.Gefragt(Basis)) {
            continue;
        }
        const Zahlbindung &b = *z.Bindung;
        const double schritt = std::pow(10.0, -b.Stellen);
        QList<double> werte = {0.0,
                               -schritt,
                               -5.0,
                               1e6,
                               b.LeerWert,
                               5e-324,
                               -5e-324,
                               0.4 * schritt,
                               std::nan("")};
        if (b.Min < b.Max) {
            werte << b.Min << b.Max << b.Min - schritt << b.Max + schritt << b.Min + schritt / 2;
        }
        for (const double w : werte) {
            Fall<Satz> f{b.Name + u'=' + QString::number(w), Basis};
            if (setzen(f.S, z.Glied, w)) {
                faelle << f;
            }
        }
    }
    return faelle;
}

// The hours and time choices on Basis: Von -1 and -2 choose the others, every other value
// the clock.
template<class Satz>
QList<Fall<Satz>> zeitFaelle(const Satz &Basis)
{
    QList<Fall<Satz>> faelle;
    for (const int von : {1, 24, 0, 25, -1, -2, -3}) {
        Fall<Satz> f{QStringLiteral("Von=") + QString::number(von), Basis};
        f.S.Von = von;
        faelle << f;
    }
    for (const int bis : {1, 24, 0, 25, -1}) {
        Fall<Satz> f{QStringLiteral("Bis=") + QString::number(bis), Basis};
        f.S.Bis = bis;
        faelle << f;
    }
    return faelle;
}

// The items of a choice on Basis: each offered value, then values beyond.
template<class Satz>
QList<Fall<Satz>> wahlFaelle(const Satz &Basis,
                             int Satz::*Glied,
                             std::span<const Lastwahl> Wahl,
                             std::initializer_list<int> Jenseits)
{
    QList<Fall<Satz>> faelle;
    QList<int> werte;
    for (const Lastwahl &w : Wahl) {
        werte << w.Wert;
    }
    for (const int w : Jenseits) {
        werte << w;
    }
    for (const int w : werte) {
        Fall<Satz> f{QStringLiteral("Wahl=") + QString::number(w), Basis};
        f.S.*Glied = w;
        faelle << f;
    }
    return faelle;
}

TEST_F(LastentabelleTest, PersonsDialogAndCheckAgree)
{
    const tPerson basis{8, 17, 3, 1};
    QList<Fall<tPerson>> faelle = zahlFaelle(basis, Personzeilen());
    faelle << zeitFaelle(basis)
           << wahlFaelle(basis, &tPerson::Aktiv, Aktivitaetsgrade(), {-1, 0, 2, 5});
    // The level as stored: -1 is none, as any level the group does not offer.
    Bild<tPerson, PersonFelder> bild{Personzeilen(), {QStringLiteral("anztxt")}};
    bild.Zeigt = [](QWidget *Modal, const tPerson &P) {
        EXPECT_EQ(static_cast<TKuehl_PersonForm *>(Modal)->Teile().aktivbox->Itemindex(),
                  WahlItem(Aktivitaetsgrade(), P.Aktiv));
    };
    vergleichen(faelle,
                &tRaum::Personen,
                LastListe::Personen,
                &TKuehl_PersonForm::Person,
                std::function<tPerson(const tPerson &)>(wieGespeichert<tPerson>),
                bild);
}

TEST_F(LastentabelleTest, LightingDialogAndCheckAgree)
{
    const tBeleuchtung basis{8, 17, 500, 50, 0.8, 0.9};
    QList<Fall<tBeleuchtung>> faelle = zahlFaelle(basis, Beleuchtungzeilen());
    faelle << zeitFaelle(basis);
    vergleichen(faelle,
                &tRaum::Beleuchtung,
                LastListe::Beleuchtung,
                &Tkuehl_Lightform::Licht,
                std::function<tBeleuchtung(const tBeleuchtung &)>(wieGespeichert<tBeleuchtung>),
                Bild<tBeleuchtung, BeleuchtungFelder>{Beleuchtungzeilen(),
                                                      {QStringLiteral("ptxt"),
                                                       QStringLiteral("Ltxt"),
                                                       QStringLiteral("muehtxt"),
                                                       QStringLiteral("katxt")}});
}

TEST_F(LastentabelleTest, MaterialDialogAndCheckAgree)
{
    const tStoff basen[] = {
            {8, 17, StoffDurchsatz, 20, 30, 40, 0.5, 4.19},
            {8, 17, StoffNachbarluft, 26, 0, 50, 300.0, 1.0},
            {8, 17, StoffAussenluft, 0, 0, 50, 360.0, 1.0},
    };
    QList<Fall<tStoff>> faelle;
    for (const tStoff &basis : basen) {
        faelle << zahlFaelle(basis, Stoffzeilen());
    }
    faelle << zeitFaelle(basen[0])
           << wahlFaelle(basen[1], &tStoff::Typ, Stoffarten(), {StoffFestlast, -1});
    vergleichen(faelle,
                &tRaum::Stoffe,
                LastListe::Stoffe,
                &TKuehl_StoffForm::Stoff,
                std::function<tStoff(const tStoff &)>(wieGespeichert<tStoff>),
                Bild<tStoff, StoffFelder>{Stoffzeilen(),
                                          {QStringLiteral("mtxt"),
                                           QStringLiteral("ctxt"),
                                           QStringLiteral("eintxt"),
                                           QStringLiteral("austxt"),
                                           QStringLiteral("katxt"),
                                           QStringLiteral("voltxt"),
                                           QStringLiteral("volttxt"),
                                           QStringLiteral("vptxt")}});
}

TEST_F(LastentabelleTest, MachinesDialogAndCheckAgree)
{
    const tMaschine basen[] = {
            {8, 17, 1000, 60, MaschineMotor, 2, 50, 0.8, 0.9, QStringLiteral("Pumpe")},
            {8, 17, 2500, 60, MaschineGeraet, 2, 80, 1.0, 1.0, QString()},
    };
    QList<Fall<tMaschine>> faelle;
    for (const tMaschine &basis : basen) {
        faelle << zahlFaelle(basis, Maschinenzeilen());
    }
    faelle << zeitFaelle(basen[0])
           << wahlFaelle(basen[0], &tMaschine::Typ, Maschinenarten(), {2, -1});
    for (const int laenge : {kMaschinentextLaenge, kMaschinentextLaenge + 1}) {
        Fall<tMaschine> f{QStringLiteral("Text ") + QString::number(laenge), basen[0]};
        f.S.Text = QString(laenge, u'x');
        faelle << f;
    }
    vergleichen(faelle,
                &tRaum::Maschinen,
                LastListe::Maschinen,
                &TKuehl_MaschinForm::Maschine,
                std::function<tMaschine(const tMaschine &)>(wieGespeichert<tMaschine>),
                Bild<tMaschine, MaschineFelder>{Maschinenzeilen(),
                                                {QStringLiteral("anztxt"),
                                                 QStringLiteral("ltxt"),
                                                 QStringLiteral("ptxt"),
                                                 QStringLiteral("etatxt"),
                                                 QStringLiteral("muehtxt"),
                                                 QStringLiteral("katxt"),
                                                 QStringLiteral("anz2txt"),
                                                 QStringLiteral("l2txt"),
                                                 QStringLiteral("p2txt"),
                                                 QStringLiteral("ka2txt")}});
}

TEST_F(LastentabelleTest, PlantTimesDialogAndCheckAgree)
{
    const tAnlage basis{8, 17, 2500, 1000};
    QList<Fall<tAnlage>> faelle = zahlFaelle(basis, Anlagenzeilen());
    faelle << zeitFaelle(basis);
    vergleichen(faelle,
                &tRaum::Anlagen,
                LastListe::Anlagen,
                &Tkuehl_AnlagenForm::Anlage,
                std::function<tAnlage(const tAnlage &)>(wieGespeichert<tAnlage>),
                Bild<tAnlage, AnlageFelder>{Anlagenzeilen(),
                                            {QStringLiteral("cooltxt"), QStringLiteral("heattxt")}});
}

} // namespace
} // namespace frigano

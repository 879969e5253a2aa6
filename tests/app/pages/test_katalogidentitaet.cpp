#include "app/dialogs/gvform.h"
#include "app/mainwindow/friganofenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/framefenster.h"
#include "app/pages/kwertform.h"

#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"

#include "model/projektdatei.h"
#include "model/satzfelder.h"

#include "base/inifile2.h"

#include <cmath>
#include <functional>
#include <variant>

namespace frigano {
namespace {

// Odd but storable values of a record's row, as a hand-edited or foreign file holds them.
template<class Satz>
struct Satzfall
{
    std::string Name;
    std::function<void(Satz &)> Setzen;
};

// A value within the binding's bounds with one decimal more than its field keeps.
double mitMehrStellen(const Zahlbindung &B)
{
    const double mitte = B.Min < B.Max ? std::round((B.Min + B.Max) / 2.0) : 1.0;
    return mitte + 3.0 * std::pow(10.0, -(B.Stellen + 1));
}

// For every row of Satz's table that a file holds: a number with more decimals than its field
// (where the member takes one), one its field refuses, its default (an absent key); a text
// with blanks at its ends, a control character and a bar; a reference to a title no entry
// has, in lower case, with blanks, the prefix of another; a choice no box lists. Texte: the
// rows' texts as the case's name has them.
template<class Satz>
QList<Satzfall<Satz>> faelle()
{
    QList<Satzfall<Satz>> f;
    for (const Satzfeld<Satz> &feld : Felder<Satz>()) {
        if (feld.Schluessel.isNull() || !feld.Satzwert()) {
            continue;
        }
        const std::string name = feld.Schluessel.toStdString();
        const auto wert = [&feld](double W) {
            return [&feld, W](Satz &S) {
                feld.Besuchen([&S, W](auto G) {
                    using T = std::remove_cvref_t<decltype(S.*G)>;
                    if constexpr (!std::is_same_v<T, QString>) {
                        S.*G = T(W);
                    }
                });
            };
        };
        const auto text = [&feld](const QString &T) {
            return [&feld, T](Satz &S) {
                feld.Besuchen([&S, &T](auto G) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(S.*G)>, QString>) {
                        S.*G = T;
                    }
                });
            };
        };
        const bool ganz = std::holds_alternative<int Satz::*>(feld.Glied);
        if (feld.Art == Feldart::Text) {
            f.append({name + " mit Leerzeichen", text(QStringLiteral(" a b "))});
            f.append({name + " mit Steuerzeichen", text(QStringLiteral("x\ty"))});
            f.append({name + " mit Strich", text(QStringLiteral("a|b"))});
        } else if (feld.Art == Feldart::Verweis) {
            f.append({name + " ohne Eintrag", text(QStringLiteral("D"))});
            f.append({name + " klein", text(QStringLiteral("aw1"))});
            f.append({name + " mit Leerzeichen", text(QStringLiteral(" AW1 "))});
            f.append({name + " Anfang eines anderen", text(QStringLiteral("A"))});
            f.append({name + " Zahl mit drei Stellen", text(QStringLiteral("2,394"))});
        } else if (feld.Bindung) {
            const Zahlbindung &b = *feld.Bindung;
            if (!ganz) {
                f.append({name + " mit mehr Stellen", wert(mitMehrStellen(b))});
            }
            f.append({name + " abgelehnt", wert(b.Min < b.Max ? b.Max + 1 : -1)});
            f.append({name + " Vorgabe", wert(feld.Vorgabe)});
        } else if (feld.Auswahl) {
            f.append({name + " nicht in der Auswahl", wert(feld.Auswahl->Erster + 40)});
        } else if (feld.Art == Feldart::Schalter) {
            f.append({name + " umgekehrt", wert(feld.Vorgabe == 0.0 ? 1 : 0)});
        } else {
            f.append({name + " fremd", wert(ganz ? 40 : 0.125)});
        }
    }
    return f;
}

// The pages of the running program and the example project written with odd values: each
// record shown with nothing typed, then taken as its page's button takes it, is the record as
// loaded; taken, saved and loaded again it is what was taken.
class Katalogidentitaet : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        starten();
        // Every page built and shown once.
        const KuehlFormTeile &t = fenster().Teile();
        for (TmyTabSheet *blatt : {t.Projektsheet, t.SheetFenster, t.sheetKwert}) {
            t.PageControl1->SetActivePage(blatt);
            QApplication::processEvents();
        }
    }

    // The example project changed by Aendern, written by the model into Name and loaded
    // through the main window's logic; nothing is pending after the load.
    void ladeMit(const std::function<void(tProjekt &)> &Aendern,
                 const QString &Name = QStringLiteral("satz.frg"))
    {
        tProjekt projekt;
        {
            TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
            ASSERT_TRUE(ProjektdateiLaden(ini, projekt));
            ini.Discard();
        }
        Aendern(projekt);
        {
            TIniFile2 ini(pfad(Name), IniOpen::Overwrite);
            ini.Clear();
            ProjektdateiSpeichern(ini, projekt, 0);
            ASSERT_TRUE(ini.Close());
        }
        ASSERT_TRUE(steuerung().ProjektLadenAus(pfad(Name)));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
    }
    // Saved into another file and that file loaded.
    void speichernUndLaden()
    {
        ASSERT_TRUE(steuerung().ProjektSpeichernUnter(pfad(QStringLiteral("wieder.frg"))));
        ASSERT_TRUE(steuerung().ProjektLadenAus(pfad(QStringLiteral("wieder.frg"))));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
    }
    // The record Satz gives, Geladen as loaded and shown: Nehmen takes the page's fields with
    // nothing typed (a refusal says its message and takes nothing), which leaves it and the
    // project as they were; saved and loaded again, it is the same.
    template<class S>
    void nimmtUnveraendert(const S Geladen,
                           const std::function<void()> &Nehmen,
                           const std::function<const S &()> &Satz)
    {
        ui.requests.clear();
        Nehmen();
        EXPECT_TRUE(SatzGleich(Satz(), Geladen));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
        ui.requests.clear();
        speichernUndLaden();
        ui.requests.clear();
        EXPECT_TRUE(SatzGleich(Satz(), Geladen));
    }

    TFrame_Fenster &fensterseite() { return fenster().Fensterseite(); }
    Tkuehl_kWertform &kwertseite() { return fenster().KWertseite(); }
    TFrame_Projekt &projektseite() { return fenster().Projektseite(); }

    // A layered U-value entry of the example, first in the catalogue, titled ZZ1.
    static void kwertVorn(tProjekt &P, const std::function<void(tKwert &)> &Setzen)
    {
        qsizetype i = 0;
        while (i < P.KWerte.size() && P.KWerte.at(i).Typ != 1) {
            ++i;
        }
        ASSERT_LT(i, P.KWerte.size());
        tKwert e = P.KWerte.at(i);
        e.Titel = QStringLiteral("ZZ1");
        Setzen(e);
        P.KWerte.prepend(e);
    }
    // The first window type of the example, titled "Neuer Typ", first in the catalogue.
    static void fensterVorn(tProjekt &P, const std::function<void(tFenster &)> &Setzen)
    {
        tFenster f = P.Fenster.at(0);
        f.titel = QStringLiteral("Neuer Typ");
        Setzen(f);
        P.Fenster.prepend(f);
    }
};

TEST_F(Katalogidentitaet, AUValueEntryShownAndTakenUnchangedIsTheRecord)
{
    const auto pruefen = [this](const std::function<void(tKwert &)> &Setzen) {
        ladeMit([&Setzen](tProjekt &P) { kwertVorn(P, Setzen); });
        EXPECT_FALSE(kwertseite().Offen());
        nimmtUnveraendert<tKwert>(
                daten().Projekt.KWerte.at(0),
                [this] { kwertseite().AddbtnClick(); },
                [this]() -> const tKwert & { return daten().Projekt.KWerte.at(0); });
    };
    for (const Satzfall<tKwert> &f : faelle<tKwert>()) {
        SCOPED_TRACE(f.Name);
        pruefen(f.Setzen);
    }
    for (const Satzfall<tKwertwandteil> &f : faelle<tKwertwandteil>()) {
        SCOPED_TRACE("Schicht " + f.Name);
        pruefen([&f](tKwert &E) { f.Setzen(E.Wandteile[0]); });
    }
    // A title in lower case, with blanks and a control character reads in the catalogue's
    // form, as the page shows and stores it; a layer's name trimmed and without it.
    ladeMit([](tProjekt &P) {
        kwertVorn(P, [](tKwert &E) {
            E.Titel = QStringLiteral(" z\tz2 ");
            E.Wandteile[0].Titel = QStringLiteral("Putz\t ");
        });
    });
    EXPECT_EQ(daten().Projekt.KWerte.at(0).Titel, QStringLiteral("ZZ2"));
    EXPECT_EQ(daten().Projekt.KWerte.at(0).Wandteile.at(0).Titel, QStringLiteral("Putz"));
    EXPECT_FALSE(kwertseite().Offen());
}

TEST_F(Katalogidentitaet, AWindowTypeShownAndSavedUnchangedIsTheRecord)
{
    const auto pruefen = [this](const std::function<void(tFenster &)> &Setzen) {
        ladeMit([&Setzen](tProjekt &P) { fensterVorn(P, Setzen); });
        TFrame_Fenster &seite = fensterseite();
        seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
        seite.kEdit();
        EXPECT_FALSE(seite.Offen());
        // "speichern" with nothing typed: the record as it was, or refused with the field's
        // message and nothing taken.
        nimmtUnveraendert<tFenster>(
                daten().Projekt.Fenster.at(0),
                [&seite] {
                    seite.kSave();
                    seite.kCancel();
                },
                [this]() -> const tFenster & { return daten().Projekt.Fenster.at(0); });
    };
    for (const Satzfall<tFenster> &f : faelle<tFenster>()) {
        SCOPED_TRACE(f.Name);
        pruefen(f.Setzen);
    }
    // A title with blanks and a control character reads in the titles' form, which the rooms'
    // references find.
    ladeMit([](tProjekt &P) {
        fensterVorn(P, [](tFenster &F) { F.titel = QStringLiteral(" F\t9 "); });
    });
    EXPECT_EQ(daten().Projekt.Fenster.at(0).titel, QStringLiteral("F9"));
    EXPECT_EQ(daten().Projekt.FensterZuTitel(QStringLiteral("F9 ")), &daten().Projekt.Fenster.at(0));
}

TEST_F(Katalogidentitaet, TheGlazingDialogLeftWithOkChangesNoStoredValue)
{
    // Values of the dialog's rows with more decimals than its fields, refused ones and the
    // choices of its lists: opened and left with OK, the page holds the record as it was.
    const struct
    {
        const char *name;
        std::function<void(tFenster &)> setzen;
    } faelle[] = {
            {"gV given with three decimals",
             [](tFenster &F) {
                 F.gVBauart = 0;
                 F.gV = 0.654;
             }},
            {"gV of construction 1 as the dialog computes it",
             [](tFenster &F) {
                 F.gVBauart = 1;
                 F.Breite = 1.2;
                 F.Hoehe = 1.5;
                 F.gV = 0.65;
             }},
            {"b1 given with three decimals",
             [](tFenster &F) {
                 F.bBauart = 0;
                 F.b = 0.805;
             }},
            {"b2 given with three decimals",
             [](tFenster &F) {
                 F.bSzbauart = QString();
                 F.bSz = 0.075;
             }},
            {"sun protection's rows in another order, b2 with more decimals",
             [](tFenster &F) {
                 F.bSzbauart = QStringLiteral("11,3");
                 F.bSz = 0.075;
             }},
            {"drawn from 300 W", [](tFenster &F) { F.szabwatt = 300; }},
            {"a share of its own", [](tFenster &F) { F.SZinnen = 30; }},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        ladeMit([&c](tProjekt &P) {
            fensterVorn(P, [&c](tFenster &F) {
                F.SZinnen = 5;
                F.bBauart = 2;
                F.b = 1.1;
                F.bSzbauart = QStringLiteral("1");
                F.bSz = 1.0;
                F.gVBauart = 0;
                F.gVabzug = 0;
                c.setzen(F);
            });
        });
        const tFenster geladen = daten().Projekt.Fenster.at(0);
        TFrame_Fenster &seite = fensterseite();
        seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
        seite.kEdit();
        answerNextModal({test::clickOn(QStringLiteral("okbtn"))});
        QTest::mouseClick(seite.gVtxt->Button(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(SatzGleich(seite.Arbeitsfenster(), geladen));
        EXPECT_FALSE(seite.Offen());
        seite.kSave();
        EXPECT_TRUE(SatzGleich(daten().Projekt.Fenster.at(0), geladen));
        EXPECT_FALSE(steuerung().ProjektGeaendert());
    }
}

TEST_F(Katalogidentitaet, TheProjectHeadShownAndTakenUnchangedIsTheRecord)
{
    for (const Satzfall<Projektkopf> &f : faelle<Projektkopf>()) {
        SCOPED_TRACE(f.Name);
        // The zone-5 keys count in zone 5 only.
        const bool zone5 = f.Name.starts_with("Klimazone5");
        for (const int zone : zone5 ? QList<int>{1, 5} : QList<int>{1}) {
            ladeMit([&f, zone](tProjekt &P) {
                P.Klimazone = zone;
                f.Setzen(P);
            });
            nimmtUnveraendert<Projektkopf>(
                    daten().Projekt.Kopf(),
                    [this] { steuerung().ProjektfelderNehmen(); },
                    [this]() -> const Projektkopf & { return daten().Projekt.Kopf(); });
        }
    }
}

// What is typed into every field of a page, taken by its button, saved and loaded again, is
// what was taken.
TEST_F(Katalogidentitaet, WhatIsTypedTakenSavedAndLoadedIsWhatWasTaken)
{
    ASSERT_TRUE(steuerung().ProjektLadenAus(pfad(QStringLiteral("beispiel.frg"))));
    TFrame_Fenster &typen = fensterseite();
    typen.kNeu();
    tippe(typen.name1, QStringLiteral("Getippt "));
    tippe(typen.breitetxt, QStringLiteral("1,23"));
    tippe(typen.hoehetxt, QStringLiteral("1,45"));
    tippe(typen.kwertbox, QStringLiteral("aw1"));
    tippe(typen.fugenLtxt, QStringLiteral("5,36"));
    tippe(typen.fugenAtxt, QStringLiteral("0,215"));
    for (TEdit2 *f : {typen.fbtxt, typen.ctxt, typen.dtxt, typen.ftxt}) {
        tippe(f, QStringLiteral("0,12"));
    }
    glasdialog(typen, 1);
    typen.kSave();
    ASSERT_FALSE(typen.EditMode());
    const tFenster typ = daten().Projekt.Fenster.last();
    EXPECT_EQ(typ.titel, QStringLiteral("Getippt"));
    EXPECT_EQ(typ.kwerts, QStringLiteral("aw1"));
    EXPECT_EQ(typ.Breite, 1.23);

    Tkuehl_kWertform &kwerte = kwertseite();
    kwerte.PageControl->SetActivePage(kwerte.Sheet2);
    tippe(kwerte.titeltxt, QStringLiteral("tw1"));
    tippe(kwerte.btxt, QStringLiteral("Wand getippt"));
    tippe(kwerte.ritxt, QStringLiteral("0,12"));
    tippe(kwerte.ratxt, QStringLiteral("0,05"));
    tippe(kwerte.schichttxt, QStringLiteral("Schicht getippt"));
    tippe(kwerte.stxt, QStringLiteral("0,015"));
    tippe(kwerte.lamtxt, QStringLiteral("0,87"));
    tippe(kwerte.dichtetxt, QStringLiteral("1800,5"));
    tippe(kwerte.ctxt, QStringLiteral("1"));
    tippe(kwerte.muehtxt, QStringLiteral("15"));
    kwerte.addbtn2Click();
    tippe(kwerte.ktxt, QStringLiteral("1,23"));
    kwerte.AddbtnClick();
    const qsizetype i = daten().Projekt.KwertPosition(QStringLiteral("TW1"));
    ASSERT_GE(i, 0);
    const tKwert eintrag = daten().Projekt.KWerte.at(i);
    EXPECT_EQ(eintrag.Typ, 1);

    TFrame_Projekt &kopf = projektseite();
    tippe(kopf.pnrtxt, QStringLiteral("4712"));
    tippe(kopf.bnametxt, QStringLiteral(" Bauherr "));
    tippe(kopf.gebaeudehtxt, QStringLiteral("13,37"));
    tippe(kopf.Abodentxt, QStringLiteral("183,4"));
    steuerung().ProjektfelderNehmen();
    const Projektkopf projekt = daten().Projekt.Kopf();
    EXPECT_EQ(projekt.bname, QStringLiteral("Bauherr"));
    EXPECT_EQ(projekt.GebaeudeH, 13.37);

    ASSERT_TRUE(steuerung().ProjektSpeichernUnter(pfad(QStringLiteral("getippt.frg"))));
    ASSERT_TRUE(steuerung().ProjektLadenAus(pfad(QStringLiteral("getippt.frg"))));
    EXPECT_TRUE(SatzGleich(daten().Projekt.Fenster.last(), typ));
    EXPECT_TRUE(SatzGleich(daten().Projekt.KWerte.at(i), eintrag));
    EXPECT_TRUE(SatzGleich(daten().Projekt.Kopf(), projekt));
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

} // namespace
} // namespace frigano

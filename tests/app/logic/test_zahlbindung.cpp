#include "app/logic/katalogpruefung.h"
#include "app/logic/lastfelder.h"
#include "app/logic/projektpruefung.h"
#include "app/logic/raumpruefung.h"
#include "app/logic/wandpanel.h"
#include "app/logic/zahlbindung.h"

#include "base/numformat.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace frigano {
namespace {

using Zahlbindungen = test::FoundationTest;

TEST_F(Zahlbindungen, StoredShownReadAndApplied)
{
    // stored -> shown; the shown text applied unchanged -> kept exactly or refused; a typed
    // text -> its value or the refusal.
    const struct
    {
        const char *fall;
        const Zahlbindung &b;
        double gespeichert;
        const char *gezeigt;
        const char *meldung; // of the shown text applied
    } faelle[] = {
            {"count in bounds", bindung::Anzahl, 3, "3", ""},
            {"count 0",
             bindung::Anzahl,
             0,
             "0",
             "%b: Die Zahl ist zu klein (mindestens %a).|1|Anzahl gleicher Räume"},
            {"count far beyond",
             bindung::Anzahl,
             2000000000,
             "2.000.000.000",
             "%b: Die Zahl ist zu groß (höchstens %a).|9.999|Anzahl gleicher Räume"},
            {"width 0 shows empty", bindung::RaumB, 0, "", ""},
            {"width -1 shows empty", bindung::RaumB, -1, "", ""},
            {"width -inf is no width not given",
             bindung::RaumB,
             -std::numeric_limits<double>::infinity(),
             "-INF",
             "%a: Zahl ist ungültig.|Raumbreite"},
            {"width with more decimals", bindung::RaumB, 3.125, nullptr, ""},
            {"volume -1 shows empty", bindung::VRaum, -1, "", ""},
            {"volume 0 shown", bindung::VRaum, 0, "0,0", ""},
            {"volume 5e-324 of a damaged file",
             bindung::VRaum,
             5e-324,
             "4,94E-324",
             "%a: Zahl ist ungültig.|Raumvolumen"},
            {"building length 1e-320",
             bindung::GebaeudeL,
             1e-320,
             "1E-320",
             "%a: Zahl ist ungültig.|Länge (l) des Gebäudes"},
            {"U-value 0,001 shows the 0 its field refuses",
             bindung::KwertK,
             0.001,
             "0,00",
             "%b: Die Zahl ist zu klein (mindestens %a).|0,01|k-Wert"},
            {"negative temperature", bindung::TAbluftstrom, -10, "-10", ""},
            {"temperature -1 is a value", bindung::TAbluftstrom, -1, "-1", ""},
            {"temperature far below",
             bindung::TAbluftstrom,
             -51,
             "-51",
             "%b: Die Zahl ist zu klein (mindestens %a).|-50|Temperatur der nachströmenden Luft "
             "[°C]"},
            {"norm inside -1 of an older save",
             bindung::tNormI,
             -1,
             "-1",
             "%b: Die Zahl ist zu klein (mindestens %a).|5|Norminnentemperatur"},
            {"norm inside 55",
             bindung::tNormI,
             55,
             "55",
             "%b: Die Zahl ist zu groß (höchstens %a).|50|Norminnentemperatur"},
            {"exhaust surplus 0 shows empty", bindung::VAbluftstrom, 0, "", ""},
            {"set temperature one decimal", bindung::Solltemp, 22.35, nullptr, ""},
            {"outdoor -70",
             bindung::tNormA,
             -70,
             "-70",
             "%b: Die Zahl ist zu klein (mindestens %a).|-60|Außentemperatur"},
            {"window width 0 shown", bindung::FensterBreite, 0, "0,00", ""},
            {"window band 30 m", bindung::FensterBreite, 30, "30,00", ""},
            {"window width -1", bindung::FensterBreite, -1, "-1,00", "%a: Zahl ist ungültig.|Breite"},
            {"joint permeability 25",
             bindung::FensterFugenA,
             25,
             "25,000",
             "%b: Die Zahl ist zu groß (höchstens %a).|20,000|Fugendurchlässigkeit"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString text = ZahlText(f.b, f.gespeichert);
        if (f.gezeigt) {
            EXPECT_EQ(text, QString::fromUtf8(f.gezeigt));
        }
        EXPECT_FALSE(ZahlUnterscheidet(f.b, text, f.gespeichert));
        const Zahllesung l = ZahlUebernehmen(f.b, text, f.gespeichert);
        EXPECT_EQ(l.Meldung, QString::fromUtf8(f.meldung));
        if (l.Meldung.isEmpty()) {
            EXPECT_DOUBLE_EQ(l.Wert, f.gespeichert);
        }
    }
}

TEST_F(Zahlbindungen, TypedTextsAndWhatDiffers)
{
    const Zahlbindung &t = bindung::TAbluftstrom;
    EXPECT_DOUBLE_EQ(ZahlLesen(t, QStringLiteral("-10")).Wert, -10);
    EXPECT_TRUE(ZahlLesen(t, QStringLiteral("-10")).Meldung.isEmpty());
    EXPECT_EQ(ZahlLesen(t, QString()).Meldung,
              QStringLiteral("%a: Zahl fehlt|Temperatur der nachströmenden Luft [°C]"));
    EXPECT_EQ(ZahlLesen(t, QStringLiteral("-")).Meldung, ZahlLesen(t, QString()).Meldung);
    EXPECT_EQ(ZahlLesen(t, QStringLiteral("1x")).Meldung,
              QStringLiteral("%a: Zahl ist ungültig.|Temperatur der nachströmenden Luft [°C]"));
    EXPECT_TRUE(ZahlUnterscheidet(t, QStringLiteral("-10"), 20));
    EXPECT_TRUE(ZahlUnterscheidet(t, QString(), 20));
    EXPECT_FALSE(ZahlUnterscheidet(t, QStringLiteral("20"), 20));

    // An empty field where the binding allows it: its own value, and no difference from a
    // stored value that shows empty.
    const Zahllesung leer = ZahlUebernehmen(bindung::RaumB, QString(), 0);
    EXPECT_TRUE(leer.Meldung.isEmpty());
    EXPECT_DOUBLE_EQ(leer.Wert, 0);
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::RaumB, QString(), 4.5).Wert, -1);
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::Innentueren, QString(), 3).Wert, 0);
    // A window size shows 0 as its number; an empty field stands for 0 all the same.
    EXPECT_TRUE(ZahlUnterscheidet(bindung::FensterBreite, QString(), 0));
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::FensterBreite, QString(), 1.2).Wert, 0);
    EXPECT_EQ(ZahlLesen(bindung::FensterFugenL, QString()).Meldung,
              QStringLiteral("%a: Zahl fehlt|Fugenlänge l"));

    // A typed value is applied exactly as typed.
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::Solltemp, QStringLiteral("22,5"), 22.35).Wert, 22.5);
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::Solltemp, QStringLiteral("-12,5"), 22.35).Wert, -12.5);
    EXPECT_EQ(ZahlUebernehmen(bindung::Solltemp, QStringLiteral("120"), 22).Meldung,
              QStringLiteral("%b: Die Zahl ist zu groß (höchstens %a).|100,0|Solltemperatur [°C]"));
}

TEST_F(Zahlbindungen, TypedTextsReadAsTheFieldTakesThem)
{
    // A number with more decimals than the binding, as a stored value shows, reads as the
    // number it writes: 0,125 over a stored 0.125 is no change, and applying it keeps the
    // value; over another value it is that number, never rounded to the field's decimals.
    EXPECT_EQ(ZahlText(bindung::RaumB, 0.125), QStringLiteral("0,125"));
    EXPECT_FALSE(ZahlUnterscheidet(bindung::RaumB, QStringLiteral("0,125"), 0.125));
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::RaumB, QStringLiteral("0,125"), 0.125).Wert, 0.125);
    EXPECT_DOUBLE_EQ(ZahlUebernehmen(bindung::RaumB, QStringLiteral("0,125"), 4).Wert, 0.125);
    EXPECT_TRUE(ZahlUnterscheidet(bindung::RaumB, QStringLiteral("0,13"), 0.125));
    // Where the binding keeps no decimals, a stored fraction shows with them and is kept.
    EXPECT_EQ(ZahlText(bindung::WandTnrH, 12.5), QStringLiteral("12,5"));
    EXPECT_TRUE(GespeichertAbgelehnt(bindung::WandTnrH, 12.5).isEmpty());
    EXPECT_EQ(ZahlUebernehmen(bindung::WandTnrH, QStringLiteral("12,5"), 12.5).Wert, 12.5);
    // A decimal where the binding keeps none is refused, never rounded or run together.
    EXPECT_EQ(ZahlLesen(bindung::Anzahl, QStringLiteral("15,5")).Meldung,
              QStringLiteral(
                      "%a: Die Zahl darf keine Nachkommastellen haben.|Anzahl gleicher Räume"));
    // A stored value that is no number shows as the field spells it and does not differ
    // from that text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ZahlText(bindung::tNormA, nan), QStringLiteral("NAN"));
    EXPECT_EQ(ZahlText(bindung::RaumB, inf), QStringLiteral("INF"));
    EXPECT_EQ(ZahlText(bindung::tNormA, -inf), QStringLiteral("-INF"));
    EXPECT_FALSE(ZahlUnterscheidet(bindung::tNormA, QStringLiteral("NAN"), nan));
    EXPECT_TRUE(ZahlUnterscheidet(bindung::tNormA, QStringLiteral("20"), nan));
    // Text a field shows for a stored value that is no number, and 400 digits, are refused.
    for (const QString &t : {QStringLiteral("NAN"), QStringLiteral("-INF"), QString(400, u'4')}) {
        EXPECT_EQ(ZahlUebernehmen(bindung::tNormA, t, 20).Meldung,
                  QStringLiteral("%a: Zahl ist ungültig.|Außentemperatur"));
    }
}

// Every field of every record's table, with a stored value below its smallest shown step (a
// hand-edited or damaged file): it shows as not given (a size of 0 or below), as a 0 the field
// refuses, or spelled with its exponent, which the field refuses. Never does it show as a 0
// the field takes while the calculation would use the value itself; the shown text is no
// edit, and a 0 typed over it (where the field takes 0) mends it.
TEST_F(Zahlbindungen, ValuesBelowTheSmallestShownStepAreNeverTakenAsZero)
{
    QList<const Zahlbindung *> bindungen;
    const auto nimm = [&bindungen](auto Zeilen) {
        for (const auto &z : Zeilen) {
            if (z.Bindung && !bindungen.contains(z.Bindung)) {
                bindungen << z.Bindung;
            }
        }
    };
    nimm(Raumzeilen());
    nimm(Projektzeilen());
    nimm(Wandzeilen());
    nimm(Fensterseitenzeilen());
    nimm(Glaszeilen());
    nimm(Kwertzeilen());
    nimm(Schichtzeilen());
    nimm(Personzeilen());
    nimm(Beleuchtungzeilen());
    nimm(Stoffzeilen());
    nimm(Maschinenzeilen());
    nimm(Anlagenzeilen());
    ASSERT_GT(bindungen.size(), 40);
    int geschrieben = 0;
    for (const Zahlbindung *b : std::as_const(bindungen)) {
        const double stufe = std::pow(10.0, -b->Stellen);
        const QString null = myFloatToStr(b->Stellen, true, true, 0.0);
        const bool nullGenommen = ZahlLesen(*b, null).Meldung.isEmpty();
        for (const double w : {5e-324, -5e-324, 1e-320, 0.4 * stufe, -0.4 * stufe}) {
            SCOPED_TRACE(b->Name.toStdString() + " " + QString::number(w).toStdString());
            const QString text = ZahlText(*b, w);
            EXPECT_FALSE(ZahlZeigtSich(*b, w));
            EXPECT_FALSE(ZahlUnterscheidet(*b, text, w));
            if (text.isEmpty()) {
                EXPECT_TRUE(ZahlZeigtLeer(*b, w));
                continue;
            }
            const QString meldung = GespeichertAbgelehnt(*b, w);
            EXPECT_TRUE(meldung.startsWith(b->Name + QStringLiteral(": ")))
                    << meldung.toStdString();
            EXPECT_EQ(text == null, !nullGenommen) << text.toStdString();
            if (nullGenommen) {
                ++geschrieben;
                EXPECT_EQ(meldung, b->Name + QStringLiteral(": Zahl ist ungültig."));
                EXPECT_TRUE(ZahlUnterscheidet(*b, null, w));
                const Zahllesung getippt = ZahlUebernehmen(*b, null, w);
                EXPECT_TRUE(getippt.Meldung.isEmpty());
                EXPECT_EQ(getippt.Wert, 0.0);
            }
        }
    }
    EXPECT_GT(geschrieben, 0);
}

// A size the program computes into a field: written when the field shows and takes it, else
// refused with the field's message, a product too small for the decimals with their step.
TEST_F(Zahlbindungen, ComputedSizesStayWithinTheirFields)
{
    const QString klein = QStringLiteral("Raumvolumen: Die Zahl ist zu klein (mindestens 0,1).");
    const struct
    {
        double wert;
        QString meldung;
    } faelle[] = {
            {0.0, {}},
            {0.12, {}},
            {4e-4, klein},
            {0.04, klein},
            {5e-324, klein},
            {20000000.0, {}},
            {20000000.04, {}},
            {20000000.1,
             QStringLiteral("Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).")},
            {2e8, QStringLiteral("Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(ErrechnetAbgelehnt(bindung::VRaum, f.wert), f.meldung);
    }
    EXPECT_EQ(ErrechnetAbgelehnt(bindung::ARaum, 1e6), QString());
}

} // namespace
} // namespace frigano

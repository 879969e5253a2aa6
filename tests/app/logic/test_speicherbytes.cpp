#include "steuerungfixture.h"

#include "base/numformat.h"
#include "base/proginfo.h"

#include "model/projektbaum.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <random>
#include <string>

namespace frigano {
namespace {

class SpeicherbytesTest : public test::SteuerungTest
{
protected:
    // The model alone, without a list view: the file Von read into a project and written
    // packed into Nach with the Treenode it holds.
    void ohneListen(const QString &Von, const QString &Nach)
    {
        tProjekt projekt;
        qint64 treenode = 0;
        {
            TIniFile2 ini(pfad(Von));
            treenode = ini.ReadInt64(QStringLiteral("Allgemein"), QStringLiteral("Treenode"), 0);
            ASSERT_TRUE(ProjektdateiLaden(ini, projekt));
            ini.Discard();
        }
        TIniFile2 ini(pfad(Nach), IniOpen::Overwrite);
        ini.Clear();
        ini.setPacked(true);
        ProjektdateiSpeichern(ini, projekt, treenode);
        ASSERT_TRUE(ini.Close());
    }
    // SHA-256 of the file Name in the working folder, in hex.
    std::string digest(const QString &Name) const
    {
        return QCryptographicHash::hash(bytes(Name), QCryptographicHash::Sha256)
                .toHex()
                .toStdString();
    }
};

// Numbers as a hand-edited file spells them: ties at the written decimals ("0,125",
// "12,345"), values that show a tie only at 17 digits ("0,015", "1,005"), negatives, zeros and
// the readers' defaults.
QString kommazahl(std::mt19937 &Zufall)
{
    static const char *const besondere[] = {"0",    "1",      "0,125",   "2,675", "12,345",
                                            "-3,5", "100",    "17,5",    "1,005", "0,015",
                                            "20",   "0,5",    "0,13",    "0,04",  "0,431",
                                            "26",   "-0,001", "33,3333", "1e2",   "1.234,5"};
    if (Zufall() % 3 == 0) {
        return QString::fromLatin1(besondere[Zufall() % std::size(besondere)]);
    }
    const int hundertstel = int(Zufall() % 200000) - 20000;
    return QStringLiteral("%1%2,%3")
            .arg(hundertstel < 0 ? QStringLiteral("-") : QString())
            .arg(std::abs(hundertstel) / 100)
            .arg(std::abs(hundertstel) % 100, 2, 10, QLatin1Char('0'));
}

QString ganzzahl(std::mt19937 &Zufall, int Von, int Bis)
{
    return QString::number(Von + int(Zufall() % unsigned(Bis - Von + 1)));
}

// A project of Raeume rooms, fifteen to a floor, with every kind of surface and load record, a
// U-value catalogue with layered entries, window types and time ranges; texts with umlauts,
// "|" and "=".
QStringList grossesProjekt(int Raeume)
{
    std::mt19937 zufall(2103u);
    auto zahl = [&zufall] { return kommazahl(zufall); };
    auto ganz = [&zufall](int Von, int Bis) { return ganzzahl(zufall, Von, Bis); };
    QStringList z;
    const int kWerte = 40;
    z << QStringLiteral("[Info]") << QStringLiteral("Prog=Frigano") << QString();
    z << QStringLiteral("[Allgemein]") << QStringLiteral("Version=1")
      << QStringLiteral("Treenode=7") << QStringLiteral("Bearbeiter=Dipl.-Ing. Müller")
      << QStringLiteral("BeDatum=01.02.2026") << QStringLiteral("Bemerkung=a=b | ö")
      << QStringLiteral("OrtK=Würzburg") << QStringLiteral("Klimazone=5")
      << QStringLiteral("Klimazone5h=350") << QStringLiteral("Klimazone5N=0")
      << QStringLiteral("Monat=8") << QStringLiteral("WerteEDV=0") << QStringLiteral("tNormA=-16")
      << QStringLiteral("ABoden=") + zahl() << QStringLiteral("GebäudeH=") + zahl()
      << QStringLiteral("GebäudeL=") + zahl() << QStringLiteral("LambdaErdreich=") + zahl()
      << QStringLiteral("Windschwach=0") << QStringLiteral("kWertAnzahl=%1").arg(kWerte)
      << QString();
    z << QStringLiteral("[AllgemeinD]") << QStringLiteral("pnr=4711")
      << QStringLiteral("pb1=Großes Haus") << QStringLiteral("bort=Köln") << QString();
    z << QStringLiteral("[kWert]");
    for (int i = 0; i < kWerte; ++i) {
        const QString p = QString::number(i) + u'_';
        z << p + QStringLiteral("k=") + zahl() << p + QStringLiteral("Titel=AW%1").arg(i)
          << p + QStringLiteral("Text=Wand %1 äußen").arg(i) << p + QStringLiteral("Ri=") + zahl()
          << p + QStringLiteral("Ra=") + zahl();
        if (i % 3 == 0) {
            z << p + QStringLiteral("Typ=1") << p + QStringLiteral("Anz=3");
            for (int j = 0; j < 3; ++j) {
                const QString q = p + QString::number(j) + u'_';
                z << q + QStringLiteral("Titel=Schicht %1").arg(j)
                  << q + QStringLiteral("s=") + zahl() << q + QStringLiteral("c=") + zahl()
                  << q + QStringLiteral("lambda=") + zahl() << q + QStringLiteral("mueh=") + zahl()
                  << q + QStringLiteral("roh=") + zahl();
            }
        }
    }
    const int etagen = (Raeume + 14) / 15;
    z << QString() << QStringLiteral("[List]") << QStringLiteral("Count=%1").arg(Raeume + etagen);
    int zeile = 0;
    for (int r = 0; r < Raeume; ++r) {
        if (r % 15 == 0) {
            z << QString() << QStringLiteral("[%1]").arg(zeile++) << QStringLiteral("Level=0")
              << QStringLiteral("Etage=OG %1 ä").arg(r / 15)
              << QStringLiteral("Raumhoehe=") + zahl();
        }
        z << QString() << QStringLiteral("[%1]").arg(zeile++) << QStringLiteral("Level=1")
          << QStringLiteral("Titel=Raum %1%2")
                        .arg(r)
                        .arg(r % 7 == 0 ? QStringLiteral("|Büro") : QString())
          << QStringLiteral("Typ=") + ganz(0, 4) << QStringLiteral("Anzahl=") + ganz(1, 3)
          << QStringLiteral("memo=Notiz %1 €").arg(r) << QStringLiteral("Bauart=") + ganz(0, 3)
          << QStringLiteral("Solltemp=") + zahl() << QStringLiteral("SiBereich=") + ganz(0, 3)
          << QStringLiteral("VZuermitteln=") + ganz(0, 1)
          << QStringLiteral("tNormI=") + ganz(15, 24) << QStringLiteral("HoeheErde=") + zahl()
          << QStringLiteral("RaumH=") + zahl() << QStringLiteral("RaumB=") + zahl()
          << QStringLiteral("RaumL=") + zahl() << QStringLiteral("VRaum=") + zahl()
          << QStringLiteral("BetaMin=") + zahl() << QStringLiteral("unbeheizt=") + ganz(0, 1);
        if (r % 4 != 0) {
            z << QStringLiteral("ARaum=") + zahl();
        }
        const int waende = 3 + int(zufall() % 9);
        z << QStringLiteral("WandAnz=%1").arg(waende);
        for (int w = 0; w < waende; ++w) {
            const QString p = QStringLiteral("Wand%1_").arg(w);
            z << p + QStringLiteral("Typ=") + ganz(0, 8) << p + QStringLiteral("HR=") + ganz(0, 8)
              << p + QStringLiteral("Breite=") + zahl() << p + QStringLiteral("Hoehe=") + zahl()
              << p + QStringLiteral("tnr=") + ganz(18, 32) << p + QStringLiteral("tnrh=") + zahl()
              << p + QStringLiteral("Bauart=") + ganz(0, 3)
              << p + QStringLiteral("z=") + ganz(-1, 2) << p + QStringLiteral("abso=") + ganz(-1, 2)
              << p + QStringLiteral("-=") + ganz(0, 1) << p + QStringLiteral("Anz=") + ganz(0, 3)
              << p + QStringLiteral("KS=AW%1").arg(w) << p + QStringLiteral("FugenA=") + zahl()
              << p + QStringLiteral("FugenL=") + zahl()
              << p + QStringLiteral("Anstrom=") + ganz(0, 1)
              << p + QStringLiteral("erde=") + ganz(0, 1)
              << p + QStringLiteral("fenstertyp=F%1").arg(w % 3)
              << p + QStringLiteral("FBS=") + ganz(0, 1);
        }
        z << QStringLiteral("PersonenAnz=1") << QStringLiteral("Per0_Von=") + ganz(-2, 24)
          << QStringLiteral("Per0_Bis=") + ganz(0, 24) << QStringLiteral("Per0_Anz=") + ganz(0, 40)
          << QStringLiteral("Per0_Aktiv=") + ganz(1, 4);
        z << QStringLiteral("BeleuchtungAnz=2");
        for (int b = 0; b < 2; ++b) {
            const QString p = QStringLiteral("Bel%1_").arg(b);
            z << p + QStringLiteral("Von=") + ganz(-1, 24)
              << p + QStringLiteral("Bis=") + ganz(0, 24)
              << p + QStringLiteral("P=") + ganz(0, 5000) << p + QStringLiteral("L=") + zahl()
              << p + QStringLiteral("Mueh=") + zahl() << p + QStringLiteral("kA=") + ganz(0, 100);
        }
        z << QStringLiteral("StoffAnz=1") << QStringLiteral("Stoff0_Typ=") + ganz(0, 3)
          << QStringLiteral("Stoff0_M=") + zahl() << QStringLiteral("Stoff0_c=") + zahl()
          << QStringLiteral("Stoff0_tein=") + ganz(-10, 90) << QStringLiteral("Stoff0_kA=50");
        z << QStringLiteral("MaschAnz=2");
        for (int m = 0; m < 2; ++m) {
            const QString p = QStringLiteral("Masch%1_").arg(m);
            z << p + QStringLiteral("Anz=") + ganz(1, 4) << p + QStringLiteral("P=") + ganz(0, 9000)
              << p + QStringLiteral("l=") + ganz(0, 100) << p + QStringLiteral("eta=") + zahl()
              << p + QStringLiteral("mueh=") + zahl()
              << p + (m == 0 ? QStringLiteral("Text=Drehbank Si = 0,96") : QStringLiteral("Text="));
        }
        z << QStringLiteral("AnlageAnz=1") << QStringLiteral("Anlage0_Von=8")
          << QStringLiteral("Anlage0_Bis=18") << QStringLiteral("Anlage0_Cool=") + ganz(-1, 30)
          << QStringLiteral("Anlage0_Heat=") + ganz(-1, 30);
    }
    z << QString() << QStringLiteral("[p_List]") << QStringLiteral("Count=3") << QString()
      << QStringLiteral("[p_0]") << QStringLiteral("Typ=0") << QStringLiteral("uhrvon=8")
      << QStringLiteral("uhrbis=17") << QString() << QStringLiteral("[p_1]")
      << QStringLiteral("uhrvon=-1") << QString() << QStringLiteral("[p_2]")
      << QStringLiteral("uhrvon=-2") << QStringLiteral("uhrbis=0");
    z << QString() << QStringLiteral("[Fenster]") << QStringLiteral("Anzahl=3");
    for (int f = 0; f < 3; ++f) {
        z << QString() << QStringLiteral("[Fenster_%1]").arg(f)
          << QStringLiteral("titel=F%1").arg(f) << QStringLiteral("Breite=") + zahl()
          << QStringLiteral("Hoehe=") + zahl() << QStringLiteral("b=") + zahl()
          << QStringLiteral("gV=") + zahl() << QStringLiteral("fugendurch=") + zahl()
          << QStringLiteral("szabwatt=") + ganz(0, 300) << QStringLiteral("bSzbauart=außen")
          << QStringLiteral("fb=") + zahl();
    }
    return z;
}

// The bytes a save writes are fixed: the example project and a generated project of 300
// rooms, loaded and saved, give the files of these digests (SHA-256). (The generated file holds
// values its fields refuse, a colour -1, a negative size, a size below its field's smallest
// step, numbers with more decimals than their keys are written with: those keep their value in
// the file, which their rounded or left-out keys lost before; and texts that are no number,
// "1.234,5" with its thousands' point, which are written back as they were read, where their
// leading digits 1,234 were read before.)
TEST_F(SpeicherbytesTest, SavedProjectsAreTheKnownFilesByteForByte)
{
    progInfo().WWW = QStringLiteral("www.frigano.de");
    {
        SCOPED_TRACE("example");
        ASSERT_TRUE(ladeBeispiel());
        ASSERT_TRUE(steuerung->ProjektSpeichern());
        EXPECT_EQ(digest(QStringLiteral("beispiel.frg")),
                  "e11893b2726aae08306e18dbe1de7a32cd7f8c5fc1d615fd76a36685dccbb3e1");
    }
    {
        SCOPED_TRACE("300 rooms");
        const QString datei = pfad(QStringLiteral("gross.frg"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(grossesProjekt(300).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        f.close();
        ASSERT_TRUE(steuerung->ProjektLadenAus(datei));
        ASSERT_EQ(baum.view.ItemCount(), 320);
        ASSERT_TRUE(steuerung->ProjektSpeichern());
        EXPECT_EQ(digest(QStringLiteral("gross.frg")),
                  "3c0ac3a9eac7d9dcc9929498752e58a402007244a582ad9e00eeaf2902acd091");
    }
    // Loaded and saved again, the model alone writes what the window's logic writes, and a
    // file read and written once stays as it is. (A number that rounds to its default at its
    // written decimals, as "0,001" at 2, is written once and read back as the default.)
    for (const QString &name : {QStringLiteral("beispiel.frg"), QStringLiteral("gross.frg")}) {
        SCOPED_TRACE(name.toStdString());
        ohneListen(name, QStringLiteral("modell.frg"));
        ASSERT_TRUE(steuerung->ProjektLadenAus(pfad(name)));
        ASSERT_TRUE(steuerung->ProjektSpeichern());
        const std::string wieder = digest(name);
        EXPECT_EQ(digest(QStringLiteral("modell.frg")), wieder);
        ohneListen(name, QStringLiteral("modell.frg"));
        EXPECT_EQ(digest(QStringLiteral("modell.frg")), wieder);
        ASSERT_TRUE(steuerung->ProjektLadenAus(pfad(name)));
        ASSERT_TRUE(steuerung->ProjektSpeichern());
        EXPECT_EQ(digest(name), wieder);
    }
    EXPECT_EQ(digest(QStringLiteral("beispiel.frg")),
              "e11893b2726aae08306e18dbe1de7a32cd7f8c5fc1d615fd76a36685dccbb3e1");
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A save writes back what it read: every number of the generated project (ties at the written
// decimals, more decimals than its key is written with, "33,3333", "1,005", negatives, "1e2")
// that a save writes again reads back as the value the file held, bit for bit; but a window's
// copies of its window type's values, which every calculation makes anew.
TEST_F(SpeicherbytesTest, ASaveWritesEveryNumberAsItWasRead)
{
    QFile f(pfad(QStringLiteral("gross.frg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toAnsi(grossesProjekt(45).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    f.close();
    ohneListen(QStringLiteral("gross.frg"), QStringLiteral("wieder.frg"));
    // Section and key to the value as the file spells it, a window's keys left out.
    const auto werte = [this](const QString &Name) {
        QHash<QString, QString> w;
        QString sektion;
        QStringList fenster;
        for (const QString &z : zeilen(Name)) {
            if (z.startsWith(u'[')) {
                sektion = z;
            } else if (const qsizetype gleich = z.indexOf(u'='); gleich > 0) {
                const QString schluessel = z.left(gleich).toUpper();
                if (schluessel.startsWith(QStringLiteral("WAND")) && schluessel.endsWith(u"_TYP")
                    && z.mid(gleich + 1) == u"1") {
                    fenster << sektion + schluessel.chopped(3);
                }
                w.insert(sektion + schluessel, z.mid(gleich + 1));
            }
        }
        for (auto it = w.begin(); it != w.end();) {
            const bool vonFenster = std::any_of(fenster.cbegin(),
                                                fenster.cend(),
                                                [&it](const QString &F) {
                                                    return it.key().startsWith(F);
                                                });
            it = vonFenster ? w.erase(it) : std::next(it);
        }
        return w;
    };
    const QHash<QString, QString> vorher = werte(QStringLiteral("gross.frg"));
    const QHash<QString, QString> nachher = werte(QStringLiteral("wieder.frg"));
    const QRegularExpression zahl(QStringLiteral("^-?[0-9.]+(,[0-9]+)?(e[0-9]+)?$"));
    int verglichen = 0;
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it) {
        const QString alt = vorher.value(it.key());
        if (!zahl.match(alt).hasMatch() || !zahl.match(it.value()).hasMatch()) {
            continue;
        }
        SCOPED_TRACE((it.key() + u' ' + alt + QStringLiteral(" -> ") + it.value()).toStdString());
        ++verglichen;
        EXPECT_EQ(myStrToFloat(it.value(), false, QStringLiteral(",")),
                  myStrToFloat(alt, false, QStringLiteral(",")));
    }
    EXPECT_GT(verglichen, 1000);
}

} // namespace
} // namespace frigano

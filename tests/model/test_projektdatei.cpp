/*
 * Checks how the project file is read and written, always through a TIniFile2 store. The lade and
 * speichere helpers wrap ProjektdateiLaden and ProjektdateiSpeichern together with the program's
 * name, its address and the selected tree row. Small text helpers pull a section's key lines out
 * of a store, so tests can compare exact written text. Rooms go through geschrieben and gelesen,
 * which write one section named kRaum and rebuild a room from its key lines. The fixture gives
 * each test a temporary folder and the captured debug log. The cases cover byte-identical round
 * trips, refusing incomplete files without touching the target project, texts that are no number,
 * which keys are written, the digest, and packed or damaged files.
 */
#include "model/projektdatei.h"

#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/projektbaum.h"
#include "model/raum.h"
#include "model/satzfelder.h"

#include "base/binarydata.h"
#include "base/codec1252.h"
#include "base/inifile2.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"
#include "base/stringlib.h"

#include "support/fakes.h"
#include "support/raumbau.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <functional>
#include <stdexcept>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace frigano {
namespace {

// Stored floats are read back as the nearest double of their decimal text, so values that
// need no rounding compare exactly; computed products get a margin far below the 0.01 of
// the stored decimals.
constexpr double kGenau = 1e-12;

// The section name under which the room helpers write and read every room; being one letter, it
// gives expected lines such as "Titel=R".
const QString kRaum = QStringLiteral("R");

// One row of the project tree as a save writes it: a floor or one of its rooms.
struct Baumzeile
{
    // 0 for a floor row, where Etage is set and Raum is null; 1 for a room row, where Raum is set
    // and Etage is null.
    int Level = 0;
    const tEtage *Etage = nullptr;
    const tRaum *Raum = nullptr;
};

// A whole project file: the program's name and address it was written with, the selected
// row and the project.
struct Projektdatei
{
    // Read from [Info] by lade and handed to progInfo by speichere, so a copy names the same
    // program as the file it came from.
    QString Prog;
    QString www;
    // The selected tree row; lade clamps it so it is never negative.
    int Treenode = 0;
    tProjekt Projekt;

    // The tree's rows in file order.
    std::vector<Baumzeile> Baum() const
    {
        // The pointers point into Projekt's floors and rooms and stay valid only while those lists
        // are left as they are.
        std::vector<Baumzeile> zeilen;
        for (const auto &e : Projekt.Gebaeude.Etagen) {
            zeilen.push_back({0, e.get(), nullptr});
            for (const auto &r : e->Raeume) {
                // Rooms are reached through Lesen(), so the rows are read-only views and taking
                // them does not count as a change to the room.
                zeilen.push_back({1, nullptr, &r->Lesen()});
            }
        }
        return zeilen;
    }
};

// The model's load of the whole file.
bool lade(TIniFile2 &Ini, Projektdatei &d)
{
    // Absent keys read as empty texts, and they are set before the project is read, whatever that
    // read returns.
    d.Prog = Ini.ReadString(QStringLiteral("Info"), QStringLiteral("Prog"), QString());
    d.www = Ini.ReadString(QStringLiteral("Info"), QStringLiteral("www"), QString());
    // A negative or absent value reads as row 0.
    d.Treenode = std::max<int>(0,
                               int(Ini.ReadInt64(QStringLiteral("Allgemein"),
                                                 QStringLiteral("Treenode"),
                                                 0)));
    // The result is only the project read's; on false the project is left as the caller had it
    // (see AReadThatCannotTakeTheFileWholeIsRefused).
    return ProjektdateiLaden(Ini, d.Projekt);
}

// The model's save of the whole file into an emptied store.
void speichere(TIniFile2 &Ini, Projektdatei &d)
{
    // progInfo is program-wide state that the save writes into the file. Setting it first makes a
    // copy carry the loaded file's name and address, which the byte-for-byte comparisons need. It
    // stays set after the call.
    progInfo().Titel = d.Prog;
    progInfo().WWW = d.www;
    ProjektdateiSpeichern(Ini, d.Projekt, d.Treenode);
}

// The key lines of a section as the store holds them.
QStringList sektion(const TIniFile2 &Ini, const QString &Name)
{
    // A linear scan of the store's lines. It enters on an exact, case-sensitive header match,
    // stops at the next header and skips blank lines. A missing section gives an empty list, and a
    // repeated section yields only its first run.
    QStringList Zeilen;
    bool drin = false;
    for (const QString &z : Ini.Lines()) {
        if (z.startsWith(u'[')) {
            if (drin) {
                break;
            }
            // A header that does not match turns drin off. That only matters before the section is
            // found, because a header after it has already ended the loop.
            drin = z == u'[' + Name + u']';
            continue;
        }
        if (drin && !z.isEmpty()) {
            Zeilen << z;
        }
    }
    return Zeilen;
}

// The line of the key as the writer spells it; empty when the key is absent.
QString zeileMit(const QStringList &Zeilen, const QString &Schluessel)
{
    // The '=' in the prefix keeps key "Monat" from matching a longer key such as "Monat5". The
    // first match wins.
    for (const QString &z : Zeilen) {
        if (z.startsWith(Schluessel + u'=')) {
            return z;
        }
    }
    return QString();
}

QStringList textzeilen(const QByteArray &Bytes)
{
    // Decodes the file's code page and splits at CR LF. A file ending in CR LF gives one trailing
    // empty element, which is dropped so two files' line counts compare equal.
    QStringList Zeilen = fromAnsi(Bytes).split(QStringLiteral("\r\n"));
    if (!Zeilen.isEmpty() && Zeilen.last().isEmpty()) {
        Zeilen.removeLast();
    }
    return Zeilen;
}

// Reports the first differing line instead of two lists of several hundred lines.
void erwarteGleicheZeilen(const QStringList &Ist, const QStringList &Soll)
{
    // Only the common length is compared, and the first mismatch is reported with its 1-based line
    // and ends the check. The size check runs only when the shorter list is a prefix of the
    // longer. Example: Ist holds 3 lines equal to Soll's first 3 of 4, so the result is a size
    // failure of 3 against 4.
    for (qsizetype i = 0; i < std::min(Ist.size(), Soll.size()); ++i) {
        if (Ist.at(i) != Soll.at(i)) {
            ADD_FAILURE() << "line " << i + 1 << ": " << Ist.at(i).toStdString() << " instead of "
                          << Soll.at(i).toStdString();
            return;
        }
    }
    EXPECT_EQ(Ist.size(), Soll.size());
}

QByteArray beispiel()
{
    // The example project as embedded data named "beispieldatei"; the raw bytes of its stream are
    // the file as on disk.
    TBinaryData Block(QStringLiteral("beispieldatei"));
    return Block.DataStream().data();
}

// A room with one record in each list, every record at its defaults.
tRaum raumMitJeEinemEintrag()
{
    // Each list holds one default-constructed record, so a save shows exactly which keys a default
    // record writes.
    tRaum r;
    r.Titel = kRaum;
    r.Waende = {tWand{}};
    r.Personen = {tPerson{}};
    r.Beleuchtung = {tBeleuchtung{}};
    r.Stoffe = {tStoff{}};
    r.Maschinen = {tMaschine{}};
    r.Anlagen = {tAnlage{}};
    return r;
}

// Writes the room into a fresh in-memory store and returns only its section's key lines, in the
// writer's order.
QStringList geschrieben(tRaum &r)
{
    TIniFile2 Ini;
    r.Speichern(Ini, kRaum);
    return sektion(Ini, kRaum);
}

// Each line is split at its first '=', so a value that contains '=' stays whole. The result of
// Laden is not checked here; tests that need it call Laden themselves.
tRaum gelesen(const QStringList &Zeilen)
{
    TIniFile2 Ini;
    for (const QString &z : Zeilen) {
        const qsizetype i = z.indexOf(u'=');
        Ini.WriteString(kRaum, z.left(i), z.mid(i + 1));
    }
    tRaum r;
    r.Laden(Ini, kRaum);
    return r;
}

// Each test gets its own QTemporaryDir, removed with the fixture, so file names can be reused
// across tests. FoundationTest supplies the debug sink whose lines logEnthaelt searches.
class ProjektdateiTest : public test::FoundationTest
{
protected:
    QString pfad(const QString &Name) const { return m_ordner.filePath(Name); }

    // Opening WriteOnly truncates an existing file. An ASSERT inside this void helper ends only
    // the helper, not the calling test.
    void schreibeDatei(const QString &Name, const QByteArray &Bytes) const
    {
        QFile f(pfad(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(Bytes), Bytes.size());
    }

    QByteArray liesDatei(const QString &Name) const
    {
        QFile f(pfad(Name));
        // A file that cannot be opened reads as an empty array, so a missing file compares like an
        // empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool logEnthaelt(const QString &Text) const
    {
        // Substring search over every line the fixture's debug sink captured.
        for (const QString &z : debug.lines) {
            if (z.contains(Text)) {
                return true;
            }
        }
        return false;
    }

private:
    QTemporaryDir m_ordner;
};

TEST_F(ProjektdateiTest, ExampleProjectReadAndWrittenGivesIdenticalText)
{
    // The embedded example must hold bytes; otherwise every comparison below would pass on two
    // empty files.
    const QByteArray Original = beispiel();
    ASSERT_FALSE(Original.isEmpty());
    schreibeDatei(QStringLiteral("beispiel.frg"), Original);

    Projektdatei d;
    {
        TIniFile2 Ini(pfad(QStringLiteral("beispiel.frg")));
        // Loaded confirms the plain example was taken as text and not as a packed or failed file.
        ASSERT_EQ(Ini.loadStatus(), IniLoadStatus::Loaded);
        ASSERT_TRUE(lade(Ini, d));
    }
    {
        TIniFile2 Ini(pfad(QStringLiteral("kopie.frg")));
        // The store is opened on a path that does not exist yet, and Close writes it out; the
        // ASSERT makes sure the bytes compared below are really on disk.
        speichere(Ini, d);
        ASSERT_TRUE(Ini.Close());
    }
    const QByteArray Kopie = liesDatei(QStringLiteral("kopie.frg"));
    // Lines first, for a readable first difference; the byte check then catches differences of
    // line ends or code page that equal lines hide.
    erwarteGleicheZeilen(textzeilen(Kopie), textzeilen(Original));
    EXPECT_TRUE(Kopie == Original) << "same lines, other bytes (line ends, code page)";

    // The program saves projects packed; such a file reads back to the same project.
    {
        TIniFile2 Ini(pfad(QStringLiteral("gepackt.frg")));
        // Packed output is set on the store before saving; the same project content then goes to
        // disk in packed form.
        Ini.setPacked(true);
        speichere(Ini, d);
        ASSERT_TRUE(Ini.Close());
    }
    // The packed file must differ from the plain one, or the round trip below would not prove that
    // packing is undone on reading.
    EXPECT_FALSE(liesDatei(QStringLiteral("gepackt.frg")) == Original);
    Projektdatei e;
    {
        TIniFile2 Ini(pfad(QStringLiteral("gepackt.frg")));
        // Opening a packed file is expected to detect the packing by itself; nothing tells the
        // store beforehand.
        ASSERT_TRUE(Ini.Packed());
        ASSERT_TRUE(lade(Ini, e));
    }
    {
        // Saved plain again from the project read out of the packed file, so equality with the
        // original shows that packing loses nothing.
        TIniFile2 Ini(pfad(QStringLiteral("wieder.frg")));
        speichere(Ini, e);
        ASSERT_TRUE(Ini.Close());
    }
    EXPECT_TRUE(liesDatei(QStringLiteral("wieder.frg")) == Original);
}

// The example's lines (CR LF), and back.
QStringList beispielzeilen()
{
    // Unlike textzeilen, the trailing empty element of the final CR LF is kept, so alsDatei of the
    // unchanged list rebuilds the bytes, final CR LF included.
    return fromAnsi(beispiel()).split(QStringLiteral("\r\n"));
}

QByteArray alsDatei(const QStringList &Zeilen)
{
    return toAnsi(Zeilen.join(QStringLiteral("\r\n")));
}

// The line of key Schluessel in section Sektion of Zeilen; -1 when absent.
qsizetype zeileVon(const QStringList &Zeilen, const QString &Sektion, const QString &Schluessel)
{
    // With the header absent kopf is -1 and the kopf >= 0 condition ends the loop at once. The
    // search also stops at the next header, so a key of a later section is never returned.
    const qsizetype kopf = Zeilen.indexOf(u'[' + Sektion + u']');
    for (qsizetype i = kopf + 1; kopf >= 0 && i < Zeilen.size() && !Zeilen[i].startsWith(u'[');
         ++i) {
        if (Zeilen[i].startsWith(Schluessel + u'=')) {
            return i;
        }
    }
    return -1;
}

// A file is read whole or not at all: each road by which a read of the example stops part-way
// (a section cut, a section missing, a count one off, a level that breaks the tree) is refused
// and leaves the project it was to replace as it was.
TEST_F(ProjektdateiTest, AReadThatCannotTakeTheFileWholeIsRefused)
{
    const QStringList ganz = beispielzeilen();
    // The example must end in CR LF, so the last element is empty; the end mark appended to koepfe
    // below then points at that empty element, not at a key line.
    ASSERT_EQ(ganz.last(), QString());
    struct Fall
    {
        QString name;
        QByteArray datei;
    };
    std::vector<Fall> faelle;
    QList<qsizetype> koepfe;
    // koepfe collects every header's index; with the end mark added, koepfe[k + 1] is where
    // section k stops.
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        if (ganz[i].startsWith(u'[')) {
            koepfe.append(i);
        }
    }
    koepfe.append(ganz.size() - 1);
    for (qsizetype k = 0; k + 1 < koepfe.size(); ++k) {
        const qsizetype kopf = koepfe[k];
        // name is the bracketed header line itself, e.g. "[List]", and names the cases built for
        // this section.
        const QString name = ganz[kopf];
        // Cut in front of the section (not the first: nothing is left), in its first key's
        // line, and after that line (but in the last section, where what follows is keys a
        // reader cannot miss).
        if (k > 0) {
            // Everything before the header plus a final CR LF, so the file ends cleanly but lacks
            // this and all later sections.
            faelle.push_back(
                    {QStringLiteral("cut before ") + name, alsDatei(ganz.mid(0, kopf)) + "\r\n"});
        }
        // The header plus the first three characters of the section's first key line, without a
        // line end. For example "Count=2" becomes "Cou". This assumes each section has at least
        // one key line after its header.
        faelle.push_back(
                {QStringLiteral("cut in the first line of ") + name,
                 alsDatei(ganz.mid(0, kopf + 1)) + "\r\n" + toAnsi(ganz[kopf + 1].left(3))});
        // koepfe holds one end mark more than there are sections, so this condition leaves out
        // only the last section.
        if (k + 2 < koepfe.size()) {
            faelle.push_back({QStringLiteral("cut after the first line of ") + name,
                              alsDatei(ganz.mid(0, kopf + 2)) + "\r\n"});
        }
        // The section missing (the program's name aside: "Info" is not read).
        if (k > 0) {
            QStringList ohne = ganz;
            // Removes the header and all its key lines; the count is the distance to the next
            // header or to the end mark.
            ohne.remove(kopf, koepfe[k + 1] - kopf);
            faelle.push_back({QStringLiteral("without ") + name, alsDatei(ohne)});
        }
    }
    // Every count one off.
    const QStringList listen = {QStringLiteral("WandAnz"),
                                QStringLiteral("PersonenAnz"),
                                QStringLiteral("BeleuchtungAnz"),
                                QStringLiteral("StoffAnz"),
                                QStringLiteral("MaschAnz"),
                                QStringLiteral("AnlageAnz")};
    QString sektion;
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        const QString &z = ganz[i];
        if (z.startsWith(u'[')) {
            // Strips the brackets: "[Fenster]" gives "Fenster".
            sektion = z.mid(1, z.size() - 2);
            continue;
        }
        // The text before the first '='; a line without '=' gives the whole line, which matches no
        // counter.
        const QString schluessel = z.section(u'=', 0, 0);
        // These keys hold record counts: the general "Count" and "kWertAnzahl", "Anzahl" only in
        // [Fenster], the layer counts "<n>_Anz" only in [kWert], and the room lists' counts.
        const bool zaehler = schluessel == u"Count" || schluessel == u"kWertAnzahl"
                             || (sektion == u"Fenster" && schluessel == u"Anzahl")
                             || (sektion == u"kWert" && schluessel.endsWith(u"_Anz"))
                             || listen.contains(schluessel);
        if (!zaehler) {
            continue;
        }
        // toInt gives 0 for a text that is no number, so such a counter would yield the cases -1
        // and 1.
        const int n = z.section(u'=', 1).toInt();
        // Two cases per counter, one below and one above: "WandAnz=9" gives files with WandAnz=8
        // and WandAnz=10.
        for (const int d : {-1, 1}) {
            QStringList falsch = ganz;
            falsch[i] = schluessel + u'=' + QString::number(n + d);
            faelle.push_back({u'[' + sektion + QStringLiteral("] ") + falsch[i], alsDatei(falsch)});
        }
    }
    // Every level broken: no number, negative, the other kind, below a room, beyond the levels.
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        // Only "Level=" lines of the tree's row sections are changed; every other line stays as in
        // the example.
        if (!ganz[i].startsWith(QStringLiteral("Level="))) {
            continue;
        }
        // Each candidate stands for one way a level can be broken. The candidate equal to the
        // current value is skipped, because it would leave the file unchanged and the file would
        // load.
        for (const char *level : {"", "abc", "-1", "0", "1", "2", "5"}) {
            if (ganz[i] == QStringLiteral("Level=") + QString::fromLatin1(level)) {
                continue;
            }
            QStringList falsch = ganz;
            falsch[i] = QStringLiteral("Level=") + QString::fromLatin1(level);
            // The case is named after the line above the changed one, followed by the new level
            // line.
            faelle.push_back({ganz[i - 1] + u' ' + falsch[i], alsDatei(falsch)});
        }
    }
    // More than 120 cases guards against the header and key scans finding almost nothing, which
    // would let the loop below pass trivially.
    ASSERT_GT(faelle.size(), 120u);

    // Each case is loaded into a project with marker state: pb1 "alt", one window type, one floor
    // "EG", no time ranges and an empty catalogue. On refusal every marker must still be there.
    const auto pruefen = [this](const QByteArray &Datei, QString *Fehler) {
        schreibeDatei(QStringLiteral("teil.frg"), Datei);
        TIniFile2 Ini(pfad(QStringLiteral("teil.frg")));
        tProjekt p;
        p.pb1 = QStringLiteral("alt");
        p.Fenster = {tFenster{}};
        p.EtageAnfuegen(QStringLiteral("EG"));
        const bool gelesen = ProjektdateiLaden(Ini, p, Fehler);
        if (!gelesen) {
            EXPECT_EQ(p.pb1, QStringLiteral("alt"));
            EXPECT_EQ(p.Fenster.size(), 1);
            EXPECT_EQ(p.Gebaeude.Etagen.size(), 1u);
            EXPECT_TRUE(p.Gebaeude.Zeitraeume.empty());
            EXPECT_TRUE(p.KWerte.isEmpty());
        }
        return gelesen;
    };
    // The unchanged lines rejoined must load, so any refusal below comes from the change made for
    // that case and not from how the files are built. No error text is asked for here.
    ASSERT_TRUE(pruefen(alsDatei(ganz), nullptr));
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        QString fehler;
        EXPECT_FALSE(pruefen(f.datei, &fehler));
        // A refusal must come with a message, so the program can say why it did not open the file.
        EXPECT_FALSE(fehler.isEmpty());
    }
}

// A stored text that is no number, in a number of each kind of record (the project's head, a
// U-value entry and a layer, the room's head, its surfaces and load records, a window type), is
// read as such and written back as it was read: the example read and saved is its own text.
TEST_F(ProjektdateiTest, ATextThatIsNoNumberIsWrittenBackAsItWasRead)
{
    const QStringList ganz = beispielzeilen();
    // Places in each kind of record whose number field gets a text that is no number; the keys are
    // looked up in the example's lines.
    const struct
    {
        const char *sektion;
        const char *schluessel;
    } stellen[] = {
            {"Allgemein", "tNormA"},
            {"Allgemein", "GebäudeH"},
            {"Allgemein", "Monat"},
            {"kWert", "1_k"},
            {"kWert", "2_Ri"},
            {"kWert", "0_1_s"},
            {"1", "Typ"},
            {"1", "RaumB"},
            {"1", "Moeblierung"},
            {"1", "VzuT"},
            {"1", "Wand1_Breite"},
            {"1", "Wand0_Anz"},
            {"1", "Wand0_FugenL"},
            {"1", "Wand4_tnrh"},
            {"1", "Per0_Von"},
            {"1", "Bel1_L"},
            {"1", "Stoff1_M"},
            {"1", "Masch0_L"},
            {"1", "Masch0_P"},
            {"1", "Anlage0_Cool"},
            {"Fenster_0", "Breite"},
            {"Fenster_0", "fugenLaenge"},
            {"Fenster_0", "bBauart"},
            {"Fenster_1", "fugendurch"},
    };
    // Replaces one key's value, loads the changed file, saves the project and expects the saved
    // lines to equal the changed file's lines.
    const auto rundweg = [&](const char *Sektion, const char *Schluessel, const char *Text) {
        SCOPED_TRACE(std::string(Sektion) + " " + Schluessel + "=" + Text);
        const qsizetype zeile = zeileVon(ganz,
                                         QString::fromUtf8(Sektion),
                                         QString::fromUtf8(Schluessel));
        // A key missing from the example stops this case only, since an ASSERT in a lambda returns
        // from the lambda.
        ASSERT_GE(zeile, 0);
        QStringList falsch = ganz;
        falsch[zeile] = QString::fromUtf8(Schluessel) + u'=' + QString::fromUtf8(Text);
        const QByteArray datei = alsDatei(falsch);
        schreibeDatei(QStringLiteral("text.frg"), datei);
        Projektdatei d;
        {
            TIniFile2 Ini(pfad(QStringLiteral("text.frg")));
            ASSERT_TRUE(lade(Ini, d));
        }
        {
            TIniFile2 Ini(pfad(QStringLiteral("kopie.frg")));
            // kopie.frg is reused for every case and loads the previous case's keys on opening;
            // Clear empties the store, so the save starts from nothing.
            Ini.Clear();
            speichere(Ini, d);
            ASSERT_TRUE(Ini.Close());
        }
        erwarteGleicheZeilen(textzeilen(liesDatei(QStringLiteral("kopie.frg"))), textzeilen(datei));
    };
    for (const auto &st : stellen) {
        // The texts include values a double cannot hold ("1e309") and an empty value; each one
        // must come back unchanged.
        for (const char *text : {"nan", "inf", "1e309", "abc", "", "1,#INF"}) {
            rundweg(st.sektion, st.schluessel, text);
        }
    }
    // A whole number with a fraction is no whole number: kept, never cut to its whole part.
    rundweg("Allgemein", "Monat", "7,5");
    rundweg("1", "Typ", "1,5");
    rundweg("1", "Wand0_Anz", "2,5");
}

TEST_F(ProjektdateiTest, ExampleProjectHoldsTheDescribedProject)
{
    const QByteArray Original = beispiel();
    // Windows-1252 key and CR LF line ends on disk.
    EXPECT_TRUE(Original.contains("Geb\xe4udeH=12,50\r\n"));
    schreibeDatei(QStringLiteral("beispiel.frg"), Original);
    Projektdatei d;
    TIniFile2 Ini(pfad(QStringLiteral("beispiel.frg")));
    ASSERT_TRUE(lade(Ini, d));

    EXPECT_EQ(d.Projekt.pb1, QStringLiteral("Beispiele aus VDI 2078 und DIN 4701"));
    EXPECT_NEAR(d.Projekt.GebaeudeH, 12.5, kGenau);
    // Five catalogue entries, of which exactly one is layered (Typ 1) and carries three layers.
    ASSERT_EQ(d.Projekt.KWerte.size(), 5);
    int Geschichtet = 0;
    for (const tKwert &k : std::as_const(d.Projekt.KWerte)) {
        if (k.Typ == 1) {
            ++Geschichtet;
            EXPECT_EQ(k.Wandteile.size(), 3);
        }
    }
    EXPECT_EQ(Geschichtet, 1);

    const std::vector<Baumzeile> baum = d.Baum();
    // Five rows: two floors, each followed by its rooms.
    ASSERT_EQ(baum.size(), 5u);
    const QStringList Namen = {QStringLiteral("VDI 2078"),
                               QStringLiteral("Zeichensaal"),
                               QStringLiteral("DIN 4701"),
                               QStringLiteral("01 Hobbyraum"),
                               QStringLiteral("05 Schlafzimmer")};
    const std::vector<int> Ebenen = {0, 1, 0, 1, 1};
    // The tree index of each row's floor row; it is only used for room rows. Row 3 ("01
    // Hobbyraum") belongs to the floor at row 2.
    const std::vector<size_t> Etagen = {0, 0, 2, 2, 2};
    for (size_t i = 0; i < baum.size(); ++i) {
        SCOPED_TRACE(i);
        const Baumzeile &z = baum[i];
        ASSERT_EQ(z.Level, Ebenen[i]);
        if (z.Level == 0) {
            EXPECT_EQ(z.Etage->Etage, Namen[qsizetype(i)]);
            continue;
        }
        EXPECT_EQ(z.Raum->Titel, Namen[qsizetype(i)]);
        // A room's Etage is the pointer of the floor object it sits under, not a copy of it.
        EXPECT_EQ(z.Raum->Etage, baum[Etagen[i]].Etage);
        EXPECT_GE(z.Raum->Waende.size(), 8);
        EXPECT_FALSE(z.Raum->Personen.isEmpty());
        EXPECT_FALSE(z.Raum->Beleuchtung.isEmpty());
    }
    const tRaum &Zeichensaal = *baum[1].Raum;
    EXPECT_FALSE(Zeichensaal.Stoffe.isEmpty());
    EXPECT_FALSE(Zeichensaal.Maschinen.isEmpty());
    EXPECT_FALSE(Zeichensaal.Anlagen.isEmpty());
    // No "ARaum" key: the floor area is length × width at full precision.
    const tRaum &Schlafzimmer = *baum[4].Raum;
    EXPECT_NEAR(Schlafzimmer.ARaum, Schlafzimmer.RaumL * Schlafzimmer.RaumB, kGenau);

    const auto &zeiten = d.Projekt.Gebaeude.Zeitraeume;
    ASSERT_EQ(zeiten.size(), 1u);
    // A single time range of kind 0, from hour 1 to hour 24.
    EXPECT_EQ(zeiten[0]->Typ, 0);
    EXPECT_EQ(zeiten[0]->uhrvon, 1);
    EXPECT_EQ(zeiten[0]->uhrbis, 24);
    EXPECT_EQ(d.Projekt.Fenster.size(), 2);
    // The selected tree row as stored in [Allgemein].
    EXPECT_EQ(d.Treenode, 1);
}

// The digest of what a save writes follows every change of a floor, a room or a time range,
// and a room keeps the digest of its section only until it is taken for changing.
TEST_F(ProjektdateiTest, TheDigestFollowsTheProjectsFloorsRoomsAndTimeRanges)
{
    schreibeDatei(QStringLiteral("beispiel.frg"), beispiel());
    Projektdatei d;
    TIniFile2 Ini(pfad(QStringLiteral("beispiel.frg")));
    ASSERT_TRUE(lade(Ini, d));
    tProjekt &p = d.Projekt;
    // ProjektdateiStand gives a byte digest of what a save would write; two calls with no change
    // in between must agree.
    const QByteArray geladen = ProjektdateiStand(p);
    EXPECT_EQ(ProjektdateiStand(p), geladen);

    // The first room of the first floor; Projektraum wraps the room so that reading (Lesen) and
    // changing (Aendern) are told apart.
    Projektraum &raum = *p.Gebaeude.Etagen.at(0)->Raeume.at(0);
    EXPECT_FALSE(raum.Stand().isEmpty()) << "kept from the lines read";
    const QString memo = raum.Lesen().memo;
    // Aendern hands out the room for writing and drops the digest kept from the file, as the check
    // just below shows.
    raum.Aendern().memo = QStringLiteral("anders");
    EXPECT_TRUE(raum.Stand().isEmpty());
    EXPECT_NE(ProjektdateiStand(p), geladen);
    // With the old memo back the project digest is equal again, so it follows the content and not
    // the history of changes.
    raum.Aendern().memo = memo;
    EXPECT_EQ(ProjektdateiStand(p), geladen);

    tEtage &etage = *p.Gebaeude.Etagen.at(1);
    // The same rooms in another order.
    ASSERT_EQ(etage.Raeume.size(), 2u);
    // Swapping two rooms changes the digest, because a save writes rooms in list order.
    std::swap(etage.Raeume[0], etage.Raeume[1]);
    EXPECT_NE(ProjektdateiStand(p), geladen);
    std::swap(etage.Raeume[0], etage.Raeume[1]);
    EXPECT_EQ(ProjektdateiStand(p), geladen);
    // RaumAnfuegen sets the room's floor pointer and appends the room at the end of that floor's
    // list.
    Projektraum &neu = p.RaumAnfuegen(etage, QStringLiteral("Neu"));
    EXPECT_EQ(neu.Lesen().Etage, &etage);
    EXPECT_EQ(etage.Raeume.back().get(), &neu);
    EXPECT_NE(ProjektdateiStand(p), geladen);
    // Also without its floor pointer the room is found and goes.
    neu.Aendern().Etage = nullptr;
    p.RaumLoeschen(&neu);
    EXPECT_EQ(ProjektdateiStand(p), geladen);
    // A floor without rooms still changes the digest, because it adds a tree row.
    tEtage &leer = p.EtageAnfuegen(QStringLiteral("OG"));
    EXPECT_NE(ProjektdateiStand(p), geladen);
    p.EtageLoeschen(&leer);
    EXPECT_EQ(ProjektdateiStand(p), geladen);
    // The entry is given as kind, start hour and end hour.
    ZeitraumEintrag &zeit = p.ZeitraumAnfuegen({0, 8, 17});
    EXPECT_NE(ProjektdateiStand(p), geladen);
    p.ZeitraumLoeschen(&zeit);
    EXPECT_EQ(ProjektdateiStand(p), geladen);

    // A copy of the head carries the head data and the catalogues; written with the
    // project's floors, it counts.
    Projektkopf kopf = p.Kopf();
    EXPECT_EQ(ProjektdateiStand(p, &kopf), geladen);
    kopf.pb1 = QStringLiteral("anders");
    EXPECT_NE(ProjektdateiStand(p, &kopf), geladen);
    // Taking and changing a head copy leaves the project's floors as they were.
    EXPECT_EQ(p.Gebaeude.Etagen.size(), 2u);
}

TEST_F(ProjektdateiTest, EmptyStoreGivesDefaultsOverWhateverWasThere)
{
    // A store with no file behind it and no keys; every read from it finds nothing.
    TIniFile2 Leer;

    tProjekt p;
    p.pb1 = QStringLiteral("alt");
    p.Monat = 3;
    p.Klimazone = 5;
    p.Klimazone5h = 900;
    p.Klimazone5N = false;
    p.WerteEDV = false;
    p.tNormA = -16;
    p.GebaeudeH = 3.0;
    p.LambdaErdreich = 2.0;
    p.Einzelhaustyp = false;
    p.KWerte = {tKwert{}};
    // An empty store is a valid file: the read succeeds and sets every field to the default of a
    // new tProjekt instead of keeping the old values.
    ASSERT_TRUE(p.Laden(Leer));
    const tProjekt Neu;
    EXPECT_TRUE(p.pb1.isEmpty());
    EXPECT_EQ(p.Monat, Neu.Monat);
    EXPECT_EQ(p.Klimazone, Neu.Klimazone);
    EXPECT_EQ(p.Klimazone5h, Neu.Klimazone5h);
    EXPECT_EQ(p.Klimazone5N, Neu.Klimazone5N);
    EXPECT_EQ(p.WerteEDV, Neu.WerteEDV);
    EXPECT_EQ(p.tNormA, Neu.tNormA);
    EXPECT_NEAR(p.GebaeudeH, Neu.GebaeudeH, kGenau);
    EXPECT_NEAR(p.LambdaErdreich, Neu.LambdaErdreich, kGenau);
    EXPECT_EQ(p.Einzelhaustyp, Neu.Einzelhaustyp);
    // An absent kWertAnzahl means an empty catalogue, not the entries held before.
    EXPECT_TRUE(p.KWerte.isEmpty());
    // A new project and one read from an empty store write the same keys.
    TIniFile2 a;
    TIniFile2 b;
    Neu.Speichern(a);
    p.Speichern(b);
    // Equal lines show that reading an empty store leaves no field different from a new project.
    EXPECT_EQ(a.Lines(), b.Lines());

    // The room starts with one record in each list and a door flag set; the read must replace all
    // of that.
    tRaum r = raumMitJeEinemEintrag();
    r.TuerMitSchwelle = true;
    r.Laden(Leer, kRaum);
    EXPECT_TRUE(r.Titel.isEmpty());
    // The reader's defaults for an absent key are not a new room's: a new tRaum writes Typ=0 and
    // Bauart=1 (DefaultRecordsWriteOnlyTheirRequiredKeys), while an absent key reads as Typ 3 and
    // Bauart 0.
    EXPECT_EQ(r.Typ, 3);
    EXPECT_EQ(r.Anzahl, 1);
    EXPECT_EQ(r.Bauart, 0);
    EXPECT_EQ(r.VzuT, 18);
    EXPECT_EQ(r.TAbluftstrom, 20);
    EXPECT_EQ(r.Moeblierung, 20);
    EXPECT_EQ(r.tNormI, 20);
    EXPECT_NEAR(r.Solltemp, 26.0, kGenau);
    EXPECT_NEAR(r.BetaMin, 0.5, kGenau);
    EXPECT_NEAR(r.ARaum, 0.0, kGenau);
    EXPECT_FALSE(r.TuerMitSchwelle);
    EXPECT_TRUE(r.Waende.isEmpty());
    EXPECT_TRUE(r.Personen.isEmpty());
    EXPECT_TRUE(r.Beleuchtung.isEmpty());
    EXPECT_TRUE(r.Stoffe.isEmpty());
    EXPECT_TRUE(r.Maschinen.isEmpty());
    EXPECT_TRUE(r.Anlagen.isEmpty());

    tEtage e;
    e.Etage = QStringLiteral("EG");
    e.Raumhoehe = 2.5;
    e.Laden(Leer, QStringLiteral("0"));
    // An absent floor name reads as "-" and an absent height as 0.
    EXPECT_EQ(e.Etage, QStringLiteral("-"));
    EXPECT_NEAR(e.Raumhoehe, 0.0, kGenau);

    tFenster f;
    f.titel = QStringLiteral("alt");
    f.fugendurch = 0.1;
    f.gV = 0.5;
    // With true the record is read from the section; false writes it, as the time ranges below
    // show.
    FensterAustausch(Leer, QStringLiteral("Fenster_3"), true, f);
    EXPECT_EQ(f.titel, QStringLiteral("-"));
    EXPECT_NEAR(f.Breite, 0.0, kGenau);
    EXPECT_NEAR(f.gV, 1.0, kGenau);
    EXPECT_NEAR(f.fugenLaenge, 1.0, kGenau);
    // An absent window type reads as gV 1, joint length 1, joint factor 0.431 and U-value
    // reference "2", whatever the record held before.
    EXPECT_NEAR(f.fugendurch, 0.431, kGenau);
    EXPECT_EQ(f.kwerts, QStringLiteral("2"));
    QList<tFenster> keine;
    // Without a [Fenster] count the list reads as empty, and that is a valid result.
    EXPECT_TRUE(FensterLaden(Leer, keine));
    EXPECT_TRUE(keine.isEmpty());

    ZeitraumEintrag z{0, 8, 17};
    ZeitraumAustausch(Leer, QStringLiteral("p_0"), true, z);
    EXPECT_EQ(z.Typ, 0);
    // An absent time range reads as kind 0 from hour 1 to hour 24.
    EXPECT_EQ(z.uhrvon, 1);
    EXPECT_EQ(z.uhrbis, 24);

    // None of the reads above wrote anything into the store.
    EXPECT_TRUE(Leer.IsEmpty());
}

TEST_F(ProjektdateiTest, DefaultRecordsWriteOnlyTheirRequiredKeys)
{
    tRaum r = raumMitJeEinemEintrag();
    // The room's section from a save, compared whole and in order.
    const QStringList Zeilen = geschrieben(r);
    // A new room's header (whole numbers are always written; BetaMin 0.5 is the file's
    // default and leaves no line), then one default record per list.
    const QStringList Soll = {
            QStringLiteral("Titel=R"),
            QStringLiteral("Typ=0"),
            QStringLiteral("Anzahl=1"),
            QStringLiteral("memo="),
            QStringLiteral("Bauart=1"),
            QStringLiteral("SiBereich=0"),
            QStringLiteral("Moeblierung=20"),
            QStringLiteral("Regelung=0"),
            QStringLiteral("VZuermitteln=0"),
            QStringLiteral("VzuT=18"),
            QStringLiteral("BauartH=0"),
            QStringLiteral("tNormI=20"),
            QStringLiteral("VAbluftstrom=0"),
            QStringLiteral("TAbluftstrom=20"),
            QStringLiteral("Innentueren=0"),
            QStringLiteral("unbeheizt=0"),
            QStringLiteral("WandAnz=1"),
            QStringLiteral("Wand0_Typ=0"),
            QStringLiteral("Wand0_HR=-"),
            QStringLiteral("Wand0_Bauart=1"),
            QStringLiteral("Wand0_-=0"),
            QStringLiteral("Wand0_ks="),
            QStringLiteral("Wand0_fenstertyp=-"),
            QStringLiteral("PersonenAnz=1"),
            QStringLiteral("Per0_Von=0"),
            QStringLiteral("Per0_Bis=0"),
            QStringLiteral("Per0_Anz=0"),
            QStringLiteral("Per0_Aktiv=1"),
            QStringLiteral("BeleuchtungAnz=1"),
            QStringLiteral("Bel0_Von=0"),
            QStringLiteral("Bel0_Bis=0"),
            QStringLiteral("Bel0_P=0"),
            QStringLiteral("Bel0_kA=50"),
            QStringLiteral("StoffAnz=1"),
            QStringLiteral("Stoff0_Typ=0"),
            QStringLiteral("Stoff0_Von=0"),
            QStringLiteral("Stoff0_Bis=0"),
            QStringLiteral("Stoff0_tein=0"),
            QStringLiteral("Stoff0_taus=0"),
            QStringLiteral("Stoff0_kA=50"),
            QStringLiteral("MaschAnz=1"),
            QStringLiteral("Masch0_Anz=1"),
            QStringLiteral("Masch0_Typ=0"),
            QStringLiteral("Masch0_Von=0"),
            QStringLiteral("Masch0_Bis=0"),
            QStringLiteral("Masch0_P=0"),
            QStringLiteral("Masch0_kA=50"),
            QStringLiteral("AnlageAnz=1"),
            QStringLiteral("Anlage0_Von=0"),
            QStringLiteral("Anlage0_Bis=0"),
            QStringLiteral("Anlage0_Cool=0"),
            QStringLiteral("Anlage0_Heat=0"),
    };
    EXPECT_EQ(Zeilen, Soll);

    // Keys that were not written come back as the reader's defaults: tnr "30", tnrh 20, count 1,
    // Anstrom on, no ground contact, factors 1 and 100 for the machine's l.
    tRaum g = gelesen(Zeilen);
    ASSERT_EQ(g.Waende.size(), 1);
    EXPECT_EQ(g.Waende[0].tnr, QStringLiteral("30"));
    EXPECT_NEAR(g.Waende[0].tnrh, 20.0, kGenau);
    EXPECT_EQ(g.Waende[0].Anz, 1);
    EXPECT_TRUE(g.Waende[0].Anstrom);
    EXPECT_FALSE(g.Waende[0].erde);
    EXPECT_NEAR(g.Beleuchtung[0].L, 1.0, kGenau);
    EXPECT_NEAR(g.Beleuchtung[0].Mueh, 1.0, kGenau);
    EXPECT_NEAR(g.Stoffe[0].c, 1.0, kGenau);
    EXPECT_EQ(g.Maschinen[0].l, 100);
    EXPECT_NEAR(g.Maschinen[0].eta, 1.0, kGenau);
    EXPECT_NEAR(g.Maschinen[0].mueh, 1.0, kGenau);
    EXPECT_TRUE(g.Maschinen[0].Text.isEmpty());
    EXPECT_NEAR(g.BetaMin, 0.5, kGenau);
    // Read and written again: the same lines.
    EXPECT_EQ(geschrieben(g), Soll);
}

struct FloatFall
{
    const char *Name;
    // Changes one field of a room with one default record per list.
    std::function<void(tRaum &)> setze;
    QString Schluessel;
    // The line a save is expected to write.
    QString Zeile; // empty: the key is not written
    // Reads the same field from the room loaded back, for comparison with Erwartet.
    std::function<double(const tRaum &)> lies;
    double Erwartet;
};

TEST_F(ProjektdateiTest, FloatsAreWrittenOnlyWhenTheyDifferFromTheirDefault)
{
    // Each default (lighting L 1, machine l 100, tnrh 20, BetaMin 0.5) leaves no line, while a
    // value that differs is written with that key's own decimals, e.g. "0,00" against "17,5".
    const std::vector<FloatFall> Faelle = {
            {"lighting L 0",
             [](tRaum &r) { r.Beleuchtung[0].L = 0.0; },
             QStringLiteral("Bel0_L"),
             QStringLiteral("Bel0_L=0,00"),
             [](const tRaum &r) { return r.Beleuchtung[0].L; },
             0.0},
            {"lighting L 1",
             [](tRaum &r) { r.Beleuchtung[0].L = 1.0; },
             QStringLiteral("Bel0_L"),
             QString(),
             [](const tRaum &r) { return r.Beleuchtung[0].L; },
             1.0},
            {"lighting Mueh 0.8",
             [](tRaum &r) { r.Beleuchtung[0].Mueh = 0.8; },
             QStringLiteral("Bel0_Mueh"),
             QStringLiteral("Bel0_Mueh=0,80"),
             [](const tRaum &r) { return r.Beleuchtung[0].Mueh; },
             0.8},
            {"machine l 75",
             [](tRaum &r) { r.Maschinen[0].l = 75; },
             QStringLiteral("Masch0_L"),
             QStringLiteral("Masch0_L=75,00"),
             [](const tRaum &r) { return double(r.Maschinen[0].l); },
             75.0},
            {"machine l 100",
             [](tRaum &r) { r.Maschinen[0].l = 100; },
             QStringLiteral("Masch0_L"),
             QString(),
             [](const tRaum &r) { return double(r.Maschinen[0].l); },
             100.0},
            {"machine eta 0",
             [](tRaum &r) { r.Maschinen[0].eta = 0.0; },
             QStringLiteral("Masch0_eta"),
             QStringLiteral("Masch0_eta=0,00"),
             [](const tRaum &r) { return r.Maschinen[0].eta; },
             0.0},
            {"material c 0",
             [](tRaum &r) { r.Stoffe[0].c = 0.0; },
             QStringLiteral("Stoff0_c"),
             QStringLiteral("Stoff0_c=0,00"),
             [](const tRaum &r) { return r.Stoffe[0].c; },
             0.0},
            {"material M 360",
             [](tRaum &r) { r.Stoffe[0].M = 360.0; },
             QStringLiteral("Stoff0_M"),
             QStringLiteral("Stoff0_M=360,00"),
             [](const tRaum &r) { return r.Stoffe[0].M; },
             360.0},
            {"tnrh 17.5",
             [](tRaum &r) { r.Waende[0].tnrh = 17.5; },
             QStringLiteral("Wand0_tnrh"),
             QStringLiteral("Wand0_tnrh=17,5"),
             [](const tRaum &r) { return r.Waende[0].tnrh; },
             17.5},
            {"tnrh 20",
             [](tRaum &r) { r.Waende[0].tnrh = 20.0; },
             QStringLiteral("Wand0_tnrh"),
             QString(),
             [](const tRaum &r) { return r.Waende[0].tnrh; },
             20.0},
            {"tnrh 0",
             [](tRaum &r) { r.Waende[0].tnrh = 0.0; },
             QStringLiteral("Wand0_tnrh"),
             QStringLiteral("Wand0_tnrh=0,0"),
             [](const tRaum &r) { return r.Waende[0].tnrh; },
             0.0},
            {"Solltemp 24.5",
             [](tRaum &r) { r.Solltemp = 24.5; },
             QStringLiteral("Solltemp"),
             QStringLiteral("Solltemp=24,5"),
             [](const tRaum &r) { return r.Solltemp; },
             24.5},
            {"BetaMin 0.5",
             [](tRaum &r) { r.BetaMin = 0.5; },
             QStringLiteral("BetaMin"),
             QString(),
             [](const tRaum &r) { return r.BetaMin; },
             0.5},
            {"ARaum = RaumL x RaumB",
             [](tRaum &r) {
                 r.RaumL = 5.25;
                 r.RaumB = 3.15;
                 r.ARaum = r.RaumL * r.RaumB;
             },
             QStringLiteral("ARaum"),
             QString(),
             [](const tRaum &r) { return r.ARaum; },
             5.25 * 3.15},
            {"ARaum 12.3",
             [](tRaum &r) {
                 r.RaumL = 5.25;
                 r.RaumB = 3.15;
                 r.ARaum = 12.3;
             },
             QStringLiteral("ARaum"),
             QStringLiteral("ARaum=12,3"),
             [](const tRaum &r) { return r.ARaum; },
             12.3},
    };
    for (const FloatFall &f : Faelle) {
        SCOPED_TRACE(f.Name);
        tRaum r = raumMitJeEinemEintrag();
        f.setze(r);
        const QStringList Zeilen = geschrieben(r);
        // For cases where the key is not written, zeileMit returns an empty text, which equals the
        // empty Zeile.
        EXPECT_EQ(zeileMit(Zeilen, f.Schluessel), f.Zeile);
        // Absent or written, the value reads back unchanged.
        EXPECT_NEAR(f.lies(gelesen(Zeilen)), f.Erwartet, kGenau);
    }
}

// A south surface of 2 m × 0.3 m.
tWand flaeche(int Typ)
{
    return test::flaeche(Typ, QStringLiteral("S"), 2.0, 0.3, QString());
}

struct WandFall
{
    const char *Name;
    tWand Wand;
    QStringList Zeilen;
};

TEST_F(ProjektdateiTest, SurfaceKeysFollowTheirWritingRules)
{
    // Every optional field set away from its default.
    tWand ir = flaeche(WandIR);
    // A girder with every optional field changed. Only its count survives a save, as the read-back
    // at the end shows.
    ir.tnr = QStringLiteral("g+2");
    ir.tnrh = 15.0;
    ir.Anz = 3;
    ir.Abzug = true;
    ir.Ks = QStringLiteral("AW1");
    ir.FugenL = 4.0;
    ir.Anstrom = false;
    ir.erde = true;
    ir.fenstertyp = QStringLiteral("F1");
    ir.FBS = true;

    tWand at = flaeche(WandAT);
    at.tnr = QStringLiteral("25");
    at.Bauart = 4;
    at.z = 2;
    at.abso = 1;
    at.Anz = 2;
    at.Anstrom = false;
    at.FBS = true;
    at.Ks = QStringLiteral("3,5");

    tWand aw = flaeche(WandAW);
    aw.Bauart = 4;
    aw.erde = true;
    aw.FBS = true;
    aw.Ks = QStringLiteral("AW1");

    tWand da = flaeche(WandDA);
    da.z = -1;
    da.abso = 2;
    da.Ks = QStringLiteral("DA1");

    tWand af = flaeche(WandAF);
    af.Abzug = true;
    af.FugenA = 0.431;
    af.FugenL = 8.0;
    af.FBS = true;
    af.fenstertyp = QStringLiteral("F1");

    tWand fb = flaeche(WandFB);
    fb.FBS = true;
    fb.abso = 2;

    const std::vector<WandFall> Faelle = {
            // The count as the panel takes it and the room's report prints it.
            {"girder keeps four keys and its count",
             ir,
             {QStringLiteral("Wand0_Typ=8"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_Anz=3")}},
            {"outer door: no construction keys, no FBS",
             at,
             {QStringLiteral("Wand0_Typ=2"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_tnr=25"),
              QStringLiteral("Wand0_-=0"),
              QStringLiteral("Wand0_Anz=2"),
              QStringLiteral("Wand0_ks=3,5"),
              QStringLiteral("Wand0_Anstrom=0"),
              QStringLiteral("Wand0_fenstertyp=-")}},
            {"outer wall: Bauart always, z 0 and abso 0 not",
             aw,
             {QStringLiteral("Wand0_Typ=0"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_Bauart=4"),
              QStringLiteral("Wand0_-=0"),
              QStringLiteral("Wand0_ks=AW1"),
              QStringLiteral("Wand0_erde=1"),
              QStringLiteral("Wand0_fenstertyp=-"),
              QStringLiteral("Wand0_FBS=1")}},
            {"roof: z not 0 and abso above 0",
             da,
             {QStringLiteral("Wand0_Typ=6"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_Bauart=1"),
              QStringLiteral("Wand0_z=-1"),
              QStringLiteral("Wand0_abso=2"),
              QStringLiteral("Wand0_-=0"),
              QStringLiteral("Wand0_ks=DA1"),
              QStringLiteral("Wand0_fenstertyp=-")}},
            {"window",
             af,
             {QStringLiteral("Wand0_Typ=1"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_-=1"),
              QStringLiteral("Wand0_ks="),
              QStringLiteral("Wand0_FugenA=0,43"),
              QStringLiteral("Wand0_FugenL=8,00"),
              QStringLiteral("Wand0_fenstertyp=F1"),
              QStringLiteral("Wand0_FBS=1")}},
            {"floor on outdoor air",
             fb,
             {QStringLiteral("Wand0_Typ=7"),
              QStringLiteral("Wand0_HR=S"),
              QStringLiteral("Wand0_Breite=2,00"),
              QStringLiteral("Wand0_Hoehe=0,30"),
              QStringLiteral("Wand0_-=0"),
              QStringLiteral("Wand0_ks="),
              QStringLiteral("Wand0_fenstertyp=-"),
              QStringLiteral("Wand0_FBS=1")}},
    };
    for (const WandFall &f : Faelle) {
        SCOPED_TRACE(f.Name);
        tRaum r;
        r.Waende = {f.Wand};
        QStringList Zeilen = geschrieben(r);
        // A fresh tRaum has no persons, so the surface's keys end where "PersonenAnz=0" begins. If
        // "WandAnz=1" is missing, indexOf gives -1 and Start 0, which the ASSERT catches.
        const qsizetype Start = Zeilen.indexOf(QStringLiteral("WandAnz=1")) + 1;
        const qsizetype Ende = Zeilen.indexOf(QStringLiteral("PersonenAnz=0"));
        ASSERT_GT(Start, 0);
        EXPECT_EQ(Zeilen.mid(Start, Ende - Start), f.Zeilen);
        // What was left out reads back as its default, and the record writes the same again.
        tRaum g = gelesen(Zeilen);
        // The lines of the room read back must equal the first save's, so the defaults of omitted
        // keys reproduce the same lines.
        EXPECT_EQ(geschrieben(g), Zeilen);
    }

    tRaum r;
    r.Waende = {ir};
    // value(0) gives a default tWand if the read produced no surface, so the checks below still
    // run and fail field by field.
    const tWand g = gelesen(geschrieben(r)).Waende.value(0);
    // Every girder field the writer leaves out reads back as its default, so the values set on ir
    // are lost by design.
    EXPECT_EQ(g.tnr, QStringLiteral("30"));
    EXPECT_NEAR(g.tnrh, 20.0, kGenau);
    EXPECT_EQ(g.Anz, 3);
    EXPECT_FALSE(g.Abzug);
    EXPECT_TRUE(g.Ks.isEmpty());
    EXPECT_TRUE(g.Anstrom);
    EXPECT_FALSE(g.erde);
    EXPECT_EQ(g.fenstertyp, QStringLiteral("-"));
    EXPECT_FALSE(g.FBS);
}

// A save never turns a value the check may refuse into another: a number the key's decimals
// cannot hold and that its binding may refuse is written so that it reads back bit for bit,
// and a key the writing rule leaves out is written where the reader's default would stand for
// another value the check asks and may refuse. Ordinary values keep their text, and a value
// no row of its kind asks is left to the rule.
TEST_F(ProjektdateiTest, ASaveKeepsValuesTheCheckMayRefuse)
{
    // Builds a 2 m × 0.3 m surface of the given kind, then applies one change.
    const auto wand = [](int Typ, const std::function<void(tWand &)> &Setzen) {
        tWand w = flaeche(Typ);
        Setzen(w);
        return w;
    };
    const struct
    {
        const char *name;
        tWand wand;
        // The single line expected for the key.
        const char *zeile; // the key's line; nullptr: no line
        const char *schluessel;
    } faelle[] = {
            {"height below the smallest step",
             wand(WandAW, [](tWand &W) { W.Hoehe = 0.0001; }),
             "Wand0_Hoehe=0,0001",
             "Hoehe"},
            {"width below the smallest step",
             wand(WandIW, [](tWand &W) { W.Breite = 0.0001; }),
             "Wand0_Breite=0,0001",
             "Breite"},
            {"winter neighbour temperature of the smallest double",
             wand(WandIW, [](tWand &W) { W.tnrh = 5e-324; }),
             "Wand0_tnrh=5e-324",
             "tnrh"},
            {"negative width",
             wand(WandAW, [](tWand &W) { W.Breite = -0.001; }),
             "Wand0_Breite=-0,001",
             "Breite"},
            {"wall colour none",
             wand(WandAW, [](tWand &W) { W.abso = -1; }),
             "Wand0_abso=-1",
             "abso"},
            {"roof colour beyond its list (a further binding)",
             wand(WandDA, [](tWand &W) { W.abso = -3; }),
             "Wand0_abso=-3",
             "abso"},
            {"girder's count beyond its field",
             wand(WandIR, [](tWand &W) { W.Anz = 5000; }),
             "Wand0_Anz=5000",
             "Anz"},
            {"a width with a third decimal, as read and as the calculation uses it",
             wand(WandAW, [](tWand &W) { W.Breite = 2.345; }),
             "Wand0_Breite=2,345",
             "Breite"},
            {"ordinary: a width with two decimals",
             wand(WandAW, [](tWand &W) { W.Breite = 2.35; }),
             "Wand0_Breite=2,35",
             "Breite"},
            {"ordinary: a girder's count the field takes",
             wand(WandIR, [](tWand &W) { W.Anz = 2; }),
             "Wand0_Anz=2",
             "Anz"},
            {"not asked: an inner wall's colour",
             wand(WandIW, [](tWand &W) { W.abso = -1; }),
             nullptr,
             "abso"},
            {"not asked: a tiny winter temperature of a floor on the ground",
             wand(WandFB,
                  [](tWand &W) {
                      W.erde = true;
                      W.tnrh = 0.0001;
                  }),
             "Wand0_tnrh=0,0001",
             "tnrh"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        tRaum r;
        r.Waende = {f.wand};
        TIniFile2 Ini;
        r.Speichern(Ini, kRaum);
        // The prefix ends in '=', so "Wand0_Anz=" does not also pick up lines of a longer key.
        const QString praefix = QStringLiteral("Wand0_") + QString::fromLatin1(f.schluessel) + u'=';
        const QStringList zeilen = sektion(Ini, kRaum).filter(praefix);
        // Exactly one line with that key and value, or none at all.
        EXPECT_EQ(zeilen, f.zeile ? QStringList{QString::fromUtf8(f.zeile)} : QStringList());
        // Cases without a line, or whose value is not asked by the check, end after the text
        // comparison.
        if (!f.zeile || std::string_view(f.name).starts_with("not asked")) {
            continue;
        }
        tRaum g;
        g.Laden(Ini, kRaum);
        ASSERT_EQ(g.Waende.size(), 1);
        if (!std::string_view(f.name).starts_with("ordinary")) {
            // Equality of the whole room read back is checked only for values the check may
            // refuse; ordinary cases check the written text and the rewrite.
            EXPECT_TRUE(RaumGleich(r, g));
        }
        // Written again, the same lines.
        TIniFile2 Wieder;
        g.Speichern(Wieder, kRaum);
        // Saving the read room again writes the same section, so the kept precision does not drift
        // across saves.
        EXPECT_EQ(sektion(Wieder, kRaum), sektion(Ini, kRaum));
    }

    // A load record's further binding: the flow of outdoor air below its field's step.
    tRaum r;
    tStoff luft;
    luft.Typ = StoffAussenluft;
    luft.M = 0.0001;
    r.Stoffe = {luft};
    TIniFile2 Ini;
    r.Speichern(Ini, kRaum);
    // Four decimals are written where the field's usual two would round 0.0001 to 0.
    EXPECT_EQ(sektion(Ini, kRaum).filter(QStringLiteral("Stoff0_M=")),
              QStringList{QStringLiteral("Stoff0_M=0,0001")});
    tRaum g;
    g.Laden(Ini, kRaum);
    EXPECT_TRUE(RaumGleich(r, g));
}

TEST_F(ProjektdateiTest, ZoneFiveKeysBelongToZoneFiveOnly)
{
    tProjekt p;
    p.Klimazone = 3;
    p.Klimazone5h = 800;
    p.Klimazone5N = false;
    {
        TIniFile2 Ini;
        p.Speichern(Ini);
        const QStringList Zeilen = sektion(Ini, QStringLiteral("Allgemein"));
        // Outside zone 5 the two zone-5 keys are not written, whatever their fields hold.
        EXPECT_TRUE(zeileMit(Zeilen, QStringLiteral("Klimazone5h")).isEmpty());
        EXPECT_TRUE(zeileMit(Zeilen, QStringLiteral("Klimazone5N")).isEmpty());
    }

    p.Klimazone = 5;
    TIniFile2 Ini;
    p.Speichern(Ini);
    const QStringList Zeilen = sektion(Ini, QStringLiteral("Allgemein"));
    // In zone 5 the keys come after "Grundwassertiefe" and before "kWertAnzahl", which ends the
    // section.
    const QStringList Ende = {QStringLiteral("Grundwassertiefe=0"),
                              QStringLiteral("Klimazone5h=800"),
                              QStringLiteral("Klimazone5N=0"),
                              QStringLiteral("kWertAnzahl=0")};
    EXPECT_EQ(Zeilen.mid(Zeilen.size() - 4), Ende);
    tProjekt g;
    ASSERT_TRUE(g.Laden(Ini));
    EXPECT_EQ(g.Klimazone5h, 800);
    EXPECT_FALSE(g.Klimazone5N);

    // Outside zone 5 the keys are not read.
    Ini.WriteInt64(QStringLiteral("Allgemein"), QStringLiteral("Klimazone"), 2);
    ASSERT_TRUE(g.Laden(Ini));
    // g held 800 and false from the read before; the keys are ignored, and the fields take their
    // defaults 0 and true.
    EXPECT_EQ(g.Klimazone5h, 0);
    EXPECT_TRUE(g.Klimazone5N);
}

TEST_F(ProjektdateiTest, MonthOutsideOneToTwelveReadsAsJuly)
{
    const struct
    {
        const char *Text;
        int Monat;
    } Faelle[] = {{"13", 7}, {"0", 7}, {"-3", 7}, {"12", 12}, {"1", 1}, {"9,00", 9}};
    for (const auto &f : Faelle) {
        SCOPED_TRACE(f.Text);
        TIniFile2 Ini;
        Ini.WriteString(QStringLiteral("Allgemein"),
                        QStringLiteral("Monat"),
                        QString::fromLatin1(f.Text));
        tProjekt p;
        p.Monat = 4;
        ASSERT_TRUE(p.Laden(Ini));
        EXPECT_EQ(p.Monat, f.Monat);
    }
    // A text that is no month number ("9,7" included: no whole number) stays as read, for the
    // check to refuse.
    for (const QString &text : {QStringLiteral("Juli"), QStringLiteral("9,7")}) {
        SCOPED_TRACE(text.toStdString());
        TIniFile2 Ini;
        Ini.WriteString(QStringLiteral("Allgemein"), QStringLiteral("Monat"), text);
        tProjekt p;
        ASSERT_TRUE(p.Laden(Ini));
        // kKeineGanzeZahl is the member's value for a text that is no whole number; the text
        // itself is kept for the save.
        EXPECT_EQ(p.Monat, kKeineGanzeZahl);
        TIniFile2 Wieder;
        p.Speichern(Wieder);
        EXPECT_EQ(zeileMit(sektion(Wieder, QStringLiteral("Allgemein")), QStringLiteral("Monat")),
                  QStringLiteral("Monat=") + text);
    }
}

// A surface's kind selects its keys and indexes every table of kinds: a room with a kind
// outside 0..8, or one that is no number, cannot be read whole.
TEST_F(ProjektdateiTest, SurfaceOfUnknownKindRefusesItsRoom)
{
    tRaum r;
    // Three surfaces, so the changed kind is the middle one: Wand1 is the inner wall, stored as
    // Typ 3.
    r.Waende = {flaeche(WandAW), flaeche(WandIW), flaeche(WandIR)};
    const QStringList Zeilen = geschrieben(r);
    for (const char *typ : {"12", "-1", "abc", "", "99999999999"}) {
        SCOPED_TRACE(typ);
        QStringList z = Zeilen;
        // Only the middle surface's kind line changes; the count and every other key stay valid.
        z.replaceInStrings(QStringLiteral("Wand1_Typ=3"),
                           QStringLiteral("Wand1_Typ=") + QString::fromLatin1(typ));
        TIniFile2 Ini;
        for (const QString &zeile : std::as_const(z)) {
            const qsizetype i = zeile.indexOf(u'=');
            Ini.WriteString(kRaum, zeile.left(i), zeile.mid(i + 1));
        }
        tRaum g;
        QString fehler;
        EXPECT_FALSE(g.Laden(Ini, kRaum, &fehler));
        // The message names the section, the key line as read and the allowed range.
        EXPECT_EQ(fehler,
                  QStringLiteral("Abschnitt [R]: Wand1_Typ=") + QString::fromLatin1(typ)
                          + QStringLiteral(" ist keine Flächenart (0..8)"));
    }

    // Writing refuses such a room before anything reaches the store.
    tRaum falsch;
    // Kind 9 lies just beyond the range 0..8.
    falsch.Waende = {flaeche(WandAW), flaeche(9)};
    TIniFile2 Ini;
    EXPECT_THROW(falsch.Speichern(Ini, kRaum), RangeError);
    // The throw comes before any key is written, so no partial section is left in the store.
    EXPECT_TRUE(Ini.IsEmpty());
}

// A read that stops part-way by a throw (here a log line of the time ranges' read throws)
// leaves the project it was to replace as it was: its head, its floors and its window types,
// never a mix of both files.
TEST_F(ProjektdateiTest, AReadThatStopsPartWayLeavesTheProjectAsItWas)
{
    tProjekt p;
    p.pb1 = QStringLiteral("alt");
    p.Fenster = {tFenster{}};
    p.EtageAnfuegen(QStringLiteral("EG"));

    // A minimal file: head text "neu", a tree of one floor and one room, one time range whose
    // start does not fit 32 bits, and no window types.
    const QStringList zeilen = {QStringLiteral("[AllgemeinD]"),
                                QStringLiteral("pb1=neu"),
                                QStringLiteral("[List]"),
                                QStringLiteral("Count=2"),
                                QStringLiteral("[0]"),
                                QStringLiteral("Level=0"),
                                QStringLiteral("[1]"),
                                QStringLiteral("Level=1"),
                                QStringLiteral("[p_List]"),
                                QStringLiteral("Count=1"),
                                QStringLiteral("[p_0]"),
                                QStringLiteral("uhrvon=99999999999"),
                                QStringLiteral("[Fenster]"),
                                QStringLiteral("Anzahl=0")};
    TIniFile2 Ini;
    QString sektion;
    for (const QString &z : zeilen) {
        if (z.startsWith(u'[')) {
            sektion = z.mid(1, z.size() - 2);
        } else {
            Ini.WriteString(sektion, z.section(u'=', 0, 0), z.section(u'=', 1));
        }
    }
    // A sink that throws on the first log line containing "exchangeinteger", so the read stops in
    // the middle of the time ranges, after the head and tree have been read.
    struct Werfend : DebugSink
    {
        void write(const QString &Zeile) override
        {
            if (Zeile.contains(QStringLiteral("exchangeinteger"))) {
                throw std::runtime_error("beim Lesen");
            }
        }
    } werfend;
    // The debug sink is program-wide, so it is set back to the fixture's sink right after the
    // expected throw; later log lines would otherwise go to the throwing sink.
    setDebugSink(&werfend);
    EXPECT_THROW(ProjektdateiLaden(Ini, p), std::runtime_error);
    setDebugSink(&debug);
    EXPECT_EQ(p.pb1, QStringLiteral("alt"));
    EXPECT_EQ(p.Fenster.size(), 1);
    ASSERT_EQ(p.Gebaeude.Etagen.size(), 1u);
    EXPECT_EQ(p.Gebaeude.Etagen[0]->Etage, QStringLiteral("EG"));

    // Read whole, the file's project replaces it.
    ASSERT_TRUE(ProjektdateiLaden(Ini, p));
    EXPECT_EQ(p.pb1, QStringLiteral("neu"));
    // "Anzahl=0" replaces the old window type with an empty list.
    EXPECT_TRUE(p.Fenster.isEmpty());
    ASSERT_EQ(p.Gebaeude.Etagen.size(), 1u);
    ASSERT_EQ(p.Gebaeude.Etagen[0]->Raeume.size(), 1u);
    ASSERT_EQ(p.Gebaeude.Zeitraeume.size(), 1u);
}

// A stored text that is no number is never read as 0, a default or its leading digits: the
// member holds the value that stands for one, the record keeps the text, and a save writes it
// back as it was read. Keys no table declares are passed over.
TEST_F(ProjektdateiTest, TextsThatAreNoNumberAreKeptAndUnknownKeysIgnored)
{
    TIniFile2 Ini;
    const auto setze = [&Ini](const QString &Sektion, const QString &Schluessel, const char *Wert) {
        Ini.WriteString(Sektion, Schluessel, QString::fromUtf8(Wert));
    };
    setze(kRaum, QStringLiteral("Titel"), "Büro");
    // A key that no table declares; it is read past and not written back.
    setze(kRaum, QStringLiteral("Unbekannt"), "1");
    setze(kRaum, QStringLiteral("Anzahl"), "zwei");
    setze(kRaum, QStringLiteral("Typ"), "99999999999");
    setze(kRaum, QStringLiteral("Solltemp"), "warm");
    // A number followed by a unit is no number as a whole; its leading digits are not taken.
    setze(kRaum, QStringLiteral("RaumH"), "2,75 m");
    setze(kRaum, QStringLiteral("WandAnz"), "1");
    setze(kRaum, QStringLiteral("Wand0_Typ"), "0");
    // An empty value is kept as a text, not read as 0.
    setze(kRaum, QStringLiteral("Wand0_Breite"), "");
    setze(kRaum, QStringLiteral("BeleuchtungAnz"), "1");
    setze(kRaum, QStringLiteral("Bel0_P"), "100");
    // Not a key of the lighting record, so it is passed over like "Unbekannt".
    setze(kRaum, QStringLiteral("Bel0_Farbe"), "rot");
    setze(kRaum, QStringLiteral("MaschAnz"), "1");
    setze(kRaum, QStringLiteral("Masch0_L"), "viel");
    setze(QStringLiteral("Allgemein"), QStringLiteral("tNormA"), "kalt");
    setze(QStringLiteral("p_0"), QStringLiteral("uhrvon"), "acht");

    tRaum r;
    ASSERT_TRUE(r.Laden(Ini, kRaum));
    EXPECT_EQ(r.Titel, QStringLiteral("Büro"));
    EXPECT_EQ(r.Anzahl, kKeineGanzeZahl);
    EXPECT_EQ(r.Typ, kKeineGanzeZahl); // beyond 32 bits
    EXPECT_TRUE(IstKeineZahl(r.Solltemp));
    EXPECT_TRUE(IstKeineZahl(r.RaumH));
    ASSERT_EQ(r.Waende.size(), 1);
    EXPECT_TRUE(IstKeineZahl(r.Waende[0].Breite));
    ASSERT_EQ(r.Beleuchtung.size(), 1);
    // The valid neighbour in the same record is read normally.
    EXPECT_EQ(r.Beleuchtung[0].P, 100);
    ASSERT_EQ(r.Maschinen.size(), 1);
    EXPECT_EQ(r.Maschinen[0].l, kKeineGanzeZahl);
    const QStringList zeilen = geschrieben(r);
    for (const char *z : {"Anzahl=zwei",
                          "Typ=99999999999",
                          "Solltemp=warm",
                          "RaumH=2,75 m",
                          "Wand0_Breite=",
                          "Masch0_L=viel"}) {
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(z))) << z;
    }
    // An unknown key is neither kept nor written back.
    EXPECT_TRUE(zeilen.filter(QStringLiteral("Unbekannt")).isEmpty());
    // A copy keeps the texts; a value taken into the member drops its text.
    tRaum kopie;
    // The copy takes the kept texts too, so it compares equal to the room it came from.
    r.KopiereNach(kopie);
    EXPECT_TRUE(RaumGleich(kopie, r));
    // Assigning the member drops the kept text, so the copy now differs and writes the number in
    // the field's own form.
    kopie.RaumH = 2.75;
    EXPECT_FALSE(RaumGleich(kopie, r));
    EXPECT_TRUE(geschrieben(kopie).contains(QStringLiteral("RaumH=2,75")));

    tProjekt p;
    ASSERT_TRUE(p.Laden(Ini));
    EXPECT_EQ(p.tNormA, kKeineGanzeZahl);
    ZeitraumEintrag z;
    ZeitraumAustausch(Ini, QStringLiteral("p_0"), true, z);
    // A time range's hour that is no number reads as -1; the absent end hour reads as its default
    // 24.
    EXPECT_EQ(z.uhrvon, -1);
    EXPECT_EQ(z.uhrbis, 24);
}

// A count names exactly the records the file holds: one that holds no number, is negative,
// names records the file lacks (an absurd 10^9 among them) or fewer than it holds refuses its
// list, read in time linear in the file (BM_ProjektdateiMitAbsurdenZahlen); records are named
// in any case, beside keys of many other numbered words.
TEST_F(ProjektdateiTest, ACountNamesExactlyTheRecordsOfTheFile)
{
    // Writes the given lines plus 36 keys of other numbered words (A0_x to L2_x) into one section.
    // It returns whether the room was read and how many surfaces it has.
    const auto raum = [](const QStringList &Zeilen) {
        TIniFile2 Ini;
        for (const QString &z : Zeilen) {
            const qsizetype i = z.indexOf(u'=');
            Ini.WriteString(kRaum, z.left(i), z.mid(i + 1));
        }
        for (char wort = 'A'; wort <= 'L'; ++wort) {
            for (int i = 0; i < 3; ++i) {
                Ini.WriteString(kRaum,
                                QString(QChar(wort)) + QString::number(i) + QStringLiteral("_x"),
                                QStringLiteral("1"));
            }
        }
        tRaum r;
        const bool gelesen = r.Laden(Ini, kRaum);
        return std::make_pair(gelesen, int(r.Waende.size()));
    };
    // The keys are spelled in three different letter cases, and all three count as surfaces: keys
    // are matched without regard to case.
    const QStringList drei = {QStringLiteral("WAND0_TYP=1"),
                              QStringLiteral("wand1_typ=2"),
                              QStringLiteral("Wand2_Typ=3")};
    EXPECT_EQ(raum(QStringList{QStringLiteral("WandAnz=3")} + drei), std::make_pair(true, 3));
    // Counts one too few or too many, absurdly large, negative, not a number or empty are each
    // refused.
    for (const char *anzahl : {"2", "4", "1000000000", "-3", "viele", ""}) {
        SCOPED_TRACE(anzahl);
        EXPECT_FALSE(
                raum(QStringList{QStringLiteral("WandAnz=") + QString::fromLatin1(anzahl)} + drei)
                        .first);
    }
    // A record missing between others, or records without a count.
    EXPECT_FALSE(raum({QStringLiteral("WandAnz=3"),
                       QStringLiteral("Wand0_Typ=1"),
                       QStringLiteral("Wand2_Typ=1"),
                       QStringLiteral("Wand3_Typ=1")})
                         .first);
    // Records with no count line at all are refused as well.
    EXPECT_FALSE(raum(drei).first);

    // The catalogue and an entry's layers alike; a refused catalogue leaves the head as it was.
    const auto katalog = [](const char *Anzahl, const char *Schichten) {
        TIniFile2 Ini;
        Ini.WriteString(QStringLiteral("Allgemein"),
                        QStringLiteral("kWertAnzahl"),
                        QString::fromLatin1(Anzahl));
        Ini.WriteString(QStringLiteral("AllgemeinD"), QStringLiteral("pb1"), QStringLiteral("neu"));
        Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("0_Titel"), QStringLiteral("AW"));
        Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_Titel"), QStringLiteral("S"));
        Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_Typ"), QStringLiteral("1"));
        Ini.WriteString(QStringLiteral("kWert"),
                        QStringLiteral("1_Anz"),
                        QString::fromLatin1(Schichten));
        Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_0_Titel"), QStringLiteral("B"));
        Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_1_Titel"), QStringLiteral("P"));
        tProjekt p;
        p.pb1 = QStringLiteral("alt");
        const bool gelesen = p.Laden(Ini);
        // The head's text changes only together with a successful read, never on its own.
        EXPECT_EQ(p.pb1, gelesen ? QStringLiteral("neu") : QStringLiteral("alt"));
        return gelesen ? int(p.KWerte.size() * 10 + p.KWerte[1].Wandteile.size()) : -1;
    };
    EXPECT_EQ(katalog("2", "2"), 22);
    EXPECT_EQ(katalog("1000000000", "2"), -1);
    EXPECT_EQ(katalog("1", "2"), -1);
    EXPECT_EQ(katalog("2", "1000000000"), -1);
    EXPECT_EQ(katalog("2", "3"), -1);
    EXPECT_EQ(katalog("2", "1"), -1);
}

TEST_F(ProjektdateiTest, DamagedFileIsRefusedAndLeftUntouched)
{
    const QString Name = QStringLiteral("kaputt.frg");
    {
        // Writes a small packed project; its size must exceed 40 bytes so the two changed bytes
        // are both inside the file.
        Projektdatei d;
        d.Projekt.pb1 = QStringLiteral("Beispiele aus VDI 2078 und DIN 4701");
        d.Projekt.KWerte = {tKwert{}, tKwert{}};
        TIniFile2 Ini(pfad(Name));
        Ini.setPacked(true);
        speichere(Ini, d);
        ASSERT_TRUE(Ini.Close());
    }
    QByteArray Bytes = liesDatei(Name);
    ASSERT_GT(Bytes.size(), 40);
    // XOR with a nonzero mask always changes the byte: one in the middle of the packed data and
    // one near its end.
    Bytes[Bytes.size() / 2] = char(Bytes[Bytes.size() / 2] ^ 0x5a);
    Bytes[Bytes.size() - 3] = char(Bytes[Bytes.size() - 3] ^ 0x33);
    schreibeDatei(Name, Bytes);

    TIniFile2 Ini(pfad(Name));
    // A packed file that cannot be unpacked is reported as such when the store is opened.
    ASSERT_EQ(Ini.loadStatus(), IniLoadStatus::UnpackFailed);
    tProjekt p;
    p.pb1 = QStringLiteral("im Speicher");
    p.Monat = 3;
    // The read of an unreadable store is refused, and the project in memory keeps its values.
    EXPECT_FALSE(p.Laden(Ini));
    EXPECT_EQ(p.pb1, QStringLiteral("im Speicher"));
    EXPECT_EQ(p.Monat, 3);

    // The same store never saves over the file it could not read.
    p.Speichern(Ini);
    // Close refuses to write a store whose file failed to unpack, and the damaged bytes on disk
    // stay exactly as they were.
    EXPECT_FALSE(Ini.Close());
    EXPECT_TRUE(liesDatei(Name) == Bytes);
}

TEST_F(ProjektdateiTest, UValueCatalogueWritesLayersOnlyForLayeredEntries)
{
    tKwert Schicht;
    Schicht.Titel = QStringLiteral("AW1");
    Schicht.Text = QStringLiteral("Außenwand");
    Schicht.k = 0.98;
    Schicht.Typ = 1;
    tKwertwandteil t;
    t.Titel = QStringLiteral("Ziegel");
    t.s = 0.365;
    t.lambda = 0.45;
    Schicht.Wandteile = {t};

    tKwert Direkt;
    Direkt.Titel = QStringLiteral("IW1");
    Direkt.k = 2.39;
    Direkt.Ri = 0.0;
    Direkt.Ra = 0.13;
    Direkt.Wandteile = {t}; // not layered: the layers stay in memory only

    tProjekt p;
    p.KWerte = {Schicht, Direkt};
    TIniFile2 Ini;
    p.Speichern(Ini);
    // The layered entry writes Anz, Typ and its layers and no Ri or Ra. The direct entry writes Ri
    // and Ra with three decimals and no layers. k keeps two decimals and a layer's s and lambda
    // three.
    const QStringList Soll = {
            QStringLiteral("0_k=0,98"),
            QStringLiteral("0_Titel=AW1"),
            QStringLiteral("0_Text=Außenwand"),
            QStringLiteral("0_Anz=1"),
            QStringLiteral("0_Typ=1"),
            QStringLiteral("0_0_Titel=Ziegel"),
            QStringLiteral("0_0_s=0,365"),
            QStringLiteral("0_0_lambda=0,450"),
            QStringLiteral("1_k=2,39"),
            QStringLiteral("1_Titel=IW1"),
            QStringLiteral("1_Text="),
            QStringLiteral("1_Ri=0,000"),
            QStringLiteral("1_Ra=0,130"),
    };
    EXPECT_EQ(sektion(Ini, QStringLiteral("kWert")), Soll);
    // The catalogue's count is stored in [Allgemein], not in [kWert].
    EXPECT_EQ(zeileMit(sektion(Ini, QStringLiteral("Allgemein")), QStringLiteral("kWertAnzahl")),
              QStringLiteral("kWertAnzahl=2"));

    tProjekt g;
    ASSERT_TRUE(g.Laden(Ini));
    ASSERT_EQ(g.KWerte.size(), 2);
    ASSERT_EQ(g.KWerte[0].Wandteile.size(), 1);
    EXPECT_NEAR(g.KWerte[0].Wandteile[0].lambda, 0.45, kGenau);
    // Ri was not written for the layered entry, so it reads as the reader's default 0.13; the
    // direct entry's written 0 is kept.
    EXPECT_NEAR(g.KWerte[0].Ri, 0.13, kGenau);
    EXPECT_TRUE(g.KWerte[1].Wandteile.isEmpty());
    EXPECT_NEAR(g.KWerte[1].Ri, 0.0, kGenau);

    // Layer keys of an entry without "Typ" 1 would be dropped unread: the catalogue cannot be
    // read whole, and the head stays as it was.
    Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_Anz"), QStringLiteral("1"));
    Ini.WriteString(QStringLiteral("kWert"), QStringLiteral("1_0_Titel"), QStringLiteral("x"));
    QString fehler;
    EXPECT_FALSE(g.Laden(Ini, &fehler));
    // The message names the section and the entry number.
    EXPECT_EQ(fehler,
              QStringLiteral("Abschnitt [kWert]: Eintrag 1 hält Schichten, ist aber nicht aus "
                             "Schichten"));
    // On refusal the catalogue read before stays, including the direct entry without layers.
    ASSERT_EQ(g.KWerte.size(), 2);
    EXPECT_TRUE(g.KWerte[1].Wandteile.isEmpty());
}

TEST_F(ProjektdateiTest, WindowTypesAndTimeRangesExchangeTheirKeysInOrder)
{
    tFenster f;
    f.titel = QStringLiteral("F1");
    f.Breite = 1.2;
    f.Hoehe = 1.5;
    f.b = 0.9;
    f.gV = 0.65;
    f.fugenLaenge = 5.4;
    f.fugendurch = 0.215;
    f.bBauart = 4;
    f.SZinnen = 50;
    f.bSzbauart = QStringLiteral("3,11");
    f.kwerts = QStringLiteral("IW1");
    f.ff = 0.1;
    tFenster Standard;
    TIniFile2 Ini;
    // A save writes the count into [Fenster] and each type into its own numbered section
    // Fenster_<i>.
    FensterSpeichern(Ini, {f, Standard});
    EXPECT_EQ(sektion(Ini, QStringLiteral("Fenster")), QStringList{QStringLiteral("Anzahl=2")});
    const QStringList Soll0 = {
            QStringLiteral("titel=F1"),
            QStringLiteral("Breite=1,20"),
            QStringLiteral("Hoehe=1,50"),
            QStringLiteral("b=0,90"),
            QStringLiteral("gV=0,65"),
            QStringLiteral("fugenLaenge=5,40"),
            QStringLiteral("fugendurch=0,215"),
            QStringLiteral("bBauart=4"),
            QStringLiteral("gVBauart=0"),
            QStringLiteral("gVabzug=0"),
            QStringLiteral("szabwatt=0"),
            QStringLiteral("SZinnen=50"),
            QStringLiteral("bSzbauart=3,11"),
            QStringLiteral("kwerts=IW1"),
            QStringLiteral("ff=0,10"),
    };
    EXPECT_EQ(sektion(Ini, QStringLiteral("Fenster_0")), Soll0);
    // A default window type writes only its title, whole-number keys and texts; its floats at
    // their defaults leave no line.
    const QStringList Soll1 = {
            QStringLiteral("titel=-"),
            QStringLiteral("bBauart=0"),
            QStringLiteral("gVBauart=0"),
            QStringLiteral("gVabzug=0"),
            QStringLiteral("szabwatt=0"),
            QStringLiteral("SZinnen=0"),
            QStringLiteral("bSzbauart="),
            QStringLiteral("kwerts=2"),
    };
    EXPECT_EQ(sektion(Ini, QStringLiteral("Fenster_1")), Soll1);
    QList<tFenster> g;
    ASSERT_TRUE(FensterLaden(Ini, g));
    ASSERT_EQ(g.size(), 2);
    EXPECT_NEAR(g[0].fugendurch, 0.215, kGenau);
    EXPECT_NEAR(g[0].fugenLaenge, 5.4, kGenau);
    EXPECT_EQ(g[0].bSzbauart, QStringLiteral("3,11"));
    EXPECT_NEAR(g[1].gV, 1.0, kGenau);
    EXPECT_NEAR(g[1].fugendurch, 0.431, kGenau);

    // Every field of the list, each away from its default, comes back from the file.
    const tFenster alle = test::jedesFensterfeldGesetzt();
    TIniFile2 Alle;
    FensterSpeichern(Alle, {alle});
    QList<tFenster> zurueck;
    ASSERT_TRUE(FensterLaden(Alle, zurueck));
    ASSERT_EQ(zurueck.size(), 1);
    // Felder<tFenster>() is the window record's field table; each entry's Glied is a variant of
    // member pointers, and visit compares that one member of the original and the copy read back.
    for (const Satzfeld<tFenster> &feld : Felder<tFenster>()) {
        SCOPED_TRACE(feld.Schluessel.toStdString());
        std::visit(
                [&alle, &zurueck](auto Glied) {
                    if constexpr (std::is_same_v<decltype(alle.*Glied), double &>) {
                        EXPECT_NEAR(zurueck[0].*Glied, alle.*Glied, kGenau);
                    } else {
                        EXPECT_EQ(zurueck[0].*Glied, alle.*Glied);
                    }
                },
                feld.Glied);
    }

    ZeitraumEintrag Stunden{0, 8, 17};
    ZeitraumEintrag Andere{1, 3, 4};
    // With false the records are written into p_0 and p_1 of the same store that holds the window
    // types.
    ZeitraumAustausch(Ini, QStringLiteral("p_0"), false, Stunden);
    ZeitraumAustausch(Ini, QStringLiteral("p_1"), false, Andere);
    const QStringList SollP1 = {QStringLiteral("Typ=1"),
                                QStringLiteral("uhrvon=3"),
                                QStringLiteral("uhrbis=4")};
    EXPECT_EQ(sektion(Ini, QStringLiteral("p_1")), SollP1);
    ZeitraumEintrag z{0, 5, 6};
    // A record of kind 0 takes the stored hours in place of its own.
    ZeitraumAustausch(Ini, QStringLiteral("p_0"), true, z);
    EXPECT_EQ(z.uhrvon, 8);
    EXPECT_EQ(z.uhrbis, 17);
    // Another kind carries no hours: the record keeps its own.
    z = ZeitraumEintrag{0, 5, 6};
    ZeitraumAustausch(Ini, QStringLiteral("p_1"), true, z);
    EXPECT_EQ(z.Typ, 1);
    EXPECT_EQ(z.uhrvon, 5);
    EXPECT_EQ(z.uhrbis, 6);

    tEtage e;
    e.Etage = QStringLiteral("EG");
    // A floor with height 0 writes only its name.
    e.Speichern(Ini, QStringLiteral("0"));
    EXPECT_EQ(sektion(Ini, QStringLiteral("0")), QStringList{QStringLiteral("Etage=EG")});
    e.Raumhoehe = 2.75;
    // Writing the same section again replaces its keys, so the height line is added and the name
    // is not doubled.
    e.Speichern(Ini, QStringLiteral("0"));
    const QStringList SollEtage = {QStringLiteral("Etage=EG"), QStringLiteral("Raumhoehe=2,75")};
    EXPECT_EQ(sektion(Ini, QStringLiteral("0")), SollEtage);
}

// A save writes each key of a section once (the store keeps a section written in one run as
// bytes and looks no key up): the example project with a room of two records in every list and
// a surface of every kind, and a layered U-value entry.
TEST_F(ProjektdateiTest, ASaveWritesEachKeyOfASectionOnce)
{
    schreibeDatei(QStringLiteral("beispiel.frg"), beispiel());
    Projektdatei d;
    {
        TIniFile2 Ini(pfad(QStringLiteral("beispiel.frg")));
        ASSERT_TRUE(lade(Ini, d));
    }
    ASSERT_FALSE(d.Projekt.Gebaeude.Etagen.empty());
    // RaumAnfuegen appends an empty room to the first floor; Aendern gives it for writing so it
    // can be filled below.
    tRaum &r = d.Projekt.RaumAnfuegen(*d.Projekt.Gebaeude.Etagen.front(), QStringLiteral("Voll"))
                       .Aendern();
    r = raumMitJeEinemEintrag();
    r.Waende.clear();
    // Two surfaces of every kind 0..WandTypAnzahl-1, so each kind's keys appear under two indexes
    // in the same section.
    for (int typ = 0; typ < WandTypAnzahl; ++typ) {
        r.Waende << flaeche(typ) << flaeche(typ);
    }
    r.Personen << tPerson{};
    r.Beleuchtung << tBeleuchtung{};
    r.Stoffe << tStoff{};
    r.Maschinen << tMaschine{};
    r.Anlagen << tAnlage{};
    tKwert Schicht;
    Schicht.Titel = QStringLiteral("AW9");
    Schicht.Typ = 1;
    Schicht.Wandteile = {tKwertwandteil{}, tKwertwandteil{}};
    // A layered entry with two layers adds layer keys to [kWert].
    d.Projekt.KWerte.append(Schicht);

    TIniFile2 Ini;
    speichere(Ini, d);
    QString abschnitt;
    QSet<QString> schluessel;
    qsizetype zeilen = 0;
    for (const QString &z : Ini.Lines()) {
        if (z.startsWith(u'[')) {
            abschnitt = z;
            schluessel.clear();
            continue;
        }
        if (z.isEmpty()) {
            continue;
        }
        ++zeilen;
        // Keys are compared upper-cased, because the store matches keys without regard to case, as
        // ACountNamesExactlyTheRecordsOfTheFile shows.
        const QString k = ansiUpper(z.left(z.indexOf(u'=')));
        EXPECT_FALSE(schluessel.contains(k)) << abschnitt.toStdString() << " " << k.toStdString();
        schluessel.insert(k);
    }
    // More than 500 key lines confirm the whole project was written and checked, not just a few
    // sections.
    EXPECT_GT(zeilen, 500);
    // Discard drops the store's content without writing anything.
    Ini.Discard();
}

} // namespace
} // namespace frigano

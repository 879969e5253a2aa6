#include "projektbaum.h"

#include "etage.h"
#include "konstanten.h"
#include "projekt.h"
#include "projektraum.h"
#include "raum.h"

#include "base/inifile2.h"
#include "base/inizeilen.h"
#include "base/proginfo.h"
#include "base/standkette.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <utility>

namespace frigano {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
// A key of each section that a save always writes.
const std::pair<QString, QString> kImmerGeschrieben[] = {
        {QStringLiteral("Allgemein"), QStringLiteral("kWertAnzahl")},
        {QStringLiteral("AllgemeinD"), QStringLiteral("pnr")},
        {QStringLiteral("List"), QStringLiteral("Count")},
        {QStringLiteral("p_List"), QStringLiteral("Count")},
        {QStringLiteral("Fenster"), QStringLiteral("Anzahl")},
};

const QString kEtage = QStringLiteral("Etage");
const QString kZeitraeume = QStringLiteral("p");

// Whether a room's section holds its keys or, for the project's digest, is left out of the
// store and its row's number and digest go into a chain of their own (Baum).
enum class Raumzeilen { Schluessel, Stand };

// A room's row in the project's digest: its number and the digest of its section.
void raumStandAufnehmen(StandKette &Baum, qint64 Zeile, Projektraum &Raum)
{
    char eintrag[sizeof(qint64) + StandKette::kBytes] = {};
    std::memcpy(eintrag, &Zeile, sizeof Zeile);
    const QByteArray &stand = RaumStand(Raum);
    std::memcpy(eintrag + sizeof Zeile,
                stand.constData(),
                size_t(std::min<qsizetype>(stand.size(), sizeof eintrag - sizeof Zeile)));
    Baum.aufnehmen(QByteArrayView(eintrag, sizeof eintrag));
}

void raumSchreiben(TIniFile2 &Ini, const QString &Sektion, Projektraum &Raum)
{
    const QByteArray alt = Raum.Stand();
    Raum.FuerErgebnisse().Speichern(Ini, Sektion);
    // The digest of the lines just written ("Level" and the room's keys). An unchanged one
    // keeps its block: a new one among the save's passing memory would hold its page.
    if (const QByteArray neu = Ini.SectionDigest(Sektion); !neu.isEmpty()) {
        Raum.SetStand(neu == alt ? alt : neu);
    }
}

void etagenSchreiben(TIniFile2 &Ini, tProjekt &Projekt, Raumzeilen Art, StandKette *Baum)
{
    IniZeilen zeilen(Ini, QString());
    qint64 n = 0;
    for (const auto &e : Projekt.Gebaeude.Etagen) {
        n += 1 + qint64(e->Raeume.size());
    }
    zeilen.AnzahlSchreiben(n);
    qint64 i = 0;
    for (const auto &e : Projekt.Gebaeude.Etagen) {
        e->Speichern(Ini, zeilen.ZeileSchreiben(i++, 0));
        for (const auto &r : e->Raeume) {
            if (Art == Raumzeilen::Stand) {
                raumStandAufnehmen(*Baum, i++, *r);
            } else {
                raumSchreiben(Ini, zeilen.ZeileSchreiben(i++, 1), *r);
            }
        }
    }
}

void zeitraeumeSchreiben(TIniFile2 &Ini, tProjekt &Projekt)
{
    IniZeilen zeilen(Ini, kZeitraeume);
    const auto &liste = Projekt.Gebaeude.Zeitraeume;
    zeilen.AnzahlSchreiben(qint64(liste.size()));
    for (size_t i = 0; i < liste.size(); ++i) {
        ZeitraumAustausch(Ini, zeilen.ZeileSchreiben(qint64(i)), false, *liste[i]);
    }
}

void dateiSchreiben(TIniFile2 &Ini,
                    const Projektkopf &Kopf,
                    tProjekt &Projekt,
                    qint64 Treenode,
                    Raumzeilen Art,
                    StandKette *Baum = nullptr,
                    FensterImStand Fenster = FensterImStand::Mit)
{
    const TProgInfo &info = progInfo();
    Ini.WriteString(QStringLiteral("Info"), QStringLiteral("Prog"), info.Titel);
    Ini.WriteString(QStringLiteral("Info"), QStringLiteral("www"), info.WWW);
    Ini.WriteInt64(kAllgemein, QStringLiteral("Version"), 1);
    Ini.WriteInt64(kAllgemein, QStringLiteral("Treenode"), Treenode);
    Kopf.Speichern(Ini);
    etagenSchreiben(Ini, Projekt, Art, Baum);
    zeitraeumeSchreiben(Ini, Projekt);
    if (Fenster == FensterImStand::Mit) {
        FensterSpeichern(Ini, Kopf.Fenster);
    }
}

// The digest of lines as ProjektStandAus takes them, one line after the other.
class Projektstandkette
{
public:
    void aufnehmen(QStringView Zeile)
    {
        if (Zeile.startsWith(u'[')) {
            m_inAllgemein = Zeile == u"[Allgemein]";
        } else if (m_inAllgemein && !m_treenodeGesehen && Zeile.startsWith(u"Treenode=")) {
            m_treenodeGesehen = true;
            m_kette.aufnehmen(QStringView(u"Treenode="));
            return;
        }
        m_kette.aufnehmen(Zeile);
    }
    QByteArray stand() const { return m_kette.stand(); }

private:
    StandKette m_kette;
    bool m_inAllgemein = false;
    bool m_treenodeGesehen = false;
};

} // namespace

const QByteArray &RaumStand(Projektraum &Raum)
{
    if (Raum.Stand().isEmpty()) {
        // The section as the tree's save writes it: "Level", then the room's keys.
        TIniFile2 Ini;
        Ini.setKeysOnce(true);
        const QString sektion = QStringLiteral("R");
        Ini.WriteInt64(sektion, QStringLiteral("Level"), 1);
        // Writing leaves the room as it is.
        Raum.FuerErgebnisse().Speichern(Ini, sektion);
        Raum.SetStand(Ini.SectionDigest(sektion));
        Ini.Discard();
    }
    return Raum.Stand();
}

bool EtagenLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler)
{
    auto &etagen = Projekt.Gebaeude.Etagen;
    etagen.clear();
    IniZeilen zeilen(Ini, QString());
    QString grund;
    const auto abgelehnt = [&] {
        if (Fehler) {
            *Fehler = grund;
        }
        return false;
    };
    qint64 n = 0;
    if (!zeilen.AnzahlGanzLesen(n, &grund)) {
        return abgelehnt();
    }
    // Levels open above the next row: a room follows a floor, and no row lies below a room
    // (the project holds floors and their rooms only).
    qint64 tiefe = 0;
    for (qint64 i = 0; i < n; ++i) {
        const QString s = zeilen.Sektion(i);
        qint64 level = 0;
        if (!zeilen.LevelLesen(s, tiefe, level, &grund)) {
            return abgelehnt();
        }
        // A row whose level names another kind than its keys (a room's keys under level 0,
        // a floor's name under level 1) would lose them.
        bool etagenname = false;
        Ini.ReadView(s, kEtage, etagenname);
        if (level == 0) {
            bool raumschluessel = false;
            Ini.SectionKeyViews(s, [&raumschluessel](QStringView Schluessel) {
                raumschluessel = raumschluessel
                                 || !(Schluessel.compare(u"Level=", Qt::CaseInsensitive) == 0
                                      || Schluessel.compare(u"Etage=", Qt::CaseInsensitive) == 0
                                      || Schluessel.compare(u"Raumhoehe=", Qt::CaseInsensitive)
                                                 == 0);
            });
            if (raumschluessel) {
                grund = QStringLiteral("Abschnitt [%1]: Level 0 mit den Schlüsseln eines Raums")
                                .arg(s);
                return abgelehnt();
            }
            etagen.emplace_back(std::make_unique<tEtage>())->Laden(Ini, s);
            tiefe = 1;
        } else if (level == 1 && etagenname) {
            grund = QStringLiteral("Abschnitt [%1]: Level 1 mit dem Namen einer Etage").arg(s);
            return abgelehnt();
        } else if (level == 1) {
            Projektraum &raum = Projekt.RaumAnfuegen(*etagen.back(), QString());
            tRaum &r = raum.Aendern();
            if (!r.Laden(Ini, s, &grund)) {
                return abgelehnt();
            }
            r.Etage = etagen.back().get();
            // The digest of the section as read: the lines a save writes for an unchanged room
            // of a file this program wrote.
            raum.SetStand(Ini.SectionDigest(s));
            tiefe = 2;
        } else {
            grund = QStringLiteral("Abschnitt [%1]: Level %2 unter einem Raum").arg(s).arg(level);
            return abgelehnt();
        }
    }
    return true;
}

bool ZeitraeumeLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler)
{
    auto &liste = Projekt.Gebaeude.Zeitraeume;
    liste.clear();
    IniZeilen zeilen(Ini, kZeitraeume);
    qint64 n = 0;
    if (!zeilen.AnzahlGanzLesen(n, Fehler)) {
        return false;
    }
    for (qint64 i = 0; i < n; ++i) {
        ZeitraumEintrag z;
        ZeitraumAustausch(Ini, zeilen.Sektion(i), true, z);
        Projekt.ZeitraumAnfuegen(z);
    }
    return true;
}

void ProjektdateiSpeichern(TIniFile2 &Ini, tProjekt &Projekt, qint64 Treenode)
{
    // Each key of a section is written once: the records' field tables name each key once. A
    // section written to again later (the project's head) goes the store's usual way.
    const auto zurueck = qScopeGuard([&Ini, einmal = Ini.KeysOnce()] { Ini.setKeysOnce(einmal); });
    Ini.setKeysOnce(true);
    dateiSchreiben(Ini, Projekt, Projekt, Treenode, Raumzeilen::Schluessel);
}

bool ProjektdateiLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler)
{
    QString grund;
    const auto abgelehnt = [&] {
        if (Fehler) {
            *Fehler = grund;
        }
        return false;
    };
    // A save writes every line whole, and after "Info", its first section, always the
    // project's sections and the lists' counts, the window types' the last of them: a file
    // that lacks one was cut short or lost a section.
    if (Ini.EndsInsideALine()) {
        grund = QStringLiteral("Datei endet mitten in einer Zeile");
        return abgelehnt();
    }
    if (Ini.FindSection(QStringLiteral("Info")) >= 0) {
        for (const auto &[sektion, schluessel] : kImmerGeschrieben) {
            bool da = false;
            Ini.ReadView(sektion, schluessel, da);
            if (!da) {
                grund = QStringLiteral("Abschnitt [") + sektion + QStringLiteral("] \"")
                        + schluessel + QStringLiteral("\" fehlt");
                return abgelehnt();
            }
        }
    }
    // Every piece goes into a project of its own, which replaces Projekt whole at the end, and
    // only when each was read whole: a failure part-way never leaves the last project's pieces
    // beside the new file's, nor a part of the file in place of the last project.
    tProjekt neu;
    if (!neu.Laden(Ini, &grund) || !EtagenLaden(Ini, neu, &grund)
        || !ZeitraeumeLaden(Ini, neu, &grund) || !FensterLaden(Ini, neu.Fenster, &grund)) {
        return abgelehnt();
    }
    Projekt = std::move(neu);
    return true;
}

QByteArray ProjektStandAus(const QStringList &Zeilen)
{
    Projektstandkette kette;
    for (const QString &z : Zeilen) {
        kette.aufnehmen(z);
    }
    return kette.stand();
}

QByteArray ProjektdateiStand(tProjekt &Projekt, const Projektkopf *Kopf, FensterImStand Fenster)
{
    // A store without a file takes the lines a save would write, never written anywhere.
    // Each key of a section is written once, as in a save.
    TIniFile2 Ini;
    Ini.setKeysOnce(true);
    StandKette baum;
    dateiSchreiben(Ini, Kopf ? *Kopf : Projekt, Projekt, 0, Raumzeilen::Stand, &baum, Fenster);
    Projektstandkette kette;
    Ini.ForEachLine([&kette](QStringView Zeile) { kette.aufnehmen(Zeile); });
    Ini.Discard();
    return kette.stand() + baum.stand();
}

} // namespace frigano

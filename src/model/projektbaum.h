#pragma once

#include "projektdatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace frigano {

class TIniFile2;
class tProjekt;
struct Projektkopf;

// The project tree of the file: "List" / "Count", then the rows "0", "1", ... in order, each
// with "Level" 0 for a floor (tEtage::Laden) or 1 for a room of the floor before
// (tRaum::Laden; its digest kept from the section's lines as read). False with Fehler when the
// tree cannot be read whole: "Count" holds no whole number, is negative, names a row without
// its section or leaves a section beyond it (IniZeilen::AnzahlGanzLesen); a "Level" is no
// number, negative, a room before any floor or a row below a room; a room's lists cannot be
// read whole. Projekt's floors are replaced (with what was read so far on failure).
bool EtagenLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler = nullptr);
// The time-range list: "p_List" / "Count", then "p_0", "p_1", ... (ZeitraumAustausch).
// False with Fehler when its count does not name exactly the sections "p_<n>" the file holds.
// Projekt's time ranges are replaced.
bool ZeitraeumeLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler = nullptr);

// The whole project file as a save writes it: "Info" ("Prog", "www" of progInfo),
// "Allgemein" "Version" 1 and "Treenode" (index of the selected tree row), the project's own
// keys (tProjekt::Speichern), the project tree (floors and their rooms), the time ranges and
// the window types. Each room keeps the digest of the lines written for it.
void ProjektdateiSpeichern(TIniFile2 &Ini, tProjekt &Projekt, qint64 Treenode);
// Reads what ProjektdateiSpeichern writes: tProjekt::Laden, the tree, the time ranges and the
// window types, into a project of their own that then replaces Projekt whole. A file is read
// whole or not at all: false with Fehler, Projekt as it was, when the file could not be read or
// unpacked, its text ends inside a line, it holds "Info" but not the window types' "Anzahl"
// (both a file cut short), or a part cannot be read whole (Projektkopf::Laden, EtagenLaden,
// ZeitraeumeLaden, FensterLaden). A file read whole with values the check refuses is read. An
// exception leaves Projekt as it was.
bool ProjektdateiLaden(TIniFile2 &Ini, tProjekt &Projekt, QString *Fehler = nullptr);

// The digest of the lines as a save writes them: every line in order, the value of
// "Allgemein" "Treenode" (the selected row) left out. Equal lines give equal digests;
// different ones differ but by a hash collision (128 bits). Only for comparing within one run
// of the program: Qt's hash may differ between machines and versions.
QByteArray ProjektStandAus(const QStringList &Zeilen);
// Whether a digest takes the window types' lines in (Mit) or leaves them to its caller (Ohne).
enum class FensterImStand { Mit, Ohne };
// A digest of the file ProjektdateiSpeichern would write now, Treenode 0, with Kopf's head data
// and catalogues (a copy that holds the pages' fields; nullptr: Projekt's own) and Projekt's
// floors and time ranges; with FensterImStand::Ohne without the window types. Nothing is
// written anywhere. Its lines count as ProjektStandAus takes them, but a room's section, which
// counts with its row and the digest of the section (taken anew only when not known): the
// digests compare with each other only, not with ProjektStandAus of a file.
QByteArray ProjektdateiStand(tProjekt &Projekt,
                             const Projektkopf *Kopf = nullptr,
                             FensterImStand Fenster = FensterImStand::Mit);

class Projektraum;

// The digest a room of the project keeps (Projektraum::Stand): of its section as a load read
// it or a save wrote it ("Level" and the room's keys), taken anew from what a save writes when
// not known.
const QByteArray &RaumStand(Projektraum &Raum);

} // namespace frigano

#pragma once

#include "vdigenparameter.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace frigano {

// One derived table block: the name under which the loader asks for it ("A05"), the file
// name below data/vdi2078 ("A05.txt") and the text in the block's line layout as
// Windows-1252 bytes, every line ended by CR LF.
struct VdiGenBlock
{
    QString Name;
    QString Datei;
    QByteArray Inhalt;
};

// Derives the eight VDI 2078 blocks from the parameters, in the loader's order "A05",
// "B1_Aussenlufttemp", "A15", "A18", "A21", "B2", "B6", "B8". The same parameters always
// give the same bytes. Empty, with Fehler set, when a parameter is outside its range
// (pruefeVdiGenParameter) or a radiation row has no sun to calibrate against.
QList<VdiGenBlock> erzeugeVdiBloecke(const VdiGenParameter &p, QString &Fehler);

} // namespace frigano

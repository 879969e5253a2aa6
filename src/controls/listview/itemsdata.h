#pragma once

#include "base/bild.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace frigano {

class ListViewHost;

// The carrier of one row in an "Items.Data" record: its published properties in stream
// order, with their defaults. Pid is the position of the row's parent, -1 for none.
struct TListitemIntern
{
    bool Enabled = true;
    bool Checked = false;
    bool Checkbox = false;
    int Gruppe = -1;
    int Pid = -1;
    qint32 Color = -1;
    qint32 ColorBack = -1;
    bool Fett = false;
    QString Pipe;
    QString design;
    bool TitelZeile = false;
    int Count = 0;
    int ImageIndex = -1;
    tbild Image = bi_none;
    int StateIndex = -1;

    void SetDefaults() { *this = TListitemIntern(); }
};

// The binary object stream of the carrier: "TPF0", the class name "TListitemIntern" and
// ObjectName as short strings, each property that differs from its default (ImageIndex only
// while Image is bi_none), then two 0 bytes. Integers take the smallest of 1, 2 and 4 bytes;
// a colour with a standard name and Image are identifiers; texts pass the 8-bit code page.
// Image names come from Host's lookups.
QByteArray WriteListitemRecord(const TListitemIntern &Carrier,
                               const QString &ObjectName,
                               const ListViewHost &Host);

// Reads a record written by WriteListitemRecord into Carrier (which the caller resets);
// texts may also be UTF-16 (type 18). False when Record is no valid object stream of the
// carrier: a wrong signature, an unknown property or value, or a record cut short.
bool ReadListitemRecord(const QByteArray &Record,
                        TListitemIntern &Carrier,
                        const ListViewHost &Host);

} // namespace frigano

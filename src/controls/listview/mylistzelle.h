#pragma once

#include "listviewtypes.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace frigano {

class tmyListZellen;
class tmylistitem;

// One cell of a list row. Colours are colour numbers; -1 means none (the row's or the
// view's colour applies).
class tmyListZelle
{
public:
    explicit tmyListZelle(tmyListZellen *Collection);
    tmyListZelle(const tmyListZelle &) = delete;
    tmyListZelle &operator=(const tmyListZelle &) = delete;

    // Copies Alignment, Color, ColorBack, Readonly, then the text through SetText, then
    // WennNegativRot.
    void Assign(const tmyListZelle &Source);

    const QString &Text() const { return m_text; }
    // Nothing for an unchanged text. Otherwise stores it; with WennNegativRot or the
    // column's WennNegativTextRot, Color becomes 255 for a text that parses (locale
    // separators) to a value below 0, else -1. Then the view's layout is flagged as changed.
    void SetText(const QString &Text);

    // Position of the cell in its row, 0-based.
    int Index() const;
    tmyListZellen *Collection() const { return m_zellen; }

    TAlignmentH Alignment = alHNone;
    qint32 Color = -1;
    qint32 ColorBack = -1;
    // Kept for the caller and copied with the cell.
    bool Readonly = false;
    bool WennNegativRot = false;

private:
    tmyListZellen *m_zellen;
    QString m_text;
};

// The cells of one row. A row starts with one empty cell; GetZelle adds cells on demand up
// to the view's column count. Row texts are the cell texts each followed by "|".
class tmyListZellen
{
public:
    // The cell list of Row, with no cells yet.
    explicit tmyListZellen(tmylistitem *Row);
    ~tmyListZellen();
    tmyListZellen(const tmyListZellen &) = delete;
    tmyListZellen &operator=(const tmyListZellen &) = delete;

    tmylistitem *Row() const { return m_row; }
    int Count() const { return int(m_cells.size()); }
    // Cell I among the existing cells; nullptr outside 0 .. Count() - 1 (nothing created).
    tmyListZelle *Items(int I) const;
    // Appends a cell with the defaults.
    tmyListZelle *Add();
    void Clear();
    // Removes all cells, then appends one per source cell and assigns it.
    void Assign(const tmyListZellen &Source);
    // Appends a cell and sets its text.
    tmyListZelle *AddZelle(const QString &Text);
    // Cell I. Past the cells but below the column count, cells are appended up to the column
    // count. At or past both, or negative: the information box
    // "<view>.ZellenIndex <I> außerhalb (max. <Count() - 1>)" and nullptr.
    tmyListZelle *GetZelle(int I);
    // Each cell's text followed by "|", one more "|" per cell missing to the column count;
    // exactly "|" gives "".
    QString GetText() const;
    // Sets cell k (created on demand) to the k-th "|"-part of Text for each column k; parts
    // beyond the column count are dropped. Flags the view's layout as changed.
    void SetText(const QString &Text);
    // As GetText with CR LF in place of "|"; exactly CR LF gives "".
    QString GetTextLines() const;

private:
    QString joined(const QString &Separator) const;

    tmylistitem *m_row;
    std::vector<std::unique_ptr<tmyListZelle>> m_cells;
};

} // namespace frigano

#pragma once

#include "print/layout/druckrender.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace frigano {

// One of the two layout entries the layout print form and its editor pass between them:
// Nummer above 0 while the entry is in use, the file name, and a copy of a layout's XML text
// (empty: none).
struct TLayoutdataEintrag
{
    int Nummer = 0;
    QString Name;
    QByteArray Stream;
};

// [0] the layout being edited (its file name is the editor's current file), [1] the form
// template it is based on.
using TLayoutdata = std::array<TLayoutdataEintrag, 2>;

// The layout editor as the layout print form opens it: modal, owned by Owner, with both
// entries (in: as the form keeps them, an entry without stream meaning the built-in default
// layout; out: as the editor leaves them, the first holding the edited layout as XML) and the
// field data of the form's renderer (the field names offered as variables). True when the
// layout was changed.
using LayoutBearbeiter
        = std::function<bool(QWidget *Owner, TLayoutdata &Daten, const TFielddata &Felder)>;

} // namespace frigano

#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace frigano {

// One entry of the layout data that the layout print form and its editor pass between them:
// in use when Nummer is above 0, the file name, and a copy of the layout's XML text.
struct LayoutdatenEintrag
{
    int Nummer = 0;
    QString Dateiname;
    std::optional<QByteArray> Stream;
};

// The two entries: [0] the layout being edited, [1] its form template.
using TLayoutdata = std::array<LayoutdatenEintrag, 2>;

} // namespace frigano

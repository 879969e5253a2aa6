#pragma once

#include <QByteArray>

namespace frigano {

// The built-in default layout (block "dataDefault", unpacked): the layout file's XML with
// A4 paper and nine page text boxes (head lines 1 and 2, date, page number, letterhead).
// Empty when the program holds no such block.
QByteArray StandardLayoutDaten();

} // namespace frigano

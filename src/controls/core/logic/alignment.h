#pragma once

#include <QtGlobal>

namespace frigano {

// Alignment of a caption or a column.
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

} // namespace frigano

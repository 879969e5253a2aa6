#pragma once

#include <QString>

namespace frigano {

// The German text of a file error as Qt or the C library reports it in English ("Read-only
// file system", "No space left on device", ...), also where such a text is part of a longer
// one; other texts (German ones, rare errors) come back trimmed but unchanged, an empty one
// as "Unbekannter Fehler".
QString DateiFehlerText(const QString &Meldung);

} // namespace frigano

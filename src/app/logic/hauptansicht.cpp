#include "hauptansicht.h"

namespace frigano {

Hauptansicht::~Hauptansicht() = default;

} // namespace frigano

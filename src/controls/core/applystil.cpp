#include "applystil.h"

namespace frigano {

void ApplyStil(QWidget *) { }

} // namespace frigano

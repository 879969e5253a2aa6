#pragma once

#include "editinternal.h"

namespace frigano {

// The input field of every form (TEditinternal with its properties published).
class TEdit2 : public TEditinternal
{
    Q_OBJECT
public:
    using TEditinternal::TEditinternal;
};

} // namespace frigano

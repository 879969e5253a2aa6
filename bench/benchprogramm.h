#pragma once

#include "controls/images/bildlisten.h"

#include "base/foundation.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/programstart.h"
#include "base/switches.h"
#include "base/textcollector.h"

#include <benchmark/benchmark.h>

namespace frigano::bench {

// The foundation and the control library as the program starts them, the built-in images
// loaded once per process; the program information fresh for each start.
inline void programmumgebung()
{
    static const bool bilder = [] {
        createSprachcollector();
        LoadImageLists();
        return true;
    }();
    benchmark::DoNotOptimize(bilder);
    resetProgInfo();
    resetProgramStart();
    resetLog();
    setProcessCommandLine(QString());
    applyFoundationDefaults();
    setNumberFormat(NumberFormat::german());
}

} // namespace frigano::bench

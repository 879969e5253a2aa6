#include "proginfo.h"

namespace frigano {

bool AnsiApi = false;
bool ProgrammEndet = false;

namespace {

TProgInfo &instance()
{
    static TProgInfo info;
    return info;
}

} // namespace

TProgInfo &progInfo()
{
    return instance();
}

void resetProgInfo()
{
    instance() = TProgInfo();
    AnsiApi = false;
    ProgrammEndet = false;
}

} // namespace frigano

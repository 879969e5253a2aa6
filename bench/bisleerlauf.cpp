// The program as it starts (the start block of src/app/main.cpp), which with
// FRIGANO_BENCH_LEERLAUF set ends at its first idle after the first paint (leerlauf.h): the
// start to idle of scripts/startbisleerlauf.sh.
#include "app/startblock.h"

int main(int argc, char **argv)
{
    return frigano::runFrigano(argc, argv);
}

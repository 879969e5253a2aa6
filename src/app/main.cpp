/*
 * Passes the command line to runFrigano and returns its exit code.
 */
#include "app/startblock.h"

int main(int argc, char **argv)
{
    return frigano::runFrigano(argc, argv);
}

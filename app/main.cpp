/*
 * Passes the command line to vp::startUp and uses its result as the exit code.
 */
#include "app/App.h"

int main(int argc, char* argv[])
{
    return vp::startUp(argc, argv);
}

/*
 * Hands the program's entry to the platform and returns its status.
 */
#include "nrf-calibrate-manual/lombirax_manual.h"

int main(int argc, char** argv) {
    return platform::run(lombirax_manual::program, argc, argv);
}

/*
 * Runs the described program and returns its exit status.
 */
#include "nrf-calibrate/lombirax.h"

int main(int argc, char** argv) {
    return platform::run(lombirax::program, argc, argv);
}

/*
 * Starts ZAVO as a command-line program by way of platform::run.
 */
#include "hilbert-nk/zavo.h"

int main(int argc, char** argv) {
    return platform::run(zavo::program, argc, argv);
}

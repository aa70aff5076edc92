/*
 * Hands MIRQ's program to platform::run and returns its result as exit code.
 */
#include "kk-nk/mirq.h"

int main(int argc, char** argv) {
    return platform::run(mirq::program, argc, argv);
}

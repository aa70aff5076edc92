/*
 * Sets up and empties the program's work arrays and spectrum record, and draws its title box.
 */
#include "nrf-calibrate-manual/arrunit.h"

#include <string>

namespace lombirax_manual {

ARRUNIT ALLOCARR() {
    const std::vector<float> zeros(capacity);
    return {zeros, zeros, zeros, zeros, zeros};
}

void FREEARR(ARRUNIT& arrays) {
    // Leaves all five arrays without elements, so ALLOCARR must run again before they are indexed.
    arrays = {};
}

void CLRSPC(SPCUNIT& spectrum) {
    spectrum = {};
}

void TITLESCR(platform::Terminal& terminal) {
    constexpr int top = 5;
    constexpr int bottom = 19;
    // With both borders a row takes 38 of the 40 columns, so no line wraps.
    constexpr int inner_width = 36;
    terminal.start_text_mode();
    terminal.select(platform::Colours::white_on_blue);
    for (int row = top; row <= bottom; ++row) {
        terminal.move_to(1, row);
        terminal.write_line('*' + std::string(inner_width, row == top || row == bottom ? '*' : ' ') + '*');
    }
    terminal.move_to(15, 16);
    terminal.write_line("July 1990");
}

}  // namespace lombirax_manual

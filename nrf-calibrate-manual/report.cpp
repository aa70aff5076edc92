/*
 * Formats the outcome of a search and writes it line by line to the screen and, on request, to the
 * printer. It calculates nothing: the best value comes in as an argument, and the observed and
 * calculated columns come from arrays whose index matches the table's rows.
 */
#include "nrf-calibrate-manual/report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nrf-calibrate-manual/questions.h"
#include "platform/decimal.h"
#include "platform/text.h"

namespace lombirax_manual {
namespace {

/// In five columns or as many more as it needs. A negative zero shows its sign.
std::string fixed(float value, int decimals) {
    platform::Decimal number(value);
    number.round_at(-decimals);
    // The units digit is asked for even when the value is below 1, so 0.5 at two decimals gives
    // "0.50".
    const std::string magnitude =
        number.digits(std::max(number.exponent(), 0), 0) + '.' + number.digits(-1, -decimals);
    // A comparison with 0 would miss negative zero, which PATRCALC yields for total reflection;
    // signbit does not.
    return platform::right_aligned(std::signbit(value) ? '-' + magnitude : magnitude, 5);
}

}  // namespace

void REPORT(platform::Terminal& terminal, platform::Printer& printer, const Best& best, const CALTAB& table,
            const ARRUNIT& arrays) {
    const bool to_printer = ask_yes_or_no(terminal, "Would you like results to printer? (Y or N) \n");
    const auto put = [&](const std::string& line) {
        if (to_printer) {
            printer.print_line(line);
        }
        terminal.write_line(line);
    };
    // The question is answered before the screen is cleared, so it does not stand above the
    // report.
    terminal.clear_screen();
    put("Number of reflections is: " + fixed(best.BESTNRF, 5));
    for (std::size_t i = 0; i < table.size(); ++i) {
        put("At: " + fixed(table[i].wavenumber, 2) + "  observed is: " + fixed(arrays.PMEAS[i], 5) +
            "   calculated is: " + fixed(arrays.PCALC[i], 5));
    }
    put("Rmspd is: " + fixed(best.BESTRMS, 5) + "% for " + fixed(best.BESTNRF, 5) + " reflections");
}

}  // namespace lombirax_manual

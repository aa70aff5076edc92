/*
 * Runs the interactive session: a title page, then total runs, each of which reads one calibration
 * table and one spectrum and searches them as often as the user likes. A single ARRUNIT serves the
 * whole session and is passed by reference. Its PMEAS first receives the full spectrum and is then
 * cut down to the calibration points, so loading must come before resampling, and resampling
 * before a search. A search leaves PCALC at its best value, and the report lists it from there.
 */
#include "nrf-calibrate-manual/lombirax_manual.h"

#include "nrf-calibrate-manual/arrunit.h"
#include "nrf-calibrate-manual/calfile.h"
#include "nrf-calibrate-manual/questions.h"
#include "nrf-calibrate-manual/report.h"
#include "nrf-calibrate-manual/search.h"
#include "nrf-calibrate-manual/spcunit.h"
#include "platform/terminal.h"

namespace lombirax_manual {
namespace {

using platform::Colours;
using platform::Terminal;

void show_title(Terminal& terminal) {
    TITLESCR(terminal);
    terminal.move_to(14, 8);
    terminal.write_line("LOMBIRAX");
    terminal.move_to(13, 18);
    terminal.write("Press <ENTER> ");
    terminal.read_line();
}

/// `NRFDIR`: I to increment, D to decrement.
char ask_direction(Terminal& terminal) {
    for (;;) {
        put_question(terminal, 12, "Would you like to (I)ncrement or (D)ecrement the # of reflections: ");
        if (const char letter = read_letter(terminal); letter == 'I' || letter == 'D') {
            return letter;
        }
    }
}

Best ask_and_search(Terminal& terminal, const CALTAB& table, ARRUNIT& arrays) {
    const float NRF = ask_number(terminal, 11, "Enter the # of reflections you would like to start with: ");
    const char NRFDIR = ask_direction(terminal);
    const float STEP =
        ask_number(terminal, 13, "How much would you like to change the # of reflections by: ");
    // The search only ever adds its step, so the direction becomes a sign here: D with 0.1 passes
    // -0.1.
    return search_nrf(terminal, NRF, NRFDIR == 'I' ? STEP : -STEP, table, arrays);
}

/// One total run: any number of searches on one calfile and one spectrum. True if the user wants another.
bool CALRUN(Terminal& terminal, platform::Printer& printer, SPCUNIT& spectrum, ARRUNIT& arrays) {
    const CALTAB table = READCAL(terminal);
    GETSPCNM(terminal, "observed pATR", spectrum);
    LOADSPC(terminal, spectrum, arrays.PMEAS);
    // From here on PMEAS holds one value per table row and no longer the spectrum, so this runs
    // once per load, outside the loop.
    resample(table, spectrum, arrays);
    terminal.write_line();

    for (bool another_run = true; another_run;) {
        // The search is an argument, so it has finished before REPORT begins, and the arrays
        // already hold the best PCALC.
        REPORT(terminal, printer, ask_and_search(terminal, table, arrays), table, arrays);
        another_run = ask_yes_or_no(terminal, "Would you like to do another run ? (Y or N) ");
        terminal.clear_screen();
    }
    return ask_yes_or_no(terminal, "Another total run? (Y or N) ");
}

}  // namespace

void mLOMBMAN(platform::Machine& machine) {
    ARRUNIT arrays = ALLOCARR();
    SPCUNIT spectrum;
    Terminal terminal(machine.console);
    show_title(terminal);

    terminal.start_text_mode();
    terminal.select(Colours::white_on_blue);
    do {
        CLRSPC(spectrum);
        terminal.clear_screen();
    } while (CALRUN(terminal, machine.printer, spectrum, arrays));

    FREEARR(arrays);
    terminal.select(Colours::white_on_black);
    terminal.clear_screen();
    machine.printer.close();
}

}  // namespace lombirax_manual

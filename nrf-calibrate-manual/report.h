// The report that ends a search.
#pragma once

#include "nrf-calibrate-manual/search.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace lombirax_manual {

/// Lists the result on a cleared screen and, if the user wishes, on the printer, which gets each line first.
void REPORT(platform::Terminal& terminal, platform::Printer& printer, const Best& best, const CALTAB& table,
            const ARRUNIT& arrays);

}  // namespace lombirax_manual

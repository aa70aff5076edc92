// Local date and time, for the stamp of a spectrum file and for timing lines.
#pragma once

#include <functional>

namespace platform {

struct DateTime {
    int year;   ///< all four digits
    int month;  ///< 1 to 12
    int day;
    int hour;
    int minute;
    int second;
    int hundredths;
};

using Clock = std::function<DateTime()>;

DateTime system_time();

}  // namespace platform

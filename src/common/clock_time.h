// Wall-clock time broken down, for the deal-number seed and the results files.
#pragma once

namespace orv {

struct ClockTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

}  // namespace orv

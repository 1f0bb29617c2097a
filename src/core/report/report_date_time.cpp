/*
 * The run's clock is read once, so that date and time belong to the same instant, and both go out
 * as one Report line.
 */
#include "core/report/report_date_time.h"

#include "core/frame/command_frame.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "platform/clock.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace vanzo {

void ReportDateAndTime(Session& s) {
    const std::time_t now = std::chrono::system_clock::to_time_t(RunClock(s).Now());
    std::tm local{};
    localtime_r(&now, &local);
    auto two = [](int v) { return (v < 10 ? "0" : "") + IntToString(v); };
    // tm_mon counts from 0 and tm_year from 1900: 0 and 124 give month 01 and year 2024.
    const std::string date =
        two(local.tm_mon + 1) + "-" + two(local.tm_mday) + "-" + IntToString(local.tm_year + 1900);
    // Seconds since midnight: 14:05:09 gives 50400 + 300 + 9 = 50709.
    const std::string time =
        TimeOfDayText(std::int64_t{local.tm_hour} * 3600 + local.tm_min * 60 + local.tm_sec);
    ReportLine(s, std::string(32, '-'));
    ReportLine(s, "Date: " + date + "; Time: " + time);
    ReportLine(s, std::string(32, '-'));
}

} // namespace vanzo

/*
 * Reads the time once and splits it into calendar fields, in UTC when the environment fixes it and
 * in local time otherwise.
 */
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>

namespace platform {

Date_Time Now() {
    std::time_t t = std::time(nullptr);
    bool utc = false;
    if (const char* e = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        long long v = std::strtoll(e, &end, 10);
        // The whole text must be a number: "12x", an empty value or "-1" leaves the system time in
        // use.
        if (end != e && *end == '\0' && v >= 0) {
            t = static_cast<std::time_t>(v);
            utc = true;
        }
    }
    std::tm tm{};
    if (utc)
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    Date_Time d;
    d.Year = tm.tm_year + 1900;
    d.Month = tm.tm_mon + 1;
    d.Day = tm.tm_mday;
    d.Hour = tm.tm_hour;
    d.Minute = tm.tm_min;
    d.Second = tm.tm_sec;
    d.Weekday = tm.tm_wday;
    return d;
}

} // namespace platform

// System clock for the banner and __DATE__/__TIME__. SOURCE_DATE_EPOCH, when set
// to a number of seconds, fixes the time (read as UTC) so output can be reproduced.
#pragma once

namespace platform {

struct Date_Time {
    int Year = 1980, Month = 1, Day = 1; // Month 1..12, Day 1..31
    int Hour = 0, Minute = 0, Second = 0;
    int Weekday = 0; // 0 = Sunday
};

Date_Time Now();

} // namespace platform

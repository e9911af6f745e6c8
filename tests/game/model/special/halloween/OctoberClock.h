#pragma once
#include <ctime>

// Milliseconds of a local time in October 2027, the tests' Halloween, as the game clock's days and
// hours are read.
inline double localMsOctober(int day, int hour, int minute = 0, int second = 0) {
    std::tm fields{};
    fields.tm_year = 2027 - 1900;
    fields.tm_mon = 9;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields)) * 1000;
}

/* Date and time for translated programs, as the support unit Zarvunit provides
   them. The calendar is UTC; struct tm's fields are as wide as long. */
#ifndef _TIME_H
#define _TIME_H

#include "_stddefs.h"

#define CLOCKS_PER_SEC 1000000L

typedef long clock_t;
typedef long time_t;

struct tm {
    long tm_sec;
    long tm_min;
    long tm_hour;
    long tm_mday;
    long tm_mon;
    long tm_year;
    long tm_wday;
    long tm_yday;
    long tm_isdst;
};

clock_t clock(void);
double difftime(time_t t1, time_t t0);
time_t mktime(struct tm *tp);
time_t time(time_t *tp);
char *asctime(const struct tm *tp);
char *ctime(const time_t *tp);
struct tm *gmtime(const time_t *tp);
struct tm *localtime(const time_t *tp);
size_t strftime(char *s, size_t n, const char *format, const struct tm *tp);

#endif

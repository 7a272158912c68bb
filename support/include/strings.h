/* POSIX string comparisons ignoring case, for translated programs, as the support
   unit Zarvunit provides them. */
#ifndef _STRINGS_H
#define _STRINGS_H

#include "_stddefs.h"

int strcasecmp(const char *a, const char *b);
int strncasecmp(const char *a, const char *b, size_t n);

#endif

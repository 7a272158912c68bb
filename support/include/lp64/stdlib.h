/* <stdlib.h> for bindings (/b): its types and constants on x86_64 Linux. */
#ifndef _STDLIB_H
#define _STDLIB_H

#include "_stddefs.h"

#ifndef _WCHAR_T
#define _WCHAR_T
typedef int wchar_t;
#endif
typedef struct { int quot; int rem; } div_t;
typedef struct { long quot; long rem; } ldiv_t;
typedef struct { long long quot; long long rem; } lldiv_t;

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 2147483647

#endif

/* Common definitions of translated programs: size_t, ptrdiff_t, NULL and
   offsetof (an offset in the Pascal record, which has no padding). */
#ifndef _STDDEF_H
#define _STDDEF_H

#include "_stddefs.h"

typedef int ptrdiff_t;

#ifndef offsetof
#define offsetof(type, member) ((size_t)&((type *)0)->member)
#endif

#endif

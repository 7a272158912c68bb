/* <stddef.h> of the C ABI of x86_64 Linux (LP64), for bindings (/b). */
#ifndef _STDDEF_H
#define _STDDEF_H

#include "_stddefs.h"

typedef long ptrdiff_t;
#ifndef _WCHAR_T
#define _WCHAR_T
typedef int wchar_t;
#endif
typedef struct { long long __ll; long double __ld; } max_align_t;

#ifndef offsetof
#define offsetof(type, member) ((size_t)&((type *)0)->member)
#endif

#endif

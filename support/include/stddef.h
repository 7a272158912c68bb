/* Common definitions of translated programs: size_t, ptrdiff_t, NULL and
   offsetof (an offset in the Pascal record, which has no padding). */
#ifndef _STDDEF_H
#define _STDDEF_H

#ifndef NULL
#define NULL 0
#endif
#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned size_t;
#endif
typedef int ptrdiff_t;

#ifndef offsetof
#define offsetof(type, member) ((size_t)&((type *)0)->member)
#endif

#endif

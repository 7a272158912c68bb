/* NULL and size_t of the C ABI of x86_64 Linux (LP64), for bindings (/b). */
#ifndef _STDDEFS_H
#define _STDDEFS_H

#ifndef NULL
#define NULL ((void *)0)
#endif
#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned long size_t;
#endif

#endif

/* NULL and size_t, which several of the bundled headers define. */
#ifndef _STDDEFS_H
#define _STDDEFS_H

#ifndef NULL
#define NULL 0
#endif
#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned size_t;
#endif

#endif

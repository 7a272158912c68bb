/* va_list, which <stdarg.h> and the v forms of printf in <stdio.h> use: the support
   unit's record of the same name. */
#ifndef _VA_LIST
#define _VA_LIST
typedef struct { int _Next; } va_list;
#endif

/* Variable arguments. A function of the program defined with "..." takes its
   variable arguments as an open array of items (one per argument, in its type after
   the promotions) that va_start gives the va_list; va_arg reads the next item in the
   type it names. va_list is the support unit's record of the same name, an ordinary
   value that is copied and passed on as C passes it. */
#ifndef _STDARG_H
#define _STDARG_H

/* va_list: the support unit's record of the same name (stdio.h declares it too, for
   the v forms of printf). */
#ifndef _VA_LIST
#define _VA_LIST
typedef struct { int _Next; } va_list;
#endif

void _Va_Start(va_list *ap);
void *_Va_Arg(va_list *ap, void *type);
/* /t predefines va_arg as a name, which no header may change. */
#ifdef va_arg
#error va_arg is predefined by /t: variadic functions are translated without /t
#endif
#define va_start(ap, last) _Va_Start(&(ap))
#define va_arg(ap, type) (*(type *)_Va_Arg(&(ap), (type *)0))
#define va_end(ap) ((void)(ap))
#define va_copy(dest, src) ((void)((dest) = (src)))

#endif

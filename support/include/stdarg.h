/* Variable arguments. Free Pascal's Turbo Pascal mode has no form for the arguments
   a function of the program reads with va_start, so each such use is an error naming
   the function; va_list and the macros are declared so that the rest of the program
   still translates and compiles. A function defined with "..." that never reads them
   is translated as any other. */
#ifndef _STDARG_H
#define _STDARG_H

typedef char *va_list;
void _Va_Start(va_list ap);
#define va_start(ap, last) _Va_Start(ap)
#define va_arg(ap, type) (*(type *)(ap))
#define va_end(ap) ((void)(ap))
#define va_copy(dest, src) ((void)((dest) = (src)))

#endif

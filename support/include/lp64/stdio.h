/* <stdio.h> for bindings (/b): the types and constants a library's header may use
   with the C library's layout on x86_64 Linux; FILE is reached only through
   pointers. */
#ifndef _STDIO_H
#define _STDIO_H

#include "_stddefs.h"
#include <stdarg.h>

#define EOF (-1)
#define BUFSIZ 8192
#define FILENAME_MAX 4096
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

typedef struct _IO_FILE FILE;
typedef struct { long __pos; int __state[2]; } fpos_t;

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;

#endif

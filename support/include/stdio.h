/* Standard input and output for translated programs, as the support unit Zarvunit
   provides it. printf, scanf and the other formatted routines are turned by the
   translator into Write, Writeln and Read or calls of the unit's run-time
   formatter. */
#ifndef _STDIO_H
#define _STDIO_H

#include "_stddefs.h"

#define EOF (-1)
#define BUFSIZ 4096
#define FILENAME_MAX 4096
#define FOPEN_MAX 16
#define L_tmpnam 20
#define TMP_MAX 238328
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

/* Opaque: programs use it only through pointers. */
typedef struct { int Kind; } FILE;
typedef long fpos_t;

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;

int remove(const char *name);
int rename(const char *old_name, const char *new_name);
FILE *tmpfile(void);
char *tmpnam(char *s);

int fclose(FILE *f);
int fflush(FILE *f);
FILE *fopen(const char *name, const char *mode);
FILE *freopen(const char *name, const char *mode, FILE *f);
void setbuf(FILE *f, char *buf);
int setvbuf(FILE *f, char *buf, int mode, size_t size);

int fprintf(FILE *f, const char *format, ...);
int fscanf(FILE *f, const char *format, ...);
int printf(const char *format, ...);
int scanf(const char *format, ...);
int sprintf(char *buffer, const char *format, ...);
int snprintf(char *buffer, size_t n, const char *format, ...);
/* The v forms take the va_list of <stdarg.h>. */
#ifndef _VA_LIST
#define _VA_LIST
typedef struct { int _Next; } va_list;
#endif
int vprintf(const char *format, va_list ap);
int vfprintf(FILE *f, const char *format, va_list ap);
int vsprintf(char *buffer, const char *format, va_list ap);
int vsnprintf(char *buffer, size_t n, const char *format, va_list ap);
int sscanf(const char *s, const char *format, ...);

int fgetc(FILE *f);
char *fgets(char *s, int n, FILE *f);
int fputc(int c, FILE *f);
int fputs(const char *s, FILE *f);
int getc(FILE *f);
int getchar(void);
char *gets(char *s);
int putc(int c, FILE *f);
int putchar(int c);
int puts(const char *s);
int ungetc(int c, FILE *f);

size_t fread(void *p, size_t size, size_t n, FILE *f);
size_t fwrite(const void *p, size_t size, size_t n, FILE *f);

int fgetpos(FILE *f, fpos_t *pos);
int fseek(FILE *f, long offset, int whence);
int fsetpos(FILE *f, const fpos_t *pos);
long ftell(FILE *f);
void rewind(FILE *f);

void clearerr(FILE *f);
int feof(FILE *f);
int ferror(FILE *f);
void perror(const char *s);

#endif

/* Standard input and output for translated programs: what the support unit
   Zarvunit provides, and printf, scanf, sprintf and fprintf, which the translator
   turns into Write, Writeln and Read or calls of the unit's run-time formatter. */
#ifndef _STDIO_H
#define _STDIO_H

#define EOF (-1)
#ifndef NULL
#define NULL 0
#endif

/* Opaque: programs use it only through pointers (stdin, stdout, stderr). */
typedef struct { int Kind; } FILE;

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;

int printf(const char *format, ...);
int scanf(const char *format, ...);
int sprintf(char *buffer, const char *format, ...);
int fprintf(FILE *f, const char *format, ...);

int puts(const char *s);
int putchar(int c);
int getchar(void);
char *gets(char *s);
int getc(FILE *f);
int putc(int c, FILE *f);
int fputc(int c, FILE *f);
char *fgets(char *s, int n, FILE *f);
int fputs(const char *s, FILE *f);

/* Declared so that programs using them translate; their calls are reported as not
   translated and kept in comments. */
FILE *fopen(const char *name, const char *mode);
int fclose(FILE *f);

#endif

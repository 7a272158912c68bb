/* Standard input and output, as far as translated programs use it. */
#ifndef _STDIO_H
#define _STDIO_H

#define EOF (-1)
#ifndef NULL
#define NULL 0
#endif

int printf(const char *format, ...);
int scanf(const char *format, ...);
int sprintf(char *buffer, const char *format, ...);
int puts(const char *s);
int putchar(int c);
int getchar(void);
char *gets(char *s);

#endif

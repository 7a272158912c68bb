/* String and memory routines for translated programs, as the support unit
   Zarvunit provides them. */
#ifndef _STRING_H
#define _STRING_H

#ifndef NULL
#define NULL 0
#endif

unsigned strlen(const char *s);
char *strcpy(char *dst, const char *src);
char *strncpy(char *dst, const char *src, unsigned n);
char *strcat(char *dst, const char *src);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, unsigned n);
char *strchr(const char *s, int c);
void *memset(void *p, int c, unsigned n);
void *memcpy(void *dst, const void *src, unsigned n);

#endif

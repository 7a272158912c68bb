/* String routines, as far as translated programs use them. */
#ifndef _STRING_H
#define _STRING_H

unsigned strlen(const char *s);
char *strcpy(char *dst, const char *src);
char *strcat(char *dst, const char *src);
int strcmp(const char *a, const char *b);
char *strncpy(char *dst, const char *src, unsigned n);
int strncmp(const char *a, const char *b, unsigned n);

#endif

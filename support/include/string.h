/* String and memory routines for translated programs, as the support unit
   Zarvunit provides them. */
#ifndef _STRING_H
#define _STRING_H

#include "_stddefs.h"

void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
char *strcpy(char *dst, const char *src);
char *strncpy(char *dst, const char *src, size_t n);
char *strcat(char *dst, const char *src);
char *strncat(char *dst, const char *src, size_t n);
int memcmp(const void *a, const void *b, size_t n);
int strcmp(const char *a, const char *b);
int strcoll(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
size_t strxfrm(char *dst, const char *src, size_t n);
void *memchr(const void *p, int c, size_t n);
char *strchr(const char *s, int c);
size_t strcspn(const char *s, const char *reject);
char *strpbrk(const char *s, const char *accept);
char *strrchr(const char *s, int c);
size_t strspn(const char *s, const char *accept);
char *strstr(const char *s, const char *sub);
char *strtok(char *s, const char *delim);
void *memset(void *p, int c, size_t n);
char *strerror(int n);
size_t strlen(const char *s);

/* POSIX, declared here as the C library of gcc's default dialect does. */
size_t strnlen(const char *s, size_t n);
char *strdup(const char *s);
char *strndup(const char *s, size_t n);
int strcasecmp(const char *a, const char *b);
int strncasecmp(const char *a, const char *b, size_t n);

#endif

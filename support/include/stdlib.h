/* General utilities for translated programs, as the support unit Zarvunit
   provides them. */
#ifndef _STDLIB_H
#define _STDLIB_H

#include "_stddefs.h"
#ifndef _WCHAR_T
#define _WCHAR_T
typedef long wchar_t;
#endif

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 32767
#define MB_CUR_MAX 1

/* The fields are as wide as long whatever the size of int. */
typedef struct { long quot; long rem; } div_t;
typedef struct { long quot; long rem; } ldiv_t;
typedef struct { long long quot; long long rem; } lldiv_t;

double atof(const char *s);
int atoi(const char *s);
long atol(const char *s);
double strtod(const char *s, char **endp);
long strtol(const char *s, char **endp, int base);
unsigned long strtoul(const char *s, char **endp, int base);
long long atoll(const char *s);
long long strtoll(const char *s, char **endp, int base);
unsigned long long strtoull(const char *s, char **endp, int base);

int rand(void);
void srand(unsigned seed);

void *calloc(size_t n, size_t size);
void free(void *p);
void *malloc(size_t size);
void *realloc(void *p, size_t size);

void abort(void);
int atexit(void (*f)(void));
void exit(int status);
char *getenv(const char *name);
int system(const char *command);

void *bsearch(const void *key, const void *base, size_t n, size_t size,
              int (*compare)(const void *, const void *));
void qsort(void *base, size_t n, size_t size, int (*compare)(const void *, const void *));

int abs(int n);
div_t div(int num, int denom);
long labs(long n);
ldiv_t ldiv(long num, long denom);
long long llabs(long long n);
lldiv_t lldiv(long long num, long long denom);

int mblen(const char *s, size_t n);
int mbtowc(wchar_t *pwc, const char *s, size_t n);
int wctomb(char *s, wchar_t wc);
size_t mbstowcs(wchar_t *d, const char *s, size_t n);
size_t wcstombs(char *d, const wchar_t *s, size_t n);

#endif

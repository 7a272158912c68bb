/* General utilities for translated programs, as the support unit Zarvunit
   provides them. */
#ifndef _STDLIB_H
#define _STDLIB_H

#ifndef NULL
#define NULL 0
#endif

int abs(int n);
long labs(long n);
int atoi(const char *s);
long atol(const char *s);
double atof(const char *s);
int rand(void);
void srand(unsigned seed);
void exit(int status);
void *malloc(unsigned size);
void *calloc(unsigned n, unsigned size);
void free(void *p);

#endif

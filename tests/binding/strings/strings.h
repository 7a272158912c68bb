/* Strings, untyped memory, callbacks and variable arguments: const char * in and
   out, char ** lists, void * user data, procedural types with cdecl, and variadic
   routines called with their common arguments. */
#ifndef STRINGS_H
#define STRINGS_H

#include <stddef.h>

#define STRINGS_GREETING "hello, " "world\n"
#define STRINGS_QUOTE '\''
#define STRINGS_SEP ','

typedef int (*compare_fn)(const void *a, const void *b);
typedef void (*visit_fn)(const char *word, size_t length, void *user);

size_t str_length(const char *s);
char *str_upper_copy(const char *s);
void str_release(char *s);
const char *str_pick(const char **list, int index);
int str_split(const char *text, char separator, visit_fn visit, void *user);
void sort_any(void *base, size_t count, size_t size, compare_fn compare);
int apply_twice(int (*f)(int), int x);
void fill_bytes(void *dest, unsigned char value, size_t count);

int sum_ints(int count, ...);
double average(int count, ...);
int format_to(char *buffer, size_t size, const char *format, ...);

#endif

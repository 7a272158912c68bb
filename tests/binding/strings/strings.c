#include "strings.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

size_t str_length(const char *s) { return strlen(s); }

char *str_upper_copy(const char *s) {
    char *c = malloc(strlen(s) + 1);
    for (size_t i = 0;; i++) {
        c[i] = (s[i] >= 'a' && s[i] <= 'z') ? (char)(s[i] - 32) : s[i];
        if (!s[i]) break;
    }
    return c;
}

void str_release(char *s) { free(s); }

const char *str_pick(const char **list, int index) { return list[index]; }

int str_split(const char *text, char separator, visit_fn visit, void *user) {
    int n = 0;
    const char *start = text;
    for (const char *p = text;; p++) {
        if (*p == separator || *p == '\0') {
            visit(start, (size_t)(p - start), user);
            n++;
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return n;
}

void sort_any(void *base, size_t count, size_t size, compare_fn compare) { qsort(base, count, size, compare); }

int apply_twice(int (*f)(int), int x) { return f(f(x)); }

void fill_bytes(void *dest, unsigned char value, size_t count) { memset(dest, value, count); }

int sum_ints(int count, ...) {
    va_list ap;
    int s = 0;
    va_start(ap, count);
    for (int i = 0; i < count; i++) s += va_arg(ap, int);
    va_end(ap);
    return s;
}

double average(int count, ...) {
    va_list ap;
    double s = 0;
    va_start(ap, count);
    for (int i = 0; i < count; i++) s += va_arg(ap, double);
    va_end(ap);
    return count ? s / count : 0;
}

int format_to(char *buffer, size_t size, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buffer, size, format, ap);
    va_end(ap);
    return n;
}

// Variadic macros, __func__ and the function specifiers of C99.
#include <stdio.h>

#define LOG(...) printf(__VA_ARGS__)
#define SHOW(fmt, ...) printf("[%s] " fmt "\n", __func__, __VA_ARGS__)
#define NOTE(fmt, ...) printf(fmt "\n", ##__VA_ARGS__)
#define TEXT(...) #__VA_ARGS__
#define FIRST(a, ...) a

static inline int twice(int x) { return 2 * x; }

int sum(const int *restrict a, int n)
{
    int s = 0, i;
    for (i = 0; i < n; i++)
        s += a[i];
    return s;
}

void report(int v)
{
    SHOW("%d and %d", v, twice(v));
}

int main(void)
{
    int a[4];
    a[0] = 1; a[1] = 2; a[2] = 3; a[3] = 4;
    LOG("plain\n");
    LOG("%d %d\n", sum(a, 4), FIRST(7, 8, 9));
    report(21);
    NOTE("no arguments");
    NOTE("one: %d", FIRST(5));
    puts(TEXT(a, b,c));
    printf("%s %d %d\n", __func__, (int)sizeof(__func__), (int)sizeof("four"));
    return 0;
}

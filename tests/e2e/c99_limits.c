/* The standard headers of sizes and common definitions. Translated with /l, so
   that int has the 4 bytes of gcc's int. */
#include <stdio.h>
#include <limits.h>
#include <stddef.h>
#include <float.h>

struct pair {
    int first;
    int second;
};

int clamp(long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

int main(void)
{
    size_t n = sizeof(struct pair);
    ptrdiff_t d;
    int a[5];
    unsigned u = UINT_MAX;
    double eps = DBL_EPSILON;
    d = &a[4] - &a[1];
    printf("%d %d %d\n", INT_MAX, INT_MIN, CHAR_BIT);
    printf("%d %d %d %d\n", SCHAR_MIN, SCHAR_MAX, UCHAR_MAX, CHAR_MAX);
    printf("%d %d %d\n", SHRT_MIN, SHRT_MAX, USHRT_MAX);
    printf("%d %d\n", (int)n, (int)d);
    printf("%d %d\n", clamp(5), u == 4294967295U);
    printf("%d %d %d\n", eps > 0.0, eps < 1e-10, FLT_DIG + DBL_DIG);
    printf("%d\n", offsetof(struct pair, first) == 0);
    if (NULL == 0)
        printf("null\n");
    return 0;
}

/* printf with formats known only at run time, and C99's length modifiers, with the
   default 2-byte int: an int is read in 16 bits, a long in 32, whatever the value. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

static const char *const formats[] = {"%d %x %c|", "%hhd %hhu|", "%ld %lx %lu|"};

int main(void)
{
    int values[] = {-5, 255, 65};
    long longs[] = {-1L, 100000L, 2000000000L};
    char name[40];
    size_t size = sizeof name;
    ptrdiff_t diff = &name[3] - &name[10];
    long long wide = -123456789012LL;
    int i;

    for (i = 0; i < 3; i++)
        printf(formats[0], values[i], values[i] & 0xff, values[i] + 32);
    for (i = 0; i < 3; i++)
        printf(formats[1], values[i] * 100, values[i] * 100);
    for (i = 0; i < 3; i++)
        printf(formats[2], longs[i], longs[i] & 0xfffffffL, longs[i] & 0x7fffffffL);
    printf("\n%zu %td %tx %hhd %lld %jd|\n", size, diff, (ptrdiff_t)255, (signed char)-3, wide,
           (intmax_t)wide);
    {
        const char *f = "%zu %td %lld %hhu|\n";
        printf(f, size, diff, wide, 300);
    }
    return 0;
}

/* printf with formats known only at run time, and C99's length modifiers, with a
   4-byte int: each conversion reads its argument as C does (-1 is 4294967295 for
   %u, ffffffff for %x; h and hh narrow; l, ll, z, j and t name their sizes). */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

static const char *const formats[] = {
    "%d %u %x %o|", "%hd %hu %hhd %hhu|", "%ld %lu %lx|", "%5d|%-5u|%05x|",
};

int main(void)
{
    int values[] = {-1, 70000, 255, 300};
    char name[40];
    long big = 3000000000L / 2;
    long long wide = 123456789012LL;
    size_t size = sizeof name;
    ptrdiff_t diff = &name[3] - &name[10];
    intmax_t most = -9000000000LL;
    signed char small = -3;
    int i, j;

    for (i = 0; i < 4; i++) {
        if (i == 2) /* the long format, for longs below */
            continue;
        for (j = 0; j < 4; j++)
            printf(formats[i], values[j], values[j], values[j], values[j]);
        printf("\n");
    }
    printf(formats[2], big, (unsigned long)big, big);
    printf("\n");
    printf("%zu %zd %zx %jd %ju %td %tx %hhd %hhx %lld|\n", size, (ptrdiff_t)size, size, most,
           (uintmax_t)most, diff, (ptrdiff_t)255, small, small, wide);
    {
        const char *f = "%zu %td %jd %lld %hhd %c|\n";
        printf(f, size, diff, most, wide, small, 'q');
        sprintf(name, f, size, diff, most, wide, 300, 'r');
        fputs(name, stdout);
    }
    return 0;
}

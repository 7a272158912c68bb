/* Conversions: strtol and strtoul with bases and end pointers walking a line of
   numbers, strtod with exponents, infinities and ERANGE, atoi, atol and atof,
   and sprintf back to text. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    char line[] = "10 0x1f 017 -42 +7 0b1 ff";
    char reals[] = "3.5e2 -0.25 .5 1e-3 inf 1e999 xyz";
    char *p, *end;
    char buf[40];
    long v;
    unsigned long u;
    double d;
    int base, count;

    p = line;
    count = 0;
    for (;;) {
        v = strtol(p, &end, 0);
        if (end == p)
            break;
        printf("%ld used %d chars\n", v, (int)(end - p));
        p = end;
        count++;
    }
    printf("%d numbers, stopped at '%c'\n", count, *p);

    for (base = 2; base <= 36; base += 7) {
        u = strtoul("1z", &end, base);
        printf("base %d: %ld rest \"%s\"\n", base, (long)u, end);
    }
    v = strtol("ff", NULL, 16);
    printf("ff = %ld, 777 octal = %ld, one = %ld\n", v, strtol("777", NULL, 8), (long)strtoul("1", NULL, 10));

    p = reals;
    for (;;) {
        errno = 0;
        d = strtod(p, &end);
        if (end == p)
            break;
        if (errno == ERANGE)
            printf("out of range\n");
        else if (d == HUGE_VAL)
            printf("infinite\n");
        else
            printf("%f\n", d);
        p = end;
    }
    printf("rest \"%s\"\n", p);

    printf("%d %d %ld %f\n", atoi("123abc"), atoi("  -9"), atol("70000"), atof("2.5e1"));
    sprintf(buf, "%ld|%lu|%g", strtol("-123", NULL, 10), strtoul("456", NULL, 10), strtod("7.25", NULL));
    printf("%s\n", buf);
    return 0;
}

/* The C99 and POSIX routines beyond C89 that real programs call: snprintf,
   the long long conversions, strdup and its kin, and C99's math. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct word {
    char *text;
    int count;
};

static struct word words[4];
static int nwords;

/* Counts a word, ignoring case, keeping the first spelling seen. */
static void count(const char *w)
{
    int i;
    for (i = 0; i < nwords; i++)
        if (strcasecmp(words[i].text, w) == 0) {
            words[i].count++;
            return;
        }
    words[nwords].text = strdup(w);
    words[nwords++].count = 1;
}

int main(void)
{
    char buf[24], small[6];
    const char *digits = "  -1234567890123 tail";
    char *end;
    long long big;
    unsigned long long u;
    lldiv_t q;
    int n, i;
    double x = -2.5, y;

    n = snprintf(buf, sizeof buf, "%s=%d;%5.2f", "pi", 3, 3.14159);
    printf("[%s] %d\n", buf, n);
    n = snprintf(small, sizeof small, "%d-%d-%d", 100, 200, 300);
    printf("[%s] %d\n", small, n);
    printf("%d\n", snprintf(NULL, 0, "%ld", 123456L));
    snprintf(small, 3, "%c%c%c", 'x', 'y', 'z');
    puts(small);

    big = strtoll(digits, &end, 10);
    printf("%lld [%s] %lld\n", big, end, atoll("9000000000") / 3);
    u = strtoull("ffffffffffffffff", NULL, 16);
    printf("%llu %llx %lld\n", u, u >> 4, llabs(-big));
    q = lldiv(big, 1000);
    printf("%lld %lld\n", q.quot, q.rem);

    count("Apple");
    count("pear");
    count("APPLE");
    count("apple");
    for (i = 0; i < nwords; i++)
        printf("%s %d %s\n", words[i].text, words[i].count, strndup(words[i].text, 2));

    for (i = 0; i < 4; i++, x += 1.25) {
        y = round(x);
        printf("%g: %g %ld %g %g %g\n", x, y, lround(x), trunc(x), fmin(x, 0), fmax(x, 0));
    }
    printf("%g %g %g %g %g\n", cbrt(-64), hypot(5, 12), log2(1024), exp2(-3), fdim(2, 7.5));
    y = NAN;
    printf("%d %d %d %d %g\n", isnan(y), isinf(-INFINITY), isfinite(y), isfinite(1e300),
           copysign(4, -1));
    if (INFINITY > 1e308 && y != y)
        puts("inf and nan");
    return 0;
}

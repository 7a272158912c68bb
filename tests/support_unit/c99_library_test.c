/* The C counterpart of c99_library_test.pas: the C99 and POSIX routines beyond C89
   that the bundled headers declare, on the same inputs, with gcc's C library. long
   has four bytes in translated programs, so lround is seen through an int. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

static const char *const Int_Texts[] = {
    "0", "  -42xyz", "+0x1F", "017", "9223372036854775807", "9223372036854775808",
    "-9223372036854775808", "-9223372036854775809", "18446744073709551615",
    "18446744073709551616", "-1", "99999999999999999999999", "zz", "", "  +"};
static const int Bases[] = {0, 10, 16, 36};

static const double Reals[] = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994,
                               -3.7, 27.0, -8.0, 1e300, 4503599627370497.0, 1024.0, 0.1};

static void Real_Row(const char *name, double r)
{
    printf("%s %.17g %d\n", name, r, errno);
    errno = 0;
}

static void Approx_Row(const char *name, double r)
{
    printf("%s %.15g %d\n", name, r, errno);
    errno = 0;
}

int main(void)
{
    char buf[16];
    char *end, *p;
    int i, j, n;
    double x, y;
    lldiv_t q;
    double nan_ = NAN, inf = INFINITY, zero = 0.0, negzero = -0.0;

    /* stdlib.h */
    for (i = 0; i < (int)(sizeof Int_Texts / sizeof Int_Texts[0]); i++)
        for (j = 0; j < 4; j++) {
            long long v;
            unsigned long long u;
            errno = 0;
            v = strtoll(Int_Texts[i], &end, Bases[j]);
            printf("strtoll [%s] %d %lld %d %d", Int_Texts[i], Bases[j], v, (int)(end - Int_Texts[i]), errno);
            errno = 0;
            u = strtoull(Int_Texts[i], &end, Bases[j]);
            printf(" strtoull %llu %d %d\n", u, (int)(end - Int_Texts[i]), errno);
        }
    errno = 0;
    printf("strtoll no end %lld %d\n", strtoll("77", NULL, 8), errno);
    printf("atoll %lld %lld %lld\n", atoll(" 123456789012x"), atoll("-5"), atoll("x"));
    printf("llabs %lld %lld %lld\n", llabs(-9000000000LL), llabs(7), llabs(0));
    q = lldiv(-9000000001LL, 4); printf("lldiv %lld %lld", q.quot, q.rem);
    q = lldiv(17, -5); printf(" %lld %lld\n", q.quot, q.rem);

    /* string.h and strings.h */
    p = strdup("hello");
    p[0] = 'j';
    printf("strdup %s %d", p, (int)strlen(p));
    free(p);
    p = strdup("");
    printf(" [%s]\n", p);
    free(p);
    for (n = 0; n <= 6; n += 3) {
        p = strndup("abcde", n);
        printf("strndup %d [%s] %d\n", n, p, (int)strlen(p));
        free(p);
    }
    printf("strnlen %d %d %d\n", (int)strnlen("abc", 10), (int)strnlen("abc", 2), (int)strnlen("", 5));
    printf("strcasecmp %d %d %d %d %d\n", strcasecmp("Hello", "hELLO"), strcasecmp("abc", "ABD"),
           strcasecmp("b", "A"), strcasecmp("a[", "A{"), strcasecmp("", "x"));
    printf("strncasecmp %d %d %d\n", strncasecmp("HelloX", "helloY", 5), strncasecmp("ab", "AC", 2),
           strncasecmp("ab", "xy", 0));

    /* stdio.h: snprintf stores at most n - 1 characters and gives the whole length */
    for (n = 0; n <= 12; n += 4) {
        memset(buf, '#', sizeof buf);
        i = snprintf(buf, n, "%s-%d", "abcdef", 42);
        buf[15] = 0;
        printf("snprintf %d %d [%s]\n", n, i, buf);
    }

    /* math.h */
    for (i = 0; i < (int)(sizeof Reals / sizeof Reals[0]); i++) {
        x = Reals[i];
        printf("at %.17g:\n", x);
        Real_Row(" round", round(x)); Real_Row(" trunc", trunc(x)); Real_Row(" rint", rint(x));
        printf(" lround %d %lld\n", (int)lround(x), llround(x));
        Approx_Row(" cbrt", cbrt(x)); Approx_Row(" log2", log2(x)); Approx_Row(" exp2", exp2(x));
        Real_Row(" copysign", copysign(3, x)); Real_Row(" fmin", fmin(x, 0.5));
        Real_Row(" fmax", fmax(x, 0.5)); Real_Row(" fdim", fdim(x, 0.5));
        Approx_Row(" hypot", hypot(x, 4));
        printf(" class %d %d %d %d\n", isnan(x), isinf(x), isfinite(x), signbit(x) != 0);
    }
    x = nan_; y = inf;
    Real_Row("round nan", round(x)); Real_Row("trunc -inf", trunc(-y)); Real_Row("rint inf", rint(y));
    Real_Row("cbrt -inf", cbrt(-y)); Real_Row("log2 -1", log2(-1)); Real_Row("log2 0", log2(zero));
    Real_Row("log2 inf", log2(y)); Real_Row("exp2 -inf", exp2(-y)); Real_Row("exp2 2000", exp2(2000));
    Real_Row("exp2 -2000", exp2(-2000)); Real_Row("exp2 -1074", exp2(-1074));
    Real_Row("fmin nan", fmin(x, 2)); Real_Row("fmax nan", fmax(2, x)); Real_Row("fmin nans", fmin(x, x));
    Real_Row("fdim nan", fdim(x, 1)); Real_Row("fdim big", fdim(1e308, -1e308));
    Real_Row("hypot inf nan", hypot(x, -y)); Real_Row("hypot nan", hypot(x, 1));
    Real_Row("hypot big", hypot(1e308, 1e308)); Real_Row("hypot small", hypot(3e-320, 4e-320));
    Real_Row("copysign nan", copysign(1, x)); Real_Row("copysign -0", copysign(zero, negzero));
    printf("class nan %d %d %d inf %d %d -inf %d %d %d\n", isnan(x), isinf(x), isfinite(x), isinf(y),
           isfinite(y), isinf(-y), isnan(-y), signbit(-y) != 0);
    printf("NAN %f %g INFINITY %f %g %d\n", NAN, -NAN, INFINITY, -INFINITY, NAN == NAN);
    return 0;
}

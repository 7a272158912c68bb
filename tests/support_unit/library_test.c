/* The C counterpart of library_test.pas: the same calls of the C library on the same
   inputs. long has four bytes in translated programs, so strtol and strtoul are
   seen through a 32-bit long here (Long32, Ulong32); system has no command
   processor there, so its line is written as that gives it; the calendar is UTC
   (the runner sets TZ). */
#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char *const Int_Texts[] = {
    "0", "42", "  -17xyz", "+0x1F", "0x", "0X1g", "017", "09", "z", "", "  +", "-0",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
    "101", "7fffffff", "zz", "4294967295", "4294967296", "-1", "1010 1"};
static const int Bases[] = {0, 2, 8, 10, 16, 36, 1, 37};

static const char *const Float_Texts[] = {
    "0", "1.5", "  -2.25e2xyz", ".5", "5.", "-.5e-3", "1e", "1e+", "1e+2x", "+.e1", "inf",
    "-Infinity", "INFx", "nan", "-nan(abc)", "nan(", "0x1.8p3", "0X.8", "0x1p-2", "0x", "1e400",
    "-1e400", "1e-400", "123456789", "0.000001", "3.14159265358979", "abc", ""};

static long Long32(const char *s, char **e, int b)
{
    long v = strtol(s, e, b);
    if (v > INT32_MAX) { v = INT32_MAX; errno = ERANGE; }
    if (v < INT32_MIN) { v = INT32_MIN; errno = ERANGE; }
    return v;
}

static unsigned long Ulong32(const char *s, char **e, int b)
{
    unsigned long v = strtoul(s, e, b);
    const char *p = s;
    while (isspace((unsigned char)*p)) p++;
    /* The magnitude the digits give, before a minus sign negates it. */
    if (errno == 0 && (*p == '-' ? -v : v) > UINT32_MAX) errno = ERANGE;
    if (errno == ERANGE) v = UINT32_MAX;
    return (uint32_t)v;
}

static int Sign(int x) { return x < 0 ? -1 : x > 0; }

static int compares;
static int Ascending(const void *a, const void *b)
{
    ++compares;
    return *(const int *)a - *(const int *)b;
}
static int Descending(const void *a, const void *b)
{
    ++compares;
    return *(const int *)b - *(const int *)a;
}
static int By_Text(const void *a, const void *b)
{
    return strcmp(*(char *const *)a, *(char *const *)b);
}
struct Pair { int key; int order; };
static int By_Key(const void *a, const void *b)
{
    ++compares;
    return ((const struct Pair *)a)->key - ((const struct Pair *)b)->key;
}

static void Put_Ints(const char *what, const int *a, int n)
{
    int i;
    printf("%s", what);
    for (i = 0; i < n; i++) printf(" %d", a[i]);
    printf(" (%d)\n", compares);
}

static void Bye1(void) { printf("atexit 1\n"); }
static void Bye2(void) { printf("atexit 2\n"); }

static void Math_Row(const char *name, double r)
{
    printf("%s %.10g %d\n", name, r, errno);
    errno = 0;
}

int main(void)
{
    char buf[200], buf2[64];
    char *end, *p;
    int i, j, k, n, e;
    long l;
    double d, ip;
    static int ints[] = {5, 3, 9, 1, 5, 7, 2, 8, 0, 6};
    int sorted[10];
    static char *words[] = {"pear", "apple", "fig", "banana", "apple", ""};
    struct Pair pairs[12];
    time_t t;
    struct tm tm, *tp;
    static const time_t stamps[] = {0, 951782400, -1, 2147483647, 1234567890, 68256000};

    /* string.h: edge cases */
    strcpy(buf, "abcdefghij");
    memmove(buf + 2, buf, 5); printf("memmove up %s\n", buf);
    strcpy(buf, "abcdefghij");
    memmove(buf, buf + 3, 5); printf("memmove down %s\n", buf);
    memmove(buf, buf, 0); printf("memmove none %s\n", buf);
    printf("memcmp %d %d %d %d\n", Sign(memcmp("abc", "abd", 3)), Sign(memcmp("abd", "abc", 3)),
           Sign(memcmp("abc", "abd", 2)), Sign(memcmp("\xe9", "a", 1)));
    p = "hello";
    printf("memchr %d %d %d\n", (int)((char *)memchr(p, 'l', 5) - p), memchr(p, 'z', 5) == NULL,
           memchr(p, 'o', 4) == NULL);
    strcpy(buf, "ab"); strncat(buf, "cdef", 2); printf("strncat %s", buf);
    strncat(buf, "xy", 10); printf(" %s", buf); strncat(buf, "q", 0); printf(" %s\n", buf);
    p = "a/b/c";
    printf("strrchr %d %d %d\n", (int)(strrchr(p, '/') - p), strrchr(p, 'z') == NULL, (int)(strrchr(p, 0) - p));
    printf("strspn %d %d %d %d\n", (int)strspn("aabbc", "ab"), (int)strspn("abc", ""), (int)strspn("", "a"),
           (int)strspn("xyz", "abc"));
    printf("strcspn %d %d %d %d\n", (int)strcspn("abc\n", "\n"), (int)strcspn("abc", ""), (int)strcspn("", "a"),
           (int)strcspn("hello", "lo"));
    p = "hello, world";
    printf("strpbrk %d %d\n", (int)(strpbrk(p, " ,") - p), strpbrk(p, "xyz") == NULL);
    printf("strstr %d %d %d %d %d\n", (int)(strstr(p, "world") - p), (int)(strstr(p, "") - p),
           strstr(p, "worlds") == NULL, (int)(strstr(p, "o") - p), strstr("", "a") == NULL);
    strcpy(buf, ",,one,two;;three,,");
    printf("strtok");
    for (p = strtok(buf, ",;"); p != NULL; p = strtok(NULL, ",;")) printf(" [%s]", p);
    printf(" %d", strtok(NULL, ",") == NULL);
    strcpy(buf, ";;;");
    printf(" %d\n", strtok(buf, ";") == NULL);
    printf("strerror [%s] [%s] [%s] [%s]", strerror(0), strerror(ENOENT), strerror(EDOM), strerror(ERANGE));
    printf(" [%s]", strerror(200));
    printf(" [%s]\n", strerror(-1));
    printf("strxfrm %d %s %d\n", (int)strxfrm(buf, "abc", 10), buf, (int)strxfrm(buf2, "abcdef", 3));
    printf("strcoll %d %d\n", Sign(strcoll("a", "b")), Sign(strcoll("b", "b")));

    /* ctype.h: the classes of every code as a row of letters */
    for (i = -1; i < 256; i++) {
        printf("ctype %d %c%c%c%c%c%c%c%c%c%c%c%c %d %d\n", i, isalnum(i) ? 'n' : '-',
               isalpha(i) ? 'a' : '-', iscntrl(i) ? 'c' : '-', isdigit(i) ? 'd' : '-',
               isgraph(i) ? 'g' : '-', islower(i) ? 'l' : '-', isprint(i) ? 'p' : '-',
               ispunct(i) ? '.' : '-', isspace(i) ? 's' : '-', isblank(i) ? 'b' : '-',
               isupper(i) ? 'u' : '-', isxdigit(i) ? 'x' : '-', toupper(i), tolower(i));
    }

    /* stdlib.h: conversions with bases, end pointers and errno */
    for (i = 0; i < (int)(sizeof Int_Texts / sizeof Int_Texts[0]); i++)
        for (j = 0; j < (int)(sizeof Bases / sizeof Bases[0]); j++) {
            /* C leaves the end pointer as it was for a base it does not take. */
            errno = 0;
            end = (char *)Int_Texts[i];
            l = Long32(Int_Texts[i], &end, Bases[j]);
            e = errno;
            printf("strtol [%s] %d %ld %d %d", Int_Texts[i], Bases[j], l, (int)(end - Int_Texts[i]), e);
            errno = 0;
            end = (char *)Int_Texts[i];
            l = (long)Ulong32(Int_Texts[i], &end, Bases[j]);
            printf(" strtoul %lu %d %d\n", (unsigned long)(uint32_t)l, (int)(end - Int_Texts[i]), errno);
        }
    errno = 0;
    printf("strtol no end %ld %d\n", Long32("123", NULL, 10), errno);
    for (i = 0; i < (int)(sizeof Float_Texts / sizeof Float_Texts[0]); i++) {
        errno = 0;
        d = strtod(Float_Texts[i], &end);
        printf("strtod [%s] %.15g %d %d\n", Float_Texts[i], d, (int)(end - Float_Texts[i]), errno);
    }
    printf("atoi %d %d %d %ld %.3f %.3f\n", atoi(" 12ab"), atoi("-7"), atoi("x"), atol("100000"),
           atof("2.5e1"), atof("-.125"));
    {
        div_t q = div(17, 5), r = div(-17, 5), s = div(17, -5);
        ldiv_t lq = ldiv(-100000L, 7);
        printf("div %d %d %d %d %d %d %ld %ld\n", q.quot, q.rem, r.quot, r.rem, s.quot, s.rem,
               lq.quot, lq.rem);
    }
    printf("abs %d %d %ld\n", abs(-3), abs(4), labs(-70000L));

    /* qsort and bsearch: the results and the number of comparisons */
    for (k = 0; k <= 10; k += 5) {
        memcpy(sorted, ints, sizeof ints);
        compares = 0;
        qsort(sorted, k == 10 ? 10 : k == 5 ? 5 : 1, sizeof(int), Ascending);
        Put_Ints("qsort up", sorted, 10);
    }
    memcpy(sorted, ints, sizeof ints);
    compares = 0;
    qsort(sorted, 10, sizeof(int), Descending);
    Put_Ints("qsort down", sorted, 10);
    compares = 0;
    qsort(sorted, 0, sizeof(int), Ascending);
    Put_Ints("qsort none", sorted, 10);
    qsort(words, 6, sizeof(char *), By_Text);
    printf("qsort words");
    for (i = 0; i < 6; i++) printf(" [%s]", words[i]);
    printf("\n");
    for (i = 0; i < 12; i++) { pairs[i].key = (i * 7) % 4; pairs[i].order = i; }
    compares = 0;
    qsort(pairs, 12, sizeof pairs[0], By_Key);
    printf("qsort stable");
    for (i = 0; i < 12; i++) printf(" %d:%d", pairs[i].key, pairs[i].order);
    printf(" (%d)\n", compares);
    memcpy(sorted, ints, sizeof ints);
    qsort(sorted, 10, sizeof(int), Ascending);
    for (k = -1; k <= 10; k++) {
        int *hit;
        compares = 0;
        hit = bsearch(&k, sorted, 10, sizeof(int), Ascending);
        printf("bsearch %d %d %d\n", k, hit == NULL ? -1 : (int)(hit - sorted), compares);
    }
    compares = 0;
    printf("bsearch empty %d %d\n", bsearch(&k, sorted, 0, sizeof(int), Ascending) == NULL, compares);

    /* memory */
    p = malloc(4);
    strcpy(p, "abc");
    p = realloc(p, 100);
    printf("realloc grow %s", p);
    p = realloc(p, 2);
    printf(" shrink %c%c", p[0], p[1]);
    printf(" zero %d", realloc(p, 0) == NULL);
    p = realloc(NULL, 8);
    printf(" null %d\n", p != NULL);
    free(p);

    /* environment and command processor */
    printf("getenv [%s] %d\n", getenv("ZARV_TEST_VALUE"), getenv("ZARV_NO_SUCH_VALUE") == NULL);
    printf("system %d %d\n", 0, -1); /* system(NULL), system("true") without a command processor */

    /* multibyte characters of the C locale */
    {
        wchar_t w = 0, ws[8];
        char mb[8];
        errno = 0;
        printf("mb %d %d %d %d", mblen(NULL, 1), mblen("", 1), mblen("a", 1), mblen("a", 0));
        n = mbtowc(&w, "q", 1); printf(" %d %d", n, (int)w);
        n = mbtowc(&w, "\x80", 1); printf(" %d %d", n, errno);
        errno = 0;
        n = wctomb(mb, 'z'); printf(" %d %d", n, mb[0]);
        n = wctomb(mb, 200); printf(" %d %d", n, errno);
        n = (int)mbstowcs(ws, "hey", 8); printf(" %d %d %d", n, (int)ws[1], (int)ws[3]);
        n = (int)wcstombs(mb, ws, 8); printf(" %d %s\n", n, mb);
    }

    /* math.h: values and errno */
    errno = 0;
    Math_Row("acos", acos(0.5)); Math_Row("acos", acos(-1)); Math_Row("acos", acos(2));
    Math_Row("asin", asin(0.5)); Math_Row("asin", asin(1)); Math_Row("asin", asin(-2));
    Math_Row("atan", atan(1)); Math_Row("atan", atan(-1e10));
    Math_Row("atan2", atan2(1, 1)); Math_Row("atan2", atan2(1, -1)); Math_Row("atan2", atan2(-1, -1));
    Math_Row("atan2", atan2(-1, 1)); Math_Row("atan2", atan2(0, -1)); Math_Row("atan2", atan2(-0.0, -1));
    Math_Row("atan2", atan2(0, 0)); Math_Row("atan2", atan2(1, 0)); Math_Row("atan2", atan2(-1, 0));
    Math_Row("atan2", atan2(HUGE_VAL, HUGE_VAL)); Math_Row("atan2", atan2(-HUGE_VAL, -HUGE_VAL));
    Math_Row("cos", cos(1)); Math_Row("sin", sin(-2)); Math_Row("tan", tan(0.5)); Math_Row("sin", sin(HUGE_VAL));
    Math_Row("cosh", cosh(1)); Math_Row("sinh", sinh(-1)); Math_Row("sinh", sinh(1e-7));
    Math_Row("tanh", tanh(0.5)); Math_Row("tanh", tanh(-30)); Math_Row("cosh", cosh(1000));
    Math_Row("sinh", sinh(-1000));
    Math_Row("exp", exp(1)); Math_Row("exp", exp(-1)); Math_Row("exp", exp(1000)); Math_Row("exp", exp(-1000));
    Math_Row("exp", exp(-HUGE_VAL));
    Math_Row("log", log(10)); Math_Row("log", log(0)); Math_Row("log", log(-1)); Math_Row("log", log(HUGE_VAL));
    Math_Row("log10", log10(0.001)); Math_Row("log10", log10(0)); Math_Row("log10", log10(-1));
    for (i = 0, d = 1; i <= 15; i++, d *= 10) printf("log10 %d %d\n", i, (int)log10(d));
    Math_Row("pow", pow(2, 10)); Math_Row("pow", pow(2, -2)); Math_Row("pow", pow(-2, 3));
    Math_Row("pow", pow(-2, 0.5)); Math_Row("pow", pow(0, -1)); Math_Row("pow", pow(-0.0, -3));
    Math_Row("pow", pow(0, 0)); Math_Row("pow", pow(10, 400)); Math_Row("pow", pow(10, -400));
    Math_Row("pow", pow(2, 0.5)); Math_Row("pow", pow(1, HUGE_VAL)); Math_Row("pow", pow(0.5, HUGE_VAL));
    Math_Row("pow", pow(-8, 1.0 / 3)); Math_Row("pow", pow(10, 15)); Math_Row("pow", pow(-HUGE_VAL, 3));
    Math_Row("sqrt", sqrt(2)); Math_Row("sqrt", sqrt(-1)); Math_Row("sqrt", sqrt(0));
    Math_Row("ceil", ceil(-0.5)); Math_Row("ceil", ceil(1.2)); Math_Row("ceil", ceil(-1.5));
    Math_Row("floor", floor(-0.5)); Math_Row("floor", floor(1.7)); Math_Row("floor", floor(-0.0));
    Math_Row("floor", floor(1e300)); Math_Row("fabs", fabs(-3)); Math_Row("fabs", fabs(-0.0));
    Math_Row("fmod", fmod(7, 3)); Math_Row("fmod", fmod(-7, 3)); Math_Row("fmod", fmod(7, -3));
    Math_Row("fmod", fmod(1e300, 3)); Math_Row("fmod", fmod(5.5, 1.25)); Math_Row("fmod", fmod(1, 0));
    Math_Row("fmod", fmod(HUGE_VAL, 2)); Math_Row("fmod", fmod(2, HUGE_VAL));
    d = frexp(48, &n); printf("frexp %.10g %d", d, n);
    d = frexp(-0.1, &n); printf(" %.10g %d", d, n);
    d = frexp(0, &n); printf(" %.10g %d", d, n);
    d = frexp(5e-320, &n); printf(" %.10g %d\n", d, n);
    Math_Row("ldexp", ldexp(0.75, 6)); Math_Row("ldexp", ldexp(1, -1074) * 1e300); Math_Row("ldexp", ldexp(1, 2000));
    d = modf(-2.5, &ip); printf("modf %.10g %.10g", d, ip);
    d = modf(3, &ip); printf(" %.10g %.10g", d, ip);
    d = modf(-HUGE_VAL, &ip); printf(" %.10g %.10g\n", d, ip);
    printf("HUGE_VAL %g %g\n", HUGE_VAL, -HUGE_VAL);

    /* time.h */
    for (i = 0; i < (int)(sizeof stamps / sizeof stamps[0]); i++) {
        t = stamps[i];
        tp = gmtime(&t);
        printf("gmtime %ld: %d %d %d %d %d %d %d %d %d | %s", (long)t, tp->tm_year, tp->tm_mon, tp->tm_mday,
               tp->tm_hour, tp->tm_min, tp->tm_sec, tp->tm_wday, tp->tm_yday, tp->tm_isdst, asctime(tp));
        strftime(buf, sizeof buf, "%a %A %b %B %d %H %I %j %m %M %p %S %U %w %W %y %Y %%", tp);
        printf("strftime %s\n", buf);
        strftime(buf, sizeof buf, "%c|%x|%X|%Z", tp);
        printf("strftime %s|%s", buf, ctime(&t));
    }
    printf("strftime short %d\n", (int)strftime(buf, 5, "%Y-%m", gmtime(&t)));
    memset(&tm, 0, sizeof tm);
    tm.tm_year = 99; tm.tm_mon = 13; tm.tm_mday = 0; tm.tm_hour = -1; tm.tm_min = 61; tm.tm_sec = 70;
    t = mktime(&tm);
    printf("mktime %ld %d %d %d %d %d %d %d %d\n", (long)t, tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour,
           tm.tm_min, tm.tm_sec, tm.tm_wday, tm.tm_yday);
    printf("difftime %.1f %.1f\n", difftime(10, 4), difftime(0, 2147483647));
    t = time(NULL);
    printf("time %d %d %d\n", t > 1600000000, time(&l) >= t, clock() >= 0);

    /* atexit: the routines run at the end, newest first */
    i = atexit(Bye1);
    j = atexit(Bye2);
    printf("atexit %d %d\n", i, j);
    return 0;
}

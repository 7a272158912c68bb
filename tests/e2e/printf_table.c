/* Every printf conversion of C89 with its flags, widths and precisions (as numbers
   and as *) and the h, l and L modifiers, in the four places a format is used: a
   printf statement, printf's value, sprintf and fprintf to stdout; fprintf to
   stderr is counted. Translated with /l, as int has 32 bits under gcc. */
#include <stdio.h>

char buf[200];
int n, m, e;

#define SHOW(f, v)                                        \
    printf("[" f "]", v);                                 \
    n = printf("[" f "]", v);                             \
    m = sprintf(buf, f, v);                               \
    fprintf(stdout, "<%s>", buf);                         \
    e = fprintf(stderr, f, v);                            \
    n = n + fprintf(stdout, "(" f ")\n", v);              \
    printf("%d %d %d\n", n, m, e)

#define SHOW2(f, a, b)                                    \
    printf("[" f "]", a, b);                              \
    n = printf("[" f "]", a, b);                          \
    m = sprintf(buf, f, a, b);                            \
    printf("<%s> %d %d\n", buf, n, m)

#define SHOW3(f, a, b, c)                                 \
    printf("[" f "]", a, b, c);                           \
    n = printf("[" f "]", a, b, c);                       \
    m = sprintf(buf, f, a, b, c);                         \
    printf("<%s> %d %d\n", buf, n, m)

int ints[] = {0, 1, -1, 7, -42, 255, 32767, -32768, 65535, 100000, -100000, 2147483647};
unsigned uns[] = {0u, 1u, 255u, 65535u, 4000000000u};
long longs[] = {0L, 1L, 123456789L, 2147483647L};
/* long has 32 bits in the Pascal and 64 under gcc: negative longs only where the
   width does not show. */
long negs[] = {-1L, -123456789L, -2147483647L};
double reals[] = {0.0, 1.0, -1.5, 0.5, 2.5, 3.14159, 2.675, 0.125, 1e-5, 123456.789,
                  1e15, 9.9999995, 0.00001234, 1e100, -7.25e-3, 99999.5};
char *strs[] = {"", "a", "abc", "hello world"};

int main(void)
{
    int k, w, p;
    char c = 'q';
    signed char sc = -5;
    short sh = -2;
    unsigned char uc = 200;
    long double ld;
    char arr[6];

    for (k = 0; k < 12; k++) {
        SHOW("%d", ints[k]); SHOW("%i", ints[k]); SHOW("%5d", ints[k]); SHOW("%-5d|", ints[k]);
        SHOW("%+d", ints[k]); SHOW("% d", ints[k]); SHOW("%05d", ints[k]); SHOW("%.3d", ints[k]);
        SHOW("%.0d", ints[k]); SHOW("%-+8.4d", ints[k]); SHOW("% 07i", ints[k]); SHOW("%+012d", ints[k]);
        SHOW("%u", ints[k]); SHOW("%8u", ints[k]); SHOW("%o", ints[k]); SHOW("%#o", ints[k]);
        SHOW("%#.0o", ints[k]); SHOW("%x", ints[k]); SHOW("%X", ints[k]); SHOW("%#x", ints[k]);
        SHOW("%#10X", ints[k]); SHOW("%-#10x|", ints[k]); SHOW("%08x", ints[k]); SHOW("%#012.5o", ints[k]);
        SHOW("%.6X", ints[k]); SHOW("%hd", ints[k]); SHOW("%hu", ints[k]); SHOW("%hx", ints[k]);
        SHOW("%+5hd", ints[k]);
    }
    for (k = 0; k < 5; k++) {
        SHOW("%u", uns[k]); SHOW("%10u", uns[k]); SHOW("%d", uns[k]); SHOW("%x", uns[k]); SHOW("%#o", uns[k]);
    }
    for (k = 0; k < 4; k++) {
        SHOW("%ld", longs[k]); SHOW("%12ld", longs[k]); SHOW("%-12ld|", longs[k]); SHOW("%02ld", longs[k]);
        SHOW("%+ld", longs[k]); SHOW("%lx", longs[k]); SHOW("%lX", longs[k]); SHOW("%lo", longs[k]);
        SHOW("%li", longs[k]); SHOW("%.12ld", longs[k]);
    }
    for (k = 0; k < 3; k++) {
        SHOW("%ld", negs[k]); SHOW("%12ld", negs[k]); SHOW("%-+12ld|", negs[k]); SHOW("%.10li", negs[k]);
    }
    for (k = 0; k < 16; k++) {
        SHOW("%f", reals[k]); SHOW("%.2f", reals[k]); SHOW("%10.3f", reals[k]); SHOW("%-10.1f|", reals[k]);
        SHOW("%+.0f", reals[k]); SHOW("%#.0f", reals[k]); SHOW("%010.2f", reals[k]); SHOW("% f", reals[k]);
        SHOW("%e", reals[k]); SHOW("%.2e", reals[k]); SHOW("%E", reals[k]); SHOW("%12.4E", reals[k]);
        SHOW("%#.0e", reals[k]); SHOW("%-+13.3e|", reals[k]); SHOW("%g", reals[k]); SHOW("%G", reals[k]);
        SHOW("%.3g", reals[k]); SHOW("%#g", reals[k]); SHOW("%10.4g", reals[k]); SHOW("%-#12.2G|", reals[k]);
        SHOW("%.0g", reals[k]); SHOW("%+g", reals[k]); SHOW("%012g", reals[k]);
        ld = reals[k];
        SHOW("%Lf", ld); SHOW("%.3Le", ld); SHOW("%LG", ld);
    }
    for (k = 0; k < 4; k++) {
        SHOW("%s", strs[k]); SHOW("%8s", strs[k]); SHOW("%-8s|", strs[k]); SHOW("%.2s", strs[k]);
        SHOW("%10.3s", strs[k]); SHOW("%-6.1s|", strs[k]);
    }
    SHOW("%s", "literal"); SHOW("%7s", "lit"); SHOW("%s", (char *) 0); SHOW("%.3s", (char *) 0);
    arr[0] = 'x'; arr[1] = 'y'; arr[2] = 0;
    SHOW("%s", arr); SHOW("%4s", arr); SHOW("%-4s|", arr);
    SHOW("%c", c); SHOW("%5c", c); SHOW("%-5c|", c); SHOW("%c", 65); SHOW("%c", c + 1); SHOW("%3c", 'z');
    SHOW("%d", c); SHOW("%d", sc); SHOW("%u", sc); SHOW("%x", sc); SHOW("%d", uc); SHOW("%d", sh);
    SHOW("%hu", sh); SHOW("%x", sh); SHOW("%c", uc - 135);
    SHOW("%p", (void *) 0); SHOW("%10p", (void *) 0); SHOW("%-8p|", (void *) 0);
    SHOW("%d", 3 < 4); SHOW("%d", 'a'); SHOW("%5.1f", 2.0f);
    for (w = -6; w <= 6; w += 4)
        for (p = -1; p <= 3; p += 2) {
            SHOW2("%*d", w, 42); SHOW2("%-*x|", w, 255); SHOW2("%.*f", p, 3.14159);
            SHOW2("%.*s", p, "abcdef"); SHOW3("%*.*d", w, p, -7); SHOW3("%-*.*s|", w, p, "xyz");
            SHOW3("%*.*e", w, p, 12345.678); SHOW2("%*c", w, 'k'); SHOW2("%0*d", w, 5);
        }
    printf("100%%\n");
    n = printf("%d%% of %s\n", 50, "it");
    m = sprintf(buf, "%5%|%%");
    printf("%d %d %s\n", n, m, buf);
    printf("%d %s %c %5.2f %x|%-4d|%3s\n", -12, "mix", 'm', 6.125, 48879, 3, "ab");
    fprintf(stdout, "%s=%d\n", "stdout", 1);
    fprintf(stderr, "%s=%d\n", "stderr", 2);
    n = printf("");
    m = sprintf(buf, "");
    printf("%d %d [%s]\n", n, m, buf);
    return 0;
}

/* Functions of the program with "...": integers summed, doubles averaged, the
   promotions of char, short, float and _Bool arguments, unsigned values, strings
   and pointers read back, a call with no variable arguments, and reads of several
   arguments within one expression. */
#include <stdio.h>
#include <stdarg.h>

int sum(int n, ...)
{
    va_list ap;
    int i, s = 0;
    va_start(ap, n);
    for (i = 0; i < n; i++)
        s += va_arg(ap, int);
    va_end(ap);
    return s;
}

double average(int n, ...)
{
    va_list ap;
    double total = 0.0;
    int i;
    va_start(ap, n);
    for (i = 0; i < n; i++)
        total += va_arg(ap, double);
    va_end(ap);
    return n > 0 ? total / n : 0.0;
}

/* Each letter of kinds names the type of the next argument. */
void show(const char *kinds, ...)
{
    va_list ap;
    const char *k;
    va_start(ap, kinds);
    for (k = kinds; *k; k++) {
        switch (*k) {
        case 'i': printf("i=%d ", va_arg(ap, int)); break;
        case 'u': printf("u=%u ", va_arg(ap, unsigned)); break;
        case 'l': printf("l=%ld ", va_arg(ap, long)); break;
        case 'd': printf("d=%.3f ", va_arg(ap, double)); break;
        case 's': printf("s=%s ", va_arg(ap, char *)); break;
        case 'p': printf("p=%d ", *va_arg(ap, int *)); break;
        }
    }
    va_end(ap);
    printf("\n");
}

/* Two reads in one expression (each keeps its own value), and one as an argument of
   another call. */
int pair_diff(int first, ...)
{
    va_list ap;
    int d;
    va_start(ap, first);
    d = va_arg(ap, int) + va_arg(ap, int);
    d += sum(2, va_arg(ap, int), first);
    va_end(ap);
    return d;
}

int main(void)
{
    char c = 'A';
    short sh = -300;
    float f = 1.5f;
    unsigned u = 40000u;
    long big = 100000L;
    int x = 42;
    char word[] = "array";
    printf("%d %d %d\n", sum(3, 1, 2, 3), sum(0), sum(1, -7));
    printf("%.4f %.4f\n", average(4, 1.0, 2.5, 3.5, 5.0), average(2, f, 0.25));
    show("iiidu", c, sh, (char)'z', f, u);
    show("lsspi", big, "lit", word, &x, x > 40);
    printf("%d\n", pair_diff(5, 10, 3, 100));
    return sum(2, 3, 4);
}

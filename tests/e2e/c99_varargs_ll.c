/* long long and unsigned long long through "...", under /l (four-byte int), read
   with va_arg and printed with the v forms of printf. */
#include <stdio.h>
#include <stdarg.h>

long long total(int n, ...)
{
    va_list ap;
    long long t = 0;
    va_start(ap, n);
    while (n-- > 0)
        t += va_arg(ap, long long);
    va_end(ap);
    return t;
}

unsigned long long biggest(int n, ...)
{
    va_list ap;
    unsigned long long m = 0, v;
    va_start(ap, n);
    while (n-- > 0) {
        v = va_arg(ap, unsigned long long);
        if (v > m) m = v;
    }
    va_end(ap);
    return m;
}

void report(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
}

int main(void)
{
    long long a = 123456789012LL;
    int small = -5;
    printf("%lld\n", total(3, a, -a * 2, (long long)small));
    printf("%llu\n", biggest(3, 1ULL, 18446744073709551615ULL, 42ULL));
    report("%d %ld %lld %llu %llx\n", 2147483647, -2147483647L - 1, -9000000000000000000LL,
           18000000000000000000ULL, 0xfedcba9876543210ULL);
    report("%lld %d\n", total(2, 1LL << 40, 1LL), small);
    return 0;
}

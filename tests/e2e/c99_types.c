// long long, unsigned long long, _Bool and the headers that name them.
#include <stdio.h>
#include <stdint.h>
#include <stdbool.h>
#include <limits.h>

static uint64_t fnv1a(const char *s)
{
    uint64_t h = 14695981039346656037ULL;
    while (*s) {
        h ^= (unsigned char)*s++;
        h *= 1099511628211ULL;
    }
    return h;
}

static long long factorial(int n)
{
    long long f = 1;
    for (int i = 2; i <= n; i++)
        f *= i;
    return f;
}

static bool is_even(long long v)
{
    return v % 2 == 0;
}

int main(void)
{
    long long big = 3000000000LL * 3;
    unsigned long long wrap = 0;
    int64_t lo = INT64_MIN, hi = INT64_MAX;
    uint32_t u32 = 4000000000UL;
    int16_t small = -1234;
    _Bool b = 42;
    bool flags[3] = { true, false, 5 };
    int *p = &small == 0 ? 0 : (int *)0;
    bool has = p;
    wrap = wrap - 1;
    printf("%lld %llu\n", big, wrap);
    printf("%lld %lld\n", lo, hi);
    printf("%lld %lld\n", factorial(20), factorial(20) / factorial(18));
    printf("%llu\n", fnv1a("hello"));
    printf("%lu %d\n", (unsigned long)u32, small);
    printf("%d %d %d %d %d\n", b, flags[0], flags[1], flags[2], has);
    b = 0.5;
    has = is_even(big);
    printf("%d %d %d\n", b, has, b + has + true);
    printf("%lld %lld\n", LLONG_MAX, (long long)INT_MAX * 2);
    b = 0;
    b++;
    b++;
    printf("%d ", b);
    b--;
    printf("%d ", b);
    b--;
    b += 5;
    printf("%d ", b);
    b *= 0;
    b |= 4;
    has = !has;
    printf("%d %d %d\n", b, has, (_Bool)0.25);
    return 0;
}

/* ?: of long long and unsigned long long values keeps all 64 bits where its value
   is passed, returned, compared or printed, in the form that evaluates both arms
   and in the one that evaluates only the chosen arm (an arm with a call). */
#include <stdio.h>

long long calls;
long long pass(long long v) { return v; }
long long pick(int c, long long a) { return c ? a : -1; }
unsigned long long next(unsigned long long v) { calls++; return v + 1; }

int main()
{
    long long vals[] = {0, 5000000000LL, -5000000000LL, 0x7FFFFFFFFFFFFFFFLL};
    unsigned long long q = 0xFFFFFFFF00000000ull;
    int i;
    for (i = 0; i < 4; i++) {
        long long v = vals[i];
        int c = v != 0;
        printf("%lld %lld %lld %d\n", c ? v : 7, pass(c ? v : 2), pick(c, v), (c ? v : 1) > 5);
        printf("%llu %llu %d %llu\n", c ? q : 1, c ? next(q) : q, (c ? q : 1) > 5,
               c ? (unsigned long long)v : q);
        printf("%lld %lld\n", i & 1 ? (i & 2 ? v : -v) : 3, c ? v : i);
    }
    printf("%lld\n", calls);
    return 0;
}

/* Unsigned int arithmetic wraps modulo 2^32 before its value is shifted right,
   divided, compared, tested, switched on, converted to a wider or floating type,
   passed, returned or chosen by ?: ; stored into an unsigned int it was cut already.
   A signed operand of a comparison, / or % is converted to unsigned first.
   Each line takes one value of the table through the shapes, then hashes and a
   Galois-field power reduce wrapped products to table indexes. Translated with /l. */
#include <stdio.h>

unsigned vals[] = {0u, 1u, 5u, 0x7FFFFFFFu, 0x80000000u, 0x10000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};

unsigned long long widen(unsigned long long v) { return v; }
double as_real(double v) { return v; }
unsigned long long triple(unsigned a) { return a * 3; }
unsigned half_next(unsigned a) { return (a + 1) >> 1; }

/* Hashes of a string reduced to a bucket: djb2, its shift form, FNV-1 and a
   multiplicative one reduced at each step. */
unsigned djb2(const char *s, unsigned size)
{
    unsigned h = 5381;
    while (*s) h = h * 33 + (unsigned char)*s++;
    return h % size;
}

unsigned djb2_shift(const char *s, unsigned size)
{
    unsigned h = 5381;
    while (*s) h = ((h << 5) + h) + (unsigned char)*s++;
    return ((h << 5) - h) % size;
}

unsigned fnv(const char *s, unsigned size)
{
    unsigned h = 2166136261u;
    while (*s) h = (h * 16777619u) ^ (unsigned char)*s++;
    return (h * 16777619u) % size;
}

unsigned bucket(const char *s, unsigned size)
{
    unsigned h = 0;
    while (*s) h = (h * 2654435761u + (unsigned char)*s++) % size;
    return h;
}

/* GF(2^8) with the polynomial 0x11d: a^n through the log and antilog tables. */
unsigned char gf_exp[256], gf_log[256];

void gf_init(void)
{
    unsigned x = 1, i;
    for (i = 0; i < 255; i++) {
        gf_exp[i] = x;
        gf_log[x] = i;
        x <<= 1;
        if (x & 0x100) x ^= 0x11d;
    }
}

unsigned gf_pow(unsigned a, unsigned n)
{
    if (a == 0) return 0;
    return gf_exp[(gf_log[a] * n) % 255];
}

int main()
{
    static const char *words[] = {"", "a", "hash", "unsigned wrap", "The quick brown fox"};
    unsigned i;
    int x = 1, y = 2;
    for (i = 0; i < sizeof vals / sizeof vals[0]; i++) {
        unsigned v = vals[i], r;
        int neg = -1 - (int)i;
        unsigned long long q;
        printf("%u: %u %u %u %u %u %u\n", v, (v + 1) >> 1, (v * 16) >> 4, (v + 1) / 2,
               (v * 3) % 1000, -v / 3, (v - 2) % 7);
        printf("  %d %d %d %d %d %d %d\n", v + 1 == 0, v - 1 > 5, v + v < v, -v > 0,
               (unsigned)(x - y) > 5, !(v + 1), v * 2 != v + v);
        q = v * 3;
        printf("  %llu %llu %llu %.0f %.0f %llu\n", widen(v * 3), triple(v), q,
               as_real(v + v), (double)(v * 2), (unsigned long long)(v + 1));
        q += v + 1;
        r = v * 3;
        printf("  %llu %u %u %u", q, r, half_next(v), (i & 1 ? v + 1 : v) >> 1);
        printf(" %u\n", (r = v + 1) / 2);
        if (v + 1) printf("  true"); else printf("  false");
        switch (v + 1) {
        case 0: printf(" wraps"); break;
        case 1: printf(" one"); break;
        default: printf(" other"); break;
        }
        printf(" %d %i %u\n", v, v * 2, (int)v);
        /* A signed operand is converted to unsigned for a comparison, / and %. */
        printf("  %d %d %d %d %u %u\n", neg < v, v >= neg, neg == v, v > -1, neg / (v | 1),
               (v + 7) % neg);
    }
    {
        /* A QWord with a signed operand is compared and divided as unsigned. */
        unsigned long long big = 0x8000000000000001ull;
        long long five = 5, minus = -1;
        int n = 5;
        printf("%d %d %llu %llu %d\n", big > five, minus < big, big / n, big % n, big > minus);
    }
    gf_init();
    for (i = 0; i < sizeof words / sizeof words[0]; i++)
        printf("%u %u %u %u\n", djb2(words[i], 1021), djb2_shift(words[i], 1021),
               fnv(words[i], 1021), bucket(words[i], 4093));
    printf("%u %u %u %u\n", gf_pow(2, 8), gf_pow(3, 0x80000001u), gf_pow(29, 0xFFFFFFFFu),
           gf_pow(7, 100000));
    return 0;
}

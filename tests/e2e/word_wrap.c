/* Unsigned int arithmetic with 16-bit int (translated without switches): sums,
   products, negations and left shifts wrap modulo 65536 before their value is
   shifted right, divided, compared, tested, converted to a wider or floating type,
   passed, returned or chosen by ?: ; the high bits of a left shift are dropped. A
   negative int compared with an unsigned one is converted to unsigned first.
   gcc's int has 32 bits, so the C program cuts each such value to 16 bits itself
   (W, and S for a %d of an unsigned value; W of a negative int is its value as a
   16-bit unsigned) where the translation's int does so by its size. */
#include <stdio.h>

#if __SIZEOF_INT__ == 2
#define W(x) (x)
#define S(x) (x)
#else
#define W(x) ((unsigned short)(x))
#define S(x) ((short)(x))
#endif

unsigned vals[] = {0u, 1u, 5u, 0x7FFFu, 0x8000u, 0x1000u, 0xFFFEu, 0xFFFFu};

unsigned long widen(unsigned long v) { return v; }
double as_real(double v) { return v; }
unsigned long triple(unsigned a) { return W(a * 3); }

/* djb2 reduced to a bucket on the unsigned expression itself. */
unsigned djb2(const char *s, unsigned size)
{
    unsigned h = 5381;
    while (s[1]) h = h * 33 + (unsigned char)*s++;
    return W(h * 33 + (unsigned char)*s) % size;
}

int main()
{
    static const char *words[] = {"a", "hash", "unsigned wrap", "The quick brown fox"};
    unsigned i;
    int x = 1, y = 2;
    for (i = 0; i < sizeof vals / sizeof vals[0]; i++) {
        unsigned v = vals[i], r;
        int neg = -1 - (int)i;
        unsigned long q;
        printf("%u: %u %u %u %u %u %u\n", v, W(v + 1) >> 1, W(v << 4) >> 4, W(v + 1) / 2,
               W(v * 3) % 1000, W(-v) / 3, W(v - 2) % 7);
        printf("  %d %d %d %d %d %d %d\n", W(v + 1) == 0, W(v - 1) > 5, W(v + v) < v,
               W(-v) > 0, (unsigned)(x - y) > 5, !W(v + 1), W(v << 8) / 256 == (v & 0xFF));
        q = W(v * 3);
        printf("  %lu %lu %lu %.0f %.0f %lu\n", widen(W(v * 3)), triple(v), q,
               as_real(W(v + v)), (double)W(v * 2), (unsigned long)W(v + 1));
        q += W(v + 1);
        r = W(v * 3);
        printf("  %lu %u %u", q, r, W(i & 1 ? W(v + 1) : v) >> 1);
        printf(" %u\n", (r = W(v + 1)) / 2);
        if (W(v + 1)) printf("  true"); else printf("  false");
        printf(" %d %i %u\n", S(v), S(v * 2), (int)v);
        printf("  %d %d %d %d\n", W(neg) < v, v >= W(neg), W(neg) == v, v > W(-1));
        /* &, | and ^ keep the unsigned (or 64-bit) type for %d and reals. */
        printf("  %d %.0f %.0f\n", S(v | 1), as_real((unsigned long)v << 16 | 1),
               as_real((long long)v << 20 & 0xFFFFFFFFFLL));
    }
    for (i = 0; i < sizeof words / sizeof words[0]; i++)
        printf("%u\n", djb2(words[i], 251));
    return 0;
}

// Hexadecimal floating constants (C99) with their exact values, binary constants
// (GNU, C23), and long double's suffix.
#include <stdio.h>

#define EPSILON 0x1p-52
#define MASK 0b11110000

static unsigned rotate_right(unsigned x, int n)
{
    while (n-- > 0)
        x = (x >> 1) | ((x & 0b1) << 15);
    return x & 0xFFFF;
}

int main(void)
{
    double eps = EPSILON, h = 0x1.8p1, half = 0x.8p0;
    double big = 0x1.fffffffffffffp1023, tiny = 0x1p-1074, tenth = 0x1.999999999999ap-4;
    float f = 0x1.8p-1f;
    long double q = 1.5L;
    unsigned x = 0b11110101, one = 0B1, zero = 0b0;
    unsigned long l = 0b10000000000000000000000000000000UL;
    long long ll = 0b1111111111111111111111111111111111111111LL;
    printf("%g %g %g %g %g\n", eps, h, half, big, tiny);
    printf("%.17g %.17g %g %g %d\n", tenth, 1.0 + eps, f, (double)q, 1.0 + eps / 2 == 1.0);
    printf("%u %u %u %lu %lld %d %u\n", x, one, zero, l, ll, MASK, rotate_right(x, 4));
    printf("%d %d %d\n", 0x10p0 == 16.0, 0b101 + 0x1P2 > 8, (x & MASK) == 0b11110000);
#if 0b11 == 3 && MASK > 0x80
    puts("binary in #if");
#endif
    return 0;
}

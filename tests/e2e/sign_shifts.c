/* >> of a negative signed value shifts its sign in, as gcc does; an unsigned one
   shifts in zeros. In value position and as >>=. */
#include <stdio.h>

int main(void)
{
    int i = -20;
    long l = -100000L;
    unsigned u = 40000u;
    char c = -8;
    signed char s = -64;
    unsigned char uc = 200;

    printf("%d %ld %u %d %d %d\n", i >> 2, l >> 3, u >> 4, c >> 1, s >> 3, uc >> 2);
    i >>= 1;
    l >>= 2;
    u >>= 1;
    c >>= 2;
    s >>= 1;
    uc >>= 1;
    printf("%d %ld %u %d %d %d %d\n", i, l, u, c, s, uc, -16 >> 2);
    printf("%u %d %d\n", (u + 1) >> 3, (i * 3) >> 2, (c + 1) >> 1);
    return 0;
}

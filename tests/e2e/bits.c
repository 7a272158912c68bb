/* Bit operations: masks, shifts, counting bits, a parity and a rotation, within 16 bits. */
#include <stdio.h>

int bitcount(unsigned x)
{
    int n;

    n = 0;
    /* x is unsigned, so shifting brings in zeros and the loop ends after the highest set bit. */
    while (x != 0) {
        n += x & 1;
        x >>= 1;
    }
    return n;
}

unsigned rotl(unsigned x, int k)
{
    /* Bits pushed out above bit 15 come back at the bottom: 0x8001 rotated by 1 gives 3. */
    return ((x << k) | (x >> (16 - k))) & 0xFFFF;
}

int main()
{
    unsigned a, b;
    int i, flags;

    a = 0x00F0;
    b = 0x0F0F;
    printf("%d %d %d %d\n", a & b, a | b, a ^ b, (~a) & 0xFF);
    printf("%d %d\n", a << 2, b >> 4);
    for (i = 0; i < 5; i++)
        printf("bits(%d) = %d\n", i * 37, bitcount(i * 37));
    printf("rotl %d\n", rotl(0x8001, 1));
    /* flags goes 8, 9, 8 and then 40, so bit 3 is still set. */
    flags = 0;
    flags |= 1 << 3;
    flags |= 1 << 0;
    flags &= ~(1 << 0);
    flags ^= 1 << 5;
    printf("flags %d, bit 3 %s\n", flags, (flags & (1 << 3)) ? "set" : "clear");
    printf("%x\n", 0xBEEF & 0xFF00);
    return 0;
}

/* ~ of unsigned operands, shifted and compared: the result has the operand's type
   after the promotions (unsigned char and short become int first). Translated
   with /l: the values need 32-bit ints. */
#include <stdio.h>

#define HALF (~0u >> 1)

static const unsigned top = ~0u >> 28;
unsigned masks[2] = { ~0u >> 16, ~(unsigned)0 >> 24 };

int main()
{
    unsigned u = 0;
    unsigned char uc = 0x0F;
    unsigned short us = 1;

    printf("%x %x\n", ~(unsigned)0 >> 1, HALF);
    printf("%x %x\n", ~u >> 4, ~(u + 1) >> 1);
    printf("%d %d\n", ~u > 5u, ~(unsigned)0 > 5u);
    printf("%u %u\n", ~(u + 2) / 2, ~u & 0xF0u);
    printf("%d %d %d\n", ~uc, ~uc >> 1, (unsigned char)~uc);
    printf("%d %d\n", ~us, ~us < 0);
    printf("%u %u %u\n", top, masks[0], masks[1]);
    switch (top >> 2) {
    case ~0u >> 30: printf("three\n"); break;
    default: printf("other\n"); break;
    }
    return 0;
}

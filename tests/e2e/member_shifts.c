/* Right shifts of the elements of member arrays: logical for an unsigned element
   type, arithmetic for a signed one, through a pointer, a member and two indexes. */
#include <stdio.h>

struct bn { unsigned int w[4]; int s[2]; unsigned int m[2][2]; };

int main(void)
{
    struct bn b = {{0x80000000u, 0xF0000001u, 3, 4}, {-8, 7}, {{0x80000000u, 1}, {2, 0xFFFFFFFFu}}};
    struct bn *a = &b;
    int i;
    for (i = 0; i < 3; ++i) a->w[i] = (a->w[i] >> 1) | (a->w[i + 1] << 31);
    printf("%u %u %u\n", b.w[0], b.w[1], b.w[2]);
    printf("%d %d\n", a->s[0] >> 1, b.s[1] >> 1);
    printf("%u %u\n", a->m[0][0] >> 31, b.m[1][1] >> 28);
    return 0;
}

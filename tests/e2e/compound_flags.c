/* Compound assignments whose operand is a comparison, on variables used as flags. */
#include <stdio.h>

int main(void)
{
    int i, flag = 0, c = 1, seen = 0, odd = 0, m = 0;
    char ch = 1;
    for (i = 0; i < 4; i++)
        flag |= (i == 2);
    c &= 0;
    for (i = 0; i < 5; i++) {
        seen |= i > 3;
        odd ^= (i & 1) == 1;
    }
    ch &= i < 2;
    if (flag) printf("flag\n");
    if (!c) printf("no c\n");
    if (seen && !odd) printf("seen, even\n");
    while ((m |= (m == 0)) < 8)
        m <<= 1;
    printf("%d %d %d %d %d %d\n", flag, c, seen, odd, ch, m);
    return 0;
}

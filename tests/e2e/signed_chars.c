/* Plain and signed char are signed, as with gcc: a char that holds EOF ends the loop,
   negative chars print, compare, divide and pass as their negative values; unsigned
   char stays unsigned. stdin: a few lines. */
#include <stdio.h>

struct rec { char c; signed char s; unsigned char u; };

int twice(int v) { return 2 * v; }
int is_neg(signed char v) { return v < 0; }

int main(void)
{
    char c;
    signed char s = -3, arr[3] = {-1, 0, 100};
    unsigned char u = 253;
    struct rec r, *pr = &r;
    int n = 0, sum = 0, i;
    long l;
    double d;

    while ((c = getchar()) != EOF) {
        n++;
        if (c == '\n') sum++;
    }
    printf("%d %d %d %d\n", n, sum, s, s < 0);
    c = -5;
    printf("%d %d %d %d\n", c, c / 2, c % 3, c >> 1);
    printf("%d %d %d\n", u, u / 2, u > 200);
    r.c = -100; r.s = -128; r.u = 255;
    printf("%d %d %d %d\n", r.c, pr->s, pr->u, r.s < r.c);
    printf("%d %d %d\n", twice(s), twice(arr[0]), is_neg(arr[0]));
    for (i = 0; i < 3; i++)
        sum += arr[i];
    l = s;
    d = s;
    printf("%d %ld %.1f %d\n", sum, l, d, s * 1000);
    printf("%d %d %d\n", arr[0] < arr[2], s < 'a', (char) 200 < 0);
    s = 127;
    s++;
    printf("%d %c%c\n", s, 'a' + 1, c + 110);
    return 0;
}

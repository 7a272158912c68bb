/* A pointer sum from an array indexed in turn: (s + 1)[i] is s[1 + i]. */
#include <stdio.h>

struct box { int n; char s[8]; };

int main(void)
{
    char s[8] = "abcdefg";
    int v[5] = {10, 20, 30, 40, 50};
    struct box b = {1, "hijklmn"}, *p = &b;
    int i = 2;
    printf("%c %c %c %c\n", (s + 1)[2], (p->s + 1)[i], (b.s + 3)[0], (s + 6)[-2]);
    (p->s + 1)[i] = 'X';
    (v + 1)[i] += 5;
    printf("%s %d %d\n", b.s, (v + 2)[1], (&v[1] + 1)[2]);
    return 0;
}

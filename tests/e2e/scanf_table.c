/* scanf's conversions on well-formed and malformed input, as statements and where
   the count of items is used: what is read, what is left, and the counts. */
#include <stdio.h>

int main(void)
{
    int a = -1, b = -1, x = -1, y = -1, r;
    long l = -1;
    float f = -1;
    double d = -1;
    char c = '?', c2 = '?', s[40], t[40];

    r = scanf("%d %d", &a, &b);
    printf("1: %d %d %d\n", r, a, b);
    r = scanf("%d", &a);                 /* "abc": nothing read, the text stays */
    printf("2: %d %d\n", r, a);
    scanf("%s", s);
    printf("3: [%s]\n", s);
    r = scanf("%ld %f %lf", &l, &f, &d);
    printf("4: %d %ld %.3f %.3f\n", r, l, f, d);
    r = scanf("%f", &f);                 /* "x" */
    printf("5: %d %.3f\n", r, f);
    scanf("%s", s);
    r = scanf("%c%c", &c, &c2);          /* the newline, then a letter */
    printf("6: %d %d %c\n", r, c, c2);
    r = scanf(" %c", &c);
    printf("7: %d %c\n", r, c);
    r = scanf("%3s%s", s, t);
    printf("8: %d [%s] [%s]\n", r, s, t);
    r = scanf("%d,%d", &a, &b);
    printf("9: %d %d %d\n", r, a, b);
    a = b = 0;
    r = scanf("%d,%d", &a, &b);          /* "5;6": the ; does not match */
    printf("10: %d %d %d\n", r, a, b);
    scanf(";%d", &b);
    r = scanf("%d%%", &a);
    printf("11: %d %d %d\n", r, a, b);
    r = scanf("%x %o %i %i", &a, &b, &x, &y);
    printf("12: %d %d %d %d %d\n", r, a, b, x, y);
    r = scanf("%d%s", &a, s);            /* "12abc" */
    printf("13: %d %d [%s]\n", r, a, s);
    r = scanf("%*d %d", &a);
    printf("14: %d %d\n", r, a);
    r = scanf(" %[a-z]%[0-9]", s, t);
    printf("15: %d [%s] [%s]\n", r, s, t);
    r = scanf("%lf", &d);                /* "-.5e1" */
    printf("16: %d %.3f\n", r, d);
    r = scanf("%d", &a);                 /* "+7" */
    printf("17: %d %d\n", r, a);
    r = scanf("%d", &a);                 /* "-" alone: the sign is read, no number */
    printf("18: %d %d\n", r, a);
    scanf("%s", s);
    printf("19: [%s]\n", s);
    while ((r = scanf("%d", &a)) == 1)
        printf("20: %d\n", a);
    printf("21: %d\n", r);
    r = scanf("%s", s);
    printf("22: %d [%s]\n", r, s);
    r = scanf("%d", &a);
    printf("23: %d\n", r);
    return 0;
}

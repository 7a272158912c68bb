/* Floating values as conditions and under !: zero is false, anything else true,
   for double and float, a call's result, a difference, and a value kept in an int. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    double d = 0.0, half = 0.5;
    float f = 2.5f;
    int a, b, n = 0;

    if (!strtod("0", NULL)) printf("strtod gave zero\n");
    if (!d) printf("d is zero\n");
    if (!f) printf("f is zero\n"); else printf("f is not zero\n");
    if (half) printf("half is true\n");
    a = !d;
    b = !f;
    printf("%d %d %d\n", a, b, !(half - 0.5));
    while (!d) { d = d + 0.75; n++; }
    printf("%d %d\n", n, d && half ? 1 : 0);
    return 0;
}

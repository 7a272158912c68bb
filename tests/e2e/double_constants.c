/* Constant real expressions are computed in double precision, as C computes them:
   in an assignment, an argument, an initializer, a global and a constant macro. */
#include <stdio.h>

#define TWO_THIRDS (2.0 / 3.0)

double g_third = 1.0 / 3;
double table[2] = { 1.0 / 3, 0.1 + 0.2 };

static long scaled(double v) { return (long)(1e9 * v); }

int main(void)
{
    double third = 1.0 / 3;
    double tenth = 1.0 / 10;
    double sum = 0.1 + 0.2;
    long x = (long)(1e9 * third);
    printf("%ld\n", x);
    printf("%ld\n", scaled(1.0 / 3));
    printf("%ld\n", scaled(TWO_THIRDS));
    printf("%ld %ld\n", scaled(g_third), scaled(table[0]));
    printf("%ld %ld\n", (long)((table[1] - 0.3) * 1e17), (long)((sum - 0.3) * 1e17));
    printf("%ld\n", (long)((tenth - 0.1) * 1e9));
    printf("%d %d\n", sum == 0.1 + 0.2, 1.0 / 3 == third);
    tenth = 0.1f;
    printf("%ld %ld\n", (long)(tenth * 1e10), (long)(0.1f * 1e10));
    return 0;
}

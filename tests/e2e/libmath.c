/* Mathematics: roots, powers and logarithms, rounding, remainders, angles, and
   what math.h gives outside its domains (errno EDOM and ERANGE, HUGE_VAL). */
#include <errno.h>
#include <math.h>
#include <stdio.h>

static int digits(long n)
{
    return n == 0 ? 1 : (int)log10((double)(n < 0 ? -n : n)) + 1;
}

int main(void)
{
    double x, ip, frac, y;
    int i, e;
    long big[] = {1, 9, 10, 99, 100, 1000, 99999, 100000, 1000000};

    for (i = 0; i < 9; i++)
        printf("%ld has %d digits\n", big[i], digits(big[i]));
    for (i = 0; i <= 10; i += 2)
        printf("2^%d = %ld, sqrt = %f, cube root = %f\n", i, (long)pow(2.0, i), sqrt((double)i), pow(i, 1.0 / 3));
    for (x = -2.5; x <= 2.5; x += 1.25)
        printf("%f: floor %f ceil %f fabs %f fmod3 %f\n", x, floor(x), ceil(x), fabs(x), fmod(x, 3.0));
    frac = modf(7.875, &ip);
    y = frexp(48.0, &e);
    printf("modf %f %f, frexp %f %d, ldexp %f\n", ip, frac, y, e, ldexp(0.75, 4));
    printf("pi %f, atan2 quadrants %f %f %f %f\n", 4 * atan(1.0), atan2(1.0, 1.0), atan2(1.0, -1.0),
           atan2(-1.0, -1.0), atan2(-1.0, 1.0));
    printf("sin %f cos %f tan %f\n", sin(0.5), cos(0.5), tan(0.5));
    printf("asin %f acos %f sinh %f cosh %f tanh %f\n", asin(0.5), acos(0.5), sinh(1.0), cosh(1.0), tanh(1.0));
    printf("exp %f log %f log10 %f\n", exp(2.0), log(100.0), log10(0.01));

    errno = 0;
    x = sqrt(-1.0);
    printf("sqrt(-1): domain error %d\n", errno == EDOM);
    errno = 0;
    x = log(0.0);
    printf("log(0): range error %d, -HUGE_VAL %d\n", errno == ERANGE, x == -HUGE_VAL);
    errno = 0;
    x = exp(1000.0);
    printf("exp(1000): range error %d, HUGE_VAL %d\n", errno == ERANGE, x == HUGE_VAL);
    errno = 0;
    x = pow(-8.0, 0.5);
    printf("pow(-8, 0.5): domain error %d, nan %d\n", errno == EDOM, x != x);
    errno = 0;
    x = acos(1.5);
    printf("acos(1.5): domain error %d\n", errno == EDOM);
    errno = 0;
    x = fmod(1.0, 0.0);
    printf("fmod(1, 0): domain error %d\n", errno == EDOM);
    return 0;
}

/* A parameter or local named as its own function: in C it hides the function in
   the body; in Pascal the function's name is its result variable. */
#include <stdio.h>

int value(char value)
{
    switch (value) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    default: return 0;
    }
}

static int digits(n)
    long n;
{
    int digits = 0;
    do {
        digits++;
        n /= 10;
    } while (n != 0);
    return digits;
}

double scale(double scale, int times)
{
    while (times-- > 0)
        scale *= 2;
    return scale;
}

void show(int show)
{
    printf("show %d\n", show);
}

int twice(int x)
{
    {
        int twice = 2 * x;
        return twice;
    }
}

int main(void)
{
    printf("%d\n", value('X') + value('V') + value('I'));
    printf("%d %d\n", digits(0L), digits(123456L));
    printf("%g\n", scale(1.5, 3));
    show(7);
    printf("%d\n", twice(21));
    return 0;
}

/* Comparisons and flags are ints in C: printed with %d they give 0 and 1. */
#include <stdio.h>

int main()
{
    int a, b, found, i;

    a = 3;
    b = 5;
    printf("%d %d %d %d\n", a < b, a == b, a >= b, !a);
    found = 0;
    for (i = 0; i < 10; i++)
        if (i * i == 49)
            found = 1;
    if (found)
        printf("found %d\n", found);
    printf("%d\n", a < b && b < 10);
    return 0;
}

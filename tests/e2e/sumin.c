/* Reads numbers with scanf until the input ends, and prints their count, sum and range. */
#include <stdio.h>

int main()
{
    int n, count, sum, lo, hi;

    count = 0;
    sum = 0;
    lo = 0;
    hi = 0;
    while (scanf("%d", &n) == 1) {
        if (count == 0 || n < lo)
            lo = n;
        if (count == 0 || n > hi)
            hi = n;
        count++;
        sum += n;
    }
    printf("%d numbers, sum %d, from %d to %d\n", count, sum, lo, hi);
    return count == 0;
}

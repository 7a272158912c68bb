/*
 * Runs loops of each kind through continue, break, an empty body and a goto, printing the counter
 * or sum each one leaves behind.
 */
#include <stdio.h>

int count;

int next()
{
    count++;
    return count;
}

int main()
{
    int i, j, x, sum;

    sum = 0;
    for (i = 0; i < 5; i++) {
        for (j = 0; j < 5; j++) {
            /* The sums for i = 1 to 4 are 5, 8, 9 and 24, together 46. */
            if (j == i) continue;
            if (j > 3) break;
            sum += i * j;
        }
    }
    printf("sum=%d\n", sum);

    x = 0;
    do x++; while (x < 10);
    printf("x=%d\n", x);

    count = 0;
    while (next() < 4);
    printf("count=%d\n", count);

    i = 0;
    for (;;) {
        i++;
        if (i >= 7) break;
    }
    printf("i=%d\n", i);

    for (i = 0; ; i++)
        if (i * i > 50) break;
    printf("i=%d\n", i);

    i = 0;
    while (i < 100) {
        i += 3;
        /* Odd values skip the test below, so 21 passes and the loop is left at 24. */
        if (i % 2) continue;
        if (i > 20) goto done;
    }
done:
    printf("done at %d\n", i);
    return 0;
}

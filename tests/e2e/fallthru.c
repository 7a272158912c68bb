/* A switch with fall-through and a default, and goto for a retry and an early way out. */
#include <stdio.h>

int days(int month)
{
    int d;

    switch (month) {
    case 2:
        d = 28;
        break;
    case 4: case 6: case 9: case 11:
        d = 30;
        break;
    /* The seven remaining months have 31 days, which brings the year to 365. */
    default:
        d = 31;
    }
    return d;
}

/* Cases 3 and 2 run on into the next, so stages(3) prints "three two one" and stages(1) just
   "one". */
void stages(int n)
{
    switch (n) {
    case 3:
        printf("three ");
    case 2:
        printf("two ");
    case 1:
        printf("one ");
        break;
    case 0:
        printf("none ");
        break;
    default:
        printf("many ");
    }
    printf("\n");
}

int main()
{
    int m, total, i, tries;

    total = 0;
    for (m = 1; m <= 12; m++)
        total += days(m);
    printf("days in a year: %d\n", total);
    for (i = 0; i <= 4; i++)
        stages(i);

    tries = 0;
again:
    tries++;
    if (tries < 3)
        goto again;
    printf("tries %d\n", tries);

    /* The jump keeps i as it was: 49 is not over 50 but 64 is, so 8 is printed. */
    for (i = 0; i < 100; i++) {
        if (i * i > 50)
            goto done;
    }
    printf("not reached\n");
done:
    printf("first square over 50: %d\n", i);
    return 0;
}

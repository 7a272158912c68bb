/*
 * Nests switches in loops to show which construct each break and continue acts on, then prints the
 * totals.
 */
#include <stdio.h>

int main()
{
    int i, j, total;

    total = 0;
    for (i = 0; i < 6; i++) {
        switch (i % 3) {
        case 0:
            /* Goes on with the for loop and skips total++, while a break leaves just its switch:
               11 + 101 + 11 + 1001 = 1124. */
            continue;
        case 1:
            total += 10;
            break;
        default:
            switch (i) {
            case 2: total += 100; break;
            default: total += 1000;
            }
        }
        total++;
    }
    printf("%d\n", total);
    j = 0;
    i = 0;
    do {
        i++;
        /* Jumps to the loop condition, not to the top of the body. */
        if (i % 2) continue;
        j += i;
    } while (i < 10);
    printf("%d %d\n", i, j);
    while (1) {
        if (j > 100) break;
        j *= 2;
    }
    printf("%d\n", j);
    return 0;
}

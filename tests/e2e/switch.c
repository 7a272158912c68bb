/*
 * Sends values through switches with shared labels, fall-through, an early break, a default placed
 * first and char constants as labels, and prints what each returns.
 */
#include <stdio.h>

int classify(int n)
{
    int r;
    r = 0;
    switch (n) {
    case 1: case 2:
        r = 10;
        break;
    case 3:
        /* Without a break this runs on into case 4, so 3 gives 30 + 4 = 34 while 4 alone gives 4. */
        r = 30;
    case 4:
        r += 4;
        break;
    case 5:
        /* r is still 0 on arrival, so the break is taken and 5 gives 0. */
        if (r == 0) break;
        r = 50;
        break;
    default:
        r = -1;
    }
    return r;
}

int first_default(int n)
{
    int r;
    switch (n) {
    /* Its place does not matter: it is taken when no label matches, as for 1. */
    default:
        r = 99;
        break;
    case 7:
        r = 7;
        break;
    case 8:
        r = 8;
        break;
    }
    return r;
}

int letters(char c)
{
    switch (c) {
    /* 97 is 'a' in ASCII, the same value that codes reaches from the other side, with an int
       matched against char labels. */
    case 97:
        return 1;
    case 'b':
        return 2;
    }
    return 0;
}

int codes(int i)
{
    switch (i) {
    case 'a':
        return 1;
    case 'z':
        return 26;
    }
    return 0;
}

int main()
{
    int i;
    for (i = 0; i <= 6; i++)
        printf("%d -> %d\n", i, classify(i));
    printf("%d %d %d\n", first_default(7), first_default(8), first_default(1));
    printf("%d %d %d\n", letters('a'), letters('b'), letters('c'));
    printf("%d %d %d\n", codes(97), codes(122), codes(5));
    return 0;
}

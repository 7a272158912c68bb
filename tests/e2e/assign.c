/*
 * Applies compound assignments, increments and the comma operator to integers, a real, a character
 * and a pointer, printing as it goes.
 */
#include <stdio.h>

int main()
{
    int n, a, c, i, j;
    double d;
    char ch;
    int arr[4];
    int *p;

    n = 3; a = 4; c = 5;
    n *= a + c;
    printf("%d\n", n);
    n -= a - c;
    printf("%d\n", n);
    d = 1.5;
    d *= 2;
    printf("%f\n", d);
    ch = 'a';
    ch += 2;
    printf("%c\n", ch);
    i = 0, j = 1;
    printf("%d %d\n", i, j);
    for (i = 0; i < 4; i++)
        arr[i] = i * 10;
    p = arr;
    /* Pointer steps count elements, so p now points to arr[2], which holds 20. */
    p += 2;
    printf("%d\n", *p);
    p++;
    printf("%d\n", *p);
    i = 1;
    arr[i]++;
    printf("%d\n", arr[1]);
    n = 7;
    n %= 4;
    n <<= 3;
    printf("%d\n", n);
    return 0;
}

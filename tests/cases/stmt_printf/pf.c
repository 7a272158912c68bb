/*
 * Prints through simple printf conversions, then reads two numbers with scanf and prints their
 * sum.
 */
#include <stdio.h>

int printfx(int v)
{
    return v + 1;
}

int main()
{
    int n, k;
    char c;
    double d;

    n = 42;
    k = 255;
    c = 'A';
    d = 2.5;
    printf("x=%d\n", n);
    printf("[%5d]\n", n);
    printf("hello\n");
    printf("\n");
    printf("");
    printf("%s\n", "lit");
    /* %c takes a character code, so this prints AB. */
    printf("%c%c\n", c, 66);
    printf("%d\n", c);
    printf("%f\n", d);
    printf("%x %X\n", k, k);
    printf("{%d}\n", n);
    printf("%c\n", ',');
    printfx(n);
    scanf("%d %d", &n, &k);
    printf("%d\n", n + k);
    return 0;
}

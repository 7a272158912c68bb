/*
 * Prints fixed values through the common printf conversions, one case to a line.
 */
#include <stdio.h>

int main()
{
    int n, k;
    char c;
    double d;
    char *s;

    n = 42;
    k = 255;
    c = 'A';
    d = 2.5;
    s = "text";
    printf("hello\n");
    printf("n=%d\n", n);
    printf("[%5d]\n", n);
    printf("%c%c\n", c, 66);
    /* The same char as above, now shown as its code, 65 in ASCII. */
    printf("%d\n", c);
    printf("%f\n", d);
    printf("%x %X\n", k, k);
    printf("%s and %s\n", s, "more");
    printf("{braces} %d\n", n);
    printf("%c\n", ',');
    printf("no newline");
    printf("\n");
    printf("");
    return 0;
}

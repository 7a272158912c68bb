/* Pointers: swapping through pointers, walking an array and a string with a pointer. */
#include <stdio.h>

int v[8];
char text[32];

void swap(int *a, int *b)
{
    int t;

    t = *a;
    *a = *b;
    *b = t;
}

int sum(int *p, int n)
{
    int s;

    s = 0;
    /* A count of zero or less reads nothing and gives 0. */
    while (n-- > 0)
        s += *p++;
    return s;
}

int length(char *s)
{
    char *p;

    p = s;
    while (*p)
        p++;
    /* The distance in chars from the start, without the terminator: 6 for the text built in main. */
    return p - s;
}

int main()
{
    int x, y, i;
    int *q;
    char *s;

    x = 3;
    y = 9;
    swap(&x, &y);
    printf("x=%d y=%d\n", x, y);
    for (i = 0; i < 8; i++)
        v[i] = i * 3;
    printf("sum %d\n", sum(v, 8));
    q = &v[2];
    *q = 100;
    /* Moves by three ints, from v[2] to v[5], whose 15 becomes 16. */
    q += 3;
    *q = *q + 1;
    for (q = v; q < v + 8; q++)
        printf("%d ", *q);
    printf("\n");
    text[0] = 'p';
    text[1] = 'a';
    text[2] = 's';
    text[3] = 'c';
    text[4] = 'a';
    text[5] = 'l';
    text[6] = '\0';
    printf("length %d\n", length(text));
    /* Taking off 32 makes a capital of a lower-case ASCII letter, 'p' 112 to 'P' 80; it holds for
       no other characters. */
    for (s = text; *s != '\0'; s++)
        putchar(*s - 32);
    putchar('\n');
    return 0;
}

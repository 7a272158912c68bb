/* Pointers to const data as parameters: Pascal needs a type name for them. */
#include <stdio.h>

int total(const int *a, int n)
{
    int s = 0, i;
    for (i = 0; i < n; i++)
        s += a[i];
    return s;
}

int count_char(const char *s, int c)
{
    int n = 0;
    while (*s != '\0') {
        if (*s == c)
            n++;
        s++;
    }
    return n;
}

int main(void)
{
    int v[3];
    v[0] = 4; v[1] = 5; v[2] = 6;
    printf("%d %d\n", total(v, 3), count_char("banana", 'a'));
    return 0;
}

/*
 * Doubles 2, prints the 4 and returns 3 from main.
 */
#include <stdio.h>

int twice(int v)
{
    return v + v;
}

void show(int v)
{
    printf("v=%d\n", v);
}

int main()
{
    int r;
    r = twice(2);
    show(r);
    twice(5);
    return r - 1;
}

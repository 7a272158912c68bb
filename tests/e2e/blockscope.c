/* Names of inner blocks that hide outer ones: Pascal declares every local for the
   whole routine, so they must not hide the outer names outside their blocks. */
#include <stdio.h>

int x = 1;
int Count = 100;

int twice(int n)
{
    return 2 * n;
}

int sum(void)
{
    int s = 0;
    {
        int x = 10;
        s += x;
    }
    {
        int x = 20;
        int count = 3;
        s += x + count;
    }
    {
        int twice = 5;
        s += twice;
    }
    return s + x + Count + twice(4);
}

int main(void)
{
    int r = 0;
    {
        int x = 10;
        r += x;
    }
    printf("%d %d %d\n", r, x, sum());
    return 0;
}

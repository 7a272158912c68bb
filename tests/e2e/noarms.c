/* Switches without case labels: the expression is evaluated once, the default arm
   (if any) always runs. */
#include <stdio.h>

int calls;

int next()
{
    calls++;
    return calls;
}

int main()
{
    int n;
    char c;
    n = 0;
    c = 'x';
    switch (next()) {
    }
    switch (next()) {
    default:
        n = n + 10;
        break;
    }
    switch (c) {
    default:
        if (n > 5)
            break;
        n = 100;
    }
    printf("%d %d\n", calls, n);
    return n;
}

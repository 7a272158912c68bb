/*
 * Prints a greeting three times, numbered 0 to 2.
 */
#include <stdio.h>

int main()
{
    int i;
    for (i = 0; i < 3; i++)
        printf("Hello, world %d\n", i);
    return 0;
}

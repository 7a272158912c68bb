/* Writes to standard output and standard error with fprintf; only standard output
   is compared, the error text must not appear in it. */
#include <stdio.h>

int main(void)
{
    int i, n;

    for (i = 1; i <= 3; i++) {
        fprintf(stdout, "line %d\n", i);
        fprintf(stderr, "progress %d\n", i);
    }
    n = fprintf(stdout, "total %3d\n", i - 1);
    fprintf(stdout, "%d characters\n", n);
    n = fprintf(stderr, "done\n");
    printf("%d to stderr\n", n);
    return 0;
}

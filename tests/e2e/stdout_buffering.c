/* setvbuf chooses how stdout is buffered, which shows when abort ends the program:
   line-buffered, the finished lines are out and the unfinished one is lost. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int i;
    setvbuf(stdout, NULL, _IOLBF, BUFSIZ);
    for (i = 1; i <= 3; i++)
        printf("line %d\n", i);
    printf("unfinished");
    fprintf(stderr, "about to abort\n");
    abort();
    return 0;
}

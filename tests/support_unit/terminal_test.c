/* Standard output's buffering when abort ends the program: run once with its
   output to a file (fully buffered: nothing written survives) and once on a
   terminal (line-buffered: the finished lines are out, the unfinished one is lost).
   terminal_test.pas does the same with Zarvunit. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    printf("first line\n");
    printf("second ");
    printf("line\n");
    printf("unfinished");
    fprintf(stderr, "to stderr\n");
    abort();
}

// Line comments, as programs written today use them everywhere.
#include <stdio.h>

#define LIMIT 5 // the number of squares printed
#define URL "http://example.org/a//b" // slashes inside a string stay

/* A block comment // with slashes inside it */
int square(int n) // after a heading
{
    return n * n; // after a statement
}

int main(void)
{
    int i;
    int total = 0; // { braces } inside a comment
    for (i = 1; i <= LIMIT; i++) // the loop
        total += square(i);
    // a comment line of its own \
       that a splice continues
    total = total //*not a division*/ 2
        ;
    printf("%d %s\n", total, URL);
    return 0;
}

/* A program of K&R's day defines its own strdup, and calls the string routines
   without including <string.h>: its own strdup is the one called. */
#include <stdio.h>
#include <stdlib.h>

char *strdup(char *);

int main(void)
{
    char *p = strdup("copy");
    printf("%s %d\n", p, (int)strlen(p));
    return 0;
}

char *strdup(char *s)
{
    char *p;

    p = (char *) malloc(strlen(s) + 2);
    if (p != NULL) {
        strcpy(p, s);
        strcat(p, "!");
    }
    return p;
}

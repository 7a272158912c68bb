/* capwords: copies standard input to standard output with each word capitalised,
   then counts lines, words and characters as wc does. Try: capwords < capwords.in */
#include <stdio.h>
#include <ctype.h>

int main()
{
    int c, lines, words, chars, inword;

    lines = words = chars = 0;
    inword = 0;
    while ((c = getchar()) != EOF) {
        chars++;
        if (c == '\n')
            lines++;
        if (isspace(c))
            inword = 0;
        else if (!inword) {
            inword = 1;
            words++;
            c = toupper(c);
        }
        putchar(c);
    }
    printf("%d %d %d\n", lines, words, chars);
    return 0;
}

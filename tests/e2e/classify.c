/* Character classification with ctype.h over a fixed text. */
#include <stdio.h>
#include <ctype.h>

char text[] = "Hello, World 42!\tTabs and  Spaces.";

int main()
{
    int i, alpha, digit, space, upper, lower, other;
    char c;

    alpha = digit = space = upper = lower = other = 0;
    for (i = 0; text[i] != '\0'; i++) {
        c = text[i];
        /* The tests exclude one another, so alpha, digit, space and other add up to the length of
           the text: 23 + 2 + 6 + 3 = 34. The upper and lower counts are parts of alpha. */
        if (isalpha(c)) {
            alpha++;
            if (isupper(c))
                upper++;
            if (islower(c))
                lower++;
        } else if (isdigit(c))
            digit++;
        else if (isspace(c))
            space++;
        else
            other++;
    }
    printf("alpha %d digit %d space %d upper %d lower %d other %d\n",
           alpha, digit, space, upper, lower, other);
    /* toupper returns characters other than lower-case letters unchanged, so spaces and
       punctuation come through. */
    for (i = 0; text[i] != '\0'; i++)
        putchar(toupper(text[i]));
    putchar('\n');
    for (i = 0; text[i] != '\0'; i++)
        putchar(tolower(text[i]));
    putchar('\n');
    return 0;
}

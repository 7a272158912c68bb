/* Strings: the string.h routines and hand-written loops over char arrays. */
#include <stdio.h>
#include <string.h>

char buf[80];
char word[20];

void reverse(char s[])
{
    int i, j;
    char t;

    /* An empty string gives j = -1 and the loop does not run; with an odd length the middle char
       stays in place. */
    j = strlen(s) - 1;
    for (i = 0; i < j; i++, j--) {
        t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
}

int count_char(char s[], char c)
{
    int i, n;

    n = 0;
    for (i = 0; s[i] != '\0'; i++)
        if (s[i] == c)
            n++;
    return n;
}

int main()
{
    strcpy(buf, "hello");
    strcat(buf, ", ");
    strcat(buf, "world");
    printf("%s (%d)\n", buf, strlen(buf));
    printf("l occurs %d times\n", count_char(buf, 'l'));
    strcpy(word, "stressed");
    reverse(word);
    printf("%s\n", word);
    /* The first two are compared with 0 because strcmp promises just the sign of a difference;
       equal strings give exactly 0. */
    printf("%d %d %d\n", strcmp("abc", "abd") < 0, strcmp("b", "a") > 0, strcmp("same", "same"));
    printf("%d\n", strncmp("prefix-one", "prefix-two", 6));
    /* Copies three chars and no terminator, as the source is longer. Without the next line the
       rest of "desserts" would still follow. */
    strncpy(word, "abcdefgh", 3);
    word[3] = '\0';
    printf("[%s]\n", word);
    return 0;
}

/* Words read with scanf("%s") into a table of char arrays, sorted with strcmp and
   strcpy, printed with their lengths; a histogram of the first letters. */
#include <stdio.h>
#include <string.h>
#include <ctype.h>

#define MAXW 32

char words[MAXW][16];
int counts[26];

int main()
{
    int n, i, j, k;
    char tmp[16];

    n = 0;
    while (n < MAXW && scanf("%15s", words[n]) == 1)
        n++;
    for (i = 1; i < n; i++) {
        strcpy(tmp, words[i]);
        for (j = i - 1; j >= 0 && strcmp(words[j], tmp) > 0; j--)
            strcpy(words[j + 1], words[j]);
        strcpy(words[j + 1], tmp);
    }
    for (i = 0; i < n; i++) {
        printf("%2d %s (%d)\n", i + 1, words[i], strlen(words[i]));
        if (isalpha(words[i][0]))
            counts[tolower(words[i][0]) - 'a']++;
    }
    for (k = 0; k < 26; k++)
        if (counts[k] > 0) {
            putchar('a' + k);
            putchar(' ');
            for (i = 0; i < counts[k]; i++)
                putchar('*');
            putchar('\n');
        }
    return 0;
}

/* Builds lines in a buffer with sprintf, as a statement and for its count, then
   writes them with puts and printf; also a file routine the translation leaves out. */
#include <stdio.h>
#include <string.h>

static char line[80];

int main(void)
{
    char word[16];
    int i, n, total = 0;
    FILE *log = NULL;

    for (i = 1; i <= 4; i++) {
        n = sprintf(line, "%-3d|%03d|%x|%c", i, i * 7, i * 60, 'a' + i);
        total += n;
        puts(line);
    }
    sprintf(word, "%s%d", "w", 12);
    printf("%s %d %d\n", word, (int)strlen(word), total);
    n = sprintf(line, "%5.2f;%e;%%", 3.14159, 1250.0);
    printf("[%s] %d\n", line, n);
    n = sprintf(line, "");
    printf("empty %d %d\n", n, (int)strlen(line));
    if (log != NULL)
        fclose(log);
    return 0;
}

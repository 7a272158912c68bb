/* Shapes met in real programs: a conditional character for putchar, a conditional
   string for %s, ctype tests counted as 0 or 1, widths from arguments. */
#include <stdio.h>
#include <ctype.h>
#include <string.h>

char board[2][3] = {{'a', 0, 'b'}, {0, 'c', 0}};
int alive(int i, int j) { return board[i][j] != 0; }
void show(int on) { putchar(on ? '#' : '.'); }

int more(void)
{
    int i, j, flag = 0, count = 0, up = 0;
    char line[] = "Hello World 42";
    char *p;
    for (i = 0; i < 2; i++) {
        for (j = 0; j < 3; j++) {
            putchar(board[i][j] ? board[i][j] : '-');
            putchar(alive(i, j) ? 'X' : ' ');
            show(board[i][j]);
            if (board[i][j]) flag = 1;
        }
        putchar('\n');
    }
    putchar(flag ? 'y' : 'n');
    putchar('\n');
    for (p = line; *p; p++) {
        count += isupper(*p) != 0;
        up = up + (islower(*p) ? 1 : 0);
        if (isdigit(*p) && isdigit(p[1])) count += 10;
    }
    printf("%d %d %s\n", count, up, strlen(line) > 5 ? "long" : "short");
    printf("%c%c\n", flag ? 'T' : 'F', line[0] == 'H' ? '!' : '?');
    return 0;
}

int grid[3][4] = {{1, 0, 1, 1}, {0, 0, 1, 0}, {1, 1, 1, 1}};

int main(void)
{
    char buf[40];
    char *text = "ab1 c23 4d";
    int i, j, n = 0, digits = 0, letters = 0, spaces = 0;
    long big = 7;

    for (i = 0; i < 3; i++) {
        for (j = 0; j < 4; j++)
            putchar(grid[i][j] ? '#' : ' ');
        putchar('\n');
    }
    for (i = 0; text[i] != 0; i++) {
        digits += isdigit(text[i]) != 0;
        letters += (isalpha(text[i]) ? 1 : 0);
        if (isspace(text[i])) spaces++;
        n += !isalnum(text[i]);
    }
    printf("%d %d %d %d\n", digits, letters, spaces, n);
    for (n = 0; n < 2; n++) {
        sprintf(buf, "%s", n ? "yes" : "no");
        printf("[%s] [%s]\n", buf, n ? "one" : "zero");
        printf("[%*d] [%-*s] [%02ld]\n", n + 3, n, n + 4, n ? "ab" : "c", big);
    }
    return more();
}

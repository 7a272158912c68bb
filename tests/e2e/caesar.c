/* A Caesar cipher over standard input: letters shift by 3, other characters pass;
   then a checksum of what was written, kept within 16 bits. */
#include <stdio.h>

char shift(char c, int k)
{
    if (c >= 'a' && c <= 'z')
        return 'a' + (c - 'a' + k) % 26;
    if (c >= 'A' && c <= 'Z')
        return 'A' + (c - 'A' + k) % 26;
    return c;
}

int main()
{
    int c;
    unsigned sum;
    char e;

    sum = 0;
    while ((c = getchar()) != EOF) {
        e = shift((char) c, 3);
        putchar(e);
        sum = (sum * 31 + e) & 0x7FFF;
    }
    printf("checksum %d\n", sum);
    printf("%c%c%c\n", shift('x', 3), shift('Y', 3), shift('!', 3));
    return 0;
}

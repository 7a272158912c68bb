/* Sums the numbers of its input, line by line counts and a final report; the result
   of printf and of scanf is used. */
#include <stdio.h>

int main(void)
{
    int n, count, sum, width;
    char word[32];

    count = 0;
    sum = 0;
    while (scanf("%d", &n) == 1) {
        count++;
        sum += n;
    }
    if (scanf("%d", &n) != 1)
        printf("no more numbers\n");
    width = printf("count=%d sum=%d", count, sum);
    printf(" (%d characters)\n", width);
    width = printf("%5d|%-5d|%c|%s|%%\n", sum, count, 'x', "end");
    printf("%d\n", width);
    if (scanf("%s", word) == -1)
        printf("end of input\n");
    return count == 0;
}

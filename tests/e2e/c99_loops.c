// Declarations in for loops and in inner blocks, scoped as C scopes them.
#include <stdio.h>

int i = 100;

int sum_to(int n)
{
    int total = 0;
    for (int i = 1; i <= n; i++)
        total += i;
    return total + i;
}

int main(void)
{
    int count = 0;
    for (int i = 0, j = 10; i < j; i++, j--)
        count++;
    for (int i = 0; i < 3; i++) {
        int sq = i * i;
        count += sq;
    }
    for (int k = 5; k > 0; k--)
        for (int i = 0; i < k; i++)
            count++;
    {
        int i = 7;
        count += i;
    }
    int after = count * 2;
    printf("%d %d %d %d\n", count, sum_to(4), i, after);
    return 0;
}

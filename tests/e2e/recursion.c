/* Recursion: factorial, Fibonacci, Euclid's gcd, the towers of Hanoi, Ackermann. */
#include <stdio.h>

int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}

int fib(int n)
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

int gcd(int a, int b)
{
    /* If a is smaller than b, the first call merely swaps them. 1071, 462 goes on to 462, 147,
       then 147, 21, then 21, 0 and gives 21. */
    if (b == 0)
        return a;
    return gcd(b, a % b);
}

/* Counts over all the nested calls of hanoi, so it must be zeroed before a new run; n disks take
   2^n - 1 moves, 31 for five. */
int moves;

void hanoi(int n, int from, int to, int via)
{
    if (n == 0)
        return;
    hanoi(n - 1, from, via, to);
    moves++;
    /* With five disks, disk 3 moves four times, so this prints four lines. */
    if (n == 3)
        printf("move disk 3 from %d to %d\n", from, to);
    hanoi(n - 1, via, to, from);
}

int ack(int m, int n)
{
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ack(m - 1, 1);
    /* The inner call lowers n and the outer one m, which is why it ends for arguments that are not
       negative. */
    return ack(m - 1, ack(m, n - 1));
}

int main()
{
    int i;

    for (i = 0; i <= 7; i++)
        printf("%d! = %d\n", i, fact(i));
    for (i = 0; i < 15; i++)
        printf("%d ", fib(i));
    printf("\n");
    printf("gcd(1071, 462) = %d\n", gcd(1071, 462));
    printf("gcd(17, 5) = %d\n", gcd(17, 5));
    moves = 0;
    hanoi(5, 1, 3, 2);
    printf("hanoi(5) took %d moves\n", moves);
    printf("ack(2, 3) = %d\n", ack(2, 3));
    return 0;
}

/* Roman numerals from a table of structures, beside the other kinds of initialised
   tables: an int table, a table of strings, a char array from a string, a nested
   array and a local table. */
#include <stdio.h>

int primes[] = { 2, 3, 5, 7, 11, 13, 17, 19 };
char *names[] = { "zero", "one", "two", "three" };
struct entry {
    char sym;
    int value;
} roman[] = { { 'M', 1000 }, { 'D', 500 }, { 'C', 100 }, { 'L', 50 },
              { 'X', 10 }, { 'V', 5 }, { 'I', 1 } };
char greeting[] = "hi there";
int grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };

void to_roman(int n)
{
    int i;

    for (i = 0; i < 7; i++)
        while (n >= roman[i].value) {
            putchar(roman[i].sym);
            n -= roman[i].value;
        }
    putchar('\n');
}

int main()
{
    int i, sum;
    int local[5] = { 5, 4, 3 };

    sum = 0;
    for (i = 0; i < 8; i++)
        sum += primes[i];
    printf("sum of primes %d\n", sum);
    for (i = 0; i < 4; i++)
        printf("%d is %s\n", i, names[i]);
    to_roman(1987);
    to_roman(2024);
    printf("%s, %d chars\n", greeting, sizeof(greeting) - 1);
    printf("%d %d\n", grid[0][2], grid[1][1]);
    for (i = 0; i < 5; i++)
        printf("%d ", local[i]);
    printf("\n");
    return 0;
}

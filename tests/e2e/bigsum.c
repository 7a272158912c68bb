/* Translated with /l (int has 4 bytes, as under gcc): sums, products and a linear
   congruential generator that need more than 16 bits. */
#include <stdio.h>

int triangle(int n)
{
    return n * (n + 1) / 2;
}

int main()
{
    int i, seed, total;

    printf("triangle(1000) = %d\n", triangle(1000));
    total = 0;
    for (i = 1; i <= 20; i++)
        total += i * i * i;
    printf("sum of cubes to 20: %d\n", total);
    seed = 12345;
    for (i = 0; i < 5; i++) {
        seed = (seed * 1103 + 12345) % 1000003;
        printf("%d ", seed);
    }
    printf("\n");
    printf("%d\n", 70000 / 7);
    return 0;
}

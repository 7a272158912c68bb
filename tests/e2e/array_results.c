/* Functions that return a pointer to an array: the declarator of the
   definition ends in the array's bound, and the Pascal result is a named
   pointer type. */
#include <stdio.h>

int grid[3][3] = { {1, 2, 3}, {4, 5, 6}, {7, 8, 9} };
int cube[2][2][3] = { { {1, 2, 3}, {4, 5, 6} }, { {7, 8, 9}, {10, 11, 12} } };
const char *pairs[2][2] = { {"a", "b"}, {"c", "d"} };

static int (*row(int (*m)[3], int i))[3] { return m + i; }

int (*plane(int k))[2][3] { return &cube[k]; }

const char *(*pair(int i))[2] { return &pairs[i]; }

int (*(*pick(void))(int (*)[3], int))[3] { return row; }

int main(void) {
    int (*r)[3] = row(grid, 1);
    int (*p)[2][3] = plane(1);
    int (*(*f)(int (*)[3], int))[3] = pick();
    printf("%d %d %d\n", (*r)[0], (*r)[2], row(grid, 2)[0][1]);
    printf("%d %d\n", (*p)[0][0], (*p)[1][2]);
    printf("%s %s\n", (*pair(0))[1], (*pair(1))[0]);
    printf("%d\n", (*f(grid, 2))[2]);
    return 0;
}

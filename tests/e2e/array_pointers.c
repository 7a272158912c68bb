/* Pointers to arrays whose bound is named: declared through the array's type name,
   and (*p)[i] indexes the array p points to. */
#include <stdio.h>

#define K 3
typedef int row_t[K];

int grid[2][K] = {{1, 2, 3}, {4, 5, 6}};
int (*global_row)[K];
struct view {
    int (*rows)[K];
    row_t *same;
};

int row_sum(int (*r)[K]) {
    return (*r)[0] + (*r)[1] + (*r)[2];
}

int total(row_t *rows, int n) {
    int i, s = 0;
    for (i = 0; i < n; i++) s += rows[i][K - 1];
    return s;
}

int main(void) {
    int (*m)[K];
    int (*w)[3];
    int (*init)[K] = grid;
    row_t *p;
    struct view v;
    int s = 0;

    m = grid;
    w = grid;
    global_row = grid + 1;
    v.rows = grid;
    v.same = &grid[1];
    printf("%d %d %d\n", m[1][1], (*w)[2], (*m)[1]);
    printf("%d %d %d\n", (*global_row)[0], **m, (*(m + 1))[2]);
    printf("%d %d %d\n", (*v.rows)[2], (*v.same)[1], v.rows[1][0]);
    for (p = grid; p < grid + 2; p++) s += (*p)[0];
    printf("%d %d %d %d\n", s, row_sum(init), row_sum(grid + 1), total(grid, 2));
    (*m)[0] = 9;
    printf("%d %d\n", grid[0][0], (int)(sizeof *m / sizeof(int)));
    return 0;
}

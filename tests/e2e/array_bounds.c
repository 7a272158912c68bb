/* Arrays whose bound is a constant macro, an enumerator or an expression: one
   type per spelling, shared by variables, fields, parameters and their copies. */
#include <stdio.h>

#define N 4
#define ROWS 2
enum { M = 3, K = M + 2 };

typedef int vec[N];
struct rec {
    int v[N];
    char tag[M];
    int grid[ROWS][N];
};

static char buf[N];
int table[N] = {1, 2, 3, 4};
int wide[N + 1] = {9, 8, 7, 6, 5};
vec shared = {4, 3, 2, 1};
struct rec global_rec = {{1, 2, 3, 4}, "ab", {{1, 2, 3, 4}, {5, 6, 7, 8}}};
int by_enum[K] = {10, 20, 30, 40, 50};

int sum(int d[N]) {
    int i, s = 0;
    for (i = 0; i < N; i++) s += d[i];
    return s;
}

int corner(int g[][N]) {
    return g[ROWS - 1][N - 1];
}

int main(void) {
    int a[N] = {5, 8, 10, 14};
    static int counts[N];
    int e[M] = {7, 8, 9};
    vec local = {2, 4, 6, 8};
    struct rec r = {{9, 9, 9, 9}, "xy", {{0, 0, 0, 1}, {0, 0, 0, 2}}};
    int m[ROWS][N] = {{1, 1, 1, 1}, {2, 2, 2, 2}};
    int i;

    buf[0] = 'x';
    counts[1] += 3;
    r = global_rec;
    for (i = 0; i < N; i++) local[i] += shared[i];
    printf("%d %c %d %d\n", a[2], buf[0], counts[1], e[2]);
    printf("%d %d %d %d\n", sum(a), sum(table), sum(local), sum(r.v));
    printf("%d %d %d\n", wide[N], by_enum[K - 1], corner(m));
    printf("%s %d %d\n", r.tag, corner(r.grid), global_rec.grid[1][0]);
    return 0;
}

/* Names that C tells apart by case: a parameter or local of a function spelled like
   a constant, a type, a global or a function that differ only in case is renamed,
   since Pascal ignores case and the local would hide the file-level name. */
#include <stdio.h>

#define N 4
typedef struct {
    int x, y;
} Point;
int Total = 0;

int Max(int a, int b) { return a > b ? a : b; }

int sum(int *a, int n) {
    int i, s = 0;
    for (i = 0; i < N && i < n; i++) s += a[i];
    return s;
}

int dist(Point point) {
    Point p = point;
    return p.x + p.y;
}

int add(int total) {
    Total += total;
    return Total;
}

int biggest(int *v) {
    int max = v[0], i;
    for (i = 1; i < N; i++) max = Max(max, v[i]);
    return max;
}

int main(void) {
    int a[N] = {1, 2, 3, 4};
    int n = 10;
    Point point;
    point.x = 3;
    point.y = 4;
    add(5);
    printf("%d %d %d %d %d\n", sum(a, n), sum(a, 2), dist(point), add(2), biggest(a));
    return 0;
}

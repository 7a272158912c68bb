/* Constant macros that #undef ends or gives another value: every use keeps
   the value of the definition it was written under. */
#include <stdio.h>

#define N 4
int a[N];
int first[] = { N, N + 1 };
int given[N] = { 1, 2, 3, 4 };
struct box { int v[N]; } bx = { { 5, 6, 7, 8 } };
int sum(int p[N]) { int i, s = 0; for (i = 0; i < N; i++) s += p[i]; return s; }
int count_a(void) { int i, s = 0; for (i = 0; i < N; i++) s += a[i]; return s + N; }
#undef N
#define N 8
int b[N];
int count_b(void) {
    int local[N];
    int i;
    for (i = 0; i < N; i++) local[i] = i;
    return local[N - 1] + (int)(sizeof local / sizeof local[0]);
}
#define SIZE 3
int c[SIZE];
#undef SIZE
#define SIZE 3
int d[SIZE];
#define GONE 0x10
int kind(int k) {
    switch (k) {
    case GONE: return 1;
    default: return 0;
    }
}
int g[GONE];
#undef GONE

int main(void) {
    int i;
    for (i = 0; i < 4; i++) a[i] = i + 1;
    printf("%d %d\n", (int)(sizeof a / sizeof a[0]), (int)(sizeof b / sizeof b[0]));
    printf("%d %d %d %d\n", first[0], first[1], count_a(), count_b());
    printf("%d %d %d\n", (int)(sizeof c / sizeof c[0]), (int)(sizeof d / sizeof d[0]), N);
    printf("%d %d %d\n", kind(16), kind(3), (int)(sizeof g / sizeof g[0]));
    printf("%d %d %d\n", sum(given), bx.v[3], (int)(sizeof bx.v / sizeof bx.v[0]));
    return 0;
}

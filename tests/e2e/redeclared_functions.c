/* Functions declared again after their definitions (K&R's habit of repeating
   prototypes), and static functions declared before an old-style definition. */
#include <stdio.h>

static int scaled();
int shifted();

int twice(int x) { return 2 * x; }
int twice(int);

static int half(int y) { return y / 2; }
static int half(int);

int add(int a, int b) { return a + b; }
int add();
extern int add(int, int);

long square(n)
    long n;
{
    return n * n;
}
long square(long);

int main(void)
{
    int twice(int);
    double triple(double);

    printf("%d %d %d %ld %g\n", twice(4), half(9), add(2, 3), square(7L), triple(1.5));
    printf("%d %d\n", scaled(3, 4), shifted(5));
    return 0;
}

double triple(double v) { return v * 3; }
double triple(double);

static int scaled(a, b)
    int a, b;
{
    return a * 10 + b;
}

int shifted(n)
    int n;
{
    return n << 2;
}

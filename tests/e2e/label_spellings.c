/* Labels named as Pascal reserved words, as a local, a parameter or a global, and
   in the form of the labels the translation makes itself. */
#include <stdio.h>

int found = 0;

static int walk(int n, int step)
{
    int done = 0, begin = n;
begin:
    if (begin > 0) { done += begin; begin -= step; goto begin; }
    if (done < 100) goto done;
    goto step;
step:
    return done;
done:
    return -done;
}

static int scan(const int *v, int len)
{
    int i;
    for (i = 0; i < len; i++) {
        if (v[i] < 0) goto found;
        if (v[i] == 0) goto Break_1;
    }
    return -1;
Break_1:
    return 0;
found:
    found = i;
    return 1;
}

int main(void)
{
    int a[] = {3, 4, -1, 5}, b[] = {1, 0};
    printf("%d %d\n", walk(4, 1), walk(30, 2));
    printf("%d", scan(a, 4));
    printf(" %d", found);
    printf(" %d\n", scan(b, 2));
    return 0;
}

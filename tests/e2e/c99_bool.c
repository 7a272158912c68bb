// <stdbool.h>'s true and false are the plain values 1 and 0 wherever C takes them.
#include <stdio.h>
#include <stdbool.h>

#if true && !false
#define BOTH 2
#endif

static bool seen[3] = { true, false, true };
static struct flag { bool on; int n; } f = { false, 3 };
static int counts[true + BOTH];

static bool above(int x, int limit)
{
    if (x > limit)
        return true;
    return false;
}

static const char *name(bool b)
{
    switch (b) {
    case true: return "yes";
    case false: return "no";
    }
    return "?";
}

int main(void)
{
    bool b = false;
    int n = true + 1, k = 0;
    if (b == false)
        b = true;
    while (true) {
        if (++n > 5)
            break;
    }
    counts[true] = 7;
    f.on = n > 5 ? true : false;
    for (k = 0; k < 3; k++)
        printf("%s ", name(seen[k]));
    printf("%d %d %d %d %d %d\n", b, n, above(3, 2), f.on, counts[1], (int)(sizeof counts / sizeof counts[0]));
    b = !b;
    printf("%d %d %d\n", b, b == true, true + true);
    return false;
}

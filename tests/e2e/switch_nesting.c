/* break and continue belong to the innermost switch or loop around them, whatever
   blocks, ifs and loops lie between: every nesting of them inside case arms. */
#include <stdio.h>

static int braced(int k)
{
    int n = 0;
    switch (k) {
    case 0: {
        n += 1;
        break;
    }
    case 1: {
        int t = 10;
        n += t;
        break;
    }
    case 2: {
        {
            n += 100;
            break;
        }
    }
    case 3:
        n += 1000;
    default:
        n += 5;
    }
    return n;
}

static int in_ifs(int k, int c)
{
    int n = 0;
    switch (k) {
    case 0:
        if (c) {
            n = 1;
            break;
        } else {
            n = 2;
        }
        n += 10;
        break;
    case 1:
        if (c)
            break;
        else
            n = 3;
    case 2:
        n += 20;
        if (c) {
            if (c > 1) break;
            n += 100;
        }
        break;
    }
    return n;
}

static int loops_in_arms(int k)
{
    int n = 0, i;
    switch (k) {
    case 0:
        for (i = 0; i < 10; i++) {
            if (i == 3) break;     /* leaves the for */
            n++;
        }
        n += 100;
        break;
    case 1:
        i = 0;
        do {
            i++;
            if (i == 2) continue;
            if (i == 5) break;     /* leaves the do */
            n += i;
        } while (i < 10);
        break;
    case 2:
        i = 0;
        while (i < 5) {
            i++;
            switch (i) {
            case 2: continue;      /* the while's next round */
            case 4: break;         /* leaves the inner switch */
            default: n += 10;
            }
            n++;
        }
        break;
    }
    return n;
}

static int nested_switches(int a, int b)
{
    int n = 0;
    switch (a) {
    case 0:
        switch (b) {
        case 0: n = 1; break;
        case 1: { n = 2; break; }
        default: n = 3;
        }
        n += 10;
        break;
    case 1:
        switch (b) { }
        n += 20;
    case 2:
        switch (b) {
        default:
            n += 30;
            break;
        }
        n += 40;
        break;
    default:
        {
            switch (b) {
            case 0: { { n = 7; } break; }
            }
            break;
        }
    }
    return n;
}

static int loop_with_switch(void)
{
    int i, n = 0;
    for (i = 0; i < 6; i++) {
        switch (i % 3) {
        case 0: {
            if (i == 3) continue;  /* the for's next round, past n += 1000 */
            n += 1;
            break;
        }
        case 1:
            { n += 10; }
            break;
        default: {
            n += 100;
            if (i == 5) break;
        }
        }
        n += 1000;
    }
    return n;
}

static int after_break(int k)
{
    int n = 0;
    switch (k) {
    case 0:
        n = 1;
        break;
        n = 2;                     /* never runs */
    case 1:
        n += 3;
    }
    return n;
}

int main(void)
{
    int k, c;
    for (k = 0; k < 5; k++) printf("braced %d: %d\n", k, braced(k));
    for (k = 0; k < 3; k++)
        for (c = 0; c < 3; c++) printf("ifs %d %d: %d\n", k, c, in_ifs(k, c));
    for (k = 0; k < 3; k++) printf("loops %d: %d\n", k, loops_in_arms(k));
    for (k = 0; k < 4; k++)
        for (c = 0; c < 3; c++) printf("nested %d %d: %d\n", k, c, nested_switches(k, c));
    printf("loop %d\n", loop_with_switch());
    printf("after %d %d\n", after_break(0), after_break(1));
    return 0;
}

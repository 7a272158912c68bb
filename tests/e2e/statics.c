/* Static locals that keep their value between calls, and enumerations. */
#include <stdio.h>

enum color { RED, GREEN, BLUE };
enum level { LOW = 1, MID = 5, HIGH = 10 };

int counter()
{
    /* A static without an initialiser starts at 0, so the first call returns 1. */
    static int n;

    n++;
    return n;
}

int running(int add)
{
    /* Set to 100 once, not on each call: adding 5 gives 105, and then -20 gives 85. */
    static int total = 100;

    total += add;
    return total;
}

char *color_name(enum color c)
{
    switch (c) {
    case RED:
        return "red";
    case GREEN:
        return "green";
    case BLUE:
        return "blue";
    }
    return "?";
}

int main()
{
    int i;
    enum color c;
    enum level l;

    for (i = 0; i < 3; i++)
        printf("counter %d\n", counter());
    printf("running %d\n", running(5));
    printf("running %d\n", running(-20));
    /* c ends one past BLUE, which works as a loop bound because these values run 0, 1, 2 without
       gaps. */
    for (c = RED; c <= BLUE; c++)
        printf("%d %s\n", c, color_name(c));
    l = MID;
    printf("level %d, high %d\n", l, HIGH);
    if (l > LOW && l < HIGH)
        printf("in between\n");
    return 0;
}

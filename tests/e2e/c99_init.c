// Designated initializers and compound literals.
#include <stdio.h>

struct point {
    int x, y;
};

struct shape {
    const char *name;
    struct point corner;
    int sides[4];
    int count;
};

static int table[8] = { [2] = 20, [5] = 50, 51, [0] = 1 };
static const char *names[] = { [3] = "three", [1] = "one" };

static struct shape square = {
    .name = "square",
    .sides = { 2, 2, 2, 2 },
    .count = 4,
    .corner.y = 9,
};

static void show(struct point p)
{
    printf("(%d,%d)\n", p.x, p.y);
}

int main(void)
{
    struct point origin = { .y = 3 };
    struct point moved;
    int n = 0;
    for (int k = 0; k < 8; k++)
        n += table[k];
    moved = (struct point){ .x = origin.y + 1, .y = 2 };
    show(origin);
    show(moved);
    moved = (struct point){ 5 };
    show(moved);
    struct point distant = (struct point){ 100, 200 };
    show(distant);
    printf("%d %d %s %s\n", n, (int)(sizeof names / sizeof names[0]), names[1], names[3]);
    printf("%s %d %d %d %d\n", square.name, square.corner.x, square.corner.y, square.sides[3],
           square.count);
    printf("%d\n", (int){ 41 } + 1);
    return 0;
}

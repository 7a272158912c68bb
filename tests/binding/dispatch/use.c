#include <stdio.h>
#include "dispatch.h"

static int square(int x) { return x * x; }
static void show(int total) { printf("total %d\n", total); }

int main(void) {
    struct dispatcher d;
    dispatcher_init(&d);
    printf("%d %d %d\n", dispatcher_run(&d, 5), dispatch_lookup("mul")(6, 7), dispatch_lookup("add")(6, 7));
    d.steps[2] = square;
    unary_fn *list[2] = {square, square};
    printf("%d %d %d %d\n", dispatcher_run(&d, 1), apply_all(list, 2, 3), dispatch_ops[1](4, 5), (*d.chosen)(21));
    dispatch_finish(&d, show, 4);
    return 0;
}

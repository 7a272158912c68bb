#include "dispatch.h"

#include <string.h>

static int inc(int x) { return x + 1; }
static int dbl(int x) { return 2 * x; }
static int neg(int x) { return -x; }
static int add(int a, int b) { return a + b; }
static int mul(int a, int b) { return a * b; }
static int (*selected)(int) = dbl;

binary_fn dispatch_ops[2] = {add, mul};

static void call_report(void (*report)(int total), int total) { report(total * 10); }

void dispatcher_init(struct dispatcher *d) {
    d->steps[0] = inc;
    d->steps[1] = dbl;
    d->steps[2] = neg;
    d->combine = add;
    d->chosen = &selected;
    d->on_done = call_report;
}

int dispatcher_run(const struct dispatcher *d, int x) {
    int r = x;
    for (int i = 0; i < 3; i++) r = d->steps[i](r);
    return d->combine(r, (*d->chosen)(x));
}

int (*dispatch_lookup(const char *name))(int, int) { return strcmp(name, "mul") == 0 ? mul : add; }

int apply_all(unary_fn *const fns[], int count, int x) {
    for (int i = 0; i < count; i++) x = fns[i](x);
    return x;
}

void dispatch_finish(const struct dispatcher *d, void (*report)(int total), int total) { d->on_done(report, total); }

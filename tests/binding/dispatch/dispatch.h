/* Declarators Pascal writes only through names: arrays of function pointers, a
   pointer to a function pointer, a function returning one, a typedef of a function
   type, callbacks that take callbacks, a library table of routines. */
#ifndef DISPATCH_H
#define DISPATCH_H

typedef int unary_fn(int x);
typedef int (*binary_fn)(int a, int b);

struct dispatcher {
    unary_fn *steps[3];
    binary_fn combine;
    int (**chosen)(int);
    void (*on_done)(void (*report)(int total), int total);
};

void dispatcher_init(struct dispatcher *d);
int dispatcher_run(const struct dispatcher *d, int x);
int (*dispatch_lookup(const char *name))(int, int);
int apply_all(unary_fn *const fns[], int count, int x);
void dispatch_finish(const struct dispatcher *d, void (*report)(int total), int total);

extern binary_fn dispatch_ops[2];

#endif

/* An object declared again without initializer after its initialised declaration
   (or before it, or as extern in between) is one object with the value given. */
#include <stdio.h>

static int n = 7;
int tab[4] = {1, 2, 3, 4};
static int stab[3] = {5, 6, 7};
int open[] = {8, 9};
int late;
extern int late;
int late = 5;
static int hidden = 3;

extern int n;
static int n;
int tab[4];
static int stab[3];
extern int open[];
int late;
extern int hidden;
static int hidden;

int bump(void) {
    n++;
    tab[0] += 10;
    return n;
}

int main(void) {
    int i, s = 0;
    bump();
    for (i = 0; i < 4; i++) s += tab[i];
    for (i = 0; i < 3; i++) s += stab[i];
    printf("n=%d tab=%d,%d sum=%d late=%d open=%d,%d hidden=%d\n", n, tab[0], tab[3], s, late,
           open[0], open[1], hidden);
    return n;
}

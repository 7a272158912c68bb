/* Function pointers without parameters: a command table of procedures, a counter
   function kept in a variable and passed to a routine that calls it. */
#include <stdio.h>

int acc;

void inc() { acc++; }
void dbl() { acc *= 2; }
void neg() { acc = -acc; }
int ten() { return 10; }
int twenty() { return 20; }

void (*commands[3])();
int (*source)();

int twice(int (*f)())
{
    return f() + f();
}

int main()
{
    int i;
    char *prog;

    commands[0] = inc;
    commands[1] = dbl;
    commands[2] = neg;
    acc = 1;
    prog = "0110201";
    for (i = 0; prog[i] != '\0'; i++) {
        commands[prog[i] - '0']();
        printf("%c -> %d\n", prog[i], acc);
    }
    source = ten;
    printf("%d\n", source());
    printf("%d %d\n", twice(source), twice(twenty));
    source = 0;
    if (source == 0)
        printf("no source\n");
    return 0;
}

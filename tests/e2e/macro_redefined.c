/* Constant macros defined again after #undef (with the same value), in the middle
   of the file: the functions after them keep their parameters, locals and renamed
   names. */
#include <stdio.h>

#define LIMIT 7
static int clip(int v) { int top = LIMIT; return v > top ? top : v; }
#undef LIMIT
#define LIMIT 7
#undef STEP
#define STEP 4
#undef STEP
#define STEP 4

static const char *program_text = "10 print";

static int count_up(const char *program, int begin)
{
    int n = begin;
    while (*program++) n += STEP;
    return n;
}

static int clip2(int v) { int top = LIMIT; return v > top ? top : v; }

int main(void)
{
    printf("%d %d\n", clip(5), clip2(9));
    printf("%d\n", count_up(program_text, 1));
    return 0;
}

/* Errors: errno and strerror after failed calls, perror, a parser that recovers
   from errors with setjmp and longjmp, signal handlers run by raise, and atexit
   routines run by exit with a failure status. */
#include <errno.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static jmp_buf on_error;
static const char *pos;
static int raised;

static void fail(const char *why)
{
    printf("error: %s at '%s'\n", why, pos);
    longjmp(on_error, 1);
}

static long number(void)
{
    char *end;
    long v = strtol(pos, &end, 10);
    if (end == pos)
        fail("number expected");
    pos = end;
    return v;
}

static long sum(const char *text)
{
    long total;
    pos = text;
    total = number();
    while (*pos == '+' || *pos == '-') {
        char op = *pos++;
        if (op == '+')
            total += number();
        else
            total -= number();
    }
    if (*pos != '\0')
        fail("operator expected");
    return total;
}

static void on_signal(int sig)
{
    raised++;
    printf("signal %d caught\n", sig);
}

static void last_words(void)
{
    printf("atexit: %d signals\n", raised);
}

int main(void)
{
    static const char *inputs[] = {"1+2+3", "10-4+x", "7*2", "100-1-1", ""};
    FILE *f;
    int i;
    volatile int failures = 0;

    errno = 0;
    f = fopen("does/not/exist.txt", "r");
    if (f == NULL) {
        printf("fopen failed: %s (%d)\n", strerror(errno), errno == ENOENT);
        perror("does/not/exist.txt");
    }
    errno = 0;
    if (strtod("1e999", NULL) == HUGE_VAL && errno == ERANGE)
        printf("strtod: %s\n", strerror(ERANGE));
    printf("unknown: %s\n", strerror(12345));

    for (i = 0; i < 5; i++) {
        if (setjmp(on_error) == 0) {
            long v = sum(inputs[i]);
            printf("%s = %ld\n", inputs[i], v);
        } else
            failures++;
    }
    printf("%d failures\n", failures);

    atexit(last_words);
    if (signal(SIGINT, on_signal) == SIG_ERR)
        printf("no handler\n");
    raise(SIGINT);
    signal(SIGINT, SIG_IGN);
    raise(SIGINT);
    raise(SIGINT);
    printf("exiting\n");
    exit(failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    return 0;
}

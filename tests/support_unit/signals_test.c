/* The C counterpart of signals_test.pas: handlers run by raise, SIG_IGN and SIG_ERR,
   and abort, which runs the SIGABRT handler and then ends the program with the
   signal's status without running the atexit routines. */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

static int seen;

static void On_Int(int s)
{
    seen += s;
    printf("handler %d\n", s);
}

static void On_Abort(int s)
{
    printf("abort handler %d\n", s);
    fflush(stdout);
}

static void Bye(void)
{
    printf("atexit routine, which abort does not run\n");
}

int main(void)
{
    void (*old)(int);
    int n;

    old = signal(SIGINT, On_Int);
    printf("first %d\n", old == SIG_DFL);
    n = raise(SIGINT);
    printf("raise %d seen %d\n", n, seen);
    n = raise(SIGINT);
    printf("again %d seen %d\n", n, seen);
    old = signal(SIGINT, SIG_IGN);
    printf("previous %d\n", old == On_Int);
    n = raise(SIGINT);
    printf("ignored %d seen %d\n", n, seen);
    errno = 0;
    old = signal(0, On_Int);
    printf("bad signal %d errno %d\n", old == SIG_ERR, errno);
    signal(SIGTERM, SIG_IGN);
    printf("SIGTERM ignored %d\n", raise(SIGTERM));
    signal(SIGABRT, On_Abort);
    atexit(Bye);
    printf("before abort\n");
    abort();
    printf("after abort\n");
    return 0;
}

/* A logger that forwards its arguments: a va_list passed on to a helper of the
   program, to vprintf, vsnprintf and vsprintf, and copied with va_copy to be read
   twice. */
#include <stdio.h>
#include <string.h>
#include <stdarg.h>

static int lines = 0;

static void vlog(const char *level, const char *fmt, va_list ap)
{
    char buf[40];
    int n;
    va_list again;
    va_copy(again, ap);
    n = vsnprintf(buf, sizeof buf, fmt, ap);
    printf("[%s %d] %s (%d chars%s)\n", level, ++lines, buf, n,
           n >= (int)sizeof buf ? ", cut" : "");
    printf("  again: ");
    vprintf(fmt, again);
    printf("\n");
    va_end(again);
}

static void info(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vlog("info", fmt, ap);
    va_end(ap);
}

static void warn(int code, const char *fmt, ...)
{
    va_list ap;
    char line[80];
    va_start(ap, fmt);
    vsprintf(line, fmt, ap);
    va_end(ap);
    printf("warn %d: %s [%u]\n", code, line, (unsigned)strlen(line));
}

int main(void)
{
    const char *name = "zarv";
    info("starting %s", name);
    info("%d + %d = %d, %5.2f|%-6s|%x", 2, 3, 2 + 3, 3.14159, "ab", 255);
    info("a long line that does not fit in forty characters: %s", name);
    info("no arguments");
    warn(7, "%c%c%c %ld %p", 'a', 'b', 'c', 123456L, (void *)0);
    return 0;
}

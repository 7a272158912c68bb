/* The error routine of many programs: a message through vfprintf to standard
   error, then exit with a status. */
#include <stdio.h>
#include <stdlib.h>
#include <stdarg.h>

static void die(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    fprintf(stderr, "error: ");
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fputc('\n', stderr);
    exit(3);
}

static int parse_digit(char c)
{
    if (c < '0' || c > '9')
        die("bad digit '%c' (code %d) in %s at %.1f%%", c, c, "input", 62.5);
    return c - '0';
}

int main(void)
{
    const char *s = "12x4";
    int total = 0;
    while (*s) {
        total = total * 10 + parse_digit(*s++);
        printf("total %d\n", total);
    }
    return 0;
}

/* A recursive-descent calculator: reads lines of integer expressions from standard
   input with fgets and prints their values, or where a line goes wrong. */
#include <stdio.h>
#include <ctype.h>
#include <string.h>

char line[100];
/* The next character to parse, shared by all the parsing functions, which move it forward as they
   read. */
char *pos;
/* 0 for no error, 1 for bad syntax, 2 for division by zero. */
int error;

/* Declared early because primary calls expr for a parenthesis while expr reaches primary through
   term. */
int expr();

void skip()
{
    while (*pos == ' ' || *pos == '\t')
        pos++;
}

int primary()
{
    int v;

    skip();
    if (*pos == '(') {
        pos++;
        v = expr();
        skip();
        if (*pos == ')')
            pos++;
        else
            error = 1;
        return v;
    }
    if (*pos == '-') {
        pos++;
        /* The minus takes in just the next primary, so -2 * 3 is read as (-2) * 3. */
        return -primary();
    }
    if (!isdigit(*pos)) {
        error = 1;
        return 0;
    }
    v = 0;
    while (isdigit(*pos))
        v = v * 10 + (*pos++ - '0');
    return v;
}

int term()
{
    int v, r;

    v = primary();
    for (;;) {
        skip();
        switch (*pos) {
        case '*':
            pos++;
            v *= primary();
            break;
        case '/':
        case '%':
            /* Both operators share this branch: the test looks at the operator and steps over it
               before the operand is read. */
            if (*pos++ == '/') {
                r = primary();
                if (r == 0) {
                    error = 2;
                    return 0;
                }
                v /= r;
            } else {
                r = primary();
                if (r == 0) {
                    error = 2;
                    return 0;
                }
                v %= r;
            }
            break;
        default:
            return v;
        }
    }
}

/* Adds and subtracts from left to right, so 8 - 3 - 2 is 3; term has already bound the products. */
int expr()
{
    int v;

    v = term();
    for (;;) {
        skip();
        if (*pos == '+') {
            pos++;
            v += term();
        } else if (*pos == '-') {
            pos++;
            v -= term();
        } else
            return v;
    }
}

int main()
{
    int v, n;

    n = 0;
    while (fgets(line, sizeof(line), stdin) != NULL) {
        n++;
        line[strlen(line) - 1] = '\0';
        pos = line;
        error = 0;
        v = expr();
        skip();
        /* Text left over is a syntax error, unless an error is already set: 1/0*2 stops at the
           star but still reports division by zero. */
        if (*pos != '\0' && !error)
            error = 1;
        if (error == 1)
            printf("%d: syntax error at column %d\n", n, pos - line + 1);
        else if (error == 2)
            printf("%d: division by zero\n", n);
        else
            printf("%d: %s = %d\n", n, line, v);
    }
    return 0;
}

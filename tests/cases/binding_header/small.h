/* A library's header translated with /b: its macros, types and routines. */
#ifndef SMALL_H
#define SMALL_H

#include <stdint.h>

#define LIMIT 0x10
#define HALF (LIMIT / 2)
#define NAME "sm"
#define MAX(a, b) ((a) > (b) ? (a) : (b))

typedef uint8_t byte_t;
typedef struct pair { int16_t first; double second; } pair;
typedef long (*reducer)(long acc, const pair *item);
enum level { COLD = -1, WARM = 1 };

long fold(const pair *p, reducer f);
const char *label_of(enum level l);
int say(const char *fmt, ...);
void end(void);
extern pair last;
static int helper(void) { return 0; }

#endif

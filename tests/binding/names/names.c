#include "names.h"

int string = 5;
int Type = 7;
static int counter = 10;

int type(int begin) { return begin * 3; }
long length(const char *string) { long n = 0; while (string[n]) n++; return n; }
int Count(void) { return counter; }
int count(int reset) { if (reset) counter = 0; return ++counter; }
void write(record *to, int end) { to->end = end; to->then = end + 1; to->string = -end; }
int repeat$until(int n) { return n * n; }
char chr(int ord) { return (char)ord; }
int Int64_of(long long x) { return (int)(x % 1000); }

/* C names Pascal cannot take as they are: reserved words, the System unit's routines
   and types, names that differ from each other only in case, a "$". Each gets the
   renaming rules; the routines keep linking to their C names. */
#ifndef NAMES_H
#define NAMES_H

#define BEGIN 1
#define Record 2

typedef struct record { int end; int then; long string; } record;
typedef unsigned int Word32;
enum mode { Array = 1, Of = 2, downto = 4 };

int type(int begin);
long length(const char *string);
int Count(void);
int count(int reset);
void write(record *to, int end);
int repeat$until(int n);
char chr(int ord);
int Int64_of(long long x);

extern int string;
extern int Type;

#endif

/* Sizes some arrays by their values: s takes 4 characters, zero included. */
#define N 4
char s[] = "abc";
char names[][4] = {"ab", "cd"};
char *msg = "hi";
double d = 1;
int flags = 3;
extern int e = 7;
char buf[N+1];
extern int ext2 = 2 + 3;

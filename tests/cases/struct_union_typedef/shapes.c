/* Declares two structures, one with a bit-field, a union and their variables. */
struct point { int x, y; };
typedef struct { unsigned flag : 3; int n; } T;
union u { int i; char c; };
struct point p;
T t;
union u w;

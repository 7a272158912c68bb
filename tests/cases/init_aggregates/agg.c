/* Gives aggregates too few values; the rest become zero, as a[2] does. */
struct pt { int x, y; };
int a[3] = {1, 2};
struct pt p = {5};
struct pt ps[] = {1, 2, 3};
int m[2][3] = {{1, 2, 3}, {4}};

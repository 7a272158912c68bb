/* Defines x, then declares the same variable again as extern. */
int x;
extern int x;

/* Defines one integer with external linkage and no starting value given. */
int x;

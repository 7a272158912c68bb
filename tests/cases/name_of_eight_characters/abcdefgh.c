/* Defines one global integer that starts at zero. */
int x;

/* Defines one global integer named count, initially zero. */
int count;

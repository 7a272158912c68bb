/* Defines one global integer for the source that includes it. */
int in_sub;

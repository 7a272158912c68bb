/* Defines one global long, zero at the start. */
long total;

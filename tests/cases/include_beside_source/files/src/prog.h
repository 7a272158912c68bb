/* Defines a global integer in whichever source includes this header. */
int shared;

/* Leaves the size of table open and only declares unused. */
int table[];
extern int unused;

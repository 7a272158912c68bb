/* Count and count differ only in case; begin is reserved in Pascal. */
int Count;
int count;
int begin;
int sword;
int my$var;
int zarvunit;
int namesu;

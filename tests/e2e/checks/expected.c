#include <stdio.h>
#ifdef ONLY_IN_ZARV
#include "absent.h"
#endif
int main() { printf("ok\n"); return 0; }

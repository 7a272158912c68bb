/* C's boolean type for translated programs: bool is _Bool, the support unit's
   CBool (a byte that holds 0 or 1; any value stored into it becomes 0 or 1).
   true and false are written in parentheses, so that they are no constant
   macros: the Pascal takes their values, (1) and (0), where a named constant
   would be renamed (True and False are Pascal's) and converted as a variable. */
#ifndef _STDBOOL_H
#define _STDBOOL_H

#define bool _Bool
#define true (1)
#define false (0)
#define __bool_true_false_are_defined 1

#endif

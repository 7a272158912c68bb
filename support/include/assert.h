/* Assertions of translated programs. A failed assert writes glibc's line
   "prog: file:line: function: Assertion `expr' failed." to standard error and ends
   the program as abort does (exit status 134); with NDEBUG defined before the
   include, assert does nothing. The header may be included again to change that. */
#undef assert
#ifdef NDEBUG
#define assert(expr) ((void)0)
#else
void _Assert_Check(int holds, const char *expr, const char *file, int line,
                   const char *function);
#define assert(expr) _Assert_Check((expr) != 0, #expr, __FILE__, __LINE__, __func__)
#endif

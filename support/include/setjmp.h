/* Non-local jumps for translated programs: the Free Pascal System unit's SetJmp
   and LongJmp, which keep C's meaning. */
#ifndef _SETJMP_H
#define _SETJMP_H

typedef long jmp_buf[16];

int setjmp(jmp_buf env);
void longjmp(jmp_buf env, int val);

#endif

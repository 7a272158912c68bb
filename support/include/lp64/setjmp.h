/* <setjmp.h> for bindings (/b): jmp_buf with glibc's layout on x86_64 Linux. */
#ifndef _SETJMP_H
#define _SETJMP_H

typedef struct __jmp_buf_tag {
    long __jmpbuf[8];
    int __mask_was_saved;
    struct { unsigned long __val[16]; } __saved_mask;
} jmp_buf[1];

#endif

/* <stdarg.h> of the C ABI of x86_64 Linux, for bindings (/b): a va_list is an array
   of one record, so a parameter of the type is a pointer to it. */
#ifndef _STDARG_H
#define _STDARG_H

typedef struct __va_list_tag {
    unsigned int gp_offset;
    unsigned int fp_offset;
    void *overflow_arg_area;
    void *reg_save_area;
} va_list[1];

#endif

/* GNU's predefined limits and sizes, tested in #if and used as values; translated
   with /l, where int has gcc's 4 bytes. */
#include <stdio.h>
#if __CHAR_BIT__ != 8
#error odd bytes
#endif
#if __INT_MAX__ == 2147483647
#define WIDE 1
#else
#define WIDE 0
#endif
#if __SIZEOF_POINTER__ == 8 && __SIZEOF_INT__ == 4
static const char *model = "int4 ptr8";
#else
static const char *model = "other";
#endif
int main()
{
    long big = __INT32_MAX__;
    printf("%d %d %d %d\n", __CHAR_BIT__, __SCHAR_MAX__, __SHRT_MAX__, __INT_MAX__);
    printf("%d %s %ld\n", WIDE, model, big);
    printf("%d %d %d\n", __SIZEOF_INT__, __SIZEOF_SHORT__, (int)sizeof(int) == __SIZEOF_INT__);
    printf("%u %d\n", __UINT16_MAX__, __INT16_MAX__ + __INT8_MAX__);
    return 0;
}

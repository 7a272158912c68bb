#include <stdio.h>
#include "shapes.h"

int main(void) {
    for (int i = 0; i < 32; i++) printf("%zu ", layout(i));
    printf("\n");
    struct vec3 a = {1, 2, 3}, b = {0.5f, 0.25f, 0.125f};
    struct vec3 c = vec3_add(a, b);
    sample s = make_sample('k', 6.5, -7);
    printf("%.3f %.3f %.3f %c %.1f %d\n", c.x, c.y, c.z, s.tag, s.value, s.code);
    shape sh;
    shape_circle(&sh, 2.0);
    printf("%d %.1f %d %d %d %d %d\n", sh.kind, shape_area(&sh), sh.range.lo, sh.range.hi, SHAPE_BOX, SHAPE_LAST,
           (int)sizeof(enum shape_kind));
    struct flags f = {0};
    flags_set(&f);
    const unsigned char *p = (const unsigned char *)&f;
    for (size_t i = 0; i < sizeof f; i++) printf("%02x", p[i]);
    printf(" %d %d\n", f.mode, f.after);
    return 0;
}

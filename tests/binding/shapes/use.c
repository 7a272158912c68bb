#include <stdio.h>
#include "shapes.h"

int main(void) {
    for (int i = 0; i < 46; i++) printf("%zu ", layout(i));
    printf("\n");
    struct vec3 a = {1, 2, 3}, b = {0.5f, 0.25f, 0.125f};
    struct vec3 c = vec3_add(a, b);
    sample s = make_sample('k', 6.5, -7);
    struct pair_id pi = {41, 2.5};
    union number factor;
    factor.d = 4.0;
    pi = pair_scale(pi, factor);
    printf("%d %.1f\n", pi.id, pi.weight);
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
    struct parser_state ps = {0};
    parser_set(&ps);
    p = (const unsigned char *)&ps;
    for (size_t i = 0; i < sizeof ps - sizeof ps.data; i++) printf("%02x", p[i]);
    printf(" %d %d %s\n", ps.status, ps.data == &ps, ps.upgrade ? "TRUE" : "FALSE");
    struct variant va;
    variant_set(&va);
    printf("%s %.1f %d %d %s\n", va.set ? "TRUE" : "FALSE", va.d, va.lo, va.hi, va.done ? "TRUE" : "FALSE");
    return 0;
}

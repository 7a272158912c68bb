#include "shapes.h"

struct vec3 vec3_add(struct vec3 a, struct vec3 b) {
    struct vec3 r = {a.x + b.x, a.y + b.y, a.z + b.z};
    return r;
}

sample make_sample(char tag, double value, short code) {
    sample s = {tag, value, code};
    return s;
}

static double circle_area(const shape *self) {
    return 3.0 * self->weight.d * self->weight.d;
}

void shape_circle(shape *s, double radius) {
    s->kind = SHAPE_CIRCLE;
    s->weight.d = radius;
    s->area = circle_area;
    s->next = 0;
    s->range.lo = -1;
    s->range.hi = 1;
}

double shape_area(const shape *s) { return s->area(s); }

void flags_set(struct flags *f) {
    f->ready = 1;
    f->mode = 5;
    f->level = -3;
    f->after = 200;
    f->low = 9;
    f->high = 4000;
    f->big = -123456789012L;
}

/* The layout as gcc sees it: sizes and offsets, by number. */
size_t layout(int which) {
    static const size_t values[] = {
        sizeof(struct vec3), sizeof(sample), offsetof(sample, value), offsetof(sample, code),
        sizeof(struct wide), offsetof(struct wide, ld), offsetof(struct wide, i),
        sizeof(union number), sizeof(struct flags), offsetof(struct flags, after),
        sizeof(struct packed_header), offsetof(struct packed_header, length), offsetof(struct packed_header, crc),
        sizeof(struct half_packed), offsetof(struct half_packed, b), offsetof(struct half_packed, c),
        sizeof(struct buffer), offsetof(struct buffer, tag), offsetof(struct buffer, data),
        sizeof(struct counted), sizeof(struct padded_flex),
        sizeof(shape), offsetof(shape, center), offsetof(shape, area), offsetof(shape, next),
        offsetof(shape, weight), offsetof(shape, range), offsetof(shape, samples),
        sizeof(struct holder), offsetof(struct holder, h), offsetof(struct holder, f), offsetof(struct holder, d),
    };
    return values[which];
}

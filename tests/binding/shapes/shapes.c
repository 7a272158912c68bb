#include "shapes.h"

struct vec3 vec3_add(struct vec3 a, struct vec3 b) {
    struct vec3 r = {a.x + b.x, a.y + b.y, a.z + b.z};
    return r;
}

struct pair_id pair_scale(struct pair_id p, union number factor) {
    p.id += 1;
    p.weight *= factor.d;
    return p;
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

void parser_set(struct parser_state *p) {
    p->type = 2;
    p->flags = 0xA5;
    p->state = 99;
    p->header_state = 3;
    p->index = 17;
    p->extra = 1;
    p->lenient = 1;
    p->nread = 123456;
    p->content_length = 1ULL << 40;
    p->major = 1;
    p->minor = 1;
    p->status = 404;
    p->method = 7;
    p->error = 100;
    p->upgrade = 1;
    p->data = p;
}

void variant_set(struct variant *v) {
    v->set = true;
    v->d = 1.5;
    v->lo = -2;
    v->hi = 3;
    v->done = false;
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
        sizeof(struct parser_state), offsetof(struct parser_state, nread),
        offsetof(struct parser_state, content_length), offsetof(struct parser_state, major),
        offsetof(struct parser_state, data), sizeof(struct variant), offsetof(struct variant, d),
        offsetof(struct variant, hi), offsetof(struct variant, done),
        sizeof(struct wire_a), offsetof(struct wire_a, len), offsetof(struct wire_a, crc),
        sizeof(struct wire_b), offsetof(struct wire_b, value),
    };
    return values[which];
}

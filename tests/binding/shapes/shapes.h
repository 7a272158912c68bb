/* Records laid out as gcc lays them out on x86_64: padding, long double, unions,
   nested and anonymous members, bit fields, #pragma pack, a flexible array member;
   structs passed and returned by value, enumerations, a callback member. */
#ifndef SHAPES_H
#define SHAPES_H

#include <stddef.h>
#include <stdint.h>
#include <stdbool.h>

struct vec3 { float x, y, z; };

typedef struct {
    char tag;
    double value;
    short code;
} sample;

struct wide { char c; long double ld; int i; };

union number {
    int i;
    double d;
    unsigned char bytes[8];
};

struct flags {
    unsigned ready : 1;
    unsigned mode : 3;
    int level : 5;
    unsigned : 0;
    unsigned char after;
    uint16_t low : 4, high : 12;
    long big : 40;
};

#pragma pack(push, 1)
struct packed_header {
    uint8_t kind;
    uint32_t length;
    uint16_t crc;
};
#pragma pack(pop)

#pragma pack(2)
struct half_packed { char a; int b; char c; };
#pragma pack()

/* GNU's packed attribute, before the members and after them. */
struct __attribute__((__packed__)) wire_a { uint8_t kind; uint32_t len; uint16_t crc; };
struct wire_b { char tag; double value; } __attribute__((packed));
int shapes_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

struct buffer {
    size_t length;
    char tag;
    int data[];
};

struct counted { short n; int items[]; };
struct padded_flex { char c; int items[]; };

enum shape_kind { SHAPE_NONE, SHAPE_CIRCLE = 10, SHAPE_BOX, SHAPE_LAST = SHAPE_BOX * 2 };

typedef struct shape {
    enum shape_kind kind;
    struct vec3 center;
    double (*area)(const struct shape *self);
    struct shape *next;
    union number weight;
    struct { int lo, hi; } range;
    sample samples[2];
} shape;

struct holder { char c; struct packed_header h; struct flags f; char d; };

/* Bit fields around ordinary members, as an HTTP parser keeps its state. */
struct parser_state {
    unsigned int type : 2;
    unsigned int flags : 8;
    unsigned int state : 7;
    unsigned int header_state : 7;
    unsigned int index : 5;
    unsigned int extra : 2;
    unsigned int lenient : 1;
    uint32_t nread;
    uint64_t content_length;
    unsigned short major, minor;
    unsigned int status : 16;
    unsigned int method : 8;
    unsigned int error : 7;
    unsigned int upgrade : 1;
    void *data;
};

/* Anonymous members (C11) and bools. */
struct variant {
    bool set;
    union { int i; double d; };
    struct { short lo, hi; };
    bool done;
};

struct pair_id { int id; double weight; };

struct vec3 vec3_add(struct vec3 a, struct vec3 b);
struct pair_id pair_scale(struct pair_id p, union number factor);
sample make_sample(char tag, double value, short code);
void shape_circle(shape *s, double radius);
double shape_area(const shape *s);
void flags_set(struct flags *f);
void parser_set(struct parser_state *p);
void variant_set(struct variant *v);
size_t layout(int which);

#endif

/* Typedef names used as types in every place a declaration allows, and the
   same spellings used as members, as a local variable that hides the typedef,
   and after "." and "->". */
typedef unsigned char byte;
typedef struct point { int x, y; } point, *point_p;
typedef int (*compare)(const void *, const void *);
typedef enum { OFF, ON } state;

struct holder { byte byte; point at; point_p next; };

byte buffer[16];
point origin;
compare cmp;
state power = ON;

int distance(point_p p, byte b)
{
    typedef long wide;
    wide w = p->x;
    struct holder h;
    byte point;
    point = b;
    h.byte = point;
    return (int)w + h.at.y + p->y;
}

int old_style(a, b)
    byte a;
    point_p b;
{
    state s;
    return a + b->x;
}

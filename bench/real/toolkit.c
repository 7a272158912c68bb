/*
 * toolkit.c - a small collection of text and data tools in one program.
 *
 * Written for the Zarv benchmark as an example of ordinary C of a few thousand
 * lines: a tokenizer and expression evaluator, a hash table of symbols, lists,
 * sorting, strings, a stack machine, checksums, encodings, dates and a matrix
 * module, with a main that exercises each of them and prints a summary.
 * It builds with gcc -std=c89 and prints "93 checks, 0 failed"; translated with
 * zarv /l and compiled with fpc -Mtp it prints the same. Written by the Zarv
 * developers for this repository, under the same terms as the rest of it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>

#define MAX_TOKENS 256
#define MAX_NAME 32
#define TABLE_SIZE 211
#define STACK_DEPTH 64
#define LINE_MAX 128
#define MATRIX_N 8
#define QUEUE_CAP 64
#define TRUE 1
#define FALSE 0
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define ABS(x) ((x) < 0 ? -(x) : (x))
#define SWAP_INT(a, b) { int t_ = (a); (a) = (b); (b) = t_; }
#define IS_ODD(n) (((n) & 1) != 0)

/* ------------------------------------------------------------------ */
/* Tokens of the expression language                                    */
/* ------------------------------------------------------------------ */

enum token_kind {
    TK_END,
    TK_NUMBER,
    TK_NAME,
    TK_PLUS,
    TK_MINUS,
    TK_STAR,
    TK_SLASH,
    TK_PERCENT,
    TK_LPAREN,
    TK_RPAREN,
    TK_ASSIGN,
    TK_COMMA,
    TK_LESS,
    TK_GREATER,
    TK_EQUAL,
    TK_NOT,
    TK_ERROR
};

struct token {
    enum token_kind kind;
    long value;
    char name[MAX_NAME];
};

struct lexer {
    const char *text;
    int pos;
    int line;
    struct token tokens[MAX_TOKENS];
    int count;
    int errors;
};

static int is_name_start(int c)
{
    return isalpha(c) || c == '_';
}

static int is_name_char(int c)
{
    return isalnum(c) || c == '_';
}

static void lexer_init(struct lexer *lx, const char *text)
{
    lx->text = text;
    lx->pos = 0;
    lx->line = 1;
    lx->count = 0;
    lx->errors = 0;
}

static void lexer_add(struct lexer *lx, enum token_kind kind, long value, const char *name)
{
    struct token *t;

    if (lx->count >= MAX_TOKENS) {
        lx->errors++;
        return;
    }
    t = &lx->tokens[lx->count++];
    t->kind = kind;
    t->value = value;
    if (name != NULL) {
        strncpy(t->name, name, MAX_NAME - 1);
        t->name[MAX_NAME - 1] = '\0';
    } else {
        t->name[0] = '\0';
    }
}

static int lexer_run(struct lexer *lx)
{
    char buf[MAX_NAME];
    int c, n;
    long v;

    for (;;) {
        c = lx->text[lx->pos];
        if (c == '\0')
            break;
        if (c == '\n') {
            lx->line++;
            lx->pos++;
            continue;
        }
        if (c == ' ' || c == '\t') {
            lx->pos++;
            continue;
        }
        if (isdigit(c)) {
            v = 0;
            while (isdigit(lx->text[lx->pos])) {
                v = v * 10 + (lx->text[lx->pos] - '0');
                lx->pos++;
            }
            lexer_add(lx, TK_NUMBER, v, NULL);
            continue;
        }
        if (is_name_start(c)) {
            n = 0;
            while (is_name_char(lx->text[lx->pos])) {
                if (n < MAX_NAME - 1)
                    buf[n++] = lx->text[lx->pos];
                lx->pos++;
            }
            buf[n] = '\0';
            lexer_add(lx, TK_NAME, 0, buf);
            continue;
        }
        lx->pos++;
        switch (c) {
        case '+': lexer_add(lx, TK_PLUS, 0, NULL); break;
        case '-': lexer_add(lx, TK_MINUS, 0, NULL); break;
        case '*': lexer_add(lx, TK_STAR, 0, NULL); break;
        case '/': lexer_add(lx, TK_SLASH, 0, NULL); break;
        case '%': lexer_add(lx, TK_PERCENT, 0, NULL); break;
        case '(': lexer_add(lx, TK_LPAREN, 0, NULL); break;
        case ')': lexer_add(lx, TK_RPAREN, 0, NULL); break;
        case ',': lexer_add(lx, TK_COMMA, 0, NULL); break;
        case '<': lexer_add(lx, TK_LESS, 0, NULL); break;
        case '>': lexer_add(lx, TK_GREATER, 0, NULL); break;
        case '!': lexer_add(lx, TK_NOT, 0, NULL); break;
        case '=':
            if (lx->text[lx->pos] == '=') {
                lx->pos++;
                lexer_add(lx, TK_EQUAL, 0, NULL);
            } else {
                lexer_add(lx, TK_ASSIGN, 0, NULL);
            }
            break;
        default:
            lexer_add(lx, TK_ERROR, c, NULL);
            lx->errors++;
            break;
        }
    }
    lexer_add(lx, TK_END, 0, NULL);
    return lx->errors == 0;
}

/* ------------------------------------------------------------------ */
/* Symbol table: chained hashing of names to values                     */
/* ------------------------------------------------------------------ */

struct symbol {
    char name[MAX_NAME];
    long value;
    int uses;
    struct symbol *next;
};

struct table {
    struct symbol *buckets[TABLE_SIZE];
    int count;
    int lookups;
    int collisions;
};

static unsigned hash_name(const char *s)
{
    unsigned h = 0;

    while (*s != '\0') {
        h = h * 31 + (unsigned char)*s;
        s++;
    }
    return h % TABLE_SIZE;
}

static void table_init(struct table *t)
{
    int i;

    for (i = 0; i < TABLE_SIZE; i++)
        t->buckets[i] = NULL;
    t->count = 0;
    t->lookups = 0;
    t->collisions = 0;
}

static struct symbol *table_find(struct table *t, const char *name)
{
    struct symbol *s;

    t->lookups++;
    for (s = t->buckets[hash_name(name)]; s != NULL; s = s->next) {
        if (strcmp(s->name, name) == 0) {
            s->uses++;
            return s;
        }
        t->collisions++;
    }
    return NULL;
}

static struct symbol *table_set(struct table *t, const char *name, long value)
{
    struct symbol *s;
    unsigned h;

    s = table_find(t, name);
    if (s != NULL) {
        s->value = value;
        return s;
    }
    s = (struct symbol *)malloc(sizeof(struct symbol));
    if (s == NULL)
        return NULL;
    strncpy(s->name, name, MAX_NAME - 1);
    s->name[MAX_NAME - 1] = '\0';
    s->value = value;
    s->uses = 0;
    h = hash_name(name);
    s->next = t->buckets[h];
    t->buckets[h] = s;
    t->count++;
    return s;
}

static void table_free(struct table *t)
{
    int i;
    struct symbol *s, *n;

    for (i = 0; i < TABLE_SIZE; i++) {
        s = t->buckets[i];
        while (s != NULL) {
            n = s->next;
            free(s);
            s = n;
        }
        t->buckets[i] = NULL;
    }
    t->count = 0;
}

static long table_sum(struct table *t)
{
    int i;
    long sum = 0;
    struct symbol *s;

    for (i = 0; i < TABLE_SIZE; i++)
        for (s = t->buckets[i]; s != NULL; s = s->next)
            sum += s->value;
    return sum;
}

/* ------------------------------------------------------------------ */
/* Expression parser: recursive descent over the token array            */
/* ------------------------------------------------------------------ */

struct parser {
    struct lexer *lx;
    struct table *symbols;
    int at;
    int errors;
};

static long parse_expr(struct parser *p);

static struct token *peek(struct parser *p)
{
    return &p->lx->tokens[p->at];
}

static struct token *advance(struct parser *p)
{
    struct token *t = &p->lx->tokens[p->at];

    if (t->kind != TK_END)
        p->at++;
    return t;
}

static int accept(struct parser *p, enum token_kind k)
{
    if (peek(p)->kind == k) {
        advance(p);
        return TRUE;
    }
    return FALSE;
}

static long call_builtin(const char *name, long *args, int n)
{
    long r;
    int i;

    if (strcmp(name, "max") == 0) {
        r = n > 0 ? args[0] : 0;
        for (i = 1; i < n; i++)
            r = MAX(r, args[i]);
        return r;
    }
    if (strcmp(name, "min") == 0) {
        r = n > 0 ? args[0] : 0;
        for (i = 1; i < n; i++)
            r = MIN(r, args[i]);
        return r;
    }
    if (strcmp(name, "abs") == 0)
        return n > 0 ? ABS(args[0]) : 0;
    if (strcmp(name, "sum") == 0) {
        r = 0;
        for (i = 0; i < n; i++)
            r += args[i];
        return r;
    }
    return 0;
}

static long parse_primary(struct parser *p)
{
    struct token *t = advance(p);
    long v, args[8];
    int n;
    struct symbol *s;

    switch (t->kind) {
    case TK_NUMBER:
        return t->value;
    case TK_NAME:
        if (accept(p, TK_LPAREN)) {
            n = 0;
            if (!accept(p, TK_RPAREN)) {
                do {
                    v = parse_expr(p);
                    if (n < 8)
                        args[n++] = v;
                } while (accept(p, TK_COMMA));
                if (!accept(p, TK_RPAREN))
                    p->errors++;
            }
            return call_builtin(t->name, args, n);
        }
        s = table_find(p->symbols, t->name);
        if (s == NULL) {
            p->errors++;
            return 0;
        }
        return s->value;
    case TK_LPAREN:
        v = parse_expr(p);
        if (!accept(p, TK_RPAREN))
            p->errors++;
        return v;
    case TK_MINUS:
        return -parse_primary(p);
    case TK_NOT:
        return !parse_primary(p);
    default:
        p->errors++;
        return 0;
    }
}

static long parse_term(struct parser *p)
{
    long v = parse_primary(p), r;

    for (;;) {
        if (accept(p, TK_STAR)) {
            v = v * parse_primary(p);
        } else if (accept(p, TK_SLASH)) {
            r = parse_primary(p);
            if (r == 0) {
                p->errors++;
                v = 0;
            } else {
                v = v / r;
            }
        } else if (accept(p, TK_PERCENT)) {
            r = parse_primary(p);
            v = r == 0 ? 0 : v % r;
        } else {
            break;
        }
    }
    return v;
}

static long parse_sum(struct parser *p)
{
    long v = parse_term(p);

    for (;;) {
        if (accept(p, TK_PLUS))
            v = v + parse_term(p);
        else if (accept(p, TK_MINUS))
            v = v - parse_term(p);
        else
            break;
    }
    return v;
}

static long parse_compare(struct parser *p)
{
    long v = parse_sum(p);

    if (accept(p, TK_LESS))
        return v < parse_sum(p);
    if (accept(p, TK_GREATER))
        return v > parse_sum(p);
    if (accept(p, TK_EQUAL))
        return v == parse_sum(p);
    return v;
}

static long parse_expr(struct parser *p)
{
    struct token *t = peek(p);
    long v;

    if (t->kind == TK_NAME && p->lx->tokens[p->at + 1].kind == TK_ASSIGN) {
        advance(p);
        advance(p);
        v = parse_expr(p);
        table_set(p->symbols, t->name, v);
        return v;
    }
    return parse_compare(p);
}

static long evaluate(struct table *symbols, const char *text, int *errors)
{
    struct lexer lx;
    struct parser p;
    long v = 0;

    lexer_init(&lx, text);
    if (!lexer_run(&lx)) {
        *errors = lx.errors;
        return 0;
    }
    p.lx = &lx;
    p.symbols = symbols;
    p.at = 0;
    p.errors = 0;
    while (peek(&p)->kind != TK_END) {
        v = parse_expr(&p);
        if (!accept(&p, TK_COMMA))
            break;
    }
    *errors = p.errors;
    return v;
}

/* ------------------------------------------------------------------ */
/* Singly linked lists of integers                                      */
/* ------------------------------------------------------------------ */

struct node {
    int value;
    struct node *next;
};

struct list {
    struct node *head;
    struct node *tail;
    int length;
};

static void list_init(struct list *l)
{
    l->head = NULL;
    l->tail = NULL;
    l->length = 0;
}

static struct node *node_new(int value)
{
    struct node *n = (struct node *)malloc(sizeof(struct node));

    if (n != NULL) {
        n->value = value;
        n->next = NULL;
    }
    return n;
}

static void list_append(struct list *l, int value)
{
    struct node *n = node_new(value);

    if (n == NULL)
        return;
    if (l->tail == NULL) {
        l->head = n;
        l->tail = n;
    } else {
        l->tail->next = n;
        l->tail = n;
    }
    l->length++;
}

static void list_push(struct list *l, int value)
{
    struct node *n = node_new(value);

    if (n == NULL)
        return;
    n->next = l->head;
    l->head = n;
    if (l->tail == NULL)
        l->tail = n;
    l->length++;
}

static int list_pop(struct list *l, int *value)
{
    struct node *n = l->head;

    if (n == NULL)
        return FALSE;
    *value = n->value;
    l->head = n->next;
    if (l->head == NULL)
        l->tail = NULL;
    free(n);
    l->length--;
    return TRUE;
}

static void list_reverse(struct list *l)
{
    struct node *prev = NULL, *cur = l->head, *next;

    l->tail = l->head;
    while (cur != NULL) {
        next = cur->next;
        cur->next = prev;
        prev = cur;
        cur = next;
    }
    l->head = prev;
}

static int list_find(struct list *l, int value)
{
    struct node *n;
    int i = 0;

    for (n = l->head; n != NULL; n = n->next) {
        if (n->value == value)
            return i;
        i++;
    }
    return -1;
}

static int list_remove(struct list *l, int value)
{
    struct node *n = l->head, *prev = NULL;

    while (n != NULL) {
        if (n->value == value) {
            if (prev == NULL)
                l->head = n->next;
            else
                prev->next = n->next;
            if (l->tail == n)
                l->tail = prev;
            free(n);
            l->length--;
            return TRUE;
        }
        prev = n;
        n = n->next;
    }
    return FALSE;
}

static long list_sum(struct list *l)
{
    struct node *n;
    long s = 0;

    for (n = l->head; n != NULL; n = n->next)
        s += n->value;
    return s;
}

static void list_free(struct list *l)
{
    int v;

    while (list_pop(l, &v))
        ;
}

static struct node *merge_nodes(struct node *a, struct node *b)
{
    struct node head, *t = &head;

    head.next = NULL;
    while (a != NULL && b != NULL) {
        if (a->value <= b->value) {
            t->next = a;
            a = a->next;
        } else {
            t->next = b;
            b = b->next;
        }
        t = t->next;
    }
    t->next = a != NULL ? a : b;
    return head.next;
}

static struct node *sort_nodes(struct node *n)
{
    struct node *slow, *fast, *half;

    if (n == NULL || n->next == NULL)
        return n;
    slow = n;
    fast = n->next;
    while (fast != NULL && fast->next != NULL) {
        slow = slow->next;
        fast = fast->next->next;
    }
    half = slow->next;
    slow->next = NULL;
    return merge_nodes(sort_nodes(n), sort_nodes(half));
}

static void list_sort(struct list *l)
{
    struct node *n;

    l->head = sort_nodes(l->head);
    l->tail = NULL;
    for (n = l->head; n != NULL; n = n->next)
        l->tail = n;
}

/* ------------------------------------------------------------------ */
/* Sorting and searching arrays                                         */
/* ------------------------------------------------------------------ */

static void insertion_sort(int *a, int n)
{
    int i, j, key;

    for (i = 1; i < n; i++) {
        key = a[i];
        j = i - 1;
        while (j >= 0 && a[j] > key) {
            a[j + 1] = a[j];
            j--;
        }
        a[j + 1] = key;
    }
}

static int partition(int *a, int lo, int hi)
{
    int pivot = a[(lo + hi) / 2];
    int i = lo - 1, j = hi + 1;

    for (;;) {
        do
            i++;
        while (a[i] < pivot);
        do
            j--;
        while (a[j] > pivot);
        if (i >= j)
            return j;
        SWAP_INT(a[i], a[j]);
    }
}

static void quick_sort(int *a, int lo, int hi)
{
    int p;

    while (lo < hi) {
        if (hi - lo < 8) {
            insertion_sort(a + lo, hi - lo + 1);
            return;
        }
        p = partition(a, lo, hi);
        if (p - lo < hi - p) {
            quick_sort(a, lo, p);
            lo = p + 1;
        } else {
            quick_sort(a, p + 1, hi);
            hi = p;
        }
    }
}

static void sift_down(int *a, int start, int end)
{
    int root = start, child;

    while (2 * root + 1 <= end) {
        child = 2 * root + 1;
        if (child + 1 <= end && a[child] < a[child + 1])
            child++;
        if (a[root] < a[child]) {
            SWAP_INT(a[root], a[child]);
            root = child;
        } else {
            return;
        }
    }
}

static void heap_sort(int *a, int n)
{
    int start, end;

    for (start = (n - 2) / 2; start >= 0; start--)
        sift_down(a, start, n - 1);
    for (end = n - 1; end > 0; end--) {
        SWAP_INT(a[0], a[end]);
        sift_down(a, 0, end - 1);
    }
}

static void shell_sort(int *a, int n)
{
    int gap, i, j, t;

    for (gap = n / 2; gap > 0; gap /= 2)
        for (i = gap; i < n; i++) {
            t = a[i];
            for (j = i; j >= gap && a[j - gap] > t; j -= gap)
                a[j] = a[j - gap];
            a[j] = t;
        }
}

static int binary_search(const int *a, int n, int key)
{
    int lo = 0, hi = n - 1, mid;

    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        if (a[mid] == key)
            return mid;
        if (a[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

static int is_sorted(const int *a, int n)
{
    int i;

    for (i = 1; i < n; i++)
        if (a[i - 1] > a[i])
            return FALSE;
    return TRUE;
}

static unsigned long rand_state = 12345;

static int next_random(int range)
{
    rand_state = rand_state * 1103515245UL + 12345UL;
    return (int)((rand_state / 65536UL) % 32768UL) % range;
}

static void fill_random(int *a, int n, int range)
{
    int i;

    for (i = 0; i < n; i++)
        a[i] = next_random(range);
}

static int count_distinct(const int *sorted, int n)
{
    int i, c = n > 0 ? 1 : 0;

    for (i = 1; i < n; i++)
        if (sorted[i] != sorted[i - 1])
            c++;
    return c;
}

/* ------------------------------------------------------------------ */
/* String utilities                                                     */
/* ------------------------------------------------------------------ */

static void str_reverse(char *s)
{
    int i = 0, j = (int)strlen(s) - 1;
    char c;

    while (i < j) {
        c = s[i];
        s[i] = s[j];
        s[j] = c;
        i++;
        j--;
    }
}

static void str_upper(char *s)
{
    while (*s) {
        *s = (char)toupper((unsigned char)*s);
        s++;
    }
}

static void str_trim(char *s)
{
    int start = 0, end = (int)strlen(s), i;

    while (start < end && isspace((unsigned char)s[start]))
        start++;
    while (end > start && isspace((unsigned char)s[end - 1]))
        end--;
    for (i = 0; i < end - start; i++)
        s[i] = s[start + i];
    s[end - start] = '\0';
}

static int str_count_words(const char *s)
{
    int words = 0, in_word = FALSE;

    while (*s) {
        if (isspace((unsigned char)*s)) {
            in_word = FALSE;
        } else if (!in_word) {
            in_word = TRUE;
            words++;
        }
        s++;
    }
    return words;
}

static int str_is_palindrome(const char *s)
{
    int i = 0, j = (int)strlen(s) - 1;

    while (i < j) {
        while (i < j && !isalnum((unsigned char)s[i]))
            i++;
        while (i < j && !isalnum((unsigned char)s[j]))
            j--;
        if (tolower((unsigned char)s[i]) != tolower((unsigned char)s[j]))
            return FALSE;
        i++;
        j--;
    }
    return TRUE;
}

static void int_to_text(long n, char *out, int base)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    int neg = n < 0, i = 0;
    unsigned long u = neg ? (unsigned long)(-n) : (unsigned long)n;

    do {
        out[i++] = digits[u % (unsigned long)base];
        u /= (unsigned long)base;
    } while (u > 0);
    if (neg)
        out[i++] = '-';
    out[i] = '\0';
    str_reverse(out);
}

static long text_to_int(const char *s, int base)
{
    long v = 0;
    int d, neg = FALSE;

    while (isspace((unsigned char)*s))
        s++;
    if (*s == '-') {
        neg = TRUE;
        s++;
    }
    for (;;) {
        if (isdigit((unsigned char)*s))
            d = *s - '0';
        else if (isalpha((unsigned char)*s))
            d = tolower((unsigned char)*s) - 'a' + 10;
        else
            break;
        if (d >= base)
            break;
        v = v * base + d;
        s++;
    }
    return neg ? -v : v;
}

static int str_find(const char *hay, const char *needle)
{
    int i, j, n = (int)strlen(hay), m = (int)strlen(needle);

    for (i = 0; i + m <= n; i++) {
        for (j = 0; j < m; j++)
            if (hay[i + j] != needle[j])
                break;
        if (j == m)
            return i;
    }
    return -1;
}

static int str_replace_char(char *s, char from, char to)
{
    int n = 0;

    for (; *s; s++)
        if (*s == from) {
            *s = to;
            n++;
        }
    return n;
}

static unsigned edit_distance(const char *a, const char *b)
{
    unsigned row[LINE_MAX + 1];
    unsigned diag, up, i, j, la = (unsigned)strlen(a), lb = (unsigned)strlen(b);

    if (lb > LINE_MAX)
        lb = LINE_MAX;
    for (j = 0; j <= lb; j++)
        row[j] = j;
    for (i = 1; i <= la; i++) {
        diag = row[0];
        row[0] = i;
        for (j = 1; j <= lb; j++) {
            up = row[j];
            if (a[i - 1] == b[j - 1])
                row[j] = diag;
            else
                row[j] = 1 + MIN(diag, MIN(up, row[j - 1]));
            diag = up;
        }
    }
    return row[lb];
}

/* ------------------------------------------------------------------ */
/* A stack machine for small programs                                   */
/* ------------------------------------------------------------------ */

enum opcode {
    OP_PUSH,
    OP_POP,
    OP_ADD,
    OP_SUB,
    OP_MUL,
    OP_DIV,
    OP_DUP,
    OP_SWAP,
    OP_JUMP,
    OP_JZERO,
    OP_LOAD,
    OP_STORE,
    OP_PRINT,
    OP_LESS,
    OP_HALT
};

struct instr {
    enum opcode op;
    int arg;
};

struct machine {
    long stack[STACK_DEPTH];
    int sp;
    long vars[16];
    int pc;
    long steps;
    long printed;
    int fault;
};

static const char *op_names[] = {
    "push", "pop", "add", "sub", "mul", "div", "dup", "swap",
    "jump", "jzero", "load", "store", "print", "less", "halt"
};

static void vm_reset(struct machine *m)
{
    int i;

    m->sp = 0;
    m->pc = 0;
    m->steps = 0;
    m->printed = 0;
    m->fault = 0;
    for (i = 0; i < 16; i++)
        m->vars[i] = 0;
}

static int vm_push(struct machine *m, long v)
{
    if (m->sp >= STACK_DEPTH) {
        m->fault = 1;
        return FALSE;
    }
    m->stack[m->sp++] = v;
    return TRUE;
}

static long vm_pop(struct machine *m)
{
    if (m->sp <= 0) {
        m->fault = 2;
        return 0;
    }
    return m->stack[--m->sp];
}

static int vm_step(struct machine *m, const struct instr *code, int len)
{
    const struct instr *in;
    long a, b;

    if (m->pc < 0 || m->pc >= len) {
        m->fault = 3;
        return FALSE;
    }
    in = &code[m->pc++];
    m->steps++;
    switch (in->op) {
    case OP_PUSH:
        vm_push(m, in->arg);
        break;
    case OP_POP:
        vm_pop(m);
        break;
    case OP_ADD:
        b = vm_pop(m);
        a = vm_pop(m);
        vm_push(m, a + b);
        break;
    case OP_SUB:
        b = vm_pop(m);
        a = vm_pop(m);
        vm_push(m, a - b);
        break;
    case OP_MUL:
        b = vm_pop(m);
        a = vm_pop(m);
        vm_push(m, a * b);
        break;
    case OP_DIV:
        b = vm_pop(m);
        a = vm_pop(m);
        if (b == 0) {
            m->fault = 4;
            return FALSE;
        }
        vm_push(m, a / b);
        break;
    case OP_DUP:
        a = vm_pop(m);
        vm_push(m, a);
        vm_push(m, a);
        break;
    case OP_SWAP:
        b = vm_pop(m);
        a = vm_pop(m);
        vm_push(m, b);
        vm_push(m, a);
        break;
    case OP_JUMP:
        m->pc = in->arg;
        break;
    case OP_JZERO:
        if (vm_pop(m) == 0)
            m->pc = in->arg;
        break;
    case OP_LOAD:
        vm_push(m, m->vars[in->arg & 15]);
        break;
    case OP_STORE:
        m->vars[in->arg & 15] = vm_pop(m);
        break;
    case OP_PRINT:
        m->printed += vm_pop(m);
        break;
    case OP_LESS:
        b = vm_pop(m);
        a = vm_pop(m);
        vm_push(m, a < b);
        break;
    case OP_HALT:
        return FALSE;
    }
    return m->fault == 0;
}

static long vm_run(struct machine *m, const struct instr *code, int len, long limit)
{
    vm_reset(m);
    while (m->steps < limit && vm_step(m, code, len))
        ;
    return m->printed;
}

/* Sums 1..n into var 1, using var 0 as the counter. */
static int vm_sum_program(struct instr *code, int n)
{
    int k = 0;

    code[k].op = OP_PUSH; code[k++].arg = n;
    code[k].op = OP_STORE; code[k++].arg = 0;
    code[k].op = OP_PUSH; code[k++].arg = 0;
    code[k].op = OP_STORE; code[k++].arg = 1;
    /* loop: */
    code[k].op = OP_LOAD; code[k++].arg = 0;
    code[k].op = OP_JZERO; code[k++].arg = 16;
    code[k].op = OP_LOAD; code[k++].arg = 1;
    code[k].op = OP_LOAD; code[k++].arg = 0;
    code[k].op = OP_ADD; code[k++].arg = 0;
    code[k].op = OP_STORE; code[k++].arg = 1;
    code[k].op = OP_LOAD; code[k++].arg = 0;
    code[k].op = OP_PUSH; code[k++].arg = 1;
    code[k].op = OP_SUB; code[k++].arg = 0;
    code[k].op = OP_STORE; code[k++].arg = 0;
    code[k].op = OP_JUMP; code[k++].arg = 4;
    code[k].op = OP_HALT; code[k++].arg = 0;
    /* end: */
    code[k].op = OP_LOAD; code[k++].arg = 1;
    code[k].op = OP_PRINT; code[k++].arg = 0;
    code[k].op = OP_HALT; code[k++].arg = 0;
    return k;
}

static void vm_listing(const struct instr *code, int len, char *out, int size)
{
    int i, used = 0;
    char line[40];

    out[0] = '\0';
    for (i = 0; i < len; i++) {
        sprintf(line, "%d %s %d;", i, op_names[code[i].op], code[i].arg);
        if (used + (int)strlen(line) + 1 >= size)
            break;
        strcat(out, line);
        used += (int)strlen(line);
    }
}

/* ------------------------------------------------------------------ */
/* Checksums                                                            */
/* ------------------------------------------------------------------ */

static unsigned long crc_table[256];
static int crc_ready = FALSE;

static void crc32_init(void)
{
    unsigned long c;
    int n, k;

    for (n = 0; n < 256; n++) {
        c = (unsigned long)n;
        for (k = 0; k < 8; k++) {
            if (c & 1UL)
                c = 0xedb88320UL ^ (c >> 1);
            else
                c = c >> 1;
        }
        crc_table[n] = c;
    }
    crc_ready = TRUE;
}

static unsigned long crc32_of(const unsigned char *buf, int len)
{
    unsigned long c = 0xffffffffUL;
    int n;

    if (!crc_ready)
        crc32_init();
    for (n = 0; n < len; n++)
        c = crc_table[(c ^ buf[n]) & 0xffUL] ^ (c >> 8);
    return (c ^ 0xffffffffUL) & 0xffffffffUL;
}

static unsigned adler32_of(const unsigned char *buf, int len)
{
    unsigned long a = 1, b = 0;
    int i;

    for (i = 0; i < len; i++) {
        a = (a + buf[i]) % 65521UL;
        b = (b + a) % 65521UL;
    }
    return (unsigned)(((b << 16) | a) & 0xffffffffUL);
}

static unsigned fletcher16_of(const unsigned char *buf, int len)
{
    unsigned s1 = 0, s2 = 0;
    int i;

    for (i = 0; i < len; i++) {
        s1 = (s1 + buf[i]) % 255;
        s2 = (s2 + s1) % 255;
    }
    return (s2 << 8) | s1;
}

static unsigned char xor_checksum(const unsigned char *buf, int len)
{
    unsigned char x = 0;
    int i;

    for (i = 0; i < len; i++)
        x ^= buf[i];
    return x;
}

static int luhn_valid(const char *digits)
{
    int len = (int)strlen(digits), sum = 0, i, d, alt = FALSE;

    for (i = len - 1; i >= 0; i--) {
        if (!isdigit((unsigned char)digits[i]))
            return FALSE;
        d = digits[i] - '0';
        if (alt) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        alt = !alt;
    }
    return sum % 10 == 0;
}

/* ------------------------------------------------------------------ */
/* Encodings: run-length, base64, hexadecimal                           */
/* ------------------------------------------------------------------ */

static int rle_encode(const char *in, char *out, int size)
{
    int i = 0, o = 0, run;
    char c;

    while (in[i] != '\0') {
        c = in[i];
        run = 1;
        while (in[i + run] == c && run < 9)
            run++;
        if (o + 2 >= size)
            break;
        out[o++] = (char)('0' + run);
        out[o++] = c;
        i += run;
    }
    out[o] = '\0';
    return o;
}

static int rle_decode(const char *in, char *out, int size)
{
    int i = 0, o = 0, run;

    while (in[i] != '\0' && in[i + 1] != '\0') {
        run = in[i] - '0';
        while (run-- > 0 && o + 1 < size)
            out[o++] = in[i + 1];
        i += 2;
    }
    out[o] = '\0';
    return o;
}

static const char b64_chars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

static int b64_encode(const unsigned char *in, int len, char *out)
{
    int i, o = 0;
    unsigned long v;

    for (i = 0; i < len; i += 3) {
        v = (unsigned long)in[i] << 16;
        if (i + 1 < len)
            v |= (unsigned long)in[i + 1] << 8;
        if (i + 2 < len)
            v |= in[i + 2];
        out[o++] = b64_chars[(v >> 18) & 63];
        out[o++] = b64_chars[(v >> 12) & 63];
        out[o++] = i + 1 < len ? b64_chars[(v >> 6) & 63] : '=';
        out[o++] = i + 2 < len ? b64_chars[v & 63] : '=';
    }
    out[o] = '\0';
    return o;
}

static int b64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

static int b64_decode(const char *in, unsigned char *out)
{
    int i, o = 0, len = (int)strlen(in), k;
    unsigned long v;
    int d[4];

    for (i = 0; i + 3 < len; i += 4) {
        v = 0;
        for (k = 0; k < 4; k++) {
            d[k] = b64_value(in[i + k]);
            v = (v << 6) | (unsigned long)(d[k] < 0 ? 0 : d[k]);
        }
        out[o++] = (unsigned char)((v >> 16) & 255);
        if (in[i + 2] != '=')
            out[o++] = (unsigned char)((v >> 8) & 255);
        if (in[i + 3] != '=')
            out[o++] = (unsigned char)(v & 255);
    }
    return o;
}

static void hex_encode(const unsigned char *in, int len, char *out)
{
    static const char hex[] = "0123456789abcdef";
    int i;

    for (i = 0; i < len; i++) {
        out[2 * i] = hex[in[i] >> 4];
        out[2 * i + 1] = hex[in[i] & 15];
    }
    out[2 * len] = '\0';
}

static int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

static int hex_decode(const char *in, unsigned char *out)
{
    int i, n = (int)strlen(in) / 2;

    for (i = 0; i < n; i++)
        out[i] = (unsigned char)(hex_digit(in[2 * i]) * 16 + hex_digit(in[2 * i + 1]));
    return n;
}

static void caesar(char *s, int shift)
{
    for (; *s; s++) {
        if (*s >= 'a' && *s <= 'z')
            *s = (char)('a' + (*s - 'a' + shift) % 26);
        else if (*s >= 'A' && *s <= 'Z')
            *s = (char)('A' + (*s - 'A' + shift) % 26);
    }
}

/* ------------------------------------------------------------------ */
/* Calendar dates                                                       */
/* ------------------------------------------------------------------ */

struct date {
    int year;
    int month;
    int day;
};

static const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static const char *month_names[12] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"
};
static const char *day_names[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"
};

static int is_leap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

static int days_in_month(int y, int m)
{
    if (m == 2 && is_leap(y))
        return 29;
    return month_days[m - 1];
}

static int date_valid(const struct date *d)
{
    if (d->month < 1 || d->month > 12)
        return FALSE;
    if (d->day < 1 || d->day > days_in_month(d->year, d->month))
        return FALSE;
    return TRUE;
}

static long date_to_days(const struct date *d)
{
    long y = d->year, m = d->month, days;

    if (m <= 2) {
        y--;
        m += 12;
    }
    days = 365L * y + y / 4 - y / 100 + y / 400;
    days += (153L * (m - 3) + 2) / 5 + d->day - 1;
    return days;
}

static void days_to_date(long n, struct date *d)
{
    long y, m, rest, doy;

    y = (10000L * n + 14780L) / 3652425L;
    doy = n - (365L * y + y / 4 - y / 100 + y / 400);
    if (doy < 0) {
        y--;
        doy = n - (365L * y + y / 4 - y / 100 + y / 400);
    }
    m = (100L * doy + 52L) / 3060L;
    rest = doy - (m * 306L + 5L) / 10L;
    d->year = (int)(y + (m + 2) / 12);
    d->month = (int)((m + 2) % 12 + 1);
    d->day = (int)(rest + 1);
}

static int day_of_week(const struct date *d)
{
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = d->year;

    if (d->month < 3)
        y--;
    return (y + y / 4 - y / 100 + y / 400 + t[d->month - 1] + d->day) % 7;
}

static int day_of_year(const struct date *d)
{
    int m, n = d->day;

    for (m = 1; m < d->month; m++)
        n += days_in_month(d->year, m);
    return n;
}

static void date_add(struct date *d, long days)
{
    days_to_date(date_to_days(d) + days, d);
}

static long date_diff(const struct date *a, const struct date *b)
{
    return date_to_days(b) - date_to_days(a);
}

static void date_text(const struct date *d, char *out)
{
    sprintf(out, "%s %d %s %d", day_names[day_of_week(d)], d->day,
            month_names[d->month - 1], d->year);
}

static int easter_month_day(int y, int *month)
{
    int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    int f = (b + 8) / 25, g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4;
    int l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;

    *month = (h + l - 7 * m + 114) / 31;
    return (h + l - 7 * m + 114) % 31 + 1;
}

/* ------------------------------------------------------------------ */
/* Small matrices of integers                                           */
/* ------------------------------------------------------------------ */

struct matrix {
    int rows;
    int cols;
    long cell[MATRIX_N][MATRIX_N];
};

static void matrix_zero(struct matrix *m, int rows, int cols)
{
    int i, j;

    m->rows = rows;
    m->cols = cols;
    for (i = 0; i < MATRIX_N; i++)
        for (j = 0; j < MATRIX_N; j++)
            m->cell[i][j] = 0;
}

static void matrix_identity(struct matrix *m, int n)
{
    int i;

    matrix_zero(m, n, n);
    for (i = 0; i < n; i++)
        m->cell[i][i] = 1;
}

static int matrix_mul(const struct matrix *a, const struct matrix *b, struct matrix *r)
{
    int i, j, k;
    long s;

    if (a->cols != b->rows)
        return FALSE;
    matrix_zero(r, a->rows, b->cols);
    for (i = 0; i < a->rows; i++)
        for (j = 0; j < b->cols; j++) {
            s = 0;
            for (k = 0; k < a->cols; k++)
                s += a->cell[i][k] * b->cell[k][j];
            r->cell[i][j] = s;
        }
    return TRUE;
}

static void matrix_transpose(const struct matrix *a, struct matrix *r)
{
    int i, j;

    matrix_zero(r, a->cols, a->rows);
    for (i = 0; i < a->rows; i++)
        for (j = 0; j < a->cols; j++)
            r->cell[j][i] = a->cell[i][j];
}

static long matrix_trace(const struct matrix *m)
{
    int i;
    long t = 0;

    for (i = 0; i < MIN(m->rows, m->cols); i++)
        t += m->cell[i][i];
    return t;
}

static long matrix_det(const struct matrix *m, int n)
{
    struct matrix sub;
    long det = 0;
    int sign = 1, col, i, j, k;

    if (n == 1)
        return m->cell[0][0];
    if (n == 2)
        return m->cell[0][0] * m->cell[1][1] - m->cell[0][1] * m->cell[1][0];
    for (col = 0; col < n; col++) {
        matrix_zero(&sub, n - 1, n - 1);
        for (i = 1; i < n; i++) {
            k = 0;
            for (j = 0; j < n; j++) {
                if (j == col)
                    continue;
                sub.cell[i - 1][k++] = m->cell[i][j];
            }
        }
        det += sign * m->cell[0][col] * matrix_det(&sub, n - 1);
        sign = -sign;
    }
    return det;
}

static void matrix_power(const struct matrix *m, int e, struct matrix *r)
{
    struct matrix base, tmp;

    matrix_identity(r, m->rows);
    base = *m;
    while (e > 0) {
        if (IS_ODD(e)) {
            matrix_mul(r, &base, &tmp);
            *r = tmp;
        }
        matrix_mul(&base, &base, &tmp);
        base = tmp;
        e >>= 1;
    }
}

static long fibonacci_by_matrix(int n)
{
    struct matrix q, r;

    matrix_zero(&q, 2, 2);
    q.cell[0][0] = 1;
    q.cell[0][1] = 1;
    q.cell[1][0] = 1;
    matrix_power(&q, n, &r);
    return r.cell[0][1];
}

/* ------------------------------------------------------------------ */
/* A ring buffer queue and a binary heap priority queue                 */
/* ------------------------------------------------------------------ */

struct queue {
    int items[QUEUE_CAP];
    int head;
    int tail;
    int size;
};

static void queue_init(struct queue *q)
{
    q->head = 0;
    q->tail = 0;
    q->size = 0;
}

static int queue_put(struct queue *q, int v)
{
    if (q->size == QUEUE_CAP)
        return FALSE;
    q->items[q->tail] = v;
    q->tail = (q->tail + 1) % QUEUE_CAP;
    q->size++;
    return TRUE;
}

static int queue_get(struct queue *q, int *v)
{
    if (q->size == 0)
        return FALSE;
    *v = q->items[q->head];
    q->head = (q->head + 1) % QUEUE_CAP;
    q->size--;
    return TRUE;
}

struct heap {
    int items[QUEUE_CAP];
    int size;
};

static void heap_init(struct heap *h)
{
    h->size = 0;
}

static int heap_insert(struct heap *h, int v)
{
    int i, parent;

    if (h->size == QUEUE_CAP)
        return FALSE;
    i = h->size++;
    h->items[i] = v;
    while (i > 0) {
        parent = (i - 1) / 2;
        if (h->items[parent] <= h->items[i])
            break;
        SWAP_INT(h->items[parent], h->items[i]);
        i = parent;
    }
    return TRUE;
}

static int heap_take(struct heap *h, int *v)
{
    int i = 0, l, r, m;

    if (h->size == 0)
        return FALSE;
    *v = h->items[0];
    h->items[0] = h->items[--h->size];
    for (;;) {
        l = 2 * i + 1;
        r = l + 1;
        m = i;
        if (l < h->size && h->items[l] < h->items[m])
            m = l;
        if (r < h->size && h->items[r] < h->items[m])
            m = r;
        if (m == i)
            break;
        SWAP_INT(h->items[m], h->items[i]);
        i = m;
    }
    return TRUE;
}

/* ------------------------------------------------------------------ */
/* Graphs on an adjacency matrix                                        */
/* ------------------------------------------------------------------ */

#define GRAPH_N 12
#define INF 1000000L

struct graph {
    int n;
    long weight[GRAPH_N][GRAPH_N];
};

static void graph_init(struct graph *g, int n)
{
    int i, j;

    g->n = n;
    for (i = 0; i < GRAPH_N; i++)
        for (j = 0; j < GRAPH_N; j++)
            g->weight[i][j] = i == j ? 0 : INF;
}

static void graph_edge(struct graph *g, int a, int b, long w)
{
    g->weight[a][b] = w;
    g->weight[b][a] = w;
}

static void dijkstra(const struct graph *g, int src, long *dist)
{
    int done[GRAPH_N], i, k, u;
    long best;

    for (i = 0; i < g->n; i++) {
        dist[i] = g->weight[src][i];
        done[i] = FALSE;
    }
    done[src] = TRUE;
    for (k = 1; k < g->n; k++) {
        u = -1;
        best = INF;
        for (i = 0; i < g->n; i++)
            if (!done[i] && dist[i] < best) {
                best = dist[i];
                u = i;
            }
        if (u < 0)
            break;
        done[u] = TRUE;
        for (i = 0; i < g->n; i++)
            if (!done[i] && dist[u] + g->weight[u][i] < dist[i])
                dist[i] = dist[u] + g->weight[u][i];
    }
}

static int bfs_count(const struct graph *g, int src)
{
    struct queue q;
    int seen[GRAPH_N], i, u, count = 0;

    for (i = 0; i < g->n; i++)
        seen[i] = FALSE;
    queue_init(&q);
    queue_put(&q, src);
    seen[src] = TRUE;
    while (queue_get(&q, &u)) {
        count++;
        for (i = 0; i < g->n; i++)
            if (!seen[i] && g->weight[u][i] < INF && i != u) {
                seen[i] = TRUE;
                queue_put(&q, i);
            }
    }
    return count;
}

static long floyd_total(const struct graph *g)
{
    long d[GRAPH_N][GRAPH_N], total = 0;
    int i, j, k;

    for (i = 0; i < g->n; i++)
        for (j = 0; j < g->n; j++)
            d[i][j] = g->weight[i][j];
    for (k = 0; k < g->n; k++)
        for (i = 0; i < g->n; i++)
            for (j = 0; j < g->n; j++)
                if (d[i][k] + d[k][j] < d[i][j])
                    d[i][j] = d[i][k] + d[k][j];
    for (i = 0; i < g->n; i++)
        for (j = 0; j < g->n; j++)
            if (d[i][j] < INF)
                total += d[i][j];
    return total;
}

/* ------------------------------------------------------------------ */
/* Number theory                                                        */
/* ------------------------------------------------------------------ */

static long gcd(long a, long b)
{
    long t;

    a = ABS(a);
    b = ABS(b);
    while (b != 0) {
        t = a % b;
        a = b;
        b = t;
    }
    return a;
}

static long lcm(long a, long b)
{
    if (a == 0 || b == 0)
        return 0;
    return a / gcd(a, b) * b;
}

static int is_prime(long n)
{
    long d;

    if (n < 2)
        return FALSE;
    if (n % 2 == 0)
        return n == 2;
    for (d = 3; d * d <= n; d += 2)
        if (n % d == 0)
            return FALSE;
    return TRUE;
}

static int sieve_count(int limit)
{
    static char composite[4096];
    int i, j, count = 0;

    if (limit > 4095)
        limit = 4095;
    for (i = 0; i <= limit; i++)
        composite[i] = 0;
    for (i = 2; i <= limit; i++) {
        if (composite[i])
            continue;
        count++;
        for (j = i + i; j <= limit; j += i)
            composite[j] = 1;
    }
    return count;
}

static long power_mod(long base, long exp, long mod)
{
    long result = 1;

    base %= mod;
    while (exp > 0) {
        if (exp & 1)
            result = result * base % mod;
        base = base * base % mod;
        exp >>= 1;
    }
    return result;
}

static int collatz_steps(long n)
{
    int steps = 0;

    while (n != 1 && steps < 1000) {
        if (IS_ODD(n))
            n = 3 * n + 1;
        else
            n = n / 2;
        steps++;
    }
    return steps;
}

static long digit_sum(long n)
{
    long s = 0;

    n = ABS(n);
    while (n > 0) {
        s += n % 10;
        n /= 10;
    }
    return s;
}

static int factorize(long n, long *factors, int max)
{
    int k = 0;
    long d = 2;

    while (n > 1 && k < max) {
        if (n % d == 0) {
            factors[k++] = d;
            n /= d;
        } else {
            d = d == 2 ? 3 : d + 2;
            if (d * d > n) {
                factors[k++] = n;
                break;
            }
        }
    }
    return k;
}

static unsigned count_bits(unsigned long v)
{
    unsigned c = 0;

    while (v != 0) {
        v &= v - 1;
        c++;
    }
    return c;
}

static unsigned long reverse_bits(unsigned long v, int width)
{
    unsigned long r = 0;
    int i;

    for (i = 0; i < width; i++) {
        r = (r << 1) | (v & 1UL);
        v >>= 1;
    }
    return r;
}

static void to_roman(int n, char *out)
{
    static const int values[13] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char *letters[13] = {"M", "CM", "D", "CD", "C", "XC", "L",
                                      "XL", "X", "IX", "V", "IV", "I"};
    int i;

    out[0] = '\0';
    for (i = 0; i < 13; i++)
        while (n >= values[i]) {
            strcat(out, letters[i]);
            n -= values[i];
        }
}

/* ------------------------------------------------------------------ */
/* Records of people: a tiny database with sorting by key               */
/* ------------------------------------------------------------------ */

struct person {
    char name[24];
    int age;
    long salary;
    struct date born;
};

typedef int (*person_order)(const struct person *, const struct person *);

static int by_name(const struct person *a, const struct person *b)
{
    return strcmp(a->name, b->name);
}

static int by_age(const struct person *a, const struct person *b)
{
    return a->age - b->age;
}

static int by_salary(const struct person *a, const struct person *b)
{
    if (a->salary < b->salary)
        return -1;
    return a->salary > b->salary;
}

static void people_sort(struct person *p, int n, person_order order)
{
    int i, j;
    struct person key;

    for (i = 1; i < n; i++) {
        key = p[i];
        j = i - 1;
        while (j >= 0 && order(&p[j], &key) > 0) {
            p[j + 1] = p[j];
            j--;
        }
        p[j + 1] = key;
    }
}

static void person_set(struct person *p, const char *name, int age, long salary, int y, int m,
                       int d)
{
    strncpy(p->name, name, sizeof p->name - 1);
    p->name[sizeof p->name - 1] = '\0';
    p->age = age;
    p->salary = salary;
    p->born.year = y;
    p->born.month = m;
    p->born.day = d;
}

static long people_payroll(const struct person *p, int n)
{
    long total = 0;
    int i;

    for (i = 0; i < n; i++)
        total += p[i].salary;
    return total;
}

static int people_oldest(const struct person *p, int n)
{
    int i, best = 0;

    for (i = 1; i < n; i++)
        if (date_to_days(&p[i].born) < date_to_days(&p[best].born))
            best = i;
    return best;
}

/* ------------------------------------------------------------------ */
/* Text statistics                                                      */
/* ------------------------------------------------------------------ */

struct text_stats {
    int lines;
    int words;
    int chars;
    int letters[26];
    int longest_word;
};

static void stats_init(struct text_stats *s)
{
    int i;

    s->lines = 0;
    s->words = 0;
    s->chars = 0;
    s->longest_word = 0;
    for (i = 0; i < 26; i++)
        s->letters[i] = 0;
}

static void stats_add(struct text_stats *s, const char *text)
{
    int word = 0, c;

    for (; *text; text++) {
        c = (unsigned char)*text;
        s->chars++;
        if (c == '\n')
            s->lines++;
        if (isalpha(c)) {
            s->letters[tolower(c) - 'a']++;
            word++;
        } else {
            if (word > 0) {
                s->words++;
                s->longest_word = MAX(s->longest_word, word);
            }
            word = 0;
        }
    }
    if (word > 0) {
        s->words++;
        s->longest_word = MAX(s->longest_word, word);
    }
}

static char stats_common_letter(const struct text_stats *s)
{
    int i, best = 0;

    for (i = 1; i < 26; i++)
        if (s->letters[i] > s->letters[best])
            best = i;
    return (char)('a' + best);
}

/* ------------------------------------------------------------------ */
/* Shapes in a union, chosen by a tag                                   */
/* ------------------------------------------------------------------ */

enum shape_kind { SHAPE_CIRCLE, SHAPE_RECT, SHAPE_TRIANGLE };

struct shape {
    enum shape_kind kind;
    union {
        struct { long r; } circle;
        struct { long w, h; } rect;
        struct { long a, b, c; } tri;
    } u;
};

static long shape_area_x100(const struct shape *s)
{
    long p, q;

    switch (s->kind) {
    case SHAPE_CIRCLE:
        return 314L * s->u.circle.r * s->u.circle.r;
    case SHAPE_RECT:
        return 100L * s->u.rect.w * s->u.rect.h;
    case SHAPE_TRIANGLE:
        /* Heron's formula squared, to stay in integers. */
        p = s->u.tri.a + s->u.tri.b + s->u.tri.c;
        q = p * (p - 2 * s->u.tri.a) * (p - 2 * s->u.tri.b) * (p - 2 * s->u.tri.c);
        return q / 16 * 100;
    }
    return 0;
}

static long shape_perimeter(const struct shape *s)
{
    switch (s->kind) {
    case SHAPE_CIRCLE:
        return 2 * 314L * s->u.circle.r / 100;
    case SHAPE_RECT:
        return 2 * (s->u.rect.w + s->u.rect.h);
    case SHAPE_TRIANGLE:
        return s->u.tri.a + s->u.tri.b + s->u.tri.c;
    }
    return 0;
}

/* ------------------------------------------------------------------ */
/* Tests of each module, counted                                        */
/* ------------------------------------------------------------------ */

static int checks_run = 0;
static int checks_failed = 0;

static void check(int ok, const char *what)
{
    checks_run++;
    if (!ok) {
        checks_failed++;
        printf("FAILED: %s\n", what);
    }
}

static void test_expressions(void)
{
    struct table t;
    int errors;
    long v;

    table_init(&t);
    v = evaluate(&t, "1 + 2 * 3", &errors);
    check(v == 7 && errors == 0, "precedence");
    v = evaluate(&t, "x = 10, y = x * x - 1, y / 3", &errors);
    check(v == 33 && errors == 0, "assignments");
    v = evaluate(&t, "max(3, x, 7) + min(4, 2) + abs(0 - 5)", &errors);
    check(v == 17, "builtins");
    v = evaluate(&t, "(x < y) + (y > x) + (x == 10)", &errors);
    check(v == 3, "comparisons");
    v = evaluate(&t, "sum(1, 2, 3, 4) % 4", &errors);
    check(v == 2, "modulo");
    v = evaluate(&t, "undefined + 1", &errors);
    check(errors == 1, "unknown name");
    v = evaluate(&t, "7 / 0", &errors);
    check(errors == 1 && v == 0, "division by zero");
    v = evaluate(&t, "3 $ 4", &errors);
    check(errors == 1, "bad character");
    check(t.count == 2, "symbol count");
    check(table_sum(&t) == 109, "symbol sum");
    printf("expressions: %d symbols, %d lookups\n", t.count, t.lookups);
    table_free(&t);
}

static void test_lists(void)
{
    struct list l;
    int i, v;

    list_init(&l);
    for (i = 0; i < 20; i++)
        list_append(&l, (i * 7) % 20);
    list_push(&l, 100);
    check(l.length == 21, "list length");
    check(list_find(&l, 100) == 0, "list find head");
    check(list_remove(&l, 100), "list remove");
    check(list_sum(&l) == 190, "list sum");
    list_sort(&l);
    check(l.head->value == 0 && l.tail->value == 19, "list sorted ends");
    list_reverse(&l);
    check(l.head->value == 19, "list reversed");
    check(list_pop(&l, &v) && v == 19, "list pop");
    printf("lists: %d items, sum %ld\n", l.length, list_sum(&l));
    list_free(&l);
    check(l.length == 0 && l.head == NULL, "list freed");
}

static void test_sorting(void)
{
    int a[200], b[200], c[200], d[200], i, distinct;

    fill_random(a, 200, 1000);
    for (i = 0; i < 200; i++) {
        b[i] = a[i];
        c[i] = a[i];
        d[i] = a[i];
    }
    quick_sort(a, 0, 199);
    heap_sort(b, 200);
    shell_sort(c, 200);
    insertion_sort(d, 200);
    check(is_sorted(a, 200), "quick sort");
    check(is_sorted(b, 200), "heap sort");
    check(is_sorted(c, 200), "shell sort");
    check(is_sorted(d, 200), "insertion sort");
    for (i = 0; i < 200; i++)
        if (a[i] != b[i] || b[i] != c[i] || c[i] != d[i])
            break;
    check(i == 200, "sorts agree");
    check(binary_search(a, 200, a[123]) >= 0, "binary search hit");
    check(binary_search(a, 200, 5000) == -1, "binary search miss");
    distinct = count_distinct(a, 200);
    printf("sorting: min %d max %d distinct %d\n", a[0], a[199], distinct);
}

static void test_strings(void)
{
    char s[LINE_MAX], t[LINE_MAX];

    strcpy(s, "  Hello, World  ");
    str_trim(s);
    check(strcmp(s, "Hello, World") == 0, "trim");
    str_upper(s);
    check(strcmp(s, "HELLO, WORLD") == 0, "upper");
    str_reverse(s);
    check(strcmp(s, "DLROW ,OLLEH") == 0, "reverse");
    check(str_count_words("one two  three\tfour") == 4, "word count");
    check(str_is_palindrome("A man, a plan, a canal: Panama"), "palindrome");
    check(!str_is_palindrome("toolkit"), "not palindrome");
    int_to_text(-255, t, 16);
    check(strcmp(t, "-ff") == 0, "hex text");
    int_to_text(1000, t, 2);
    check(text_to_int(t, 2) == 1000, "binary round trip");
    check(text_to_int("  -42", 10) == -42, "decimal text");
    check(str_find("the quick brown fox", "brown") == 10, "find");
    check(str_find("abc", "abcd") == -1, "find longer");
    strcpy(t, "a-b-c-d");
    check(str_replace_char(t, '-', '+') == 3, "replace");
    check(edit_distance("kitten", "sitting") == 3, "edit distance");
    check(edit_distance("", "abc") == 3, "edit distance empty");
    printf("strings: %s %s\n", s, t);
}

static void test_machine(void)
{
    struct instr code[32];
    struct machine m;
    char listing[512];
    int len;
    long r;

    len = vm_sum_program(code, 10);
    r = vm_run(&m, code, len, 10000);
    check(r == 55, "vm sum");
    check(m.fault == 0, "vm no fault");
    len = vm_sum_program(code, 100);
    r = vm_run(&m, code, len, 100000);
    check(r == 5050, "vm sum 100");
    code[0].op = OP_POP;
    r = vm_run(&m, code, 1, 10);
    check(m.fault == 2, "vm underflow");
    vm_listing(code, 4, listing, sizeof listing);
    printf("machine: %ld steps, listing %s\n", m.steps, listing);
}

static void test_checksums(void)
{
    const char *text = "The quick brown fox jumps over the lazy dog";
    const unsigned char *bytes = (const unsigned char *)text;
    int len = (int)strlen(text);

    check(crc32_of(bytes, len) == 0x414fa339UL, "crc32");
    check(adler32_of((const unsigned char *)"Wikipedia", 9) == 0x11e60398U, "adler32");
    check(fletcher16_of((const unsigned char *)"abcde", 5) == 0xc8f0U, "fletcher16");
    check(xor_checksum(bytes, len) != 0, "xor");
    check(luhn_valid("79927398713"), "luhn valid");
    check(!luhn_valid("79927398710"), "luhn invalid");
    printf("checksums: crc %08lx adler %08x\n", crc32_of(bytes, len),
           adler32_of(bytes, len));
}

static void test_encodings(void)
{
    char a[LINE_MAX], b[LINE_MAX];
    unsigned char raw[LINE_MAX];
    int n;

    rle_encode("aaabccddddd", a, sizeof a);
    check(strcmp(a, "3a1b2c5d") == 0, "rle encode");
    rle_decode(a, b, sizeof b);
    check(strcmp(b, "aaabccddddd") == 0, "rle decode");
    b64_encode((const unsigned char *)"Man is", 6, a);
    check(strcmp(a, "TWFuIGlz") == 0, "base64 encode");
    n = b64_decode("TWFuIGlzIGE=", raw);
    check(n == 8 && memcmp(raw, "Man is a", 8) == 0, "base64 decode");
    hex_encode((const unsigned char *)"\x01\xab\xff", 3, a);
    check(strcmp(a, "01abff") == 0, "hex encode");
    n = hex_decode("cafe", raw);
    check(n == 2 && raw[0] == 0xca && raw[1] == 0xfe, "hex decode");
    strcpy(b, "Attack at Dawn");
    caesar(b, 13);
    caesar(b, 13);
    check(strcmp(b, "Attack at Dawn") == 0, "rot13 twice");
    printf("encodings: %s\n", a);
}

static void test_dates(void)
{
    struct date d, e;
    char text[64];
    int m, day;

    d.year = 2000;
    d.month = 2;
    d.day = 29;
    check(date_valid(&d), "leap day valid");
    d.year = 1900;
    check(!date_valid(&d), "1900 no leap day");
    d.year = 2024;
    d.month = 3;
    d.day = 1;
    e = d;
    date_add(&e, 365);
    check(e.year == 2025 && e.month == 3 && e.day == 1, "add a year");
    check(date_diff(&d, &e) == 365, "difference");
    check(day_of_week(&d) == 5, "weekday");
    check(day_of_year(&d) == 61, "day of year");
    date_text(&d, text);
    day = easter_month_day(2024, &m);
    check(m == 3 && day == 31, "easter 2024");
    printf("dates: %s, easter %d/%d\n", text, day, m);
}

static void test_matrices(void)
{
    struct matrix a, b, c;
    int i, j;

    matrix_zero(&a, 3, 3);
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++)
            a.cell[i][j] = i * 3 + j + (i == j ? 2 : 0);
    matrix_identity(&b, 3);
    check(matrix_mul(&a, &b, &c), "multiply");
    check(c.cell[2][1] == a.cell[2][1], "identity");
    matrix_transpose(&a, &b);
    check(b.cell[0][2] == a.cell[2][0], "transpose");
    check(matrix_trace(&a) == 18, "trace");
    check(matrix_det(&a, 3) == 20, "determinant");
    check(fibonacci_by_matrix(30) == 832040L, "fibonacci");
    printf("matrices: det %ld fib %ld\n", matrix_det(&a, 3), fibonacci_by_matrix(40));
}

static void test_queues(void)
{
    struct queue q;
    struct heap h;
    int i, v, last, ok = TRUE;

    queue_init(&q);
    for (i = 0; i < QUEUE_CAP; i++)
        queue_put(&q, i);
    check(!queue_put(&q, 99), "queue full");
    check(queue_get(&q, &v) && v == 0, "queue order");
    heap_init(&h);
    for (i = 0; i < 40; i++)
        heap_insert(&h, next_random(500));
    last = -1;
    while (heap_take(&h, &v)) {
        if (v < last)
            ok = FALSE;
        last = v;
    }
    check(ok, "heap order");
    printf("queues: %d left, last %d\n", q.size, last);
}

static void test_graphs(void)
{
    struct graph g;
    long dist[GRAPH_N];

    graph_init(&g, 6);
    graph_edge(&g, 0, 1, 7);
    graph_edge(&g, 0, 2, 9);
    graph_edge(&g, 0, 5, 14);
    graph_edge(&g, 1, 2, 10);
    graph_edge(&g, 1, 3, 15);
    graph_edge(&g, 2, 3, 11);
    graph_edge(&g, 2, 5, 2);
    graph_edge(&g, 3, 4, 6);
    graph_edge(&g, 4, 5, 9);
    dijkstra(&g, 0, dist);
    check(dist[4] == 20, "shortest path");
    check(bfs_count(&g, 0) == 6, "reachable");
    printf("graphs: path %ld total %ld\n", dist[4], floyd_total(&g));
}

static void test_numbers(void)
{
    long f[16];
    int n;
    char roman[32];

    check(gcd(84, 36) == 12, "gcd");
    check(lcm(4, 6) == 12, "lcm");
    check(is_prime(7919) && !is_prime(7917), "primes");
    check(sieve_count(1000) == 168, "sieve");
    check(power_mod(2, 100, 1000000007L) == 976371285L, "power mod");
    check(collatz_steps(27) == 111, "collatz");
    check(digit_sum(98765) == 35, "digit sum");
    n = factorize(360, f, 16);
    check(n == 6 && f[5] == 5, "factorize");
    check(count_bits(0xf0f0UL) == 8, "bits");
    check(reverse_bits(1UL, 8) == 128UL, "reverse bits");
    to_roman(1994, roman);
    check(strcmp(roman, "MCMXCIV") == 0, "roman");
    printf("numbers: %s\n", roman);
}

static void test_people(void)
{
    struct person p[5];
    int oldest;

    person_set(&p[0], "Ada", 36, 5200, 1815, 12, 10);
    person_set(&p[1], "Charles", 79, 4100, 1791, 12, 26);
    person_set(&p[2], "Grace", 85, 6100, 1906, 12, 9);
    person_set(&p[3], "Alan", 41, 4800, 1912, 6, 23);
    person_set(&p[4], "Edsger", 72, 5900, 1930, 5, 11);
    people_sort(p, 5, by_name);
    check(strcmp(p[0].name, "Ada") == 0 && strcmp(p[4].name, "Grace") == 0, "by name");
    people_sort(p, 5, by_age);
    check(p[0].age == 36 && p[4].age == 85, "by age");
    people_sort(p, 5, by_salary);
    check(p[4].salary == 6100, "by salary");
    check(people_payroll(p, 5) == 26100, "payroll");
    oldest = people_oldest(p, 5);
    check(strcmp(p[oldest].name, "Charles") == 0, "oldest");
    printf("people: oldest %s\n", p[oldest].name);
}

static void test_text_and_shapes(void)
{
    struct text_stats s;
    struct shape sh[3];
    long area = 0;
    int i;

    stats_init(&s);
    stats_add(&s, "It was the best of times,\nit was the worst of times.\n");
    check(s.lines == 2 && s.words == 12, "text counts");
    check(stats_common_letter(&s) == 't', "common letter");
    sh[0].kind = SHAPE_CIRCLE;
    sh[0].u.circle.r = 2;
    sh[1].kind = SHAPE_RECT;
    sh[1].u.rect.w = 3;
    sh[1].u.rect.h = 4;
    sh[2].kind = SHAPE_TRIANGLE;
    sh[2].u.tri.a = 3;
    sh[2].u.tri.b = 4;
    sh[2].u.tri.c = 5;
    for (i = 0; i < 3; i++)
        area += shape_area_x100(&sh[i]);
    check(shape_perimeter(&sh[2]) == 12, "perimeter");
    printf("text: %d words, longest %d; shapes: area %ld\n", s.words, s.longest_word, area);
}

int main(void)
{
    test_expressions();
    test_lists();
    test_sorting();
    test_strings();
    test_machine();
    test_checksums();
    test_encodings();
    test_dates();
    test_matrices();
    test_queues();
    test_graphs();
    test_numbers();
    test_people();
    test_text_and_shapes();
    printf("%d checks, %d failed\n", checks_run, checks_failed);
    return checks_failed != 0;
}

#include "parser/lr_tables.h"

#include "parse_tables.h"

namespace parser {

int16_t Shift_Target(int16_t state, int16_t token) {
    const int i = tables::Action_Base[state] + token;
    if (i < 1 || i > tables::Action_Size) return -1;
    const int16_t t = tables::Action[i];
    if (t <= 0 || tables::Accessing_Symbol[t] != token) return -1;
    return t;
}

int16_t Goto_Target(int16_t state, int16_t lhs) {
    const int base = tables::Goto_Base[lhs];
    const int i = base + state + 1;
    if (i < tables::Goto_Size) {
        const int16_t t = tables::Goto[i];
        if (t > 0 && tables::Accessing_Symbol[t] == -lhs) return t;
    }
    return tables::Goto[base];
}

int16_t Lookahead_Reduction(int16_t state, int16_t token) {
    for (int i = tables::Decision_First[state]; i < tables::Decision_First[state + 1]; ++i)
        if (tables::Decisions[i].Token == token) return tables::Decisions[i].Production;
    return tables::Decision_Default[state];
}

} // namespace parser

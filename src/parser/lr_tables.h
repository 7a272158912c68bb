// Lookups in the generated LALR(1) tables.
#pragma once
#include <cstdint>

#include "parse_tables.h"

namespace parser {

// The state that State shifts to on Token, or -1 when Token cannot be shifted there.
inline int16_t Shift_Target(int16_t state, int16_t token);
// The state entered from State on the nonterminal Lhs.
inline int16_t Goto_Target(int16_t state, int16_t lhs);
// The production that a state whose default reduction depends on the lookahead
// reduces by on Token: a production, tables::Accept, or 0 for an error.
int16_t Lookahead_Reduction(int16_t state, int16_t token);

// Inline: the parse loop asks for a target at every shift and reduction.
inline int16_t Shift_Target(int16_t state, int16_t token) {
    if (state >= 0 && state <= tables::Num_States && token >= 0 && token <= tables::Max_Token)
        return tables::Shift_Dense[state * (tables::Max_Token + 1) + token];
    const int i = tables::Action_Base[state] + token;
    if (i < 1 || i > tables::Action_Size) return -1;
    const int16_t t = tables::Action[i];
    if (t <= 0 || tables::Accessing_Symbol[t] != token) return -1;
    return t;
}

inline int16_t Goto_Target(int16_t state, int16_t lhs) {
    if (state >= 0 && state <= tables::Num_States && lhs >= 1 && lhs <= tables::Num_Nonterminals)
        return tables::Goto_Dense[state * (tables::Num_Nonterminals + 1) + lhs];
    const int base = tables::Goto_Base[lhs];
    const int i = base + state + 1;
    if (i < tables::Goto_Size) {
        const int16_t t = tables::Goto[i];
        if (t > 0 && tables::Accessing_Symbol[t] == -lhs) return t;
    }
    return tables::Goto[base];
}

} // namespace parser

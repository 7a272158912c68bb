// Lookups in the generated LALR(1) tables.
//
// The tables have one encoding, the packed one: each state's shifts lie in one array
// at the state's action base + token number, each checked by the accessing symbol of
// the state it enters; each nonterminal's gotos lie at its goto base + state + 1, with
// its most frequent target at the base for every state without an entry of its own.
// The error token (-1) is looked up like any other. Measured with bench_parser
// (Parse_File), the packed tables parse faster than dense rows: 13.3 ms against
// 13.5 ms with a column per terminal and one for the error token (186 KB of rows),
// and 13.1 ms against 13.8 ms with a column per token number (400 KB) on the code
// before; they take about 9 KB and stay in the cache the grammar actions share.
//
// Every lookup checks its state, nonterminal and computed index against the bounds
// of the array it reads, as unsigned numbers, so no value can read outside an array:
// an out-of-range state or token shifts nowhere and reduces by nothing (an error),
// and an out-of-range goto leads to state 0, which does the same.
#pragma once
#include <cstdint>

#include "parse_tables.h"

namespace parser {

// The state that State shifts to on Token, or -1 when Token cannot be shifted there.
inline int16_t Shift_Target(int16_t state, int16_t token);
// The state entered from State on the nonterminal Lhs.
inline int16_t Goto_Target(int16_t state, int16_t lhs);
// The state reads a token before it acts (it shifts or chooses by the lookahead);
// otherwise it reduces by its default whatever comes.
inline bool Reads_Token(int16_t state);
// The state's default reduction: a production, 0 for an error, or
// tables::Depends_On_Lookahead.
inline int16_t Default_Reduction(int16_t state);
// The production that a state whose default reduction depends on the lookahead
// reduces by on Token: a production, tables::Accept, or 0 for an error.
int16_t Lookahead_Reduction(int16_t state, int16_t token);

// Inline: the parse loop asks for a target at every shift and reduction.
inline int16_t Shift_Target(int16_t state, int16_t token) {
    if (static_cast<unsigned>(state) > tables::Num_States) return -1;
    const auto i = static_cast<unsigned>(tables::Action_Base[state] + token);
    if (i - 1 >= tables::Action_Size) return -1; // i outside 1 to Action_Size
    const int16_t t = tables::Action[i];
    if (t <= 0 || tables::Accessing_Symbol[t] != token) return -1;
    return t;
}

inline int16_t Goto_Target(int16_t state, int16_t lhs) {
    if (static_cast<unsigned>(state) > tables::Num_States ||
        static_cast<unsigned>(lhs - 1) >= tables::Num_Nonterminals)
        return 0;
    const int base = tables::Goto_Base[lhs];
    const auto i = static_cast<unsigned>(base + state + 1);
    if (i < tables::Goto_Size) {
        const int16_t t = tables::Goto[i];
        if (t > 0 && tables::Accessing_Symbol[t] == -lhs) return t;
    }
    return tables::Goto[base];
}

inline bool Reads_Token(int16_t state) {
    return static_cast<unsigned>(state) <= tables::Num_States &&
           tables::Action_Base[state] > tables::Always_Reduces;
}

inline int16_t Default_Reduction(int16_t state) {
    if (static_cast<unsigned>(state) > tables::Num_States) return 0;
    return tables::Default_Reduction[state];
}

} // namespace parser

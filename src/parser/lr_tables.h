// Lookups in the generated LALR(1) tables.
#pragma once
#include <cstdint>

namespace parser {

// The state that State shifts to on Token, or -1 when Token cannot be shifted there.
int16_t Shift_Target(int16_t state, int16_t token);
// The state entered from State on the nonterminal Lhs.
int16_t Goto_Target(int16_t state, int16_t lhs);
// The production that a state whose default reduction depends on the lookahead
// reduces by on Token: a production, tables::Accept, or 0 for an error.
int16_t Lookahead_Reduction(int16_t state, int16_t token);

} // namespace parser

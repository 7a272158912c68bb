#include "parser/lr_tables.h"

#include "parse_tables.h"

namespace parser {

int16_t Lookahead_Reduction(int16_t state, int16_t token) {
    if (static_cast<unsigned>(state) > tables::Num_States) return 0;
    for (int i = tables::Decision_First[state]; i < tables::Decision_First[state + 1]; ++i)
        if (tables::Decisions[i].Token == token) return tables::Decisions[i].Production;
    return tables::Decision_Default[state];
}

} // namespace parser

#include "parser/parse.h"

#include "pascal/skeleton.h"

namespace parser {

void Init_Parser() {}

bool Parse() {
    // Until the grammar exists the source is read whole by Open_Source; the pass
    // then ends as the reduction of the translation unit would end it.
    pascal::Pass_End();
    return true;
}

} // namespace parser

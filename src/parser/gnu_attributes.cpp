#include "parser/gnu_attributes.h"

#include <string>

#include "base/diagnostics.h"
#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/tokens.h"
#include "semantic/binding_model.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace parser {
namespace {

struct Attribute_State {
    uint8_t Last_Class = 0; // the class of the token handed on before
};
Attribute_State St;

bool Is_Attribute(storage::Tok_H t) {
    if (storage::Tok(t).Class != frontend::Cls_Ident) return false;
    const std::string s = frontend::Tok_Text(t);
    return s == "__attribute__" || s == "__attribute";
}

} // namespace

storage::Tok_H Token_Past_Attributes() {
    storage::Tok_H cell = frontend::Get_Token();
    while (base::Lp64() && Is_Attribute(cell)) {
        const bool after_body = St.Last_Class == frontend::Cls_Rbrace;
        bool packed = false, aligned = false;
        int depth = 0;
        for (;;) {
            cell = frontend::Get_Token();
            const uint8_t cls = storage::Tok(cell).Class;
            if (cls == frontend::Cls_Eof) return cell;
            if (cls == frontend::Cls_Lparen) {
                ++depth;
            } else if (cls == frontend::Cls_Rparen) {
                if (--depth <= 0) break;
            } else if (depth == 0) {
                break; // no parenthesized list: the token is the parser's
            } else {
                const std::string w = frontend::Tok_Text(cell);
                packed = packed || w == "packed" || w == "__packed__";
                aligned = aligned || w == "aligned" || w == "__aligned__";
            }
        }
        if (packed) semantic::Pack_Struct(after_body);
        if (aligned) base::Report_Warning("Attribute aligned not honoured");
        if (depth > 0 || storage::Tok(cell).Class == frontend::Cls_Rparen) cell = frontend::Get_Token();
    }
    St.Last_Class = storage::Tok(cell).Class;
    return cell;
}

void Reset_Attributes() {
    St = Attribute_State{};
}

} // namespace parser

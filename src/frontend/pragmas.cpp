#include "frontend/pragmas.h"

#include <string>
#include <vector>

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "frontend/token_replay.h"
#include "frontend/tokens.h"
#include "semantic/binding_model.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

struct Pragma_State {
    uint8_t Pack = 0;
    std::vector<uint8_t> Pushed; // pack(push ...) saves the value in force
};
Pragma_State St;

// A pack value: 1, 2, 4, 8 or 16; anything else leaves the alignment natural.
uint8_t Pack_Value(const std::string& s) {
    for (int n : {1, 2, 4, 8, 16})
        if (s == std::to_string(n)) return static_cast<uint8_t>(n);
    return 0;
}

void Set(uint8_t n) {
    St.Pack = n;
    Note_Struct_Pack(n);
    semantic::Set_Struct_Pack(n);
}

// pack(n), pack(), pack(push), pack(push, n), pack(pop), pack(pop, n).
void Do_Pack(storage::Tok_H cur) {
    storage::Tok_H t = Raw_Token(cur);
    if (storage::Tok(t).Class != Cls_Lparen) return;
    t = Raw_Token(t);
    std::string word = Tok_Text(t);
    if (word == "push" || word == "pop") {
        if (word == "push")
            St.Pushed.push_back(St.Pack);
        else if (!St.Pushed.empty()) {
            Set(St.Pushed.back());
            St.Pushed.pop_back();
        }
        t = Raw_Token(t);
        if (storage::Tok(t).Class != Cls_Comma) return;
        t = Raw_Token(t);
        Set(Pack_Value(Tok_Text(t)));
        return;
    }
    Set(storage::Tok(t).Class == Cls_Rparen ? 0 : Pack_Value(word));
}

} // namespace

void Init_Pragmas() {
    St = Pragma_State{};
}

void Do_Pragma(storage::Tok_H cell) {
    if (!base::Lp64()) return;
    const storage::Tok_H t = Raw_Token(cell);
    if (Tok_Text(t) == "pack") Do_Pack(t);
    if (Tok_Text(t) == "once") {
        // The file stays marked in the later passes, which then skip it.
        Note_Pass_Dependence();
        Mark_Include_Once();
    }
}

} // namespace frontend

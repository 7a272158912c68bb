#include "lexer_dump.h"

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace zarv_test {

std::string Show_Token(storage::Tok_H cell) {
    const storage::Tok_Cell& t = storage::Tok(cell);
    std::string s = std::to_string(t.Class);
    if (t.Class == frontend::Cls_Literal) {
        s += '.';
        s += std::to_string(t.Subkind);
    }
    if (t.White) s += "w";
    s += " ";
    for (char c : storage::Str_To_Text(t.Name)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 126) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", u);
            s += buf;
        } else {
            s += c;
        }
    }
    return s;
}

void Lexer_Test::Start(const std::string& text) {
    frontend::Init_Lexer();
    frontend::Pre_Init();
    Dir.Write("t.c", text);
    ASSERT_TRUE(frontend::Open_Source("t.c"));
}

std::string Lexer_Test::Tokens(const std::string& text) {
    Start(text);
    std::string out;
    for (int guard = 0; guard < 10000; ++guard) {
        storage::Tok_H t = frontend::Get_Token();
        if (storage::Tok(t).Class == frontend::Cls_Eof) break;
        if (!out.empty()) out += " | ";
        out += Show_Token(t);
    }
    frontend::Close_Source();
    return out;
}

} // namespace zarv_test

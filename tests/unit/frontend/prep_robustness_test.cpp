// Random soups of directive and macro fragments: every one ends with the end of the
// file (or an orderly end of the run), with no crash and no endless expansion.
#include <random>

#include "base/options.h"
#include "base/run_end.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "storage/ident_table.h"

using zarv_test::Lexer_Test;
using namespace frontend;

namespace {

const char* const Pieces[] = {
    "#define ",
    "#undef ",
    "#if ",
    "#ifdef ",
    "#ifndef ",
    "#elif ",
    "#else",
    "#endif",
    "#include ",
    "#line ",
    "#error ",
    "#",
    "##",
    "f",
    "g",
    "x",
    "(",
    ")",
    ",",
    "1",
    "0x",
    "\"s\"",
    "'c",
    "\n",
    " ",
    "defined",
    "?",
    ":",
    "+",
    "-",
    "<<",
    "&&",
    "__LINE__",
    "__FILE__",
    "a##b",
    "#x",
    "f(",
    "g(x)",
    "/*",
    "*/",
    "\\\n",
    "<",
    ">",
    "\n#define f(x) ",
    "\n#define g(a,b) a##b ",
    "\n#define s(x) #x ",
    "\n#define h(a) f(a) g(a,a) ",
    "\n#define x x f ",
    "f(g(1,2))",
    "h(h(",
    "s(",
    "\n#if 0\n",
    "\n#endif\n",
    "\n#define e\n",
    "e",
    "\n#include \"h.h\"\n",
    "\n#define H \"h.h\"\n#include H\n",
    "va_arg(",
    "offsetof(a,b)",
    "\n#if defined(f) ? 1 : 2 ? 3 : 4\n",
    "\n#line 5 \"q\"\n",
    "'",
};

TEST_F(Lexer_Test, RandomFragmentsEndCleanly) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // The header ends inside a call of f, whose arguments may have to come from beyond the end of
    // the header.
    Dir.Write("h.h", "#define HH 1\nf(\n");
    for (int iter = 0; iter < 400; ++iter) {
        std::string text;
        const int n = static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i)
            text += Pieces[rng() % (sizeof Pieces / sizeof *Pieces)];
        text += "\n";
        base::Edit_Opt().Push_Macros = rng() % 2;
        base::Edit_Opt().Ansi_Mode = rng() % 2;
        base::Edit_Opt().Std_Typedefs = rng() % 2;
        base::Edit_Opt().Int_Size = rng() % 2 ? 2 : 4;
        try {
            Start(text);
            int count = 0;
            // Fewer than sixty short pieces are expected to stay below 100000 tokens; reaching
            // that limit is treated as endless expansion.
            while (storage::Tok(Get_Token()).Class != Cls_Eof)
                ASSERT_LT(++count, 100000) << text;
        } catch (const base::Run_End& e) {
            EXPECT_EQ(e.Code, base::Exit_Failed) << text;
        }
        // A Run_End can leave the reader in the middle of a file, so it is closed and set up
        // afresh before the next text.
        Close_Source();
        Init_Reader();
        Console();
    }
}

} // namespace

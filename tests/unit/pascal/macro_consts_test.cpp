// The Const section of the types unit, written from the constant macros of a source.
#include <gtest/gtest.h>

#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/predefined.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/macro_consts.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"
#include "test_support.h"

namespace {

struct Value_Case {
    const char* Literal;
    const char* Value;
    const char* Suffix;
};

TEST(Macro_Const_Value, LiteralsBecomePascalValues) {
    const Value_Case cases[] = {
        {"0", "0", ""},
        {"42", "42", ""},
        {"100000L", "100000", "L"},
        {"10UL", "10", "LU"},
        {"0X10", "$10", ""},
        {"0x1F", "$1F", ""},
        {"0XffUL", "$ff", "LU"},
        {"0777", "$1ff", ""},
        {"017", "$0f", ""},
        {"01234567", "$53977", ""},
        // The suffix goes before the octal digits are read.
        {"0L", "0", "L"},
        {"0UL", "0", "LU"},
        {"010L", "$08", "L"},
    };
    for (const Value_Case& c : cases) {
        const pascal::Const_Value v = pascal::Macro_Const_Value(c.Literal);
        EXPECT_EQ(v.Value, c.Value) << c.Literal;
        EXPECT_EQ(v.Suffix, c.Suffix) << c.Literal;
    }
}

// Reads a source to its end in Pass I, so its macros stay defined, and writes the
// Const section into "out.pas".
struct Macro_Consts : zarv_test::Front_End_Test {
    std::string Consts(const std::string& source) {
        frontend::Init_Lexer();
        frontend::Pre_Init();
        Dir.Write("t.c", source);
        EXPECT_TRUE(frontend::Open_Source("t.c"));
        while (storage::Tok(frontend::Get_Token()).Class != frontend::Cls_Eof) {
        }
        frontend::Close_Source();
        EXPECT_TRUE(output::Open_P_File("out.pas"));
        pascal::Print_Macro_Consts([](storage::Str_H name) { return storage::Str_To_Text(name); });
        output::Close_P_File();
        return Dir.Read("out.pas");
    }
    uint32_t Macro_Of(const char* name) { return frontend::Entry_Macro(storage::Find_Text(name)); }
};

TEST_F(Macro_Consts, InBucketOrderWithSuffixesAndComments) {
    // One-letter names lie in buckets 66 (A) to 71 (F); AB and BA share bucket 155,
    // whose chain starts with the newer name.
    EXPECT_EQ(Consts("#define F 1 /*$I evil*/\n#define E 10UL\n#define D 0L\n"
                     "#define C 0x10 /* sixteen */\n#define B 100000L\n#define A 0777\n"
                     "#define AB 1\n#define BA 2\n#define G(x) 1\n#define H 1.5\nx\n"),
              "Const\n"
              "    A = $1ff;\n"
              "    B = 100000{L};\n"
              "    C = $10;    { sixteen }\n"
              "    D = 0{L};\n"
              "    E = 10{LU};\n"
              "    F = 1;    { $I evil}\n"
              "    BA = 2;\n"
              "    AB = 1;\n");
    // The comments are written once.
    EXPECT_EQ(frontend::Macro(Macro_Of("C")).Comment, storage::Nil_Str);
    EXPECT_EQ(frontend::Macro(Macro_Of("F")).Comment, storage::Nil_Str);
    output::Open_P_File("again.pas");
    pascal::Print_Macro_Consts([](storage::Str_H name) { return storage::Str_To_Text(name); });
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("again.pas").find("sixteen"), std::string::npos);
}

TEST_F(Macro_Consts, NoConstantMacroWritesNothing) {
    EXPECT_EQ(Consts("#define F 1.5\n#define G(x) 1\n#define S \"s\"\nx\n"), "");
}

} // namespace

// The macros of a binding: bodies folded as gcc computes them on x86_64 Linux.
#include <gtest/gtest.h>

#include "pascal/binding_macros.h"
#include "test_support.h"

namespace {

struct Fold_Case {
    std::vector<std::string> Tokens;
    const char* Value; // "" when the body is no constant
};

// The value as "<kind> <value>": i (int), u (unsigned int), l (long), ul (unsigned
// long), c (a character constant), r (real), s (string).
std::string Shown(const pascal::Macro_Value& v) {
    using V = pascal::Macro_Value;
    switch (v.K) {
    case V::Int: {
        const char* kind = v.Char_Literal ? "c" : v.Size == 8 ? (v.Unsigned ? "ul" : "l") : (v.Unsigned ? "u" : "i");
        return std::string(kind) + " " + (v.Unsigned ? std::to_string(v.Bits) : std::to_string(static_cast<int64_t>(v.Bits)));
    }
    case V::Real: return "r " + v.Text;
    case V::Str: return "s " + v.Text;
    default: return "";
    }
}

struct Binding_Macros : zarv_test::Front_End_Test {};

TEST_F(Binding_Macros, BodiesFoldAsGccComputesThem) {
    const Fold_Case cases[] = {
        {{"42"}, "i 42"},
        {{"0x7F"}, "i 127"},
        {{"0xFFFFFFFF"}, "u 4294967295"},
        {{"4294967296"}, "l 4294967296"},
        {{"10UL"}, "ul 10"},
        {{"0xFFFFFFFFFFFFFFFF"}, "ul 18446744073709551615"},
        {{"(", "1", "<<", "31", ")"}, "i -2147483648"},
        {{"1U", "<<", "31"}, "u 2147483648"},
        {{"1L", "<<", "40"}, "l 1099511627776"},
        {{"~", "0"}, "i -1"},
        {{"~", "0U"}, "u 4294967295"},
        {{"~", "0UL"}, "ul 18446744073709551615"},
        {{"-", "1", "/", "2"}, "i 0"},
        {{"7", "%", "-", "3"}, "i 1"},
        {{"-", "2147483648"}, "l -2147483648"},
        {{"-", "1", "<", "0U"}, "i 0"},
        {{"-", "1L", "<", "0U"}, "i 1"},
        {{"1", "?", "-", "1", ":", "0U"}, "u 4294967295"},
        {{"(", "unsigned", "char", ")", "300"}, "i 44"},
        {{"(", "signed", "char", ")", "200"}, "i -56"},
        {{"(", "short", ")", "70000"}, "i 4464"},
        {{"(", "unsigned", "long", ")", "-", "1"}, "ul 18446744073709551615"},
        {{"(", "_Bool", ")", "5"}, "i 1"},
        {{"'A'"}, "c 65"},
        {{"'\\n'"}, "c 10"},
        {{"'ab'"}, "i 24930"},
        {{"(", "'A'", ")"}, "i 65"},
        {{"'A'", "+", "1"}, "i 66"},
        {{"3.5f"}, "r 3.5"},
        {{"-", ".5"}, "r -0.5"},
        {{"5."}, "r 5.0"},
        {{"1e10"}, "r 1e10"},
        {{"\"ab\"", "\"c\""}, "s abc"},
        {{"\"a\\tb\""}, "s a\tb"},
        // Not constants: division by zero, a shift past the width, an unknown name,
        // sizeof, a real in integer arithmetic, a stray token.
        {{"1", "/", "0"}, ""},
        {{"1", "<<", "32"}, ""},
        {{"undefined_name"}, ""},
        {{"sizeof", "(", "int", ")"}, ""},
        {{"1.5", "*", "2"}, ""},
        {{"1", "2"}, ""},
        {{"(", "1"}, ""},
    };
    const pascal::Record_Finder none = [](const std::string&) { return storage::Nil_Handle; };
    for (const Fold_Case& c : cases) {
        std::string body;
        for (const std::string& t : c.Tokens)
            body += t + " ";
        EXPECT_EQ(Shown(pascal::Eval_Macro_Tokens(c.Tokens, none)), c.Value) << body;
    }
}

} // namespace

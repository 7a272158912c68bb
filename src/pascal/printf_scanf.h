// printf, fprintf, sprintf and scanf. A printf statement with a constant format is a
// Write or Writeln: literal text as quoted items, the conversions that Write renders
// as C does (%d, %5d, %s, %c) as plain items, every other conversion as the
// support unit's formatter of that conversion (Format_Int('%-5u', u, 2)), which
// prints exactly what C prints. Where the result is used, and for sprintf, the
// formatted pieces are joined into one text for Printf_Out or Sprintf_Out. scanf
// reads through the support unit's Scanf_Value, which follows C's reading rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pascal/type_text.h"

namespace pascal {

// One conversion of a printf format: its directive, the text from "%" to the
// conversion character, taken apart.
struct Conversion {
    std::string Spec;   // "%-*.3ld"
    std::string Flags;  // of "-+ #0"
    int Width = -1;     // -1 when not given; not used with Width_Star
    bool Width_Star = false;
    int Prec = -1;      // -1 when not given
    bool Prec_Star = false;
    std::string Length; // "", "h", "hh", "l", "ll", "L", "q", "j", "z", "t"
    char Conv = 0;      // d i u o x X c s f F e E g G p n; 0 for a piece of text
};

// A printf format as pieces: literal text (with %% as "%" and a directive that
// names no conversion, which printf writes as it stands) and conversions.
struct Format_Piece {
    std::string Text; // the literal bytes, when Conv.Conv is 0
    Conversion Conv;
};
std::vector<Format_Piece> Parse_Format(const std::string& format);

// An argument after the format: its Pascal text and record.
struct Io_Arg {
    std::string Text;
    Expr_Type E;
};

// An argument passed for the "..." of a function of the program: the support unit's
// item of its type after the promotions (Va_I(n, 2), Va_D(x), Va_P(p)).
std::string Va_Item_Text(const Io_Arg& a);

// The items of a Write statement for a format and its arguments, literal items
// quoted; with exact_only false every conversion is a formatter call.
std::vector<std::string> Printf_Items(const std::string& format, const std::vector<Io_Arg>& args,
                                      bool write_items);
// The Pascal string expression of the whole formatted text ('' when it is empty).
std::string Printf_Text(const std::string& format, const std::vector<Io_Arg>& args);

// A call statement of printf, fprintf, sprintf or scanf (the tree n), written
// without its final ";"; false when n calls none of them.
bool Io_Call_Stmt(Expr_H n);
// The value of such a call where its result is used; false when n calls none.
bool Io_Call_Value(Expr_H n, std::string& text, Expr_Type& e);

} // namespace pascal

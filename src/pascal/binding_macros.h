// The macros of a binding's main file (/b): a constant for every macro whose body
// is a constant (an integer, real, character or string, or an integer expression
// folded as C computes it on x86_64 Linux), and a comment with the definition for
// every other one (function-like macros among them).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "storage/handles.h"

namespace pascal {

// The value of a macro body, as C computes it. Kind None: not a constant.
struct Macro_Value {
    enum Kind { None, Int, Real, Str } K = None;
    uint64_t Bits = 0;      // Int: the value's bits at its width
    bool Unsigned = false;  // Int: of an unsigned type
    int Size = 4;           // Int: 4 or 8 bytes
    bool Char_Literal = false; // Int: a character constant as written
    std::string Text;       // Real: the literal; Str: the bytes
};

// Finds a record of the file's scope by its C name (nil when none): the evaluator's
// view of enumeration constants and typedef names.
using Record_Finder = std::function<storage::Node_H(const std::string& name)>;

// The value of a body given as its token texts (a macro name in it stands for that
// macro's value).
Macro_Value Eval_Macro_Tokens(const std::vector<std::string>& tokens, const Record_Finder& find);

// One line for a macro of the main file: a constant "    NAME = value;" (with the
// definition in a comment when the body is not a single literal), or a comment
// "{ #define ... }".
struct Macro_Line {
    std::string Text;
    bool Is_Const = false;
};
// The lines of the main file's macros, in the order of their first definitions. taken
// says whether a Pascal name is already used; a constant's name gets a renaming
// number while it is.
std::vector<Macro_Line> Binding_Macro_Lines(const Record_Finder& find,
                                            const std::function<bool(const std::string&)>& taken);

} // namespace pascal

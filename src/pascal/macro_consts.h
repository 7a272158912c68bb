// The Const section of the types unit: one Pascal constant for every constant macro.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "pascal/handle_names.h"

namespace pascal {

// The Pascal value of a constant macro's integer literal, with its L and U suffix
// letters moved into Suffix, last first ("10UL" gives 10 and "LU"). Hexadecimal
// "0X1f" becomes "$1f", octal "0777" becomes "$1ff"; the suffix is taken off first,
// so "0L" stays 0.
struct Const_Value {
    std::string Value;
    std::string Suffix;
};
Const_Value Macro_Const_Value(const std::string& literal);

// The Pascal spelling of a macro's name (a string handle).
using Name_Spelling = std::function<std::string(Str_H name)>;

// Writes "Const" and one line per constant macro, walking the identifier table's
// buckets in order and each bucket from its newest entry: the name, " = ", the
// value, the suffix in braces, ";", and the macro's kept comment, which is released
// so that it is written once. Nothing at all when there is no constant macro.
void Print_Macro_Consts(const Name_Spelling& spelling);

} // namespace pascal

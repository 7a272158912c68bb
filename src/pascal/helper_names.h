// The spellings of the support unit's helpers, taken from its name table, so that
// the generated text and the unit cannot drift apart.
#pragma once
#include <string>
#include <string_view>

namespace pascal {

// A helper of a per-type family: prefix + type name (SEq_ + Integer). A prefix that
// the table does not hold is an internal error.
std::string Helper(std::string_view prefix, std::string_view type_name);
// A name the table gives once (ITE_Bool, PtrInt, Char_Size ...); one it does not
// hold is an internal error.
std::string Fixed_Name(std::string_view name);

} // namespace pascal

// Source reader: the current source position as diagnostics show it.
// (Placeholder until the reader lands: line 0 and an empty line.)
#pragma once
#include <cstdint>
#include <string>

namespace frontend {

void Init_Reader();
int32_t Src_Line();
const std::string& Line_Buf();
int Col();

// Opens the main file as the current source; false when it cannot be read.
bool Open_Source(const std::string& name);
void Close_Source();

} // namespace frontend

// printf and scanf: the translated call text rewritten into a Write, Writeln or Read
// statement by walking its format, with the call itself kept as a comment line above.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pascal {

// Writes the statement for the call text (output: printf, else scanf); the caller
// ends it with ";". classes holds the C type class of each argument after the format
// where known, for the conversions whose Pascal item depends on it (%c of a number,
// %d of a char). A call whose format is not a string constant is written as it is.
// fprintf to stdout or stderr passes its Pascal file ("Output" or "ErrOutput") and
// the whole call text, whose format follows the file argument.
void Translate_Printf(const std::string& call, bool output,
                      const std::vector<uint8_t>& classes = {}, const std::string& file = "");

// The statement text alone, without the comment line (empty when nothing is written).
std::string Printf_Statement(const std::string& call, bool output);

} // namespace pascal

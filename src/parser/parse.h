// LR parse driver: parses the current source to its end.
#pragma once

namespace parser {

void Init_Parser();
// False when error recovery ran into the end of the file.
bool Parse();

} // namespace parser

// The argument lists of calls.
#pragma once
#include <cstdint>
#include <string>

namespace pascal {

// The argument list text of a call of callee (its variable record, -1 when the
// callee is no plain identifier) with the argument tree args (a left-leaning chain
// of comma nodes): each argument translated and, where a parameter is declared for
// it (and for printf and scanf, io), converted to the parameter's type; joined by ", ".
std::string Mk_Param_List(int16_t callee, uint32_t args, bool io);

} // namespace pascal

// Test helper: the diagnostics in captured console text, one per entry, as
// "E <text>" for errors and "W <text>" for warnings, joined by " / ".
#pragma once
#include <sstream>
#include <string>

namespace zarv_test {

inline std::string Messages(const std::string& console) {
    std::istringstream in(console);
    std::string line, out;
    while (std::getline(in, line)) {
        std::string kind, text;
        if (line.rfind("ERROR(", 0) == 0) {
            kind = "E ";
            text = line.substr(line.find(')') + 2);
        } else if (line.rfind("WARNING ", 0) == 0) {
            kind = "W ";
            text = line.substr(8);
        } else {
            continue;
        }
        const size_t at = text.find(" at or near line ");
        if (at != std::string::npos) text.resize(at);
        if (!out.empty()) out += " / ";
        out += kind + text;
    }
    return out;
}

} // namespace zarv_test

// Character classes of the ASCII letters and digits, written out so that no locale
// can change them.
#pragma once

namespace base {

inline bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool Is_Octal(char c) {
    return c >= '0' && c <= '7';
}
inline bool Is_Hex(char c) {
    return Is_Digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
inline bool Is_Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace base

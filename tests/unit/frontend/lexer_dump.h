// Test-only token dump: runs the lexer over a C text the way the parser pulls it
// and shows every token as "<class>[.<subkind>][w] <text>", tokens joined by " | ".
// The subkind is shown for literals only, "w" marks the white flag, and control
// bytes in texts are shown as \ooo.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace zarv_test {

std::string Show_Token(storage::Tok_H cell);

struct Lexer_Test : Front_End_Test {
    // Starts the lexer with the options as the test left them, opens the text as the
    // main file and dumps its tokens up to and without the end of file.
    std::string Tokens(const std::string& text);
    // Starts the lexer and opens the text; the test pulls tokens itself.
    void Start(const std::string& text);
};

} // namespace zarv_test

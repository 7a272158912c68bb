#include "platform/console.h"

#include <cstdio>
#include <iostream>

namespace platform {
namespace {
// The capture and injected input are test hooks set before the run starts, so the
// start-up routine leaves them alone.
struct Console_State {
    bool Holding = false;
    std::string Held;
    bool Capturing = false;
    std::string Captured;
    bool Has_Input = false;
    std::string Input;
    size_t Input_Pos = 0;
};
Console_State St;
} // namespace

void Init_Console() {
    Con_Flush();
}

namespace {
bool Is_Control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 32 && c != '\t') || u == 127;
}
} // namespace

std::string Shown_Text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (Is_Control(c)) {
            out += '^';
            out += static_cast<char>(static_cast<unsigned char>(c) ^ 0x40);
        } else {
            out += c;
        }
    }
    return out;
}

int32_t Shown_Width(std::string_view s, size_t n) {
    if (n > s.size()) n = s.size();
    int32_t w = 0;
    for (size_t i = 0; i < n; ++i)
        w += Is_Control(s[i]) ? 2 : 1;
    return w;
}

void Con_Write_Raw(std::string_view s) {
    if (s.empty()) return;
    if (St.Holding) {
        St.Held.append(s);
        return;
    }
    if (St.Capturing) {
        St.Captured.append(s);
        return;
    }
    std::fwrite(s.data(), 1, s.size(), stdout);
}

void Con_Write(std::string_view s) {
    for (char c : s)
        if (Is_Control(c)) return Con_Write_Raw(Shown_Text(s));
    Con_Write_Raw(s);
}

void Con_Line(std::string_view s) {
    Con_Write(s);
    Con_Write_Raw("\n");
}

void Con_Flush() {
    if (!St.Capturing && !St.Holding) std::fflush(stdout);
}

void Con_Hold_Begin() {
    St.Holding = true;
}

void Con_Hold_End(bool keep) {
    if (!St.Holding) return;
    St.Holding = false;
    std::string held;
    held.swap(St.Held);
    if (keep) Con_Write_Raw(held);
    Con_Flush();
}

bool Con_Read_Line(std::string& line) {
    line.clear();
    Con_Hold_End(true); // the question asked must be seen
    if (St.Has_Input) {
        if (St.Input_Pos >= St.Input.size()) return false;
        size_t e = St.Input.find('\n', St.Input_Pos);
        if (e == std::string::npos) e = St.Input.size();
        line = St.Input.substr(St.Input_Pos, e - St.Input_Pos);
        St.Input_Pos = e + 1;
        return true;
    }
    Con_Flush();
    int c;
    bool any = false;
    while ((c = std::fgetc(stdin)) != EOF) {
        any = true;
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return any;
}

void Con_Capture_Begin() {
    St.Capturing = true;
    St.Captured.clear();
}

std::string Con_Capture_End() {
    St.Capturing = false;
    std::string out;
    out.swap(St.Captured);
    return out;
}

void Con_Set_Input(std::string text) {
    // Set even for empty text, which then reads as end of input instead of falling back to stdin.
    St.Has_Input = true;
    St.Input = std::move(text);
    St.Input_Pos = 0;
}

void Con_Reset_Hooks() {
    St = Console_State{};
}

} // namespace platform

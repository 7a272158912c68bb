// Macro-heavy input through Get_Token: a chain of object-like macros each defined
// through the one before, many calls of nested function-like macros, and the
// sizes that follow the input: deep chains, calls nested in arguments, long
// parameter lists.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"

namespace {

// Runs the lexer over the text once per iteration; counts the tokens it delivers.
void Run_Text(benchmark::State& state, const std::string& text, const char* tag) {
    const zarv_bench::Bench_File file(text, std::string(tag) + ".c");
    zarv_bench::Quiet_Settings();
    int64_t tokens = 0;
    for (auto _ : state)
        tokens += zarv_bench::Lex_File(file.Name);
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

// #define M0 1, #define Mi (Mi-1+1), then Mn-1 used once: every expansion
// rescans everything the chain below it expands to.
void Prep_Macro_Chain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text = "#define M0 1\n";
    for (int i = 1; i < n; ++i)
        text += "#define M" + std::to_string(i) + " (M" + std::to_string(i - 1) + "+1)\n";
    text += "int x = M" + std::to_string(n - 1) + ";\n";
    Run_Text(state, text, "chain");
}
BENCHMARK(Prep_Macro_Chain)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Many lines of nested function-like calls with stringizing and pasting.
void Prep_Function_Calls(benchmark::State& state) {
    std::string text = "#define ADD(a, b) ((a) + (b))\n"
                       "#define SQ(x) ADD(x, x) * (x)\n"
                       "#define CAT(a, b) a##b\n"
                       "#define STR(x) #x\n"
                       "#define MAX(a, b) ((a) > (b) ? (a) : (b))\n";
    for (int i = 0; i < 5000; ++i)
        text += "y = MAX(SQ(ADD(v" + std::to_string(i % 50) +
                ", 1)), CAT(w, 2)) + sizeof STR(i + 1);\n";
    Run_Text(state, text, "calls");
}
BENCHMARK(Prep_Function_Calls)->Unit(benchmark::kMillisecond);

// #define a0 1, #define ai ai-1, then the last one used: each expansion opens the
// next inside it, as deep as the chain is long.
void Prep_Deep_Chain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text = "#define a0 1\n";
    for (int i = 1; i < n; ++i)
        text += "#define a" + std::to_string(i) + " a" + std::to_string(i - 1) + "\n";
    text += "int x = a" + std::to_string(n - 1) + ";\n";
    Run_Text(state, text, "deep");
}
BENCHMARK(Prep_Deep_Chain)->Arg(10000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// f(f(...f(1)...)) n deep in one line, with the body x and with (x), against the
// same n calls side by side.
void Nested_Calls(benchmark::State& state, const char* body) {
    const int n = static_cast<int>(state.range(0));
    std::string text = std::string("#define f(x) ") + body + "\nint y = ";
    for (int i = 0; i < n; ++i)
        text += "f(";
    text += "1";
    text.append(static_cast<size_t>(n), ')');
    text += ";\n";
    Run_Text(state, text, "nested");
}
void Prep_Nested_Calls(benchmark::State& state) {
    Nested_Calls(state, "x");
}
BENCHMARK(Prep_Nested_Calls)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
void Prep_Nested_Parenthesised_Calls(benchmark::State& state) {
    Nested_Calls(state, "(x)");
}
BENCHMARK(Prep_Nested_Parenthesised_Calls)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

void Prep_Side_By_Side_Calls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text = "#define f(x) x\nint y = 0";
    for (int i = 0; i < n; ++i)
        text += "+f(1)";
    text += ";\n";
    Run_Text(state, text, "side");
}
BENCHMARK(Prep_Side_By_Side_Calls)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

// One macro whose body names n object-like macros (A B A B ..., 1 + 1 + ...), used
// once: its rescan steps past each expansion once, so the time follows n.
void Prep_Body_Of_Macro_Names(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text = "#define A 1\n#define B +\n#define BIG";
    for (int i = 0; i < n; ++i)
        text += i % 2 == 0 ? " A" : " B";
    text += "\nint x = BIG;\n";
    Run_Text(state, text, "names");
}
BENCHMARK(Prep_Body_Of_Macro_Names)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// One macro of n parameters, defined and called once with its body naming each.
void Prep_Many_Parameters(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string params, args, body;
    for (int i = 0; i < n; ++i) {
        params += (i ? ",p" : "p") + std::to_string(i);
        args += (i ? "," : "") + std::to_string(i);
        body += " p" + std::to_string(n - 1 - i);
    }
    const std::string text = "#define m(" + params + ")" + body + "\nm(" + args + ")\n";
    Run_Text(state, text, "params");
}
BENCHMARK(Prep_Many_Parameters)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

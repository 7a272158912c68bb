// Whole translations of statement-heavy programs: lines of C per second through all
// three passes with the Pascal files written. One program has many functions of
// loops with break and continue, switches with fall-through and printf calls; the
// other one long switch whose default arm stands first and is moved to the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "driver/driver.h"
#include "platform/console.h"

namespace {

std::string Loops_Source(int functions) {
    std::string t = "int printf(const char *format, ...);\nint total;\n";
    for (int i = 0; i < functions; ++i) {
        const std::string n = std::to_string(i);
        t += "int f_" + n +
             "(int a)\n{\n    int i, j, r;\n    r = 0;\n"
             "    for (i = 0; i < a; i++) {\n"
             "        for (j = 0; ; j++) { if (j == i) continue; if (j > 3) break; r += j; }\n"
             "        switch (i % 4) {\n        case 0: case 1: r++; break;\n"
             "        case 2: r *= 2;\n        case 3: if (r > 100) break; r -= 1; break;\n"
             "        default: r = 0;\n        }\n    }\n"
             "    do r--; while (r > 50);\n"
             "    printf(\"f_" +
             n +
             " %d [%5d] %c\\n\", r, a, 'x');\n"
             "    return r;\n}\n";
    }
    t += "int main()\n{\n    total = f_0(3);\n    return 0;\n}\n";
    return t;
}

std::string Long_Switch_Source(int arms) {
    std::string t = "int main()\n{\n    int n, r;\n    n = 3;\n    r = 0;\n    switch (n) {\n"
                    "    default:\n        r = -1;\n        break;\n";
    for (int i = 0; i < arms; ++i)
        t += "    case " + std::to_string(i) + ":\n        r = " + std::to_string(i) +
             " * n;\n        break;\n";
    t += "    }\n    return r;\n}\n";
    return t;
}

int Lines_Of(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// Translates the text as "<what>.c" in a scratch directory, every iteration.
void Translate(benchmark::State& state, const std::string& text, const std::string& what) {
    const std::string dir = zarv_bench::Temp_Name(what);
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
    std::string cmd = "mkdir -p " + dir;
    if (std::system(cmd.c_str()) != 0) {
        state.SkipWithError("no scratch directory");
        return;
    }
    if (::chdir(dir.c_str()) != 0) {
        state.SkipWithError("no scratch directory");
        return;
    }
    {
        std::FILE* f = std::fopen((what + ".c").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    int64_t lines = 0;
    for (auto _ : state) {
        platform::Con_Capture_Begin();
        const int code = driver::Zarv_Main({what, "/q/q/q"});
        platform::Con_Capture_End();
        if (code != 0) {
            state.SkipWithError("the translation failed");
            break;
        }
        lines += Lines_Of(text);
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    if (cwd[0] != '\0' && ::chdir(cwd) != 0)
        state.SkipWithError("cannot return to the working directory");
    cmd = "rm -rf " + dir;
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("scratch directory left behind");
}

// Up to 100 functions: 200 simple functions already exhaust the default node store
// in Pass III, which keeps every function's records.
void Statement_Functions(benchmark::State& state) {
    Translate(state, Loops_Source(static_cast<int>(state.range(0))), "loops");
}
BENCHMARK(Statement_Functions)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void Default_Moved_Past_Many_Arms(benchmark::State& state) {
    Translate(state, Long_Switch_Source(static_cast<int>(state.range(0))), "switch");
}
BENCHMARK(Default_Moved_Past_Many_Arms)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

// Parse speed: tokens per second through the whole parse (lexer, token adapter, LR
// driver and the grammar actions with the symbol model they build) over a generated
// C file,
// next to the lexer alone over the same file.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "storage/node_store.h"

namespace {

std::string Generated_Source() {
    std::string t = "struct rec { int key; char name[16]; struct rec *next; unsigned f : 3; };\n"
                    "static int table[64] = { 1, 2, 3, 4 };\nextern int (*hook)(int, char *);\n";
    // 500 functions: their records (about a dozen each) fit the node store.
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        t += "int func_" + n +
             "(int a, struct rec *p, char *s)\n{\n"
             "    int i, j = 0;\n    long sum = 0L;\n"
             "    for (i = 0; i < a; i++) {\n"
             "        if (p->key == i && s[i] != '\\0') sum += (long)table[i & 63] * 3;\n"
             "        else if (i % 7 == 0) continue;\n        else j = j << 1 | 1;\n    }\n"
             "    while (p != 0) { sum = sum + p->key; p = p->next; }\n"
             "    switch (j) { case 1: j = -j; break; default: j = ~j; }\n"
             "    do j--; while (j > 0 && !(sum > 1000));\n"
             "    return (int)(sum ? sum / (a + 1) : sizeof(struct rec));\n}\n";
    }
    return t;
}

void Set_Up() {
    zarv_bench::Quiet_Settings();
    storage::Init_Expr_Nodes();
}

void Lex_Only(benchmark::State& state) {
    const zarv_bench::Bench_File file(Generated_Source(), "parse.c");
    Set_Up();
    int64_t tokens = 0;
    for (auto _ : state)
        tokens += zarv_bench::Lex_File(file.Name);
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(Lex_Only)->Unit(benchmark::kMillisecond);

void Parse_File(benchmark::State& state) {
    const zarv_bench::Bench_File file(Generated_Source(), "parse.c");
    const std::string page = zarv_bench::Temp_Name("sw");
    Set_Up();
    // Errors only: the "Processing" line of every function is not a fault.
    base::Edit_Opt().Quiet_Level = 3;
    const int64_t per_parse = zarv_bench::Lex_File(file.Name);
    std::string console;
    if (!zarv_bench::Time_Parses(state, page, file.Name, &console))
        state.SkipWithError(
            ("the generated file did not parse cleanly: " + console.substr(0, 300)).c_str());
    state.counters["tokens/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * per_parse), benchmark::Counter::kIsRate);
    state.counters["tokens"] = static_cast<double>(per_parse);
}
BENCHMARK(Parse_File)->Unit(benchmark::kMillisecond);

} // namespace

// Many distinct names: interning them directly, lexing a file of N declarations
// "int vN;", parsing a file of N lines "int vN = N + (N * 3);" and one of N small
// functions with block locals. Lookups go through the identifier table's index and
// the file scope's indices, so each run should take time linear in N (the reported
// complexity is fitted over three sizes).
#include <benchmark/benchmark.h>

#include <string>

#include "base/options.h"
#include "bench_support.h"
#include "parser/parse.h"
#include "platform/console.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

void Name_Counts(benchmark::internal::Benchmark* b) {
    b->Arg(30000)->Arg(60000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

std::string Declarations(int64_t n, bool with_init) {
    std::string t;
    for (int64_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        t += with_init ? "int v" + k + " = " + k + " + (" + k + " * 3);\n" : "int v" + k + ";\n";
    }
    return t;
}

// Every name is interned twice: once new, once found again.
void Intern_Distinct_Names(benchmark::State& state) {
    const int64_t n = state.range(0);
    for (auto _ : state) {
        storage::Str_Init();
        storage::Hash_Init();
        for (int64_t i = 0; i < n; ++i)
            benchmark::DoNotOptimize(storage::Intern_Text("v" + std::to_string(i)));
        for (int64_t i = 0; i < n; ++i)
            benchmark::DoNotOptimize(storage::Find_Text("v" + std::to_string(i)));
    }
    state.SetComplexityN(n);
}
BENCHMARK(Intern_Distinct_Names)->Apply(Name_Counts);

void Lex_Declarations(benchmark::State& state) {
    const int64_t n = state.range(0);
    const zarv_bench::Bench_File file(Declarations(n, false), "names_lex.c");
    zarv_bench::Quiet_Settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(zarv_bench::Lex_File(file.Name));
    state.SetComplexityN(n);
}
BENCHMARK(Lex_Declarations)->Apply(Name_Counts);

void Parse_Initialised_Declarations(benchmark::State& state) {
    const int64_t n = state.range(0);
    const zarv_bench::Bench_File file(Declarations(n, true), "names_parse.c");
    const std::string page = zarv_bench::Temp_Name("names_sw");
    zarv_bench::Quiet_Settings();
    if (!zarv_bench::Time_Parses(state, page, file.Name))
        state.SkipWithError("the generated file did not parse cleanly");
    state.SetComplexityN(n);
}
// Every declaration keeps a variable record in the node store, which grows as
// needed; the earlier declaration of a name is found through the file scope's
// index, so the parse takes time linear in N.
void Declaration_Counts(benchmark::internal::Benchmark* b) {
    b->Arg(4000)->Arg(16000)->Arg(64000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
BENCHMARK(Parse_Initialised_Declarations)->Apply(Declaration_Counts);

// N small functions with a block inside, whose local keeps clear of the spellings of
// the file scope: each block asks the file scope's spelling index, which follows the
// scope as it grows instead of being made again, so the parse is linear in N.
void Parse_Functions_With_Block_Locals(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string text;
    for (int64_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        text += "int g" + k + ";\nint f" + k + "(int a) { int b = a; { int t = b + g" + k +
                "; b = t; } return b; }\n";
    }
    const zarv_bench::Bench_File file(text, "names_blocks.c");
    const std::string page = zarv_bench::Temp_Name("names_sw");
    zarv_bench::Quiet_Settings();
    base::Edit_Opt().Quiet_Level = 3; // errors only: every function has its Processing line
    if (!zarv_bench::Time_Parses(state, page, file.Name))
        state.SkipWithError("the generated file did not parse cleanly");
    state.SetComplexityN(n);
}
BENCHMARK(Parse_Functions_With_Block_Locals)->Apply(Declaration_Counts);

} // namespace

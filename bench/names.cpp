// Many distinct names: interning them directly, lexing a file of N declarations
// "int vN;", and parsing a file of N lines "int vN = N + (N * 3);". Lookups go
// through the identifier table's index, so each run should take time linear in N
// (the reported complexity is fitted over 30,000, 60,000 and 100,000 names), and
// parsing them into the symbol model over fewer declarations (below).
#include <benchmark/benchmark.h>

#include <string>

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
    storage::Init_Memman();
    platform::Con_Capture_Begin();
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        zarv_bench::Start_Model(page, file.Name, 32000);
        parser::Init_Parser();
        state.ResumeTiming();
        ok = parser::Parse() && ok;
        frontend::Close_Source();
    }
    const std::string console = platform::Con_Capture_End();
    storage::Stop_Memman(false);
    if (!ok || !console.empty()) state.SkipWithError("the generated file did not parse cleanly");
    state.SetComplexityN(n);
}
// Every declaration keeps a variable record in the node store, which holds at most
// 32767 nodes and pages them: the parse is measured over 1,000, 2,000 and 4,000
// declarations. Each declaration searches the file scope for an earlier one of its
// name and the end of the pass walks the stored globals for each record, so this
// grows with the square of N.
void Declaration_Counts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Complexity(benchmark::oNSquared)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(Parse_Initialised_Declarations)->Apply(Declaration_Counts);

} // namespace

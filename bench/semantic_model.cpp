// Storing the file scope: N globals with distinct names go through Store_Globals,
// which compares each with the records already stored, for the same identity and for
// a clash of spellings, through indexes of Glob_List built once per call; the
// records outgrow the block buffers at about 1600 nodes at /h32000.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "base/pass.h"
#include "bench_support.h"
#include "platform/memory.h"
#include "semantic/init_make.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

using namespace storage::handles;

namespace {

zarv_bench::Bench_Dir The_Dir;

// Declares n file-scope names (name_of(i)) in a fresh store of the given buffers and
// times Store_Globals over them.
template <class Name_Of>
void Time_Store_Globals(benchmark::State& state, int n, int32_t buffers, Name_Of name_of) {
    for (auto _ : state) {
        state.PauseTiming();
        zarv_bench::Start_Symbols(n + 2000, buffers, 1);
        for (int i = 0; i < n; ++i)
            semantic::Variable_Decl(semantic::New_Var(zarv_bench::Nm(name_of(i)), Nil_Handle));
        state.ResumeTiming();
        semantic::Store_Globals();
        state.PauseTiming();
        storage::Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

void BM_Store_Globals(benchmark::State& state) {
    Time_Store_Globals(state, static_cast<int>(state.range(0)), static_cast<int32_t>(state.range(1)),
                       [](int i) { return "Global_Name_" + std::to_string(i); });
}
BENCHMARK(BM_Store_Globals)
    ->Args({500, 32000})
    ->Args({2000, 32000})
    ->Args({4000, 32000})
    ->Unit(benchmark::kMillisecond);

// N names spelled alike in Pascal (they differ only in case), as the statics of
// one name in many functions are: each stored record renumbers the ones before it,
// which the spelling index finds without a walk of the whole list for every
// renaming number tried.
std::string Case_Variant(int i) {
    std::string t = "clashingname";
    for (size_t k = 0; k < t.size(); ++k)
        if ((i >> k) & 1) t[k] = static_cast<char>(t[k] - 'a' + 'A');
    return t;
}

void BM_Store_Globals_Same_Spelling(benchmark::State& state) {
    Time_Store_Globals(state, static_cast<int>(state.range(0)), 32000, Case_Variant);
}
BENCHMARK(BM_Store_Globals_Same_Spelling)
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond);

// N long names that agree in their first 63 characters, as the type names of a
// long chain of pointers do: the renaming numbers give only a few spellings, so
// most records find none free; the first such record of a call stands for the
// rest.
void BM_Store_Globals_Long_Alike(benchmark::State& state) {
    Time_Store_Globals(state, static_cast<int>(state.range(0)), 120000,
                       [](int i) { return std::string(70, 'P') + "_" + std::to_string(i); });
}
BENCHMARK(BM_Store_Globals_Long_Alike)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

// Get_Glob of every one of N stored globals: the index answers with one lookup
// where the walk of a name-table entry's Glob chain grew with N.
void BM_Get_Glob(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    zarv_bench::Start_Symbols(n + 2000, 32000, 1);
    std::vector<Node_H> vars;
    for (int i = 0; i < n; ++i) {
        const Node_H v =
            semantic::New_Var(zarv_bench::Nm("Global_Name_" + std::to_string(i)), Nil_Handle);
        semantic::Variable_Decl(v);
        vars.push_back(v);
    }
    semantic::Store_Globals();
    for (auto _ : state)
        for (Node_H v : vars)
            benchmark::DoNotOptimize(semantic::Get_Glob(v));
    storage::Stop_Memman(false);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Get_Glob)->Arg(500)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

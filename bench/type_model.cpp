// Type construction: the sharing searches over the class lists, for a file that
// declares N (up to 3000) distinct tagged structs each used through a pointer and an array, and
// then asks for every one of those types again (all found, all shared). Run with the
// default memory budget and with a large one, so paging of the class lists shows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "bench_support.h"
#include "platform/memory.h"
#include "semantic/types.h"
#include "storage/node_records.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;

zarv_bench::Bench_Dir The_Dir;

void BM_Shared_Types(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int32_t words = static_cast<int32_t>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        zarv_bench::Start_Store(20000, words);
        storage::Str_Init();
        Init_Types();
        Init_Types_Late();
        std::vector<storage::Str_H> tags(n);
        for (int i = 0; i < n; ++i)
            storage::Text_To_Str(tags[i], "s" + std::to_string(i));
        state.ResumeTiming();
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < n; ++i) {
                const Node_H s = Mk_Struct(tags[i], Nil_Handle);
                benchmark::DoNotOptimize(Mk_Ptr(s));
                benchmark::DoNotOptimize(Mk_Array(s, 10, Nil_Str));
            }
        }
        state.PauseTiming();
        storage::Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_Shared_Types)
    ->Args({100, 32000})
    ->Args({1000, 32000})
    ->Args({3000, 32000})
    ->Args({3000, 120000})
    ->Unit(benchmark::kMillisecond);

// N untagged structs of different members, as typedef struct { ... } T; makes
// them: each new one is looked for among the earlier ones by its members.
void BM_Untagged_Structs(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        zarv_bench::Start_Store(20000, 120000);
        storage::Str_Init();
        Init_Types();
        Init_Types_Late();
        std::vector<storage::Str_H> names(n);
        for (int i = 0; i < n; ++i)
            storage::Text_To_Str(names[i], "a" + std::to_string(i));
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            storage::Field_Rec f;
            f.Field_Name = names[i];
            f.Field_Type = Known().Int_Type;
            benchmark::DoNotOptimize(Mk_Struct(Nil_Str, storage::New_Rec(f)));
        }
        state.PauseTiming();
        storage::Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Untagged_Structs)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

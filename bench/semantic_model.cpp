// Storing the file scope: N globals with distinct names go through Store_Globals,
// which compares each with the records already stored, for the same identity and for
// a clash of spellings; the walks are quadratic, and once the records outgrow the
// block buffers (about 1600 nodes at /h32000) every walk pages.
#include <benchmark/benchmark.h>

#include <string>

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

namespace {

zarv_bench::Bench_Dir The_Dir;

void BM_Store_Globals(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        zarv_bench::Start_Symbols(n + 2000, static_cast<int32_t>(state.range(1)), 1);
        for (int i = 0; i < n; ++i)
            semantic::Variable_Decl(
                semantic::New_Var(zarv_bench::Nm("Global_Name_" + std::to_string(i)), -1));
        state.ResumeTiming();
        semantic::Store_Globals();
        state.PauseTiming();
        storage::Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Store_Globals)
    ->Args({500, 32000})
    ->Args({2000, 32000})
    ->Args({4000, 32000})
    ->Unit(benchmark::kMillisecond);

} // namespace

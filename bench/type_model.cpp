// Type construction: the sharing searches over the class lists, for a file that
// declares N (up to 3000) distinct tagged structs each used through a pointer and an array, and
// then asks for every one of those types again (all found, all shared). Run with the
// default memory budget and with a large one, so paging of the class lists shows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/options.h"
#include "platform/memory.h"
#include "semantic/types.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;

// The page file goes to a directory of its own, removed at the end.
struct Bench_Dir {
    std::string Dir, Old;
    Bench_Dir() {
        Old = std::filesystem::current_path().string();
        std::string tmpl = (std::filesystem::temp_directory_path() / "zarv_bench_XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) {
            Dir = tmpl;
            std::filesystem::current_path(Dir);
        }
    }
    ~Bench_Dir() {
        std::error_code ec;
        std::filesystem::current_path(Old, ec);
        if (!Dir.empty()) std::filesystem::remove_all(Dir, ec);
    }
};
Bench_Dir The_Dir;

void BM_Shared_Types(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int32_t words = static_cast<int32_t>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        base::Set_Defaults();
        platform::Init_Memory();
        storage::Init_Memman();
        storage::STR_INIT();
        storage::Start_Memman("Zarv_Sw", 20000, words);
        Init_Types();
        Init_Types_Late();
        std::vector<uint32_t> tags(n);
        for (int i = 0; i < n; ++i)
            storage::Text_To_Str(tags[i], "s" + std::to_string(i));
        state.ResumeTiming();
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < n; ++i) {
                const int16_t s = Mk_Struct(tags[i], -1);
                benchmark::DoNotOptimize(Mk_Ptr(s));
                benchmark::DoNotOptimize(Mk_Array(s, 10, 0));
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

} // namespace

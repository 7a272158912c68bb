// Storing the file scope: N globals with distinct names go through Store_Globals,
// which compares each with the records already stored, for the same identity and for
// a clash of spellings; the walks are quadratic, and once the records outgrow the
// block buffers (about 1600 nodes at /h32000) every walk pages.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/options.h"
#include "base/pass.h"
#include "platform/memory.h"
#include "semantic/init_make.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

// The page file goes to a directory of its own, removed at the end.
struct Bench_Dir {
    std::string Dir;
    std::string Old;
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

void BM_Store_Globals(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        base::Set_Defaults();
        base::Edit_Opt().Quiet_Level = 1;
        platform::Init_Memory();
        storage::Init_Memman();
        storage::Start_Memman("Zarv_Sw", n + 2000, static_cast<int32_t>(state.range(1)));
        storage::STR_INIT();
        storage::HASH_INIT();
        base::Init_Pass();
        semantic::Init_Xref();
        semantic::Init_Make();
        for (int i = 0; i < n; ++i) {
            const std::string name = "Global_Name_" + std::to_string(i);
            semantic::Variable_Decl(
                semantic::New_Var(storage::Ident(storage::Intern_Text(name)).Name, -1));
        }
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

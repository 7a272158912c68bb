// Throughput of the source reader (characters through Get_Char, comments included)
// and of the Pascal output writer (pieces appended, lines folded and written).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/options.h"
#include "bench_support.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"

namespace {

void Reader_Get_Char(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "    x = a[i] + b / 3; /* a comment */ y = \"text\" \?\?= z;\n";
    const zarv_bench::Bench_File file(text, "src.c");
    zarv_bench::Quiet_Settings();
    for (auto _ : state) {
        frontend::Init_Reader();
        frontend::Open_Source(file.Name);
        int64_t n = 0;
        while (frontend::Get_Char() != frontend::Eof_Char)
            ++n;
        frontend::Close_Source();
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.Bytes));
}
BENCHMARK(Reader_Get_Char)->Unit(benchmark::kMillisecond);

// A header with n includes of itself: it is open four times at the deepest point,
// where each copy refuses its n includes, so there are n^4 refusals ("Probable
// recursive include", console captured). Time per refusal should not grow with n.
void Reader_Recursive_Include(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string header = zarv_bench::Temp_Name("self.h");
    const std::string base_name = header.substr(header.rfind('/') + 1);
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "#include \"" + base_name + "\"\n";
    const zarv_bench::Bench_File self(text, "self.h");
    const zarv_bench::Bench_File main_file("#include \"" + base_name + "\"\nint x;\n", "self.c");
    zarv_bench::Quiet_Settings();
    int64_t refusals = 0;
    for (auto _ : state) {
        platform::Con_Capture_Begin();
        zarv_bench::Lex_File(main_file.Name);
        benchmark::DoNotOptimize(platform::Con_Capture_End().size());
        refusals += static_cast<int64_t>(n) * n * n * n;
    }
    state.counters["refusals/s"] =
        benchmark::Counter(static_cast<double>(refusals), benchmark::Counter::kIsRate);
}
BENCHMARK(Reader_Recursive_Include)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void Writer_Folded_Lines(benchmark::State& state) {
    const std::string name = zarv_bench::Temp_Name("out.pas");
    base::Set_Defaults();
    int64_t lines = 0;
    for (auto _ : state) {
        output::Init_Writer();
        output::Open_P_File(name);
        for (int i = 0; i < 20000; ++i) {
            output::Out_P_Str("Writeln(");
            for (int j = 0; j < 12; ++j) {
                output::Out_P_Str("'it''s a b', ");
                output::Out_P_Int(static_cast<int16_t>(j));
                output::Out_P_Str(", ");
            }
            output::Out_P_Str("0);");
            output::Out_P_Newline();
        }
        lines += output::Cur_P_Line();
        output::Close_P_File();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    std::remove(name.c_str());
}
BENCHMARK(Writer_Folded_Lines)->Unit(benchmark::kMillisecond);

} // namespace

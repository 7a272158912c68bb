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

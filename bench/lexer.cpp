// Throughput of the lexer: tokens through Get_Token (scanning, list editing,
// keyword lookup, operator merging and string joining) over a generated C text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"

namespace {

void Lexer_Get_Token(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "    while (count_" + std::to_string(i % 100) +
                " <= 0x7FFFu) { x += a[i] * 3.5e2; s = \"ab\\n\" \"cd\"; } /* c */\n";
    const zarv_bench::Bench_File file(text, "lex.c");
    zarv_bench::Quiet_Settings();
    int64_t tokens = 0;
    for (auto _ : state)
        tokens += zarv_bench::Lex_File(file.Name);
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.Bytes));
}
BENCHMARK(Lexer_Get_Token)->Unit(benchmark::kMillisecond);

} // namespace

// Throughput of the lexer: tokens through Get_Token (scanning, list editing,
// keyword lookup, operator merging and string joining) over a generated C text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "driver/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "pascal/skeleton.h"
#include "platform/memory.h"
#include "storage/ident_table.h"

namespace {

void Lexer_Get_Token(benchmark::State& state) {
    const std::string name = "/tmp/zarv_bench_" + std::to_string(::getpid()) + "_lex.c";
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "    while (count_" + std::to_string(i % 100) +
                " <= 0x7FFFu) { x += a[i] * 3.5e2; s = \"ab\\n\" \"cd\"; } /* c */\n";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    driver::Set_Defaults();
    driver::Opt().Quiet_Level = 1;
    platform::Init_Memory();
    pascal::Init_Skeleton();
    int64_t tokens = 0;
    for (auto _ : state) {
        frontend::Init_Reader();
        frontend::Init_Lexer();
        frontend::PreInit();
        frontend::Open_Source(name);
        while (storage::Tok(frontend::Get_Token()).Class != frontend::Cls_Eof)
            ++tokens;
        frontend::Close_Source();
    }
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    std::remove(name.c_str());
}
BENCHMARK(Lexer_Get_Token)->Unit(benchmark::kMillisecond);

} // namespace

// Node allocation and access with the old fixed budget (/m4500 /h32000: 115 buffers
// for 282 blocks), with paging forced (/h2500: 3 buffers), in a large store, in a
// store that grows without limits, and page misses over more and more buffers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "base/options.h"
#include "bench_support.h"
#include "platform/memory.h"
#include "storage/node_records.h"

namespace {

using namespace storage;

zarv_bench::Bench_Dir The_Dir;

void Start(int32_t words) {
    zarv_bench::Start_Store(4500, words);
}

void Fill_Store(int32_t count) {
    Var_Rec v;
    for (int32_t i = 0; i < count; ++i) {
        v.Unique_Id = i;
        New_Rec(v);
    }
}

void BM_Allocate(benchmark::State& state) {
    const int32_t words = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        Start(words);
        Fill_Store(4500);
        state.PauseTiming();
        Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 4500);
}
BENCHMARK(BM_Allocate)->Arg(32000)->Arg(2500)->Unit(benchmark::kMicrosecond);

// Random reads over the first n nodes.
void BM_Random_Read(benchmark::State& state) {
    const int32_t words = static_cast<int32_t>(state.range(0));
    const int32_t n = static_cast<int32_t>(state.range(1));
    Start(words);
    Fill_Store(n);
    std::mt19937 rng(1);
    int64_t sum = 0;
    for (auto _ : state) {
        const Node_H h{static_cast<int32_t>(rng() % static_cast<uint32_t>(n))};
        sum += Rec_View<Var_Rec>(h)->Unique_Id;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["page_reads"] = Memman_Stats().Blocks_Read;
    state.SetItemsProcessed(state.iterations());
    Stop_Memman(false);
}
BENCHMARK(BM_Random_Read)->Args({32000, 1500})->Args({32000, 4500})->Args({2500, 4500});

// Random reads over a large store (/m32000 with the given /h): the choice of a block
// to swap out weighs every buffer, and there are several hundred of them.
void BM_Random_Read_Large(benchmark::State& state) {
    const int32_t words = static_cast<int32_t>(state.range(0));
    zarv_bench::Start_Store(32000, words);
    Fill_Store(32000);
    std::mt19937 rng(1);
    int64_t sum = 0;
    for (auto _ : state) {
        const Node_H h{static_cast<int32_t>(rng() % 32000u)};
        sum += Rec_View<Var_Rec>(h)->Unique_Id;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["page_reads"] = Memman_Stats().Blocks_Read;
    state.counters["buffers"] = Memman_Stats().Buffers;
    state.SetItemsProcessed(state.iterations());
    Stop_Memman(false);
}
BENCHMARK(BM_Random_Read_Large)->Arg(150000)->Arg(60000);

// Read, change and write back, walking the records in order.
void BM_Sequential_Edit(benchmark::State& state) {
    const int32_t words = static_cast<int32_t>(state.range(0));
    Start(words);
    Fill_Store(4500);
    Node_H h{0};
    for (auto _ : state) {
        Edit_Rec<Var_Rec>(h, [](Var_Rec& v) { ++v.Clash_No; });
        h = Node_H{(h.Index() + 1) % 4500};
    }
    state.SetItemsProcessed(state.iterations());
    Stop_Memman(false);
}
BENCHMARK(BM_Sequential_Edit)->Arg(32000)->Arg(2500);

// Allocation in a store without limits, as a translation without /m and /h has it:
// the time per node stays the same however many there are.
void BM_Grow(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        zarv_bench::Start_Store(4500, 32000, 0, {false, false});
        Fill_Store(n);
        state.PauseTiming();
        Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Grow)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A page miss at every access: the blocks are read in a cycle one longer than the
// buffers, with /h giving from 8 to over 4,000 buffers. The block to replace ends a
// list, so a miss costs the same whatever the number of buffers.
void BM_Page_Miss(benchmark::State& state) {
    const int32_t buffers = static_cast<int32_t>(state.range(0));
    const int32_t blocks = buffers + 1;
    // R = (H - 20 - 6B - 5((H - 11B/2) / 260)) / 260 + 1 for the B of /m4500.
    int32_t words = 2000;
    while (Memman_Buffers_For(Memman_Blocks_For(4500), words) < buffers)
        words += 260;
    // A budget large enough for the buffers.
    zarv_bench::Start_Store(4500, words, 0, {false, true}, 2000000000);
    Fill_Store(blocks * Nodes_Per_Block);
    int32_t b = 0;
    int64_t sum = 0;
    const int32_t read = Memman_Stats().Blocks_Read;
    for (auto _ : state) {
        sum += Rec_View<Var_Rec>(Node_H{b * Nodes_Per_Block})->Unique_Id;
        b = b + 1 == blocks ? 0 : b + 1;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["buffers"] = Memman_Stats().Buffers;
    state.counters["misses_per_read"] =
        static_cast<double>(Memman_Stats().Blocks_Read - read) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(buffers);
    Stop_Memman(false);
}
BENCHMARK(BM_Page_Miss)->Arg(8)->Arg(64)->Arg(512)->Arg(4096)->Complexity(benchmark::o1);

} // namespace

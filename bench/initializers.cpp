// Initialised data: sizing an open array of structs from a flat list of N values
// (the braces of the elements left out), and writing the typed constant of an array
// of N structs. Both walk the list once, so their time grows linearly with N.
#include <benchmark/benchmark.h>

#include <string>

#include "base/options.h"
#include "base/pass.h"
#include "bench_support.h"
#include "output/writer.h"
#include "pascal/typed_consts.h"
#include "platform/memory.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;

using zarv_bench::Nm;

void Start() {
    zarv_bench::Start_Symbols(4500, 32000, 2);
    output::Init_Writer();
    pascal::Init_Typed_Consts();
}

// struct { int x; int y; }.
Node_H Pair() {
    Field_Rec y;
    y.Field_Name = Nm("y");
    y.Field_Type = Known().Int_Type;
    Field_Rec x;
    x.Field_Name = Nm("x");
    x.Field_Type = Known().Int_Type;
    x.Chain = storage::New_Rec(y);
    return Mk_Struct(Nm("pair"), storage::New_Rec(x));
}

// A flat list of n integer constants.
Expr_H Flat(int n) {
    Expr_H next = storage::Nil_Node;
    for (int k = n; k > 0; --k)
        next = Mk_Init_Tree(Mk_Int_Const(k), next);
    return next;
}

void BM_Walk_Init(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Start();
    const Node_H pair = Pair();
    const Expr_H list = Flat(n);
    int32_t count = 0;
    for (auto _ : state) {
        count = Walk_Init(pair, list);
        benchmark::DoNotOptimize(count);
    }
    state.counters["elements"] = count;
    state.SetComplexityN(n);
    storage::Stop_Memman(false);
}
BENCHMARK(BM_Walk_Init)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_Typed_Const(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Start();
    const Node_H t = Mk_Array(Pair(), static_cast<uint16_t>(n / 2), Nil_Str);
    const Expr_H list = Flat(n);
    for (auto _ : state)
        pascal::Mk_In_Expr_Str(list, t, 0); // no output file: the text is dropped
    state.SetComplexityN(n);
    storage::Stop_Memman(false);
}
BENCHMARK(BM_Typed_Const)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

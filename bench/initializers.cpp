// Initialised data: sizing an open array of structs from a flat list of N values
// (the braces of the elements left out), and writing the typed constant of an array
// of N structs. Both walk the list once, so their time grows linearly with N.
#include <benchmark/benchmark.h>

#include <string>

#include "base/options.h"
#include "base/pass.h"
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

uint32_t Nm(const std::string& text) {
    return storage::Ident(storage::Intern_Text(text)).Name;
}

void Start() {
    base::Set_Defaults();
    base::Edit_Opt().Quiet_Level = 2;
    platform::Init_Memory();
    storage::Init_Memman();
    storage::Start_Memman("Zarv_Sw", 4500, 32000);
    storage::STR_INIT();
    storage::HASH_INIT();
    storage::Init_Expr_Nodes();
    output::Init_Writer();
    base::Init_Pass();
    Init_Xref();
    Init_Make();
    pascal::Init_Typed_Consts();
}

// struct { int x; int y; }.
int16_t Pair() {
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
uint32_t Flat(int n) {
    uint32_t next = storage::Nil_Node;
    for (int k = n; k > 0; --k)
        next = Mk_Init_Tree(Mk_Int_Const(k), next);
    return next;
}

void BM_Walk_Init(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Start();
    const int16_t pair = Pair();
    const uint32_t list = Flat(n);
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
    const int16_t t = Mk_Array(Pair(), static_cast<uint16_t>(n / 2), 0);
    const uint32_t list = Flat(n);
    for (auto _ : state)
        pascal::Mk_In_Expr_Str(list, t, 0); // no output file: the text is dropped
    state.SetComplexityN(n);
    storage::Stop_Memman(false);
}
BENCHMARK(BM_Typed_Const)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

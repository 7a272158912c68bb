// Ordering the typedef list before the Type section is written: N typedefs given in
// the worst order for the sweeps (each one holds the next, newest first), and the
// same list with two procedural and record types that need each other, which runs
// all the sweeps the bound allows.
#include <benchmark/benchmark.h>

#include <string>

#include "base/options.h"
#include "base/pass.h"
#include "bench_support.h"
#include "pascal/print_decl.h"
#include "pascal/print_types.h"
#include "platform/memory.h"
#include "semantic/init_make.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;

using zarv_bench::Nm;

void Name_Type(Node_H t, const std::string& name) {
    const Node_H w = Mk_Class(Qk_Typedef, t);
    const Node_H n = New_Var(Nm(name), w);
    for (Node_H h : {t, w})
        storage::Edit_Rec<storage::Type_Rec>(h, [n](storage::Type_Rec& r) { r.Tdefname = n; });
}

Node_H One_Member(const std::string& name, Node_H t) {
    storage::Field_Rec f;
    f.Field_Name = Nm(name);
    f.Field_Type = t;
    return storage::New_Rec(f);
}

void Start(int n) {
    // Quiet level 2: the warning of a cycle stays off the console.
    zarv_bench::Start_Symbols(4 * n + 2000, 32000, 2);
    pascal::Init_Print();
}

// T0 holds T1 holds ... T(n-1); T0 is made last, so it heads the list.
void Backward_Chain(int n) {
    Node_H inner = Mk_Struct(Nm("last"), One_Member("v", Known().Int_Type));
    Name_Type(inner, "T" + std::to_string(n - 1));
    for (int i = n - 2; i >= 0; --i) {
        inner = Mk_Array(inner, 2, Nil_Str);
        Name_Type(inner, "T" + std::to_string(i));
    }
}

void Cycle() {
    const Node_H rec = Mk_Struct(Nm("rec"), Nil_Handle);
    Name_Type(rec, "rec_Tag");
    storage::Var_Rec p;
    p.Name = Nm("arg");
    p.Vtype = rec;
    const Node_H proc = Mk_Ptr(Mk_Funcp(Known().Void_Type, storage::New_Rec(p)));
    Name_Type(proc, "Frec_Void");
    Mk_Struct(Nm("rec"), One_Member("handler", proc));
}

void BM_Order_Types(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool cycle = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Start(n);
        Backward_Chain(n);
        if (cycle) Cycle();
        state.ResumeTiming();
        const bool ordered = pascal::Order_Types();
        state.PauseTiming();
        if (ordered == cycle) state.SkipWithError("the list did not end as expected");
        storage::Stop_Memman(false);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Order_Types)
    ->Args({100, 0})
    ->Args({500, 0})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

// Translating long expressions: a chain of N additions (i+j+j+...) and ?: nested N
// deep with a call in each branch (the lazy form inside the lazy form). The text
// is never cut, so its length grows with N.
#include <benchmark/benchmark.h>

#include <string>

#include "base/codes.h"
#include "base/options.h"
#include "base/pass.h"
#include "bench_support.h"
#include "pascal/expr_text.h"
#include "platform/memory.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;

using zarv_bench::Nm;

Node_H Declare(const std::string& name, Node_H t) {
    return Variable_Decl(New_Var(Nm(name), t));
}

// Must run before any Declare or Known call, since names and types live in the store it sets up:
// 4500 nodes, 32000 words of buffers, quiet level 2.
void Start() {
    zarv_bench::Start_Symbols(4500, 32000, 2);
    base::Next_Pass();
    base::Next_Pass();
}

Expr_H Chain(int n, Node_H i, Node_H j) {
    Expr_H t = Varleaf(i);
    for (int k = 0; k < n; ++k)
        t = Mk_Tree(t, Varleaf(j), base::Op_Add);
    return t;
}

Expr_H Nested(int n, Node_H i, Node_H f) {
    Expr_H t = Mk_Int_Const(0);
    for (int k = 0; k < n; ++k) {
        const Expr_H call = Mk_Tree(Varleaf(f), Mk_Int_Const(k), base::Op_Call);
        const Expr_H branches =
            Mk_Tree(Mk_Tree(t, storage::Nil_Node, base::Op_Paren), call, base::Op_Branches);
        t = Mk_Tree(Varleaf(i), branches, base::Op_Cond);
    }
    return t;
}

void BM_Mk_Expr_Str(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    Start();
    const Node_H i = Declare("i", Known().Int_Type);
    const Node_H j = Declare("j", Known().Int_Type);
    const Node_H f = Declare("f", Mk_Func_Type(Known().Int_Type));
    const Expr_H tree = nested ? Nested(n, i, f) : Chain(n, i, j);
    size_t length = 0;
    for (auto _ : state) {
        std::string text;
        pascal::Expr_Type e;
        pascal::Mk_Expr_Str(tree, text, e);
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chars"] = static_cast<double>(length);
    state.SetComplexityN(n);
    storage::Stop_Memman(false);
}
BENCHMARK(BM_Mk_Expr_Str)
    ->Args({64, 0})
    ->Args({1024, 0})
    ->Args({64, 1})
    ->Args({512, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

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

int16_t Declare(const std::string& name, int16_t t) {
    return Variable_Decl(New_Var(Nm(name), t));
}

// Must run before any Declare or Known call, since names and types live in the store it sets up:
// 4500 nodes, 32000 words of buffers, quiet level 2.
void Start() {
    zarv_bench::Start_Symbols(4500, 32000, 2);
    base::Next_Pass();
    base::Next_Pass();
}

// The tree leans left, each sum becoming the left operand of the next: n = 2 gives (i+j)+j, and n
// = 0 just i.
uint32_t Chain(int n, int16_t i, int16_t j) {
    uint32_t t = Varleaf(i);
    for (int k = 0; k < n; ++k)
        t = Mk_Tree(t, Varleaf(j), base::Op_Add);
    return t;
}

// Built from the inside out: with n = 2 the inner conditional pairs 0 with f(0), and the outer one
// pairs that whole conditional with f(1).
uint32_t Nested(int n, int16_t i, int16_t f) {
    uint32_t t = Mk_Int_Const(0);
    for (int k = 0; k < n; ++k) {
        const uint32_t call = Mk_Tree(Varleaf(f), Mk_Int_Const(k), base::Op_Call);
        // The tree so far goes in parentheses on the left side, so the nesting deepens there while
        // the right side stays a single call.
        const uint32_t branches =
            Mk_Tree(Mk_Tree(t, storage::Nil_Node, base::Op_Paren), call, base::Op_Branches);
        t = Mk_Tree(Varleaf(i), branches, base::Op_Cond);
    }
    return t;
}

void BM_Mk_Expr_Str(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    Start();
    const int16_t i = Declare("i", Known().Int_Type);
    const int16_t j = Declare("j", Known().Int_Type);
    const int16_t f = Declare("f", Mk_Func_Type(Known().Int_Type));
    // Built once, outside the timed loop; every iteration translates the same tree.
    const uint32_t tree = nested ? Nested(n, i, f) : Chain(n, i, j);
    size_t length = 0;
    for (auto _ : state) {
        // A new string each time keeps one translation's text out of the next, so its growth is
        // part of the time measured.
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
// The second argument picks the shape: 0 for the chain, 1 for the nested conditionals.
BENCHMARK(BM_Mk_Expr_Str)
    ->Args({64, 0})
    ->Args({1024, 0})
    ->Args({64, 1})
    ->Args({512, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

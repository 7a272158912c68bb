/*
 * Builds the argument text of a call by recursing down the tree of comma nodes. Args translates
 * and numbers each argument, and Param_Of follows the callee's parameter chain to that number, so
 * that the text can be converted to the declared type. An argument with no declared parameter
 * keeps its text as translated.
 */
#include "pascal/call_args.h"

#include "base/codes.h"
#include "pascal/expr_text.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"

namespace pascal {
namespace {

namespace S = semantic;

// The declared parameter number pos (from 1) of callee, -1 when there is none.
int16_t Param_Of(int16_t callee, int pos) {
    if (callee == -1) return -1;
    int16_t f = S::Unclassify(storage::Get_Var(callee).Vtype);
    storage::Type_Rec r = storage::Get_Type(f);
    if (r.Class == S::Ty_Fn_Pointer) r = storage::Get_Type(S::Unclassify(r.Ptr_To()));
    if (r.Class != S::Ty_Function) return -1;
    int16_t p = r.PList();
    for (int i = 1; i < pos && p != -1; ++i)
        p = storage::Get_Var(p).Chain;
    return p;
}

void Args(int16_t callee, uint32_t n, int& pos, std::string& list) {
    uint32_t arg = n;
    // The left part goes first, so pos and list grow in source order: f(a, b, c) arrives as ((a,
    // b), c), and c finds pos at 2 and becomes argument 3.
    if (n != storage::Nil_Node && storage::Node(n).Op == base::Op_Comma) {
        Args(callee, storage::Node(n).Left, pos, list);
        arg = storage::Node(n).Right;
    }
    ++pos;
    std::string text;
    Expr_Type e;
    Mk_Expr_Str(arg, text, e);
    const int16_t p = Param_Of(callee, pos);
    if (p != -1) {
        Expr_Type target;
        Set_Type(target, storage::Get_Var(p).Vtype);
        if (target.E_Type != E_No_Type) Mk_Type_Match(text, e, target);
    }
    if (pos > 1) list += ", ";
    list += text;
}

} // namespace

std::string Mk_Param_List(int16_t callee, uint32_t args, bool io) {
    (void)io;
    std::string list;
    int pos = 0;
    Args(callee, args, pos, list);
    return list;
}

} // namespace pascal

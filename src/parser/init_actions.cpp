// Actions of the init-declarator and the initializer lists: the declarator is
// declared with its initializer, the braces build lists of initializer cells in
// source order, and in Pass III a local's initializer becomes its first statement.
#include "base/pass.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/parse.h"
#include "pascal/expr_stmt.h"
#include "pascal/typed_consts.h"
#include "productions.h"
#include "semantic/compound_literals.h"
#include "semantic/const_fold.h"
#include "semantic/declarations.h"
#include "semantic/designators.h"
#include "semantic/expr_trees.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/usage_marks.h"
#include "storage/expr_nodes.h"

namespace parser {
namespace {

void Init_Declarator_Head(Parser_State& s) {
    s.Typedef_Lookup = true;
    semantic::Init_Declare(s.Yyval.V_Type);
}

// The declarator is declared with its initializer; in Pass III a local's initializer
// becomes its first statement.
void Init_Declarator_Initialized(Parse_Value& y) {
    using R = rhs::Init_Declarator_Initialized;
    const Expr_H init = Rhs(R::Initializer).Tree_Ptr;
    // The values given are numbers.
    if (base::In_Pass(base::Pass::II)) semantic::Mark_Not_Bool_Value(init);
    // A local's compound literals get their hidden locals, filled before its
    // initializer runs; a static's initializer runs once, before the program.
    const Node_H spec = semantic::Cur_Type();
    const bool runs_here = !semantic::Has_Qualifier(semantic::Qk_Static, spec) &&
                           !semantic::Has_Qualifier(semantic::Qk_Extern, spec) &&
                           !semantic::Has_Qualifier(semantic::Qk_Typedef, spec);
    if (runs_here) semantic::Declare_Literals(init, semantic::Literal_Place::Initializer);
    const Node_H r = semantic::Finish_Declare(y.V_Type, init);
    if (base::In_Pass(base::Pass::III)) {
        pascal::Write_Literal_Fills();
        pascal::Do_Local_Init(r);
    }
}

// The list grows with the newest element on the right and is turned around at its
// closing brace.
void Initializer_First(Parse_Value& y) {
    using R = rhs::Initializer_Seq_First;
    y.Tree_Ptr = semantic::Mk_Init_Tree(storage::Nil_Node, Rhs(R::Initializer).Tree_Ptr);
}

void Initializer_Append(Parse_Value& y) {
    using R = rhs::Initializer_Seq_Append;
    y.Tree_Ptr =
        semantic::Mk_Init_Tree(Rhs(R::Initializer_Seq).Tree_Ptr, Rhs(R::Initializer).Tree_Ptr);
}

void Initializer_Braced(Parse_Value& y) {
    y.Tree_Ptr = Rhs(rhs::Initializer_Braced::Initializer_List).Tree_Ptr;
}

// A designated element (.x = 1, [3] = 7) keeps its designators, first to last, until
// the declaration places it.
void Designated(Parse_Value& y, Expr_H seq, const Parse_Value& designation,
                const Parse_Value& value) {
    y.Tree_Ptr = semantic::Mk_Init_Tree(
        seq, semantic::Mk_Designation(designation.Tree_Ptr, value.Tree_Ptr));
}

void Designated_First(Parse_Value& y) {
    using R = rhs::Initializer_Seq_Designated_First;
    Designated(y, storage::Nil_Node, Rhs(R::Designation), Rhs(R::Initializer));
}

void Designated_Append(Parse_Value& y) {
    using R = rhs::Initializer_Seq_Designated_Append;
    Designated(y, Rhs(R::Initializer_Seq).Tree_Ptr, Rhs(R::Designation), Rhs(R::Initializer));
}

void Designator_Append(Parse_Value& y) {
    using R = rhs::Designator_List_Append;
    y.Tree_Ptr = semantic::Append_Designator(Rhs(R::Designator_List).Tree_Ptr,
                                             Rhs(R::Designator).Tree_Ptr);
}

void Designator_Index(Parse_Value& y) {
    using R = rhs::Designator_Index;
    y.Tree_Ptr = semantic::Mk_Index_Designator(Rhs(R::Cond_Expr).Tree_Ptr, storage::Nil_Node);
}

void Designator_Member(Parse_Value& y) {
    using R = rhs::Designator_Member;
    y.Tree_Ptr = semantic::Mk_Member_Designator(Rhs(R::Identifier).Name(), storage::Nil_Node);
}

// The list of the initializer sequence, in source order.
void Initializer_List(Parse_Value& y, const Parse_Value& seq) {
    y.Tree_Ptr = semantic::Reverse_List(seq.Tree_Ptr);
}

} // namespace

void Init_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    Parse_Value& y = s.Yyval;
    switch (p) {
    case P_Init_Declarator_Head: Init_Declarator_Head(s); break;
    case P_Init_Declarator_Initialized: Init_Declarator_Initialized(y); break;
    case P_Initializer_Seq_First: Initializer_First(y); break;
    case P_Initializer_Seq_Append: Initializer_Append(y); break;
    case P_Initializer_Braced: Initializer_Braced(y); break;
    case P_Initializer_Seq_Designated_First: Designated_First(y); break;
    case P_Initializer_Seq_Designated_Append: Designated_Append(y); break;
    case P_Designator_List_Append: Designator_Append(y); break;
    case P_Designator_Index: Designator_Index(y); break;
    case P_Designator_Member: Designator_Member(y); break;
    case P_Initializer_List_Initializer_Seq:
        Initializer_List(y, Rhs(rhs::Initializer_List_Initializer_Seq::Initializer_Seq));
        break;
    case P_Initializer_List_Trailing_Comma:
        Initializer_List(y, Rhs(rhs::Initializer_List_Trailing_Comma::Initializer_Seq));
        break;
    default: break;
    }
}

int32_t Folded_Value(const Parse_Value& v, int32_t dflt, storage::Str_H& name) {
    const int32_t n = Const_Expr_Value(v, dflt, name);
    // A constant macro keeps its name, so the value is written as the constant.
    if (name != Nil_Str) return n;
    // 4, an enumerator, N+1, sizeof(T)*2 ...: the value C gives it.
    int32_t folded = 0;
    return semantic::Fold_Const_Tree(v.Tree_Ptr, folded) ? folded : n;
}

int32_t Folded_Value(const Parse_Value& v, int32_t dflt) {
    Str_H name;
    return Folded_Value(v, dflt, name);
}

} // namespace parser

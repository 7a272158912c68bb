#include "semantic/compound_literals.h"

#include "base/codes.h"
#include "base/pass.h"
#include "semantic/declarations.h"
#include "semantic/designators.h"
#include "semantic/expr_trees.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"

namespace semantic {
namespace {

using storage::Node;

struct Literal_State {
    std::vector<Literal_Fill> Fills; // Pass III, for the statement being translated
};
Literal_State Ls;

// Expressions nest only as deep as the parser allows; a broken tree must not
// recurse for ever.
constexpr int Max_Depth = 200;

// The hidden local of a literal of type t: "Lit" and the number its record gets.
Node_H Hidden_Local(Node_H t) {
    Push_Decl_Spec(t);
    const Node_H v = General_Declare(Mk_Numbered_Var("Lit", Lists().Next_Unique));
    Pop_Decl_Spec();
    return v;
}

// The literal n becomes a leaf of its hidden local (its list kept for the fill).
void Take_Place(Expr_H n, bool late) {
    const Node_H t = Node(n).N_Type;
    const Expr_H list = Node(n).Right;
    // Computed before the statement, values of the running program could differ
    // from those C computes after the operand that comes first.
    if (late && Has_Run_Time_Value(list)) return;
    const Node_H v = Hidden_Local(t);
    // int[]{ 1, 2, 3 }: the local's size comes from the list, as a declaration's.
    const Expr_H placed = Place_Designations(storage::Rec_View<storage::Var_Rec>(v)->Vtype, list);
    Set_Up_Init(v, v, placed);
    // As an identifier's leaf: an array stands for its address.
    Leaf_Source src;
    src.Var = v;
    const Expr_H leaf = Mk_Leaf(src, base::Op_Var_Leaf);
    const storage::Expr_Node& l = Node(leaf);
    storage::Expr_Node& d = Node(n);
    d.Op = l.Op;
    d.N_Type = l.N_Type;
    d.Left = l.Left;
    d.Right = l.Right;
    d.Side_Effect = false;
    if (base::In_Pass(base::Pass::III))
        Ls.Fills.push_back({v, storage::Rec_View<storage::Var_Rec>(v)->Vtype, placed});
}

// The walk of the tree: at statement level (the operands that Pass III writes as
// statements of their own) and whether C evaluates n after another operand, or only
// sometimes.
void Walk(Expr_H n, bool stmt_level, bool late, int depth) {
    if (n == storage::Nil_Node || depth > Max_Depth) return;
    const storage::Expr_Node nd = Node(n);
    if (Is_Leaf_Op(nd.Op) || nd.Op == base::Op_Sizeof) return;
    ++depth;
    switch (nd.Op) {
    case base::Op_Member_Designator: Walk(nd.Right, false, late, depth); return;
    case base::Op_Compound_Literal:
        Walk(nd.Right, false, late, depth);
        Take_Place(n, late);
        return;
    case base::Op_Land:
    case base::Op_Lor:
    case base::Op_Comma:
        Walk(nd.Left, stmt_level && nd.Op == base::Op_Comma, late, depth);
        Walk(nd.Right, stmt_level && nd.Op == base::Op_Comma, true, depth);
        return;
    case base::Op_Cond:
        Walk(nd.Left, false, late, depth);
        Walk(nd.Right, false, true, depth);
        return;
    case base::Op_Paren: Walk(nd.Left, stmt_level, late, depth); return;
    case base::Op_Call:
        // The commas between arguments order nothing (a comma operator in an
        // argument stands in parentheses).
        Walk(nd.Left, false, late, depth);
        for (Expr_H a = nd.Right; a != storage::Nil_Node;) {
            if (Node(a).Op != base::Op_Comma) {
                Walk(a, false, late, depth);
                break;
            }
            Walk(Node(a).Right, false, late, depth);
            a = Node(a).Left;
        }
        return;
    case base::Op_Assign: {
        // x = (T){ ... } as a statement assigns the members of x itself.
        const Expr_H value = Skip_Parens(nd.Right);
        if (stmt_level && value != storage::Nil_Node &&
            Node(value).Op == base::Op_Compound_Literal) {
            Walk(nd.Left, false, late, depth);
            Walk(Node(value).Right, false, late, depth);
            return;
        }
        break;
    }
    default: break;
    }
    Walk(nd.Left, false, late, depth);
    Walk(nd.Right, false, late, depth);
}

} // namespace

void Declare_Literals(Expr_H tree, Literal_Place place) {
    if (tree == storage::Nil_Node || Block_Level() <= 1) return;
    if (place == Literal_Place::Initializer && Node(tree).Op == base::Op_Compound_Literal) {
        // T v = (T){ ... } initializes v as the braces alone would.
        Walk(Node(tree).Right, false, false, 0);
        return;
    }
    Walk(tree, place == Literal_Place::Statement, false, 0);
}

std::vector<Literal_Fill> Take_Literal_Fills() {
    std::vector<Literal_Fill> r;
    r.swap(Ls.Fills);
    return r;
}

void Init_Compound_Literals() {
    Ls = Literal_State{};
}

} // namespace semantic

// Expression trees as the grammar actions build them, over a fixed set of C
// declarations, translated in Pass III.
//
//   int i, j; unsigned u; long l; char c; double d; float fl;
//   int *p, *q; char *s; int arr[10]; struct pt { int x, y; } v, *pp;
//   int f(int a, char b); int g(); int (*fp)(int a); int b;   (b used only as a
//   condition: Boolean)
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "expr_fixture.h"
#include "frontend/constants.h"
#include "frontend/tokens.h"
#include "pascal/conditions.h"
#include "pascal/expr_text.h"
#include "semantic/usage_marks.h"

using namespace storage::handles;

struct Xlate_Test : Expr_Model {
    Node_H I, J, U, L, C, D, Fl, P, Q, S, Arr, Pt, V, Pp, F, G, Fp, B;

    void SetUp() override {
        Expr_Model::SetUp();
        Declare_All();
        Set_Pass(base::Pass::III);
    }
    void Declare_All() {
        const semantic::Known_Types& k = K();
        I = Declare("i", k.Int_Type);
        J = Declare("j", k.Int_Type);
        U = Declare("u", k.Uint_Type);
        L = Declare("l", k.Long_Type);
        C = Declare("c", k.Char_Type);
        D = Declare("d", k.Double_Type);
        Fl = Declare("fl", k.Float_Type);
        P = Declare("p", semantic::Mk_Ptr(k.Int_Type));
        Q = Declare("q", semantic::Mk_Ptr(k.Int_Type));
        S = Declare("s", k.Char_Ptr_Type);
        Arr = Declare("arr", semantic::Mk_Array(k.Int_Type, 10, Nil_Str));
        Pt = Struct_Of("pt", {"x", "y"});
        V = Declare("v", Pt);
        Pp = Declare("pp", semantic::Mk_Ptr(Pt));
        // Declared parameters, so that calls pass their arguments.
        const Node_H two = semantic::Append_Chain(semantic::New_Var(Name("a"), k.Int_Type),
                                                   semantic::New_Var(Name("b"), k.Char_Type));
        F = Declare("f", semantic::Mk_Funcp(k.Int_Type, two));
        G = Declare("g", semantic::Mk_Func_Type(k.Int_Type));
        const Node_H one = semantic::New_Var(Name("a"), k.Int_Type);
        Fp = Declare("fp", semantic::Mk_Ptr(semantic::Mk_Funcp(k.Int_Type, one)));
        B = Declare("b", k.Int_Type);
        semantic::Could_Be_Bool(true, B);
    }

    // Leaves, as the actions make them.
    static Expr_H Id(Node_H v) {
        semantic::Leaf_Source src;
        src.Var = v;
        return semantic::Mk_Leaf(src, base::Op_Var_Leaf);
    }
    static Expr_H Num(int32_t v) { return semantic::Mk_Int_Const(v); }
    // A hexadecimal ("0X1F") or octal literal in its normal form, as Pass III keeps it.
    static Expr_H Radix(const std::string& text) {
        const bool hex = text.size() > 1 && (text[1] == 'X' || text[1] == 'x');
        const Expr_H n =
            frontend::Str_2_Num(text, hex ? frontend::Lit_Hex : frontend::Lit_Octal, false);
        storage::Node(n).Op = base::Op_Radix_Const;
        return n;
    }
    // A constant macro's name, as #define name body leaves it.
    static Expr_H Macro(const std::string& name, const std::string& body) {
        semantic::Leaf_Source src;
        src.Text = Name(name);
        src.Body = body;
        return semantic::Mk_Leaf(src, base::Op_Named_Const);
    }
    static Expr_H Chr(const std::string& quoted) {
        const Expr_H n = frontend::Str_2_Num(quoted, frontend::Lit_Char, false);
        storage::Node(n).Op = base::Op_Char_Const;
        return n;
    }
    static Expr_H Real(const std::string& text) {
        semantic::Leaf_Source src;
        src.Text = Name(text);
        return semantic::Mk_Leaf(src, base::Op_Float_Const);
    }
    static Expr_H Str(const std::string& bytes) {
        semantic::Leaf_Source src;
        src.Text = storage::Mk_Str_Ptr(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return semantic::Mk_Leaf(src, base::Op_String);
    }
    static Expr_H Type_Leaf(Node_H t) {
        semantic::Leaf_Source src;
        src.Type = t;
        return semantic::Mk_Leaf(src, base::Op_Type_Name_Tag);
    }
    static Expr_H Field(const char* name, Node_H t) {
        return semantic::Fieldleaf(Name(name), t);
    }

    // Inner nodes.
    static Expr_H T(Expr_H l, uint8_t op, Expr_H r = storage::Nil_Node) {
        return semantic::Mk_Tree(l, r, op);
    }
    static Expr_H Paren(Expr_H e) { return T(e, base::Op_Paren); }
    static Expr_H Cond(Expr_H c, Expr_H a, Expr_H b) {
        return T(c, base::Op_Cond, T(a, base::Op_Branches, b));
    }
    static Expr_H Call(Node_H fn, std::initializer_list<Expr_H> args = {}) {
        Expr_H list = storage::Nil_Node;
        for (Expr_H a : args)
            list = list == storage::Nil_Node ? a : T(list, base::Op_Comma, a);
        return T(Id(fn), base::Op_Call, list);
    }
    static Expr_H Cast(Node_H t, Expr_H e) { return T(Type_Leaf(t), base::Op_Cast, e); }

    static std::string Text(Expr_H n) {
        std::string s;
        pascal::Expr_Type e;
        pascal::Mk_Expr_Str(n, s, e);
        return s;
    }
    static pascal::Expr_Type Record(Expr_H n) {
        std::string s;
        pascal::Expr_Type e;
        pascal::Mk_Expr_Str(n, s, e);
        return e;
    }
    static std::string Bool_Text(Expr_H n) {
        std::string s;
        pascal::Expr_Type e;
        pascal::Mk_Bool_Expr_Str(n, s, e);
        return s;
    }

    // Gives the type t the Pascal name, as the generated type names of Pass I do.
    static void Name_Type(Node_H t, const char* name) { zarv_test::Name_Type(t, name); }
};

// One row of a table: the C expression, the tree the actions build for it, the text.
struct Golden {
    const char* C;
    std::function<Expr_H(Xlate_Test&)> Tree;
    const char* Pascal;
};

// Expression trees: the constructors, the leaves of every tag, the values of
// constant leaves and the typing of subscripts, dereferences, members, calls and
// arithmetic, with their messages.
#include <gtest/gtest.h>

#include "expr_fixture.h"

namespace {

using namespace semantic;
using storage::Nil_Node;

using Trees = Expr_Model;

TEST_F(Trees, AnAssignmentOfAConditionalIsPushedIntoItsBranches) {
    const Node_H x = Declare("x", K().Int_Type);
    const Expr_H c = Varleaf(Declare("c", K().Int_Type));
    const Expr_H a = Varleaf(Declare("a", K().Int_Type));
    const Expr_H b = Varleaf(Declare("b", K().Int_Type));
    const Expr_H cond = Mk_Tree(c, Mk_Tree(a, b, base::Op_Branches), base::Op_Cond);
    const Expr_H t = Mk_Tree(Varleaf(x), cond, base::Op_Assign);

    ASSERT_EQ(N(t).Op, base::Op_Cond);
    EXPECT_EQ(N(t).Left, c);
    const Expr_H br = N(t).Right;
    ASSERT_EQ(N(br).Op, base::Op_Branches);
    for (const auto& [side, value] : {std::pair{N(br).Left, a}, std::pair{N(br).Right, b}}) {
        ASSERT_EQ(N(side).Op, base::Op_Assign);
        EXPECT_EQ(N(N(side).Left).Leaf_Var(), x);
        EXPECT_EQ(N(side).Right, value);
        EXPECT_TRUE(N(side).Side_Effect);
    }
    EXPECT_TRUE(N(t).Side_Effect);
    // A compound assignment of a conditional stays one node.
    EXPECT_EQ(N(Mk_Tree(Varleaf(x), cond, base::Op_Plus_Asg)).Op, base::Op_Plus_Asg);
}

TEST_F(Trees, SideEffectsComeFromTheOperationAndTheOperandsButNotFromAMember) {
    const Node_H i = Declare("i", K().Int_Type);
    struct Case {
        uint8_t Op;
        bool Side_Effect;
    };
    const Case cases[] = {
        {base::Op_Add, false},     {base::Op_Assign, true},     {base::Cls_Caret_Asg, true},
        {base::Op_Plus_Asg, true}, {base::Op_Call, true},       {base::Op_Post_Inc, true},
        {base::Op_Pre_Dec, true},  {base::Op_Subscript, false}, {base::Op_Comma, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(N(Mk_Tree(Varleaf(i), Varleaf(i), c.Op)).Side_Effect, c.Side_Effect) << int(c.Op);

    // Both operands carry theirs up; a node's type is its left operand's, unwrapped.
    const Expr_H call = Mk_Tree(Varleaf(i), Nil_Node, base::Op_Call);
    EXPECT_TRUE(N(Mk_Tree(Varleaf(i), call, base::Op_Add)).Side_Effect);
    EXPECT_TRUE(N(Mk_Tree(call, Varleaf(i), base::Op_Add)).Side_Effect);
    const Node_H ci = Declare("ci", Mk_Class(Qk_Const, K().Int_Type));
    EXPECT_EQ(N(Mk_Tree(Varleaf(ci), Nil_Node, base::Op_Neg)).N_Type, K().Int_Type);

    // f().x is marked through the call; s.x never through the field leaf.
    const Node_H s = Struct_Of("s", {"x"});
    Expr_H field = Fieldleaf(Name("x"), s);
    N(field).Side_Effect = true;
    EXPECT_FALSE(N(Mk_Tree(Varleaf(Declare("v", s)), field, base::Op_Dot)).Side_Effect);
    EXPECT_TRUE(N(Mk_Tree(call, field, base::Op_Dot)).Side_Effect);
}

TEST_F(Trees, IdentifierLeaves) {
    // An enumeration constant becomes a literal long number.
    const Node_H red = Declare("red", Mk_Econst(7));
    Leaf_Source src;
    src.Var = red;
    Expr_H n = Mk_Leaf(src, base::Op_Var_Leaf);
    EXPECT_EQ(N(n).Op, base::Op_Int_Const);
    EXPECT_EQ(N(n).Const_Size(), base::Const_Long);
    EXPECT_EQ(Const_Value(n, -1), 7);
    EXPECT_EQ(N(n).N_Type, K().Long_Type);

    // An array name stands for its address.
    src.Var = Declare("arr", Mk_Array(K().Char_Type, 10, Nil_Str));
    n = Mk_Leaf(src, base::Op_Var_Leaf);
    ASSERT_EQ(N(n).Op, base::Op_Addr);
    EXPECT_EQ(N(N(n).Left).Op, base::Op_Var_Leaf);
    EXPECT_EQ(N(N(n).Left).Leaf_Var(), src.Var);

    src.Var = Declare("i", K().Long_Type);
    n = Mk_Leaf(src, base::Op_Var_Leaf);
    EXPECT_EQ(N(n).Op, base::Op_Var_Leaf);
    EXPECT_EQ(N(n).N_Type, K().Long_Type);
}

TEST_F(Trees, TypeNameLeavesByClass) {
    const Node_H td = Declare("my_t", Mk_Class(Qk_Typedef, K().Long_Type));
    const Node_H named = Struct_Of("named", {"a"});
    storage::Edit_Rec<storage::Type_Rec>(named, [td](storage::Type_Rec& r) { r.Tdefname = td; });
    struct Case {
        const char* What;
        Node_H Type;
        uint8_t Op;
        Node_H N_Type; // -2: a variable leaf of the typedef
    };
    const Case cases[] = {
        {"no type", Nil_Handle, base::Op_Int_Type_Name, K().Int_Type},
        {"int", K().Int_Type, base::Op_Int_Type_Name, K().Int_Type},
        {"const long", Mk_Class(Qk_Const, K().Long_Type), base::Op_Int_Type_Name, K().Long_Type},
        {"double", K().Double_Type, base::Op_Float_Type_Name, K().Double_Type},
        {"char", K().Char_Type, base::Op_Char_Type_Name, K().Char_Type},
        {"pointer keeps its target", Mk_Ptr(K().Int_Type), base::Op_Ptr_Type_Name,
         Mk_Ptr(K().Int_Type)},
        {"const pointer is the pointer", Mk_Class(Qk_Const, Mk_Ptr(K().Char_Type)),
         base::Op_Ptr_Type_Name, Mk_Ptr(K().Char_Type)},
        {"void pointer", Mk_Ptr(K().Void_Type), base::Op_Ptr_Type_Name, K().Void_Ptr_Type},
        {"function pointer", K().Fn_Ptr_Type, base::Op_Ptr_Type_Name, K().Void_Ptr_Type},
        {"function", Mk_Func_Type(K().Int_Type), base::Op_Ptr_Type_Name, K().Fn_Ptr_Type},
        {"void", K().Void_Type, base::Op_Void_Type_Name, K().Void_Type},
        {"named struct", named, base::Op_Var_Leaf, Node_H{-2}},
        {"const named struct", Mk_Class(Qk_Const, named), base::Op_Var_Leaf, Node_H{-2}},
    };
    for (const Case& c : cases) {
        Leaf_Source src;
        src.Type = c.Type;
        const Expr_H n = Mk_Leaf(src, base::Op_Type_Name_Tag);
        ASSERT_NE(n, Nil_Node) << c.What;
        EXPECT_EQ(N(n).Op, c.Op) << c.What;
        if (c.N_Type == Node_H{-2})
            EXPECT_EQ(N(n).Leaf_Var(), td) << c.What;
        else
            EXPECT_EQ(N(n).N_Type, c.N_Type) << c.What;
    }
    EXPECT_EQ(Console(), "");
}

TEST_F(Trees, LiteralLeaves) {
    Leaf_Source src;
    src.Text = Name("1.5");
    Expr_H n = Mk_Leaf(src, base::Op_Float_Const);
    EXPECT_EQ(N(n).Op, base::Op_Float_Const);
    EXPECT_EQ(N(n).Leaf_Str(), src.Text);
    EXPECT_EQ(N(n).N_Type, K().Double_Type);

    n = Mk_Leaf(src, base::Op_String);
    EXPECT_EQ(N(n).Op, base::Op_String);
    EXPECT_EQ(N(n).Leaf_Str(), src.Text);
    EXPECT_EQ(N(n).N_Type, K().Char_Ptr_Type);
}

TEST_F(Trees, NamedConstantsTakeTheRadixOfTheMacroBodyAndKeepTheName) {
    struct Case {
        const char* Body;
        int32_t Value;
    };
    const Case cases[] = {{"0x1F", 31}, {"0X10", 16}, {"017", 15}, {"0", 0}, {"12", 12}, {"", 0}};
    for (const Case& c : cases) {
        Leaf_Source src;
        src.Text = Name("LIMIT");
        src.Body = c.Body;
        const Expr_H n = Mk_Leaf(src, base::Op_Named_Const);
        EXPECT_EQ(N(n).Op, base::Op_Named_Const) << c.Body;
        EXPECT_EQ(N(n).Leaf_Str(), src.Text) << c.Body;
        Str_H name;
        EXPECT_EQ(Get_Val(N(n).N_Type, -1, name), c.Value) << c.Body;
        EXPECT_EQ(name, src.Text) << c.Body;
    }
}

TEST_F(Trees, AnUnnamedAggregateTypeNameOrAnUnknownTagIsAnInternalError) {
    struct Case {
        uint8_t Tag;
        Node_H Type;
        const char* Message;
    };
    const Case cases[] = {
        {base::Op_Type_Name_Tag, Struct_Of("anon", {"a"}),
         "ERROR(in internal logic - Please report to the Zarv maintainers) Mk_Leaf/Type"},
        {base::Op_Field_Leaf, Nil_Handle,
         "ERROR(in internal logic - Please report to the Zarv maintainers) Mk_Leaf/Tag"},
    };
    for (const Case& c : cases) {
        Leaf_Source src;
        src.Type = c.Type;
        try {
            Mk_Leaf(src, c.Tag);
            ADD_FAILURE() << c.Message << " did not end the run";
        } catch (const base::Run_End& e) {
            EXPECT_EQ(e.Code, base::Exit_Failed);
        }
        EXPECT_NE(Console().find(c.Message), std::string::npos) << c.Message;
    }
}

TEST_F(Trees, IntegerConstantsFollowTheIntSize) {
    for (uint8_t size : {2, 4}) {
        base::Edit_Opt().Int_Size = size;
        Restart();
        const Expr_H i = Mk_Int_Const(-3);
        EXPECT_EQ(N(i).Const_Size(), size == 2 ? base::Const_Int : base::Const_Long);
        EXPECT_EQ(N(i).N_Type, K().Int_Type);
        EXPECT_EQ(Const_Value(i, 0), -3);
        const Expr_H l = Mk_Long_Const(70000);
        EXPECT_EQ(N(l).Const_Size(), base::Const_Long);
        EXPECT_EQ(Const_Value(l, 0), 70000);
    }
}

TEST_F(Trees, ConstValueLooksThroughCastsAndOnlyReadsDecimalAndRadixConstants) {
    EXPECT_EQ(Const_Value(Nil_Node, 9), 9);
    const Expr_H c = Mk_Int_Const(5);
    EXPECT_EQ(
        Const_Value(Mk_Tree(Mk_Tree(Nil_Node, Nil_Node, base::Op_Int_Type_Name), c, base::Op_Cast),
                    9),
        5);
    N(c).Op = base::Op_Radix_Const;
    EXPECT_EQ(Const_Value(c, 9), 5);
    N(c).Op = base::Op_Char_Const;
    EXPECT_EQ(Const_Value(c, 9), 9);
    EXPECT_EQ(Const_Value(Mk_Tree(Mk_Int_Const(1), Mk_Int_Const(2), base::Op_Add), 9), 9);
    const Expr_H u = Mk_Int_Const(0);
    N(u).Set_Const(base::Const_Uint, 0xFFFF);
    EXPECT_EQ(Const_Value(u, 9), 65535);
    N(u).Set_Const(base::Const_Int, 0xFFFF);
    EXPECT_EQ(Const_Value(u, 9), -1);
    N(u).Left = Expr_H{7}; // no size code
    EXPECT_EQ(Const_Value(u, 9), 9);
}

TEST_F(Trees, GetValReadsOnlyIntegerConstantTypes) {
    Str_H name{77};
    EXPECT_EQ(Get_Val(Mk_Iconst(12, Name("N")), 0, name), 12);
    EXPECT_EQ(name, Name("N"));
    EXPECT_EQ(Get_Val(Nil_Handle, 4, name), 4);
    EXPECT_EQ(name, Nil_Str);
    EXPECT_EQ(Get_Val(K().Int_Type, 4, name), 4);
    // No wrapper is looked through.
    EXPECT_EQ(Get_Val(Mk_Class(Qk_Const, Mk_Iconst(3, Nil_Str)), 4), 4);
}

TEST_F(Trees, ReverseListGivesSourceOrderThroughRight) {
    const Expr_H e1 = Mk_Int_Const(1), e2 = Mk_Int_Const(2), e3 = Mk_Int_Const(3);
    Expr_H list = Mk_Init_Tree(Nil_Node, e1);
    list = Mk_Init_Tree(list, e2);
    list = Mk_Init_Tree(list, e3);
    EXPECT_EQ(N(list).Op, base::Op_Init_Cell);
    Expr_H n = Reverse_List(list);
    for (Expr_H e : {e1, e2, e3}) {
        ASSERT_NE(n, Nil_Node);
        EXPECT_EQ(N(n).Left, e);
        n = N(n).Right;
    }
    EXPECT_EQ(n, Nil_Node);
    EXPECT_EQ(Reverse_List(Nil_Node), Nil_Node);
}

TEST_F(Trees, SubscriptsAndDereferences) {
    const Node_H pi = Mk_Ptr(K().Int_Type);
    const Node_H ac = Mk_Array(K().Char_Type, 4, Nil_Str);
    const Node_H fn = Mk_Func_Type(K().Long_Type);
    struct Case {
        const char* What;
        bool Index; // else a dereference
        Node_H Type;
        Node_H Result;
        const char* Warning;
    };
    const Case cases[] = {
        {"pointer[i]", true, pi, K().Int_Type, nullptr},
        {"array[i]", true, ac, K().Char_Type, nullptr},
        {"const pointer[i]", true, Mk_Class(Qk_Const, pi), K().Int_Type, nullptr},
        {"int[i]", true, K().Int_Type, Nil_Handle, "WARNING Non-address indexed"},
        {"null[i]", true, Nil_Handle, Nil_Handle, "WARNING Null type used in array reference"},
        {"*pointer", false, pi, K().Int_Type, nullptr},
        {"*array", false, ac, K().Char_Type, nullptr},
        {"*function pointer", false, Mk_Ptr(fn), fn, nullptr},
        {"*int", false, K().Int_Type, K().Int_Type, "WARNING Non-address dereferenced"},
        {"*null", false, Nil_Handle, Nil_Handle, "WARNING Null type used in pointer dereference"},
    };
    for (const Case& c : cases) {
        Node_H t = c.Type;
        if (c.Index)
            Index_Exp(t);
        else
            Deref(t);
        EXPECT_EQ(t, c.Result) << c.What;
        const std::string out = Console();
        if (c.Warning)
            EXPECT_EQ(Count(out, c.Warning), 1) << c.What << out;
        else
            EXPECT_EQ(out, "") << c.What;
    }
}

TEST_F(Trees, AnUnknownMemberIsWarnedOnceAndThenAdded) {
    const Node_H s = Struct_Of("pt", {"x", "y"});
    EXPECT_EQ(Dot_Exp(s, Name("y")), K().Int_Type);
    EXPECT_EQ(Console(), "");

    const Node_H z1 = Dot_Exp(s, Name("z"));
    EXPECT_EQ(Count(Console(), "WARNING Field name not found in given struct/union"), 1);
    const Node_H z2 = Dot_Exp(Mk_Class(Qk_Const, s), Name("z"));
    EXPECT_EQ(z1, z2);
    const Expr_H leaf = Fieldleaf(Name("z"), s);
    EXPECT_EQ(Console(), "");
    EXPECT_EQ(storage::Rec_View<storage::Field_Rec>(N(leaf).Leaf_Field())->Field_Name, Name("z"));
    EXPECT_EQ(N(leaf).N_Type, z1);
    // The member went on the front of the struct's list.
    EXPECT_EQ(
        storage::Rec_View<storage::Field_Rec>(storage::Rec_View<storage::Type_Rec>(s)->Fields())
            ->Field_Name,
        Name("z"));
}

TEST_F(Trees, MemberAccessOnNoStructWarnsAndHasNoType) {
    struct Case {
        Node_H Type;
        const char* Warning;
    };
    const Case cases[] = {{Nil_Handle, "WARNING Null type used in dot expression"},
                          {K().Int_Type, "WARNING Non-struct . identifier"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Dot_Exp(c.Type, Name("x")), Nil_Handle);
        EXPECT_EQ(Count(Console(), c.Warning), 1) << c.Warning;
        // The leaf of a member of no struct is a substitute of its own.
        const Expr_H leaf = Fieldleaf(Name("x"), c.Type);
        EXPECT_NE(N(leaf).Leaf_Field(), Nil_Handle);
        EXPECT_EQ(Console(), "");
    }
    const Node_H u = Mk_Union(Name("u"), Nil_Handle);
    EXPECT_EQ(Dot_Exp(u, Name("m")), Dot_Exp(u, Name("m")));
    EXPECT_EQ(Count(Console(), "WARNING Field name not found in given struct/union"), 1);
}

TEST_F(Trees, CallTypes) {
    const Node_H fn = Mk_Func_Type(K().Long_Type);
    struct Case {
        const char* What;
        Node_H Type;
        Node_H Result;
        const char* Warning;
    };
    const Case cases[] = {
        {"function", fn, K().Long_Type, nullptr},
        {"function pointer", Mk_Ptr(fn), K().Long_Type, nullptr},
        {"int", K().Int_Type, Nil_Handle, "WARNING Non-function applied"},
        {"null", Nil_Handle, Nil_Handle, "WARNING Null type used in function call"},
    };
    for (const Case& c : cases) {
        Node_H t = c.Type;
        Call_Type(t, Nil_Handle);
        EXPECT_EQ(t, c.Result) << c.What;
        const std::string out = Console();
        if (c.Warning)
            EXPECT_EQ(Count(out, c.Warning), 1) << c.What;
        else
            EXPECT_EQ(out, "") << c.What;
    }
}

TEST_F(Trees, CallsThroughAFunctionPointerAreRecordedInPassThreeOnly) {
    const Node_H fp = Declare("fp", Mk_Ptr(Mk_Func_Type(K().Int_Type)));
    for (base::Pass pass : {base::Pass::I, base::Pass::II, base::Pass::III}) {
        Set_Pass(pass);
        Node_H t = storage::Rec_View<storage::Var_Rec>(fp)->Vtype;
        Call_Type(t, fp);
        EXPECT_EQ(t, K().Int_Type);
    }
    const Node_H x = Mk_Xref(Xpfcall, fp);
    const Node_H lines = storage::Rec_View<storage::Xpf_Rec>(x)->Line_List;
    ASSERT_NE(lines, Nil_Handle);
    const storage::Rec_View<storage::Line_Rec> r(lines);
    EXPECT_EQ(r->Entries[1].Line_No, 0) << "one call recorded";
}

TEST_F(Trees, ArithTypes) {
    const Node_H us = K().Uint_Type;
    const Node_H pi = Mk_Ptr(K().Int_Type);
    struct Case {
        const char* What;
        Node_H A, B, Result;
    };
    const Case cases[] = {
        {"char, int", K().Char_Type, K().Int_Type, Nil_Handle},
        {"int, int", K().Int_Type, K().Int_Type, K().Int_Type},
        {"int, long", K().Int_Type, K().Long_Type, K().Long_Type},
        {"unsigned, int", us, K().Int_Type, us},
        {"unsigned, long", us, K().Long_Type, K().Ulong_Type},
        {"long, unsigned long", K().Long_Type, K().Ulong_Type, K().Ulong_Type},
        {"int, double", K().Int_Type, K().Double_Type, K().Double_Type},
        {"float, float", K().Float_Type, K().Float_Type, K().Float_Type},
        {"pointer, int", pi, K().Int_Type, pi},
        {"int, pointer", K().Int_Type, pi, Nil_Handle},
        {"static int, long", Mk_Class(Qk_Static, K().Int_Type), K().Long_Type, K().Long_Type},
        {"const int, long", Mk_Class(Qk_Const, K().Int_Type), K().Long_Type, Nil_Handle},
        {"no type", Nil_Handle, K().Int_Type, Nil_Handle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Arith_Type(c.A, c.B), c.Result) << c.What;
}

} // namespace

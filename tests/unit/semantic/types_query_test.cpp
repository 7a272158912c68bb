// Type queries: looking through wrappers, promotion, compatibility (which never
// changes a type), completing implicit-int wrappers, and the list comparisons.
#include <gtest/gtest.h>

#include "types_fixture.h"

namespace {

using namespace semantic;

using Type_Query = Type_Model;

TEST_F(Type_Query, WrappersAreLookedThrough) {
    Start();
    const Known_Types& k = K();
    const Node_H nil_const = Mk_Class(Qk_Const, Nil_Handle);
    const Node_H static_nil = Mk_Class(Qk_Static, Nil_Handle);
    const Node_H cv_double = Mk_Class(Qk_Const, Mk_Class(Qk_Volatile, k.Double_Type));
    const Node_H econst = Mk_Econst(1);
    struct Case {
        const char* What;
        Node_H Type;
        uint8_t Class;
        Node_H Unclassified;
        bool Void;
    };
    const Case cases[] = {
        {"nil", Nil_Handle, Ty_Integer, k.Int_Type, true},
        {"int", k.Int_Type, Ty_Integer, k.Int_Type, false},
        {"const of nil", nil_const, Ty_Integer, k.Int_Type, true},
        {"static of nil", static_nil, Ty_Integer, k.Int_Type, true},
        {"const volatile double", cv_double, Ty_Floating, k.Double_Type, false},
        {"void", k.Void_Type, Ty_Void, k.Void_Type, true},
        {"const void", Mk_Class(Qk_Const, k.Void_Type), Ty_Void, k.Void_Type, true},
        {"pointer to void", Mk_Ptr(k.Void_Type), Ty_Pointer, Mk_Ptr(k.Void_Type), false},
        {"integer constant", Mk_Iconst(3, Nil_Str), Ty_Int_Const, k.Int_Type, false},
        {"enumeration constant", econst, Ty_Enum_Const, econst, false},
        {"pointer to function", k.Fn_Ptr_Type, Ty_Fn_Pointer, k.Fn_Ptr_Type, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type_Class(c.Type), c.Class) << c.What;
        EXPECT_EQ(Unclassify(c.Type), c.Unclassified) << c.What;
        EXPECT_EQ(Is_Void(c.Type), c.Void) << c.What;
    }
}

TEST_F(Type_Query, HasQualifierStopsAtAWrapperOfNil) {
    Start();
    const Node_H i = K().Int_Type;
    const Node_H sc = Mk_Class(Qk_Static, Mk_Class(Qk_Const, i));
    struct Case {
        const char* What;
        uint8_t Kind;
        Node_H Type;
        bool Has;
    };
    const Case cases[] = {
        {"static const int: static", Qk_Static, sc, true},
        {"static const int: const", Qk_Const, sc, true},
        {"static const int: volatile", Qk_Volatile, sc, false},
        {"static of nil", Qk_Static, Mk_Class(Qk_Static, Nil_Handle), false},
        {"extern static of nil: static", Qk_Static,
         Mk_Class(Qk_Extern, Mk_Class(Qk_Static, Nil_Handle)), false},
        {"int", Qk_Static, i, false},
        {"nil", Qk_Static, Nil_Handle, false},
        {"pointer to const int", Qk_Const, Mk_Ptr(Mk_Class(Qk_Const, i)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has_Qualifier(c.Kind, c.Type), c.Has) << c.What;
}

TEST_F(Type_Query, PromotionUnderBothIntSizes) {
    for (uint8_t int_size : {2, 4}) {
        SCOPED_TRACE(int(int_size));
        Restart(int_size);
        const Known_Types& k = K();
        const Node_H s = Mk_Struct(Str("s"), Nil_Handle);
        const Node_H f = Mk_Func_Type(k.Int_Type);
        struct Case {
            const char* What;
            Node_H Type, Promoted;
        };
        const Case cases[] = {
            {"nil", Nil_Handle, k.Int_Type},
            {"char", k.Char_Type, k.Int_Type},
            {"unsigned char", Base_Type(Ty_Char, 1, false), k.Uint_Type},
            {"short", k.Short_Type, k.Int_Type},
            {"unsigned short", k.Ushort_Type, k.Uint_Type},
            {"const short", Mk_Class(Qk_Const, k.Short_Type), k.Int_Type},
            {"long", k.Long_Type, k.Long_Type},
            {"unsigned long", k.Ulong_Type, k.Ulong_Type},
            {"float", k.Float_Type, k.Double_Type},
            {"long double", k.Ldouble_Type, k.Double_Type},
            {"array of ten int", Mk_Array(k.Int_Type, 10, Nil_Str), Mk_Ptr(k.Int_Type)},
            {"function", f, Mk_Ptr(f)},
            {"enumeration constant", Mk_Econst(2), k.Int_Type},
            {"integer constant", Mk_Iconst(2, Nil_Str), k.Int_Type},
            {"struct", s, s},
            {"static struct", Mk_Class(Qk_Static, s), s},
        };
        for (const Case& c : cases)
            EXPECT_EQ(Promote_Type(c.Type), c.Promoted) << c.What;
        EXPECT_EQ(T(Promote_Type(f)).Class, Ty_Fn_Pointer);
    }
}

TEST_F(Type_Query, CheckTypeComparesStructurally) {
    Start();
    const Known_Types& k = K();
    const Node_H i = k.Int_Type;
    const Node_H pi = Mk_Ptr(i), pc = Mk_Ptr(k.Char_Type);
    const Node_H f = Mk_Func_Type(i);
    const Node_H s1 = Mk_Struct(Str("a"), Nil_Handle), s2 = Mk_Struct(Str("b"), Nil_Handle);
    struct Case {
        const char* What;
        Node_H Lhs, Rhs;
        bool Ok;
    };
    const Case cases[] = {
        {"nil with a pointer", Nil_Handle, pi, true},
        {"a struct with nil", s1, Nil_Handle, true},
        {"int is no pointer", i, k.Void_Ptr_Type, false},
        {"int pointer is a pointer", pi, k.Void_Ptr_Type, true},
        {"any pointer is an int pointer", k.Void_Ptr_Type, pi, true},
        {"int pointer and char pointer", pi, pc, false},
        {"int pointer and short pointer", pi, Mk_Ptr(k.Short_Type), true}, // 2-byte int
        {"array is an array", Mk_Array(i, 10, Nil_Str), k.Any_Array_Type, true},
        {"pointer is no array", pi, k.Any_Array_Type, false},
        {"function is a function", f, k.Any_Fn_Type, true},
        {"functions of other returns", f, Mk_Func_Type(k.Double_Type), false},
        {"pointer to function", Mk_Ptr(f), k.Fn_Ptr_Type, true},
        {"pointer to function is no pointer", Mk_Ptr(f), k.Void_Ptr_Type, false},
        {"const int with int", Mk_Class(Qk_Const, i), i, true},
        {"int with const int", i, Mk_Class(Qk_Const, i), true},
        {"int with const char", i, Mk_Class(Qk_Const, k.Char_Type), false},
        {"static and const wrappers", Mk_Class(Qk_Static, pi), Mk_Class(Qk_Const, pc), false},
        {"struct with union", s1, Mk_Union(Str("a"), Nil_Handle), false},
        {"two structs", s1, s2, true},
        {"char with int", k.Char_Type, i, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Type(c.Lhs, c.Rhs), c.Ok) << c.What;
}

TEST_F(Type_Query, ProbesLeaveWrappersOfNilAsTheyAre) {
    Start();
    const Known_Types& k = K();
    const Node_H reg = Mk_Class(Qk_Register, Nil_Handle); // register i;
    const Node_H cst = Mk_Class(Qk_Const, Nil_Handle);    // const c;
    const struct {
        Node_H Lhs, Rhs;
    } probes[] = {{reg, k.Fn_Ptr_Type},
                  {reg, k.Void_Ptr_Type},
                  {k.Any_Array_Type, reg},
                  {cst, k.Int_Type},
                  {k.Char_Ptr_Type, cst}};
    for (const auto& p : probes) {
        EXPECT_TRUE(Check_Type(p.Lhs, p.Rhs));
        EXPECT_EQ(T(reg).Q_Type(), Nil_Handle);
        EXPECT_EQ(T(cst).Q_Type(), Nil_Handle);
    }

    // Completed by its declaration, the register variable is an int.
    EXPECT_EQ(Complete_Nil_Wrapper(reg), reg);
    EXPECT_EQ(T(reg).Q_Type(), k.Int_Type);
    EXPECT_FALSE(Check_Type(reg, k.Fn_Ptr_Type));
    EXPECT_FALSE(Check_Type(k.Void_Ptr_Type, reg));
    EXPECT_FALSE(Check_Type(reg, k.Any_Array_Type));
    EXPECT_TRUE(Check_Type(reg, k.Int_Type));
    EXPECT_TRUE(Has_Qualifier(Qk_Register, reg));
    EXPECT_FALSE(Is_Void(reg));
}

TEST_F(Type_Query, CompletingReachesTheInnermostWrapperOnly) {
    Start();
    const Known_Types& k = K();
    const Node_H inner = Mk_Class(Qk_Const, Nil_Handle);
    const Node_H outer = Mk_Class(Qk_Static, inner); // static const n;
    EXPECT_EQ(Complete_Nil_Wrapper(outer), outer);
    EXPECT_EQ(T(outer).Q_Type(), inner);
    EXPECT_EQ(T(inner).Q_Type(), k.Int_Type);
    // Anything that does not end in nil is left alone.
    const Node_H sc = Mk_Class(Qk_Static, k.Char_Type);
    for (Node_H t : {sc, Node_H(k.Int_Type), Node_H(k.Void_Ptr_Type), Node_H(Nil_Handle)})
        EXPECT_EQ(Complete_Nil_Wrapper(t), t);
    EXPECT_EQ(T(sc).Q_Type(), k.Char_Type);
    EXPECT_EQ(T(k.Void_Ptr_Type).Ptr_To(), Nil_Handle);
}

TEST_F(Type_Query, FindNamedTypeLooksForACompatibleNamedNodeOfTheSameClass) {
    Start();
    const Known_Types& k = K();
    const Node_H pi = Mk_Ptr(k.Int_Type);
    EXPECT_EQ(Find_Named_Type(pi), Nil_Handle);
    EXPECT_EQ(Find_Named_Type(Nil_Handle), Nil_Handle);
    const Node_H name = Var(Str("P_SInteger"), Nil_Handle);
    storage::Edit_Rec<Type_Rec>(pi, [name](Type_Rec& t) { t.Tdefname = name; });
    EXPECT_EQ(Find_Named_Type(pi), pi);
    EXPECT_EQ(Find_Named_Type(Mk_Ptr(k.Short_Type)), pi); // the same node with 2-byte int
    EXPECT_EQ(Find_Named_Type(Mk_Ptr(k.Double_Type)), Nil_Handle);
    // The class of the node itself: a wrapper is not looked through.
    EXPECT_EQ(Find_Named_Type(Mk_Class(Qk_Const, pi)), Nil_Handle);
}

TEST_F(Type_Query, ParameterAndMemberListsCompareRecordByRecord) {
    Start();
    const Str_H x = Str("x"), y = Str("y");
    const Node_H i = K().Int_Type, c = K().Char_Type;
    const Node_H p = Var(x, i, Var(y, c));
    struct Case {
        const char* What;
        Node_H A, B;
        bool Same;
    };
    const Case params[] = {
        {"both unknown", Nil_Handle, Nil_Handle, true},
        {"one unknown", p, Nil_Handle, false},
        {"the same list", p, p, true},
        {"equal records", p, Var(x, i, Var(y, c)), true},
        {"other second name", p, Var(x, i, Var(x, c)), false},
        {"other second type", p, Var(x, i, Var(y, i)), false},
        {"shorter", p, Var(x, i), false},
        {"longer", p, Var(x, i, Var(y, c, Var(y, c))), false},
    };
    for (const Case& k : params)
        EXPECT_EQ(Same_Params(k.A, k.B), k.Same) << k.What;

    const Node_H f = Members({{x, i}, {y, c, 4}});
    const Case fields[] = {
        {"both unknown", Nil_Handle, Nil_Handle, true},
        {"one unknown", Nil_Handle, f, false},
        {"equal records", f, Members({{x, i}, {y, c, 4}}), true},
        {"other width", f, Members({{x, i}, {y, c, 5}}), false},
        {"ordinary member", f, Members({{x, i}, {y, c}}), false},
        {"other name", f, Members({{y, i}, {y, c, 4}}), false},
        {"shorter", f, Members({{x, i}}), false},
    };
    for (const Case& k : fields)
        EXPECT_EQ(Same_Fields(k.A, k.B), k.Same) << k.What;
}

} // namespace

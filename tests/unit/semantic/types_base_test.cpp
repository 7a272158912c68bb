// Start-up of the type model: the base-type nodes and table, plain int by the int
// size, and the well-known types.
#include <gtest/gtest.h>

#include "types_fixture.h"

namespace {

using namespace semantic;

using Types = Type_Model;

TEST_F(Types, BaseNodesForEveryClassSizeAndSign) {
    Start();
    for (uint8_t cls = Ty_Char; cls <= Ty_Floating; ++cls) {
        for (uint8_t size = 0; size <= 2; ++size) {
            for (bool sign : {false, true}) {
                if (cls == Ty_Integer && size == 1) continue;
                Node_H h = Base_Type(cls, size, sign);
                Type_Rec t = T(h);
                EXPECT_EQ(t.Class, cls);
                EXPECT_EQ(t.Size_Code(), size);
                EXPECT_EQ(t.Signed(), sign);
                EXPECT_EQ(t.Needs_Name, 1);
                EXPECT_EQ(t.Tdefname, Nil_Handle);
            }
        }
    }
    // Six base nodes per class; the integer nodes of size code 1 stay on the list
    // although the table no longer names them.
    EXPECT_EQ(List_Length(Ty_Char), 6);
    EXPECT_EQ(List_Length(Ty_Floating), 6);
    EXPECT_EQ(List_Length(Ty_Integer), 6);
    int size_one = 0;
    for (Node_H h = Class_Head(Ty_Integer); h != Nil_Handle; h = T(h).Chain)
        if (T(h).Size_Code() == 1) ++size_one;
    EXPECT_EQ(size_one, 2);
    // The class list holds the newest node first: floating, signed, long double.
    EXPECT_EQ(Class_Head(Ty_Floating), Base_Type(Ty_Floating, 2, true));
    EXPECT_EQ(Base_Type(Ty_Pointer, 0, true), Nil_Handle);
    EXPECT_EQ(Base_Type(Ty_Char, 3, true), Nil_Handle);
    EXPECT_EQ(Base_Type(Ty_Integer, 5, true), Nil_Handle);
    EXPECT_EQ(zarv_test::Take_Console(), "");
}

// long long and _Bool are integer nodes of their own, made on first use (a program
// without them keeps the nodes it always had); _Bool has no signed form.
TEST_F(Types, LongLongAndBoolAreMadeOnFirstUse) {
    Start();
    const int before = List_Length(Ty_Integer);
    const Node_H ll = Long_Long_Type(true);
    EXPECT_EQ(List_Length(Ty_Integer), before + 1);
    EXPECT_EQ(Long_Long_Type(true), ll);
    EXPECT_NE(Long_Long_Type(false), ll);
    EXPECT_EQ(T(ll).Size_Code(), Size_Long_Long);
    EXPECT_TRUE(T(ll).Signed());
    EXPECT_EQ(Base_Type(Ty_Integer, Size_Bool, true), Bool_Type());
    EXPECT_FALSE(T(Bool_Type()).Signed());
    EXPECT_TRUE(Is_Long_Long(Mk_Class(Qk_Const, ll)));
    EXPECT_TRUE(Is_Bool(Bool_Type()));
    EXPECT_FALSE(Is_Bool(K().Uint_Type));
    // unsigned long long, long long int; _Bool takes no other specifier.
    EXPECT_EQ(Merge_Specs(K().Uint_Type, ll), Long_Long_Type(false));
    EXPECT_EQ(Merge_Specs(ll, K().Int_Type), ll);
    EXPECT_EQ(Merge_Specs(K().Uint_Type, Bool_Type()), Nil_Handle);
    EXPECT_EQ(Promote_Type(Bool_Type()), K().Int_Type);
}

TEST_F(Types, PlainIntIsShortWithTwoByteIntAndLongWithFour) {
    for (uint8_t int_size : {2, 4}) {
        SCOPED_TRACE(int(int_size));
        Restart(int_size);
        const bool two = int_size == 2;
        // Plain int is no node of its own but the same handle as short or long, so the comparison
        // is between handles and not between properties of the nodes.
        EXPECT_EQ(K().Int_Type, two ? K().Short_Type : K().Long_Type);
        EXPECT_EQ(K().Uint_Type, two ? K().Ushort_Type : K().Ulong_Type);
        EXPECT_NE(K().Int_Type, two ? K().Long_Type : K().Short_Type);
        // Size code 0 is short and 2 is long; code 1 must not show up here, whatever the int size.
        EXPECT_EQ(T(K().Int_Type).Size_Code(), two ? 0 : 2);
        EXPECT_TRUE(T(K().Int_Type).Signed());
        EXPECT_FALSE(T(K().Uint_Type).Signed());
        EXPECT_EQ(T(K().Ulong_Type).Size_Code(), 2);
        EXPECT_FALSE(T(K().Ulong_Type).Signed());
    }
}

TEST_F(Types, PlainCharFollowsTheCharSigning) {
    for (bool sign : {true, false}) {
        // Restart cannot be used here, as it passes no char signing and would leave the default of
        // true on both rounds. The store is therefore stopped and started by hand.
        storage::Stop_Memman(false);
        Start(2, sign);
        EXPECT_EQ(K().Char_Type, Base_Type(Ty_Char, 1, sign));
        EXPECT_EQ(T(K().Char_Type).Signed(), sign);
    }
}

TEST_F(Types, WellKnownTypesAreMadeInTheirFixedOrder) {
    Start();
    const Known_Types& k = K();
    EXPECT_EQ(k.Float_Type, Base_Type(Ty_Floating, 0, true));
    EXPECT_EQ(k.Double_Type, Base_Type(Ty_Floating, 1, true));
    EXPECT_EQ(k.Ldouble_Type, Base_Type(Ty_Floating, 2, true));

    // The array of unknown elements: no pointer to it, no name needed.
    Type_Rec a = T(k.Any_Array_Type);
    EXPECT_EQ(a.Class, Ty_Array);
    EXPECT_EQ(a.Elem_Type(), Nil_Handle);
    EXPECT_EQ(a.Elem_Count(), 0);
    EXPECT_EQ(a.Needs_Name, 0);
    Type_Rec vp = T(k.Void_Ptr_Type);
    EXPECT_EQ(vp.Class, Ty_Pointer);
    EXPECT_EQ(vp.Ptr_To(), Nil_Handle);
    EXPECT_EQ(T(k.Char_Ptr_Type).Ptr_To(), k.Char_Type);
    Type_Rec f = T(k.Any_Fn_Type);
    EXPECT_EQ(f.Class, Ty_Function);
    EXPECT_EQ(f.Ret_Type(), Nil_Handle);
    EXPECT_EQ(f.PList(), Nil_Handle);
    EXPECT_TRUE(f.Sharable());
    EXPECT_EQ(T(k.Fn_Ptr_Type).Class, Ty_Fn_Pointer);
    EXPECT_EQ(T(k.Fn_Ptr_Type).Ptr_To(), k.Any_Fn_Type);
    EXPECT_EQ(T(k.Void_Type).Class, Ty_Void);
    EXPECT_EQ(Class_Head(Ty_Void), k.Void_Type);

    // Node handles are handed out in order: the char pointer brings its open array
    // of char and the pointer to that array with it, before the function type.
    const Node_H open_char = Class_Head(Ty_Array);
    EXPECT_EQ(T(open_char).Chain, k.Any_Array_Type);
    EXPECT_EQ(T(open_char).Elem_Type(), k.Char_Type);
    const Node_H ptr_open = Class_Head(Ty_Pointer);
    EXPECT_EQ(T(ptr_open).Ptr_To(), open_char);
    EXPECT_EQ(T(ptr_open).Needs_Name, 1);
    const Node_H order[] = {k.Any_Array_Type, k.Void_Ptr_Type, k.Char_Ptr_Type, open_char,
                             ptr_open,         k.Any_Fn_Type,   k.Fn_Ptr_Type,   k.Void_Type};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(order[i - 1], order[i]) << i;
    EXPECT_EQ(List_Length(Ty_Pointer), 3);
    EXPECT_EQ(List_Length(Ty_Array), 2);
}

TEST_F(Types, WellKnownTypesWaitForTheSecondHalf) {
    ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
    Init_Types();
    EXPECT_EQ(K().Int_Type, Nil_Handle);
    EXPECT_EQ(Class_Head(Ty_Pointer), Nil_Handle);
    EXPECT_EQ(Class_Head(Ty_Void), Nil_Handle);
    Init_Types_Late();
    EXPECT_EQ(K().Int_Type, Base_Type(Ty_Integer, 1, true));
}

TEST_F(Types, AnExhaustedStoreEndsTheRunWithTheOutOfNodesReport) {
    // Start-up alone takes 26 nodes, 18 base nodes and the eight of the fixed order above, so a
    // store this small is nearly full before the loop begins.
    ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 40, 32000));
    Init_Types();
    Init_Types_Late();
    int made = 0;
    try {
        // Enumerator constants are never shared, so each call uses up a node. The bound of 1000
        // only ends the loop if the store fails to report that it is full; made is declared
        // outside the try block so that it can still be checked afterwards.
        for (; made < 1000; ++made)
            Mk_Econst(made);
        FAIL() << "the store never filled";
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_LT(made, 40);
    EXPECT_NE(zarv_test::Take_Console().find("ERROR : Out of nodes in Memory Manager"),
              std::string::npos);
}

} // namespace

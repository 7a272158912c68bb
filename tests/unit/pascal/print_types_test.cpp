// Pascal type expressions of every class, references with their storage-class
// comments, and the order of the typedef list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "print_fixture.h"

using namespace storage::handles;

namespace {

using semantic::Mk_Array;
using semantic::Mk_Class;
using semantic::Mk_Func_Type;
using semantic::Mk_Funcp;
using semantic::Mk_Ptr;
using semantic::Mk_Struct;
using semantic::Mk_Union;

struct Ft_Case {
    const char* What;
    std::function<Node_H()> Make;
    const char* Text;
};

using Print_Types = Printer;

TEST_F(Print_Types, EveryClassWritesItsPascalType) {
    const Node_H point = Mk_Struct(Nm("point"), Members({{"x", K().Int_Type}}));
    Name_Type(point, "point_Tag");
    const std::vector<Ft_Case> cases = {
        {"no type", [] { return Nil_Handle; }, "Integer{?}"},
        {"char", [] { return K().Char_Type; }, "Char"},
        {"void", [] { return K().Void_Type; }, "Integer { Void }"},
        {"short", [] { return K().Short_Type; }, "Integer"},
        {"int", [] { return K().Int_Type; }, "Integer"},
        {"long", [] { return K().Long_Type; }, "Longint"},
        {"unsigned short", [] { return K().Ushort_Type; }, "Word"},
        {"unsigned", [] { return K().Uint_Type; }, "Word"},
        {"unsigned long", [] { return K().Ulong_Type; }, "Ulongint"},
        {"float", [] { return K().Float_Type; }, "Single"},
        {"double", [] { return K().Double_Type; }, "Double"},
        {"long double", [] { return K().Ldouble_Type; }, "Double"},
        {"pointer", [] { return K().Char_Ptr_Type; }, "^ Char"},
        {"pointer to a named type", [=] { return Mk_Ptr(point); }, "^ point_Tag"},
        {"pointer to nothing", [] { return K().Void_Ptr_Type; }, "^ Integer{?}"},
        {"array", [] { return Mk_Array(K().Int_Type, 10, Nil_Str); }, "Array [0..9] Of Integer"},
        {"array of char", [] { return Mk_Array(K().Char_Type, 5, Nil_Str); },
         "Packed Array [0..4] Of Char"},
        {"open array", [] { return Mk_Array(K().Long_Type, 0, Nil_Str); }, "Array [-2..2] Of Longint"},
        {"array bound by name", [] { return Mk_Array(K().Int_Type, 10, Nm("N_MAX")); },
         "Array [0..N_MAX-1] Of Integer"},
        {"register", [] { return Mk_Class(semantic::Qk_Register, K().Int_Type); },
         "{ Register }Integer"},
        {"const", [] { return Mk_Class(semantic::Qk_Const, K().Int_Type); }, "{ Constant }Integer"},
        {"volatile", [] { return Mk_Class(semantic::Qk_Volatile, K().Char_Type); },
         "{ Volatile }Char"},
        {"static", [] { return Mk_Class(semantic::Qk_Static, K().Int_Type); }, "Integer"},
        {"procedure", [] { return Mk_Func_Type(K().Void_Type); }, "Procedure"},
        {"procedure of no return type", [] { return Mk_Func_Type(Nil_Handle); }, "Procedure"},
        {"function", [] { return Mk_Func_Type(K().Long_Type); }, "Function : Longint"},
        {"function returning a record", [=] { return Mk_Func_Type(point); },
         "Function : point_Tag { ** Functions cannot return RECORDs ** }"},
        {"function returning a function pointer", [] { return Mk_Func_Type(K().Fn_Ptr_Type); },
         "Function : Procedure { ** Functions cannot return PROC/FUNCs ** }"},
        {"pointer to function", [] { return Mk_Ptr(Mk_Func_Type(K().Int_Type)); },
         "Function : Integer"},
        {"integer constant", [] { return semantic::Mk_Iconst(5, Nil_Str); }, "{ Dodgy Type, Base = 10 }"},
    };
    for (const Ft_Case& c : cases) {
        pascal::Print_Ft(c.Make());
        EXPECT_EQ(Written(), std::string(c.Text) + "\n") << c.What;
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
}

TEST_F(Print_Types, FloatsAreRealWithout8087Types) {
    base::Edit_Opt().Use_8087 = false;
    for (Node_H t : {K().Float_Type, K().Double_Type, K().Ldouble_Type})
        pascal::Print_Ft(t);
    EXPECT_EQ(Written(), "RealRealReal\n");
}

TEST_F(Print_Types, FourByteIntIsLongint) {
    Restart(4);
    for (Node_H t : {K().Int_Type, K().Uint_Type, K().Short_Type, K().Ushort_Type}) {
        pascal::Print_Ft(t);
        output::Out_P_Str(" ");
    }
    EXPECT_EQ(Written(), "Longint Ulongint Integer Word \n");
}

TEST_F(Print_Types, FunctionTypeListsItsParameters) {
    const Node_H params = Chain({Param("a", K().Int_Type), Param("b", K().Char_Type)});
    pascal::Set_Var_Header(true);
    pascal::Print_Ft(Mk_Funcp(K().Int_Type, params));
    EXPECT_EQ(Written(), "Function (    a : Integer;\n"
                         "    b : Char) : Integer\n");
    EXPECT_FALSE(pascal::Var_Header());
}

TEST_F(Print_Types, RecordFieldsOnePerLine) {
    pascal::Print_Ft(Mk_Struct(Nil_Str, Members({{"x", K().Int_Type}, {"s", K().Char_Ptr_Type}})));
    EXPECT_EQ(Written(), "Record\n"
                         "        x : Integer;\n"
                         "        s : ^ Char;\n"
                         "        End\n");
}

TEST_F(Print_Types, BitFieldsMakeAPackedRecordOfSubranges) {
    pascal::Print_Ft(Mk_Struct(Nil_Str, Members({{"flags", K().Uint_Type, 3},
                                           {"word", K().Uint_Type, 16},
                                           {"big", K().Uint_Type, 31},
                                           {"all", K().Ulong_Type, 32},
                                           {"n", K().Int_Type}})));
    EXPECT_EQ(Written(), "Packed Record\n"
                         "        flags : 0..7 { 3 Bits Wide };\n"
                         "        word : 0..65535 { 16 Bits Wide };\n"
                         "        big : 0..2147483647 { 31 Bits Wide };\n"
                         "        all : Longint { 32 Bits Wide };\n"
                         "        n : Integer;\n"
                         "        End\n");
}

TEST_F(Print_Types, UnionIsAVariantRecordNumberedFromZero) {
    pascal::Print_Ft(
        Mk_Union(Nil_Str, Members({{"i", K().Int_Type}, {"c", K().Char_Type}, {"b", K().Uint_Type, 2}})));
    EXPECT_EQ(Written(), "Record Case Integer Of\n"
                         "        0 :(i : Integer);\n"
                         "        1 :(c : Char);\n"
                         "        2 :(b : 0..3 { 2 Bits Wide });\n"
                         "        End\n");
}

TEST_F(Print_Types, EnumerationIsAnIntegerWithItsValuesInAComment) {
    const Node_H a = Param("A", semantic::Mk_Econst(1));
    const Node_H b = Param("B", semantic::Mk_Econst(4));
    const Node_H c = Param("begin", semantic::Mk_Econst(-2));
    // The list holds the newest enumerator first.
    const uint32_t list = semantic::Mk_Vlist(semantic::Mk_Vlist(semantic::Mk_Vlist(0, a), b), c);
    const Node_H e = semantic::Mk_Enum(Nm("colour"), list);
    pascal::Print_Ft(e);
    output::Out_P_Newline();
    pascal::Print_Ft(semantic::Mk_Enum(Nm("later"), 0));
    EXPECT_EQ(Written(), "Integer { A = 1, B = 4, begin_1 = -2 }\n"
                         "Integer\n");
    Restart(4);
    pascal::Print_Ft(
        semantic::Mk_Enum(Nm("e"), semantic::Mk_Vlist(0, Param("X", semantic::Mk_Econst(0)))));
    EXPECT_EQ(Written(), "Longint { X = 0 }\n");
}

TEST_F(Print_Types, ReferencesWriteNamesAndTrailingStorageComments) {
    const Node_H point = Mk_Struct(Nm("point"), Members({{"x", K().Int_Type}}));
    Name_Type(point, "point_Tag");
    const std::vector<Ft_Case> cases = {
        {"no type", [] { return Nil_Handle; }, "Integer{?}"},
        {"named", [=] { return point; }, "point_Tag"},
        {"typedef wrapper", [=] { return Mk_Class(semantic::Qk_Typedef, point); }, "point_Tag"},
        {"unnamed", [] { return Mk_Array(K().Int_Type, 2, Nil_Str); }, "Array [0..1] Of Integer"},
        {"static const",
         [] { return Mk_Class(semantic::Qk_Static, Mk_Class(semantic::Qk_Const, K().Int_Type)); },
         "Integer { Static } { Constant }"},
        {"const static, same order",
         [] { return Mk_Class(semantic::Qk_Const, Mk_Class(semantic::Qk_Static, K().Int_Type)); },
         "Integer { Static } { Constant }"},
        {"volatile register",
         [] {
             return Mk_Class(semantic::Qk_Volatile, Mk_Class(semantic::Qk_Register, K().Char_Type));
         },
         "Char { Register } { Volatile }"},
        {"extern and auto write nothing",
         [] { return Mk_Class(semantic::Qk_Extern, Mk_Class(semantic::Qk_Auto, K().Long_Type)); },
         "Longint"},
        {"pointer to const", [] { return Mk_Ptr(Mk_Class(semantic::Qk_Const, K().Char_Type)); },
         "^ Char { Constant }"},
    };
    for (const Ft_Case& c : cases) {
        pascal::Print_Cur_Type(c.Make());
        EXPECT_EQ(Written(), std::string(c.Text) + "\n") << c.What;
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
}

TEST_F(Print_Types, TypeSectionListsNamedTypedefsButNoFunctionTypes) {
    pascal::Print_Type_Section();
    EXPECT_EQ(Written(), "");
    Name_Type(K().Char_Ptr_Type, "P_Char");
    Name_Type(Mk_Func_Type(K().Int_Type), "F_Integer");
    Name_Type(Mk_Array(K().Int_Type, 3, Nil_Str), "A_Integer_3");
    pascal::Print_Type_Section();
    EXPECT_EQ(Written(), "Type\n"
                         "    A_Integer_3 = Array [0..2] Of Integer;\n"
                         "    P_Char = ^ Char;\n");
}

TEST_F(Print_Types, AnUnnamedTypeThatHoldsItselfEnds) {
    const Node_H members = Members({{"next", Nil_Handle}});
    const Node_H s = Mk_Struct(Nil_Str, members);
    const Node_H p = Mk_Ptr(s);
    storage::Edit_Rec<storage::Field_Rec>(members,
                                          [p](storage::Field_Rec& f) { f.Field_Type = p; });
    pascal::Print_Ft(s);
    const std::string text = Written();
    EXPECT_EQ(text.rfind("Record\n", 0), 0u);
    EXPECT_NE(text.find("next : ^ Integer{?};"), std::string::npos);
}

// The names of the typedef entries of the class-0 list, in list order.
std::vector<std::string> Typedef_Order() {
    std::vector<std::string> names;
    for (Node_H h = semantic::Class_Head(semantic::Ty_Storage); h != Nil_Handle;
         h = storage::Rec_View<storage::Type_Rec>(h)->Chain) {
        const storage::Rec_View<storage::Type_Rec> r(h);
        if (r->Q_Kind() == semantic::Qk_Typedef && r->Tdefname != Nil_Handle)
            names.push_back(semantic::Name_2_String(r->Tdefname));
    }
    return names;
}

TEST_F(Print_Types, OrderPutsATypeBeforeTheRecordThatHoldsIt) {
    const Node_H b = Mk_Struct(Nm("b"), Members({{"v", K().Int_Type}}));
    Name_Type(b, "TB");
    Name_Type(Mk_Struct(Nm("a"), Members({{"inner", b}})), "TA");
    Name_Type(Mk_Struct(Nm("c"), Members({{"link", Mk_Ptr(b)}})), "TC");
    ASSERT_EQ(Typedef_Order(), (std::vector<std::string>{"TC", "TA", "TB"}));
    EXPECT_TRUE(pascal::Order_Types());
    // A pointer needs no earlier declaration: TC stays ahead of TB.
    EXPECT_EQ(Typedef_Order(), (std::vector<std::string>{"TB", "TC", "TA"}));
}

TEST_F(Print_Types, OrderSettlesAChainOfNeedsGivenBackwards) {
    const Node_H t4 = Mk_Struct(Nm("s4"), Members({{"v", K().Int_Type}}));
    Name_Type(t4, "T4");
    const Node_H t3 = Mk_Array(t4, 2, Nil_Str);
    Name_Type(t3, "T3");
    // A function type needs its parameters and its return type.
    const Node_H t2 = Mk_Ptr(Mk_Funcp(t3, Chain({Param("p", t4)})));
    Name_Type(t2, "T2");
    Name_Type(Mk_Union(Nm("u1"), Members({{"f", t2}, {"g", Mk_Class(semantic::Qk_Const, t3)}})),
              "T1");
    ASSERT_EQ(Typedef_Order(), (std::vector<std::string>{"T1", "T2", "T3", "T4"}));
    EXPECT_TRUE(pascal::Order_Types());
    EXPECT_EQ(Typedef_Order(), (std::vector<std::string>{"T4", "T3", "T2", "T1"}));
}

TEST_F(Print_Types, TypesThatNeedEachOtherKeepAnOrderWithAWarning) {
    // A procedural type whose parameter is a record holding that procedural type.
    const Node_H rec = Mk_Struct(Nm("r"), Nil_Handle);
    Name_Type(rec, "R_Tag");
    const Node_H proc = Mk_Ptr(Mk_Funcp(K().Void_Type, Chain({Param("arg", rec)})));
    Name_Type(proc, "FR_Tag_Void");
    Mk_Struct(Nm("r"), Members({{"handler", proc}}));
    Name_Type(Mk_Struct(Nm("z"), Members({{"v", K().Int_Type}})), "Z_Tag");
    zarv_test::Take_Console();
    EXPECT_FALSE(pascal::Order_Types());
    EXPECT_NE(zarv_test::Take_Console().find("Unable to order type declarations"),
              std::string::npos);
    std::vector<std::string> order = Typedef_Order();
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"FR_Tag_Void", "R_Tag", "Z_Tag"}));
}

} // namespace

// Type construction: sharing through the class lists, Needs_Name, the extra nodes
// that pointers and open arrays bring, Build_Type and Merge_Specs.
#include <gtest/gtest.h>

#include "types_fixture.h"

namespace {

using namespace semantic;

using Type_Build = Type_Model;

TEST_F(Type_Build, TwoPointersToIntAreOneNodeThatThenNeedsAName) {
    for (uint8_t int_size : {2, 4}) {
        SCOPED_TRACE(int(int_size));
        Restart(int_size);
        const int pointers = List_Length(Ty_Pointer), arrays = List_Length(Ty_Array);
        const Node_H p = Mk_Ptr(K().Int_Type);
        EXPECT_EQ(T(p).Class, Ty_Pointer);
        EXPECT_EQ(T(p).Ptr_To(), K().Int_Type);
        EXPECT_EQ(T(p).Needs_Name, 0);
        // The pointer brings the open array of int and the pointer to that array.
        const Node_H open = Class_Head(Ty_Array);
        EXPECT_EQ(T(open).Elem_Type(), K().Int_Type);
        EXPECT_EQ(T(open).Elem_Count(), 0);
        EXPECT_EQ(T(Class_Head(Ty_Pointer)).Ptr_To(), open);
        EXPECT_EQ(T(Class_Head(Ty_Pointer)).Needs_Name, 1);
        EXPECT_EQ(List_Length(Ty_Pointer), pointers + 2);
        EXPECT_EQ(List_Length(Ty_Array), arrays + 1);

        EXPECT_EQ(Mk_Ptr(K().Int_Type), p);
        EXPECT_EQ(T(p).Needs_Name, 1);
        EXPECT_EQ(List_Length(Ty_Pointer), pointers + 2);
        EXPECT_EQ(List_Length(Ty_Array), arrays + 1);
        // int is the short node with 2-byte int and the long node with 4-byte int.
        EXPECT_EQ(Mk_Ptr(int_size == 2 ? K().Short_Type : K().Long_Type), p);
        EXPECT_NE(Mk_Ptr(int_size == 2 ? K().Long_Type : K().Short_Type), p);
        EXPECT_NE(Mk_Ptr(Mk_Class(Qk_Const, K().Int_Type)), p);
    }
}

TEST_F(Type_Build, AnArrayOfVoidIsAPointerAndFunctionElementsBecomePointers) {
    Start();
    const int arrays = List_Length(Ty_Array);
    const Node_H pv = Mk_Array(K().Void_Type, 10, Nil_Str);
    EXPECT_EQ(T(pv).Class, Ty_Pointer);
    EXPECT_EQ(T(pv).Ptr_To(), K().Void_Type);
    const Node_H cv = Mk_Class(Qk_Const, K().Void_Type);
    const Node_H pcv = Mk_Array(cv, 0, Nil_Str);
    EXPECT_EQ(T(pcv).Class, Ty_Pointer);
    EXPECT_EQ(T(pcv).Ptr_To(), cv);
    EXPECT_EQ(List_Length(Ty_Array), arrays); // and a pointer to void has no open array

    const Node_H f = Mk_Func_Type(K().Int_Type);
    const Node_H af = Mk_Array(f, 3, Nil_Str);
    EXPECT_EQ(T(af).Class, Ty_Array);
    EXPECT_EQ(T(af).Elem_Count(), 3);
    const Node_H pf = T(af).Elem_Type();
    EXPECT_EQ(T(pf).Class, Ty_Fn_Pointer);
    EXPECT_EQ(T(pf).Ptr_To(), f);
    EXPECT_EQ(Mk_Ptr(f), pf);
}

TEST_F(Type_Build, OpenArraysHaveTheirPointerAndCountedOnesDoNot) {
    Start();
    const Node_H d = K().Double_Type;
    const int pointers = List_Length(Ty_Pointer);
    const Node_H open = Mk_Array(d, 0, Nil_Str);
    const Node_H to_open = Class_Head(Ty_Pointer);
    EXPECT_EQ(T(to_open).Ptr_To(), open);
    EXPECT_EQ(T(to_open).Needs_Name, 1);
    EXPECT_EQ(List_Length(Ty_Pointer), pointers + 1);
    EXPECT_EQ(Mk_Ptr(open), to_open);
    // The pointer to double finds the open array already made.
    const int arrays = List_Length(Ty_Array);
    Mk_Ptr(d);
    EXPECT_EQ(List_Length(Ty_Array), arrays);
    // The char pointer of the start-up made the open array of char.
    EXPECT_EQ(T(Mk_Array(K().Char_Type, 0, Nil_Str)).Elem_Type(), K().Char_Type);
    EXPECT_EQ(List_Length(Ty_Array), arrays);

    const Node_H ten = Mk_Array(d, 10, Nil_Str);
    EXPECT_EQ(T(ten).Needs_Name, 0);
    EXPECT_EQ(List_Length(Ty_Pointer), pointers + 2); // no pointer to the counted array
    EXPECT_EQ(Mk_Array(d, 10, Nil_Str), ten);
    EXPECT_EQ(T(ten).Needs_Name, 1);
    const Str_H n_max = Str("N_MAX");
    EXPECT_NE(Mk_Array(d, 10, n_max), ten);
    EXPECT_EQ(Mk_Array(d, 10, n_max), Mk_Array(d, 10, n_max));
    EXPECT_EQ(T(Mk_Array(d, 1, Nil_Str)).Needs_Name, 1); // a one-element array is named at once
    // Arrays of the unknown type are never shared.
    EXPECT_NE(Mk_Array(Nil_Handle, 5, Nil_Str), Mk_Array(Nil_Handle, 5, Nil_Str));
}

TEST_F(Type_Build, UntaggedStructsWithEqualMembersAreOneNode) {
    Start();
    const Str_H a = Str("a"), b = Str("b");
    const Node_H i = K().Int_Type, c = K().Char_Type;
    const Node_H s = Mk_Struct(Nil_Str, Members({{a, i}, {b, c}}));
    EXPECT_EQ(T(s).Class, Ty_Struct);
    EXPECT_EQ(T(s).Needs_Name, 0);
    EXPECT_EQ(Mk_Struct(Nil_Str, Members({{a, i}, {b, c}})), s);
    EXPECT_EQ(T(s).Needs_Name, 1);
    EXPECT_EQ(Mk_Struct(Str(""), Members({{a, i}, {b, c}})), s); // an empty tag is no tag

    struct Case {
        const char* What;
        Node_H Fields;
    };
    const Case differ[] = {
        {"other width", Members({{a, i, 3}, {b, c}})},
        {"other order", Members({{b, c}, {a, i}})},
        {"other type", Members({{a, i}, {b, K().Long_Type}})},
        {"one member more", Members({{a, i}, {b, c}, {b, c}})},
        {"members unknown", Nil_Handle},
    };
    for (const Case& k : differ)
        EXPECT_NE(Mk_Struct(Nil_Str, k.Fields), s) << k.What;
    EXPECT_NE(Mk_Union(Nil_Str, Members({{a, i}, {b, c}})), s);

    // An untagged struct never matches a tagged one with the same members.
    const Node_H f = Members({{a, K().Double_Type}});
    const Node_H tagged = Mk_Struct(Str("point"), f);
    EXPECT_NE(Mk_Struct(Nil_Str, f), tagged);
}

TEST_F(Type_Build, ALaterDefinitionCompletesTheTaggedReference) {
    Start();
    for (uint8_t cls : {Ty_Struct, Ty_Union}) {
        SCOPED_TRACE(int(cls));
        auto make = [cls](Str_H tag, Node_H fields) {
            return cls == Ty_Struct ? Mk_Struct(tag, fields) : Mk_Union(tag, fields);
        };
        const Str_H tag = Str("node");
        const Node_H ref = make(tag, Nil_Handle);
        EXPECT_EQ(T(ref).Class, cls);
        EXPECT_EQ(T(ref).Fields(), Nil_Handle);
        const Node_H f = Members({{Str("next"), Mk_Ptr(ref)}});
        EXPECT_EQ(make(tag, f), ref);
        EXPECT_EQ(T(ref).Fields(), f);
        EXPECT_EQ(T(ref).Needs_Name, 1);
        EXPECT_EQ(make(tag, Nil_Handle), ref); // a later reference keeps the members
        EXPECT_EQ(T(ref).Fields(), f);
        EXPECT_NE(make(Str("node"), Nil_Handle), ref); // tags compare by their interned handle
    }
}

TEST_F(Type_Build, EnumeratorsLearnTheirEnumAndATagCompletesItsReference) {
    Start();
    const Node_H red = Var(Str("red"), Mk_Econst(0));
    const Node_H green = Var(Str("green"), Mk_Econst(1));
    const uint32_t list = Mk_Vlist(Mk_Vlist(0, red), green);
    const Str_H tag = Str("color");
    const Node_H ref = Mk_Enum(tag, 0);
    const Node_H e = Mk_Enum(tag, list);
    EXPECT_EQ(e, ref);
    EXPECT_EQ(T(e).Enum_List(), list);
    EXPECT_EQ(T(e).Needs_Name, 1);
    for (Node_H v : {red, green})
        EXPECT_EQ(T(storage::Rec_View<storage::Var_Rec>(v)->Vtype).Enum_Type(), e);

    // Untagged enums never match; enumerators that know their enum keep it.
    const Node_H anon = Mk_Enum(Nil_Str, list);
    EXPECT_NE(anon, e);
    EXPECT_NE(Mk_Enum(Nil_Str, list), anon);
    EXPECT_EQ(T(storage::Rec_View<storage::Var_Rec>(red)->Vtype).Enum_Type(), e);

    // The tag with a list of its own already: another list makes another node.
    const Node_H blue = Var(Str("blue"), Mk_Econst(0));
    const uint32_t other = Mk_Vlist(0, blue);
    const Node_H e2 = Mk_Enum(tag, other);
    EXPECT_NE(e2, e);
    EXPECT_EQ(T(storage::Rec_View<storage::Var_Rec>(blue)->Vtype).Enum_Type(), e2);
    EXPECT_NE(Mk_Econst(0), Mk_Econst(0));
}

TEST_F(Type_Build, IntegerConstantTypesAreSharedWithoutNeedingAName) {
    Start();
    const Str_H n = Str("N");
    const Node_H five = Mk_Iconst(5, Nil_Str);
    EXPECT_EQ(T(five).Class, Ty_Int_Const);
    EXPECT_EQ(T(five).I_Value(), 5);
    EXPECT_EQ(Mk_Iconst(5, Nil_Str), five);
    EXPECT_EQ(T(five).Needs_Name, 0);
    EXPECT_NE(Mk_Iconst(5, n), five);
    EXPECT_EQ(Mk_Iconst(5, n), Mk_Iconst(5, n));
    EXPECT_NE(Mk_Iconst(-5, Nil_Str), five);
}

TEST_F(Type_Build, TypedefWrappersAreSharedAndOtherWrappersAreNot) {
    Start();
    const Node_H i = K().Int_Type;
    const Node_H td = Mk_Class(Qk_Typedef, i);
    EXPECT_EQ(T(td).Class, Ty_Storage);
    EXPECT_EQ(T(td).Q_Kind(), Qk_Typedef);
    EXPECT_EQ(Mk_Class(Qk_Typedef, i), td);
    EXPECT_EQ(T(td).Needs_Name, 0);
    EXPECT_NE(Mk_Class(Qk_Typedef, Nil_Handle), Mk_Class(Qk_Typedef, Nil_Handle));
    EXPECT_NE(Mk_Class(Qk_Static, i), Mk_Class(Qk_Static, i));
    const struct {
        uint8_t Kind, Class;
    } classes[] = {{Qk_Static, Ty_Storage}, {Qk_Auto, Ty_Storage}, {Qk_Register, Ty_Storage},
                   {Qk_Extern, Ty_Storage}, {Qk_Const, Ty_Const},  {Qk_Volatile, Ty_Volatile}};
    for (const auto& k : classes) {
        const Node_H w = Mk_Class(k.Kind, i);
        EXPECT_EQ(T(w).Class, k.Class) << int(k.Kind);
        EXPECT_EQ(T(w).Q_Kind(), k.Kind);
        EXPECT_EQ(T(w).Q_Type(), i);
        EXPECT_EQ(Class_Head(k.Class), w);
    }
}

TEST_F(Type_Build, ATypedefWrapperIsFoundByWhatItWrapsNow) {
    Start();
    // A function typedef whose function is copied is found by the copy, no longer
    // by the shared function.
    const Node_H f = Mk_Func_Type(K().Int_Type);
    const Node_H w = Mk_Class(Qk_Typedef, f);
    const Node_H v = Var(Str("fn_t"), w);
    Copy_Fn_Type(v);
    const Node_H copy = T(w).Q_Type();
    ASSERT_NE(copy, f);
    EXPECT_EQ(Mk_Class(Qk_Typedef, copy), w);
    const Node_H again = Mk_Class(Qk_Typedef, f);
    EXPECT_NE(again, w);
    EXPECT_EQ(Mk_Class(Qk_Typedef, f), again);

    // Completed typedefs of nil join the typedefs of int; the one nearest the head
    // of the class list (the newest) is the one found.
    const Node_H older = Mk_Class(Qk_Typedef, Nil_Handle);
    const Node_H of_int = Mk_Class(Qk_Typedef, K().Int_Type);
    const Node_H newer = Mk_Class(Qk_Typedef, Nil_Handle);
    Complete_Nil_Wrapper(older);
    EXPECT_EQ(Mk_Class(Qk_Typedef, K().Int_Type), of_int);
    Complete_Nil_Wrapper(newer);
    EXPECT_EQ(Mk_Class(Qk_Typedef, K().Int_Type), newer);
}

TEST_F(Type_Build, FunctionTypesAreSharedByReturnAndParameters) {
    Start();
    const Str_H x = Str("x"), y = Str("y");
    const Node_H i = K().Int_Type;
    const Node_H f = Mk_Funcp(i, Var(x, i, Var(y, K().Char_Type)));
    EXPECT_EQ(T(f).Needs_Name, 0);
    EXPECT_EQ(Mk_Funcp(i, Var(x, i, Var(y, K().Char_Type))), f);
    EXPECT_EQ(T(f).Needs_Name, 1);
    EXPECT_NE(Mk_Funcp(i, Var(y, i, Var(y, K().Char_Type))), f);
    EXPECT_NE(Mk_Funcp(i, Var(x, i)), f);
    EXPECT_NE(Mk_Funcp(K().Long_Type == i ? K().Short_Type : K().Long_Type,
                       Var(x, i, Var(y, K().Char_Type))),
              f);
    EXPECT_NE(Mk_Func_Type(i), f);
    EXPECT_EQ(Mk_Funcp(i, Nil_Handle), Mk_Func_Type(i));
}

TEST_F(Type_Build, CopyFnTypeGivesTheVariableItsOwnUnsharedFunction) {
    Start();
    const Node_H f = Mk_Func_Type(K().Int_Type);
    const Node_H direct = Var(Str("f"), f);
    Copy_Fn_Type(direct);
    const Node_H own = storage::Rec_View<storage::Var_Rec>(direct)->Vtype;
    EXPECT_NE(own, f);
    EXPECT_EQ(T(own).Class, Ty_Function);
    EXPECT_FALSE(T(own).Sharable());
    EXPECT_EQ(T(own).Ret_Type(), K().Int_Type);
    EXPECT_EQ(T(own).Needs_Name, 0);
    EXPECT_EQ(Class_Head(Ty_Function), own);
    EXPECT_TRUE(T(f).Sharable());
    EXPECT_EQ(Mk_Func_Type(K().Int_Type), f); // the unshared copy is never handed out
    Copy_Fn_Type(direct);
    EXPECT_EQ(storage::Rec_View<storage::Var_Rec>(direct)->Vtype, own);

    // Under wrappers the last wrapper above the function takes the copy.
    const Node_H inner = Mk_Class(Qk_Const, f);
    const Node_H outer = Mk_Class(Qk_Extern, inner);
    const Node_H wrapped = Var(Str("g"), outer);
    Copy_Fn_Type(wrapped);
    EXPECT_EQ(storage::Rec_View<storage::Var_Rec>(wrapped)->Vtype, outer);
    EXPECT_EQ(T(outer).Q_Type(), inner);
    EXPECT_NE(T(inner).Q_Type(), f);
    EXPECT_FALSE(T(T(inner).Q_Type()).Sharable());

    // No function: nothing happens.
    const int functions = List_Length(Ty_Function);
    for (Node_H t :
         {Node_H(K().Int_Type), Node_H(Nil_Handle), Node_H(Mk_Class(Qk_Static, Nil_Handle))}) {
        const Node_H v = Var(Str("v"), t);
        Copy_Fn_Type(v);
        EXPECT_EQ(storage::Rec_View<storage::Var_Rec>(v)->Vtype, t);
    }
    EXPECT_EQ(List_Length(Ty_Function), functions);
}

TEST_F(Type_Build, MkFieldCompletesTheDeclaratorWithTheSpecifierType) {
    Start();
    const Str_H name = Str("s");
    Push_Decl_Spec(K().Char_Type);
    const Node_H h = Mk_Field(name, K().Void_Ptr_Type); // char *s
    Pop_Decl_Spec();
    const storage::Rec_View<storage::Field_Rec> f(h);
    EXPECT_EQ(f->Field_Name, name);
    EXPECT_EQ(f->Field_Type, K().Char_Ptr_Type);
    EXPECT_EQ(f->Chain, Nil_Handle);
    EXPECT_EQ(f->Lc_Name, Nil_Str);
    EXPECT_EQ(f->Clash_No, 0);
    EXPECT_EQ(f->Bit_Width, -1);
    EXPECT_EQ(storage::Rec_View<storage::Field_Rec>(Mk_Field(name, Nil_Handle))->Field_Type,
              Nil_Handle);
}

TEST_F(Type_Build, BuildTypePutsTheSpecifierAtTheNilBaseAndWrappersOutermost) {
    Start();
    const Known_Types& k = K();
    const Node_H i = k.Int_Type;
    const Str_H dim = Str("10");
    const Node_H params = Var(Str("x"), i);
    EXPECT_EQ(Build_Type(Nil_Handle, i), i);
    EXPECT_EQ(Build_Type(k.Void_Ptr_Type, Nil_Handle), k.Void_Ptr_Type);
    EXPECT_EQ(Build_Type(k.Void_Ptr_Type, i), Mk_Ptr(i));
    EXPECT_EQ(Build_Type(Mk_Ptr(k.Void_Ptr_Type), k.Char_Type), Mk_Ptr(k.Char_Ptr_Type));
    const Node_H arr = Build_Type(Mk_Array(Nil_Handle, 10, dim), i);
    EXPECT_EQ(arr, Mk_Array(i, 10, dim));
    EXPECT_EQ(Build_Type(Mk_Funcp(Nil_Handle, params), i), Mk_Funcp(i, params));
    const Node_H fp = Build_Type(k.Fn_Ptr_Type, k.Char_Type); // char (*f)()
    EXPECT_EQ(T(fp).Class, Ty_Fn_Pointer);
    EXPECT_EQ(T(fp).Ptr_To(), Mk_Func_Type(k.Char_Type));
    const Node_H s = Mk_Struct(Str("s"), Nil_Handle);
    EXPECT_EQ(Build_Type(s, i), s);

    // const int *p: the specifier's const ends up around the pointer.
    const Node_H cp = Build_Type(k.Void_Ptr_Type, Mk_Class(Qk_Const, i));
    EXPECT_EQ(T(cp).Class, Ty_Const);
    EXPECT_EQ(T(cp).Q_Type(), Mk_Ptr(i));
    // int * const p: the declarator's own wrapper stays around the pointer.
    const Node_H pc = Build_Type(Mk_Class(Qk_Const, k.Void_Ptr_Type), i);
    EXPECT_EQ(T(pc).Class, Ty_Const);
    EXPECT_EQ(T(pc).Q_Type(), Mk_Ptr(i));
    // typedef int T[10]: one shared typedef wrapper around the array.
    const Node_H td = Build_Type(Mk_Array(Nil_Handle, 10, dim), Mk_Class(Qk_Typedef, i));
    EXPECT_EQ(td, Mk_Class(Qk_Typedef, arr));
}

// The specifier names of the Merge_Specs table.
enum Specifier {
    Nil,
    Int,
    Uint,
    Short,
    Ushort,
    Long,
    Ulong,
    Char,
    Schar,
    Uchar,
    Float,
    Double,
    Ldouble,
    Void,
    Struct
};

Node_H Of(Specifier s) {
    const Known_Types& k = Type_Model::K();
    switch (s) {
    case Nil: return Nil_Handle;
    case Int: return k.Int_Type;
    case Uint: return k.Uint_Type;
    case Short: return k.Short_Type;
    case Ushort: return k.Ushort_Type;
    case Long: return k.Long_Type;
    case Ulong: return k.Ulong_Type;
    case Char: return k.Char_Type;
    case Schar: return Base_Type(Ty_Char, 1, true);
    case Uchar: return Base_Type(Ty_Char, 1, false);
    case Float: return k.Float_Type;
    case Double: return k.Double_Type;
    case Ldouble: return k.Ldouble_Type;
    case Void: return k.Void_Type;
    case Struct: return Mk_Struct(Nil_Str, Nil_Handle);
    }
    return Nil_Handle;
}

TEST_F(Type_Build, MergeSpecsUnderBothIntSizes) {
    struct Case {
        Specifier A, B, Result;
    };
    // Both orders are listed for many pairs, since the specifiers may come in either order. A
    // result of Nil means that the pair has no merged type, as with int and void.
    const Case cases[] = {
        {Nil, Long, Long},       {Long, Nil, Long},      {Long, Double, Ldouble},
        {Double, Long, Ldouble}, {Long, Float, Ldouble}, {Uint, Char, Uchar},
        {Char, Uint, Uchar},     {Int, Char, Schar},     {Uint, Long, Ulong},
        {Long, Uint, Ulong},     {Long, Int, Long},      {Int, Long, Long},
        {Uint, Short, Ushort},   {Short, Uint, Ushort},  {Short, Int, Short},
        {Int, Short, Short},     {Ulong, Int, Ulong},    {Int, Uint, Uint},
        {Int, Void, Nil},        {Int, Struct, Nil},     {Char, Struct, Nil},
        {Double, Void, Nil},     {Void, Int, Nil},       {Struct, Long, Nil},
    };
    // One table must hold for both sizes. With 4-byte int, Int and Long are the same node, so Int
    // with Short giving Short shows that plain int yields to the size beside it. A failure prints
    // the entries by their place in the enum: Nil is 0, Int is 1, Short is 3.
    for (uint8_t int_size : {2, 4}) {
        Restart(int_size);
        for (const Case& c : cases)
            EXPECT_EQ(Merge_Specs(Of(c.A), Of(c.B)), Of(c.Result))
                << "int size " << int(int_size) << ": " << c.A << " + " << c.B;
    }
}

TEST_F(Type_Build, MergeSpecsKeepsQualifiersOutside) {
    Start();
    // const unsigned long: const(nil), then unsigned, then long.
    const Node_H c =
        Merge_Specs(Merge_Specs(Mk_Class(Qk_Const, Nil_Handle), K().Uint_Type), K().Long_Type);
    EXPECT_EQ(T(c).Class, Ty_Const);
    EXPECT_EQ(T(c).Q_Type(), K().Ulong_Type);
    // unsigned static: the storage class of the later specifier wraps the result.
    const Node_H s = Merge_Specs(K().Uint_Type, Mk_Class(Qk_Static, Nil_Handle));
    EXPECT_EQ(T(s).Class, Ty_Storage);
    EXPECT_EQ(T(s).Q_Kind(), Qk_Static);
    EXPECT_EQ(T(s).Q_Type(), K().Uint_Type);
}

} // namespace

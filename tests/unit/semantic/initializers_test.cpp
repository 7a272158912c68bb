// Initializers: the Init records of arrays and structs, open arrays sized from
// their initializers (brace elision grouped as C groups it), the zero cells for
// missing members, Copy_Class and the trees kept in Pass II.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "expr_fixture.h"
#include "semantic/designators.h"
#include "semantic/initializers.h"
#include "storage/string_store.h"

namespace {

using namespace semantic;
using storage::Rec_View;

struct Inits : Expr_Model {
    // A list of cells in source order holding the elements.
    static Expr_H List(std::initializer_list<Expr_H> elems) {
        std::vector<Expr_H> e(elems);
        Expr_H next = storage::Nil_Node;
        for (auto it = e.rbegin(); it != e.rend(); ++it)
            next = Mk_Init_Tree(*it, next);
        return next;
    }
    static Expr_H Ints(std::initializer_list<int32_t> values) {
        std::vector<Expr_H> e;
        for (int32_t v : values)
            e.push_back(Mk_Int_Const(v));
        Expr_H next = storage::Nil_Node;
        for (auto it = e.rbegin(); it != e.rend(); ++it)
            next = Mk_Init_Tree(*it, next);
        return next;
    }
    static Expr_H Str(const std::string& bytes) {
        return Leaf(storage::Mk_Str_Ptr(bytes.data(), static_cast<uint32_t>(bytes.size())));
    }
    // Declares name with the declarator skeleton d under the specifier type specifiers and
    // the initializer, as the declaration actions do; the declared record.
    static Node_H Init_Decl(const std::string& name, Node_H d, Node_H specifiers,
                             Expr_H init) {
        const Node_H v = New_Var(Name(name), d);
        Push_Decl_Spec(specifiers);
        Init_Declare(v);
        Finish_Declare(v, init);
        Pop_Decl_Spec();
        return v;
    }
    static Node_H Open_Array() { return Mk_Array(Nil_Handle, 0, Nil_Str); }
    static uint16_t Count_Of(Node_H v) {
        return Rec_View<Type_Rec>(Unclassify(Rec_View<Var_Rec>(v)->Vtype))->Elem_Count();
    }
    // The Init record that v's Init_Code names.
    static Node_H Init_Rec(Node_H v) {
        const storage::Expr_Node& n = storage::Node(Rec_View<Var_Rec>(v)->Init_Code);
        EXPECT_EQ(n.Op, base::Op_Var_Leaf);
        return n.Leaf_Var();
    }
    static std::string Name_Of(Node_H v) {
        return storage::Str_To_Text(Rec_View<Var_Rec>(v)->Name);
    }
    // The values of a flat list of integer constants.
    static std::vector<int32_t> Values(Expr_H cell) {
        std::vector<int32_t> r;
        for (; cell != storage::Nil_Node; cell = storage::Node(cell).Right)
            r.push_back(Const_Value(storage::Node(cell).Left, -99));
        return r;
    }
    // struct { int x; int y; } and struct { int a[2]; int b; }.
    static Node_H Xy() { return Struct_Of("xy", {"x", "y"}); }
    static Node_H Ab() {
        storage::Field_Rec a;
        a.Field_Name = Name("a");
        a.Field_Type = Mk_Array(K().Int_Type, 2, Nil_Str);
        storage::Field_Rec b;
        b.Field_Name = Name("b");
        b.Field_Type = K().Int_Type;
        const Node_H hb = storage::New_Rec(b);
        a.Chain = hb;
        return Mk_Struct(Name("ab"), storage::New_Rec(a));
    }
};

TEST_F(Inits, InitRecordsAreNamedByFourDigits) {
    EXPECT_EQ(Name_Of(Mk_Init_Var(12)), "Init0012");
    EXPECT_EQ(Name_Of(Mk_Init_Var(0)), "Init0000");
    EXPECT_EQ(Name_Of(Mk_Init_Var(9999)), "Init9999");
    EXPECT_EQ(Name_Of(Mk_Init_Var(12345)), "Init12345");
    // The same name is one identifier entry, an ordinary one.
    EXPECT_EQ(Rec_View<Var_Rec>(Mk_Init_Var(12))->Name, Rec_View<Var_Rec>(Mk_Init_Var(12))->Name);
    EXPECT_EQ(storage::Ident(storage::Find_Text("Init0012")).Kind, storage::Kind_Ordinary);
}

TEST_F(Inits, OpenArraysTakeTheirSizeFromTheInitializer) {
    struct Case {
        const char* what;
        Node_H elem;
        Expr_H init;
        uint16_t count;
    };
    const Node_H row10 = Mk_Array(K().Char_Type, 10, Nil_Str);
    const Node_H pair = Mk_Array(K().Int_Type, 2, Nil_Str);
    const Case cases[] = {
        {"char s[] = \"abc\"", K().Char_Type, Str("abc"), 4},
        {"char s[] = {\"abc\"}", K().Char_Type, List({Str("abc")}), 4},
        {"int a[] = {1, 2, 3}", K().Int_Type, Ints({1, 2, 3}), 3},
        {"int a[] = {{1}, {2}}", K().Int_Type, List({Ints({1}), Ints({2})}), 2},
        {"int a[] = 7", K().Int_Type, Mk_Int_Const(7), 1},
        {"xy p[] = {1, 2, 3, 4}", Xy(), Ints({1, 2, 3, 4}), 2},
        {"xy p[] = {1, 2, 3}", Xy(), Ints({1, 2, 3}), 2},
        {"xy p[] = {{1, 2}, {3}}", Xy(), List({Ints({1, 2}), Ints({3})}), 2},
        {"char names[][10] = {\"ab\", \"cd\"}", row10, List({Str("ab"), Str("cd")}), 2},
        {"int m[][2] = {1, 2, 3, 4}", pair, Ints({1, 2, 3, 4}), 2},
        {"int m[][2] = {1, 2, 3}", pair, Ints({1, 2, 3}), 2},
        {"int m[][2] = {{1, 2}, 3, 4}", pair,
         List({Ints({1, 2}), Mk_Int_Const(3), Mk_Int_Const(4)}), 2},
        {"ab v[] = {1, 2, 3, 4, 5, 6}", Ab(), Ints({1, 2, 3, 4, 5, 6}), 2},
        {"ab v[] = {{1, 2}, 3, {4, 5}, 6}", Ab(),
         List({Ints({1, 2}), Mk_Int_Const(3), Ints({4, 5}), Mk_Int_Const(6)}), 2},
    };
    for (const Case& c : cases) {
        const Node_H v = Init_Decl("v", Open_Array(), c.elem, c.init);
        EXPECT_EQ(Count_Of(v), c.count) << c.what;
        // The Init record has the same sized array, under its static wrapper.
        const Node_H k = Init_Rec(v);
        EXPECT_EQ(Unclassify(Rec_View<Var_Rec>(k)->Vtype), Unclassify(Rec_View<Var_Rec>(v)->Vtype))
            << c.what;
        EXPECT_TRUE(Has_Qualifier(Qk_Static, Rec_View<Var_Rec>(k)->Vtype)) << c.what;
        EXPECT_TRUE(Rec_View<Type_Rec>(Unclassify(Rec_View<Var_Rec>(v)->Vtype))->Needs_Name)
            << c.what;
    }
}

TEST_F(Inits, MissingMembersOfTheLastElementBecomeZeroCells) {
    const Expr_H init = Ints({1, 2, 3});
    Init_Decl("p", Open_Array(), Xy(), init);
    EXPECT_EQ(Values(init), (std::vector<int32_t>{1, 2, 3, 0}));

    const Expr_H full = Ints({1, 2, 3, 4});
    Init_Decl("q", Open_Array(), Xy(), full);
    EXPECT_EQ(Values(full), (std::vector<int32_t>{1, 2, 3, 4}));

    // ab from {1}: a[1] is left to the printers, b gets its cell after the array.
    const Expr_H one = Ints({1});
    EXPECT_EQ(Use_Up_One(Ab(), one), storage::Nil_Node);
    EXPECT_EQ(Values(one), (std::vector<int32_t>{1, 0}));
}

TEST_F(Inits, UseUpOneStopsAfterOneObject) {
    const Expr_H l = Ints({1, 2, 3, 4, 5});
    auto nth = [&](int i) {
        Expr_H c = l;
        while (i-- > 0)
            c = storage::Node(c).Right;
        return c;
    };
    EXPECT_EQ(Use_Up_One(K().Int_Type, l), nth(1));
    EXPECT_EQ(Use_Up_One(Xy(), l), nth(2));
    EXPECT_EQ(Use_Up_One(Ab(), l), nth(3));
    EXPECT_EQ(Use_Up_One(Mk_Array(K().Int_Type, 4, Nil_Str), l), nth(4));
    EXPECT_EQ(Use_Up_One(Xy(), storage::Nil_Node), storage::Nil_Node);
    // A braced element is one object whatever its type.
    const Expr_H b = List({Ints({1, 2}), Mk_Int_Const(3)});
    EXPECT_EQ(Use_Up_One(Ab(), b), storage::Node(b).Right);
    EXPECT_EQ(Use_Up_One(Xy(), b), storage::Node(b).Right);
    EXPECT_EQ(Count_Elems(l), 5);
    EXPECT_EQ(Count_Elems(storage::Nil_Node), 0);
}

TEST_F(Inits, AStructGetsAStaticInitRecordHoldingTheTree) {
    const Node_H s = Xy();
    const Expr_H init = Ints({1, 2});
    const Node_H v = Init_Decl("pt", Nil_Handle, s, init);
    const Node_H k = Init_Rec(v);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", Rec_View<Var_Rec>(v)->Unique_Id);
    EXPECT_EQ(Name_Of(k), std::string("Init") + digits);
    EXPECT_EQ(Rec_View<Var_Rec>(k)->Init_Code, init);
    EXPECT_EQ(Rec_View<Var_Rec>(v)->Vtype, s);
    EXPECT_EQ(Rec_View<Type_Rec>(Rec_View<Var_Rec>(k)->Vtype)->Class, Ty_Storage);
    EXPECT_EQ(Rec_View<Type_Rec>(Rec_View<Var_Rec>(k)->Vtype)->Q_Type(), s);
    // Both are declared in the current scope, the Init record first.
    EXPECT_EQ(Scope_Vars(Block_Level()), v);
    EXPECT_EQ(Rec_View<Var_Rec>(v)->Chain, k);
    // Assigned one to the other, they need one Pascal type name.
    EXPECT_TRUE(Rec_View<Type_Rec>(s)->Needs_Name);
}

TEST_F(Inits, AUnionGetsAnInitRecordAsAStructDoes) {
    storage::Field_Rec f;
    f.Field_Name = Name("i");
    f.Field_Type = K().Int_Type;
    const Node_H u = Mk_Union(Name("num"), storage::New_Rec(f));
    const Expr_H init = Ints({65});
    const Node_H v = Init_Decl("n", Nil_Handle, u, init);
    EXPECT_EQ(Rec_View<Var_Rec>(Init_Rec(v))->Init_Code, init);
}

// struct pt d = a: the value is assigned as a scalar's is, so no Init record (a
// typed constant) holds a local variable.
TEST_F(Inits, AStructGivenAValueKeepsItsTreeAsAScalarDoes) {
    const Node_H s = Xy();
    const Node_H a = Init_Decl("a", Nil_Handle, s, Ints({1, 2}));
    const Expr_H value = Varleaf(a);
    const Node_H d = Init_Decl("d", Nil_Handle, s, value);
    EXPECT_EQ(Rec_View<Var_Rec>(d)->Init_Code, value);
    // Declared alone: the record before it is a.
    EXPECT_EQ(Scope_Vars(Block_Level()), d);
    EXPECT_EQ(Rec_View<Var_Rec>(d)->Chain, a);
}

TEST_F(Inits, AScalarKeepsItsTreeAndAFixedArrayKeepsItsSize) {
    const Expr_H five = Mk_Int_Const(5);
    const Node_H x = Init_Decl("x", Nil_Handle, K().Int_Type, five);
    EXPECT_EQ(Rec_View<Var_Rec>(x)->Init_Code, five);
    EXPECT_EQ(Rec_View<Var_Rec>(x)->Vtype, K().Int_Type);

    const Node_H a = Init_Decl("a", Mk_Array(Nil_Handle, 3, Nil_Str), K().Int_Type, Ints({1, 2}));
    EXPECT_EQ(Count_Of(a), 3);
    EXPECT_TRUE(Rec_View<Type_Rec>(Unclassify(Rec_View<Var_Rec>(a)->Vtype))->Needs_Name);
}

TEST_F(Inits, AMissingSpecifierIsInt) {
    Console();
    const Node_H v = Init_Decl("n", Nil_Handle, Nil_Handle, Mk_Int_Const(1));
    EXPECT_EQ(Rec_View<Var_Rec>(v)->Vtype, K().Int_Type);
    EXPECT_EQ(Count(Console(), "WARNING Type specifier omitted - assumed int"), 1);
}

TEST_F(Inits, CopyClassReplacesTheTypeUnderTheWrappers) {
    const Node_H a = Open_Array();
    const Node_H b = Mk_Array(K().Int_Type, 4, Nil_Str);
    const Node_H wrapped = Mk_Class(Qk_Const, Mk_Class(Qk_Static, a));
    const Node_H c = Copy_Class(wrapped, a, b);
    EXPECT_EQ(Rec_View<Type_Rec>(c)->Q_Kind(), Qk_Const);
    EXPECT_EQ(Rec_View<Type_Rec>(Rec_View<Type_Rec>(c)->Q_Type())->Q_Kind(), Qk_Static);
    EXPECT_EQ(Unclassify(c), b);
    EXPECT_EQ(Copy_Class(a, a, b), b);
    Console();
    EXPECT_EQ(Copy_Class(K().Int_Type, a, b), K().Int_Type);
    EXPECT_EQ(Console(), "**** Panic **** Copy_Class Has Duff Logic!\n: Old=" + std::to_string(a.Index()) +
                             ", New=" + std::to_string(K().Int_Type.Index()) + "\n");
}

TEST_F(Inits, PassTwoKeepsTheTreesPastTheRelease) {
    Set_Pass(base::Pass::II);
    const Expr_H init = Ints({1, 2});
    const Node_H a = Init_Decl("a", Mk_Array(Nil_Handle, 3, Str_H{Nil_Str}), K().Int_Type, init);
    const Node_H k = Init_Rec(a);
    storage::Free_Nodes();
    EXPECT_TRUE(storage::Node_Live(init));
    EXPECT_TRUE(storage::Node_Live(Rec_View<Var_Rec>(a)->Init_Code));
    EXPECT_EQ(Rec_View<Var_Rec>(k)->Init_Code, init);
}

TEST_F(Inits, PassThreeAttachesTheTreeToTheStoredRecord) {
    // Pass I declares and stores x at file level; Pass III finds it again.
    const Node_H x1 = Init_Decl("x", Nil_Handle, K().Int_Type, Mk_Int_Const(5));
    Store_Globals();
    Lists().Next_Unique = Rec_View<Var_Rec>(x1)->Unique_Id;
    Set_Pass(base::Pass::III);
    Block_Entry();
    const Node_H d = New_Var(Name("x"), Nil_Handle);
    ASSERT_EQ(Rec_View<Var_Rec>(d)->Unique_Id, Rec_View<Var_Rec>(x1)->Unique_Id);
    Push_Decl_Spec(K().Int_Type);
    Init_Declare(d);
    const Expr_H seven = Mk_Int_Const(7);
    EXPECT_EQ(Finish_Declare(d, seven), x1);
    Pop_Decl_Spec();
    EXPECT_EQ(Rec_View<Var_Rec>(x1)->Init_Code, seven);
}

} // namespace

// ---- Designated initializers ----

struct Designated : Inits {
    static Expr_H Mem(const char* name, Expr_H value) {
        return Mk_Designation(Mk_Member_Designator(Name(name), storage::Nil_Node), value);
    }
    static Expr_H At(int32_t index, Expr_H value) {
        return Mk_Designation(Mk_Index_Designator(Mk_Int_Const(index), storage::Nil_Node), value);
    }
    static Expr_H Int(int32_t v) { return Mk_Int_Const(v); }
    // A list as "{1,{0,2}}", an integer as its value.
    static std::string Shape(Expr_H n) {
        if (n == storage::Nil_Node) return "nil";
        const storage::Expr_Node& e = storage::Node(n);
        if (e.Op != base::Op_Init_Cell) return std::to_string(Const_Value(n, -99));
        std::string s = "{";
        for (Expr_H c = n; c != storage::Nil_Node; c = storage::Node(c).Right)
            s += (c == n ? "" : ",") + Shape(storage::Node(c).Left);
        return s + "}";
    }
};

// Designations go where they designate, the list becomes positional (an element
// left out is 0, an aggregate one {0}), and what follows a designation goes on
// after it.
TEST_F(Designated, ElementsArePlacedWhereTheyAreDesignated) {
    const Node_H xy = Xy();
    const Node_H ab = Ab();
    const Node_H int5 = Mk_Array(K().Int_Type, 5, Str_H{Nil_Str});
    const Node_H xy3 = Mk_Array(xy, 3, Str_H{Nil_Str});
    struct Case {
        const char* what;
        Node_H type;
        Expr_H init;
        const char* shape;
    };
    const Case cases[] = {
        {"{.y = 2}", xy, List({Mem("y", Int(2))}), "{0,2}"},
        {"{.y = 2, .x = 1}", xy, List({Mem("y", Int(2)), Mem("x", Int(1))}), "{1,2}"},
        {"{.x = 1, .y = 2, .x = 3}", xy, List({Mem("x", Int(1)), Mem("y", Int(2)), Mem("x", Int(3))}),
         "{3,2}"},
        {"{[3] = 7, [0] = 1}", int5, List({At(3, Int(7)), At(0, Int(1))}), "{1,0,0,7}"},
        {"{[1] = 4, 5}", int5, List({At(1, Int(4)), Int(5)}), "{0,4,5}"},
        {"{[1] = {.y = 5}, {6}}", xy3, List({At(1, List({Mem("y", Int(5))})), Ints({6})}),
         "{{0},{0,5},{6}}"},
        {"{.b = 3, .a = {1, 2}}", ab, List({Mem("b", Int(3)), Mem("a", Ints({1, 2}))}),
         "{{1,2},3}"},
        {"{.a[1] = 9}", ab,
         List({Mk_Designation(Mk_Member_Designator(Name("a"), Mk_Index_Designator(Int(1), Expr_H{Nil_Node})),
                              Int(9))}),
         "{{0,9}}"},
        {"{{.y = 1}, {2, 3}}", xy3, List({List({Mem("y", Int(1))}), Ints({2, 3})}),
         "{{0,1},{2,3}}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(Place_Designations(c.type, c.init)), c.shape) << c.what;
    // A list without designations stays the same tree.
    const Expr_H plain = Ints({1, 2});
    EXPECT_EQ(Place_Designations(xy, plain), plain);
    EXPECT_EQ(Console(), "");
}

TEST_F(Designated, AnOpenArrayIsSizedByItsLastDesignatedElement) {
    const Node_H v =
        Init_Decl("v", Open_Array(), K().Int_Type, List({At(3, Int(7)), Int(8)}));
    EXPECT_EQ(Count_Of(v), 5);
}

// A union holds the member designated last; its list names a member other than the
// first by position, which Union_Member reads back, and drops positional values after
// the one it takes.
TEST_F(Designated, AUnionTakesTheMemberDesignatedLast) {
    const Node_H i =
        zarv_test::Chain_Members({{Name("i"), K().Int_Type}, {Name("d"), K().Double_Type}});
    const Node_H d = Rec_View<storage::Field_Rec>(i)->Chain;
    const Node_H u = Mk_Union(Name("u"), i);
    struct Case {
        const char* what;
        Expr_H init;
        Node_H member;
        int32_t value;
    };
    const Case cases[] = {
        {"{.d = 2}", List({Mem("d", Int(2))}), d, 2},
        {"{.i = 1, .d = 2}", List({Mem("i", Int(1)), Mem("d", Int(2))}), d, 2},
        {"{.d = 2, .i = 1}", List({Mem("d", Int(2)), Mem("i", Int(1))}), i, 1},
        {"{.d = 3, 4}", List({Mem("d", Int(3)), Int(4)}), d, 3},
        {"{5, .i = 6}", List({Int(5), Mem("i", Int(6))}), i, 6},
    };
    for (const Case& c : cases) {
        Expr_H value = storage::Nil_Node;
        EXPECT_EQ(Union_Member(u, Place_Designations(u, c.init), value), c.member) << c.what;
        EXPECT_EQ(Const_Value(value, -99), c.value) << c.what;
    }
    EXPECT_EQ(Console(), "");
}

// What cannot be placed soundly is an error (reported when the Pascal is written)
// and leaves the object zeros.
TEST_F(Designated, WhatCannotBePlacedIsAnError) {
    const Node_H xy = Xy();
    const Node_H ab = Ab();
    const Node_H int2 = Mk_Array(K().Int_Type, 2, Str_H{Nil_Str});
    struct Case {
        Node_H type;
        Expr_H init;
        const char* message;
    };
    const Case cases[] = {
        {xy, List({Mem("z", Int(1))}), "Designator .z names no member"},
        {int2, List({At(2, Int(1))}), "Designator index [2] lies outside the array"},
        {int2, List({Mem("x", Int(1))}), "Member designator .x for an object that is no struct"},
        {xy, List({At(0, Int(1))}), "Index designator for an object that is no array"},
        {ab, List({Int(1), Int(2), Mem("b", Int(3))}),
         "An aggregate in a designated initializer needs its own braces"},
        {K().Int_Type, List({Mem("x", Int(1))}), "Designated initializer for an object that is no"},
    };
    base::Next_Pass();
    base::Next_Pass();
    for (const Case& c : cases) {
        EXPECT_EQ(Place_Designations(c.type, c.init), storage::Nil_Node) << c.message;
        const std::string out = Console();
        EXPECT_NE(out.find(std::string("ERROR(III) ") + c.message), std::string::npos) << out;
    }
}

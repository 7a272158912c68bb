// Declarations: variables with their usage comments, typed constants and the
// Const/Var headers, parameter and local lists, and procedure and function
// headings with their Label sections.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "print_fixture.h"

using namespace storage::handles;

namespace {

using semantic::Mk_Class;
using semantic::Mk_Func_Type;
using semantic::Mk_Funcp;

using Print_Decls = Printer;

Node_H User_Labels(std::initializer_list<const char*> newest_first) {
    Node_H head;
    for (auto it = std::rbegin(newest_first); it != std::rend(newest_first); ++it) {
        storage::Label_Rec l;
        l.Name = Model::Nm(*it);
        l.Next_Label = head;
        head = storage::New_Rec(l);
    }
    return head;
}

std::string Init_Text(Node_H v) {
    return semantic::Name_2_String(v) + " := @x";
}
void Five(Node_H) {
    output::Out_P_Str("5");
}

TEST_F(Print_Decls, CompleteHeadingThenNameOnly) {
    const Node_H params = Chain({Param("a", K().Int_Type), Param("p", K().Char_Ptr_Type)});
    const Node_H f = Decl("f", Mk_Funcp(K().Int_Type, params));
    const Node_H labels = User_Labels({"done"});
    const Node_H local = Param("i", K().Int_Type);
    Edit_Func(f, [&](storage::Xfunc_Rec& x) {
        x.Break_Count = 1;
        x.Label_List = labels;
        x.Local_List = local;
    });
    pascal::Print_Decl(f);
    output::Out_P_Str(";");
    EXPECT_EQ(Written(), "\n"
                         "Function f(\n"
                         "    a : Integer;\n"
                         "    p : ^ Char\n"
                         "    ) : Integer;\n"
                         "Label\n"
                         "    Break_1,\n"
                         "    done;\n"
                         "Var\n"
                         "    i : Integer;\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    pascal::Print_Decl(f);
    EXPECT_EQ(Written(), "\n"
                         "Function f;\n"
                         "Label\n"
                         "    Break_1,\n"
                         "    done;\n"
                         "Var\n"
                         "    i : Integer\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    pascal::Set_Full_Heading(false);
    pascal::Print_Decl(f);
    EXPECT_EQ(Written(), "\nFunction f\n");
}

TEST_F(Print_Decls, HeadingWithoutFullSwitchLeavesOutLabelsAndLocals) {
    const Node_H f = Decl("f", Mk_Funcp(K().Int_Type, Chain({Param("a", K().Int_Type)})));
    Edit_Func(f, [](storage::Xfunc_Rec& x) {
        x.Break_Count = 2;
        x.Local_List = Param("i", K().Int_Type);
    });
    pascal::Set_Full_Heading(false);
    pascal::Print_Decl(f);
    output::Out_P_Str("; Forward;");
    EXPECT_EQ(Written(), "\nFunction f(\n    a : Integer\n    ) : Integer; Forward;\n");
}

struct Label_Case {
    const char* What;
    int32_t Continues, Breaks, Falls;
    std::vector<const char*> Users; // newest first
    const char* Section;
};

TEST_F(Print_Decls, LabelSectionInThreeGroupsAndTheUserLabels) {
    const std::vector<Label_Case> cases = {
        {"a fifth name on a new line",
         5,
         2,
         1,
         {},
         "    Continue_1, Continue_2, Continue_3, Continue_4, \n"
         "    Continue_5,\n"
         "    Break_1, Break_2,\n"
         "    Fall_Through_1"},
        {"four names fill a line",
         4,
         0,
         0,
         {"done", "again"},
         "    Continue_1, Continue_2, Continue_3, Continue_4,\n"
         "    done,\n"
         "    again"},
        {"user labels only", 0, 0, 0, {"out"}, "    out"},
        {"fall-through only", 0, 0, 2, {}, "    Fall_Through_1, Fall_Through_2"},
    };
    int n = 0;
    for (const Label_Case& c : cases) {
        const Node_H g = Decl("g" + std::to_string(++n), Mk_Func_Type(K().Void_Type));
        Node_H users;
        for (auto it = c.Users.rbegin(); it != c.Users.rend(); ++it) {
            storage::Label_Rec l;
            l.Name = Nm(*it);
            l.Next_Label = users;
            users = storage::New_Rec(l);
        }
        Edit_Func(g, [&](storage::Xfunc_Rec& x) {
            x.Continue_Count = c.Continues;
            x.Break_Count = c.Breaks;
            x.Fall_Count = c.Falls;
            x.Label_List = users;
        });
        pascal::Print_Decl(g);
        EXPECT_EQ(Written(), "\nProcedure g" + std::to_string(n) + ";\nLabel\n" + c.Section + "\n")
            << c.What;
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
}

struct Heading_Case {
    const char* Name;
    std::function<Node_H()> Type;
    bool Is_Proc;
    const char* Heading;
};

TEST_F(Print_Decls, ProcedureOrFunction) {
    const Node_H point = semantic::Mk_Struct(Nm("point"), Nil_Handle);
    Name_Type(point, "point_Tag");
    const std::vector<Heading_Case> cases = {
        // Declared void: a procedure even when no body was seen.
        {"ext", [] { return Mk_Func_Type(K().Void_Type); }, false, "Procedure ext"},
        {"cv", [] { return Mk_Func_Type(Mk_Class(semantic::Qk_Const, K().Void_Type)); }, false,
         "Procedure cv"},
        {"body", [] { return Mk_Func_Type(Nil_Handle); }, true, "Procedure body"},
        {"implicit", [] { return Mk_Func_Type(Nil_Handle); }, false, "Function implicit : Integer{?}"},
        {"num", [] { return Mk_Func_Type(K().Long_Type); }, false, "Function num : Longint"},
        {"rec", [=] { return Mk_Func_Type(point); }, false,
         "Function rec : point_Tag { ** Functions cannot return RECORDs ** }"},
        {"outside", [] { return Mk_Class(semantic::Qk_Extern, Mk_Func_Type(K().Void_Type)); },
         false, "Procedure outside"},
        {"kept", [] { return Mk_Class(semantic::Qk_Static, Mk_Func_Type(K().Int_Type)); }, false,
         "Function kept : Integer"},
    };
    for (const Heading_Case& c : cases) {
        const Node_H f = Decl(c.Name, c.Type());
        Edit_Func(f, [&](storage::Xfunc_Rec& x) { x.Is_Proc = c.Is_Proc; });
        pascal::Print_Decl(f);
        EXPECT_EQ(Written(), std::string("\n") + c.Heading + "\n") << c.Name;
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
}

TEST_F(Print_Decls, VariablesWithTheirUsageComments) {
    const Node_H flag = Decl("flag", K().Int_Type);
    Edit_Other(flag, [](storage::Xother_Rec& o) { o.Bool_Used = 1; });
    const Node_H n = Decl("n", K().Int_Type);
    Edit_Other(n, [](storage::Xother_Rec& o) {
        o.Bool_Used = 1;
        o.Maybe_Bool = 0;
    });
    const Node_H p = Decl("p", K().Char_Ptr_Type);
    Edit_Other(p, [](storage::Xother_Rec& o) {
        o.Address_Taken = 1;
        o.Maybe_Bool = 0;
    });
    const Node_H k =
        Decl("k", Mk_Class(semantic::Qk_Static, Mk_Class(semantic::Qk_Const, K().Int_Type)));
    const Node_H u = Decl("u");
    const Node_H t = Decl("T", Mk_Class(semantic::Qk_Typedef, K().Long_Type));
    for (Node_H v : {Decl("Count", K().Ulong_Type), flag, n, p, k, u, t}) {
        pascal::Print_Decl(v);
        output::Out_P_Newline();
    }
    EXPECT_EQ(Written(), "Count : Ulongint\n"
                         "flag : Boolean\n"
                         "n : Integer { Used In Boolean Context }\n"
                         "p : ^ Char { & \"Address Of\" Used }\n"
                         "k : Integer { Static } { Constant }\n"
                         "u : Integer{?}\n"
                         "\n");
}

TEST_F(Print_Decls, GlobalsOpenConstAndVarSectionsAsTheyChange) {
    ASSERT_TRUE(output::Create_Work_File());
    pascal::Install_Print_Hooks({Init_Text, Five});
    const Node_H a = Decl("a", K().Int_Type);
    const Node_H c = Decl("c", K().Int_Type);
    Give_Init(c, base::Op_Int_Const);
    const Node_H t = Decl("T", Mk_Class(semantic::Qk_Typedef, K().Int_Type));
    const Node_H e = Decl("E", semantic::Mk_Econst(3));
    storage::Edit_Rec<storage::Var_Rec>(
        e, [](storage::Var_Rec& r) { r.No_Decl = semantic::No_Decl_Name; });
    const Node_H b = Decl("b", K().Char_Ptr_Type);
    Give_Init(b, base::Op_Addr);
    const Node_H s = Decl("s", K().Char_Ptr_Type);
    Give_Init(s, base::Op_String);
    const Node_H m = Decl("m", semantic::Mk_Array(K().Char_Type, 3, Nil_Str));
    Give_Init(m, base::Op_String);
    const Node_H d = Decl("d", K().Int_Type);
    To_Global_Printing();
    pascal::Set_Var_Header(true);
    for (Node_H v : {a, c, t, e, b, s, m, d})
        pascal::Print_Var_Decl(v);
    EXPECT_EQ(Written(), "Var\n"
                         "    a : Integer;\n"
                         "Const\n"
                         "    c : Integer\n"
                         "    = 5;\n"
                         "Var\n"
                         "    b : ^ Char;\n"
                         "    s : ^ Char;\n"
                         "Const\n"
                         "    m : Packed Array [0..2] Of Char\n"
                         "    = 5;\n"
                         "Var\n"
                         "    d : Integer;\n");
    EXPECT_FALSE(pascal::Var_Header());
    // A string for a pointer is StrAddr(), which no typed constant can hold.
    EXPECT_EQ(output::Read_Work_File(), (std::vector<std::string>{"b := @x;", "s := @x;"}));
}

TEST_F(Print_Decls, InitializersAreNoTypedConstantsInPassIOrInsideABlock) {
    const Node_H c = Decl("c", K().Int_Type);
    Give_Init(c, base::Op_Int_Const);
    EXPECT_FALSE(pascal::Is_Typed_Const(c));
    pascal::Print_Var_Decl(c);
    Next_Pass();
    // The file scope is still open, as while a function's locals are written.
    EXPECT_FALSE(pascal::Is_Typed_Const(c));
    semantic::Block_Ignore(true);
    EXPECT_TRUE(pascal::Is_Typed_Const(c));
    storage::Edit_Rec<storage::Var_Rec>(
        c, [](storage::Var_Rec& r) { r.Init_Code = semantic::No_Init; });
    EXPECT_FALSE(pascal::Is_Typed_Const(c));
    EXPECT_EQ(Written(), "    c : Integer;\n");
}

TEST_F(Print_Decls, ListsSwitchBetweenConstAndVarAndLeaveTheLastOpen) {
    pascal::Install_Print_Hooks({nullptr, Five});
    const Node_H a = Decl("a", K().Int_Type);
    const Node_H c = Decl("c", K().Int_Type);
    Give_Init(c, base::Op_Char_Const);
    const Node_H e = Decl("E", semantic::Mk_Econst(3));
    storage::Edit_Rec<storage::Var_Rec>(
        e, [](storage::Var_Rec& r) { r.No_Decl = semantic::No_Decl_Name; });
    const Node_H b = Decl("b", K().Int_Type);
    To_Global_Printing();
    const Node_H list = Chain({a, c, e, b});
    pascal::Set_Var_Header(true);
    pascal::Print_Plist(list);
    EXPECT_EQ(Written(), ";\n"
                         "Var\n"
                         "    a : Integer;\n"
                         "Const\n"
                         "    c : Integer\n"
                         "    = 5;\n"
                         "Var\n"
                         "    b : Integer\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    // Parameters: no header, ";" between the entries only.
    pascal::Set_Var_Header(false);
    pascal::Print_Plist(Chain({Param("x", K().Int_Type), Param("y", K().Char_Type)}));
    EXPECT_EQ(Written(), "    x : Integer;\n    y : Char\n");
}

} // namespace

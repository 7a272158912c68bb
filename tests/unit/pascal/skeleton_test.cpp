// The ends of the three passes: the types unit with its externals, the program or
// unit head with its global declarations, the main body, and the bookkeeping that
// lets every pass hand out the same identities. Each pass is played by declaring the
// same records again in the file scope, as the grammar actions would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "../semantic/model_fixture.h"
#include "base/options.h"
#include "base/run_end.h"
#include "output/writer.h"
#include "pascal/print_decl.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "semantic/identifiers.h"
#include "storage/expr_nodes.h"

using namespace storage::handles;

namespace {

using semantic::Mk_Class;
using semantic::Qk_Extern;
using semantic::Qk_Static;
using storage::Var_Rec;

// Opens the heading comment of a generated file; Head adds the file name and the date and closes
// the brace.
const char* const Banner = "{\nTranslated by:\tZarv version 1.2b\n\n";

// A bare record of the name and type, in no scope: a parameter.
Node_H Param(const std::string& name, Node_H t) {
    return semantic::New_Var(Model::Nm(name), t);
}

// The whole heading of a generated file. The time is midnight of 1 January 1970 because SetUp sets
// SOURCE_DATE_EPOCH to 0; with the real clock no exact comparison of a file would hold.
std::string Head(const std::string& file) {
    return std::string(Banner) + file + "\t 0:00:00  1 Jan 1970\n}\n";
}

struct Skeleton : Model {
    zarv_test::Env_Setting Epoch{"SOURCE_DATE_EPOCH", "0"};
    void SetUp() override {
        Model::SetUp();
        storage::Init_Expr_Nodes();
        output::Init_Writer();
        ASSERT_TRUE(output::Create_Work_File());
        pascal::Init_Print();
        pascal::Init_Skeleton();
        base::Init_Pass();
    }
    void TearDown() override {
        output::Close_P_File();
        output::Remove_Work_File();
        output::Init_Writer();
        Model::TearDown();
    }
    void Main_File(const std::string& name) {
        base::Edit_Opt().Main_File_Name = name;
        pascal::Reserve_Unit_Names();
    }
    // All three passes over the same declarations; between the passes, after_pass
    // sees the number of the pass just ended.
    void Three_Passes(const std::function<void()>& declare,
                      const std::function<void(int)>& after_pass = nullptr) {
        for (int pass = 0; pass < 3; ++pass) {
            declare();
            pascal::Pass_End();
            if (after_pass) after_pass(pass);
        }
    }
    static const semantic::Known_Types& K() { return semantic::Known(); }
    static Node_H Ext(Node_H t) { return Mk_Class(Qk_Extern, t); }
    static void Set(Node_H v, const std::function<void(Var_Rec&)>& f) {
        storage::Edit_Rec<Var_Rec>(v, f);
    }
    static void Used(Node_H v) {
        Set(v, [](Var_Rec& r) { r.Used = 1; });
    }
    static void Defined(Node_H v) {
        Set(v, [](Var_Rec& r) { r.Defined = 1; });
    }
};

TEST_F(Skeleton, TypesUnitDeclaresTheUsedExternalsInReverseWithDummyBodies) {
    Main_File("ext.c");
    const Node_H a = Decl("a", Ext(K().Int_Type));
    Decl("b", Ext(K().Int_Type)); // never used: declared nowhere
    const Node_H c = Decl("c", Ext(K().Char_Type));
    const Node_H f = Decl("f", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H g = Decl("g", semantic::Mk_Func_Type(K().Void_Type));
    // An extern with an initializer is the definition: the program declares it.
    const Node_H d = Decl("d", Ext(K().Int_Type));
    Set(d, [](Var_Rec& r) { r.Init_Code = storage::Get_Node(); });
    for (Node_H v : {a, c, f, g, d})
        Used(v);
    pascal::Pass_End();
    EXPECT_EQ(Dir.Read("extu.pas"), Head("extu.pas") +
                                        "Unit extu;\n"
                                        "\n"
                                        "{$N+  switch on 80x87 floating point types}\n"
                                        "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                        "\n"
                                        "Interface\n"
                                        "\n"
                                        "Uses Zarvunit;\n"
                                        "\n"
                                        "\n"
                                        // g's return type is named, after the open
                                        // array of char that char * implies and the
                                        // pointer to it.
                                        "Type\n"
                                        "    Void = Integer { Void };\n"
                                        "    P_AChar0 = ^ A_Char_0;\n"
                                        "    A_Char_0 = Packed Array [-2..2] Of Char;\n"
                                        "\n"
                                        "Var\n"
                                        "    c : Char; { externally defined }\n"
                                        "    a : Integer; { externally defined }\n"
                                        "\n"
                                        "\n"
                                        "Procedure g;\n"
                                        "\n"
                                        "Function f : Integer;\n"
                                        "\n"
                                        "\n"
                                        "Implementation\n"
                                        "\n"
                                        "\n"
                                        "\n"
                                        "Procedure g;\n"
                                        "Begin { dummy body } End;\n"
                                        "\n"
                                        "Function f;\n"
                                        "Begin { dummy body } End;\n"
                                        "\n"
                                        "End.\n"
                                        "\n"
                                        "\n");
}

// The only types are those that the well-known char * implies.
TEST_F(Skeleton, TypesUnitWithoutConstantsTypesOrExternals) {
    Main_File("e.c");
    base::Edit_Opt().Use_8087 = false; // /7: no {$N+} line
    Decl("x", K().Int_Type);
    pascal::Pass_End();
    EXPECT_EQ(Dir.Read("eu.pas"), Head("eu.pas") + "Unit eu;\n"
                                                   "\n"
                                                   "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                                   "\n"
                                                   "Interface\n"
                                                   "\n"
                                                   "Uses Zarvunit;\n"
                                                   "\n"
                                                   "\n"
                                                   "Type\n"
                                                   "    P_AChar0 = ^ A_Char_0;\n"
                                                   "    A_Char_0 = Packed Array [-2..2] Of Char;\n"
                                                   "\n"
                                                   "Implementation\n"
                                                   "\n"
                                                   "End.\n"
                                                   "\n"
                                                   "\n");
}

TEST_F(Skeleton, PassOneEndRewindsTheIdentitiesAndOpensAFreshFileScope) {
    Main_File("p.c");
    Decl("x", K().Int_Type);
    semantic::Lists().Program_Flag = true;
    pascal::Pass_End();
    EXPECT_TRUE(base::In_Pass(base::Pass::II));
    EXPECT_EQ(semantic::Lists().Next_Unique, semantic::Lists().Base_Unique);
    EXPECT_EQ(semantic::Lists().Glob_List, Nil_Handle);
    EXPECT_EQ(semantic::Block_Level(), 1);
    EXPECT_FALSE(semantic::Lists().Program_Flag);
    // The same declaration in Pass II finds the record of Pass I.
    const Node_H x2 = Decl("x", K().Int_Type);
    EXPECT_NE(semantic::Get_Glob(x2), x2);
}

struct Main_Case {
    const char* Name;
    int Params;
    const char* Call;
};

// Joins the fixture with the parameter, so SetUp and TearDown run afresh for either row.
class Program_Frame : public Skeleton, public ::testing::WithParamInterface<Main_Case> {};

// main gets C's argc and argv from the command line, and Nil for a further
// parameter such as envp.
TEST_P(Program_Frame, MainIsCalledWithTheCommandLineWhenItHasParameters) {
    const Main_Case& c = GetParam();
    Main_File("main.c");
    auto declare = [&] {
        const char* const names[] = {"argc", "argv", "envp"};
        Node_H params;
        for (int i = 0; i < c.Params; ++i) {
            const Node_H p = Param(names[i], i == 0 ? K().Int_Type : semantic::Mk_Ptr(K().Char_Ptr_Type));
            params = params == Nil_Handle ? p : semantic::Append_Chain(params, p);
        }
        const Node_H m = Decl("main", semantic::Mk_Funcp(K().Int_Type, params));
        Defined(m);
        if (base::In_Pass(base::Pass::II)) semantic::Lists().Program_Flag = true;
    };
    Three_Passes(declare, [](int pass) {
        if (pass == 1) output::Out_Work_Line("a := 1;");
    });
    // A program named like its function main gives way; the call stays Main.
    EXPECT_EQ(Dir.Read("main.pas"), Head("main.pas") +
                                        "Program U_main;\n"
                                        "\n"
                                        "{$N+  switch on 80x87 floating point types}\n"
                                        "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                        "\n"
                                        "\n"
                                        "Uses\n"
                                        "    Zarvunit, mainu;\n"
                                        "\n"
                                        "\n"
                                        "\n"
                                        "\n"
                                        "Begin { U_main }\n"
                                        "a := 1;\n"
                                        "\n" +
                                        c.Call +
                                        "\n"
                                        "End.\n"
                                        "\n");
    EXPECT_FALSE(semantic::Lists().Program_Flag);
    for (int i = 0; i < semantic::Name_Entries; ++i)
        EXPECT_EQ(semantic::Name_Table(i).Perm_Head, Nil_Handle) << i;
}

const Main_Case Main_Cases[] = {
    {"WithoutParameters", 0, "Main;"},
    {"WithArgc", 1, "Main(Arg_Count);"},
    {"WithArgcArgv", 2, "Main(Arg_Count, Arg_Vector);"},
    {"WithEnvp", 3, "Main(Arg_Count, Arg_Vector, Nil);"},
};
INSTANTIATE_TEST_SUITE_P(Skeleton, Program_Frame, ::testing::ValuesIn(Main_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Skeleton, UnitHasInterfaceHeadingsImplementationVariablesAndForwards) {
    Main_File("lib.c");
    auto declare = [] {
        Decl("v", K().Int_Type);
        Defined(Decl("f", semantic::Mk_Func_Type(K().Int_Type)));
        const Node_H s = Decl("s", Mk_Class(Qk_Static, semantic::Mk_Func_Type(K().Int_Type)));
        Defined(s);
        if (base::In_Pass(base::Pass::I)) Set(s, [](Var_Rec& r) { r.Needs_Forward = 1; });
    };
    Three_Passes(declare);
    EXPECT_EQ(Dir.Read("lib.pas"), Head("lib.pas") + "Unit lib;\n"
                                                     "\n"
                                                     "{$N+  switch on 80x87 floating point types}\n"
                                                     "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                                     "\n"
                                                     "\n"
                                                     "Interface\n"
                                                     "Uses\n"
                                                     "    Zarvunit, libu;\n"
                                                     "\n"
                                                     "\n"
                                                     "Function f : Integer;\n"
                                                     "\n"
                                                     "\n"
                                                     "Implementation\n"
                                                     "Var\n"
                                                     "    v : Integer;\n"
                                                     "\n"
                                                     "Function s : Integer; Forward;\n"
                                                     "\n"
                                                     "\n"
                                                     "\n"
                                                     "Begin { lib }\n"
                                                     "\n"
                                                     "End.\n"
                                                     "\n");
}

TEST_F(Skeleton, ExportedVariableIsDeclaredInTheInterfaceOnce) {
    Main_File("lib.c");
    auto declare = [] {
        const Node_H n = Decl("n", K().Int_Type);
        if (base::In_Pass(base::Pass::II)) {
            storage::Edit_Rec<storage::Xother_Rec>(semantic::Mk_Xref(semantic::Xother, n),
                                                   [](storage::Xother_Rec& x) { x.Exported = 1; });
        }
    };
    Three_Passes(declare);
    const std::string text = Dir.Read("lib.pas");
    EXPECT_NE(text.find("Interface\nUses\n    Zarvunit, libu;\n\nVar\n    n : Integer;\n\n\n"
                        "Implementation\n\n\n\nBegin { lib }"),
              std::string::npos)
        << text;
}

// An initializer of the node kind op.
void Give_Init(Node_H v, uint8_t op) {
    const Expr_H n = storage::Get_Node();
    storage::Node(n).Op = op;
    storage::Edit_Rec<Var_Rec>(v, [n](Var_Rec& r) { r.Init_Code = n; });
}
std::string Init_Text(Node_H v) {
    return semantic::Name_2_String(v) + " := 2 * 3";
}
void Five(Node_H) {
    output::Out_P_Str("5");
}

// An extern with an initializer defines the variable, so it is declared where
// definitions are (a typed constant or a variable with its assignment in the main
// body); one without is declared nowhere in the program.
TEST_F(Skeleton, ExternWithInitializerIsDeclaredAsADefinition) {
    Main_File("ext.c");
    pascal::Install_Print_Hooks({Init_Text, Five});
    // The initializers as the declarations attach them in Pass II.
    auto declare = [] {
        const Node_H k = Decl("k", Ext(K().Int_Type));
        const Node_H e = Decl("e", Ext(K().Int_Type));
        Decl("none", Ext(K().Int_Type));
        if (base::In_Pass(base::Pass::II)) {
            Give_Init(k, base::Op_Int_Const);
            Give_Init(e, base::Op_Add);
        }
    };
    Three_Passes(declare);
    const std::string text = Dir.Read("ext.pas");
    EXPECT_NE(text.find("Implementation\n"
                        "Const\n"
                        "    k : Integer\n"
                        "    = 5;\n"
                        "Var\n"
                        "    e : Integer;\n"
                        "\n\n\n"
                        "Begin { ext }\n"
                        "e := 2 * 3;\n"
                        "\n"
                        "End."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("none"), std::string::npos);
}

// `int x; extern int x;`: the extern declaration is the one the file scope keeps,
// but the variable is defined here and is declared with its defined type.
TEST_F(Skeleton, ExternAfterTheDefinitionKeepsTheVariableDeclared) {
    Main_File("twice.c");
    Three_Passes([] {
        // Long is used so that the expected Longint differs from the Integer of y.
        Decl("x", K().Long_Type);
        Decl("x", Ext(K().Long_Type));
        // An extern that nothing defines, as a contrast to x. The expected text leaves no room for
        // it between Implementation and Begin.
        Decl("y", Ext(K().Int_Type));
    });
    const std::string text = Dir.Read("twice.pas");
    EXPECT_NE(text.find("Implementation\nVar\n    x : Longint;\n\n\n\nBegin"), std::string::npos)
        << text;
}

TEST_F(Skeleton, WorkFileLinesAreCutAt200Characters) {
    Main_File("w.c");
    Three_Passes([] {},
                 [](int pass) {
                     // Of the 250 characters the first 200 come back and the last 50 are lost.
                     // With no blank in the line there is no place to fold it.
                     if (pass == 1) output::Out_Work_Line(std::string(250, 'x'));
                 });
    // The cut line cannot be folded: it is written whole, then a line of one blank.
    const std::string text = Dir.Read("w.pas");
    EXPECT_NE(text.find("Begin { w }\n" + std::string(200, 'x') + "\n \n\nEnd.\n\n"),
              std::string::npos)
        << text;
}

// A Pascal file that cannot be made fails the translation, with the reason.
TEST_F(Skeleton, OutputThatCannotBeOpenedFailsTheTranslation) {
    Main_File("nodir/q.c");
    int code = 0;
    try {
        pascal::Pass_End();
    } catch (const base::Run_End& e) {
        code = e.Code;
    }
    EXPECT_EQ(code, base::Exit_Failed);
    EXPECT_NE(platform::Con_Capture_End().find(
                  "WARNING Couldn't open nodir/qu.pas: No such file or directory at or near line"),
              std::string::npos);
    platform::Con_Capture_Begin();
}

struct Name_Case {
    const char* Name;
    bool In_Use;
};

TEST_F(Skeleton, ProgramNameGivesWayToReservedWordsAndTheTranslationsNames) {
    Main_File("prog.c");
    Decl("Count", K().Int_Type);
    // The comparison ignores case, as Pascal does: Begin is found among the reserved words and
    // COUNT matches the declared Count. The run time unit and the types unit progu are taken as
    // well. The program's own name prog is free, or it could never be used.
    const Name_Case cases[] = {
        {"string", true}, {"Begin", true}, {"zarvunit", true}, {"progu", true},
        {"COUNT", true},  {"prog", false}, {"other", false},
    };
    for (const Name_Case& c : cases)
        EXPECT_EQ(pascal::Name_In_Use(c.Name), c.In_Use) << c.Name;
}

} // namespace

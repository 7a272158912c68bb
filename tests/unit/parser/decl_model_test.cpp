// Declarations parsed into the symbol model: small C files run through the passes
// with the model started, then the stored records, their types and the generated
// type names are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "driver/driver.h"
#include "frontend/constants.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "parser/parse.h"
#include "platform/console.h"
#include "semantic/declarations.h"
#include "semantic/init_make.h"
#include "semantic/model_hooks.h"
#include "semantic/type_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/node_store.h"
#include "storage/string_store.h"
#include "test_support.h"

namespace {

using namespace semantic;
using storage::Rec_View;

struct Decl_Model : zarv_test::Front_End_Test {
    bool Started = false;
    void SetUp() override {
        Front_End_Test::SetUp();
        storage::Init_Memman();
        storage::Str_Init();
        storage::Hash_Init();
        Init_Xref();
        Init_Model_Hooks();
        // Constant macros are named literals, valued by the number scanner.
        Model_Hooks hooks;
        hooks.Str_2_Num = [](const std::string& text, uint8_t subkind) {
            return frontend::Str_2_Num(text, subkind, false);
        };
        Install_Model_Hooks(hooks);
        frontend::Init_Lexer();
        parser::Init_Parser();
    }
    void TearDown() override {
        if (Started) storage::Stop_Memman(false);
        Front_End_Test::TearDown();
    }
    // Runs the source through the first passes (the options set before), each
    // parsed to its end; the console text of the run stays in Console().
    void Run(const std::string& source, int passes = 1) {
        Dir.Write("t.c", source);
        ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
        Started = true;
        frontend::Pre_Init();
        Init_Make();
        for (int i = 0; i < passes; ++i) {
            ASSERT_TRUE(frontend::Open_Source("t.c"));
            ASSERT_TRUE(parser::Parse());
            frontend::Close_Source();
        }
    }
    // The diagnostics of the run, each without its position.
    std::vector<std::string> Messages() {
        std::vector<std::string> m;
        const std::string out = Console();
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            if (end == std::string::npos) end = out.size();
            const std::string line = out.substr(start, end - start);
            start = end + 1;
            if (line.rfind("ERROR", 0) != 0 && line.rfind("WARNING", 0) != 0) continue;
            m.push_back(line.substr(0, line.find(" at or near line ")));
        }
        return m;
    }
    static Node_H On_Chain(Node_H h, const char* name) {
        while (h != Nil_Handle) {
            const Rec_View<Var_Rec> v(h);
            if (storage::Str_Equal_Text(v->Name, name)) return h;
            h = v->Hash_Chain;
        }
        return Nil_Handle;
    }
    static Name_Entry& Entry(const char* name) {
        Str_H s = Nil_Str;
        storage::Text_To_Str(s, name);
        return Name_Table(storage::Str_Hash(s));
    }
    // The newest record stored under the name: a global or a function's parameter,
    // else a local of a block.
    static Node_H Glob(const char* name) {
        const Node_H g = On_Chain(Entry(name).Glob_Head, name);
        return g != Nil_Handle ? g : On_Chain(Entry(name).Perm_Head, name);
    }
    // The newest tag record of the name.
    static Node_H Tag(const char* name) { return On_Chain(Entry(name).Tag_Head, name); }
    static Node_H Type_Of(const char* name) { return Rec_View<Var_Rec>(Glob(name))->Vtype; }
    // The Pascal name a type was given, "" for none.
    static std::string Name_Of_Type(Node_H t) {
        const Node_H n = Rec_View<Type_Rec>(t)->Tdefname;
        return n == Nil_Handle ? std::string() : storage::Str_To_Text(Rec_View<Var_Rec>(n)->Name);
    }
    static const Known_Types& K() { return Known(); }
};

// ---- Messages ----

struct Message_Case {
    // Also becomes the test name, so two cases must still differ after their blanks and signs are
    // replaced.
    const char* What;
    const char* Source;
    // The complete list of expected messages in order; an empty list demands silence.
    std::vector<std::string> Pass1;
};

const Message_Case Message_Cases[] = {
    {"void object", "void v;\n", {"WARNING Object has type void - Type int assumed"}},
    {"pointer to void", "void *v;\n", {}},
    {"object of an undefined struct", "struct u w;\n", {"WARNING struct used before definition"}},
    {"pointer to an undefined struct", "struct u *w;\n", {}},
    {"object of an undefined union", "union u w;\n", {"WARNING struct used before definition"}},
    {"object of an undefined enum", "enum e w;\n", {"WARNING enum used before definition"}},
    {"struct defined later in the file",
     "struct u w; struct u { int a; };\n",
     {"WARNING struct used before definition"}},
    {"no specifier", "x;\n", {"WARNING Type specifier omitted - assumed int"}},
    {"storage class only", "static x;\n", {}},
    {"field width 40", "struct { int a : 40; } s;\n", {"WARNING Illegal field width"}},
    {"field width 32", "struct { int a : 32; } s;\n", {}},
    {"unnamed field width 33", "struct { int a; int : 33; } s;\n", {"WARNING Illegal field width"}},
    {"array of 40000", "int a[40000];\n", {}},
    {"array of MaxLongint", "char a[2147483647];\n", {}},
    {"array beyond MaxLongint", "char a[3000000000u];\n", {"WARNING Illegal array size"}},
    {"array of -1", "int a[-1];\n", {"WARNING Illegal array size"}},
    {"field width -1", "struct { int a : -1; } s;\n", {"WARNING Illegal field width"}},
    {"array of 32767", "char a[32767];\n", {}},
    {"abstract array of 40000", "int f(int [40000]);\n", {}},
    {"abstract array of -3", "int f(int [-3]);\n", {"WARNING Illegal array size"}},
    {"second struct s with other members",
     "void f() { struct s { int a; } x; }\n"
     "void g() { struct s { char c; } y; }\n",
     {"WARNING Tag redefined with different members"}},
    {"declarator named in its own initializer",
     "struct n { int v; };\nvoid f(void) { long k = sizeof k; struct n *p = (struct n *)sizeof *p; }\n",
     {}},
    {"second struct s with the same members",
     "void f() { struct s { int a; } x; }\n"
     "void g() { struct s { int a; } y; }\n",
     {}},
};

class Declaration_Messages : public Decl_Model,
                             public ::testing::WithParamInterface<Message_Case> {};

TEST_P(Declaration_Messages, OfPassOne) {
    // Only one pass is run, so a message repeated in later passes would not show here.
    Run(GetParam().Source);
    EXPECT_EQ(Messages(), GetParam().Pass1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Declaration_Messages, ::testing::ValuesIn(Message_Cases),
                         [](const auto& i) {
                             // Test names may hold only letters, digits and underscores: "array of
                             // -1" becomes array_of__1.
                             std::string n = i.param.What;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(Decl_Model, BrokenDeclarationGivesUpItsSpecifiers) {
    Run("int x = ;\n;\nstatic int y;\n", 3);
    EXPECT_EQ(Decl_Spec_Depth(), 0);
    EXPECT_EQ(Cur_Type(), Nil_Handle);
    // The next declaration has its own specifiers: y is static, not int.
    EXPECT_TRUE(Has_Qualifier(Qk_Static, Type_Of("y")));
}

// ---- Typedef names ----

TEST_F(Decl_Model, TypedefNamesParseAsTypesButNotAsMembersOrAfterArrow) {
    Run("typedef int T;\nT x;\nstruct s { int T; } v;\n"
        "int f(T y) { return y; }\nint g(struct s *q) { return q->T; }\n"
        "int h(long T) { return 0; }\n",
        3);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Type_Of("x"), K().Int_Type);
    const Rec_View<Type_Rec> s(Type_Of("v"));
    ASSERT_NE(s->Fields(), Nil_Handle);
    EXPECT_TRUE(storage::Str_Equal_Text(
        storage::Rec_View<storage::Field_Rec>(s->Fields())->Field_Name, "T"));
    // The parameter of f, declared with the typedef name inside the parentheses.
    const Node_H f = Unclassify(Type_Of("f"));
    const Node_H y = Rec_View<Type_Rec>(f)->PList();
    ASSERT_NE(y, Nil_Handle);
    EXPECT_EQ(Unclassify(Rec_View<Var_Rec>(y)->Vtype), K().Int_Type);
}

TEST_F(Decl_Model, AnonymousMemberIsAMemberOfItsOwnAndASpecifierAloneDeclaresNone) {
    Run("struct t { int a; };\n"
        "struct s { int k; union { int a; float b; }; struct t; int; } v;\n");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"WARNING Declaration declares no member",
                                                    "WARNING Declaration declares no member"}));
    std::vector<storage::Field_Rec> members;
    for (Node_H f = Rec_View<Type_Rec>(Type_Of("v"))->Fields(); f != Nil_Handle;
         f = storage::Rec_View<storage::Field_Rec>(f)->Chain)
        members.push_back(storage::Get_Rec<storage::Field_Rec>(f));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_TRUE(storage::Str_Equal_Text(members[0].Field_Name, "k"));
    EXPECT_EQ(members[1].Bit_Width, storage::Anonymous_Member);
    EXPECT_EQ(Type_Class(members[1].Field_Type), Ty_Union);
}

TEST_F(Decl_Model, TypedefOfAStructNamesItOnce) {
    Run("typedef struct { int a; } flags;\nflags g;\ntypedef flags other;\nflags *p, *q;\n");
    const Node_H st = Type_Of("g");
    EXPECT_EQ(Rec_View<Type_Rec>(st)->Class, Ty_Struct);
    EXPECT_EQ(Name_Of_Type(st), "flags");
    EXPECT_EQ(Name_Of_Type(Mk_Class(Qk_Typedef, st)), "flags");
    EXPECT_EQ(Name_Of_Type(Unclassify(Type_Of("p"))), "P_flags");
}

TEST_F(Decl_Model, StandardTypedefsOfSlashT) {
    base::Edit_Opt().Std_Typedefs = true;
    Run("size_t n;\nFILE *f;\njmp_buf j;\nva_list ap;\ntime_t t;\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Type_Of("n"), K().Uint_Type);
    EXPECT_EQ(Type_Of("t"), K().Long_Type);
    EXPECT_EQ(Type_Of("ap"), K().Char_Ptr_Type);
    const Rec_View<Type_Rec> file(Rec_View<Type_Rec>(Type_Of("f"))->Ptr_To());
    EXPECT_EQ(file->Class, Ty_Struct);
    EXPECT_TRUE(storage::Str_Equal_Text(file->Tag(), "FILE"));
    const Rec_View<Type_Rec> j(Type_Of("j"));
    EXPECT_EQ(j->Class, Ty_Array);
    EXPECT_EQ(j->Elem_Type(), K().Long_Type);
    EXPECT_EQ(j->Elem_Count(), 8);
}

// The bundled headers' typedefs of scalars give no Pascal name to their types (which
// stay Word, Longint ... whatever the int size), while a struct's typedef still does.
TEST_F(Decl_Model, BundledScalarTypedefsNameNothing) {
    Dir.Write("lib/defs.h", "typedef unsigned size_t;\ntypedef int *iptr;\n"
                            "typedef struct { int k; } FILE;\n");
    base::Edit_Opt().Bundled_Include = Dir.Path() + "/lib";
    Model_Hooks hooks;
    hooks.In_Library_File = frontend::In_Library_File;
    Install_Model_Hooks(hooks);
    Run("#include \"lib/defs.h\"\nsize_t n;\nunsigned u;\niptr p;\nFILE *f;\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Name_Of_Type(Mk_Class(Qk_Typedef, K().Uint_Type)), "");
    EXPECT_EQ(Name_Of_Type(Unclassify(Type_Of("p"))), "");
    EXPECT_EQ(Unclassify(Type_Of("n")), K().Uint_Type);
    EXPECT_EQ(Name_Of_Type(Rec_View<Type_Rec>(Unclassify(Type_Of("f")))->Ptr_To()), "FILE");
}

// ---- Parameters ----

TEST_F(Decl_Model, VoidListIsEmptyAndEmptyListUnknown) {
    Run("int f(void);\nint g();\nint h(int a, char *b);\n");
    EXPECT_EQ(Rec_View<Type_Rec>(Unclassify(Type_Of("f")))->PList(), Nil_Handle);
    EXPECT_EQ(Rec_View<Type_Rec>(Unclassify(Type_Of("g")))->PList(), Nil_Handle);
    const Node_H a = Rec_View<Type_Rec>(Unclassify(Type_Of("h")))->PList();
    ASSERT_NE(a, Nil_Handle);
    EXPECT_TRUE(storage::Str_Equal_Text(Rec_View<Var_Rec>(a)->Name, "a"));
    const Node_H b = Rec_View<Var_Rec>(a)->Chain;
    ASSERT_NE(b, Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(b)->Vtype, K().Char_Ptr_Type);
}

TEST_F(Decl_Model, OldStyleArrayParameterIsAPointerAndAnUndeclaredOneInt) {
    Run("int k(a, b, c) char a[]; int *b; { return 0; }\nint m(char s[10]) { return 0; }\n");
    Node_H p = Rec_View<Type_Rec>(Unclassify(Type_Of("k")))->PList();
    ASSERT_NE(p, Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(p)->Vtype, K().Char_Ptr_Type);
    p = Rec_View<Var_Rec>(p)->Chain;
    EXPECT_EQ(Rec_View<Var_Rec>(p)->Vtype, Mk_Ptr(K().Int_Type));
    p = Rec_View<Var_Rec>(p)->Chain;
    EXPECT_EQ(Unclassify(Rec_View<Var_Rec>(p)->Vtype), K().Int_Type);
    const Node_H s = Rec_View<Type_Rec>(Unclassify(Type_Of("m")))->PList();
    EXPECT_EQ(Rec_View<Var_Rec>(s)->Vtype, K().Char_Ptr_Type);
}

// The function type a named declarator reaches through pointers, arrays and
// returned pointers keeps the parameters written after it.
TEST_F(Decl_Model, PointerToFunctionDeclaratorsKeepTheirParameters) {
    Run("typedef int (*fp)(int a);\nlong (*g)(long, char);\nint (*tab[2])(char);\n"
        "int (*pick(int k))(char);\nint (*none())(char);\n");
    // The function type a pointer type points to.
    const auto target = [](Node_H t) {
        return storage::Get_Rec<Type_Rec>(Unclassify(Rec_View<Type_Rec>(Unclassify(t))->Ptr_To()));
    };
    const auto name_of = [](Node_H p) { return storage::Str_To_Text(Rec_View<Var_Rec>(p)->Name); };
    const Type_Rec fp = target(Type_Of("fp"));
    ASSERT_EQ(fp.Class, Ty_Function);
    ASSERT_NE(fp.PList(), Nil_Handle);
    EXPECT_EQ(name_of(fp.PList()), "a");
    EXPECT_EQ(fp.Ret_Type(), K().Int_Type);

    const Type_Rec g = target(Type_Of("g"));
    ASSERT_NE(g.PList(), Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(g.PList())->Vtype, K().Long_Type);
    const Node_H second = Rec_View<Var_Rec>(g.PList())->Chain;
    ASSERT_NE(second, Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(second)->Vtype, K().Char_Type);
    EXPECT_EQ(Rec_View<Var_Rec>(second)->Chain, Nil_Handle);
    EXPECT_EQ(g.Ret_Type(), K().Long_Type);

    const Type_Rec tab = target(Rec_View<Type_Rec>(Unclassify(Type_Of("tab")))->Elem_Type());
    ASSERT_NE(tab.PList(), Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(tab.PList())->Vtype, K().Char_Type);

    // A function returning a pointer to a function: its own parameters, and the
    // returned function's.
    const Rec_View<Type_Rec> pick(Unclassify(Type_Of("pick")));
    ASSERT_NE(pick->PList(), Nil_Handle);
    EXPECT_EQ(name_of(pick->PList()), "k");
    const Type_Rec picked = target(pick->Ret_Type());
    ASSERT_NE(picked.PList(), Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(picked.PList())->Vtype, K().Char_Type);

    const Rec_View<Type_Rec> none(Unclassify(Type_Of("none")));
    EXPECT_EQ(none->PList(), Nil_Handle);
    const Type_Rec returned = target(none->Ret_Type());
    ASSERT_NE(returned.PList(), Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(returned.PList())->Vtype, K().Char_Type);
}

TEST_F(Decl_Model, ParameterCopiesKeepTheirNumbersWithoutUsingUpNew) {
    Run("int h(int a, char *b);\n");
    const Node_H first = Rec_View<Type_Rec>(Unclassify(Type_Of("h")))->PList();
    const int32_t next = Lists().Next_Unique;
    Block_Entry();
    Fixup_Params_Kept(first);
    EXPECT_EQ(Lists().Next_Unique, next);
    // The first parameter is the newest record of the scope.
    const Node_H a = Scope_Vars(Block_Level());
    ASSERT_NE(a, Nil_Handle);
    EXPECT_TRUE(storage::Str_Equal_Text(Rec_View<Var_Rec>(a)->Name, "a"));
    EXPECT_EQ(Rec_View<Var_Rec>(a)->Unique_Id, Rec_View<Var_Rec>(first)->Unique_Id);
    const Node_H b = Rec_View<Var_Rec>(a)->Chain;
    EXPECT_EQ(Rec_View<Var_Rec>(b)->Unique_Id,
              Rec_View<Var_Rec>(Rec_View<Var_Rec>(first)->Chain)->Unique_Id);
    EXPECT_EQ(Entry("a").Var_Head, a);
}

TEST_F(Decl_Model, ParametersAreNotVisibleAfterTheirFunctionInPassThree) {
    Run("int f(int q) { return 0; }\n", 3);
    EXPECT_EQ(On_Chain(Entry("q").Var_Head, "q"), Nil_Handle);
}

int Stored_Count(const char* name) {
    int n = 0;
    for (Node_H h = Decl_Model::Entry(name).Glob_Head; h != Nil_Handle;
         h = Rec_View<Var_Rec>(h)->Hash_Chain)
        if (storage::Str_Equal_Text(Rec_View<Var_Rec>(h)->Name, name)) ++n;
    return n;
}

TEST_F(Decl_Model, BlockExternAndFunctionNameTheFileLevelObject) {
    Run("int e;\nint g();\nvoid f() { extern int e; int g(); }\n");
    // The declarations inside f must lead back to the file-level records; a count of 2 would mean
    // that the block had stored its own.
    EXPECT_EQ(Stored_Count("e"), 1);
    EXPECT_EQ(Stored_Count("g"), 1);
}

// ---- Enumerators, statics, constant macros ----

TEST_F(Decl_Model, EnumeratorsCountOnAndStartAgainInTheNextEnum) {
    Run("enum { A, B = 5, C };\nenum { D, E };\nenum t { F = 'a', G };\nenum { H = -2, I };\n"
        "enum { J = C * 2 + 1, L = J - A };\n");
    const struct {
        const char* Name;
        int32_t Value;
    } want[] = {{"A", 0},  {"B", 5},  {"C", 6},  {"D", 0},  {"E", 1},  {"F", 97},
                {"G", 98}, {"H", -2}, {"I", -1}, {"J", 13}, {"L", 13}};
    for (const auto& w : want) {
        const Node_H v = Glob(w.Name);
        ASSERT_NE(v, Nil_Handle) << w.Name;
        EXPECT_EQ(Rec_View<Var_Rec>(v)->No_Decl, No_Decl_Name) << w.Name;
        EXPECT_EQ(Rec_View<Type_Rec>(Rec_View<Var_Rec>(v)->Vtype)->E_Value(), w.Value) << w.Name;
    }
}

TEST_F(Decl_Model, StaticScalarWithoutInitializerGetsZero) {
    Run("static int k;\nint n;\nint f() { static int j; return 0; }\n");
    EXPECT_TRUE(Has_Init(Rec_View<Var_Rec>(Glob("k"))->Init_Code));
    EXPECT_TRUE(Has_Init(Rec_View<Var_Rec>(Glob("j"))->Init_Code));
    EXPECT_FALSE(Has_Init(Rec_View<Var_Rec>(Glob("n"))->Init_Code));
}

// The Pascal clears global variables itself: a static aggregate written without
// initializer is given none (no typed constant of zeros as large as it is).
TEST_F(Decl_Model, StaticAggregateWithoutInitializerGetsNone) {
    Run("typedef int row[3];\nstatic char buf[70000];\nstatic struct s { int a; } p;\n"
        "static row r;\nint f() { static long h[4]; return 0; }\n",
        3);
    for (const char* name : {"buf", "p", "r", "h"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Glob(name), Nil_Handle);
        EXPECT_FALSE(Has_Init(Rec_View<Var_Rec>(Glob(name))->Init_Code));
        EXPECT_TRUE(Has_Qualifier(Qk_Static, Type_Of(name)));
    }
}

// A bound keeps its whole value up to MaxLongint; an illegal one its low 16 bits.
TEST_F(Decl_Model, ArrayBoundsKeepTheirValue) {
    Run("#define BIG 100000L\nchar a[70000];\nint b[BIG];\nlong c[sizeof(long) * 50000];\n"
        "char d[2147483647];\nint e[-1];\nint g[] = { [69999] = 1 };\n");
    const std::pair<const char*, uint32_t> want[] = {
        {"a", 70000}, {"b", 100000}, {"c", 200000}, {"d", 2147483647}, {"e", 65535}, {"g", 70000}};
    for (const auto& [name, count] : want) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Rec_View<Type_Rec>(Unclassify(Type_Of(name)))->Elem_Count(), count);
    }
}

TEST_F(Decl_Model, ConstantMacroNameIsDeclaredAndNotAVariable) {
    Run("#define N 10\nint a[N];\n");
    ASSERT_NE(Glob("N"), Nil_Handle);
    EXPECT_EQ(Rec_View<Var_Rec>(Glob("N"))->No_Decl, No_Decl_Name);
    EXPECT_EQ(Rec_View<Type_Rec>(Type_Of("a"))->Elem_Count(), 10);
}

struct Defined_Case {
    const char* What;
    const char* Source;
    bool Ansi;
    // Whether defined is expected to be true, seen from whether the variable yes gets declared.
    bool Known;
};

TEST_F(Decl_Model, DefinedAnswersForDeclaredNamesWithoutSlashS) {
    const Defined_Case cases[] = {
        {"variable", "int v;\n#if defined(v)\nint yes;\n#endif\n", false, true},
        {"variable under /s", "int v;\n#if defined(v)\nint yes;\n#endif\n", true, false},
        {"typedef name", "typedef int T;\n#if defined T\nint yes;\n#endif\n", false, true},
        {"tag", "struct s { int a; };\n#if defined(s)\nint yes;\n#endif\n", false, true},
        {"undeclared", "#if defined(v)\nint yes;\n#endif\n", false, false},
    };
    for (const Defined_Case& c : cases) {
        TearDown();
        SetUp();
        base::Edit_Opt().Ansi_Mode = c.Ansi;
        Run(c.Source);
        EXPECT_EQ(Glob("yes") != Nil_Handle, c.Known) << c.What;
    }
}

// ---- Labels ----

TEST_F(Decl_Model, LabelsAreNumberedPerFunction) {
    Run("int f() { return 0; }\nint g() { return 0; }\n");
    const Node_H f = Glob("f"), g = Glob("g");
    Str_H a, b;
    storage::Text_To_Str(a, "again");
    storage::Text_To_Str(b, "out");
    Declare_Label(a, f, 1);
    Declare_Label(b, f, 2);
    Declare_Label(b, g, 1);
    EXPECT_EQ(Lookup_Label(a, f), 1);
    EXPECT_EQ(Lookup_Label(b, f), 2);
    EXPECT_EQ(Lookup_Label(b, g), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Lookup_Label(a, g), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR(III) Undeclared label"});
}

// ---- Generated type names ----

struct Name_Case {
    const char* What;
    const char* Source;
    const char* Object;  // the record whose type is looked at
    bool Pointer_Target; // the name of the type pointed to, not of the type itself
    const char* Name;
    // The name of int depends on its size: with 2 bytes it is spelt SInteger, with 4 LLongint.
    uint8_t Int_Size = 2;
    bool First_Param = false; // the type of the function's first parameter
};

const Name_Case Name_Cases[] = {
    {"shared pointer to int", "int *p; int *q;\n", "p", false, "P_SInteger"},
    {"shared pointer to int, 4-byte int", "int *p; int *q;\n", "p", false, "P_LLongint", 4},
    {"tagged struct as pointer target", "struct point { int x; } *pp;\n", "pp", true, "point_Tag"},
    {"untagged struct used twice", "struct { int a; char *s; } x, y;\n", "x", false, "S_sIPChar"},
    {"pointer to a typedef name", "typedef int my_type;\nmy_type *m; my_type *n;\n", "m", false,
     "P_mytype"},
    {"array of 10 as pointer target", "int (*pa)[10];\n", "pa", true, "A_SInteger_10"},
    // A bound spelt with a constant macro keeps its name, also in the types unit;
    // an enumerator or an expression gives the count.
    {"array bounded by a macro", "#define N 4\nint (*pa)[N];\n", "pa", true, "A_SInteger_N"},
    {"macro-bounded array and its initializer copy",
     "#define N 4\nint f(void) { int a[N] = {1, 2, 3, 4}; return a[0]; }\n", "a", false,
     "A_SInteger_N"},
    {"array bounded by an enumerator", "enum { M = 3 };\nint (*pa)[M];\n", "pa", true,
     "A_SInteger_3"},
    {"array bounded by an expression", "#define N 4\nint (*pa)[N + 1];\n", "pa", true,
     "A_SInteger_5"},
    {"pointer to function as parameter", "int apply(int (*)(char));\n", "apply", false,
     "FC_SInteger", 2, true},
    {"named pointer-to-function parameter", "int apply(int (*f)(char), int x);\n", "apply",
     false, "FC_SInteger", 2, true},
    // Two different untagged structs spelled alike get different names; the newest
    // type is named first.
    {"newer struct spelled S_sI", "struct { int a; } a1, a2;\nstruct { int b; } b1, b2;\n", "b1",
     false, "S_sI"},
    {"older struct spelled S_sI", "struct { int a; } a1, a2;\nstruct { int b; } b1, b2;\n", "a1",
     false, "S_sI_1"},
    // The shared anonymous type is the struct under the qualifier.
    {"qualified untagged struct for two objects", "volatile struct { int a; } a, b;\n", "a", false,
     "S_sI"},
    {"second struct s in another function",
     "void f() { struct s { int a; } x; }\nvoid g() { struct s { char c; } *y; }\n", "y", true,
     "s_1_Tag"},
    {"union s beside struct s", "struct s { int a; } *x;\nunion s { int b; } *y;\n", "y", true,
     "s_1_Tag"},
};

class Generated_Names : public Decl_Model, public ::testing::WithParamInterface<Name_Case> {};

TEST_P(Generated_Names, AtTheEndOfPassOne) {
    const Name_Case& c = GetParam();
    base::Edit_Opt().Int_Size = c.Int_Size;
    Run(c.Source);
    Node_H t = Unclassify(Type_Of(c.Object));
    if (c.First_Param) t = Rec_View<Var_Rec>(Rec_View<Type_Rec>(t)->PList())->Vtype;
    if (c.Pointer_Target) t = Rec_View<Type_Rec>(t)->Ptr_To();
    EXPECT_EQ(Name_Of_Type(t), c.Name);
}

INSTANTIATE_TEST_SUITE_P(Cases, Generated_Names, ::testing::ValuesIn(Name_Cases),
                         [](const auto& i) {
                             // Test names follow the same rule as above: the comma, blanks and
                             // hyphen of a description each turn into an underscore.
                             std::string n = i.param.What;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(Decl_Model, GeneratedNamesGoOnTheTypeNameList) {
    Run("int *p; int *q;\n");
    bool found = false;
    for (Node_H n = Lists().Tname_List; n != Nil_Handle; n = Rec_View<Var_Rec>(n)->Chain)
        if (storage::Str_Equal_Text(Rec_View<Var_Rec>(n)->Name, "P_SInteger")) found = true;
    EXPECT_TRUE(found);
}

TEST_F(Decl_Model, QualifiedStructForTwoObjectsIsOneType) {
    Run("volatile struct { int a; } a, b;\n");
    EXPECT_EQ(Unclassify(Type_Of("a")), Unclassify(Type_Of("b")));
    EXPECT_TRUE(Rec_View<Type_Rec>(Unclassify(Type_Of("a")))->Needs_Name);
}

TEST_F(Decl_Model, RedefinedTagIsATypeOfItsOwn) {
    Run("void f() { struct s { int a; } x; }\nvoid g() { struct s { char c; } y; }\n");
    const Node_H x = Type_Of("x"), y = Type_Of("y");
    EXPECT_NE(x, y);
    EXPECT_TRUE(storage::Str_Equal_Text(Rec_View<Type_Rec>(x)->Tag(), "s"));
    EXPECT_TRUE(storage::Str_Equal_Text(Rec_View<Type_Rec>(y)->Tag(), "s_1"));
    EXPECT_EQ(
        Rec_View<Type_Rec>(
            storage::Rec_View<storage::Field_Rec>(Rec_View<Type_Rec>(y)->Fields())->Field_Type)
            ->Class,
        Ty_Char);
}

// ---- All three passes ----

// Typedef names, tags (also renamed ones), enumerators and parameters in functions
// and blocks: every pass finds the records of the first by their numbers, so the
// same names parse as typedef names and nothing is reported twice over.
TEST_F(Decl_Model, LaterPassesFindTheSameDeclarations) {
    Run("typedef unsigned char byte;\n"
        "struct s { byte b; };\n"
        "enum colour { RED, GREEN = 4 };\n"
        "void f(byte n) { typedef struct s S; S v; { byte w; struct s *p; } }\n"
        "void g() { struct s { int other; } q; union s2 { int i; } u; }\n"
        "struct s last;\n"
        "int k(a) byte a; { enum colour c; byte d; return a; }\n",
        3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"WARNING Tag redefined with different members"});
    EXPECT_EQ(Decl_Spec_Depth(), 0);
    const Rec_View<Type_Rec> last(Type_Of("last"));
    EXPECT_TRUE(storage::Str_Equal_Text(last->Tag(), "s"));
    EXPECT_EQ(Rec_View<Type_Rec>(storage::Rec_View<storage::Field_Rec>(last->Fields())->Field_Type)
                  ->Class,
              Ty_Char);
}

} // namespace

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "semantic/identifiers.h"

namespace {

using namespace semantic;

TEST_F(Model, ReservedWordsAndSupportNamesAreRenamed) {
    struct Case {
        const char* C_Name;
        const char* Pascal;
    };
    const Case cases[] = {
        {"begin", "begin_1"},
        {"Begin", "Begin_1"},
        {"sword", "sword_1"},
        {"object", "object_1"},
        {"asm", "asm_1"},
        {"threadvar", "threadvar_1"},
        {"constructor", "constructor_1"},
        {"Ulongint", "Ulongint_1"},
        {"Float", "Float_1"},
        {"StrAddr", "StrAddr_1"},
        {"If_Then_Else", "If_Then_Else_1"},
        {"ITE_Cnd", "ITE_Cnd_1"},
        {"Dummy_Integer", "Dummy_Integer_1"},
        {"SEq_Longint", "SEq_Longint_1"},
        // Names the support unit does not define, and C library routines it
        // provides, keep their spelling.
        {"UnsLongint", "UnsLongint"},
        {"UnsLLongint", "UnsLLongint"},
        {"strlen", "strlen"},
        {"puts", "puts"},
        {"my$var", "myDvar"},
        {"counter", "counter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name_2_String(New_Var(Nm(c.C_Name), Nil_Handle)), c.Pascal) << c.C_Name;
}

TEST_F(Model, LowerCaseSpellingIsInternedOnce) {
    Str_H key = Nil_Str;
    Mk_Ident(key, Nm("My$Var"));
    EXPECT_EQ(storage::Str_To_Text(key), "mydvar");
    Node_H a = New_Var(Nm("ABC"), Nil_Handle);
    Node_H b = New_Var(Nm("abc"), Nil_Handle);
    Str_H la, lb;
    EXPECT_EQ(Canon_Name(la, V(a).Name), Canon_Name(lb, V(b).Name));
    EXPECT_EQ(la, V(b).Name);                   // the identifier's own string serves
    EXPECT_EQ(Canon_Name(la, Nm("other")), la); // a set spelling is kept
}

TEST_F(Model, FileLevelClashesAreNumberedOnTheFinalSpellings) {
    struct Case {
        std::vector<const char*> Names; // in declaration order
        std::vector<const char*> Pascal;
    };
    const Case cases[] = {
        {{"Count", "count"}, {"Count", "count_1"}},
        {{"Count", "count", "count_1"}, {"Count", "count_2", "count_1"}},
        {{"count_1", "Count", "count"}, {"count_1", "Count", "count_2"}},
        {{"a", "b"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<Node_H> recs;
        for (const char* n : c.Names)
            recs.push_back(Decl(n));
        Lists().Glob_List = Nil_Handle;
        Store_Globals();
        for (size_t i = 0; i < recs.size(); ++i)
            EXPECT_EQ(Name_2_String(recs[i]), c.Pascal[i]) << c.Names.size() << " " << i;
        Block_Entry();
    }
}

TEST_F(Model, SpellingsKeepTheNumberWithinTheSignificantCharacters) {
    const std::string s62(62, 'x');
    const std::string s63(63, 'y');
    const std::string s70 = std::string(62, 'a') + "bcdefghi";
    struct Case {
        std::string Name;
        uint8_t No;
        std::string Text;
    };
    const Case cases[] = {
        {"abc", 0, "abc"},
        {"abc", 1, "abc_1"},
        {"a$b", 12, "aDb_12"},
        {s62, 1, s62 + "_1_"},
        {s63, 0, s63},
        {s70, 1, std::string(62, 'a') + "_1_" + "bcdefghi"},
        {std::string(61, 'z') + "q", 12, std::string(61, 'z') + "_12_" + "q"},
    };
    for (const Case& c : cases) {
        Str_H s = Nil_Str;
        storage::Text_To_Str(s, c.Name);
        EXPECT_EQ(Tag_To_String(s, c.No), c.Text) << c.Name.size() << " " << int(c.No);
    }
}

// The key is the spelling in lower case cut to the significant characters; the
// renaming number's place depends on its own length.
TEST_F(Model, FinalKeysAreTheSignificantCharactersInLowerCase) {
    struct Case {
        std::string Name;
        uint8_t No;
        std::string Key;
    };
    const Case cases[] = {
        {"abc", 0, "abc"},
        {"AbC", 1, "abc_1"},
        {"a$B", 12, "adb_12"},
        {"ab", 255, "ab_255"},
        {std::string(62, 'X'), 1, std::string(62, 'x') + "_"},
        {std::string(63, 'Y'), 0, std::string(63, 'y')},
        {std::string(70, 'Y'), 0, std::string(63, 'y')},
        {std::string(62, 'A') + "bcdefghi", 1, std::string(62, 'a') + "_"},
        {std::string(61, 'Z') + "q", 12, std::string(61, 'z') + "_1"},
        {std::string(62, 'k'), 10, std::string(61, 'k') + "_1"},
        {std::string(100, 'P'), 250, std::string(60, 'p') + "_25"},
        {std::string(59, 'm'), 250, std::string(59, 'm') + "_250"},
        {std::string(60, 'm'), 250, std::string(60, 'm') + "_25"},
    };
    for (const Case& c : cases) {
        Str_H s = Nil_Str;
        storage::Text_To_Str(s, c.Name);
        EXPECT_EQ(Final_Key(s, c.No), c.Key) << c.Name.size() << " " << int(c.No);
    }
}

TEST_F(Model, UnnamedRecordsArePrintedAsNumberedParameters) {
    EXPECT_EQ(Name_2_String(Nil_Handle), "...");
    Node_H p = New_Var(Nil_Str, Nil_Handle);
    EXPECT_EQ(V(p).Unique_Id, -1);
    EXPECT_EQ(Name_2_String(p), "Param0001");
    EXPECT_EQ(Name_2_String(New_Var(Nil_Str, Nil_Handle)), "Param0002");
}

TEST_F(Model, MembersClashingInLowerCaseAreNumberedLaterOnes) {
    auto member = [](const char* name, Node_H next) {
        storage::Field_Rec f;
        f.Field_Name = Nm(name);
        f.Chain = next;
        return storage::New_Rec(f);
    };
    Node_H other = member("size_1", Nil_Handle);
    Node_H reserved = member("end", other);
    Node_H lower = member("size", reserved);
    Node_H upper = member("Size", lower);
    Mk_Fields_Unique(upper);
    auto text = [](Node_H f) {
        const storage::Rec_View<storage::Field_Rec> r(f);
        return Tag_To_String(r->Field_Name, r->Clash_No);
    };
    EXPECT_EQ(text(upper), "Size");
    EXPECT_EQ(text(lower), "size_2"); // size_1 is another member's spelling
    EXPECT_EQ(text(reserved), "end_1");
    EXPECT_EQ(text(other), "size_1");
}

TEST_F(Model, GlobNameSpellsGlobalsStoredLocalsAndUnknownNames) {
    Block_Entry();
    Block_Entry();
    Node_H n = Decl("N");
    storage::Edit_Rec<Var_Rec>(n, [](Var_Rec& v) { v.Clash_No = 2; });
    Block_Exit(); // N is kept on Perm_Head, as a constant macro of a function body is
    Block_Exit();
    Node_H g = Decl("G");
    storage::Edit_Rec<Var_Rec>(g, [](Var_Rec& v) { v.Clash_No = 1; });
    Store_Globals();
    EXPECT_EQ(Glob_Name(Nm("N")), "N_2");
    EXPECT_EQ(Glob_Name(Nm("G")), "G_1");
    EXPECT_EQ(Glob_Name(Nm("Max$Len")), "MaxDLen");
}

TEST_F(Model, UndeclaredIdentifierIsWarnedOnceAndDeclaredForward) {
    struct Case {
        bool Default_Decls;
        int Warnings;
    };
    for (Case c : {Case{false, 1}, Case{true, 0}}) {
        base::Edit_Opt().Default_Decls = c.Default_Decls;
        platform::Con_Capture_End();
        platform::Con_Capture_Begin();
        const Str_H f = Nm(c.Default_Decls ? "g" : "f");
        Node_H v = Lookup_Var(f);
        EXPECT_EQ(V(v).Needs_Forward, 1);
        EXPECT_EQ(Lookup_Var(f), v);
        const std::string out = platform::Con_Capture_End();
        int n = 0;
        for (size_t p = out.find("Identifier not declared"); p != std::string::npos;
             p = out.find("Identifier not declared", p + 1))
            ++n;
        EXPECT_EQ(n, c.Warnings) << out;
        platform::Con_Capture_Begin();
    }
}

TEST_F(Model, LookupOfASharableFunctionMarksItForward) {
    Node_H fn = Node(Ty_Function);
    storage::Edit_Rec<Type_Rec>(fn, [](Type_Rec& t) { t.Set_Sharable(true); });
    Node_H f = Decl("f", fn);
    Node_H done = Node(Ty_Function);
    Node_H g = Decl("g", done);
    EXPECT_EQ(Lookup_Var(Nm("f")), f);
    EXPECT_EQ(Lookup_Var(Nm("g")), g);
    EXPECT_EQ(V(f).Needs_Forward, 1);
    EXPECT_EQ(V(g).Needs_Forward, 0);
}

TEST_F(Model, LaterPassLookupConsumesTheNumberOfTheDeclarationItFinds) {
    Node_H x = Decl("x");
    Next_Pass();
    Lists().Next_Unique = V(x).Unique_Id;
    EXPECT_EQ(Lookup_Var(Nm("x")), x);
    EXPECT_EQ(Lists().Next_Unique, V(x).Unique_Id + 1);
    EXPECT_EQ(Lookup_Var(Nm("x")), x);
    EXPECT_EQ(Lists().Next_Unique, V(x).Unique_Id + 1);
}

TEST_F(Model, PassThreeHeadingTakesTheIdentityOfTheVisibleDeclaration) {
    Node_H proto = Decl("f");
    Decl("g");
    Next_Pass();
    Next_Pass();
    Node_H heading = New_Var(Nm("f"), Nil_Handle);
    EXPECT_NE(V(heading).Unique_Id, V(proto).Unique_Id);
    Fixup_Function_Unique_Id(heading);
    EXPECT_EQ(V(heading).Unique_Id, V(proto).Unique_Id);
}

} // namespace

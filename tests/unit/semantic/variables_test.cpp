#include <gtest/gtest.h>

#include "base/pass.h"
#include "model_fixture.h"
#include "semantic/identifiers.h"

namespace {

using namespace semantic;

// Name_Table is indexed by this value and not by the name itself, so tests on exact chain heads
// need their names to fall into different slots.
int Hash(const std::string& name) {
    return storage::Text_Hash(name);
}

TEST_F(Model, BlockExternStaysVisibleAtTheFarEndOfItsNameChain) {
    Node_H a = Decl("a");
    Node_H x_file = Decl("x");
    Block_Entry();
    Node_H x_block = Decl("x", Storage_Wrapper(Qk_Extern));
    Node_H e = Decl("e", Storage_Wrapper(Qk_Extern));
    Block_Exit();

    ASSERT_EQ(Block_Level(), 1);
    // Both externs follow the file scope's records, in the order the block met them.
    EXPECT_EQ(Scope_Vars(1), x_file);
    EXPECT_EQ(V(x_file).Chain, a);
    EXPECT_EQ(V(a).Chain, e);
    EXPECT_EQ(V(e).Chain, x_block);
    EXPECT_EQ(V(x_block).Chain, Nil_Handle);
    // Alone in its chain, e heads it; the block's x comes after the file's x.
    EXPECT_EQ(Name_Table(Hash("e")).Var_Head, e);
    EXPECT_EQ(Name_Table(Hash("x")).Var_Head, x_file);
    EXPECT_EQ(V(x_file).Hash_Chain, x_block);
    EXPECT_EQ(V(x_block).Hash_Chain, Nil_Handle);
    // Nothing was stored as a local.
    EXPECT_EQ(Lists().Glob_List, Nil_Handle);
    EXPECT_EQ(Name_Table(Hash("e")).Perm_Head, Nil_Handle);
}

TEST_F(Model, StaticOfNestedBlockReachesFileLevelWhileLocalsAreStored) {
    Block_Entry(); // the function
    Block_Entry(); // a nested block
    ASSERT_EQ(Block_Level(), 3);
    Node_H s = Decl("s", Storage_Wrapper(Qk_Static));
    Node_H t = Decl("t");
    Block_Exit();

    EXPECT_EQ(Scope_Vars(1), s);
    EXPECT_EQ(Name_Table(Hash("s")).Var_Head, s);
    EXPECT_EQ(Name_Table(Hash("s")).Perm_Head, Nil_Handle);
    EXPECT_EQ(Name_Table(Hash("t")).Var_Head, Nil_Handle);
    EXPECT_EQ(Name_Table(Hash("t")).Perm_Head, t);
    EXPECT_EQ(Glob_List(), std::vector<Node_H>{t});

    Block_Exit();
    Store_Globals(); // the file scope
    EXPECT_EQ(Name_Table(Hash("s")).Glob_Head, s);
    EXPECT_EQ(Glob_List(), (std::vector<Node_H>{s, t}));
    EXPECT_EQ(Block_Level(), 0);
}

TEST_F(Model, RepeatedDeclarationInOneScopeKeepsOneIdentity) {
    Node_H first = Decl("f");
    storage::Edit_Rec<Var_Rec>(first, [](Var_Rec& v) { v.Needs_Forward = 1; });
    Node_H other = Decl("g");
    Node_H again = Decl("f");
    EXPECT_EQ(V(again).Unique_Id, V(first).Unique_Id);
    EXPECT_EQ(V(again).Needs_Forward, 1);
    EXPECT_NE(V(other).Unique_Id, V(first).Unique_Id);
    EXPECT_EQ(Lists().Next_Unique, Lists().Base_Unique + 3);
    // Both records stay in the scope, the newest first.
    EXPECT_EQ(Scope_Vars(1), again);
    // In an inner scope the same name is another object.
    Block_Entry();
    EXPECT_NE(V(Decl("f")).Unique_Id, V(first).Unique_Id);
}

// A file-level declaration after a block declaration of the same name that moved to
// the file scope: an extern names the same object, a static never does.
TEST_F(Model, FileLevelNameMeetsAMovedExternButNeverAMovedStatic) {
    struct Case {
        uint8_t Kind;
        bool Same;
    };
    for (Case c : {Case{Qk_Static, false}, Case{Qk_Extern, true}}) {
        Block_Entry();
        Node_H inner = Decl("n", Storage_Wrapper(c.Kind));
        Block_Exit();
        Node_H outer = Decl("n");
        EXPECT_EQ(V(outer).Unique_Id == V(inner).Unique_Id, c.Same) << int(c.Kind);
        Block_Exit(); // a fresh file scope for the next case
        Block_Entry();
    }
}

TEST_F(Model, StoreGlobalsKeepsTheInitializerOfAnEarlierDefinition) {
    // int x = 5; int x;
    Node_H x1 = Decl("x");
    storage::Edit_Rec<Var_Rec>(x1, [](Var_Rec& v) { v.Init_Code = Expr_H{77}; });
    Node_H x2 = Decl("x");
    // int y = 6; extern int y;
    Node_H int_node = Node(Ty_Integer);
    Node_H y1 = Decl("y", int_node);
    storage::Edit_Rec<Var_Rec>(y1, [](Var_Rec& v) { v.Init_Code = Expr_H{88}; });
    Node_H y2 = Decl("y", Storage_Wrapper(Qk_Extern));
    // int z; with the no-initializer marker still in place: nothing to keep.
    Node_H z1 = Decl("z");
    storage::Edit_Rec<Var_Rec>(z1, [](Var_Rec& v) { v.Init_Code = No_Init; });
    Node_H z2 = Decl("z");
    Store_Globals();

    EXPECT_EQ(Glob_List(), (std::vector<Node_H>{x2, y2, z2}));
    EXPECT_EQ(V(x2).Init_Code, Expr_H{77u});
    EXPECT_EQ(V(y2).Init_Code, Expr_H{88u});
    EXPECT_EQ(V(y2).Vtype, int_node); // the stored extern takes the definition's type
    EXPECT_EQ(V(z2).Init_Code, Nil_Node);
    EXPECT_EQ(Name_Table(Hash("x")).Glob_Head, x2);
}

TEST_F(Model, DefinitionUsedFromAnotherFileIsExported) {
    // extern int e; (file 2) before the definition int e; (file 1)
    Node_H ext = Decl("e", Storage_Wrapper(Qk_Extern));
    storage::Edit_Rec<Var_Rec>(ext, [](Var_Rec& v) { v.File_No = 2; });
    Node_H def = Decl("e", Node(Ty_Integer));
    Node_H same = Decl("s", Storage_Wrapper(Qk_Extern));
    Decl("s", Node(Ty_Integer));
    Store_Globals();
    ASSERT_EQ(Glob_List().size(), 2u);
    EXPECT_EQ(Glob_List()[0], def);
    EXPECT_EQ(storage::Rec_View<storage::Xother_Rec>(Mk_Xref(Xother, def))->Exported, 1);
    EXPECT_EQ(storage::Rec_View<storage::Xother_Rec>(Mk_Xref(Xother, same))->Exported, 0);
}

TEST_F(Model, RegisterVariablesComeFirstTheLastMetFirst) {
    Node_H reg = Storage_Wrapper(Qk_Register);
    Node_H a = New_Var(Nm("a"), Nil_Handle);
    Node_H r1 = New_Var(Nm("r1"), reg);
    Node_H b = New_Var(Nm("b"), Nil_Handle);
    Node_H r2 = New_Var(Nm("r2"), reg);
    Lists().Glob_List = Append_Chain(Append_Chain(Append_Chain(a, r1), b), r2);
    EXPECT_EQ(Registers_First(), r2);
    EXPECT_EQ(Glob_List(), (std::vector<Node_H>{r2, r1, a, b}));
}

TEST_F(Model, LocalMeetingAGeneratedTypeNameIsRenumbered) {
    Lists().Tname_List = New_Var(Nm("T"), Nil_Handle);
    Block_Entry();
    Block_Entry();
    Node_H t = Decl("t");
    Node_H u = Decl("u");
    Block_Exit();
    EXPECT_EQ(Name_2_String(t), "t_1");
    EXPECT_EQ(Name_2_String(u), "u");
    EXPECT_EQ(Name_2_String(Lists().Tname_List), "T");
}

// Pass I makes the parameter records, Pass II the locals of the inner block: a local
// n meeting the parameter N is renumbered, and Pass III reads that number.
TEST_F(Model, ParameterAndLocalOfAnInnerBlockGetDistinctSpellings) {
    auto function = [&](Node_H& param, Node_H& local) {
        Lists().Next_Unique = Lists().Base_Unique;
        Node_H f = Decl("f");
        Block_Entry();
        param = Decl("N");
        Block_Entry();
        local = Decl("n");
        Block_Exit();
        if (!base::In_Pass(base::Pass::III))
            Process_Func_Body(f, true, 0);
        else
            Block_Ignore(false);
    };
    Node_H p1, l1, p2, l2, p3, l3;
    function(p1, l1);
    Next_Pass();
    function(p2, l2);
    EXPECT_EQ(Name_2_String(p2), "N");
    EXPECT_EQ(Name_2_String(l2), "n_1");
    Next_Pass();
    function(p3, l3);
    EXPECT_EQ(Name_2_String(p3), "N");
    EXPECT_EQ(Name_2_String(l3), "n_1");
}

// A local of an inner block of a function is a local of the whole routine in
// Pascal: one spelled like a file-level name (in any case) takes a number that no
// file-level name has, while a local of the function's body hides the name as in C.
// The locals of inner blocks never hide a file-level name in Pascal; the body's own
// locals hide only the names C's hide too, those spelled exactly alike (a local n
// must not hide the constant N, which C does not scope).
TEST_F(Model, LocalOfAnInnerBlockNeverHidesAFileLevelName) {
    Decl("X");
    Decl("x_1");
    Decl("count");
    Block_Entry(); // parameters
    Block_Entry(); // body
    Node_H body_x = Decl("x");
    Node_H body_count = Decl("count");
    Block_Entry(); // an inner block
    Node_H inner = Decl("x");
    Node_H other = Decl("y");
    Block_Exit();
    Block_Exit();
    EXPECT_EQ(Name_2_String(inner), "x_3");
    EXPECT_EQ(Name_2_String(other), "y");
    EXPECT_EQ(Name_2_String(body_x), "x_2");
    EXPECT_EQ(Name_2_String(body_count), "count");
}

TEST_F(Model, LabelAndVariableOfOneNameStaySeparate) {
    Block_Entry();
    Node_H var = Decl("done");
    Node_H label = Declare_Label_Name(Nm("done"));
    EXPECT_EQ(V(label).No_Decl, No_Decl_Label);
    EXPECT_NE(V(label).Unique_Id, V(var).Unique_Id);
    EXPECT_EQ(Lookup_Var(Nm("done")), var);
    Block_Exit();
    EXPECT_EQ(Glob_List().size(), 2u);
    EXPECT_NE(Name_2_String(label), Name_2_String(var));
}

TEST_F(Model, MainDefinedSetsProgramFlag) {
    Node_H f = Decl("mainly");
    Check_Main(f);
    EXPECT_FALSE(Lists().Program_Flag);
    Check_Main(Decl("main"));
    EXPECT_TRUE(Lists().Program_Flag);
}

TEST_F(Model, BlockIgnoreDisposesLocalsUnlessKept) {
    Next_Pass();
    Next_Pass();
    Block_Entry();
    Decl("l");
    Node_H s = Decl("s", Storage_Wrapper(Qk_Static));
    Block_Exit(); // Pass III: unlink only
    EXPECT_EQ(Name_Table(Hash("l")).Var_Head, Nil_Handle);
    EXPECT_EQ(Name_Table(Hash("l")).Perm_Head, Nil_Handle);
    EXPECT_EQ(Lists().Glob_List, Nil_Handle);
    EXPECT_EQ(Scope_Vars(1), s); // the static moved to the file scope
}

TEST_F(Model, VariableListCellsAreReusedAfterUnlink) {
    uint32_t a = Mk_Vlist(0, Node_H{1});
    uint32_t b = Mk_Vlist(a, Node_H{2});
    uint32_t c = Mk_Vlist(0, Node_H{3});
    EXPECT_EQ(Vlist_Var(b), Node_H{2});
    EXPECT_EQ(Vlist_Next(b), a);
    EXPECT_EQ(Append_Vlist(b, c), b);
    EXPECT_EQ(Vlist_Next(a), c);
    EXPECT_EQ(Append_Vlist(0, c), c);
    uint32_t list = b;
    Unlink(list);
    EXPECT_EQ(list, 0u);
    // The freed cells come back, the last freed first, before new memory is taken.
    EXPECT_EQ(Mk_Vlist(0, Node_H{4}), c);
    EXPECT_EQ(Mk_Vlist(0, Node_H{5}), a);
    EXPECT_EQ(Mk_Vlist(0, Node_H{6}), b);
    EXPECT_EQ(Mk_Vlist(0, Node_H{7}), c + 1);
    EXPECT_EQ(Vlist_Var(0), Nil_Handle);
}

TEST_F(Model, InitMakeLeavesTheFileScopeOpenAndNothingDeclared) {
    EXPECT_EQ(Block_Level(), 1);
    EXPECT_EQ(Scope_Vars(1), Nil_Handle);
    EXPECT_EQ(Lists().Base_Unique, Lists().Next_Unique);
    EXPECT_EQ(Lists().Glob_List, Nil_Handle);
    EXPECT_EQ(Lists().Tname_List, Nil_Handle);
    EXPECT_TRUE(Is_Aggregate_Class(Ty_Array));
    EXPECT_TRUE(Is_Aggregate_Class(Ty_Union));
    EXPECT_FALSE(Is_Aggregate_Class(Ty_Pointer));
}

} // namespace

namespace {

using namespace semantic;

TEST_F(Model, FunctionDeclaredInABlockBecomesAnExternOfTheFileScope) {
    Block_Entry();
    Node_H fn_type = Mk_Func_Type(Known().Int_Type);
    Node_H g = Decl("g", fn_type);
    Block_Exit();
    EXPECT_EQ(Scope_Vars(1), g);
    EXPECT_TRUE(Is_Storage_Kind(V(g).Vtype, Qk_Extern));
    EXPECT_EQ(Unclassify(V(g).Vtype), fn_type);
    // At file scope the question is not asked, so the type stays as declared.
    Node_H h = Decl("h", fn_type);
    Block_Exit();
    EXPECT_EQ(V(h).Vtype, fn_type);
}

TEST_F(Model, FunctionBodyRecordsProcedureAndReturnInPassOne) {
    struct Case {
        Node_H Ret;
        bool No_Return_Value;
        uint8_t Returns_Value, Is_Proc;
    };
    const Case cases[] = {
        {Known().Void_Type, true, 0, 1},
        {Known().Int_Type, true, 0, 0},
        {Known().Void_Type, false, 1, 0},
        {Nil_Handle, true, 0, 1}, // no type at all
    };
    for (const Case& c : cases) {
        Node_H t = c.Ret == Nil_Handle ? Nil_Handle : Mk_Func_Type(c.Ret);
        if (c.Ret == Known().Void_Type) t = Mk_Class(Qk_Static, t);
        Node_H f = Decl("f", t);
        Block_Entry();
        Decl("p");
        Process_Func_Body(f, c.No_Return_Value, 0);
        const storage::Rec_View<storage::Xfunc_Rec> x(Mk_Xref(Xfunc, f));
        EXPECT_EQ(x->Returns_Value, c.Returns_Value) << &c - cases;
        EXPECT_EQ(x->Is_Proc, c.Is_Proc) << &c - cases;
        EXPECT_EQ(V(f).Defined, 1);
        EXPECT_EQ(Block_Level(), 1);
        EXPECT_EQ(Lists().Glob_List, Nil_Handle);
        EXPECT_EQ(Name_Table(storage::Text_Hash("p")).Glob_Head != Nil_Handle, true);
    }
}

Jump_Counts Three_Counts() {
    return Jump_Counts{1, 2, 3};
}

TEST_F(Model, FunctionBodyKeepsLocalsAndCountsInPassTwo) {
    Install_Model_Hooks({nullptr, nullptr, Three_Counts});
    Next_Pass();
    Node_H f = Decl("f");
    Block_Entry();
    Block_Entry();
    Node_H a = Decl("a");
    Node_H r = Decl("r", Mk_Class(Qk_Register, Known().Int_Type));
    Node_H b = Decl("b");
    Block_Exit();
    Process_Func_Body(f, false, 4);
    const storage::Rec_View<storage::Xfunc_Rec> x(Mk_Xref(Xfunc, f));
    EXPECT_EQ(+x->Label_Count, 4);
    EXPECT_EQ(+x->Continue_Count, 1);
    EXPECT_EQ(+x->Break_Count, 2);
    EXPECT_EQ(+x->Fall_Count, 3);
    std::vector<Node_H> locals;
    for (Node_H h = x->Local_List; h != Nil_Handle; h = V(h).Chain)
        locals.push_back(h);
    EXPECT_EQ(locals, (std::vector<Node_H>{r, a, b})); // stored as a, r, b
    EXPECT_EQ(Lists().Glob_List, Nil_Handle);
    EXPECT_EQ(Block_Level(), 1);
    Init_Model_Hooks();
}

TEST_F(Model, UndeclaredIdentifierIsAnExternExceptInPassThree) {
    Node_H v = Lookup_Var(Nm("u"));
    EXPECT_TRUE(Is_Storage_Kind(V(v).Vtype, Qk_Extern));
    EXPECT_EQ(Type_Class(V(v).Vtype), Ty_Integer);
    Next_Pass();
    Next_Pass();
    Node_H w = Lookup_Var(Nm("w"));
    EXPECT_EQ(V(w).Vtype, Nil_Handle);
    EXPECT_EQ(V(w).Needs_Forward, 0);
}

TEST_F(Model, AssignmentToAFunctionPointerIsRecorded) {
    Node_H fp = Decl("fp", Known().Fn_Ptr_Type);
    Node_H n = Decl("n", Known().Int_Type);
    Node_H g = Decl("g", Known().Fn_Ptr_Type);
    Check_Ptr_To_Fn(fp, g);
    Check_Ptr_To_Fn(n, Nil_Handle);
    EXPECT_EQ(Xpf_List(Xpfset), Mk_Xref(Xpfset, fp));
    EXPECT_EQ(storage::Rec_View<storage::Xpf_Rec>(Xpf_List(Xpfset))->Pf_Next, Nil_Handle);
    const storage::Rec_View<storage::Line_Rec> l(
        storage::Rec_View<storage::Xpf_Rec>(Xpf_List(Xpfset))->Line_List);
    EXPECT_EQ(l->Entries[0].Var, g);
}

} // namespace

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "output/writer.h"
#include "semantic/identifiers.h"

namespace {

using namespace semantic;

TEST_F(Model, CrossReferenceOfAFunctionIsOneRecordInEveryPass) {
    Node_H f1 = Decl("f");
    Next_Pass();
    Lists().Next_Unique = Lists().Base_Unique;
    Node_H f2 = Decl("f");
    ASSERT_NE(f1, f2);
    ASSERT_EQ(V(f1).Unique_Id, V(f2).Unique_Id);

    Node_H x = Mk_Xref(Xfunc, f1);
    EXPECT_EQ(Mk_Xref(Xfunc, f2), x);
    Node_H o = Mk_Xref(Xother, f2);
    EXPECT_NE(o, x);
    EXPECT_EQ(Mk_Xref(Xother, f1), o);
    EXPECT_EQ(storage::Xref_Kind(x), Xfunc);
    EXPECT_EQ(storage::Xref_Kind(o), Xother);

    const storage::Rec_View<storage::Xfunc_Rec> fr(x);
    EXPECT_EQ(fr->Local_List, Nil_Handle);
    EXPECT_EQ(fr->Label_List, Nil_Handle);
    EXPECT_EQ(+fr->Label_Count, 0);
    EXPECT_EQ(fr->Heading_Pending, 1);
    EXPECT_EQ(fr->Returns_Value, 0);
    EXPECT_EQ(fr->Is_Proc, 0);
    const storage::Rec_View<storage::Xother_Rec> orr(o);
    EXPECT_EQ(orr->Exported, 0);
    EXPECT_EQ(orr->Maybe_Bool, 1);
    EXPECT_EQ(orr->Chain, x); // the entity's records, newest first
}

TEST_F(Model, BucketOfAnIdentityKeepsTheSignOfTheRemainder) {
    struct Case {
        int32_t U;
        int Bucket;
    };
    for (Case c : {Case{-1, 0}, Case{0, 1}, Case{99, 100}, Case{100, 1}, Case{32767, 68},
                   Case{-2, 0}, Case{-32768, 0}})
        EXPECT_EQ(Xref_Bucket(c.U), c.Bucket) << c.U;
    // Unnamed records share bucket 0 and their one identity.
    Node_H a = New_Var(Nil_Str, Nil_Handle);
    Node_H b = New_Var(Nil_Str, Nil_Handle);
    EXPECT_EQ(Mk_Xref(Xother, a), Mk_Xref(Xother, b));
}

TEST_F(Model, FunctionPointerRecordsJoinTheirGlobalListAndFillLineRecords) {
    Node_H p = Decl("p");
    Node_H q = Decl("q");
    Node_H xp = Mk_Xref(Xpfcall, p);
    Node_H xq = Mk_Xref(Xpfcall, q);
    Node_H xs = Mk_Xref(Xpfset, p);
    EXPECT_EQ(Xpf_List(Xpfcall), xq);
    EXPECT_EQ(storage::Rec_View<storage::Xpf_Rec>(xq)->Pf_Next, xp);
    EXPECT_EQ(storage::Rec_View<storage::Xpf_Rec>(xq)->Pf_Var, q);
    EXPECT_EQ(Xpf_List(Xpfset), xs);
    EXPECT_EQ(storage::Rec_View<storage::Xpf_Rec>(xs)->Pf_Next, Nil_Handle);

    output::Init_Writer();
    ASSERT_TRUE(output::Open_P_File("lines.pas"));
    for (int i = 0; i < 4; ++i) {
        Mk_Xline(Xpfcall, p, i == 1 ? q : Nil_Handle);
        output::Out_P_Str("x");
        output::Out_P_Newline();
    }
    output::Close_P_File();
    const storage::Rec_View<storage::Line_Rec> first(
        storage::Rec_View<storage::Xpf_Rec>(xp)->Line_List);
    EXPECT_EQ(first->Entries[0].Line_No, 1);
    EXPECT_EQ(first->Entries[1].Line_No, 2);
    EXPECT_EQ(first->Entries[1].Var, q);
    EXPECT_EQ(first->Entries[2].Line_No, 3);
    // The fourth call starts a second line record.
    ASSERT_NE(first->Chain, Nil_Handle);
    const storage::Rec_View<storage::Line_Rec> second(first->Chain);
    EXPECT_EQ(second->Entries[0].Line_No, 4);
    EXPECT_EQ(second->Entries[1].Line_No, 0);
    EXPECT_EQ(second->Chain, Nil_Handle);
}

bool Reading_Header = false;
bool Header_Hook() {
    return Reading_Header;
}

// File-level names declared while a bundled header is read are marked, and so is
// every record of the same entity; block-level names, labels and names declared
// elsewhere are not.
TEST_F(Model, NamesOfTheBundledHeadersAreMarkedAsLibrary) {
    Model_Hooks h;
    h.In_Library_File = Header_Hook;
    Install_Model_Hooks(h);
    Reading_Header = true;
    const Node_H lib = Decl("strlen");
    Block_Entry();
    const Node_H param = Decl("s");
    Block_Ignore(false);
    const Node_H label = Declare_Label_Name(Nm("out"));
    Reading_Header = false;
    const Node_H own = Decl("mine");
    const Node_H again = Decl("strlen"); // redeclared by the program: the same entity
    EXPECT_TRUE(Is_Library(lib));
    EXPECT_TRUE(Is_Library(again));
    EXPECT_FALSE(Is_Library(param));
    EXPECT_FALSE(Is_Library(label));
    EXPECT_FALSE(Is_Library(own));
    EXPECT_FALSE(Is_Library(Nil_Handle));
    // Asking makes no record; the mark sits in the kind-1 record.
    EXPECT_EQ(Find_Xref(Xother, own), Nil_Handle);
    EXPECT_EQ(storage::Rec_View<storage::Xother_Rec>(Find_Xref(Xother, lib))->From_Library, 1);
    // A name the program declared first is marked when a header declares it too.
    const Node_H first = Decl("atoi");
    Reading_Header = true;
    Decl("atoi");
    Reading_Header = false;
    EXPECT_TRUE(Is_Library(first));
    // Without the hook nothing is a library name.
    Init_Model_Hooks();
    EXPECT_FALSE(Is_Library(Decl("rand")));
}

} // namespace

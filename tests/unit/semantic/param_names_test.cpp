// The pointer types that parameter lists and function results would write out are
// found for naming, wherever the function type is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model_fixture.h"
#include "semantic/param_names.h"

namespace {

using namespace semantic;

std::vector<Node_H> Named;
void Record(Node_H t) {
    Named.push_back(t);
}

using Param_Names = Model;

TEST_F(Param_Names, UnnamedPointersOfParametersAndResultsAreFoundOnce) {
    const Known_Types& k = Known();
    const Node_H int_ptr = Mk_Ptr(k.Int_Type);
    const Node_H named_ptr = Mk_Ptr(k.Long_Type);
    storage::Edit_Rec<storage::Type_Rec>(named_ptr,
                                         [](storage::Type_Rec& r) { r.Tdefname = Decl("P_Long"); });
    const Node_H callback = Mk_Ptr(Mk_Funcp(k.Void_Type, Nil_Handle));
    auto param = [](const char* name, Node_H t, Node_H chain = Nil_Handle) {
        const Node_H v = New_Var(Nm(name), t);
        storage::Edit_Rec<storage::Var_Rec>(v, [chain](storage::Var_Rec& r) { r.Chain = chain; });
        return v;
    };
    // f(const char *s, int n, long *l, void (*cb)()) returning int *.
    const Node_H plist =
        param("s", Mk_Class(Qk_Const, k.Char_Ptr_Type),
              param("n", k.Int_Type, param("l", named_ptr, param("cb", callback))));
    Mk_Funcp(int_ptr, plist);
    // A procedural type met only inside a struct member: g(int *q).
    Mk_Funcp(k.Void_Type, param("q", int_ptr));
    Named.clear();
    Name_Parameter_Pointers(Record);
    std::sort(Named.begin(), Named.end());
    std::vector<Node_H> expected = {k.Char_Ptr_Type, int_ptr, callback};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Named, expected);
    EXPECT_EQ(Written_Out_Type(named_ptr), Nil_Handle);
    EXPECT_EQ(Written_Out_Type(Mk_Class(Qk_Volatile, int_ptr)), int_ptr);
}

} // namespace

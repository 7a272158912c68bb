// The pointer types that parameter lists and function results would write out are
// found for naming, wherever the function type is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model_fixture.h"
#include "semantic/param_names.h"

namespace {

using namespace semantic;

std::vector<int16_t> Named;
void Record(int16_t t) {
    Named.push_back(t);
}

using Param_Names = Model;

TEST_F(Param_Names, UnnamedPointersOfParametersAndResultsAreFoundOnce) {
    const Known_Types& k = Known();
    const int16_t int_ptr = Mk_Ptr(k.Int_Type);
    const int16_t named_ptr = Mk_Ptr(k.Long_Type);
    storage::Edit_Rec<storage::Type_Rec>(named_ptr,
                                         [](storage::Type_Rec& r) { r.Tdefname = Decl("P_Long"); });
    const int16_t callback = Mk_Ptr(Mk_Funcp(k.Void_Type, -1));
    auto param = [](const char* name, int16_t t, int16_t chain = -1) {
        const int16_t v = New_Var(Nm(name), t);
        storage::Edit_Rec<storage::Var_Rec>(v, [chain](storage::Var_Rec& r) { r.Chain = chain; });
        return v;
    };
    // f(const char *s, int n, long *l, void (*cb)()) returning int *.
    const int16_t plist =
        param("s", Mk_Class(Qk_Const, k.Char_Ptr_Type),
              param("n", k.Int_Type, param("l", named_ptr, param("cb", callback))));
    Mk_Funcp(int_ptr, plist);
    // A procedural type met only inside a struct member: g(int *q).
    Mk_Funcp(k.Void_Type, param("q", int_ptr));
    Named.clear();
    Name_Parameter_Pointers(Record);
    std::sort(Named.begin(), Named.end());
    std::vector<int16_t> expected = {k.Char_Ptr_Type, int_ptr, callback};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Named, expected);
    EXPECT_EQ(Written_Out_Type(named_ptr), -1);
    EXPECT_EQ(Written_Out_Type(Mk_Class(Qk_Volatile, int_ptr)), int_ptr);
}

} // namespace

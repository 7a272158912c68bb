// The externals of the types unit leave out what the bundled headers declare: the
// support unit provides those routines and variables under the same names.
#include <gtest/gtest.h>

#include "pascal/skeleton.h"
#include "print_fixture.h"

using namespace storage::handles;

namespace {

struct Externals : Printer {
    // A used record of the name and type that is not defined in the file.
    static Node_H Used(const std::string& name, Node_H t) {
        const Node_H v = semantic::New_Var(Nm(name), t);
        storage::Edit_Rec<storage::Var_Rec>(v, [](storage::Var_Rec& r) { r.Used = 1; });
        return v;
    }
    std::string Externals_Of(Node_H head) {
        Written();
        pascal::Print_Externals(head);
        return Written();
    }
    static Node_H Ext_Int() { return semantic::Mk_Class(semantic::Qk_Extern, K().Int_Type); }
};

TEST_F(Externals, LibraryExternalsAreLeftToTheSupportUnit) {
    const Node_H strlen_f = Used("strlen", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H stdin_v = Used("stdin", Ext_Int());
    const Node_H own_f = Used("ext", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H own_v = Used("count", Ext_Int());
    semantic::Mark_Library(strlen_f);
    semantic::Mark_Library(stdin_v);

    // Only library externals: the frame without any Var line or dummy body.
    EXPECT_EQ(Externals_Of(Chain({strlen_f, stdin_v})), "\nImplementation\n\n");
    // Mixed with the program's own externals, the library ones leave no trace.
    const std::string mixed = Externals_Of(Chain({strlen_f, own_f, stdin_v, own_v}));
    EXPECT_NE(mixed.find("    count : Integer; { externally defined }"), std::string::npos) << mixed;
    EXPECT_NE(mixed.find("Function ext"), std::string::npos) << mixed;
    EXPECT_NE(mixed.find("Begin { dummy body } End;"), std::string::npos) << mixed;
    EXPECT_EQ(mixed.find("strlen"), std::string::npos) << mixed;
    EXPECT_EQ(mixed.find("stdin"), std::string::npos) << mixed;
}

// The support unit gives a library function's heading, so the program file writes
// no Forward declaration for it (one without a body would not compile).
TEST_F(Externals, ALibraryFunctionsHeadingIsNoLongerPending) {
    const Node_H f = Used("strlen", semantic::Mk_Func_Type(K().Int_Type));
    storage::Edit_Rec<storage::Var_Rec>(f, [](storage::Var_Rec& r) { r.Needs_Forward = 1; });
    semantic::Mark_Library(f);
    const auto pending = [](Node_H v) {
        return storage::Rec_View<storage::Xfunc_Rec>(semantic::Mk_Xref(semantic::Xfunc, v))
            ->Heading_Pending;
    };
    ASSERT_EQ(pending(f), 1);
    Externals_Of(f);
    EXPECT_EQ(pending(f), 0);
}

} // namespace

// For expression tests: the semantic model started on a fresh node store, as the driver starts it,
// with the number scanner installed for named constants and the pass chosen per test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/options.h"
#include "base/pass.h"
#include "base/run_end.h"
#include "frontend/constants.h"
#include "semantic/declarations.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/init_make.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/string_store.h"
#include "store_fixture.h"
#include "symbol_model.h"

using namespace storage::handles;

struct Expr_Model : Fresh_Store {
    void SetUp() override {
        Fresh_Store::SetUp();
        Start();
    }
    // Later tests of the same program may look names up without starting a model:
    // they find an empty one, not records of a store that is gone.
    void TearDown() override {
        semantic::Init_Variables();
        semantic::Init_Xref();
        semantic::Init_Decl_Specs();
        base::Init_Pass();
        Fresh_Store::TearDown();
    }
    // The store and the model from scratch, under the options set so far.
    void Start() {
        storage::Init_Expr_Nodes();
        semantic::Init_Model_Hooks();
        semantic::Install_Model_Hooks({nullptr, nullptr, nullptr, Scan});
        ASSERT_TRUE(zarv_test::Start_Symbols());
    }
    void Restart() {
        storage::Stop_Memman(false);
        Start();
    }
    static Expr_H Scan(const std::string& text, uint8_t subkind) {
        return frontend::Str_2_Num(text, subkind, false);
    }
    static void Set_Pass(base::Pass pass) {
        base::Init_Pass();
        while (!base::In_Pass(pass))
            base::Next_Pass();
    }

    // The interned handle of a name, as the lexer gives it.
    static Str_H Name(std::string_view text) { return zarv_test::Nm(text); }
    // A variable of the type declared in the current scope.
    static Node_H Declare(std::string_view name, Node_H type) {
        return semantic::Variable_Decl(semantic::New_Var(Name(name), type));
    }
    static const semantic::Known_Types& K() { return semantic::Known(); }
    static storage::Expr_Node& N(Expr_H n) { return storage::Node(n); }
    static storage::Xother_Rec Marks(Node_H v) {
        return storage::Get_Rec<storage::Xother_Rec>(semantic::Mk_Xref(storage::Xother, v));
    }
    // A struct of the tag with int members of the names, in order.
    static Node_H Struct_Of(std::string_view tag,
                             std::initializer_list<std::string_view> members) {
        std::vector<zarv_test::Member_Item> items;
        for (std::string_view m : members)
            items.push_back({Name(m), K().Int_Type});
        const Node_H head = zarv_test::Chain_Members(items);
        return semantic::Mk_Struct(Name(tag), head);
    }
    // The console text since the last call.
    static std::string Console() { return zarv_test::Take_Console(); }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

// A started semantic model on a fresh node store: string store, identifier table,
// Init_Make and the cross-reference start-up, in Pass I. Helpers make names and the
// few type nodes the tests need without going through the type constructors.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/pass.h"
#include "semantic/init_make.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/string_store.h"
#include "store_fixture.h"
#include "symbol_model.h"

using namespace storage::handles;

struct Model : Fresh_Store {
    void SetUp() override {
        Fresh_Store::SetUp();
        base::Edit_Opt().Quiet_Level = 1;
        ASSERT_TRUE(zarv_test::Start_Symbols());
    }

    // The interned string of a name, as the lexer hands it over.
    static Str_H Nm(const std::string& text) { return zarv_test::Nm(text); }
    static storage::Var_Rec V(Node_H h) { return storage::Get_Rec<storage::Var_Rec>(h); }
    // A declared record of the name and type in the current scope.
    static Node_H Decl(const std::string& name, Node_H t = Nil_Handle) {
        return semantic::Variable_Decl(semantic::New_Var(Nm(name), t));
    }
    // A type node of the class, on no list; wrappers get their kind and inner type.
    static Node_H Node(uint8_t cls, uint8_t q_kind = 0, Node_H q_type = Nil_Handle) {
        Node_H h = semantic::New_Type_Node();
        storage::Rec_Edit<storage::Type_Rec> t(h);
        t->Class = cls;
        if (semantic::Is_Wrapper_Class(cls)) {
            t->Set_Q_Kind(q_kind);
            t->Set_Q_Type(q_type);
        }
        return h;
    }
    static Node_H Storage_Wrapper(uint8_t q_kind, Node_H q_type = Nil_Handle) {
        return Node(semantic::Ty_Storage, q_kind, q_type);
    }
    // On to the next pass.
    static void Next_Pass() { base::Next_Pass(); }
    // The records of Glob_List in order.
    static std::vector<Node_H> Glob_List() {
        std::vector<Node_H> r;
        for (Node_H h = semantic::Lists().Glob_List; h != Nil_Handle; h = V(h).Chain)
            r.push_back(h);
        return r;
    }
};

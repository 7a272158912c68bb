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

struct Model : Fresh_Store {
    void SetUp() override {
        Fresh_Store::SetUp();
        base::Edit_Opt().Quiet_Level = 1;
        ASSERT_TRUE(zarv_test::Start_Symbols());
    }

    // The interned string of a name, as the lexer hands it over.
    static uint32_t Nm(const std::string& text) { return zarv_test::Nm(text); }
    static storage::Var_Rec V(int16_t h) { return storage::Get_Var(h); }
    // A declared record of the name and type in the current scope.
    static int16_t Decl(const std::string& name, int16_t t = -1) {
        return semantic::Variable_Decl(semantic::New_Var(Nm(name), t));
    }
    // A type node of the class, on no list; wrappers get their kind and inner type.
    static int16_t Node(uint8_t cls, uint8_t q_kind = 0, int16_t q_type = -1) {
        int16_t h = semantic::New_Type_Node();
        storage::Type_Rec t = storage::Get_Type(h);
        t.Class = cls;
        if (semantic::Is_Wrapper_Class(cls)) {
            t.Set_Q_Kind(q_kind);
            t.Set_Q_Type(q_type);
        }
        storage::Put_Type(h, t);
        return h;
    }
    static int16_t Storage_Wrapper(uint8_t q_kind, int16_t q_type = -1) {
        return Node(semantic::Ty_Storage, q_kind, q_type);
    }
    // On to the next pass.
    static void Next_Pass() { base::Next_Pass(); }
    // The records of Glob_List in order.
    static std::vector<int16_t> Glob_List() {
        std::vector<int16_t> r;
        for (int16_t h = semantic::Lists().Glob_List; h != -1; h = V(h).Chain)
            r.push_back(h);
        return r;
    }
};

// The type model started on a fresh node store, with the int size chosen per test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "base/options.h"
#include "base/run_end.h"
#include "semantic/declarations.h"
#include "semantic/types.h"
#include "storage/node_records.h"
#include "storage/string_store.h"
#include "store_fixture.h"
#include "symbol_model.h"

using namespace storage::handles;

struct Type_Model : Fresh_Store {
    // Starts the store and both halves of the type model's start-up.
    void Start(uint8_t int_size = 2, bool char_signed = true) {
        base::Edit_Opt().Int_Size = int_size;
        base::Edit_Opt().Char_Signed = char_signed;
        storage::Str_Init();
        ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
        semantic::Init_Types();
        semantic::Init_Types_Late();
        semantic::Init_Decl_Specs();
    }
    // A fresh store and model, for a test that runs under both int sizes.
    void Restart(uint8_t int_size) {
        storage::Stop_Memman(false);
        Start(int_size);
    }

    static const semantic::Known_Types& K() { return semantic::Known(); }
    static storage::Type_Rec T(Node_H h) { return storage::Get_Rec<storage::Type_Rec>(h); }
    static int List_Length(uint8_t cls) {
        int n = 0;
        for (Node_H h = semantic::Class_Head(cls); h != semantic::Nil_Handle; h = T(h).Chain)
            ++n;
        return n;
    }
    // A string handle of the text (names compare by handle, so keep the result).
    static Str_H Str(std::string_view text) {
        Str_H s = Nil_Str;
        storage::Text_To_Str(s, text);
        return s;
    }
    // Member records chained in order: (name, type, width) each.
    using Member = zarv_test::Member_Item;
    static Node_H Members(std::initializer_list<Member> ms) {
        return zarv_test::Chain_Members(ms);
    }
    // A parameter or enumerator: a bare variable record with a name and a type.
    static Node_H Var(Str_H name, Node_H type, Node_H chain = Nil_Handle) {
        storage::Var_Rec v;
        v.Name = name;
        v.Vtype = type;
        v.Chain = chain;
        return storage::New_Rec(v);
    }
};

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
    static storage::Type_Rec T(int16_t h) { return storage::Get_Type(h); }
    static int List_Length(uint8_t cls) {
        int n = 0;
        for (int16_t h = semantic::Class_Head(cls); h != semantic::Nil_Type; h = T(h).Chain)
            ++n;
        return n;
    }
    // A string handle of the text (names compare by handle, so keep the result).
    static uint32_t Str(std::string_view text) {
        uint32_t s = 0;
        storage::Text_To_Str(s, text);
        return s;
    }
    // Member records chained in order: (name, type, width) each.
    using Member = zarv_test::Member_Item;
    static int16_t Members(std::initializer_list<Member> ms) {
        return zarv_test::Chain_Members(ms);
    }
    // A parameter or enumerator: a bare variable record with a name and a type.
    static int16_t Var(uint32_t name, int16_t type, int16_t chain = -1) {
        storage::Var_Rec v;
        v.Name = name;
        v.Vtype = type;
        v.Chain = chain;
        return storage::New_Rec(v);
    }
};

// The semantic model started on a fresh node store with the writer and the printers,
// "out.pas" open for what the printers write. Helpers make named types, parameter
// lists and initializers inside the node store.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../semantic/model_fixture.h"
#include "base/codes.h"
#include "output/writer.h"
#include "pascal/print_decl.h"
#include "pascal/print_types.h"
#include "semantic/identifiers.h"
#include "storage/expr_nodes.h"

using namespace storage::handles;

struct Printer : Model {
    void SetUp() override {
        Model::SetUp();
        Start_Printing();
    }
    void TearDown() override {
        output::Close_P_File();
        output::Init_Writer();
        Model::TearDown();
    }
    void Start_Printing() {
        storage::Init_Expr_Nodes();
        output::Init_Writer();
        pascal::Init_Print();
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
    // The model started again under other settings (int size, char signing).
    void Restart(uint8_t int_size) {
        output::Close_P_File();
        storage::Stop_Memman(false);
        base::Edit_Opt().Int_Size = int_size;
        ASSERT_TRUE(zarv_test::Start_Symbols());
        Start_Printing();
    }
    // Everything written so far, the current line ended when it holds text.
    std::string Written() {
        if (!output::Out_Line().empty()) output::Out_P_Newline();
        output::Close_P_File();
        std::string text = Dir.Read("out.pas");
        EXPECT_TRUE(output::Open_P_File("out.pas"));
        return text;
    }

    static const semantic::Known_Types& K() { return semantic::Known(); }
    // Gives t and its shared typedef wrapper the Pascal name. Returns the name's record.
    static Node_H Name_Type(Node_H t, const std::string& name) {
        return zarv_test::Name_Type(t, name);
    }
    // Records chained through Chain, as parameter and local lists are.
    static Node_H Chain(std::initializer_list<Node_H> vs) {
        Node_H first, last;
        for (Node_H v : vs) {
            if (last == Nil_Handle)
                first = v;
            else
                storage::Edit_Rec<storage::Var_Rec>(last,
                                                    [v](storage::Var_Rec& r) { r.Chain = v; });
            last = v;
        }
        if (last != Nil_Handle)
            storage::Edit_Rec<storage::Var_Rec>(last, [](storage::Var_Rec& r) { r.Chain = Nil_Handle; });
        return first;
    }
    // A bare record of the name and type, in no scope.
    static Node_H Param(const std::string& name, Node_H t) {
        return semantic::New_Var(Nm(name), t);
    }
    // Member records in order: (name, type, width).
    struct Member {
        std::string Name;
        Node_H Type;
        int8_t Width = -1;
    };
    static Node_H Members(std::initializer_list<Member> ms) {
        std::vector<zarv_test::Member_Item> items;
        for (const Member& m : ms)
            items.push_back({Nm(m.Name), m.Type, m.Width});
        return zarv_test::Chain_Members(items);
    }
    // An initializer tree whose root has the operation code.
    static void Give_Init(Node_H v, uint8_t op) {
        const Expr_H n = storage::Get_Node();
        storage::Node(n).Op = op;
        storage::Edit_Rec<storage::Var_Rec>(v, [n](storage::Var_Rec& r) { r.Init_Code = n; });
    }
    // The global declarations of Pass II: past Pass I, the file scope closed.
    static void To_Global_Printing() {
        Next_Pass();
        semantic::Block_Ignore(true);
    }
    // Changes the usage record or the function record of v.
    template <class F> static void Edit_Other(Node_H v, F f) {
        storage::Edit_Rec<storage::Xother_Rec>(semantic::Mk_Xref(semantic::Xother, v), f);
    }
    template <class F> static void Edit_Func(Node_H v, F f) {
        storage::Edit_Rec<storage::Xfunc_Rec>(semantic::Mk_Xref(semantic::Xfunc, v), f);
    }
};

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "base/options.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/node_records.h"
#include "store_fixture.h"
#include "test_support.h"

namespace {

using namespace storage;
using zarv_test::Temp_Dir;

struct Records : Fresh_Store {};

// That many new variable records, numbered from 0 by their Unique_Id.
std::vector<Node_H> Numbered_Vars(int count) {
    std::vector<Node_H> nodes;
    for (int i = 0; i < count; ++i) {
        Var_Rec v;
        v.Unique_Id = i;
        nodes.push_back(New_Rec(v));
    }
    return nodes;
}

TEST_F(Records, EveryKindRoundTripsWithItsKindByte) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    Label_Rec l;
    l.Name = Str_H{0x01020304u};
    l.Lab_Val = 7;
    Field_Rec f;
    f.Field_Name = Str_H{42};
    f.Bit_Width = 3;
    f.Field_Type = Node_H{9};
    Var_Rec v;
    v.Name = Str_H{0xFFFFFFFFu};
    v.Init_Code = Expr_H{0x80000001u};
    v.Unique_Id = -5;
    v.Hash_No = 521;
    v.No_Decl = 1;
    Xfunc_Rec x;
    x.Label_Count = 300;
    x.Is_Proc = 1;
    Xpf_Rec p;
    p.Xkind = Xpfset;
    p.Pf_Var = Node_H{12};
    Line_Rec n;
    n.Entries[2] = {65535, Node_H{44}};
    const Node_H hl = New_Rec(l), hf = New_Rec(f), hv = New_Rec(v), hx = New_Rec(x),
                  hp = New_Rec(p), hn = New_Rec(n), ho = New_Rec(Xother_Rec{});
    EXPECT_EQ(Node_Kind(hl), Kind_Label_Rec);
    EXPECT_EQ(Node_Kind(hf), Kind_Field_Rec);
    EXPECT_EQ(Node_Kind(hv), Kind_Var_Rec);
    EXPECT_EQ(Node_Kind(hx), Kind_Xref_Rec);
    EXPECT_EQ(Node_Kind(hn), Kind_Line_Rec);
    EXPECT_EQ(Xref_Kind(hx), Xfunc);
    EXPECT_EQ(Xref_Kind(hp), Xpfset);
    EXPECT_EQ(Xref_Kind(ho), Xother);
    EXPECT_EQ(Rec_View<Label_Rec>(hl)->Name, Str_H{0x01020304u});
    EXPECT_EQ(Rec_View<Label_Rec>(hl)->Next_Label, Nil_Handle);
    EXPECT_EQ(Rec_View<Field_Rec>(hf)->Bit_Width, 3);
    EXPECT_EQ(Rec_View<Field_Rec>(hf)->Field_Type, Node_H{9});
    const Rec_View<Var_Rec> v2(hv);
    EXPECT_EQ(std::memcmp(&*v2, &v, sizeof v), 0);
    EXPECT_EQ(+Rec_View<Xfunc_Rec>(hx)->Label_Count, 300);
    EXPECT_EQ(Rec_View<Xfunc_Rec>(hx)->Heading_Pending, 1);
    EXPECT_EQ(Rec_View<Xpf_Rec>(hp)->Pf_Var, Node_H{12});
    EXPECT_EQ(Rec_View<Line_Rec>(hn)->Entries[2].Line_No, 65535);
    EXPECT_EQ(Rec_View<Line_Rec>(hn)->Entries[0].Var, Nil_Handle);
    EXPECT_EQ(Rec_View<Xother_Rec>(ho)->Maybe_Bool, 1);
    Edit_Rec<Var_Rec>(hv, [](Var_Rec& r) { r.Used = 1; });
    EXPECT_EQ(Rec_View<Var_Rec>(hv)->Used, 1);
    EXPECT_EQ(Rec_View<Var_Rec>(hv)->Unique_Id, -5);
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

TEST_F(Records, AViewReadsTheRecordWhereItLiesAndSeesEditsAtOnce) {
    Memman_Limits no_paging;
    no_paging.Buffers = false;
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000, no_paging));
    Var_Rec v;
    v.Unique_Id = 7;
    const Node_H h = New_Rec(v);
    const Rec_View<Var_Rec> view(h);
    {
        Rec_Edit<Var_Rec> e(h);
        e->Used = 1;
        EXPECT_EQ(&*e, &*view); // one record, no copy
        EXPECT_EQ(view->Used, 1);
    }
    Edit_Rec<Var_Rec>(h, [](Var_Rec& r) { r.Defined = 1; });
    Put_Rec(h, Var_Rec{});
    EXPECT_EQ(view->Defined, 0);
    EXPECT_EQ(view->Unique_Id, -1);
    EXPECT_EQ(Memman_Stats().Pinned_Blocks, 0); // a store that never pages pins nothing
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

// /m1600 /h1001: 2 buffers, so every other block touched sends one to the page file.
TEST_F(Records, AViewKeepsItsBlockInMemoryWhateverBracketsClose) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    ASSERT_EQ(Memman_Stats().Buffers, 2);
    const std::vector<Node_H> nodes = Numbered_Vars(16 * 6);
    {
        Rec_Edit<Var_Rec> e(nodes[0]);
        const Var_Rec* at = &*e;
        const Rec_View<Var_Rec> again(nodes[1]); // the same block: pins nest
        Sw_Ptr_Mark();
        Get_Rec<Var_Rec>(nodes[2], true); // a lock of the same block in a bracket
        Sw_Ptr_Release();                 // the lock goes, the pin stays
        Memman_Figures f = Memman_Stats();
        EXPECT_EQ(f.Locked_Blocks, 0);
        EXPECT_EQ(f.Pinned_Blocks, 1);
        e->Used = 1;
        for (int round = 0; round < 3; ++round)
            for (int b = 1; b < 6; ++b)
                EXPECT_EQ(Get_Rec<Var_Rec>(nodes[static_cast<size_t>(16 * b)]).Unique_Id, 16 * b);
        EXPECT_EQ(&*e, at);
        EXPECT_EQ(again->Unique_Id, 1);
        EXPECT_EQ(Memman_Stats().Pinned_Blocks, 1);
    }
    EXPECT_EQ(Memman_Stats().Pinned_Blocks, 0);
    // Unpinned, block 0 leaves for the page file and comes back with the edit.
    const int32_t read = Memman_Stats().Blocks_Read;
    for (int b = 1; b < 6; ++b)
        Get_Rec<Var_Rec>(nodes[static_cast<size_t>(16 * b)]);
    EXPECT_EQ(Rec_View<Var_Rec>(nodes[0])->Used, 1);
    EXPECT_GT(Memman_Stats().Blocks_Read, read + 5);
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

// /m1920 /h1001: one buffer. A block needed while a view pins the only one takes a
// buffer past the limit rather than ending the run; a lock alone still ends it.
TEST_F(Records, AViewOfTheOnlyBufferMakesRoomForTheNextBlock) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1920, 1001));
    ASSERT_EQ(Memman_Stats().Buffers, 1);
    const std::vector<Node_H> nodes = Numbered_Vars(40);
    {
        const Rec_View<Var_Rec> v(nodes[0]);
        EXPECT_EQ(Rec_View<Var_Rec>(nodes[20])->Unique_Id, 20);
        EXPECT_EQ(Rec_View<Var_Rec>(nodes[36])->Unique_Id, 36);
        EXPECT_EQ(v->Unique_Id, 0);
    }
    EXPECT_EQ(Memman_Stats().Buffers, 2);
    EXPECT_EQ(Get_Rec<Var_Rec>(nodes[5]).Unique_Id, 5);
    EXPECT_EQ(Memman_Stats().Buffers, 2);
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

TEST_F(Records, TheNilHandleReadsZerosInAViewEvenWhileAnEditOfItWrites) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    Rec_Edit<Xfunc_Rec> e(Nil_Handle);
    e->Label_Count = 5;
    const Rec_View<Xfunc_Rec> v(Nil_Handle);
    EXPECT_EQ(v->Label_Count, 0);
    EXPECT_EQ(v->Xkind, 0);
    EXPECT_EQ(v->Heading_Pending, 0);
    EXPECT_EQ(Get_Rec<Xfunc_Rec>(Nil_Handle).Label_Count, 0);
    const std::string out = platform::Con_Capture_End();
    platform::Con_Capture_Begin();
    size_t warnings = 0;
    for (size_t at = out.find("Attempt to reference NIL node"); at != std::string::npos;
         at = out.find("Attempt to reference NIL node", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u);
}

// A view alive when the store stops (an early end unwinding through it) holds no
// block back from the kept page file, and ends without touching the next run's store.
TEST_F(Records, AStopKeepsTheBlockOfALiveViewAndTheViewEndsQuietly) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    std::vector<Node_H> nodes;
    for (int i = 0; i < 48; ++i)
        nodes.push_back(New_Rec(Var_Rec{}));
    {
        Rec_Edit<Var_Rec> e(nodes[40]);
        e->Unique_Id = 99;
        Stop_Memman(true);
        ASSERT_TRUE(Start_Memman("Zarv_Sw2", 1600, 1001));
        New_Rec(Var_Rec{});
    }
    EXPECT_EQ(Memman_Stats().Pinned_Blocks, 0);
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 0);
    Stop_Memman(false);
    std::ifstream page("Zarv_Sw", std::ios::binary);
    page.seekg(2 * Block_Bytes + 8 * Node_Bytes + Record_Start + offsetof(Var_Rec, Unique_Id));
    int32_t id = 0;
    page.read(reinterpret_cast<char*>(&id), sizeof id);
    ASSERT_TRUE(page);
    EXPECT_EQ(id, 99);
    platform::Con_Capture_End();
    platform::Con_Capture_Begin();
}

TEST(TypeRecord, VariantFieldsSitWhereTheirClassPutsThem) {
    Type_Rec t;
    t.Class = 5;
    t.Set_Elem_Type(Nil_Handle);
    t.Set_Dim_Str(Str_H{0xA1B2C3D4u});
    t.Set_Elem_Count(65535);
    EXPECT_EQ(t.Elem_Type(), Nil_Handle);
    EXPECT_EQ(t.Dim_Str(), Str_H{0xA1B2C3D4u});
    EXPECT_EQ(t.Elem_Count(), 65535);
    Type_Rec e;
    e.Set_Tag(Str_H{77});
    e.Set_Enum_List(0xFFFFFFFEu);
    EXPECT_EQ(e.Tag(), Str_H{77u});
    EXPECT_EQ(e.Enum_List(), 0xFFFFFFFEu);
    e.Set_Fields(Nil_Handle); // struct view of the same bytes
    EXPECT_EQ(e.Fields(), Nil_Handle);
    Type_Rec c;
    c.Set_Enum_Type(Node_H{3});
    c.Set_E_Value(-2147483647 - 1);
    EXPECT_EQ(c.Enum_Type(), Node_H{3});
    EXPECT_EQ(c.E_Value(), -2147483647 - 1);
    c.Set_I_Name(Str_H{5});
    c.Set_I_Value(123456789);
    EXPECT_EQ(c.I_Name(), Str_H{5u});
    EXPECT_EQ(c.I_Value(), 123456789);
    Type_Rec f;
    f.Set_Ret_Type(Node_H{10});
    f.Set_PList(Nil_Handle);
    f.Set_Sharable(true);
    EXPECT_EQ(f.Ret_Type(), Node_H{10});
    EXPECT_EQ(f.PList(), Nil_Handle);
    EXPECT_TRUE(f.Sharable());
    Type_Rec q;
    q.Set_Q_Type(Nil_Handle);
    q.Set_Q_Kind(4);
    EXPECT_EQ(q.Q_Type(), Nil_Handle);
    EXPECT_EQ(q.Q_Kind(), 4);
    q.Set_Base(2, true);
    EXPECT_EQ(q.Size_Code(), 2);
    EXPECT_TRUE(q.Signed());
}

// The store against a shadow copy: thousands of records of every kind, written and
// read back in random order with few buffers, so blocks go to the page file and
// come back all the time; some writes go through locked blocks inside brackets, some
// through edits in place.
TEST_F(Records, RandomisedAgainstAShadowCopy) {
    // /m4000 /h2500: 250 blocks and 4 buffers.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4000, 2500));
    ASSERT_EQ(Memman_Stats().Buffers, 4);
    std::mt19937 rng(12345);
    struct Shadow {
        uint8_t Kind;
        uint8_t Bytes[Record_Bytes];
    };
    std::vector<Shadow> shadow;

    auto random_bytes = [&](Shadow& s) {
        for (auto& b : s.Bytes)
            b = static_cast<uint8_t>(rng());
    };
    // Writes s's bytes through the typed record of its kind.
    auto put = [&](Node_H h, const Shadow& s, bool lock) {
        switch (s.Kind) {
        case Kind_Label_Rec: {
            Label_Rec r;
            std::memcpy(&r, s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        case Kind_Field_Rec: {
            Field_Rec r;
            std::memcpy(&r, s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        case Kind_Type_Node: {
            Type_Rec r;
            std::memcpy(static_cast<void*>(&r), s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        case Kind_Xref_Rec: {
            Xfunc_Rec r;
            std::memcpy(&r, s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        case Kind_Line_Rec: {
            Line_Rec r;
            std::memcpy(&r, s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        default: {
            Var_Rec r;
            std::memcpy(&r, s.Bytes, sizeof r);
            Put_Rec(h, r, lock);
            break;
        }
        }
    };
    auto size_of = [](uint8_t kind) -> size_t {
        switch (kind) {
        case Kind_Label_Rec: return sizeof(Label_Rec);
        case Kind_Field_Rec: return sizeof(Field_Rec);
        case Kind_Type_Node: return sizeof(Type_Rec);
        case Kind_Xref_Rec: return sizeof(Xfunc_Rec);
        case Kind_Line_Rec: return sizeof(Line_Rec);
        default: return sizeof(Var_Rec);
        }
    };
    auto matches = [&](Node_H h) {
        const Shadow& s = shadow[static_cast<size_t>(h.Index())];
        if (Node_Kind(h) != s.Kind) return false;
        Var_Rec all = Get_Rec<Var_Rec>(h); // the whole record
        return std::memcmp(&all, s.Bytes, size_of(s.Kind)) == 0;
    };

    int checked = 0;
    for (int step = 0; step < 40000; ++step) {
        const unsigned op = rng() % 10;
        if ((op < 3 || shadow.empty()) && shadow.size() < 4000) {
            Shadow s{};
            s.Kind = static_cast<uint8_t>(rng() % 6);
            random_bytes(s);
            std::memset(s.Bytes + size_of(s.Kind), 0, Record_Bytes - size_of(s.Kind));
            Node_Ref r;
            ASSERT_TRUE(Sw_New_Node(r, true, s.Kind));
            ASSERT_EQ(r.Handle, Node_H{static_cast<int32_t>(shadow.size())});
            shadow.push_back(s);
            put(r.Handle, s, false);
        } else if (op < 5) {
            const Node_H h{static_cast<int32_t>(rng() % shadow.size())};
            Shadow& s = shadow[static_cast<size_t>(h.Index())];
            random_bytes(s);
            std::memset(s.Bytes + size_of(s.Kind), 0, Record_Bytes - size_of(s.Kind));
            put(h, s, false);
        } else if (op < 6) {
            // A bracket with up to two locked blocks, other traffic inside it.
            Sw_Ptr_Mark();
            for (int k = 0; k < 2; ++k) {
                const Node_H h{static_cast<int32_t>(rng() % shadow.size())};
                Shadow& s = shadow[static_cast<size_t>(h.Index())];
                random_bytes(s);
                std::memset(s.Bytes + size_of(s.Kind), 0, Record_Bytes - size_of(s.Kind));
                put(h, s, true);
            }
            for (int k = 0; k < 8; ++k)
                ASSERT_TRUE(matches(Node_H{static_cast<int32_t>(rng() % shadow.size())}));
            Sw_Ptr_Release();
            ASSERT_EQ(Memman_Stats().Locked_Blocks, 0);
        } else if (op < 7) {
            // An edit in place (of the whole record, read as the largest kind) kept
            // while other traffic sends blocks to the page file.
            const Node_H h{static_cast<int32_t>(rng() % shadow.size())};
            Shadow& s = shadow[static_cast<size_t>(h.Index())];
            Rec_Edit<Var_Rec> e(h);
            random_bytes(s);
            std::memset(s.Bytes + size_of(s.Kind), 0, Record_Bytes - size_of(s.Kind));
            std::memcpy(&*e, s.Bytes, Record_Bytes);
            for (int k = 0; k < 8; ++k)
                ASSERT_TRUE(matches(Node_H{static_cast<int32_t>(rng() % shadow.size())}));
            ASSERT_EQ(std::memcmp(&*e, s.Bytes, Record_Bytes), 0);
        } else {
            const Node_H h{static_cast<int32_t>(rng() % shadow.size())};
            ASSERT_TRUE(matches(h)) << "node " << h << " at step " << step;
            ++checked;
        }
    }
    for (size_t h = 0; h < shadow.size(); ++h)
        ASSERT_TRUE(matches(Node_H{static_cast<int32_t>(h)})) << h;
    Memman_Figures f = Memman_Stats();
    EXPECT_GT(f.Blocks_Written, 1000);
    EXPECT_GT(f.Blocks_Read, 1000);
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

} // namespace

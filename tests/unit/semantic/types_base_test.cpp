#include <gtest/gtest.h>

#include "base/options.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "semantic/types.h"
#include "storage/node_store.h"
#include "store_fixture.h"
#include "test_support.h"

namespace {

using namespace semantic;

struct Types : Fresh_Store {
    void SetUp() override {
        Fresh_Store::SetUp();
        ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
    }
};

int List_Length(uint8_t cls) {
    int n = 0;
    for (int16_t h = Class_Head(cls); h != Nil_Type; h = storage::Get_Type(h).Chain)
        ++n;
    return n;
}

TEST_F(Types, BaseNodesForEveryClassSizeAndSign) {
    Init_Types();
    for (uint8_t cls = Ty_Char; cls <= Ty_Floating; ++cls) {
        EXPECT_EQ(List_Length(cls), 6) << int(cls);
        for (uint8_t size = 0; size <= 2; ++size) {
            for (bool sign : {false, true}) {
                if (cls == Ty_Integer && size == 1) continue;
                int16_t h = Base_Type(cls, size, sign);
                Type_Rec t = storage::Get_Type(h);
                EXPECT_EQ(t.Class, cls);
                EXPECT_EQ(t.Size_Code(), size);
                EXPECT_EQ(t.Signed(), sign);
                EXPECT_EQ(t.Needs_Name, 1);
                EXPECT_EQ(t.Tdefname, -1);
            }
        }
    }
    // The class list holds the newest node first: floating, signed, long double.
    EXPECT_EQ(Class_Head(Ty_Floating), Base_Type(Ty_Floating, 2, true));
    EXPECT_EQ(Class_Head(Ty_Pointer), Nil_Type);
    EXPECT_EQ(Base_Type(Ty_Pointer, 0, true), Nil_Type);
    EXPECT_EQ(platform::Con_Capture_End(), "");
    platform::Con_Capture_Begin();
}

TEST_F(Types, PlainIntIsShortWithTwoByteIntAndLongWithFour) {
    Init_Types();
    const Known_Types& k = Known();
    EXPECT_EQ(k.Int_Type, k.Short_Type);
    EXPECT_EQ(k.Uint_Type, k.Ushort_Type);
    EXPECT_NE(k.Short_Type, k.Long_Type);
    EXPECT_EQ(storage::Get_Type(k.Ulong_Type).Size_Code(), 2);
    EXPECT_FALSE(storage::Get_Type(k.Ulong_Type).Signed());

    storage::Stop_Memman(false);
    ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
    base::Edit_Opt().Int_Size = 4;
    Init_Types();
    EXPECT_EQ(Known().Int_Type, Known().Long_Type);
    EXPECT_EQ(Known().Uint_Type, Known().Ulong_Type);
    EXPECT_NE(Known().Int_Type, Known().Short_Type);
}

} // namespace

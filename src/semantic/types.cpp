#include "semantic/types.h"

#include "base/diagnostics.h"
#include "base/options.h"

namespace semantic {
namespace {

struct Types_State {
    int16_t Class_Head[Class_Lists];
    int16_t Base_Table[4][3][2]; // [class][size code][signed]
    Known_Types Known;
};
Types_State St;

} // namespace

using storage::Get_Type;
using storage::Put_Type;

int16_t New_Type_Node() {
    int16_t h = storage::New_Rec(Type_Rec{});
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    return h;
}

void Push_Class_List(int16_t h) {
    Type_Rec t = Get_Type(h);
    if (t.Class >= Class_Lists) return;
    t.Chain = St.Class_Head[t.Class];
    Put_Type(h, t);
    St.Class_Head[t.Class] = h;
}

int16_t Class_Head(uint8_t cls) {
    return cls < Class_Lists ? St.Class_Head[cls] : Nil_Type;
}

int16_t Base_Type(uint8_t cls, uint8_t size, bool is_signed) {
    if (cls < Ty_Char || cls > Ty_Floating || size > 2) return Nil_Type;
    return St.Base_Table[cls][size][is_signed ? 1 : 0];
}

const Known_Types& Known() {
    return St.Known;
}

void Init_Types() {
    for (int16_t& h : St.Class_Head)
        h = Nil_Type;
    for (auto& by_size : St.Base_Table)
        for (auto& by_sign : by_size)
            for (int16_t& h : by_sign)
                h = Nil_Type;
    for (uint8_t cls = Ty_Char; cls <= Ty_Floating; ++cls) {
        for (int sign = 0; sign <= 1; ++sign) {
            for (uint8_t size = 0; size <= 2; ++size) {
                int16_t h = New_Type_Node();
                Type_Rec t = Get_Type(h);
                t.Class = cls;
                t.Set_Base(size, sign == 1);
                t.Needs_Name = 1;
                Put_Type(h, t);
                Push_Class_List(h);
                St.Base_Table[cls][size][sign] = h;
            }
        }
    }
    // Plain int and unsigned are the short or the long nodes, by the int size; the
    // nodes made for size code 1 stay on the class list only.
    const int int_size = base::Opt().Int_Size == 2 ? 0 : 2;
    for (int sign = 0; sign <= 1; ++sign)
        St.Base_Table[Ty_Integer][1][sign] = St.Base_Table[Ty_Integer][int_size][sign];

    St.Known = Known_Types{};
    St.Known.Int_Type = Base_Type(Ty_Integer, 1, true);
    St.Known.Short_Type = Base_Type(Ty_Integer, 0, true);
    St.Known.Ushort_Type = Base_Type(Ty_Integer, 0, false);
    St.Known.Long_Type = Base_Type(Ty_Integer, 2, true);
    St.Known.Ulong_Type = Base_Type(Ty_Integer, 2, false);
    St.Known.Uint_Type = Base_Type(Ty_Integer, 1, false);
}

} // namespace semantic

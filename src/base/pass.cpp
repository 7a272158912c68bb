#include "base/pass.h"

namespace base {
namespace {
struct Pass_Record {
    Pass Current = Pass::I;
};
Pass_Record St;
} // namespace

void Init_Pass() {
    St = Pass_Record{};
}
Pass Current_Pass() {
    return St.Current;
}
bool In_Pass(Pass p) {
    return St.Current == p;
}
uint8_t Pass_Mark() {
    return static_cast<uint8_t>(St.Current);
}
void Next_Pass() {
    if (St.Current != Pass::III) St.Current = static_cast<Pass>(static_cast<uint8_t>(St.Current) + 1);
}

} // namespace base

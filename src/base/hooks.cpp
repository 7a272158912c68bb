/*
 * Keeps the one installed hook set in a file-local record; the forwarding calls test their pointer
 * first, so they also work before any installation.
 */
#include "base/hooks.h"

namespace base {
namespace {
struct Hook_State {
    Hooks Installed;
};
Hook_State St;
} // namespace

void Init_Hooks() {
    St = Hook_State{};
}
void Install_Hooks(const Hooks& h) {
    St.Installed = h;
}
const Hooks& Installed_Hooks() {
    return St.Installed;
}

void Close_Output() {
    if (St.Installed.Close_Output) St.Installed.Close_Output();
}

Source_Place Current_Place() {
    if (St.Installed.Place) return St.Installed.Place();
    return {};
}

} // namespace base

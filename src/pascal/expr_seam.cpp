// Temporary: the expression translation arrives with its own branch; until then a
// tree's text is "<Exp>" so that the statement units link and their texts can be
// tested on the parts that need no expression.
#include "pascal/conditions.h"
#include "pascal/expr_text.h"

namespace pascal {

void Mk_Expr_Str(uint32_t, std::string& text, Expr_Type& e) {
    text = "<Exp>";
    e = Expr_Type{};
}
void Mk_Bool_Expr_Str(uint32_t, std::string& text, Expr_Type& e) {
    text = "(<Exp>)";
    e = Boolean_Target();
}
void Mk_Not_Expr_Str(uint32_t) {}
bool Is_Numeric(const Expr_Type& e) {
    return e.E_Type != E_Boolean;
}
bool Is_Pointer(const Expr_Type& e) {
    return e.E_Type == 4 || e.E_Type == 12;
}
bool Is_Proc_Value(const Expr_Type&) {
    return false;
}
bool Is_One_Group(const std::string&) {
    return false;
}
std::string Helper_Type_Name(const Expr_Type& e) {
    return Type_Name(e.Full_Type);
}
std::string Without_At(const std::string& text) {
    return text;
}

} // namespace pascal

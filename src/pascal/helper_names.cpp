#include "pascal/helper_names.h"

#include "base/diagnostics.h"
#include "semantic/support_names.h"

namespace pascal {

std::string Helper(std::string_view prefix, std::string_view type_name) {
    for (size_t i = 0; i < semantic::Per_Type_Family_Count; ++i) {
        const semantic::Per_Type_Family& f = semantic::Per_Type_Families[i];
        if (prefix == f.Prefix) return std::string(f.Prefix) + std::string(type_name);
    }
    base::Report_Error(base::Err::Internal, "No support helper " + std::string(prefix));
    return std::string(prefix) + std::string(type_name);
}

std::string Fixed_Name(std::string_view name) {
    for (size_t i = 0; i < semantic::Fixed_Support_Name_Count; ++i)
        if (name == semantic::Fixed_Support_Names[i].Name)
            return semantic::Fixed_Support_Names[i].Name;
    base::Report_Error(base::Err::Internal, "No support name " + std::string(name));
    return std::string(name);
}

} // namespace pascal

#include "semantic/support_names.h"

namespace semantic {

namespace {

using K = Support_Kind;
using F = Support_Family;

// Lower-case copy for Pascal's case-insensitive comparison (A-Z only).
std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace

const Cast_Type_Info Cast_Types[Cast_Type_Count] = {
    {"Integer", Group_Integral, false},  {"Longint", Group_Integral, false},
    {"Pointer", Group_Pointer, false},   {"Char", Group_Integral, false},
    {"SgnChar", Group_Integral, true},   {"UnsChar", Group_Integral, true},
    {"SInteger", Group_Integral, true},  {"SWord", Group_Integral, true},
    {"LLongint", Group_Integral, true},  {"Word", Group_Integral, false},
    {"Single", Group_Float, false},      {"Double", Group_Float, false},
    {"LDouble", Group_Float, true},      {"Real", Group_Float, false},
};

// C has no % & | ^ << >> on reals and only + and - on pointers, so those helpers
// exist for the type names where the C operator does.
const Per_Type_Family Per_Type_Families[] = {
    {"SEq_", K::Function, F::Value_Assign, Group_All | Group_Boolean},
    {"Add_Eq_", K::Function, F::Value_Assign, Group_All},
    {"Sub_Eq_", K::Function, F::Value_Assign, Group_All},
    {"Mul_Eq_", K::Function, F::Value_Assign, Group_Numeric},
    {"Div_Eq_", K::Function, F::Value_Assign, Group_Numeric},
    {"Mod_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"And_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"Or_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"Xor_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"Lsh_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"Rsh_Eq_", K::Function, F::Value_Assign, Group_Integral},
    {"Add_SEq_", K::Procedure, F::Stmt_Assign, Group_All},
    {"Sub_SEq_", K::Procedure, F::Stmt_Assign, Group_All},
    {"Mul_SEq_", K::Procedure, F::Stmt_Assign, Group_Numeric},
    {"Div_SEq_", K::Procedure, F::Stmt_Assign, Group_Numeric},
    {"Mod_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    {"And_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    {"Or_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    {"Xor_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    {"Lsh_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    {"Rsh_SEq_", K::Procedure, F::Stmt_Assign, Group_Integral},
    // The pointer spellings of these four are the two-argument Pointer_Step forms.
    {"PoI_", K::Function, F::Step, Group_Numeric},
    {"PoD_", K::Function, F::Step, Group_Numeric},
    {"PrI_", K::Function, F::Step, Group_Numeric},
    {"PrD_", K::Function, F::Step, Group_Numeric},
    {"Comma_", K::Function, F::Comma, Group_All | Group_Boolean},
    {"Comma_L_", K::Function, F::Comma, Group_All | Group_Boolean},
    {"Comma_R_", K::Function, F::Comma, Group_All | Group_Boolean},
    {"Dummy_", K::Variable, F::Dummy, Group_All | Group_Boolean},
};
const size_t Per_Type_Family_Count = sizeof(Per_Type_Families) / sizeof(Per_Type_Families[0]);

const Fixed_Support_Name Fixed_Support_Names[] = {
    {"Ulongint", K::Type, F::Type_Name, true, nullptr},
    {"PtrInt", K::Type, F::Conversion, true, nullptr},
    {"Char_Size", K::Constant, F::Conversion, true, nullptr},
    {"Index_Span", K::Constant, F::Conversion, true, nullptr},
    {"Float", K::Function, F::Conversion, true, nullptr},
    {"StrAddr", K::Function, F::Conversion, true, nullptr},
    {"Hex_Str", K::Function, F::Conversion, true, nullptr},
    {"Hex_Str_Upper", K::Function, F::Conversion, true, nullptr},
    {"Scanf_Value", K::Function, F::Conversion, true, nullptr},
    {"Printf_Value", K::Function, F::Conversion, true, nullptr},
    {"Sprintf_Value", K::Function, F::Conversion, true, nullptr},
    {"Fprintf_Value", K::Function, F::Conversion, true, nullptr},
    {"Fscanf_Value", K::Function, F::Conversion, true, nullptr},
    {"Sscanf_Value", K::Function, F::Conversion, true, nullptr},
    {"PoI_Pointer", K::Function, F::Pointer_Step, true, nullptr},
    {"PoD_Pointer", K::Function, F::Pointer_Step, true, nullptr},
    {"PrI_Pointer", K::Function, F::Pointer_Step, true, nullptr},
    {"PrD_Pointer", K::Function, F::Pointer_Step, true, nullptr},
    {"Inc_Pointer", K::Procedure, F::Pointer_Step, true, nullptr},
    {"Dec_Pointer", K::Procedure, F::Pointer_Step, true, nullptr},
    {"If_Then_Else", K::Function, F::Conditional, true, nullptr},
    {"ITE_Cnd", K::Variable, F::Conditional, true, nullptr},
    {"ITE_C", K::Function, F::Conditional, true, nullptr},
    {"ITE_T", K::Function, F::Conditional, true, nullptr},
    {"ITE_E", K::Function, F::Conditional, true, nullptr},
    {"ITE_Bool", K::Function, F::Conditional, true, nullptr},
    {"ITE_T_Double", K::Function, F::Conditional, true, nullptr},
    {"ITE_E_Double", K::Function, F::Conditional, true, nullptr},
    {"ITE_Bool_Double", K::Function, F::Conditional, true, nullptr},
    {"ITE_T_Pointer", K::Function, F::Conditional, true, nullptr},
    {"ITE_E_Pointer", K::Function, F::Conditional, true, nullptr},
    {"ITE_Bool_Pointer", K::Function, F::Conditional, true, nullptr},
    // printf, fprintf and scanf whose result is used: chains of these joined by And.
    {"Print_Start", K::Function, F::Io_Value, true, nullptr},
    {"Print_Text", K::Function, F::Io_Value, true, nullptr},
    {"Print_Str", K::Function, F::Io_Value, true, nullptr},
    {"Print_Int", K::Function, F::Io_Value, true, nullptr},
    {"Print_Char", K::Function, F::Io_Value, true, nullptr},
    {"Print_Real", K::Function, F::Io_Value, true, nullptr},
    {"Print_Hex", K::Function, F::Io_Value, true, nullptr},
    {"Print_Hex_Upper", K::Function, F::Io_Value, true, nullptr},
    {"Print_Count", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Start", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Blanks", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Match", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Integer", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Word", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Longint", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Char", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Single", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Double", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Str", K::Function, F::Io_Value, true, nullptr},
    {"Scan_Count", K::Function, F::Io_Value, true, nullptr},
    // C library routines, spelled as the translator spells their C names: abs, exit,
    // FILE, div, rename, system, sin, cos, exp, log and sqrt clash with reserved words and
    // carry the renaming number 1. frexp_L is frexp where int has four bytes; setjmp and
    // longjmp are the System unit's.
    {"FILE_1", K::Type, F::Library, true, "FILE"},
    {"div_t", K::Type, F::Library, true, "div_t"},
    {"ldiv_t", K::Type, F::Library, true, "ldiv_t"},
    {"jmp_buf", K::Type, F::Library, true, "jmp_buf"},
    {"stdin", K::Variable, F::Library, true, "stdin"},
    {"stdout", K::Variable, F::Library, true, "stdout"},
    {"stderr", K::Variable, F::Library, true, "stderr"},
    {"errno", K::Variable, F::Library, true, "errno"},
    {"_Huge_Val", K::Variable, F::Library, true, "HUGE_VAL"},
    {"fopen", K::Function, F::Library, true, "fopen"},
    {"freopen", K::Function, F::Library, true, "freopen"},
    {"fclose", K::Function, F::Library, true, "fclose"},
    {"fflush", K::Function, F::Library, true, "fflush"},
    {"setbuf", K::Procedure, F::Library, true, "setbuf"},
    {"setvbuf", K::Function, F::Library, true, "setvbuf"},
    {"fgetc", K::Function, F::Library, true, "fgetc"},
    {"getc", K::Function, F::Library, true, "getc"},
    {"getchar", K::Function, F::Library, true, "getchar"},
    {"ungetc", K::Function, F::Library, true, "ungetc"},
    {"fputc", K::Function, F::Library, true, "fputc"},
    {"putc", K::Function, F::Library, true, "putc"},
    {"putchar", K::Function, F::Library, true, "putchar"},
    {"fgets", K::Function, F::Library, true, "fgets"},
    {"gets", K::Function, F::Library, true, "gets"},
    {"fputs", K::Function, F::Library, true, "fputs"},
    {"puts", K::Function, F::Library, true, "puts"},
    {"fread", K::Function, F::Library, true, "fread"},
    {"fwrite", K::Function, F::Library, true, "fwrite"},
    {"fseek", K::Function, F::Library, true, "fseek"},
    {"ftell", K::Function, F::Library, true, "ftell"},
    {"rewind", K::Procedure, F::Library, true, "rewind"},
    {"fgetpos", K::Function, F::Library, true, "fgetpos"},
    {"fsetpos", K::Function, F::Library, true, "fsetpos"},
    {"feof", K::Function, F::Library, true, "feof"},
    {"ferror", K::Function, F::Library, true, "ferror"},
    {"clearerr", K::Procedure, F::Library, true, "clearerr"},
    {"remove", K::Function, F::Library, true, "remove"},
    {"rename_1", K::Function, F::Library, true, "rename"},
    {"tmpfile", K::Function, F::Library, true, "tmpfile"},
    {"tmpnam", K::Function, F::Library, true, "tmpnam"},
    {"perror", K::Procedure, F::Library, true, "perror"},
    {"memcpy", K::Function, F::Library, true, "memcpy"},
    {"memmove", K::Function, F::Library, true, "memmove"},
    {"memcmp", K::Function, F::Library, true, "memcmp"},
    {"memchr", K::Function, F::Library, true, "memchr"},
    {"memset", K::Function, F::Library, true, "memset"},
    {"strlen", K::Function, F::Library, true, "strlen"},
    {"strcpy", K::Function, F::Library, true, "strcpy"},
    {"strncpy", K::Function, F::Library, true, "strncpy"},
    {"strcat", K::Function, F::Library, true, "strcat"},
    {"strncat", K::Function, F::Library, true, "strncat"},
    {"strcmp", K::Function, F::Library, true, "strcmp"},
    {"strncmp", K::Function, F::Library, true, "strncmp"},
    {"strcoll", K::Function, F::Library, true, "strcoll"},
    {"strxfrm", K::Function, F::Library, true, "strxfrm"},
    {"strchr", K::Function, F::Library, true, "strchr"},
    {"strrchr", K::Function, F::Library, true, "strrchr"},
    {"strspn", K::Function, F::Library, true, "strspn"},
    {"strcspn", K::Function, F::Library, true, "strcspn"},
    {"strpbrk", K::Function, F::Library, true, "strpbrk"},
    {"strstr", K::Function, F::Library, true, "strstr"},
    {"strtok", K::Function, F::Library, true, "strtok"},
    {"strerror", K::Function, F::Library, true, "strerror"},
    {"isalnum", K::Function, F::Library, true, "isalnum"},
    {"isalpha", K::Function, F::Library, true, "isalpha"},
    {"iscntrl", K::Function, F::Library, true, "iscntrl"},
    {"isdigit", K::Function, F::Library, true, "isdigit"},
    {"isgraph", K::Function, F::Library, true, "isgraph"},
    {"islower", K::Function, F::Library, true, "islower"},
    {"isprint", K::Function, F::Library, true, "isprint"},
    {"ispunct", K::Function, F::Library, true, "ispunct"},
    {"isspace", K::Function, F::Library, true, "isspace"},
    {"isupper", K::Function, F::Library, true, "isupper"},
    {"isxdigit", K::Function, F::Library, true, "isxdigit"},
    {"tolower", K::Function, F::Library, true, "tolower"},
    {"toupper", K::Function, F::Library, true, "toupper"},
    {"atof", K::Function, F::Library, true, "atof"},
    {"atoi", K::Function, F::Library, true, "atoi"},
    {"atol", K::Function, F::Library, true, "atol"},
    {"strtod", K::Function, F::Library, true, "strtod"},
    {"strtol", K::Function, F::Library, true, "strtol"},
    {"strtoul", K::Function, F::Library, true, "strtoul"},
    {"rand", K::Function, F::Library, true, "rand"},
    {"srand", K::Procedure, F::Library, true, "srand"},
    {"malloc", K::Function, F::Library, true, "malloc"},
    {"calloc", K::Function, F::Library, true, "calloc"},
    {"realloc", K::Function, F::Library, true, "realloc"},
    {"free", K::Procedure, F::Library, true, "free"},
    {"abort", K::Procedure, F::Library, true, "abort"},
    {"_Assert_Check", K::Procedure, F::Library, true, "_Assert_Check"},
    {"atexit", K::Function, F::Library, true, "atexit"},
    {"exit_1", K::Procedure, F::Library, true, "exit"},
    {"getenv", K::Function, F::Library, true, "getenv"},
    {"system_1", K::Function, F::Library, true, "system"},
    {"bsearch", K::Function, F::Library, true, "bsearch"},
    {"qsort", K::Procedure, F::Library, true, "qsort"},
    {"abs_1", K::Function, F::Library, true, "abs"},
    {"labs", K::Function, F::Library, true, "labs"},
    {"div_1", K::Function, F::Library, true, "div"},
    {"ldiv", K::Function, F::Library, true, "ldiv"},
    {"mblen", K::Function, F::Library, true, "mblen"},
    {"mbtowc", K::Function, F::Library, true, "mbtowc"},
    {"wctomb", K::Function, F::Library, true, "wctomb"},
    {"mbstowcs", K::Function, F::Library, true, "mbstowcs"},
    {"wcstombs", K::Function, F::Library, true, "wcstombs"},
    {"acos", K::Function, F::Library, true, "acos"},
    {"asin", K::Function, F::Library, true, "asin"},
    {"atan", K::Function, F::Library, true, "atan"},
    {"atan2", K::Function, F::Library, true, "atan2"},
    {"cos_1", K::Function, F::Library, true, "cos"},
    {"sin_1", K::Function, F::Library, true, "sin"},
    {"tan", K::Function, F::Library, true, "tan"},
    {"cosh", K::Function, F::Library, true, "cosh"},
    {"sinh", K::Function, F::Library, true, "sinh"},
    {"tanh", K::Function, F::Library, true, "tanh"},
    {"exp_1", K::Function, F::Library, true, "exp"},
    {"frexp", K::Function, F::Library, true, "frexp"},
    {"frexp_L", K::Function, F::Library, true, "frexp"},
    {"ldexp", K::Function, F::Library, true, "ldexp"},
    {"log_1", K::Function, F::Library, true, "log"},
    {"log10", K::Function, F::Library, true, "log10"},
    {"modf", K::Function, F::Library, true, "modf"},
    {"pow", K::Function, F::Library, true, "pow"},
    {"sqrt_1", K::Function, F::Library, true, "sqrt"},
    {"ceil", K::Function, F::Library, true, "ceil"},
    {"fabs", K::Function, F::Library, true, "fabs"},
    {"floor", K::Function, F::Library, true, "floor"},
    {"fmod", K::Function, F::Library, true, "fmod"},
    {"clock", K::Function, F::Library, true, "clock"},
    {"difftime", K::Function, F::Library, true, "difftime"},
    {"mktime", K::Function, F::Library, true, "mktime"},
    {"time", K::Function, F::Library, true, "time"},
    {"asctime", K::Function, F::Library, true, "asctime"},
    {"ctime", K::Function, F::Library, true, "ctime"},
    {"gmtime", K::Function, F::Library, true, "gmtime"},
    {"localtime", K::Function, F::Library, true, "localtime"},
    {"strftime", K::Function, F::Library, true, "strftime"},
    {"signal", K::Function, F::Library, true, "signal"},
    {"raise", K::Function, F::Library, true, "raise"},
    {"setjmp", K::Function, F::Library, false, "setjmp"},
    {"longjmp", K::Procedure, F::Library, false, "longjmp"},
};
const size_t Fixed_Support_Name_Count = sizeof(Fixed_Support_Names) / sizeof(Fixed_Support_Names[0]);

std::vector<Support_Name> Support_Name_List() {
    std::vector<Support_Name> r;
    for (const Cast_Type_Info& t : Cast_Types)
        r.push_back({t.Name, K::Type, F::Type_Name, t.In_Unit, true, {}});
    for (const Cast_Type_Info& t : Cast_Types)
        for (const Per_Type_Family& f : Per_Type_Families)
            if (f.Groups & t.Group)
                r.push_back({std::string(f.Prefix) + t.Name, f.Kind, f.Family, true, true, {}});
    for (const Per_Type_Family& f : Per_Type_Families)
        if (f.Groups & Group_Boolean)
            r.push_back({std::string(f.Prefix) + "Boolean", f.Kind, f.Family, true, true, {}});
    for (size_t i = 0; i < Fixed_Support_Name_Count; ++i) {
        const Fixed_Support_Name& n = Fixed_Support_Names[i];
        bool lib = n.Family == F::Library;
        r.push_back({n.Name, n.Kind, n.Family, n.In_Unit, !lib, n.C_Name ? n.C_Name : ""});
    }
    return r;
}

bool Find_Support_Name(std::string_view name, Support_Name& out) {
    std::string key = Lower(name);
    for (Support_Name& n : Support_Name_List())
        if (Lower(n.Name) == key) {
            out = std::move(n);
            return true;
        }
    return false;
}

const char* Support_Kind_Text(Support_Kind k) {
    switch (k) {
    case K::Type: return "type";
    case K::Function: return "function";
    case K::Procedure: return "procedure";
    case K::Variable: return "variable";
    case K::Constant: return "constant";
    }
    return "?";
}

// grep ORDER: Support_Family in the header.
const char* Support_Family_Text(Support_Family f) {
    switch (f) {
    case F::Type_Name: return "type name";
    case F::Value_Assign: return "value assignment";
    case F::Stmt_Assign: return "statement assignment";
    case F::Step: return "increment";
    case F::Pointer_Step: return "pointer step";
    case F::Comma: return "comma";
    case F::Conditional: return "conditional";
    case F::Dummy: return "dummy";
    case F::Conversion: return "conversion";
    case F::Library: return "library";
    case F::Io_Value: return "printf and scanf value";
    }
    return "?";
}

} // namespace semantic

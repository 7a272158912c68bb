#include "semantic/support_names.h"

namespace semantic {

namespace {

using K = Support_Kind;
using F = Support_Family;

// Lower-case copy for Pascal's case-insensitive comparison (A-Z only).
std::string Lower(std::string_view s) {
    // Works on a copy, so the caller's text stays as it is. Digits, underscores and bytes outside
    // A-Z pass through, and the locale plays no part: "SEq_Integer" becomes "seq_integer".
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // Both sides of a comparison must go through this function; folding only the name looked up
    // would miss every entry spelled with a capital.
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
    {"Int64", Group_Integral, false},    {"QWord", Group_Integral, false},
    {"CBool", Group_Integral, true},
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
// The header declares the array without a bound, so sizeof and range-for work on it only below its
// definition in this file. Other files need this count. It is computed from the array and follows
// when rows are added or removed. The extern declaration in the header also gives these constants
// external linkage, which a const at namespace scope would otherwise lack.
const size_t Per_Type_Family_Count = sizeof(Per_Type_Families) / sizeof(Per_Type_Families[0]);

const Fixed_Support_Name Fixed_Support_Names[] = {
    {"Ulongint", K::Type, F::Type_Name, true, nullptr},
    {"PtrInt", K::Type, F::Conversion, true, nullptr},
    {"Char_Size", K::Constant, F::Conversion, true, nullptr},
    {"Index_Span", K::Constant, F::Conversion, true, nullptr},
    {"Float", K::Function, F::Conversion, true, nullptr},
    {"StrAddr", K::Function, F::Conversion, true, nullptr},
    {"Jmp_Buf_Ptr", K::Type, F::Conversion, true, nullptr},
    {"Arg_Count", K::Function, F::Conversion, true, nullptr},
    {"Arg_Vector", K::Function, F::Conversion, true, nullptr},
    // Variable arguments: the items of a call's "..." arguments and their makers, the
    // open array parameter Va_Args that a function with "..." takes them in.
    {"Va_Item", K::Type, F::Conversion, true, nullptr},
    {"Va_Items", K::Type, F::Conversion, true, nullptr},
    {"Va_Slot", K::Type, F::Conversion, true, nullptr},
    {"Va_Real", K::Constant, F::Conversion, true, nullptr},
    {"Va_Ptr", K::Constant, F::Conversion, true, nullptr},
    {"Va_I", K::Function, F::Conversion, true, nullptr},
    {"Va_D", K::Function, F::Conversion, true, nullptr},
    {"Va_P", K::Function, F::Conversion, true, nullptr},
    {"Va_Args", K::Variable, F::Conversion, false, nullptr},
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
    {"If_Then_Else_Int64", K::Function, F::Conditional, true, nullptr},
    {"ITE_T_Int64", K::Function, F::Conditional, true, nullptr},
    {"ITE_E_Int64", K::Function, F::Conditional, true, nullptr},
    {"ITE_Bool_Int64", K::Function, F::Conditional, true, nullptr},
    // printf, fprintf, sprintf, snprintf, scanf, fscanf and sscanf: a formatter per
    // conversion, the output of the formatted text, the formatter of a format known only
    // at run time, the readers.
    {"Format_Int", K::Function, F::Io_Value, true, nullptr},
    {"Format_Real", K::Function, F::Io_Value, true, nullptr},
    {"Format_Str", K::Function, F::Io_Value, true, nullptr},
    {"Format_Ptr", K::Function, F::Io_Value, true, nullptr},
    {"Format_Stars", K::Function, F::Io_Value, true, nullptr},
    {"Format_Value", K::Function, F::Io_Value, true, nullptr},
    {"Printf_Out", K::Function, F::Io_Value, true, nullptr},
    {"Sprintf_Out", K::Function, F::Io_Value, true, nullptr},
    {"Snprintf_Out", K::Function, F::Io_Value, true, nullptr},
    {"Scanf_Value", K::Function, F::Io_Value, true, nullptr},
    {"Fscanf_Value", K::Function, F::Io_Value, true, nullptr},
    {"Sscanf_Value", K::Function, F::Io_Value, true, nullptr},
    // C library routines, spelled as the translator spells their C names: abs, exit,
    // FILE, div, rename, system, sin, cos, exp, log, sqrt, round and trunc clash with
    // reserved words and carry the renaming number 1. frexp_L is frexp where int has
    // four bytes; setjmp and longjmp are the System unit's.
    {"FILE_1", K::Type, F::Library, true, "FILE", "stdio.h"},
    {"div_t", K::Type, F::Library, true, "div_t", "stdlib.h"},
    {"ldiv_t", K::Type, F::Library, true, "ldiv_t", "stdlib.h"},
    {"imaxdiv_t", K::Type, F::Library, true, "imaxdiv_t", "inttypes.h"},
    {"lldiv_t", K::Type, F::Library, true, "lldiv_t", "stdlib.h"},
    {"stdin", K::Variable, F::Library, true, "stdin", "stdio.h"},
    {"stdout", K::Variable, F::Library, true, "stdout", "stdio.h"},
    {"stderr", K::Variable, F::Library, true, "stderr", "stdio.h"},
    {"errno", K::Variable, F::Library, true, "errno", "errno.h"},
    {"_Huge_Val", K::Variable, F::Library, true, "HUGE_VAL", "math.h"},
    {"_Nan_Val", K::Variable, F::Library, true, "NAN", "math.h"},
    {"fopen", K::Function, F::Library, true, "fopen", "stdio.h"},
    {"freopen", K::Function, F::Library, true, "freopen", "stdio.h"},
    {"fclose", K::Function, F::Library, true, "fclose", "stdio.h"},
    {"fflush", K::Function, F::Library, true, "fflush", "stdio.h"},
    {"setbuf", K::Procedure, F::Library, true, "setbuf", "stdio.h"},
    {"setvbuf", K::Function, F::Library, true, "setvbuf", "stdio.h"},
    {"fgetc", K::Function, F::Library, true, "fgetc", "stdio.h"},
    {"getc", K::Function, F::Library, true, "getc", "stdio.h"},
    {"getchar", K::Function, F::Library, true, "getchar", "stdio.h"},
    {"ungetc", K::Function, F::Library, true, "ungetc", "stdio.h"},
    {"fputc", K::Function, F::Library, true, "fputc", "stdio.h"},
    {"putc", K::Function, F::Library, true, "putc", "stdio.h"},
    {"putchar", K::Function, F::Library, true, "putchar", "stdio.h"},
    {"fgets", K::Function, F::Library, true, "fgets", "stdio.h"},
    {"gets", K::Function, F::Library, true, "gets", "stdio.h"},
    {"fputs", K::Function, F::Library, true, "fputs", "stdio.h"},
    {"puts", K::Function, F::Library, true, "puts", "stdio.h"},
    {"fread", K::Function, F::Library, true, "fread", "stdio.h"},
    {"fwrite", K::Function, F::Library, true, "fwrite", "stdio.h"},
    {"fseek", K::Function, F::Library, true, "fseek", "stdio.h"},
    {"ftell", K::Function, F::Library, true, "ftell", "stdio.h"},
    {"rewind", K::Procedure, F::Library, true, "rewind", "stdio.h"},
    {"fgetpos", K::Function, F::Library, true, "fgetpos", "stdio.h"},
    {"fsetpos", K::Function, F::Library, true, "fsetpos", "stdio.h"},
    {"feof", K::Function, F::Library, true, "feof", "stdio.h"},
    {"ferror", K::Function, F::Library, true, "ferror", "stdio.h"},
    {"clearerr", K::Procedure, F::Library, true, "clearerr", "stdio.h"},
    {"remove", K::Function, F::Library, true, "remove", "stdio.h"},
    {"rename_1", K::Function, F::Library, true, "rename", "stdio.h"},
    {"tmpfile", K::Function, F::Library, true, "tmpfile", "stdio.h"},
    {"tmpnam", K::Function, F::Library, true, "tmpnam", "stdio.h"},
    {"perror", K::Procedure, F::Library, true, "perror", "stdio.h"},
    {"memcpy", K::Function, F::Library, true, "memcpy", "string.h"},
    {"memmove", K::Function, F::Library, true, "memmove", "string.h"},
    {"memcmp", K::Function, F::Library, true, "memcmp", "string.h"},
    {"memchr", K::Function, F::Library, true, "memchr", "string.h"},
    {"memset", K::Function, F::Library, true, "memset", "string.h"},
    {"strlen", K::Function, F::Library, true, "strlen", "string.h"},
    {"strcpy", K::Function, F::Library, true, "strcpy", "string.h"},
    {"strncpy", K::Function, F::Library, true, "strncpy", "string.h"},
    {"strcat", K::Function, F::Library, true, "strcat", "string.h"},
    {"strncat", K::Function, F::Library, true, "strncat", "string.h"},
    {"strcmp", K::Function, F::Library, true, "strcmp", "string.h"},
    {"strncmp", K::Function, F::Library, true, "strncmp", "string.h"},
    {"strcoll", K::Function, F::Library, true, "strcoll", "string.h"},
    {"strxfrm", K::Function, F::Library, true, "strxfrm", "string.h"},
    {"strchr", K::Function, F::Library, true, "strchr", "string.h"},
    {"strrchr", K::Function, F::Library, true, "strrchr", "string.h"},
    {"strspn", K::Function, F::Library, true, "strspn", "string.h"},
    {"strcspn", K::Function, F::Library, true, "strcspn", "string.h"},
    {"strpbrk", K::Function, F::Library, true, "strpbrk", "string.h"},
    {"strstr", K::Function, F::Library, true, "strstr", "string.h"},
    {"strtok", K::Function, F::Library, true, "strtok", "string.h"},
    {"strerror", K::Function, F::Library, true, "strerror", "string.h"},
    {"strnlen", K::Function, F::Library, true, "strnlen", "string.h"},
    {"strdup", K::Function, F::Library, true, "strdup", "string.h"},
    {"strndup", K::Function, F::Library, true, "strndup", "string.h"},
    {"strcasecmp", K::Function, F::Library, true, "strcasecmp", "string.h"},
    {"strncasecmp", K::Function, F::Library, true, "strncasecmp", "string.h"},
    {"isalnum", K::Function, F::Library, true, "isalnum", "ctype.h"},
    {"isalpha", K::Function, F::Library, true, "isalpha", "ctype.h"},
    {"isblank", K::Function, F::Library, true, "isblank", "ctype.h"},
    {"iscntrl", K::Function, F::Library, true, "iscntrl", "ctype.h"},
    {"isdigit", K::Function, F::Library, true, "isdigit", "ctype.h"},
    {"isgraph", K::Function, F::Library, true, "isgraph", "ctype.h"},
    {"islower", K::Function, F::Library, true, "islower", "ctype.h"},
    {"isprint", K::Function, F::Library, true, "isprint", "ctype.h"},
    {"ispunct", K::Function, F::Library, true, "ispunct", "ctype.h"},
    {"isspace", K::Function, F::Library, true, "isspace", "ctype.h"},
    {"isupper", K::Function, F::Library, true, "isupper", "ctype.h"},
    {"isxdigit", K::Function, F::Library, true, "isxdigit", "ctype.h"},
    {"tolower", K::Function, F::Library, true, "tolower", "ctype.h"},
    {"toupper", K::Function, F::Library, true, "toupper", "ctype.h"},
    {"atof", K::Function, F::Library, true, "atof", "stdlib.h"},
    {"atoi", K::Function, F::Library, true, "atoi", "stdlib.h"},
    {"atol", K::Function, F::Library, true, "atol", "stdlib.h"},
    {"strtod", K::Function, F::Library, true, "strtod", "stdlib.h"},
    {"strtol", K::Function, F::Library, true, "strtol", "stdlib.h"},
    {"strtoul", K::Function, F::Library, true, "strtoul", "stdlib.h"},
    {"atoll", K::Function, F::Library, true, "atoll", "stdlib.h"},
    {"strtoll", K::Function, F::Library, true, "strtoll", "stdlib.h"},
    {"strtoull", K::Function, F::Library, true, "strtoull", "stdlib.h"},
    {"rand", K::Function, F::Library, true, "rand", "stdlib.h"},
    {"srand", K::Procedure, F::Library, true, "srand", "stdlib.h"},
    {"malloc", K::Function, F::Library, true, "malloc", "stdlib.h"},
    {"calloc", K::Function, F::Library, true, "calloc", "stdlib.h"},
    {"realloc", K::Function, F::Library, true, "realloc", "stdlib.h"},
    {"free", K::Procedure, F::Library, true, "free", "stdlib.h"},
    {"abort", K::Procedure, F::Library, true, "abort", "stdlib.h"},
    {"_Assert_Check", K::Procedure, F::Library, true, "_Assert_Check", "assert.h"},
    {"_Va_Start", K::Procedure, F::Library, true, "_Va_Start", "stdarg.h"},
    {"_Va_Arg", K::Function, F::Library, true, "_Va_Arg", "stdarg.h"},
    {"va_list", K::Type, F::Library, true, "va_list", "stdarg.h"},
    {"vprintf", K::Function, F::Library, true, "vprintf", "stdio.h"},
    {"vfprintf", K::Function, F::Library, true, "vfprintf", "stdio.h"},
    {"vsprintf", K::Function, F::Library, true, "vsprintf", "stdio.h"},
    {"vsnprintf", K::Function, F::Library, true, "vsnprintf", "stdio.h"},
    {"atexit", K::Function, F::Library, true, "atexit", "stdlib.h"},
    {"exit_1", K::Procedure, F::Library, true, "exit", "stdlib.h"},
    {"getenv", K::Function, F::Library, true, "getenv", "stdlib.h"},
    {"system_1", K::Function, F::Library, true, "system", "stdlib.h"},
    {"bsearch", K::Function, F::Library, true, "bsearch", "stdlib.h"},
    {"qsort", K::Procedure, F::Library, true, "qsort", "stdlib.h"},
    {"abs_1", K::Function, F::Library, true, "abs", "stdlib.h"},
    {"labs", K::Function, F::Library, true, "labs", "stdlib.h"},
    {"div_1", K::Function, F::Library, true, "div", "stdlib.h"},
    {"ldiv", K::Function, F::Library, true, "ldiv", "stdlib.h"},
    {"imaxabs", K::Function, F::Library, true, "imaxabs", "inttypes.h"},
    {"imaxdiv", K::Function, F::Library, true, "imaxdiv", "inttypes.h"},
    {"strtoimax", K::Function, F::Library, true, "strtoimax", "inttypes.h"},
    {"strtoumax", K::Function, F::Library, true, "strtoumax", "inttypes.h"},
    {"llabs", K::Function, F::Library, true, "llabs", "stdlib.h"},
    {"lldiv", K::Function, F::Library, true, "lldiv", "stdlib.h"},
    {"mblen", K::Function, F::Library, true, "mblen", "stdlib.h"},
    {"mbtowc", K::Function, F::Library, true, "mbtowc", "stdlib.h"},
    {"wctomb", K::Function, F::Library, true, "wctomb", "stdlib.h"},
    {"mbstowcs", K::Function, F::Library, true, "mbstowcs", "stdlib.h"},
    {"wcstombs", K::Function, F::Library, true, "wcstombs", "stdlib.h"},
    {"acos", K::Function, F::Library, true, "acos", "math.h"},
    {"asin", K::Function, F::Library, true, "asin", "math.h"},
    {"atan", K::Function, F::Library, true, "atan", "math.h"},
    {"atan2", K::Function, F::Library, true, "atan2", "math.h"},
    {"cos_1", K::Function, F::Library, true, "cos", "math.h"},
    {"sin_1", K::Function, F::Library, true, "sin", "math.h"},
    {"tan", K::Function, F::Library, true, "tan", "math.h"},
    {"cosh", K::Function, F::Library, true, "cosh", "math.h"},
    {"sinh", K::Function, F::Library, true, "sinh", "math.h"},
    {"tanh", K::Function, F::Library, true, "tanh", "math.h"},
    {"exp_1", K::Function, F::Library, true, "exp", "math.h"},
    {"frexp", K::Function, F::Library, true, "frexp", "math.h"},
    {"frexp_L", K::Function, F::Library, true, "frexp", "math.h"},
    {"ldexp", K::Function, F::Library, true, "ldexp", "math.h"},
    {"log_1", K::Function, F::Library, true, "log", "math.h"},
    {"log10", K::Function, F::Library, true, "log10", "math.h"},
    {"modf", K::Function, F::Library, true, "modf", "math.h"},
    {"pow", K::Function, F::Library, true, "pow", "math.h"},
    {"sqrt_1", K::Function, F::Library, true, "sqrt", "math.h"},
    {"ceil", K::Function, F::Library, true, "ceil", "math.h"},
    {"fabs", K::Function, F::Library, true, "fabs", "math.h"},
    {"floor", K::Function, F::Library, true, "floor", "math.h"},
    {"fmod", K::Function, F::Library, true, "fmod", "math.h"},
    {"round_1", K::Function, F::Library, true, "round", "math.h"},
    {"lround", K::Function, F::Library, true, "lround", "math.h"},
    {"llround", K::Function, F::Library, true, "llround", "math.h"},
    {"trunc_1", K::Function, F::Library, true, "trunc", "math.h"},
    {"rint", K::Function, F::Library, true, "rint", "math.h"},
    {"fmin", K::Function, F::Library, true, "fmin", "math.h"},
    {"fmax", K::Function, F::Library, true, "fmax", "math.h"},
    {"fdim", K::Function, F::Library, true, "fdim", "math.h"},
    {"cbrt", K::Function, F::Library, true, "cbrt", "math.h"},
    {"hypot", K::Function, F::Library, true, "hypot", "math.h"},
    {"log2", K::Function, F::Library, true, "log2", "math.h"},
    {"exp2", K::Function, F::Library, true, "exp2", "math.h"},
    {"copysign", K::Function, F::Library, true, "copysign", "math.h"},
    {"isnan", K::Function, F::Library, true, "isnan", "math.h"},
    {"isinf", K::Function, F::Library, true, "isinf", "math.h"},
    {"isfinite", K::Function, F::Library, true, "isfinite", "math.h"},
    {"signbit", K::Function, F::Library, true, "signbit", "math.h"},
    {"clock", K::Function, F::Library, true, "clock", "time.h"},
    {"difftime", K::Function, F::Library, true, "difftime", "time.h"},
    {"mktime", K::Function, F::Library, true, "mktime", "time.h"},
    {"time", K::Function, F::Library, true, "time", "time.h"},
    {"asctime", K::Function, F::Library, true, "asctime", "time.h"},
    {"ctime", K::Function, F::Library, true, "ctime", "time.h"},
    {"gmtime", K::Function, F::Library, true, "gmtime", "time.h"},
    {"localtime", K::Function, F::Library, true, "localtime", "time.h"},
    {"strftime", K::Function, F::Library, true, "strftime", "time.h"},
    {"signal", K::Function, F::Library, true, "signal", "signal.h"},
    {"raise", K::Function, F::Library, true, "raise", "signal.h"},
    {"_Sig_Dfl", K::Procedure, F::Library, true, "_Sig_Dfl", "signal.h"},
    {"_Sig_Ign", K::Procedure, F::Library, true, "_Sig_Ign", "signal.h"},
    {"_Sig_Err", K::Procedure, F::Library, true, "_Sig_Err", "signal.h"},
    {"setjmp", K::Function, F::Library, false, "setjmp", "setjmp.h"},
    {"longjmp", K::Procedure, F::Library, false, "longjmp", "setjmp.h"},
};
// Support_Name_List uses this count as its loop bound, so a new row reaches the list and the
// lookup by itself.
const size_t Fixed_Support_Name_Count = sizeof(Fixed_Support_Names) / sizeof(Fixed_Support_Names[0]);

std::vector<Support_Name> Support_Name_List() {
    std::vector<Support_Name> r;
    for (const Cast_Type_Info& t : Cast_Types)
        r.push_back({t.Name, K::Type, F::Type_Name, t.In_Unit, true, {}, {}});
    for (const Cast_Type_Info& t : Cast_Types)
        for (const Per_Type_Family& f : Per_Type_Families)
            if (f.Groups & t.Group)
                r.push_back({std::string(f.Prefix) + t.Name, f.Kind, f.Family, true, true, {}, {}});
    for (const Per_Type_Family& f : Per_Type_Families)
        if (f.Groups & Group_Boolean)
            r.push_back({std::string(f.Prefix) + "Boolean", f.Kind, f.Family, true, true, {}, {}});
    for (size_t i = 0; i < Fixed_Support_Name_Count; ++i) {
        const Fixed_Support_Name& n = Fixed_Support_Names[i];
        bool lib = n.Family == F::Library;
        r.push_back({n.Name, n.Kind, n.Family, n.In_Unit, !lib, n.C_Name ? n.C_Name : "",
                     n.Header ? n.Header : ""});
    }
    return r;
}

// Compares Pascal spellings only, never C_Name: "ABS_1" finds the entry abs_1, but "abs" finds
// nothing. On failure out keeps its former value, so test the result before reading it.
bool Find_Support_Name(std::string_view name, Support_Name& out) {
    std::string key = Lower(name);
    for (Support_Name& n : Support_Name_List())
        if (Lower(n.Name) == key) {
            // The entry belongs to the temporary list, which lives until the loop ends, so its
            // strings can be moved out instead of copied. Returning at once matters, as n is left
            // in a moved-from state.
            out = std::move(n);
            return true;
        }
    return false;
}

bool Find_Library_Name(std::string_view c_name, Support_Name& out) {
    for (Support_Name& n : Support_Name_List())
        if (n.Family == F::Library && n.C_Name == c_name) {
            out = std::move(n);
            return true;
        }
    return false;
}

std::string Library_Header(std::string_view c_name) {
    static const char* const Formatted[] = {"printf", "fprintf", "sprintf", "snprintf",
                                            "scanf",  "fscanf",  "sscanf"};
    for (const char* f : Formatted)
        if (c_name == f) return "stdio.h";
    Support_Name lib;
    return Find_Library_Name(c_name, lib) ? lib.Header : std::string();
}

const char* Support_Kind_Text(Support_Kind k) {
    switch (k) {
    case K::Type: return "type";
    case K::Function: return "function";
    case K::Procedure: return "procedure";
    case K::Variable: return "variable";
    case K::Constant: return "constant";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind is added without a word for it.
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

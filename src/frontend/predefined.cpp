#include "frontend/predefined.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/pragmas.h"
#include "frontend/tokens.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

Str_H Interned(const std::string& s) {
    return storage::Ident(storage::Intern_Text(s)).Name;
}

// Turns the entry into a predefined macro with the given body.
uint32_t Make_Predefined(Ident_H entry, Tok_H body) {
    const uint32_t m = New_Macro();
    Macro_Rec& r = Macro(m);
    r.Orig_Kind = storage::Kind_Predefined;
    r.Body = body;
    storage::Ident(entry).Kind = storage::Kind_Macro;
    storage::Ident(entry).Macro = m;
    return m;
}

void Install_Literal_Macro(const std::string& name, uint8_t cls, uint8_t subkind,
                           const std::string& text) {
    const Ident_H entry = Install(name, cls);
    Make_Predefined(
        entry, storage::Mk_Tok(Cls_Literal, subkind, text.empty() ? Nil_Str : Interned(text), false));
}

// A /t definition: function-like with the parameters _$1 and _$2.
void Install_Std_Macro(const std::string& name, Tok_H body) {
    const Ident_H entry = storage::Intern_Text(name);
    storage::Ident(entry).Tok_Class = Cls_Ident;
    const uint32_t m = Make_Predefined(entry, body);
    const uint32_t p1 = New_Param(Interned("_$1"));
    Param(p1).Next = New_Param(Interned("_$2"));
    Macro(m).Params = p1;
    Macro(m).Has_Params = true;
}

struct Vendor_Macro {
    const char* Name;
    const char* Value;
};

} // namespace

std::string Date_Text(const platform::Date_Time& t) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 falls back to January, which keeps the index inside the table.
    const int m = t.Month >= 1 && t.Month <= 12 ? t.Month - 1 : 0;
    char buf[32];
    // The remainders limit the digits, and a day below 10 is padded with a blank, not a zero: day
    // 5 gives two blanks before the 5.
    std::snprintf(buf, sizeof buf, "\"%s %2d %04d\"", months[m], t.Day % 100, t.Year % 10000);
    return buf;
}

std::string Time_Text(const platform::Date_Time& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "\"%02d:%02d:%02d\"", t.Hour % 100, t.Minute % 100,
                  t.Second % 100);
    return buf;
}

void Install_Predefined_Macros() {
    Init_Macros();
    Init_Pragmas();
    const base::Options& o = base::Opt();
    const platform::Date_Time now = platform::Now();
    Install_Literal_Macro("__LINE__", Cls_Line_Macro, Lit_Decimal, "");
    Install_Literal_Macro("__FILE__", Cls_File_Macro, Lit_String, "");
    Install_Literal_Macro("__DATE__", Cls_Date_Macro, Lit_String, Date_Text(now));
    Install_Literal_Macro("__TIME__", Cls_Time_Macro, Lit_String, Time_Text(now));
    Install_Literal_Macro("__STDC__", Cls_Stdc_Macro, Lit_Decimal, o.Ansi_Mode ? "1" : "0");

    if (o.Std_Typedefs) {
        Install("_$1", Cls_Ident);
        Install("_$2", Cls_Ident);
        Install_Std_Macro("va_arg", storage::Mk_Tok(Cls_Ident, Sub_None, Interned("_$1"), false));
        Install_Std_Macro("offsetof",
                          storage::Mk_Tok(Cls_Literal, Lit_Decimal, Interned("0"), false));
    }

    std::vector<Vendor_Macro> list;
    switch (o.Vendor) {
    case base::V_Mix:
        if (o.Ansi_Mode) list = {{"ANSI", "1"}};
        break;
    case base::V_Microsoft:
        list = {{"MSDOS", "1"}, {"M_I86", "1"}};
        if (!o.Char_Signed) list.push_back({"_CHAR_UNSIGNED", "1"});
        break;
    case base::V_Turbo:
    case base::V_Borland: list = {{"__TURBOC__", "0x0150"}, {"__MSDOS__", "1"}}; break;
    case base::V_Zortech: list = {{"__ZTC__", "0x0106"}, {"MSDOS", "1"}, {"I8086", "1"}}; break;
    case base::V_Zorland: list = {{"ZC", "1"}, {"MSDOS", "1"}, {"I8086", "1"}}; break;
    case base::V_Unix: list = {{"unix", "1"}, {"UNIX", "1"}}; break;
    default: break;
    }
    // The sizes in force, for the bundled <limits.h> and for programs that ask; GNU's
    // names of the limits too, which programs test in #if and use.
    const bool int4 = o.Int_Size == 4;
    list.push_back({"__SIZEOF_INT__", int4 ? "4" : "2"});
    if (!o.Char_Signed) list.push_back({"__CHAR_UNSIGNED__", "1"});
    // A binding's headers see the C compiler of x86_64 Linux, LP64.
    const bool lp64 = base::Lp64();
    if (lp64)
        for (const char* name : {"__SIZEOF_LONG__", "__SIZEOF_LONG_LONG__", "__SIZEOF_POINTER__",
                                 "__SIZEOF_SIZE_T__", "__SIZEOF_DOUBLE__"})
            list.push_back({name, "8"});
    else
        list.insert(list.end(), {{"__SIZEOF_LONG__", "4"},
                                 {"__SIZEOF_LONG_LONG__", "8"},
                                 {"__SIZEOF_POINTER__", "8"},
                                 {"__SIZEOF_SIZE_T__", int4 ? "4" : "2"},
                                 {"__SIZEOF_DOUBLE__", "8"}});
    list.insert(list.end(), {{"__SIZEOF_SHORT__", "2"},
                             {"__SIZEOF_FLOAT__", o.Use_8087 || lp64 ? "4" : "8"},
                             {"__SIZEOF_LONG_DOUBLE__", lp64 ? "16" : "8"},
                             {"__CHAR_BIT__", "8"},
                             {"__SCHAR_MAX__", "127"},
                             {"__SHRT_MAX__", "32767"},
                             {"__INT_MAX__", int4 ? "2147483647" : "32767"},
                             {"__LONG_MAX__", lp64 ? "9223372036854775807L" : "2147483647L"},
                             {"__LONG_LONG_MAX__", "9223372036854775807LL"},
                             {"__INT8_MAX__", "127"},
                             {"__INT16_MAX__", "32767"},
                             {"__INT32_MAX__", lp64 ? "2147483647" : "2147483647L"},
                             {"__INT64_MAX__", lp64 ? "9223372036854775807L" : "9223372036854775807LL"},
                             {"__UINT8_MAX__", "255"},
                             {"__UINT16_MAX__", "65535U"},
                             {"__UINT32_MAX__", lp64 ? "4294967295U" : "4294967295UL"},
                             {"__UINT64_MAX__",
                              lp64 ? "18446744073709551615UL" : "18446744073709551615ULL"},
                             {"__INTMAX_MAX__", lp64 ? "9223372036854775807L" : "9223372036854775807LL"},
                             {"__SIZE_MAX__", lp64 ? "18446744073709551615UL" : int4 ? "4294967295U" : "65535U"},
                             {"__PTRDIFF_MAX__", lp64 ? "9223372036854775807L" : "2147483647L"}});
    if (base::Lp64())
        for (const char* name : {"__LP64__", "_LP64", "__x86_64__", "__x86_64"})
            list.push_back({name, "1"});
    uint8_t slot = Cls_Vendor_1;
    for (const Vendor_Macro& v : list) {
        const std::string value = v.Value;
        const bool hex = value.size() > 1 && value[1] == 'x';
        Install_Literal_Macro(v.Name, slot, hex ? Lit_Hex : Lit_Decimal, value);
        if (slot < Cls_Vendor_3) ++slot;
    }
}

} // namespace frontend

#include "base/options.h"

#include <cstdlib>

#include "base/run_end.h"
#include "platform/console.h"
#include "platform/files.h"

namespace base {
namespace {

Options St;

struct Vendor_Row {
    const char* Name;
    // Fewest letters accepted as an abbreviation. The lengths keep the rows apart: "po" is power
    // and "pr" is prospero, while "p" alone matches neither.
    size_t Shortest;
};

// The rows stand in the order of Vendor_Id, because the row index is stored as the vendor and
// drives the switch in Select_Vendor.
constexpr Vendor_Row Vendor_Table[12] = {
    {"mix", 3},       {"power", 2},   {"knowsoft", 2}, {"prospero", 2},
    {"microsoft", 4}, {"turbo", 1},   {"borland", 1},  {"zortech", 4},
    {"zorland", 4},   {"lattice", 2}, {"unix", 1},     {"ansi", 1},
};

// DOS environment names are not case-sensitive: "include" is also found as INCLUDE.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) {
        std::string upper = name;
        for (char& c : upper)
            c = platform::Upper_Ascii(c);
        v = std::getenv(upper.c_str());
    }
    // An unset variable and an empty one look the same to the caller.
    return v ? std::string(v) : std::string();
}

// Decimal 32-bit number with an optional sign; false when the text is not one.
bool Read_Number(const std::string& s, int32_t& out) {
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // Empty text and a lone sign are refused here, before the loop could take them for 0.
    if (i >= s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Testing after each digit keeps v far from 64-bit overflow however long the text is.
        // 2147483648 itself passes, since with a minus sign it is the lowest 32-bit value.
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    // Stops the unsigned or "+" form of 2147483648 that the loop let through. As out is written
    // only on success, a malformed /h or /m argument leaves the earlier setting in place.
    if (v > 2147483647LL) return false;
    out = static_cast<int32_t>(v);
    return true;
}

void Conflict(char x, char y) {
    platform::Con_Line(std::string("The /") + x + " and /" + y +
                       " options are mutually exclusive; ignoring /" + y);
}

void Select_Vendor(const std::string& raw) {
    std::string arg = platform::Lower_Ascii(raw);
    for (uint8_t row = 0; row < 12; ++row) {
        const Vendor_Row& r = Vendor_Table[row];
        std::string name = r.Name;
        // The argument must be a leading part of the name: "micr" selects microsoft, "mic" is too
        // short and "microsofts" too long. An empty argument matches no row, as the shortest
        // length is 1.
        if (arg.size() >= r.Shortest && arg.size() <= name.size() &&
            name.compare(0, arg.size(), arg) == 0) {
            St.Vendor = row;
            // Only the settings named in a case change; the rest keep what earlier switches gave
            // them.
            switch (row) {
            case V_Mix:
            case V_Power: St.Include_Path = Env("path"); break;
            case V_Turbo:
            case V_Borland: St.Include_Path.clear(); break;
            case V_Lattice: St.Push_Macros = true; break;
            case V_Unix: St.Int_Size = 4; break;
            case V_Ansi: St.Ansi_Mode = true; break;
            default: break;
            }
            return;
        }
    }
    St.Vendor = V_None;
    platform::Con_Line("Unknown vendor \"" + arg + "\" ignored");
}

bool Is_Separator(char c) {
    return c == '\\' || c == '/';
}

void Set_File_Name(const std::string& arg) {
    std::string name = platform::Lower_Ascii(arg);
    // A binding reads a header: the name as given is kept when that file exists.
    const bool as_given = St.Binding && platform::File_Exists(name);
    std::string prefix;
    size_t colon = name.find(':');
    if (colon != std::string::npos) {
        prefix = name.substr(0, colon + 1);
        name.erase(0, colon + 1);
    }
    for (;;) {
        size_t sep = std::string::npos;
        for (size_t i = 0; i < name.size(); ++i)
            if (Is_Separator(name[i])) {
                sep = i;
                break;
            }
        if (sep == std::string::npos) break;
        prefix += name.substr(0, sep + 1);
        name.erase(0, sep + 1);
    }
    std::string base;
    size_t dotc = name.find(".c");
    if (as_given) {
        base = name.substr(0, name.rfind('.'));
    } else if (dotc != std::string::npos) {
        base = name.substr(0, dotc);
    } else {
        base = name;
        name += ".c";
    }
    if (base.size() == 8) base.erase(7, 1);
    St.Types_Unit_File = prefix + base + "u.pas";
    St.Main_File_Name = prefix + name;
    St.Dir_Prefix = prefix;
}

// Handles one switch letter with its argument.
// The file name is taken once every switch is read, since /b changes how it reads.
void Handle(char letter, const std::string& arg, std::string& include_dirs, bool& have_dirs,
            std::optional<std::string>& file_arg) {
    switch (letter) {
    case '\0': file_arg = arg; break;
    case '?': Print_Usage(); End_Run(Exit_Ok);
    case 'a':
    case 'A': St.Skip_Echo = true; break;
    case 'b':
    case 'B':
        St.Binding = true;
        St.Binding_Link = arg;
        St.Int_Size = 4;
        break;
    case 'c':
    case 'C': St.Nest_Comments = true; break;
    case 'd':
    case 'D': {
        Cmd_Define d;
        size_t eq = arg.find('=');
        if (eq != std::string::npos) {
            d.Name = arg.substr(0, eq);
            d.Value = arg.substr(eq + 1);
        } else {
            d.Name = arg;
        }
        St.Cmd_Defines.insert(St.Cmd_Defines.begin(), d);
        break;
    }
    case 'f':
    case 'F': St.Default_Decls = true; break;
    case 'h':
    case 'H': St.Heap_Given = Read_Number(arg, St.Heap_Words) || St.Heap_Given; break;
    case 'i':
    case 'I':
        include_dirs = arg;
        have_dirs = true;
        break;
    case 'j':
    case 'J': St.Char_Signed = false; break;
    case 'k':
    case 'K': {
        int32_t n = 0;
        if (Read_Number(arg, n)) St.Significant_Chars = n;
        break;
    }
    case 'l':
    case 'L': St.Int_Size = 4; break;
    case 'm':
    case 'M': St.Nodes_Given = Read_Number(arg, St.Max_Nodes) || St.Nodes_Given; break;
    case 'n':
    case 'N': St.Numeric_Labels = true; break;
    case 'o':
    case 'O':
        if (St.Ansi_Mode)
            Conflict('S', 'O');
        else
            St.Merge_Ops = true;
        break;
    case 'p':
    case 'P':
        if (St.Ansi_Mode)
            Conflict('S', 'P');
        else
            St.Push_Macros = true;
        break;
    case 'q':
    case 'Q': St.Quiet_Level = static_cast<uint8_t>(St.Quiet_Level + 1); break;
    case 'r':
    case 'R': St.Round_Reals = true; break;
    case 's':
    case 'S':
        if (St.Merge_Ops)
            Conflict('O', 'S');
        else
            St.Ansi_Mode = true;
        break;
    case 't':
    case 'T': St.Std_Typedefs = true; break;
    case 'v':
    case 'V': Select_Vendor(arg); break;
    case '_': St.Underscore_Insignificant = true; break;
    case '7': St.Use_8087 = false; break;
    default:
        platform::Con_Line(std::string("Unknown option /") + letter + " - type Zarv /? for help.");
        break;
    }
}

bool Names_File(const std::string& p) {
    // The second test allows for a name given without its ending, which Set_File_Name completes,
    // so "/src/prog" counts as a file when only prog.c exists.
    return platform::File_Exists(p) || platform::File_Exists(p + ".c");
}

} // namespace

const Options& Opt() {
    return St;
}
Options& Edit_Opt() {
    return St;
}

void Set_Defaults() {
    St = Options{};
    St.Include_Path = Env("include");
}

void Read_Options(const std::vector<std::string>& params) {
    std::string include_dirs;
    std::optional<std::string> file_arg;
    bool have_dirs = false;
    for (const std::string& p : params) {
        // A parameter that is not a switch is the file name, whole: on this system
        // "/" also separates directories, so it is not split into switches. A
        // parameter starting with "/" that names an existing file is a file name too.
        // The help and version forms POSIX tools take; the version line is already out.
        if (p == "--help" || p == "-h") Handle('?', "", include_dirs, have_dirs, file_arg);
        if (p == "--version") End_Run(Exit_Ok);
        bool is_switch = !p.empty() && (p[0] == '/' || p[0] == '-');
        if (!is_switch || (p[0] == '/' && Names_File(p))) {
            if (p == "?") {
                Handle('?', "", include_dirs, have_dirs, file_arg);
                continue;
            }
            Handle('\0', p, include_dirs, have_dirs, file_arg);
            continue;
        }
        // A parameter that starts with "-" is one switch whose argument runs to its
        // end, so "-i/usr/include" keeps its directory; "/" items are split at "/".
        const bool whole = p[0] == '-';
        std::string item = p.substr(1);
        while (!item.empty()) {
            char letter = item[0];
            size_t next = whole ? std::string::npos : item.find('/', 1);
            std::string arg =
                item.substr(1, next == std::string::npos ? std::string::npos : next - 1);
            if (arg == "?") letter = '?';
            Handle(letter, arg, include_dirs, have_dirs, file_arg);
            if (next == std::string::npos) break;
            item.erase(0, next + 1);
        }
    }
    if (file_arg) Set_File_Name(*file_arg);
    if (St.Main_File_Name.empty()) {
        Print_Usage();
        End_Run(Exit_Usage_Or_Store);
    }
    // A binding's standard types are those of its headers, of the C ABI's sizes.
    if (St.Binding) St.Std_Typedefs = false;
    if (St.Binding && !St.Bundled_Include.empty()) {
        // A binding's standard headers are those of the C ABI (size_t of 8 bytes ...),
        // searched after the library's own folders and before any other.
        const std::string rest = Names_A_Directory(St.Include_Path) ? St.Include_Path + ";" : "";
        St.Include_Path = (have_dirs ? include_dirs + ";" : "") + Lp64_Include(St.Bundled_Include) +
                          ";" + rest + St.Bundled_Include;
        return;
    }
    if (have_dirs) St.Include_Path = include_dirs + ";" + St.Include_Path;
    // With no folder to search, the standard headers bundled with the translator
    // are found, so a program including <stdio.h> translates without settings.
    if (!Names_A_Directory(St.Include_Path) && !St.Bundled_Include.empty())
        St.Include_Path = St.Bundled_Include;
}

std::string Lp64_Include(const std::string& bundled) {
    return bundled + "/lp64";
}

bool Names_A_Directory(const std::string& path) {
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find(';', start);
        if (end == std::string::npos) end = path.size();
        // One character between separators is enough: ";x" gives true, while "" and ";;" give
        // false.
        if (end > start) return true;
        start = end + 1;
    }
    return false;
}

void Print_Usage() {
    static const char* const Lines[] = {
        "Zarv filename {options}",
        "/a        Skipped #if text output as-is",
        "/b        Binding: a unit that calls the C library of a header",
        "/b<lib>   Binding linked with <lib> (an object file, or a library's name)",
        "/c        Allow comments to nest",
        "/d<name>        #define <name> 1",
        "/d<name>=<val>  #define <name> <val>",
        "/f        Create default declarations for undeclared identifiers",
        "/h<n>     Heap allocated to symbol table (default: as needed)",
        "/i<dir>   Include directories",
        "/j        Treat plain char as unsigned",
        "/k<n>     Identifiers significant to <n> characters",
        "/l        Make size of plain int 4 bytes",
        "/m<n>     Size of symbol table (default: as needed)",
        "/n        Output labels as Standard Pascal (numeric) labels",
        "/o        Whitespace not treated as significant between operators",
        "/p        Push macro redefinitions",
        "/q        Run in quiet mode",
        "/r        Round reals when converting to integer",
        "/s        Use ANSI C preprocessor features",
        "/t        Provide standard typedefs",
        "/v<name>  Specify source C compiler vendor",
        "/_        Underscore not considered significant in target compiler",
        "/7        Disable 8087 Turbo Pascal floating point types",
    };
    platform::Con_Line();
    for (const char* line : Lines)
        platform::Con_Line(line);
}

void Print_Version() {
    platform::Con_Line("Zarv  Version 1.2b  C to Turbo Pascal translator");
}

const char* Vendor_Name(uint8_t v) {
    // The bound also covers V_None, which is 12 and has no row.
    return v < 12 ? Vendor_Table[v].Name : "none";
}

} // namespace base

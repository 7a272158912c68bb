// Command line, environment and vendor profiles: the settings every other part reads.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace base {

struct Cmd_Define {
    std::string Name;
    std::optional<std::string> Value; // none for "/dNAME"
};

// Vendor rows; 12 is "none".
enum Vendor_Id : uint8_t {
    V_Mix = 0,
    V_Power,
    V_Knowsoft,
    V_Prospero,
    V_Microsoft,
    V_Turbo,
    V_Borland,
    V_Zortech,
    V_Zorland,
    V_Lattice,
    V_Unix,
    V_Ansi,
    V_None = 12
};

struct Options {
    std::string Main_File_Name;  // lower-cased, ".c" completed, with its prefix
    std::string Types_Unit_File; // prefix + base + "u.pas"
    std::string Dir_Prefix;      // directory part of the file name, "" or ending in a separator
    std::string Page_File_Name = "Zarv_Sw";
    // /m and /h: a switch given is a limit; the figures size the memory budget's
    // charge for the node store whether given or not.
    int32_t Max_Nodes = 4500;
    int32_t Heap_Words = 32000;
    bool Nodes_Given = false;
    bool Heap_Given = false;
    bool Skip_Echo = false;
    bool Nest_Comments = false;
    std::vector<Cmd_Define> Cmd_Defines; // newest first
    bool Default_Decls = false;
    std::string Include_Path; // ";"-separated directories
    // The folder of the translator's own standard headers, "" when not found; the
    // include path when neither /i, "include" nor a vendor profile names a folder.
    std::string Bundled_Include;
    bool Char_Signed = true;
    uint8_t Int_Size = 2;
    bool Merge_Ops = false;
    bool Push_Macros = false;
    uint8_t Quiet_Level = 0;
    bool Round_Reals = false;
    bool Ansi_Mode = false;
    bool Std_Typedefs = false;
    uint8_t Vendor = V_None;
    bool Use_8087 = true;
    // /b: the main file is a C library's header and the output a unit that calls the
    // library, with the types of the C ABI of x86_64 Linux (LP64). Binding_Link is the
    // switch's value: an object file for {$L} or a library for {$linklib}, "" for none.
    bool Binding = false;
    std::string Binding_Link;

    // Switches the translator accepts and records without further effect yet:
    // /k<n> (significant identifier length), /n (numeric labels), /_ (underscore
    // not significant in the target compiler).
    int32_t Significant_Chars = 0; // 0: not given
    bool Numeric_Labels = false;
    bool Underscore_Insignificant = false;
};

// The settings, read-only; Edit_Opt for the command line and tests that set them.
const Options& Opt();
Options& Edit_Opt();
// Plain int has 4 bytes (/l or a vendor of 4-byte int); otherwise 2.
inline bool Int_Is_Long() {
    return Opt().Int_Size == 4;
}
// Types follow the C ABI of x86_64 Linux (/b): int 4 bytes, long and pointers 8.
inline bool Lp64() {
    return Opt().Binding;
}
void Set_Defaults(); // every setting to its default; "include" read from the environment

// Reads the parameters (argv without the program name) in order. Ends the run through
// Run_End for "/?", "?", "--help" and "-h" after the usage text and for "--version"
// (exit code 0; the version line is written at start-up, before the command line is
// read), and for a missing file name (exit code 1). An include path naming no folder
// at the end becomes Bundled_Include.
void Read_Options(const std::vector<std::string>& params);
void Print_Usage();
void Print_Version();

// The vendor table's names, for the dialect parts.
const char* Vendor_Name(uint8_t v);

// The folder of the standard headers of a binding, inside the bundled headers' folder.
std::string Lp64_Include(const std::string& bundled);

// Some ";"-separated element of path is not empty.
bool Names_A_Directory(const std::string& path);

} // namespace base

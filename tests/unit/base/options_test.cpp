#include <gtest/gtest.h>

#include <cstdlib>

#include "base/options.h"
#include "base/run_end.h"
#include "platform/console.h"
#include "platform/files.h"
#include "test_support.h"

using base::Opt;

namespace {

// Reads a command line into fresh settings; returns the console text it wrote.
std::string Read(const std::vector<std::string>& params) {
    // The settings are global and repeated options add up, so each read must start from defaults.
    // In CombinedItemsAndQuietCount the first read leaves Quiet_Level at 1; without this reset the
    // second, with three /q, would give 4 instead of 3.
    base::Set_Defaults();
    platform::Con_Capture_Begin();
    try {
        base::Read_Options(params);
    } catch (const base::Run_End&) {
        // Help and a missing file name leave Read_Options by exception. The capture has to be
        // closed on this path too, or it would still be on when the next read begins; the text is
        // dropped because callers then look only at the exit code.
        platform::Con_Capture_End();
        throw;
    }
    return platform::Con_Capture_End();
}

// Flag is a pointer to member, so one loop can check a different bool for each row. Expected is
// the value after the switch: /j and /7 leave theirs false, the others true.
struct Flag_Case {
    const char* Param;
    bool base::Options::*Flag;
    bool Expected;
};

TEST(Options, EachLetterSetsItsFlag) {
    const Flag_Case cases[] = {
        {"/a", &base::Options::Skip_Echo, true},
        {"/A", &base::Options::Skip_Echo, true},
        {"/c", &base::Options::Nest_Comments, true},
        {"/f", &base::Options::Default_Decls, true},
        {"/j", &base::Options::Char_Signed, false},
        {"/o", &base::Options::Merge_Ops, true},
        {"/p", &base::Options::Push_Macros, true},
        {"/r", &base::Options::Round_Reals, true},
        {"/s", &base::Options::Ansi_Mode, true},
        {"/t", &base::Options::Std_Typedefs, true},
        {"/7", &base::Options::Use_8087, false},
        {"-a", &base::Options::Skip_Echo, true},
        {"/n", &base::Options::Numeric_Labels, true},
        {"/_", &base::Options::Underscore_Insignificant, true},
    };
    for (const auto& c : cases) {
        // The "x" is a file name; without one the read would end with Run_End before the flag
        // could be checked.
        EXPECT_EQ(Read({c.Param, "x"}), "") << c.Param;
        EXPECT_EQ(Opt().*c.Flag, c.Expected) << c.Param;
    }
}

TEST(Options, DefaultsAndIntSize) {
    Read({"x"});
    EXPECT_EQ(Opt().Int_Size, 2);
    EXPECT_FALSE(base::Int_Is_Long());
    EXPECT_EQ(Opt().Max_Nodes, 4500);
    EXPECT_EQ(Opt().Heap_Words, 32000);
    EXPECT_EQ(Opt().Page_File_Name, "Zarv_Sw");
    EXPECT_EQ(Opt().Vendor, base::V_None);
    Read({"/l", "x"});
    EXPECT_EQ(Opt().Int_Size, 4);
    EXPECT_TRUE(base::Int_Is_Long());
}

TEST(Options, CombinedItemsAndQuietCount) {
    Read({"/a/c/q", "x"});
    EXPECT_TRUE(Opt().Skip_Echo);
    EXPECT_TRUE(Opt().Nest_Comments);
    EXPECT_EQ(Opt().Quiet_Level, 1);
    // The count runs across parameters: two from "/q/q" and one from "/q" make 3.
    Read({"/q/q", "/q", "x"});
    EXPECT_EQ(Opt().Quiet_Level, 3);
}

TEST(Options, NumbersForHeapAndNodes) {
    Read({"/h1200/m100", "x"});
    EXPECT_EQ(Opt().Heap_Words, 1200);
    EXPECT_EQ(Opt().Max_Nodes, 100);
    Read({"/hxyz", "/m", "x"});
    EXPECT_EQ(Opt().Heap_Words, 32000);
    EXPECT_EQ(Opt().Max_Nodes, 4500);
    Read({"/m0", "/k31", "x"});
    EXPECT_EQ(Opt().Max_Nodes, 0);
    EXPECT_EQ(Opt().Significant_Chars, 31);
    // "-h" alone asks for help; with a number it is still the heap size.
    Read({"-h1200", "x"});
    EXPECT_EQ(Opt().Heap_Words, 1200);
}

TEST(Options, DefinesAreNewestFirstWithAndWithoutValue) {
    // The name ends at the first '=', so the last define has the value "a=b". A define without '='
    // has no value at all, which differs from an empty one.
    Read({"/dDEBUG", "/dN=10", "/dA_VERY_LONG_NAME_OF_MANY_CHARS=a=b", "x"});
    ASSERT_EQ(Opt().Cmd_Defines.size(), 3u);
    EXPECT_EQ(Opt().Cmd_Defines[0].Name, "A_VERY_LONG_NAME_OF_MANY_CHARS");
    EXPECT_EQ(Opt().Cmd_Defines[0].Value, std::optional<std::string>("a=b"));
    EXPECT_EQ(Opt().Cmd_Defines[1].Name, "N");
    EXPECT_EQ(Opt().Cmd_Defines[1].Value, std::optional<std::string>("10"));
    EXPECT_EQ(Opt().Cmd_Defines[2].Name, "DEBUG");
    EXPECT_FALSE(Opt().Cmd_Defines[2].Value.has_value());
}

TEST(Options, IncludeDirectoriesArePrependedAndTheLastWins) {
    ::setenv("include", "/usr/inc", 1);
    Read({"/i/a", "x"}); // "/i" with an empty argument, then /a
    EXPECT_EQ(Opt().Include_Path, ";/usr/inc");
    // Only one /i folder is kept: "new" replaces "old", then ';' and the variable's value follow.
    Read({"/iold", "/inew", "x"});
    EXPECT_EQ(Opt().Include_Path, "new;/usr/inc");
    ::unsetenv("include");
    ::unsetenv("INCLUDE");
    Read({"x"});
    EXPECT_EQ(Opt().Include_Path, "");
}

// Message is the exact console text, empty when the name is accepted.
struct Vendor_Case {
    const char* Arg;
    uint8_t Vendor;
    const char* Message;
};

// Accepted abbreviations differ in length: "t" is enough for one vendor, while "mic" is refused
// and "micr" taken. Case is ignored, and surplus letters, as in "turbox", make a name unknown.
TEST(Options, VendorNamesAndAbbreviations) {
    const Vendor_Case cases[] = {
        {"mix", base::V_Mix, ""},
        {"mi", base::V_None, "Unknown vendor \"mi\" ignored\n"},
        {"po", base::V_Power, ""},
        {"kn", base::V_Knowsoft, ""},
        {"PR", base::V_Prospero, ""},
        {"micr", base::V_Microsoft, ""},
        {"mic", base::V_None, "Unknown vendor \"mic\" ignored\n"},
        {"t", base::V_Turbo, ""},
        {"b", base::V_Borland, ""},
        {"zort", base::V_Zortech, ""},
        {"zorl", base::V_Zorland, ""},
        {"z", base::V_None, "Unknown vendor \"z\" ignored\n"},
        {"la", base::V_Lattice, ""},
        {"u", base::V_Unix, ""},
        {"ansi", base::V_Ansi, ""},
        {"turbox", base::V_None, "Unknown vendor \"turbox\" ignored\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read({std::string("/v") + c.Arg, "x"}), c.Message) << c.Arg;
        EXPECT_EQ(Opt().Vendor, c.Vendor) << c.Arg;
    }
}

TEST(Options, VendorProfiles) {
    ::setenv("include", "/inc", 1);
    ::setenv("path", "/bin:/usr/bin", 1);
    Read({"/vunix", "x"});
    EXPECT_EQ(Opt().Int_Size, 4);
    Read({"/vlattice", "x"});
    EXPECT_TRUE(Opt().Push_Macros);
    Read({"/va", "x"});
    EXPECT_TRUE(Opt().Ansi_Mode);
    Read({"/vturbo", "x"});
    EXPECT_EQ(Opt().Include_Path, "");
    Read({"/vmix", "x"});
    EXPECT_EQ(Opt().Include_Path, "/bin:/usr/bin");
    // An unknown vendor loses the earlier choice but keeps its profile's changes.
    Read({"/vu", "/vq", "x"});
    EXPECT_EQ(Opt().Vendor, base::V_None);
    EXPECT_EQ(Opt().Int_Size, 4);
    ::unsetenv("include");
    ::unsetenv("path");
}

// Of two conflicting options the one read first stays, and the message names it first.
TEST(Options, ConflictsInBothOrders) {
    EXPECT_EQ(Read({"/o", "/s", "x"}),
              "The /O and /S options are mutually exclusive; ignoring /S\n");
    EXPECT_TRUE(Opt().Merge_Ops);
    EXPECT_FALSE(Opt().Ansi_Mode);
    EXPECT_EQ(Read({"/s", "/o", "x"}),
              "The /S and /O options are mutually exclusive; ignoring /O\n");
    EXPECT_TRUE(Opt().Ansi_Mode);
    EXPECT_FALSE(Opt().Merge_Ops);
    EXPECT_EQ(Read({"/s/p", "x"}), "The /S and /P options are mutually exclusive; ignoring /P\n");
    EXPECT_FALSE(Opt().Push_Macros);
    // The /S and /P conflict depends on order: with /p first, both stay set and nothing is
    // printed.
    EXPECT_EQ(Read({"/p", "/s", "x"}), "");
    EXPECT_TRUE(Opt().Push_Macros);
    EXPECT_TRUE(Opt().Ansi_Mode);
}

TEST(Options, UnknownLettersAreReportedAndReadingGoesOn) {
    EXPECT_EQ(Read({"/x/w", "/a", "x"}), "Unknown option /x - type Zarv /? for help.\n"
                                         "Unknown option /w - type Zarv /? for help.\n");
    EXPECT_TRUE(Opt().Skip_Echo);
}

struct Name_Case {
    const char* Param;
    const char* Main;
    const char* Unit;
    const char* Prefix;
};

// Names are lowered, and ".c" is added unless the name ends in .c or .cpp. The unit name drops
// that ending and takes a 'u': "prog" gives "progu". In the backslash path the 'u' replaces the
// eighth letter, "longname" becoming "longnamu", whereas the longer name under forward slashes
// keeps all its letters. The prefix retains its final separator.
TEST(Options, FileNameDerivations) {
    const Name_Case cases[] = {
        {"prog", "prog.c", "progu.pas", ""},
        {"prog.c", "prog.c", "progu.pas", ""},
        {"Prog.C", "prog.c", "progu.pas", ""},
        {"C:\\SRC\\LongName.C", "c:\\src\\longname.c", "c:\\src\\longnamu.pas", "c:\\src\\"},
        {"src/sub/Abcdefghij.c", "src/sub/abcdefghij.c", "src/sub/abcdefghiju.pas", "src/sub/"},
        {"abcdefg", "abcdefg.c", "abcdefgu.pas", ""},
        {"my.cpp", "my.cpp", "myu.pas", ""},
        {"noext.h", "noext.h.c", "noext.hu.pas", ""},
    };
    for (const auto& c : cases) {
        Read({c.Param});
        EXPECT_EQ(Opt().Main_File_Name, c.Main) << c.Param;
        EXPECT_EQ(Opt().Types_Unit_File, c.Unit) << c.Param;
        EXPECT_EQ(Opt().Dir_Prefix, c.Prefix) << c.Param;
    }
}

TEST(Options, DashSwitchKeepsSlashesInItsArgument) {
    ::unsetenv("include");
    ::unsetenv("INCLUDE");
    EXPECT_EQ(Read({"-i/usr/include;/opt/inc", "-dPATH=/a/b", "x"}), "");
    // The final ';' is the separator before the variable's value, which is empty here.
    EXPECT_EQ(Opt().Include_Path, "/usr/include;/opt/inc;");
    ASSERT_EQ(Opt().Cmd_Defines.size(), 1u);
    EXPECT_EQ(Opt().Cmd_Defines[0].Value, std::optional<std::string>("/a/b"));
    // The same with "/" is split into switches, as on DOS.
    EXPECT_EQ(Read({"/i/a", "x"}), "");
    EXPECT_TRUE(Opt().Skip_Echo);
}

TEST(Options, BindingSwitchTakesItsLinkValueAndFourByteInt) {
    const std::pair<const char*, const char*> cases[] = {
        {"/b", ""}, {"/B", ""}, {"/bmylib_c.o", "mylib_c.o"}, {"-b../lib/x.o", "../lib/x.o"}, {"/bz", "z"},
    };
    for (const auto& [param, link] : cases) {
        EXPECT_EQ(Read({param, "x"}), "") << param;
        EXPECT_TRUE(Opt().Binding) << param;
        EXPECT_TRUE(base::Lp64()) << param;
        EXPECT_EQ(Opt().Binding_Link, link) << param;
        EXPECT_EQ(Opt().Int_Size, 4) << param;
    }
    Read({"x"});
    EXPECT_FALSE(base::Lp64());
    // The standard typedefs of /t have the 16-bit model's sizes; a binding takes its
    // headers' instead.
    Read({"/t/b", "x"});
    EXPECT_FALSE(Opt().Std_Typedefs);
}

// A binding reads a header: a file that exists under the name given is taken as it
// is, whether /b comes before or after it; its extension is not part of the base.
TEST(Options, BindingTakesAHeaderByItsOwnName) {
    zarv_test::Temp_Dir t;
    t.Write("lib.h", "");
    const std::string dir = platform::Lower_Ascii(t.Path()) + "/";
    for (const std::vector<std::string>& p : {std::vector<std::string>{t.Path() + "/lib.h", "/b"},
                                              std::vector<std::string>{"/b", t.Path() + "/lib.h"}}) {
        Read(p);
        EXPECT_EQ(Opt().Main_File_Name, dir + "lib.h");
        EXPECT_EQ(Opt().Types_Unit_File, dir + "libu.pas");
    }
    // Without /b, or for a name that is no file, ".c" is appended as before.
    Read({t.Path() + "/lib.h"});
    EXPECT_EQ(Opt().Main_File_Name, dir + "lib.h.c");
    Read({"/b", "other.h"});
    EXPECT_EQ(Opt().Main_File_Name, "other.h.c");
}

TEST(Options, SecondFileNameWins) {
    Read({"first", "/a", "second"});
    EXPECT_EQ(Opt().Main_File_Name, "second.c");
}

TEST(Options, SlashParameterNamingAnExistingFileIsTheFileName) {
    zarv_test::Temp_Dir t;
    // The parameter below lacks the extension, so the file must be recognised with ".c" added;
    // otherwise the leading slash would make it a row of switches.
    t.Write("abs.c", "");
    Read({t.Path() + "/abs"});
    EXPECT_EQ(Opt().Main_File_Name, platform::Lower_Ascii(t.Path()) + "/abs.c");
    EXPECT_EQ(Opt().Dir_Prefix, platform::Lower_Ascii(t.Path()) + "/");
}

TEST(Options, HelpEndsWithCodeZeroAndMissingNameWithOne) {
    // Help is recognised alone, without a slash, as a vendor argument and after another switch in
    // the same parameter.
    for (const std::vector<std::string>& p :
         {std::vector<std::string>{"/?"}, {"?"}, {"x", "/v?"}, {"/a/?"}}) {
        try {
            Read(p);
            // Reached only if Read returns normally, which would mean the run was not ended.
            ADD_FAILURE() << p[0];
        } catch (const base::Run_End& e) {
            EXPECT_EQ(e.Code, 0) << p[0];
        }
    }
    try {
        Read({"/a"});
        ADD_FAILURE();
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, 1);
    }
}

} // namespace

namespace {

struct Bundled_Case {
    const char* Include; // the "include" variable, nullptr when unset
    std::vector<std::string> Params;
    const char* Path;    // Include_Path after reading
};

} // namespace

// The bundled folder is used when the path names no folder: variable unset, empty or only
// separators, an empty /i, or a profile that discards the variable. One real folder, as in "inc;",
// is enough to keep it out.
TEST(Options, WithNoFolderToSearchTheBundledHeadersAreSearched) {
    const Bundled_Case cases[] = {
        {nullptr, {"x"}, "/zarv/include"},
        {"", {"x"}, "/zarv/include"},
        {";;", {"x"}, "/zarv/include"},
        {"/usr/inc", {"x"}, "/usr/inc"},
        {nullptr, {"/iinc", "x"}, "inc;"},
        {nullptr, {"/i", "x"}, "/zarv/include"},
        {"/usr/inc", {"/vturbo", "x"}, "/zarv/include"},
    };
    ::unsetenv("INCLUDE");
    for (const auto& c : cases) {
        if (c.Include)
            ::setenv("include", c.Include, 1);
        else
            ::unsetenv("include");
        base::Set_Defaults();
        // Must come after the reset and before the reading, which is why this test repeats the
        // steps of Read instead of calling it.
        base::Edit_Opt().Bundled_Include = "/zarv/include";
        platform::Con_Capture_Begin();
        base::Read_Options(c.Params);
        platform::Con_Capture_End();
        EXPECT_EQ(Opt().Include_Path, c.Path) << (c.Include ? c.Include : "unset") << " "
                                              << c.Params[0];
    }
    ::unsetenv("include");
}

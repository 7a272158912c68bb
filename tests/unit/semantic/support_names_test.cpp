// The support unit support/zarvunit.pas declares, in its interface, exactly the names
// of the support-name table that it is to declare, each with its kind; the table has
// no name twice and is searched as Pascal compares names.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "semantic/support_names.h"

namespace {

using semantic::Support_Kind;
using semantic::Support_Name;

// Names are folded on both sides of a comparison, since Pascal ignores case in identifiers. The
// cast to unsigned char is needed because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Identifiers and one-character punctuation of Pascal text, comments dropped,
// string constants as one "'" token.
std::vector<std::string> Pascal_Tokens(const std::string& s) {
    std::vector<std::string> t;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '{') {
            // An unclosed comment has no end to find, so i jumps to the end of the text and the
            // scan stops there. The other comment forms and the string case do the same, which
            // keeps the loop finite on broken input.
            size_t e = s.find('}', i);
            i = e == std::string::npos ? s.size() : e + 1;
        } else if (c == '(' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*)", i + 2);
            i = e == std::string::npos ? s.size() : e + 2;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            size_t e = s.find('\n', i);
            // The scan resumes on the newline itself, which the last branch then drops as white
            // space.
            i = e == std::string::npos ? s.size() : e;
        } else if (c == '\'') {
            // A doubled quote needs no case of its own: 'it''s' is read as two strings side by
            // side and gives two "'" tokens. The words inside never become tokens, so a string
            // holding "var" cannot open a section.
            size_t e = s.find('\'', i + 1);
            i = e == std::string::npos ? s.size() : e + 1;
            t.push_back("'");
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t b = i;
            // Digits count only after a first letter or underscore. A number is left to the last
            // branch and comes out one digit at a time, so 10 gives the tokens "1" and "0".
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
                ++i;
            t.push_back(s.substr(b, i - b));
        } else {
            if (!std::isspace(static_cast<unsigned char>(c)))
                t.push_back(std::string(1, c));
            ++i;
        }
    }
    return t;
}

// The names the interface part of a unit declares (lower case) with their kinds:
// type and const sections "Name =", var sections "a, b: T", routine headings.
std::map<std::string, Support_Kind> Interface_Names(const std::string& text) {
    // Works as a small state machine over the tokens: section tells how a name is recognised, and
    // at_start limits the check to the first word of each declaration. Words in a uses clause are
    // passed over because no section is open yet.
    std::vector<std::string> t = Pascal_Tokens(text);
    std::map<std::string, Support_Kind> names;
    size_t i = 0;
    while (i < t.size() && Lower(t[i]) != "interface")
        ++i;
    enum { None, Types, Consts, Vars } section = None;
    bool at_start = false; // at the start of a declaration within a section
    // The first ++i steps over the word "interface". If that word is not found, i is already at
    // the end, the loop does not run and the map stays empty.
    for (++i; i < t.size() && Lower(t[i]) != "implementation"; ++i) {
        std::string w = Lower(t[i]);
        if (w == "type" || w == "const" || w == "var") {
            section = w == "type" ? Types : w == "const" ? Consts : Vars;
            at_start = true;
        } else if (w == "function" || w == "procedure") {
            if (i + 1 < t.size())
                names[Lower(t[i + 1])] = w == "function" ? Support_Kind::Function : Support_Kind::Procedure;
            // Skip the heading, whose parameters may hold "var".
            int depth = 0;
            // Only a semicolon outside parentheses ends the heading. In "procedure P(var a: T; b:
            // U);" the first semicolon is met at depth 1 and passed over, so neither "var" nor b
            // is taken for a declaration.
            for (++i; i < t.size() && !(t[i] == ";" && depth == 0); ++i)
                depth += t[i] == "(" ? 1 : t[i] == ")" ? -1 : 0;
            // With no section open, at_start stays false after the next semicolon, so words that
            // follow a heading are not read as names until another section keyword comes.
            section = None;
        } else if (w == ";") {
            at_start = section != None;
        } else if (at_start && i + 1 < t.size()) {
            // Cleared before the name is examined, so the rest of the declaration is ignored up to
            // its semicolon. A later record field in a type section does get here again, but it is
            // followed by ":" and not "=", and is therefore not recorded.
            at_start = false;
            if (section == Types && t[i + 1] == "=")
                names[w] = Support_Kind::Type;
            else if (section == Consts && (t[i + 1] == "=" || t[i + 1] == ":"))
                names[w] = Support_Kind::Constant;
            else if (section == Vars)
                for (size_t j = i; j < t.size() && t[j] != ":"; ++j)
                    if (t[j] != ",")
                        names[Lower(t[j])] = Support_Kind::Variable;
        }
    }
    return names;
}

// A file that cannot be opened gives an empty string and no error, which is why both callers
// assert that the text is not empty before they parse it.
std::string Read_File(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Checks from the table to the unit; the test after it checks the other way, and only the two
// together show that the sets of names agree.
TEST(Support_Unit, Declares_Every_Name_Of_The_Table_With_Its_Kind) {
    std::string text = Read_File(std::string(ZARV_SOURCE_DIR) + "/support/zarvunit.pas");
    ASSERT_FALSE(text.empty()) << "support/zarvunit.pas not found";
    std::map<std::string, Support_Kind> declared = Interface_Names(text);
    for (const Support_Name& n : semantic::Support_Name_List()) {
        auto it = declared.find(Lower(n.Name));
        if (!n.In_Unit) {
            EXPECT_EQ(it, declared.end()) << n.Name << " is a System name and must not be redeclared";
            continue;
        }
        // The missing name is reported and skipped, because the comparison of kinds below would
        // otherwise dereference the end iterator. Going on to the next entry lets one run list
        // every mismatch.
        if (it == declared.end()) {
            ADD_FAILURE() << n.Name << " (" << semantic::Support_Kind_Text(n.Kind) << ") is not declared";
            continue;
        }
        EXPECT_EQ(it->second, n.Kind) << n.Name << " is declared as " << semantic::Support_Kind_Text(it->second)
                                      << ", the table says " << semantic::Support_Kind_Text(n.Kind);
    }
}

TEST(Support_Unit, Declares_No_Name_Missing_From_The_Table) {
    std::string text = Read_File(std::string(ZARV_SOURCE_DIR) + "/support/zarvunit.pas");
    ASSERT_FALSE(text.empty()) << "support/zarvunit.pas not found";
    // Holds all entries, also those with In_Unit false. A redeclared System name therefore passes
    // here and is caught by the test above.
    std::set<std::string> table;
    for (const Support_Name& n : semantic::Support_Name_List())
        table.insert(Lower(n.Name));
    for (const auto& [name, kind] : Interface_Names(text))
        EXPECT_TRUE(table.count(name)) << name << " (" << semantic::Support_Kind_Text(kind)
                                       << ") is declared by the unit but missing from the table";
}

TEST(Support_Names, Holds_Each_Name_Once_Ignoring_Case) {
    std::set<std::string> seen;
    // insert reports false in its second member when the folded name is already in the set, so two
    // spellings that differ only in case count as a duplicate.
    for (const Support_Name& n : semantic::Support_Name_List())
        EXPECT_TRUE(seen.insert(Lower(n.Name)).second) << n.Name << " appears twice";
}

TEST(Support_Names, Finds_A_Name_As_Pascal_Compares_Names) {
    struct Case {
        const char* Query;
        bool Found;
        const char* Name;
        Support_Kind Kind;
        bool Reserved;
    };
    // The queries differ in case from most of the names, and the lookup has to hand back the
    // table's own spelling. In the rows with Found false the last three columns are fillers that
    // the loop does not read.
    const Case cases[] = {
        {"sword", true, "SWord", Support_Kind::Type, true},
        {"SEQ_INTEGER", true, "SEq_Integer", Support_Kind::Function, true},
        {"add_seq_char", true, "Add_SEq_Char", Support_Kind::Procedure, true},
        {"Dummy_Boolean", true, "Dummy_Boolean", Support_Kind::Variable, true},
        {"char_size", true, "Char_Size", Support_Kind::Constant, true},
        {"ABS_1", true, "abs_1", Support_Kind::Function, false},
        {"Mod_Eq_Double", false, "", Support_Kind::Function, false},
        {"PoI_Pointer_", false, "", Support_Kind::Function, false},
    };
    for (const Case& c : cases) {
        Support_Name n;
        // An assertion rather than an expectation: if a name that should be found is not, the test
        // ends here instead of comparing an n that holds no result.
        ASSERT_EQ(semantic::Find_Support_Name(c.Query, n), c.Found) << c.Query;
        if (!c.Found)
            continue;
        EXPECT_EQ(n.Name, c.Name) << c.Query;
        EXPECT_EQ(n.Kind, c.Kind) << c.Query;
        EXPECT_EQ(n.Reserved, c.Reserved) << c.Query;
    }
}

} // namespace

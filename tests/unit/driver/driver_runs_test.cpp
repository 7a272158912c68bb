#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <regex>

#include "base/diagnostics.h"
#include "base/options.h"
#include "driver/driver.h"
#include "platform/console.h"
#include "platform/files.h"
#include "test_support.h"

using zarv_test::Run_In_Process;
using zarv_test::Run_Program;
using zarv_test::Temp_Dir;

namespace {

const std::string Version = "Zarv  Version 1.2b  C to Turbo Pascal translator\n";

const std::string Usage = "\n"
                          "Zarv filename {options}\n"
                          "/a        Skipped #if text output as-is\n"
                          "/b        Binding: a unit that calls the C library of a header\n"
                          "/b<lib>   Binding linked with <lib> (an object file, or a library's name)\n"
                          "/c        Allow comments to nest\n"
                          "/d<name>        #define <name> 1\n"
                          "/d<name>=<val>  #define <name> <val>\n"
                          "/f        Create default declarations for undeclared identifiers\n"
                          "/h<n>     Heap allocated to symbol table (default: as needed)\n"
                          "/i<dir>   Include directories\n"
                          "/j        Treat plain char as unsigned\n"
                          "/k<n>     Identifiers significant to <n> characters\n"
                          "/l        Make size of plain int 4 bytes\n"
                          "/m<n>     Size of symbol table (default: as needed)\n"
                          "/n        Output labels as Standard Pascal (numeric) labels\n"
                          "/o        Whitespace not treated as significant between operators\n"
                          "/p        Push macro redefinitions\n"
                          "/q        Run in quiet mode\n"
                          "/r        Round reals when converting to integer\n"
                          "/s        Use ANSI C preprocessor features\n"
                          "/t        Provide standard typedefs\n"
                          "/v<name>  Specify source C compiler vendor\n"
                          "/_        Underscore not considered significant in target compiler\n"
                          "/7        Disable 8087 Turbo Pascal floating point types\n";

TEST(Driver, HelpShowsVersionThenUsageAndEndsWithZero) {
    Temp_Dir t;
    for (const char* p : {"/?", "?", "-?", "--help", "-h"}) {
        auto r = Run_Program({p, "prog.c"});
        EXPECT_EQ(r.Code, 0) << p;
        EXPECT_EQ(r.Out, Version + Usage) << p;
    }
}

TEST(Driver, VersionShowsTheVersionLineAndEndsWithZero) {
    Temp_Dir t;
    auto r = Run_Program({"--version", "prog.c"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, Version);
    EXPECT_TRUE(t.Files().empty());
}

TEST(Driver, NoFileNameShowsUsageAndEndsWithOne) {
    Temp_Dir t;
    auto r = Run_In_Process({});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, Version + Usage);
    r = Run_In_Process({"/a", "/x"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, Version + "Unknown option /x - type Zarv /? for help.\n" + Usage);
}

// The message names the reason on its line; nothing is left in the folder.
TEST(Driver, UnreadableMainFileGivesVersionAndErrorWithItsReasonOnly) {
    struct Open_Case {
        const char* Name;
        const char* Reason;
    };
    const Open_Case cases[] = {
        {"nothere", "nothere.c: No such file or directory"},
        {"folder.c", "folder.c: Is a directory"},
        {"plain.c/x.c", "plain.c/x.c: A part of the path is not a directory"},
        {"locked.c", "locked.c: Permission denied"},
    };
    for (const auto& c : cases) {
        Temp_Dir t;
        ::mkdir("folder.c", 0755);
        t.Write("plain.c", "int a;\n");
        t.Write("locked.c", "int a;\n");
        ::chmod("locked.c", 0);
        if (std::string(c.Name) == "locked.c" && ::access("locked.c", R_OK) == 0) continue; // root
        const auto before = t.Files();
        auto r = Run_In_Process({c.Name});
        EXPECT_EQ(r.Code, 1) << c.Name;
        EXPECT_EQ(r.Out, Version + "Error Opening File " + c.Reason + "\n");
        EXPECT_EQ(t.Files(), before) << c.Name;
    }
}

struct Quiet_Case {
    const char* Switches;
    std::string Out;
};

// count turning progress marks, the first one being mark number first of the run:
// "-", "\\", "|", "/" in turn, each followed by a backspace.
std::string Turns(int first, int count) {
    static const char marks[] = {'-', '\\', '|', '/'};
    std::string s;
    for (int i = first; i < first + count; ++i)
        s += std::string{marks[i % 4], '\b'};
    return s;
}

// The free memory shown in a "Processing" line is the budget's, not the text's
// concern here: it reads as "[ free  ]".
std::string Mask_Free(const std::string& s) {
    return std::regex_replace(s, std::regex(R"(\[[ 0-9]{7}\] Processing)"), "[ free  ] Processing");
}

TEST(Driver, PassMessagesFollowTheQuietLevel) {
    // Each pass: one progress dot per source line; the function head of main gives a
    // turning mark (naming main) and the "Processing" line, which first ends the dot
    // line; the pass end ends the dot line again and shows a star per step. Pass I
    // turns 11 marks in its type naming (7, 2 for naming the open array of char and
    // the pointer to it, 2 for storing them) and 1 storing main; Pass II 1 closing
    // the file scope.
    const std::string proc = "[ free  ] Processing main()\n";
    const std::string pass1 = "." + Turns(0, 1) + " \n" + proc + " \n*" + Turns(1, 11) + "*" + Turns(12, 1) + "**";
    const std::string pass2 = "." + Turns(13, 1) + " \n" + proc + " \n*" + Turns(14, 1) + "**";
    const std::string pass3 = "." + Turns(15, 1) + " \n" + proc + " \n**";
    const Quiet_Case cases[] = {
        {"", Version + "\nTranslating hello.c\n" + pass1 + "\nCompleted Pass I\n\n" + pass2 +
                 "\nCompleted Pass II\n\n" + pass3 + "\nCompleted Pass III\n"},
        {"/q", Version + "\nTranslating hello.c\n" + proc + "Completed Pass I\n\n" + proc +
                   "Completed Pass II\n\n" + proc + "Completed Pass III\n"},
        {"/q/q/q",
         Version +
             "\nTranslating hello.c\nCompleted Pass I\nCompleted Pass II\nCompleted Pass III\n"},
        {"/q/q/q/q/q", Version},
    };
    for (const auto& c : cases) {
        Temp_Dir t;
        t.Write("hello.c", "int main() { return 0; }\n");
        std::vector<std::string> p{"hello.c"};
        if (*c.Switches) p.push_back(c.Switches);
        auto r = Run_In_Process(p);
        EXPECT_EQ(r.Code, 0) << c.Switches;
        EXPECT_EQ(Mask_Free(r.Out), c.Out) << c.Switches;
        // The two Pascal files are written at every quiet level.
        EXPECT_EQ(t.Files(), (std::vector<std::string>{"hello.c", "hello.pas", "hellou.pas"}))
            << c.Switches;
    }
}

// A translation that completes writes both Pascal files; errors in the source, shown or
// hidden by the quiet level, make its exit code 3, warnings alone leave it 0.
TEST(Driver, CompletedTranslationEndsWithErrorsOwnCode) {
    struct Ending_Case {
        const char* What;
        const char* Source;
        const char* Switches;
        int Code;
        std::string Tail;
    };
    const std::string done = "Completed Pass III\n";
    const Ending_Case cases[] = {
        {"clean", "int main() { return 0; }\n", "/q", 0, done},
        {"a warning alone", "int main() { return y(); }\nint y() { return 0; }\n", "/q", 0, done},
        {"an undeclared identifier", "int main() { return y; }\n", "/q", 3,
         done + "Translation completed with 1 error\n"},
        {"a syntax error", "int a = 1\nint main() { return a; }\n", "/q", 3,
         done + "Translation completed with 1 error\n"},
        {"a missing include and a syntax error",
         "#include \"nosuch.h\"\nint a = 1\nint main() { return a; }\n", "/q/q/q", 3,
         done + "Translation completed with 2 errors\n"},
        {"errors hidden at quiet level 4", "int a = 1\nint main() { return a; }\n", "/q/q/q/q",
         3, done},
        {"errors hidden at quiet level 5", "int a = 1\nint main() { return a; }\n",
         "/q/q/q/q/q", 3, Version},
    };
    for (const auto& c : cases) {
        Temp_Dir t;
        t.Write("t.c", c.Source);
        auto r = Run_Program({"t.c", c.Switches});
        EXPECT_EQ(r.Code, c.Code) << c.What << "\n" << r.Out;
        EXPECT_TRUE(r.Out.ends_with(c.Tail)) << c.What << "\n" << r.Out;
        EXPECT_EQ(t.Files(), (std::vector<std::string>{"t.c", "t.pas", "tu.pas"})) << c.What;
    }
}

TEST(Driver, MainFileIsFoundIgnoringCase) {
    Temp_Dir t;
    t.Write("Prog.C", "int x;\n");
    auto r = Run_In_Process({"PROG", "/q/q/q"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_NE(r.Out.find("Translating prog.c\n"), std::string::npos);
}

TEST(Driver, BuiltProgramRunsAndLeavesNoWorkFiles) {
    Temp_Dir t;
    t.Write("hello.c", "int main() { return 0; }\n");
    auto r = Run_Program({"hello", "-q"});
    EXPECT_EQ(r.Code, 0);
    const std::string proc = "[ free  ] Processing main()\n";
    EXPECT_EQ(Mask_Free(r.Out), Version + "\nTranslating hello.c\n" + proc + "Completed Pass I\n\n" + proc +
                                    "Completed Pass II\n\n" + proc + "Completed Pass III\n");
    EXPECT_FALSE(t.Exists("Zarv_Sw"));
    EXPECT_FALSE(t.Exists("Zarv$$Ia.Pas"));
    r = Run_Program({"missing"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(t.Files() == (std::vector<std::string>{"hello.c", "hello.pas", "hellou.pas"}));
}

// A node-store report lists the calls of the program itself, so it reads the same in
// every run wherever the system loads its libraries.
TEST(Driver, StoreReportRepeatsExactly) {
    Temp_Dir t;
    t.Write("a.c", "int a;\n");
    auto first = Run_Program({"a.c", "/m0"});
    auto second = Run_Program({"a.c", "/m0"});
    EXPECT_EQ(first.Code, 1);
    EXPECT_NE(first.Out.find("Stack Backtrace:\nCalled from "), std::string::npos) << first.Out;
    EXPECT_EQ(first.Out, second.Out);
}

// A console that has gone away (the reader of a pipe ended) does not stop the
// translation halfway, leaving the page file and the work file behind.
TEST(Driver, ClosedConsolePipeDoesNotStopTheRun) {
    Temp_Dir t;
    t.Write("a.c", "int a;\n");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    ::close(out[0]);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::execl(ZARV_BINARY, "zarv", "a.c", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    EXPECT_FALSE(t.Exists("Zarv_Sw"));
    EXPECT_FALSE(t.Exists("Zarv$$Ia.Pas"));
}

// The state letter of a process ("S" while it waits for input), 0 when unknown.
char Process_State(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f) return 0;
    char line[512] = {};
    size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    const char* close = std::strrchr(line, ')');
    return n > 0 && close && close[1] == ' ' ? close[2] : 0;
}

// A translation in a child process with its console on a pipe, to be stopped by a
// signal while it runs.
struct Child_Run {
    pid_t Pid = -1;
    int Out = -1;
};

Child_Run Start_Child(const char* file) {
    int out[2];
    if (::pipe(out) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::execl(ZARV_BINARY, "zarv", file, "/q", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    return {pid, out[0]};
}

// The processor time a process has used so far, in clock ticks; -1 when unknown.
long Cpu_Ticks(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f) return -1;
    char line[1024] = {};
    const size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    const char* p = n > 0 ? std::strrchr(line, ')') : nullptr;
    if (!p) return -1;
    // After the name: state, then fields 4 to 13, then utime and stime.
    long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) != 2)
        return -1;
    return utime + stime;
}

// Sends the signal and waits up to a generous time for the child to end, reading its
// console; a child still running then is killed and reported as such (-1).
int Stop_Child_Within(const Child_Run& c, int sig, int seconds, std::string& text) {
    ::kill(c.Pid, sig);
    char buf[512];
    for (int waited = 0; waited < seconds * 10;) {
        pollfd p{c.Out, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            const ssize_t n = ::read(c.Out, buf, sizeof buf);
            if (n > 0) {
                text.append(buf, static_cast<size_t>(n));
                continue;
            }
        } else {
            ++waited;
        }
        int st = 0;
        if (::waitpid(c.Pid, &st, WNOHANG) == c.Pid) {
            for (ssize_t n; (n = ::read(c.Out, buf, sizeof buf)) > 0;)
                text.append(buf, static_cast<size_t>(n));
            ::close(c.Out);
            return st;
        }
    }
    ::kill(c.Pid, SIGKILL);
    ::waitpid(c.Pid, nullptr, 0);
    ::close(c.Out);
    return -1;
}

// Sends the signal, reads the console to its end and gives the wait status.
int Stop_Child(const Child_Run& c, int sig, std::string& text) {
    ::kill(c.Pid, sig);
    char buf[512];
    for (ssize_t n; (n = ::read(c.Out, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    int st = 0;
    ::waitpid(c.Pid, &st, 0);
    ::close(c.Out);
    return st;
}

// A request to stop while the source is being parsed: the run ends through the exit
// handler (the failed translation reported, the page file and the work file removed)
// and then by the same signal.
TEST(Driver, TerminateDuringTheParseEndsThroughTheExitHandler) {
    Temp_Dir t;
    std::string big;
    // Comment lines keep the parse reading without filling the node store, which
    // 400,000 declarations would do before the signal comes. The signal goes as soon as
    // the page file is there, since a million such lines take Pass I only a moment.
    for (int i = 0; i < 1000000; ++i)
        big += "/* a line of the file */\n";
    t.Write("a.c", big);
    const Child_Run c = Start_Child("a.c");
    ASSERT_GT(c.Pid, 0);
    // The page file is made at the start of the translation.
    for (int i = 0; i < 5000 && !t.Exists("Zarv_Sw"); ++i)
        ::usleep(1000);
    EXPECT_TRUE(t.Exists("Zarv_Sw"));
    std::string text;
    const int st = Stop_Child(c, SIGTERM, text);
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGTERM) << st;
    EXPECT_EQ(text, Version + "\nTranslating a.c\nTranslation failed.\n");
    EXPECT_EQ(t.Files(), std::vector<std::string>{"a.c"});
}

// A request to stop while macros expand (every line expands a body of 200,000 names
// to nothing, for minutes in all, and gives the parser no token) ends the run at
// once, through the exit handler: no work file, no new Pascal file, the older ones
// untouched.
TEST(Driver, InterruptDuringMacroExpansionEndsTheRun) {
    std::string text = "#define E\n#define L";
    for (int i = 0; i < 200000; ++i)
        text += " E";
    text += "\n";
    for (int i = 0; i < 20000; ++i)
        text += "L\n";
    text += "int a;\n";
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        Temp_Dir t;
        t.Write("prog.c", text);
        t.Write("prog.pas", "older program\n");
        t.Write("progu.pas", "older unit\n");
        const Child_Run c = Start_Child("prog.c");
        ASSERT_GT(c.Pid, 0);
        // The file is read in a moment; after a second of processor time the list is
        // expanding.
        for (int i = 0; i < 6000 && Cpu_Ticks(c.Pid) < ::sysconf(_SC_CLK_TCK); ++i)
            ::usleep(10000);
        std::string out;
        const int st = Stop_Child_Within(c, sig, 30, out);
        EXPECT_TRUE(st != -1 && WIFSIGNALED(st) && WTERMSIG(st) == sig) << sig << ": " << st;
        EXPECT_EQ(out, Version + "\nTranslating prog.c\nTranslation failed.\n") << sig;
        EXPECT_EQ(t.Files(), (std::vector<std::string>{"prog.c", "prog.pas", "progu.pas"}));
        EXPECT_EQ(t.Read("prog.pas"), "older program\n");
        EXPECT_EQ(t.Read("progu.pas"), "older unit\n");
    }
}

// Ctrl-C while the node store's report waits for RETURN: the exit handler still
// reports the failed translation and removes the page file and the work file.
TEST(Driver, InterruptedRunStillRunsTheExitHandler) {
    Temp_Dir t;
    t.Write("a.c", "int a;\n");
    int in[2], out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(in[1]);
        ::close(out[0]);
        ::execl(ZARV_BINARY, "zarv", "a.c", "/m1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    std::string text;
    char buf[512];
    while (text.find("-- press RETURN ") == std::string::npos) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) break;
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    EXPECT_NE(text.find("-- press RETURN "), std::string::npos) << text;
    EXPECT_TRUE(t.Exists("Zarv_Sw"));
    // The signal comes once the program waits for the answer, as a user's would.
    for (int i = 0; i < 500 && Process_State(pid) != 'S'; ++i)
        ::usleep(10000);
    ::kill(pid, SIGINT);
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    int st = 0;
    ::waitpid(pid, &st, 0);
    ::close(in[1]);
    ::close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGINT) << st;
    EXPECT_EQ(text.substr(text.find("-- press RETURN ")), "-- press RETURN Translation failed.\n");
    EXPECT_EQ(t.Files(), std::vector<std::string>{"a.c"});
}

// Whatever stands under a work file's name and is not a left-over file of this user
// (a directory, a symbolic or a hard link to another file) is left as it is, and
// never written through: the run works under names of its own and removes them.
TEST(Driver, WorkFileNamesInTheWayAreNeverWrittenThrough) {
    const std::string passes =
        Version + "\nTranslating prog.c\nCompleted Pass I\nCompleted Pass II\nCompleted Pass III\n";
    for (const std::string in_way : {"Zarv_Sw", "Zarv$$Ia.Pas"}) {
        for (const std::string kind : {"directory", "symbolic link", "hard link"}) {
            Temp_Dir t;
            t.Write("prog.c", "int a;\n");
            t.Write("victim", "precious");
            const int made = kind == "directory"       ? ::mkdir(in_way.c_str(), 0755)
                             : kind == "symbolic link" ? ::symlink("victim", in_way.c_str())
                                                       : ::link("victim", in_way.c_str());
            ASSERT_EQ(made, 0) << in_way << ", " << kind;
            auto r = Run_In_Process({"prog.c", "/q/q/q"});
            EXPECT_EQ(r.Code, 0) << in_way << ", " << kind;
            EXPECT_EQ(r.Out, passes) << in_way << ", " << kind;
            EXPECT_EQ(t.Read("victim"), "precious") << in_way << ", " << kind;
            EXPECT_EQ(t.Files(),
                      (std::vector<std::string>{in_way, "prog.c", "prog.pas", "progu.pas", "victim"}))
                << in_way << ", " << kind;
        }
    }
}

TEST(Driver, FolderThatCannotBeWrittenEndsTheStartUp) {
    if (::geteuid() == 0) GTEST_SKIP() << "as root, permissions do not stop writes";
    Temp_Dir t;
    t.Write("a.c", "int a;\n");
    ASSERT_EQ(::chmod(t.Path().c_str(), 0555), 0);
    auto r = Run_In_Process({"a.c", "/q/q/q"});
    ::chmod(t.Path().c_str(), 0755);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, Version + "\nTranslating a.c\nUnable to create work file Zarv_Sw\n"
                               "Translation failed.\n");
    EXPECT_EQ(t.Files(), std::vector<std::string>{"a.c"});
}

// The usual names held by a live run are left alone: the run takes names of its own
// and removes them at its end. Once their holder is gone, the files it left are
// taken over and removed.
TEST(Driver, WorkFileNamesHeldByAnotherRunAreLeftAlone) {
    Temp_Dir t;
    t.Write("prog.c", "int a;\n");
    t.Write("Zarv_Sw", "page file of a live run");
    t.Write("Zarv$$Ia.Pas", "work file of a live run");
    const std::string passes =
        Version + "\nTranslating prog.c\nCompleted Pass I\nCompleted Pass II\nCompleted Pass III\n";
    {
        platform::File_Claim page, work;
        ASSERT_EQ(page.Claim("Zarv_Sw"), platform::Claim_Status::Claimed);
        ASSERT_EQ(work.Claim("Zarv$$Ia.Pas"), platform::Claim_Status::Claimed);
        auto r = Run_In_Process({"prog.c", "/q/q/q"});
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Out, passes);
        EXPECT_EQ(t.Read("Zarv_Sw"), "page file of a live run");
        EXPECT_EQ(t.Read("Zarv$$Ia.Pas"), "work file of a live run");
        EXPECT_EQ(t.Files(), (std::vector<std::string>{"Zarv$$Ia.Pas", "Zarv_Sw", "prog.c", "prog.pas",
                                                       "progu.pas"}));
    }
    auto r = Run_In_Process({"prog.c", "/q/q/q"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, passes);
    EXPECT_EQ(t.Files(), (std::vector<std::string>{"prog.c", "prog.pas", "progu.pas"}));
}

// A run stopped while it writes the program file leaves both older Pascal files as
// they were and no temporary file, though the new types unit was complete.
TEST(Driver, StoppedRunLeavesTheOlderPascalFileUntouched) {
    Temp_Dir t;
    std::string big = "int a;\n";
    for (int i = 0; i < 400000; ++i)
        big += "/* a line of the file */\n";
    t.Write("prog.c", big);
    t.Write("prog.pas", "older\n");
    t.Write("progu.pas", "older unit\n");
    const Child_Run c = Start_Child("prog.c");
    ASSERT_GT(c.Pid, 0);
    // The program file is begun at the start of Pass II, the types unit is complete.
    const std::string temp = "prog.pas." + std::to_string(c.Pid) + ".tmp";
    for (int i = 0; i < 6000 && !t.Exists(temp); ++i)
        ::usleep(10000);
    EXPECT_TRUE(t.Exists(temp));
    std::string text;
    const int st = Stop_Child(c, SIGTERM, text);
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGTERM) << st;
    EXPECT_EQ(t.Read("prog.pas"), "older\n");
    EXPECT_EQ(t.Read("progu.pas"), "older unit\n");
    EXPECT_EQ(t.Files(), (std::vector<std::string>{"prog.c", "prog.pas", "progu.pas"}));
}

// A Pascal file that cannot be made or written fails the translation (exit code 2)
// and says why; neither Pascal file of the run takes its name, so the older files of
// both names stay as they were.
TEST(Driver, PascalFileThatCannotBeWrittenFailsTheTranslation) {
    const std::string source = "int a;\nint main() { return a; }\n";
    const std::string head = Version + "\nTranslating prog.c\nCompleted Pass I\n";
    struct Case {
        const char* What;
        const char* Folder;      // a folder in the way of this name
        const char* Full;        // writes to this Pascal file fail as on a full disk
        const char* Quiet;
        std::string Out;
    };
    const Case cases[] = {
        {"a folder in the way of the program", "prog.pas", "", "/q/q/q",
         head + "Couldn't open prog.pas: Is a directory\nTranslation failed.\n"},
        {"a folder in the way of the types unit", "progu.pas", "", "/q/q/q",
         Version + "\nTranslating prog.c\nCouldn't open progu.pas: Is a directory\n"
                   "Translation failed.\n"},
        // The reader stands two reads past the end of the file when Pass II ends.
        {"a folder in the way, where warnings show", "prog.pas", "", "/q",
         Version + "\nTranslating prog.c\n[ 325458] Processing main()\nCompleted Pass I\n\n"
                   "[ 325442] Processing main()\n\n"
                   "WARNING Couldn't open prog.pas: Is a directory at or near line 4:\n"
                   " int main() { return a; }\n                        ^\nTranslation failed.\n"},
        {"a full disk under the program", "", "prog.pas", "/q/q/q",
         head + "Completed Pass II\n\nUnable to write prog.pas: No space left on device\n"
                "Translation failed.\n"},
        {"a full disk under the types unit", "", "progu.pas", "/q/q/q",
         Version + "\nTranslating prog.c\n\nUnable to write progu.pas: No space left on device\n"
                   "Translation failed.\n"},
    };
    for (const Case& c : cases) {
        Temp_Dir t;
        t.Write("prog.c", source);
        std::vector<std::string> files = {"prog.c"};
        for (const std::string name : {"prog.pas", "progu.pas"}) {
            if (name != c.Folder) t.Write(name, "older " + name);
            files.push_back(name);
        }
        if (*c.Folder) {
            ASSERT_EQ(::mkdir(c.Folder, 0755), 0);
        }
        platform::Fail_Writes_To(c.Full);
        const auto r = Run_In_Process({"prog.c", c.Quiet});
        platform::Fail_Writes_To("");
        EXPECT_EQ(r.Code, 2) << c.What;
        EXPECT_EQ(r.Out, c.Out) << c.What;
        EXPECT_EQ(t.Files(), files) << c.What;
        for (const std::string name : {"prog.pas", "progu.pas"}) {
            if (name != c.Folder) {
                EXPECT_EQ(t.Read(name), "older " + name) << c.What;
            }
        }
    }
}

// A small file system of its own, mounted on a folder while it lives (only the
// superuser may mount one).
struct Small_File_System {
    std::string Path;
    bool Mounted = false;
    Small_File_System(const std::string& path, const char* size) : Path(path) {
        Mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, size) == 0;
    }
    ~Small_File_System() {
        if (Mounted) ::umount2(Path.c_str(), MNT_DETACH);
    }
};

// A disk that fills while the program file is written: the run fails, and the types
// unit, complete and written before, does not take its name either.
TEST(Driver, FullDiskLeavesBothOlderPascalFiles) {
    Temp_Dir t;
    Small_File_System fs(t.Path(), "size=64k");
    if (!fs.Mounted) GTEST_SKIP() << "no small file system can be mounted here";
    ASSERT_EQ(::chdir(t.Path().c_str()), 0); // into the new file system
    std::string source = "int a;\nint main() {\n";
    for (int i = 0; i < 600; ++i)
        source += "a = a + 1;\n";
    source += "return a;\n}\n";
    t.Write("prog.c", source);
    t.Write("prog.pas", "older program\n");
    t.Write("progu.pas", "older unit\n");
    // All the space but one page: enough for the types unit, not for the program.
    {
        std::FILE* f = std::fopen("filler", "wb");
        ASSERT_NE(f, nullptr);
        const std::string page(4096, 'x');
        long size = 0;
        while (std::fwrite(page.data(), 1, page.size(), f) == page.size() && std::fflush(f) == 0)
            size += 4096;
        std::fclose(f);
        ASSERT_EQ(::truncate("filler", size - 4096), 0);
    }
    const auto r = Run_In_Process({"prog.c", "/q/q/q"});
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Out, Version + "\nTranslating prog.c\nCompleted Pass I\nCompleted Pass II\n\n"
                               "Unable to write prog.pas: No space left on device\n"
                               "Translation failed.\n");
    EXPECT_EQ(t.Read("prog.pas"), "older program\n");
    EXPECT_EQ(t.Read("progu.pas"), "older unit\n");
    EXPECT_EQ(t.Files(), (std::vector<std::string>{"filler", "prog.c", "prog.pas", "progu.pas"}));
    ASSERT_EQ(::chdir("/"), 0);
}

// Control characters in the names of files and in the source (an #error text) reach
// the console escaped, in every message that shows them.
TEST(Driver, ControlCharactersOfNamesAndSourceAreShownEscaped) {
    Temp_Dir t;
    t.Write("c\x01.c", "#include \"x\x1b[2J.h\"\n#error stop \x1b]0;title\x07 here\n");
    t.Write("x\x1b[2J.h", "int b;\n");
    auto r = Run_In_Process({"c\x01.c", "/q/q"});
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Out, Version + "\nTranslating c^A.c\n"
                               "[ 321010] Processing \"x^[[2J.h\"\n"
                               "\nERROR(PP)  stop ^[]0;title^G here at or near line 2:\n"
                               " #error stop ^[]0;title^G here\n"
                               "                             ^\n"
                               "Translation failed.\n");
    r = Run_In_Process({"no\x1b[2Jfile.c"});
    EXPECT_EQ(r.Out, Version + "Error Opening File no^[[2jfile.c: No such file or directory\n");
}

// Inputs of a few hundred bytes (or one line) that once printed megabytes: a message
// is shown its first three times at one place, or for one file, and the rest are
// counted at the end of the pass, so the console stays within 50 bytes for each byte
// of the input.
TEST(Driver, RepeatedMessagesAreCountedSoTheConsoleStaysSmall) {
    struct Flood {
        const char* What;
        std::string Text;
        std::string First;   // the first message, as ever
        std::string Summary; // the count at the end of Pass I
    };
    std::string tree = "#define b0 @\n";
    for (int i = 1; i <= 5; ++i) {
        tree += "#define b" + std::to_string(i);
        for (int j = 0; j < 10; ++j)
            tree += " b" + std::to_string(i - 1);
        tree += "\n";
    }
    std::string self;
    for (int i = 0; i < 40; ++i)
        self += "#include \"prog.c\"\n";
    const Flood floods[] = {
        {"20,000 illegal tokens on one line", std::string(20000, '@') + "\n",
         "\nERROR(PP) Illegal token at or near line 1:\n " + std::string(160, '@') + "...\n ^\n",
         "\n... 19997 more like this on line 1\n"},
        {"a 10-way tree of macros whose leaf is an illegal token", tree + "b5\n",
         "\nERROR(PP) Illegal token at or near line 7:\n b5\n  ^\n",
         "\n... 99997 more like this on line 7\n"},
        // Opened four deep, it reads 1 + 40 + 1,600 + 64,000 copies of itself and
        // refuses 2,560,000 includes.
        {"a file that includes itself 40 times around an illegal token", self + "@\n",
         "\nWARNING Probable recursive include at or near line 1:\n #include \"prog.c\"\n" +
             std::string(17, ' ') + "^\n",
         "\n... 2559997 more like this for \"prog.c\"\n"},
    };
    for (const Flood& f : floods) {
        Temp_Dir t;
        t.Write("prog.c", f.Text);
        const auto r = Run_In_Process({"prog.c"});
        EXPECT_EQ(r.Code, 2) << f.What;
        EXPECT_LE(r.Out.size(), 50 * f.Text.size()) << f.What;
        EXPECT_NE(r.Out.find(f.Summary), std::string::npos) << f.What << "\n" << r.Out.substr(0, 3000);
        EXPECT_NE(r.Out.find(f.First), std::string::npos) << f.What;
        EXPECT_EQ(t.Files(), std::vector<std::string>{"prog.c"}) << f.What;
    }
}

// A pass that reports more than 500 errors stops the translation as failed, after
// showing the first 500.
TEST(Driver, PassWithTooManyErrorsStops) {
    Temp_Dir t;
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "@\n";
    t.Write("prog.c", text);
    const auto r = Run_In_Process({"prog.c", "/q"});
    EXPECT_EQ(r.Code, 2);
    size_t errors = 0;
    for (size_t p = 0; (p = r.Out.find("\nERROR(", p)) != std::string::npos; ++p)
        ++errors;
    EXPECT_EQ(errors, 500u);
    const std::string end = "\nToo many errors: more than 500 in Pass I\nTranslation failed.\n";
    ASSERT_GE(r.Out.size(), end.size());
    EXPECT_EQ(r.Out.substr(r.Out.size() - end.size()), end);
    EXPECT_EQ(t.Files(), std::vector<std::string>{"prog.c"});
}

TEST(Driver, TurningMarkCyclesAndIsSilentWhenQuiet) {
    driver::Init_Driver();
    base::Set_Defaults();
    platform::Con_Capture_Begin();
    for (int i = 0; i < 5; ++i)
        driver::Progress_Turn();
    driver::Progress_Star();
    base::Edit_Opt().Quiet_Level = 1;
    driver::Progress_Turn();
    driver::Progress_Star();
    EXPECT_EQ(platform::Con_Capture_End(), std::string("-\b\\\b|\b/\b-\b*"));
}

} // namespace

namespace {

// A switch arm that ends in return falls into nothing: it needs no Fall_Through_
// label, and a default arm ending so moves to the end of the Case statement.
TEST(Driver_Runs, ASwitchArmEndingInReturnDoesNotFallThrough) {
    Temp_Dir t;
    t.Write("arms.c", "int kind(int c)\n{\n    switch (c) {\n    default:\n        return 0;\n"
                      "    case 1:\n        return 10;\n    case 2:\n        c++;\n"
                      "    case 3:\n        return c;\n    }\n}\n");
    auto r = Run_Program({"arms.c", "/q"});
    EXPECT_EQ(r.Code, 0) << r.Out;
    EXPECT_EQ(r.Out.find("default must be the last case"), std::string::npos) << r.Out;
    const std::string pas = t.Read("arms.pas");
    // Only case 2 falls into case 3.
    EXPECT_NE(pas.find("Fall_Through_1"), std::string::npos) << pas;
    EXPECT_EQ(pas.find("Fall_Through_2"), std::string::npos) << pas;
    EXPECT_LT(pas.find("Fall_Through_1:"), pas.find("Else { Default }")) << pas;
}

} // namespace

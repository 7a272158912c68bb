#include "driver/driver.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "base/diagnostics.h"
#include "base/hooks.h"
#include "base/options.h"
#include "base/pass.h"
#include "base/run_end.h"
#include "driver/bundled_headers.h"
#include "frontend/constants.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "frontend/token_replay.h"
#include "output/writer.h"
#include "parser/parse.h"
#include "pascal/expr_text.h"
#include "pascal/print_decl.h"
#include "pascal/skeleton.h"
#include "pascal/statements.h"
#include "pascal/typed_consts.h"
#include "platform/console.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "semantic/identifiers.h"
#include "semantic/init_make.h"
#include "semantic/model_hooks.h"
#include "semantic/support_names.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace driver {
namespace {

struct Driver_State {
    // The exit handler writes "Translation failed." while this is set: from the
    // "Translating" line until Pass III completes (never at quiet level 5).
    bool Failure_Pending = false;
    uint8_t File_No = 1;
    int Turn_Index = 0;
    bool Work_File_Made = false;
    std::string Argv0; // the program name as started
    // The page file's and the work file's names, held for the run's life so that
    // another run in the same folder picks names of its own.
    platform::File_Claim Page_Claim;
    platform::File_Claim Work_Claim;
    // When Pass I finds C library routines called without a declaration, the run
    // starts again with their bundled headers read before the main file's text, as
    // if the file included them: these are the headers and the routines.
    std::vector<std::string> Forced_Headers;
    std::vector<std::string> Implied_Routines;
    bool Restarted = false;
};
Driver_State St;

// Translate's answer when the run is to start again with Forced_Headers.
constexpr int Restart_With_Headers = -1;

// The number scanner, for the named constants of expression trees.
storage::Expr_H Scan_Const(const std::string& text, uint8_t subkind) {
    return frontend::Str_2_Num(text, subkind, false);
}

// The label counts of the function just translated, for its cross-reference.
semantic::Jump_Counts Stmt_Counts() {
    return {pascal::Continue_Labels(), pascal::Break_Labels(), pascal::Fall_Through_Labels()};
}

// Step 1 of start-up: every subsystem clears its own state, in this order.
void Start_Subsystems() {
    platform::Init_Console();
    platform::Init_Memory();
    storage::Init_Memman();
    base::Init_Hooks();
    base::Init_Diagnostics();
    Install_Hooks();
    base::Set_Defaults();
    storage::Str_Init();
    storage::Hash_Init();
    storage::Init_Expr_Nodes();
    output::Init_Writer();
    frontend::Init_Reader();
    frontend::Init_Replay();
    semantic::Init_Xref();
    semantic::Install_Model_Hooks(
        {Current_File_No, Progress_Turn, Stmt_Counts, Scan_Const, frontend::In_Library_File,
         frontend::In_Main_File});
    pascal::Init_Skeleton();
    pascal::Install_Skeleton_Hooks({Progress_Star});
    pascal::Init_Print();
    pascal::Init_Typed_Consts();
    pascal::Init_Statements();
    frontend::Init_Lexer();
    parser::Init_Parser();
}

// The files of a run: the Pascal files unfinished, the page file and the work file.
void Release_Run_Files() {
    output::Abandon_P_File(); // a Pascal file left unfinished never takes its name
    storage::Stop_Memman(false); // the page file is closed and deleted
    St.Page_Claim.Release(storage::Memman_Kept_Page().empty());
    if (St.Work_File_Made) output::Remove_Work_File();
    St.Work_File_Made = false;
    St.Work_Claim.Release(true);
}

// The exit handler: runs once on every way out of the program.
void Exit_Handler(const platform::Fault& fault) {
    platform::Con_Hold_End(true); // what Pass I said before the run ended
    base::End_Pass_Messages(); // the counts of a pass that ended early
    if (fault.Number != 0) {
        platform::Con_Line();
        platform::Con_Line(base::Fault_Report(fault));
    }
    if (St.Failure_Pending) platform::Con_Line("Translation failed.");
    Release_Run_Files();
    platform::Con_Flush();
}

// After Pass I: the bundled headers of the C library routines the file calls and
// declares nowhere, or declares itself (char *strcpy();) without defining them. True
// when there are any, so the run starts again with them.
bool Find_Forced_Headers() {
    std::vector<std::string> names = semantic::Undeclared_Routine_Names();
    const std::vector<std::string>& own = pascal::Routines_Without_Body();
    names.insert(names.end(), own.begin(), own.end());
    for (const std::string& name : names) {
        const std::string header = semantic::Library_Header(name);
        if (header.empty()) continue;
        St.Implied_Routines.push_back(name);
        if (std::find(St.Forced_Headers.begin(), St.Forced_Headers.end(), header) ==
            St.Forced_Headers.end())
            St.Forced_Headers.push_back(header);
    }
    std::sort(St.Forced_Headers.begin(), St.Forced_Headers.end());
    return !St.Forced_Headers.empty();
}

void Pass_Completed(const char* roman, bool last) {
    const base::Options& o = base::Opt();
    if (o.Quiet_Level >= 5) return;
    if (o.Quiet_Level == 0) platform::Con_Line();
    platform::Con_Line(std::string("Completed Pass ") + roman);
    if (!last && o.Quiet_Level < 3) platform::Con_Line();
}

// Takes the names of the page file and the work file: the usual names, or this run's
// own variants when another live run holds them. False (reported) when one cannot be
// made, before the translation starts.
bool Claim_Work_Files() {
    platform::File_Claim* claims[2] = {&St.Page_Claim, &St.Work_Claim};
    const std::string names[2] = {platform::Resolve_For_Create(base::Opt().Page_File_Name),
                                  platform::Resolve_For_Create(output::Work_File_Name)};
    for (int i = 0; i < 2; ++i) {
        if (claims[i]->Claim_For_Run(names[i]) != platform::Claim_Status::Claimed) {
            platform::Con_Line("Unable to create work file " + claims[i]->Name());
            return false;
        }
    }
    return true;
}

// The three passes over the main file, by the numerals of their messages.
constexpr const char* Pass_Numerals[3] = {"I", "II", "III"};

// One pass over the main file; false when its parse failed.
bool Run_Pass() {
    St.File_No = 1;
    // Pass I records its token stream; the later passes replay it when it was kept.
    frontend::Record_Begin();
    if (frontend::Replaying()) {
        frontend::Replay_Begin();
    } else {
        if (!frontend::Open_Source(base::Opt().Main_File_Name)) return false;
        // Read before the main file's first line (each one opened inside the one
        // before, so the last is read first).
        for (const std::string& h : St.Forced_Headers)
            frontend::Include_File(h, false);
        frontend::Record_Opened();
    }
    bool ok = parser::Parse();
    if (ok) frontend::Close_Source();
    frontend::Stream_End(ok);
    base::End_Pass_Messages();
    return ok;
}

int Translate(const std::vector<std::string>& params) {
    // Started again, the run says nothing it said before Pass I.
    if (St.Restarted) platform::Con_Hold_Begin();
    base::Print_Version();
    base::Edit_Opt().Bundled_Include =
        Find_Bundled_Include(platform::Own_Program_Path(St.Argv0), Built_In_Include());
    base::Read_Options(params);
    const std::string& name = base::Opt().Main_File_Name;
    {
        platform::Text_Reader check;
        if (!check.Open(name)) {
            platform::Con_Line("Error Opening File " + name + ": " + check.Open_Failure());
            return base::Exit_Usage_Or_Store;
        }
    }
    if (St.Restarted) {
        platform::Con_Hold_End(false);
    } else if (base::Opt().Quiet_Level < 5) {
        platform::Con_Line();
        platform::Con_Line("Translating " + name);
        St.Failure_Pending = true;
    }
    if (!Claim_Work_Files()) return base::Exit_Usage_Or_Store;
    storage::Start_Memman(St.Page_Claim.Name(), base::Opt().Max_Nodes, base::Opt().Heap_Words,
                          {base::Opt().Nodes_Given, base::Opt().Heap_Given});
    // Pre_Init: reserved words, dialect keywords, predefined and command-line macros.
    frontend::Pre_Init();
    // Init_Make: the semantic model and its well-known types.
    semantic::Init_Make();
    semantic::Set_Implied_Routines(St.Implied_Routines);
    St.Work_File_Made = output::Create_Work_File(St.Work_Claim.Name());
    if (!St.Work_File_Made) {
        platform::Con_Line("Unable to create work file " + St.Work_Claim.Name());
        return base::Exit_Usage_Or_Store;
    }

    // Before Pass I: the names of the units the Pascal files use are reserved, so that
    // no C name is spelt like one; the program's own name gives way to the C names instead.
    pascal::Reserve_Unit_Names();
    output::Hold_P_Files();
    // Pass I's messages are kept back until it is known whether the run starts again.
    if (!St.Restarted) platform::Con_Hold_Begin();
    // A binding declares and translates no function body: its first pass writes it.
    const int passes = base::Opt().Binding ? 1 : 3;
    for (int i = 0; i < passes; ++i) {
        const bool ok = Run_Pass();
        if (ok && i == 0 && !St.Restarted && !base::Opt().Binding && Find_Forced_Headers())
            return Restart_With_Headers;
        platform::Con_Hold_End(true);
        if (!ok) {
            // Only Pass I's message names the file.
            if (base::Opt().Quiet_Level < 5)
                platform::Con_Line(std::string("Error In Parsing - Pass ") + Pass_Numerals[i] +
                                   (i == 0 ? " " + name : ""));
            output::Abandon_P_File();
            return base::Exit_Failed;
        }
        Pass_Completed(Pass_Numerals[i], i == passes - 1);
    }
    // Both Pascal files take their names together, now that the run has completed: a
    // failure before leaves the older files of both names as they were.
    output::Commit_P_Files();
    St.Failure_Pending = false;
    // The routines whose bodies the user is to supply, shown as warnings are.
    const std::vector<std::string>& bodiless = pascal::Routines_Without_Body();
    if (!bodiless.empty() && base::Opt().Quiet_Level < 2) {
        std::string line = "No body for:";
        for (size_t i = 0; i < bodiless.size(); ++i)
            line += (i == 0 ? " " : ", ") + bodiless[i];
        platform::Con_Line(line);
    }
    // Both files are written; errors in the source still make the run's end not a success.
    const int32_t errors = base::Error_Count();
    if (errors == 0) return base::Exit_Ok;
    if (base::Opt().Quiet_Level < 4)
        platform::Con_Line("Translation completed with " + std::to_string(errors) +
                           (errors == 1 ? " error" : " errors"));
    return base::Exit_Errors;
}

base::Source_Place Reader_Place() {
    return frontend::Place();
}
// A run that ends early leaves its Pascal file unfinished, so it is not kept.
void Close_Pascal_File() {
    output::Abandon_P_File();
}
} // namespace

void Install_Hooks() {
    base::Hooks h;
    h.Close_Output = Close_Pascal_File;
    h.Place = Reader_Place;
    base::Install_Hooks(h);
}

void Init_Driver() {
    St = Driver_State{};
}

uint8_t Current_File_No() {
    return St.File_No;
}

void Progress_Turn() {
    if (base::Opt().Quiet_Level != 0) return;
    static const char Marks[4] = {'-', '\\', '|', '/'};
    platform::Con_Write_Raw(std::string{Marks[St.Turn_Index], '\b'});
    St.Turn_Index = (St.Turn_Index + 1) % 4;
}

void Progress_Star() {
    if (base::Opt().Quiet_Level == 0) platform::Con_Write("*");
}

namespace {
platform::Fault Caught_Fault(int number) {
    platform::Record_Fault(number, platform::Code_Position(__builtin_return_address(0)));
    return platform::Last_Fault();
}
} // namespace

int Zarv_Main(const std::vector<std::string>& params, const std::string& argv0) {
    Init_Driver();
    St.Argv0 = argv0;
    Start_Subsystems();
    platform::Install_Fault_Traps();
    int code = base::Exit_Ok;
    platform::Fault fault;
    // The one non-local jump: a fault signal (a bad address, a stack overflow) cannot
    // become an exception, so its handler jumps back here and the exit handler still
    // reports it and cleans up; every other way out is the Run_End exception.
    if (sigsetjmp(platform::Fault_Jump(), 1) == 0) {
        platform::Arm_Fault_Jump();
        try {
            code = Translate(params);
            if (code == Restart_With_Headers) {
                platform::Con_Hold_End(false);
                Release_Run_Files();
                St.File_No = 1;
                St.Turn_Index = 0;
                St.Restarted = true;
                Start_Subsystems();
                code = Translate(params);
            }
        } catch (const base::Run_End& e) {
            code = e.Code;
        } catch (const std::bad_alloc&) {
            fault = Caught_Fault(platform::Fault_Heap);
            code = fault.Number;
        } catch (const std::out_of_range&) {
            fault = Caught_Fault(platform::Fault_Range);
            code = fault.Number;
        } catch (...) {
            // Any other failure inside the translator still gets the exit handler.
            fault = Caught_Fault(platform::Fault_General);
            code = fault.Number;
        }
    } else {
        fault = platform::Last_Fault();
        code = fault.Number;
    }
    platform::Remove_Fault_Traps();
    Exit_Handler(fault);
    return code;
}

} // namespace driver

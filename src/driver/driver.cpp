#include "driver/driver.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/run_end.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "parser/parse.h"
#include "pascal/skeleton.h"
#include "pascal/writer.h"
#include "platform/console.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "semantic/init_make.h"
#include "semantic/model_hooks.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace driver {
namespace {

struct Driver_State {
    bool Translation_Ok = true;
    uint8_t File_No = 1;
    int Turn_Index = 0;
    bool Store_Started = false;
    bool Work_File_Made = false;
};
Driver_State St;

// Step 1 of start-up: every subsystem clears its own state, in this order.
void Start_Subsystems() {
    platform::Init_Console();
    platform::Init_Memory();
    storage::Init_Memman();
    Set_Defaults();
    storage::STR_INIT();
    storage::HASH_INIT();
    storage::Init_Expr_Nodes();
    pascal::Init_Writer();
    frontend::Init_Reader();
    // constants scanner
    semantic::Init_Xref();
    semantic::Install_Model_Hooks({Current_File_No, Progress_Turn, nullptr});
    pascal::Init_Skeleton();
    frontend::Init_Lexer();
    parser::Init_Parser();
}

// The exit handler: runs once on every way out of the program.
void Exit_Handler(const platform::Fault& fault) {
    if (fault.Number != 0) {
        platform::Con_Line();
        platform::Con_Line(Fault_Report(fault));
    }
    if (!St.Translation_Ok) platform::Con_Line("Translation failed.");
    storage::Stop_Memman(false); // the page file is closed and deleted
    if (St.Work_File_Made) pascal::Remove_Work_File();
    St.Work_File_Made = false;
    platform::Con_Flush();
}

void Pass_Completed(const char* roman, bool last) {
    const Options& o = Opt();
    if (o.Quiet_Level >= 5) return;
    if (o.Quiet_Level == 0) platform::Con_Line();
    platform::Con_Line(std::string("Completed Pass ") + roman);
    if (!last && o.Quiet_Level < 3) platform::Con_Line();
}

// One pass over the main file; false when its parse failed.
bool Run_Pass() {
    St.File_No = 1;
    if (!frontend::Open_Source(Opt().Main_File_Name)) return false;
    bool ok = parser::Parse();
    if (ok) frontend::Close_Source();
    return ok;
}

int Translate(const std::vector<std::string>& params) {
    Print_Version();
    Read_Options(params);
    const std::string& name = Opt().Main_File_Name;
    {
        platform::Text_Reader check;
        if (!check.Open(name)) {
            platform::Con_Line("Error Opening File " + name);
            return Exit_Usage_Or_Store;
        }
    }
    if (Opt().Quiet_Level < 5) {
        platform::Con_Line();
        platform::Con_Line("Translating " + name);
        St.Translation_Ok = false;
    }
    St.Store_Started =
        storage::Start_Memman(Opt().Page_File_Name, Opt().Max_Nodes, Opt().Heap_Words);
    // PreInit: reserved words, dialect keywords, predefined and command-line macros.
    frontend::PreInit();
    // Init_Make: the semantic model and its well-known types.
    semantic::Init_Make();
    St.Work_File_Made = pascal::Create_Work_File();

    const bool quiet5 = Opt().Quiet_Level >= 5;
    // Pass I (the program name is entered as a reserved word once the identifiers exist).
    if (!Run_Pass()) {
        if (!quiet5) platform::Con_Line("Error In Parsing - Pass I " + name);
        pascal::Close_P_File();
        return Exit_Failed;
    }
    Pass_Completed("I", false);
    if (!Run_Pass()) {
        if (!quiet5) platform::Con_Line("Error In Parsing - Pass II");
        pascal::Close_P_File();
        return Exit_Failed;
    }
    Pass_Completed("II", false);
    if (!Run_Pass()) {
        if (!quiet5) platform::Con_Line("Error In Parsing - Pass III");
        pascal::Close_P_File();
        return Exit_Failed;
    }
    Pass_Completed("III", true);
    if (!quiet5) St.Translation_Ok = true;
    pascal::Close_P_File();
    return Exit_Ok;
}

} // namespace

std::string Fault_Report(const platform::Fault& fault) {
    std::string text;
    switch (fault.Number) {
    case platform::Fault_Range: text = "Value out of range"; break;
    case platform::Fault_Stack: text = "Stack overflow - use /H to reduce memory used -"; break;
    case platform::Fault_Heap: text = "Heap overflow - use /H to reduce memory used -"; break;
    case platform::Fault_Heap_Corrupt:
        text = "Heap corrupted - use /H to reduce memory used -";
        break;
    default: text = "Runtime error " + std::to_string(fault.Number); break;
    }
    char loc[16];
    std::snprintf(loc, sizeof loc, "%04x:%04x", (fault.Location >> 16) & 0xFFFFu,
                  fault.Location & 0xFFFFu);
    return text + " at " + loc;
}

void Init_Driver() {
    St = Driver_State{};
}

bool Translation_Ok() {
    return St.Translation_Ok;
}
uint8_t Current_File_No() {
    return St.File_No;
}

void Progress_Turn() {
    if (Opt().Quiet_Level != 0) return;
    static const char Marks[4] = {'-', '\\', '|', '/'};
    platform::Con_Write(std::string{Marks[St.Turn_Index], '\b'});
    St.Turn_Index = (St.Turn_Index + 1) % 4;
}

void Progress_Star() {
    if (Opt().Quiet_Level == 0) platform::Con_Write("*");
}

namespace {
platform::Fault Caught_Fault(int number) {
    platform::Record_Fault(number, platform::Code_Position(__builtin_return_address(0)));
    return platform::Last_Fault();
}
} // namespace

int Zarv_Main(const std::vector<std::string>& params) {
    Init_Driver();
    Start_Subsystems();
    platform::Install_Fault_Traps();
    int code = Exit_Ok;
    platform::Fault fault;
    if (sigsetjmp(platform::Fault_Jump(), 1) == 0) {
        platform::Arm_Fault_Jump();
        try {
            code = Translate(params);
        } catch (const Run_End& e) {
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
    } else if (const int sig = platform::Interrupt_Signal()) {
        code = 128 + sig; // stopped from outside, as the shell counts it
    } else {
        fault = platform::Last_Fault();
        code = fault.Number;
    }
    platform::Remove_Fault_Traps();
    Exit_Handler(fault);
    return code;
}

} // namespace driver

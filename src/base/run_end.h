// Every early end of the run (Abort_Run, Out_Of_Nodes, fatal node-store reports,
// usage exits) throws Run_End; main catches it and runs the exit handler once.
#pragma once

namespace base {

// Exit codes of the translator.
constexpr int Exit_Ok = 0;
constexpr int Exit_Usage_Or_Store = 1; // no file name, unreadable main file, node-store errors
constexpr int Exit_Failed = 2;         // a translation that failed

struct Run_End {
    int Code;
};

[[noreturn]] inline void End_Run(int code) {
    throw Run_End{code};
}

} // namespace base

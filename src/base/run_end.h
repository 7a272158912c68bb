// Every early end of the run (Abort_Run, Out_Of_Nodes, fatal node-store reports,
// usage exits) throws Run_End; main catches it and runs the exit handler once.
#pragma once

#include "platform/faults.h"

namespace base {

// Exit codes of the translator.
constexpr int Exit_Ok = 0;
constexpr int Exit_Usage_Or_Store = 1; // no file name, unreadable main file, node-store errors
constexpr int Exit_Failed = 2;         // a translation that failed
constexpr int Exit_Errors = 3;         // a translation that completed with errors reported

struct Run_End {
    int Code;
};

[[noreturn]] inline void End_Run(int code) {
    throw Run_End{code};
}

// The exit code of a run stopped by a signal, as the shell counts it.
constexpr int Exit_Signal_Base = 128;

// Called where stopping is safe (each source line, each parse step, steps of macro
// expansion and of the per-record loops, each Pascal line, a console answer): ends
// the run when a request to stop has come in.
inline void Check_Interrupt() {
    if (const int sig = platform::Interrupt_Signal()) End_Run(Exit_Signal_Base + sig);
}

} // namespace base

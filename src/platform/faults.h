// Trapping of run-time faults so the exit handler can report them the way the
// Turbo Pascal run-time did: a fault number and a 32-bit code position.
#pragma once
#include <csetjmp>
#include <cstdint>

namespace platform {

struct Fault {
    int Number = 0;        // 0: no fault
    uint32_t Location = 0; // code position, reported as segment:offset
};

// Fault numbers of the run-time.
constexpr int Fault_Division_By_Zero = 200;
constexpr int Fault_Range = 201;
constexpr int Fault_Stack = 202;
constexpr int Fault_Heap = 203;
constexpr int Fault_Heap_Corrupt = 204;
constexpr int Fault_General = 216;

// Installs signal handlers on an alternate stack. When a trapped signal arrives the
// handler records the fault and jumps back to the buffer armed by Arm_Fault_Jump.
void Install_Fault_Traps();
void Remove_Fault_Traps();
// A host that handles the fault signals itself (a sanitizer, a fuzzing engine) keeps
// them: the traps then take only the requests to stop. Set between runs.
void Leave_Fault_Signals_To_Host(bool leave);
sigjmp_buf& Fault_Jump();
void Arm_Fault_Jump(); // after sigsetjmp(Fault_Jump(), 1) returned 0
Fault Last_Fault();
// Ctrl-C, SIGTERM and SIGHUP only record the request; the translator checks it at
// safe points and ends the run the normal way, so the exit handler still runs. The
// signal that asked, 0 when none. From the first installation on, a broken console
// pipe (SIGPIPE) is ignored.
int Interrupt_Signal();
void Record_Fault(int number, uint32_t location);
// A code position of the caller, for faults raised by the program itself.
uint32_t Code_Position(const void* return_address);

} // namespace platform

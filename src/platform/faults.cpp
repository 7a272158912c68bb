#include "platform/faults.h"

#include <signal.h>
#include <sys/resource.h>
#include <ucontext.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
struct Fault_State {
    Fault Last;
    bool Armed = false;
    bool Installed = false;
    sigjmp_buf Jump;
    char* Alt_Stack = nullptr;
    void* Stack_Top = nullptr;
    volatile sig_atomic_t Interrupt = 0;
    struct sigaction Old_Stop[3];
    bool Host_Faults = false; // the fault signals stay with the host
    struct sigaction Old_Fault[4];
};
Fault_State St;

const int Stop_Signals[3] = {SIGINT, SIGTERM, SIGHUP};
const int Fault_Signals[4] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// A request to stop only sets the flag; every loop that can run long (the reader, the
// parser, macro expansion, the per-record loops, the writer) looks at it and ends the
// run through the normal way out. A second request before that ends the
// program at once.
extern "C" void Interrupt_Handler(int sig) {
    if (St.Interrupt == 0) {
        St.Interrupt = sig;
        return;
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

extern "C" void Fault_Handler(int sig, siginfo_t* info, void* ctx) {
    uintptr_t pc = 0;
#if defined(__x86_64__)
    pc = static_cast<uintptr_t>(static_cast<ucontext_t*>(ctx)->uc_mcontext.gregs[REG_RIP]);
#else
    (void)ctx;
#endif
    int number = Fault_General;
    if (sig == SIGFPE) {
        number = Fault_Division_By_Zero;
    } else if (sig == SIGSEGV || sig == SIGBUS) {
        // A fault close below the stack of the main thread is the stack running out.
        uintptr_t addr = reinterpret_cast<uintptr_t>(info->si_addr);
        uintptr_t top = reinterpret_cast<uintptr_t>(St.Stack_Top);
        struct rlimit rl;
        uintptr_t limit = 8u << 20;
        if (getrlimit(RLIMIT_STACK, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
            limit = static_cast<uintptr_t>(rl.rlim_cur);
        if (top != 0 && addr < top && addr + limit + (1u << 20) > top) number = Fault_Stack;
    }
    St.Last.Number = number;
    St.Last.Location = Code_Position(reinterpret_cast<const void*>(pc));
    if (St.Armed) {
        St.Armed = false;
        siglongjmp(St.Jump, 1);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

} // namespace

uint32_t Code_Position(const void* return_address) {
    // Relative to a fixed routine of the program, so positions are small and stable.
    auto base = reinterpret_cast<uintptr_t>(&Code_Position);
    auto pc = reinterpret_cast<uintptr_t>(return_address);
    return static_cast<uint32_t>(pc - base);
}

void Install_Fault_Traps() {
    if (St.Installed) return;
    St.Last = Fault{};
    int here = 0;
    St.Stack_Top = &here;
    static constexpr size_t Alt_Size = 1 << 16;
    // One signal stack for the whole process, kept across runs.
    if (!St.Alt_Stack) St.Alt_Stack = static_cast<char*>(std::malloc(Alt_Size));
    stack_t ss{};
    ss.ss_sp = St.Alt_Stack;
    ss.ss_size = Alt_Size;
    sigaltstack(&ss, nullptr);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = Fault_Handler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    if (!St.Host_Faults)
        for (int i = 0; i < 4; ++i)
            sigaction(Fault_Signals[i], &sa, &St.Old_Fault[i]);
    // Requests to stop; a signal the caller ignores (nohup, a background job) stays ignored.
    St.Interrupt = 0;
    struct sigaction stop;
    std::memset(&stop, 0, sizeof stop);
    stop.sa_handler = Interrupt_Handler;
    sigemptyset(&stop.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(Stop_Signals[i], nullptr, &St.Old_Stop[i]);
        if (St.Old_Stop[i].sa_handler != SIG_IGN) sigaction(Stop_Signals[i], &stop, nullptr);
    }
    // A console pipe whose reader has gone only makes the console writes fail; the
    // translation and the exit handler go on to their end, so this stays after removal.
    signal(SIGPIPE, SIG_IGN);
    St.Installed = true;
}

void Remove_Fault_Traps() {
    if (!St.Installed) return;
    // The handlers from before the run come back (the default ones for the program).
    if (!St.Host_Faults)
        for (int i = 0; i < 4; ++i)
            sigaction(Fault_Signals[i], &St.Old_Fault[i], nullptr);
    for (int i = 0; i < 3; ++i)
        sigaction(Stop_Signals[i], &St.Old_Stop[i], nullptr);
    St.Installed = false;
    St.Armed = false;
}

void Leave_Fault_Signals_To_Host(bool leave) {
    if (!St.Installed) St.Host_Faults = leave;
}

sigjmp_buf& Fault_Jump() {
    return St.Jump;
}
void Arm_Fault_Jump() {
    St.Armed = true;
}
Fault Last_Fault() {
    return St.Last;
}
int Interrupt_Signal() {
    return St.Interrupt;
}
void Record_Fault(int number, uint32_t location) {
    St.Last.Number = number;
    St.Last.Location = location;
}

} // namespace platform

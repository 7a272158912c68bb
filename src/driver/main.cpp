#include <csignal>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "platform/faults.h"

int main(int argc, char** argv) {
    std::vector<std::string> params(argv + 1, argv + argc);
    int code = driver::Zarv_Main(params, argc > 0 ? argv[0] : "");
    // After the exit handler has cleaned up, a run stopped by a signal ends by it too.
    if (int sig = platform::Interrupt_Signal()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return code;
}

// Fuzz entry: one whole run of the translator (the same entry as the program's main)
// on a C file made from the input, in a scratch folder of its own. The first four
// bytes choose the switches; the rest is the C source.
//
// Each input runs twice in the same process; the two runs must agree in exit code,
// console text and every file written. State that survives a run shows up as a
// difference. The build without AddressSanitizer, made for throughput, runs each
// input once. A run that ends in any other run-time fault than the heap overflow
// (a range fault, a failed write) is a finding too, whatever the report says.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_end.h"
#include "driver/driver.h"
#include "platform/console.h"
#include "platform/faults.h"

namespace {

namespace fs = std::filesystem;

const char* const Source_Name = "fz.c";

struct Fuzz_State {
    bool Ready = false;
    fs::path Folder; // the scratch folder, the current directory of every run
};
Fuzz_State Fz;

void Remove_Folder() {
    if (Fz.Folder.empty()) return;
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(ec), ec);
    fs::remove_all(Fz.Folder, ec);
}

// Once per process: the scratch folder, a console that never waits, a fixed clock and
// an environment that does not depend on the caller's.
void Set_Up() {
    if (Fz.Ready) return;
    Fz.Ready = true;
    std::error_code ec;
    std::string tmpl = (fs::temp_directory_path(ec) / "zarv_fuzz.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("zarv fuzz: mkdtemp");
        std::abort();
    }
    Fz.Folder = tmpl;
    fs::current_path(Fz.Folder);
    std::atexit(Remove_Folder);
    // The node store's error prompt and any include of the standard input read an
    // empty stream.
    if (!std::freopen("/dev/null", "r", stdin)) std::abort();
    setenv("SOURCE_DATE_EPOCH", "0", 1);
    unsetenv("include");
    unsetenv("path");
    // A sanitizer or the fuzzing engine reports the fault with its stack; the
    // translator's own traps would turn it into an orderly end.
    platform::Leave_Fault_Signals_To_Host(true);
}

// The switches chosen by the first four bytes.
std::vector<std::string> Switches(const uint8_t* h) {
    static const char* const Vendors[] = {"mix",     "power",   "knowsoft", "prospero",
                                          "micro",   "turbo",   "borland",  "zortech",
                                          "zorl",    "lattice", "unix",     "ansi",
                                          "zz"}; // the last one matches nothing
    std::vector<std::string> sw;
    for (int i = 0; i < (h[0] & 7); ++i)
        sw.push_back("/q");
    const char* const Flags0[] = {"/7", "/j", "/l", "/s", "/t"};
    for (int b = 0; b < 5; ++b)
        if (h[0] & (8 << b)) sw.push_back(Flags0[b]);
    const char* const Flags1[] = {"/a", "/c", "/f", "/o", "/p", "/r", "/n", "/_"};
    for (int b = 0; b < 8; ++b)
        if (h[1] & (1 << b)) sw.push_back(Flags1[b]);
    if ((h[2] & 15) < 13) sw.push_back(std::string("/v") + Vendors[h[2] & 15]);
    if (h[2] & 16) sw.push_back("/k8");
    if (h[2] & 32) sw.push_back("/dDEBUG");
    if (h[2] & 64) sw.push_back("/dN=10");
    if (h[2] & 128) sw.push_back("/dA_NAME_LONGER_THAN_16=A_VALUE_LONGER_THAN_16");
    const char* const Nodes[] = {nullptr, "/m200", "/m1000", "/m30000"};
    const char* const Heap[] = {nullptr, "/h1500", "/h8000", "/h100000"};
    if (Nodes[h[3] & 3]) sw.push_back(Nodes[h[3] & 3]);
    if (Heap[(h[3] >> 2) & 3]) sw.push_back(Heap[(h[3] >> 2) & 3]);
    if (h[3] & 32) sw.push_back("/i.");
    if (h[3] & 128) sw.push_back("/dX=");
    // Written together in one parameter ("/q/a/c") instead of one parameter each.
    if (h[3] & 16) {
        std::string joined;
        for (const std::string& s : sw)
            joined += s;
        sw.clear();
        if (!joined.empty()) sw.push_back(joined);
    }
    // A first file name that the second one replaces.
    if (h[3] & 64) sw.insert(sw.begin(), "other");
    sw.push_back(Source_Name);
    return sw;
}

struct Run_Result {
    int Code = 0;
    std::string Console;
    std::map<std::string, std::string> Files; // every file in the folder after the run
};

std::string Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Clear_Folder() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Fz.Folder, ec))
        fs::remove_all(e.path(), ec);
}

Run_Result Run_Once(const std::vector<std::string>& params, const uint8_t* src, size_t n) {
    Clear_Folder();
    {
        std::ofstream out(Source_Name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(src), static_cast<std::streamsize>(n));
    }
    Run_Result r;
    platform::Con_Set_Input("");
    platform::Con_Capture_Begin();
    r.Code = driver::Zarv_Main(params, "");
    r.Console = platform::Con_Capture_End();
    platform::Con_Reset_Hooks();
    if (int sig = platform::Interrupt_Signal()) {
        // Ctrl-C or a stop request from the engine: hand it back to the engine.
        std::raise(sig);
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Fz.Folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name == Source_Name) continue;
        r.Files[name] = e.is_regular_file() ? Read_File(e.path()) : "(not a file)";
    }
    return r;
}

// The exit codes of a run that ended the way the translator means to: translated,
// refused at start-up or by the node store, failed translation, translated with
// errors reported, and the heap overflow of the expression nodes, whose heap is as
// small as the DOS one was.
bool Orderly_End(int code) {
    return code == base::Exit_Ok || code == base::Exit_Usage_Or_Store ||
           code == base::Exit_Failed || code == base::Exit_Errors || code == platform::Fault_Heap;
}

std::string Params_Text(const std::vector<std::string>& params) {
    std::string t;
    for (const std::string& p : params)
        t += " " + p;
    return t;
}

[[noreturn]] void Finding(const std::string& what, const std::vector<std::string>& params,
                          const Run_Result& r) {
    std::fprintf(stderr, "\n== zarv fuzz finding: %s\n== switches:%s\n== exit code %d\n",
                 what.c_str(), Params_Text(params).c_str(), r.Code);
    const size_t shown = r.Console.size() < 4000 ? r.Console.size() : 4000;
    std::fprintf(stderr, "== console (first %zu of %zu bytes):\n%.*s\n", shown, r.Console.size(),
                 static_cast<int>(shown), r.Console.data());
    std::abort();
}

std::string First_Difference(const Run_Result& a, const Run_Result& b) {
    if (a.Code != b.Code)
        return "exit code " + std::to_string(a.Code) + " then " + std::to_string(b.Code);
    if (a.Console != b.Console) {
        size_t i = 0;
        while (i < a.Console.size() && i < b.Console.size() && a.Console[i] == b.Console[i])
            ++i;
        return "console text from byte " + std::to_string(i) + ": \"" +
               a.Console.substr(i, 80) + "\" then \"" + b.Console.substr(i, 80) + "\"";
    }
    for (const auto& [name, text] : a.Files) {
        auto it = b.Files.find(name);
        if (it == b.Files.end()) return "file " + name + " missing in the second run";
        if (it->second != text) return "file " + name + " differs in the second run";
    }
    for (const auto& [name, text] : b.Files)
        if (!a.Files.count(name)) return "file " + name + " only in the second run";
    return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Up();
    uint8_t head[4] = {0, 0, 0, 0};
    const size_t h = size < 4 ? size : 4;
    std::memcpy(head, data, h);
    const std::vector<std::string> params = Switches(head);
    const uint8_t* src = data + h;
    const size_t n = size - h;

    // Both runs start from the same call site, so that the return addresses a stack
    // backtrace lists are the same.
#ifdef ZARV_FUZZ_ONE_RUN
    const int runs = 1;
#else
    const int runs = std::getenv("ZARV_FUZZ_ONCE") ? 1 : 2;
#endif
    Run_Result first;
    for (int i = 0; i < runs; ++i) {
        Run_Result r = Run_Once(params, src, n);
        if (i == 0) {
            if (!Orderly_End(r.Code))
                Finding("the run ended with exit code " + std::to_string(r.Code), params, r);
            first = std::move(r);
            continue;
        }
        const std::string diff = First_Difference(first, r);
        if (!diff.empty()) Finding("a second run differs: " + diff, params, r);
    }
    Clear_Folder();
    return 0;
}

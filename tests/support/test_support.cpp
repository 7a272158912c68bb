#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/diagnostics.h"
#include "base/options.h"
#include "driver/driver.h"
#include "base/pass.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"

namespace fs = std::filesystem;

namespace zarv_test {

Temp_Dir::Temp_Dir() {
    Old = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "zarv_test_XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable copy with its own terminator.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* d = ::mkdtemp(buf.data());
    Dir = d ? d : tmpl;
    fs::current_path(Dir);
}

Temp_Dir::~Temp_Dir() {
    // The error_code overloads keep the destructor from throwing; the directory is left before it
    // is removed.
    std::error_code ec;
    fs::current_path(Old, ec);
    fs::remove_all(Dir, ec);
}

Env_Setting::Env_Setting(const std::string& name, const std::string& value) : Name(name) {
    if (const char* old = std::getenv(name.c_str())) {
        Had = true;
        Old = old;
    }
    ::setenv(name.c_str(), value.c_str(), 1);
}

Env_Setting::~Env_Setting() {
    if (Had)
        ::setenv(Name.c_str(), Old.c_str(), 1);
    else
        ::unsetenv(Name.c_str());
}

void Temp_Dir::Write(const std::string& name, const std::string& text) const {
    fs::path p = fs::path(Dir) / name;
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << text;
}

std::string Temp_Dir::Read(const std::string& name) const {
    std::ifstream f(fs::path(Dir) / name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool Temp_Dir::Exists(const std::string& name) const {
    return fs::exists(fs::path(Dir) / name);
}

std::vector<std::string> Temp_Dir::Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir))
        names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

Run_Result Run_In_Process(const std::vector<std::string>& params, const std::string& input) {
    Run_Result r;
    platform::Con_Capture_Begin();
    platform::Con_Set_Input(input);
    r.Code = driver::Zarv_Main(params);
    r.Out = platform::Con_Capture_End();
    return r;
}

namespace {
// Makes one shell word: a quote closes the string, adds an escaped quote and reopens it, so a'b
// becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}
} // namespace

Run_Result Run_Program(const std::vector<std::string>& params, const std::string& env) {
    // env stays unquoted, so that the shell reads NAME=value as an assignment for this command.
    std::string cmd = env + (env.empty() ? "" : " ") + Quote(ZARV_BINARY);
    for (const auto& p : params) {
        cmd += ' ';
        cmd += Quote(p);
    }
    cmd += " </dev/null 2>&1";
    Run_Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.Out.append(buf, n);
    int st = ::pclose(p);
    // A status that is not a normal exit, such as death by a signal, becomes -1.
    r.Code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Source_Dir() {
    return ZARV_SOURCE_DIR;
}

void Next_Pass() {
    frontend::Reset_Preprocessor();
    base::Next_Pass();
}

std::string Take_Console() {
    std::string s = platform::Con_Capture_End();
    platform::Con_Capture_Begin();
    return s;
}

void Front_End_Test::SetUp() {
    driver::Install_Hooks();
    base::Set_Defaults();
    base::Init_Diagnostics(); // no repetition counts of an earlier test
    base::Edit_Opt().Quiet_Level = 1;
    platform::Init_Memory();
    output::Init_Writer();
    pascal::Init_Skeleton();
    frontend::Init_Reader();
    storage::Init_Expr_Nodes();
    // No records of an earlier test's store: the typedef-name test of the token
    // adapter looks names up in the model.
    semantic::Init_Variables();
    platform::Con_Capture_Begin();
}

// Runs before the member Dir is destroyed, so the temporary directory is still current here.
void Front_End_Test::TearDown() {
    platform::Con_Capture_End();
    frontend::Init_Reader();
    output::Init_Writer();
}

} // namespace zarv_test

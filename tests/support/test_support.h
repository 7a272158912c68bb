// Helpers shared by the unit tests: temporary working directories and running the
// translator, either in this process (console captured) or as the built program.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "storage/handles.h"

namespace storage {
// Failed expectations and test messages show a handle by its index.
template <class Kind, class Rep, Rep Nil_Rep>
std::ostream& operator<<(std::ostream& os, Handle<Kind, Rep, Nil_Rep> h) {
    return os << +h.Index();
}
} // namespace storage

namespace zarv_test {

// Makes a fresh directory, changes into it, and on destruction changes back and
// removes it with everything inside.
class Temp_Dir {
  public:
    Temp_Dir();
    ~Temp_Dir();
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;
    const std::string& Path() const { return Dir; }
    void Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    std::vector<std::string> Files() const; // sorted names in the directory

  private:
    std::string Dir, Old;
};

// Sets an environment variable for its lifetime; at the end the old value, or its
// absence, comes back.
class Env_Setting {
  public:
    Env_Setting(const std::string& name, const std::string& value);
    ~Env_Setting();
    Env_Setting(const Env_Setting&) = delete;
    Env_Setting& operator=(const Env_Setting&) = delete;

  private:
    std::string Name, Old;
    bool Had = false;
};

struct Run_Result {
    int Code = 0;
    std::string Out;
};

// Runs driver::Zarv_Main with the console captured; Input feeds the console prompt.
Run_Result Run_In_Process(const std::vector<std::string>& params, const std::string& input = "");
// Runs the built zarv program in the current directory; stdin is empty.
Run_Result Run_Program(const std::vector<std::string>& params, const std::string& env = "");

std::string Source_Dir();

// On to the next pass as the end of a pass leaves the front end (macros undefined,
// the preprocessor restarted), without writing any Pascal file.
void Next_Pass();

// The console text captured so far; capturing goes on.
std::string Take_Console();

// Default options at quiet level 1 (no progress dots), a fresh budget, writer,
// reader and expression nodes, in a temporary directory with the console captured.
struct Front_End_Test : ::testing::Test {
    Temp_Dir Dir;
    void SetUp() override;
    void TearDown() override;
    std::string Console() { return Take_Console(); } // console output since the last call
};

} // namespace zarv_test

// Translation driver: start-up, the three passes, the exit handler, progress marks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/faults.h"

namespace driver {

// Runs the translator with the parameters (without the program name) and returns
// the exit code. Every way out passes through the exit handler exactly once. argv0,
// the program name as started, helps find the bundled headers where the system
// cannot tell the program's own file.
int Zarv_Main(const std::vector<std::string>& params, const std::string& argv0 = "");

void Init_Driver();

// Installs the hooks through which the lower layers reach the reader and the
// Pascal output: start-up, and tests that drive those layers directly.
void Install_Hooks();

void Progress_Turn();
void Progress_Star();

uint8_t Current_File_No();

} // namespace driver

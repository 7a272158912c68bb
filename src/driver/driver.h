// Translation driver: start-up, the three passes, the exit handler, progress marks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// Runs the translator with the parameters (without the program name) and returns
// the exit code. Every way out passes through the exit handler exactly once.
int Zarv_Main(const std::vector<std::string>& params);

void Progress_Turn();
void Progress_Star();

bool Translation_Ok();
uint8_t Current_File_No();

} // namespace driver

#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> params(argv + 1, argv + argc);
    return driver::Zarv_Main(params);
}

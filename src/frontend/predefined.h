// Predefined macros: __LINE__, __FILE__, __DATE__, __TIME__, __STDC__, the /t
// definitions va_arg and offsetof, and the macros of the chosen compiler vendor.
// Install_Predefined_Macros (lexer.h) makes them inside Pre_Init.
#pragma once
#include <string>

#include "platform/clock.h"

namespace frontend {

// The texts of __DATE__ ("Mmm dd yyyy") and __TIME__ ("hh:mm:ss"), with their quotes.
std::string Date_Text(const platform::Date_Time& t);
std::string Time_Text(const platform::Date_Time& t);

} // namespace frontend

// A record header that reaches up into the front end.
#pragma once

#include <string>
#include "platform/files.h"
#include "frontend/lexer.h"

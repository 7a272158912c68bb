// Syntax error recovery: reports a syntax error once, then repairs the parse by
// shifting the error token and skipping to a synchronising token, inserting a
// missing token, popping states or taking a default reduction.
#pragma once
#include <bitset>
#include <cstdint>
#include <string>

namespace parser {

using Class_Set = std::bitset<144>;

// Clears the recovery state; run at the start of every parse, so that every pass
// recovers from the same errors in the same way.
void Init_Recovery();
// Run by Reduce when the state has no action for the lookahead. Afterwards either
// Err_Flag is still set (the parse goes on in a repaired state), or it is clear and
// Reduce performs Chosen_Prod, or Abort is set.
void Syntax_Error();
void Recover();
// Chooses the current state's default reduction, or pops a state; true when a
// production was chosen.
bool Pop_Or_Reduce();
// Run by Reduce during a recovery before it reduces by p: when the state p leads to
// cannot take the lookahead either and the current state shifts the error token,
// the error token is shifted instead (a struct's member list, which reduces on any
// token, then resumes at its next member). True when it was.
bool Error_Shift_Instead(int16_t p);
// Reads tokens until the lookahead's class is in sync, discarding at least one
// unless the previous synchronisation already discarded some.
void Skip(const Class_Set& sync);
// Adds the classes 0 to 85 that the state can shift to the expected set.
void Add_Shiftable(int16_t state);
// A blank and the class text for each class of the expected set.
std::string Expected_Text();
// The recovery is complete: run by the actions of the error productions.
void Error_Ok();
// The token adapter read a token: no insertion is pending any more.
void Token_Was_Read();
// The parser shifted a token that was read.
void Token_Was_Shifted();

} // namespace parser

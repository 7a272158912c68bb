// The token stream of Pass I, kept for Passes II and III.
//
// Every pass reads the same preprocessed tokens, so Pass I keeps each token the
// parser receives (class, text, subkind and the place messages show) together with
// what the front end did meanwhile that a later pass must do again: progress dots,
// files opened and closed (their "Processing" lines and memory), messages, console
// lines of directives, constant macros declared to the model, the first body token
// of each macro defined or undefined, and the comments and skipped lines that
// Pass III copies into the Pascal output. Passes II and III then take the tokens
// from the record instead of reading and preprocessing the file again.
//
// A stream that the symbol model can change (`defined` of a name that is no macro,
// answered from the model), or that state outliving a pass changes (a file that said
// #pragma once, a predefined macro pushed with /p), is not kept: the later passes
// read the file again.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/hooks.h"
#include "storage/handles.h"

namespace frontend {

// Start-up: nothing kept; Pass I records.
void Init_Replay();
// Whether Pass I keeps its stream at all (on unless turned off; start-up leaves it),
// so tests can compare the replayed passes with passes that read the file again.
void Allow_Replay(bool on);
// The later passes of the run under way replay the stream (it was kept).
bool Stream_Kept();

// The pass about to start takes its tokens from the record.
bool Replaying();
// Pass I records (before the main file is opened); Replay_Begin in a later pass
// instead repeats what opening the files did.
void Record_Begin();
void Record_Opened(); // the files of the pass start are open
void Replay_Begin();
// The pass ended (ok: its parse accepted the file); a record completed by Pass I is
// kept for the later passes.
void Stream_End(bool ok);

// While recording: Pass III output (comment copies, skipped lines) is recorded
// rather than written; true while the front end is to produce it.
bool Pass3_Copy();
enum class Copy_Op : uint8_t { Delay, Newline_Keep_Delayed, Str, Newline, Newline_If_Open };
void Copy_Text(Copy_Op op, std::string_view s = {});

// Events the reader and the preprocessor report while recording (no-ops otherwise).
void Note_Dot();
void Note_Open(const std::string& name);
void Note_Close();
void Note_Const_Macro(storage::Str_H name);
void Note_Macro_Change(storage::Str_H name);
// The stream may differ in a later pass (an answer of the symbol model, or state of
// the preprocessor that outlives the pass): it is not kept.
void Note_Pass_Dependence();
// #pragma pack set the model's struct packing.
void Note_Struct_Pack(uint8_t n);

// A console line of a directive, written and recorded.
void Con_Line_Kept(const std::string& text);

// Wrapped around the preprocessor's call of the model, so that messages the model
// gives there are not recorded as the front end's own (the call is made again).
struct Model_Call {
    Model_Call();
    ~Model_Call();
    Model_Call(const Model_Call&) = delete;
    Model_Call& operator=(const Model_Call&) = delete;
};

// Get_Token's two halves: the recorded token while replaying; the bracket of a
// scanned token while recording.
storage::Tok_H Replay_Token();
void Record_Token_Begin();
void Record_Token(storage::Tok_H cell);

// Where messages point: the reader's place, or the recorded one while replaying.
base::Source_Place Place();
// The text of the first body token of the macro named name, "0" when there is none
// (as the record says while replaying).
std::string Const_Macro_Body(storage::Str_H name);

} // namespace frontend

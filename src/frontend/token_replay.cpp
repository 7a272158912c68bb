#include "frontend/token_replay.h"

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/diagnostics.h"
#include "base/pass.h"
#include "base/run_end.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "output/writer.h"
#include "platform/console.h"
#include "semantic/binding_model.h"
#include "semantic/prep_hooks.h"
#include "storage/chunked_array.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

constexpr uint32_t No_Text = std::numeric_limits<uint32_t>::max();
// The end of the main file is delivered this many times before it is premature.
constexpr uint8_t Max_Eof = 5;
constexpr size_t No_Event = std::numeric_limits<size_t>::max();

enum class Mode : uint8_t { Off, Recording, Kept, Replaying };

// What the front end did besides handing out a token, in the order it did it.
enum class Ev : uint8_t {
    Dot,         // lines were read: their progress dots (Text: how many)
    Open,        // a file was opened (Text: its name)
    Close,       // the current file was closed
    Error,       // Report_Error (Code: category; Text: message)
    Warning,     // Report_Warning (Text: message; Text2: subject)
    Con_Line,    // a console line (Text)
    Const_Macro, // a constant macro's name declared to the model (Text: string handle)
    Macro,       // a macro defined or undefined (Text: name handle; Text2: first body token)
    Copy,        // Pass III output (Code: Copy_Op; Text)
    Copy_Run,    // Pass III output: a run of Delay calls and line ends (Text, see Run_Mark)
    Struct_Pack, // #pragma pack gave the model's struct packing (Code)
};

// A Copy_Run's text is one Delay call for each character, but for Run_Mark, which is
// followed by Run_Newline (a Newline_Keep_Delayed call), Run_Delay, a length byte
// and that many characters (one Delay call of several), or Run_Mark (the character).
constexpr char Run_Mark = '\x01';
constexpr char Run_Newline = 'n';
constexpr char Run_Delay = 'd';

// Where the reader stood: the line, its number and the file.
struct Kept_Place {
    uint32_t Line = 0; // text index
    uint32_t File = 0; // text index
    int32_t Src_Line = 0;
    bool Included = false;
};

struct Kept_Token {
    storage::Str_H Name;
    uint32_t Place = 0;
    int32_t Col = 0;
    uint8_t Class = 0;
    uint8_t Subkind = 0;
};
static_assert(sizeof(Kept_Token) == 16);

struct Kept_Event {
    uint32_t Token = 0; // the Get_Token call (1-based) it came in; 0 before the first
    uint32_t Place = 0;
    int32_t Col = 0;
    Ev Kind = Ev::Dot;
    uint8_t Code = 0;
    bool Placed = false; // Place and Col hold where the reader stood (what messages show)
    uint32_t Text = No_Text;
    uint32_t Text2 = No_Text;
};

struct Replay_State {
    Mode State = Mode::Off;
    bool Capturing = false;  // the front end is at work for the record
    bool In_Call = false;    // ... inside a Get_Token call
    bool Copying = false;    // the pass replayed is Pass III
    int32_t Model_Depth = 0; // inside a call of the model made by the preprocessor
    bool Unkept = false;     // the record cannot serve the later passes
    // Texts, one pool: lines, file names, messages.
    std::string Pool;
    std::vector<std::pair<uint32_t, uint32_t>> Texts; // offset, length
    std::vector<Kept_Place> Places;
    // In chunks of 16,384, never copied as they grow.
    storage::Chunked_Array<Kept_Token, 14> Tokens;
    storage::Chunked_Array<Kept_Event, 14> Events;
    // Recording: the Dot event later dots of the same call are counted in (no console
    // or file event came since), and the text of the Copy_Run that later output of the
    // call goes into (no other output and no other text came since; its length is
    // set when it ends); each with the Get_Token call it came in, none when ended.
    size_t Dot_Event = No_Event;
    uint32_t Dot_Call = 0;
    uint32_t Run_Text = No_Text;
    uint32_t Run_Call = 0;
    uint8_t End_Eof_Count = 0; // the main file's ends delivered when the parse stopped
    // Recording: the place last kept, as the reader had it.
    std::string Last_File;
    uint32_t Last_Version = 0;
    uint32_t Last_Place = No_Text;
    // Replaying.
    uint32_t Calls = 0;  // Get_Token calls so far in this pass
    size_t Next_Event = 0;
    uint32_t Cur_Place = 0;
    int32_t Cur_Col = 0;
    storage::Tok_H Cell;
    uint8_t Eof_Count = 0;
    // The first body token of each macro the pass has defined or undefined so far.
    std::unordered_map<storage::Str_H, uint32_t> Macro_Body;
};
Replay_State St;
bool Replay_Allowed = true; // a setting for tests, outside the state start-up clears

// The open run of Pass III output ends: its text is what the pool gained since.
void End_Run() {
    if (St.Run_Text == No_Text) return;
    auto& [off, len] = St.Texts[St.Run_Text];
    len = static_cast<uint32_t>(St.Pool.size()) - off;
    St.Run_Text = No_Text;
}

uint32_t Keep_Text(std::string_view s) {
    End_Run(); // a run's text must stay the last
    St.Texts.emplace_back(static_cast<uint32_t>(St.Pool.size()), static_cast<uint32_t>(s.size()));
    St.Pool.append(s);
    return static_cast<uint32_t>(St.Texts.size() - 1);
}

std::string_view Text_Of(uint32_t i) {
    if (i == No_Text) return {};
    const auto [off, len] = St.Texts[i];
    return std::string_view(St.Pool).substr(off, len);
}

std::string Text_String(uint32_t i) {
    return std::string(Text_Of(i));
}

bool Recording_Now() {
    return St.State == Mode::Recording && St.Capturing && St.Model_Depth == 0;
}

// The reader's place as a kept place; a new one only when it may have moved.
uint32_t Place_Now() {
    if (St.Last_Place != No_Text && Reader_St.Place_Version == St.Last_Version)
        return St.Last_Place;
    const std::string& file = Cur_File_Name();
    Kept_Place p;
    p.Line = Keep_Text(Line_Buf());
    p.File = (St.Last_Place != No_Text && file == St.Last_File) ? St.Places[St.Last_Place].File
                                                                 : Keep_Text(file);
    p.Src_Line = Src_Line();
    p.Included = Nest() > 1;
    St.Places.push_back(p);
    St.Last_File = file;
    St.Last_Version = Reader_St.Place_Version;
    St.Last_Place = static_cast<uint32_t>(St.Places.size() - 1);
    return St.Last_Place;
}

uint32_t Call_Now() {
    return static_cast<uint32_t>(St.Tokens.size()) + (St.In_Call ? 1 : 0);
}

// Only what may report a message, or counts one, needs the reader's place.
bool Needs_Place(Ev kind) {
    return kind == Ev::Open || kind == Ev::Error || kind == Ev::Warning || kind == Ev::Const_Macro;
}

void Add_Event(Ev kind, uint8_t code = 0, uint32_t text = No_Text, uint32_t text2 = No_Text) {
    Kept_Event e;
    e.Token = Call_Now();
    if (Needs_Place(kind)) {
        e.Placed = true;
        e.Place = Place_Now();
        e.Col = Col();
    }
    e.Kind = kind;
    e.Code = code;
    e.Text = text;
    e.Text2 = text2;
    // Dots and Pass III output are independent of each other: either's events may
    // take more of their own across the other's, but not across anything else.
    if (kind != Ev::Copy && kind != Ev::Copy_Run) St.Dot_Event = No_Event;
    if (kind != Ev::Dot && kind != Ev::Copy_Run) End_Run();
    St.Events.push_back(e);
    if (kind == Ev::Dot) {
        St.Dot_Event = St.Events.size() - 1;
        St.Dot_Call = e.Token;
    }
}

void Tap(bool error, base::Err category, const std::string& text, const std::string& subject) {
    if (!Recording_Now()) return;
    if (error)
        Add_Event(Ev::Error, static_cast<uint8_t>(category), Keep_Text(text));
    else
        Add_Event(Ev::Warning, 0, Keep_Text(text), subject.empty() ? No_Text : Keep_Text(subject));
}

void Do_Copy(Copy_Op op, std::string_view s) {
    switch (op) {
    case Copy_Op::Delay: output::Delay(s); break;
    case Copy_Op::Newline_Keep_Delayed: output::Newline_Keep_Delayed(); break;
    case Copy_Op::Str: output::Out_P_Str(s); break;
    case Copy_Op::Newline: output::Out_P_Newline(); break;
    case Copy_Op::Newline_If_Open:
        if (!output::Out_Line().empty()) output::Out_P_Newline();
        break;
    }
}

void Do_Run(std::string_view run) {
    for (size_t i = 0; i < run.size(); ++i) {
        if (run[i] != Run_Mark) {
            output::Delay(run[i]);
            continue;
        }
        const char what = run[++i];
        if (what == Run_Newline) {
            output::Newline_Keep_Delayed();
        } else if (what == Run_Delay) {
            const size_t n = static_cast<unsigned char>(run[++i]);
            output::Delay(run.substr(i + 1, n));
            i += n;
        } else {
            output::Delay(what);
        }
    }
}

// The run of Pass III output that output of the call under way goes into.
void Open_Run() {
    const uint32_t call = Call_Now();
    if (St.Run_Text != No_Text && St.Run_Call == call) return;
    const uint32_t text = Keep_Text({});
    Add_Event(Ev::Copy_Run, 0, text);
    St.Run_Text = text;
    St.Run_Call = call;
}

// The first token of the body of the macro named name; nil when there is none.
storage::Tok_H First_Body_Token(storage::Str_H name) {
    const uint32_t m = Name_Macro(name);
    return m != 0 ? Macro(m).Body : storage::Nil_Tok;
}

void Free_Record() {
    St.Pool = std::string();
    St.Texts = {};
    St.Places = {};
    St.Tokens = {};
    St.Events = {};
    St.Dot_Event = No_Event;
    St.Run_Text = No_Text;
    St.Macro_Body.clear();
}

// Does again what the front end did during Get_Token call `call` (0: at the start).
void Run_Events(uint32_t call) {
    while (St.Next_Event < St.Events.size() && St.Events[St.Next_Event].Token == call) {
        const Kept_Event& e = St.Events[St.Next_Event++];
        if (e.Placed) {
            St.Cur_Place = e.Place;
            St.Cur_Col = e.Col;
        }
        switch (e.Kind) {
        case Ev::Dot:
            for (uint32_t i = 0; i < e.Text; ++i) Show_Progress_Dot();
            break;
        case Ev::Open: Replay_Open(Text_String(e.Text)); break;
        case Ev::Close: Close_Source(); break;
        case Ev::Error: base::Report_Error(static_cast<base::Err>(e.Code), Text_String(e.Text)); break;
        case Ev::Warning: base::Report_Warning(Text_String(e.Text), Text_String(e.Text2)); break;
        case Ev::Con_Line: platform::Con_Line(Text_Of(e.Text)); break;
        case Ev::Const_Macro: semantic::Declare_Const_Macro_Name(storage::Str_H(e.Text)); break;
        case Ev::Macro: St.Macro_Body[storage::Str_H(e.Text)] = e.Text2; break;
        case Ev::Copy:
            if (St.Copying) Do_Copy(static_cast<Copy_Op>(e.Code), Text_Of(e.Text));
            break;
        case Ev::Struct_Pack: semantic::Set_Struct_Pack(e.Code); break;
        case Ev::Copy_Run:
            if (St.Copying) Do_Run(Text_Of(e.Text));
            break;
        }
    }
}

} // namespace

void Init_Replay() {
    Free_Record();
    St = Replay_State{};
    base::Set_Report_Tap(Tap);
}

void Allow_Replay(bool on) {
    Replay_Allowed = on;
}

bool Stream_Kept() {
    return St.State == Mode::Kept || St.State == Mode::Replaying;
}

bool Replaying() {
    return St.State == Mode::Replaying;
}

void Record_Begin() {
    if (St.State == Mode::Kept) {
        St.State = Mode::Replaying;
        return;
    }
    if (!base::In_Pass(base::Pass::I) || !Replay_Allowed) return;
    Free_Record();
    St.State = Mode::Recording;
    St.Capturing = true;
    St.Unkept = false;
    St.Last_Place = No_Text;
}

void Record_Opened() {
    St.Capturing = false;
}

void Replay_Begin() {
    St.Calls = 0;
    St.Next_Event = 0;
    St.Eof_Count = St.End_Eof_Count;
    St.Macro_Body.clear();
    St.Copying = base::In_Pass(base::Pass::III);
    if (!St.Cell) storage::New_Tok(St.Cell);
    Run_Events(0);
}

void Stream_End(bool ok) {
    St.Capturing = false;
    End_Run();
    if (St.State == Mode::Recording) {
        St.End_Eof_Count = Reader_St.Eof_Count;
        if (ok && !St.Unkept) {
            St.State = Mode::Kept;
            St.Pool.shrink_to_fit();
        } else {
            St.State = Mode::Off;
            Free_Record();
        }
    } else if (St.State == Mode::Replaying) {
        St.State = Mode::Kept;
    }
}

bool Pass3_Copy() {
    return base::In_Pass(base::Pass::III) || St.State == Mode::Recording;
}

void Copy_Text(Copy_Op op, std::string_view s) {
    if (St.State == Mode::Recording) {
        // Comment text comes one character at a time, with line ends between: one
        // event holds a run of them.
        if (op == Copy_Op::Delay && s.size() == 1) {
            Open_Run();
            if (s[0] == Run_Mark) St.Pool += Run_Mark;
            St.Pool += s[0];
        } else if (op == Copy_Op::Newline_Keep_Delayed) {
            Open_Run();
            St.Pool += Run_Mark;
            St.Pool += Run_Newline;
        } else if (op == Copy_Op::Delay && s.size() <= 255) {
            Open_Run();
            St.Pool += Run_Mark;
            St.Pool += Run_Delay;
            St.Pool += static_cast<char>(s.size());
            St.Pool += s;
        } else {
            Add_Event(Ev::Copy, static_cast<uint8_t>(op), s.empty() ? No_Text : Keep_Text(s));
        }
        return;
    }
    Do_Copy(op, s);
}

void Note_Dot() {
    if (!Recording_Now()) return;
    if (St.Dot_Event != No_Event && St.Dot_Call == Call_Now())
        ++St.Events[St.Dot_Event].Text;
    else
        Add_Event(Ev::Dot, 0, 1);
}

void Note_Open(const std::string& name) {
    if (Recording_Now()) Add_Event(Ev::Open, 0, Keep_Text(name));
}

void Note_Close() {
    if (Recording_Now()) Add_Event(Ev::Close);
}

void Con_Line_Kept(const std::string& text) {
    platform::Con_Line(text);
    if (Recording_Now()) Add_Event(Ev::Con_Line, 0, Keep_Text(text));
}

void Note_Const_Macro(storage::Str_H name) {
    if (Recording_Now()) Add_Event(Ev::Const_Macro, 0, name.Index());
}

void Note_Macro_Change(storage::Str_H name) {
    if (!Recording_Now()) return;
    const storage::Tok_H body = First_Body_Token(name);
    const uint32_t text = body ? Keep_Text(Tok_Text(body)) : No_Text;
    Add_Event(Ev::Macro, 0, name.Index(), text);
}

void Note_Struct_Pack(uint8_t n) {
    if (Recording_Now()) Add_Event(Ev::Struct_Pack, n);
}

void Note_Pass_Dependence() {
    if (St.State == Mode::Recording) St.Unkept = true;
}

Model_Call::Model_Call() {
    ++St.Model_Depth;
}
Model_Call::~Model_Call() {
    --St.Model_Depth;
}

storage::Tok_H Replay_Token() {
    ++St.Calls;
    if (St.Next_Event < St.Events.size() && St.Events[St.Next_Event].Token == St.Calls)
        Run_Events(St.Calls);
    storage::Tok_Cell& c = storage::Tok(St.Cell);
    if (St.Calls <= St.Tokens.size()) {
        const Kept_Token& t = St.Tokens[St.Calls - 1];
        c.Name = t.Name;
        c.Class = t.Class;
        c.Subkind = t.Subkind;
        St.Cur_Place = t.Place;
        St.Cur_Col = t.Col;
    } else {
        // Past the tokens Pass I read: the end of the main file again, as the
        // reader delivers it.
        if (++St.Eof_Count > Max_Eof) {
            base::Report_Error(base::Err::G, "Premature end of file");
            base::Abort_Run();
        }
        c.Name = storage::Nil_Str;
        c.Class = Cls_Eof;
        c.Subkind = Sub_None;
    }
    c.White = false;
    c.Ready = true;
    return St.Cell;
}

void Record_Token_Begin() {
    if (St.State != Mode::Recording) return;
    St.Capturing = true;
    St.In_Call = true;
}

void Record_Token(storage::Tok_H cell) {
    if (St.State != Mode::Recording) return;
    const storage::Tok_Cell& c = storage::Tok(cell);
    Kept_Token t;
    t.Name = c.Name;
    t.Class = c.Class;
    t.Subkind = c.Subkind;
    t.Place = Place_Now();
    t.Col = Col();
    St.Tokens.push_back(t);
    St.Capturing = false;
    St.In_Call = false;
}

base::Source_Place Place() {
    if (St.State == Mode::Replaying) {
        const Kept_Place& p = St.Places[St.Cur_Place];
        return {Text_Of(p.Line), St.Cur_Col, p.Src_Line, Text_Of(p.File), p.Included};
    }
    return {Line_Buf(), Col(), Src_Line(), Cur_File_Name(), Nest() > 1};
}

std::string Const_Macro_Body(storage::Str_H name) {
    if (St.State == Mode::Replaying) {
        const auto it = St.Macro_Body.find(name);
        if (it != St.Macro_Body.end()) return it->second == No_Text ? "0" : Text_String(it->second);
    }
    const storage::Tok_H body = First_Body_Token(name);
    return body ? Tok_Text(body) : std::string("0");
}

} // namespace frontend

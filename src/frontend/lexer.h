// Lexer: scans tokens into the token list that the preprocessor edits in place,
// and hands the finished tokens to the parser one at a time (Get_Token).
//
// Tokens are token cells of the identifier table (storage::Tok, named by token
// handles, Nil_Tok). The list hangs behind the dummy cell Tok_Head and always ends in the
// sentinel Tok_End; a link that reaches Tok_End means the token there has not been
// scanned yet.
#pragma once
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/handle_names.h"
#include "frontend/tokens.h"

namespace frontend {

// A link is the `next` field of a cell, named by that cell: the token "at" link L
// is the successor of cell L. Tok_Head and every cell of the list serve as links,
// so Tok_Cursor is the link of the parser's next token.
using Link = Tok_H;

using Class_Set = std::bitset<256>;

struct Lexer_State {
    Tok_H Tok_End;                          // sentinel cell, class Cls_End
    Tok_H Tok_Head;                         // dummy cell in front of the parser's tokens
    Tok_H Tok_Cursor;                       // cell last returned to the parser (Tok_Head at first)
    Tok_H Spare_Cell;                       // a cell the parser is done with, for the next scan
    bool At_Line_Start = true;               // the previous token processed was a line end
    int32_t If_Depth = 0;                    // open conditionals whose taken branch is being read
    Str_H Defined_Str;                      // string of "defined"
    Ident_H Tok_Table[Tok_Table_Size] = {}; // identifier entry per class, nil empty
    Class_Set Keyword_Set;                   // classes a reserved identifier may become
    std::bitset<256> Id_Start, Id_Char;
    // The entry whose name each string handle is, by handle (nil unknown): identifier
    // tokens carry their entry's name, so this saves hashing the text again at each
    // step a token goes through.
    std::vector<Ident_H> Name_Entry;
    // Entries of identifiers scanned lately, by a hash of their text (nil empty).
    static constexpr uint32_t Recent_Size = 1024;
    Ident_H Recent_Idents[Recent_Size] = {};
};
// The lexer's state, read-only; Edit_Lex for the front-end units that change it.
const Lexer_State& Lex();
Lexer_State& Edit_Lex();

// Start-up, before the command line: character sets, Hash_Init, Str_Init, Tok_End.
void Init_Lexer();
// After the command line: Tok_Table, reserved words, dialect keywords, operators,
// directive names, predefined macros, class names, the /d macros; then Tok_Head,
// Tok_Cursor, At_Line_Start, If_Depth and the #if tables.
void Pre_Init();
// Interns text as a reserved entry of class cls and makes it the class's slot.
Ident_H Install(const std::string& text, uint8_t cls);
// The text of a class as Tok_Table holds it (nil when the slot is empty).
Str_H Tok_Name(uint8_t cls);
std::string Tok_Class_Text(uint8_t cls);
// The text of a token cell.
std::string Tok_Text(Tok_H t);

// The entry of the identifier whose text the string s holds (storage::Find_Name),
// remembered by handle.
Ident_H Entry_Of_Name(Str_H s);

// The cell at a link, and list editing on links.
Tok_H Tok_At(Link l);
void Remove_Tok(Link l); // unlinks and frees the cell at the link (never Tok_End)

// Scans one token at the link when the link reaches Tok_End (raw, no expansion);
// returns the cell at the link.
Tok_H Raw_Token(Link l);
// Processes the token at the link: directives, macro names, line ends, ready marks.
void Prep_Token(Link l, bool keep_eol);
// The parser's entry: the next finished token cell, valid until the following call.
Tok_H Get_Token();

// Removes tokens from the link on, scanning as needed, until a line end (kept).
// The end of the file also stops it and stays.
void Skip_Line(Link l);
// The same, stopping at the first token whose class is in the set (or the end of
// the file).
void Skip_To(Link l, const Class_Set& classes);
// Scans the token at the link, dropping line ends; when it dropped any, the token
// found is marked white and At_Line_Start is set.
void Next_Skip_Eol(Link l);

// --- Called by the lexer, implemented by the preprocessor units (directives.cpp,
// macro_expand.cpp, predefined.cpp, conditionals.cpp). ---

// Executes the directive whose name token (class cls) is at the link. Not called
// for the null directive. Prep_Token drops the rest of the line afterwards.
void Run_Directive(Link l, uint8_t cls);
// True when the macro record is a constant macro (one integer literal body).
bool Is_Const_Macro(uint32_t macro);
// Expands the macro named by the cell in place. cont is the token where processing
// goes on; when it is the cell itself the expansion was empty and the lexer removes
// the cell. True when a body was substituted.
bool Expand_Macro(Tok_H cell, Tok_H& cont);
// Pre_Init step 5: standard predefined macros, the /t macros, the vendor macros.
void Install_Predefined_Macros();
// Pre_Init: the tables of "##" and the empty Arg_Rec free list.
void Init_Glue_Tables();
// Pre_Init last step: the /d macros (Define_Cmdline_Macro).
void Define_Cmdline_Macros();
// Pre_Init: the operator sets and the precedence table of #if.
void Init_If_Tables();

} // namespace frontend

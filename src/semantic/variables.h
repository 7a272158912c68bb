// Variables, scopes and blocks: every named thing of the C program is a variable
// record (node kind 5). The name table makes the innermost declaration of a name
// visible; the scope stack holds the records of each open block; closing a block or
// the file stores its records on the Perm and Glob chains and on Glob_List, where
// later passes find them again by Unique_Id.
#pragma once
#include <cstdint>

#include "storage/node_records.h"

namespace semantic {

using storage::Var_Rec;

// Name-table entries: 1 to 521 by the hash of a name, 0 for unnamed records.
constexpr int Name_Entries = 522;

struct Name_Entry {
    int16_t Tag_Head = -1;      // struct/union/enum tags, newest first
    int16_t Var_Head = -1;      // visible ordinary identifiers, innermost first
    int16_t Perm_Head = -1;     // locals stored at block exit
    int16_t Glob_Head = -1;     // records stored at the end of the file or a routine
    uint32_t Reserved_List = 0; // reserved-word cells of this hash (identifiers unit)
};

// No_Decl values: a plain record (0), an enumeration constant or constant macro name
// (1), and a label (2). Labels live in a namespace of their own.
constexpr uint8_t No_Decl_Name = 1;
constexpr uint8_t No_Decl_Label = 2;

// The entry of index 0 to 521 (anything else reads entry 0).
Name_Entry& Name_Table(int index);

// The lists and counters of the model, read and set by the pass ends too.
struct Model_Lists {
    int16_t Glob_List = -1;  // stored records, newest first, through Chain
    int16_t Tname_List = -1; // generated type-name records
    int16_t Next_Unique = 0;
    int16_t Base_Unique = 0; // Next_Unique when the start-up declarations are done
    bool Program_Flag = false;
};
Model_Lists& Lists();

// The Init_Code marker of a scalar whose initializer is being parsed; read as nil.
// No expression node ever has this index.
constexpr uint32_t No_Init = 0xFFFFFFFFu;
// Init_Code holds a real initializer (neither nil nor No_Init).
constexpr bool Has_Init(uint32_t init_code) {
    return init_code != 0 && init_code != No_Init;
}

// ---- Records ----

// A new record of the name (0: unnamed) and type; named records get the next
// Unique_Id and the renaming number of a reserved word.
int16_t New_Var(uint32_t name, int16_t t);
// Enters v into the current scope and the name table. In Pass III the stored record
// of the declaration is the result.
int16_t Variable_Decl(int16_t v);
// A declarator's scope begins where the declarator ends, so its initializer may name
// it (int *p = malloc(sizeof *p)): Show_Declarator makes h visible by its name until
// Hide_Declarator, which comes before h is declared (or with the next shown one).
void Show_Declarator(int16_t h);
void Hide_Declarator();
// A name declared without a type: at file scope in Pass III the visible record,
// otherwise Variable_Decl(New_Var(name, -1)).
int16_t Declare_Name(uint32_t name);
// Declare_Name for a label: the record is marked No_Decl_Label before it is entered,
// so it never shares an identity with a variable of the same name.
int16_t Declare_Label_Name(uint32_t name);

// ---- Scopes ----

// Opens a scope.
void Block_Entry();
// Closes the current scope making its records invisible; unless keep, the records
// that do not belong to the file level are disposed.
void Block_Ignore(bool keep);
// Closes the current scope storing its records (Pass III: Block_Ignore(false)).
void Block_Exit();
// Closes the current scope storing its records as globals.
void Store_Globals();
// Store_Globals with the current scope taken as the outermost one: the scopes below
// it are set aside meanwhile and are open again afterwards.
void Store_Globals_Detached();
// Number of open scopes; the file scope is level 1.
int Block_Level();
// A number that no other scope opened in the run has, for the open scope of that
// level (1 the file scope); 0 for a level not open.
uint32_t Scope_Serial(int level);
// The newest record of an open scope: level 1 is the file scope, Block_Level() the
// current one. Writable, for the parameter handling of the declarations.
int16_t& Scope_Vars(int level);

// Appends v to the file scope when it belongs there (an extern, static or typedef
// declared in an inner scope, or a function) and scope is not the file scope.
bool Move_To_Global(int16_t v, int scope_level);
// v is an extern, static or typedef, or a function (then made extern).
bool Ext_Or_Static(int16_t v);

// ---- Stored records ----

// The first record from head on (through Hash_Chain) with Unique_Id u, else d.
int16_t Perm(int16_t u, int16_t head, int16_t d);
int16_t Get_Perm(int16_t v);
int16_t Get_Glob(int16_t v);
// Get_Glob(Get_Perm(v)), reading v's record once when Get_Perm gives v back.
int16_t Get_Glob_Perm(int16_t v);
// The same, also giving the found record (for -1, as Get_Var reads nil).
int16_t Get_Glob_Perm(int16_t v, Var_Rec& r);
// Empties the Perm chains of every name-table entry.
void Clear_Perm_Chains();

// ---- Functions ----

// At the end of a function definition (Pass I and Pass II).
void Process_Func_Body(int16_t fn, bool no_return_value, int16_t label_count);
// Moves the register variables to the front of Glob_List; the new Glob_List.
int16_t Registers_First();
// Sets Program_Flag when fn is named main.
void Check_Main(int16_t fn);

// ---- Variable-list cells ----

// A cell of the record v before next (0 ends a list); freed cells are reused.
uint32_t Mk_Vlist(uint32_t next, int16_t v);
uint32_t Vlist_Next(uint32_t cell);
int16_t Vlist_Var(uint32_t cell);
// a with b attached at its end (b when a is nil).
uint32_t Append_Vlist(uint32_t a, uint32_t b);
// Returns every cell of list to the free list; list becomes nil.
void Unlink(uint32_t& list);
// Empties the cells and their free list.
void Init_Vlist();

// a with the record chain b attached after its last record (through Chain); b
// when a is -1.
int16_t Append_Chain(int16_t a, int16_t b);

// ---- Start-up ----

// Clears the name table, the lists, the counters and the scope stack.
void Init_Variables();

// The records of a storage-class wrapper kind (static, extern, ...): the type node
// of t is a class-0 wrapper of that kind.
bool Is_Storage_Kind(int16_t t, uint8_t q_kind);

} // namespace semantic

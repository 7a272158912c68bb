// Variables, scopes and blocks: every named thing of the C program is a variable
// record (node kind 5). The name table makes the innermost declaration of a name
// visible; the scope stack holds the records of each open block; closing a block or
// the file stores its records on the Perm and Glob chains and on Glob_List, where
// later passes find them again by Unique_Id.
#pragma once
#include <cstdint>

#include "storage/node_records.h"
#include "semantic/handle_names.h"

namespace semantic {

using storage::Var_Rec;

// Name-table entries: 1 to 521 by the hash of a name, 0 for unnamed records.
constexpr int Name_Entries = 522;

struct Name_Entry {
    Node_H Tag_Head;      // struct/union/enum tags, newest first
    Node_H Var_Head;      // visible ordinary identifiers, innermost first
    Node_H Perm_Head;     // locals stored at block exit
    Node_H Glob_Head;     // records stored at the end of the file or a routine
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
    Node_H Glob_List;  // stored records, newest first, through Chain
    Node_H Tname_List; // generated type-name records
    int32_t Next_Unique = 0;
    int32_t Base_Unique = 0; // Next_Unique when the start-up declarations are done
    bool Program_Flag = false;
};
Model_Lists& Lists();

using storage::No_Init;
// Init_Code holds a real initializer (neither nil nor No_Init).
constexpr bool Has_Init(Expr_H init_code) {
    return init_code != storage::Nil_Node && init_code != No_Init;
}

// ---- Records ----

// A new record of the name (0: unnamed) and type; named records get the next
// Unique_Id and the renaming number of a reserved word.
Node_H New_Var(Str_H name, Node_H t);
// Enters v into the current scope and the name table. In Pass III the stored record
// of the declaration is the result.
Node_H Variable_Decl(Node_H v);
// A declarator's scope begins where the declarator ends, so its initializer may name
// it (int *p = malloc(sizeof *p)): Show_Declarator makes h visible by its name until
// Hide_Declarator, which comes before h is declared (or with the next shown one).
void Show_Declarator(Node_H h);
void Hide_Declarator();
// A name declared without a type: at file scope in Pass III the visible record,
// otherwise Variable_Decl(New_Var(name, Nil_Handle)).
Node_H Declare_Name(Str_H name);
// Declare_Name for a label: the record is marked No_Decl_Label before it is entered,
// so it never shares an identity with a variable of the same name.
Node_H Declare_Label_Name(Str_H name);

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
// current one.
Node_H Scope_Vars(int level);
// The same, for a caller that rewrites the chain (at the file scope its indices are
// then made again).
Node_H& Edit_Scope_Vars(int level);
// The first record of the scope's chain (level 1 the file scope) named name and not
// a label; nil when there is none. Constant time at the file scope.
Node_H Newest_Named(int level, Str_H name);
// Puts h, whose record holds everything else, in front of the current scope's chain.
void Prepend_To_Scope(Node_H h);
// Takes the newest records of the current scope off its chain and out of the name
// table, down to saved (kept).
void Drop_Newest_To(Node_H saved);

// Appends v to the file scope when it belongs there (an extern, static or typedef
// declared in an inner scope, or a function) and scope is not the file scope.
bool Move_To_Global(Node_H v, int scope_level);
// v is an extern, static or typedef, or a function (then made extern).
bool Ext_Or_Static(Node_H v);

// ---- Stored records ----

// The first record from head on (through Hash_Chain) with Unique_Id u, else d.
Node_H Perm(int32_t u, Node_H head, Node_H d);
Node_H Get_Perm(Node_H v);
Node_H Get_Glob(Node_H v);
// Get_Glob(Get_Perm(v)), reading v's record once when Get_Perm gives v back.
Node_H Get_Glob_Perm(Node_H v);
// The same, also giving a copy of the found record (for -1, as a view of nil reads).
Node_H Get_Glob_Perm(Node_H v, Var_Rec& r);
// Empties the Perm chains of every name-table entry.
void Clear_Perm_Chains();

// ---- Functions ----

// The function whose parameters and body are being read (nil after its end): in
// Pascal its name is its result variable, so a parameter or local of its name is
// renamed.
void Set_Defined_Function(Node_H fn);
// At the end of a function definition (Pass I and Pass II).
void Process_Func_Body(Node_H fn, bool no_return_value, int32_t label_count);
// Moves the register variables to the front of Glob_List; the new Glob_List.
Node_H Registers_First();
// Sets Program_Flag when fn is named main.
void Check_Main(Node_H fn);

// ---- Variable-list cells ----

// A cell of the record v before next (0 ends a list); freed cells are reused.
uint32_t Mk_Vlist(uint32_t next, Node_H v);
uint32_t Vlist_Next(uint32_t cell);
Node_H Vlist_Var(uint32_t cell);
// a with b attached at its end (b when a is nil).
uint32_t Append_Vlist(uint32_t a, uint32_t b);
// Returns every cell of list to the free list; list becomes nil.
void Unlink(uint32_t& list);
// Empties the cells and their free list.
void Init_Vlist();

// a with the record chain b attached after its last record (through Chain); b
// when a is -1.
Node_H Append_Chain(Node_H a, Node_H b);

// ---- Start-up ----

// Clears the name table, the lists, the counters and the scope stack.
void Init_Variables();

// The records of a storage-class wrapper kind (static, extern, ...): the type node
// of t is a class-0 wrapper of that kind.
bool Is_Storage_Kind(Node_H t, uint8_t q_kind);

} // namespace semantic

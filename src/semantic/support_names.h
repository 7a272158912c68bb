// The names that generated Pascal text relies on: the types, helpers, variables and
// constants of the support unit Zarvunit (support/zarvunit.pas), the System names the
// text writes beside them, and the C library routines the unit provides under the
// Pascal spellings the translator gives their C names. Plain data: the reservation of
// Pascal identifiers reads it, the generator spells its helpers from it, and a test
// checks the unit against it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace semantic {

// What a name is in Pascal.
enum class Support_Kind : uint8_t { Type, Function, Procedure, Variable, Constant };

// The helper family a name belongs to. grep ORDER: Support_Family_Text in the .cpp.
enum class Support_Family : uint8_t {
    Type_Name,    // the type names T of casts and helper names, and the unit's other types
    Value_Assign, // SEq_T and the value-position compound assignments Add_Eq_T ...
    Stmt_Assign,  // the statement-position compound assignments Add_SEq_T ...
    Step,         // PoI_T, PoD_T, PrI_T, PrD_T
    Pointer_Step, // PoI_Pointer ... PrD_Pointer, Inc_Pointer, Dec_Pointer
    Comma,        // Comma_T, Comma_L_T, Comma_R_T
    Conditional,  // If_Then_Else and the ITE_ forms
    Dummy,        // Dummy_T, receiving discarded results
    Conversion,   // Float, StrAddr, Char_Size, Index_Span, PtrInt, Arg_Count, Arg_Vector
    Library,      // C library routines
    Io_Value      // Format_, Printf_Out, Sprintf_Out, Scanf_Value: printf and scanf
};

// Which of the type names T a per-type family exists for (bit set).
constexpr uint8_t Group_Integral = 1; // the integer and character type names
constexpr uint8_t Group_Float = 2;    // Single, Double, LDouble, Real
constexpr uint8_t Group_Pointer = 4;  // Pointer
constexpr uint8_t Group_Boolean = 8;  // Boolean, for the few families that need it
constexpr uint8_t Group_Numeric = Group_Integral | Group_Float;
constexpr uint8_t Group_All = Group_Integral | Group_Float | Group_Pointer;

// One of the fourteen type names T used in casts and in helper names.
struct Cast_Type_Info {
    const char* Name;
    uint8_t Group;  // exactly one of the Group_ bits
    bool In_Unit;   // declared by Zarvunit (false: a System type)
};
constexpr size_t Cast_Type_Count = 17;
extern const Cast_Type_Info Cast_Types[Cast_Type_Count];

// A family spelled as Prefix + T for every type name T of the groups in Groups.
struct Per_Type_Family {
    const char* Prefix;
    Support_Kind Kind;
    Support_Family Family;
    uint8_t Groups;
};
extern const Per_Type_Family Per_Type_Families[];
extern const size_t Per_Type_Family_Count;

// A name given once (not per type name).
struct Fixed_Support_Name {
    const char* Name;   // Pascal spelling
    Support_Kind Kind;
    Support_Family Family;
    bool In_Unit;       // declared by Zarvunit
    const char* C_Name; // Library entries: the C name it stands for; otherwise nullptr
    const char* Header = nullptr; // Library entries: the bundled header declaring it
};
extern const Fixed_Support_Name Fixed_Support_Names[];
extern const size_t Fixed_Support_Name_Count;

// One name of the whole table, per-type families spelled out.
struct Support_Name {
    std::string Name;
    Support_Kind Kind;
    Support_Family Family;
    bool In_Unit;
    bool Reserved;      // a C name must not take this spelling (false for Library names)
    std::string C_Name; // Library entries only
    std::string Header; // Library entries only
};

// The whole table in a fixed order: type names, per-type families (type by type in
// the order of Cast_Types, Boolean last), then the fixed names.
std::vector<Support_Name> Support_Name_List();

// The entry whose spelling equals name ignoring case (Pascal's rule), or false.
bool Find_Support_Name(std::string_view name, Support_Name& out);
// The library entry for the C name c_name (C's case), or false.
bool Find_Library_Name(std::string_view c_name, Support_Name& out);
// The bundled header that declares the C library routine c_name: one the support
// unit provides, or a formatted routine the translation turns into Write, Read or
// formatter calls (printf, scanf ...). Empty for any other name.
std::string Library_Header(std::string_view c_name);

// Display words for kinds and families (tests and listings).
const char* Support_Kind_Text(Support_Kind k);
const char* Support_Family_Text(Support_Family f);

} // namespace semantic

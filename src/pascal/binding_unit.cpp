#include "pascal/binding_unit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "output/writer.h"
#include "pascal/binding_macros.h"
#include "pascal/binding_types.h"
#include "pascal/skeleton.h"
#include "platform/files.h"
#include "semantic/binding_model.h"
#include "semantic/identifiers.h"
#include "semantic/model_hooks.h"
#include "semantic/type_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using storage::Rec_View;
using storage::Var_Rec;

// Writes text line by line (a declaration may span lines).
void Lines(const std::string& text) {
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty()) output::Out_P_Str(line);
        output::Out_P_Newline();
        if (nl == std::string::npos) return;
        start = nl + 1;
    }
}

// The main file's file-level records, one per name, in the order the header
// declares them; each is the newest record of its name (a definition after a
// prototype, a prototype after an old-style declaration).
std::vector<Node_H> Main_Records(Node_H head) {
    std::vector<Node_H> all;
    for (Node_H v = head; v != Nil_Handle; v = Rec_View<Var_Rec>(v)->Chain)
        if (semantic::Main_Record(v) && Rec_View<Var_Rec>(v)->Name) all.push_back(v);
    // Unique_Id numbers the declarations in the order they are met.
    std::stable_sort(all.begin(), all.end(), [](Node_H a, Node_H b) {
        return Rec_View<Var_Rec>(a)->Unique_Id < Rec_View<Var_Rec>(b)->Unique_Id;
    });
    std::unordered_map<storage::Str_H, Node_H> newest;
    for (Node_H v : all)
        newest[Rec_View<Var_Rec>(v)->Name] = v;
    std::vector<Node_H> out;
    std::unordered_set<storage::Str_H> seen;
    for (Node_H v : all) {
        const storage::Str_H n = Rec_View<Var_Rec>(v)->Name;
        if (seen.insert(n).second) out.push_back(newest[n]);
    }
    return out;
}

bool Is_Function(Node_H t) {
    return t != semantic::Nil_Handle && semantic::Type_Class(t) == semantic::Ty_Function;
}

std::string C_Name(Node_H v) {
    return storage::Str_To_Text(Rec_View<Var_Rec>(v)->Name);
}

// "external" with the C name where the Pascal name had to differ from it.
std::string External(Node_H v, const std::string& pascal_name) {
    const std::string c = C_Name(v);
    if (c == pascal_name) return "external;";
    return "external name '" + c + "'; { renamed from " + c + " }";
}

std::string Routine_Heading(Node_H v) {
    const Node_H fn = semantic::Unclassify(Rec_View<Var_Rec>(v)->Vtype);
    const storage::Rec_View<storage::Type_Rec> r(fn);
    bool varargs = false;
    const std::string params = Binding_Params(fn, varargs);
    const bool is_proc = semantic::Is_Void(r->Ret_Type());
    const std::string name = semantic::Name_2_String(v);
    std::string text = (is_proc ? "Procedure " : "Function ") + name + params;
    if (!is_proc) text += " : " + Binding_Ident(r->Ret_Type());
    text += "; cdecl;";
    // Free Pascal passes the further arguments of a call as C's variable arguments.
    if (varargs) text += " varargs;";
    return text + " " + External(v, name);
}

// A variable cannot be external in Turbo Pascal mode: it is reached through a typed
// constant that holds its address, taken from an external routine of its name.
std::string Variable_Text(Node_H v, const std::unordered_set<std::string>& used) {
    const std::string name = semantic::Name_2_String(v);
    std::string sym = name + "_Sym";
    while (Name_In_Use(sym) || used.count(platform::Lower_Ascii(sym)) != 0)
        sym += "_";
    std::string target = Binding_Ident(Rec_View<Var_Rec>(v)->Vtype);
    const std::string ptr = target.find(' ') == std::string::npos ? "^" + target : "Pointer";
    return "Procedure " + sym + "; external name '" + C_Name(v) + "';\n" + "Const " + name + " : " + ptr +
           " = @" + sym + ";\n    { " + name + "^ is the C variable: Turbo Pascal mode has no external variables }";
}

// The directive that links the library: {$L} for an object file, {$linklib} for a
// library named as the linker names it.
std::string Link_Directive(const std::string& link) {
    if (link.empty()) return "";
    const bool object = link.size() > 2 && (link.compare(link.size() - 2, 2, ".o") == 0 ||
                                            link.find('/') != std::string::npos);
    return object ? "{$L " + link + "}" : "{$linklib " + link + "}";
}

// A record of the file scope by its C name, for the macros' values.
Record_Finder Finder(Node_H head) {
    auto by_name = std::make_shared<std::unordered_map<std::string, Node_H>>();
    for (Node_H v = head; v != Nil_Handle; v = Rec_View<Var_Rec>(v)->Chain)
        if (Rec_View<Var_Rec>(v)->Name) by_name->emplace(C_Name(v), v);
    return [by_name](const std::string& n) {
        const auto it = by_name->find(n);
        return it == by_name->end() ? Node_H{-1} : it->second;
    };
}

struct Binding_Text {
    std::vector<std::string> Declarations; // the unit's interface, in the header's order
    std::vector<std::string> Not_Bound;    // comments on what the library does not hold
};

Binding_Text Collect(Node_H head) {
    Binding_Text out;
    const std::vector<Node_H> records = Main_Records(head);
    // The structs the header defines, then its typedefs and enumerations, then what
    // its functions and variables name.
    std::vector<Node_H> types;
    for (uint8_t cls : {semantic::Ty_Struct, semantic::Ty_Union})
        for (Node_H t = semantic::Class_Head(cls); t != Nil_Handle;
             t = storage::Rec_View<storage::Type_Rec>(t)->Chain)
            if (semantic::Main_Type(t)) types.push_back(t);
    std::sort(types.begin(), types.end());
    for (Node_H t : types)
        Need_Type(t);
    for (Node_H v : records) {
        const Rec_View<Var_Rec> r(v);
        if (semantic::Has_Qualifier(semantic::Qk_Typedef, r->Vtype))
            Need_Typedef(v);
        else if (r->No_Decl != 0 && r->Vtype != semantic::Nil_Handle &&
                 storage::Rec_View<storage::Type_Rec>(semantic::Strip_Wrappers(r->Vtype))->Class ==
                     semantic::Ty_Enum_Const)
            Need_Type(storage::Rec_View<storage::Type_Rec>(semantic::Strip_Wrappers(r->Vtype))
                          ->Enum_Type());
    }
    std::unordered_set<std::string> used;
    for (Node_H v : records) {
        const Rec_View<Var_Rec> r(v);
        if (r->No_Decl != 0 || semantic::Has_Qualifier(semantic::Qk_Typedef, r->Vtype)) continue;
        const bool is_static = semantic::Has_Qualifier(semantic::Qk_Static, r->Vtype);
        const std::string kind = Is_Function(r->Vtype) ? "function" : "variable";
        if (is_static) {
            out.Not_Bound.push_back("{ " + C_Name(v) + ": a static " + kind + " of the header, not in the library }");
            continue;
        }
        if (Is_Function(r->Vtype)) {
            out.Declarations.push_back(Routine_Heading(v));
        } else {
            out.Declarations.push_back(Variable_Text(v, used));
        }
        used.insert(platform::Lower_Ascii(semantic::Name_2_String(v)));
    }
    return out;
}

void Open(const std::string& file) {
    if (!output::Open_P_File(file)) output::Open_P_File_Failed(file);
}

void Close(const std::string& file) {
    output::Out_P_Newline();
    if (!output::Close_P_File()) base::Report_Warning("Unable to close " + file);
}

void Write_Types_Unit(const File_Names& names, Node_H head) {
    const std::vector<std::string> type_lines = Binding_Type_Lines();
    const std::vector<Macro_Line> macros =
        Binding_Macro_Lines(Finder(head), [](const std::string& n) { return Name_In_Use(n); });
    Open(names.Types_Unit_File);
    output::Print_Banner(Without_Directory(names.Types_Unit_File));
    Lines("Unit " + names.Types_Unit_Name + ";\n\nInterface\n");
    // Records as the C compiler lays them out: members at their natural alignment.
    Lines("{$PACKRECORDS C}\n");
    bool in_const = false;
    for (const Macro_Line& l : macros) {
        if (l.Is_Const && !in_const) Lines("Const");
        in_const = in_const || l.Is_Const;
        Lines(l.Text);
    }
    for (const std::string& l : Enum_Consts()) {
        if (!in_const) Lines("Const");
        in_const = true;
        Lines(l);
    }
    if (!macros.empty() || in_const) Lines("");
    for (const std::string& l : type_lines)
        Lines(l);
    if (!type_lines.empty()) Lines("");
    Lines("Implementation\n\nEnd.");
    Close(names.Types_Unit_File);
}

void Write_Unit(const File_Names& names, const std::string& ident, const std::string& file,
                const Binding_Text& text) {
    Open(file);
    output::Print_Banner(Without_Directory(file));
    Lines("Unit " + ident + ";\n\nInterface\n\nUses\n    " + names.Types_Unit_Name + ";\n");
    const std::string link = Link_Directive(base::Opt().Binding_Link);
    if (!link.empty()) Lines(link);
    // A C library calls the C library (malloc, strlen ...).
    Lines("{$linklib c}\n");
    for (const std::string& d : text.Declarations)
        Lines(d);
    if (!text.Declarations.empty()) Lines("");
    for (const std::string& c : text.Not_Bound)
        Lines(c);
    if (!text.Not_Bound.empty()) Lines("");
    Lines("Implementation\n\nEnd.");
    Close(file);
}

} // namespace

void Write_Binding(const File_Names& names) {
    semantic::Progress_Mark();
    semantic::Do_Typedefs();
    semantic::Store_Globals();
    const Node_H head = semantic::Lists().Glob_List;
    Init_Binding_Types();
    const Binding_Text text = Collect(head);
    const std::string ident = Program_Name(names, Name_In_Use);
    Write_Types_Unit(names, head);
    Write_Unit(names, ident, Output_File_Name(names, false, ident), text);
}

} // namespace pascal

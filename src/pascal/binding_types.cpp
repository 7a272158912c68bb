#include "pascal/binding_types.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/files.h"
#include "semantic/binding_model.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using storage::Field_Rec;
using storage::Nil_Handle;
using storage::Node_H;
using storage::Rec_View;
using storage::Type_Rec;

struct Binding_Types_State {
    std::vector<std::string> Lines;       // the declarations of the Type section
    std::unordered_set<Node_H> Started;  // types whose declaration is made or under way
    std::deque<Node_H> Later;            // pointer targets, declared anywhere in the section
    std::unordered_set<Node_H> Enums;    // enumerations whose constants are listed
    std::vector<std::string> Consts;
    std::unordered_set<storage::Str_H> Aliases; // typedef names declared as aliases
};
Binding_Types_State St;

constexpr int Max_Depth = 64; // no C type nests deeper; a cycle of unnamed types would

Node_H Strip(Node_H t) {
    return t == Nil_Handle ? Nil_Handle : semantic::Strip_Wrappers(t);
}

uint64_t Round_Up(uint64_t n, uint64_t a) {
    return a <= 1 ? n : (n + a - 1) / a * a;
}

bool Is_Plain_Char(Node_H t) {
    if (t == Nil_Handle) return false;
    const Rec_View<Type_Rec> r(t);
    return r->Class == semantic::Ty_Char && r->Size_Code() != 0;
}

std::string Base_Name(const Type_Rec& r) {
    const bool sg = r.Signed();
    switch (r.Class) {
    case semantic::Ty_Char: return r.Size_Code() != 0 ? "Char" : sg ? "ShortInt" : "Byte";
    case semantic::Ty_Integer:
        switch (r.Size_Code()) {
        case 0: return sg ? "SmallInt" : "Word";
        case 1: return sg ? "Longint" : "Cardinal";
        case semantic::Size_Bool: return "Boolean";
        default: return sg ? "Int64" : "QWord";
        }
    case semantic::Ty_Floating:
        return r.Size_Code() == 0 ? "Single" : r.Size_Code() == 1 ? "Double" : "CExtended";
    default: return "Longint";
    }
}

bool Is_Base_Class(uint8_t cls) {
    return cls == semantic::Ty_Char || cls == semantic::Ty_Integer || cls == semantic::Ty_Floating;
}

std::string Field_Name(const Field_Rec& f) {
    return semantic::Tag_To_String(f.Field_Name, f.Clash_No);
}

// An unnamed bit field is a member named Filler; its type does not align the struct.
bool Unnamed_Member(const Field_Rec& f) {
    return storage::Str_To_Text(f.Field_Name) == "Filler";
}

std::vector<Node_H> Members(Node_H first) {
    std::vector<Node_H> out;
    for (Node_H f = first; f != Nil_Handle; f = storage::Rec_View<storage::Field_Rec>(f)->Chain)
        out.push_back(f);
    return out;
}

// ---- C layout ----

struct Member_Place {
    Node_H Field;
    uint64_t Bit = 0;  // offset in bits
    int Width = -1;    // a bit field's width, -1 for an ordinary member
    uint64_t Size = 0; // an ordinary member's size in bytes
};

struct Struct_Places {
    std::vector<Member_Place> Members;
    C_Place Whole;
};

C_Place Layout_Of(Node_H t, int depth);

// The System V layout of a struct: members in order at their alignment (at most the
// pack value), bit fields at the next bit that keeps them within one unit of their
// type, the size rounded up to the largest alignment.
Struct_Places Lay_Out_Struct(Node_H t, int depth) {
    Struct_Places out;
    const Rec_View<Type_Rec> r(t);
    const uint32_t pack = semantic::Struct_Pack(t);
    uint64_t bits = 0;
    uint32_t align = 1;
    const std::vector<Node_H> members = Members(r->Fields());
    for (size_t i = 0; i < members.size(); ++i) {
        const storage::Rec_View<storage::Field_Rec> f(members[i]);
        const C_Place p = Layout_Of(f->Field_Type, depth + 1);
        const uint32_t a = pack != 0 ? std::min(p.Align, pack) : p.Align;
        Member_Place m;
        m.Field = members[i];
        if (f->Bit_Width >= 0) {
            const uint64_t w = static_cast<uint8_t>(f->Bit_Width);
            const uint64_t unit = 8 * uint64_t{a};
            if (w == 0) {
                bits = Round_Up(bits, unit);
                continue;
            }
            if (pack == 0 && bits / unit != (bits + w - 1) / unit) bits = Round_Up(bits, unit);
            m.Bit = bits;
            m.Width = static_cast<int>(w);
            bits += w;
            if (!Unnamed_Member(*f)) align = std::max(align, a);
        } else {
            const uint64_t at = Round_Up((bits + 7) / 8, a);
            m.Bit = 8 * at;
            // A flexible array member takes no room.
            m.Size = p.Size;
            bits = 8 * (at + p.Size);
            align = std::max(align, a);
        }
        out.Members.push_back(m);
    }
    out.Whole = {Round_Up((bits + 7) / 8, align), align};
    return out;
}

C_Place Layout_Of(Node_H t, int depth) {
    t = Strip(t);
    if (t == Nil_Handle || depth > Max_Depth) return {4, 4};
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Char: return {1, 1};
    case semantic::Ty_Integer:
        switch (r->Size_Code()) {
        case 0: return {2, 2};
        case 1: return {4, 4};
        case semantic::Size_Bool: return {1, 1};
        default: return {8, 8};
        }
    case semantic::Ty_Floating:
        return r->Size_Code() == 0   ? C_Place{4, 4}
               : r->Size_Code() == 1 ? C_Place{8, 8}
                                     : C_Place{16, 16};
    case semantic::Ty_Pointer:
    case semantic::Ty_Fn_Pointer: return {8, 8};
    case semantic::Ty_Array: {
        const C_Place e = Layout_Of(r->Elem_Type(), depth + 1);
        return {e.Size * r->Elem_Count(), e.Align};
    }
    case semantic::Ty_Struct: return Lay_Out_Struct(t, depth).Whole;
    case semantic::Ty_Union: {
        const uint32_t pack = semantic::Struct_Pack(t);
        C_Place u;
        for (Node_H m : Members(r->Fields())) {
            const storage::Rec_View<storage::Field_Rec> f(m);
            C_Place p = Layout_Of(f->Field_Type, depth + 1);
            if (pack != 0) p.Align = std::min(p.Align, pack);
            if (f->Bit_Width >= 0) p.Size = (static_cast<uint8_t>(f->Bit_Width) + 7u) / 8u;
            u.Size = std::max(u.Size, p.Size);
            if (f->Bit_Width != 0 && !Unnamed_Member(*f)) u.Align = std::max(u.Align, p.Align);
        }
        u.Size = Round_Up(u.Size, u.Align);
        return u;
    }
    case semantic::Ty_Enum:
    case semantic::Ty_Enum_Const:
    case semantic::Ty_Int_Const: return {4, 4};
    default: return {1, 1};
    }
}

// A struct's last member that is an array without a bound (C99's flexible array
// member): it takes no room, and Pascal cannot write it.
bool Flexible_Member(const std::vector<Node_H>& members, size_t i) {
    if (i + 1 != members.size()) return false;
    const Node_H t = Strip(storage::Rec_View<storage::Field_Rec>(members[i])->Field_Type);
    return t != Nil_Handle && Rec_View<Type_Rec>(t)->Class == semantic::Ty_Array &&
           Rec_View<Type_Rec>(t)->Elem_Count() == 0;
}

// A flexible array member is written as an array of one element where that element
// lies within the struct's C size (its elements go on past the record), otherwise as
// a comment: it would make the record larger than C's.
bool Flexible_Fits(Node_H field, uint64_t offset, uint64_t c_size, int depth) {
    const Node_H t = Strip(storage::Rec_View<storage::Field_Rec>(field)->Field_Type);
    return offset + Layout_Of(Rec_View<Type_Rec>(t)->Elem_Type(), depth + 1).Size <= c_size;
}

// ---- Pascal's layout of the text written ----

struct Layout_Memo {
    std::unordered_map<Node_H, bool> Explicit;
};
Layout_Memo Memo;

bool Explicit_Layout(Node_H t, int depth);

// The alignment Free Pascal gives a type as the unit writes it: C's, except that a
// record written with explicit offsets (a packed record) has alignment 1.
uint32_t Pascal_Align(Node_H t, int depth) {
    t = Strip(t);
    if (t == Nil_Handle || depth > Max_Depth) return 4;
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Array: return Pascal_Align(r->Elem_Type(), depth + 1);
    case semantic::Ty_Struct:
    case semantic::Ty_Union: {
        if (r->Class == semantic::Ty_Struct && Explicit_Layout(t, depth)) return 1;
        uint32_t a = 1;
        const std::vector<Node_H> members = Members(r->Fields());
        for (size_t i = 0; i < members.size(); ++i) {
            const storage::Rec_View<storage::Field_Rec> f(members[i]);
            if (r->Class == semantic::Ty_Struct && Flexible_Member(members, i)) continue;
            // A union's bit field is written as an integer of its type.
            a = std::max(a, f->Bit_Width >= 0 ? Layout_Of(f->Field_Type, depth + 1).Align
                                              : Pascal_Align(f->Field_Type, depth + 1));
        }
        return a;
    }
    default: return Layout_Of(t, depth).Align;
    }
}

// Free Pascal's C layout of the members as written reproduces every offset and the
// size of gcc's, so the record needs no explicit offsets: no bit field, no pack value,
// and no member whose alignment as written differs.
bool Explicit_Layout(Node_H t, int depth) {
    const auto it = Memo.Explicit.find(t);
    if (it != Memo.Explicit.end()) return it->second;
    Memo.Explicit[t] = false; // a struct that holds itself holds it through a pointer
    bool expl = semantic::Struct_Pack(t) != 0;
    const Struct_Places c = Lay_Out_Struct(t, depth);
    const std::vector<Node_H> members = Members(Rec_View<Type_Rec>(t)->Fields());
    uint64_t off = 0;
    uint32_t align = 1;
    for (size_t i = 0; i < c.Members.size() && !expl; ++i) {
        const Member_Place& m = c.Members[i];
        if (m.Width >= 0) {
            expl = true;
            break;
        }
        const storage::Rec_View<storage::Field_Rec> f(m.Field);
        uint64_t size = m.Size;
        if (Flexible_Member(members, members.size() - 1) && m.Field == members.back()) {
            if (!Flexible_Fits(m.Field, m.Bit / 8, c.Whole.Size, depth)) break;
            size = Layout_Of(Rec_View<Type_Rec>(Strip(f->Field_Type))->Elem_Type(), depth + 1).Size;
        }
        const uint32_t a = Pascal_Align(f->Field_Type, depth + 1);
        off = Round_Up(off, a);
        if (off * 8 != m.Bit) expl = true;
        off += size;
        align = std::max(align, a);
    }
    if (!expl && Round_Up(off, align) != c.Whole.Size) expl = true;
    Memo.Explicit[t] = expl;
    return expl;
}

// ---- Pascal text ----

std::string Entry_Name(Node_H t) {
    return semantic::Name_2_String(Rec_View<Type_Rec>(t)->Tdefname);
}

bool Is_Identifier(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

void Declare(Node_H t, int depth);
std::string Ref(Node_H t, int indent, int depth);
std::string Structure(Node_H t, int indent, int depth);

// A named type: declared (once) before this text is used, and called by its name.
std::string Named(Node_H t, int depth) {
    Declare(t, depth);
    return Entry_Name(t);
}

// The constants of an enumeration, once, in declaration order.
void Note_Enumerators(Node_H e) {
    if (!St.Enums.insert(e).second) return;
    std::vector<Node_H> names;
    for (uint32_t c = Rec_View<Type_Rec>(e)->Enum_List(); c != 0; c = semantic::Vlist_Next(c))
        names.push_back(semantic::Vlist_Var(c));
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (*it == Nil_Handle) continue;
        const Node_H et = storage::Rec_View<storage::Var_Rec>(*it)->Vtype;
        const int32_t value =
            et != Nil_Handle && Rec_View<Type_Rec>(et)->Class == semantic::Ty_Enum_Const
                ? Rec_View<Type_Rec>(et)->E_Value()
                : 0;
        St.Consts.push_back("    " + semantic::Name_2_String(*it) + " = " + std::to_string(value) + ";");
    }
}

// The target of "^": a type identifier; a named type may be declared anywhere in the
// section, so it is declared after the current declaration.
std::string Pointer_Target(Node_H u, int depth) {
    u = Strip(u);
    if (u == Nil_Handle) return "";
    const Rec_View<Type_Rec> r(u);
    if (Is_Base_Class(r->Class)) return Base_Name(*r);
    if (r->Class == semantic::Ty_Enum || r->Class == semantic::Ty_Enum_Const) {
        if (r->Class == semantic::Ty_Enum) Note_Enumerators(u);
        return "Longint";
    }
    if (r->Tdefname == Nil_Handle || r->Class == semantic::Ty_Fn_Pointer) {
        const std::string text = Ref(u, 0, depth + 1);
        return Is_Identifier(text) ? text : "";
    }
    St.Later.push_back(u);
    return Entry_Name(u);
}

// A pointer: PChar, Pointer and PPChar for the pointers C's strings and untyped
// memory take, otherwise "^" and the target.
std::string Pointer_Text(Node_H t, int depth, bool by_name) {
    const Rec_View<Type_Rec> r(t);
    const Node_H u = Strip(r->Ptr_To());
    if (u == Nil_Handle || Rec_View<Type_Rec>(u)->Class == semantic::Ty_Void) return "Pointer";
    if (Is_Plain_Char(u)) return "PChar";
    if (Rec_View<Type_Rec>(u)->Class == semantic::Ty_Pointer &&
        Is_Plain_Char(Strip(Rec_View<Type_Rec>(u)->Ptr_To())))
        return "PPChar";
    if (by_name && r->Tdefname != Nil_Handle) return Named(t, depth);
    const std::string target = Pointer_Target(u, depth);
    return target.empty() ? "Pointer" : "^" + target;
}

std::string Proc_Text(Node_H fn, int depth) {
    const Rec_View<Type_Rec> r(fn);
    bool varargs = false;
    const std::string params = Binding_Params(fn, varargs);
    const bool is_proc = semantic::Is_Void(r->Ret_Type());
    std::string text = is_proc ? "Procedure" : "Function";
    if (!params.empty()) text += " " + params;
    if (!is_proc) text += " : " + Binding_Ident(r->Ret_Type());
    text += "; cdecl";
    // A procedural type cannot take C's variable arguments.
    if (varargs) text += " { ... }";
    (void)depth;
    return text;
}

std::string Ref(Node_H t, int indent, int depth) {
    t = Strip(t);
    if (t == Nil_Handle || depth > Max_Depth) return "Longint";
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Char:
    case semantic::Ty_Integer:
    case semantic::Ty_Floating: return Base_Name(*r);
    case semantic::Ty_Pointer: return Pointer_Text(t, depth, true);
    case semantic::Ty_Fn_Pointer: {
        // A pointer to a function type the header names is written by that name (a
        // procedural type is a pointer already).
        const Node_H fn = Strip(r->Ptr_To());
        if (fn != Nil_Handle && Rec_View<Type_Rec>(fn)->Tdefname != Nil_Handle)
            return Named(fn, depth);
        if (r->Tdefname != Nil_Handle) return Named(t, depth);
        return fn == Nil_Handle ? "Pointer" : Proc_Text(fn, depth);
    }
    case semantic::Ty_Function:
        return r->Tdefname != Nil_Handle ? Named(t, depth) : Proc_Text(t, depth);
    case semantic::Ty_Array:
    case semantic::Ty_Struct:
    case semantic::Ty_Union:
    case semantic::Ty_Enum:
        if (r->Tdefname != Nil_Handle) return Named(t, depth);
        return Structure(t, indent, depth);
    case semantic::Ty_Void: return "Pointer";
    default: return "Longint";
    }
}

std::string Spaces(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

std::string Array_Text(const Type_Rec& r, int indent, int depth) {
    const std::string elem = Ref(r.Elem_Type(), indent, depth + 1);
    if (r.Elem_Count() == 0) return "Array [0..0] Of " + elem + " { bound not given in C }";
    return "Array [0.." + std::to_string(r.Elem_Count() - 1) + "] Of " + elem;
}

std::string Flexible_Text(Node_H field, uint64_t offset, uint64_t c_size, int indent, int depth) {
    const storage::Rec_View<storage::Field_Rec> f(field);
    const std::string elem =
        Ref(Rec_View<Type_Rec>(Strip(f->Field_Type))->Elem_Type(), indent + 4, depth + 1);
    if (Flexible_Fits(field, offset, c_size, depth))
        return Field_Name(*f) + " : Array [0..0] Of " + elem +
               "; { flexible: its elements go on past the record }\n";
    return "{ " + Field_Name(*f) + " : the flexible array of " + elem + " at offset " +
           std::to_string(offset) + ", past the record }\n";
}

// The unsigned integer of n bytes, or n bytes.
std::string Bytes_Text(uint64_t n) {
    switch (n) {
    case 1: return "Byte";
    case 2: return "Word";
    case 4: return "Cardinal";
    case 8: return "QWord";
    default: return "Array [0.." + std::to_string(n - 1) + "] Of Byte";
    }
}

// A name for a filler member that no member of the record has.
std::string Filler_Name(const std::string& base, const std::unordered_set<std::string>& taken) {
    std::string n = base;
    while (taken.count(platform::Lower_Ascii(n)) != 0)
        n += "_";
    return n;
}

// A struct with every member at its C offset: padding bytes where C leaves a gap, each
// run of bit fields as the bytes that hold it (an integer where 1, 2, 4 or 8), with a
// comment giving each field's bits, and padding to C's size at the end.
std::string Explicit_Record(Node_H t, int indent, int depth) {
    const Struct_Places c = Lay_Out_Struct(t, depth);
    const std::vector<Node_H> members = Members(Rec_View<Type_Rec>(t)->Fields());
    std::unordered_set<std::string> taken;
    for (Node_H m : members)
        taken.insert(platform::Lower_Ascii(Field_Name(*storage::Rec_View<storage::Field_Rec>(m))));
    const std::string in = Spaces(indent + 4);
    std::string text = "Packed Record { the members at C's offsets }\n";
    uint64_t at = 0;
    auto pad_to = [&](uint64_t to) {
        if (to <= at) return;
        text += in + Filler_Name("Pad_" + std::to_string(at), taken) + " : " + Bytes_Text(to - at) + ";\n";
        at = to;
    };
    for (size_t i = 0; i < c.Members.size();) {
        const Member_Place& m = c.Members[i];
        const storage::Rec_View<storage::Field_Rec> f(m.Field);
        if (m.Width < 0) {
            pad_to(m.Bit / 8);
            if (Flexible_Member(members, members.size() - 1) && m.Field == members.back()) {
                text += in + Flexible_Text(m.Field, m.Bit / 8, c.Whole.Size, indent, depth);
                if (Flexible_Fits(m.Field, m.Bit / 8, c.Whole.Size, depth))
                    at = m.Bit / 8 +
                         Layout_Of(Rec_View<Type_Rec>(Strip(f->Field_Type))->Elem_Type(), depth + 1)
                             .Size;
            } else {
                text +=
                    in + Field_Name(*f) + " : " + Ref(f->Field_Type, indent + 4, depth + 1) + ";\n";
                at = m.Bit / 8 + m.Size;
            }
            ++i;
            continue;
        }
        // A run of bit fields whose bytes touch or that share the unit of the
        // first one's type, as C allocates them.
        const uint64_t first = m.Bit / 8;
        uint64_t end = (m.Bit + static_cast<uint64_t>(m.Width) + 7) / 8;
        const uint64_t unit = 8 * uint64_t{Layout_Of(f->Field_Type, depth + 1).Align};
        size_t j = i + 1;
        while (j < c.Members.size() && c.Members[j].Width >= 0 &&
               (c.Members[j].Bit / 8 < end || c.Members[j].Bit / unit == m.Bit / unit)) {
            end = std::max(end, (c.Members[j].Bit + static_cast<uint64_t>(c.Members[j].Width) + 7) / 8);
            ++j;
        }
        pad_to(first);
        std::string bits;
        for (size_t k = i; k < j; ++k) {
            const storage::Rec_View<storage::Field_Rec> b(c.Members[k].Field);
            if (Unnamed_Member(*b)) continue;
            const uint64_t low = c.Members[k].Bit - 8 * first;
            bits += (bits.empty() ? "" : ", ") + Field_Name(*b) + " bits " + std::to_string(low) +
                    ".." + std::to_string(low + static_cast<uint64_t>(c.Members[k].Width) - 1);
        }
        text += in + Filler_Name("Bits_" + std::to_string(first), taken) + " : " + Bytes_Text(end - first) +
                (bits.empty() ? "" : " { " + bits + " }") + ";\n";
        at = end;
        i = j;
    }
    pad_to(c.Whole.Size);
    return text + Spaces(indent) + "End";
}

std::string Record_Text(Node_H t, int indent, int depth) {
    if (Explicit_Layout(t, depth)) return Explicit_Record(t, indent, depth);
    const std::vector<Node_H> members = Members(Rec_View<Type_Rec>(t)->Fields());
    if (Rec_View<Type_Rec>(t)->Fields() == Nil_Handle)
        return "Record { its members are not declared in C }\n" + Spaces(indent) + "End";
    const std::string in = Spaces(indent + 4);
    std::string text = "Record\n";
    for (size_t i = 0; i < members.size(); ++i) {
        const storage::Rec_View<storage::Field_Rec> f(members[i]);
        if (Flexible_Member(members, i)) {
            const Struct_Places c = Lay_Out_Struct(t, depth);
            text += in + Flexible_Text(members[i], c.Members.back().Bit / 8, c.Whole.Size, indent, depth);
            continue;
        }
        text += in + Field_Name(*f) + " : " + Ref(f->Field_Type, indent + 4, depth + 1) + ";\n";
    }
    return text + Spaces(indent) + "End";
}

// A union is a variant record; one more variant of C's size where the members as
// written would make it smaller (a member written with explicit offsets).
std::string Union_Text(Node_H t, int indent, int depth) {
    const std::vector<Node_H> members = Members(Rec_View<Type_Rec>(t)->Fields());
    if (members.empty()) return "Record { its members are not declared in C }\n" + Spaces(indent) + "End";
    const std::string in = Spaces(indent + 4);
    std::string text = "Record Case Integer Of\n";
    uint64_t size = 0;
    uint32_t align = 1;
    std::unordered_set<std::string> taken;
    int n = 0;
    for (Node_H m : members) {
        const storage::Rec_View<storage::Field_Rec> f(m);
        taken.insert(platform::Lower_Ascii(Field_Name(*f)));
        std::string type;
        if (f->Bit_Width >= 0) {
            const C_Place p = Layout_Of(f->Field_Type, depth + 1);
            type = Bytes_Text(p.Size) + " { " + std::to_string(static_cast<uint8_t>(f->Bit_Width)) +
                   " bits }";
            size = std::max(size, p.Size);
            align = std::max(align, p.Align);
        } else {
            type = Ref(f->Field_Type, indent + 8, depth + 1);
            size = std::max(size, Layout_Of(f->Field_Type, depth + 1).Size);
            align = std::max(align, Pascal_Align(f->Field_Type, depth + 1));
        }
        text += in + std::to_string(n++) + " : (" + Field_Name(*f) + " : " + type + ");\n";
    }
    const C_Place c = Layout_Of(t, depth);
    if (Round_Up(size, align) != c.Size)
        text += in + std::to_string(n) + " : (" + Filler_Name("Size_Of_Union", taken) + " : " + Bytes_Text(c.Size) + ");\n";
    return text + Spaces(indent) + "End";
}

std::string Structure(Node_H t, int indent, int depth) {
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Struct: return Record_Text(t, indent, depth);
    case semantic::Ty_Union: return Union_Text(t, indent, depth);
    case semantic::Ty_Array: return Array_Text(*r, indent, depth);
    case semantic::Ty_Pointer: return Pointer_Text(t, depth, false);
    case semantic::Ty_Fn_Pointer: {
        const Node_H fn = Strip(r->Ptr_To());
        return fn == Nil_Handle ? "Pointer" : Proc_Text(fn, depth);
    }
    case semantic::Ty_Function: return Proc_Text(t, depth);
    case semantic::Ty_Enum: Note_Enumerators(t); return "Longint";
    default: return Ref(t, indent, depth);
    }
}

// Writes the declaration of a named type once: the types its text needs come first.
void Declare(Node_H t, int depth) {
    if (!St.Started.insert(t).second) return;
    const std::string text = Structure(t, 4, depth + 1);
    St.Lines.push_back("    " + Entry_Name(t) + " = " + text + ";");
}

} // namespace

C_Place C_Layout(Node_H t) {
    return Layout_Of(t, 0);
}

void Init_Binding_Types() {
    St = Binding_Types_State{};
    Memo = Layout_Memo{};
}

std::string Binding_Ref(Node_H t) {
    return Ref(t, 4, 0);
}

std::string Binding_Ident(Node_H t) {
    const std::string text = Ref(t, 4, 0);
    // A type Pascal cannot name here keeps its place as an untyped pointer.
    return Is_Identifier(text) ? text : "Pointer { " + text + " }";
}

std::string Binding_Params(Node_H fn, bool& varargs) {
    varargs = false;
    std::string list;
    const storage::Str_H dots = semantic::Ellipsis_Name();
    for (Node_H p = Rec_View<Type_Rec>(fn)->PList(); p != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> r(p);
        if (r->Name == dots) {
            varargs = true;
        } else {
            list += (list.empty() ? "(" : "; ") + semantic::Name_2_String(p) + " : " +
                    Binding_Ident(r->Vtype);
        }
        p = r->Chain;
    }
    return list.empty() ? list : list + ")";
}

void Need_Typedef(Node_H v) {
    const storage::Rec_View<storage::Var_Rec> r(v);
    const Node_H t = Strip(r->Vtype);
    if (t == Nil_Handle || !St.Aliases.insert(r->Name).second) return;
    const Rec_View<Type_Rec> tr(t);
    // The typedef names the type itself: its declaration is the type's.
    if (tr->Tdefname != Nil_Handle &&
        storage::Rec_View<storage::Var_Rec>(tr->Tdefname)->Name == r->Name &&
        !Is_Base_Class(tr->Class)) {
        Declare(t, 0);
        return;
    }
    const std::string text = Ref(r->Vtype, 4, 0);
    St.Lines.push_back("    " + semantic::Name_2_String(v) + " = " + text + ";");
}

void Need_Type(Node_H t) {
    t = Strip(t);
    if (t != Nil_Handle) (void)Ref(t, 4, 0);
}

std::vector<std::string> Binding_Type_Lines() {
    while (!St.Later.empty()) {
        const Node_H t = St.Later.front();
        St.Later.pop_front();
        Declare(t, 0);
    }
    std::vector<std::string> out;
    if (St.Lines.empty()) return out;
    out.push_back("Type");
    for (const std::string& l : St.Lines)
        out.push_back(l);
    return out;
}

const std::vector<std::string>& Enum_Consts() {
    return St.Consts;
}

} // namespace pascal

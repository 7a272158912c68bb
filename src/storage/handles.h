// Handles: every kind of record reference (node, string, identifier entry, token
// cell, expression node) is a type of its own over a 32-bit index, so the compiler
// refuses a handle of one kind where another kind is meant. Each kind has one nil,
// and a handle starts out as that nil. A handle costs what its index costs.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace storage {

template <class Kind, class Rep, Rep Nil_Rep> class Handle {
  public:
    using Index_Type = Rep;
    constexpr Handle() = default;
    constexpr explicit Handle(Rep index) : Raw(index) {}
    // The index the handle stands for, for the store that owns the kind.
    constexpr Rep Index() const { return Raw; }
    constexpr bool Is_Nil() const { return Raw == Nil_Rep; }
    // True for any handle but nil.
    constexpr explicit operator bool() const { return Raw != Nil_Rep; }
    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr auto operator<=>(Handle, Handle) = default;

  private:
    Rep Raw = Nil_Rep;
};

// What tells the kinds apart.
struct Node_Tag;
struct Str_Tag;
struct Ident_Tag;
struct Tok_Tag;
struct Expr_Tag;

// The kinds, in a namespace of their own so that a layer can name them all at once
// (`using namespace storage::handles;`).
inline namespace handles {

// A node of the node store: block number × 16 + slot; -1 is nil.
using Node_H = Handle<Node_Tag, int32_t, -1>;
constexpr Node_H Nil_Handle{};
// A stored string; nil is the empty string.
using Str_H = Handle<Str_Tag, uint32_t, 0>;
constexpr Str_H Nil_Str{};
// An entry of the identifier table.
using Ident_H = Handle<Ident_Tag, uint32_t, 0>;
constexpr Ident_H Nil_Ident{};
// A token cell of the lexer's token list.
using Tok_H = Handle<Tok_Tag, uint32_t, 0>;
constexpr Tok_H Nil_Tok{};
// An expression node.
using Expr_H = Handle<Expr_Tag, uint32_t, 0>;
constexpr Expr_H Nil_Node{};

} // namespace handles

static_assert(sizeof(Node_H) == 4 && sizeof(Str_H) == 4 && sizeof(Expr_H) == 4);
static_assert(std::is_trivially_copyable_v<Node_H>);

} // namespace storage

template <class Kind, class Rep, Rep Nil_Rep> struct std::hash<storage::Handle<Kind, Rep, Nil_Rep>> {
    size_t operator()(storage::Handle<Kind, Rep, Nil_Rep> h) const noexcept {
        return std::hash<Rep>{}(h.Index());
    }
};

// LALR(1) table generator for the parser.
//
//   zarv_lalr_gen grammar.txt parse_tables.h parse_tables.cpp productions.h
//
// Reads the grammar (terminals by lexer class, numbered and tagged productions),
// builds the LR(0) automaton, computes LALR(1) lookaheads by propagation, and
// writes the tables as constant C++ arrays, and the productions' names as
// constants that the grammar actions are written against. Any shift/reduce or
// reduce/reduce conflict is reported and makes the run fail, so a grammar change
// cannot silently change how the source is parsed.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Max_Terminals = 128;
using Term_Set = std::bitset<Max_Terminals>;

// The terminal that ends the input; its token number is 0, every other one's its
// class + Token_Offset.
const char* const Eof_Symbol = "EOF";
constexpr int Token_Offset = 259;
constexpr int Always_Reduces = -1000; // action base of a state that never reads a token
constexpr int Reads_Nothing = -999;   // action base of a reading state without shifts
constexpr int Depends_On_Lookahead = -2;
constexpr int Accept = -1;

struct Production {
    int Number = 0;
    int Lhs = 0;           // nonterminal number
    std::vector<int> Rhs;  // symbols: terminal index, or Nt_Base + nonterminal number
    int Automaton_Len = 0; // production 1 stops before the end of file
    std::string Text;
    std::string Name; // P_<lhs>_<tag>, or P_<lhs> for the only production of its lhs
    // Per right-hand-side position: the name the actions read it by ("" none).
    std::vector<std::string> Rhs_Name;
};

// A token class: its code, the name of its constant (Cls_ + name) and the comment
// the grammar gives it.
struct Token_Class {
    int Code = 0;
    std::string Name;
    std::string Comment;
};

// A run of consecutive productions that one action file handles.
struct Group {
    std::string Name;
    int First = 0;
    int Last = 0;
};

struct Grammar {
    std::vector<int> Token_Number;   // per terminal index
    std::vector<std::string> T_Name; // per terminal index
    std::map<std::string, int> T_Index;
    std::vector<std::string> Nt_Name; // 1-based; [0] unused
    std::map<std::string, int> Nt_Index;
    std::vector<Production> Prods;          // 1-based; [0] unused
    std::vector<std::vector<int>> Prods_Of; // per nonterminal
    std::vector<Group> Groups;
    std::vector<Token_Class> Classes; // in the grammar's order
    std::string Eof_Class; // the name of the end of file's class
    int Error_Term = -1;
    int Eof_Term = -1;
};

constexpr int Nt_Base = 1000;
bool Is_Nt(int sym) {
    return sym >= Nt_Base;
}

[[noreturn]] void Fail(const std::string& text) {
    std::cerr << "zarv_lalr_gen: " << text << "\n";
    std::exit(1);
}

// A tag, group or left-hand side: letters, digits and underscores, from a letter.
bool Is_Name(const std::string& s) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (s.empty() || !letter(s[0])) return false;
    for (char c : s)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}

// A right-hand-side symbol with its position's name given in brackets ("Expr[Init]"):
// the symbol, and the name in label (left empty when none is given).
std::string Split_Label(const std::string& part, std::string& label) {
    label.clear();
    const size_t open = part.rfind('[');
    if (part.size() < 3 || part.back() != ']' || open == std::string::npos || open == 0)
        return part;
    label = part.substr(open + 1, part.size() - open - 2);
    return part.substr(0, open);
}

// The name a position is read by without a label: a nonterminal's own name, a named
// terminal's in capitalised words (IDENTIFIER is Identifier); none for a quoted one.
std::string Position_Name(const std::string& sym) {
    if (sym.empty() || sym[0] == '"') return "";
    std::string n = sym;
    bool word_start = true;
    for (char& c : n) {
        if (c >= 'A' && c <= 'Z' && !word_start) c = static_cast<char>(c - 'A' + 'a');
        word_start = c == '_';
    }
    return n;
}

// "%token <class> <Name> [<symbol>] [# comment]": a token class, and the terminal
// that stands for it in the productions when a symbol is given.
void Read_Token(Grammar& g, std::istringstream& ls, const std::string& where) {
    Token_Class c;
    if (!(ls >> c.Code >> c.Name) || c.Code < 0 || c.Code > 255 || !Is_Name(c.Name))
        Fail(where + "bad %token line");
    std::string rest, sym;
    std::getline(ls, rest);
    rest.erase(0, rest.find_first_not_of(" \t"));
    if (!rest.empty() && rest[0] != '#') {
        const size_t end = rest.find_first_of(" \t");
        sym = rest.substr(0, end);
        rest.erase(0, end == std::string::npos ? rest.size() : end);
        rest.erase(0, rest.find_first_not_of(" \t"));
    }
    if (!rest.empty() && rest[0] != '#') Fail(where + "bad %token line");
    if (!rest.empty()) c.Comment = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t", 1)));
    for (const Token_Class& o : g.Classes)
        if (o.Code == c.Code || o.Name == c.Name)
            Fail(where + "token class declared twice: " + c.Name);
    g.Classes.push_back(c);
    if (sym.empty()) return;
    if (g.T_Index.count(sym)) Fail(where + "terminal declared twice: " + sym);
    const int t = static_cast<int>(g.Token_Number.size());
    g.T_Index[sym] = t;
    g.T_Name.push_back(sym);
    const bool eof = sym == Eof_Symbol;
    g.Token_Number.push_back(eof ? 0 : c.Code + Token_Offset);
    if (eof) {
        g.Eof_Term = t;
        g.Eof_Class = c.Name;
    }
}

int Nt_Of(Grammar& g, const std::string& name) {
    auto it = g.Nt_Index.find(name);
    if (it != g.Nt_Index.end()) return it->second;
    int n = static_cast<int>(g.Nt_Name.size());
    g.Nt_Name.push_back(name);
    g.Nt_Index[name] = n;
    return n;
}

Grammar Read_Grammar(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    Grammar g;
    g.Nt_Name.push_back("");
    g.Prods.push_back(Production{});
    std::string line;
    int line_no = 0;
    struct Raw_Prod {
        int Number;
        std::vector<std::string> Parts; // lhs rhs...
        std::string Tag;
        std::string Where;
    };
    std::vector<Raw_Prod> raw;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string first;
        if (!(ls >> first) || first[0] == '#') continue;
        auto where = path + ":" + std::to_string(line_no) + ": ";
        if (first == "%token") {
            Read_Token(g, ls, where);
        } else if (first == "%error") {
            std::string name;
            if (!(ls >> name) || g.T_Index.count(name)) Fail(where + "bad %error line");
            int t = static_cast<int>(g.Token_Number.size());
            g.T_Index[name] = t;
            g.T_Name.push_back(name);
            g.Token_Number.push_back(-1);
            g.Error_Term = t;
        } else if (first == "%group") {
            std::string name, extra;
            if (!(ls >> name) || (ls >> extra) || !Is_Name(name)) Fail(where + "bad %group line");
            for (const Group& gr : g.Groups)
                if (gr.Name == name) Fail(where + "group declared twice: " + name);
            g.Groups.push_back(Group{name, 0, 0});
        } else {
            int number = 0;
            try {
                number = std::stoi(first);
            } catch (...) {
                Fail(where + "expected a production number");
            }
            std::vector<std::string> parts;
            std::string w;
            while (ls >> w)
                parts.push_back(w);
            std::string tag;
            auto arrow = std::find(parts.begin(), parts.end(), "=>");
            if (arrow != parts.end()) {
                if (arrow + 2 != parts.end() || !Is_Name(arrow[1]))
                    Fail(where + "expected one tag after '=>'");
                tag = arrow[1];
                parts.erase(arrow, parts.end());
            }
            if (parts.size() < 2 || parts[1] != ":") Fail(where + "expected 'Lhs : rhs'");
            parts.erase(parts.begin() + 1);
            if (parts.size() == 2 && parts[1] == "%empty") parts.pop_back();
            if (!Is_Name(parts[0])) Fail(where + "bad left-hand side " + parts[0]);
            if (!g.Groups.empty()) {
                Group& gr = g.Groups.back();
                if (gr.First == 0) gr.First = number;
                gr.Last = number;
            }
            raw.push_back(Raw_Prod{number, parts, tag, where});
        }
    }
    if (g.Eof_Term < 0 || g.Error_Term < 0) Fail("the end of file or the error token is missing");
    if (g.Token_Number.size() > Max_Terminals) Fail("too many terminals");
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i].Number != static_cast<int>(i) + 1)
            Fail("productions must be numbered 1, 2, ... in order; found " +
                 std::to_string(raw[i].Number) + " at place " + std::to_string(i + 1));
    for (const Group& gr : g.Groups)
        if (gr.First == 0) Fail("group without productions: " + gr.Name);
    // Left-hand sides first, so nonterminals are numbered by their first production.
    std::map<std::string, int> alternatives;
    for (auto& r : raw) {
        Nt_Of(g, r.Parts[0]);
        ++alternatives[r.Parts[0]];
    }
    // Every name the header will hold, so that no two constants collide.
    std::set<std::string> names;
    for (const Group& gr : g.Groups)
        for (const std::string& n : {"P_First_" + gr.Name, "P_Last_" + gr.Name})
            if (!names.insert(n).second) Fail("the name " + n + " is given twice");
    for (auto& [number, parts, tag, where] : raw) {
        if (tag.empty() && alternatives[parts[0]] > 1)
            Fail(where + "a tag is needed: " + parts[0] + " has more than one production");
        Production p;
        p.Number = number;
        p.Lhs = g.Nt_Index[parts[0]];
        p.Name = "P_" + parts[0] + (tag.empty() ? "" : "_" + tag);
        if (!names.insert(p.Name).second) Fail(where + "the name " + p.Name + " is given twice");
        p.Text = parts[0] + " :";
        std::set<std::string> position_names;
        for (size_t i = 1; i < parts.size(); ++i) {
            std::string label;
            const std::string s = Split_Label(parts[i], label);
            if (!label.empty() && !Is_Name(label)) Fail(where + "bad position name " + label);
            const std::string pos = label.empty() ? Position_Name(s) : label;
            if (!pos.empty() && !position_names.insert(pos).second)
                Fail(where + "two positions are named " + pos + "; name them with [Name]");
            p.Rhs_Name.push_back(pos);
            p.Text += " " + s;
            auto t = g.T_Index.find(s);
            if (t != g.T_Index.end()) {
                p.Rhs.push_back(t->second);
            } else {
                auto n = g.Nt_Index.find(s);
                if (n == g.Nt_Index.end())
                    Fail("production " + std::to_string(number) + ": unknown symbol " + s);
                p.Rhs.push_back(Nt_Base + n->second);
            }
        }
        p.Automaton_Len = static_cast<int>(p.Rhs.size());
        g.Prods.push_back(p);
    }
    if (g.Prods.size() < 2) Fail("no productions");
    Production& acc = g.Prods[1];
    if (acc.Rhs.size() != 2 || !Is_Nt(acc.Rhs[0]) || acc.Rhs[1] != g.Eof_Term)
        Fail("production 1 must be 'Accept : Start EOF'");
    // Acceptance is decided on the end-of-file lookahead, never by shifting it.
    acc.Automaton_Len = 1;
    for (size_t i = 2; i < g.Prods.size(); ++i)
        for (int s : g.Prods[i].Rhs)
            if (s == g.Eof_Term) Fail("the end of file may only follow the start symbol");
    g.Prods_Of.assign(g.Nt_Name.size(), {});
    for (size_t i = 1; i < g.Prods.size(); ++i)
        g.Prods_Of[g.Prods[i].Lhs].push_back(int(i));
    for (size_t n = 2; n < g.Nt_Name.size(); ++n)
        if (g.Prods_Of[n].empty()) Fail("nonterminal without productions: " + g.Nt_Name[n]);
    return g;
}

struct Item {
    int Prod;
    int Dot;
    bool operator<(const Item& o) const { return Prod != o.Prod ? Prod < o.Prod : Dot < o.Dot; }
    bool operator==(const Item& o) const { return Prod == o.Prod && Dot == o.Dot; }
};

struct State {
    std::vector<Item> Kernel;
    std::vector<Term_Set> Kernel_La;
    int Access = 0;          // accessing symbol (internal encoding), -1 none
    std::map<int, int> Next; // symbol -> state index
};

struct Generator {
    Grammar& G;
    std::vector<bool> Nullable;
    std::vector<Term_Set> First; // per nonterminal
    std::vector<State> States;   // 0-based here; numbered from 1 in the tables
    std::map<std::vector<Item>, int> Kernel_Index;

    explicit Generator(Grammar& g) : G(g) {}

    int Len(const Item& it) const { return G.Prods[it.Prod].Automaton_Len; }
    int After_Dot(const Item& it) const {
        return it.Dot < Len(it) ? G.Prods[it.Prod].Rhs[it.Dot] : -1;
    }

    void Compute_First() {
        size_t n = G.Nt_Name.size();
        Nullable.assign(n, false);
        First.assign(n, Term_Set{});
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = 1; i < G.Prods.size(); ++i) {
                const Production& p = G.Prods[i];
                bool all_null = true;
                Term_Set f;
                for (int s : p.Rhs) {
                    if (!Is_Nt(s)) {
                        f.set(s);
                        all_null = false;
                        break;
                    }
                    f |= First[s - Nt_Base];
                    if (!Nullable[s - Nt_Base]) {
                        all_null = false;
                        break;
                    }
                }
                if ((First[p.Lhs] | f) != First[p.Lhs]) {
                    First[p.Lhs] |= f;
                    changed = true;
                }
                if (all_null && !Nullable[p.Lhs]) {
                    Nullable[p.Lhs] = true;
                    changed = true;
                }
            }
        }
    }

    // FIRST of the symbols of production prod from position from; null tells whether
    // they can all derive the empty string.
    Term_Set First_Of(int prod, int from, int len, bool& null) const {
        Term_Set f;
        const auto& rhs = G.Prods[prod].Rhs;
        for (int i = from; i < len; ++i) {
            int s = rhs[i];
            if (!Is_Nt(s)) {
                f.set(s);
                null = false;
                return f;
            }
            f |= First[s - Nt_Base];
            if (!Nullable[s - Nt_Base]) {
                null = false;
                return f;
            }
        }
        null = true;
        return f;
    }

    std::vector<Item> Closure(const std::vector<Item>& kernel) const {
        std::vector<Item> items = kernel;
        std::vector<bool> added(G.Nt_Name.size(), false);
        for (size_t i = 0; i < items.size(); ++i) {
            int s = After_Dot(items[i]);
            if (s < 0 || !Is_Nt(s) || added[s - Nt_Base]) continue;
            added[s - Nt_Base] = true;
            for (int p : G.Prods_Of[s - Nt_Base])
                items.push_back(Item{p, 0});
        }
        return items;
    }

    int Add_State(std::vector<Item> kernel, int access) {
        std::sort(kernel.begin(), kernel.end());
        auto it = Kernel_Index.find(kernel);
        if (it != Kernel_Index.end()) return it->second;
        int idx = static_cast<int>(States.size());
        State st;
        st.Kernel = kernel;
        st.Kernel_La.assign(kernel.size(), Term_Set{});
        st.Access = access;
        States.push_back(st);
        Kernel_Index[kernel] = idx;
        return idx;
    }

    void Build_Lr0() {
        Add_State({Item{1, 0}}, -1);
        for (size_t s = 0; s < States.size(); ++s) {
            std::vector<Item> items = Closure(States[s].Kernel);
            // Successors in order of the symbols' first appearance after a dot.
            std::vector<int> order;
            std::map<int, std::vector<Item>> moved;
            for (const Item& it : items) {
                int x = After_Dot(it);
                if (x < 0) continue;
                if (!moved.count(x)) order.push_back(x);
                moved[x].push_back(Item{it.Prod, it.Dot + 1});
            }
            for (int x : order) {
                int t = Add_State(moved[x], x);
                States[s].Next[x] = t;
            }
        }
    }

    // Closure of a state with LR(1) lookahead sets per item.
    void Closure_La(const State& st, std::vector<Item>& items, std::vector<Term_Set>& la) const {
        items = st.Kernel;
        la = st.Kernel_La;
        std::map<Item, size_t> where;
        for (size_t i = 0; i < items.size(); ++i)
            where[items[i]] = i;
        std::vector<size_t> work;
        for (size_t i = 0; i < items.size(); ++i)
            work.push_back(i);
        while (!work.empty()) {
            size_t i = work.back();
            work.pop_back();
            Item it = items[i];
            int s = After_Dot(it);
            if (s < 0 || !Is_Nt(s)) continue;
            bool null = false;
            Term_Set f = First_Of(it.Prod, it.Dot + 1, Len(it), null);
            if (null) f |= la[i];
            for (int p : G.Prods_Of[s - Nt_Base]) {
                Item ni{p, 0};
                auto w = where.find(ni);
                if (w == where.end()) {
                    where[ni] = items.size();
                    items.push_back(ni);
                    la.push_back(f);
                    work.push_back(items.size() - 1);
                } else if ((la[w->second] | f) != la[w->second]) {
                    la[w->second] |= f;
                    work.push_back(w->second);
                }
            }
        }
    }

    void Compute_Lookaheads() {
        States[0].Kernel_La[0].set(G.Eof_Term);
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t s = 0; s < States.size(); ++s) {
                std::vector<Item> items;
                std::vector<Term_Set> la;
                Closure_La(States[s], items, la);
                for (size_t i = 0; i < items.size(); ++i) {
                    int x = After_Dot(items[i]);
                    if (x < 0) continue;
                    State& t = States[States[s].Next.at(x)];
                    Item moved{items[i].Prod, items[i].Dot + 1};
                    auto k = std::lower_bound(t.Kernel.begin(), t.Kernel.end(), moved);
                    Term_Set& dst = t.Kernel_La[size_t(k - t.Kernel.begin())];
                    if ((dst | la[i]) != dst) {
                        dst |= la[i];
                        changed = true;
                    }
                }
            }
        }
    }
};

struct Decision {
    int Token;
    int Prod;
};

struct Tables {
    std::vector<int> Action_Base, Default_Red, Access; // 1-based states
    std::vector<int> Action;                           // 1-based
    std::vector<int> Goto_Base;                        // 1-based nonterminals
    std::vector<int> Goto;                             // 0-based
    std::vector<std::vector<Decision>> Decisions;      // per state
    std::vector<int> Decision_Default;                 // per state
};

int Conflicts = 0;

Tables Make_Tables(Generator& gen) {
    Grammar& g = gen.G;
    const int n_states = static_cast<int>(gen.States.size());
    Tables tb;
    // Row 0 is no state: it shifts nowhere and reduces by nothing.
    tb.Action_Base.assign(n_states + 1, 0);
    tb.Action_Base[0] = Reads_Nothing;
    tb.Default_Red.assign(n_states + 1, 0);
    tb.Access.assign(n_states + 1, 0);
    tb.Decisions.assign(n_states + 1, {});
    tb.Decision_Default.assign(n_states + 1, 0);
    auto token_of = [&](int sym) { return Is_Nt(sym) ? -(sym - Nt_Base) : g.Token_Number[sym]; };

    std::vector<std::vector<std::pair<int, int>>> shifts(n_states + 1); // (token, target)
    for (int s = 0; s < n_states; ++s) {
        const State& st = gen.States[s];
        const int num = s + 1;
        tb.Access[num] = st.Access < 0 ? 0 : token_of(st.Access);
        std::vector<Item> items;
        std::vector<Term_Set> la;
        gen.Closure_La(st, items, la);
        Term_Set shift_set;
        for (auto [sym, t] : st.Next)
            if (!Is_Nt(sym)) {
                shift_set.set(sym);
                shifts[num].emplace_back(g.Token_Number[sym], t + 1);
            }
        // Reductions with their lookaheads, and the conflicts among them.
        std::vector<std::pair<int, Term_Set>> reds;
        for (size_t i = 0; i < items.size(); ++i) {
            if (gen.After_Dot(items[i]) >= 0) continue;
            int p = items[i].Prod;
            Term_Set l = la[i];
            Term_Set sr = l & shift_set;
            for (int t = 0; t < Max_Terminals; ++t)
                if (sr.test(t)) {
                    std::cerr << "conflict in state " << num << ": shift " << g.T_Name[t]
                              << " / reduce " << p << " (" << g.Prods[p].Text << ")\n";
                    ++Conflicts;
                }
            for (auto& [q, lq] : reds) {
                Term_Set rr = l & lq;
                for (int t = 0; t < Max_Terminals; ++t)
                    if (rr.test(t)) {
                        std::cerr << "conflict in state " << num << " on " << g.T_Name[t]
                                  << ": reduce " << q << " / reduce " << p << "\n";
                        ++Conflicts;
                    }
            }
            reds.emplace_back(p, l);
        }
        std::sort(reds.begin(), reds.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        auto real_count = [&](const Term_Set& l) {
            Term_Set c = l;
            c.reset(size_t(g.Error_Term));
            return c.count();
        };
        if (reds.empty()) {
            tb.Default_Red[num] = 0;
        } else if (reds.size() == 1 && reds[0].first != 1) {
            tb.Default_Red[num] = reds[0].first;
        } else {
            // The reduction with the most lookahead tokens (the first on a tie) is
            // taken on every token not listed; acceptance is never the default.
            tb.Default_Red[num] = Depends_On_Lookahead;
            int def = 0;
            size_t best = 0;
            for (auto& [p, l] : reds)
                if (p != 1 && real_count(l) > best) {
                    best = real_count(l);
                    def = p;
                }
            tb.Decision_Default[num] = def;
            for (int t = 0; t < Max_Terminals; ++t)
                for (auto& [p, l] : reds)
                    if (p != def && l.test(t) && t != g.Error_Term)
                        tb.Decisions[num].push_back({g.Token_Number[t], p == 1 ? Accept : p});
            std::sort(tb.Decisions[num].begin(), tb.Decisions[num].end(),
                      [](const Decision& a, const Decision& b) { return a.Token < b.Token; });
        }
    }

    // Shift entries, packed so that every state has a base of its own: an entry is
    // only ever found through the base that placed it, because the accessing symbol
    // of the entry's state is checked against the token.
    std::vector<int> order;
    for (int num = 1; num <= n_states; ++num)
        order.push_back(num);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return shifts[a].size() > shifts[b].size(); });
    std::set<int> used_bases;
    tb.Action.assign(1, 0);
    for (int num : order) {
        if (shifts[num].empty()) {
            bool reads = tb.Default_Red[num] <= 0;
            tb.Action_Base[num] = reads ? Reads_Nothing : Always_Reduces;
            continue;
        }
        int lo = shifts[num].front().first;
        for (auto& e : shifts[num])
            lo = std::min(lo, e.first);
        for (int base = 1 - lo;; ++base) {
            if (used_bases.count(base)) continue;
            bool fits = true;
            for (auto& [tok, t] : shifts[num]) {
                size_t i = size_t(base + tok);
                if (i < tb.Action.size() && tb.Action[i] != 0) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
            for (auto& [tok, t] : shifts[num]) {
                size_t i = size_t(base + tok);
                if (i >= tb.Action.size()) tb.Action.resize(i + 1, 0);
                tb.Action[i] = t;
            }
            used_bases.insert(base);
            tb.Action_Base[num] = base;
            break;
        }
    }

    // Gotos: per nonterminal a default (its most frequent target) at the base, the
    // others at base + state + 1.
    const int n_nt = static_cast<int>(g.Nt_Name.size()) - 1;
    tb.Goto_Base.assign(n_nt + 1, 0);
    std::vector<std::vector<std::pair<int, int>>> gotos(n_nt + 1); // (from state, target)
    for (int s = 0; s < n_states; ++s)
        for (auto [sym, t] : gen.States[s].Next)
            if (Is_Nt(sym)) gotos[sym - Nt_Base].emplace_back(s + 1, t + 1);
    std::vector<int> nt_order;
    for (int a = 1; a <= n_nt; ++a)
        nt_order.push_back(a);
    std::stable_sort(nt_order.begin(), nt_order.end(),
                     [&](int a, int b) { return gotos[a].size() > gotos[b].size(); });
    std::vector<bool> taken;
    for (int a : nt_order) {
        if (gotos[a].empty()) continue;
        std::map<int, int> freq;
        int def = 0, best = 0;
        for (auto& e : gotos[a])
            if (++freq[e.second] > best) best = freq[e.second];
        for (auto& e : gotos[a])
            if (freq[e.second] == best) {
                def = e.second;
                break;
            }
        std::vector<std::pair<int, int>> rest;
        for (auto& e : gotos[a])
            if (e.second != def) rest.push_back(e);
        for (int base = 0;; ++base) {
            auto free_at = [&](size_t i) { return i >= taken.size() || !taken[i]; };
            bool fits = free_at(size_t(base));
            for (auto& e : rest)
                fits = fits && free_at(size_t(base + e.first + 1));
            if (!fits) continue;
            auto put = [&](size_t i, int v) {
                if (i >= taken.size()) {
                    taken.resize(i + 1, false);
                    tb.Goto.resize(i + 1, 0);
                }
                taken[i] = true;
                tb.Goto[i] = v;
            };
            put(size_t(base), def);
            for (auto& e : rest)
                put(size_t(base + e.first + 1), e.second);
            tb.Goto_Base[a] = base;
            break;
        }
    }
    return tb;
}

std::string Quote(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}

void Write_Array(std::ostream& out, const char* type, const char* name, const std::vector<int>& v) {
    out << "const " << type << " " << name << "[" << v.size() << "] = {";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i % 12 == 0) out << "\n   ";
        out << " " << v[i] << ",";
    }
    out << "\n};\n\n";
}

void Write_Tables(const Generator& gen, const Tables& tb, const std::string& h_path,
                  const std::string& cpp_path) {
    const Grammar& g = gen.G;
    const int n_states = static_cast<int>(gen.States.size());
    const int n_prods = static_cast<int>(g.Prods.size()) - 1;
    const int n_nt = static_cast<int>(g.Nt_Name.size()) - 1;
    int max_token = 0;
    for (const int t : g.Token_Number)
        max_token = std::max(max_token, t);
    int n_decisions = 0;
    for (auto& d : tb.Decisions)
        n_decisions += static_cast<int>(d.size());
    int n_decision_states = 0;
    for (int s = 1; s <= n_states; ++s)
        if (tb.Default_Red[s] == Depends_On_Lookahead) ++n_decision_states;

    std::ofstream h(h_path);
    h << "// Generated by zarv_lalr_gen from src/parser/grammar.txt; do not edit.\n"
         "#pragma once\n#include <cstdint>\n\nnamespace parser::tables {\n\n"
      << "constexpr int Num_States = " << n_states << ";\n"
      << "constexpr int Num_Productions = " << n_prods << ";\n"
      << "constexpr int Num_Nonterminals = " << n_nt << ";\n"
      << "constexpr int Action_Size = " << tb.Action.size() - 1 << ";\n"
      << "constexpr int Goto_Size = " << tb.Goto.size() << ";\n"
      << "constexpr int Num_Decision_States = " << n_decision_states << ";\n"
      << "constexpr int Num_Decisions = " << n_decisions << ";\n"
      << "constexpr int Max_Token = " << max_token << ";\n\n"
      << "// An action base of Always_Reduces or less: the state reduces by its default\n"
         "// without reading a token.\n"
         "constexpr int16_t Always_Reduces = "
      << Always_Reduces << ";\n"
      << "// Default reduction: a production, 0 for an error, Depends_On_Lookahead when\n"
         "// the lookahead decisions choose; a decision naming Accept accepts the input.\n"
         "constexpr int16_t Depends_On_Lookahead = "
      << Depends_On_Lookahead << ";\n"
      << "constexpr int16_t Accept = " << Accept << ";\n\n"
      << "// Per state, indexed 1 to Num_States.\n"
         "extern const int16_t Action_Base[Num_States + 1];\n"
         "extern const int16_t Default_Reduction[Num_States + 1];\n"
         "// The token number, or minus the nonterminal number, that enters the state.\n"
         "extern const int16_t Accessing_Symbol[Num_States + 1];\n"
         "// Shift targets, indexed 1 to Action_Size by action base + token number.\n"
         "extern const int16_t Action[Action_Size + 1];\n"
         "// Per nonterminal (1 to Num_Nonterminals): the default goto is at the base, the\n"
         "// goto for state t at base + t + 1 when that entry is entered by the nonterminal.\n"
         "extern const int16_t Goto_Base[Num_Nonterminals + 1];\n"
         "extern const int16_t Goto[Goto_Size];\n"
         "// Per production (1 to Num_Productions).\n"
         "extern const int16_t Prod_Lhs[Num_Productions + 1];\n"
         "extern const uint8_t Prod_Length[Num_Productions + 1];\n\n"
         "struct Lookahead_Decision {\n    int16_t Token;\n    int16_t Production;\n};\n"
         "// For a state whose default reduction depends on the lookahead: its decisions\n"
         "// are Decisions[Decision_First[s]] up to Decisions[Decision_First[s + 1]] - 1, and\n"
         "// every other token takes Decision_Default[s].\n"
         "extern const int16_t Decision_First[Num_States + 2];\n"
         "extern const int16_t Decision_Default[Num_States + 1];\n"
         "extern const Lookahead_Decision Decisions[Num_Decisions + 1];\n\n"

         "extern const char* const Nonterminal_Name[Num_Nonterminals + 1];\n"
         "extern const char* const Production_Text[Num_Productions + 1];\n"
         "// The name of each production's constant in productions.h.\n"
         "extern const char* const Production_Name[Num_Productions + 1];\n\n"
         "} // namespace parser::tables\n";

    std::ofstream c(cpp_path);
    c << "// Generated by zarv_lalr_gen from src/parser/grammar.txt; do not edit.\n"
         "#include \"parse_tables.h\"\n\nnamespace parser::tables {\n\n";
    Write_Array(c, "int16_t", "Action_Base", tb.Action_Base);
    Write_Array(c, "int16_t", "Default_Reduction", tb.Default_Red);
    Write_Array(c, "int16_t", "Accessing_Symbol", tb.Access);
    Write_Array(c, "int16_t", "Action", tb.Action);
    std::vector<int> gb = tb.Goto_Base;
    Write_Array(c, "int16_t", "Goto_Base", gb);
    Write_Array(c, "int16_t", "Goto", tb.Goto);
    std::vector<int> lhs(1, 0), len(1, 0);
    for (int p = 1; p <= n_prods; ++p) {
        lhs.push_back(g.Prods[p].Lhs);
        len.push_back(static_cast<int>(g.Prods[p].Rhs.size()));
    }
    Write_Array(c, "int16_t", "Prod_Lhs", lhs);
    Write_Array(c, "uint8_t", "Prod_Length", len);
    std::vector<int> first(1, 0);
    int at = 0;
    for (int s = 1; s <= n_states; ++s) {
        first.push_back(at);
        at += static_cast<int>(tb.Decisions[s].size());
    }
    first.push_back(at);
    Write_Array(c, "int16_t", "Decision_First", first);
    Write_Array(c, "int16_t", "Decision_Default", tb.Decision_Default);
    c << "const Lookahead_Decision Decisions[" << n_decisions + 1 << "] = {\n";
    for (int s = 1; s <= n_states; ++s)
        for (auto& d : tb.Decisions[s])
            c << "    {" << d.Token << ", " << d.Prod << "}, // state " << s << "\n";
    c << "    {0, 0},\n};\n\n";
    c << "const char* const Nonterminal_Name[" << n_nt + 1 << "] = {\n    \"\",\n";
    for (int a = 1; a <= n_nt; ++a)
        c << "    " << Quote(g.Nt_Name[a]) << ",\n";
    c << "};\n\nconst char* const Production_Text[" << n_prods + 1 << "] = {\n    \"\",\n";
    for (int p = 1; p <= n_prods; ++p)
        c << "    " << Quote(g.Prods[p].Text) << ",\n";
    c << "};\n\nconst char* const Production_Name[" << n_prods + 1 << "] = {\n    \"\",\n";
    for (int p = 1; p <= n_prods; ++p)
        c << "    " << Quote(g.Prods[p].Name) << ",\n";
    c << "};\n\n} // namespace parser::tables\n";
    if (!h || !c) Fail("cannot write the tables");
}

void Write_Productions(const Grammar& g, const std::string& path) {
    std::ofstream h(path);
    h << "// Generated by zarv_lalr_gen from src/parser/grammar.txt; do not edit.\n"
         "// The productions by name: P_ + left-hand side + tag, as the grammar gives them.\n"
         "#pragma once\n#include <cstdint>\n\nnamespace parser {\n\n";
    size_t width = 0;
    for (size_t p = 1; p < g.Prods.size(); ++p)
        width = std::max(width, g.Prods[p].Name.size());
    for (size_t p = 1; p < g.Prods.size(); ++p) {
        const Production& pr = g.Prods[p];
        h << "constexpr int16_t " << pr.Name << std::string(width - pr.Name.size(), ' ') << " = "
          << pr.Number << "; // " << pr.Text << (pr.Rhs.empty() ? " %empty" : "") << "\n";
    }
    if (!g.Groups.empty())
        h << "\n// Groups of consecutive productions, each handled by one action file.\n";
    for (const Group& gr : g.Groups)
        h << "constexpr int16_t P_First_" << gr.Name << " = " << gr.First << ";\n"
          << "constexpr int16_t P_Last_" << gr.Name << " = " << gr.Last << ";\n";
    h << "\n// The right-hand-side positions of each production by name, for Rhs():\n"
         "// rhs::<production name without P_>::<name>. A position is named after its\n"
         "// nonterminal or named terminal, or by the name the grammar gives it in brackets.\n"
         "namespace rhs {\n";
    for (size_t p = 1; p < g.Prods.size(); ++p) {
        const Production& pr = g.Prods[p];
        std::string fields;
        for (size_t i = 0; i < pr.Rhs_Name.size(); ++i)
            if (!pr.Rhs_Name[i].empty())
                fields += (fields.empty() ? "" : ", ") + pr.Rhs_Name[i] + " = " +
                          std::to_string(i + 1);
        if (fields.empty()) continue;
        h << "struct " << pr.Name.substr(2) << " {\n    static constexpr int " << fields
          << ";\n};\n";
    }
    h << "} // namespace rhs\n\n} // namespace parser\n";
    if (!h) Fail("cannot write " + path);
}

// The token classes as the constants every layer names them by, and the rule that
// turns a class into the parser's token number.
void Write_Token_Classes(const Grammar& g, const std::string& path) {
    std::ofstream h(path);
    h << "// Generated by zarv_lalr_gen from src/parser/grammar.txt; do not edit.\n"
         "// The token classes: the one-byte code every token carries, each named once in\n"
         "// the grammar. Operator expression nodes reuse the codes of their tokens.\n"
         "#pragma once\n#include <cstdint>\n\nnamespace base::token_classes {\n\n";
    size_t width = 0;
    int limit = 0;
    for (const Token_Class& c : g.Classes) {
        width = std::max(width, c.Name.size());
        limit = std::max(limit, c.Code + 1);
    }
    for (const Token_Class& c : g.Classes) {
        h << "constexpr uint8_t Cls_" << c.Name << std::string(width - c.Name.size(), ' ') << " = "
          << c.Code << ";";
        if (!c.Comment.empty()) h << " // " << c.Comment;
        h << "\n";
    }
    h << "\n// One more than the highest class.\nconstexpr int Class_Limit = " << limit << ";\n\n"
      << "// The parser's token number for a class: the class + " << Token_Offset
      << ", the end of file 0.\n"
         "constexpr int Parser_Token(uint8_t cls) {\n    return cls == Cls_"
      << g.Eof_Class << " ? 0 : cls + "
      << Token_Offset << ";\n}\n\n} // namespace base::token_classes\n";
    if (!h) Fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: zarv_lalr_gen grammar.txt parse_tables.h parse_tables.cpp "
                     "productions.h token_classes.h\n";
        return 2;
    }
    Grammar g = Read_Grammar(argv[1]);
    Generator gen(g);
    gen.Compute_First();
    gen.Build_Lr0();
    gen.Compute_Lookaheads();
    if (gen.States.size() > 32000) Fail("too many states");
    Tables tb = Make_Tables(gen);
    if (Conflicts > 0) {
        std::cerr << "zarv_lalr_gen: " << Conflicts << " conflict(s) in " << argv[1] << "\n";
        return 1;
    }
    Write_Tables(gen, tb, argv[2], argv[3]);
    Write_Productions(g, argv[4]);
    Write_Token_Classes(g, argv[5]);
    return 0;
}

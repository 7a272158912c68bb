// Pieces the benchmarks share: a generated source kept in a temporary file, a
// directory for the page file, quiet settings, the node store and the symbol model
// started as at start-up, and the front end's start-up for one run over a file.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/options.h"
#include "base/pass.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "parser/parse.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/handles.h"
#include "semantic/init_make.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace zarv_bench {

inline std::string Temp_Name(const std::string& what) {
    return "/tmp/zarv_bench_" + std::to_string(::getpid()) + "_" + what;
}

// The text written to a temporary file for the benchmark's lifetime.
struct Bench_File {
    std::string Name;
    size_t Bytes;
    Bench_File(const std::string& text, const std::string& what)
        : Name(Temp_Name(what)), Bytes(text.size()) {
        std::FILE* f = std::fopen(Name.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    ~Bench_File() { std::remove(Name.c_str()); }
    Bench_File(const Bench_File&) = delete;
    Bench_File& operator=(const Bench_File&) = delete;
};

// The page file and the Pascal files a run writes go to a directory of its own,
// removed at the end: the working directory for the object's lifetime.
struct Bench_Dir {
    std::string Dir, Old;
    Bench_Dir() {
        Old = std::filesystem::current_path().string();
        std::string tmpl = (std::filesystem::temp_directory_path() / "zarv_bench_XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) {
            Dir = tmpl;
            std::filesystem::current_path(Dir);
        }
    }
    ~Bench_Dir() {
        std::error_code ec;
        std::filesystem::current_path(Old, ec);
        if (!Dir.empty()) std::filesystem::remove_all(Dir, ec);
    }
    Bench_Dir(const Bench_Dir&) = delete;
    Bench_Dir& operator=(const Bench_Dir&) = delete;
};

// The interned string of a name, as the lexer hands it over.
inline storage::Str_H Nm(const std::string& text) {
    return storage::Ident(storage::Intern_Text(text)).Name;
}

// Default settings at the quiet level, a fresh budget, and a fresh node store of
// that many nodes within that many heap words.
inline void Start_Store(int32_t nodes, int32_t words, uint8_t quiet = 0,
                        storage::Memman_Limits limits = {},
                        int32_t budget = platform::Default_Budget_Bytes) {
    base::Set_Defaults();
    base::Edit_Opt().Quiet_Level = quiet;
    platform::Init_Memory(budget);
    storage::Init_Memman();
    storage::Start_Memman("Zarv_Sw", nodes, words, limits);
}

// The symbol model started on a fresh store (strings, names, expression nodes,
// cross-references), in Pass I.
inline void Start_Symbols(int32_t nodes, int32_t words, uint8_t quiet) {
    Start_Store(nodes, words, quiet);
    storage::Str_Init();
    storage::Hash_Init();
    storage::Init_Expr_Nodes();
    base::Init_Pass();
    semantic::Init_Xref();
    semantic::Init_Make();
}

// Default settings without progress dots, and a fresh budget.
inline void Quiet_Settings() {
    base::Set_Defaults();
    base::Edit_Opt().Quiet_Level = 1;
    platform::Init_Memory();
    pascal::Init_Skeleton();
}

// Starts the reader and the lexer afresh on the file.
inline void Start_Front_End(const std::string& name) {
    frontend::Init_Reader();
    storage::Init_Expr_Nodes();
    frontend::Init_Lexer();
    frontend::Pre_Init();
    frontend::Open_Source(name);
}

// A fresh node store with the symbol model started on it, and the front end on the
// file: what one parse of the file needs, as at start-up without /m and /h (the
// store grows as needed and keeps every block in memory).
inline void Start_Model(const std::string& page, const std::string& name) {
    storage::Stop_Memman(false);
    storage::Init_Memman();
    storage::Start_Memman(page, base::Opt().Max_Nodes, base::Opt().Heap_Words, {false, false});
    semantic::Init_Xref();
    pascal::Init_Skeleton();
    Start_Front_End(name);
    semantic::Init_Make();
}

// Times one parse of the file per iteration of the benchmark state, each on a fresh
// model as at start-up. False when a parse failed or wrote to the console; the
// console text is left in *console_text when it is given.
template <class State>
bool Time_Parses(State& state, const std::string& page, const std::string& name,
                 std::string* console_text = nullptr) {
    // The end of Pass I writes the types unit into the working directory.
    const Bench_Dir dir;
    storage::Init_Memman();
    platform::Con_Capture_Begin();
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        Start_Model(page, name);
        parser::Init_Parser();
        state.ResumeTiming();
        ok = parser::Parse() && ok;
        frontend::Close_Source();
    }
    const std::string console = platform::Con_Capture_End();
    storage::Stop_Memman(false);
    if (console_text != nullptr) *console_text = console;
    return ok && console.empty();
}

// Reads the file to its end through Get_Token; returns the tokens delivered.
inline int64_t Lex_File(const std::string& name) {
    Start_Front_End(name);
    int64_t n = 0;
    while (storage::Tok(frontend::Get_Token()).Class != frontend::Cls_Eof)
        ++n;
    frontend::Close_Source();
    return n;
}

} // namespace zarv_bench

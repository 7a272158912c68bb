// Pieces the benchmarks share: a generated source kept in a temporary file, quiet
// settings, and the front end's start-up for one run over a file.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "pascal/skeleton.h"
#include "platform/memory.h"
#include "semantic/init_make.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"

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
    frontend::PreInit();
    frontend::Open_Source(name);
}

// A fresh node store of that many nodes with the symbol model started on it, and
// the front end on the file: what one parse of the file needs, as at start-up.
inline void Start_Model(const std::string& page, const std::string& name, int32_t nodes) {
    storage::Stop_Memman(false);
    storage::Init_Memman();
    storage::Start_Memman(page, nodes, base::Opt().Heap_Words);
    semantic::Init_Xref();
    pascal::Init_Skeleton();
    Start_Front_End(name);
    semantic::Init_Make();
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

// Writes a C program of about the asked number of lines for the whole-translation
// benchmark: ordinary code (functions with loops, switch, structs, arrays, a
// function-like macro, #if, if/else, calls between the functions, a main). The text
// depends only on the line count, so every run measures the same input.
//
// Usage: zarv_bench_gen [--small] <lines> <file>
// --small writes many small functions of about 20 lines instead of long ones, as
// most real programs are made (many more records, names and function heads).
// Prints "lines <n> functions <f> nodes <m>" on success: <m> is the node count
// (switch /m) the translation of the file needs, with some room to spare.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Lines of one function. The translator keeps about 30 node-store records for a
// function of two parameters and two locals (more for each further one), and the
// node handles are 16-bit: long bodies with few locals let 200,000 lines fit.
constexpr int Func_Lines = 240;

struct Gen_State {
  std::vector<std::string> out;
  uint32_t seed = 12345u;
};

// A small fixed pseudo-random sequence (no library generator, whose output may vary).
uint32_t Next(Gen_State &g, uint32_t range) {
  g.seed = g.seed * 1103515245u + 12345u;
  return ((g.seed >> 16) & 0x7fffu) % range;
}

void Line(Gen_State &g, const std::string &s) { g.out.push_back(s); }

std::string Num(uint32_t v) { return std::to_string(v); }

void Header(Gen_State &g) {
  Line(g, "/* Generated input for the whole-translation benchmark. */");
  Line(g, "#define SQ(x) ((x) * (x))");
  Line(g, "#define MAX2(a, b) ((a) > (b) ? (a) : (b))");
  Line(g, "#define N 64");
  Line(g, "#define MODE 2");
  Line(g, "");
  Line(g, "struct pt {");
  Line(g, "  int x;");
  Line(g, "  int y;");
  Line(g, "};");
  Line(g, "");
  Line(g, "struct rec {");
  Line(g, "  int id;");
  Line(g, "  int vals[8];");
  Line(g, "  struct pt at;");
  Line(g, "};");
  Line(g, "");
  Line(g, "int tab[N];");
  Line(g, "struct pt pts[N];");
  Line(g, "struct rec recs[16];");
  Line(g, "struct pt p;");
  Line(g, "long total;");
  Line(g, "");
}

// One statement group of a function body; the kinds take turns in a fixed order
// with constants from the sequence. Each uses the locals i and s and the globals.
void Block(Gen_State &g, int kind, int k) {
  // Constants come from small fixed sets: the translator keeps a record for every
  // distinct literal value, and real code reuses a few values over and over.
  static const uint32_t small[] = {3, 5, 7, 11, 13, 17, 19, 23};
  static const uint32_t large[] = {1000, 1500, 2000, 2500, 3000, 4000, 5000, 7500};
  const std::string c1 = Num(small[Next(g, 8)]), c2 = Num(large[Next(g, 8)]);
  const std::string c3 = Num(Next(g, 7) + 2);
  switch (kind) {
  case 0:
    Line(g, "  for (i = 0; i < a; i++) {");
    Line(g, "    s += SQ(i) + tab[i % N] + " + c1 + ";");
    Line(g, "    if (s > " + c2 + ") {");
    Line(g, "      s = s - pts[i % N].x;");
    Line(g, "    } else {");
    Line(g, "      s = s + pts[i % N].y;");
    Line(g, "    }");
    Line(g, "  }");
    break;
  case 1:
    Line(g, "  switch ((s + b) % " + c3 + ") {");
    Line(g, "  case 0:");
    Line(g, "    s++;");
    Line(g, "    break;");
    Line(g, "  case 1:");
    Line(g, "    s -= " + c1 + ";");
    Line(g, "    break;");
    Line(g, "  case 2:");
    Line(g, "    p.x = MAX2(p.x, s);");
    Line(g, "    break;");
    Line(g, "  default:");
    Line(g, "    s = s * 2;");
    Line(g, "  }");
    break;
  case 2:
    Line(g, "#if MODE > 1");
    Line(g, "  p.x = a + s;");
    Line(g, "  p.y = b - s;");
    Line(g, "#else");
    Line(g, "  p.x = 0;");
    Line(g, "  p.y = 0;");
    Line(g, "#endif");
    break;
  case 3:
    Line(g, "  while (s > " + c2 + ")");
    Line(g, "    s = s / " + c3 + ";");
    Line(g, "  i = 0;");
    Line(g, "  do {");
    Line(g, "    recs[i].vals[i % 8] = s + i;");
    Line(g, "    recs[i].at.x = p.x - i;");
    Line(g, "    i++;");
    Line(g, "  } while (i < 16);");
    break;
  case 4:
    Line(g, "  for (i = 0; i < N; i++) {");
    Line(g, "    tab[i] = (tab[i] * " + c3 + " + s) % " + c2 + ";");
    Line(g, "    if (tab[i] < 0 && s > 0)");
    Line(g, "      tab[i] = -tab[i];");
    Line(g, "    else if (tab[i] == " + c1 + ")");
    Line(g, "      break;");
    Line(g, "  }");
    break;
  case 5:
    if (k > 0) {
      Line(g, "  if (a > 0 && a < 3)");
      Line(g, "    s += f" + Num(static_cast<uint32_t>(k - 1)) + "(a - 1, b + " + c1 + ");");
    } else {
      Line(g, "  if (a > " + c1 + ")");
      Line(g, "    s += b;");
    }
    Line(g, "  total = total + s;");
    break;
  default:
    Line(g, "  p.y = p.y + recs[s & 15].at.y;");
    Line(g, "  s = s > " + c2 + " ? s - p.y : s + p.x;");
    break;
  }
}

void Function(Gen_State &g, int k) {
  const size_t start = g.out.size();
  Line(g, "int f" + Num(static_cast<uint32_t>(k)) + "(int a, int b)");
  Line(g, "{");
  Line(g, "  int i, s = 0;");
  Line(g, "");
  Line(g, "  p.x = a;");
  Line(g, "  p.y = b;");
  int kind = k % 7;
  while (g.out.size() - start < Func_Lines - 4) {
    Block(g, kind, k);
    kind = (kind + 1) % 7;
  }
  Line(g, "  return s + p.x + p.y;");
  Line(g, "}");
  Line(g, "");
}

// A function of about 20 lines: a loop, a switch, a struct through a pointer, a
// function-like macro and #if, each function a little different.
void Small_Function(Gen_State &g, int k) {
  static const uint32_t small[] = {3, 5, 7, 11, 13, 17, 19, 23};
  const std::string c1 = Num(small[Next(g, 8)]), c2 = Num(Next(g, 97));
  Line(g, "int f" + Num(static_cast<uint32_t>(k)) + "(int a, int b)");
  Line(g, "{");
  Line(g, "  int i, s = 0;");
  Line(g, "  struct rec *r = &recs[a & 15];");
  Line(g, "  for (i = 0; i < b; i++) {");
  Line(g, "    s += MAX2(i * " + c1 + ", 0) + r->vals[i & 7];");
  Line(g, "    if (s > 1000)");
  Line(g, "      break;");
  Line(g, "  }");
  Line(g, "  switch (s % 4) {");
  Line(g, "  case 0: s = s / 2; break;");
  Line(g, "  case 1: s = s * 3 + 1; break;");
  Line(g, "  default: s--;");
  Line(g, "  }");
  Line(g, "#if MODE > 1");
  Line(g, "  r->at.x = r->at.x + s;");
  Line(g, "#endif");
  Line(g, "  total = total * 31 + s + " + c2 + ";");
  Line(g, "  return s;");
  Line(g, "}");
  Line(g, "");
}

void Main_Function(Gen_State &g, int funcs) {
  Line(g, "int main(void)");
  Line(g, "{");
  Line(g, "  int r;");
  Line(g, "");
  Line(g, "  r = f" + Num(static_cast<uint32_t>(funcs - 1)) + "(1, 2);");
  Line(g, "  return (r + (int)total) % 7 == 0;");
  Line(g, "}");
}

} // namespace

int main(int argc, char **argv) {
  const bool small_funcs = argc > 1 && std::strcmp(argv[1], "--small") == 0;
  if (small_funcs) {
    --argc;
    ++argv;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: zarv_bench_gen [--small] <lines> <file>\n");
    return 2;
  }
  char *end = nullptr;
  errno = 0;
  const long lines = std::strtol(argv[1], &end, 10);
  if (errno != 0 || end == argv[1] || *end != '\0' || lines < 1 || lines > 10000000) {
    std::fprintf(stderr, "zarv_bench_gen: bad line count '%s'\n", argv[1]);
    return 2;
  }
  Gen_State g;
  Header(g);
  // Functions while one more brings the total (with main's 7 lines) nearer the target.
  const long func_lines = small_funcs ? 21 : Func_Lines;
  int funcs = 0;
  do {
    if (small_funcs)
      Small_Function(g, funcs++);
    else
      Function(g, funcs++);
  } while (static_cast<long>(g.out.size()) + 7 + func_lines / 2 <= lines);
  Main_Function(g, funcs);

  std::FILE *f = std::fopen(argv[2], "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "zarv_bench_gen: cannot write %s: %s\n", argv[2], std::strerror(errno));
    return 2;
  }
  for (const std::string &s : g.out) {
    std::fputs(s.c_str(), f);
    std::fputc('\n', f);
  }
  if (std::fclose(f) != 0) {
    std::fprintf(stderr, "zarv_bench_gen: cannot write %s\n", argv[2]);
    return 2;
  }
  // About 31 records a long function, 42 a small one (more names and heads for its
  // lines), and 160 for the globals; a tenth more for room.
  const long nodes = (small_funcs ? 46L : 32L) * funcs + 400L;
  std::printf("lines %zu functions %d nodes %ld\n", g.out.size(), funcs, nodes);
  return 0;
}

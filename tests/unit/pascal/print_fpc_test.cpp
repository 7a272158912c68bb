// A types section and headings written by the printers compile with Free Pascal in
// Turbo Pascal mode beside the support unit: enumerations as integers that take
// numbers, bit fields up to 32 bits, variant records, ordered typedefs, a void
// external as a procedure and a pointer parameter through its type name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "print_fixture.h"

using namespace storage::handles;

namespace {

using semantic::Mk_Class;
using semantic::Mk_Funcp;
using semantic::Mk_Ptr;
using semantic::Mk_Struct;

using Print_Compiles = Printer;

bool Have_Fpc() {
    return std::system("command -v fpc >/dev/null 2>&1") == 0;
}

void Line(const std::string& text) {
    output::Out_P_Str(text);
    output::Out_P_Newline();
}

TEST_F(Print_Compiles, TypesAndHeadingsWithFreePascal) {
    if (!Have_Fpc()) {
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true")
            FAIL() << "fpc is not installed; under CI this test may not be skipped";
        GTEST_SKIP()
            << "fpc is not installed (install fp-compiler): the printed Pascal is not compiled";
    }
    const Node_H point =
        Mk_Struct(Nm("point"), Members({{"x", K().Int_Type}, {"big", K().Ulong_Type}}));
    Name_Type(point, "point_Tag");
    const Node_H e = semantic::Mk_Enum(
        Nm("colour"), semantic::Mk_Vlist(semantic::Mk_Vlist(0, Param("A", semantic::Mk_Econst(1))),
                                         Param("B", semantic::Mk_Econst(4))));
    Name_Type(e, "colour_Tag");
    Name_Type(K().Char_Ptr_Type, "P_Char");
    // Named after point_Tag, so it comes first in the list and must be moved after it.
    Name_Type(Mk_Struct(Nm("holder"), Members({{"pt", point},
                                               {"flags", K().Uint_Type, 3},
                                               {"all", K().Ulong_Type, 32},
                                               {"name", semantic::Mk_Array(K().Char_Type, 8, Nil_Str)},
                                               {"tint", e}})),
              "holder_Tag");
    Name_Type(semantic::Mk_Union(
                  Nil_Str, Members({{"i", K().Int_Type}, {"c", K().Char_Type}, {"d", K().Double_Type}})),
              "U_IC");
    Name_Type(Mk_Ptr(Mk_Funcp(K().Int_Type, Chain({Param("s", K().Char_Ptr_Type)}))),
              "FP_Char_Integer");
    const Node_H v = Decl("v", e);
    const Node_H h = Decl("holder", semantic::Mk_Struct(Nm("holder"), Nil_Handle));
    const Node_H g =
        Decl("g", Mk_Class(semantic::Qk_Extern, semantic::Mk_Func_Type(K().Void_Type)));
    const Node_H f = Decl("f", Mk_Funcp(K().Ulong_Type, Chain({Param("s", K().Char_Ptr_Type)})));

    ASSERT_TRUE(pascal::Order_Types());
    ASSERT_TRUE(output::Open_P_File("ptypes.pas"));
    Line("Unit ptypes;");
    Line("");
    Line("Interface");
    Line("");
    Line("Uses Zarvunit;");
    Line("");
    pascal::Print_Type_Section();
    Line("");
    pascal::Set_Var_Header(true);
    pascal::Print_Var_Decl(v);
    pascal::Print_Var_Decl(h);
    pascal::Set_Full_Heading(false);
    for (Node_H fn : {g, f}) {
        pascal::Print_Decl(fn);
        Line(";");
    }
    Line("");
    Line("Implementation");
    for (Node_H fn : {g, f}) {
        pascal::Print_Decl(fn);
        Line(";");
        Line(fn == f ? "Begin f := 0 End;" : "Begin { dummy body } End;");
    }
    Line("");
    Line("Begin");
    Line("    v := 4;");
    Line("    holder.tint := 1;");
    Line("    holder.all := -1;");
    Line("    holder.flags := 7;");
    Line("End.");
    output::Close_P_File();

    const std::string text = Dir.Read("ptypes.pas");
    // point_Tag is declared before the record that holds it.
    EXPECT_LT(text.find("    point_Tag = Record"), text.find("    holder_Tag = Packed Record"))
        << text;
    const std::string cmd = "fpc -Mtp -Fu" + zarv_test::Source_Dir() + "/support -FU" + Dir.Path() +
                            " -FE" + Dir.Path() + " " + Dir.Path() + "/ptypes.pas >" + Dir.Path() +
                            "/fpc.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << text << "\n" << Dir.Read("fpc.log");
}

} // namespace

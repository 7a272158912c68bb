Program use;
{ The same calls as use.c, by the names the renaming rules gave. }
Uses namesu, names;
Var r : record_2;
Begin
  write_1(@r, 4);
  Writeln(type_1(2), ' ', length_1('abcdef'), ' ', Count, ' ', count_1(1), ' ', count_1(0));
  Writeln(r.end_1, ' ', r.then_1, ' ', r.string_1, ' ', repeatDuntil(9), ' ', chr_1(65), ' ', Int64_of(123456789));
  Writeln(string_1^, ' ', Type_2^, ' ', BEGIN_1, ' ', Record_1, ' ', Array_1, ' ', Of_1, ' ', downto_1);
End.

Program use;
{ The same calls as use.c, through the binding. }
Uses stringsu, strings;

Function by_value(a : Pointer; b : Pointer) : Longint; cdecl;
Begin
  by_value := PLongint(a)^ - PLongint(b)^
End;

Procedure show(word : PChar; length : QWord; user : Pointer); cdecl;
Var i : QWord;
Begin
  Inc(PLongint(user)^);
  Write('[');
  For i := 1 To length Do Write(word[i - 1]);
  Write(']')
End;

Function triple(x : Longint) : Longint; cdecl;
Begin
  triple := 3 * x
End;

Var
  names : Array [0..2] Of PChar;
  values : Array [0..4] Of Longint;
  buffer : Array [0..63] Of Char;
  count, parts, n, i : Longint;
  up : PChar;
Begin
  names[0] := 'ada'; names[1] := 'bob'; names[2] := 'cy';
  values[0] := 5; values[1] := 3; values[2] := 9; values[3] := 1; values[4] := 7;
  count := 0;
  up := str_upper_copy('mixed Case');
  Writeln(str_length('four'), ' ', up, ' ', str_pick(@names[0], 2));
  str_release(up);
  parts := str_split('a,bb,,ccc', STRINGS_SEP, show, @count);
  Writeln(' ', parts, ' ', count);
  sort_any(@values[0], 5, SizeOf(Longint), by_value);
  For i := 0 To 4 Do Write(values[i], ' ');
  Writeln(apply_twice(triple, 2));
  fill_bytes(@buffer[0], Ord('z'), 3);
  buffer[3] := #0;
  Writeln(PChar(@buffer[0]), ' ', sum_ints(4, 1, 2, 3, 4), ' ', average(3, 1.0, 2.0, 4.5):0:2);
  n := format_to(@buffer[0], SizeOf(buffer), '%d-%s-%.2f-%c', 42, PChar('x'), 2.5, Ord('q'));
  Write(n, ' ', PChar(@buffer[0]), ' ', STRINGS_QUOTE, STRINGS_SEP, STRINGS_GREETING);
End.

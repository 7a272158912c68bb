{ Checks every helper family and library routine of Zarvunit against C: the same
  operations on the same inputs are done by support_unit_test.c (built by gcc, with
  C's 16-bit int modelled by int16_t), and the runner compares the two outputs, the
  error output and the exit code. It reads support_unit_test_input.txt on standard input. }
Program Support_Unit_Test;

Uses Zarvunit;

type
  Int_Array = array[0..9] of Integer;
  Char_Buf = array[0..299] of Char;
  PInt = ^Integer;

const
  Codes: array[0..20] of Longint = (-1, 0, 9, 10, 11, 13, 32, 48, 57, 65, 90, 97, 122, 95, 64, 91,
    96, 123, 127, 200, 255);

var
  trace: String;     { the order in which Tr was called }
  a: Int_Array;
  buf, buf2: Char_Buf;
  i, n, n2, k: Integer;
  w: Word;
  l, l2: Longint;
  c: Char;
  d, d2: Double;
  b, b1, b2: Boolean;
  p, q, r: Pointer;
  ip: ^Integer;

{ Records a call and returns its argument. }
function Tr(n: Longint): Longint;
begin
  trace := trace + Chr(Ord('0') + n);
  Tr := n
end;

function Sign(x: Longint): Integer;
begin
  if x < 0 then Sign := -1 else if x > 0 then Sign := 1 else Sign := 0
end;

function Op_Name(op: Integer): String;
const
  names: array[0..9] of String[3] = ('Add', 'Sub', 'Mul', 'Div', 'Mod', 'And', 'Or', 'Xor', 'Lsh', 'Rsh');
begin
  Op_Name := names[op]
end;

{ Writes the C string at s. }
procedure Put_C(s: Pointer);
var
  k: PtrInt;
begin
  k := 0;
  while PChar(Pointer(PtrUInt(s) + PtrUInt(k)))^ <> #0 do
  begin
    Write(PChar(Pointer(PtrUInt(s) + PtrUInt(k)))^);
    Inc(k)
  end
end;

{ Writes the codes of the first n characters of buf. }
procedure Put_Codes(const x: Char_Buf; n: Integer);
var
  k: Integer;
begin
  for k := 0 to n - 1 do
    Write(' ', Ord(x[k]));
  Writeln
end;

{ The element index of p in a. }
function Idx(p: Pointer): Longint;
begin
  Idx := (PtrUInt(p) - PtrUInt(@a[0])) div Sizeof(Integer)
end;

procedure Row_Integer(op: Integer; x0, v: Longint);
var
  x, s, r: Integer;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Integer(x, v); Add_SEq_Integer(s, v) end;
    1: begin r := Sub_Eq_Integer(x, v); Sub_SEq_Integer(s, v) end;
    2: begin r := Mul_Eq_Integer(x, v); Mul_SEq_Integer(s, v) end;
    3: begin r := Div_Eq_Integer(x, v); Div_SEq_Integer(s, v) end;
    4: begin r := Mod_Eq_Integer(x, v); Mod_SEq_Integer(s, v) end;
    5: begin r := And_Eq_Integer(x, v); And_SEq_Integer(s, v) end;
    6: begin r := Or_Eq_Integer(x, v); Or_SEq_Integer(s, v) end;
    7: begin r := Xor_Eq_Integer(x, v); Xor_SEq_Integer(s, v) end;
    8: begin r := Lsh_Eq_Integer(x, v); Lsh_SEq_Integer(s, v) end;
    9: begin r := Rsh_Eq_Integer(x, v); Rsh_SEq_Integer(s, v) end;
  end;
  Writeln('Integer ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_Integer(x0: Longint);
var
  x, r: Integer;
begin
  x := x0; r := PoI_Integer(x); Writeln('Integer PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_Integer(x); Writeln('Integer PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_Integer(x); Writeln('Integer PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_Integer(x); Writeln('Integer PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_SInteger(op: Integer; x0, v: Longint);
var
  x, s, r: SInteger;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_SInteger(x, v); Add_SEq_SInteger(s, v) end;
    1: begin r := Sub_Eq_SInteger(x, v); Sub_SEq_SInteger(s, v) end;
    2: begin r := Mul_Eq_SInteger(x, v); Mul_SEq_SInteger(s, v) end;
    3: begin r := Div_Eq_SInteger(x, v); Div_SEq_SInteger(s, v) end;
    4: begin r := Mod_Eq_SInteger(x, v); Mod_SEq_SInteger(s, v) end;
    5: begin r := And_Eq_SInteger(x, v); And_SEq_SInteger(s, v) end;
    6: begin r := Or_Eq_SInteger(x, v); Or_SEq_SInteger(s, v) end;
    7: begin r := Xor_Eq_SInteger(x, v); Xor_SEq_SInteger(s, v) end;
    8: begin r := Lsh_Eq_SInteger(x, v); Lsh_SEq_SInteger(s, v) end;
    9: begin r := Rsh_Eq_SInteger(x, v); Rsh_SEq_SInteger(s, v) end;
  end;
  Writeln('SInteger ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_SInteger(x0: Longint);
var
  x, r: SInteger;
begin
  x := x0; r := PoI_SInteger(x); Writeln('SInteger PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_SInteger(x); Writeln('SInteger PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_SInteger(x); Writeln('SInteger PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_SInteger(x); Writeln('SInteger PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_Longint(op: Integer; x0, v: Longint);
var
  x, s, r: Longint;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Longint(x, v); Add_SEq_Longint(s, v) end;
    1: begin r := Sub_Eq_Longint(x, v); Sub_SEq_Longint(s, v) end;
    2: begin r := Mul_Eq_Longint(x, v); Mul_SEq_Longint(s, v) end;
    3: begin r := Div_Eq_Longint(x, v); Div_SEq_Longint(s, v) end;
    4: begin r := Mod_Eq_Longint(x, v); Mod_SEq_Longint(s, v) end;
    5: begin r := And_Eq_Longint(x, v); And_SEq_Longint(s, v) end;
    6: begin r := Or_Eq_Longint(x, v); Or_SEq_Longint(s, v) end;
    7: begin r := Xor_Eq_Longint(x, v); Xor_SEq_Longint(s, v) end;
    8: begin r := Lsh_Eq_Longint(x, v); Lsh_SEq_Longint(s, v) end;
    9: begin r := Rsh_Eq_Longint(x, v); Rsh_SEq_Longint(s, v) end;
  end;
  Writeln('Longint ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_Longint(x0: Longint);
var
  x, r: Longint;
begin
  x := x0; r := PoI_Longint(x); Writeln('Longint PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_Longint(x); Writeln('Longint PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_Longint(x); Writeln('Longint PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_Longint(x); Writeln('Longint PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_LLongint(op: Integer; x0, v: Longint);
var
  x, s, r: LLongint;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_LLongint(x, v); Add_SEq_LLongint(s, v) end;
    1: begin r := Sub_Eq_LLongint(x, v); Sub_SEq_LLongint(s, v) end;
    2: begin r := Mul_Eq_LLongint(x, v); Mul_SEq_LLongint(s, v) end;
    3: begin r := Div_Eq_LLongint(x, v); Div_SEq_LLongint(s, v) end;
    4: begin r := Mod_Eq_LLongint(x, v); Mod_SEq_LLongint(s, v) end;
    5: begin r := And_Eq_LLongint(x, v); And_SEq_LLongint(s, v) end;
    6: begin r := Or_Eq_LLongint(x, v); Or_SEq_LLongint(s, v) end;
    7: begin r := Xor_Eq_LLongint(x, v); Xor_SEq_LLongint(s, v) end;
    8: begin r := Lsh_Eq_LLongint(x, v); Lsh_SEq_LLongint(s, v) end;
    9: begin r := Rsh_Eq_LLongint(x, v); Rsh_SEq_LLongint(s, v) end;
  end;
  Writeln('LLongint ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_LLongint(x0: Longint);
var
  x, r: LLongint;
begin
  x := x0; r := PoI_LLongint(x); Writeln('LLongint PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_LLongint(x); Writeln('LLongint PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_LLongint(x); Writeln('LLongint PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_LLongint(x); Writeln('LLongint PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_Word(op: Integer; x0, v: Longint);
var
  x, s, r: Word;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Word(x, v); Add_SEq_Word(s, v) end;
    1: begin r := Sub_Eq_Word(x, v); Sub_SEq_Word(s, v) end;
    2: begin r := Mul_Eq_Word(x, v); Mul_SEq_Word(s, v) end;
    3: begin r := Div_Eq_Word(x, v); Div_SEq_Word(s, v) end;
    4: begin r := Mod_Eq_Word(x, v); Mod_SEq_Word(s, v) end;
    5: begin r := And_Eq_Word(x, v); And_SEq_Word(s, v) end;
    6: begin r := Or_Eq_Word(x, v); Or_SEq_Word(s, v) end;
    7: begin r := Xor_Eq_Word(x, v); Xor_SEq_Word(s, v) end;
    8: begin r := Lsh_Eq_Word(x, v); Lsh_SEq_Word(s, v) end;
    9: begin r := Rsh_Eq_Word(x, v); Rsh_SEq_Word(s, v) end;
  end;
  Writeln('Word ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_Word(x0: Longint);
var
  x, r: Word;
begin
  x := x0; r := PoI_Word(x); Writeln('Word PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_Word(x); Writeln('Word PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_Word(x); Writeln('Word PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_Word(x); Writeln('Word PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_SWord(op: Integer; x0, v: Longint);
var
  x, s, r: SWord;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_SWord(x, v); Add_SEq_SWord(s, v) end;
    1: begin r := Sub_Eq_SWord(x, v); Sub_SEq_SWord(s, v) end;
    2: begin r := Mul_Eq_SWord(x, v); Mul_SEq_SWord(s, v) end;
    3: begin r := Div_Eq_SWord(x, v); Div_SEq_SWord(s, v) end;
    4: begin r := Mod_Eq_SWord(x, v); Mod_SEq_SWord(s, v) end;
    5: begin r := And_Eq_SWord(x, v); And_SEq_SWord(s, v) end;
    6: begin r := Or_Eq_SWord(x, v); Or_SEq_SWord(s, v) end;
    7: begin r := Xor_Eq_SWord(x, v); Xor_SEq_SWord(s, v) end;
    8: begin r := Lsh_Eq_SWord(x, v); Lsh_SEq_SWord(s, v) end;
    9: begin r := Rsh_Eq_SWord(x, v); Rsh_SEq_SWord(s, v) end;
  end;
  Writeln('SWord ', Op_Name(op), ' ', x0, ' ', v, ' ', r, ' ', x, ' ', s)
end;

procedure Steps_SWord(x0: Longint);
var
  x, r: SWord;
begin
  x := x0; r := PoI_SWord(x); Writeln('SWord PoI ', x0, ' ', r, ' ', x);
  x := x0; r := PoD_SWord(x); Writeln('SWord PoD ', x0, ' ', r, ' ', x);
  x := x0; r := PrI_SWord(x); Writeln('SWord PrI ', x0, ' ', r, ' ', x);
  x := x0; r := PrD_SWord(x); Writeln('SWord PrD ', x0, ' ', r, ' ', x);
end;

procedure Row_Char(op: Integer; x0, v: Longint);
var
  x, s, r: Char;
begin
  x := Chr(x0); s := x; r := x;
  case op of
    0: begin r := Add_Eq_Char(x, v); Add_SEq_Char(s, v) end;
    1: begin r := Sub_Eq_Char(x, v); Sub_SEq_Char(s, v) end;
    2: begin r := Mul_Eq_Char(x, v); Mul_SEq_Char(s, v) end;
    3: begin r := Div_Eq_Char(x, v); Div_SEq_Char(s, v) end;
    4: begin r := Mod_Eq_Char(x, v); Mod_SEq_Char(s, v) end;
    5: begin r := And_Eq_Char(x, v); And_SEq_Char(s, v) end;
    6: begin r := Or_Eq_Char(x, v); Or_SEq_Char(s, v) end;
    7: begin r := Xor_Eq_Char(x, v); Xor_SEq_Char(s, v) end;
    8: begin r := Lsh_Eq_Char(x, v); Lsh_SEq_Char(s, v) end;
    9: begin r := Rsh_Eq_Char(x, v); Rsh_SEq_Char(s, v) end;
  end;
  Writeln('Char ', Op_Name(op), ' ', x0, ' ', v, ' ', Ord(r), ' ', Ord(x), ' ', Ord(s))
end;

procedure Steps_Char(x0: Longint);
var
  x, r: Char;
begin
  x := Chr(x0); r := PoI_Char(x); Writeln('Char PoI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PoD_Char(x); Writeln('Char PoD ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrI_Char(x); Writeln('Char PrI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrD_Char(x); Writeln('Char PrD ', x0, ' ', Ord(r), ' ', Ord(x));
end;

procedure Row_UnsChar(op: Integer; x0, v: Longint);
var
  x, s, r: UnsChar;
begin
  x := Chr(x0); s := x; r := x;
  case op of
    0: begin r := Add_Eq_UnsChar(x, v); Add_SEq_UnsChar(s, v) end;
    1: begin r := Sub_Eq_UnsChar(x, v); Sub_SEq_UnsChar(s, v) end;
    2: begin r := Mul_Eq_UnsChar(x, v); Mul_SEq_UnsChar(s, v) end;
    3: begin r := Div_Eq_UnsChar(x, v); Div_SEq_UnsChar(s, v) end;
    4: begin r := Mod_Eq_UnsChar(x, v); Mod_SEq_UnsChar(s, v) end;
    5: begin r := And_Eq_UnsChar(x, v); And_SEq_UnsChar(s, v) end;
    6: begin r := Or_Eq_UnsChar(x, v); Or_SEq_UnsChar(s, v) end;
    7: begin r := Xor_Eq_UnsChar(x, v); Xor_SEq_UnsChar(s, v) end;
    8: begin r := Lsh_Eq_UnsChar(x, v); Lsh_SEq_UnsChar(s, v) end;
    9: begin r := Rsh_Eq_UnsChar(x, v); Rsh_SEq_UnsChar(s, v) end;
  end;
  Writeln('UnsChar ', Op_Name(op), ' ', x0, ' ', v, ' ', Ord(r), ' ', Ord(x), ' ', Ord(s))
end;

procedure Steps_UnsChar(x0: Longint);
var
  x, r: UnsChar;
begin
  x := Chr(x0); r := PoI_UnsChar(x); Writeln('UnsChar PoI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PoD_UnsChar(x); Writeln('UnsChar PoD ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrI_UnsChar(x); Writeln('UnsChar PrI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrD_UnsChar(x); Writeln('UnsChar PrD ', x0, ' ', Ord(r), ' ', Ord(x));
end;

procedure Row_SgnChar(op: Integer; x0, v: Longint);
var
  x, s, r: SgnChar;
begin
  x := Chr(x0); s := x; r := x;
  case op of
    0: begin r := Add_Eq_SgnChar(x, v); Add_SEq_SgnChar(s, v) end;
    1: begin r := Sub_Eq_SgnChar(x, v); Sub_SEq_SgnChar(s, v) end;
    2: begin r := Mul_Eq_SgnChar(x, v); Mul_SEq_SgnChar(s, v) end;
    3: begin r := Div_Eq_SgnChar(x, v); Div_SEq_SgnChar(s, v) end;
    4: begin r := Mod_Eq_SgnChar(x, v); Mod_SEq_SgnChar(s, v) end;
    5: begin r := And_Eq_SgnChar(x, v); And_SEq_SgnChar(s, v) end;
    6: begin r := Or_Eq_SgnChar(x, v); Or_SEq_SgnChar(s, v) end;
    7: begin r := Xor_Eq_SgnChar(x, v); Xor_SEq_SgnChar(s, v) end;
    8: begin r := Lsh_Eq_SgnChar(x, v); Lsh_SEq_SgnChar(s, v) end;
    9: begin r := Rsh_Eq_SgnChar(x, v); Rsh_SEq_SgnChar(s, v) end;
  end;
  Writeln('SgnChar ', Op_Name(op), ' ', x0, ' ', v, ' ', Ord(r), ' ', Ord(x), ' ', Ord(s))
end;

procedure Steps_SgnChar(x0: Longint);
var
  x, r: SgnChar;
begin
  x := Chr(x0); r := PoI_SgnChar(x); Writeln('SgnChar PoI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PoD_SgnChar(x); Writeln('SgnChar PoD ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrI_SgnChar(x); Writeln('SgnChar PrI ', x0, ' ', Ord(r), ' ', Ord(x));
  x := Chr(x0); r := PrD_SgnChar(x); Writeln('SgnChar PrD ', x0, ' ', Ord(r), ' ', Ord(x));
end;

procedure Row_Single(op: Integer; x0, v: Double);
var
  x, s, r: Single;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Single(x, v); Add_SEq_Single(s, v) end;
    1: begin r := Sub_Eq_Single(x, v); Sub_SEq_Single(s, v) end;
    2: begin r := Mul_Eq_Single(x, v); Mul_SEq_Single(s, v) end;
    3: begin r := Div_Eq_Single(x, v); Div_SEq_Single(s, v) end;
  end;
  Writeln('Single ', Op_Name(op), ' ', x0:0:6, ' ', v:0:6, ' ', r:0:6, ' ', x:0:6, ' ', s:0:6)
end;

procedure Steps_Single(x0: Double);
var
  x, r: Single;
begin
  x := x0; r := PoI_Single(x); Writeln('Single PoI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PoD_Single(x); Writeln('Single PoD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrI_Single(x); Writeln('Single PrI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrD_Single(x); Writeln('Single PrD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
end;

procedure Row_Double(op: Integer; x0, v: Double);
var
  x, s, r: Double;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Double(x, v); Add_SEq_Double(s, v) end;
    1: begin r := Sub_Eq_Double(x, v); Sub_SEq_Double(s, v) end;
    2: begin r := Mul_Eq_Double(x, v); Mul_SEq_Double(s, v) end;
    3: begin r := Div_Eq_Double(x, v); Div_SEq_Double(s, v) end;
  end;
  Writeln('Double ', Op_Name(op), ' ', x0:0:6, ' ', v:0:6, ' ', r:0:6, ' ', x:0:6, ' ', s:0:6)
end;

procedure Steps_Double(x0: Double);
var
  x, r: Double;
begin
  x := x0; r := PoI_Double(x); Writeln('Double PoI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PoD_Double(x); Writeln('Double PoD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrI_Double(x); Writeln('Double PrI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrD_Double(x); Writeln('Double PrD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
end;

procedure Row_LDouble(op: Integer; x0, v: Double);
var
  x, s, r: LDouble;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_LDouble(x, v); Add_SEq_LDouble(s, v) end;
    1: begin r := Sub_Eq_LDouble(x, v); Sub_SEq_LDouble(s, v) end;
    2: begin r := Mul_Eq_LDouble(x, v); Mul_SEq_LDouble(s, v) end;
    3: begin r := Div_Eq_LDouble(x, v); Div_SEq_LDouble(s, v) end;
  end;
  Writeln('LDouble ', Op_Name(op), ' ', x0:0:6, ' ', v:0:6, ' ', r:0:6, ' ', x:0:6, ' ', s:0:6)
end;

procedure Steps_LDouble(x0: Double);
var
  x, r: LDouble;
begin
  x := x0; r := PoI_LDouble(x); Writeln('LDouble PoI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PoD_LDouble(x); Writeln('LDouble PoD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrI_LDouble(x); Writeln('LDouble PrI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrD_LDouble(x); Writeln('LDouble PrD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
end;

procedure Row_Real(op: Integer; x0, v: Double);
var
  x, s, r: Real;
begin
  x := x0; s := x; r := x;
  case op of
    0: begin r := Add_Eq_Real(x, v); Add_SEq_Real(s, v) end;
    1: begin r := Sub_Eq_Real(x, v); Sub_SEq_Real(s, v) end;
    2: begin r := Mul_Eq_Real(x, v); Mul_SEq_Real(s, v) end;
    3: begin r := Div_Eq_Real(x, v); Div_SEq_Real(s, v) end;
  end;
  Writeln('Real ', Op_Name(op), ' ', x0:0:6, ' ', v:0:6, ' ', r:0:6, ' ', x:0:6, ' ', s:0:6)
end;

procedure Steps_Real(x0: Double);
var
  x, r: Real;
begin
  x := x0; r := PoI_Real(x); Writeln('Real PoI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PoD_Real(x); Writeln('Real PoD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrI_Real(x); Writeln('Real PrI ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
  x := x0; r := PrD_Real(x); Writeln('Real PrD ', x0:0:6, ' ', r:0:6, ' ', x:0:6);
end;

begin
  { Value-position assignment }
  i := 0; n := SEq_Integer(i, 5); Writeln('SEq Integer ', n, ' ', i);
  l := 40000; n := SEq_Integer(i, l); Writeln('SEq Integer wrap ', n, ' ', i);
  n := SEq_Integer(i, SEq_Integer(a[0], 3)); Writeln('SEq chain ', n, ' ', i, ' ', a[0]);
  c := 'a'; n := Ord(SEq_Char(c, 'z')); Writeln('SEq Char ', n, ' ', Ord(c));
  d := 0; d2 := SEq_Double(d, 2.5); Writeln('SEq Double ', d2:0:6, ' ', d:0:6);
  ip := nil; p := SEq_Pointer(ip, @a[3]); Writeln('SEq Pointer ', Idx(p), ' ', Idx(ip));
  b := False; n := Ord(SEq_Boolean(b, True)); Writeln('SEq Boolean ', n, ' ', Ord(b));
  l := 0; l2 := SEq_Longint(l, 100000); Writeln('SEq Longint ', l2, ' ', l);

  { Compound assignments in value and statement position, increments, decrements:
    type, operator, x, v, the value, x after the value form, x after the statement form }
  Row_Integer(0, 32000, 1000);
  Row_Integer(1, -32000, 1000);
  Row_Integer(2, 300, 300);
  Row_Integer(3, -7, 2);
  Row_Integer(4, -7, 2);
  Row_Integer(5, -1, 255);
  Row_Integer(6, 256, 15);
  Row_Integer(7, -1, 21845);
  Row_Integer(8, 3, 14);
  Row_Integer(9, -32768, 3);
  Steps_Integer(32767);
  Steps_Integer(-32768);
  Steps_Integer(5);
  Row_SInteger(0, 32000, 1000);
  Row_SInteger(1, -32000, 1000);
  Row_SInteger(2, 300, 300);
  Row_SInteger(3, -7, 2);
  Row_SInteger(4, -7, 2);
  Row_SInteger(5, -1, 255);
  Row_SInteger(6, 256, 15);
  Row_SInteger(7, -1, 21845);
  Row_SInteger(8, 3, 14);
  Row_SInteger(9, -32768, 3);
  Steps_SInteger(32767);
  Steps_SInteger(-32768);
  Steps_SInteger(5);
  Row_Longint(0, 2147483000, 1000);
  Row_Longint(1, -2147483000, 1000);
  Row_Longint(2, 100000, 100000);
  Row_Longint(3, -7, 2);
  Row_Longint(4, 7, -2);
  Row_Longint(5, -1, 65535);
  Row_Longint(6, 65536, 15);
  Row_Longint(7, -1, 1431655765);
  Row_Longint(8, 1, 31);
  Row_Longint(9, -65536, 4);
  Steps_Longint(2147483647);
  Steps_Longint(-2147483647 - 1);
  Row_LLongint(0, 2147483000, 1000);
  Row_LLongint(1, -2147483000, 1000);
  Row_LLongint(2, 100000, 100000);
  Row_LLongint(3, -7, 2);
  Row_LLongint(4, 7, -2);
  Row_LLongint(5, -1, 65535);
  Row_LLongint(6, 65536, 15);
  Row_LLongint(7, -1, 1431655765);
  Row_LLongint(8, 1, 31);
  Row_LLongint(9, -65536, 4);
  Steps_LLongint(2147483647);
  Steps_LLongint(-2147483647 - 1);
  Row_Word(0, 65000, 1000);
  Row_Word(1, 5, 10);
  Row_Word(2, 300, 300);
  Row_Word(3, 65535, 2);
  Row_Word(4, 65535, 10);
  Row_Word(5, 65535, 3855);
  Row_Word(6, 4096, 15);
  Row_Word(7, 65535, 43690);
  Row_Word(8, 65535, 4);
  Row_Word(9, 65535, 4);
  Steps_Word(65535);
  Steps_Word(0);
  Row_SWord(0, 65000, 1000);
  Row_SWord(1, 5, 10);
  Row_SWord(2, 300, 300);
  Row_SWord(3, 65535, 2);
  Row_SWord(4, 65535, 10);
  Row_SWord(5, 65535, 3855);
  Row_SWord(6, 4096, 15);
  Row_SWord(7, 65535, 43690);
  Row_SWord(8, 65535, 4);
  Row_SWord(9, 65535, 4);
  Steps_SWord(65535);
  Steps_SWord(0);
  Row_Char(0, 250, 10);
  Row_Char(1, 5, 10);
  Row_Char(2, 16, 17);
  Row_Char(3, 200, 3);
  Row_Char(4, 200, 7);
  Row_Char(5, 200, 15);
  Row_Char(6, 1, 128);
  Row_Char(7, 255, 170);
  Row_Char(8, 129, 1);
  Row_Char(9, 200, 3);
  Steps_Char(255);
  Steps_Char(0);
  Row_UnsChar(0, 250, 10);
  Row_UnsChar(1, 5, 10);
  Row_UnsChar(2, 16, 17);
  Row_UnsChar(3, 200, 3);
  Row_UnsChar(4, 200, 7);
  Row_UnsChar(5, 200, 15);
  Row_UnsChar(6, 1, 128);
  Row_UnsChar(7, 255, 170);
  Row_UnsChar(8, 129, 1);
  Row_UnsChar(9, 200, 3);
  Steps_UnsChar(255);
  Steps_UnsChar(0);
  Row_SgnChar(0, 120, 10);
  Row_SgnChar(1, 5, 10);
  Row_SgnChar(2, 253, 50);
  Row_SgnChar(3, 200, 3);
  Row_SgnChar(4, 200, 5);
  Row_SgnChar(5, 200, 15);
  Row_SgnChar(6, 1, 128);
  Row_SgnChar(7, 255, 170);
  Row_SgnChar(8, 65, 1);
  Row_SgnChar(9, 200, 2);
  Steps_SgnChar(127);
  Steps_SgnChar(128);
  Row_Single(0, 1.5, 2.25);
  Row_Single(1, 1.5, 2.25);
  Row_Single(2, 1.5, 2.5);
  Row_Single(3, 1.0, 4.0);
  Steps_Single(1.5);
  Row_Double(0, 1.5, 2.25);
  Row_Double(1, 1.5, 2.25);
  Row_Double(2, 1.5, 2.5);
  Row_Double(3, 1.0, 4.0);
  Steps_Double(1.5);
  Row_LDouble(0, 1.5, 2.25);
  Row_LDouble(1, 1.5, 2.25);
  Row_LDouble(2, 1.5, 2.5);
  Row_LDouble(3, 1.0, 4.0);
  Steps_LDouble(1.5);
  Row_Real(0, 1.5, 2.25);
  Row_Real(1, 1.5, 2.25);
  Row_Real(2, 1.5, 2.5);
  Row_Real(3, 1.0, 4.0);
  Steps_Real(1.5);

  { Pointer steps }
  p := @a[2];
  r := PoI_Pointer(p, Sizeof(Integer)); Writeln('PoI_Pointer ', Idx(r), ' ', Idx(p));
  r := PoD_Pointer(p, Sizeof(Integer)); Writeln('PoD_Pointer ', Idx(r), ' ', Idx(p));
  r := PrI_Pointer(p, Sizeof(Integer)); Writeln('PrI_Pointer ', Idx(r), ' ', Idx(p));
  r := PrD_Pointer(p, Sizeof(Integer)); Writeln('PrD_Pointer ', Idx(r), ' ', Idx(p));
  Inc_Pointer(p, (3)*Sizeof(Integer)); Writeln('Inc_Pointer ', Idx(p));
  Dec_Pointer(p, (2)*Sizeof(Integer)); Writeln('Dec_Pointer ', Idx(p));
  ip := @a[1];
  r := Add_Eq_Pointer(ip, (4)*Sizeof(Integer)); Writeln('Add_Eq_Pointer ', Idx(r), ' ', Idx(ip));
  r := Sub_Eq_Pointer(ip, (2)*Sizeof(Integer)); Writeln('Sub_Eq_Pointer ', Idx(r), ' ', Idx(ip));
  Add_SEq_Pointer(ip, (5)*Sizeof(Integer)); Writeln('Add_SEq_Pointer ', Idx(ip));
  Sub_SEq_Pointer(ip, (1)*Sizeof(Integer)); Writeln('Sub_SEq_Pointer ', Idx(ip));
  for i := 0 to 9 do a[i] := i * 10;
  ip := @a[4];
  n := PInt(PoI_Pointer(ip, Sizeof(Integer)))^; n2 := ip^; Writeln('*p++ ', n, ' ', n2);
  n := PInt(PrD_Pointer(ip, Sizeof(Integer)))^; Writeln('*--p ', n);
  { Address arithmetic as the translation writes it, through PtrInt }
  ip := @a[2]; ip := Pointer(PtrInt(ip) + (3)*Sizeof(Integer)); n := ip^;
  Writeln('PtrInt step ', Idx(ip), ' ', n, ' ', Ord(PtrInt(ip) > PtrInt(@a[2])));

  { The comma operator: the value and the order of evaluation }
  trace := ''; n := Comma_Integer(Comma_L_Integer(Tr(1)) Or Comma_R_Integer(Tr(2)));
  Writeln('Comma ', n, ' ', trace);
  i := 0; n := Comma_Integer(Comma_L_Integer(SEq_Integer(i, 2)) Or Comma_R_Integer(i + 1));
  Writeln('Comma assign ', n, ' ', i);
  trace := '';
  n := Comma_Integer(Comma_L_Integer(Tr(1)) Or
       Comma_R_Integer(Comma_Integer(Comma_L_Integer(Tr(2)) Or Comma_R_Integer(Tr(3)))));
  Writeln('Comma nested right ', n, ' ', trace);
  trace := '';
  n := Comma_Integer(Comma_L_Integer(Comma_Integer(Comma_L_Integer(Tr(1)) Or Comma_R_Integer(Tr(2))))
       Or Comma_R_Integer(Tr(3)));
  Writeln('Comma nested left ', n, ' ', trace);
  trace := ''; d := Comma_Double(Comma_L_Longint(Tr(1)) Or Comma_R_Double(2.5));
  Writeln('Comma Double ', d:0:6, ' ', trace);
  trace := ''; n := Ord(Comma_Char(Comma_L_Longint(Tr(4)) Or Comma_R_Char('q')));
  Writeln('Comma Char ', n, ' ', trace);
  trace := ''; p := Comma_Pointer(Comma_L_Longint(Tr(5)) Or Comma_R_Pointer(@a[7]));
  Writeln('Comma Pointer ', Idx(p), ' ', trace);
  trace := ''; n := Ord(Comma_Boolean(Comma_L_Longint(Tr(6)) Or Comma_R_Boolean(Tr(1) < 2)));
  Writeln('Comma Boolean ', n, ' ', trace);
  trace := ''; w := Comma_Word(Comma_L_Longint(Tr(7)) Or Comma_R_Word(65535));
  Writeln('Comma Word ', w, ' ', trace);
  trace := ''; n := Comma_Integer(Comma_L_Boolean(Tr(8) > 0) Or Comma_R_Integer(Tr(9)));
  Writeln('Comma Boolean left ', n, ' ', trace);

  { The conditional operator: only the chosen value is evaluated }
  for k := 0 to 3 do
  begin
    b1 := k < 2;
    b2 := not Odd(k);
    trace := ''; l := ITE_Bool(ITE_C(b1) And ITE_T(Tr(1)) Or ITE_E(Tr(2)));
    Write('ITE ', Ord(b1), Ord(b2), ' ', l, ' ', trace);
    trace := '';
    l := ITE_Bool(ITE_C(b1) And ITE_T(ITE_Bool(ITE_C(b2) And ITE_T(Tr(1)) Or ITE_E(Tr(2))))
         Or ITE_E(Tr(3)));
    Write(' ', l, ' ', trace);
    trace := '';
    l := ITE_Bool(ITE_C(b1) And ITE_T(Tr(1))
         Or ITE_E(ITE_Bool(ITE_C(b2) And ITE_T(Tr(2)) Or ITE_E(Tr(3)))));
    Write(' ', l, ' ', trace);
    trace := '';
    l := ITE_Bool(ITE_C(ITE_Bool(ITE_C(b1) And ITE_T(0) Or ITE_E(1)) <> 0) And ITE_T(Tr(4))
         Or ITE_E(Tr(5)));
    Write(' ', l, ' ', trace);
    l := ITE_Bool(ITE_C(b1) And ITE_T(1) Or ITE_E(2)) + ITE_Bool(ITE_C(b2) And ITE_T(10) Or ITE_E(20));
    Write(' ', l);
    d := ITE_Bool_Double(ITE_C(b1) And ITE_T_Double(1.5) Or ITE_E_Double(2.25));
    Write(' ', d:0:6);
    l := If_Then_Else(b2, -1, 40000);
    Write(' ', l, ' ');
    n := puts(ITE_Bool_Pointer(ITE_C(b1) And ITE_T_Pointer(StrAddr('yes')) Or ITE_E_Pointer(StrAddr('no'))))
  end;

  { Conversions and literals }
  d := Float(3); Writeln('Float ', d:0:6);
  l := -7; d := Float(l) / 2; Writeln('Float ', d:0:6);
  p := StrAddr('hello'); q := StrAddr('hello'); r := StrAddr('world');
  Writeln('StrAddr same ', Ord(p = q), ' ', Ord(p = r));
  p := StrAddr('a'^J''); Write('StrAddr newline'); Move(p^, buf, 3); Put_Codes(buf, 3);
  p := StrAddr(''#$1b''); Write('StrAddr escape'); Move(p^, buf, 2); Put_Codes(buf, 2);
  p := StrAddr(''''); Write('StrAddr quote'); Move(p^, buf, 2); Put_Codes(buf, 2);
  p := StrAddr('012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789');
  Writeln('StrAddr long ', strlen(p), ' ', PChar(Pointer(PtrUInt(p) + 299))^);
  { Writing into a constant is undefined in C; the unit still finds the constant by
    its own text, and the changed text is another constant. }
  p := StrAddr('mno'); PChar(p)^ := 'X'; q := StrAddr('mno'); r := StrAddr('Xno');
  Writeln('StrAddr found by its text ', Ord(p = q), ' ', Ord(r <> p));
  Writeln('Char_Size ', Char_Size);
  w := 65535;
  Writeln('Hex ', Format_Int('%x', 255, 4), ' ', Format_Int('%X', 48879, 4), ' ', Format_Int('%x', 0, 4), ' ',
    Format_Int('%x', -1, 4), ' ', Format_Int('%x', w, 4));
  Writeln('stars ', Format_Int(Format_Stars('%*d', 5, 0), 42, 2), '|',
    Format_Str(Format_Stars('%-*.*s', 6, 2), StrAddr('abcdef')), '|', Format_Int(Format_Stars('%*d', -4, 0), 7, 2),
    '|', Format_Real(Format_Stars('%.*f', -1, 0), 2.5), '|', Format_Real(Format_Stars('%0*.*e', 12, 2), -31.25), '|');

  { The discarded-result variables take values of their types }
  Dummy_Integer := 1; Dummy_Longint := 1; Dummy_Pointer := nil; Dummy_Char := 'a';
  Dummy_SgnChar := 'a'; Dummy_UnsChar := 'a'; Dummy_SInteger := 1; Dummy_SWord := 1;
  Dummy_LLongint := 1; Dummy_Word := 1; Dummy_Single := 1; Dummy_Double := 1;
  Dummy_LDouble := 1; Dummy_Real := 1; Dummy_Boolean := True; ITE_Cnd := False;

  { string.h }
  Writeln('strlen ', strlen(StrAddr('')), ' ', strlen(StrAddr('hello')));
  r := strcpy(@buf, StrAddr('abc')); Write('strcpy ', Ord(r = @buf), ' '); Put_C(@buf); Writeln;
  memset(@buf, Ord('x'), 10); r := strncpy(@buf, StrAddr('ab'), 5);
  Write('strncpy pad ', Ord(r = @buf)); Put_Codes(buf, 8);
  memset(@buf, Ord('x'), 10); strncpy(@buf, StrAddr('abcdef'), 3);
  Write('strncpy cut'); Put_Codes(buf, 5);
  strncpy(@buf, StrAddr('zz'), 0); Write('strncpy none'); Put_Codes(buf, 2);
  strcpy(@buf, StrAddr('abc')); r := strcat(@buf, StrAddr('de'));
  Write('strcat ', Ord(r = @buf), ' '); Put_C(@buf); Writeln;
  buf[0] := #0; strcat(@buf, StrAddr('x')); Write('strcat empty '); Put_C(@buf); Writeln;
  Writeln('strcmp ', Sign(strcmp(StrAddr('abc'), StrAddr('abd'))), ' ',
    Sign(strcmp(StrAddr('abd'), StrAddr('abc'))), ' ', Sign(strcmp(StrAddr('abc'), StrAddr('abc'))), ' ',
    Sign(strcmp(StrAddr('ab'), StrAddr('abc'))), ' ', Sign(strcmp(StrAddr('abc'), StrAddr('ab'))), ' ',
    Sign(strcmp(StrAddr(''#$e9''), StrAddr('a'))), ' ', Sign(strcmp(StrAddr(''), StrAddr(''))));
  Writeln('strncmp ', Sign(strncmp(StrAddr('abcx'), StrAddr('abcy'), 3)), ' ',
    Sign(strncmp(StrAddr('abcx'), StrAddr('abcy'), 4)), ' ', Sign(strncmp(StrAddr('a'), StrAddr('b'), 0)), ' ',
    Sign(strncmp(StrAddr('ab'), StrAddr('ab'), 10)), ' ', Sign(strncmp(StrAddr('abc'), StrAddr('abd'), 2)), ' ',
    Sign(strncmp(StrAddr(''#$e9''), StrAddr('a'), 1)));
  p := StrAddr('hello');
  r := strchr(p, Ord('l')); l := PtrUInt(r) - PtrUInt(p); Write('strchr ', l);
  r := strchr(p, Ord('z')); Write(' ', Ord(r = nil));
  r := strchr(p, 0); l := PtrUInt(r) - PtrUInt(p); Write(' ', l);
  r := strchr(p, Ord('h') + 256); l := PtrUInt(r) - PtrUInt(p); Writeln(' ', l);
  r := memset(@buf, 65, 3); buf[3] := #0; Write('memset ', Ord(r = @buf), ' '); Put_C(@buf);
  memset(@buf, 321, 2); Write(' '); Put_C(@buf); Writeln;
  r := memcpy(@buf2, StrAddr('12345'), 3); buf2[3] := #0;
  Write('memcpy ', Ord(r = @buf2), ' '); Put_C(@buf2); Writeln;

  { ctype.h: the class tests as 0 or 1, then toupper and tolower }
  for k := 0 to 20 do
  begin
    l := Codes[k];
    Writeln('ctype ', l, ' ', Ord(isalpha(l) <> 0), Ord(isdigit(l) <> 0), Ord(isalnum(l) <> 0),
      Ord(isspace(l) <> 0), Ord(isupper(l) <> 0), Ord(islower(l) <> 0), ' ', toupper(l), ' ', tolower(l))
  end;

  { stdlib.h }
  Writeln('abs ', abs_1(-5), ' ', abs_1(7), ' ', abs_1(0), ' ', labs(-100000), ' ', labs(5));
  Writeln('atoi ', atoi(StrAddr('  -42xyz')), ' ', atoi(StrAddr('+17')), ' ', atoi(StrAddr(''^I''^J' 9')), ' ',
    atoi(StrAddr('x1')), ' ', atoi(StrAddr('')), ' ', atoi(StrAddr('-0')), ' ', atoi(StrAddr('   +-3')));
  Writeln('atol ', atol(StrAddr('  123456789')), ' ', atol(StrAddr('-2147483647')));
  Writeln('atof ', atof(StrAddr('  -1.5e2x')):0:6, ' ', atof(StrAddr('.25')):0:6, ' ', atof(StrAddr('3.')):0:6, ' ',
    atof(StrAddr('1e')):0:6, ' ', atof(StrAddr('abc')):0:6, ' ', atof(StrAddr('2.5E-1')):0:6, ' ',
    atof(StrAddr('+4e+1')):0:6);
  { math.h }
  Writeln('math ', sin_1(0.5):0:6, ' ', cos_1(-2.0):0:6, ' ', atan(1.0):0:6, ' ', atan(-30.0):0:6, ' ',
    exp_1(1.5):0:6, ' ', log_1(10.0):0:6, ' ', sqrt_1(2.0):0:6, ' ', sqrt_1(0.0):0:6, ' ', fabs(-2.5):0:6, ' ',
    fabs(3.0):0:6);
  Write('rand');
  for k := 1 to 3 do Write(' ', rand);
  srand(42);
  for k := 1 to 3 do Write(' ', rand);
  srand(1);
  for k := 1 to 3 do Write(' ', rand);
  Writeln;
  p := malloc(100); Write('malloc ', Ord(p <> nil)); strcpy(p, StrAddr('heap')); Write(' '); Put_C(p); free(p);
  p := malloc(0); Write(' ', Ord(p <> nil)); free(p);
  p := calloc(10, 4); l := 0; for k := 0 to 39 do l := l + Ord(PChar(Pointer(PtrUInt(p) + PtrUInt(k)))^);
  Writeln(' ', Ord(p <> nil), ' ', l); free(p); free(nil);
  { Sizes beyond what a Longint counts are refused (the C library may grant them). }
  Writeln('calloc too large ', Ord(calloc(65536, 65536) = nil));

  { stdio.h }
  n := puts(StrAddr('puts line')); Writeln('puts ', n);
  n := putchar(Ord('A')); n2 := putchar(256 + 66); Writeln; Writeln('putchar ', n, ' ', n2);
  n := putc(Ord('p'), stdout); n2 := fputc(Ord('q'), stdout); Writeln(' ', n, ' ', n2);
  n := fputs(StrAddr('fputs out'), stdout); Writeln(' ', n);
  n := Printf_Out(stdout, Format_Value(StrAddr('[%-5d|%05d|%+d|%x|%#o|%c|%.2s|%8.3f|%e|%g|%g|%%]'^J''),
    [42, 42, 5, 255, 8, 65, 0, 3.14159, 12345.678, 0.0001234, 1e6],
    [nil, nil, nil, nil, nil, nil, StrAddr('abc'), nil, nil, nil, nil], []));
  Writeln('printf ', n);
  n := Printf_Out(stdout, Format_Value(StrAddr('%s|%5s|%u|%X|%.3d|%G'^J''), [0, 0, -1, 48879, 7, 1e-10],
    [StrAddr(''), StrAddr('ab'), nil, nil, nil, nil], []));
  Writeln('printf ', n);
  n := Printf_Out(stdout, Format_Value(StrAddr('%.0f %.0f %.2f %.1f %.3e'^J''), [2.5, 3.5, 0.125, 0.25, 12345.0],
    [nil, nil, nil, nil, nil], []));
  Writeln('printf ', n);
  { with the size of each argument: 4-byte ints (int where it has four bytes), a
    2-byte one, and the sizes the modifiers name }
  n := Printf_Out(stdout, Format_Value(StrAddr('%u %d %x %hd %hhu %ld %lu %lld %zu %c|'^J''),
    [-1, 70000, -1, 70000, 300, -5, -1, 5e15, 40, 65], [nil, nil, nil, nil, nil, nil, nil, nil, nil, nil],
    [4, 4, 2, 4, 4, 4, 4, 8, 4, 4]));
  Writeln('printf sized ', n);
  n := Sprintf_Out(@buf, Format_Value(StrAddr('<%-4d|%s|%c|%.1f>'), [7, 0, 120, 2.25], [nil, StrAddr('ab'), nil, nil], []));
  Write('sprintf ', n, ' '); Put_C(@buf); Writeln(' ', strlen(@buf));
  n := Sprintf_Out(@buf, Format_Str('%s', StrAddr(''))); Writeln('sprintf empty ', n, ' ', strlen(@buf));
  fputs(StrAddr('to stderr'^J''), stderr); fputc(Ord('E'), stderr); putc(10, stderr);
  r := fgets(@buf, 100, stdin); Write('fgets ', Ord(r = @buf)); Put_Codes(buf, strlen(@buf));
  r := fgets(@buf, 5, stdin); Write('fgets short ', Ord(r = @buf)); Put_Codes(buf, strlen(@buf));
  r := gets(@buf); Write('gets rest ', Ord(r = @buf)); Put_Codes(buf, strlen(@buf));
  r := gets(@buf); Write('gets ', Ord(r = @buf), ' '); Put_C(@buf); Writeln;
  { scanf and printf whose result is used }
  n := Scanf_Value(StrAddr('%hd%d,%c%lf%s%ld'), [@i, @k, @c, @d, @buf, @l], [2, 2, 1, 8, 1, 4]);
  Write('scanf value ', n, ' ', i, ' ', k, ' ', c, ' ', d:0:3, ' '); Put_C(@buf); Writeln(' ', l);
  n := Scanf_Value(StrAddr('%hd'), [@i], [2]); n2 := Scanf_Value(StrAddr(' %c'), [@c], [1]);
  Writeln('scanf stops ', n, ' ', n2, ' ', c);
  n := Printf_Out(stdout, Format_Int('%5d', 42, 2) + '|' + Format_Int('%-4d', -7, 2) + Format_Int('%2c', Ord('c'), 1) +
    Format_Real('%f', 3.25) + Format_Int('%4x', 255, 2) + Format_Int('%X', 255, 2) + Format_Str('%6s', @buf) + '|'^J'');
  Writeln('printf value ', n);
  n := Printf_Out(stderr, 'err' + Format_Int('%3d', 5, 2) + ^J'');
  Writeln('fprintf value ', n);
  if Scanf_Value(StrAddr('%d'), [@n], [2]) <> 1 then n := 0;
  n2 := getchar; Writeln('read then getchar ', n, ' ', n2);
  r := fgets(@buf, 100, stdin); Write('fgets after read'); Put_Codes(buf, strlen(@buf));
  Write('getchar');
  for k := 1 to 4 do Write(' ', getchar);
  Writeln;
  r := gets(@buf); Writeln('gets empty ', Ord(r = @buf), ' ', strlen(@buf));
  n := getc(stdin); Writeln('getc ', n);
  r := fgets(@buf, 100, stdin); Write('fgets at end ', Ord(r = @buf)); Put_Codes(buf, strlen(@buf));
  n := getchar; n2 := getchar; Write('end ', n, ' ', n2, ' ', getc(stdin));
  Write(' ', Ord(fgets(@buf, 100, stdin) = nil), ' ', Ord(gets(@buf) = nil));
  Writeln(' ', Ord(fgets(@buf, 1, stdin) = @buf), ' ', strlen(@buf));
  n := Scanf_Value(StrAddr('%hd'), [@i], [2]); n2 := Scanf_Value(StrAddr(' %s'), [@buf], [1]);
  Writeln('scanf at end ', n, ' ', n2);

  n := Scanf_Value(StrAddr('%d'), [@k], [2]); Writeln('scanf at end ', n);
  Writeln('before exit');
  exit_1(259);
  Writeln('after exit')
end.

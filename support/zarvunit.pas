{ Zarvunit: the support unit of the Pascal programs and units that Zarv translates
  from C. Every translated file names it first in its Uses clause. It holds

  - the type names that C types are cast to and that helper names carry;
  - the helpers standing for C operators that have no Pascal form where a value is
    needed: assignments and compound assignments, increments and decrements, the
    comma and conditional operators, and steps of pointers by an element size;
  - the variables that receive results a C expression statement discards;
  - the C library routines that the headers bundled with Zarv declare, under the
    Pascal spellings Zarv gives their C names (abs, exit and FILE clash with Pascal
    names and become abs_1, exit_1 and FILE_1).

  Compile with Free Pascal in Turbo Pascal mode:  fpc -Mtp -Fu<this folder> prog.pas
  That mode has no overloading, so a helper that takes values of several types exists
  once per type name (SEq_Integer, SEq_Char, ...). Arithmetic wraps around as C's does:
  16-bit Integer and Word, 32-bit Longint, 8-bit characters. Characters are unsigned
  (0..255) except in the SgnChar helpers. }

Unit Zarvunit;

{ Short-circuit And and Or (the comma and conditional forms rely on it); no range or
  overflow checks, so that arithmetic wraps around. }
{$B-,R-,Q-}

Interface

type
  SgnChar  = Char;      { signed char when plain char is unsigned }
  UnsChar  = Char;      { unsigned char when plain char is signed }
  SInteger = Integer;   { short }
  SWord    = Word;      { unsigned short }
  LLongint = Longint;   { long where int has 4 bytes }
  Ulongint = Cardinal;  { unsigned long }
  LDouble  = Double;    { long double }
  { The integer as wide as an address, through which pointers are stepped and
    compared (Longint on a 16-bit target). }
  PtrInt   = System.PtrInt;
  { C's FILE, opaque: the routines take FILE pointers as Pointer. }
  FILE_1   = record
    Kind: Integer
  end;

const
  Char_Size = 1;        { sizeof(char) }
  { The element count of the array types that subscripts through pointers use
    (Array [0..Index_Span-1] Of T): large enough for any index a Longint holds.
    On a 16-bit target it would be the count that fits in 64 kilobytes. }
  Index_Span = MaxLongint;

var
  { Receive the results that C expression statements discard. }
  Dummy_Integer: Integer;
  Dummy_Longint: Longint;
  Dummy_Pointer: Pointer;
  Dummy_Char: Char;
  Dummy_SgnChar: SgnChar;
  Dummy_UnsChar: UnsChar;
  Dummy_SInteger: SInteger;
  Dummy_SWord: SWord;
  Dummy_LLongint: LLongint;
  Dummy_Word: Word;
  Dummy_Single: Single;
  Dummy_Double: Double;
  Dummy_LDouble: LDouble;
  Dummy_Real: Real;
  Dummy_Boolean: Boolean;
  { The condition of the original lazy ?: form; the forms below do not need it. }
  ITE_Cnd: Boolean;
  { The standard streams; getc, putc, fgets, fputs and fputc take them. }
  stdin, stdout, stderr: Pointer;

{ Conversions and literals }
{ An integer (or real) as a real. }
function Float(x: Double): Double;
{ The address of a NUL-terminated copy of a string constant, of any length, that
  lives for the run; the same constant gives the same address every time. }
function StrAddr(const s: AnsiString): Pointer;
{ printf's %x and %X: the value's bits in lower- and upper-case hexadecimal. }
function Hex_Str(x: Longint): String;
function Hex_Str_Upper(x: Longint): String;

{ Assignments, compound assignments, increments and decrements, per type name.
  SEq_T (x = v), Add_Eq_T (x += v) ... Rsh_Eq_T store into x and return the new
  value; Add_SEq_T ... Rsh_SEq_T do the same as statements. PoI_T (x++) and PoD_T
  (x--) return the old value, PrI_T (++x) and PrD_T (--x) the new one. The pointer
  forms step by a number of bytes. }
{ Integer }
function SEq_Integer(var x: Integer; v: Integer): Integer;
function Add_Eq_Integer(var x: Integer; v: Longint): Integer;
function Sub_Eq_Integer(var x: Integer; v: Longint): Integer;
function Mul_Eq_Integer(var x: Integer; v: Longint): Integer;
function Div_Eq_Integer(var x: Integer; v: Longint): Integer;
function Mod_Eq_Integer(var x: Integer; v: Longint): Integer;
function And_Eq_Integer(var x: Integer; v: Longint): Integer;
function Or_Eq_Integer(var x: Integer; v: Longint): Integer;
function Xor_Eq_Integer(var x: Integer; v: Longint): Integer;
function Lsh_Eq_Integer(var x: Integer; v: Longint): Integer;
function Rsh_Eq_Integer(var x: Integer; v: Longint): Integer;
procedure Add_SEq_Integer(var x: Integer; v: Longint);
procedure Sub_SEq_Integer(var x: Integer; v: Longint);
procedure Mul_SEq_Integer(var x: Integer; v: Longint);
procedure Div_SEq_Integer(var x: Integer; v: Longint);
procedure Mod_SEq_Integer(var x: Integer; v: Longint);
procedure And_SEq_Integer(var x: Integer; v: Longint);
procedure Or_SEq_Integer(var x: Integer; v: Longint);
procedure Xor_SEq_Integer(var x: Integer; v: Longint);
procedure Lsh_SEq_Integer(var x: Integer; v: Longint);
procedure Rsh_SEq_Integer(var x: Integer; v: Longint);
function PoI_Integer(var x: Integer): Integer;
function PoD_Integer(var x: Integer): Integer;
function PrI_Integer(var x: Integer): Integer;
function PrD_Integer(var x: Integer): Integer;

{ Longint }
function SEq_Longint(var x: Longint; v: Longint): Longint;
function Add_Eq_Longint(var x: Longint; v: Longint): Longint;
function Sub_Eq_Longint(var x: Longint; v: Longint): Longint;
function Mul_Eq_Longint(var x: Longint; v: Longint): Longint;
function Div_Eq_Longint(var x: Longint; v: Longint): Longint;
function Mod_Eq_Longint(var x: Longint; v: Longint): Longint;
function And_Eq_Longint(var x: Longint; v: Longint): Longint;
function Or_Eq_Longint(var x: Longint; v: Longint): Longint;
function Xor_Eq_Longint(var x: Longint; v: Longint): Longint;
function Lsh_Eq_Longint(var x: Longint; v: Longint): Longint;
function Rsh_Eq_Longint(var x: Longint; v: Longint): Longint;
procedure Add_SEq_Longint(var x: Longint; v: Longint);
procedure Sub_SEq_Longint(var x: Longint; v: Longint);
procedure Mul_SEq_Longint(var x: Longint; v: Longint);
procedure Div_SEq_Longint(var x: Longint; v: Longint);
procedure Mod_SEq_Longint(var x: Longint; v: Longint);
procedure And_SEq_Longint(var x: Longint; v: Longint);
procedure Or_SEq_Longint(var x: Longint; v: Longint);
procedure Xor_SEq_Longint(var x: Longint; v: Longint);
procedure Lsh_SEq_Longint(var x: Longint; v: Longint);
procedure Rsh_SEq_Longint(var x: Longint; v: Longint);
function PoI_Longint(var x: Longint): Longint;
function PoD_Longint(var x: Longint): Longint;
function PrI_Longint(var x: Longint): Longint;
function PrD_Longint(var x: Longint): Longint;

{ Pointer }
function SEq_Pointer(var x; v: Pointer): Pointer;
function Add_Eq_Pointer(var x; v: PtrInt): Pointer;
function Sub_Eq_Pointer(var x; v: PtrInt): Pointer;
procedure Add_SEq_Pointer(var x; v: PtrInt);
procedure Sub_SEq_Pointer(var x; v: PtrInt);

{ Char }
function SEq_Char(var x: Char; v: Char): Char;
function Add_Eq_Char(var x: Char; v: Longint): Char;
function Sub_Eq_Char(var x: Char; v: Longint): Char;
function Mul_Eq_Char(var x: Char; v: Longint): Char;
function Div_Eq_Char(var x: Char; v: Longint): Char;
function Mod_Eq_Char(var x: Char; v: Longint): Char;
function And_Eq_Char(var x: Char; v: Longint): Char;
function Or_Eq_Char(var x: Char; v: Longint): Char;
function Xor_Eq_Char(var x: Char; v: Longint): Char;
function Lsh_Eq_Char(var x: Char; v: Longint): Char;
function Rsh_Eq_Char(var x: Char; v: Longint): Char;
procedure Add_SEq_Char(var x: Char; v: Longint);
procedure Sub_SEq_Char(var x: Char; v: Longint);
procedure Mul_SEq_Char(var x: Char; v: Longint);
procedure Div_SEq_Char(var x: Char; v: Longint);
procedure Mod_SEq_Char(var x: Char; v: Longint);
procedure And_SEq_Char(var x: Char; v: Longint);
procedure Or_SEq_Char(var x: Char; v: Longint);
procedure Xor_SEq_Char(var x: Char; v: Longint);
procedure Lsh_SEq_Char(var x: Char; v: Longint);
procedure Rsh_SEq_Char(var x: Char; v: Longint);
function PoI_Char(var x: Char): Char;
function PoD_Char(var x: Char): Char;
function PrI_Char(var x: Char): Char;
function PrD_Char(var x: Char): Char;

{ SgnChar }
function SEq_SgnChar(var x: SgnChar; v: SgnChar): SgnChar;
function Add_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Sub_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Mul_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Div_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Mod_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function And_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Or_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Xor_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Lsh_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
function Rsh_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar;
procedure Add_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Sub_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Mul_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Div_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Mod_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure And_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Or_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Xor_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Lsh_SEq_SgnChar(var x: SgnChar; v: Longint);
procedure Rsh_SEq_SgnChar(var x: SgnChar; v: Longint);
function PoI_SgnChar(var x: SgnChar): SgnChar;
function PoD_SgnChar(var x: SgnChar): SgnChar;
function PrI_SgnChar(var x: SgnChar): SgnChar;
function PrD_SgnChar(var x: SgnChar): SgnChar;

{ UnsChar }
function SEq_UnsChar(var x: UnsChar; v: UnsChar): UnsChar;
function Add_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Sub_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Mul_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Div_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Mod_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function And_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Or_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Xor_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Lsh_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
function Rsh_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar;
procedure Add_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Sub_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Mul_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Div_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Mod_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure And_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Or_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Xor_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Lsh_SEq_UnsChar(var x: UnsChar; v: Longint);
procedure Rsh_SEq_UnsChar(var x: UnsChar; v: Longint);
function PoI_UnsChar(var x: UnsChar): UnsChar;
function PoD_UnsChar(var x: UnsChar): UnsChar;
function PrI_UnsChar(var x: UnsChar): UnsChar;
function PrD_UnsChar(var x: UnsChar): UnsChar;

{ SInteger }
function SEq_SInteger(var x: SInteger; v: SInteger): SInteger;
function Add_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Sub_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Mul_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Div_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Mod_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function And_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Or_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Xor_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Lsh_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
function Rsh_Eq_SInteger(var x: SInteger; v: Longint): SInteger;
procedure Add_SEq_SInteger(var x: SInteger; v: Longint);
procedure Sub_SEq_SInteger(var x: SInteger; v: Longint);
procedure Mul_SEq_SInteger(var x: SInteger; v: Longint);
procedure Div_SEq_SInteger(var x: SInteger; v: Longint);
procedure Mod_SEq_SInteger(var x: SInteger; v: Longint);
procedure And_SEq_SInteger(var x: SInteger; v: Longint);
procedure Or_SEq_SInteger(var x: SInteger; v: Longint);
procedure Xor_SEq_SInteger(var x: SInteger; v: Longint);
procedure Lsh_SEq_SInteger(var x: SInteger; v: Longint);
procedure Rsh_SEq_SInteger(var x: SInteger; v: Longint);
function PoI_SInteger(var x: SInteger): SInteger;
function PoD_SInteger(var x: SInteger): SInteger;
function PrI_SInteger(var x: SInteger): SInteger;
function PrD_SInteger(var x: SInteger): SInteger;

{ SWord }
function SEq_SWord(var x: SWord; v: SWord): SWord;
function Add_Eq_SWord(var x: SWord; v: SWord): SWord;
function Sub_Eq_SWord(var x: SWord; v: SWord): SWord;
function Mul_Eq_SWord(var x: SWord; v: SWord): SWord;
function Div_Eq_SWord(var x: SWord; v: SWord): SWord;
function Mod_Eq_SWord(var x: SWord; v: SWord): SWord;
function And_Eq_SWord(var x: SWord; v: SWord): SWord;
function Or_Eq_SWord(var x: SWord; v: SWord): SWord;
function Xor_Eq_SWord(var x: SWord; v: SWord): SWord;
function Lsh_Eq_SWord(var x: SWord; v: SWord): SWord;
function Rsh_Eq_SWord(var x: SWord; v: SWord): SWord;
procedure Add_SEq_SWord(var x: SWord; v: SWord);
procedure Sub_SEq_SWord(var x: SWord; v: SWord);
procedure Mul_SEq_SWord(var x: SWord; v: SWord);
procedure Div_SEq_SWord(var x: SWord; v: SWord);
procedure Mod_SEq_SWord(var x: SWord; v: SWord);
procedure And_SEq_SWord(var x: SWord; v: SWord);
procedure Or_SEq_SWord(var x: SWord; v: SWord);
procedure Xor_SEq_SWord(var x: SWord; v: SWord);
procedure Lsh_SEq_SWord(var x: SWord; v: SWord);
procedure Rsh_SEq_SWord(var x: SWord; v: SWord);
function PoI_SWord(var x: SWord): SWord;
function PoD_SWord(var x: SWord): SWord;
function PrI_SWord(var x: SWord): SWord;
function PrD_SWord(var x: SWord): SWord;

{ LLongint }
function SEq_LLongint(var x: LLongint; v: LLongint): LLongint;
function Add_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Sub_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Mul_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Div_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Mod_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function And_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Or_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Xor_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Lsh_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
function Rsh_Eq_LLongint(var x: LLongint; v: Longint): LLongint;
procedure Add_SEq_LLongint(var x: LLongint; v: Longint);
procedure Sub_SEq_LLongint(var x: LLongint; v: Longint);
procedure Mul_SEq_LLongint(var x: LLongint; v: Longint);
procedure Div_SEq_LLongint(var x: LLongint; v: Longint);
procedure Mod_SEq_LLongint(var x: LLongint; v: Longint);
procedure And_SEq_LLongint(var x: LLongint; v: Longint);
procedure Or_SEq_LLongint(var x: LLongint; v: Longint);
procedure Xor_SEq_LLongint(var x: LLongint; v: Longint);
procedure Lsh_SEq_LLongint(var x: LLongint; v: Longint);
procedure Rsh_SEq_LLongint(var x: LLongint; v: Longint);
function PoI_LLongint(var x: LLongint): LLongint;
function PoD_LLongint(var x: LLongint): LLongint;
function PrI_LLongint(var x: LLongint): LLongint;
function PrD_LLongint(var x: LLongint): LLongint;

{ Word }
function SEq_Word(var x: Word; v: Word): Word;
function Add_Eq_Word(var x: Word; v: Word): Word;
function Sub_Eq_Word(var x: Word; v: Word): Word;
function Mul_Eq_Word(var x: Word; v: Word): Word;
function Div_Eq_Word(var x: Word; v: Word): Word;
function Mod_Eq_Word(var x: Word; v: Word): Word;
function And_Eq_Word(var x: Word; v: Word): Word;
function Or_Eq_Word(var x: Word; v: Word): Word;
function Xor_Eq_Word(var x: Word; v: Word): Word;
function Lsh_Eq_Word(var x: Word; v: Word): Word;
function Rsh_Eq_Word(var x: Word; v: Word): Word;
procedure Add_SEq_Word(var x: Word; v: Word);
procedure Sub_SEq_Word(var x: Word; v: Word);
procedure Mul_SEq_Word(var x: Word; v: Word);
procedure Div_SEq_Word(var x: Word; v: Word);
procedure Mod_SEq_Word(var x: Word; v: Word);
procedure And_SEq_Word(var x: Word; v: Word);
procedure Or_SEq_Word(var x: Word; v: Word);
procedure Xor_SEq_Word(var x: Word; v: Word);
procedure Lsh_SEq_Word(var x: Word; v: Word);
procedure Rsh_SEq_Word(var x: Word; v: Word);
function PoI_Word(var x: Word): Word;
function PoD_Word(var x: Word): Word;
function PrI_Word(var x: Word): Word;
function PrD_Word(var x: Word): Word;

{ Single }
function SEq_Single(var x: Single; v: Single): Single;
function Add_Eq_Single(var x: Single; v: Single): Single;
function Sub_Eq_Single(var x: Single; v: Single): Single;
function Mul_Eq_Single(var x: Single; v: Single): Single;
function Div_Eq_Single(var x: Single; v: Single): Single;
procedure Add_SEq_Single(var x: Single; v: Single);
procedure Sub_SEq_Single(var x: Single; v: Single);
procedure Mul_SEq_Single(var x: Single; v: Single);
procedure Div_SEq_Single(var x: Single; v: Single);
function PoI_Single(var x: Single): Single;
function PoD_Single(var x: Single): Single;
function PrI_Single(var x: Single): Single;
function PrD_Single(var x: Single): Single;

{ Double }
function SEq_Double(var x: Double; v: Double): Double;
function Add_Eq_Double(var x: Double; v: Double): Double;
function Sub_Eq_Double(var x: Double; v: Double): Double;
function Mul_Eq_Double(var x: Double; v: Double): Double;
function Div_Eq_Double(var x: Double; v: Double): Double;
procedure Add_SEq_Double(var x: Double; v: Double);
procedure Sub_SEq_Double(var x: Double; v: Double);
procedure Mul_SEq_Double(var x: Double; v: Double);
procedure Div_SEq_Double(var x: Double; v: Double);
function PoI_Double(var x: Double): Double;
function PoD_Double(var x: Double): Double;
function PrI_Double(var x: Double): Double;
function PrD_Double(var x: Double): Double;

{ LDouble }
function SEq_LDouble(var x: LDouble; v: LDouble): LDouble;
function Add_Eq_LDouble(var x: LDouble; v: LDouble): LDouble;
function Sub_Eq_LDouble(var x: LDouble; v: LDouble): LDouble;
function Mul_Eq_LDouble(var x: LDouble; v: LDouble): LDouble;
function Div_Eq_LDouble(var x: LDouble; v: LDouble): LDouble;
procedure Add_SEq_LDouble(var x: LDouble; v: LDouble);
procedure Sub_SEq_LDouble(var x: LDouble; v: LDouble);
procedure Mul_SEq_LDouble(var x: LDouble; v: LDouble);
procedure Div_SEq_LDouble(var x: LDouble; v: LDouble);
function PoI_LDouble(var x: LDouble): LDouble;
function PoD_LDouble(var x: LDouble): LDouble;
function PrI_LDouble(var x: LDouble): LDouble;
function PrD_LDouble(var x: LDouble): LDouble;

{ Real }
function SEq_Real(var x: Real; v: Real): Real;
function Add_Eq_Real(var x: Real; v: Real): Real;
function Sub_Eq_Real(var x: Real; v: Real): Real;
function Mul_Eq_Real(var x: Real; v: Real): Real;
function Div_Eq_Real(var x: Real; v: Real): Real;
procedure Add_SEq_Real(var x: Real; v: Real);
procedure Sub_SEq_Real(var x: Real; v: Real);
procedure Mul_SEq_Real(var x: Real; v: Real);
procedure Div_SEq_Real(var x: Real; v: Real);
function PoI_Real(var x: Real): Real;
function PoD_Real(var x: Real): Real;
function PrI_Real(var x: Real): Real;
function PrD_Real(var x: Real): Real;

{ Boolean }
function SEq_Boolean(var x: Boolean; v: Boolean): Boolean;

{ Pointer steps: p++, p--, ++p, --p, p += n, p -= n for a pointer variable of any
  type, the size being the element size in bytes (times n). }
function PoI_Pointer(var p; size: PtrInt): Pointer;
function PoD_Pointer(var p; size: PtrInt): Pointer;
function PrI_Pointer(var p; size: PtrInt): Pointer;
function PrD_Pointer(var p; size: PtrInt): Pointer;
procedure Inc_Pointer(var p; size: PtrInt);
procedure Dec_Pointer(var p; size: PtrInt);

{ The comma operator (l, r) of result type T, written
    Comma_T(Comma_L_TL(l) Or Comma_R_T(r))
  Short-circuit Or evaluates l before r whatever order arguments are evaluated in:
  Comma_L_TL takes l and returns False, Comma_R_T keeps r and returns True, Comma_T
  returns the kept value. }
function Comma_L_Integer(v: Integer): Boolean;
function Comma_R_Integer(v: Integer): Boolean;
function Comma_Integer(b: Boolean): Integer;
function Comma_L_Longint(v: Longint): Boolean;
function Comma_R_Longint(v: Longint): Boolean;
function Comma_Longint(b: Boolean): Longint;
function Comma_L_Pointer(v: Pointer): Boolean;
function Comma_R_Pointer(v: Pointer): Boolean;
function Comma_Pointer(b: Boolean): Pointer;
function Comma_L_Char(v: Char): Boolean;
function Comma_R_Char(v: Char): Boolean;
function Comma_Char(b: Boolean): Char;
function Comma_L_SgnChar(v: SgnChar): Boolean;
function Comma_R_SgnChar(v: SgnChar): Boolean;
function Comma_SgnChar(b: Boolean): SgnChar;
function Comma_L_UnsChar(v: UnsChar): Boolean;
function Comma_R_UnsChar(v: UnsChar): Boolean;
function Comma_UnsChar(b: Boolean): UnsChar;
function Comma_L_SInteger(v: SInteger): Boolean;
function Comma_R_SInteger(v: SInteger): Boolean;
function Comma_SInteger(b: Boolean): SInteger;
function Comma_L_SWord(v: SWord): Boolean;
function Comma_R_SWord(v: SWord): Boolean;
function Comma_SWord(b: Boolean): SWord;
function Comma_L_LLongint(v: LLongint): Boolean;
function Comma_R_LLongint(v: LLongint): Boolean;
function Comma_LLongint(b: Boolean): LLongint;
function Comma_L_Word(v: Word): Boolean;
function Comma_R_Word(v: Word): Boolean;
function Comma_Word(b: Boolean): Word;
function Comma_L_Single(v: Single): Boolean;
function Comma_R_Single(v: Single): Boolean;
function Comma_Single(b: Boolean): Single;
function Comma_L_Double(v: Double): Boolean;
function Comma_R_Double(v: Double): Boolean;
function Comma_Double(b: Boolean): Double;
function Comma_L_LDouble(v: LDouble): Boolean;
function Comma_R_LDouble(v: LDouble): Boolean;
function Comma_LDouble(b: Boolean): LDouble;
function Comma_L_Real(v: Real): Boolean;
function Comma_R_Real(v: Real): Boolean;
function Comma_Real(b: Boolean): Real;
function Comma_L_Boolean(v: Boolean): Boolean;
function Comma_R_Boolean(v: Boolean): Boolean;
function Comma_Boolean(b: Boolean): Boolean;

{ The conditional operator c ? a : b. If_Then_Else evaluates both values. The lazy
  form evaluates only the chosen one, in the order of short-circuit evaluation:
    ITE_Bool(ITE_C(c) And ITE_T(a) Or ITE_E(b))
  ITE_T and ITE_E keep their value and return True, ITE_Bool returns the kept value.
  Nested forms work because an inner value is complete before the outer one is kept.
  The _Double forms carry reals, the _Pointer forms pointers. }
function If_Then_Else(c: Boolean; a, b: Longint): Longint;
function ITE_C(c: Boolean): Boolean;
function ITE_T(a: Longint): Boolean;
function ITE_E(b: Longint): Boolean;
function ITE_Bool(b: Boolean): Longint;
function ITE_T_Double(a: Double): Boolean;
function ITE_E_Double(b: Double): Boolean;
function ITE_Bool_Double(b: Boolean): Double;
function ITE_T_Pointer(a: Pointer): Boolean;
function ITE_E_Pointer(b: Pointer): Boolean;
function ITE_Bool_Pointer(b: Boolean): Pointer;

{ The C library. Pointers are passed as Pointer, characters as integers (Integer(c)),
  sizes as Longint; the results are C's. }

{ stdio.h; stdin is the program's Input, stdout its Output, stderr ErrOutput. }
function puts(s: Pointer): Integer;
function putchar(c: Longint): Integer;
function getchar: Integer;
function gets(s: Pointer): Pointer;
function getc(f: Pointer): Integer;
function putc(c: Longint; f: Pointer): Integer;
function fputc(c: Longint; f: Pointer): Integer;
function fgets(s: Pointer; n: Longint; f: Pointer): Pointer;
function fputs(s: Pointer; f: Pointer): Integer;
{ scanf in value position: reads standard input by the C format fmt into the
  variables at args (sizes: the byte size of each) as C does; the number of items
  assigned, or -1 when the input ends before the first conversion. }
function Scanf_Value(fmt: Pointer; const args: array of Pointer;
  const sizes: array of Integer): Integer;
{ printf in value position: writes what C's printf writes for the format fmt, the
  arguments in order, numbers in nums and pointers (%s, %p) in ptrs at the same
  places; the number of characters written. }
function Printf_Value(fmt: Pointer; const nums: array of Double;
  const ptrs: array of Pointer): Integer;
{ sprintf: formats as Printf_Value does into the buffer at buf, ends it with a NUL,
  and gives the number of characters written before the NUL. }
function Sprintf_Value(buf: Pointer; fmt: Pointer; const nums: array of Double;
  const ptrs: array of Pointer): Integer;

{ printf and scanf where C uses their result. A call becomes a chain joined by And,
  which runs left to right and stops at the first False:
    Print_Count(Print_Start(stdout) And Print_Int(n, 5) And Print_Text('x'^J'', 0))
    Scan_Count(Scan_Start And Scan_Integer(n) And Scan_Match(',') And Scan_Str(@buf))
  Print_Count gives the number of characters written; Scan_Count the number of items
  assigned, or -1 when the input ended before the first one. A width below zero
  pads on the right (C's "-" flag). }
function Print_Start(f: Pointer): Boolean;
function Print_Text(const s: AnsiString; w: Integer): Boolean;
function Print_Str(s: Pointer; w: Integer): Boolean;
function Print_Int(x: Longint; w: Integer): Boolean;
function Print_Char(c: Char; w: Integer): Boolean;
function Print_Real(x: Double; w: Integer): Boolean;
function Print_Hex(x: Longint; w: Integer): Boolean;
function Print_Hex_Upper(x: Longint; w: Integer): Boolean;
function Print_Count(b: Boolean): Integer;
function Scan_Start: Boolean;
function Scan_Blanks: Boolean;
function Scan_Match(c: Char): Boolean;
function Scan_Integer(var x: Integer): Boolean;
function Scan_Word(var x: Word): Boolean;
function Scan_Longint(var x: Longint): Boolean;
function Scan_Char(var x: Char): Boolean;
function Scan_Single(var x: Single): Boolean;
function Scan_Double(var x: Double): Boolean;
function Scan_Str(s: Pointer): Boolean;
function Scan_Count(b: Boolean): Integer;

{ string.h }
function strlen(s: Pointer): Longint;
function strcpy(d, s: Pointer): Pointer;
function strncpy(d, s: Pointer; n: Longint): Pointer;
function strcat(d, s: Pointer): Pointer;
function strcmp(a, b: Pointer): Integer;
function strncmp(a, b: Pointer; n: Longint): Integer;
function strchr(s: Pointer; c: Longint): Pointer;
function memset(p: Pointer; c: Longint; n: Longint): Pointer;
function memcpy(d, s: Pointer; n: Longint): Pointer;

{ ctype.h, in the C locale; EOF (-1) is in no class. }
function isalpha(c: Longint): Integer;
function isdigit(c: Longint): Integer;
function isalnum(c: Longint): Integer;
function isspace(c: Longint): Integer;
function isupper(c: Longint): Integer;
function islower(c: Longint): Integer;
function toupper(c: Longint): Integer;
function tolower(c: Longint): Integer;

{ stdlib.h }
function abs_1(n: Longint): Longint;
function labs(n: Longint): Longint;
function atoi(s: Pointer): Longint;
function atol(s: Pointer): Longint;
function atof(s: Pointer): Double;
{ The generator of the C standard's example: results 0..32767, seed 1 at start. }
function rand: Integer;
procedure srand(seed: Longint);
procedure exit_1(status: Longint);
function malloc(n: Longint): Pointer;
function calloc(n, size: Longint): Pointer;
procedure free(p: Pointer);

{ math.h, as the System unit serves it. sin, cos, exp, log and sqrt are Pascal
  names, so the C names are spelt with _1. Outside their domains (log of 0 or less,
  sqrt of a negative number) they end the program with a run-time error where C
  gives a NaN or an infinity. }
function sin_1(x: Double): Double;
function cos_1(x: Double): Double;
function atan(x: Double): Double;
function exp_1(x: Double): Double;
function log_1(x: Double): Double;
function sqrt_1(x: Double): Double;
function fabs(x: Double): Double;

Implementation

type
  PStr_Entry = ^Str_Entry;
  { One string constant handed out by StrAddr. }
  Str_Entry = record
    Next: PStr_Entry;
    Len: SizeInt;
    Text: PChar;   { the constant as given, to find it again }
    Addr: PChar;   { the copy handed out, which the program may write into }
  end;

const
  Str_Buckets = 1024;
  File_In = 0;
  File_Out = 1;
  File_Err = 2;

var
  { All of the unit's own state, cleared at start-up. }
  Zarv_State: record
    Comma_Int: Longint;     { the kept value of the comma forms, by kind }
    Comma_Real: Double;
    Comma_Ptr: Pointer;
    Comma_Bool: Boolean;
    ITE_Int: Longint;       { the kept value of the lazy ?: forms, by kind }
    ITE_Real: Double;
    ITE_Ptr: Pointer;
    Rand_Next: Cardinal;
    Strs: array[0..Str_Buckets - 1] of PStr_Entry;
    Files: array[File_In..File_Err] of FILE_1;
    Print_File: Pointer;    { the stream and count of a printf whose result is used }
    Print_Done: Longint;
    Scan_Done: Integer;     { items assigned by a scanf whose result is used }
    Scan_Ended: Boolean;    { its input ended before the first item }
  end;

{ p moved by n bytes; unsigned arithmetic wraps the same way and draws no warning. }
function Step(p: Pointer; n: PtrInt): Pointer;
begin
  Step := Pointer(PtrUInt(p) + PtrUInt(n))
end;

{ The character at offset i from p. }
function At(p: Pointer; i: PtrInt): PChar;
begin
  At := Step(p, i)
end;

{ Conversions and literals }

function Float(x: Double): Double;
begin
  Float := x
end;

function StrAddr(const s: AnsiString): Pointer;
var
  h: Cardinal;
  i, n: SizeInt;
  e: PStr_Entry;
  found: Boolean;
begin
  n := Length(s);
  h := 0;
  for i := 1 to n do
    h := h * 31 + Ord(s[i]);
  h := h mod Str_Buckets;
  e := Zarv_State.Strs[h];
  found := False;
  while (e <> nil) and not found do
    if (e^.Len = n) and ((n = 0) or (CompareByte(e^.Text^, s[1], n) = 0)) then
      found := True
    else
      e := e^.Next;
  if not found then
  begin
    New(e);
    e^.Len := n;
    GetMem(e^.Text, n + 1);
    GetMem(e^.Addr, n + 1);
    if n > 0 then
    begin
      Move(s[1], e^.Text^, n);
      Move(s[1], e^.Addr^, n)
    end;
    At(e^.Text, n)^ := #0;
    At(e^.Addr, n)^ := #0;
    e^.Next := Zarv_State.Strs[h];
    Zarv_State.Strs[h] := e
  end;
  StrAddr := e^.Addr
end;

function Hex_Digits(x: Longint; const digits: String): String;
var
  u: Cardinal;
  r: String;
begin
  u := Cardinal(x);
  r := '';
  repeat
    r := digits[(u and 15) + 1] + r;
    u := u shr 4
  until u = 0;
  Hex_Digits := r
end;

function Hex_Str(x: Longint): String;
begin
  Hex_Str := Hex_Digits(x, '0123456789abcdef')
end;

function Hex_Str_Upper(x: Longint): String;
begin
  Hex_Str_Upper := Hex_Digits(x, '0123456789ABCDEF')
end;

{ Assignments, compound assignments, increments and decrements }

{ Integer }
function SEq_Integer(var x: Integer; v: Integer): Integer; begin x := v; SEq_Integer := v end;
function Add_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x + v; Add_Eq_Integer := x end;
function Sub_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x - v; Sub_Eq_Integer := x end;
function Mul_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x * v; Mul_Eq_Integer := x end;
function Div_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x div v; Div_Eq_Integer := x end;
function Mod_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x mod v; Mod_Eq_Integer := x end;
function And_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x and v; And_Eq_Integer := x end;
function Or_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x or v; Or_Eq_Integer := x end;
function Xor_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x xor v; Xor_Eq_Integer := x end;
function Lsh_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := x shl v; Lsh_Eq_Integer := x end;
function Rsh_Eq_Integer(var x: Integer; v: Longint): Integer; begin x := SarLongint(x, v); Rsh_Eq_Integer := x end;
procedure Add_SEq_Integer(var x: Integer; v: Longint); begin x := x + v end;
procedure Sub_SEq_Integer(var x: Integer; v: Longint); begin x := x - v end;
procedure Mul_SEq_Integer(var x: Integer; v: Longint); begin x := x * v end;
procedure Div_SEq_Integer(var x: Integer; v: Longint); begin x := x div v end;
procedure Mod_SEq_Integer(var x: Integer; v: Longint); begin x := x mod v end;
procedure And_SEq_Integer(var x: Integer; v: Longint); begin x := x and v end;
procedure Or_SEq_Integer(var x: Integer; v: Longint); begin x := x or v end;
procedure Xor_SEq_Integer(var x: Integer; v: Longint); begin x := x xor v end;
procedure Lsh_SEq_Integer(var x: Integer; v: Longint); begin x := x shl v end;
procedure Rsh_SEq_Integer(var x: Integer; v: Longint); begin x := SarLongint(x, v) end;
function PoI_Integer(var x: Integer): Integer; begin PoI_Integer := x; x := x + 1 end;
function PoD_Integer(var x: Integer): Integer; begin PoD_Integer := x; x := x - 1 end;
function PrI_Integer(var x: Integer): Integer; begin x := x + 1; PrI_Integer := x end;
function PrD_Integer(var x: Integer): Integer; begin x := x - 1; PrD_Integer := x end;

{ Longint }
function SEq_Longint(var x: Longint; v: Longint): Longint; begin x := v; SEq_Longint := v end;
function Add_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x + v; Add_Eq_Longint := x end;
function Sub_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x - v; Sub_Eq_Longint := x end;
function Mul_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x * v; Mul_Eq_Longint := x end;
function Div_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x div v; Div_Eq_Longint := x end;
function Mod_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x mod v; Mod_Eq_Longint := x end;
function And_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x and v; And_Eq_Longint := x end;
function Or_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x or v; Or_Eq_Longint := x end;
function Xor_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x xor v; Xor_Eq_Longint := x end;
function Lsh_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := x shl v; Lsh_Eq_Longint := x end;
function Rsh_Eq_Longint(var x: Longint; v: Longint): Longint; begin x := SarLongint(x, v); Rsh_Eq_Longint := x end;
procedure Add_SEq_Longint(var x: Longint; v: Longint); begin x := x + v end;
procedure Sub_SEq_Longint(var x: Longint; v: Longint); begin x := x - v end;
procedure Mul_SEq_Longint(var x: Longint; v: Longint); begin x := x * v end;
procedure Div_SEq_Longint(var x: Longint; v: Longint); begin x := x div v end;
procedure Mod_SEq_Longint(var x: Longint; v: Longint); begin x := x mod v end;
procedure And_SEq_Longint(var x: Longint; v: Longint); begin x := x and v end;
procedure Or_SEq_Longint(var x: Longint; v: Longint); begin x := x or v end;
procedure Xor_SEq_Longint(var x: Longint; v: Longint); begin x := x xor v end;
procedure Lsh_SEq_Longint(var x: Longint; v: Longint); begin x := x shl v end;
procedure Rsh_SEq_Longint(var x: Longint; v: Longint); begin x := SarLongint(x, v) end;
function PoI_Longint(var x: Longint): Longint; begin PoI_Longint := x; x := x + 1 end;
function PoD_Longint(var x: Longint): Longint; begin PoD_Longint := x; x := x - 1 end;
function PrI_Longint(var x: Longint): Longint; begin x := x + 1; PrI_Longint := x end;
function PrD_Longint(var x: Longint): Longint; begin x := x - 1; PrD_Longint := x end;

{ Pointer }
function SEq_Pointer(var x; v: Pointer): Pointer; begin Pointer(x) := v; SEq_Pointer := v end;
function Add_Eq_Pointer(var x; v: PtrInt): Pointer; begin Pointer(x) := Step(Pointer(x), v); Add_Eq_Pointer := Pointer(x) end;
function Sub_Eq_Pointer(var x; v: PtrInt): Pointer; begin Pointer(x) := Step(Pointer(x), -v); Sub_Eq_Pointer := Pointer(x) end;
procedure Add_SEq_Pointer(var x; v: PtrInt); begin Pointer(x) := Step(Pointer(x), v) end;
procedure Sub_SEq_Pointer(var x; v: PtrInt); begin Pointer(x) := Step(Pointer(x), -v) end;

{ Char }
function SEq_Char(var x: Char; v: Char): Char; begin x := v; SEq_Char := v end;
function Add_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) + v)); Add_Eq_Char := x end;
function Sub_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) - v)); Sub_Eq_Char := x end;
function Mul_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) * v)); Mul_Eq_Char := x end;
function Div_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) div v)); Div_Eq_Char := x end;
function Mod_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) mod v)); Mod_Eq_Char := x end;
function And_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) and v)); And_Eq_Char := x end;
function Or_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) or v)); Or_Eq_Char := x end;
function Xor_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) xor v)); Xor_Eq_Char := x end;
function Lsh_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) shl v)); Lsh_Eq_Char := x end;
function Rsh_Eq_Char(var x: Char; v: Longint): Char; begin x := Chr(Byte(Ord(x) shr v)); Rsh_Eq_Char := x end;
procedure Add_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) + v)) end;
procedure Sub_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) - v)) end;
procedure Mul_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) * v)) end;
procedure Div_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) div v)) end;
procedure Mod_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) mod v)) end;
procedure And_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) and v)) end;
procedure Or_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) or v)) end;
procedure Xor_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) xor v)) end;
procedure Lsh_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) shl v)) end;
procedure Rsh_SEq_Char(var x: Char; v: Longint); begin x := Chr(Byte(Ord(x) shr v)) end;
function PoI_Char(var x: Char): Char; begin PoI_Char := x; x := Chr(Byte(Ord(x) + 1)) end;
function PoD_Char(var x: Char): Char; begin PoD_Char := x; x := Chr(Byte(Ord(x) - 1)) end;
function PrI_Char(var x: Char): Char; begin x := Chr(Byte(Ord(x) + 1)); PrI_Char := x end;
function PrD_Char(var x: Char): Char; begin x := Chr(Byte(Ord(x) - 1)); PrD_Char := x end;

{ SgnChar }
function SEq_SgnChar(var x: SgnChar; v: SgnChar): SgnChar; begin x := v; SEq_SgnChar := v end;
function Add_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) + v)); Add_Eq_SgnChar := x end;
function Sub_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) - v)); Sub_Eq_SgnChar := x end;
function Mul_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) * v)); Mul_Eq_SgnChar := x end;
function Div_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) div v)); Div_Eq_SgnChar := x end;
function Mod_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) mod v)); Mod_Eq_SgnChar := x end;
function And_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) and v)); And_Eq_SgnChar := x end;
function Or_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) or v)); Or_Eq_SgnChar := x end;
function Xor_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) xor v)); Xor_Eq_SgnChar := x end;
function Lsh_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) shl v)); Lsh_Eq_SgnChar := x end;
function Rsh_Eq_SgnChar(var x: SgnChar; v: Longint): SgnChar; begin x := Chr(Byte(SarLongint(ShortInt(Ord(x)), v))); Rsh_Eq_SgnChar := x end;
procedure Add_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) + v)) end;
procedure Sub_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) - v)) end;
procedure Mul_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) * v)) end;
procedure Div_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) div v)) end;
procedure Mod_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) mod v)) end;
procedure And_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) and v)) end;
procedure Or_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) or v)) end;
procedure Xor_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) xor v)) end;
procedure Lsh_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(ShortInt(Ord(x)) shl v)) end;
procedure Rsh_SEq_SgnChar(var x: SgnChar; v: Longint); begin x := Chr(Byte(SarLongint(ShortInt(Ord(x)), v))) end;
function PoI_SgnChar(var x: SgnChar): SgnChar; begin PoI_SgnChar := x; x := Chr(Byte(ShortInt(Ord(x)) + 1)) end;
function PoD_SgnChar(var x: SgnChar): SgnChar; begin PoD_SgnChar := x; x := Chr(Byte(ShortInt(Ord(x)) - 1)) end;
function PrI_SgnChar(var x: SgnChar): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) + 1)); PrI_SgnChar := x end;
function PrD_SgnChar(var x: SgnChar): SgnChar; begin x := Chr(Byte(ShortInt(Ord(x)) - 1)); PrD_SgnChar := x end;

{ UnsChar }
function SEq_UnsChar(var x: UnsChar; v: UnsChar): UnsChar; begin x := v; SEq_UnsChar := v end;
function Add_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) + v)); Add_Eq_UnsChar := x end;
function Sub_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) - v)); Sub_Eq_UnsChar := x end;
function Mul_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) * v)); Mul_Eq_UnsChar := x end;
function Div_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) div v)); Div_Eq_UnsChar := x end;
function Mod_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) mod v)); Mod_Eq_UnsChar := x end;
function And_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) and v)); And_Eq_UnsChar := x end;
function Or_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) or v)); Or_Eq_UnsChar := x end;
function Xor_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) xor v)); Xor_Eq_UnsChar := x end;
function Lsh_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) shl v)); Lsh_Eq_UnsChar := x end;
function Rsh_Eq_UnsChar(var x: UnsChar; v: Longint): UnsChar; begin x := Chr(Byte(Ord(x) shr v)); Rsh_Eq_UnsChar := x end;
procedure Add_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) + v)) end;
procedure Sub_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) - v)) end;
procedure Mul_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) * v)) end;
procedure Div_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) div v)) end;
procedure Mod_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) mod v)) end;
procedure And_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) and v)) end;
procedure Or_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) or v)) end;
procedure Xor_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) xor v)) end;
procedure Lsh_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) shl v)) end;
procedure Rsh_SEq_UnsChar(var x: UnsChar; v: Longint); begin x := Chr(Byte(Ord(x) shr v)) end;
function PoI_UnsChar(var x: UnsChar): UnsChar; begin PoI_UnsChar := x; x := Chr(Byte(Ord(x) + 1)) end;
function PoD_UnsChar(var x: UnsChar): UnsChar; begin PoD_UnsChar := x; x := Chr(Byte(Ord(x) - 1)) end;
function PrI_UnsChar(var x: UnsChar): UnsChar; begin x := Chr(Byte(Ord(x) + 1)); PrI_UnsChar := x end;
function PrD_UnsChar(var x: UnsChar): UnsChar; begin x := Chr(Byte(Ord(x) - 1)); PrD_UnsChar := x end;

{ SInteger }
function SEq_SInteger(var x: SInteger; v: SInteger): SInteger; begin x := v; SEq_SInteger := v end;
function Add_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x + v; Add_Eq_SInteger := x end;
function Sub_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x - v; Sub_Eq_SInteger := x end;
function Mul_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x * v; Mul_Eq_SInteger := x end;
function Div_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x div v; Div_Eq_SInteger := x end;
function Mod_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x mod v; Mod_Eq_SInteger := x end;
function And_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x and v; And_Eq_SInteger := x end;
function Or_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x or v; Or_Eq_SInteger := x end;
function Xor_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x xor v; Xor_Eq_SInteger := x end;
function Lsh_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := x shl v; Lsh_Eq_SInteger := x end;
function Rsh_Eq_SInteger(var x: SInteger; v: Longint): SInteger; begin x := SarLongint(x, v); Rsh_Eq_SInteger := x end;
procedure Add_SEq_SInteger(var x: SInteger; v: Longint); begin x := x + v end;
procedure Sub_SEq_SInteger(var x: SInteger; v: Longint); begin x := x - v end;
procedure Mul_SEq_SInteger(var x: SInteger; v: Longint); begin x := x * v end;
procedure Div_SEq_SInteger(var x: SInteger; v: Longint); begin x := x div v end;
procedure Mod_SEq_SInteger(var x: SInteger; v: Longint); begin x := x mod v end;
procedure And_SEq_SInteger(var x: SInteger; v: Longint); begin x := x and v end;
procedure Or_SEq_SInteger(var x: SInteger; v: Longint); begin x := x or v end;
procedure Xor_SEq_SInteger(var x: SInteger; v: Longint); begin x := x xor v end;
procedure Lsh_SEq_SInteger(var x: SInteger; v: Longint); begin x := x shl v end;
procedure Rsh_SEq_SInteger(var x: SInteger; v: Longint); begin x := SarLongint(x, v) end;
function PoI_SInteger(var x: SInteger): SInteger; begin PoI_SInteger := x; x := x + 1 end;
function PoD_SInteger(var x: SInteger): SInteger; begin PoD_SInteger := x; x := x - 1 end;
function PrI_SInteger(var x: SInteger): SInteger; begin x := x + 1; PrI_SInteger := x end;
function PrD_SInteger(var x: SInteger): SInteger; begin x := x - 1; PrD_SInteger := x end;

{ SWord }
function SEq_SWord(var x: SWord; v: SWord): SWord; begin x := v; SEq_SWord := v end;
function Add_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x + v; Add_Eq_SWord := x end;
function Sub_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x - v; Sub_Eq_SWord := x end;
function Mul_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x * v; Mul_Eq_SWord := x end;
function Div_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x div v; Div_Eq_SWord := x end;
function Mod_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x mod v; Mod_Eq_SWord := x end;
function And_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x and v; And_Eq_SWord := x end;
function Or_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x or v; Or_Eq_SWord := x end;
function Xor_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x xor v; Xor_Eq_SWord := x end;
function Lsh_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x shl v; Lsh_Eq_SWord := x end;
function Rsh_Eq_SWord(var x: SWord; v: SWord): SWord; begin x := x shr v; Rsh_Eq_SWord := x end;
procedure Add_SEq_SWord(var x: SWord; v: SWord); begin x := x + v end;
procedure Sub_SEq_SWord(var x: SWord; v: SWord); begin x := x - v end;
procedure Mul_SEq_SWord(var x: SWord; v: SWord); begin x := x * v end;
procedure Div_SEq_SWord(var x: SWord; v: SWord); begin x := x div v end;
procedure Mod_SEq_SWord(var x: SWord; v: SWord); begin x := x mod v end;
procedure And_SEq_SWord(var x: SWord; v: SWord); begin x := x and v end;
procedure Or_SEq_SWord(var x: SWord; v: SWord); begin x := x or v end;
procedure Xor_SEq_SWord(var x: SWord; v: SWord); begin x := x xor v end;
procedure Lsh_SEq_SWord(var x: SWord; v: SWord); begin x := x shl v end;
procedure Rsh_SEq_SWord(var x: SWord; v: SWord); begin x := x shr v end;
function PoI_SWord(var x: SWord): SWord; begin PoI_SWord := x; x := x + 1 end;
function PoD_SWord(var x: SWord): SWord; begin PoD_SWord := x; x := x - 1 end;
function PrI_SWord(var x: SWord): SWord; begin x := x + 1; PrI_SWord := x end;
function PrD_SWord(var x: SWord): SWord; begin x := x - 1; PrD_SWord := x end;

{ LLongint }
function SEq_LLongint(var x: LLongint; v: LLongint): LLongint; begin x := v; SEq_LLongint := v end;
function Add_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x + v; Add_Eq_LLongint := x end;
function Sub_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x - v; Sub_Eq_LLongint := x end;
function Mul_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x * v; Mul_Eq_LLongint := x end;
function Div_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x div v; Div_Eq_LLongint := x end;
function Mod_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x mod v; Mod_Eq_LLongint := x end;
function And_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x and v; And_Eq_LLongint := x end;
function Or_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x or v; Or_Eq_LLongint := x end;
function Xor_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x xor v; Xor_Eq_LLongint := x end;
function Lsh_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := x shl v; Lsh_Eq_LLongint := x end;
function Rsh_Eq_LLongint(var x: LLongint; v: Longint): LLongint; begin x := SarLongint(x, v); Rsh_Eq_LLongint := x end;
procedure Add_SEq_LLongint(var x: LLongint; v: Longint); begin x := x + v end;
procedure Sub_SEq_LLongint(var x: LLongint; v: Longint); begin x := x - v end;
procedure Mul_SEq_LLongint(var x: LLongint; v: Longint); begin x := x * v end;
procedure Div_SEq_LLongint(var x: LLongint; v: Longint); begin x := x div v end;
procedure Mod_SEq_LLongint(var x: LLongint; v: Longint); begin x := x mod v end;
procedure And_SEq_LLongint(var x: LLongint; v: Longint); begin x := x and v end;
procedure Or_SEq_LLongint(var x: LLongint; v: Longint); begin x := x or v end;
procedure Xor_SEq_LLongint(var x: LLongint; v: Longint); begin x := x xor v end;
procedure Lsh_SEq_LLongint(var x: LLongint; v: Longint); begin x := x shl v end;
procedure Rsh_SEq_LLongint(var x: LLongint; v: Longint); begin x := SarLongint(x, v) end;
function PoI_LLongint(var x: LLongint): LLongint; begin PoI_LLongint := x; x := x + 1 end;
function PoD_LLongint(var x: LLongint): LLongint; begin PoD_LLongint := x; x := x - 1 end;
function PrI_LLongint(var x: LLongint): LLongint; begin x := x + 1; PrI_LLongint := x end;
function PrD_LLongint(var x: LLongint): LLongint; begin x := x - 1; PrD_LLongint := x end;

{ Word }
function SEq_Word(var x: Word; v: Word): Word; begin x := v; SEq_Word := v end;
function Add_Eq_Word(var x: Word; v: Word): Word; begin x := x + v; Add_Eq_Word := x end;
function Sub_Eq_Word(var x: Word; v: Word): Word; begin x := x - v; Sub_Eq_Word := x end;
function Mul_Eq_Word(var x: Word; v: Word): Word; begin x := x * v; Mul_Eq_Word := x end;
function Div_Eq_Word(var x: Word; v: Word): Word; begin x := x div v; Div_Eq_Word := x end;
function Mod_Eq_Word(var x: Word; v: Word): Word; begin x := x mod v; Mod_Eq_Word := x end;
function And_Eq_Word(var x: Word; v: Word): Word; begin x := x and v; And_Eq_Word := x end;
function Or_Eq_Word(var x: Word; v: Word): Word; begin x := x or v; Or_Eq_Word := x end;
function Xor_Eq_Word(var x: Word; v: Word): Word; begin x := x xor v; Xor_Eq_Word := x end;
function Lsh_Eq_Word(var x: Word; v: Word): Word; begin x := x shl v; Lsh_Eq_Word := x end;
function Rsh_Eq_Word(var x: Word; v: Word): Word; begin x := x shr v; Rsh_Eq_Word := x end;
procedure Add_SEq_Word(var x: Word; v: Word); begin x := x + v end;
procedure Sub_SEq_Word(var x: Word; v: Word); begin x := x - v end;
procedure Mul_SEq_Word(var x: Word; v: Word); begin x := x * v end;
procedure Div_SEq_Word(var x: Word; v: Word); begin x := x div v end;
procedure Mod_SEq_Word(var x: Word; v: Word); begin x := x mod v end;
procedure And_SEq_Word(var x: Word; v: Word); begin x := x and v end;
procedure Or_SEq_Word(var x: Word; v: Word); begin x := x or v end;
procedure Xor_SEq_Word(var x: Word; v: Word); begin x := x xor v end;
procedure Lsh_SEq_Word(var x: Word; v: Word); begin x := x shl v end;
procedure Rsh_SEq_Word(var x: Word; v: Word); begin x := x shr v end;
function PoI_Word(var x: Word): Word; begin PoI_Word := x; x := x + 1 end;
function PoD_Word(var x: Word): Word; begin PoD_Word := x; x := x - 1 end;
function PrI_Word(var x: Word): Word; begin x := x + 1; PrI_Word := x end;
function PrD_Word(var x: Word): Word; begin x := x - 1; PrD_Word := x end;

{ Single }
function SEq_Single(var x: Single; v: Single): Single; begin x := v; SEq_Single := v end;
function Add_Eq_Single(var x: Single; v: Single): Single; begin x := x + v; Add_Eq_Single := x end;
function Sub_Eq_Single(var x: Single; v: Single): Single; begin x := x - v; Sub_Eq_Single := x end;
function Mul_Eq_Single(var x: Single; v: Single): Single; begin x := x * v; Mul_Eq_Single := x end;
function Div_Eq_Single(var x: Single; v: Single): Single; begin x := x / v; Div_Eq_Single := x end;
procedure Add_SEq_Single(var x: Single; v: Single); begin x := x + v end;
procedure Sub_SEq_Single(var x: Single; v: Single); begin x := x - v end;
procedure Mul_SEq_Single(var x: Single; v: Single); begin x := x * v end;
procedure Div_SEq_Single(var x: Single; v: Single); begin x := x / v end;
function PoI_Single(var x: Single): Single; begin PoI_Single := x; x := x + 1.0 end;
function PoD_Single(var x: Single): Single; begin PoD_Single := x; x := x - 1.0 end;
function PrI_Single(var x: Single): Single; begin x := x + 1.0; PrI_Single := x end;
function PrD_Single(var x: Single): Single; begin x := x - 1.0; PrD_Single := x end;

{ Double }
function SEq_Double(var x: Double; v: Double): Double; begin x := v; SEq_Double := v end;
function Add_Eq_Double(var x: Double; v: Double): Double; begin x := x + v; Add_Eq_Double := x end;
function Sub_Eq_Double(var x: Double; v: Double): Double; begin x := x - v; Sub_Eq_Double := x end;
function Mul_Eq_Double(var x: Double; v: Double): Double; begin x := x * v; Mul_Eq_Double := x end;
function Div_Eq_Double(var x: Double; v: Double): Double; begin x := x / v; Div_Eq_Double := x end;
procedure Add_SEq_Double(var x: Double; v: Double); begin x := x + v end;
procedure Sub_SEq_Double(var x: Double; v: Double); begin x := x - v end;
procedure Mul_SEq_Double(var x: Double; v: Double); begin x := x * v end;
procedure Div_SEq_Double(var x: Double; v: Double); begin x := x / v end;
function PoI_Double(var x: Double): Double; begin PoI_Double := x; x := x + 1.0 end;
function PoD_Double(var x: Double): Double; begin PoD_Double := x; x := x - 1.0 end;
function PrI_Double(var x: Double): Double; begin x := x + 1.0; PrI_Double := x end;
function PrD_Double(var x: Double): Double; begin x := x - 1.0; PrD_Double := x end;

{ LDouble }
function SEq_LDouble(var x: LDouble; v: LDouble): LDouble; begin x := v; SEq_LDouble := v end;
function Add_Eq_LDouble(var x: LDouble; v: LDouble): LDouble; begin x := x + v; Add_Eq_LDouble := x end;
function Sub_Eq_LDouble(var x: LDouble; v: LDouble): LDouble; begin x := x - v; Sub_Eq_LDouble := x end;
function Mul_Eq_LDouble(var x: LDouble; v: LDouble): LDouble; begin x := x * v; Mul_Eq_LDouble := x end;
function Div_Eq_LDouble(var x: LDouble; v: LDouble): LDouble; begin x := x / v; Div_Eq_LDouble := x end;
procedure Add_SEq_LDouble(var x: LDouble; v: LDouble); begin x := x + v end;
procedure Sub_SEq_LDouble(var x: LDouble; v: LDouble); begin x := x - v end;
procedure Mul_SEq_LDouble(var x: LDouble; v: LDouble); begin x := x * v end;
procedure Div_SEq_LDouble(var x: LDouble; v: LDouble); begin x := x / v end;
function PoI_LDouble(var x: LDouble): LDouble; begin PoI_LDouble := x; x := x + 1.0 end;
function PoD_LDouble(var x: LDouble): LDouble; begin PoD_LDouble := x; x := x - 1.0 end;
function PrI_LDouble(var x: LDouble): LDouble; begin x := x + 1.0; PrI_LDouble := x end;
function PrD_LDouble(var x: LDouble): LDouble; begin x := x - 1.0; PrD_LDouble := x end;

{ Real }
function SEq_Real(var x: Real; v: Real): Real; begin x := v; SEq_Real := v end;
function Add_Eq_Real(var x: Real; v: Real): Real; begin x := x + v; Add_Eq_Real := x end;
function Sub_Eq_Real(var x: Real; v: Real): Real; begin x := x - v; Sub_Eq_Real := x end;
function Mul_Eq_Real(var x: Real; v: Real): Real; begin x := x * v; Mul_Eq_Real := x end;
function Div_Eq_Real(var x: Real; v: Real): Real; begin x := x / v; Div_Eq_Real := x end;
procedure Add_SEq_Real(var x: Real; v: Real); begin x := x + v end;
procedure Sub_SEq_Real(var x: Real; v: Real); begin x := x - v end;
procedure Mul_SEq_Real(var x: Real; v: Real); begin x := x * v end;
procedure Div_SEq_Real(var x: Real; v: Real); begin x := x / v end;
function PoI_Real(var x: Real): Real; begin PoI_Real := x; x := x + 1.0 end;
function PoD_Real(var x: Real): Real; begin PoD_Real := x; x := x - 1.0 end;
function PrI_Real(var x: Real): Real; begin x := x + 1.0; PrI_Real := x end;
function PrD_Real(var x: Real): Real; begin x := x - 1.0; PrD_Real := x end;

function SEq_Boolean(var x: Boolean; v: Boolean): Boolean;
begin
  x := v;
  SEq_Boolean := v
end;

{ Pointer steps }

function PoI_Pointer(var p; size: PtrInt): Pointer;
begin
  PoI_Pointer := Pointer(p);
  Pointer(p) := Step(Pointer(p), size)
end;

function PoD_Pointer(var p; size: PtrInt): Pointer;
begin
  PoD_Pointer := Pointer(p);
  Pointer(p) := Step(Pointer(p), -size)
end;

function PrI_Pointer(var p; size: PtrInt): Pointer;
begin
  Pointer(p) := Step(Pointer(p), size);
  PrI_Pointer := Pointer(p)
end;

function PrD_Pointer(var p; size: PtrInt): Pointer;
begin
  Pointer(p) := Step(Pointer(p), -size);
  PrD_Pointer := Pointer(p)
end;

procedure Inc_Pointer(var p; size: PtrInt);
begin
  Pointer(p) := Step(Pointer(p), size)
end;

procedure Dec_Pointer(var p; size: PtrInt);
begin
  Pointer(p) := Step(Pointer(p), -size)
end;

{ The comma operator }

function Comma_L_Integer(v: Integer): Boolean; begin Comma_L_Integer := False end;
function Comma_R_Integer(v: Integer): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_Integer := True end;
function Comma_Integer(b: Boolean): Integer; begin Comma_Integer := Zarv_State.Comma_Int end;
function Comma_L_Longint(v: Longint): Boolean; begin Comma_L_Longint := False end;
function Comma_R_Longint(v: Longint): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_Longint := True end;
function Comma_Longint(b: Boolean): Longint; begin Comma_Longint := Zarv_State.Comma_Int end;
function Comma_L_Pointer(v: Pointer): Boolean; begin Comma_L_Pointer := False end;
function Comma_R_Pointer(v: Pointer): Boolean; begin Zarv_State.Comma_Ptr := v; Comma_R_Pointer := True end;
function Comma_Pointer(b: Boolean): Pointer; begin Comma_Pointer := Zarv_State.Comma_Ptr end;
function Comma_L_Char(v: Char): Boolean; begin Comma_L_Char := False end;
function Comma_R_Char(v: Char): Boolean; begin Zarv_State.Comma_Int := Ord(v); Comma_R_Char := True end;
function Comma_Char(b: Boolean): Char; begin Comma_Char := Chr(Byte(Zarv_State.Comma_Int)) end;
function Comma_L_SgnChar(v: SgnChar): Boolean; begin Comma_L_SgnChar := False end;
function Comma_R_SgnChar(v: SgnChar): Boolean; begin Zarv_State.Comma_Int := Ord(v); Comma_R_SgnChar := True end;
function Comma_SgnChar(b: Boolean): SgnChar; begin Comma_SgnChar := Chr(Byte(Zarv_State.Comma_Int)) end;
function Comma_L_UnsChar(v: UnsChar): Boolean; begin Comma_L_UnsChar := False end;
function Comma_R_UnsChar(v: UnsChar): Boolean; begin Zarv_State.Comma_Int := Ord(v); Comma_R_UnsChar := True end;
function Comma_UnsChar(b: Boolean): UnsChar; begin Comma_UnsChar := Chr(Byte(Zarv_State.Comma_Int)) end;
function Comma_L_SInteger(v: SInteger): Boolean; begin Comma_L_SInteger := False end;
function Comma_R_SInteger(v: SInteger): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_SInteger := True end;
function Comma_SInteger(b: Boolean): SInteger; begin Comma_SInteger := Zarv_State.Comma_Int end;
function Comma_L_SWord(v: SWord): Boolean; begin Comma_L_SWord := False end;
function Comma_R_SWord(v: SWord): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_SWord := True end;
function Comma_SWord(b: Boolean): SWord; begin Comma_SWord := Zarv_State.Comma_Int end;
function Comma_L_LLongint(v: LLongint): Boolean; begin Comma_L_LLongint := False end;
function Comma_R_LLongint(v: LLongint): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_LLongint := True end;
function Comma_LLongint(b: Boolean): LLongint; begin Comma_LLongint := Zarv_State.Comma_Int end;
function Comma_L_Word(v: Word): Boolean; begin Comma_L_Word := False end;
function Comma_R_Word(v: Word): Boolean; begin Zarv_State.Comma_Int := v; Comma_R_Word := True end;
function Comma_Word(b: Boolean): Word; begin Comma_Word := Zarv_State.Comma_Int end;
function Comma_L_Single(v: Single): Boolean; begin Comma_L_Single := False end;
function Comma_R_Single(v: Single): Boolean; begin Zarv_State.Comma_Real := v; Comma_R_Single := True end;
function Comma_Single(b: Boolean): Single; begin Comma_Single := Zarv_State.Comma_Real end;
function Comma_L_Double(v: Double): Boolean; begin Comma_L_Double := False end;
function Comma_R_Double(v: Double): Boolean; begin Zarv_State.Comma_Real := v; Comma_R_Double := True end;
function Comma_Double(b: Boolean): Double; begin Comma_Double := Zarv_State.Comma_Real end;
function Comma_L_LDouble(v: LDouble): Boolean; begin Comma_L_LDouble := False end;
function Comma_R_LDouble(v: LDouble): Boolean; begin Zarv_State.Comma_Real := v; Comma_R_LDouble := True end;
function Comma_LDouble(b: Boolean): LDouble; begin Comma_LDouble := Zarv_State.Comma_Real end;
function Comma_L_Real(v: Real): Boolean; begin Comma_L_Real := False end;
function Comma_R_Real(v: Real): Boolean; begin Zarv_State.Comma_Real := v; Comma_R_Real := True end;
function Comma_Real(b: Boolean): Real; begin Comma_Real := Zarv_State.Comma_Real end;
function Comma_L_Boolean(v: Boolean): Boolean; begin Comma_L_Boolean := False end;
function Comma_R_Boolean(v: Boolean): Boolean; begin Zarv_State.Comma_Bool := v; Comma_R_Boolean := True end;
function Comma_Boolean(b: Boolean): Boolean; begin Comma_Boolean := Zarv_State.Comma_Bool end;

{ The conditional operator }

function If_Then_Else(c: Boolean; a, b: Longint): Longint;
begin
  if c then
    If_Then_Else := a
  else
    If_Then_Else := b
end;

function ITE_C(c: Boolean): Boolean;
begin
  ITE_Cnd := c;
  ITE_C := c
end;

function ITE_T(a: Longint): Boolean;
begin
  Zarv_State.ITE_Int := a;
  ITE_T := True
end;

function ITE_E(b: Longint): Boolean;
begin
  Zarv_State.ITE_Int := b;
  ITE_E := True
end;

function ITE_Bool(b: Boolean): Longint;
begin
  ITE_Bool := Zarv_State.ITE_Int
end;

function ITE_T_Double(a: Double): Boolean;
begin
  Zarv_State.ITE_Real := a;
  ITE_T_Double := True
end;

function ITE_E_Double(b: Double): Boolean;
begin
  Zarv_State.ITE_Real := b;
  ITE_E_Double := True
end;

function ITE_Bool_Double(b: Boolean): Double;
begin
  ITE_Bool_Double := Zarv_State.ITE_Real
end;

function ITE_T_Pointer(a: Pointer): Boolean;
begin
  Zarv_State.ITE_Ptr := a;
  ITE_T_Pointer := True
end;

function ITE_E_Pointer(b: Pointer): Boolean;
begin
  Zarv_State.ITE_Ptr := b;
  ITE_E_Pointer := True
end;

function ITE_Bool_Pointer(b: Boolean): Pointer;
begin
  ITE_Bool_Pointer := Zarv_State.ITE_Ptr
end;

{ stdio.h }

{ The kind of a stream (File_In, File_Out, File_Err), -1 for any other pointer. }
function File_Kind(f: Pointer): Integer;
begin
  if f = stdin then
    File_Kind := File_In
  else if f = stdout then
    File_Kind := File_Out
  else if f = stderr then
    File_Kind := File_Err
  else
    File_Kind := -1
end;

{ The next byte of standard input, -1 at its end. }
function Read_In: Integer;
var
  c: Char;
begin
  if Eof(Input) then
    Read_In := -1
  else
  begin
    Read(Input, c);
    Read_In := Ord(c)
  end
end;

{ The C string at s as a Pascal string. }
function C_Text(s: Pointer): AnsiString;
var
  n: Longint;
  r: AnsiString;
begin
  n := strlen(s);
  SetLength(r, n);
  if n > 0 then
    Move(s^, r[1], n);
  C_Text := r
end;

function puts(s: Pointer): Integer;
var
  n: Longint;
begin
  n := strlen(s);
  Writeln(Output, C_Text(s));
  if n >= High(Integer) then
    puts := High(Integer)
  else
    puts := n + 1
end;

function putchar(c: Longint): Integer;
begin
  putchar := fputc(c, stdout)
end;

function getchar: Integer;
begin
  getchar := Read_In
end;

function gets(s: Pointer): Pointer;
var
  c: Integer;
  i: PtrInt;
begin
  c := Read_In;
  if c < 0 then
    gets := nil
  else
  begin
    i := 0;
    while (c >= 0) and (c <> 10) do
    begin
      At(s, i)^ := Chr(c);
      Inc(i);
      c := Read_In
    end;
    At(s, i)^ := #0;
    gets := s
  end
end;

{ 10 to the power e, for the exponent forms. }
function Ten_To(e: Integer): Double;
var
  r: Double;
begin
  r := 1.0;
  while e > 0 do
  begin
    r := r * 10.0;
    Dec(e)
  end;
  while e < 0 do
  begin
    r := r / 10.0;
    Inc(e)
  end;
  Ten_To := r
end;

{ The fixed form of x >= 0 with prec decimals. A value exactly half-way rounds to
  the even last digit, as C's printf rounds the exact binary value. }
function Fixed_Text(x: Double; prec: Integer): AnsiString;
var
  s: String;
  scaled: Double;
begin
  scaled := x * Ten_To(prec);
  if (Frac(scaled) = 0.5) and (scaled < 1.0e15) and not Odd(Trunc(scaled)) then
    x := Int(scaled) / Ten_To(prec);
  Str(x: 0: prec, s);
  Fixed_Text := s
end;

{ x >= 0 as mantissa and exponent, the mantissa rounded to prec decimals. }
procedure Split_Exp(x: Double; prec: Integer; var m: Double; var e: Integer);
var
  scale: Double;
begin
  e := 0;
  m := x;
  if x = 0.0 then
    Exit;
  scale := Ten_To(prec);
  e := Trunc(Ln(x) / Ln(10.0));
  if x < 1.0 then
    Dec(e);
  repeat
    m := Round(x / Ten_To(e) * scale) / scale;
    if m >= 10.0 then
      Inc(e)
    else if m < 1.0 then
      Dec(e)
  until (m >= 1.0) and (m < 10.0)
end;

{ The exponent form of x >= 0: d.ddde+XX. }
function Exp_Text(x: Double; prec: Integer; upper: Boolean): AnsiString;
var
  m: Double;
  e: Integer;
  s, t: AnsiString;
begin
  Split_Exp(x, prec, m, e);
  s := Fixed_Text(m, prec);
  if upper then
    s := s + 'E'
  else
    s := s + 'e';
  if e < 0 then
    s := s + '-'
  else
    s := s + '+';
  Str(Abs(e), t);
  if Length(t) < 2 then
    t := '0' + t;
  Exp_Text := s + t
end;

{ Trailing zeros of a fraction removed, and then a trailing point. }
function Trim_Zeros(const s: AnsiString): AnsiString;
var
  r, tail: AnsiString;
  p: Integer;
begin
  r := s;
  tail := '';
  p := Pos('e', r);
  if p = 0 then
    p := Pos('E', r);
  if p > 0 then
  begin
    tail := Copy(r, p, Length(r));
    r := Copy(r, 1, p - 1)
  end;
  if Pos('.', r) > 0 then
  begin
    while r[Length(r)] = '0' do
      SetLength(r, Length(r) - 1);
    if r[Length(r)] = '.' then
      SetLength(r, Length(r) - 1)
  end;
  Trim_Zeros := r + tail
end;

{ The digits of v >= 0 in base b. }
function Digits_Text(v: QWord; b: Integer; upper: Boolean): AnsiString;
const
  Lower_Digits = '0123456789abcdef';
  Upper_Digits = '0123456789ABCDEF';
var
  s: AnsiString;
begin
  s := '';
  repeat
    if upper then
      s := Upper_Digits[v mod QWord(b) + 1] + s
    else
      s := Lower_Digits[v mod QWord(b) + 1] + s;
    v := v div QWord(b)
  until v = 0;
  Digits_Text := s
end;

{ The text C's printf makes of the format fmt; the arguments in order, numbers in
  nums and pointers (for %s and %p) in ptrs at the same places. }
function Format_C(fmt: PChar; const nums: array of Double;
  const ptrs: array of Pointer): AnsiString;
var
  r, body, sign, prefix: AnsiString;
  f: PChar;
  conv: Char;
  left, zero, plus, blank, alt, upper: Boolean;
  width, prec, next, e, pad: Integer;
  num, m: Double;
  ptr: Pointer;
  v: Int64;
  u: QWord;

  { The next argument as a number. }
  function Next_Num: Double;
  begin
    if next <= High(nums) then
      Next_Num := nums[next]
    else
      Next_Num := 0.0;
    if next <= High(ptrs) then
      ptr := ptrs[next]
    else
      ptr := nil;
    Inc(next)
  end;

begin
  r := '';
  f := fmt;
  next := 0;
  while f^ <> #0 do
  begin
    if f^ <> '%' then
    begin
      r := r + f^;
      Inc(f);
      Continue
    end;
    Inc(f);
    if f^ = '%' then
    begin
      r := r + '%';
      Inc(f);
      Continue
    end;
    left := False; zero := False; plus := False; blank := False; alt := False;
    while f^ in ['-', '0', '+', ' ', '#'] do
    begin
      case f^ of
        '-': left := True;
        '0': zero := True;
        '+': plus := True;
        ' ': blank := True;
        '#': alt := True;
      end;
      Inc(f)
    end;
    width := 0;
    if f^ = '*' then
    begin
      width := Trunc(Next_Num);
      if width < 0 then
      begin
        left := True;
        width := -width
      end;
      Inc(f)
    end
    else
      while f^ in ['0'..'9'] do
      begin
        width := width * 10 + Ord(f^) - Ord('0');
        Inc(f)
      end;
    prec := -1;
    if f^ = '.' then
    begin
      Inc(f);
      prec := 0;
      if f^ = '*' then
      begin
        prec := Trunc(Next_Num);
        Inc(f)
      end
      else
        while f^ in ['0'..'9'] do
        begin
          prec := prec * 10 + Ord(f^) - Ord('0');
          Inc(f)
        end
    end;
    while f^ in ['h', 'l', 'L'] do
      Inc(f);
    conv := f^;
    if conv = #0 then
      Break;
    Inc(f);
    body := '';
    sign := '';
    prefix := '';
    upper := conv in ['X', 'E', 'G'];
    num := Next_Num;
    case conv of
      'd', 'i':
        begin
          v := Trunc(num);
          if v < 0 then
          begin
            sign := '-';
            u := QWord(-v)
          end
          else
          begin
            u := QWord(v);
            if plus then
              sign := '+'
            else if blank then
              sign := ' '
          end;
          body := Digits_Text(u, 10, False)
        end;
      'u', 'x', 'X', 'o':
        begin
          v := Trunc(num);
          { A negative int wraps as C's 16-bit unsigned does, a negative long as 32. }
          if v < -32768 then
            v := v + 4294967296
          else if v < 0 then
            v := v + 65536;
          u := QWord(v);
          case conv of
            'u': body := Digits_Text(u, 10, False);
            'o':
              begin
                body := Digits_Text(u, 8, False);
                if alt and (body[1] <> '0') then
                  body := '0' + body
              end;
          else
            body := Digits_Text(u, 16, upper);
            if alt and (u <> 0) then
              if upper then
                prefix := '0X'
              else
                prefix := '0x'
          end
        end;
      'c': body := Chr(Trunc(num) and 255);
      's':
        begin
          if ptr = nil then
            body := '(null)'
          else
            body := C_Text(ptr);
          if (prec >= 0) and (prec < Length(body)) then
            SetLength(body, prec)
        end;
      'p':
        begin
          body := Digits_Text(QWord(PtrUInt(ptr)), 16, False);
          prefix := '0x'
        end;
      'f', 'F', 'e', 'E', 'g', 'G':
        begin
          if num < 0 then
          begin
            sign := '-';
            num := -num
          end
          else if plus then
            sign := '+'
          else if blank then
            sign := ' ';
          if prec < 0 then
            prec := 6;
          case conv of
            'f', 'F': body := Fixed_Text(num, prec);
            'e', 'E': body := Exp_Text(num, prec, upper);
          else
            if prec = 0 then
              prec := 1;
            Split_Exp(num, prec - 1, m, e);
            if (e < prec) and (e >= -4) then
              body := Fixed_Text(num, prec - 1 - e)
            else
              body := Exp_Text(num, prec - 1, upper);
            if not alt then
              body := Trim_Zeros(body)
          end
        end;
    else
      body := '%' + conv
    end;
    { The precision of an integer is its least number of digits. }
    if (conv in ['d', 'i', 'u', 'x', 'X', 'o']) and (prec >= 0) then
    begin
      zero := False;
      if (prec = 0) and (body = '0') then
        body := '';
      while Length(body) < prec do
        body := '0' + body
    end;
    pad := width - Length(sign) - Length(prefix) - Length(body);
    if pad < 0 then
      pad := 0;
    if left then
      r := r + sign + prefix + body + StringOfChar(' ', pad)
    else if zero and not (conv in ['c', 's', 'p']) then
      r := r + sign + prefix + StringOfChar('0', pad) + body
    else
      r := r + StringOfChar(' ', pad) + sign + prefix + body
  end;
  Format_C := r
end;

function Printf_Value(fmt: Pointer; const nums: array of Double;
  const ptrs: array of Pointer): Integer;
var
  s: AnsiString;
begin
  s := Format_C(fmt, nums, ptrs);
  Write(Output, s);
  Printf_Value := Length(s)
end;

function Sprintf_Value(buf: Pointer; fmt: Pointer; const nums: array of Double;
  const ptrs: array of Pointer): Integer;
var
  s: AnsiString;
  nul: Char;
begin
  s := Format_C(fmt, nums, ptrs);
  if Length(s) > 0 then
    Move(s[1], buf^, Length(s));
  nul := #0;
  Move(nul, Pointer(PtrUInt(buf) + PtrUInt(Length(s)))^, 1);
  Sprintf_Value := Length(s)
end;

{ The next byte of standard input without reading it, -1 at its end. }
function Peek_In: Integer;
begin
  if Eof(Input) then
    Peek_In := -1
  else
    with TextRec(Input) do
      Peek_In := Ord(BufPtr^[BufPos])
end;

function Is_Blank(c: Integer): Boolean;
begin
  Is_Blank := (c = 32) or ((c >= 9) and (c <= 13))
end;

{ The value of the digit c in base b, or -1. }
function Digit_Of(c, b: Integer): Integer;
var
  d: Integer;
begin
  if (c >= Ord('0')) and (c <= Ord('9')) then
    d := c - Ord('0')
  else if (c >= Ord('a')) and (c <= Ord('z')) then
    d := c - Ord('a') + 10
  else if (c >= Ord('A')) and (c <= Ord('Z')) then
    d := c - Ord('A') + 10
  else
    d := -1;
  if d >= b then
    d := -1;
  Digit_Of := d
end;

{ Stores the integer v into the variable at p of size bytes. }
procedure Store_Int(p: Pointer; size: Integer; v: Int64);
begin
  case size of
    1: PByte(p)^ := Byte(v);
    2: PSmallInt(p)^ := SmallInt(v);
    8: PInt64(p)^ := v;
  else
    PLongint(p)^ := Longint(v)
  end
end;

{ Skips blanks of standard input. }
procedure Skip_Blanks;
begin
  while Is_Blank(Peek_In) do
    Read_In
end;

function Scanf_Value(fmt: Pointer; const args: array of Pointer;
  const sizes: array of Integer): Integer;
var
  f: PChar;
  conv: Char;
  assigned, next, width, base, c, d, size, code: Integer;
  suppress, any, neg, failed: Boolean;
  v: Int64;
  txt: String;
  r: Double;
  dst: Pointer;
begin
  f := fmt;
  assigned := 0;
  next := 0;
  failed := False;
  while (f^ <> #0) and not failed do
  begin
    if Is_Blank(Ord(f^)) then
    begin
      Skip_Blanks;
      Inc(f)
    end
    else if (f^ <> '%') or (f[1] = '%') then
    begin
      { An ordinary character, or %% for a percent sign, must come next. }
      if f^ = '%' then
      begin
        Inc(f);
        Skip_Blanks
      end;
      if Peek_In <> Ord(f^) then
        failed := True
      else
      begin
        Read_In;
        Inc(f)
      end
    end
    else
    begin
      Inc(f);
      suppress := f^ = '*';
      if suppress then
        Inc(f);
      width := 0;
      while (f^ >= '0') and (f^ <= '9') do
      begin
        width := width * 10 + Ord(f^) - Ord('0');
        Inc(f)
      end;
      while f^ in ['h', 'l', 'L'] do
        Inc(f);
      conv := f^;
      if conv <> #0 then
        Inc(f);
      if width = 0 then
        if conv = 'c' then
          width := 1
        else
          width := MaxInt;
      if conv <> 'c' then
        Skip_Blanks;
      if Peek_In < 0 then
      begin
        { The input ends before this conversion. }
        if (assigned = 0) and (next = 0) then
          assigned := -1;
        failed := True
      end
      else
      begin
        dst := nil;
        size := 0;
        if not suppress and (next <= High(args)) then
        begin
          dst := args[next];
          if next <= High(sizes) then
            size := sizes[next];
          Inc(next)
        end;
        any := False;
        case conv of
          'd', 'i', 'u', 'x', 'X', 'o':
            begin
              case conv of
                'x', 'X': base := 16;
                'o': base := 8;
              else
                base := 10
              end;
              neg := False;
              c := Peek_In;
              if (c = Ord('-')) or (c = Ord('+')) then
              begin
                neg := c = Ord('-');
                Read_In;
                Dec(width)
              end;
              v := 0;
              while width > 0 do
              begin
                d := Digit_Of(Peek_In, base);
                if d < 0 then
                  Break;
                v := v * base + d;
                any := True;
                Read_In;
                Dec(width)
              end;
              if neg then
                v := -v;
              if any and (dst <> nil) then
                Store_Int(dst, size, v)
            end;
          'c', 's':
            begin
              while (width > 0) and (Peek_In >= 0) and
                ((conv = 'c') or not Is_Blank(Peek_In)) do
              begin
                c := Read_In;
                if dst <> nil then
                begin
                  PChar(dst)^ := Chr(c);
                  dst := PChar(dst) + 1
                end;
                any := True;
                Dec(width)
              end;
              if (conv = 's') and (dst <> nil) then
                PChar(dst)^ := #0
            end;
          'f', 'e', 'g', 'E', 'G':
            begin
              txt := '';
              while (width > 0) and (Peek_In >= 0) and
                (Chr(Peek_In) in ['0'..'9', '+', '-', '.', 'e', 'E']) do
              begin
                txt := txt + Chr(Read_In);
                Dec(width)
              end;
              Val(txt, r, code);
              any := (txt <> '') and (code = 0);
              if any and (dst <> nil) then
                if size = 4 then
                  PSingle(dst)^ := r
                else
                  PDouble(dst)^ := r
            end;
        end;
        if not any then
          failed := True
        else if not suppress and (dst <> nil) then
          Inc(assigned)
      end
    end
  end;
  Scanf_Value := assigned
end;

function getc(f: Pointer): Integer;
begin
  if File_Kind(f) = File_In then
    getc := Read_In
  else
    getc := -1
end;

function putc(c: Longint; f: Pointer): Integer;
begin
  putc := fputc(c, f)
end;

function fputc(c: Longint; f: Pointer): Integer;
begin
  fputc := c and 255;
  case File_Kind(f) of
    File_Out: Write(Output, Chr(c and 255));
    File_Err: Write(ErrOutput, Chr(c and 255));
  else
    fputc := -1
  end
end;

function fgets(s: Pointer; n: Longint; f: Pointer): Pointer;
var
  c: Integer;
  i: PtrInt;
begin
  if (n <= 0) or (File_Kind(f) <> File_In) then
    fgets := nil
  else
  begin
    i := 0;
    c := 0;
    while (i < n - 1) and (c <> 10) and (c >= 0) do
    begin
      c := Read_In;
      if c >= 0 then
      begin
        At(s, i)^ := Chr(c);
        Inc(i)
      end
    end;
    if (i = 0) and (c < 0) then
      fgets := nil
    else
    begin
      At(s, i)^ := #0;
      fgets := s
    end
  end
end;

function fputs(s: Pointer; f: Pointer): Integer;
begin
  fputs := 1;
  case File_Kind(f) of
    File_Out: Write(Output, C_Text(s));
    File_Err: Write(ErrOutput, C_Text(s));
  else
    fputs := -1
  end
end;

{ printf and scanf in value position }

{ Writes s to the stream of the current printf, padded to the width w, and counts it. }
procedure Print_Padded(const s: AnsiString; w: Integer);
var
  t: AnsiString;
begin
  t := s;
  while Length(t) < w do
    t := ' ' + t;
  while Length(t) < -w do
    t := t + ' ';
  if Zarv_State.Print_File = stderr then
    Write(ErrOutput, t)
  else
    Write(Output, t);
  Inc(Zarv_State.Print_Done, Length(t))
end;

function Print_Start(f: Pointer): Boolean;
begin
  Zarv_State.Print_File := f;
  Zarv_State.Print_Done := 0;
  Print_Start := True
end;

function Print_Text(const s: AnsiString; w: Integer): Boolean;
begin
  Print_Padded(s, w);
  Print_Text := True
end;

function Print_Str(s: Pointer; w: Integer): Boolean;
begin
  if s = nil then
    Print_Padded('(null)', w)
  else
    Print_Padded(C_Text(s), w);
  Print_Str := True
end;

function Print_Int(x: Longint; w: Integer): Boolean;
var
  t: String;
begin
  Str(x, t);
  Print_Padded(t, w);
  Print_Int := True
end;

function Print_Char(c: Char; w: Integer): Boolean;
begin
  Print_Padded(c, w);
  Print_Char := True
end;

function Print_Real(x: Double; w: Integer): Boolean;
var
  t: String;
begin
  Str(x:0:6, t);
  Print_Padded(t, w);
  Print_Real := True
end;

function Print_Hex(x: Longint; w: Integer): Boolean;
begin
  Print_Padded(Hex_Str(x), w);
  Print_Hex := True
end;

function Print_Hex_Upper(x: Longint; w: Integer): Boolean;
begin
  Print_Padded(Hex_Str_Upper(x), w);
  Print_Hex_Upper := True
end;

function Print_Count(b: Boolean): Integer;
begin
  Print_Count := Zarv_State.Print_Done
end;

{ Skips white space; false (noting the end of input before any item) at the end. }
function Skip_To_Item: Boolean;
begin
  while Is_Blank(Peek_In) do
    Read_In;
  if Peek_In < 0 then
  begin
    if Zarv_State.Scan_Done = 0 then
      Zarv_State.Scan_Ended := True;
    Skip_To_Item := False
  end
  else
    Skip_To_Item := True
end;

{ One item assigned. }
function Scanned: Boolean;
begin
  Inc(Zarv_State.Scan_Done);
  Scanned := True
end;

{ An optionally signed decimal number, wrapped to 32 bits; false when none is there. }
function Scan_Number(var x: Longint): Boolean;
var
  neg, any: Boolean;
  v: Longint;
begin
  Scan_Number := False;
  if not Skip_To_Item then
    Exit;
  neg := Peek_In = Ord('-');
  if neg or (Peek_In = Ord('+')) then
    Read_In;
  v := 0;
  any := False;
  while (Peek_In >= Ord('0')) and (Peek_In <= Ord('9')) do
  begin
    v := Longint(Cardinal(v) * 10 + Cardinal(Read_In - Ord('0')));
    any := True
  end;
  if neg then
    v := Longint(0 - Cardinal(v));
  x := v;
  Scan_Number := any
end;

{ A decimal floating number; false when none is there. }
function Scan_Float(var x: Double): Boolean;
var
  t: String;
  code: Integer;

  procedure Take_Digits;
  begin
    while (Peek_In >= Ord('0')) and (Peek_In <= Ord('9')) do
      t := t + Chr(Read_In)
  end;

begin
  Scan_Float := False;
  if not Skip_To_Item then
    Exit;
  t := '';
  if (Peek_In = Ord('-')) or (Peek_In = Ord('+')) then
    t := t + Chr(Read_In);
  Take_Digits;
  if Peek_In = Ord('.') then
  begin
    t := t + Chr(Read_In);
    Take_Digits
  end;
  if (Peek_In = Ord('e')) or (Peek_In = Ord('E')) then
  begin
    t := t + 'e';
    Read_In;
    if (Peek_In = Ord('-')) or (Peek_In = Ord('+')) then
      t := t + Chr(Read_In);
    Take_Digits
  end;
  if (t <> '') and (t[Length(t)] = '.') then
    t := t + '0';
  Val(t, x, code);
  Scan_Float := code = 0
end;

function Scan_Start: Boolean;
begin
  Zarv_State.Scan_Done := 0;
  Zarv_State.Scan_Ended := False;
  Scan_Start := True
end;

function Scan_Blanks: Boolean;
begin
  while Is_Blank(Peek_In) do
    Read_In;
  Scan_Blanks := True
end;

function Scan_Match(c: Char): Boolean;
begin
  if Peek_In = Ord(c) then
  begin
    Read_In;
    Scan_Match := True
  end
  else
  begin
    if (Peek_In < 0) and (Zarv_State.Scan_Done = 0) then
      Zarv_State.Scan_Ended := True;
    Scan_Match := False
  end
end;

function Scan_Integer(var x: Integer): Boolean;
var
  v: Longint;
begin
  Scan_Integer := False;
  if Scan_Number(v) then
  begin
    x := Integer(v);
    Scan_Integer := Scanned
  end
end;

function Scan_Word(var x: Word): Boolean;
var
  v: Longint;
begin
  Scan_Word := False;
  if Scan_Number(v) then
  begin
    x := Word(v);
    Scan_Word := Scanned
  end
end;

function Scan_Longint(var x: Longint): Boolean;
var
  v: Longint;
begin
  Scan_Longint := False;
  if Scan_Number(v) then
  begin
    x := v;
    Scan_Longint := Scanned
  end
end;

function Scan_Char(var x: Char): Boolean;
begin
  if Peek_In < 0 then
  begin
    if Zarv_State.Scan_Done = 0 then
      Zarv_State.Scan_Ended := True;
    Scan_Char := False
  end
  else
  begin
    x := Chr(Read_In);
    Scan_Char := Scanned
  end
end;

function Scan_Single(var x: Single): Boolean;
var
  v: Double;
begin
  Scan_Single := False;
  if Scan_Float(v) then
  begin
    x := v;
    Scan_Single := Scanned
  end
end;

function Scan_Double(var x: Double): Boolean;
var
  v: Double;
begin
  Scan_Double := False;
  if Scan_Float(v) then
  begin
    x := v;
    Scan_Double := Scanned
  end
end;

function Scan_Str(s: Pointer): Boolean;
var
  i: PtrInt;
begin
  Scan_Str := False;
  if not Skip_To_Item then
    Exit;
  i := 0;
  while (Peek_In >= 0) and not Is_Blank(Peek_In) do
  begin
    At(s, i)^ := Chr(Read_In);
    Inc(i)
  end;
  At(s, i)^ := #0;
  Scan_Str := Scanned
end;

function Scan_Count(b: Boolean): Integer;
begin
  if Zarv_State.Scan_Ended then
    Scan_Count := -1
  else
    Scan_Count := Zarv_State.Scan_Done
end;

{ string.h }

function strlen(s: Pointer): Longint;
var
  n: PtrInt;
begin
  n := 0;
  while At(s, n)^ <> #0 do
    Inc(n);
  strlen := n
end;

function strcpy(d, s: Pointer): Pointer;
begin
  Move(s^, d^, strlen(s) + 1);
  strcpy := d
end;

function strncpy(d, s: Pointer; n: Longint): Pointer;
var
  i: PtrInt;
begin
  i := 0;
  while (i < n) and (At(s, i)^ <> #0) do
  begin
    At(d, i)^ := At(s, i)^;
    Inc(i)
  end;
  { C pads the rest of the n characters with NULs. }
  while i < n do
  begin
    At(d, i)^ := #0;
    Inc(i)
  end;
  strncpy := d
end;

function strcat(d, s: Pointer): Pointer;
begin
  strcpy(At(d, strlen(d)), s);
  strcat := d
end;

function strncmp(a, b: Pointer; n: Longint): Integer;
var
  i: PtrInt;
  x, y: Integer;
begin
  i := 0;
  x := 0;
  y := 0;
  while (i < n) and (x = y) and ((i = 0) or (x <> 0)) do
  begin
    x := Ord(At(a, i)^);
    y := Ord(At(b, i)^);
    Inc(i)
  end;
  strncmp := x - y
end;

function strcmp(a, b: Pointer): Integer;
begin
  strcmp := strncmp(a, b, High(Longint))
end;

function strchr(s: Pointer; c: Longint): Pointer;
var
  i: PtrInt;
  ch: Char;
begin
  ch := Chr(c and 255);
  i := 0;
  while (At(s, i)^ <> ch) and (At(s, i)^ <> #0) do
    Inc(i);
  if At(s, i)^ = ch then
    strchr := At(s, i)
  else
    strchr := nil
end;

function memset(p: Pointer; c: Longint; n: Longint): Pointer;
begin
  if n > 0 then
    FillChar(p^, n, Byte(c));
  memset := p
end;

function memcpy(d, s: Pointer; n: Longint): Pointer;
begin
  if n > 0 then
    Move(s^, d^, n);
  memcpy := d
end;

{ ctype.h }

function isupper(c: Longint): Integer;
begin
  isupper := Ord((c >= Ord('A')) and (c <= Ord('Z')))
end;

function islower(c: Longint): Integer;
begin
  islower := Ord((c >= Ord('a')) and (c <= Ord('z')))
end;

function isalpha(c: Longint): Integer;
begin
  isalpha := isupper(c) or islower(c)
end;

function isdigit(c: Longint): Integer;
begin
  isdigit := Ord((c >= Ord('0')) and (c <= Ord('9')))
end;

function isalnum(c: Longint): Integer;
begin
  isalnum := isalpha(c) or isdigit(c)
end;

{ Blank, tab, newline, vertical tab, form feed, carriage return. }
function isspace(c: Longint): Integer;
begin
  isspace := Ord((c = 32) or ((c >= 9) and (c <= 13)))
end;

function toupper(c: Longint): Integer;
begin
  if islower(c) <> 0 then
    toupper := c - 32
  else
    toupper := c
end;

function tolower(c: Longint): Integer;
begin
  if isupper(c) <> 0 then
    tolower := c + 32
  else
    tolower := c
end;

{ stdlib.h }

function abs_1(n: Longint): Longint;
begin
  if n < 0 then
    abs_1 := -n
  else
    abs_1 := n
end;

function labs(n: Longint): Longint;
begin
  labs := abs_1(n)
end;

{ Blanks, a sign, decimal digits: the value, wrapping around past 32 bits. }
function atol(s: Pointer): Longint;
var
  i: PtrInt;
  r: Longint;
  neg: Boolean;
begin
  i := 0;
  while isspace(Ord(At(s, i)^)) <> 0 do
    Inc(i);
  neg := At(s, i)^ = '-';
  if (At(s, i)^ = '-') or (At(s, i)^ = '+') then
    Inc(i);
  r := 0;
  while isdigit(Ord(At(s, i)^)) <> 0 do
  begin
    r := r * 10 + (Ord(At(s, i)^) - Ord('0'));
    Inc(i)
  end;
  if neg then
    r := -r;
  atol := r
end;

function atoi(s: Pointer): Longint;
begin
  atoi := atol(s)
end;

{ Blanks, a sign, digits with an optional point, an optional exponent. }
function atof(s: Pointer): Double;
var
  i: PtrInt;
  neg: Boolean;
  ip, fp, ex: AnsiString;
  r: Double;
  code: Integer;
begin
  i := 0;
  while isspace(Ord(At(s, i)^)) <> 0 do
    Inc(i);
  neg := At(s, i)^ = '-';
  if (At(s, i)^ = '-') or (At(s, i)^ = '+') then
    Inc(i);
  ip := '';
  fp := '';
  ex := '0';
  while isdigit(Ord(At(s, i)^)) <> 0 do
  begin
    ip := ip + At(s, i)^;
    Inc(i)
  end;
  if At(s, i)^ = '.' then
  begin
    Inc(i);
    while isdigit(Ord(At(s, i)^)) <> 0 do
    begin
      fp := fp + At(s, i)^;
      Inc(i)
    end
  end;
  r := 0.0;
  if (ip <> '') or (fp <> '') then
  begin
    { An exponent counts only when digits follow the e and its sign. }
    if (At(s, i)^ = 'e') or (At(s, i)^ = 'E') then
      if isdigit(Ord(At(s, i + 1)^)) <> 0 then
        ex := ''
      else if ((At(s, i + 1)^ = '-') or (At(s, i + 1)^ = '+'))
              and (isdigit(Ord(At(s, i + 2)^)) <> 0) then
      begin
        ex := At(s, i + 1)^;
        Inc(i)
      end;
    if ex <> '0' then
    begin
      Inc(i);
      while isdigit(Ord(At(s, i)^)) <> 0 do
      begin
        ex := ex + At(s, i)^;
        Inc(i)
      end
    end;
    if ip = '' then
      ip := '0';
    if fp = '' then
      fp := '0';
    Val(ip + '.' + fp + 'E' + ex, r, code);
    if code <> 0 then
      r := 0.0
  end;
  if neg then
    r := -r;
  atof := r
end;

function rand: Integer;
begin
  Zarv_State.Rand_Next := Zarv_State.Rand_Next * 1103515245 + 12345;
  rand := (Zarv_State.Rand_Next div 65536) mod 32768
end;

procedure srand(seed: Longint);
begin
  Zarv_State.Rand_Next := Cardinal(seed)
end;

procedure exit_1(status: Longint);
begin
  { The low byte, as C's exit status: Halt would give 255 outside 0..255. }
  Halt(status and 255)
end;

function malloc(n: Longint): Pointer;
var
  p: Pointer;
begin
  if n < 0 then
    p := nil
  else if n = 0 then
    GetMem(p, 1)   { a distinct pointer, as C allows }
  else
    GetMem(p, n);
  malloc := p
end;

function calloc(n, size: Longint): Pointer;
var
  p: Pointer;
  total: Int64;
begin
  total := Int64(n) * size;
  if (n < 0) or (size < 0) or (total > High(Longint)) then
    p := nil
  else
  begin
    p := malloc(total);
    if p <> nil then
      FillChar(p^, total, 0)
  end;
  calloc := p
end;

procedure free(p: Pointer);
begin
  if p <> nil then
    FreeMem(p)
end;

function sin_1(x: Double): Double;
begin
  sin_1 := System.Sin(x)
end;

function cos_1(x: Double): Double;
begin
  cos_1 := System.Cos(x)
end;

function atan(x: Double): Double;
begin
  atan := System.ArcTan(x)
end;

function exp_1(x: Double): Double;
begin
  exp_1 := System.Exp(x)
end;

function log_1(x: Double): Double;
begin
  log_1 := System.Ln(x)
end;

function sqrt_1(x: Double): Double;
begin
  sqrt_1 := System.Sqrt(x)
end;

function fabs(x: Double): Double;
begin
  fabs := System.Abs(x)
end;

begin
  FillChar(Zarv_State, SizeOf(Zarv_State), 0);
  Zarv_State.Rand_Next := 1;
  Zarv_State.Files[File_In].Kind := File_In;
  Zarv_State.Files[File_Out].Kind := File_Out;
  Zarv_State.Files[File_Err].Kind := File_Err;
  stdin := @Zarv_State.Files[File_In];
  stdout := @Zarv_State.Files[File_Out];
  stderr := @Zarv_State.Files[File_Err];
  ITE_Cnd := False;
  { malloc and calloc give nil when memory runs out, as C's do. }
  ReturnNilIfGrowHeapFails := True
end.

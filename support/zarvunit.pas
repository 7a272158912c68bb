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
  CBool    = Byte;      { _Bool: 0 or 1; every assignment to it stores 0 or 1 }
  { The integer as wide as an address, through which pointers are stepped and
    compared (Longint on a 16-bit target). }
  PtrInt   = System.PtrInt;
  { C's FILE. Programs use it only through pointers, which the routines take as
    Pointer. A disk file is read and written through Buf; the standard streams are
    the program's Input, Output and ErrOutput. }
  FILE_1   = record
    Kind: Integer;            { File_In, File_Out, File_Err or File_Disk }
    Handle: File;             { a disk file, in records of one byte }
    Readable, Writable, Appending: Boolean;
    At_End, Failed: Boolean;  { C's end-of-file and error indicators }
    Pushed: Integer;          { the character ungetc gave back, -1 for none }
    Writing: Boolean;         { Buf holds bytes not yet written }
    Base: Int64;              { the file position of Buf[0] }
    Buf_Len, Buf_Pos: Longint;
    Temp_Name: String;        { a tmpfile's name, removed when it is closed }
    Next: Pointer;            { the next open disk file }
    Buf: array[0..4095] of Byte
  end;
  { div and ldiv's results; the fields are Longint whatever the size of int. }
  div_t    = record
    quot, rem: Longint
  end;
  ldiv_t   = record
    quot, rem: Longint
  end;
  { imaxdiv's result (inttypes.h): intmax_t is long long. }
  imaxdiv_t = record
    quot, rem: Int64
  end;
  lldiv_t  = imaxdiv_t;
  { setjmp and longjmp are the System unit's, which keep C's meaning; the program's
    jmp_buf (an array of the same 64 bytes) is passed as Jmp_Buf_Ptr(@env)^. }
  Jmp_Buf_Ptr = ^System.jmp_buf;
  { stdarg.h. A function of the program with "..." takes its variable arguments as
    the open array Va_Args of items, one per argument in its C type after the
    promotions, made by Va_I, Va_D and Va_P: K is the byte size of an integer (1 to
    8, value in I), Va_Real for a double (D) or Va_Ptr for a pointer (P). }
  Va_Item  = record
    K: Byte;
    I: Int64;
    D: Double;
    P: Pointer
  end;
  Va_Items = array[0..65535] of Va_Item;
  { What va_arg gives back: the next item in the C type it reads. }
  Va_Slot  = record
    case Byte of
      0: (I: Int64);
      1: (D: Double);
      2: (S: Single);
      3: (P: Pointer)
  end;
  { C's va_list: the items, their count and the next one va_arg reads; an ordinary
    record, so it is copied (va_copy) and passed on as C passes it. va_arg's value
    lies in one of the slots, a new one for each of eight reads in turn, so the
    reads of one expression do not overwrite each other's values. }
  va_list  = record
    Items: ^Va_Items;
    Count, Next: Longint;
    Slots: array[0..7] of Va_Slot
  end;

const
  Char_Size = 1;        { sizeof(char) }
  Va_Real = 16;         { Va_Item.K of a double }
  Va_Ptr = 32;          { Va_Item.K of a pointer }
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
  Dummy_Int64: Int64;
  Dummy_QWord: QWord;
  Dummy_CBool: CBool;
  Dummy_Boolean: Boolean;
  { The condition of the original lazy ?: form; the forms below do not need it. }
  ITE_Cnd: Boolean;
  { The standard streams. }
  stdin, stdout, stderr: Pointer;
  { C's errno: 0 at start, set by the routines where C sets it. }
  errno: Longint;
  { HUGE_VAL and INFINITY: positive infinity; NAN: a quiet NaN. }
  _Huge_Val: Double;
  _Nan_Val: Double;

{ Conversions and literals }
{ An integer (or real) as a real. }
function Float(x: Double): Double;
{ The address of a NUL-terminated copy of a string constant, of any length, that
  lives for the run; the same constant gives the same address every time. }
function StrAddr(const s: AnsiString): Pointer;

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
{ Int64 }
function SEq_Int64(var x: Int64; v: Int64): Int64;
function Add_Eq_Int64(var x: Int64; v: Int64): Int64;
function Sub_Eq_Int64(var x: Int64; v: Int64): Int64;
function Mul_Eq_Int64(var x: Int64; v: Int64): Int64;
function Div_Eq_Int64(var x: Int64; v: Int64): Int64;
function Mod_Eq_Int64(var x: Int64; v: Int64): Int64;
function And_Eq_Int64(var x: Int64; v: Int64): Int64;
function Or_Eq_Int64(var x: Int64; v: Int64): Int64;
function Xor_Eq_Int64(var x: Int64; v: Int64): Int64;
function Lsh_Eq_Int64(var x: Int64; v: Int64): Int64;
function Rsh_Eq_Int64(var x: Int64; v: Int64): Int64;
procedure Add_SEq_Int64(var x: Int64; v: Int64);
procedure Sub_SEq_Int64(var x: Int64; v: Int64);
procedure Mul_SEq_Int64(var x: Int64; v: Int64);
procedure Div_SEq_Int64(var x: Int64; v: Int64);
procedure Mod_SEq_Int64(var x: Int64; v: Int64);
procedure And_SEq_Int64(var x: Int64; v: Int64);
procedure Or_SEq_Int64(var x: Int64; v: Int64);
procedure Xor_SEq_Int64(var x: Int64; v: Int64);
procedure Lsh_SEq_Int64(var x: Int64; v: Int64);
procedure Rsh_SEq_Int64(var x: Int64; v: Int64);
function PoI_Int64(var x: Int64): Int64;
function PoD_Int64(var x: Int64): Int64;
function PrI_Int64(var x: Int64): Int64;
function PrD_Int64(var x: Int64): Int64;

{ QWord }
function SEq_QWord(var x: QWord; v: QWord): QWord;
function Add_Eq_QWord(var x: QWord; v: Int64): QWord;
function Sub_Eq_QWord(var x: QWord; v: Int64): QWord;
function Mul_Eq_QWord(var x: QWord; v: Int64): QWord;
function Div_Eq_QWord(var x: QWord; v: Int64): QWord;
function Mod_Eq_QWord(var x: QWord; v: Int64): QWord;
function And_Eq_QWord(var x: QWord; v: Int64): QWord;
function Or_Eq_QWord(var x: QWord; v: Int64): QWord;
function Xor_Eq_QWord(var x: QWord; v: Int64): QWord;
function Lsh_Eq_QWord(var x: QWord; v: Int64): QWord;
function Rsh_Eq_QWord(var x: QWord; v: Int64): QWord;
procedure Add_SEq_QWord(var x: QWord; v: Int64);
procedure Sub_SEq_QWord(var x: QWord; v: Int64);
procedure Mul_SEq_QWord(var x: QWord; v: Int64);
procedure Div_SEq_QWord(var x: QWord; v: Int64);
procedure Mod_SEq_QWord(var x: QWord; v: Int64);
procedure And_SEq_QWord(var x: QWord; v: Int64);
procedure Or_SEq_QWord(var x: QWord; v: Int64);
procedure Xor_SEq_QWord(var x: QWord; v: Int64);
procedure Lsh_SEq_QWord(var x: QWord; v: Int64);
procedure Rsh_SEq_QWord(var x: QWord; v: Int64);
function PoI_QWord(var x: QWord): QWord;
function PoD_QWord(var x: QWord): QWord;
function PrI_QWord(var x: QWord): QWord;
function PrD_QWord(var x: QWord): QWord;

{ CBool }
function SEq_CBool(var x: CBool; v: Int64): CBool;
function Add_Eq_CBool(var x: CBool; v: Int64): CBool;
function Sub_Eq_CBool(var x: CBool; v: Int64): CBool;
function Mul_Eq_CBool(var x: CBool; v: Int64): CBool;
function Div_Eq_CBool(var x: CBool; v: Int64): CBool;
function Mod_Eq_CBool(var x: CBool; v: Int64): CBool;
function And_Eq_CBool(var x: CBool; v: Int64): CBool;
function Or_Eq_CBool(var x: CBool; v: Int64): CBool;
function Xor_Eq_CBool(var x: CBool; v: Int64): CBool;
function Lsh_Eq_CBool(var x: CBool; v: Int64): CBool;
function Rsh_Eq_CBool(var x: CBool; v: Int64): CBool;
procedure Add_SEq_CBool(var x: CBool; v: Int64);
procedure Sub_SEq_CBool(var x: CBool; v: Int64);
procedure Mul_SEq_CBool(var x: CBool; v: Int64);
procedure Div_SEq_CBool(var x: CBool; v: Int64);
procedure Mod_SEq_CBool(var x: CBool; v: Int64);
procedure And_SEq_CBool(var x: CBool; v: Int64);
procedure Or_SEq_CBool(var x: CBool; v: Int64);
procedure Xor_SEq_CBool(var x: CBool; v: Int64);
procedure Lsh_SEq_CBool(var x: CBool; v: Int64);
procedure Rsh_SEq_CBool(var x: CBool; v: Int64);
function PoI_CBool(var x: CBool): CBool;
function PoD_CBool(var x: CBool): CBool;
function PrI_CBool(var x: CBool): CBool;
function PrD_CBool(var x: CBool): CBool;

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
function Comma_L_Int64(v: Int64): Boolean;
function Comma_R_Int64(v: Int64): Boolean;
function Comma_Int64(b: Boolean): Int64;
function Comma_L_QWord(v: QWord): Boolean;
function Comma_R_QWord(v: QWord): Boolean;
function Comma_QWord(b: Boolean): QWord;
function Comma_L_CBool(v: CBool): Boolean;
function Comma_R_CBool(v: CBool): Boolean;
function Comma_CBool(b: Boolean): CBool;
function Comma_L_Boolean(v: Boolean): Boolean;
function Comma_R_Boolean(v: Boolean): Boolean;
function Comma_Boolean(b: Boolean): Boolean;

{ The conditional operator c ? a : b. If_Then_Else evaluates both values. The lazy
  form evaluates only the chosen one, in the order of short-circuit evaluation:
    ITE_Bool(ITE_C(c) And ITE_T(a) Or ITE_E(b))
  ITE_T and ITE_E keep their value and return True, ITE_Bool returns the kept value.
  Nested forms work because an inner value is complete before the outer one is kept.
  The _Double forms carry reals, the _Pointer forms pointers, the _Int64 forms the
  64-bit integers (a QWord as its bits). }
function If_Then_Else(c: Boolean; a, b: Longint): Longint;
function If_Then_Else_Int64(c: Boolean; a, b: Int64): Int64;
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
function ITE_T_Int64(a: Int64): Boolean;
function ITE_E_Int64(b: Int64): Boolean;
function ITE_Bool_Int64(b: Boolean): Int64;

{ The C library. Pointers are passed as Pointer, characters and other integers as
  Longint, sizes as Longint; the results are C's, a char * as PChar (so that Write
  takes it) and any other pointer as Pointer. A function pointer is passed as its
  address (@f). Where C sets errno on a failure these set errno. }

{ stdio.h. stdin reads the program's Input, stdout writes its Output, stderr
  ErrOutput; other streams are disk files opened by fopen or tmpfile. }
function fopen(name, mode: Pointer): Pointer;
function freopen(name, mode, f: Pointer): Pointer;
function fclose(f: Pointer): Integer;
function fflush(f: Pointer): Integer;
procedure setbuf(f, buf: Pointer);
function setvbuf(f, buf: Pointer; mode, size: Longint): Integer;
function fgetc(f: Pointer): Integer;
function getc(f: Pointer): Integer;
function getchar: Integer;
function ungetc(c: Longint; f: Pointer): Integer;
function fputc(c: Longint; f: Pointer): Integer;
function putc(c: Longint; f: Pointer): Integer;
function putchar(c: Longint): Integer;
function fgets(s: Pointer; n: Longint; f: Pointer): PChar;
function gets(s: Pointer): PChar;
function fputs(s: Pointer; f: Pointer): Integer;
function puts(s: Pointer): Integer;
function fread(p: Pointer; size, n: Longint; f: Pointer): Longint;
function fwrite(p: Pointer; size, n: Longint; f: Pointer): Longint;
function fseek(f: Pointer; offset, whence: Longint): Integer;
function ftell(f: Pointer): Longint;
procedure rewind(f: Pointer);
function fgetpos(f, pos: Pointer): Integer;
function fsetpos(f, pos: Pointer): Integer;
function feof(f: Pointer): Integer;
function ferror(f: Pointer): Integer;
procedure clearerr(f: Pointer);
function remove(name: Pointer): Integer;
function rename_1(old_name, new_name: Pointer): Integer;
function tmpfile: Pointer;
function tmpnam(s: Pointer): PChar;
procedure perror(s: Pointer);
{ scanf: reads standard input by the C format fmt into the variables at args
  (sizes: the byte size of each) as C does; the number of items assigned, or -1
  when the input ends before the first conversion. }
function Scanf_Value(fmt: Pointer; const args: array of Pointer;
  const sizes: array of Integer): Integer;
{ printf with a constant format: each conversion is one call with the conversion's
  directive ('%-5u') and its argument, giving the text glibc's printf writes for it;
  size is the byte size of the argument's C type after the promotions, the width
  its bits are read in (-1 is 65535 for %u with 2 bytes).
    Writeln('n=', n, ' ', Format_Int('%-5u', u, 2), Format_Real('%.2f', x))
    Printf_Out(stderr, 'n=' + Format_Int('%d', n, 2) + ^J'') }
function Format_Int(const spec: ShortString; v: Int64; size: Integer): AnsiString;
function Format_Real(const spec: ShortString; x: Double): AnsiString;
function Format_Str(const spec: ShortString; s: Pointer): AnsiString;
function Format_Ptr(const spec: ShortString; p: Pointer): AnsiString;
{ The spec with the values of its * width and precision in place of the stars. }
function Format_Stars(const spec: ShortString; a, b: Longint): ShortString;
{ printf and fprintf whose result is used: writes the text to the stream f and gives
  the number of characters written. }
function Printf_Out(f: Pointer; const s: AnsiString): Integer;
{ sprintf: stores the text at buf, ended by a NUL; the number of characters. }
function Sprintf_Out(buf: Pointer; const s: AnsiString): Integer;
{ snprintf: stores at most n - 1 characters of the text at buf and a NUL (nothing
  when n is 0); the length of the whole text. }
function Snprintf_Out(buf: Pointer; n: Int64; const s: AnsiString): Integer;
{ The text printf makes of a format known only at run time: the arguments in
  order, numbers in nums (Extended, which holds any 64-bit integer exactly) and
  pointers (%s, %p) in ptrs at the same places, the byte
  size of each integer's C type after the promotions in sizes (0 or none: a value
  that fits 16 bits is read as 16 bits). }
function Format_Value(fmt: Pointer; const nums: array of Extended;
  const ptrs: array of Pointer; const sizes: array of Integer): AnsiString;
{ vprintf, vfprintf, vsprintf and vsnprintf: as printf, fprintf, sprintf and
  snprintf, with the arguments that the va_list ap has not yet read. }
function vprintf(fmt: Pointer; const ap: va_list): Integer;
function vfprintf(f: Pointer; fmt: Pointer; const ap: va_list): Integer;
function vsprintf(buf: Pointer; fmt: Pointer; const ap: va_list): Integer;
function vsnprintf(buf: Pointer; n: Int64; fmt: Pointer; const ap: va_list): Integer;

{ fscanf and sscanf: as Scanf_Value, reading the stream f or the string s. }
function Fscanf_Value(f: Pointer; fmt: Pointer; const args: array of Pointer;
  const sizes: array of Integer): Integer;
function Sscanf_Value(s: Pointer; fmt: Pointer; const args: array of Pointer;
  const sizes: array of Integer): Integer;

{ string.h }
function memcpy(d, s: Pointer; n: Longint): Pointer;
function memmove(d, s: Pointer; n: Longint): Pointer;
function memcmp(a, b: Pointer; n: Longint): Integer;
function memchr(p: Pointer; c, n: Longint): Pointer;
function memset(p: Pointer; c: Longint; n: Longint): Pointer;
function strlen(s: Pointer): Longint;
function strcpy(d, s: Pointer): PChar;
function strncpy(d, s: Pointer; n: Longint): PChar;
function strcat(d, s: Pointer): PChar;
function strncat(d, s: Pointer; n: Longint): PChar;
function strcmp(a, b: Pointer): Integer;
function strncmp(a, b: Pointer; n: Longint): Integer;
function strcoll(a, b: Pointer): Integer;
function strxfrm(d, s: Pointer; n: Longint): Longint;
function strchr(s: Pointer; c: Longint): PChar;
function strrchr(s: Pointer; c: Longint): PChar;
function strspn(s, accept: Pointer): Longint;
function strcspn(s, reject: Pointer): Longint;
function strpbrk(s, accept: Pointer): PChar;
function strstr(s, sub: Pointer): PChar;
function strtok(s, delim: Pointer): PChar;
{ glibc's message for the error number n. }
function strerror(n: Longint): PChar;
{ POSIX: the length up to n; a copy in memory from malloc (nil when there is
  none), of at most n characters for strndup; comparisons ignoring case. }
function strnlen(s: Pointer; n: Longint): Longint;
function strdup(s: Pointer): PChar;
function strndup(s: Pointer; n: Longint): PChar;
function strcasecmp(a, b: Pointer): Integer;
function strncasecmp(a, b: Pointer; n: Longint): Integer;

{ ctype.h, in the C locale; EOF (-1) and the bytes above 127 are in no class. }
function isalnum(c: Longint): Integer;
function isalpha(c: Longint): Integer;
function iscntrl(c: Longint): Integer;
function isdigit(c: Longint): Integer;
function isgraph(c: Longint): Integer;
function islower(c: Longint): Integer;
function isprint(c: Longint): Integer;
function ispunct(c: Longint): Integer;
function isspace(c: Longint): Integer;
function isblank(c: Longint): Integer;
function isupper(c: Longint): Integer;
function isxdigit(c: Longint): Integer;
function tolower(c: Longint): Integer;
function toupper(c: Longint): Integer;

{ main(argc, argv) is called with these: the count of the command line's words,
  the program's name included, and their C strings followed by a null pointer. }
function Arg_Count: Integer;
function Arg_Vector: Pointer;

{ stdlib.h }
function atof(s: Pointer): Double;
function atoi(s: Pointer): Longint;
function atol(s: Pointer): Longint;
{ endp, when not nil, receives the address of the first character not converted. }
function strtod(s, endp: Pointer): Double;
function strtol(s, endp: Pointer; base: Longint): Longint;
function strtoul(s, endp: Pointer; base: Longint): Ulongint;
{ The generator of the C standard's example: results 0..32767, seed 1 at start. }
function rand: Integer;
procedure srand(seed: Longint);
function malloc(n: Longint): Pointer;
function calloc(n, size: Longint): Pointer;
function realloc(p: Pointer; n: Longint): Pointer;
procedure free(p: Pointer);
{ Ends the program as C's abort does: no atexit routine runs, no stream is flushed,
  and the program is killed by the signal SIGABRT (the status 134 of a shell). }
procedure abort;
{ assert.h: when holds is 0, writes glibc's line "prog: file:line: func: Assertion
  `expr' failed." to standard error and ends the program as abort does. }
procedure _Assert_Check(holds: Longint; expr, file_name: Pointer; line: Longint;
  func: Pointer);
{ stdarg.h. The items of a call's variable arguments: an integer of size bytes, a
  double, a pointer. }
function Va_I(v: Int64; size: Byte): Va_Item;
function Va_D(v: Double): Va_Item;
function Va_P(p: Pointer): Va_Item;
{ va_start: the va_list at ap reads the items va from the first. }
procedure _Va_Start(ap: Pointer; const va: array of Va_Item);
{ va_arg: the address of the next item of the va_list at ap, converted to the kind
  of the C type read: 'I' an integer (as an Int64, whose low bytes a narrower one
  reads), 'D' a double, 'F' a float, 'P' a pointer; a read past the last item
  gives 0. }
function _Va_Arg(ap: Pointer; kind: Char): Pointer;
{ f: the address of a procedure without parameters, run at the program's end. }
function atexit(f: Pointer): Integer;
procedure exit_1(status: Longint);
function getenv(name: Pointer): PChar;
{ There is no command processor: 0 for NULL, otherwise -1. }
function system_1(cmd: Pointer): Integer;
{ cmp: the address of a function of two pointers giving an int. }
function bsearch(key, base: Pointer; n, size: Longint; cmp: Pointer): Pointer;
procedure qsort(base: Pointer; n, size: Longint; cmp: Pointer);
function abs_1(n: Longint): Longint;
function labs(n: Longint): Longint;
function div_1(n, d: Longint): div_t;
function ldiv(n, d: Longint): ldiv_t;
{ inttypes.h: intmax_t is Int64, uintmax_t QWord; strtoimax and strtoumax read as
  strtol does, at the limits of 64 bits. }
function imaxabs(n: Int64): Int64;
function imaxdiv(n, d: Int64): imaxdiv_t;
function strtoimax(s, endp: Pointer; base: Longint): Int64;
function strtoumax(s, endp: Pointer; base: Longint): QWord;
{ long long (C99). }
function atoll(s: Pointer): Int64;
function strtoll(s, endp: Pointer; base: Longint): Int64;
function strtoull(s, endp: Pointer; base: Longint): QWord;
function llabs(n: Int64): Int64;
function lldiv(n, d: Int64): lldiv_t;
{ Multibyte characters of the C locale: one byte each, 0..127. }
function mblen(s: Pointer; n: Longint): Integer;
function mbtowc(pwc, s: Pointer; n: Longint): Integer;
function wctomb(s: Pointer; wc: Longint): Integer;
function mbstowcs(d, s: Pointer; n: Longint): Longint;
function wcstombs(d, s: Pointer; n: Longint): Longint;

{ math.h. sin, cos, exp, log and sqrt are Pascal names, so the C names are spelt
  with _1. Outside their domains they give C's NaN or infinity and set errno to
  EDOM or ERANGE. frexp stores its exponent in an int of two bytes, frexp_L in one
  of four (int under /l). }
function acos(x: Double): Double;
function asin(x: Double): Double;
function atan(x: Double): Double;
function atan2(y, x: Double): Double;
function cos_1(x: Double): Double;
function sin_1(x: Double): Double;
function tan(x: Double): Double;
function cosh(x: Double): Double;
function sinh(x: Double): Double;
function tanh(x: Double): Double;
function exp_1(x: Double): Double;
function frexp(x: Double; e: Pointer): Double;
function frexp_L(x: Double; e: Pointer): Double;
function ldexp(x: Double; e: Longint): Double;
function log_1(x: Double): Double;
function log10(x: Double): Double;
function modf(x: Double; ip: Pointer): Double;
function pow(x, y: Double): Double;
function sqrt_1(x: Double): Double;
function ceil(x: Double): Double;
function fabs(x: Double): Double;
function floor(x: Double): Double;
function fmod(x, y: Double): Double;
{ C99. round and trunc are Pascal names, spelt with _1. isnan, isinf, isfinite and
  signbit are macros in C; they give what glibc's give (isinf -1 for -infinity). }
function round_1(x: Double): Double;
function lround(x: Double): Longint;
function llround(x: Double): Int64;
function trunc_1(x: Double): Double;
function rint(x: Double): Double;
function fmin(x, y: Double): Double;
function fmax(x, y: Double): Double;
function fdim(x, y: Double): Double;
function cbrt(x: Double): Double;
function hypot(x, y: Double): Double;
function log2(x: Double): Double;
function exp2(x: Double): Double;
function copysign(x, y: Double): Double;
function isnan(x: Double): Integer;
function isinf(x: Double): Integer;
function isfinite(x: Double): Integer;
function signbit(x: Double): Integer;

{ time.h. time_t counts seconds since 1970 (UTC), clock_t microseconds of processor
  time; struct tm's fields are four bytes each. The local time is UTC. }
function clock: Longint;
function difftime(t1, t0: Longint): Double;
function mktime(tp: Pointer): Longint;
function time(tp: Pointer): Longint;
function asctime(tp: Pointer): PChar;
function ctime(tp: Pointer): PChar;
function gmtime(tp: Pointer): Pointer;
function localtime(tp: Pointer): Pointer;
function strftime(s: Pointer; n: Longint; fmt, tp: Pointer): Longint;

{ signal.h. A handler set by signal runs when raise raises its signal; signals from
  outside the program keep their default action. }
function signal(sig: Longint; handler: Pointer): Pointer;
function raise(sig: Longint): Integer;
{ SIG_DFL, SIG_IGN and SIG_ERR: procedures whose addresses signal takes and gives. }
procedure _Sig_Dfl(sig: Longint);
procedure _Sig_Ign(sig: Longint);
procedure _Sig_Err(sig: Longint);

Implementation

uses
  BaseUnix;

type
  PStr_Entry = ^Str_Entry;
  { One string constant handed out by StrAddr. }
  Str_Entry = record
    Next: PStr_Entry;
    Len: SizeInt;
    Text: PChar;   { the constant as given, to find it again }
    Addr: PChar;   { the copy handed out, which the program may write into }
  end;

  PFile = ^FILE_1;
  { A comparison function of qsort and bsearch: its int result, of either size,
    comes sign-extended. }
  Compare_Func = function(a, b: Pointer): Longint;
  Exit_Proc = procedure;
  Signal_Proc = procedure(sig: Longint);

const
  Str_Buckets = 1024;
  File_In = 0;
  File_Out = 1;
  File_Err = 2;
  File_Disk = 3;
  Max_Exits = 32;           { atexit registers at least 32, as C requires }
  Max_Signal = 64;
  { errno values and the signal numbers, as glibc's. }
  E_NOENT = 2;
  E_BADF = 9;
  E_NOMEM = 12;
  E_ACCES = 13;
  E_EXIST = 17;
  E_NOTDIR = 20;
  E_ISDIR = 21;
  E_INVAL = 22;
  E_MFILE = 24;
  E_NOSPC = 28;
  E_SPIPE = 29;
  E_DOM = 33;
  E_RANGE = 34;
  E_NOSYS = 38;
  E_ILSEQ = 84;
  Sig_Abrt = 6;

var
  { All of the unit's own state, cleared at start-up. }
  Zarv_State: record
    Comma_Int: Longint;     { the kept value of the comma forms, by kind }
    Comma_Real: Double;
    Comma_Ptr: Pointer;
    Comma_Wide: Int64;      { the 64-bit integers' }
    Comma_Bool: Boolean;
    ITE_Int: Longint;       { the kept value of the lazy ?: forms, by kind }
    ITE_Real: Double;
    ITE_Ptr: Pointer;
    ITE_Wide: Int64;
    Rand_Next: Cardinal;
    Strs: array[0..Str_Buckets - 1] of PStr_Entry;
    Files: array[File_In..File_Err] of FILE_1;
    Scan_File: PFile;       { what scanf reads: a stream, or the string Scan_Text }
    Scan_Text: PChar;
    Open_Files: PFile;      { the disk files fopen and tmpfile opened }
    Temp_Count: Longint;    { the names tmpfile and tmpnam tried }
    Exits: array[1..Max_Exits] of Exit_Proc;
    Exit_Count: Integer;
    Saved_Exit: Pointer;    { the exit procedure before the unit's own }
    Tok_Next: PChar;        { where strtok goes on }
    Handlers: array[1..Max_Signal] of Pointer;
    Clock_Start: Int64;     { processor time at start, in microseconds }
    Tm: array[0..10] of Longint;   { the struct tm of gmtime and localtime }
    Time_Text: array[0..31] of Char;
    Error_Text: array[0..63] of Char;
    Name_Text: array[0..31] of Char;
    In_Terminal: Boolean;   { standard input is a terminal }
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

{$I zarvunit/literals.inc}
{$I zarvunit/operators.inc}
{$I zarvunit/streams.inc}
{$I zarvunit/printf.inc}
{$I zarvunit/scanf.inc}
{$I zarvunit/strings.inc}
{$I zarvunit/ctype.inc}
{$I zarvunit/signal.inc}
{$I zarvunit/stdlib.inc}
{$I zarvunit/inttypes.inc}
{$I zarvunit/math.inc}
{$I zarvunit/time.inc}
{$I zarvunit/assert.inc}
{$I zarvunit/arguments.inc}

var
  k: Integer;

begin
  FillChar(Zarv_State, SizeOf(Zarv_State), 0);
  Zarv_State.Rand_Next := 1;
  for k := File_In to File_Err do
    with Zarv_State.Files[k] do
    begin
      Kind := k;
      Pushed := -1;
      Readable := k = File_In;
      Writable := k <> File_In
    end;
  stdin := @Zarv_State.Files[File_In];
  stdout := @Zarv_State.Files[File_Out];
  stderr := @Zarv_State.Files[File_Err];
  ITE_Cnd := False;
  errno := 0;
  { Floating-point faults give C's infinities and NaNs, not run-time errors. }
  SetMXCSR(GetMXCSR or $1F80);
  Set8087CW(Get8087CW or $3F);
  _Huge_Val := 1.0;
  _Huge_Val := _Huge_Val / 0.0;
  { C's stdout is line-buffered on a terminal, where Free Pascal would write out
    every Write at once. }
  if TextRec(Output).FlushFunc <> nil then
    TextRec(Output).FlushFunc := @Flush_Lines;
  Zarv_State.In_Terminal := Is_Terminal(0);
  _Nan_Val := NaN_Of(False);
  { malloc and calloc give nil when memory runs out, as C's do. }
  ReturnNilIfGrowHeapFails := True;
  { At the end the atexit routines run and the streams are flushed. }
  Zarv_State.Saved_Exit := ExitProc;
  ExitProc := @Zarv_Exit
end.

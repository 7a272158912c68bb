{ Checks the C library routines of Zarvunit (string.h, ctype.h, stdlib.h, math.h,
  time.h) against C: library_test.c makes the same calls on the same inputs with
  gcc's C library, and the runner compares the outputs. Lines are written with
  Format_Value and Printf_Out, so they read as the C counterpart's printf lines. }
Program Library_Test;

Uses Zarvunit;

type
  PInt = ^Integer;
  PPtr = ^Pointer;
  Int_Array = array[0..9] of Integer;
  Pair = record
    key, order: Integer
  end;
  PPair = ^Pair;
  Tm_Rec = record
    tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst: Longint
  end;
  PTm = ^Tm_Rec;

const
  Int_Texts: array[0..23] of PChar = (
    '0', '42', '  -17xyz', '+0x1F', '0x', '0X1g', '017', '09', 'z', '', '  +', '-0',
    '2147483647', '2147483648', '-2147483648', '-2147483649', '99999999999999999999',
    '101', '7fffffff', 'zz', '4294967295', '4294967296', '-1', '1010 1');
  Bases: array[0..7] of Integer = (0, 2, 8, 10, 16, 36, 1, 37);
  Float_Texts: array[0..27] of PChar = (
    '0', '1.5', '  -2.25e2xyz', '.5', '5.', '-.5e-3', '1e', '1e+', '1e+2x', '+.e1', 'inf',
    '-Infinity', 'INFx', 'nan', '-nan(abc)', 'nan(', '0x1.8p3', '0X.8', '0x1p-2', '0x', '1e400',
    '-1e400', '1e-400', '123456789', '0.000001', '3.14159265358979', 'abc', '');
  Ints: Int_Array = (5, 3, 9, 1, 5, 7, 2, 8, 0, 6);
  Stamps: array[0..5] of Longint = (0, 951782400, -1, 2147483647, 1234567890, 68256000);

var
  buf: array[0..199] of Char;
  buf2: array[0..63] of Char;
  endp, p, q: Pointer;
  i, j, k, n, e, compares: Integer;
  l: Longint;
  u: Ulongint;
  d, ip: Double;
  sorted: Int_Array;
  words: array[0..5] of Pointer;
  pairs: array[0..11] of Pair;
  t: Longint;
  tm: Tm_Rec;
  tp: PTm;
  dq, dr, ds: div_t;
  lq: ldiv_t;
  w: Longint;
  ws: array[0..7] of Longint;
  mb: array[0..7] of Char;

{ One line of output, as C's printf(f, ...) writes it. }
procedure Say(const f: AnsiString; const nums: array of Extended; const ptrs: array of Pointer);
begin
  Printf_Out(stdout, Format_Value(StrAddr(f), nums, ptrs, []))
end;

{ The offset of p from s. }
function Off(p, s: Pointer): Longint;
begin
  Off := PtrUInt(p) - PtrUInt(s)
end;

{ -0.0, which a Pascal constant cannot give. }
function Neg_Zero: Double;
var
  bits: QWord;
begin
  bits := QWord($8000000000000000);
  Neg_Zero := PDouble(@bits)^
end;

function Sign(x: Longint): Integer;
begin
  if x < 0 then Sign := -1 else if x > 0 then Sign := 1 else Sign := 0
end;

function Ascending(a, b: Pointer): Integer;
begin
  Inc(compares);
  Ascending := PInt(a)^ - PInt(b)^
end;

function Descending(a, b: Pointer): Integer;
begin
  Inc(compares);
  Descending := PInt(b)^ - PInt(a)^
end;

function By_Text(a, b: Pointer): Integer;
begin
  By_Text := strcmp(PPtr(a)^, PPtr(b)^)
end;

function By_Key(a, b: Pointer): Integer;
begin
  Inc(compares);
  By_Key := PPair(a)^.key - PPair(b)^.key
end;

procedure Put_Ints(const what: AnsiString; const a: Int_Array);
var
  x: Integer;
begin
  Say('%s', [0], [StrAddr(what)]);
  for x := 0 to 9 do
    Say(' %d', [a[x]], [nil]);
  Say(' (%d)'^J'', [compares], [nil])
end;

procedure Bye1;
begin
  Say('atexit 1'^J'', [], [])
end;

procedure Bye2;
begin
  Say('atexit 2'^J'', [], [])
end;

procedure Math_Row(const name: AnsiString; r: Double);
begin
  Say('%s %.10g %d'^J'', [0, r, errno], [StrAddr(name), nil, nil]);
  errno := 0
end;

{ The class letters of the code c, as the C counterpart writes them. }
function Classes(c: Longint): AnsiString;
var
  s: AnsiString;

  procedure Add(b: Integer; ch: Char);
  begin
    if b <> 0 then s := s + ch else s := s + '-'
  end;

begin
  s := '';
  Add(isalnum(c), 'n'); Add(isalpha(c), 'a'); Add(iscntrl(c), 'c'); Add(isdigit(c), 'd');
  Add(isgraph(c), 'g'); Add(islower(c), 'l'); Add(isprint(c), 'p'); Add(ispunct(c), '.');
  Add(isspace(c), 's'); Add(isblank(c), 'b'); Add(isupper(c), 'u'); Add(isxdigit(c), 'x');
  Classes := s
end;

begin
  { string.h: edge cases }
  strcpy(@buf, StrAddr('abcdefghij'));
  memmove(@buf[2], @buf, 5); Say('memmove up %s'^J'', [0], [@buf]);
  strcpy(@buf, StrAddr('abcdefghij'));
  memmove(@buf, @buf[3], 5); Say('memmove down %s'^J'', [0], [@buf]);
  memmove(@buf, @buf, 0); Say('memmove none %s'^J'', [0], [@buf]);
  Say('memcmp %d %d %d %d'^J'', [Sign(memcmp(StrAddr('abc'), StrAddr('abd'), 3)),
    Sign(memcmp(StrAddr('abd'), StrAddr('abc'), 3)), Sign(memcmp(StrAddr('abc'), StrAddr('abd'), 2)),
    Sign(memcmp(StrAddr(#$e9), StrAddr('a'), 1))], [nil, nil, nil, nil]);
  p := StrAddr('hello');
  Say('memchr %d %d %d'^J'', [Off(memchr(p, Ord('l'), 5), p), Ord(memchr(p, Ord('z'), 5) = nil),
    Ord(memchr(p, Ord('o'), 4) = nil)], [nil, nil, nil]);
  strcpy(@buf, StrAddr('ab')); strncat(@buf, StrAddr('cdef'), 2); Say('strncat %s', [0], [@buf]);
  strncat(@buf, StrAddr('xy'), 10); Say(' %s', [0], [@buf]);
  strncat(@buf, StrAddr('q'), 0); Say(' %s'^J'', [0], [@buf]);
  p := StrAddr('a/b/c');
  Say('strrchr %d %d %d'^J'', [Off(strrchr(p, Ord('/')), p), Ord(strrchr(p, Ord('z')) = nil),
    Off(strrchr(p, 0), p)], [nil, nil, nil]);
  Say('strspn %d %d %d %d'^J'', [strspn(StrAddr('aabbc'), StrAddr('ab')), strspn(StrAddr('abc'), StrAddr('')),
    strspn(StrAddr(''), StrAddr('a')), strspn(StrAddr('xyz'), StrAddr('abc'))], [nil, nil, nil, nil]);
  Say('strcspn %d %d %d %d'^J'', [strcspn(StrAddr('abc'^J''), StrAddr(''^J'')), strcspn(StrAddr('abc'), StrAddr('')),
    strcspn(StrAddr(''), StrAddr('a')), strcspn(StrAddr('hello'), StrAddr('lo'))], [nil, nil, nil, nil]);
  p := StrAddr('hello, world');
  Say('strpbrk %d %d'^J'', [Off(strpbrk(p, StrAddr(' ,')), p), Ord(strpbrk(p, StrAddr('xyz')) = nil)], [nil, nil]);
  Say('strstr %d %d %d %d %d'^J'', [Off(strstr(p, StrAddr('world')), p), Off(strstr(p, StrAddr('')), p),
    Ord(strstr(p, StrAddr('worlds')) = nil), Off(strstr(p, StrAddr('o')), p),
    Ord(strstr(StrAddr(''), StrAddr('a')) = nil)], [nil, nil, nil, nil, nil]);
  strcpy(@buf, StrAddr(',,one,two;;three,,'));
  Say('strtok', [], []);
  q := strtok(@buf, StrAddr(',;'));
  while q <> nil do
  begin
    Say(' [%s]', [0], [q]);
    q := strtok(nil, StrAddr(',;'))
  end;
  Say(' %d', [Ord(strtok(nil, StrAddr(',')) = nil)], [nil]);
  strcpy(@buf, StrAddr(';;;'));
  Say(' %d'^J'', [Ord(strtok(@buf, StrAddr(';')) = nil)], [nil]);
  Say('strerror [%s] [%s] [%s] [%s]', [0, 0, 0, 0], [strerror(0), strerror(2), strerror(33), strerror(34)]);
  Say(' [%s]', [0], [strerror(200)]);
  Say(' [%s]'^J'', [0], [strerror(-1)]);
  n := strxfrm(@buf, StrAddr('abc'), 10);
  Say('strxfrm %d %s %d'^J'', [n, 0, strxfrm(@buf2, StrAddr('abcdef'), 3)], [nil, @buf, nil]);
  Say('strcoll %d %d'^J'', [Sign(strcoll(StrAddr('a'), StrAddr('b'))), Sign(strcoll(StrAddr('b'), StrAddr('b')))],
    [nil, nil]);

  { ctype.h: the classes of every code as a row of letters }
  for i := -1 to 255 do
    Say('ctype %d %s %d %d'^J'', [i, 0, toupper(i), tolower(i)], [nil, StrAddr(Classes(i)), nil, nil]);

  { stdlib.h: conversions with bases, end pointers and errno }
  for i := 0 to High(Int_Texts) do
    for j := 0 to High(Bases) do
    begin
      errno := 0;
      l := strtol(Int_Texts[i], @endp, Bases[j]);
      e := errno;
      Say('strtol [%s] %d %ld %d %d', [0, Bases[j], l, Off(endp, Int_Texts[i]), e],
        [Int_Texts[i], nil, nil, nil, nil]);
      errno := 0;
      u := strtoul(Int_Texts[i], @endp, Bases[j]);
      Say(' strtoul %lu %d %d'^J'', [u, Off(endp, Int_Texts[i]), errno], [nil, nil, nil])
    end;
  errno := 0;
  l := strtol(StrAddr('123'), nil, 10);
  Say('strtol no end %ld %d'^J'', [l, errno], [nil, nil]);
  for i := 0 to High(Float_Texts) do
  begin
    errno := 0;
    d := strtod(Float_Texts[i], @endp);
    Say('strtod [%s] %.15g %d %d'^J'', [0, d, Off(endp, Float_Texts[i]), errno], [Float_Texts[i], nil, nil, nil])
  end;
  Say('atoi %d %d %d %ld %.3f %.3f'^J'', [atoi(StrAddr(' 12ab')), atoi(StrAddr('-7')), atoi(StrAddr('x')),
    atol(StrAddr('100000')), atof(StrAddr('2.5e1')), atof(StrAddr('-.125'))], [nil, nil, nil, nil, nil, nil]);
  dq := div_1(17, 5); dr := div_1(-17, 5); ds := div_1(17, -5); lq := ldiv(-100000, 7);
  Say('div %d %d %d %d %d %d %ld %ld'^J'', [dq.quot, dq.rem, dr.quot, dr.rem, ds.quot, ds.rem, lq.quot, lq.rem],
    [nil, nil, nil, nil, nil, nil, nil, nil]);
  Say('abs %d %d %ld'^J'', [abs_1(-3), abs_1(4), labs(-70000)], [nil, nil, nil]);

  { qsort and bsearch: the results and the number of comparisons }
  k := 0;
  while k <= 10 do
  begin
    sorted := Ints;
    compares := 0;
    if k = 10 then n := 10 else if k = 5 then n := 5 else n := 1;
    qsort(@sorted, n, SizeOf(Integer), @Ascending);
    Put_Ints('qsort up', sorted);
    Inc(k, 5)
  end;
  sorted := Ints;
  compares := 0;
  qsort(@sorted, 10, SizeOf(Integer), @Descending);
  Put_Ints('qsort down', sorted);
  compares := 0;
  qsort(@sorted, 0, SizeOf(Integer), @Ascending);
  Put_Ints('qsort none', sorted);
  words[0] := StrAddr('pear'); words[1] := StrAddr('apple'); words[2] := StrAddr('fig');
  words[3] := StrAddr('banana'); words[4] := StrAddr('apple'); words[5] := StrAddr('');
  qsort(@words, 6, SizeOf(Pointer), @By_Text);
  Say('qsort words', [], []);
  for i := 0 to 5 do
    Say(' [%s]', [0], [words[i]]);
  Say(''^J'', [], []);
  for i := 0 to 11 do
  begin
    pairs[i].key := (i * 7) mod 4;
    pairs[i].order := i
  end;
  compares := 0;
  qsort(@pairs, 12, SizeOf(Pair), @By_Key);
  Say('qsort stable', [], []);
  for i := 0 to 11 do
    Say(' %d:%d', [pairs[i].key, pairs[i].order], [nil, nil]);
  Say(' (%d)'^J'', [compares], [nil]);
  sorted := Ints;
  qsort(@sorted, 10, SizeOf(Integer), @Ascending);
  for k := -1 to 10 do
  begin
    compares := 0;
    p := bsearch(@k, @sorted, 10, SizeOf(Integer), @Ascending);
    if p = nil then l := -1 else l := Off(p, @sorted) div SizeOf(Integer);
    Say('bsearch %d %d %d'^J'', [k, l, compares], [nil, nil, nil])
  end;
  compares := 0;
  Say('bsearch empty %d %d'^J'', [Ord(bsearch(@k, @sorted, 0, SizeOf(Integer), @Ascending) = nil), compares],
    [nil, nil]);

  { memory }
  p := malloc(4);
  strcpy(p, StrAddr('abc'));
  p := realloc(p, 100);
  Say('realloc grow %s', [0], [p]);
  p := realloc(p, 2);
  Say(' shrink %c%c', [Ord(PChar(p)^), Ord(PChar(p)[1])], [nil, nil]);
  Say(' zero %d', [Ord(realloc(p, 0) = nil)], [nil]);
  p := realloc(nil, 8);
  Say(' null %d'^J'', [Ord(p <> nil)], [nil]);
  free(p);

  { environment and command processor }
  Say('getenv [%s] %d'^J'', [0, Ord(getenv(StrAddr('ZARV_NO_SUCH_VALUE')) = nil)],
    [getenv(StrAddr('ZARV_TEST_VALUE')), nil]);
  Say('system %d %d'^J'', [system_1(nil), system_1(StrAddr('true'))], [nil, nil]);

  { multibyte characters of the C locale }
  w := 0;
  errno := 0;
  Say('mb %d %d %d %d', [mblen(nil, 1), mblen(StrAddr(''), 1), mblen(StrAddr('a'), 1), mblen(StrAddr('a'), 0)],
    [nil, nil, nil, nil]);
  n := mbtowc(@w, StrAddr('q'), 1); Say(' %d %d', [n, w], [nil, nil]);
  n := mbtowc(@w, StrAddr(#$80), 1); Say(' %d %d', [n, errno], [nil, nil]);
  errno := 0;
  n := wctomb(@mb, Ord('z')); Say(' %d %d', [n, Ord(mb[0])], [nil, nil]);
  n := wctomb(@mb, 200); Say(' %d %d', [n, errno], [nil, nil]);
  n := mbstowcs(@ws, StrAddr('hey'), 8); Say(' %d %d %d', [n, ws[1], ws[3]], [nil, nil, nil]);
  n := wcstombs(@mb, @ws, 8); Say(' %d %s'^J'', [n, 0], [nil, @mb]);

  { math.h: values and errno }
  errno := 0;
  Math_Row('acos', acos(0.5)); Math_Row('acos', acos(-1)); Math_Row('acos', acos(2));
  Math_Row('asin', asin(0.5)); Math_Row('asin', asin(1)); Math_Row('asin', asin(-2));
  Math_Row('atan', atan(1)); Math_Row('atan', atan(-1e10));
  Math_Row('atan2', atan2(1, 1)); Math_Row('atan2', atan2(1, -1)); Math_Row('atan2', atan2(-1, -1));
  Math_Row('atan2', atan2(-1, 1)); Math_Row('atan2', atan2(0, -1)); Math_Row('atan2', atan2(Neg_Zero, -1));
  Math_Row('atan2', atan2(0, 0)); Math_Row('atan2', atan2(1, 0)); Math_Row('atan2', atan2(-1, 0));
  Math_Row('atan2', atan2(_Huge_Val, _Huge_Val)); Math_Row('atan2', atan2(-_Huge_Val, -_Huge_Val));
  Math_Row('cos', cos_1(1)); Math_Row('sin', sin_1(-2)); Math_Row('tan', tan(0.5));
  Math_Row('sin', sin_1(_Huge_Val));
  Math_Row('cosh', cosh(1)); Math_Row('sinh', sinh(-1)); Math_Row('sinh', sinh(1e-7));
  Math_Row('tanh', tanh(0.5)); Math_Row('tanh', tanh(-30)); Math_Row('cosh', cosh(1000));
  Math_Row('sinh', sinh(-1000));
  Math_Row('exp', exp_1(1)); Math_Row('exp', exp_1(-1)); Math_Row('exp', exp_1(1000));
  Math_Row('exp', exp_1(-1000)); Math_Row('exp', exp_1(-_Huge_Val));
  Math_Row('log', log_1(10)); Math_Row('log', log_1(0)); Math_Row('log', log_1(-1));
  Math_Row('log', log_1(_Huge_Val));
  Math_Row('log10', log10(0.001)); Math_Row('log10', log10(0)); Math_Row('log10', log10(-1));
  d := 1;
  for i := 0 to 15 do
  begin
    Say('log10 %d %d'^J'', [i, Trunc(log10(d))], [nil, nil]);
    d := d * 10
  end;
  Math_Row('pow', pow(2, 10)); Math_Row('pow', pow(2, -2)); Math_Row('pow', pow(-2, 3));
  Math_Row('pow', pow(-2, 0.5)); Math_Row('pow', pow(0, -1)); Math_Row('pow', pow(Neg_Zero, -3));
  Math_Row('pow', pow(0, 0)); Math_Row('pow', pow(10, 400)); Math_Row('pow', pow(10, -400));
  Math_Row('pow', pow(2, 0.5)); Math_Row('pow', pow(1, _Huge_Val)); Math_Row('pow', pow(0.5, _Huge_Val));
  Math_Row('pow', pow(-8, 1.0 / 3)); Math_Row('pow', pow(10, 15)); Math_Row('pow', pow(-_Huge_Val, 3));
  Math_Row('sqrt', sqrt_1(2)); Math_Row('sqrt', sqrt_1(-1)); Math_Row('sqrt', sqrt_1(0));
  Math_Row('ceil', ceil(-0.5)); Math_Row('ceil', ceil(1.2)); Math_Row('ceil', ceil(-1.5));
  Math_Row('floor', floor(-0.5)); Math_Row('floor', floor(1.7)); Math_Row('floor', floor(Neg_Zero));
  Math_Row('floor', floor(1e300)); Math_Row('fabs', fabs(-3)); Math_Row('fabs', fabs(Neg_Zero));
  Math_Row('fmod', fmod(7, 3)); Math_Row('fmod', fmod(-7, 3)); Math_Row('fmod', fmod(7, -3));
  Math_Row('fmod', fmod(1e300, 3)); Math_Row('fmod', fmod(5.5, 1.25)); Math_Row('fmod', fmod(1, 0));
  Math_Row('fmod', fmod(_Huge_Val, 2)); Math_Row('fmod', fmod(2, _Huge_Val));
  d := frexp(48, @n); Say('frexp %.10g %d', [d, n], [nil, nil]);
  d := frexp(-0.1, @n); Say(' %.10g %d', [d, n], [nil, nil]);
  d := frexp(0, @n); Say(' %.10g %d', [d, n], [nil, nil]);
  d := frexp(5e-320, @n); Say(' %.10g %d'^J'', [d, n], [nil, nil]);
  Math_Row('ldexp', ldexp(0.75, 6)); Math_Row('ldexp', ldexp(1, -1074) * 1e300); Math_Row('ldexp', ldexp(1, 2000));
  d := modf(-2.5, @ip); Say('modf %.10g %.10g', [d, ip], [nil, nil]);
  d := modf(3, @ip); Say(' %.10g %.10g', [d, ip], [nil, nil]);
  d := modf(-_Huge_Val, @ip); Say(' %.10g %.10g'^J'', [d, ip], [nil, nil]);
  Say('HUGE_VAL %g %g'^J'', [_Huge_Val, -_Huge_Val], [nil, nil]);

  { time.h }
  for i := 0 to High(Stamps) do
  begin
    t := Stamps[i];
    tp := gmtime(@t);
    Say('gmtime %ld: %d %d %d %d %d %d %d %d %d | %s', [t, tp^.tm_year, tp^.tm_mon, tp^.tm_mday, tp^.tm_hour,
      tp^.tm_min, tp^.tm_sec, tp^.tm_wday, tp^.tm_yday, tp^.tm_isdst, 0],
      [nil, nil, nil, nil, nil, nil, nil, nil, nil, nil, asctime(tp)]);
    strftime(@buf, SizeOf(buf), StrAddr('%a %A %b %B %d %H %I %j %m %M %p %S %U %w %W %y %Y %%'), tp);
    Say('strftime %s'^J'', [0], [@buf]);
    strftime(@buf, SizeOf(buf), StrAddr('%c|%x|%X|%Z'), tp);
    Say('strftime %s|%s', [0, 0], [@buf, ctime(@t)])
  end;
  Say('strftime short %d'^J'', [strftime(@buf, 5, StrAddr('%Y-%m'), gmtime(@t))], [nil]);
  FillChar(tm, SizeOf(tm), 0);
  tm.tm_year := 99; tm.tm_mon := 13; tm.tm_mday := 0; tm.tm_hour := -1; tm.tm_min := 61; tm.tm_sec := 70;
  t := mktime(@tm);
  Say('mktime %ld %d %d %d %d %d %d %d %d'^J'', [t, tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min,
    tm.tm_sec, tm.tm_wday, tm.tm_yday], [nil, nil, nil, nil, nil, nil, nil, nil, nil]);
  Say('difftime %.1f %.1f'^J'', [difftime(10, 4), difftime(0, 2147483647)], [nil, nil]);
  t := time(nil);
  Say('time %d %d %d'^J'', [Ord(t > 1600000000), Ord(time(@l) >= t), Ord(clock >= 0)], [nil, nil, nil]);

  { atexit: the routines run at the end, newest first }
  i := atexit(@Bye1);
  j := atexit(@Bye2);
  Say('atexit %d %d'^J'', [i, j], [nil, nil])
end.

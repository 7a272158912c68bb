{ Checks the C99 and POSIX routines of Zarvunit beyond C89 (stdlib.h's long long
  routines, strdup and its kin, snprintf, the C99 math of math.h) against C:
  c99_library_test.c makes the same calls on the same inputs with gcc's C library,
  and the runner compares the outputs. }
Program C99_Library_Test;

Uses Zarvunit;

const
  Int_Texts: array[0..14] of PChar = (
    '0', '  -42xyz', '+0x1F', '017', '9223372036854775807', '9223372036854775808',
    '-9223372036854775808', '-9223372036854775809', '18446744073709551615',
    '18446744073709551616', '-1', '99999999999999999999999', 'zz', '', '  +');
  Bases: array[0..3] of Integer = (0, 10, 16, 36);
  Reals: array[0..14] of Double = (0.0, 0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994,
    -3.7, 27.0, -8.0, 1e300, 4503599627370497.0, 1024.0, 0.1);

var
  buf: array[0..15] of Char;
  endp, p: Pointer;
  i, j, n: Integer;
  x, y, zero, negzero: Double;
  q: lldiv_t;
  v: Int64;
  u: QWord;

function Int(v: Int64): AnsiString;
begin
  Int := Format_Int('%lld', v, 8)
end;

function Off(p, s: Pointer): Longint;
begin
  Off := PtrUInt(p) - PtrUInt(s)
end;

procedure Real_Row(const name: AnsiString; r: Double);
begin
  Writeln(name, ' ', Format_Real('%.17g', r), ' ', errno);
  errno := 0
end;

procedure Approx_Row(const name: AnsiString; r: Double);
begin
  Writeln(name, ' ', Format_Real('%.15g', r), ' ', errno);
  errno := 0
end;

begin
  zero := 0.0;
  negzero := -zero;
  { -0.0 as the second input, which a typed constant cannot give }
  Reals[1] := negzero;

  { stdlib.h }
  for i := 0 to High(Int_Texts) do
    for j := 0 to High(Bases) do
    begin
      errno := 0;
      v := strtoll(Int_Texts[i], @endp, Bases[j]);
      Write('strtoll [', Int_Texts[i], '] ', Bases[j], ' ', Int(v), ' ', Off(endp, Int_Texts[i]), ' ', errno);
      errno := 0;
      u := strtoull(Int_Texts[i], @endp, Bases[j]);
      Writeln(' strtoull ', Format_Int('%llu', Int64(u), 8), ' ', Off(endp, Int_Texts[i]), ' ', errno)
    end;
  errno := 0;
  Writeln('strtoll no end ', Int(strtoll(StrAddr('77'), nil, 8)), ' ', errno);
  Writeln('atoll ', Int(atoll(StrAddr(' 123456789012x'))), ' ', Int(atoll(StrAddr('-5'))), ' ',
    Int(atoll(StrAddr('x'))));
  Writeln('llabs ', Int(llabs(-9000000000)), ' ', Int(llabs(7)), ' ', Int(llabs(0)));
  q := lldiv(-9000000001, 4); Write('lldiv ', Int(q.quot), ' ', Int(q.rem));
  q := lldiv(17, -5); Writeln(' ', Int(q.quot), ' ', Int(q.rem));

  { string.h and strings.h }
  p := strdup(StrAddr('hello'));
  PChar(p)^ := 'j';
  Write('strdup ', PChar(p), ' ', strlen(p));
  free(p);
  p := strdup(StrAddr(''));
  Writeln(' [', PChar(p), ']');
  free(p);
  n := 0;
  while n <= 6 do
  begin
    p := strndup(StrAddr('abcde'), n);
    Writeln('strndup ', n, ' [', PChar(p), '] ', strlen(p));
    free(p);
    Inc(n, 3)
  end;
  Writeln('strnlen ', strnlen(StrAddr('abc'), 10), ' ', strnlen(StrAddr('abc'), 2), ' ',
    strnlen(StrAddr(''), 5));
  Writeln('strcasecmp ', strcasecmp(StrAddr('Hello'), StrAddr('hELLO')), ' ',
    strcasecmp(StrAddr('abc'), StrAddr('ABD')), ' ', strcasecmp(StrAddr('b'), StrAddr('A')), ' ',
    strcasecmp(StrAddr('a['), StrAddr('A{')), ' ', strcasecmp(StrAddr(''), StrAddr('x')));
  Writeln('strncasecmp ', strncasecmp(StrAddr('HelloX'), StrAddr('helloY'), 5), ' ',
    strncasecmp(StrAddr('ab'), StrAddr('AC'), 2), ' ', strncasecmp(StrAddr('ab'), StrAddr('xy'), 0));

  { stdio.h: snprintf stores at most n - 1 characters and gives the whole length }
  n := 0;
  while n <= 12 do
  begin
    FillChar(buf, SizeOf(buf), '#');
    i := Snprintf_Out(@buf, n, Format_Str('%s', StrAddr('abcdef')) + '-' + Format_Int('%d', 42, 4));
    buf[15] := #0;
    Writeln('snprintf ', n, ' ', i, ' [', PChar(@buf), ']');
    Inc(n, 4)
  end;

  { math.h }
  for i := 0 to High(Reals) do
  begin
    x := Reals[i];
    Writeln('at ', Format_Real('%.17g', x), ':');
    Real_Row(' round', round_1(x)); Real_Row(' trunc', trunc_1(x)); Real_Row(' rint', rint(x));
    Writeln(' lround ', lround(x), ' ', Int(llround(x)));
    Approx_Row(' cbrt', cbrt(x)); Approx_Row(' log2', log2(x)); Approx_Row(' exp2', exp2(x));
    Real_Row(' copysign', copysign(3, x)); Real_Row(' fmin', fmin(x, 0.5));
    Real_Row(' fmax', fmax(x, 0.5)); Real_Row(' fdim', fdim(x, 0.5));
    Approx_Row(' hypot', hypot(x, 4));
    Writeln(' class ', isnan(x), ' ', isinf(x), ' ', isfinite(x), ' ', Ord(signbit(x) <> 0))
  end;
  x := _Nan_Val; y := _Huge_Val;
  Real_Row('round nan', round_1(x)); Real_Row('trunc -inf', trunc_1(-y)); Real_Row('rint inf', rint(y));
  Real_Row('cbrt -inf', cbrt(-y)); Real_Row('log2 -1', log2(-1)); Real_Row('log2 0', log2(zero));
  Real_Row('log2 inf', log2(y)); Real_Row('exp2 -inf', exp2(-y)); Real_Row('exp2 2000', exp2(2000));
  Real_Row('exp2 -2000', exp2(-2000)); Real_Row('exp2 -1074', exp2(-1074));
  Real_Row('fmin nan', fmin(x, 2)); Real_Row('fmax nan', fmax(2, x)); Real_Row('fmin nans', fmin(x, x));
  Real_Row('fdim nan', fdim(x, 1)); Real_Row('fdim big', fdim(1e308, -1e308));
  Real_Row('hypot inf nan', hypot(x, -y)); Real_Row('hypot nan', hypot(x, 1));
  Real_Row('hypot big', hypot(1e308, 1e308)); Real_Row('hypot small', hypot(3e-320, 4e-320));
  Real_Row('copysign nan', copysign(1, x)); Real_Row('copysign -0', copysign(zero, negzero));
  Writeln('class nan ', isnan(x), ' ', isinf(x), ' ', isfinite(x), ' inf ', isinf(y), ' ', isfinite(y),
    ' -inf ', isinf(-y), ' ', isnan(-y), ' ', Ord(signbit(-y) <> 0));
  Writeln('NAN ', Format_Real('%f', _Nan_Val), ' ', Format_Real('%g', -_Nan_Val), ' INFINITY ',
    Format_Real('%f', _Huge_Val), ' ', Format_Real('%g', -_Huge_Val), ' ', Ord(_Nan_Val = _Nan_Val))
end.

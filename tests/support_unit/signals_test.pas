{ Checks signal, raise and abort of Zarvunit against C: signals_test.c does the same
  with glibc (handlers run by raise, SIG_IGN and SIG_ERR, abort running the SIGABRT
  handler and ending with the signal's status, without the atexit routines). }
Program Signals_Test;

Uses Zarvunit;

const
  Sig_Int = 2;
  Sig_Abrt = 6;
  Sig_Term = 15;

var
  seen: Integer;
  old: Pointer;
  n: Integer;

procedure Say(const fm: AnsiString; const nums: array of Extended);
var
  none: array[0..7] of Pointer;
begin
  FillChar(none, SizeOf(none), 0);
  Printf_Out(stdout, Format_Value(StrAddr(fm), nums, none, []))
end;

procedure On_Int(s: Integer);
begin
  Inc(seen, s);
  Say('handler %d'^J'', [s])
end;

procedure On_Abort(s: Integer);
begin
  Say('abort handler %d'^J'', [s]);
  fflush(stdout)
end;

procedure Bye;
begin
  Say('atexit routine, which abort does not run'^J'', [])
end;

begin
  old := signal(Sig_Int, @On_Int);
  Say('first %d'^J'', [Ord(old = @_Sig_Dfl)]);
  n := raise(Sig_Int);
  Say('raise %d seen %d'^J'', [n, seen]);
  n := raise(Sig_Int);
  Say('again %d seen %d'^J'', [n, seen]);
  old := signal(Sig_Int, @_Sig_Ign);
  Say('previous %d'^J'', [Ord(old = @On_Int)]);
  n := raise(Sig_Int);
  Say('ignored %d seen %d'^J'', [n, seen]);
  errno := 0;
  old := signal(0, @On_Int);
  Say('bad signal %d errno %d'^J'', [Ord(old = @_Sig_Err), errno]);
  signal(Sig_Term, @_Sig_Ign);
  Say('SIGTERM ignored %d'^J'', [raise(Sig_Term)]);
  signal(Sig_Abrt, @On_Abort);
  atexit(@Bye);
  Say('before abort'^J'', []);
  abort;
  Say('after abort'^J'', [])
end.

{ Checks Zarvunit's standard output against C when abort ends the program:
  terminal_test.c does the same with glibc. Run with its output to a file (fully
  buffered: nothing written survives) and on a terminal (line-buffered: the finished
  lines are out, the unfinished one is lost). }
Program Terminal_Test;

Uses Zarvunit;

begin
  Writeln('first line');
  Write('second ');
  Writeln('line');
  Write('unfinished');
  Writeln(ErrOutput, 'to stderr');
  abort
end.

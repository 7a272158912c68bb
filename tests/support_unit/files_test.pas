{ Checks the stdio file routines of Zarvunit against C: files_test.c does the same
  with glibc's stdio (files written and read back in every fopen mode, positions,
  errors, the standard streams), each in a folder of its own; the runner compares
  the outputs and the files left. }
Program Files_Test;

Uses Zarvunit;

var
  f, g: Pointer;
  line: array[0..31] of Char;
  word: array[0..15] of Char;
  c, i, n: Integer;
  ch: Char;
  nums, back: array[0..4] of Longint;
  mark: Longint;
  d: Double;

procedure Say(const fm: AnsiString; const nums: array of Extended; const ptrs: array of Pointer);
begin
  Printf_Out(stdout, Format_Value(StrAddr(fm), nums, ptrs, []))
end;

{ The bytes of the file name, and its indicators after reading them all. }
procedure Show(const name: AnsiString);
var
  f: Pointer;
  c: Integer;
begin
  f := fopen(StrAddr(name), StrAddr('rb'));
  Say('[%s:', [0], [StrAddr(name)]);
  if f = nil then
  begin
    Say(' none]'^J'', [], []);
    Exit
  end;
  c := fgetc(f);
  while c <> -1 do
  begin
    Say(' %d', [c], [nil]);
    c := fgetc(f)
  end;
  Say('] eof %d error %d'^J'', [Ord(feof(f) <> 0), Ord(ferror(f) <> 0)], [nil, nil]);
  fclose(f)
end;

begin
  nums[0] := 1; nums[1] := -2; nums[2] := 300; nums[3] := 40000; nums[4] := -50000;

  { w: create and write; r: read back line by line and character by character }
  f := fopen(StrAddr('one.txt'), StrAddr('w'));
  n := Ord(fputs(StrAddr('first line'^J''), f) >= 0);
  c := fputc(Ord('x'), f);
  Say('fputs %d fputc %d', [n, c], [nil, nil]);
  n := Printf_Out(f, Format_Value(StrAddr('%d-%s|%5.2f'^J''), [42, 0, 3.14159], [nil, StrAddr('two'), nil], []));
  c := putc(10, f);
  Say(' fprintf %d putc %d', [n, c], [nil, nil]);
  Say(' fclose %d'^J'', [fclose(f)], [nil]);
  Show('one.txt');
  f := fopen(StrAddr('one.txt'), StrAddr('r'));
  while fgets(@line, SizeOf(line), f) <> nil do
    Say('fgets [%s] %d'^J'', [0, strlen(@line)], [@line, nil]);
  Say('at end %d', [Ord(feof(f) <> 0)], [nil]);
  Say(' %d', [fgetc(f)], [nil]);
  Say(' %d'^J'', [Ord(fgets(@line, 5, f) = nil)], [nil]);
  rewind(f);
  Say('rewind %d', [Ord(feof(f) <> 0)], [nil]);
  Say(' %ld', [ftell(f)], [nil]);
  c := fgetc(f);
  Say(' fgetc %c', [c], [nil]);
  Say(' ungetc %c', [ungetc(Ord('Z'), f)], [nil]);
  Say(' ftell %ld', [ftell(f)], [nil]);
  c := fgetc(f);
  Say(' again %c', [c], [nil]);
  c := fgetc(f);
  Say(' %c', [c], [nil]);
  Say(' ftell %ld'^J'', [ftell(f)], [nil]);
  Say('short fgets [%s]', [0], [fgets(@line, 4, f)]);
  Say(' [%s]'^J'', [0], [fgets(@line, 1, f)]);
  fclose(f);

  { a: appends; a missing file is created }
  f := fopen(StrAddr('one.txt'), StrAddr('a'));
  fputs(StrAddr('appended'^J''), f);
  fseek(f, 0, 0);
  fputs(StrAddr('at end too'^J''), f);
  fclose(f);
  f := fopen(StrAddr('new.txt'), StrAddr('a'));
  fputs(StrAddr('created'), f);
  fclose(f);
  Show('new.txt');

  { r+: overwrite in the middle, then read on from there }
  f := fopen(StrAddr('one.txt'), StrAddr('r+'));
  fseek(f, 6, 0);
  fputs(StrAddr('LINE'), f);
  fseek(f, 0, 1);
  Say('r+ read after write %c', [fgetc(f)], [nil]);
  fseek(f, -3, 2);
  c := fgetc(f);
  Say(' tail %c', [c], [nil]);
  c := fgetc(f);
  Say('%c', [c], [nil]);
  c := fgetc(f);
  Say('%c', [c], [nil]);
  Say(' ftell %ld', [ftell(f)], [nil]);
  fseek(f, 0, 2);
  Say(' size %ld'^J'', [ftell(f)], [nil]);
  fclose(f);
  Show('one.txt');

  { w+: truncates; read back what was written }
  f := fopen(StrAddr('one.txt'), StrAddr('w+'));
  Printf_Out(f, Format_Value(StrAddr('%s %d %g'), [0, 17, 2.5], [StrAddr('word'), nil, nil], []));
  rewind(f);
  n := Fscanf_Value(f, StrAddr('%15s %d %lf'), [@word, @i, @d], [1, 2, 8]);
  Say('w+ fscanf %d %s %d %g', [n, 0, i, d], [nil, @word, nil, nil]);
  n := Fscanf_Value(f, StrAddr('%d'), [@i], [2]);
  Say(' at end %d %d'^J'', [n, Ord(feof(f) <> 0)], [nil, nil]);
  fclose(f);

  { a+: reads from anywhere, writes at the end }
  f := fopen(StrAddr('one.txt'), StrAddr('a+'));
  Say('a+ first %c', [fgetc(f)], [nil]);
  fputs(StrAddr('!'), f);
  fseek(f, 0, 0);
  fgets(@line, SizeOf(line), f);
  Say(' whole [%s]'^J'', [0], [@line]);
  fclose(f);

  { b: binary records written and read back, positions by fgetpos and fsetpos }
  f := fopen(StrAddr('nums.bin'), StrAddr('wb'));
  Say('fwrite %d', [fwrite(@nums, SizeOf(nums[0]), 5, f)], [nil]);
  fclose(f);
  f := fopen(StrAddr('nums.bin'), StrAddr('rb+'));
  fgetpos(f, @mark);
  Say(' fread %d', [fread(@back, SizeOf(back[0]), 5, f)], [nil]);
  for i := 0 to 4 do
    Say(' %d', [back[i]], [nil]);
  n := fread(@back, SizeOf(back[0]), 1, f);
  Say(' more %d eof %d', [n, Ord(feof(f) <> 0)], [nil, nil]);
  fsetpos(f, @mark);
  fseek(f, SizeOf(nums[0]), 1);
  nums[0] := 7;
  fwrite(@nums, SizeOf(nums[0]), 1, f);
  fseek(f, 0, 0);
  fread(@back, SizeOf(back[0]), 3, f);
  Say(' patched %d %d %d'^J'', [back[0], back[1], back[2]], [nil, nil, nil]);
  fclose(f);

  { rb+ and r+b; writing to a file opened for reading fails }
  f := fopen(StrAddr('nums.bin'), StrAddr('r+b'));
  Say('r+b %d', [Ord(f <> nil)], [nil]);
  fclose(f);
  f := fopen(StrAddr('nums.bin'), StrAddr('r'));
  errno := 0;
  c := fputc(Ord('a'), f);
  Say(' write to r %d error %d', [c, Ord(ferror(f) <> 0)], [nil, nil]);
  clearerr(f);
  Say(' cleared %d'^J'', [Ord(ferror(f) <> 0)], [nil]);
  fclose(f);

  { failures and errno }
  errno := 0;
  f := fopen(StrAddr('no/such/file.txt'), StrAddr('r'));
  Say('missing %d errno %d %s'^J'', [Ord(f = nil), errno, 0], [nil, nil, strerror(errno)]);
  errno := 2;
  perror(StrAddr('fopen'));
  errno := 13;
  perror(StrAddr(''));
  errno := 34;
  perror(nil);
  errno := 0;
  f := fopen(StrAddr('one.txt'), StrAddr('z'));
  Say('bad mode %d errno %d'^J'', [Ord(f = nil), errno], [nil, nil]);

  { remove and rename }
  Say('rename %d', [rename_1(StrAddr('new.txt'), StrAddr('moved.txt'))], [nil]);
  errno := 0;
  n := Ord(fopen(StrAddr('new.txt'), StrAddr('r')) = nil);
  Say(' gone %d %d', [n, errno], [nil, nil]);
  n := remove(StrAddr('moved.txt'));
  Say(' remove %d', [n], [nil]);
  errno := 0;
  n := remove(StrAddr('moved.txt'));
  Say(' again %d errno %d'^J'', [n, errno], [nil, nil]);
  Show('moved.txt');

  { tmpfile: read and written, gone when closed }
  f := tmpfile;
  fputs(StrAddr('scratch 12'), f);
  rewind(f);
  n := Fscanf_Value(f, StrAddr('%s %d'), [@word, @i], [1, 2]);
  Say('tmpfile %d %s %d'^J'', [n, 0, i], [nil, @word, nil]);
  fclose(f);

  { sscanf }
  n := Sscanf_Value(StrAddr('  12 abc 3.5 x'), StrAddr('%d %3s %lf %c'), [@i, @word, @d, @ch], [2, 1, 8, 1]);
  Say('sscanf %d %d %s %g %c', [n, i, 0, d, Ord(ch)], [nil, nil, @word, nil, nil]);
  n := Sscanf_Value(StrAddr(''), StrAddr('%d'), [@i], [2]);
  Say(' %d', [n], [nil]);
  n := Sscanf_Value(StrAddr('zz'), StrAddr('%d'), [@i], [2]);
  Say(' %d'^J'', [n], [nil]);

  { setbuf, setvbuf and fflush }
  f := fopen(StrAddr('buf.txt'), StrAddr('w'));
  setbuf(f, nil);
  n := setvbuf(f, nil, 0, 512);
  Say('setvbuf %d', [n], [nil]);
  n := Ord(setvbuf(f, nil, 7, 512) <> 0);
  Say(' %d', [n], [nil]);
  fputs(StrAddr('buffered'), f);
  n := fflush(f);
  Say(' fflush %d', [n], [nil]);
  n := fflush(nil);
  Say(' %d'^J'', [n], [nil]);
  g := fopen(StrAddr('buf.txt'), StrAddr('r'));
  Say('seen before close [%s]'^J'', [0], [fgets(@line, SizeOf(line), g)]);
  fclose(g);
  fclose(f);

  { the standard streams as FILEs; their order with printf }
  Say('stdout: ', [], []);
  fflush(stdout);
  fputs(StrAddr('fputs '), stdout);
  fwrite(StrAddr('fwrite '), 1, 7, stdout);
  putc(Ord('c'), stdout);
  Printf_Out(stdout, Format_Value(StrAddr(' fprintf %d'^J''), [5], [nil], []));
  fputs(StrAddr('to stderr'^J''), stderr);
  Printf_Out(stderr, Format_Value(StrAddr('%s %d'^J''), [0, 6], [StrAddr('fprintf stderr'), nil], []));
  fflush(stdout);

  { standard input through FILE routines }
  c := getc(stdin);
  Say('stdin %c', [c], [nil]);
  Say(' ungetc %c', [ungetc(Ord('Q'), stdin)], [nil]);
  Say(' %c', [getchar], [nil]);
  Say(' fgets [%s]', [0], [fgets(@line, SizeOf(line), stdin)]);
  n := Fscanf_Value(stdin, StrAddr('%d %s'), [@i, @word], [2, 1]);
  Say(' fscanf %d %d %s', [n, i, 0], [nil, nil, @word]);
  Say(' fread %d', [fread(@line, 1, 4, stdin)], [nil]);
  line[4] := #0;
  Say(' [%s]', [0], [@line]);
  while getc(stdin) <> -1 do
    ;
  Say(' eof %d'^J'', [Ord(feof(stdin) <> 0)], [nil])
end.

Program use;
{ The same calls as use.c, through the binding. }
Uses storeu, U_store;

Procedure print_line(message : PChar); cdecl;
Begin
  Writeln('log: ', message)
End;

Var
  s : P_store;
  v : Int64;
  found : Array [0..2] Of Int64;
  keys : Array [0..2] Of PChar;
  st : store_stats;
  when : tm_Tag;
  n : Longint;
Begin
  v := 0; found[0] := 0; found[1] := 0; found[2] := 0;
  keys[0] := 'b'; keys[1] := 'zz'; keys[2] := 'a';
  Write(store_open(@s, 'demo'), ' ');
  Write(store_put(s, 'a', 10), ' ', store_put(s, 'b', -20), ' ');
  Write(store_get(s, 'b', @v), ' ', v, ' ');
  Writeln(store_get(s, 'c', @v), ' ', store_count(s));
  store_stats_of(s, @st);
  n := store_keys(s, @keys[0], 3, @found[0]);
  Writeln(st.items, ' ', st.bytes, ' ', n, ' ', found[0], ' ', found[1], ' ', found[2]);
  Flush(Output);
  n := store_dump(s, store_stream(1));
  Writeln(' ', n);
  store_stamp(@when, 86400 * 365 + 3661);
  Writeln(when.tm_year, '-', when.tm_mon, '-', when.tm_mday, ' ', when.tm_hour, ':', when.tm_min, ':',
          when.tm_sec, ' ', when.tm_yday);
  Writeln(store_log(print_line, '%s has %d', PChar('demo'), 2));
  Writeln(store_pick_hook(0)(5), ' ', store_pick_hook(1)(5), ' ', STORE_MAX_KEY, ' ', 1 Shl 4);
  store_close(s);
End.

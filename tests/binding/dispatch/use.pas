Program use;
{ The same calls as use.c, through the binding. }
Uses dispatcu, dispatch;

Function square(x : Longint) : Longint; cdecl;
Begin
  square := x * x
End;

Procedure show(total : Longint); cdecl;
Begin
  Writeln('total ', total)
End;

Var
  d : dispatcher_Tag;
  list : Array [0..1] Of unary_fn;
Begin
  dispatcher_init(@d);
  Writeln(dispatcher_run(@d, 5), ' ', dispatch_lookup('mul')(6, 7), ' ', dispatch_lookup('add')(6, 7));
  d.steps[2] := square;
  { In Turbo Pascal mode @ of a procedure variable is its routine's address: the
    array's address is @list. }
  list[0] := square;
  list[1] := square;
  Writeln(dispatcher_run(@d, 1), ' ', apply_all(@list, 2, 3), ' ', dispatch_ops^[1](4, 5), ' ', d.chosen^(21));
  dispatch_finish(@d, show, 4);
End.

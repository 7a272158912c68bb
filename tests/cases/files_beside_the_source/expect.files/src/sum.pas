{
Translated by:	Zarv version 1.2b

sum.pas	 0:00:00  1 Jan 1970
}
Unit sum;

{$N+  switch on 80x87 floating point types}
{$MINFPCONSTPREC 64  real constants in double precision, as in C}


Interface
Uses
    Zarvunit, sumu;


Implementation
Var
    total : Longint;



Begin { sum }

End.


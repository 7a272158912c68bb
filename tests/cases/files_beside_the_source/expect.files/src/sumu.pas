{
Translated by:	Zarv version 1.2b

sumu.pas	 0:00:00  1 Jan 1970
}
Unit sumu;

{$N+  switch on 80x87 floating point types}
{$MINFPCONSTPREC 64  real constants in double precision, as in C}

Interface

Uses Zarvunit;


Type
    P_AChar0 = ^ A_Char_0;
    A_Char_0 = Packed Array [-2..2] Of Char;

Implementation

End.



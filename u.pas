{
Translated by:	Zarv version 1.2b

u.pas	 9:14:11  2 Jan 2027
}
Unit u;

{$N+  switch on 80x87 floating point types}
{$MINFPCONSTPREC 64  real constants in double precision, as in C}

Interface

Uses Zarvunit;


Type
    P_AChar0 = ^ A_Char_0;
    A_Char_0 = Packed Array [-2..2] Of Char;

Implementation

End.



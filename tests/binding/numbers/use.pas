Program use;
{ The same calls as use.c, through the binding. }
Uses numbersu, numbers;
Begin
  Writeln(add_int(2000000000, 1), ' ', add_uint(4000000000, 300000000), ' ',
          add_long(9000000000000000000, 1), ' ', add_ulong(18000000000000000000, 1), ' ', add_llong(-5, -6));
  Writeln(neg_short(-32767), ' ', twice_ushort(40000), ' ', neg_schar(-100), ' ', inc_uchar(255), ' ', upper('q'));
  Writeln(half_float(3.0):0:3, ' ', mix(1, 0.5, 0.25, 100):0:3, ' ', third(1.0):0:6, ' ', is_even(10), ' ', is_even(7), ' ',
          both(True, False));
  Writeln(count_bits($F0F0F0F0F0F0F0F0), ' ', sat8(1000), ' ', sat8(-1000), ' ', swap16($1234), ' ',
          mul64(-3, 4000000000), ' ', fixed_mul(3 shl 16, 1 shl 15));
  Writeln(distance(@table^[0], @table^[3]), ' ', calls^, ' ', total^, ' ', ratio^:0:2, ' ', table^[2]);
  Writeln(NUMBERS_VERSION, ' ', NUMBERS_MASK, ' ', NUMBERS_PERMS, ' ', NUMBERS_BIG, ' ', NUMBERS_TOP, ' ',
          NUMBERS_ALL, ' ', NUMBERS_WIDE, ' ', NUMBERS_NEG, ' ', NUMBERS_SCALE:0:1, ' ', NUMBERS_TINY:0:3, ' ',
          NUMBERS_SHIFTED);
  Writeln(SizeOf(fixed_t), ' ', SizeOf(counter_t), ' ', SizeOf(SizeUInt), ' ', SizeOf(Boolean));
End.

Program use;
{ The same calls as use.c, and the layout gcc reports against Free Pascal's. }
Uses shapesu, shapes;
Var
  a, b, c : vec3_Tag;
  s : sample;
  sh : shape;
  f : flags_Tag;
  w : wide_Tag;
  ph : packed_header_Tag;
  hp : half_packed_Tag;
  buf : buffer_Tag;
  ho : holder_Tag;
  bytes : Array [0..63] Of Byte Absolute f;
  ps : parser_state_Tag;
  psb : Array [0..63] Of Byte Absolute ps;
  va : variant_Tag;
  wa : wire_a_Tag;
  wb : wire_b_Tag;
  pi : pair_id_Tag;
  factor : number_Tag;
  i : Longint;
Const
  Digits : Array [0..15] Of Char = '0123456789abcdef';

Function Gap(Var whole; Var part) : QWord;
Begin
  Gap := PtrUInt(@part) - PtrUInt(@whole)
End;

Begin
  Write(SizeOf(vec3_Tag), ' ', SizeOf(sample), ' ', Gap(s, s.value), ' ', Gap(s, s.code), ' ');
  Write(SizeOf(wide_Tag), ' ', Gap(w, w.ld), ' ', Gap(w, w.i), ' ');
  Write(SizeOf(number_Tag), ' ', SizeOf(flags_Tag), ' ', Gap(f, f.after), ' ');
  Write(SizeOf(packed_header_Tag), ' ', Gap(ph, ph.length_1), ' ', Gap(ph, ph.crc), ' ');
  Write(SizeOf(half_packed_Tag), ' ', Gap(hp, hp.b), ' ', Gap(hp, hp.c), ' ');
  Write(SizeOf(buffer_Tag), ' ', Gap(buf, buf.tag), ' ', Gap(buf, buf.data), ' ');
  Write(SizeOf(counted_Tag), ' ', SizeOf(padded_flex_Tag), ' ');
  Write(SizeOf(shape), ' ', Gap(sh, sh.center), ' ', Gap(sh, sh.area), ' ', Gap(sh, sh.next), ' ');
  Write(Gap(sh, sh.weight), ' ', Gap(sh, sh.range), ' ', Gap(sh, sh.samples), ' ');
  Write(SizeOf(holder_Tag), ' ', Gap(ho, ho.h), ' ', Gap(ho, ho.f), ' ', Gap(ho, ho.d), ' ');
  Write(SizeOf(parser_state_Tag), ' ', Gap(ps, ps.nread), ' ', Gap(ps, ps.content_length), ' ');
  Write(Gap(ps, ps.major), ' ', Gap(ps, ps.data), ' ', SizeOf(variant_Tag), ' ', Gap(va, va.Anon.d), ' ');
  Write(Gap(va, va.Anon_1.hi_1), ' ', Gap(va, va.done), ' ');
  Writeln(SizeOf(wire_a_Tag), ' ', Gap(wa, wa.len), ' ', Gap(wa, wa.crc), ' ', SizeOf(wire_b_Tag), ' ',
          Gap(wb, wb.value), ' ');
  a.x := 1; a.y := 2; a.z := 3;
  b.x := 0.5; b.y := 0.25; b.z := 0.125;
  c := vec3_add(a, b);
  s := make_sample('k', 6.5, -7);
  pi.id := 41;
  pi.weight := 2.5;
  factor.d := 4.0;
  pi := pair_scale(pi, factor);
  Writeln(pi.id, ' ', pi.weight:0:1);
  Writeln(c.x:0:3, ' ', c.y:0:3, ' ', c.z:0:3, ' ', s.tag, ' ', s.value:0:1, ' ', s.code);
  shape_circle_1(@sh, 2.0); { SHAPE_CIRCLE took the name }
  Writeln(sh.kind, ' ', shape_area(@sh):0:1, ' ', sh.range.lo_1, ' ', sh.range.hi_1, ' ', SHAPE_BOX, ' ', SHAPE_LAST,
          ' ', SizeOf(shape_kind_Tag));
  FillChar(f, SizeOf(f), 0);
  flags_set(@f);
  For i := 0 To SizeOf(f) - 1 Do Write(Digits[bytes[i] Shr 4], Digits[bytes[i] And 15]);
  Writeln(' ', (f.Bits_0 Shr 1) And 7, ' ', f.after);
  FillChar(ps, SizeOf(ps), 0);
  parser_set(@ps);
  For i := 0 To SizeOf(ps) - SizeOf(Pointer) - 1 Do Write(Digits[psb[i] Shr 4], Digits[psb[i] And 15]);
  Writeln(' ', ps.Bits_20 And $FFFF, ' ', Ord(ps.data = @ps), ' ', (ps.Bits_20 Shr 31) = 1);
  variant_set(@va);
  Writeln(va.set_1, ' ', va.Anon.d:0:1, ' ', va.Anon_1.lo_1, ' ', va.Anon_1.hi_1, ' ', va.done);
End.

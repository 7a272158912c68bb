// Pascal output writer. (Placeholder until the writer lands.)
#pragma once

namespace pascal {

void Init_Writer();
void Close_P_File();
bool Create_Work_File();   // "Zarv$$Ia.Pas" in the current directory
void Remove_Work_File();   // closes it and, when that succeeds, deletes it

} // namespace pascal

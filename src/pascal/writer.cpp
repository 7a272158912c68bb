/*
 * Keeps one work file and a flag that tells whether it was made, so removal does nothing after a
 * failed creation.
 */
#include "pascal/writer.h"

#include "platform/files.h"

namespace pascal {
namespace {
struct Writer_State {
    platform::Text_Writer Work;
    bool Work_Made = false;
};
Writer_State St;
const char* const Work_File_Name = "Zarv$$Ia.Pas";
} // namespace

void Init_Writer() {
    St.Work.Close();
    St.Work_Made = false;
}

void Close_P_File() {}

bool Create_Work_File() {
    St.Work_Made = St.Work.Create(Work_File_Name);
    return St.Work_Made;
}

void Remove_Work_File() {
    if (!St.Work_Made) return;
    // Cleared before closing, so a second call does nothing even when the close fails.
    St.Work_Made = false;
    if (St.Work.Close()) platform::Delete_File(Work_File_Name);
}

} // namespace pascal

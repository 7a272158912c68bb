// File layer: names as the user writes them (either "\" or "/" between directories,
// any case), text files with any line end, and the node store's page file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {

// "\" becomes "/"; then, when the name does not exist as spelt, each component is
// matched ignoring case (A-Z only), as DOS would. Returns the name to open.
std::string Resolve_Path(const std::string& name);
// The name to create a file under: an existing file as Resolve_Path finds it, else
// the directory part resolved and the file's own name kept as given.
std::string Resolve_For_Create(const std::string& name);
// True when a normal (non-directory) file of that name exists (after Resolve_Path).
bool File_Exists(const std::string& name);
bool Delete_File(const std::string& name);
// The absolute name with no ".", ".." or symbolic links (after Resolve_Path); empty
// when the file or directory does not exist.
std::string Canonical_Path(const std::string& name);
// The directory part of a name, up to and without its last "/" ("." when none).
std::string Dir_Of(const std::string& name);
// The translator's own program file: /proc/self/exe where there is one, otherwise
// argv0 as given when it names a directory, otherwise argv0 looked up along PATH.
// Canonical; empty when it cannot be found.
std::string Own_Program_Path(const std::string& argv0);
// Lower-cases A-Z only; never depends on the locale.
std::string Lower_Ascii(std::string s);
char Lower_Ascii(char c);
char Upper_Ascii(char c);

// A text file read line by line; LF, CR LF and CR all end a line. The file is read
// in blocks into a buffer of its own and lines are cut out of the block.
class Text_Reader {
  public:
    Text_Reader() = default;
    ~Text_Reader();
    Text_Reader(const Text_Reader&) = delete;
    Text_Reader& operator=(const Text_Reader&) = delete;
    Text_Reader(Text_Reader&& o) noexcept;
    Text_Reader& operator=(Text_Reader&& o) noexcept;

    bool Open(const std::string& name);
    void Close();
    bool Is_Open() const { return Fd >= 0; }
    // Why the last Open failed, as a user reads it ("No such file or directory",
    // "Is a directory", "Permission denied", ...); empty after a successful Open.
    const std::string& Open_Failure() const { return Failure; }
    // The next line without its line end; false at the end of the file.
    bool Read_Line(std::string& line);
    bool At_Eof();

  private:
    static constexpr int32_t Block_Size = 4096; // the read buffer of each open file
    // Refills the buffer when it is used up; false at the end of the file.
    bool Fill();

    int Fd = -1;
    std::unique_ptr<char[]> Buf;
    std::string Failure;
    int32_t Pos = 0; // next unread byte in Buf
    int32_t End = 0; // bytes in Buf
};

// A file written under a temporary name and complete, waiting to take its own name.
struct Finished_File {
    std::string Temp;  // empty when it was written under its own name (a device)
    std::string Final; // the name it takes
};
// Puts a finished file in place of any older file of its name; false, with the
// reason, when the rename fails (the temporary file then stays).
bool Put_In_Place(const Finished_File& f, std::string& why);
// Deletes a finished file that is not to take its name.
void Drop_Finished(const Finished_File& f);

// Test hook: every write to a file made by Create_Replacing whose final name is this
// one fails as on a full disk; an empty name ends it.
void Fail_Writes_To(const std::string& final_name);

// A text file written with LF line ends.
class Text_Writer {
  public:
    Text_Writer() = default;
    ~Text_Writer(); // a file made by Create_Replacing and not closed is discarded
    Text_Writer(const Text_Writer&) = delete;
    Text_Writer& operator=(const Text_Writer&) = delete;

    bool Create(const std::string& name);
    // A file of the run's own (the work file), emptied: never opened through a link,
    // and an existing file only when it is a plain file of one link owned by this user.
    bool Create_Private(const std::string& name);
    // Writes under a temporary name beside the file (made exclusively), so the file of
    // that name changes only when Close puts the finished text in its place. A name
    // that is no plain file (a device such as /dev/stdout) is written directly. False
    // when the name is a directory or a file that may not be written, or no temporary
    // can be made.
    bool Create_Replacing(const std::string& name);
    bool Write(const std::string& s);
    bool Write_Line(const std::string& s);
    // False when the file could not be written completely; a file made by
    // Create_Replacing is then discarded and the older file stays as it was.
    bool Close();
    // Closes a file made by Create_Replacing and leaves it under its temporary name, to
    // be put in place later; false (the file discarded) as for Close.
    bool Finish(Finished_File& done);
    // Why the last Create_Replacing, write or close failed, as a user reads it.
    const std::string& Failure() const { return Failure_Text; }
    // Closes and deletes a file made by Create_Replacing (the older file is untouched);
    // a file made by Create is only closed.
    void Discard();
    bool Is_Open() const { return F != nullptr; }
    // The temporary name while a Create_Replacing file is open, else empty.
    const std::string& Temp_Name() const { return Temp; }

  private:
    // Notes the first failure and its reason; false.
    bool Fail(int err);

    std::FILE* F = nullptr;
    bool Failed = false;
    std::string Failure_Text;
    std::string Temp;  // the name written to, until Close renames it
    std::string Final; // the name it then takes
};

// A file name a run holds for its whole life (the page file, the work file). The name
// is taken only when no live run holds it: the file is made exclusively, or taken over
// from a run that is gone (no one holds its lock any more) when it is a plain file of
// one link owned by this user; an advisory lock held on it while the claim lasts
// tells every other run that it is in use. Links are never followed.
enum class Claim_Status : uint8_t { Claimed, Held, Failed };

class File_Claim {
  public:
    File_Claim() = default;
    ~File_Claim(); // gives the lock up, leaving the file
    File_Claim(const File_Claim&) = delete;
    File_Claim& operator=(const File_Claim&) = delete;
    File_Claim(File_Claim&& o) noexcept;
    File_Claim& operator=(File_Claim&& o) noexcept;

    // Held: the name is taken (a live run's file, or something that is not a file this
    // run may take over: a link, a directory, another user's file); Failed: it cannot be
    // made (a folder that may not be written, or that does not exist).
    Claim_Status Claim(const std::string& name);
    // Claims name, or when a live run holds it the per-run variant name + "." + the
    // process number (then + "-1", "-2", ... should a live run hold that too). On
    // Failed, Name() is the name that could not be made.
    Claim_Status Claim_For_Run(const std::string& name);
    const std::string& Name() const { return Held_Name; }
    bool Is_Held() const { return Fd >= 0; }
    // Gives the lock up; with remove the file is deleted first, when the name still
    // names the file this claim holds.
    void Release(bool remove);

  private:
    int Fd = -1;
    std::string Held_Name;
};

// A binary file read and written at byte offsets (the node store's page file).
class Block_File {
  public:
    Block_File() = default;
    ~Block_File();
    Block_File(const Block_File&) = delete;
    Block_File& operator=(const Block_File&) = delete;

    // Empty, open for reading and writing; opened as Text_Writer::Create_Private opens.
    bool Create(const std::string& name);
    // Return the number of bytes transferred.
    int32_t Write_At(int64_t offset, const void* data, int32_t n);
    int32_t Read_At(int64_t offset, void* data, int32_t n);
    void Close();
    bool Is_Open() const { return Fd >= 0; }

  private:
    int Fd = -1;
};

} // namespace platform

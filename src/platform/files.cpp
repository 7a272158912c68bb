#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

char Lower_Ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper_Ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Lower_Ascii(std::string s) {
    for (char& c : s)
        c = Lower_Ascii(c);
    return s;
}

namespace {

bool Exists_Exact(const std::string& p) {
    struct stat sb;
    return ::stat(p.c_str(), &sb) == 0;
}

bool Same_Ignoring_Case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
    return true;
}

// Finds an entry of dir whose name equals comp ignoring case; empty when none.
std::string Match_In_Dir(const std::string& dir, const std::string& comp) {
    // The first match in directory order wins, so among names that differ just in case the choice
    // depends on the file system.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (struct dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (Same_Ignoring_Case(n, comp)) {
            found = n;
            break;
        }
    }
    ::closedir(d);
    return found;
}

} // namespace

std::string Resolve_Path(const std::string& name) {
    std::string p = name;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || Exists_Exact(p)) return p;

    std::vector<std::string> comps;
    size_t start = 0;
    bool absolute = p[0] == '/';
    if (absolute) start = 1;
    // Empty components are kept: "/A//b" gives "A", "" and "b", and the walk below puts the
    // doubled slash back. The test is <= so that a trailing slash yields a last empty component.
    while (start <= p.size()) {
        size_t e = p.find('/', start);
        if (e == std::string::npos) e = p.size();
        comps.push_back(p.substr(start, e - start));
        start = e + 1;
    }
    std::string cur = absolute ? "/" : "";
    // cur is the part already matched on disk; it is empty at the start of a relative name, and
    // the current directory is then searched. For "SRC/Main.c" with src/main.c on disk it grows to
    // "src/" and then to "src/main.c".
    for (size_t i = 0; i < comps.size(); ++i) {
        const std::string& c = comps[i];
        std::string next;
        if (c.empty() || c == "." || c == "..") {
            next = c;
        } else {
            std::string trial = cur + c;
            if (Exists_Exact(trial)) {
                next = c;
            } else {
                std::string m = Match_In_Dir(cur, c);
                if (m.empty()) return p; // nothing matches: keep the name as given
                next = m;
            }
        }
        cur += next;
        if (i + 1 < comps.size()) cur += "/";
    }
    return cur;
}

std::string Resolve_For_Create(const std::string& name) {
    std::string p = Resolve_Path(name);
    if (Exists_Exact(p)) return p;
    // For "OUT/New.p" where just out/ exists, the whole name found no match, so "OUT" is resolved
    // alone to "out" and "/New.p" is put back.
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return p;
    // The directory may be spelt in another case than on disk; the new file keeps its name.
    return Resolve_Path(p.substr(0, slash)) + p.substr(slash);
}

bool File_Exists(const std::string& name) {
    struct stat sb;
    std::string p = Resolve_Path(name);
    return ::stat(p.c_str(), &sb) == 0 && S_ISREG(sb.st_mode);
}

bool Delete_File(const std::string& name) {
    return ::unlink(Resolve_Path(name).c_str()) == 0;
}

std::string Canonical_Path(const std::string& name) {
    if (name.empty()) return std::string();
    // Given a null buffer, realpath allocates the result with malloc, so it has to be freed here.
    char* real = ::realpath(Resolve_Path(name).c_str(), nullptr);
    if (!real) return std::string();
    std::string r = real;
    std::free(real);
    return r;
}

std::string Dir_Of(const std::string& name) {
    std::string p = name;
    for (char& c : p)
        if (c == '\\') c = '/';
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    // A file in the root, such as "/x", would otherwise give an empty directory name.
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string Own_Program_Path(const std::string& argv0) {
    std::string self = Canonical_Path("/proc/self/exe");
    if (!self.empty()) return self;
    if (argv0.empty()) return std::string();
    if (argv0.find('/') != std::string::npos) return Canonical_Path(argv0);
    // A bare name was found by the shell along PATH.
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        // An empty entry, which an unset PATH also gives, means the current directory.
        if (dir.empty()) dir = ".";
        const std::string cand = dir + "/" + argv0;
        // A directory can pass the X_OK test too, so the candidate must also be a regular file.
        if (::access(cand.c_str(), X_OK) == 0 && File_Exists(cand)) return Canonical_Path(cand);
    }
    return std::string();
}

// ---- Files of the run's own ----

namespace {

// Device and inode number together identify a file, whatever name leads to it.
bool Same_File(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file this run may empty and write as its own: a plain file (no link, directory or
// device), of one name only (no hard link to a file elsewhere), owned by this user.
bool Own_Plain_File(const struct stat& sb) {
    return S_ISREG(sb.st_mode) && sb.st_nlink == 1 && sb.st_uid == ::geteuid();
}

enum class Takeover : uint8_t { Opened, Refused, Gone };

// Opens a file that exists under a work file's name, when it is one this run may take
// over; anything else (a link, a directory, another user's file) is left alone and
// the run uses a name of its own instead.
Takeover Open_Left_Over(const std::string& name, int& fd) {
    fd = -1;
    struct stat before;
    if (::lstat(name.c_str(), &before) != 0) return errno == ENOENT ? Takeover::Gone : Takeover::Refused;
    if (!Own_Plain_File(before)) return Takeover::Refused;
    fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Takeover::Gone : Takeover::Refused;
    struct stat now;
    // Checked again on what was opened, in case the name changed in between.
    if (::fstat(fd, &now) != 0 || !Own_Plain_File(now) || !Same_File(before, now)) {
        ::close(fd);
        fd = -1;
        return Takeover::Refused;
    }
    return Takeover::Opened;
}

// Opens a run's own file for writing, emptied, never through a link: a new file, or
// an existing plain file of one link owned by this user; -1 otherwise.
int Open_Own_File(const std::string& name, int flags) {
    const int fd = ::open(name.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat sb;
    if (::fstat(fd, &sb) != 0 || !Own_Plain_File(sb) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// ---- Text_Reader ----

Text_Reader::~Text_Reader() {
    Close();
}

Text_Reader::Text_Reader(Text_Reader&& o) noexcept
    : Fd(o.Fd), Buf(std::move(o.Buf)), Failure(std::move(o.Failure)), Pos(o.Pos), End(o.End) {
    o.Fd = -1;
    o.Pos = o.End = 0;
}

Text_Reader& Text_Reader::operator=(Text_Reader&& o) noexcept {
    if (this != &o) {
        Close();
        Fd = o.Fd;
        Buf = std::move(o.Buf);
        Failure = std::move(o.Failure);
        Pos = o.Pos;
        End = o.End;
        o.Fd = -1;
        o.Pos = o.End = 0;
    }
    return *this;
}

namespace {
// The reason of a failed open, written out rather than asked of the C library, whose
// texts follow the locale.
std::string Errno_Text(int err, bool writing = false) {
    switch (err) {
    case ENOENT: return "No such file or directory";
    case EACCES:
    case EPERM: return "Permission denied";
    case EISDIR: return "Is a directory";
    case ENOTDIR: return "A part of the path is not a directory";
    case ELOOP: return "Too many levels of symbolic links";
    case ENAMETOOLONG: return "File name too long";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case ENOSPC: return "No space left on device";
    case EDQUOT: return "Disk quota exceeded";
    case EROFS: return "Read-only file system";
    case EFBIG: return "File too large";
    case EIO: return "Input/output error";
    default:
        return std::string(writing ? "Cannot be written" : "Cannot be read") + " (error " +
               std::to_string(err) + ")";
    }
}
} // namespace

bool Text_Reader::Open(const std::string& name) {
    Close();
    Failure.clear();
    std::string p = Resolve_Path(name);
    struct stat sb;
    if (::stat(p.c_str(), &sb) != 0) {
        Failure = Errno_Text(errno);
        return false;
    }
    if (S_ISDIR(sb.st_mode)) {
        Failure = Errno_Text(EISDIR);
        return false;
    }
    if (!S_ISREG(sb.st_mode)) {
        Failure = "Not a regular file";
        return false;
    }
    Fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        Failure = Errno_Text(errno);
        return false;
    }
    if (!Buf) Buf = std::make_unique_for_overwrite<char[]>(Block_Size);
    Pos = End = 0;
    return true;
}

void Text_Reader::Close() {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    Pos = End = 0;
}

// Keeps unread bytes and otherwise overwrites the block from its start, so a pointer into Buf must
// not be used across this call. A read error ends like the end of the file, with End at 0.
bool Text_Reader::Fill() {
    if (Pos < End) return true;
    if (Fd < 0) return false;
    for (;;) {
        const ssize_t r = ::read(Fd, Buf.get(), Block_Size);
        // A signal interrupted the read before any byte arrived; taking that for the end would cut
        // the file short.
        if (r < 0 && errno == EINTR) continue;
        Pos = 0;
        End = r > 0 ? static_cast<int32_t>(r) : 0;
        return End > 0;
    }
}

bool Text_Reader::Read_Line(std::string& line) {
    line.clear();
    if (!Fill()) return false;
    for (;;) {
        const char* start = Buf.get() + Pos;
        const int32_t n = End - Pos;
        // The first line end of the block, LF or CR.
        const void* lf = std::memchr(start, '\n', static_cast<size_t>(n));
        const int32_t before_lf =
            lf ? static_cast<int32_t>(static_cast<const char*>(lf) - start) : n;
        // Searching for CR just before the LF finds the nearer of the two. In "ab\rcd\n" before_lf
        // is 5 and i is 2, so the line is "ab" and Pos moves on by 3 to the "c".
        const void* cr = std::memchr(start, '\r', static_cast<size_t>(before_lf));
        const int32_t i =
            cr ? static_cast<int32_t>(static_cast<const char*>(cr) - start) : before_lf;
        line.append(start, static_cast<size_t>(i));
        if (i < n) {
            const char end = start[i];
            Pos += i + 1;
            // A CR takes the LF right after it, also when the LF begins the next block.
            if (end == '\r' && Fill() && Buf[static_cast<size_t>(Pos)] == '\n') ++Pos;
            return true;
        }
        // No line end in this block: the piece stays in line and the search goes on in the next
        // block, so a line may be longer than the buffer.
        Pos = End;
        if (!Fill()) return true; // the last line has no line end
    }
}

bool Text_Reader::At_Eof() {
    return !Fill();
}

// ---- Text_Writer ----

namespace {
std::string Failing_Writes; // the final name whose writes fail, for tests
} // namespace

void Fail_Writes_To(const std::string& final_name) {
    Failing_Writes = final_name;
}

bool Put_In_Place(const Finished_File& f, std::string& why) {
    if (f.Temp.empty() || ::rename(f.Temp.c_str(), f.Final.c_str()) == 0) return true;
    why = Errno_Text(errno, true);
    return false;
}

void Drop_Finished(const Finished_File& f) {
    if (!f.Temp.empty()) ::unlink(f.Temp.c_str());
}

bool Text_Writer::Fail(int err) {
    if (!Failed) Failure_Text = Errno_Text(err, true);
    Failed = true;
    return false;
}

Text_Writer::~Text_Writer() {
    // A temporary still open here may hold unfinished text, and Close would rename it over the
    // older file.
    if (!Temp.empty())
        Discard();
    else
        Close();
}

bool Text_Writer::Create(const std::string& name) {
    Close();
    F = std::fopen(Resolve_For_Create(name).c_str(), "wb");
    Failed = false;
    return F != nullptr;
}

bool Text_Writer::Create_Private(const std::string& name) {
    Close();
    Failed = false;
    const int fd = Open_Own_File(Resolve_For_Create(name), O_WRONLY);
    if (fd < 0) return false;
    F = ::fdopen(fd, "wb");
    if (!F) ::close(fd);
    return F != nullptr;
}

bool Text_Writer::Create_Replacing(const std::string& name) {
    Close();
    Failed = false;
    Failure_Text.clear();
    const std::string final_name = Resolve_For_Create(name);
    struct stat sb;
    const bool exists = ::stat(final_name.c_str(), &sb) == 0;
    if (exists && S_ISDIR(sb.st_mode)) return Fail(EISDIR);
    // A device or a pipe is written as it is; only a plain file can be replaced.
    if (exists && !S_ISREG(sb.st_mode)) return Create(final_name) || Fail(errno);
    if (exists && ::access(final_name.c_str(), W_OK) != 0) return Fail(errno);
    const mode_t mode = exists ? (sb.st_mode & 07777) : 0666;
    const std::string stem = final_name + "." + std::to_string(::getpid());
    for (int n = 0; n < 100; ++n) {
        std::string temp = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return Fail(errno);
        }
        if (exists) (void)::fchmod(fd, mode); // the replaced file's permissions, past umask
        F = ::fdopen(fd, "wb");
        if (!F) {
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(err);
        }
        Temp = temp;
        Final = final_name;
        return true;
    }
    return Fail(EEXIST);
}

bool Text_Writer::Write(const std::string& s) {
    if (!F) return false;
    if (!Failing_Writes.empty() && Final == Failing_Writes) return Fail(ENOSPC);
    if (std::fwrite(s.data(), 1, s.size(), F) != s.size()) Fail(errno);
    return !Failed;
}

bool Text_Writer::Write_Line(const std::string& s) {
    return Write(s) && Write("\n");
}

bool Text_Writer::Close() {
    Finished_File done;
    if (!Finish(done)) return false;
    std::string why;
    if (Put_In_Place(done, why)) return true;
    Drop_Finished(done);
    Failure_Text = why;
    return false;
}

bool Text_Writer::Finish(Finished_File& done) {
    done = Finished_File{};
    if (!F) return false;
    if (std::fclose(F) != 0) Fail(errno);
    F = nullptr;
    const bool ok = !Failed;
    if (ok) {
        done.Temp = Temp;
        done.Final = Final;
    } else if (!Temp.empty()) {
        ::unlink(Temp.c_str());
    }
    Temp.clear();
    Final.clear();
    return ok;
}

void Text_Writer::Discard() {
    if (F) std::fclose(F);
    F = nullptr;
    if (!Temp.empty()) ::unlink(Temp.c_str());
    Temp.clear();
    Final.clear();
}

// ---- File_Claim ----

File_Claim::~File_Claim() {
    Release(false);
}

File_Claim::File_Claim(File_Claim&& o) noexcept : Fd(o.Fd), Held_Name(std::move(o.Held_Name)) {
    o.Fd = -1;
    o.Held_Name.clear();
}

File_Claim& File_Claim::operator=(File_Claim&& o) noexcept {
    if (this != &o) {
        Release(false);
        Fd = o.Fd;
        Held_Name = std::move(o.Held_Name);
        o.Fd = -1;
        o.Held_Name.clear();
    }
    return *this;
}

Claim_Status File_Claim::Claim(const std::string& name) {
    Release(false);
    Held_Name = name;
    // A few rounds cover a file that its holder deletes while this run looks at it.
    for (int round = 0; round < 8; ++round) {
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST) return Claim_Status::Failed;
            const Takeover t = Open_Left_Over(name, fd);
            if (t == Takeover::Gone) continue; // deleted in between: try afresh
            if (t == Takeover::Refused) return Claim_Status::Held;
        }
        // The lock is what tells a live run's file from a file a dead run left: the
        // system gives it up when its holder ends, however it ends.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return Claim_Status::Held;
        }
        // The holder before may have deleted the name just before giving the lock up;
        // the claim stands only when the name still names the file that is locked.
        struct stat mine, now;
        if (::fstat(fd, &mine) == 0 && ::lstat(name.c_str(), &now) == 0 && Same_File(mine, now)) {
            Fd = fd;
            return Claim_Status::Claimed;
        }
        ::close(fd);
    }
    return Claim_Status::Held;
}

Claim_Status File_Claim::Claim_For_Run(const std::string& name) {
    Claim_Status st = Claim(name);
    const std::string variant = name + "." + std::to_string(::getpid());
    // For "x" and process 123 the names are "x", "x.123", "x.123-1" and so on up to "x.123-99".
    // Failed ends the loop as well as Claimed.
    for (int n = 0; st == Claim_Status::Held && n < 100; ++n)
        st = Claim(n == 0 ? variant : variant + "-" + std::to_string(n));
    return st;
}

void File_Claim::Release(bool remove) {
    if (Fd >= 0) {
        struct stat mine, now;
        // Deleted while the lock is still held, so no other run can have taken the
        // name over in between.
        if (remove && ::fstat(Fd, &mine) == 0 && ::stat(Held_Name.c_str(), &now) == 0 &&
            Same_File(mine, now))
            ::unlink(Held_Name.c_str());
        ::close(Fd);
    }
    // Closing the descriptor gave up the lock; Held_Name is left, so Name() still answers after a
    // release.
    Fd = -1;
}

// ---- Block_File ----

Block_File::~Block_File() {
    Close();
}

bool Block_File::Create(const std::string& name) {
    Close();
    Fd = Open_Own_File(Resolve_For_Create(name), O_RDWR);
    return Fd >= 0;
}

int32_t Block_File::Write_At(int64_t offset, const void* data, int32_t n) {
    if (Fd < 0) return 0;
    // pwrite takes its own offset, so reads and writes share no file position and may come in any
    // order. A short transfer is returned as it is and an error as 0, so the caller has to compare
    // the result with n.
    ssize_t w = ::pwrite(Fd, data, static_cast<size_t>(n), offset);
    return w < 0 ? 0 : static_cast<int32_t>(w);
}

int32_t Block_File::Read_At(int64_t offset, void* data, int32_t n) {
    if (Fd < 0) return 0;
    // Reading at or past the end of the file gives 0, the same result as an error or a closed
    // file.
    ssize_t r = ::pread(Fd, data, static_cast<size_t>(n), offset);
    return r < 0 ? 0 : static_cast<int32_t>(r);
}

void Block_File::Close() {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
}

} // namespace platform

/*
 * Writes files whole: the data goes to a temporary file named after the target and the process id,
 * is synced, and is then renamed over the target. readAll takes a regular file only when its size
 * is known and within a limit. writeAllTogether extends this to a set of files. It writes a
 * journal of pending renames before the first rename and removes it after the last. recover()
 * replays leftover journals, then deletes temporaries whose process no longer runs. setAside moves
 * a refused file to the first free numbered name, and two function pointers let tests stop a
 * writer between steps.
 */
#include "platform/fileio.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace fileio {
namespace fs = std::filesystem;

namespace {
// For "scores.dat" in process 1234 this gives "scores.dat.tmp1234". recover() parses the digits
// after ".tmp" back into a process id, so the suffix must keep this form.
fs::path tempFor(const fs::path& p) {
    auto t = p;
    t += ".tmp" + std::to_string(getpid());
    return t;
}

// The system's reason for the last failed call, kept only where none is known yet.
void note(std::error_code& why, int err) {
    if (!why) why = std::error_code(err, std::generic_category());
}

bool writeTemp(const fs::path& tmp, const void* data, size_t size, std::error_code& why) {
    std::error_code ec;
    if (tmp.has_parent_path()) fs::create_directories(tmp.parent_path(), ec);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        const int err = errno;
        // a folder that could not be made says more than the open that failed after it
        if (ec && !why) why = ec;
        note(why, err);
        return false;
    }
    bool ok = true;
    // every step runs, so the file is closed; the first that fails gives the reason
    const auto step = [&](bool done) {
        if (!done && ok) note(why, errno);
        ok = ok && done;
    };
    step(size == 0 || std::fwrite(data, 1, size, f) == size);
    step(std::fflush(f) == 0);
    // fsync before the rename puts the data on disk before the new name points at it, so a crash
    // cannot leave the target renamed to an empty or partial file.
    step(fsync(fileno(f)) == 0);
    step(std::fclose(f) == 0);
    // On success the temporary stays for the caller to rename.
    if (!ok) fs::remove(tmp, ec);
    return ok;
}
}  // namespace

bool (*beforeRename)(size_t) = nullptr;
bool (*beforeSetAside)(const fs::path&) = nullptr;

fs::path setAside(const fs::path& p) {
    std::error_code ec;
    fs::path to;
    for (int n = 1;; ++n) {
        to = p;
        to += ".damaged-" + std::to_string(n);
        // symlink_status, not status, so a dangling link under a candidate name also counts as
        // taken.
        if (!fs::exists(fs::symlink_status(to, ec))) break;
    }
    if (beforeSetAside && !beforeSetAside(p)) return {};
    fs::rename(p, to, ec);
    return ec ? fs::path() : to;
}

int64_t fileSize(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return -1;
    const auto size = fs::file_size(p, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

bool readAll(const fs::path& p, std::string& out, uint64_t maxSize) {
    const int64_t size = fileSize(p);
    // A missing file or an error gives -1 and fails here before any allocation. With maxSize 0,
    // only an empty file passes.
    if (size < 0 || static_cast<uint64_t>(size) > maxSize) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::string s(static_cast<size_t>(size), '\0');
    // A file that shrank after its size was taken makes the read fall short and is refused too.
    if (!s.empty() && !in.read(s.data(), static_cast<std::streamsize>(s.size()))) return false;
    // A file that grew while it was read is refused rather than taken half.
    if (in.peek() != std::char_traits<char>::eof()) return false;
    out = std::move(s);
    return true;
}

bool writeAll(const fs::path& p, const void* data, size_t size, std::error_code* why) {
    std::error_code reason;
    auto tmp = tempFor(p);
    bool ok = writeTemp(tmp, data, size, reason);
    if (ok) {
        std::error_code ec;
        fs::rename(tmp, p, ec);
        // The target is untouched by a failed rename. The temporary is removed here rather than
        // left for recover().
        if (ec) {
            reason = ec;
            fs::remove(tmp, ec);
            ok = false;
        }
    }
    // On success reason is still empty, so the caller's code is cleared.
    if (why) *why = reason;
    return ok;
}

bool writeIfChanged(const fs::path& p, const std::string& s) {
    std::string alt;
    // Sizes are compared first, so a file of another length is never read. The limit of s.size()
    // refuses one that grew meanwhile.
    if (fileSize(p) == static_cast<int64_t>(s.size()) && readAll(p, alt, s.size()) && alt == s) return true;
    return writeAll(p, s);
}

bool append(const fs::path& p, const std::string& s) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    FILE* f = std::fopen(p.c_str(), "ab");
    if (!f) return false;
    bool ok = s.empty() || std::fwrite(s.data(), 1, s.size(), f) == s.size();
    // fclose runs even after a failed write, and its own failure also counts.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool appendMessage(const fs::path& p, const std::string& message) {
    // zeilen starts with a CR LF of its own, so a message never continues the previous line of the
    // log.
    std::string zeilen = "\r\n";
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (c != '\r' && c != '\n') {
            zeilen += c;
            continue;
        }
        zeilen += "\r\n";
        const char partner = c == '\r' ? '\n' : '\r';
        // CR LF and LF CR each count as one break: "a\r\nb" and "a\n\rb" both give "\r\na\r\nb",
        // while "a\n\nb" gives two breaks.
        if (i + 1 < message.size() && message[i + 1] == partner) ++i;
    }
    return append(p, zeilen);
}

fs::path journalFor(const fs::path& first) {
    auto j = first;
    j += ".journal";
    return j;
}

namespace {
// A journal line names a file by its name alone when it lies beside the journal.
std::string journalName(const fs::path& p, const fs::path& dir) {
    // A path stored absolute stays absolute in rollForward's dir / part, since appending an
    // absolute path replaces the left side.
    return p.parent_path() == dir ? p.filename().string() : fs::absolute(p).string();
}

// "<temporary>\t<target>\n" per file, in rename order. The journal goes only once every rename
// in it is done, so a rename that fails now is tried again by the next recovery.
bool rollForward(const fs::path& journal) {
    std::string lines;
    std::error_code ec;
    // A journal over 64 KiB, or one that cannot be read, is kept and reported as not done.
    if (!readAll(journal, lines, 1 << 16)) return false;
    bool done = true;
    const fs::path dir = journal.parent_path();
    size_t at = 0;
    while (at < lines.size()) {
        size_t end = lines.find('\n', at);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(at, end - at);
        at = end + 1;
        const size_t tab = line.find('\t');
        // A line without a tab, such as an empty last one, is skipped.
        if (tab == std::string::npos) continue;
        const fs::path tmp = dir / line.substr(0, tab), target = dir / line.substr(tab + 1);
        // A temporary already renamed is gone; one still there holds the new content.
        if (!fs::is_regular_file(tmp, ec)) continue;
        // rename replaces an existing target, so the old file goes in the same step.
        fs::rename(tmp, target, ec);
        if (ec) done = false;
    }
    if (done) fs::remove(journal, ec);
    return done;
}

// True only for 1 to 9 digits naming another process that kill(pid, 0) reports as nonexistent
// (ESRCH). A process that exists but may not be signalled (EPERM) counts as running, and this
// process's own temporaries are never taken.
bool writerGone(const std::string& digits) {
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long pid = std::stol(digits);
    if (pid == getpid()) return false;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

bool writeAllTogether(const std::vector<Part>& parts, std::error_code* why) {
    if (why) why->clear();
    if (parts.empty()) return true;
    std::vector<fs::path> tmps;
    std::error_code ec, reason;
    auto dropTemps = [&] {
        for (auto& t : tmps) fs::remove(t, ec);
        if (why) *why = reason;
    };
    for (const auto& part : parts) {
        auto tmp = tempFor(part.path);
        if (!writeTemp(tmp, part.data.data(), part.data.size(), reason)) {
            // writeTemp has already removed the temporary that failed. dropTemps removes the
            // earlier ones and passes on the reason.
            dropTemps();
            return false;
        }
        tmps.push_back(tmp);
    }
    const fs::path dir = parts[0].path.parent_path();
    std::string lines;
    for (size_t i = 0; i < parts.size(); ++i)
        lines += journalName(tmps[i], dir) + "\t" + journalName(parts[i].path, dir) + "\n";
    const fs::path journal = journalFor(parts[0].path);
    // The journal itself goes through writeAll, so it is either complete or absent.
    if (!writeAll(journal, lines, &reason)) {
        dropTemps();
        return false;
    }
    // From here on the new set is committed: a rename that fails is retried by recover().
    bool ok = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        // A test stop returns with temporaries and journal in place, as a killed process would
        // leave them.
        if (beforeRename && !beforeRename(i)) return false;
        fs::rename(tmps[i], parts[i].path, ec);
        if (ec) {
            if (!reason) reason = ec;
            ok = false;
        }
    }
    if (!ok) {
        if (why) *why = reason;
        // rollForward retries every rename still pending and decides the result. why keeps the
        // first failure's reason.
        return rollForward(journal);
    }
    fs::remove(journal, ec);
    return true;
}

void recover(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> journals, temps;
    // A failed step of the iteration ends the scan with what was found so far.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path p = it->path();
        const std::string name = p.filename().string();
        if (p.extension() == ".journal") {
            journals.push_back(p);
            continue;
        }
        const size_t at = name.rfind(".tmp");
        // at > 0 keeps out a name that is only ".tmp...". The digits after ".tmp" must name a
        // process that is gone.
        if (at != std::string::npos && at > 0 && writerGone(name.substr(at + 4))) temps.push_back(p);
    }
    // Journals go first: the temporaries of a dead writer that a journal names become targets
    // here, before the remaining stale temporaries are deleted.
    for (const auto& j : journals) rollForward(j);
    for (const auto& t : temps)
        if (fs::is_regular_file(t, ec)) fs::remove(t, ec);
}

fs::path local(const std::string& programPath) {
    std::string s = programPath;
    // Only the separators change: "data\x.ini" becomes "data/x.ini".
    for (auto& c : s)
        if (c == '\\') c = '/';
    return fs::path(s);
}

}  // namespace fileio

/*
 * Turns a text script of input events into a sorted list and feeds it to the input queue frame by
 * frame. readInputScriptFile checks and loads the file under a size limit, and parseInputScript
 * takes it line by line through a LineReader, whose failure flag sticks for the rest of the line.
 * eventsAt relies on the sorted order to find one frame's events, which injectScripted passes on.
 * Mistakes come back as text in an error argument, without a partial list.
 */
#include "platform/app/input_script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "platform/storage/storage.hpp"

namespace platform {
namespace {

// Matches exactly and by case: "Began" gives nullopt, and the line is then refused.
std::optional<TouchPhase> phaseFrom(const std::string& s) {
    if (s == "began") return TouchPhase::Began;
    if (s == "moved") return TouchPhase::Moved;
    if (s == "ended") return TouchPhase::Ended;
    if (s == "cancelled") return TouchPhase::Cancelled;
    return std::nullopt;
}

// A whole word read as a number of type T (ending exactly where the word does); `outOfRange` is set
// when it is one that T cannot hold.
template <class T>
bool wholeWord(const std::string& word, T& out, bool* outOfRange = nullptr) {
    // std::from_chars accepts no leading plus, so the comparison adds 1 to the pointer to step
    // over it. A lone "+" is not skipped and fails as no number.
    const char* begin = word.data() + (word.size() > 1 && word[0] == '+');  // "+5" is 5
    auto [end, ec] = std::from_chars(begin, word.data() + word.size(), out);
    if (outOfRange) *outOfRange = ec == std::errc::result_out_of_range;
    // Stopping early is a failure: "12x" yields 12 but leaves end at the x.
    return ec == std::errc() && end == word.data() + word.size();
}

// One line's words, read one by one; the first problem met is kept for the error.
class LineReader {
  public:
    explicit LineReader(const std::string& line) : words_(line) {}

    bool word(std::string& out) { return ok(static_cast<bool>(words_ >> out)); }
    // A word that may be there or not: only its absence gives false, and that is no problem.
    bool maybeWord(std::string& out) { return !failed_ && static_cast<bool>(words_ >> out); }
    bool integer(int& out) {
        std::string w;
        return word(w) && ok(wholeWord(w, out));
    }
    bool coordinate(double& out) {
        std::string w;
        if (!word(w) || !ok(wholeWord(w, out))) return false;
        // std::from_chars also reads "inf" and "nan", hence the test for a finite value. The limit
        // itself is allowed: 100000 passes and 100001 does not.
        if (std::isfinite(out) && std::fabs(out) <= kMaxScriptCoordinate) return true;
        problem_ = "coordinate " + w + " is out of range";
        return ok(false);
    }
    bool atEnd() {
        std::string extra;
        // Tries to read one more word; finding one marks the line as failed.
        return ok(!(words_ >> extra));
    }
    // One false sets failed_ for good, and later calls then give false even for a good read. That
    // lets parseInputScript chain its reads and ask once at the end.
    bool ok(bool good) {
        if (!good) failed_ = true;
        return good && !failed_;
    }
    bool failed() const { return failed_; }
    const std::string& problem() const { return problem_; }

  private:
    std::istringstream words_;
    bool failed_ = false;
    std::string problem_;
};

}  // namespace

std::string inputScriptFileProblem(const std::string& path) {
    const std::string named = "--input " + path;
    struct stat st {};
    // stat follows symbolic links, so a link is judged by what it points to.
    if (::stat(path.c_str(), &st) != 0) {
        return named + " cannot be read (" + std::strerror(errno) + ")";
    }
    if (S_ISDIR(st.st_mode)) return named + " is a folder, not an input file";
    if (!S_ISREG(st.st_mode)) {
        return named + " is not a regular file (a device, a pipe or a socket is never read)";
    }
    // A file of exactly the limit, 4194304 bytes, is still accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxScriptBytes) {
        return named + " is larger than an input file may be (" + std::to_string(st.st_size) +
               " bytes; at most " + std::to_string(kMaxScriptBytes) + ")";
    }
    // stat succeeds on files the user may not read, so opening is the real test of permission;
    // nothing is read here. O_NONBLOCK keeps the call from waiting should a pipe have taken the
    // file's place since stat.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return named + " cannot be read (" + std::strerror(errno) + ")";
    ::close(fd);
    return {};
}

std::optional<std::string> readInputScriptFile(const std::string& path, std::string& error) {
    error = inputScriptFileProblem(path);
    if (!error.empty()) return std::nullopt;
    // Read with the same checks again: the file may have changed since it was looked at.
    FileRead file = readWholeFile(path, kMaxScriptBytes);
    if (file.status == FileRead::Status::read) return std::move(file.content);
    error = "--input " + path + " cannot be read (" +
            (file.reason.empty() ? std::string("it is gone") : file.reason) + ")";
    return std::nullopt;
}

std::optional<std::vector<ScriptedEvent>> parseInputScript(const std::string& text,
                                                           std::string& error, int lastFrame) {
    std::vector<ScriptedEvent> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Captures lineNo by reference, so the message carries the line being read when it is called.
    // Its nullopt lets the caller return the failure in one statement.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before any word is read, so a line holding only a comment counts as blank. Such
        // lines still raise lineNo, which keeps error messages in step with the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        LineReader words(line);
        std::string frameWord, kind;
        if (!words.word(frameWord)) continue;  // blank line
        long long frame = 0;
        bool tooBig = false;
        // Reading into a long long lets 3000000000, too large for an int, reach the range message
        // below. A number too large even for that sets tooBig and gets the same message.
        if (!wholeWord(frameWord, frame, &tooBig) && !tooBig) {
            return fail("expected a frame number");
        }
        if (tooBig || frame < 1 || frame > kMaxScriptFrame) {
            return fail("frame " + frameWord + " is out of range (1 to " +
                        std::to_string(kMaxScriptFrame) + ")");
        }
        if (frame > lastFrame) {
            return fail("frame " + frameWord + " comes after the last frame run (--frames " +
                        std::to_string(lastFrame) + ")");
        }
        ScriptedEvent e;
        // The cast loses nothing, as frame is at most 1000000000 here.
        e.frame = static_cast<int>(frame);
        const std::size_t before = out.size();
        if (words.word(kind) && kind == "touch") {
            std::string phase;
            e.type = ScriptedEvent::Type::Touch;
            if (words.integer(e.id) && words.word(phase) && words.coordinate(e.x) &&
                words.coordinate(e.y)) {
                auto p = phaseFrom(phase);
                if (words.ok(p.has_value())) e.phase = *p;
            }
            out.push_back(e);
        } else if (!words.failed() && kind == "tap") {
            e.type = ScriptedEvent::Type::Tap;
            if (words.coordinate(e.x)) words.coordinate(e.y);
            out.push_back(e);
        } else if (!words.failed() && kind == "key") {
            e.type = ScriptedEvent::Type::Key;
            std::string phase;
            // maybeWord gives false both when the phase is absent and after a failure, so the next
            // branch asks failed() to tell a press from a mistake. "5 key a" gives Down at 5 and
            // Up at 6, while "5 key a up" gives only the Up.
            if (words.word(e.key) && words.maybeWord(phase)) {
                if (words.ok(phase == "down" || phase == "up")) {
                    e.keyPhase = phase == "up" ? KeyPhase::Up : KeyPhase::Down;
                }
                out.push_back(e);
            } else if (!words.failed()) {
                // A press: down now, up on the next frame (kMaxScriptFrame leaves room for it).
                out.push_back(e);
                ScriptedEvent up = e;
                up.frame = e.frame + 1;
                up.keyPhase = KeyPhase::Up;
                out.push_back(up);
            }
        } else {
            words.ok(false);
        }
        // Words left over are a mistake too: "5 tap 1 2 3" is refused for its last number.
        if (words.failed() || !words.atEnd()) {
            out.resize(before);
            // A coordinate out of range has its own wording; other mistakes quote the line, less
            // its comment.
            if (!words.problem().empty()) return fail(words.problem());
            return fail("cannot read \"" + line + "\"");
        }
    }
    // Sorting is needed even for a script written in order: a press at frame 5 puts its release at
    // 6 ahead of a following line for frame 5. The stable sort keeps file order within a frame.
    std::stable_sort(out.begin(), out.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.frame < b.frame;
    });
    return out;
}

std::span<const ScriptedEvent> eventsAt(std::span<const ScriptedEvent> events, int frame) {
    // With events at frames 1, 3, 3, 7, asking for 3 gives first at index 1 and last at index 3,
    // so two events; asking for 4 puts both at index 3, an empty span.
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptedEvent& e, int f) { return e.frame < f; });
    auto last = std::upper_bound(first, events.end(), frame,
                                 [](int f, const ScriptedEvent& e) { return f < e.frame; });
    // The span points into the caller's events and is good only while they stay in place.
    return {first, last};
}

void injectScripted(Input& in, std::span<const ScriptedEvent> events, int frame) {
    // A frame without events gets an empty span, and nothing is injected.
    for (const ScriptedEvent& e : eventsAt(events, frame)) {
        switch (e.type) {
            case ScriptedEvent::Type::Touch:
                in.injectTouch(e.id, e.phase, e.x, e.y);
                break;
            case ScriptedEvent::Type::Tap:
                in.injectTap(e.x, e.y);
                break;
            case ScriptedEvent::Type::Key:
                in.injectKey(e.key, e.keyPhase);
                break;
        }
    }
}

}  // namespace platform

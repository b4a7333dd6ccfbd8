#include "platform/app/input_script.hpp"

#include <algorithm>
#include <sstream>

namespace platform {
namespace {
std::optional<TouchPhase> phaseFrom(const std::string& s) {
    if (s == "began") return TouchPhase::Began;
    if (s == "moved") return TouchPhase::Moved;
    if (s == "ended") return TouchPhase::Ended;
    if (s == "cancelled") return TouchPhase::Cancelled;
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<ScriptedEvent>> parseInputScript(const std::string& text,
                                                           std::string& error) {
    std::vector<ScriptedEvent> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind;
        ScriptedEvent e;
        if (!(words >> e.frame)) {
            std::string rest;
            if (std::istringstream(line) >> rest) {
                error = "line " + std::to_string(lineNo) + ": expected a frame number";
                return std::nullopt;
            }
            continue;  // blank line
        }
        bool ok = e.frame >= 1 && static_cast<bool>(words >> kind);
        if (ok && kind == "touch") {
            std::string phase;
            ok = static_cast<bool>(words >> e.id >> phase >> e.x >> e.y);
            auto p = ok ? phaseFrom(phase) : std::nullopt;
            ok = p.has_value();
            if (ok) e.phase = *p;
            e.type = ScriptedEvent::Type::Touch;
            if (ok) out.push_back(e);
        } else if (ok && kind == "tap") {
            e.type = ScriptedEvent::Type::Tap;
            ok = static_cast<bool>(words >> e.x >> e.y);
            if (ok) out.push_back(e);
        } else if (ok && kind == "key") {
            e.type = ScriptedEvent::Type::Key;
            std::string phase;
            ok = static_cast<bool>(words >> e.key);
            if (ok && (words >> phase)) {
                ok = phase == "down" || phase == "up";
                e.keyPhase = phase == "up" ? KeyPhase::Up : KeyPhase::Down;
                if (ok) out.push_back(e);
            } else if (ok) {
                out.push_back(e);
                ScriptedEvent up = e;
                up.frame = e.frame + 1;
                up.keyPhase = KeyPhase::Up;
                out.push_back(up);
            }
        } else {
            ok = false;
        }
        std::string extra;
        if (ok && (words >> extra)) ok = false;
        if (!ok) {
            error = "line " + std::to_string(lineNo) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.frame < b.frame;
    });
    return out;
}

void injectScripted(Input& in, const std::vector<ScriptedEvent>& events, int frame) {
    for (auto& e : events) {
        if (e.frame != frame) continue;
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

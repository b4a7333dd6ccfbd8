/*
 * Writes the state of a run as lines of text and folds them into one 64-bit number. describeState
 * puts the clock, the random generator and the scene first, then walks the display tree from its
 * root, with small helpers appending " label=value" to the line being built. stateHash takes in
 * the bytes of those lines, so a change to a label, a name, the rounding or the order of fields
 * changes the hash as well. A null physics world is allowed and leaves out the body fields.
 */
#include "platform/app/state_hash.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/engine.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {
namespace {

// These words go into the hashed text, so renaming one changes the hash of each state that holds
// such an object.
const char* kindName(ObjectKind k) {
    switch (k) {
        case ObjectKind::Group:
            return "group";
        case ObjectKind::Image:
            return "image";
        case ObjectKind::Sprite:
            return "sprite";
        case ObjectKind::Text:
            return "text";
        case ObjectKind::Rect:
            return "rect";
        case ObjectKind::RoundedRect:
            return "roundedRect";
        case ObjectKind::Circle:
            return "circle";
        case ObjectKind::Line:
            return "line";
    }
    return "?";
}

const char* bodyTypeName(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return "static";
        case BodyType::Dynamic:
            return "dynamic";
        case BodyType::Kinematic:
            return "kinematic";
    }
    return "?";
}

// A number rounded to millionths, written as a whole number of millionths with a decimal point:
// the text of a value never depends on how the platform prints doubles.
void number(std::string& out, const char* label, double v) {
    out += ' ';
    out += label;
    out += '=';
    if (std::isnan(v)) {
        out += "nan";
        return;
    }
    constexpr double kLimit = 9e18;  // past this the millionths no longer fit 64 bits
    double scaled = v * 1e6;
    // Written as a negated comparison around the limit, it catches infinities as well as finite
    // values from about 9e12 up, which are written as "inf" or "-inf" too. Without it llround
    // could be given a value that does not fit.
    if (!(std::abs(scaled) < kLimit)) {
        out += v < 0 ? "-inf" : "inf";
        return;
    }
    // The sign is taken after rounding, so -0.0000001 becomes 0 and is written "0.000000", the
    // same as a true zero. For -1.25, `q` is -1250000 and the text is "-1.250000".
    long long q = std::llround(scaled);
    if (q < 0) out += '-';
    unsigned long long a =
        q < 0 ? 0ULL - static_cast<unsigned long long>(q) : static_cast<unsigned long long>(q);
    char buf[48];
    // The fraction is padded to six digits, so 5 millionths give "0.000005" and not "0.5". Whole
    // digits and a literal point keep the locale out of it.
    std::snprintf(buf, sizeof buf, "%llu.%06llu", a / 1000000ULL, a % 1000000ULL);
    out += buf;
}

void whole(std::string& out, const char* label, long long v) {
    out += ' ';
    out += label;
    out += '=';
    out += std::to_string(v);
}

// Quoted, with the characters that would break a line or a quote escaped.
void quoted(std::string& out, const char* label, const std::string& s) {
    out += ' ';
    out += label;
    out += "=\"";
    for (char c : s) {
        switch (c) {
            // The backslash has to be escaped as well, or a name holding a backslash and an n
            // would read the same as one holding a real line break.
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

// Adds the object's own line before those of its children, which are visited in list order. The
// path is made of child indexes: the root is "/", its first child "/0" and that one's third child
// "/0/2". The root's path is passed as empty text so that its children do not start with two
// slashes.
void describeObject(const DisplayObject& obj, const std::string& path, const PhysicsWorld* physics,
                    std::vector<std::string>& lines) {
    std::string line = path.empty() ? "/" : path;
    line += ' ';
    line += kindName(obj.kind());
    quoted(line, "name", obj.debugName);
    number(line, "x", obj.x);
    number(line, "y", obj.y);
    number(line, "rotation", obj.rotation);
    number(line, "xScale", obj.xScale);
    number(line, "yScale", obj.yScale);
    number(line, "alpha", obj.alpha);
    whole(line, "visible", obj.isVisible ? 1 : 0);
    // A text measures itself with whatever font the renderer found, which is not simulation.
    if (obj.kind() != ObjectKind::Text && obj.kind() != ObjectKind::Group) {
        number(line, "width", obj.width);
        number(line, "height", obj.height);
    }
    if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
        quoted(line, "sequence", sprite->sequence());
        whole(line, "frame", sprite->frame());
        whole(line, "playing", sprite->isPlaying() ? 1 : 0);
    } else if (auto* text = dynamic_cast<const Text*>(&obj)) {
        quoted(line, "text", text->text());
    } else if (auto* image = dynamic_cast<const Image*>(&obj)) {
        quoted(line, "path", image->path());
    }
    if (physics && physics->hasBody(obj)) {
        line += " body=";
        line += bodyTypeName(physics->bodyType(obj));
        whole(line, "active", physics->isActive(obj) ? 1 : 0);
        Point v = physics->linearVelocity(obj);
        number(line, "vx", v.x);
        number(line, "vy", v.y);
        number(line, "spin", physics->angularVelocity(obj));
    }
    auto* group = dynamic_cast<const Group*>(&obj);
    if (group) whole(line, "children", group->numChildren());
    lines.push_back(std::move(line));
    if (!group) return;
    const auto& children = group->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        describeObject(*children[i], path + "/" + std::to_string(i), physics, lines);
    }
}

}  // namespace

std::vector<std::string> describeState(Engine& engine, const PhysicsWorld* physics) {
    std::vector<std::string> lines;
    std::string clock = "clock";
    number(clock, "now", engine.now());
    whole(clock, "frame", static_cast<long long>(engine.frameCount()));
    lines.push_back(std::move(clock));

    // The generator's position, read from a copy so the game's own sequence is untouched. A
    // scripted generator is read underneath its script, which never moves it.
    Random probe = engine.random();
    probe.script(nullptr);
    std::string random = "random";
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Two separate statements fix which draw comes first; as arguments of one call their order
    // would be left to the compiler.
    whole(random, "next", probe.range(lo, hi));
    whole(random, "then", probe.range(lo, hi));
    lines.push_back(std::move(random));

    std::string scene = "scene";
    quoted(scene, "current", engine.scenes().currentName());
    whole(scene, "changing", engine.scenes().isChanging() ? 1 : 0);
    lines.push_back(std::move(scene));

    describeObject(engine.stage().root(), "", physics, lines);
    return lines;
}

std::uint64_t stateHash(Engine& engine, const PhysicsWorld* physics) {
    // The xor comes before the multiplication, which is what makes it the 1a variant, and the
    // product wraps at 64 bits by design.
    std::uint64_t h = 14695981039346656037ULL;  // FNV-1a, 64 bits
    auto feed = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ULL;
    };
    for (const std::string& line : describeState(engine, physics)) {
        for (char c : line) feed(static_cast<unsigned char>(c));
        // Ends each line in the hash too, so "ab" then "c" differs from "a" then "bc".
        feed('\n');
    }
    return h;
}

std::uint64_t stateHash(Engine& engine) {
    // current() is asked only when a world is there; otherwise the null pointer stands for no
    // physics.
    return stateHash(engine, PhysicsWorld::hasCurrent() ? &PhysicsWorld::current() : nullptr);
}

std::string formatStateHash(std::uint64_t hash) {
    // Sixteen digits and the closing zero byte. Small values are padded, so 255 ends in "ff" after
    // fourteen zeros.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

}  // namespace platform

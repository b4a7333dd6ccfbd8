/*
 * Cuts a sheet into numbered frames and plays sequences of them. play() registers the sprite with
 * the engine; advance() then adds scaled time to elapsed_, and updateFrame() derives frame, loop
 * count and end from that total rather than stepping frame by frame. Listeners hear "began",
 * "next", "loop" and "ended". Whatever changes the sequence or frame index must call
 * noteShownFrame() afterwards, because sheetFrame() returns the stored result.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace platform {

ImageSheet::ImageSheet(std::string path, SheetOptions o) : path_(std::move(path)), opt_(o) {
    // Sizes and count are at least 1, so the divisions in columns() and the clamp in frameRect()
    // stay valid.
    opt_.frameWidth = std::max(1, opt_.frameWidth);
    opt_.frameHeight = std::max(1, opt_.frameHeight);
    opt_.numFrames = std::max(1, opt_.numFrames);
}

int ImageSheet::columns() const {
    if (columns_ > 0) return columns_;
    if (opt_.columns > 0) return columns_ = opt_.columns;
    if (opt_.sheetContentWidth > 0) {
        // Whole columns only: a width of 130 with 32-wide frames gives 4.
        return columns_ = std::max(1, opt_.sheetContentWidth / opt_.frameWidth);
    }
    if (auto size = imageFileSize(path_)) {
        return columns_ = std::max(1, static_cast<int>(size->x) / opt_.frameWidth);
    }
    return opt_.numFrames;  // without the image, one row (not cached: the file may appear)
}

FrameRect ImageSheet::frameRect(int frame) const {
    // Frames count from 1 and run row by row. With 4 columns of 32 by 32 frames, frame 6 becomes f
    // = 5, column 1, row 1, so its corner is (32, 32).
    int f = std::clamp(frame, 1, opt_.numFrames) - 1;
    int cols = columns();
    return {(f % cols) * opt_.frameWidth, (f / cols) * opt_.frameHeight, opt_.frameWidth,
            opt_.frameHeight};
}

Sprite::Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SequenceData> sequences)
    : DisplayObject(ObjectKind::Sprite),
      sheet_(std::move(sheet)),
      sequences_(std::move(sequences)) {
    // A null sheet is replaced by a one-frame one, so the other methods can use sheet_ unchecked.
    if (!sheet_) sheet_ = std::make_shared<ImageSheet>("", SheetOptions{1, 1, 1});
    width = sheet_->options().frameWidth;
    height = sheet_->options().frameHeight;
    if (!sequences_.empty()) current_ = 0;
    noteShownFrame();
    for (std::size_t i = 1; i < sequences_.size(); ++i) {
        const std::string& name = sequences_[i].name;
        for (std::size_t j = 0; j < i; ++j) {
            if (sequences_[j].name != name) continue;
            logOnce("sequence-twice:" + sheet_->path() + ":" + name,
                    "Sprite sequence \"" + name + "\" is defined more than once on \"" +
                        sheet_->path() + "\"; the first definition is used");
            break;
        }
    }
}

const SequenceData* Sprite::current() const {
    if (current_ < 0 || current_ >= static_cast<int>(sequences_.size())) return nullptr;
    return &sequences_[current_];
}

const std::string& Sprite::sequence() const {
    static const std::string none;
    auto* s = current();
    return s ? s->name : none;
}

int Sprite::frameCountOf(const SequenceData& s) const {
    return s.frames.empty() ? std::max(1, s.count) : static_cast<int>(s.frames.size());
}

int Sprite::numFrames() const {
    auto* s = current();
    return s ? frameCountOf(*s) : 1;
}

// The index is 0-based within the sequence, the result a frame number on the sheet. An explicit
// frame list wins over start and count; otherwise start 5 with index 2 gives 7.
int Sprite::sheetFrameAt(int index) const {
    auto* s = current();
    if (!s) return 1;
    if (!s->frames.empty()) return s->frames[std::clamp<int>(index, 0, s->frames.size() - 1)];
    return s->start + std::clamp(index, 0, frameCountOf(*s) - 1);
}

int Sprite::sheetFrame() const {
    return shownFrame_;
}

void Sprite::noteShownFrame() {
    shownFrame_ = sheetFrameAt(frameIndex_);
}

double Sprite::frameDuration() const {
    auto* s = current();
    if (!s || s->time <= 0) return 100.0;
    // The sequence's time covers one forward pass: 400 ms over 4 frames is 100 ms each. A bounce's
    // way back takes extra time.
    return s->time / frameCountOf(*s);
}

bool Sprite::hasSequence(const std::string& name) const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const SequenceData& s) { return s.name == name; });
}

double Sprite::sequenceTime(const std::string& name) const {
    for (auto& s : sequences_) {
        if (s.name == name) return s.time;
    }
    return 0;
}

void Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name == name) {
            current_ = static_cast<int>(i);
            // Selecting a sequence stops playback, even when it is the current one; play() must
            // follow. An unknown name leaves everything as it was.
            playing_ = false;
            elapsed_ = 0;
            frameIndex_ = 0;
            loopsDone_ = 0;
            noteShownFrame();
            return;
        }
    }
    logOnce("sequence:" + sheet_->path() + ":" + name,
            "Sprite sequence \"" + name + "\" not found on \"" + sheet_->path() + "\"");
}

void Sprite::play() {
    if (!current() || isRemoved()) return;
    // A once-sequence that has ended starts over.
    auto* s = current();
    if (!playing_ && s->loopCount > 0 && loopsDone_ >= s->loopCount) {
        elapsed_ = 0;
        frameIndex_ = 0;
        loopsDone_ = 0;
        noteShownFrame();
    }
    bool fromStart = elapsed_ == 0;
    playing_ = true;
    heldByAll_ = false;
    if (!registered_ && Engine::hasCurrent()) {
        // Without a shared owner the lock yields null; the sprite stays unregistered and the next
        // play() tries again.
        if (auto self = std::dynamic_pointer_cast<Sprite>(weak_from_this().lock())) {
            Engine::current().registerSprite(self);
            registered_ = true;
        }
    }
    if (fromStart) emit("began");
}

void Sprite::pause() {
    playing_ = false;
    heldByAll_ = false;
}

void Sprite::holdForAll() {
    if (playing_) heldByAll_ = true;
}

void Sprite::setFrame(int i) {
    frameIndex_ = std::clamp(i, 1, numFrames()) - 1;
    // Time is moved to the start of the chosen frame, or the next advance() would jump back.
    // Clearing loopsDone_ lets play() continue from here after a finished run instead of starting
    // over.
    elapsed_ = frameIndex_ * frameDuration();
    loopsDone_ = 0;
    noteShownFrame();
}

void Sprite::emit(const char* name) {
    if (listeners_.empty()) return;
    const std::string phase = name;
    listeners_.dispatch([&](const SpriteListener& fn) {
        // Checked before each listener, since an earlier one may have removed the sprite;
        // returning true ends the dispatch.
        if (isRemoved()) return true;
        if (fn) fn(phase);
        return false;
    });
}

void Sprite::advance(double dtMs) {
    if (!playing_ || heldByAll_ || isRemoved()) return;
    auto* s = current();
    if (!s) return;
    elapsed_ += dtMs * std::max(0.0, timeScale);
    updateFrame();
}

void Sprite::updateFrame() {
    auto* s = current();
    int count = frameCountOf(*s);
    // A bounce doesn't repeat its end frames: 4 frames give a run of 6, shown as 0 1 2 3 2 1.
    int run = s->bounce && count > 1 ? 2 * count - 2 : count;
    // The small addition keeps a time exactly on a frame boundary, as setFrame() leaves it, from
    // rounding down to the frame before.
    long long steps = static_cast<long long>(std::floor(elapsed_ / frameDuration() + 1e-9));
    int oldIndex = frameIndex_;
    if (s->loopCount > 0 && steps >= static_cast<long long>(s->loopCount) * run) {
        // A finished bounce rests on its first frame, a plain run on its last.
        frameIndex_ = s->bounce && count > 1 ? 0 : count - 1;
        noteShownFrame();
        loopsDone_ = s->loopCount;
        playing_ = false;
        emit("ended");
        return;
    }
    int loops = static_cast<int>(steps / run);
    int pos = static_cast<int>(steps % run);
    frameIndex_ = pos < count ? pos : run - pos;
    noteShownFrame();
    bool looped = loops > loopsDone_;
    loopsDone_ = loops;
    // State is stored before listeners run, so they see the new frame. A long step that passes
    // several frames or loops still emits each event at most once.
    if (looped) emit("loop");
    if (frameIndex_ != oldIndex) emit("next");
}

}  // namespace platform

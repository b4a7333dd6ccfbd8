#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

struct SheetOptions {
    int frameWidth = 0, frameHeight = 0, numFrames = 1;
    // Either the sheet's size or its number of columns may be given; otherwise the columns come
    // from the image's width (or, without the image, all frames lie in one row).
    int sheetContentWidth = 0, sheetContentHeight = 0;
    int columns = 0;
};

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Frames are numbered from 1, row by row.
class ImageSheet {
  public:
    ImageSheet(std::string path, SheetOptions o);
    const std::string& path() const { return path_; }
    const SheetOptions& options() const { return opt_; }
    int columns() const;
    // The frame's rectangle in the image's pixels (not clipped: the renderer clips).
    FrameRect frameRect(int frame) const;

  private:
    std::string path_;
    SheetOptions opt_;
    mutable int columns_ = 0;
};

struct SequenceData {
    std::string name;
    int start = 1, count = 1;  // used when `frames` is empty
    std::vector<int> frames;   // explicit frame list (reversed or repeated frames allowed)
    double time = 0;           // ms for one run of the sequence; 0 = 100 ms a frame
    int loopCount = 0;         // 0 = forever, n = n runs, then rest on the last frame
    bool bounce = false;       // forward then backward
};

// A sprite on an image sheet, playing named sequences. Animation advances with the simulated
// clock, scaled by `timeScale` (the hit-stop slows sprites to 0.05). When the sequences name one
// sequence twice, the first definition is the one played (and asked about); the later one is
// ignored and logged once per sheet and name.
class Sprite : public DisplayObject {
  public:
    Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SequenceData> sequences);

    // Selects a sequence and rests at its first frame, not playing. An unknown name keeps the
    // current sequence and is logged once per (sheet, name).
    void setSequence(const std::string& name);
    // An own play also lifts a hold by the engine's pauseAllSprites; an own pause outlasts it.
    void play();
    void pause();
    const std::string& sequence() const;
    bool isPlaying() const { return playing_; }
    int frame() const { return frameIndex_ + 1; }  // 1-based position in the sequence
    void setFrame(int i);
    int numFrames() const;   // frames in the current sequence
    int sheetFrame() const;  // the sheet frame being shown, 1-based
    bool hasSequence(const std::string& name) const;
    // The `time` of a named sequence (0 when the sheet has no such sequence).
    double sequenceTime(const std::string& name) const;
    const ImageSheet& sheet() const { return *sheet_; }
    double timeScale = 1;

    // "began" (play from the start), "next" (frame changed), "loop", "ended".
    using SpriteListener = std::function<void(const std::string& phase)>;
    int addSpriteListener(SpriteListener fn) { return listeners_.add(std::move(fn)); }
    void removeSpriteListener(int id) { listeners_.remove(id); }

    // Called by the engine every frame with the elapsed time.
    void advance(double dtMs);
    // Engine: the hold of pauseAllSprites, kept apart from the sprite's own pause. Holding
    // takes only a sprite that is playing; releasing restarts only what holding stopped.
    void holdForAll();
    void releaseForAll() { heldByAll_ = false; }
    bool isHeldForAll() const { return heldByAll_; }

  private:
    const SequenceData* current() const;
    double frameDuration() const;
    int frameCountOf(const SequenceData& s) const;
    int sheetFrameAt(int index) const;
    void noteShownFrame();
    // The phase is made a string only for a sprite that has listeners: most have none, and
    // every playing sprite tells of each new frame.
    void emit(const char* phase);
    void updateFrame();

    std::shared_ptr<ImageSheet> sheet_;
    int shownFrame_ = 1;  // the sheet frame of frameIndex_, kept for the drawing of each frame
    std::vector<SequenceData> sequences_;
    int current_ = -1;
    bool playing_ = false;
    bool heldByAll_ = false;
    bool registered_ = false;
    double elapsed_ = 0;
    int frameIndex_ = 0;
    int loopsDone_ = 0;
    ListenerList<SpriteListener> listeners_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform

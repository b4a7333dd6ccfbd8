#pragma once

namespace game {

// What the dialogue player needs of the scene it plays over. The world scene implements it and
// installs itself while it is up (`DialoguePlayer::setHost`); with no host (the title, the
// loading scene) a scenario only marks the game paused and resumed.
class DialogueHost {
  public:
    virtual ~DialogueHost() = default;
    // A scenario starts: the world stops and its HUD hides.
    virtual void pauseForDialogue() = 0;
    // The last line was read: the world hands over to whom the hero was talking to (a trade
    // window, an activator), or resumes.
    virtual void dialogueFinished() = 0;
    // The hero has fallen: the scene plays over darker covers.
    virtual bool heroHasFallen() const = 0;
};

}  // namespace game

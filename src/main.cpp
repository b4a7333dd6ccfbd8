/*
 * Runs the game on the platform layer, handing it the start-up callback.
 */
#include "game/game.hpp"
#include "platform/app/app.hpp"

int main(int argc, char** argv) {
    return platform::runApp(argc, argv, game::startGame);
}

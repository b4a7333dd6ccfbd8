#include "game/shell/start.hpp"

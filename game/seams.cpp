#include "game/seams.h"

namespace game {

TGameSeams GameSeams;

}  // namespace game

#include "engine/render/Planted.h"
#include <SDL.h>

#include "engine/input/Planted.h"

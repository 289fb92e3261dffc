#include "engine/app/Planted.h"

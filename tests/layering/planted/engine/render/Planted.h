#include "core/Planted.h"

#pragma once

// Everything that game code needs of the engine, in one include.

#include "platform/core/Log.h"
#include "platform/core/Math.h"

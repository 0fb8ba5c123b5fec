#pragma once

// Everything that game code usually needs of the engine, in one include.

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/host/Environment.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"
#include "platform/render/Text.h"
#include "platform/render/Trail.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

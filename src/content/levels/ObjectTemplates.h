#pragma once

#include "content/objects/ObjectShapes.h"
#include "levelformat/ObjectKind.h"

namespace pinvale::content {

Template objectTemplate(ObjectKind kind, ObjectUse use);

/// One template for each type digit.
std::vector<Template> objectTemplates(ObjectUse use);

} // namespace pinvale::content

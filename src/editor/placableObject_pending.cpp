// clang-format off
#include "editor/placableObject.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto placableObject::writeCode() -> ObjectDescription { return {}; } // PENDING
void placableObject::readCode(const ObjectDescription& record, int version) {} // PENDING
void placableObject::readMovement(const ObjectDescription& record, int version, bool creative) {} // PENDING
auto placableObject::writeMovementV2() -> std::string { return {}; } // PENDING
void placableObject::readMovementV2(std::string_view snapshot) {} // PENDING
auto placableObject::idsOf(const Refs<placableObject>& placables) -> std::vector<int> { return {}; } // PENDING
void placableObject::describeIdAndPartner(ObjectDescription& record) {} // PENDING
auto placableObject::describeMotion() const -> Motion { return {}; } // PENDING
auto placableObject::describePointPath() const -> PointPath { return {}; } // PENDING
void placableObject::takeMotion(const ObjectDescription& record) {} // PENDING
void placableObject::takePointPath(const ObjectDescription& record) {} // PENDING
void placableObject::playMotion(int version) {} // PENDING
void placableObject::playPointPath() {} // PENDING

} // namespace pinvale

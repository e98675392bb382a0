#include <pattern/entity/Attributes.h>

namespace Pattern {

AttrRow const* findRow(AttrTable rows, Miv::AttributeId id) noexcept {
  for (AttrRow const& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

void removeOwnedChildren(Miv::Entity& owner, AttrTable rows) noexcept {
  for (AttrRow const& row : rows) {
    if (!row.removeChildren) continue;
    // Each failed pass has removed at least the child whose notification threw.
    for (bool done = false; !done;) {
      try {
        row.removeChildren(owner);
        done = true;
      } catch (...) {
      }
    }
  }
}

}  // namespace Pattern

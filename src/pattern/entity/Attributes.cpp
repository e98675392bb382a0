#include <pattern/entity/Attributes.h>

namespace Pattern {

AttrRow const* findRow(AttrTable rows, Miv::AttributeId id) noexcept {
  for (AttrRow const& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

void removeOwnedChildren(Miv::Entity& owner, AttrTable rows) noexcept {
  // Nothing may leave a destructor: a reactor's handler that throws is taken as a reactor that
  // throws, so each removal is told to every reactor and each collection goes in one pass.
  Miv::Entity::HandlerErrorWatch const passOn;
  for (AttrRow const& row : rows) {
    if (!row.removeChildren) continue;
    try {
      row.removeChildren(owner);
    } catch (...) {
      // Nothing but a failure to allocate gets here: the members left go with the attribute's
      // storage, unnotified.
    }
  }
}

}  // namespace Pattern

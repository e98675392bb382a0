#include <pattern/schema/TypeObject.h>

namespace Pattern {

Miv::MivType* createTypeObject(TypeObjectSpec const& spec) {
  spec.registration();
  if (Miv::MivType* t = *spec.slot) return t;
  Miv::MivType* t = spec.make();
  if (Miv::MivType* made = *spec.slot) {
    // Made meanwhile, by the base's accessor: keep the first, which is known to the base.
    Miv::Ptr<Miv::MivType> discard(t);
    return made;
  }
  *spec.slot = t;
  t->referencesLeak();
  if (spec.isEntity) {
    if (Miv::MivType* base = t->base()) base->derivedTypeQEnq(t);
  }
  if (spec.describe) spec.describe();
  return *spec.slot;
}

}  // namespace Pattern

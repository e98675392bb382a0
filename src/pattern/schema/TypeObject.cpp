#include <pattern/schema/TypeObject.h>

namespace Pattern {

Miv::MivType* createTypeObject(TypeObjectSpec const& spec) {
  spec.registration();
  if (Miv::MivType* t = *spec.slot) return t;
  Miv::MivType* t = spec.make();
  *spec.slot = t;
  t->referencesLeak();
  if (spec.isEntity) {
    if (Miv::MivType* base = t->base()) base->derivedTypeQEnq(t);
  }
  if (spec.describe) spec.describe();
  return *spec.slot;
}

}  // namespace Pattern

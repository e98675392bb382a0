#include <miv/types/MivType.h>

namespace Miv {

namespace {
MivType* entityType = nullptr;
}

MivType* Entity::_fwkType() {
  if (!entityType) {
    entityType = new MivType(Name("Entity"), nullptr, nullptr, {});
    entityType->referencesLeak();
  }
  return entityType;
}

}  // namespace Miv

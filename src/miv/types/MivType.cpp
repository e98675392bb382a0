#include <miv/types/MivType.h>

namespace Miv {

MivType::MivType(Name name, MivType* scope, MivType* base, MivTypeFlags const& flags)
    : Entity(std::move(name)), scope_(scope), base_(base), flags_(flags) {}

void MivType::derivedTypeQEnq(Ptr<MivType> const& derived) {
  if (derived) derived_.push_back(derived.ptr());
}

Ptr<Entity> MivType::newEntity(Name const&, Dir*) const { return nullptr; }

}  // namespace Miv

#include <siblings/Inventory/Gpo.h>

#include <pattern/genericif/Values.h>

namespace Inventory {

MIV_ATTR_TABLE(Gpo, SIBLING_GPO_ATTRIBUTES)
MIV_ENTITY_COMMON(Gpo, Miv::Entity)

ActiveType ActiveTypeInstance(U32 number) {
  if (!mivNames(ActiveType{}, number)) Miv::throwRangeException("ActiveType");
  return static_cast<ActiveType>(number);
}

bool mivNames(ActiveType, U32 number) { return number <= static_cast<U32>(ActiveType::activeLow); }

ActiveType sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, ActiveType*) {
  return ActiveTypeInstance(static_cast<U32>(Pattern::GenericIf::readNumber(it, end, 0xffffffffu, "ActiveType")));
}

Gpo::Gpo(Miv::Name name) : Miv::Entity(std::move(name)) {}
Gpo::~Gpo() = default;

void Gpo::activeTypeIs(ActiveType v) {
  Pattern::set(*this, activeType_, v, MivAttr::activeType, &NotifieeConst::onActiveType);
}
void Gpo::fruGpoIs(Miv::Ptr<Fru::Gpo> const& v) {
  Pattern::set(*this, fruGpo_, v, MivAttr::fruGpo, &NotifieeConst::onFruGpo);
}

}  // namespace Inventory

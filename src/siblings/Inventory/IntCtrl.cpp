#include <siblings/Inventory/IntCtrl.h>

namespace Inventory {

MIV_ATTR_TABLE(IntCtrl, SIBLING_INT_CTRL_ATTRIBUTES)
MIV_ENTITY_COMMON(IntCtrl, Miv::Entity)

IntCtrl::IntCtrl(Miv::Name name) : Miv::Entity(std::move(name)) {}
IntCtrl::~IntCtrl() = default;

void IntCtrl::fruIntCtrlIs(Miv::Ptr<Fru::IntCtrl> const& v) {
  Pattern::set(*this, fruIntCtrl_, v, MivAttr::fruIntCtrl, &NotifieeConst::onFruIntCtrl);
}

}  // namespace Inventory

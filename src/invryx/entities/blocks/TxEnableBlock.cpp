#include <invryx/entities/blocks/TxEnableBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(TxEnableBlock, FpgaBlock)

namespace {
/// The full name of port, in the refusal of a null port.
constexpr auto portFullName = Pattern::joinText("Inventory::TxEnableBlock::", TxEnableBlock::MivName::port);
}  // namespace

TxEnableBlock::TxEnableBlock(Miv::Name name, U32 offset, U32 bit) : FpgaBlock(std::move(name), offset), bit_(bit) {}
TxEnableBlock::~TxEnableBlock() = default;

Miv::Ptr<Port> TxEnableBlock::port(PortId id) const { return port_.get(*this, id); }
void TxEnableBlock::portIs(Miv::Ptr<Port> const& port) {
  port_.setMember(*this, port, MivName::port, portFullName.data(), &TxEnableBlock::portNotify);
}
Miv::Ptr<Port> TxEnableBlock::portDel(PortId id) { return port_.del(*this, id, &TxEnableBlock::portNotify); }
Miv::Ptr<Port> TxEnableBlock::portDel(PortMap::Iterator& it) { return port_.del(*this, it, &TxEnableBlock::portNotify); }
void TxEnableBlock::portDelAll() { port_.delAll(*this, &TxEnableBlock::portNotify); }
void TxEnableBlock::portNotify(PortId id) { Pattern::notifyKey(*this, port_.id(), &NotifieeConst::onPort, id); }
Miv::Ptr<TxEnableBlock::MivPort> TxEnableBlock::newPort(Miv::Ptr<Port> const& port) { return port_.create(port); }

}  // namespace Inventory

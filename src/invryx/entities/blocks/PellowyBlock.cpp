#include <invryx/entities/blocks/PellowyBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(PellowyBlock, INVRYX_PELLOWY_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(PellowyBlock, FpgaBlock)

PellowyBlock::PellowyBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
PellowyBlock::~PellowyBlock() = default;

void PellowyBlock::hamIs(Miv::Ptr<Fru::Ham const> const& ham) {
  Pattern::set(*this, ham_, ham, MivAttr::ham, &NotifieeConst::onHam);
}

}  // namespace Inventory

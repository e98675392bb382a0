/*
 * Sets up the programming block's attributes, of which programmingDone alone has a setter; the two
 * register offsets are constants in the class and so cannot be set.
 */
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(UserFpgaProgrammingBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(UserFpgaProgrammingBlock, FpgaBlock)

UserFpgaProgrammingBlock::UserFpgaProgrammingBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
UserFpgaProgrammingBlock::~UserFpgaProgrammingBlock() = default;

void UserFpgaProgrammingBlock::programmingDoneIs(Miv::Ptr<RegisterGpo> const& v) {
  Pattern::set(*this, programmingDone_, v, MivAttr::programmingDone, &NotifieeConst::onProgrammingDone);
}

}  // namespace Inventory

#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxFpgaProgrammingBlock, INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxFpgaProgrammingBlock, FpgaBlock)

RyxFpgaProgrammingBlock::RyxFpgaProgrammingBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
RyxFpgaProgrammingBlock::~RyxFpgaProgrammingBlock() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<FpgaToBeProgrammed> RyxFpgaProgrammingBlock::fpgaToBeProgrammed(Miv::Name name) const {
  return fpgaToBeProgrammed_.get(*this, name);
}

Miv::ValidPtr<FpgaToBeProgrammed> RyxFpgaProgrammingBlock::fpgaToBeProgrammedIs(Miv::Name name, Miv::String8 image,
                                                                                U8 fpgaSel) {
  return fpgaToBeProgrammed_.getOrCreate(
      *this, name,
      [&](FpgaToBeProgrammed& m) {
        Pattern::checkReinstantiation(
            m, Pattern::param(FpgaToBeProgrammed::MivName::image, image, &FpgaToBeProgrammed::image),
            Pattern::param(FpgaToBeProgrammed::MivName::fpgaSel, fpgaSel, &FpgaToBeProgrammed::fpgaSel));
      },
      [&] { return Miv::Ptr<FpgaToBeProgrammed>(new FpgaToBeProgrammed(name, image, fpgaSel)); },
      &RyxFpgaProgrammingBlock::fpgaToBeProgrammedNotify);
}

Miv::Ptr<FpgaToBeProgrammed> RyxFpgaProgrammingBlock::newFpgaToBeProgrammed(Miv::Name name, Miv::String8 image,
                                                                             U8 fpgaSel) {
  return fpgaToBeProgrammed_.create(
      *this, name, [&] { return Miv::Ptr<FpgaToBeProgrammed>(new FpgaToBeProgrammed(name, image, fpgaSel)); });
}

Miv::Ptr<FpgaToBeProgrammed> RyxFpgaProgrammingBlock::fpgaToBeProgrammedDel(Miv::Name name) {
  return fpgaToBeProgrammed_.del(*this, name, &RyxFpgaProgrammingBlock::fpgaToBeProgrammedNotify);
}
Miv::Ptr<FpgaToBeProgrammed> RyxFpgaProgrammingBlock::fpgaToBeProgrammedDel(FpgaToBeProgrammedMap::Iterator& it) {
  return fpgaToBeProgrammed_.del(*this, it, &RyxFpgaProgrammingBlock::fpgaToBeProgrammedNotify);
}
void RyxFpgaProgrammingBlock::fpgaToBeProgrammedDelAll() {
  fpgaToBeProgrammed_.delAll(*this, &RyxFpgaProgrammingBlock::fpgaToBeProgrammedNotify);
}
void RyxFpgaProgrammingBlock::fpgaToBeProgrammedNotify(Miv::Name name) {
  Pattern::notifyKey(*this, fpgaToBeProgrammed_.id(), &NotifieeConst::onFpgaToBeProgrammed, name);
}

}  // namespace Inventory

/*
 * Models a PCI FPGA device as a set of plain settings, owned register blocks and references, and
 * reports changes to reactors. Plain settings and single references go through Pattern::set.
 * Blocks that exist once are reused or rebuilt by getOrReplace, while blocks kept by key are found
 * or built by getOrCreate. References kept by slot or psu go through setRef. The device's Is and
 * Del methods pass a notifier along, whereas its new methods pass none, so ordinary callers use
 * Is. The destructor removes the owned children by way of the attribute table.
 */
#include <invryx/entities/root/PciRyx.h>

namespace Inventory {

MIV_ATTR_TABLE(PciRyx, INVRYX_PCI_RYX_ATTRIBUTES)
MIV_ENTITY_COMMON(PciRyx, PciComponent)

PciRyx::PciRyx(Miv::Name name) : PciComponent(std::move(name)) {}
// The removal runs in the destructor body, while the holders and maps are still alive; once the
// body ends, the members themselves are destroyed. The walk is driven by mivAttrTable, so an owned
// attribute has to stay in the attribute list for its child to be removed here.
PciRyx::~PciRyx() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

// The raw pointer converts to Miv::Ptr on return, so the new device is held by a Ptr before the
// caller sees it.
Miv::Ptr<PciRyx> pciRyxFactory(Miv::Name name) { return new PciRyx(std::move(name)); }

// Takes an object that already exists, in contrast to the block setters below, which take a name
// and parameters and build the child themselves. The caller has to have the PciFpga first.
void PciRyx::pciFpgaIs(Miv::Ptr<PciFpga> const& v) {
  Pattern::set(*this, pciFpga_, v, MivAttr::pciFpga, &NotifieeConst::onPciFpga);
}

// Field, attribute id and callback must name the same attribute. Many attributes here are U32, so
// the compiler would accept romOffset_ next to another attribute's id or callback, and reactors
// would then be told of the wrong change.
void PciRyx::romOffsetIs(U32 v) { Pattern::set(*this, romOffset_, v, MivAttr::romOffset, &NotifieeConst::onRomOffset); }

// Stores the number handed in; the method itself touches no device register. Work that depends on
// a new value belongs in a reactor to onRevisionRegister.
void PciRyx::revisionRegisterIs(U32 v) {
  Pattern::set(*this, revisionRegister_, v, MivAttr::revisionRegister, &NotifieeConst::onRevisionRegister);
}

void PciRyx::stateRegisterIs(U32 v) {
  Pattern::set(*this, stateRegister_, v, MivAttr::stateRegister, &NotifieeConst::onStateRegister);
}

void PciRyx::moduleTypeRegisterIs(U32 v) {
  Pattern::set(*this, moduleTypeRegister_, v, MivAttr::moduleTypeRegister, &NotifieeConst::onModuleTypeRegister);
}

void PciRyx::dmaApertureRegisterIs(U32 v) {
  Pattern::set(*this, dmaApertureRegister_, v, MivAttr::dmaApertureRegister, &NotifieeConst::onDmaApertureRegister);
}

void PciRyx::chipIdIs(U32 v) { Pattern::set(*this, chipId_, v, MivAttr::chipId, &NotifieeConst::onChipId); }

// This flag and interruptIrq_ are separate attributes, and setting one leaves the other as it was.
// While the flag is false interruptIrq_ still holds a number, so code that uses the number has to
// look at the flag too.
void PciRyx::interruptIrqConfiguredIs(bool v) {
  Pattern::set(*this, interruptIrqConfigured_, v, MivAttr::interruptIrqConfigured,
               &NotifieeConst::onInterruptIrqConfigured);
}

// Does not raise the flag. The number and the flag have separate callbacks, so setting the number
// first lets a reactor to the flag find it in place: for IRQ 17, call interruptIrqIs(17) and then
// interruptIrqConfiguredIs(true).
void PciRyx::interruptIrqIs(U32 v) {
  Pattern::set(*this, interruptIrq_, v, MivAttr::interruptIrq, &NotifieeConst::onInterruptIrq);
}

// The CRC error interrupt has its own flag, number and panic setting. None of them is derived from
// interruptIrq_ or interruptIrqConfigured_, so a device that uses one line for both interrupts
// needs the number set in both places.
void PciRyx::crcErrorInterruptConfiguredIs(bool v) {
  Pattern::set(*this, crcErrorInterruptConfigured_, v, MivAttr::crcErrorInterruptConfigured,
               &NotifieeConst::onCrcErrorInterruptConfigured);
}

void PciRyx::crcErrorInterruptIrqIs(U32 v) {
  Pattern::set(*this, crcErrorInterruptIrq_, v, MivAttr::crcErrorInterruptIrq, &NotifieeConst::onCrcErrorInterruptIrq);
}

// Records the choice and raises nothing itself. It can be set before the interrupt is configured,
// since crcErrorInterruptConfigured_ is neither read nor changed here.
void PciRyx::crcErrorInterruptPanicIs(bool v) {
  Pattern::set(*this, crcErrorInterruptPanic_, v, MivAttr::crcErrorInterruptPanic,
               &NotifieeConst::onCrcErrorInterruptPanic);
}

// One flag covers both ptpHighOffset_ and ptpLowOffset_. Set the two offsets before the flag, or a
// reactor to this callback can read an offset that is still the old one.
void PciRyx::ptpOffsetsConfiguredIs(bool v) {
  Pattern::set(*this, ptpOffsetsConfigured_, v, MivAttr::ptpOffsetsConfigured, &NotifieeConst::onPtpOffsetsConfigured);
}

// The high and the low offset are set in separate calls with separate callbacks. Between the two
// calls the device pairs a new high offset with an old low one, so a reactor that needs both
// cannot rely on one callback alone.
void PciRyx::ptpHighOffsetIs(U32 v) {
  Pattern::set(*this, ptpHighOffset_, v, MivAttr::ptpHighOffset, &NotifieeConst::onPtpHighOffset);
}

void PciRyx::ptpLowOffsetIs(U32 v) {
  Pattern::set(*this, ptpLowOffset_, v, MivAttr::ptpLowOffset, &NotifieeConst::onPtpLowOffset);
}

// Flag, handler type and GPIO bit are three attributes whose setters do not touch one another.
// Filling in type and bit before raising the flag keeps a reactor to onNmiHandlerConfigured from
// seeing a handler that is only half described.
void PciRyx::nmiHandlerConfiguredIs(bool v) {
  Pattern::set(*this, nmiHandlerConfigured_, v, MivAttr::nmiHandlerConfigured, &NotifieeConst::onNmiHandlerConfigured);
}

void PciRyx::nmiHandlerTypeIs(NmiHandlerType v) {
  Pattern::set(*this, nmiHandlerType_, v, MivAttr::nmiHandlerType, &NotifieeConst::onNmiHandlerType);
}

void PciRyx::nmiGpioBitIs(U32 v) {
  Pattern::set(*this, nmiGpioBit_, v, MivAttr::nmiGpioBit, &NotifieeConst::onNmiGpioBit);
}

Miv::Ptr<FpgaBlock> PciRyx::writeProtectBlock() const { return writeProtectBlock_.get(*this); }
// Asks for the one write-protect block with this name and offset. Say a block at offset 64 exists:
// the same name with 64 matches and the block is kept, while 80 fails the comparison, so the
// factory runs and a new object takes the slot. A pointer saved before that second call then
// refers to the former block and no longer to the device's current one.
Miv::ValidPtr<FpgaBlock> PciRyx::writeProtectBlockIs(Miv::Name name, U32 offset) {
  // The sameParams argument is worked out before getOrReplace is entered, so it runs on the first
  // call too, when ptr() has no block to give. The name travels as an argument of its own and is
  // therefore not among the compared parameters.
  return writeProtectBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(writeProtectBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newWriteProtectBlock(name, offset); }, &NotifieeConst::onWriteProtectBlock);
}
// The raw block goes straight to the holder, which becomes its owner. A direct call skips the
// parameter comparison and passes no callback; writeProtectBlockIs uses this method as its factory
// and supplies both.
Miv::Ptr<FpgaBlock> PciRyx::newWriteProtectBlock(Miv::Name name, U32 offset) {
  return writeProtectBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
// The return value lets the caller keep the removed block alive after the device has let go of it.
// If the result is dropped and nobody else holds the block, its life ends there.
Miv::Ptr<FpgaBlock> PciRyx::writeProtectBlockDel() {
  return writeProtectBlock_.del(*this, &NotifieeConst::onWriteProtectBlock);
}

Miv::Ptr<FpgaBlock> PciRyx::redundancyBlock() const { return redundancyBlock_.get(*this); }
// The name is needed both by getOrReplace and by the factory, so the factory passes a copy. The
// move happens later, in newRedundancyBlock, on that method's own parameter.
Miv::ValidPtr<FpgaBlock> PciRyx::redundancyBlockIs(Miv::Name name, U32 offset) {
  return redundancyBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(redundancyBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newRedundancyBlock(name, offset); }, &NotifieeConst::onRedundancyBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newRedundancyBlock(Miv::Name name, U32 offset) {
  return redundancyBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::redundancyBlockDel() {
  return redundancyBlock_.del(*this, &NotifieeConst::onRedundancyBlock);
}

Miv::Ptr<FpgaBlock> PciRyx::systemResetBlock() const { return systemResetBlock_.get(*this); }
// The factory captures name and offset by reference, which holds because it is needed just for the
// length of this call. Keeping the lambda for later would leave it with references to parameters
// that are gone.
Miv::ValidPtr<FpgaBlock> PciRyx::systemResetBlockIs(Miv::Name name, U32 offset) {
  return systemResetBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(systemResetBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newSystemResetBlock(name, offset); }, &NotifieeConst::onSystemResetBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newSystemResetBlock(Miv::Name name, U32 offset) {
  return systemResetBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::systemResetBlockDel() {
  return systemResetBlock_.del(*this, &NotifieeConst::onSystemResetBlock);
}

// Separate from extResetCauseBlock_, which holds another type. Both slots can be filled at once,
// and setting or deleting one leaves the other in place.
Miv::Ptr<FpgaBlock> PciRyx::resetCauseBlock() const { return resetCauseBlock_.get(*this); }
Miv::ValidPtr<FpgaBlock> PciRyx::resetCauseBlockIs(Miv::Name name, U32 offset) {
  return resetCauseBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(resetCauseBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newResetCauseBlock(name, offset); }, &NotifieeConst::onResetCauseBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newResetCauseBlock(Miv::Name name, U32 offset) {
  return resetCauseBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::resetCauseBlockDel() {
  return resetCauseBlock_.del(*this, &NotifieeConst::onResetCauseBlock);
}

Miv::Ptr<FpgaBlock> PciRyx::scratchBlock() const { return scratchBlock_.get(*this); }
Miv::ValidPtr<FpgaBlock> PciRyx::scratchBlockIs(Miv::Name name, U32 offset) {
  return scratchBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(scratchBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newScratchBlock(name, offset); }, &NotifieeConst::onScratchBlock);
}
// Eight slots in this class hold a plain FpgaBlock, so the type does not tell which role a block
// has; the holder and its callback do. Pairing scratchBlock_ with another slot's callback would
// compile, so check both when copying one of these groups.
Miv::Ptr<FpgaBlock> PciRyx::newScratchBlock(Miv::Name name, U32 offset) {
  return scratchBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::scratchBlockDel() { return scratchBlock_.del(*this, &NotifieeConst::onScratchBlock); }

Miv::Ptr<FpgaBlock> PciRyx::testFeaturesBlock() const { return testFeaturesBlock_.get(*this); }
// The result is a ValidPtr because a block is either found or made, whereas the getter returns a
// Ptr, since the slot may be empty.
Miv::ValidPtr<FpgaBlock> PciRyx::testFeaturesBlockIs(Miv::Name name, U32 offset) {
  return testFeaturesBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(testFeaturesBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newTestFeaturesBlock(name, offset); }, &NotifieeConst::onTestFeaturesBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newTestFeaturesBlock(Miv::Name name, U32 offset) {
  return testFeaturesBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::testFeaturesBlockDel() {
  return testFeaturesBlock_.del(*this, &NotifieeConst::onTestFeaturesBlock);
}

Miv::Ptr<FpgaBlock> PciRyx::voniErrorBlock() const { return voniErrorBlock_.get(*this); }
// The comparison looks at this slot's own block and not at the other slots. Two slots given the
// same offset are both accepted here, so keeping offsets apart is up to the caller.
Miv::ValidPtr<FpgaBlock> PciRyx::voniErrorBlockIs(Miv::Name name, U32 offset) {
  return voniErrorBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(voniErrorBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newVoniErrorBlock(name, offset); }, &NotifieeConst::onVoniErrorBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newVoniErrorBlock(Miv::Name name, U32 offset) {
  return voniErrorBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::voniErrorBlockDel() { return voniErrorBlock_.del(*this, &NotifieeConst::onVoniErrorBlock); }

// Differs from microblazeBlock further down by one capital letter, and the two are separate
// attributes. This one is a plain FpgaBlock described by an offset; the other is a MicroblazeBlock
// described by three offsets of its own. Setting one does not fill the other.
Miv::Ptr<FpgaBlock> PciRyx::microBlazeBlock() const { return microBlazeBlock_.get(*this); }
Miv::ValidPtr<FpgaBlock> PciRyx::microBlazeBlockIs(Miv::Name name, U32 offset) {
  return microBlazeBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(microBlazeBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newMicroBlazeBlock(name, offset); }, &NotifieeConst::onMicroBlazeBlock);
}
Miv::Ptr<FpgaBlock> PciRyx::newMicroBlazeBlock(Miv::Name name, U32 offset) {
  return microBlazeBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> PciRyx::microBlazeBlockDel() {
  return microBlazeBlock_.del(*this, &NotifieeConst::onMicroBlazeBlock);
}

Miv::Ptr<ExtResetCauseBlock> PciRyx::extResetCauseBlock() const { return extResetCauseBlock_.get(*this); }
// The block is an ExtResetCauseBlock, yet its offset is compared through the id and accessor of
// FpgaBlock. A parameter added to ExtResetCauseBlock itself would need its own param entry here,
// or a request with a new value would still be taken as a match.
Miv::ValidPtr<ExtResetCauseBlock> PciRyx::extResetCauseBlockIs(Miv::Name name, U32 offset) {
  return extResetCauseBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(extResetCauseBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newExtResetCauseBlock(name, offset); }, &NotifieeConst::onExtResetCauseBlock);
}
Miv::Ptr<ExtResetCauseBlock> PciRyx::newExtResetCauseBlock(Miv::Name name, U32 offset) {
  return extResetCauseBlock_.create(*this, new ExtResetCauseBlock(std::move(name), offset));
}
Miv::Ptr<ExtResetCauseBlock> PciRyx::extResetCauseBlockDel() {
  return extResetCauseBlock_.del(*this, &NotifieeConst::onExtResetCauseBlock);
}

// This flag, not a special value of msiRearmOffset_, says whether MSI is configured, so 0 remains
// usable as an offset. Set the offset first if a reactor to the flag reads it.
void PciRyx::msiConfiguredIs(bool v) {
  Pattern::set(*this, msiConfigured_, v, MivAttr::msiConfigured, &NotifieeConst::onMsiConfigured);
}

void PciRyx::msiRearmOffsetIs(U32 v) {
  Pattern::set(*this, msiRearmOffset_, v, MivAttr::msiRearmOffset, &NotifieeConst::onMsiRearmOffset);
}

// The leading "set" belongs to the attribute's name, as the field setIntrPoll_ shows; the Is
// suffix is what marks the setter.
void PciRyx::setIntrPollIs(bool v) {
  Pattern::set(*this, setIntrPoll_, v, MivAttr::setIntrPoll, &NotifieeConst::onSetIntrPoll);
}

// Interrupt blocks are kept in a map by name, so a device can have several of them, unlike the
// single-slot blocks above.
Miv::Ptr<RyxInterruptBlock> PciRyx::interruptBlock(Miv::Name const& name) const {
  return interruptBlock_.get(*this, name);
}
// Finds the block under this name or builds it. A different offset does not lead to a replacement,
// as it does for the single slots: the check lambda returns nothing and so cannot ask for one.
// With "a" stored at offset 256, a request for "a" at 256 gives the stored block, while "a" at 512
// is a mismatch for checkReinstantiation. To move a block, delete it and then call this again.
Miv::ValidPtr<RyxInterruptBlock> PciRyx::interruptBlockIs(Miv::Name name, U32 offset) {
  return interruptBlock_.getOrCreate(
      *this, name,
      [&](RyxInterruptBlock const& m) {
        // Runs against the block already stored. The parameter id travels with the wanted value
        // and the accessor for the present value, which ties a difference to the attribute it
        // concerns.
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<RyxInterruptBlock>(new RyxInterruptBlock(name, offset)); }, &PciRyx::interruptBlockNotify);
}
// The constructor call here also stands in the factory of interruptBlockIs, because that factory
// hands over a bare block while this method works on the map itself. A new constructor parameter
// has to be added in both places.
Miv::Ptr<RyxInterruptBlock> PciRyx::newInterruptBlock(Miv::Name name, U32 offset) {
  // The lambda wraps the raw pointer at once, so the block is held from its creation. The name is
  // not moved into the block, because it is also the key argument of this same call.
  return interruptBlock_.create(*this, name,
                                [&] { return Miv::Ptr<RyxInterruptBlock>(new RyxInterruptBlock(name, offset)); });
}
Miv::Ptr<RyxInterruptBlock> PciRyx::interruptBlockDel(Miv::Name const& name) {
  return interruptBlock_.del(*this, name, &PciRyx::interruptBlockNotify);
}
// Meant for removal while walking the map: the iterator says which entry goes, and the notifier is
// still the one that takes a name.
Miv::Ptr<RyxInterruptBlock> PciRyx::interruptBlockDel(InterruptBlockMap::Iterator& it) {
  return interruptBlock_.del(*this, it, &PciRyx::interruptBlockNotify);
}
// Passes the notifier that needs a name, so removals are reported by name and not as one bulk
// event.
void PciRyx::interruptBlockDelAll() { interruptBlock_.delAll(*this, &PciRyx::interruptBlockNotify); }
// Inserting and deleting share this function, so a reactor learns which name is concerned but not
// what happened to it; it has to look the name up to tell an arrival from a removal. The name
// comes by value, so the reactors' copy does not depend on a map entry that may already be gone.
// Calling this directly changes nothing in the map.
void PciRyx::interruptBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, interruptBlock_.id(), &NotifieeConst::onInterruptBlock, name);
}

Miv::Ptr<SetClearGpoBlock> PciRyx::setClearGpoBlock(Miv::Name const& name) const {
  return setClearGpoBlock_.get(*this, name);
}
// Offset is the one parameter checked on an existing block. Whatever else is set on the block
// after creation plays no part, so a repeated request gives back the block with its later settings
// intact.
Miv::ValidPtr<SetClearGpoBlock> PciRyx::setClearGpoBlockIs(Miv::Name name, U32 offset) {
  return setClearGpoBlock_.getOrCreate(
      *this, name,
      [&](SetClearGpoBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<SetClearGpoBlock>(new SetClearGpoBlock(name, offset)); }, &PciRyx::setClearGpoBlockNotify);
}
Miv::Ptr<SetClearGpoBlock> PciRyx::newSetClearGpoBlock(Miv::Name name, U32 offset) {
  return setClearGpoBlock_.create(*this, name,
                                  [&] { return Miv::Ptr<SetClearGpoBlock>(new SetClearGpoBlock(name, offset)); });
}
Miv::Ptr<SetClearGpoBlock> PciRyx::setClearGpoBlockDel(Miv::Name const& name) {
  return setClearGpoBlock_.del(*this, name, &PciRyx::setClearGpoBlockNotify);
}
Miv::Ptr<SetClearGpoBlock> PciRyx::setClearGpoBlockDel(SetClearGpoBlockMap::Iterator& it) {
  return setClearGpoBlock_.del(*this, it, &PciRyx::setClearGpoBlockNotify);
}
void PciRyx::setClearGpoBlockDelAll() { setClearGpoBlock_.delAll(*this, &PciRyx::setClearGpoBlockNotify); }
void PciRyx::setClearGpoBlockNotify(Miv::Name name) {
  // The attribute id comes from the map, where the plain setters spell out MivAttr. The callback
  // is still chosen by hand, so map and callback on this line must belong to the same attribute.
  Pattern::notifyKey(*this, setClearGpoBlock_.id(), &NotifieeConst::onSetClearGpoBlock, name);
}

Miv::Ptr<RegisterGpoBlock> PciRyx::registerGpoBlock(Miv::Name const& name) const {
  return registerGpoBlock_.get(*this, name);
}
// Names are looked up per map. A block called "x" here and one called "x" in setClearGpoBlock_ are
// two separate blocks and do not collide.
Miv::ValidPtr<RegisterGpoBlock> PciRyx::registerGpoBlockIs(Miv::Name name, U32 offset) {
  return registerGpoBlock_.getOrCreate(
      *this, name,
      [&](RegisterGpoBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<RegisterGpoBlock>(new RegisterGpoBlock(name, offset)); }, &PciRyx::registerGpoBlockNotify);
}
// Bypasses the parameter check of registerGpoBlockIs and passes no notifier. Where reactors have
// to know, call registerGpoBlockNotify with the same name afterwards.
Miv::Ptr<RegisterGpoBlock> PciRyx::newRegisterGpoBlock(Miv::Name name, U32 offset) {
  return registerGpoBlock_.create(*this, name,
                                  [&] { return Miv::Ptr<RegisterGpoBlock>(new RegisterGpoBlock(name, offset)); });
}
Miv::Ptr<RegisterGpoBlock> PciRyx::registerGpoBlockDel(Miv::Name const& name) {
  return registerGpoBlock_.del(*this, name, &PciRyx::registerGpoBlockNotify);
}
Miv::Ptr<RegisterGpoBlock> PciRyx::registerGpoBlockDel(RegisterGpoBlockMap::Iterator& it) {
  return registerGpoBlock_.del(*this, it, &PciRyx::registerGpoBlockNotify);
}
void PciRyx::registerGpoBlockDelAll() { registerGpoBlock_.delAll(*this, &PciRyx::registerGpoBlockNotify); }
void PciRyx::registerGpoBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, registerGpoBlock_.id(), &NotifieeConst::onRegisterGpoBlock, name);
}

Miv::Ptr<WatchdogBlock> PciRyx::watchdogBlock() const { return watchdogBlock_.get(*this); }
// Two parameters decide whether the block is kept. A block with offset 512 and interrupt bit 3
// stays for (512, 3); for (512, 4) the bit alone differs, and that is enough for a new object. The
// new one is built from name, offset and bit, so other state set on the old object is not carried
// over.
Miv::ValidPtr<WatchdogBlock> PciRyx::watchdogBlockIs(Miv::Name name, U32 offset, U32 interruptBit) {
  return watchdogBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(
          watchdogBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset),
          Pattern::param(WatchdogBlock::MivName::interruptBit, interruptBit, &WatchdogBlock::interruptBit)),
      [&] { return newWatchdogBlock(name, offset, interruptBit); }, &NotifieeConst::onWatchdogBlock);
}
// Offset and interruptBit are both U32, so swapping them compiles. Keep their order in step with
// the constructor of WatchdogBlock.
Miv::Ptr<WatchdogBlock> PciRyx::newWatchdogBlock(Miv::Name name, U32 offset, U32 interruptBit) {
  return watchdogBlock_.create(*this, new WatchdogBlock(std::move(name), offset, interruptBit));
}
Miv::Ptr<WatchdogBlock> PciRyx::watchdogBlockDel() {
  return watchdogBlock_.del(*this, &NotifieeConst::onWatchdogBlock);
}

Miv::Ptr<MicroblazeBlock> PciRyx::microblazeBlock() const { return microblazeBlock_.get(*this); }
// No plain offset is passed or compared here; controlBitOffset, imemOffset and dmemOffset describe
// the block, and a change in one of them is enough to rebuild it. As all three are U32, the
// compiler cannot notice a wrong order, which has to agree between this call, newMicroblazeBlock
// and the constructor.
Miv::ValidPtr<MicroblazeBlock> PciRyx::microblazeBlockIs(Miv::Name name, U32 controlBitOffset, U32 imemOffset,
                                                         U32 dmemOffset) {
  return microblazeBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(
          microblazeBlock_.ptr(),
          Pattern::param(MicroblazeBlock::MivName::controlBitOffset, controlBitOffset,
                         &MicroblazeBlock::controlBitOffset),
          Pattern::param(MicroblazeBlock::MivName::imemOffset, imemOffset, &MicroblazeBlock::imemOffset),
          Pattern::param(MicroblazeBlock::MivName::dmemOffset, dmemOffset, &MicroblazeBlock::dmemOffset)),
      [&] { return newMicroblazeBlock(name, controlBitOffset, imemOffset, dmemOffset); },
      &NotifieeConst::onMicroblazeBlock);
}
Miv::Ptr<MicroblazeBlock> PciRyx::newMicroblazeBlock(Miv::Name name, U32 controlBitOffset, U32 imemOffset,
                                                     U32 dmemOffset) {
  return microblazeBlock_.create(*this, new MicroblazeBlock(std::move(name), controlBitOffset, imemOffset, dmemOffset));
}
Miv::Ptr<MicroblazeBlock> PciRyx::microblazeBlockDel() {
  return microblazeBlock_.del(*this, &NotifieeConst::onMicroblazeBlock);
}

// Refers to an interrupt bit made elsewhere, so the bit has to exist before this call. The device
// builds no bit of its own for it.
void PciRyx::acLossInterruptBitIs(Miv::Ptr<RyxInterruptBlockBit> const& v) {
  Pattern::set(*this, acLossInterruptBit_, v, MivAttr::acLossInterruptBit, &NotifieeConst::onAcLossInterruptBit);
}

// The map goes from slot to output and holds references, so one RegisterGpo may stand under
// several slots.
Miv::Ptr<RegisterGpo> PciRyx::cardPresentGpo(Fru::SlotId slot) const { return cardPresentGpo_.get(*this, slot); }
// Gives the map entry itself, where cardPresentGpo gives the output the entry refers to.
Miv::Ptr<PciRyx::MivCardPresentGpo> PciRyx::mivCardPresentGpo(Fru::SlotId slot) const {
  return cardPresentGpo_.getNode(*this, slot);
}
// Links an existing output to the slot and builds nothing. A second call for slot 3 with another
// output points slot 3 at that one and leaves the other slots alone.
void PciRyx::cardPresentGpoIs(Fru::SlotId slot, Miv::Ptr<RegisterGpo> const& v) {
  cardPresentGpo_.setRef(*this, slot, v, &PciRyx::cardPresentGpoNotify);
}
// The map gets slot and output but not the device, so nothing can be announced from here. Use
// cardPresentGpoIs, or follow up with cardPresentGpoNotify.
Miv::Ptr<PciRyx::MivCardPresentGpo> PciRyx::newCardPresentGpo(Fru::SlotId slot, Miv::Ptr<RegisterGpo> const& v) {
  return cardPresentGpo_.create(slot, v);
}
// Removes the link between slot and output, not the output: it lives on for as long as somebody
// holds it, and the returned Ptr is one such hold.
Miv::Ptr<RegisterGpo> PciRyx::cardPresentGpoDel(Fru::SlotId slot) {
  return cardPresentGpo_.del(*this, slot, &PciRyx::cardPresentGpoNotify);
}
Miv::Ptr<RegisterGpo> PciRyx::cardPresentGpoDel(CardPresentGpoMap::Iterator& it) {
  return cardPresentGpo_.del(*this, it, &PciRyx::cardPresentGpoNotify);
}
void PciRyx::cardPresentGpoDelAll() { cardPresentGpo_.delAll(*this, &PciRyx::cardPresentGpoNotify); }
void PciRyx::cardPresentGpoNotify(Fru::SlotId slot) {
  Pattern::notifyKey(*this, cardPresentGpo_.id(), &NotifieeConst::onCardPresentGpo, slot);
}

// Interrupt bits by slot are kept in a map of their own beside cardPresentGpo_. Filling one map
// does not fill the other, so a slot with both an output and an interrupt needs two calls.
Miv::Ptr<RyxInterruptBlockBit> PciRyx::cardPresentInterrupt(Fru::SlotId slot) const {
  return cardPresentInterrupt_.get(*this, slot);
}
Miv::Ptr<PciRyx::MivCardPresentInterrupt> PciRyx::mivCardPresentInterrupt(Fru::SlotId slot) const {
  return cardPresentInterrupt_.getNode(*this, slot);
}
// Output and interrupt of a slot are announced through different callbacks. A reactor that needs
// both has to check the other map when one of them arrives, since the order depends on the caller.
void PciRyx::cardPresentInterruptIs(Fru::SlotId slot, Miv::Ptr<RyxInterruptBlockBit> const& v) {
  cardPresentInterrupt_.setRef(*this, slot, v, &PciRyx::cardPresentInterruptNotify);
}
Miv::Ptr<PciRyx::MivCardPresentInterrupt> PciRyx::newCardPresentInterrupt(Fru::SlotId slot,
                                                                          Miv::Ptr<RyxInterruptBlockBit> const& v) {
  return cardPresentInterrupt_.create(slot, v);
}
Miv::Ptr<RyxInterruptBlockBit> PciRyx::cardPresentInterruptDel(Fru::SlotId slot) {
  return cardPresentInterrupt_.del(*this, slot, &PciRyx::cardPresentInterruptNotify);
}
Miv::Ptr<RyxInterruptBlockBit> PciRyx::cardPresentInterruptDel(CardPresentInterruptMap::Iterator& it) {
  return cardPresentInterrupt_.del(*this, it, &PciRyx::cardPresentInterruptNotify);
}
void PciRyx::cardPresentInterruptDelAll() { cardPresentInterrupt_.delAll(*this, &PciRyx::cardPresentInterruptNotify); }
void PciRyx::cardPresentInterruptNotify(Fru::SlotId slot) {
  Pattern::notifyKey(*this, cardPresentInterrupt_.id(), &NotifieeConst::onCardPresentInterrupt, slot);
}

// The key is a U8, so it runs from 0 to 255. A wider integer passed in is cut to 8 bits: 257 would
// address psu 1. Whether counting starts at 0 or 1 is not settled here; writers and readers have
// to agree on it.
Miv::Ptr<RegisterGpo> PciRyx::psuPresentGpo(U8 psu) const { return psuPresentGpo_.get(*this, psu); }
Miv::Ptr<PciRyx::MivPsuPresentGpo> PciRyx::mivPsuPresentGpo(U8 psu) const { return psuPresentGpo_.getNode(*this, psu); }
void PciRyx::psuPresentGpoIs(U8 psu, Miv::Ptr<RegisterGpo> const& v) {
  psuPresentGpo_.setRef(*this, psu, v, &PciRyx::psuPresentGpoNotify);
}
Miv::Ptr<PciRyx::MivPsuPresentGpo> PciRyx::newPsuPresentGpo(U8 psu, Miv::Ptr<RegisterGpo> const& v) {
  return psuPresentGpo_.create(psu, v);
}
// psuPresentInterrupt_ keeps its entry for the same psu, so forgetting a psu altogether takes a
// deletion in both maps.
Miv::Ptr<RegisterGpo> PciRyx::psuPresentGpoDel(U8 psu) {
  return psuPresentGpo_.del(*this, psu, &PciRyx::psuPresentGpoNotify);
}
Miv::Ptr<RegisterGpo> PciRyx::psuPresentGpoDel(PsuPresentGpoMap::Iterator& it) {
  return psuPresentGpo_.del(*this, it, &PciRyx::psuPresentGpoNotify);
}
void PciRyx::psuPresentGpoDelAll() { psuPresentGpo_.delAll(*this, &PciRyx::psuPresentGpoNotify); }
void PciRyx::psuPresentGpoNotify(U8 psu) {
  Pattern::notifyKey(*this, psuPresentGpo_.id(), &NotifieeConst::onPsuPresentGpo, psu);
}

Miv::Ptr<RyxInterruptBlockBit> PciRyx::psuPresentInterrupt(U8 psu) const {
  return psuPresentInterrupt_.get(*this, psu);
}
Miv::Ptr<PciRyx::MivPsuPresentInterrupt> PciRyx::mivPsuPresentInterrupt(U8 psu) const {
  return psuPresentInterrupt_.getNode(*this, psu);
}
void PciRyx::psuPresentInterruptIs(U8 psu, Miv::Ptr<RyxInterruptBlockBit> const& v) {
  psuPresentInterrupt_.setRef(*this, psu, v, &PciRyx::psuPresentInterruptNotify);
}
Miv::Ptr<PciRyx::MivPsuPresentInterrupt> PciRyx::newPsuPresentInterrupt(U8 psu,
                                                                        Miv::Ptr<RyxInterruptBlockBit> const& v) {
  return psuPresentInterrupt_.create(psu, v);
}
Miv::Ptr<RyxInterruptBlockBit> PciRyx::psuPresentInterruptDel(U8 psu) {
  return psuPresentInterrupt_.del(*this, psu, &PciRyx::psuPresentInterruptNotify);
}
Miv::Ptr<RyxInterruptBlockBit> PciRyx::psuPresentInterruptDel(PsuPresentInterruptMap::Iterator& it) {
  return psuPresentInterrupt_.del(*this, it, &PciRyx::psuPresentInterruptNotify);
}
void PciRyx::psuPresentInterruptDelAll() { psuPresentInterrupt_.delAll(*this, &PciRyx::psuPresentInterruptNotify); }
void PciRyx::psuPresentInterruptNotify(U8 psu) {
  Pattern::notifyKey(*this, psuPresentInterrupt_.id(), &NotifieeConst::onPsuPresentInterrupt, psu);
}

// There is one such reference per device, hence a plain field instead of a map by slot or psu. The
// matching output, chassisPowerGoodGpo_, is set by its own call.
void PciRyx::chassisPowerGoodInterruptIs(Miv::Ptr<RyxInterruptBlockBit> const& v) {
  Pattern::set(*this, chassisPowerGoodInterrupt_, v, MivAttr::chassisPowerGoodInterrupt,
               &NotifieeConst::onChassisPowerGoodInterrupt);
}

void PciRyx::chassisPowerGoodGpoIs(Miv::Ptr<RegisterGpo> const& v) {
  Pattern::set(*this, chassisPowerGoodGpo_, v, MivAttr::chassisPowerGoodGpo, &NotifieeConst::onChassisPowerGoodGpo);
}

Miv::Ptr<RyxXcvrControllerBlock> PciRyx::ryxXcvrController(Miv::Name const& name) const {
  return ryxXcvrController_.get(*this, name);
}
// A controller counts as the same one when its name and offset agree.
Miv::ValidPtr<RyxXcvrControllerBlock> PciRyx::ryxXcvrControllerIs(Miv::Name name, U32 offset) {
  return ryxXcvrController_.getOrCreate(
      *this, name,
      [&](RyxXcvrControllerBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<RyxXcvrControllerBlock>(new RyxXcvrControllerBlock(name, offset)); },
      &PciRyx::ryxXcvrControllerNotify);
}
Miv::Ptr<RyxXcvrControllerBlock> PciRyx::newRyxXcvrController(Miv::Name name, U32 offset) {
  return ryxXcvrController_.create(
      *this, name, [&] { return Miv::Ptr<RyxXcvrControllerBlock>(new RyxXcvrControllerBlock(name, offset)); });
}
// A Ptr held elsewhere still reaches the controller after this, but the device no longer finds it
// under its name. Holders that must not work with a removed controller need to react to
// onRyxXcvrController.
Miv::Ptr<RyxXcvrControllerBlock> PciRyx::ryxXcvrControllerDel(Miv::Name const& name) {
  return ryxXcvrController_.del(*this, name, &PciRyx::ryxXcvrControllerNotify);
}
Miv::Ptr<RyxXcvrControllerBlock> PciRyx::ryxXcvrControllerDel(RyxXcvrControllerMap::Iterator& it) {
  return ryxXcvrController_.del(*this, it, &PciRyx::ryxXcvrControllerNotify);
}
void PciRyx::ryxXcvrControllerDelAll() { ryxXcvrController_.delAll(*this, &PciRyx::ryxXcvrControllerNotify); }
void PciRyx::ryxXcvrControllerNotify(Miv::Name name) {
  Pattern::notifyKey(*this, ryxXcvrController_.id(), &NotifieeConst::onRyxXcvrController, name);
}

Miv::Ptr<ModeControlBlock> PciRyx::modeControlBlock() const { return modeControlBlock_.get(*this); }
// A single slot again: a new offset replaces this block, whereas in the keyed maps around it a new
// offset under a known name is a mismatch.
Miv::ValidPtr<ModeControlBlock> PciRyx::modeControlBlockIs(Miv::Name name, U32 offset) {
  return modeControlBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(modeControlBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newModeControlBlock(name, offset); }, &NotifieeConst::onModeControlBlock);
}
Miv::Ptr<ModeControlBlock> PciRyx::newModeControlBlock(Miv::Name name, U32 offset) {
  return modeControlBlock_.create(*this, new ModeControlBlock(std::move(name), offset));
}
Miv::Ptr<ModeControlBlock> PciRyx::modeControlBlockDel() {
  return modeControlBlock_.del(*this, &NotifieeConst::onModeControlBlock);
}

Miv::Ptr<VoltageRailBlock> PciRyx::voltageRailBlock(Miv::Name const& name) const {
  return voltageRailBlock_.get(*this, name);
}
// Repeating a call with equal arguments builds nothing new, so setup code may run twice and still
// end up with one block per name.
Miv::ValidPtr<VoltageRailBlock> PciRyx::voltageRailBlockIs(Miv::Name name, U32 offset) {
  return voltageRailBlock_.getOrCreate(
      *this, name,
      [&](VoltageRailBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<VoltageRailBlock>(new VoltageRailBlock(name, offset)); }, &PciRyx::voltageRailBlockNotify);
}
Miv::Ptr<VoltageRailBlock> PciRyx::newVoltageRailBlock(Miv::Name name, U32 offset) {
  return voltageRailBlock_.create(*this, name,
                                  [&] { return Miv::Ptr<VoltageRailBlock>(new VoltageRailBlock(name, offset)); });
}
Miv::Ptr<VoltageRailBlock> PciRyx::voltageRailBlockDel(Miv::Name const& name) {
  return voltageRailBlock_.del(*this, name, &PciRyx::voltageRailBlockNotify);
}
Miv::Ptr<VoltageRailBlock> PciRyx::voltageRailBlockDel(VoltageRailBlockMap::Iterator& it) {
  return voltageRailBlock_.del(*this, it, &PciRyx::voltageRailBlockNotify);
}
void PciRyx::voltageRailBlockDelAll() { voltageRailBlock_.delAll(*this, &PciRyx::voltageRailBlockNotify); }
void PciRyx::voltageRailBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, voltageRailBlock_.id(), &NotifieeConst::onVoltageRailBlock, name);
}

Miv::Ptr<TxEnableBlock> PciRyx::phyTxEnableBlock(Miv::Name const& name) const {
  return phyTxEnableBlock_.get(*this, name);
}
// Offset and bit together describe the block, so two blocks may share an offset if their names
// differ, for instance "a" at (32, 0) and "b" at (32, 1). Asking for "a" at (32, 1) is a mismatch,
// although the offset agrees.
Miv::ValidPtr<TxEnableBlock> PciRyx::phyTxEnableBlockIs(Miv::Name name, U32 offset, U32 bit) {
  return phyTxEnableBlock_.getOrCreate(
      *this, name,
      [&](TxEnableBlock const& m) {
        // The offset is read through the base accessor and the bit through TxEnableBlock itself. A
        // constructor parameter left out of this list would go uncompared when an existing block
        // is asked for.
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset),
                                      Pattern::param(TxEnableBlock::MivName::bit, bit, &TxEnableBlock::bit));
      },
      [&] { return Miv::Ptr<TxEnableBlock>(new TxEnableBlock(name, offset, bit)); }, &PciRyx::phyTxEnableBlockNotify);
}
Miv::Ptr<TxEnableBlock> PciRyx::newPhyTxEnableBlock(Miv::Name name, U32 offset, U32 bit) {
  return phyTxEnableBlock_.create(*this, name,
                                  [&] { return Miv::Ptr<TxEnableBlock>(new TxEnableBlock(name, offset, bit)); });
}
Miv::Ptr<TxEnableBlock> PciRyx::phyTxEnableBlockDel(Miv::Name const& name) {
  return phyTxEnableBlock_.del(*this, name, &PciRyx::phyTxEnableBlockNotify);
}
Miv::Ptr<TxEnableBlock> PciRyx::phyTxEnableBlockDel(PhyTxEnableBlockMap::Iterator& it) {
  return phyTxEnableBlock_.del(*this, it, &PciRyx::phyTxEnableBlockNotify);
}
void PciRyx::phyTxEnableBlockDelAll() { phyTxEnableBlock_.delAll(*this, &PciRyx::phyTxEnableBlockNotify); }
void PciRyx::phyTxEnableBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, phyTxEnableBlock_.id(), &NotifieeConst::onPhyTxEnableBlock, name);
}

Miv::Ptr<RyxFpgaProgrammingBlock> PciRyx::fpgaProgrammingBlock(Miv::Name const& name) const {
  return fpgaProgrammingBlock_.get(*this, name);
}
// RyxFpgaProgrammingBlock is not UserFpgaProgrammingBlock, which is a separate class; this map
// holds the former.
Miv::ValidPtr<RyxFpgaProgrammingBlock> PciRyx::fpgaProgrammingBlockIs(Miv::Name name, U32 offset) {
  return fpgaProgrammingBlock_.getOrCreate(
      *this, name,
      [&](RyxFpgaProgrammingBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<RyxFpgaProgrammingBlock>(new RyxFpgaProgrammingBlock(name, offset)); },
      &PciRyx::fpgaProgrammingBlockNotify);
}
Miv::Ptr<RyxFpgaProgrammingBlock> PciRyx::newFpgaProgrammingBlock(Miv::Name name, U32 offset) {
  return fpgaProgrammingBlock_.create(
      *this, name, [&] { return Miv::Ptr<RyxFpgaProgrammingBlock>(new RyxFpgaProgrammingBlock(name, offset)); });
}
Miv::Ptr<RyxFpgaProgrammingBlock> PciRyx::fpgaProgrammingBlockDel(Miv::Name const& name) {
  return fpgaProgrammingBlock_.del(*this, name, &PciRyx::fpgaProgrammingBlockNotify);
}
Miv::Ptr<RyxFpgaProgrammingBlock> PciRyx::fpgaProgrammingBlockDel(FpgaProgrammingBlockMap::Iterator& it) {
  return fpgaProgrammingBlock_.del(*this, it, &PciRyx::fpgaProgrammingBlockNotify);
}
void PciRyx::fpgaProgrammingBlockDelAll() { fpgaProgrammingBlock_.delAll(*this, &PciRyx::fpgaProgrammingBlockNotify); }
void PciRyx::fpgaProgrammingBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, fpgaProgrammingBlock_.id(), &NotifieeConst::onFpgaProgrammingBlock, name);
}

Miv::Ptr<UserFpga> PciRyx::userFpga(Miv::Name const& name) const { return userFpga_.get(*this, name); }
// The name is the map key and also the sole constructor argument, so a stored entry cannot
// disagree with the request; that is why the check lambda is empty. If UserFpga gains another
// parameter, this is the place to compare it.
Miv::ValidPtr<UserFpga> PciRyx::userFpgaIs(Miv::Name name) {
  return userFpga_.getOrCreate(
      *this, name, [](UserFpga&) {}, [&] { return Miv::Ptr<UserFpga>(new UserFpga(name)); }, &PciRyx::userFpgaNotify);
}
Miv::Ptr<UserFpga> PciRyx::newUserFpga(Miv::Name name) {
  return userFpga_.create(*this, name, [&] { return Miv::Ptr<UserFpga>(new UserFpga(name)); });
}
// fpgaProgrammingBlock_ is a separate map and keeps its entries when a user FPGA is removed here.
Miv::Ptr<UserFpga> PciRyx::userFpgaDel(Miv::Name const& name) {
  return userFpga_.del(*this, name, &PciRyx::userFpgaNotify);
}
Miv::Ptr<UserFpga> PciRyx::userFpgaDel(UserFpgaMap::Iterator& it) {
  return userFpga_.del(*this, it, &PciRyx::userFpgaNotify);
}
void PciRyx::userFpgaDelAll() { userFpga_.delAll(*this, &PciRyx::userFpgaNotify); }
void PciRyx::userFpgaNotify(Miv::Name name) {
  Pattern::notifyKey(*this, userFpga_.id(), &NotifieeConst::onUserFpga, name);
}

Miv::Ptr<LedFlashBlock> PciRyx::ledFlashRateBlock(Miv::Name const& name) const {
  return ledFlashRateBlock_.get(*this, name);
}
// The id is an ordinary parameter and not the key, since the map goes by name. It is compared with
// the entry of the same name, so entries under different names can carry the same id without being
// noticed here.
Miv::ValidPtr<LedFlashBlock> PciRyx::ledFlashRateBlockIs(Miv::Name name, U32 offset, U32 id) {
  return ledFlashRateBlock_.getOrCreate(
      *this, name,
      [&](LedFlashBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset),
                                      Pattern::param(LedFlashBlock::MivName::id, id, &LedFlashBlock::id));
      },
      [&] { return Miv::Ptr<LedFlashBlock>(new LedFlashBlock(name, offset, id)); }, &PciRyx::ledFlashRateBlockNotify);
}
Miv::Ptr<LedFlashBlock> PciRyx::newLedFlashRateBlock(Miv::Name name, U32 offset, U32 id) {
  // The name serves both as key and as the block's own name, which keeps the two equal. Building
  // the block with another name would break lookups that start from the block's name.
  return ledFlashRateBlock_.create(*this, name,
                                   [&] { return Miv::Ptr<LedFlashBlock>(new LedFlashBlock(name, offset, id)); });
}
Miv::Ptr<LedFlashBlock> PciRyx::ledFlashRateBlockDel(Miv::Name const& name) {
  return ledFlashRateBlock_.del(*this, name, &PciRyx::ledFlashRateBlockNotify);
}
Miv::Ptr<LedFlashBlock> PciRyx::ledFlashRateBlockDel(LedFlashRateBlockMap::Iterator& it) {
  return ledFlashRateBlock_.del(*this, it, &PciRyx::ledFlashRateBlockNotify);
}
void PciRyx::ledFlashRateBlockDelAll() { ledFlashRateBlock_.delAll(*this, &PciRyx::ledFlashRateBlockNotify); }
void PciRyx::ledFlashRateBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, ledFlashRateBlock_.id(), &NotifieeConst::onLedFlashRateBlock, name);
}

Miv::Ptr<LedBlock> PciRyx::ledBlock(Miv::Name const& name) const { return ledBlock_.get(*this, name); }
// The position is checked along with the offset. With name and offset unchanged but posY going
// from 0.01 to 0.02 metres, the request no longer matches the stored block.
Miv::ValidPtr<LedBlock> PciRyx::ledBlockIs(Miv::Name name, U32 offset, Units::Meters const& posX,
                                           Units::Meters const& posY) {
  return ledBlock_.getOrCreate(
      *this, name,
      [&](LedBlock const& m) {
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset),
                                      Pattern::param(LedBlock::MivName::posX, posX, &LedBlock::posX),
                                      Pattern::param(LedBlock::MivName::posY, posY, &LedBlock::posY));
      },
      [&] { return Miv::Ptr<LedBlock>(new LedBlock(name, offset, posX, posY)); }, &PciRyx::ledBlockNotify);
}
// posX and posY have the same type, so exchanging them compiles; the order has to follow the
// constructor of LedBlock.
Miv::Ptr<LedBlock> PciRyx::newLedBlock(Miv::Name name, U32 offset, Units::Meters const& posX,
                                       Units::Meters const& posY) {
  return ledBlock_.create(*this, name, [&] { return Miv::Ptr<LedBlock>(new LedBlock(name, offset, posX, posY)); });
}
Miv::Ptr<LedBlock> PciRyx::ledBlockDel(Miv::Name const& name) {
  return ledBlock_.del(*this, name, &PciRyx::ledBlockNotify);
}
Miv::Ptr<LedBlock> PciRyx::ledBlockDel(LedBlockMap::Iterator& it) {
  return ledBlock_.del(*this, it, &PciRyx::ledBlockNotify);
}
void PciRyx::ledBlockDelAll() { ledBlock_.delAll(*this, &PciRyx::ledBlockNotify); }
void PciRyx::ledBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, ledBlock_.id(), &NotifieeConst::onLedBlock, name);
}

Miv::Ptr<RyxTempSensor> PciRyx::tempSensor(Hardware::SensorId sensorId) const {
  return tempSensor_.get(*this, sensorId);
}
// Sensors have no separate name parameter: sensorId is both the key and the constructor's one
// argument. Nothing is left to compare on an existing sensor, hence the empty check.
Miv::ValidPtr<RyxTempSensor> PciRyx::tempSensorIs(Hardware::SensorId sensorId) {
  return tempSensor_.getOrCreate(
      *this, sensorId, [](RyxTempSensor&) {}, [&] { return Miv::Ptr<RyxTempSensor>(new RyxTempSensor(sensorId)); },
      &PciRyx::tempSensorNotify);
}
Miv::Ptr<RyxTempSensor> PciRyx::newTempSensor(Hardware::SensorId sensorId) {
  return tempSensor_.create(*this, sensorId, [&] { return Miv::Ptr<RyxTempSensor>(new RyxTempSensor(sensorId)); });
}
Miv::Ptr<RyxTempSensor> PciRyx::tempSensorDel(Hardware::SensorId sensorId) {
  return tempSensor_.del(*this, sensorId, &PciRyx::tempSensorNotify);
}
Miv::Ptr<RyxTempSensor> PciRyx::tempSensorDel(TempSensorMap::Iterator& it) {
  return tempSensor_.del(*this, it, &PciRyx::tempSensorNotify);
}
void PciRyx::tempSensorDelAll() { tempSensor_.delAll(*this, &PciRyx::tempSensorNotify); }
void PciRyx::tempSensorNotify(Hardware::SensorId sensorId) {
  Pattern::notifyKey(*this, tempSensor_.id(), &NotifieeConst::onTempSensor, sensorId);
}

Miv::Ptr<Smbus::AccelBlock> PciRyx::smbusAccelBlock(Hardware::KobusAccelId id) const {
  return smbusAccelBlock_.get(*this, id);
}
// The proxy, MDIO and SPI maps below use the same key type, but the maps are separate: id 2 here
// and id 2 in mdioAccelBlock_ are different blocks, and deleting one leaves the other.
Miv::ValidPtr<Smbus::AccelBlock> PciRyx::smbusAccelBlockIs(Hardware::KobusAccelId id, U32 offset) {
  return smbusAccelBlock_.getOrCreate(
      *this, id,
      [&](Smbus::AccelBlock const& m) {
        // Uses the id and accessor named through Smbus::AccelBlock, where the named blocks above
        // go through FpgaBlock.
        Pattern::checkReinstantiation(
            m, Pattern::param(Smbus::AccelBlock::MivName::offset, offset, &Smbus::AccelBlock::offset));
      },
      [&] { return Miv::Ptr<Smbus::AccelBlock>(new Smbus::AccelBlock(id, offset)); }, &PciRyx::smbusAccelBlockNotify);
}
Miv::Ptr<Smbus::AccelBlock> PciRyx::newSmbusAccelBlock(Hardware::KobusAccelId id, U32 offset) {
  return smbusAccelBlock_.create(*this, id,
                                 [&] { return Miv::Ptr<Smbus::AccelBlock>(new Smbus::AccelBlock(id, offset)); });
}
Miv::Ptr<Smbus::AccelBlock> PciRyx::smbusAccelBlockDel(Hardware::KobusAccelId id) {
  return smbusAccelBlock_.del(*this, id, &PciRyx::smbusAccelBlockNotify);
}
Miv::Ptr<Smbus::AccelBlock> PciRyx::smbusAccelBlockDel(SmbusAccelBlockMap::Iterator& it) {
  return smbusAccelBlock_.del(*this, it, &PciRyx::smbusAccelBlockNotify);
}
void PciRyx::smbusAccelBlockDelAll() { smbusAccelBlock_.delAll(*this, &PciRyx::smbusAccelBlockNotify); }
void PciRyx::smbusAccelBlockNotify(Hardware::KobusAccelId id) {
  Pattern::notifyKey(*this, smbusAccelBlock_.id(), &NotifieeConst::onSmbusAccelBlock, id);
}

// Works on one map node, which finds or makes the proxy it holds. The id is compared with the
// proxy's own id, so a request with another id does not pass as a match for the proxy already
// there.
Miv::ValidPtr<Smbus::ZorlaProxy> PciRyx::MivSmbusZorlaProxy::smbusZorlaProxyIs(Hardware::KobusAccelId id) {
  // Inside the node class the unqualified newSmbusZorlaProxy means the node's own method, which
  // returns the proxy. The method of the same name in PciRyx returns a node.
  return getOrCreate(
      id, [&] { return newSmbusZorlaProxy(id); },
      Pattern::param(Smbus::ZorlaProxy::MivName::id, id, &Smbus::ZorlaProxy::id));
}
// Merely builds the proxy; storing it in the node is left to the getOrCreate call in
// smbusZorlaProxyIs. A direct call therefore gives a proxy that belongs to no node.
Miv::Ptr<Smbus::ZorlaProxy> PciRyx::MivSmbusZorlaProxy::newSmbusZorlaProxy(Hardware::KobusAccelId id) {
  return new Smbus::ZorlaProxy(id);
}
// Acts on this node and passes no notifier. To remove the map entry and have reactors told, call
// PciRyx::smbusZorlaProxyDel.
Miv::Ptr<Smbus::ZorlaProxy> PciRyx::MivSmbusZorlaProxy::smbusZorlaProxyDel() { return del(); }

Miv::Ptr<Smbus::ZorlaProxy> PciRyx::smbusZorlaProxy(Hardware::KobusAccelId id) const {
  return smbusZorlaProxy_.get(*this, id);
}
// For a new id the factory calls PciRyx::newSmbusZorlaProxy, which has the map make a node; the
// node's smbusZorlaProxyIs then builds the proxy, and the notifier reports the id. In contrast to
// the maps above, this factory returns a map node and not the bare child.
Miv::ValidPtr<Smbus::ZorlaProxy> PciRyx::smbusZorlaProxyIs(Hardware::KobusAccelId id) {
  return smbusZorlaProxy_.getOrCreate(
      *this, id, [&] { return newSmbusZorlaProxy(id); }, &PciRyx::smbusZorlaProxyNotify);
}
Miv::Ptr<PciRyx::MivSmbusZorlaProxy> PciRyx::newSmbusZorlaProxy(Hardware::KobusAccelId id) {
  // The node comes first and is filled second: the callback receives it and asks it for the proxy.
  // Both take their id from the same variable and so agree.
  return smbusZorlaProxy_.create(*this, id, [&](MivSmbusZorlaProxy& node) { return node.smbusZorlaProxyIs(id); });
}
Miv::Ptr<Smbus::ZorlaProxy> PciRyx::smbusZorlaProxyDel(Hardware::KobusAccelId id) {
  return smbusZorlaProxy_.del(*this, id, &PciRyx::smbusZorlaProxyNotify);
}
Miv::Ptr<Smbus::ZorlaProxy> PciRyx::smbusZorlaProxyDel(SmbusZorlaProxyMap::Iterator& it) {
  return smbusZorlaProxy_.del(*this, it, &PciRyx::smbusZorlaProxyNotify);
}
void PciRyx::smbusZorlaProxyDelAll() { smbusZorlaProxy_.delAll(*this, &PciRyx::smbusZorlaProxyNotify); }
void PciRyx::smbusZorlaProxyNotify(Hardware::KobusAccelId id) {
  Pattern::notifyKey(*this, smbusZorlaProxy_.id(), &NotifieeConst::onSmbusZorlaProxy, id);
}

Miv::Ptr<RyxMdioBusSpeedBits> PciRyx::mdioBusSpeedBits(Units::Megahertz const& busSpeed) const {
  return mdioBusSpeedBits_.get(*this, busSpeed);
}
// The bus speed is the key and bitPattern the value that is checked. With 10 MHz stored under
// pattern 1, asking for (10 MHz, 1) gives the stored entry, while (10 MHz, 2) is a mismatch.
// Patterns are not compared between speeds.
Miv::ValidPtr<RyxMdioBusSpeedBits> PciRyx::mdioBusSpeedBitsIs(Units::Megahertz const& busSpeed, U8 bitPattern) {
  return mdioBusSpeedBits_.getOrCreate(
      *this, busSpeed,
      [&](RyxMdioBusSpeedBits const& m) {
        Pattern::checkReinstantiation(
            m, Pattern::param(RyxMdioBusSpeedBits::MivName::bitPattern, bitPattern, &RyxMdioBusSpeedBits::bitPattern));
      },
      [&] { return Miv::Ptr<RyxMdioBusSpeedBits>(new RyxMdioBusSpeedBits(busSpeed, bitPattern)); },
      &PciRyx::mdioBusSpeedBitsNotify);
}
// The speed goes in twice, as map key and into the object, so an entry still knows its speed once
// it is out of the map.
Miv::Ptr<RyxMdioBusSpeedBits> PciRyx::newMdioBusSpeedBits(Units::Megahertz const& busSpeed, U8 bitPattern) {
  return mdioBusSpeedBits_.create(
      *this, busSpeed, [&] { return Miv::Ptr<RyxMdioBusSpeedBits>(new RyxMdioBusSpeedBits(busSpeed, bitPattern)); });
}
Miv::Ptr<RyxMdioBusSpeedBits> PciRyx::mdioBusSpeedBitsDel(Units::Megahertz const& busSpeed) {
  return mdioBusSpeedBits_.del(*this, busSpeed, &PciRyx::mdioBusSpeedBitsNotify);
}
Miv::Ptr<RyxMdioBusSpeedBits> PciRyx::mdioBusSpeedBitsDel(MdioBusSpeedBitsMap::Iterator& it) {
  return mdioBusSpeedBits_.del(*this, it, &PciRyx::mdioBusSpeedBitsNotify);
}
void PciRyx::mdioBusSpeedBitsDelAll() { mdioBusSpeedBits_.delAll(*this, &PciRyx::mdioBusSpeedBitsNotify); }
// Takes the key by reference, unlike the other notifiers here, which take it by value. The speed
// referred to has to stay alive until this call returns.
void PciRyx::mdioBusSpeedBitsNotify(Units::Megahertz const& busSpeed) {
  Pattern::notifyKey(*this, mdioBusSpeedBits_.id(), &NotifieeConst::onMdioBusSpeedBits, busSpeed);
}

Miv::Ptr<Mdio::AccelBlock> PciRyx::mdioAccelBlock(Hardware::KobusAccelId id) const {
  return mdioAccelBlock_.get(*this, id);
}
// The speed is kept on the block, but mdioBusSpeedBits_ is not consulted, so the blocks and the
// speed entries may be filled in either order. Code that needs the bit pattern can look it up by
// the block's speed later.
Miv::ValidPtr<Mdio::AccelBlock> PciRyx::mdioAccelBlockIs(Hardware::KobusAccelId id, U32 offset,
                                                         Units::Megahertz const& busSpeed) {
  return mdioAccelBlock_.getOrCreate(
      *this, id,
      [&](Mdio::AccelBlock const& m) {
        // Speed counts as much as offset: after (id, 1024, 10 MHz), a request for (id, 1024, 2
        // MHz) does not match. Changing the speed this way means deleting the block first.
        Pattern::checkReinstantiation(
            m, Pattern::param(Mdio::AccelBlock::MivName::offset, offset, &Mdio::AccelBlock::offset),
            Pattern::param(Mdio::AccelBlock::MivName::busSpeed, busSpeed, &Mdio::AccelBlock::busSpeed));
      },
      [&] { return Miv::Ptr<Mdio::AccelBlock>(new Mdio::AccelBlock(id, offset, busSpeed)); },
      &PciRyx::mdioAccelBlockNotify);
}
Miv::Ptr<Mdio::AccelBlock> PciRyx::newMdioAccelBlock(Hardware::KobusAccelId id, U32 offset,
                                                     Units::Megahertz const& busSpeed) {
  return mdioAccelBlock_.create(*this, id,
                                [&] { return Miv::Ptr<Mdio::AccelBlock>(new Mdio::AccelBlock(id, offset, busSpeed)); });
}
Miv::Ptr<Mdio::AccelBlock> PciRyx::mdioAccelBlockDel(Hardware::KobusAccelId id) {
  return mdioAccelBlock_.del(*this, id, &PciRyx::mdioAccelBlockNotify);
}
Miv::Ptr<Mdio::AccelBlock> PciRyx::mdioAccelBlockDel(MdioAccelBlockMap::Iterator& it) {
  return mdioAccelBlock_.del(*this, it, &PciRyx::mdioAccelBlockNotify);
}
void PciRyx::mdioAccelBlockDelAll() { mdioAccelBlock_.delAll(*this, &PciRyx::mdioAccelBlockNotify); }
void PciRyx::mdioAccelBlockNotify(Hardware::KobusAccelId id) {
  Pattern::notifyKey(*this, mdioAccelBlock_.id(), &NotifieeConst::onMdioAccelBlock, id);
}

// This node's child takes a name besides the id, and the name is compared too. A request with the
// right id and offset but another name still counts as different.
Miv::ValidPtr<Spi::AccelBlock> PciRyx::MivSpiAccelBlock::spiAccelBlockIs(Miv::Name name, Hardware::KobusAccelId id,
                                                                         U32 offset) {
  return getOrCreate(
      id, [&] { return newSpiAccelBlock(name, id, offset); },
      Pattern::param(Pattern::nameParameter, name, &Miv::Entity::name),
      Pattern::param(Spi::AccelBlock::MivName::id, id, &Spi::AccelBlock::id),
      Pattern::param(Spi::AccelBlock::MivName::offset, offset, &Spi::AccelBlock::offset));
}
// The move affects this method's own parameter. The factory in spiAccelBlockIs passes a copy,
// because its name is also used for the comparison.
Miv::Ptr<Spi::AccelBlock> PciRyx::MivSpiAccelBlock::newSpiAccelBlock(Miv::Name name, Hardware::KobusAccelId id,
                                                                     U32 offset) {
  return new Spi::AccelBlock(std::move(name), id, offset);
}
Miv::Ptr<Spi::AccelBlock> PciRyx::MivSpiAccelBlock::spiAccelBlockDel() { return del(); }

Miv::Ptr<Spi::AccelBlock> PciRyx::spiAccelBlock(Hardware::KobusAccelId id) const {
  return spiAccelBlock_.get(*this, id);
}
// Asks for no name, since newSpiAccelBlock derives it from the id. Name, id and offset are
// compared one level down, in the node's spiAccelBlockIs, which is why no check lambda is passed
// here.
Miv::ValidPtr<Spi::AccelBlock> PciRyx::spiAccelBlockIs(Hardware::KobusAccelId id, U32 offset) {
  return spiAccelBlock_.getOrCreate(
      *this, id, [&] { return newSpiAccelBlock(id, offset); }, &PciRyx::spiAccelBlockNotify);
}
Miv::Ptr<PciRyx::MivSpiAccelBlock> PciRyx::newSpiAccelBlock(Hardware::KobusAccelId id, U32 offset) {
  return spiAccelBlock_.create(*this, id, [&](MivSpiAccelBlock& node) {
    // The block's name is the text form of its id, so the same id leads to the same name and the
    // node's name comparison holds on repeated requests. Changing how the id is turned into text
    // would rename the SPI blocks.
    return node.spiAccelBlockIs(Miv::Name(Hardware::valueToStrep(id)), id, offset);
  });
}
// Returns the block and not the map node, whereas newSpiAccelBlock returns the node.
Miv::Ptr<Spi::AccelBlock> PciRyx::spiAccelBlockDel(Hardware::KobusAccelId id) {
  return spiAccelBlock_.del(*this, id, &PciRyx::spiAccelBlockNotify);
}
Miv::Ptr<Spi::AccelBlock> PciRyx::spiAccelBlockDel(SpiAccelBlockMap::Iterator& it) {
  return spiAccelBlock_.del(*this, it, &PciRyx::spiAccelBlockNotify);
}
void PciRyx::spiAccelBlockDelAll() { spiAccelBlock_.delAll(*this, &PciRyx::spiAccelBlockNotify); }
void PciRyx::spiAccelBlockNotify(Hardware::KobusAccelId id) {
  Pattern::notifyKey(*this, spiAccelBlock_.id(), &NotifieeConst::onSpiAccelBlock, id);
}

Miv::Ptr<LocalBus> PciRyx::localBus(Miv::Name const& name) const { return localBus_.get(*this, name); }
// The check is empty because LocalBus is built from its name alone, and that name is the key.
Miv::ValidPtr<LocalBus> PciRyx::localBusIs(Miv::Name name) {
  return localBus_.getOrCreate(
      *this, name, [](LocalBus&) {}, [&] { return Miv::Ptr<LocalBus>(new LocalBus(name)); }, &PciRyx::localBusNotify);
}
Miv::Ptr<LocalBus> PciRyx::newLocalBus(Miv::Name name) {
  return localBus_.create(*this, name, [&] { return Miv::Ptr<LocalBus>(new LocalBus(name)); });
}
Miv::Ptr<LocalBus> PciRyx::localBusDel(Miv::Name const& name) {
  return localBus_.del(*this, name, &PciRyx::localBusNotify);
}
Miv::Ptr<LocalBus> PciRyx::localBusDel(LocalBusMap::Iterator& it) {
  return localBus_.del(*this, it, &PciRyx::localBusNotify);
}
void PciRyx::localBusDelAll() { localBus_.delAll(*this, &PciRyx::localBusNotify); }
void PciRyx::localBusNotify(Miv::Name name) {
  Pattern::notifyKey(*this, localBus_.id(), &NotifieeConst::onLocalBus, name);
}

Miv::Ptr<RyxKodmaBlock> PciRyx::kodmaBlock(Miv::Name const& name) const { return kodmaBlock_.get(*this, name); }
// The three numbers are all U32, so exchanging the two interrupt bits compiles. A block first made
// with bits (4, 5) and later requested with (5, 4) differs in both, so a swapped call shows up
// once the block exists, but not on the call that creates it.
Miv::ValidPtr<RyxKodmaBlock> PciRyx::kodmaBlockIs(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit) {
  return kodmaBlock_.getOrCreate(
      *this, name,
      [&](RyxKodmaBlock const& m) {
        Pattern::checkReinstantiation(
            m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset),
            Pattern::param(RyxKodmaBlock::MivName::txInterruptBit, txInterruptBit, &RyxKodmaBlock::txInterruptBit),
            Pattern::param(RyxKodmaBlock::MivName::rxInterruptBit, rxInterruptBit, &RyxKodmaBlock::rxInterruptBit));
      },
      [&] { return Miv::Ptr<RyxKodmaBlock>(new RyxKodmaBlock(name, offset, txInterruptBit, rxInterruptBit)); },
      &PciRyx::kodmaBlockNotify);
}
Miv::Ptr<RyxKodmaBlock> PciRyx::newKodmaBlock(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit) {
  return kodmaBlock_.create(*this, name, [&] {
    return Miv::Ptr<RyxKodmaBlock>(new RyxKodmaBlock(name, offset, txInterruptBit, rxInterruptBit));
  });
}
Miv::Ptr<RyxKodmaBlock> PciRyx::kodmaBlockDel(Miv::Name const& name) {
  return kodmaBlock_.del(*this, name, &PciRyx::kodmaBlockNotify);
}
Miv::Ptr<RyxKodmaBlock> PciRyx::kodmaBlockDel(KodmaBlockMap::Iterator& it) {
  return kodmaBlock_.del(*this, it, &PciRyx::kodmaBlockNotify);
}
void PciRyx::kodmaBlockDelAll() { kodmaBlock_.delAll(*this, &PciRyx::kodmaBlockNotify); }
void PciRyx::kodmaBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, kodmaBlock_.id(), &NotifieeConst::onKodmaBlock, name);
}

Miv::Ptr<SatelliteAccess> PciRyx::satelliteAccess(Miv::Name const& name) const {
  return satelliteAccess_.get(*this, name);
}
// A name is enough to get the object; further settings are made on the object returned. Calling
// again with that name gives the same object with those settings intact.
Miv::ValidPtr<SatelliteAccess> PciRyx::satelliteAccessIs(Miv::Name name) {
  return satelliteAccess_.getOrCreate(
      *this, name, [](SatelliteAccess&) {}, [&] { return Miv::Ptr<SatelliteAccess>(new SatelliteAccess(name)); },
      &PciRyx::satelliteAccessNotify);
}
Miv::Ptr<SatelliteAccess> PciRyx::newSatelliteAccess(Miv::Name name) {
  return satelliteAccess_.create(*this, name, [&] { return Miv::Ptr<SatelliteAccess>(new SatelliteAccess(name)); });
}
Miv::Ptr<SatelliteAccess> PciRyx::satelliteAccessDel(Miv::Name const& name) {
  return satelliteAccess_.del(*this, name, &PciRyx::satelliteAccessNotify);
}
Miv::Ptr<SatelliteAccess> PciRyx::satelliteAccessDel(SatelliteAccessMap::Iterator& it) {
  return satelliteAccess_.del(*this, it, &PciRyx::satelliteAccessNotify);
}
void PciRyx::satelliteAccessDelAll() { satelliteAccess_.delAll(*this, &PciRyx::satelliteAccessNotify); }
void PciRyx::satelliteAccessNotify(Miv::Name name) {
  Pattern::notifyKey(*this, satelliteAccess_.id(), &NotifieeConst::onSatelliteAccess, name);
}

Miv::Ptr<PtpTimeSyncBlock> PciRyx::ptpTimeSyncBlock() const { return ptpTimeSyncBlock_.get(*this); }
// Independent of ptpHighOffset_ and ptpLowOffset_, which are plain numbers on the device: setting
// this block neither reads nor changes them.
Miv::ValidPtr<PtpTimeSyncBlock> PciRyx::ptpTimeSyncBlockIs(Miv::Name name, U32 offset) {
  return ptpTimeSyncBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(ptpTimeSyncBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newPtpTimeSyncBlock(name, offset); }, &NotifieeConst::onPtpTimeSyncBlock);
}
Miv::Ptr<PtpTimeSyncBlock> PciRyx::newPtpTimeSyncBlock(Miv::Name name, U32 offset) {
  return ptpTimeSyncBlock_.create(*this, new PtpTimeSyncBlock(std::move(name), offset));
}
Miv::Ptr<PtpTimeSyncBlock> PciRyx::ptpTimeSyncBlockDel() {
  return ptpTimeSyncBlock_.del(*this, &NotifieeConst::onPtpTimeSyncBlock);
}

Miv::Ptr<PellowyBlock> PciRyx::pellowyBlock() const { return pellowyBlock_.get(*this); }
// The holder has room for one block, so a second name does not add a second block beside the
// first.
Miv::ValidPtr<PellowyBlock> PciRyx::pellowyBlockIs(Miv::Name name, U32 offset) {
  return pellowyBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(pellowyBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newPellowyBlock(name, offset); }, &NotifieeConst::onPellowyBlock);
}
Miv::Ptr<PellowyBlock> PciRyx::newPellowyBlock(Miv::Name name, U32 offset) {
  return pellowyBlock_.create(*this, new PellowyBlock(std::move(name), offset));
}
Miv::Ptr<PellowyBlock> PciRyx::pellowyBlockDel() { return pellowyBlock_.del(*this, &NotifieeConst::onPellowyBlock); }

Miv::Ptr<Max24305ConfigBlock> PciRyx::max24305ConfigBlock() const { return max24305ConfigBlock_.get(*this); }
// Configuration and status blocks sit in two slots with types and offsets of their own. Replacing
// this one leaves max24305StatusBlock_ alone, and either can be present without the other.
Miv::ValidPtr<Max24305ConfigBlock> PciRyx::max24305ConfigBlockIs(Miv::Name name, U32 offset) {
  return max24305ConfigBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(max24305ConfigBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newMax24305ConfigBlock(name, offset); }, &NotifieeConst::onMax24305ConfigBlock);
}
Miv::Ptr<Max24305ConfigBlock> PciRyx::newMax24305ConfigBlock(Miv::Name name, U32 offset) {
  return max24305ConfigBlock_.create(*this, new Max24305ConfigBlock(std::move(name), offset));
}
Miv::Ptr<Max24305ConfigBlock> PciRyx::max24305ConfigBlockDel() {
  return max24305ConfigBlock_.del(*this, &NotifieeConst::onMax24305ConfigBlock);
}

Miv::Ptr<Max24305StatusBlock> PciRyx::max24305StatusBlock() const { return max24305StatusBlock_.get(*this); }
Miv::ValidPtr<Max24305StatusBlock> PciRyx::max24305StatusBlockIs(Miv::Name name, U32 offset) {
  return max24305StatusBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(max24305StatusBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newMax24305StatusBlock(name, offset); }, &NotifieeConst::onMax24305StatusBlock);
}
Miv::Ptr<Max24305StatusBlock> PciRyx::newMax24305StatusBlock(Miv::Name name, U32 offset) {
  return max24305StatusBlock_.create(*this, new Max24305StatusBlock(std::move(name), offset));
}
// A single slot has no key to report, so the reactor callback itself is passed. The keyed maps
// pass a Notify method of this class instead, which adds the key.
Miv::Ptr<Max24305StatusBlock> PciRyx::max24305StatusBlockDel() {
  return max24305StatusBlock_.del(*this, &NotifieeConst::onMax24305StatusBlock);
}

// Refers to a Ham made elsewhere and is stored like pciFpga_, with no factory and no parameter
// comparison.
void PciRyx::hamIs(Miv::Ptr<Fru::Ham> const& v) { Pattern::set(*this, ham_, v, MivAttr::ham, &NotifieeConst::onHam); }

}  // namespace Inventory

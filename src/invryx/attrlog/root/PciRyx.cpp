/*
 * Feeds changes of a PciRyx and its child blocks into the attribute log, on top of what the
 * PciComponent level handles. The nested adapter receives the entity's notifications and, while
 * the log object is live, forwards inherited attributes to PciComponent's handlers and the rest to
 * the handlers here. Those name a table row and call a shared Pattern::AttrLog helper, with an
 * encoded key for collections. Further functions create and drop typed adapters for child blocks,
 * and the FlowOut functions record dirty and synced state through the same rows.
 */
#include <invryx/attrlog/root/PciRyx.h>

#include <invryx/attrlog/blocks/ExtResetCauseBlock.h>
#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/LedFlashBlock.h>
#include <invryx/attrlog/blocks/Max24305ConfigBlock.h>
#include <invryx/attrlog/blocks/Max24305StatusBlock.h>
#include <invryx/attrlog/blocks/MicroblazeBlock.h>
#include <invryx/attrlog/blocks/ModeControlBlock.h>
#include <invryx/attrlog/blocks/PellowyBlock.h>
#include <invryx/attrlog/blocks/PtpTimeSyncBlock.h>
#include <invryx/attrlog/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/attrlog/blocks/RyxInterruptBlock.h>
#include <invryx/attrlog/blocks/RyxInterruptBlockBit.h>
#include <invryx/attrlog/blocks/RyxKodmaBlock.h>
#include <invryx/attrlog/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/attrlog/blocks/RyxTempSensor.h>
#include <invryx/attrlog/blocks/RyxXcvrControllerBlock.h>
#include <invryx/attrlog/blocks/SatelliteAccess.h>
#include <invryx/attrlog/blocks/TxEnableBlock.h>
#include <invryx/attrlog/blocks/VoltageRailBlock.h>
#include <invryx/attrlog/blocks/WatchdogBlock.h>
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>
#include <siblings/Fru/attrlog/SlotId.h>
#include <siblings/Inventory/attrlog/LocalBus.h>
#include <siblings/Inventory/attrlog/MdioAccelBlock.h>
#include <siblings/Inventory/attrlog/PciFpga.h>
#include <siblings/Inventory/attrlog/SmbusAccelBlock.h>
#include <siblings/Inventory/attrlog/SmbusZorlaProxy.h>
#include <siblings/Inventory/attrlog/SpiAccelBlock.h>

namespace Inventory {

namespace {
// The index constants and the table built further down both come from INVRYX_PCI_RYX_ATTRIBUTES,
// which keeps each index on its own row. Change the attribute list rather than one of its two
// uses, or an index would select another attribute's row. The row() helper below fetches the table
// on each call and adds no range check, so pass it only these constants.
MIV_LOG_INDEXES(INVRYX_PCI_RYX_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return PciRyx::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

// The parent is given as the address of PciComponent's mivLog function, not as the result of
// calling it, so the parent table need not exist yet when this line is evaluated. Only the link to
// the parent is stated here; the inherited attributes, such as description, keep their handlers in
// PciComponent.
MIV_LOG_TABLE(PciRyx, INVRYX_PCI_RYX_ATTRIBUTES, &PciComponent::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(PciRyx, PciComponent::MivNboAttrLogSa)

PciRyx::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciRyx> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : PciComponent::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Has to come after the base constructor, since the PciComponent level's adapter is one of the
  // arguments. The explicit qualification matters: inside this body an unqualified
  // mivLevelAdapter() would resolve to the PciRyx version and return mivAdapter_, the very member
  // that is being passed as the second argument.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, PciComponent::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// Hands out a plain pointer, so the caller gets no share in the adapter's lifetime and must not
// keep it longer than the adapter itself lives. A class built on top of this one can reach this
// version with a qualified call, in the way the constructor above reaches PciComponent's.
Miv::Entity::NotifieeConst* PciRyx::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

// Attributes with a single value take this form throughout. The helper gets the log object, the
// table and a row index but no value, so the call says which attribute changed and not what it
// changed to. Repeated changes of one attribute therefore look the same at this point.
void PciRyx::MivNboAttrLogSa::onPciFpga() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pciFpga); }
// The handlers keep the attribute order that the forwarders and the dirty-bit setters use as well.
// A new single attribute needs an entry in the list, a handler here, a forwarder in the nested
// adapter and a dirty setter; putting each at the same relative place makes a gap easy to spot.
void PciRyx::MivNboAttrLogSa::onRomOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::romOffset); }
void PciRyx::MivNboAttrLogSa::onRevisionRegister() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::revisionRegister); }
void PciRyx::MivNboAttrLogSa::onStateRegister() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::stateRegister); }
void PciRyx::MivNboAttrLogSa::onModuleTypeRegister() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::moduleTypeRegister); }
void PciRyx::MivNboAttrLogSa::onDmaApertureRegister() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::dmaApertureRegister); }
void PciRyx::MivNboAttrLogSa::onChipId() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::chipId); }
// The configured flag and the irq number are separate rows, so changing both gives two
// notifications, and neither handler looks at the other value. The crcErrorInterrupt, ptp offset,
// nmi and msi groups below are split in the same way.
void PciRyx::MivNboAttrLogSa::onInterruptIrqConfigured() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::interruptIrqConfigured); }
void PciRyx::MivNboAttrLogSa::onInterruptIrq() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::interruptIrq); }
// Three rows belong to this group: configured, irq and panic. Each handler marks just its own, so
// a change to the panic setting does not by itself report the irq again.
void PciRyx::MivNboAttrLogSa::onCrcErrorInterruptConfigured() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::crcErrorInterruptConfigured); }
void PciRyx::MivNboAttrLogSa::onCrcErrorInterruptIrq() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::crcErrorInterruptIrq); }
void PciRyx::MivNboAttrLogSa::onCrcErrorInterruptPanic() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::crcErrorInterruptPanic); }
// No order is imposed among the flag and the two offsets. A change of ptpHighOffset alone is
// reported alone, and nothing here pairs it with ptpLowOffset, so code that needs a matching pair
// cannot rely on these handlers to deliver one.
void PciRyx::MivNboAttrLogSa::onPtpOffsetsConfigured() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ptpOffsetsConfigured); }
void PciRyx::MivNboAttrLogSa::onPtpHighOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ptpHighOffset); }
void PciRyx::MivNboAttrLogSa::onPtpLowOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ptpLowOffset); }
// Whether a handler is configured, its type and its gpio bit are reported independently; this call
// carries only the index of the flag's row.
void PciRyx::MivNboAttrLogSa::onNmiHandlerConfigured() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::nmiHandlerConfigured); }
void PciRyx::MivNboAttrLogSa::onNmiHandlerType() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::nmiHandlerType); }
void PciRyx::MivNboAttrLogSa::onNmiGpioBit() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::nmiGpioBit); }
// From here to microBlazeBlock the attributes hold children of the plain type FpgaBlock. This
// handler reports that the attribute on the PciRyx changed, for example because it now refers to
// another block. Logging of the block's own contents is arranged separately, through
// writeProtectBlockNboAttrLogAdapterIs.
void PciRyx::MivNboAttrLogSa::onWriteProtectBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::writeProtectBlock); }
void PciRyx::MivNboAttrLogSa::onRedundancyBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::redundancyBlock); }
void PciRyx::MivNboAttrLogSa::onSystemResetBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::systemResetBlock); }
void PciRyx::MivNboAttrLogSa::onResetCauseBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::resetCauseBlock); }
void PciRyx::MivNboAttrLogSa::onScratchBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::scratchBlock); }
void PciRyx::MivNboAttrLogSa::onTestFeaturesBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::testFeaturesBlock); }
void PciRyx::MivNboAttrLogSa::onVoniErrorBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::voniErrorBlock); }
// Mind the capital B. This attribute holds an FpgaBlock, while microblazeBlock further down is a
// separate attribute holding a MicroblazeBlock. C++ names are case-sensitive, so writing the other
// spelling after ix:: would still compile and would report the wrong row.
void PciRyx::MivNboAttrLogSa::onMicroBlazeBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::microBlazeBlock); }
// The first of the single blocks with a type of its own, ExtResetCauseBlock, and a row apart from
// resetCauseBlock. Reporting one does not report the other.
void PciRyx::MivNboAttrLogSa::onExtResetCauseBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::extResetCauseBlock); }
// Works like the other configured flags: msiRearmOffset has its own handler and row, so turning
// the flag on does not report the offset.
void PciRyx::MivNboAttrLogSa::onMsiConfigured() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::msiConfigured); }
void PciRyx::MivNboAttrLogSa::onMsiRearmOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::msiRearmOffset); }
void PciRyx::MivNboAttrLogSa::onSetIntrPoll() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::setIntrPoll); }
// Collections report one key at a time through onMember. The codec turns the typed key into the
// form the helper takes, so its type argument must be the collection's key type. The signature
// does not say whether the member was added, replaced or removed, and the member itself is not
// passed either.
void PciRyx::MivNboAttrLogSa::onInterruptBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::interruptBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// This collection and registerGpoBlock are both keyed by Miv::Name, so one name can occur in both.
// Only the row index keeps the two apart: the name "a" reported here and "a" reported there are
// changes to two different members.
void PciRyx::MivNboAttrLogSa::onSetClearGpoBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::setClearGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onRegisterGpoBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::registerGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// A single block amid keyed collections, so there is no key to encode and onChange is the right
// helper. Its dirtiness is likewise one bit in the row rather than a flag for each key.
void PciRyx::MivNboAttrLogSa::onWatchdogBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::watchdogBlock); }
// The lower-case b makes this the attribute of type MicroblazeBlock. The handler for
// microBlazeBlock above differs by that one letter and reports an FpgaBlock attribute.
void PciRyx::MivNboAttrLogSa::onMicroblazeBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::microblazeBlock); }
// One bit object for the whole device, unlike the card and PSU interrupts that follow, which are
// collections with a member for each slot or number.
void PciRyx::MivNboAttrLogSa::onAcLossInterruptBit() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::acLossInterruptBit); }
// Keyed by slot, with the codec for Fru::SlotId. A slot's gpo and its interrupt live in two
// collections with the same key type, so when both change for one slot two calls arrive, each with
// an equal key and a different row index.
void PciRyx::MivNboAttrLogSa::onCardPresentGpo(Fru::SlotId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::cardPresentGpo, Pattern::AttrLog::Codec<Fru::SlotId>::key(key));
}
void PciRyx::MivNboAttrLogSa::onCardPresentInterrupt(Fru::SlotId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::cardPresentInterrupt, Pattern::AttrLog::Codec<Fru::SlotId>::key(key));
}
// The key is a U8 rather than a slot id, so the codec differs from the card handlers above. For
// example, onPsuPresentGpo(1) encodes 1 with Codec<U8> and reports that key on the psuPresentGpo
// row; the psuPresentInterrupt row is left alone.
void PciRyx::MivNboAttrLogSa::onPsuPresentGpo(U8 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::psuPresentGpo, Pattern::AttrLog::Codec<U8>::key(key));
}
void PciRyx::MivNboAttrLogSa::onPsuPresentInterrupt(U8 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::psuPresentInterrupt, Pattern::AttrLog::Codec<U8>::key(key));
}
// Chassis power good has one interrupt and one gpo, each a single attribute with its own row. That
// is why these two use onChange while the PSU pair just above needs a key.
void PciRyx::MivNboAttrLogSa::onChassisPowerGoodInterrupt() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::chassisPowerGoodInterrupt); }
void PciRyx::MivNboAttrLogSa::onChassisPowerGoodGpo() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::chassisPowerGoodGpo); }
// The attribute is called ryxXcvrController although its members are RyxXcvrControllerBlock
// objects. Handler, row index, dirty setter and key functions all follow the attribute's name, so
// search by that name when tracing a change.
void PciRyx::MivNboAttrLogSa::onRyxXcvrController(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::ryxXcvrController, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onModeControlBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::modeControlBlock); }
void PciRyx::MivNboAttrLogSa::onVoltageRailBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::voltageRailBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// Members of phyTxEnableBlock are of type TxEnableBlock; the prefix belongs to the attribute only.
// A second collection of the same member type would need its own row and its own set of functions,
// as the type alone would not tell them apart.
void PciRyx::MivNboAttrLogSa::onPhyTxEnableBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::phyTxEnableBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// The members are RyxFpgaProgrammingBlock objects. Their keys are names in a collection of their
// own, so a programming block and a userFpga member may have equal names without sharing any state
// in the log.
void PciRyx::MivNboAttrLogSa::onFpgaProgrammingBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::fpgaProgrammingBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onUserFpga(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::userFpga, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// Attribute and type names differ here: the ledFlashRateBlock collection holds LedFlashBlock
// members. It is separate from ledBlock just below, which uses the same key type, so the index
// must be checked by eye when either handler is copied.
void PciRyx::MivNboAttrLogSa::onLedFlashRateBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::ledFlashRateBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onLedBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::ledBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// The only collection here keyed by Hardware::SensorId. The same type has to appear in the codec,
// in the serialising handler and in each keysOf call for tempSensor further down.
void PciRyx::MivNboAttrLogSa::onTempSensor(Hardware::SensorId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::tempSensor, Pattern::AttrLog::Codec<Hardware::SensorId>::key(key));
}
// Hardware::KobusAccelId keys four collections: smbusAccelBlock, smbusZorlaProxy, mdioAccelBlock
// and spiAccelBlock. An id therefore identifies a member only together with the row. Because the
// key types agree, the compiler accepts any of the four indexes here, and a wrong one would mark a
// member of another bus.
void PciRyx::MivNboAttrLogSa::onSmbusAccelBlock(Hardware::KobusAccelId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::smbusAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key));
}
void PciRyx::MivNboAttrLogSa::onSmbusZorlaProxy(Hardware::KobusAccelId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::smbusZorlaProxy, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key));
}
// The bus speed itself is the key. It is taken by const reference, unlike the other keys in these
// handlers, and the forwarder passes it on in the same way. The codec gets the plain type
// Units::Megahertz, without const or reference.
void PciRyx::MivNboAttrLogSa::onMdioBusSpeedBits(Units::Megahertz const& key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::mdioBusSpeedBits, Pattern::AttrLog::Codec<Units::Megahertz>::key(key));
}
void PciRyx::MivNboAttrLogSa::onMdioAccelBlock(Hardware::KobusAccelId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::mdioAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key));
}
// Shares its key type with the smbus and mdio accelerators, so an id that also exists there stays
// distinct only through ix::spiAccelBlock.
void PciRyx::MivNboAttrLogSa::onSpiAccelBlock(Hardware::KobusAccelId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::spiAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key));
}
// localBus, kodmaBlock and satelliteAccess are three name-keyed collections in a row, with
// handlers that differ only in the index. Each must name its own attribute, since equal names may
// be present in all three.
void PciRyx::MivNboAttrLogSa::onLocalBus(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::localBus, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onKodmaBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::kodmaBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void PciRyx::MivNboAttrLogSa::onSatelliteAccess(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::satelliteAccess, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// The last four attributes are single blocks again, so the handlers return to onChange. Each of
// them also has a typed pair of adapter functions below, for logging what the block itself
// contains.
void PciRyx::MivNboAttrLogSa::onPtpTimeSyncBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ptpTimeSyncBlock); }
void PciRyx::MivNboAttrLogSa::onPellowyBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pellowyBlock); }
// Configuration and status are two attributes with two block types. A change of status is reported
// by the next handler and never touches the configuration row.
void PciRyx::MivNboAttrLogSa::onMax24305ConfigBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::max24305ConfigBlock); }
void PciRyx::MivNboAttrLogSa::onMax24305StatusBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::max24305StatusBlock); }
// Serialises one member picked by the caller, who supplies both the key and the pointer. The key
// goes through the same codec as in onInterruptBlock. The two have to agree, or the key that was
// reported as changed and the key that is written out would not match.
void PciRyx::MivNboAttrLogSa::mivHandleInterruptBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxInterruptBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::interruptBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
// Covers the collection as a whole: with neither key nor member to pass on, going through the
// members is left to the helper. Its bool result is returned unchanged, so the meaning of true and
// false is settled there and not at this level.
bool PciRyx::MivNboAttrLogSa::mivHandleInterruptBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::interruptBlock); }
// Each collection has such a pair, one function for a single member and one for the whole. The
// member's static type is part of the signature, so the caller cannot hand a RegisterGpoBlock to
// this function, although the key type would fit both.
void PciRyx::MivNboAttrLogSa::mivHandleSetClearGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SetClearGpoBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::setClearGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleSetClearGpoBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::setClearGpoBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleRegisterGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RegisterGpoBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::registerGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleRegisterGpoBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::registerGpoBlock); }
// Card and PSU gpos have the same member type, RegisterGpo, but different key types. Choosing
// Codec<Fru::SlotId> here and Codec<U8> there is what keeps each key in the form its own
// collection uses.
void PciRyx::MivNboAttrLogSa::mivHandleCardPresentGpoSerializeSing(Fru::SlotId key, Miv::Ptr<Inventory::RegisterGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::cardPresentGpo, Pattern::AttrLog::Codec<Fru::SlotId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleCardPresentGpoSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::cardPresentGpo); }
// The member is a RyxInterruptBlockBit, a bit belonging to an interrupt block, and not a whole
// RyxInterruptBlock as in the interruptBlock collection.
void PciRyx::MivNboAttrLogSa::mivHandleCardPresentInterruptSerializeSing(Fru::SlotId key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::cardPresentInterrupt, Pattern::AttrLog::Codec<Fru::SlotId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleCardPresentInterruptSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::cardPresentInterrupt); }
// For PSU number 2 the helper gets the psuPresentGpo row, the key 2 encoded by Codec<U8>, and the
// given RegisterGpo. The interrupt for the same number is written by a separate call to the
// handler for psuPresentInterrupt.
void PciRyx::MivNboAttrLogSa::mivHandlePsuPresentGpoSerializeSing(U8 key, Miv::Ptr<Inventory::RegisterGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::psuPresentGpo, Pattern::AttrLog::Codec<U8>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandlePsuPresentGpoSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::psuPresentGpo); }
void PciRyx::MivNboAttrLogSa::mivHandlePsuPresentInterruptSerializeSing(U8 key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::psuPresentInterrupt, Pattern::AttrLog::Codec<U8>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandlePsuPresentInterruptSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::psuPresentInterrupt); }
// Takes the concrete type RyxXcvrControllerBlock, while the index keeps the shorter attribute name
// ryxXcvrController.
void PciRyx::MivNboAttrLogSa::mivHandleRyxXcvrControllerSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::ryxXcvrController, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleRyxXcvrControllerSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::ryxXcvrController); }
void PciRyx::MivNboAttrLogSa::mivHandleVoltageRailBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::VoltageRailBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::voltageRailBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleVoltageRailBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::voltageRailBlock); }
// The signature shows the real member type, TxEnableBlock. The attribute name phyTxEnableBlock
// appears only in the function name and the row index.
void PciRyx::MivNboAttrLogSa::mivHandlePhyTxEnableBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::TxEnableBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::phyTxEnableBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandlePhyTxEnableBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::phyTxEnableBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleFpgaProgrammingBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::fpgaProgrammingBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleFpgaProgrammingBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::fpgaProgrammingBlock); }
// A UserFpga is written here as a member of this device. Its contents belong to its own log, which
// userFpgaNboAttrLogAdapterIs sets up, so this call deals with the entry in the collection.
void PciRyx::MivNboAttrLogSa::mivHandleUserFpgaSerializeSing(Miv::Name key, Miv::Ptr<Inventory::UserFpga> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::userFpga, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleUserFpgaSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::userFpga); }
// Pairs LedFlashBlock members with the ledFlashRateBlock row. Since ledBlock has the same key type
// and nearly the same name, check type and index together when editing either one.
void PciRyx::MivNboAttrLogSa::mivHandleLedFlashRateBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LedFlashBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::ledFlashRateBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleLedFlashRateBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::ledFlashRateBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleLedBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LedBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::ledBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleLedBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::ledBlock); }
// The sensor id is encoded just as in onTempSensor, so a reported id and a serialised id reach the
// helpers in the same form.
void PciRyx::MivNboAttrLogSa::mivHandleTempSensorSerializeSing(Hardware::SensorId key, Miv::Ptr<Inventory::RyxTempSensor> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::tempSensor, Pattern::AttrLog::Codec<Hardware::SensorId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleTempSensorSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::tempSensor); }
// The member comes from the Smbus namespace, not from Inventory. Mdio and Spi each have an
// AccelBlock too, so the namespace must stay written out: the bare class name would not say which
// of the three unrelated types is meant.
void PciRyx::MivNboAttrLogSa::mivHandleSmbusAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Smbus::AccelBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::smbusAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleSmbusAccelBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::smbusAccelBlock); }
// Proxies are kept apart from the accelerator blocks of the same bus. An id found in both
// collections gives two members, each written through its own handler and row.
void PciRyx::MivNboAttrLogSa::mivHandleSmbusZorlaProxySerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Smbus::ZorlaProxy> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::smbusZorlaProxy, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleSmbusZorlaProxySerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::smbusZorlaProxy); }
// Passes the speed by const reference all the way to the codec. The key given here must equal the
// one the collection uses for the member, since the bits are filed under their speed.
void PciRyx::MivNboAttrLogSa::mivHandleMdioBusSpeedBitsSerializeSing(Units::Megahertz const& key, Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::mdioBusSpeedBits, Pattern::AttrLog::Codec<Units::Megahertz>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleMdioBusSpeedBitsSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::mdioBusSpeedBits); }
// Mdio::AccelBlock here corresponds to Smbus::AccelBlock and Spi::AccelBlock in the neighbouring
// handlers. All three use the same id type, so member type and row index together decide which bus
// is written.
void PciRyx::MivNboAttrLogSa::mivHandleMdioAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Mdio::AccelBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::mdioAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleMdioAccelBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::mdioAccelBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleSpiAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Spi::AccelBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::spiAccelBlock, Pattern::AttrLog::Codec<Hardware::KobusAccelId>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleSpiAccelBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::spiAccelBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleLocalBusSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LocalBus> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::localBus, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleLocalBusSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::localBus); }
// Encodes the name exactly as onKodmaBlock does. A change to the key type of this collection would
// have to be made in both places, in the forwarder and in the four key functions at the end.
void PciRyx::MivNboAttrLogSa::mivHandleKodmaBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxKodmaBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::kodmaBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool PciRyx::MivNboAttrLogSa::mivHandleKodmaBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::kodmaBlock); }
void PciRyx::MivNboAttrLogSa::mivHandleSatelliteAccessSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SatelliteAccess> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::satelliteAccess, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
// The last of the collection handlers. The single blocks after satelliteAccess have no such pair,
// because without keys there is no member to pick out and no collection to go through.
bool PciRyx::MivNboAttrLogSa::mivHandleSatelliteAccessSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::satelliteAccess); }

// Gets an adapter for logging a child block's own attributes. The row index tells the helper under
// which attribute of this PciRyx the child sits, and bits, word and channel are passed on
// unchanged. The output stream parameter has no name because it is not used here: the helper gets
// *this instead. It stays in the signature, so callers must still supply it.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::writeProtectBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  // The shared helper serves child types of many kinds, so its result is converted back to the log
  // type of this child. The type given to adapterAs has to be the log class of the very block type
  // in the signature, here FpgaBlock.
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::writeProtectBlock, bits, child.ptr(), word, channel));
}
// Counterpart of the function above for letting a child's adapter go. The child and the row are
// all it needs, so use the same attribute's function as at creation. What the helper hands back is
// returned in typed form rather than being dropped here.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::writeProtectBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::writeProtectBlock, child.ptr()));
}
// Both overloads ignore their argument and return null, whether or not an adapter was set up. Null
// therefore does not mean that the child has no adapter; a caller who needs it later has to keep
// the pointer returned by writeProtectBlockNboAttrLogAdapterIs.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::writeProtectBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::writeProtectBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// Identical in types to the writeProtectBlock function above, as both children are FpgaBlocks.
// Only ix::redundancyBlock differs, and the compiler cannot notice if the other index is left in
// after copying.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::redundancyBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::redundancyBlock, bits, child.ptr(), word, channel));
}
// Uses the redundancyBlock row, as at creation. Passing a child through another attribute's
// function would compile, since the types agree, but would name the wrong row to the helper.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::redundancyBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::redundancyBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::redundancyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::redundancyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// Eight attributes share this FpgaBlock signature, from writeProtectBlock to microBlazeBlock. Each
// has its own function so that the row is fixed by the function called and the caller never has to
// pass an index.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::systemResetBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::systemResetBlock, bits, child.ptr(), word, channel));
}
// The child is passed on as child.ptr(), a plain pointer, so the caller's Miv::Ptr has to keep the
// block alive for the length of the call.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::systemResetBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::systemResetBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::systemResetBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::systemResetBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// The plain reset cause, an FpgaBlock. The extended one has its own block type and therefore its
// own return type further down, so a child of static type FpgaBlock cannot be given to that
// function.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::resetCauseBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::resetCauseBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::resetCauseBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::resetCauseBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::resetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::resetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// word and channel are used only as arguments to the helper; nothing about them is checked or
// stored at this level. A caller's mistake in either one therefore surfaces no earlier than in
// childAdapterIs.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::scratchBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::scratchBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::scratchBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::scratchBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// bits is taken by value and handed on as it came, so which of the child's attributes it selects
// is the caller's decision.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::testFeaturesBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::testFeaturesBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::testFeaturesBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::testFeaturesBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::testFeaturesBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::testFeaturesBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// Logs the voniErrorBlock child at the level of FpgaBlock. Attributes that a more derived block
// might add are not reachable through the returned type.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voniErrorBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::voniErrorBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voniErrorBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::voniErrorBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voniErrorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voniErrorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// Creates the log for microBlazeBlock with the capital B, typed as FpgaBlock. The function
// microblazeBlockNboAttrLogAdapterIs differs in one letter, takes a MicroblazeBlock and names
// another row.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microBlazeBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::microBlazeBlock, bits, child.ptr(), word, channel));
}
// The capital B has to match the function that created the adapter. The argument type alone may
// not catch a mix-up, because it only requires something that can be passed as an FpgaBlock.
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microBlazeBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::microBlazeBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microBlazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microBlazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

// From here on the children have specific types, so the return type changes with each block.
// Signature, adapterAs argument and row index must be changed together; here they all belong to
// ExtResetCauseBlock.
Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::extResetCauseBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::ExtResetCauseBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::ExtResetCauseBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::extResetCauseBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::extResetCauseBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::ExtResetCauseBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::ExtResetCauseBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::extResetCauseBlock, child.ptr()));
}
Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::extResetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ExtResetCauseBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::extResetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ExtResetCauseBlock const> const&) {
  return nullptr;
}

// The attribute is a collection, yet there is no key parameter: the row and the child pointer are
// enough for the helper. With two interrupt blocks, the function is called once for each, with the
// same row and different children.
Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::interruptBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxInterruptBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxInterruptBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::interruptBlock, bits, child.ptr(), word, channel));
}
// As no key is given, the child pointer is what singles out one member of the collection. It must
// be the same object that was used when the adapter was set up, not another block carrying the
// same name.
Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::interruptBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxInterruptBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxInterruptBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::interruptBlock, child.ptr()));
}
Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::interruptBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::interruptBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlock const> const&) {
  return nullptr;
}

// The result is typed for SetClearGpoBlock, a type distinct from RegisterGpoBlock in the next
// group, so callers cannot mix up the two results by accident.
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::setClearGpoBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::SetClearGpoBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::setClearGpoBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::setClearGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::SetClearGpoBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::setClearGpoBlock, child.ptr()));
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::setClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::setClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const&) {
  return nullptr;
}

// Covers whole register gpo blocks. The single RegisterGpo objects in cardPresentGpo and
// psuPresentGpo are handled through their serialising functions, and none of the adapter functions
// here takes one.
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::registerGpoBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RegisterGpoBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::registerGpoBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::registerGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RegisterGpoBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::registerGpoBlock, child.ptr()));
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::registerGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::registerGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const&) {
  return nullptr;
}

// A single block uses the same helper as a member of a collection. The difference lies in the row,
// not in this code, which is why the two sorts look alike in this section.
Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::watchdogBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::WatchdogBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::WatchdogBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::watchdogBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::watchdogBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::WatchdogBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::WatchdogBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::watchdogBlock, child.ptr()));
}
Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::watchdogBlockNboAttrLogAdapter(Miv::Ptr<Inventory::WatchdogBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::watchdogBlockNboAttrLogAdapter(Miv::Ptr<Inventory::WatchdogBlock const> const&) {
  return nullptr;
}

// The lower-case b variant, with the block type MicroblazeBlock in signature, conversion and
// result. Keep it apart from the function for microBlazeBlock, whose child is a plain FpgaBlock.
Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microblazeBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::MicroblazeBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::MicroblazeBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::microblazeBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microblazeBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::MicroblazeBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::MicroblazeBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::microblazeBlock, child.ptr()));
}
Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microblazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::MicroblazeBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::microblazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::MicroblazeBlock const> const&) {
  return nullptr;
}

// The function name follows the attribute, ryxXcvrController, while the types follow the class,
// RyxXcvrControllerBlock. Both spellings are needed, and only the attribute name may be used for
// the index.
Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ryxXcvrControllerNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::ryxXcvrController, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ryxXcvrControllerNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::ryxXcvrController, child.ptr()));
}
Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ryxXcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::RyxXcvrControllerBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ryxXcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::RyxXcvrControllerBlock const> const&) {
  return nullptr;
}

// modeControlBlock is a single attribute, so if it is given a new block the old child and the new
// child are two different arguments. The old one goes to the function ending in Del, the new one
// to this function.
Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::modeControlBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::ModeControlBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::ModeControlBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::modeControlBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::modeControlBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::ModeControlBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::ModeControlBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::modeControlBlock, child.ptr()));
}
Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::modeControlBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ModeControlBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::modeControlBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ModeControlBlock const> const&) {
  return nullptr;
}

// Members of this collection share one row, so every rail's adapter is requested with
// ix::voltageRailBlock. The child pointer keeps one rail apart from the next.
Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voltageRailBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::VoltageRailBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::VoltageRailBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::voltageRailBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voltageRailBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::VoltageRailBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::VoltageRailBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::voltageRailBlock, child.ptr()));
}
Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voltageRailBlockNboAttrLogAdapter(Miv::Ptr<Inventory::VoltageRailBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::voltageRailBlockNboAttrLogAdapter(Miv::Ptr<Inventory::VoltageRailBlock const> const&) {
  return nullptr;
}

// Converts to the log class of TxEnableBlock. There is no type named after phyTxEnableBlock in
// this code; the attribute name serves for the index and the function names only.
Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::phyTxEnableBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::TxEnableBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::TxEnableBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::phyTxEnableBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::phyTxEnableBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::TxEnableBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::TxEnableBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::phyTxEnableBlock, child.ptr()));
}
Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::phyTxEnableBlockNboAttrLogAdapter(Miv::Ptr<Inventory::TxEnableBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::phyTxEnableBlockNboAttrLogAdapter(Miv::Ptr<Inventory::TxEnableBlock const> const&) {
  return nullptr;
}

// Gives each programming block its own adapter. The helper receives *this as well, so the parent
// log is known to it without a separate argument.
Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::fpgaProgrammingBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::fpgaProgrammingBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::fpgaProgrammingBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::fpgaProgrammingBlock, child.ptr()));
}
Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::fpgaProgrammingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::fpgaProgrammingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock const> const&) {
  return nullptr;
}

// The child is a UserFpga with a log class of its own. Its adapter is obtained under the userFpga
// row of this parent, so contents of the user FPGA are not spread over rows of the PciRyx table.
Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::userFpgaNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::UserFpga> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpga::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::userFpga, bits, child.ptr(), word, channel));
}
// Takes a Miv::Ptr to a non-const UserFpga, as the creating function does. The lookup overloads
// below accept a pointer to const instead, which makes their signatures distinct.
Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::userFpgaNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpga> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpga::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::userFpga, child.ptr()));
}
Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::userFpgaNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpga const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::userFpgaNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpga const> const&) {
  return nullptr;
}

// Type LedFlashBlock, row ledFlashRateBlock. The conversion uses the type name and the helper uses
// the attribute name, and the two must not be levelled to one spelling.
Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledFlashRateBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::LedFlashBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::LedFlashBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::ledFlashRateBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledFlashRateBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::LedFlashBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::LedFlashBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::ledFlashRateBlock, child.ptr()));
}
Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledFlashRateBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedFlashBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledFlashRateBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedFlashBlock const> const&) {
  return nullptr;
}

// The neighbour of the flash rate functions, with a different child type. Here attribute and type
// happen to have matching names.
Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::LedBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::LedBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::ledBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::LedBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::LedBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::ledBlock, child.ptr()));
}
Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ledBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedBlock const> const&) {
  return nullptr;
}

// Each temperature sensor is logged by its own adapter. The sensor id does not appear: the id is
// needed for the collection's keys, while the adapter belongs to the sensor object.
Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::tempSensorNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxTempSensor> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxTempSensor::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::tempSensor, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::tempSensorNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxTempSensor> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxTempSensor::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::tempSensor, child.ptr()));
}
Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::tempSensorNboAttrLogAdapter(Miv::Ptr<Inventory::RyxTempSensor const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::tempSensorNboAttrLogAdapter(Miv::Ptr<Inventory::RyxTempSensor const> const&) {
  return nullptr;
}

// Both the child and its log class come from the Smbus namespace. The Mdio and Spi versions below
// are built the same way, so the namespace has to be changed in every place when one of them is
// copied: parameter, result, adapterAs and the function's own class names.
Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusAccelBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Smbus::AccelBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Smbus::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::smbusAccelBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Smbus::AccelBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Smbus::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::smbusAccelBlock, child.ptr()));
}
Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusAccelBlockNboAttrLogAdapter(Miv::Ptr<Smbus::AccelBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusAccelBlockNboAttrLogAdapter(Miv::Ptr<Smbus::AccelBlock const> const&) {
  return nullptr;
}

// The proxy has a log class of its own, Smbus::ZorlaProxy::MivNboAttrLogSa, and its own row. An
// accelerator block and a proxy with equal ids therefore have unrelated adapters.
Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusZorlaProxyNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Smbus::ZorlaProxy> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Smbus::ZorlaProxy::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::smbusZorlaProxy, bits, child.ptr(), word, channel));
}
Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusZorlaProxyNboAttrLogAdapterDel(Miv::Ptr<Smbus::ZorlaProxy> const& child) {
  return Pattern::AttrLog::adapterAs<Smbus::ZorlaProxy::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::smbusZorlaProxy, child.ptr()));
}
Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusZorlaProxyNboAttrLogAdapter(Miv::Ptr<Smbus::ZorlaProxy const> const&) const {
  return nullptr;
}
Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::smbusZorlaProxyNboAttrLogAdapter(Miv::Ptr<Smbus::ZorlaProxy const> const&) {
  return nullptr;
}

// Although the collection is keyed by a speed, the adapter is found by the RyxMdioBusSpeedBits
// object. No speed is compared or converted on this path.
Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioBusSpeedBitsNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::mdioBusSpeedBits, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioBusSpeedBitsNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::mdioBusSpeedBits, child.ptr()));
}
Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioBusSpeedBitsNboAttrLogAdapter(Miv::Ptr<Inventory::RyxMdioBusSpeedBits const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioBusSpeedBitsNboAttrLogAdapter(Miv::Ptr<Inventory::RyxMdioBusSpeedBits const> const&) {
  return nullptr;
}

// Expects an Mdio::AccelBlock. Passing one of the accelerator blocks of another bus is a compile
// error unless the types are related, which the shared id type in the key functions could not
// ensure.
Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioAccelBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Mdio::AccelBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Mdio::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::mdioAccelBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Mdio::AccelBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Mdio::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::mdioAccelBlock, child.ptr()));
}
Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioAccelBlockNboAttrLogAdapter(Miv::Ptr<Mdio::AccelBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::mdioAccelBlockNboAttrLogAdapter(Miv::Ptr<Mdio::AccelBlock const> const&) {
  return nullptr;
}

// Third of the accelerator variants, with Spi types and the spiAccelBlock row.
Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::spiAccelBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Spi::AccelBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Spi::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::spiAccelBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::spiAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Spi::AccelBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Spi::AccelBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::spiAccelBlock, child.ptr()));
}
Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::spiAccelBlockNboAttrLogAdapter(Miv::Ptr<Spi::AccelBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::spiAccelBlockNboAttrLogAdapter(Miv::Ptr<Spi::AccelBlock const> const&) {
  return nullptr;
}

// Logs a LocalBus child in its own adapter; the localBus entry in this device's collection is
// handled by onLocalBus and the key functions.
Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::localBusNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::LocalBus> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::LocalBus::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::localBus, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::localBusNboAttrLogAdapterDel(Miv::Ptr<Inventory::LocalBus> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::LocalBus::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::localBus, child.ptr()));
}
Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::localBusNboAttrLogAdapter(Miv::Ptr<Inventory::LocalBus const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::localBusNboAttrLogAdapter(Miv::Ptr<Inventory::LocalBus const> const&) {
  return nullptr;
}

// The type is RyxKodmaBlock and the attribute kodmaBlock. The prefix is dropped in the attribute
// name, as it is for the programming block, the interrupt block and the temperature sensor.
Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::kodmaBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxKodmaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxKodmaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::kodmaBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::kodmaBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxKodmaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxKodmaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::kodmaBlock, child.ptr()));
}
Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::kodmaBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxKodmaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::kodmaBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxKodmaBlock const> const&) {
  return nullptr;
}

// The last collection in this section. After it come single blocks, for which at most one child at
// a time is the attribute's current value.
Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::satelliteAccessNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::SatelliteAccess> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::SatelliteAccess::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::satelliteAccess, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::satelliteAccessNboAttrLogAdapterDel(Miv::Ptr<Inventory::SatelliteAccess> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::SatelliteAccess::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::satelliteAccess, child.ptr()));
}
Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::satelliteAccessNboAttrLogAdapter(Miv::Ptr<Inventory::SatelliteAccess const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::satelliteAccessNboAttrLogAdapter(Miv::Ptr<Inventory::SatelliteAccess const> const&) {
  return nullptr;
}

// Belongs to the block attribute and has no part in ptpOffsetsConfigured, ptpHighOffset or
// ptpLowOffset, which are plain attributes with rows of their own.
Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ptpTimeSyncBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::PtpTimeSyncBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::ptpTimeSyncBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ptpTimeSyncBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::PtpTimeSyncBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::ptpTimeSyncBlock, child.ptr()));
}
Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ptpTimeSyncBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PtpTimeSyncBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::ptpTimeSyncBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PtpTimeSyncBlock const> const&) {
  return nullptr;
}

// Each use of PellowyBlock in this group has to change together with the row index, because the
// result type tells the caller which log class it holds.
Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::pellowyBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::PellowyBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::PellowyBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::pellowyBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::pellowyBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::PellowyBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::PellowyBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::pellowyBlock, child.ptr()));
}
Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::pellowyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PellowyBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::pellowyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PellowyBlock const> const&) {
  return nullptr;
}

// Configuration and status have separate classes and rows, so each needs its own adapter. Setting
// up this one does not start logging of the status block.
Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305ConfigBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::Max24305ConfigBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::Max24305ConfigBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::max24305ConfigBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305ConfigBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::Max24305ConfigBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::Max24305ConfigBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::max24305ConfigBlock, child.ptr()));
}
Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305ConfigBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305ConfigBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305ConfigBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305ConfigBlock const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305StatusBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::Max24305StatusBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::Max24305StatusBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::max24305StatusBlock, bits, child.ptr(), word, channel));
}
// Ends the pairs for child blocks. As with all of them, the same attribute's function must be used
// for creation and removal, here both on the max24305StatusBlock row.
Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305StatusBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::Max24305StatusBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::Max24305StatusBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::max24305StatusBlock, child.ptr()));
}
Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305StatusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305StatusBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> PciRyx::MivNboAttrLogSa::max24305StatusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305StatusBlock const> const&) {
  return nullptr;
}

// Creates the object that listens to the entity on behalf of the log. The new object goes straight
// into the returned Miv::Ptr, so it is never left without an owner. The log is handed over as a
// plain pointer, which is why the forwarders below ask live() before each use.
Miv::Ptr<PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PciRyx> const& entity, Miv::Ptr<PciRyx::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
// The next fourteen forwarders, up to onConnection, deal with attributes inherited from
// PciComponent. One listener thus serves both levels: these notifications go to the PciComponent
// handlers, while the ones from onPciFpga on go to the handlers defined above.
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  // live() gives the log object or null, and null means that the notification is dropped without
  // an error. The test and the call use the same local pointer, so live() is asked once for each
  // notification.
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onDescription();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onModelName() {
  // The qualified name makes this a direct call to PciComponent's handler, not a virtual one. If a
  // class derived from this log overrides onModelName, the override is not run by this forwarder.
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onModelName();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVendorType() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onVendorType();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onHardwareRev() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onHardwareRev();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onFirmwareRev() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onFirmwareRev();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSerialNum() {
  // Has to name PciComponent, as the serial number's row is not in the PciRyx list and the
  // handlers of this level have no function for it.
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onSerialNum();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgName() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onMfgName();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgDate() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onMfgDate();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onApi() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onApi();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRequirement() {
  // Returns nothing and reports nothing when the log is gone, so the entity cannot tell a logged
  // change from a dropped one.
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onRequirement();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUNum() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onUNum();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onAddress() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onAddress();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPciId() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onPciId();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onConnection() {
  // The last forwarder to PciComponent. An attribute moved from the base to PciRyx, or the other
  // way, would need its qualifier here changed along with its handler.
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onConnection();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPciFpga() {
  // From here on the target is the PciRyx level. The log object's handler has the same name as
  // this function, and the full qualification makes clear that the call goes to the log and cannot
  // come back to the adapter.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPciFpga();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRomOffset() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onRomOffset();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRevisionRegister() {
  // Passes on only the fact of the change, as the notification carries no value. The handler then
  // adds the table and the row index.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onRevisionRegister();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onStateRegister() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onStateRegister();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onModuleTypeRegister() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onModuleTypeRegister();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDmaApertureRegister() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onDmaApertureRegister();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onChipId() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onChipId();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onInterruptIrqConfigured() {
  // The flag and the number arrive as separate notifications and are forwarded one by one. If the
  // log goes away between them, the first is logged and the second is dropped.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onInterruptIrqConfigured();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onInterruptIrq() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onInterruptIrq();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCrcErrorInterruptConfigured() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onCrcErrorInterruptConfigured();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCrcErrorInterruptIrq() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onCrcErrorInterruptIrq();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCrcErrorInterruptPanic() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onCrcErrorInterruptPanic();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPtpOffsetsConfigured() {
  // Nothing is held back until the offsets arrive as well. Each notification is forwarded at once
  // and on its own.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPtpOffsetsConfigured();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPtpHighOffset() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPtpHighOffset();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPtpLowOffset() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPtpLowOffset();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onNmiHandlerConfigured() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onNmiHandlerConfigured();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onNmiHandlerType() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onNmiHandlerType();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onNmiGpioBit() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onNmiGpioBit();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onWriteProtectBlock() {
  // Concerns the attribute on the device, not the contents of the block; the latter have a
  // listener in the child's own log.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onWriteProtectBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRedundancyBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onRedundancyBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSystemResetBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSystemResetBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onResetCauseBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onResetCauseBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onScratchBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onScratchBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTestFeaturesBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onTestFeaturesBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVoniErrorBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onVoniErrorBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMicroBlazeBlock() {
  // Capital B on both sides. The handler with the lower-case b also exists and also takes no
  // argument, so calling it by mistake would compile and mark the wrong attribute.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMicroBlazeBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onExtResetCauseBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onExtResetCauseBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMsiConfigured() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMsiConfigured();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMsiRearmOffset() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMsiRearmOffset();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSetIntrPoll() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSetIntrPoll();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onInterruptBlock(Miv::Name key) {
  // Keyed notifications hand the key on untouched. Encoding waits until the log's handler, so a
  // dropped notification costs no conversion and the adapter needs no knowledge of codecs.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onInterruptBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSetClearGpoBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSetClearGpoBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRegisterGpoBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onRegisterGpoBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onWatchdogBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onWatchdogBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMicroblazeBlock() {
  // Forwards the MicroblazeBlock attribute, lower-case b, to the handler of the same spelling.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMicroblazeBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onAcLossInterruptBit() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onAcLossInterruptBit();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCardPresentGpo(Fru::SlotId key) {
  // The slot id passes through as the typed Fru::SlotId, so the handler can choose the codec for
  // that type.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onCardPresentGpo(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCardPresentInterrupt(Fru::SlotId key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onCardPresentInterrupt(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPsuPresentGpo(U8 key) {
  // For PSU number 1 the path is onPsuPresentGpo(1) here, the same name with the same 1 on the
  // log, then onMember with the encoded key. If live() is null the path ends here and nothing is
  // marked.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPsuPresentGpo(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPsuPresentInterrupt(U8 key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPsuPresentInterrupt(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onChassisPowerGoodInterrupt() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onChassisPowerGoodInterrupt();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onChassisPowerGoodGpo() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onChassisPowerGoodGpo();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRyxXcvrController(Miv::Name key) {
  // Uses the attribute's name, ryxXcvrController, since that is the name of the handler; the class
  // name of the members plays no part in notifications.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onRyxXcvrController(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onModeControlBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onModeControlBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVoltageRailBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onVoltageRailBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPhyTxEnableBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPhyTxEnableBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onFpgaProgrammingBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onFpgaProgrammingBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUserFpga(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onUserFpga(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onLedFlashRateBlock(Miv::Name key) {
  // Check the name on both sides: onLedBlock takes the same key type, so the compiler would accept
  // either handler here.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onLedFlashRateBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onLedBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onLedBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTempSensor(Hardware::SensorId key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onTempSensor(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSmbusAccelBlock(Hardware::KobusAccelId key) {
  // The four handlers that take a Hardware::KobusAccelId are interchangeable to the compiler. The
  // forwarder for each collection must call the handler of the same name, or an smbus change would
  // be logged under another bus.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSmbusAccelBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSmbusZorlaProxy(Hardware::KobusAccelId key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSmbusZorlaProxy(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMdioBusSpeedBits(Units::Megahertz const& key) {
  // The reference to the caller's speed is only used during this call, and the handler encodes it
  // before returning.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMdioBusSpeedBits(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMdioAccelBlock(Hardware::KobusAccelId key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMdioAccelBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSpiAccelBlock(Hardware::KobusAccelId key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSpiAccelBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onLocalBus(Miv::Name key) {
  // Names are handed over by value, so the log's handler works on its own parameter and not on the
  // entity's.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onLocalBus(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onKodmaBlock(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onKodmaBlock(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSatelliteAccess(Miv::Name key) {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onSatelliteAccess(key);
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPtpTimeSyncBlock() {
  // With the keyed collections done, the last four forwarders take no argument again, matching the
  // single-valued handlers for these blocks.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPtpTimeSyncBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPellowyBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onPellowyBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMax24305ConfigBlock() {
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMax24305ConfigBlock();
}
void PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMax24305StatusBlock() {
  // Completes the set: each handler that this level defines for an attribute has a forwarder here.
  // An attribute given a handler but no forwarder would not be reported through this adapter.
  if (auto* sa = live()) sa->PciRyx::MivNboAttrLogSa::onMax24305StatusBlock();
}

// Sets or clears one bit for an attribute. The bit is read from the attribute's table row and not
// written as a number here, so it follows the table when attributes are added. For example, if the
// row of pciFpga has bit 3, passing true calls bitIs(3, true) on level_, and passing false calls
// bitIs(3, false).
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPciFpgaDirtyIs(bool dirty) { level_.bitIs(row(ix::pciFpga).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsRomOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::romOffset).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsRevisionRegisterDirtyIs(bool dirty) { level_.bitIs(row(ix::revisionRegister).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsStateRegisterDirtyIs(bool dirty) { level_.bitIs(row(ix::stateRegister).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsModuleTypeRegisterDirtyIs(bool dirty) { level_.bitIs(row(ix::moduleTypeRegister).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsDmaApertureRegisterDirtyIs(bool dirty) { level_.bitIs(row(ix::dmaApertureRegister).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsChipIdDirtyIs(bool dirty) { level_.bitIs(row(ix::chipId).bit, dirty); }
// Flag and irq number have separate bits, in line with their separate handlers. Clearing one after
// it has been written leaves the other as it was.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsInterruptIrqConfiguredDirtyIs(bool dirty) { level_.bitIs(row(ix::interruptIrqConfigured).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsInterruptIrqDirtyIs(bool dirty) { level_.bitIs(row(ix::interruptIrq).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsCrcErrorInterruptConfiguredDirtyIs(bool dirty) { level_.bitIs(row(ix::crcErrorInterruptConfigured).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsCrcErrorInterruptIrqDirtyIs(bool dirty) { level_.bitIs(row(ix::crcErrorInterruptIrq).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsCrcErrorInterruptPanicDirtyIs(bool dirty) { level_.bitIs(row(ix::crcErrorInterruptPanic).bit, dirty); }
// Each of the three ptp attributes has a bit of its own, so one can be dirty while the other two
// are not.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPtpOffsetsConfiguredDirtyIs(bool dirty) { level_.bitIs(row(ix::ptpOffsetsConfigured).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPtpHighOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::ptpHighOffset).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPtpLowOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::ptpLowOffset).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsNmiHandlerConfiguredDirtyIs(bool dirty) { level_.bitIs(row(ix::nmiHandlerConfigured).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsNmiHandlerTypeDirtyIs(bool dirty) { level_.bitIs(row(ix::nmiHandlerType).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsNmiGpioBitDirtyIs(bool dirty) { level_.bitIs(row(ix::nmiGpioBit).bit, dirty); }
// The bit stands for the attribute that refers to the block. It is independent of whatever state
// the block's own log keeps.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsWriteProtectBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::writeProtectBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsRedundancyBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::redundancyBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsSystemResetBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::systemResetBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsResetCauseBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::resetCauseBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsScratchBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::scratchBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsTestFeaturesBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::testFeaturesBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsVoniErrorBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::voniErrorBlock).bit, dirty); }
// Reads the bit from the row for the capital B spelling. The setter for microblazeBlock below
// differs in one letter and reaches a different row.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMicroBlazeBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::microBlazeBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsExtResetCauseBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::extResetCauseBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMsiConfiguredDirtyIs(bool dirty) { level_.bitIs(row(ix::msiConfigured).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMsiRearmOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::msiRearmOffset).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsSetIntrPollDirtyIs(bool dirty) { level_.bitIs(row(ix::setIntrPoll).bit, dirty); }
// For a collection the row's single bit is set through a synced flag, not a dirty flag. The value
// is stored as given, without inversion, so a set bit has a different meaning here than for single
// attributes. Code that goes over the bits must know which sort of row it has in hand.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivInterruptBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::interruptBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivSetClearGpoBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::setClearGpoBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivRegisterGpoBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::registerGpoBlock).bit, synced); }
// Back to a dirty flag, as watchdogBlock is a single attribute. The two sorts alternate in this
// section in the order of the attributes.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsWatchdogBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::watchdogBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMicroblazeBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::microblazeBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsAcLossInterruptBitDirtyIs(bool dirty) { level_.bitIs(row(ix::acLossInterruptBit).bit, dirty); }
// Says something about the collection as a whole. Which slots still need attention is kept for
// each key by mivIsCardPresentGpoDirtyIs and its companions.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivCardPresentGpoHasSyncedIs(bool synced) { level_.bitIs(row(ix::cardPresentGpo).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivCardPresentInterruptHasSyncedIs(bool synced) { level_.bitIs(row(ix::cardPresentInterrupt).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivPsuPresentGpoHasSyncedIs(bool synced) { level_.bitIs(row(ix::psuPresentGpo).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivPsuPresentInterruptHasSyncedIs(bool synced) { level_.bitIs(row(ix::psuPresentInterrupt).bit, synced); }
// One bit is enough here because there is only one chassis interrupt; the PSU bits just above are
// synced flags with key sets beside them.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsChassisPowerGoodInterruptDirtyIs(bool dirty) { level_.bitIs(row(ix::chassisPowerGoodInterrupt).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsChassisPowerGoodGpoDirtyIs(bool dirty) { level_.bitIs(row(ix::chassisPowerGoodGpo).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivRyxXcvrControllerHasSyncedIs(bool synced) { level_.bitIs(row(ix::ryxXcvrController).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsModeControlBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::modeControlBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivVoltageRailBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::voltageRailBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivPhyTxEnableBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::phyTxEnableBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivFpgaProgrammingBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::fpgaProgrammingBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivUserFpgaHasSyncedIs(bool synced) { level_.bitIs(row(ix::userFpga).bit, synced); }
// Reads the ledFlashRateBlock row, while the next setter reads the ledBlock row. Both take a
// synced flag, so a swapped index would silently mix up the two collections.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivLedFlashRateBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::ledFlashRateBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivLedBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::ledBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivTempSensorHasSyncedIs(bool synced) { level_.bitIs(row(ix::tempSensor).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivSmbusAccelBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::smbusAccelBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivSmbusZorlaProxyHasSyncedIs(bool synced) { level_.bitIs(row(ix::smbusZorlaProxy).bit, synced); }
// The speeds used as keys do not matter here. One bit covers the collection, however many speeds
// it has.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivMdioBusSpeedBitsHasSyncedIs(bool synced) { level_.bitIs(row(ix::mdioBusSpeedBits).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivMdioAccelBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::mdioAccelBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivSpiAccelBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::spiAccelBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivLocalBusHasSyncedIs(bool synced) { level_.bitIs(row(ix::localBus).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivKodmaBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::kodmaBlock).bit, synced); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivSatelliteAccessHasSyncedIs(bool synced) { level_.bitIs(row(ix::satelliteAccess).bit, synced); }
// The last four setters belong to single blocks and take a dirty flag once more.
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPtpTimeSyncBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::ptpTimeSyncBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsPellowyBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::pellowyBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMax24305ConfigBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::max24305ConfigBlock).bit, dirty); }
void PciRyx::MivNboAttrLogSa::FlowOut::MivDirtyBitSet2::mivIsMax24305StatusBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::max24305StatusBlock).bit, dirty); }
// Starts the per-key state of the collections, with four functions for each. keysOf finds the key
// set belonging to the row, and its type argument must be the collection's key type. This one asks
// for a new entry for the key with the given flag and returns it, so the caller can go on working
// with the entry.
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsInterruptBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsInterruptBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::interruptBlock)).newEntry(key, flag);
}
// Sets the flag for a key without handing back an entry, for callers that only want to record it.
// The collection's synced bit is not touched by this line; that has its own setter,
// mivInterruptBlockHasSyncedIs.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsInterruptBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::interruptBlock)).isTyped(key, flag); }
// Setting the flag to false and deleting the key are two separate operations: the one goes through
// isTyped, this one through delTyped. The bool comes from the helper as it is.
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsInterruptBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::interruptBlock)).delTyped(key); }
// Removes the entry an iterator stands on, for use while going through the map. The iterator is a
// non-const reference so that delAt can change it; callers should work with the iterator as it is
// after the call, not with a copy made before.
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsInterruptBlockDirtyDel(MivMivIsInterruptBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::interruptBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsSetClearGpoBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsSetClearGpoBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::setClearGpoBlock)).newEntry(key, flag);
}
// The same name may have a flag here and another in registerGpoBlock. The row passed to keysOf
// selects the set, so the two flags are independent.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsSetClearGpoBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::setClearGpoBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSetClearGpoBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::setClearGpoBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSetClearGpoBlockDirtyDel(MivMivIsSetClearGpoBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::setClearGpoBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsRegisterGpoBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsRegisterGpoBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::registerGpoBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsRegisterGpoBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::registerGpoBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsRegisterGpoBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::registerGpoBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsRegisterGpoBlockDirtyDel(MivMivIsRegisterGpoBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::registerGpoBlock)).delAt(it); }
// The key type changes to Fru::SlotId in all four functions of this group. The typed parameter and
// the type argument of keysOf have to be changed together if the collection ever gets another key.
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsCardPresentGpoDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsCardPresentGpoDirty(Fru::SlotId key, bool flag) {
  return level_.keysOf<Fru::SlotId>(row(ix::cardPresentGpo)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentGpoDirtyIs(Fru::SlotId key, bool flag) { level_.keysOf<Fru::SlotId>(row(ix::cardPresentGpo)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentGpoDirtyDel(Fru::SlotId key) { return level_.keysOf<Fru::SlotId>(row(ix::cardPresentGpo)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentGpoDirtyDel(MivMivIsCardPresentGpoDirtyMap::Iterator& it) { return level_.keysOf<Fru::SlotId>(row(ix::cardPresentGpo)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsCardPresentInterruptDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsCardPresentInterruptDirty(Fru::SlotId key, bool flag) {
  return level_.keysOf<Fru::SlotId>(row(ix::cardPresentInterrupt)).newEntry(key, flag);
}
// Gpo and interrupt of one slot have separate flags, so writing out the one does not settle the
// other.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentInterruptDirtyIs(Fru::SlotId key, bool flag) { level_.keysOf<Fru::SlotId>(row(ix::cardPresentInterrupt)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentInterruptDirtyDel(Fru::SlotId key) { return level_.keysOf<Fru::SlotId>(row(ix::cardPresentInterrupt)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsCardPresentInterruptDirtyDel(MivMivIsCardPresentInterruptDirtyMap::Iterator& it) { return level_.keysOf<Fru::SlotId>(row(ix::cardPresentInterrupt)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsPsuPresentGpoDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsPsuPresentGpoDirty(U8 key, bool flag) {
  return level_.keysOf<U8>(row(ix::psuPresentGpo)).newEntry(key, flag);
}
// For PSU number 2, mivIsPsuPresentGpoDirtyIs(2, true) reaches isTyped(2, true) in the key set of
// the psuPresentGpo row. A later mivIsPsuPresentGpoDirtyDel(2) names the same key in the same set,
// and number 1 is not involved in either call.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentGpoDirtyIs(U8 key, bool flag) { level_.keysOf<U8>(row(ix::psuPresentGpo)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentGpoDirtyDel(U8 key) { return level_.keysOf<U8>(row(ix::psuPresentGpo)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentGpoDirtyDel(MivMivIsPsuPresentGpoDirtyMap::Iterator& it) { return level_.keysOf<U8>(row(ix::psuPresentGpo)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsPsuPresentInterruptDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsPsuPresentInterruptDirty(U8 key, bool flag) {
  // Keys are used in typed form here, with no codec. Encoding is needed for onMember and
  // serializeMember only, as keysOf already knows the key type.
  return level_.keysOf<U8>(row(ix::psuPresentInterrupt)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentInterruptDirtyIs(U8 key, bool flag) { level_.keysOf<U8>(row(ix::psuPresentInterrupt)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentInterruptDirtyDel(U8 key) { return level_.keysOf<U8>(row(ix::psuPresentInterrupt)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPsuPresentInterruptDirtyDel(MivMivIsPsuPresentInterruptDirtyMap::Iterator& it) { return level_.keysOf<U8>(row(ix::psuPresentInterrupt)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsRyxXcvrControllerDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsRyxXcvrControllerDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::ryxXcvrController)).newEntry(key, flag);
}
// The row is that of ryxXcvrController. The member class does not appear, because only names and
// flags are kept in this state.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsRyxXcvrControllerDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::ryxXcvrController)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsRyxXcvrControllerDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::ryxXcvrController)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsRyxXcvrControllerDirtyDel(MivMivIsRyxXcvrControllerDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::ryxXcvrController)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsVoltageRailBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsVoltageRailBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::voltageRailBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsVoltageRailBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::voltageRailBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsVoltageRailBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::voltageRailBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsVoltageRailBlockDirtyDel(MivMivIsVoltageRailBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::voltageRailBlock)).delAt(it); }
// The entry type in the result is named after the attribute, so each collection has its own, even
// where the key types are the same.
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsPhyTxEnableBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsPhyTxEnableBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::phyTxEnableBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsPhyTxEnableBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::phyTxEnableBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPhyTxEnableBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::phyTxEnableBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsPhyTxEnableBlockDirtyDel(MivMivIsPhyTxEnableBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::phyTxEnableBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsFpgaProgrammingBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsFpgaProgrammingBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::fpgaProgrammingBlock)).newEntry(key, flag);
}
// Keeps the flag apart from that of a userFpga member with an equal name, since each group goes
// through its own row.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsFpgaProgrammingBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::fpgaProgrammingBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsFpgaProgrammingBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::fpgaProgrammingBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsFpgaProgrammingBlockDirtyDel(MivMivIsFpgaProgrammingBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::fpgaProgrammingBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsUserFpgaDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsUserFpgaDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::userFpga)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsUserFpgaDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::userFpga)).isTyped(key, flag); }
// Deletes the record kept for this key; the UserFpga object is not passed in and is not affected
// by this call.
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsUserFpgaDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::userFpga)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsUserFpgaDirtyDel(MivMivIsUserFpgaDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::userFpga)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsLedFlashRateBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsLedFlashRateBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::ledFlashRateBlock)).newEntry(key, flag);
}
// Uses the attribute's longer name. The ledBlock group that follows has the same key type, so only
// the row index separates a flash rate entry from an LED entry of the same name.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedFlashRateBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::ledFlashRateBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedFlashRateBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::ledFlashRateBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedFlashRateBlockDirtyDel(MivMivIsLedFlashRateBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::ledFlashRateBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsLedBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsLedBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::ledBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::ledBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::ledBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLedBlockDirtyDel(MivMivIsLedBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::ledBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsTempSensorDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsTempSensorDirty(Hardware::SensorId key, bool flag) {
  return level_.keysOf<Hardware::SensorId>(row(ix::tempSensor)).newEntry(key, flag);
}
// Sensor ids are the keys, and the type argument Hardware::SensorId must match in the four
// functions, or keysOf would be asked for a set of the wrong type.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsTempSensorDirtyIs(Hardware::SensorId key, bool flag) { level_.keysOf<Hardware::SensorId>(row(ix::tempSensor)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsTempSensorDirtyDel(Hardware::SensorId key) { return level_.keysOf<Hardware::SensorId>(row(ix::tempSensor)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsTempSensorDirtyDel(MivMivIsTempSensorDirtyMap::Iterator& it) { return level_.keysOf<Hardware::SensorId>(row(ix::tempSensor)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsSmbusAccelBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsSmbusAccelBlockDirty(Hardware::KobusAccelId key, bool flag) {
  return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusAccelBlock)).newEntry(key, flag);
}
// Id and flag say nothing about the bus, which comes from the row alone. The groups for
// smbusZorlaProxy, mdioAccelBlock and spiAccelBlock have the same parameter types, so a wrong
// index after copying would compile.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag) { level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusAccelBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusAccelBlockDirtyDel(Hardware::KobusAccelId key) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusAccelBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusAccelBlockDirtyDel(MivMivIsSmbusAccelBlockDirtyMap::Iterator& it) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusAccelBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsSmbusZorlaProxyDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsSmbusZorlaProxyDirty(Hardware::KobusAccelId key, bool flag) {
  return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusZorlaProxy)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusZorlaProxyDirtyIs(Hardware::KobusAccelId key, bool flag) { level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusZorlaProxy)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusZorlaProxyDirtyDel(Hardware::KobusAccelId key) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusZorlaProxy)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSmbusZorlaProxyDirtyDel(MivMivIsSmbusZorlaProxyDirtyMap::Iterator& it) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::smbusZorlaProxy)).delAt(it); }
// The speed is taken by const reference here and in the two functions below that take a key, while
// keysOf is given the plain type.
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsMdioBusSpeedBitsDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsMdioBusSpeedBitsDirty(Units::Megahertz const& key, bool flag) {
  return level_.keysOf<Units::Megahertz>(row(ix::mdioBusSpeedBits)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioBusSpeedBitsDirtyIs(Units::Megahertz const& key, bool flag) { level_.keysOf<Units::Megahertz>(row(ix::mdioBusSpeedBits)).isTyped(key, flag); }
// The key must compare equal to the one that was entered. A speed that was worked out afresh
// should therefore be taken from the collection rather than recalculated, if there is any chance
// of a different value.
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioBusSpeedBitsDirtyDel(Units::Megahertz const& key) { return level_.keysOf<Units::Megahertz>(row(ix::mdioBusSpeedBits)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioBusSpeedBitsDirtyDel(MivMivIsMdioBusSpeedBitsDirtyMap::Iterator& it) { return level_.keysOf<Units::Megahertz>(row(ix::mdioBusSpeedBits)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsMdioAccelBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsMdioAccelBlockDirty(Hardware::KobusAccelId key, bool flag) {
  return level_.keysOf<Hardware::KobusAccelId>(row(ix::mdioAccelBlock)).newEntry(key, flag);
}
// Names the mdioAccelBlock row; the speed bits just above are a separate collection with another
// key type.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag) { level_.keysOf<Hardware::KobusAccelId>(row(ix::mdioAccelBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioAccelBlockDirtyDel(Hardware::KobusAccelId key) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::mdioAccelBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsMdioAccelBlockDirtyDel(MivMivIsMdioAccelBlockDirtyMap::Iterator& it) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::mdioAccelBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsSpiAccelBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsSpiAccelBlockDirty(Hardware::KobusAccelId key, bool flag) {
  return level_.keysOf<Hardware::KobusAccelId>(row(ix::spiAccelBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsSpiAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag) { level_.keysOf<Hardware::KobusAccelId>(row(ix::spiAccelBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSpiAccelBlockDirtyDel(Hardware::KobusAccelId key) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::spiAccelBlock)).delTyped(key); }
// Works on the position in the map, so no id is needed. The map type in the parameter belongs to
// spiAccelBlock, which ties the iterator to this collection.
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSpiAccelBlockDirtyDel(MivMivIsSpiAccelBlockDirtyMap::Iterator& it) { return level_.keysOf<Hardware::KobusAccelId>(row(ix::spiAccelBlock)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsLocalBusDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsLocalBusDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::localBus)).newEntry(key, flag);
}
// Here too the flag is recorded for one name only, and other buses in the collection keep theirs.
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsLocalBusDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::localBus)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLocalBusDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::localBus)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsLocalBusDirtyDel(MivMivIsLocalBusDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::localBus)).delAt(it); }
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsKodmaBlockDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsKodmaBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::kodmaBlock)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsKodmaBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::kodmaBlock)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsKodmaBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::kodmaBlock)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsKodmaBlockDirtyDel(MivMivIsKodmaBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::kodmaBlock)).delAt(it); }
// The last collection to have these functions. A new keyed attribute needs the same four, together
// with its synced setter, its handler, its forwarder and the two serialising functions, and
// adapter functions as well if its members are to be logged in adapters of their own.
Miv::Ptr<PciRyx::MivNboAttrLogSa::FlowOut::MivMivIsSatelliteAccessDirty> PciRyx::MivNboAttrLogSa::FlowOut::newMivIsSatelliteAccessDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::satelliteAccess)).newEntry(key, flag);
}
void PciRyx::MivNboAttrLogSa::FlowOut::mivIsSatelliteAccessDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::satelliteAccess)).isTyped(key, flag); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSatelliteAccessDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::satelliteAccess)).delTyped(key); }
bool PciRyx::MivNboAttrLogSa::FlowOut::mivIsSatelliteAccessDirtyDel(MivMivIsSatelliteAccessDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::satelliteAccess)).delAt(it); }

}  // namespace Inventory

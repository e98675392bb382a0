/*
 * Tells observers of a PciRyx view which attribute changed, and builds an entity from an argument
 * list. A change arrives as a callback on the adapter, whose forward calls the method of the same
 * name on the view; that method passes the attribute id to reportPlain, reportMember or
 * reportWhole. One adapter covers the inherited component and PCI attributes as well as the
 * class's own. The adapter must exist before notifierIs attaches the entity, and the collections'
 * report state lives in it, not in the view.
 */
#include <invryx/genericif/root/PciRyx.h>

#include <siblings/Inventory/genericif/PciComponent.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

// The inherited attributes come in through the base's table, named here by its accessor function
// and not by a table object. The view class derives from Miv::GenericIfEntity and not from
// PciComponent's view, so it does not inherit that view's methods; the last argument is baseView
// here.
MIV_GENERIC_TABLE(Inventory::PciRyx, INVRYX_PCI_RYX_ATTRIBUTES, &PciComponent::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(PciRyx)
MIV_GENERIC_IF_ITERATION(PciRyx)

PciRyx::GenericIf_::GenericIf_(Miv::Ptr<PciRyx> const& entity, bool isConst) : Miv::GenericIfEntity(nullptr, isConst) {
  // Comes first because the later steps use it: notifierIs passes mivAdapter_ to moveTo, and a
  // member report reads its Pending through mivAdapter_. The adapter is given this while the
  // constructor is still running, so it may keep the pointer but must not call the view yet.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // The base constructor was given nullptr and not the entity, so this call is what ties the view
  // to it, once the adapter is in place. The class name in front fixes the call to this version;
  // an override in a further derived view could not be reached from here anyway, as that part is
  // not yet built.
  PciRyx::GenericIf_::notifierIs(entity);
}
// The adapter was handed a bare pointer to this view and is itself counted, so another holder
// could keep it alive longer than the view. It is released in the body, while the view's members
// still exist; mivAdapter_ itself is destroyed after the body has run.
PciRyx::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }
// Unwraps the Ptr and lets the raw-pointer overload do the work, so both forms build the entity in
// one place. The caller's Ptr keeps its reference during the call, which keeps the list alive
// meanwhile.
Miv::Ptr<Miv::GenericIf> PciRyx::GenericIf_::genericIfListConstructor(Miv::Ptr<Miv::GenericIf const> const& arguments) {
  return genericIfListConstructor(arguments.ptr());
}
// The template arguments fix the factory and the entity type at compile time, which leaves the
// argument list as the sole run-time input. A change to the factory's parameters therefore has to
// be matched by the callers that fill the list.
Miv::Ptr<Miv::GenericIf> PciRyx::GenericIf_::genericIfListConstructor(Miv::GenericIf const* arguments) {
  return Pattern::GenericIf::entityFromList<&Inventory::pciRyxFactory, PciRyx>(arguments);
}
// Passes a single adapter, since that one reactor stands for the inherited attributes too. A
// second adapter for the base types would have to be passed along here and in the next two
// methods, or it would stay behind when the first one is switched or moved.
void PciRyx::GenericIf_::hasNotificationActiveIs(bool on) { Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr()); }
// moveTo gets the mivAdapter_ Ptr itself, where the switch and zombie calls get the bare pointer.
// n is typed as a general PtrInterface, so the PciRyx template argument is what tells moveTo the
// entity type to work with.
void PciRyx::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) { Pattern::GenericIf::moveTo<PciRyx>(*this, n, mivAdapter_); }
void PciRyx::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// From here to onHam each method reports a single-valued attribute by its id alone. No value is
// passed on, so whatever needs the new one must read it through the view: for onModelName, all
// that leaves the method is the view and ComponentBase::MivAttr::modelName. The ids up to onUNum
// are written with ComponentBase because they belong to that type's set and not to this class's.
void PciRyx::GenericIf_::onDescription() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::description); }
void PciRyx::GenericIf_::onModelName() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::modelName); }
void PciRyx::GenericIf_::onVendorType() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::vendorType); }
void PciRyx::GenericIf_::onHardwareRev() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::hardwareRev); }
void PciRyx::GenericIf_::onFirmwareRev() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::firmwareRev); }
void PciRyx::GenericIf_::onSerialNum() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::serialNum); }
void PciRyx::GenericIf_::onMfgName() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::mfgName); }
void PciRyx::GenericIf_::onMfgDate() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::mfgDate); }
void PciRyx::GenericIf_::onApi() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::api); }
void PciRyx::GenericIf_::onRequirement() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::requirement); }
void PciRyx::GenericIf_::onUNum() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::uNum); }
// address, pciId and connection are in PciComponent's id set and not in ComponentBase's, so the
// qualifier changes for these three.
void PciRyx::GenericIf_::onAddress() { Pattern::GenericIf::reportPlain(*this, PciComponent::MivAttr::address); }
void PciRyx::GenericIf_::onPciId() { Pattern::GenericIf::reportPlain(*this, PciComponent::MivAttr::pciId); }
void PciRyx::GenericIf_::onConnection() { Pattern::GenericIf::reportPlain(*this, PciComponent::MivAttr::connection); }
// Ids from here on are the class's own and need no qualifier. A new single-valued attribute takes
// a line like this one, a matching forwarder in the adapter, and a declaration of each in the
// header.
void PciRyx::GenericIf_::onPciFpga() { Pattern::GenericIf::reportPlain(*this, MivAttr::pciFpga); }
void PciRyx::GenericIf_::onRomOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::romOffset); }
void PciRyx::GenericIf_::onRevisionRegister() { Pattern::GenericIf::reportPlain(*this, MivAttr::revisionRegister); }
void PciRyx::GenericIf_::onStateRegister() { Pattern::GenericIf::reportPlain(*this, MivAttr::stateRegister); }
void PciRyx::GenericIf_::onModuleTypeRegister() { Pattern::GenericIf::reportPlain(*this, MivAttr::moduleTypeRegister); }
void PciRyx::GenericIf_::onDmaApertureRegister() { Pattern::GenericIf::reportPlain(*this, MivAttr::dmaApertureRegister); }
void PciRyx::GenericIf_::onChipId() { Pattern::GenericIf::reportPlain(*this, MivAttr::chipId); }
// interruptIrqConfigured and interruptIrq are separate attributes with separate reports. Nothing
// here joins the two, so a change to both arrives as two reports, and code that reacts to one
// should not assume the other has been reported yet.
void PciRyx::GenericIf_::onInterruptIrqConfigured() { Pattern::GenericIf::reportPlain(*this, MivAttr::interruptIrqConfigured); }
void PciRyx::GenericIf_::onInterruptIrq() { Pattern::GenericIf::reportPlain(*this, MivAttr::interruptIrq); }
void PciRyx::GenericIf_::onCrcErrorInterruptConfigured() { Pattern::GenericIf::reportPlain(*this, MivAttr::crcErrorInterruptConfigured); }
void PciRyx::GenericIf_::onCrcErrorInterruptIrq() { Pattern::GenericIf::reportPlain(*this, MivAttr::crcErrorInterruptIrq); }
void PciRyx::GenericIf_::onCrcErrorInterruptPanic() { Pattern::GenericIf::reportPlain(*this, MivAttr::crcErrorInterruptPanic); }
void PciRyx::GenericIf_::onPtpOffsetsConfigured() { Pattern::GenericIf::reportPlain(*this, MivAttr::ptpOffsetsConfigured); }
void PciRyx::GenericIf_::onPtpHighOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::ptpHighOffset); }
void PciRyx::GenericIf_::onPtpLowOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::ptpLowOffset); }
void PciRyx::GenericIf_::onNmiHandlerConfigured() { Pattern::GenericIf::reportPlain(*this, MivAttr::nmiHandlerConfigured); }
void PciRyx::GenericIf_::onNmiHandlerType() { Pattern::GenericIf::reportPlain(*this, MivAttr::nmiHandlerType); }
void PciRyx::GenericIf_::onNmiGpioBit() { Pattern::GenericIf::reportPlain(*this, MivAttr::nmiGpioBit); }
void PciRyx::GenericIf_::onWriteProtectBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::writeProtectBlock); }
void PciRyx::GenericIf_::onRedundancyBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::redundancyBlock); }
void PciRyx::GenericIf_::onSystemResetBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::systemResetBlock); }
void PciRyx::GenericIf_::onResetCauseBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::resetCauseBlock); }
void PciRyx::GenericIf_::onScratchBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::scratchBlock); }
void PciRyx::GenericIf_::onTestFeaturesBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::testFeaturesBlock); }
void PciRyx::GenericIf_::onVoniErrorBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::voniErrorBlock); }
// microBlazeBlock here and microblazeBlock further down are two attributes whose names differ in
// one capital letter. C++ tells them apart, so using one id in the other's method would compile
// and report the wrong attribute.
void PciRyx::GenericIf_::onMicroBlazeBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::microBlazeBlock); }
void PciRyx::GenericIf_::onExtResetCauseBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::extResetCauseBlock); }
void PciRyx::GenericIf_::onMsiConfigured() { Pattern::GenericIf::reportPlain(*this, MivAttr::msiConfigured); }
void PciRyx::GenericIf_::onMsiRearmOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::msiRearmOffset); }
void PciRyx::GenericIf_::onSetIntrPoll() { Pattern::GenericIf::reportPlain(*this, MivAttr::setIntrPoll); }
void PciRyx::GenericIf_::onWatchdogBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::watchdogBlock); }
void PciRyx::GenericIf_::onMicroblazeBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::microblazeBlock); }
void PciRyx::GenericIf_::onAcLossInterruptBit() { Pattern::GenericIf::reportPlain(*this, MivAttr::acLossInterruptBit); }
// Despite the Interrupt and Gpo endings they share with the cardPresent and psuPresent collections
// below, this one and chassisPowerGoodGpo are single attributes: they have no key and no Pending.
void PciRyx::GenericIf_::onChassisPowerGoodInterrupt() { Pattern::GenericIf::reportPlain(*this, MivAttr::chassisPowerGoodInterrupt); }
void PciRyx::GenericIf_::onChassisPowerGoodGpo() { Pattern::GenericIf::reportPlain(*this, MivAttr::chassisPowerGoodGpo); }
void PciRyx::GenericIf_::onModeControlBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::modeControlBlock); }
void PciRyx::GenericIf_::onPtpTimeSyncBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::ptpTimeSyncBlock); }
void PciRyx::GenericIf_::onPellowyBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::pellowyBlock); }
void PciRyx::GenericIf_::onMax24305ConfigBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::max24305ConfigBlock); }
void PciRyx::GenericIf_::onMax24305StatusBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::max24305StatusBlock); }
void PciRyx::GenericIf_::onHam() { Pattern::GenericIf::reportPlain(*this, MivAttr::ham); }
// First of the collection pairs; this overload is for one member. Besides id and key it passes the
// collection's Pending from the adapter, so mivAdapter_ must be set whenever a keyed report can
// arrive. A change to member k runs the adapter's onInterruptBlock(k), the view's
// onInterruptBlock(k), then reportMember with MivAttr::interruptBlock, interruptBlockPending and
// k.
void PciRyx::GenericIf_::onInterruptBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::interruptBlock, mivAdapter_->interruptBlockPending, key); }
// Without a key the collection is reported by its id, and the keyed report state is not handed
// over. The report does not say which member changed, so an observer that needs to know has to
// look through the collection.
void PciRyx::GenericIf_::onInterruptBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::interruptBlock); }
// The id and the Pending have to name the same collection. interruptBlock, setClearGpoBlock and
// registerGpoBlock all have a Pending of Miv::Name, so a copy of this line with just one of the
// two names changed would still compile, and two collections would then share one report state.
void PciRyx::GenericIf_::onSetClearGpoBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::setClearGpoBlock, mivAdapter_->setClearGpoBlockPending, key); }
void PciRyx::GenericIf_::onSetClearGpoBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::setClearGpoBlock); }
void PciRyx::GenericIf_::onRegisterGpoBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::registerGpoBlock, mivAdapter_->registerGpoBlockPending, key); }
void PciRyx::GenericIf_::onRegisterGpoBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::registerGpoBlock); }
// Keyed by Fru::SlotId. cardPresentGpo and cardPresentInterrupt are separate collections over the
// same kind of key, so a slot that changes in both gives two reports, one under each id, and
// neither stands in for the other.
void PciRyx::GenericIf_::onCardPresentGpo(Fru::SlotId key) { Pattern::GenericIf::reportMember(*this, MivAttr::cardPresentGpo, mivAdapter_->cardPresentGpoPending, key); }
void PciRyx::GenericIf_::onCardPresentGpo() { Pattern::GenericIf::reportWhole(*this, MivAttr::cardPresentGpo); }
void PciRyx::GenericIf_::onCardPresentInterrupt(Fru::SlotId key) { Pattern::GenericIf::reportMember(*this, MivAttr::cardPresentInterrupt, mivAdapter_->cardPresentInterruptPending, key); }
void PciRyx::GenericIf_::onCardPresentInterrupt() { Pattern::GenericIf::reportWhole(*this, MivAttr::cardPresentInterrupt); }
// The psu collections are keyed by a plain U8 and not by a slot id, so the key's type gives no
// hint which collection a number belongs to; the attribute id is what tells psuPresentGpo and
// psuPresentInterrupt apart.
void PciRyx::GenericIf_::onPsuPresentGpo(U8 key) { Pattern::GenericIf::reportMember(*this, MivAttr::psuPresentGpo, mivAdapter_->psuPresentGpoPending, key); }
void PciRyx::GenericIf_::onPsuPresentGpo() { Pattern::GenericIf::reportWhole(*this, MivAttr::psuPresentGpo); }
void PciRyx::GenericIf_::onPsuPresentInterrupt(U8 key) { Pattern::GenericIf::reportMember(*this, MivAttr::psuPresentInterrupt, mivAdapter_->psuPresentInterruptPending, key); }
void PciRyx::GenericIf_::onPsuPresentInterrupt() { Pattern::GenericIf::reportWhole(*this, MivAttr::psuPresentInterrupt); }
void PciRyx::GenericIf_::onRyxXcvrController(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::ryxXcvrController, mivAdapter_->ryxXcvrControllerPending, key); }
void PciRyx::GenericIf_::onRyxXcvrController() { Pattern::GenericIf::reportWhole(*this, MivAttr::ryxXcvrController); }
void PciRyx::GenericIf_::onVoltageRailBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::voltageRailBlock, mivAdapter_->voltageRailBlockPending, key); }
void PciRyx::GenericIf_::onVoltageRailBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::voltageRailBlock); }
void PciRyx::GenericIf_::onPhyTxEnableBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::phyTxEnableBlock, mivAdapter_->phyTxEnableBlockPending, key); }
void PciRyx::GenericIf_::onPhyTxEnableBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::phyTxEnableBlock); }
void PciRyx::GenericIf_::onFpgaProgrammingBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::fpgaProgrammingBlock, mivAdapter_->fpgaProgrammingBlockPending, key); }
void PciRyx::GenericIf_::onFpgaProgrammingBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::fpgaProgrammingBlock); }
// The same name may be a key in userFpga and in fpgaProgrammingBlock above. The reports stay apart
// because the attribute id goes along with the key and each collection has a Pending of its own.
void PciRyx::GenericIf_::onUserFpga(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::userFpga, mivAdapter_->userFpgaPending, key); }
void PciRyx::GenericIf_::onUserFpga() { Pattern::GenericIf::reportWhole(*this, MivAttr::userFpga); }
void PciRyx::GenericIf_::onLedFlashRateBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::ledFlashRateBlock, mivAdapter_->ledFlashRateBlockPending, key); }
void PciRyx::GenericIf_::onLedFlashRateBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::ledFlashRateBlock); }
void PciRyx::GenericIf_::onLedBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::ledBlock, mivAdapter_->ledBlockPending, key); }
void PciRyx::GenericIf_::onLedBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::ledBlock); }
void PciRyx::GenericIf_::onTempSensor(Hardware::SensorId key) { Pattern::GenericIf::reportMember(*this, MivAttr::tempSensor, mivAdapter_->tempSensorPending, key); }
void PciRyx::GenericIf_::onTempSensor() { Pattern::GenericIf::reportWhole(*this, MivAttr::tempSensor); }
// smbusAccelBlock, smbusZorlaProxy, mdioAccelBlock and spiAccelBlock all use
// Hardware::KobusAccelId keys. If the member with one and the same id changes in smbusAccelBlock
// and in spiAccelBlock, reportMember runs twice, once with smbusAccelBlockPending and once with
// spiAccelBlockPending. As the types match, the compiler will not catch a swapped Pending.
void PciRyx::GenericIf_::onSmbusAccelBlock(Hardware::KobusAccelId key) { Pattern::GenericIf::reportMember(*this, MivAttr::smbusAccelBlock, mivAdapter_->smbusAccelBlockPending, key); }
void PciRyx::GenericIf_::onSmbusAccelBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::smbusAccelBlock); }
void PciRyx::GenericIf_::onSmbusZorlaProxy(Hardware::KobusAccelId key) { Pattern::GenericIf::reportMember(*this, MivAttr::smbusZorlaProxy, mivAdapter_->smbusZorlaProxyPending, key); }
void PciRyx::GenericIf_::onSmbusZorlaProxy() { Pattern::GenericIf::reportWhole(*this, MivAttr::smbusZorlaProxy); }
// The key comes by const reference here, while the other collections take theirs by value. The
// object belongs to the caller and can be relied on just for the length of the call.
void PciRyx::GenericIf_::onMdioBusSpeedBits(Units::Megahertz const& key) { Pattern::GenericIf::reportMember(*this, MivAttr::mdioBusSpeedBits, mivAdapter_->mdioBusSpeedBitsPending, key); }
void PciRyx::GenericIf_::onMdioBusSpeedBits() { Pattern::GenericIf::reportWhole(*this, MivAttr::mdioBusSpeedBits); }
void PciRyx::GenericIf_::onMdioAccelBlock(Hardware::KobusAccelId key) { Pattern::GenericIf::reportMember(*this, MivAttr::mdioAccelBlock, mivAdapter_->mdioAccelBlockPending, key); }
void PciRyx::GenericIf_::onMdioAccelBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::mdioAccelBlock); }
void PciRyx::GenericIf_::onSpiAccelBlock(Hardware::KobusAccelId key) { Pattern::GenericIf::reportMember(*this, MivAttr::spiAccelBlock, mivAdapter_->spiAccelBlockPending, key); }
void PciRyx::GenericIf_::onSpiAccelBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::spiAccelBlock); }
void PciRyx::GenericIf_::onLocalBus(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::localBus, mivAdapter_->localBusPending, key); }
void PciRyx::GenericIf_::onLocalBus() { Pattern::GenericIf::reportWhole(*this, MivAttr::localBus); }
void PciRyx::GenericIf_::onKodmaBlock(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::kodmaBlock, mivAdapter_->kodmaBlockPending, key); }
void PciRyx::GenericIf_::onKodmaBlock() { Pattern::GenericIf::reportWhole(*this, MivAttr::kodmaBlock); }
// Last of the collection pairs. A further collection needs both overloads here, both forwarders in
// the adapter, and a Pending of the key's type in the adapter class. Leaving out the keyed
// forwarder would lose the member reports while those for the whole collection still worked.
void PciRyx::GenericIf_::onSatelliteAccess(Miv::Name key) { Pattern::GenericIf::reportMember(*this, MivAttr::satelliteAccess, mivAdapter_->satelliteAccessPending, key); }
void PciRyx::GenericIf_::onSatelliteAccess() { Pattern::GenericIf::reportWhole(*this, MivAttr::satelliteAccess); }

// Both arguments go unchanged to the constructor inherited from Pattern::GenericIf::Adapter. The
// new object becomes a Ptr in the return statement, so the caller does not handle an uncounted
// adapter. genericIf stays a bare pointer: the view holds the adapter, and a counted pointer back
// would form a cycle that keeps both alive.
Miv::Ptr<PciRyx::GenericIf_::GenericIf_Adapter_> PciRyx::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<PciRyx> const& entity, PciRyx::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
// Defaulted here and not in the class, so the code that destroys the Pending members is generated
// in this file.
PciRyx::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// The forwarders hand each callback to the view through forward, which takes a function to run on
// a GenericIf_&. The view is reached through v, so v.onDescription() is the view's report method
// and not this callback again. The lambda captures nothing, as there is no key to carry. How the
// view is reached is left to the Adapter base.
void PciRyx::GenericIf_::GenericIf_Adapter_::onDescription() { forward([](GenericIf_& v) { v.onDescription(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onModelName() { forward([](GenericIf_& v) { v.onModelName(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onVendorType() { forward([](GenericIf_& v) { v.onVendorType(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onHardwareRev() { forward([](GenericIf_& v) { v.onHardwareRev(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onFirmwareRev() { forward([](GenericIf_& v) { v.onFirmwareRev(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSerialNum() { forward([](GenericIf_& v) { v.onSerialNum(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMfgName() { forward([](GenericIf_& v) { v.onMfgName(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMfgDate() { forward([](GenericIf_& v) { v.onMfgDate(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onApi() { forward([](GenericIf_& v) { v.onApi(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRequirement() { forward([](GenericIf_& v) { v.onRequirement(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onUNum() { forward([](GenericIf_& v) { v.onUNum(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onAddress() { forward([](GenericIf_& v) { v.onAddress(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPciId() { forward([](GenericIf_& v) { v.onPciId(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onConnection() { forward([](GenericIf_& v) { v.onConnection(); }); }
// The class's own attributes start here, in the same adapter as the inherited ones, so
// PciRyx::Notifiee has to offer the callbacks of both.
void PciRyx::GenericIf_::GenericIf_Adapter_::onPciFpga() { forward([](GenericIf_& v) { v.onPciFpga(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRomOffset() { forward([](GenericIf_& v) { v.onRomOffset(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRevisionRegister() { forward([](GenericIf_& v) { v.onRevisionRegister(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onStateRegister() { forward([](GenericIf_& v) { v.onStateRegister(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onModuleTypeRegister() { forward([](GenericIf_& v) { v.onModuleTypeRegister(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onDmaApertureRegister() { forward([](GenericIf_& v) { v.onDmaApertureRegister(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onChipId() { forward([](GenericIf_& v) { v.onChipId(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onInterruptIrqConfigured() { forward([](GenericIf_& v) { v.onInterruptIrqConfigured(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onInterruptIrq() { forward([](GenericIf_& v) { v.onInterruptIrq(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCrcErrorInterruptConfigured() { forward([](GenericIf_& v) { v.onCrcErrorInterruptConfigured(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCrcErrorInterruptIrq() { forward([](GenericIf_& v) { v.onCrcErrorInterruptIrq(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCrcErrorInterruptPanic() { forward([](GenericIf_& v) { v.onCrcErrorInterruptPanic(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPtpOffsetsConfigured() { forward([](GenericIf_& v) { v.onPtpOffsetsConfigured(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPtpHighOffset() { forward([](GenericIf_& v) { v.onPtpHighOffset(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPtpLowOffset() { forward([](GenericIf_& v) { v.onPtpLowOffset(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onNmiHandlerConfigured() { forward([](GenericIf_& v) { v.onNmiHandlerConfigured(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onNmiHandlerType() { forward([](GenericIf_& v) { v.onNmiHandlerType(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onNmiGpioBit() { forward([](GenericIf_& v) { v.onNmiGpioBit(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onWriteProtectBlock() { forward([](GenericIf_& v) { v.onWriteProtectBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRedundancyBlock() { forward([](GenericIf_& v) { v.onRedundancyBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSystemResetBlock() { forward([](GenericIf_& v) { v.onSystemResetBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onResetCauseBlock() { forward([](GenericIf_& v) { v.onResetCauseBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onScratchBlock() { forward([](GenericIf_& v) { v.onScratchBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onTestFeaturesBlock() { forward([](GenericIf_& v) { v.onTestFeaturesBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onVoniErrorBlock() { forward([](GenericIf_& v) { v.onVoniErrorBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMicroBlazeBlock() { forward([](GenericIf_& v) { v.onMicroBlazeBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onExtResetCauseBlock() { forward([](GenericIf_& v) { v.onExtResetCauseBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMsiConfigured() { forward([](GenericIf_& v) { v.onMsiConfigured(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMsiRearmOffset() { forward([](GenericIf_& v) { v.onMsiRearmOffset(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSetIntrPoll() { forward([](GenericIf_& v) { v.onSetIntrPoll(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onWatchdogBlock() { forward([](GenericIf_& v) { v.onWatchdogBlock(); }); }
// Belongs with the view's onMicroblazeBlock, with a small b; the forwarder further up with the
// capital B serves the other attribute. Calling the wrong one compiles, and observers would then
// be told of a change to an attribute that did not change.
void PciRyx::GenericIf_::GenericIf_Adapter_::onMicroblazeBlock() { forward([](GenericIf_& v) { v.onMicroblazeBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onAcLossInterruptBit() { forward([](GenericIf_& v) { v.onAcLossInterruptBit(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onChassisPowerGoodInterrupt() { forward([](GenericIf_& v) { v.onChassisPowerGoodInterrupt(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onChassisPowerGoodGpo() { forward([](GenericIf_& v) { v.onChassisPowerGoodGpo(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onModeControlBlock() { forward([](GenericIf_& v) { v.onModeControlBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPtpTimeSyncBlock() { forward([](GenericIf_& v) { v.onPtpTimeSyncBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPellowyBlock() { forward([](GenericIf_& v) { v.onPellowyBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMax24305ConfigBlock() { forward([](GenericIf_& v) { v.onMax24305ConfigBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMax24305StatusBlock() { forward([](GenericIf_& v) { v.onMax24305StatusBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onHam() { forward([](GenericIf_& v) { v.onHam(); }); }
// The lambda takes key by reference, so it must be run before this callback returns, since key is
// a parameter of the callback. If forward were changed to store the function and run it later, key
// would have to be captured by value. Putting a report off is a matter for the view's report call,
// not for this lambda.
void PciRyx::GenericIf_::GenericIf_Adapter_::onInterruptBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onInterruptBlock(key); }); }
// The two overloads differ just in the argument list. Calling v.onInterruptBlock() in the keyed
// forwarder by mistake would compile and turn a member report into one for the whole collection,
// with the key lost.
void PciRyx::GenericIf_::GenericIf_Adapter_::onInterruptBlock() { forward([](GenericIf_& v) { v.onInterruptBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSetClearGpoBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onSetClearGpoBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSetClearGpoBlock() { forward([](GenericIf_& v) { v.onSetClearGpoBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRegisterGpoBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onRegisterGpoBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRegisterGpoBlock() { forward([](GenericIf_& v) { v.onRegisterGpoBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCardPresentGpo(Fru::SlotId key) { forward([&](GenericIf_& v) { v.onCardPresentGpo(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCardPresentGpo() { forward([](GenericIf_& v) { v.onCardPresentGpo(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCardPresentInterrupt(Fru::SlotId key) { forward([&](GenericIf_& v) { v.onCardPresentInterrupt(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onCardPresentInterrupt() { forward([](GenericIf_& v) { v.onCardPresentInterrupt(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPsuPresentGpo(U8 key) { forward([&](GenericIf_& v) { v.onPsuPresentGpo(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPsuPresentGpo() { forward([](GenericIf_& v) { v.onPsuPresentGpo(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPsuPresentInterrupt(U8 key) { forward([&](GenericIf_& v) { v.onPsuPresentInterrupt(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPsuPresentInterrupt() { forward([](GenericIf_& v) { v.onPsuPresentInterrupt(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRyxXcvrController(Miv::Name key) { forward([&](GenericIf_& v) { v.onRyxXcvrController(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onRyxXcvrController() { forward([](GenericIf_& v) { v.onRyxXcvrController(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onVoltageRailBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onVoltageRailBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onVoltageRailBlock() { forward([](GenericIf_& v) { v.onVoltageRailBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPhyTxEnableBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onPhyTxEnableBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onPhyTxEnableBlock() { forward([](GenericIf_& v) { v.onPhyTxEnableBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onFpgaProgrammingBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onFpgaProgrammingBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onFpgaProgrammingBlock() { forward([](GenericIf_& v) { v.onFpgaProgrammingBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onUserFpga(Miv::Name key) { forward([&](GenericIf_& v) { v.onUserFpga(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onUserFpga() { forward([](GenericIf_& v) { v.onUserFpga(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLedFlashRateBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onLedFlashRateBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLedFlashRateBlock() { forward([](GenericIf_& v) { v.onLedFlashRateBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLedBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onLedBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLedBlock() { forward([](GenericIf_& v) { v.onLedBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onTempSensor(Hardware::SensorId key) { forward([&](GenericIf_& v) { v.onTempSensor(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onTempSensor() { forward([](GenericIf_& v) { v.onTempSensor(); }); }
// The four forwarders for KobusAccelId keys are alike but for the method called on v, so that name
// alone decides which collection is reported. It has to equal the name of the callback.
void PciRyx::GenericIf_::GenericIf_Adapter_::onSmbusAccelBlock(Hardware::KobusAccelId key) { forward([&](GenericIf_& v) { v.onSmbusAccelBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSmbusAccelBlock() { forward([](GenericIf_& v) { v.onSmbusAccelBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSmbusZorlaProxy(Hardware::KobusAccelId key) { forward([&](GenericIf_& v) { v.onSmbusZorlaProxy(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSmbusZorlaProxy() { forward([](GenericIf_& v) { v.onSmbusZorlaProxy(); }); }
// key is already a reference, so the [&] capture refers to the caller's Megahertz object, and the
// lambda makes no copy of it. The view's method takes a const reference too, so it sees that same
// object.
void PciRyx::GenericIf_::GenericIf_Adapter_::onMdioBusSpeedBits(Units::Megahertz const& key) { forward([&](GenericIf_& v) { v.onMdioBusSpeedBits(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMdioBusSpeedBits() { forward([](GenericIf_& v) { v.onMdioBusSpeedBits(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMdioAccelBlock(Hardware::KobusAccelId key) { forward([&](GenericIf_& v) { v.onMdioAccelBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onMdioAccelBlock() { forward([](GenericIf_& v) { v.onMdioAccelBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSpiAccelBlock(Hardware::KobusAccelId key) { forward([&](GenericIf_& v) { v.onSpiAccelBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSpiAccelBlock() { forward([](GenericIf_& v) { v.onSpiAccelBlock(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLocalBus(Miv::Name key) { forward([&](GenericIf_& v) { v.onLocalBus(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onLocalBus() { forward([](GenericIf_& v) { v.onLocalBus(); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onKodmaBlock(Miv::Name key) { forward([&](GenericIf_& v) { v.onKodmaBlock(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onKodmaBlock() { forward([](GenericIf_& v) { v.onKodmaBlock(); }); }
// Takes the same route as interruptBlock: member k reaches reportMember with
// satelliteAccessPending, the whole collection reaches reportWhole with its id.
void PciRyx::GenericIf_::GenericIf_Adapter_::onSatelliteAccess(Miv::Name key) { forward([&](GenericIf_& v) { v.onSatelliteAccess(key); }); }
void PciRyx::GenericIf_::GenericIf_Adapter_::onSatelliteAccess() { forward([](GenericIf_& v) { v.onSatelliteAccess(); }); }

}  // namespace Inventory

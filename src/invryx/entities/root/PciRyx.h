/*
 * Holds the configuration model of one controller FPGA as a set of attributes that code can set
 * and reactors can watch. The table at the top gives each attribute an id, and the class then
 * walks through the same list three times in the same order: as empty reactor callbacks, as public
 * accessors and as private fields. A change enters through an accessor ending in Is or Del, lands
 * in the field or container behind it, and reaches reactors through the matching callback, which
 * mostly carries a key or nothing and leaves the reactor to read the value back. Containers are
 * tied to their rows through MivAttr ids, so a new attribute needs its row, callback, accessors
 * and field added together.
 */
#pragma once
#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedFlashBlock.h>
#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <invryx/entities/blocks/MicroblazeBlock.h>
#include <invryx/entities/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/NmiHandlerType.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <invryx/entities/blocks/PtpTimeSyncBlock.h>
#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlockBit.h>
#include <invryx/entities/blocks/RyxKodmaBlock.h>
#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/entities/blocks/RyxTempSensor.h>
#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>
#include <invryx/entities/blocks/SatelliteAccess.h>
#include <invryx/entities/blocks/TxEnableBlock.h>
#include <invryx/entities/blocks/VoltageRailBlock.h>
#include <invryx/entities/blocks/WatchdogBlock.h>
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/RegisterGpoBlock.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <siblings/Fru/Ham.h>
#include <siblings/Fru/SlotId.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Hardware/SensorId.h>
#include <siblings/Inventory/LocalBus.h>
#include <siblings/Inventory/Mdio.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/PciFpga.h>
#include <siblings/Inventory/Smbus.h>
#include <siblings/Inventory/Spi.h>
#include <siblings/Units/Units.h>

// The columns are id, kind, accessor name, capitalised name, type and key type; Miv::NoKey marks
// an attribute without a key. The kind goes with the private field: Value is a plain field,
// Reference and LocalRef a Ptr, Child a SingleChild, Collection an OwnedMap, RefMap a NodeMap,
// NodeCollection an OwnedNodeMap. Ids run without a gap from 514 to 577. Teardown follows
// attribute order, so moving an owned row also moves its place in the destructor's sequence.
// Backslashes join the rows into one logical line, so a line comment inside the table would
// swallow the rows after it.
#define INVRYX_PCI_RYX_ATTRIBUTES(ROW)                                                                             \
  ROW(514, Reference, pciFpga, PciFpga, Inventory::PciFpga, Miv::NoKey)                                            \
  ROW(515, Value, romOffset, RomOffset, U32, Miv::NoKey)                                                           \
  ROW(516, Value, revisionRegister, RevisionRegister, U32, Miv::NoKey)                                             \
  ROW(517, Value, stateRegister, StateRegister, U32, Miv::NoKey)                                                   \
  ROW(518, Value, moduleTypeRegister, ModuleTypeRegister, U32, Miv::NoKey)                                         \
  ROW(519, Value, dmaApertureRegister, DmaApertureRegister, U32, Miv::NoKey)                                       \
  ROW(520, Value, chipId, ChipId, U32, Miv::NoKey)                                                                 \
  ROW(521, Value, interruptIrqConfigured, InterruptIrqConfigured, bool, Miv::NoKey)                                \
  ROW(522, Value, interruptIrq, InterruptIrq, U32, Miv::NoKey)                                                     \
  ROW(523, Value, crcErrorInterruptConfigured, CrcErrorInterruptConfigured, bool, Miv::NoKey)                      \
  ROW(524, Value, crcErrorInterruptIrq, CrcErrorInterruptIrq, U32, Miv::NoKey)                                     \
  ROW(525, Value, crcErrorInterruptPanic, CrcErrorInterruptPanic, bool, Miv::NoKey)                                \
  ROW(526, Value, ptpOffsetsConfigured, PtpOffsetsConfigured, bool, Miv::NoKey)                                    \
  ROW(527, Value, ptpHighOffset, PtpHighOffset, U32, Miv::NoKey)                                                   \
  ROW(528, Value, ptpLowOffset, PtpLowOffset, U32, Miv::NoKey)                                                     \
  ROW(529, Value, nmiHandlerConfigured, NmiHandlerConfigured, bool, Miv::NoKey)                                    \
  ROW(530, Value, nmiHandlerType, NmiHandlerType, Inventory::NmiHandlerType, Miv::NoKey)                           \
  ROW(531, Value, nmiGpioBit, NmiGpioBit, U32, Miv::NoKey)                                                         \
  ROW(532, Child, writeProtectBlock, WriteProtectBlock, Inventory::FpgaBlock, Miv::NoKey)                          \
  ROW(533, Child, redundancyBlock, RedundancyBlock, Inventory::FpgaBlock, Miv::NoKey)                              \
  ROW(534, Child, systemResetBlock, SystemResetBlock, Inventory::FpgaBlock, Miv::NoKey)                            \
  ROW(535, Child, resetCauseBlock, ResetCauseBlock, Inventory::FpgaBlock, Miv::NoKey)                              \
  ROW(536, Child, scratchBlock, ScratchBlock, Inventory::FpgaBlock, Miv::NoKey)                                    \
  ROW(537, Child, testFeaturesBlock, TestFeaturesBlock, Inventory::FpgaBlock, Miv::NoKey)                          \
  ROW(538, Child, voniErrorBlock, VoniErrorBlock, Inventory::FpgaBlock, Miv::NoKey)                                \
  ROW(539, Child, microBlazeBlock, MicroBlazeBlock, Inventory::FpgaBlock, Miv::NoKey)                              \
  ROW(540, Child, extResetCauseBlock, ExtResetCauseBlock, Inventory::ExtResetCauseBlock, Miv::NoKey)               \
  ROW(541, Value, msiConfigured, MsiConfigured, bool, Miv::NoKey)                                                  \
  ROW(542, Value, msiRearmOffset, MsiRearmOffset, U32, Miv::NoKey)                                                 \
  ROW(543, Value, setIntrPoll, SetIntrPoll, bool, Miv::NoKey)                                                      \
  ROW(544, Collection, interruptBlock, InterruptBlock, Inventory::RyxInterruptBlock, Miv::Name)                    \
  ROW(545, Collection, setClearGpoBlock, SetClearGpoBlock, Inventory::SetClearGpoBlock, Miv::Name)                 \
  ROW(546, Collection, registerGpoBlock, RegisterGpoBlock, Inventory::RegisterGpoBlock, Miv::Name)                 \
  ROW(547, Child, watchdogBlock, WatchdogBlock, Inventory::WatchdogBlock, Miv::NoKey)                              \
  ROW(548, Child, microblazeBlock, MicroblazeBlock, Inventory::MicroblazeBlock, Miv::NoKey)                        \
  ROW(549, Reference, acLossInterruptBit, AcLossInterruptBit, Inventory::RyxInterruptBlockBit, Miv::NoKey)         \
  ROW(550, RefMap, cardPresentGpo, CardPresentGpo, Inventory::RegisterGpo, Fru::SlotId)                            \
  ROW(551, RefMap, cardPresentInterrupt, CardPresentInterrupt, Inventory::RyxInterruptBlockBit, Fru::SlotId)       \
  ROW(552, RefMap, psuPresentGpo, PsuPresentGpo, Inventory::RegisterGpo, U8)                                       \
  ROW(553, RefMap, psuPresentInterrupt, PsuPresentInterrupt, Inventory::RyxInterruptBlockBit, U8)                  \
  ROW(554, Reference, chassisPowerGoodInterrupt, ChassisPowerGoodInterrupt, Inventory::RyxInterruptBlockBit,       \
      Miv::NoKey)                                                                                                  \
  ROW(555, Reference, chassisPowerGoodGpo, ChassisPowerGoodGpo, Inventory::RegisterGpo, Miv::NoKey)                \
  ROW(556, Collection, ryxXcvrController, RyxXcvrController, Inventory::RyxXcvrControllerBlock, Miv::Name)         \
  ROW(557, Child, modeControlBlock, ModeControlBlock, Inventory::ModeControlBlock, Miv::NoKey)                     \
  ROW(558, Collection, voltageRailBlock, VoltageRailBlock, Inventory::VoltageRailBlock, Miv::Name)                 \
  ROW(559, Collection, phyTxEnableBlock, PhyTxEnableBlock, Inventory::TxEnableBlock, Miv::Name)                    \
  ROW(560, Collection, fpgaProgrammingBlock, FpgaProgrammingBlock, Inventory::RyxFpgaProgrammingBlock, Miv::Name)  \
  ROW(561, Collection, userFpga, UserFpga, Inventory::UserFpga, Miv::Name)                                         \
  ROW(562, Collection, ledFlashRateBlock, LedFlashRateBlock, Inventory::LedFlashBlock, Miv::Name)                  \
  ROW(563, Collection, ledBlock, LedBlock, Inventory::LedBlock, Miv::Name)                                         \
  ROW(564, Collection, tempSensor, TempSensor, Inventory::RyxTempSensor, Hardware::SensorId)                       \
  ROW(565, Collection, smbusAccelBlock, SmbusAccelBlock, Inventory::Smbus::AccelBlock, Hardware::KobusAccelId)     \
  ROW(566, NodeCollection, smbusZorlaProxy, SmbusZorlaProxy, Inventory::Smbus::ZorlaProxy, Hardware::KobusAccelId) \
  ROW(567, Collection, mdioBusSpeedBits, MdioBusSpeedBits, Inventory::RyxMdioBusSpeedBits, Units::Megahertz)       \
  ROW(568, Collection, mdioAccelBlock, MdioAccelBlock, Inventory::Mdio::AccelBlock, Hardware::KobusAccelId)        \
  ROW(569, NodeCollection, spiAccelBlock, SpiAccelBlock, Inventory::Spi::AccelBlock, Hardware::KobusAccelId)       \
  ROW(570, Collection, localBus, LocalBus, Inventory::LocalBus, Miv::Name)                                         \
  ROW(571, Collection, kodmaBlock, KodmaBlock, Inventory::RyxKodmaBlock, Miv::Name)                                \
  ROW(572, Collection, satelliteAccess, SatelliteAccess, Inventory::SatelliteAccess, Miv::Name)                    \
  ROW(573, Child, ptpTimeSyncBlock, PtpTimeSyncBlock, Inventory::PtpTimeSyncBlock, Miv::NoKey)                     \
  ROW(574, Child, pellowyBlock, PellowyBlock, Inventory::PellowyBlock, Miv::NoKey)                                 \
  ROW(575, Child, max24305ConfigBlock, Max24305ConfigBlock, Inventory::Max24305ConfigBlock, Miv::NoKey)            \
  ROW(576, Child, max24305StatusBlock, Max24305StatusBlock, Inventory::Max24305StatusBlock, Miv::NoKey)            \
  ROW(577, LocalRef, ham, Ham, Fru::Ham, Miv::NoKey)

namespace Inventory {

/// One controller FPGA on the PCI bus, the root of the model: its register offsets and options,
/// the function blocks it owns, and references to signals and devices owned elsewhere.
///
/// Owned blocks are the controller's children. A single child `foo` has `foo()`, `fooIs(name,
/// parameters...)`, which keeps a child of equal name and parameters (one write, no callback) and
/// otherwise replaces it (two writes, one `onFoo()`), `newFoo` (its raw creation) and `fooDel()`.
/// A keyed collection `foo` has `foo(key)`, `fooIs(key, parameters...)`, which returns the member
/// under the key (one write) or makes it (one write, one `onFoo(key)`), `newFoo` (its raw creation,
/// which refuses a key that is present), `fooDel(key)`, `fooDel(iterator)` (the iterator is not
/// advanced), `fooDelAll()` and `fooNotify(key)`, which tells the reactors of one key and changes
/// nothing. Unless its comment says otherwise, `fooIs` refuses a member of that key whose other
/// constructor parameters differ (NameInUseException naming the first that differs), and then
/// changes nothing. Reference collections map a key to an entity owned elsewhere: `fooIs(key,
/// target)` adds, replaces or, given null, removes.
///
/// The destructor removes every owned child in attribute order, each removal counted and notified
/// as a caller's is; then it drops the references and reference collections without a callback.
class PciRyx : public PciComponent {
 public:
  MIV_ENTITY(PciRyx);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(PciComponent, INVRYX_PCI_RYX_ATTRIBUTES);

  /// A node of cardPresentGpo: the key and the counted target.
  class MivCardPresentGpo : public Pattern::RefMapNode<Fru::SlotId, RegisterGpo> {
   public:
    using RefMapNode::RefMapNode;
  };

  /// A node of cardPresentInterrupt: the key and the counted target.
  class MivCardPresentInterrupt : public Pattern::RefMapNode<Fru::SlotId, RyxInterruptBlockBit> {
   public:
    using RefMapNode::RefMapNode;
  };

  /// A node of psuPresentGpo: the key and the counted target.
  class MivPsuPresentGpo : public Pattern::RefMapNode<U8, RegisterGpo> {
   public:
    using RefMapNode::RefMapNode;
  };

  /// A node of psuPresentInterrupt: the key and the counted target.
  class MivPsuPresentInterrupt : public Pattern::RefMapNode<U8, RyxInterruptBlockBit> {
   public:
    using RefMapNode::RefMapNode;
  };

  /// A node of smbusZorlaProxy: holds one proxy, under the id it was made with.
  class MivSmbusZorlaProxy : public Pattern::OwnedNode<Hardware::KobusAccelId, Smbus::ZorlaProxy> {
   public:
    using OwnedNode::OwnedNode;
    /// The held proxy, or a new one (with no parent) when the node holds none. An id other than
    /// the node's is refused (RangeException).
    Miv::ValidPtr<Smbus::ZorlaProxy> smbusZorlaProxyIs(Hardware::KobusAccelId id);
    /// A new proxy, not stored. Used by smbusZorlaProxyIs.
    Miv::Ptr<Smbus::ZorlaProxy> newSmbusZorlaProxy(Hardware::KobusAccelId id);
    /// Gives up the proxy, detached; null when the node holds none.
    Miv::Ptr<Smbus::ZorlaProxy> smbusZorlaProxyDel();
  };

  /// A node of spiAccelBlock: holds one accelerator, under the id it was made with.
  class MivSpiAccelBlock : public Pattern::OwnedNode<Hardware::KobusAccelId, Spi::AccelBlock> {
   public:
    using OwnedNode::OwnedNode;
    /// The held accelerator when its name, id and offset match, else a new one in its place (with
    /// no parent). An id other than the node's is refused (RangeException).
    Miv::ValidPtr<Spi::AccelBlock> spiAccelBlockIs(Miv::Name name, Hardware::KobusAccelId id, U32 offset);
    /// A new accelerator, not stored. Used by spiAccelBlockIs.
    Miv::Ptr<Spi::AccelBlock> newSpiAccelBlock(Miv::Name name, Hardware::KobusAccelId id, U32 offset);
    /// Gives up the accelerator, detached; null when the node holds none.
    Miv::Ptr<Spi::AccelBlock> spiAccelBlockDel();
  };

  using InterruptBlockMap = Miv::HashMap<RyxInterruptBlock, Miv::Name, RyxInterruptBlock>;
  using SetClearGpoBlockMap = Miv::HashMap<SetClearGpoBlock, Miv::Name, SetClearGpoBlock>;
  using RegisterGpoBlockMap = Miv::HashMap<RegisterGpoBlock, Miv::Name, RegisterGpoBlock>;
  using CardPresentGpoMap = Miv::HashMap<MivCardPresentGpo, Fru::SlotId, RegisterGpo>;
  using CardPresentInterruptMap = Miv::HashMap<MivCardPresentInterrupt, Fru::SlotId, RyxInterruptBlockBit>;
  using PsuPresentGpoMap = Miv::HashMap<MivPsuPresentGpo, U8, RegisterGpo>;
  using PsuPresentInterruptMap = Miv::HashMap<MivPsuPresentInterrupt, U8, RyxInterruptBlockBit>;
  using RyxXcvrControllerMap = Miv::HashMap<RyxXcvrControllerBlock, Miv::Name, RyxXcvrControllerBlock>;
  using VoltageRailBlockMap = Miv::HashMap<VoltageRailBlock, Miv::Name, VoltageRailBlock>;
  using PhyTxEnableBlockMap = Miv::HashMap<TxEnableBlock, Miv::Name, TxEnableBlock>;
  using FpgaProgrammingBlockMap = Miv::HashMap<RyxFpgaProgrammingBlock, Miv::Name, RyxFpgaProgrammingBlock>;
  using UserFpgaMap = Miv::HashMap<UserFpga, Miv::Name, UserFpga>;
  using LedFlashRateBlockMap = Miv::HashMap<LedFlashBlock, Miv::Name, LedFlashBlock>;
  using LedBlockMap = Miv::HashMap<LedBlock, Miv::Name, LedBlock>;
  using TempSensorMap = Miv::HashMap<RyxTempSensor, Hardware::SensorId, RyxTempSensor>;
  using SmbusAccelBlockMap = Miv::HashMap<Smbus::AccelBlock, Hardware::KobusAccelId, Smbus::AccelBlock>;
  using SmbusZorlaProxyMap = Miv::HashMap<MivSmbusZorlaProxy, Hardware::KobusAccelId, Smbus::ZorlaProxy>;
  using MdioBusSpeedBitsMap = Miv::HashMap<RyxMdioBusSpeedBits, Units::Megahertz, RyxMdioBusSpeedBits>;
  using MdioAccelBlockMap = Miv::HashMap<Mdio::AccelBlock, Hardware::KobusAccelId, Mdio::AccelBlock>;
  using SpiAccelBlockMap = Miv::HashMap<MivSpiAccelBlock, Hardware::KobusAccelId, Spi::AccelBlock>;
  using LocalBusMap = Miv::HashMap<LocalBus, Miv::Name, LocalBus>;
  using KodmaBlockMap = Miv::HashMap<RyxKodmaBlock, Miv::Name, RyxKodmaBlock>;
  using SatelliteAccessMap = Miv::HashMap<SatelliteAccess, Miv::Name, SatelliteAccess>;

  // Reactor base with one empty virtual per event, so a subclass overrides just the events it
  // cares about. A single-valued attribute has one hook; a keyed one has three, with the key, with
  // the mivImmediate suffix and without arguments. Mark overrides with `override`: a wrong
  // parameter type would otherwise declare a new function that is not reached through the base.
  // Overriding one of two hooks with the same name also hides the other in the subclass's scope,
  // though virtual calls through the base still find it.
  class NotifieeConst : public PciComponent::NotifieeConst {
   public:
    MIV_NOTIFIEE(PciRyx)
    virtual void onPciFpga() {}
    // Hooks for plain values carry no argument, so a reactor learns that the value was set and
    // reads the new one through the getter, here romOffset().
    virtual void onRomOffset() {}
    virtual void onRevisionRegister() {}
    virtual void onStateRegister() {}
    virtual void onModuleTypeRegister() {}
    virtual void onDmaApertureRegister() {}
    virtual void onChipId() {}
    // The flag and the number it qualifies have separate hooks. A reactor that needs both should
    // read both in either hook and accept a state where just one of them has been set.
    virtual void onInterruptIrqConfigured() {}
    virtual void onInterruptIrq() {}
    virtual void onCrcErrorInterruptConfigured() {}
    virtual void onCrcErrorInterruptIrq() {}
    virtual void onCrcErrorInterruptPanic() {}
    virtual void onPtpOffsetsConfigured() {}
    virtual void onPtpHighOffset() {}
    virtual void onPtpLowOffset() {}
    virtual void onNmiHandlerConfigured() {}
    virtual void onNmiHandlerType() {}
    virtual void onNmiGpioBit() {}
    // A child hook covers arrival, replacement and removal alike, since removals are notified too.
    // The reactor has to read writeProtectBlock() and test it for null to learn which happened.
    // Setting a child again with equal name and parameters does not come here.
    virtual void onWriteProtectBlock() {}
    virtual void onRedundancyBlock() {}
    virtual void onSystemResetBlock() {}
    virtual void onResetCauseBlock() {}
    virtual void onScratchBlock() {}
    virtual void onTestFeaturesBlock() {}
    virtual void onVoniErrorBlock() {}
    // This hook and onMicroblazeBlock differ in the case of one letter and belong to different
    // attributes, 539 and 548. Both have the same signature, so overriding the wrong one compiles
    // even with `override` and listens to the other block.
    virtual void onMicroBlazeBlock() {}
    virtual void onExtResetCauseBlock() {}
    virtual void onMsiConfigured() {}
    virtual void onMsiRearmOffset() {}
    virtual void onSetIntrPoll() {}
    // The key says which member is concerned, not whether it came or went; the reactor looks it up
    // with interruptBlock(name) to find out. The same hook can also follow
    // interruptBlockNotify(name), where nothing has changed, so handlers should cope with being
    // called again for a member they already know.
    virtual void onInterruptBlock(Miv::Name /*name*/) {}
    virtual void onInterruptBlockmivImmediate() {}
    virtual void onInterruptBlock() {}
    virtual void onSetClearGpoBlock(Miv::Name /*name*/) {}
    virtual void onSetClearGpoBlockmivImmediate() {}
    virtual void onSetClearGpoBlock() {}
    virtual void onRegisterGpoBlock(Miv::Name /*name*/) {}
    virtual void onRegisterGpoBlockmivImmediate() {}
    virtual void onRegisterGpoBlock() {}
    virtual void onWatchdogBlock() {}
    virtual void onMicroblazeBlock() {}
    virtual void onAcLossInterruptBit() {}
    // Passes the slot but not the GPO. Since giving a null target removes the entry, a handler
    // that looks the slot up should be ready to find nothing under it.
    virtual void onCardPresentGpo(Fru::SlotId /*slot*/) {}
    virtual void onCardPresentGpomivImmediate() {}
    virtual void onCardPresentGpo() {}
    virtual void onCardPresentInterrupt(Fru::SlotId /*slot*/) {}
    virtual void onCardPresentInterruptmivImmediate() {}
    virtual void onCardPresentInterrupt() {}
    // The key is spelled unsigned char here and U8 in the accessors. An override must have this
    // exact parameter type, so int or unsigned int would not match.
    virtual void onPsuPresentGpo(unsigned char /*psu*/) {}
    virtual void onPsuPresentGpomivImmediate() {}
    virtual void onPsuPresentGpo() {}
    virtual void onPsuPresentInterrupt(unsigned char /*psu*/) {}
    virtual void onPsuPresentInterruptmivImmediate() {}
    virtual void onPsuPresentInterrupt() {}
    virtual void onChassisPowerGoodInterrupt() {}
    virtual void onChassisPowerGoodGpo() {}
    virtual void onRyxXcvrController(Miv::Name /*name*/) {}
    virtual void onRyxXcvrControllermivImmediate() {}
    virtual void onRyxXcvrController() {}
    virtual void onModeControlBlock() {}
    virtual void onVoltageRailBlock(Miv::Name /*name*/) {}
    virtual void onVoltageRailBlockmivImmediate() {}
    virtual void onVoltageRailBlock() {}
    virtual void onPhyTxEnableBlock(Miv::Name /*name*/) {}
    virtual void onPhyTxEnableBlockmivImmediate() {}
    virtual void onPhyTxEnableBlock() {}
    virtual void onFpgaProgrammingBlock(Miv::Name /*name*/) {}
    virtual void onFpgaProgrammingBlockmivImmediate() {}
    virtual void onFpgaProgrammingBlock() {}
    virtual void onUserFpga(Miv::Name /*name*/) {}
    virtual void onUserFpgamivImmediate() {}
    virtual void onUserFpga() {}
    virtual void onLedFlashRateBlock(Miv::Name /*name*/) {}
    virtual void onLedFlashRateBlockmivImmediate() {}
    virtual void onLedFlashRateBlock() {}
    virtual void onLedBlock(Miv::Name /*name*/) {}
    virtual void onLedBlockmivImmediate() {}
    virtual void onLedBlock() {}
    virtual void onTempSensor(Hardware::SensorId /*sensorId*/) {}
    virtual void onTempSensormivImmediate() {}
    virtual void onTempSensor() {}
    virtual void onSmbusAccelBlock(Hardware::KobusAccelId /*id*/) {}
    virtual void onSmbusAccelBlockmivImmediate() {}
    virtual void onSmbusAccelBlock() {}
    virtual void onSmbusZorlaProxy(Hardware::KobusAccelId /*id*/) {}
    virtual void onSmbusZorlaProxymivImmediate() {}
    virtual void onSmbusZorlaProxy() {}
    // The speed comes by const reference, unlike the ids and names in the other keyed hooks, which
    // come by value. An override that takes Units::Megahertz by value does not match this one.
    virtual void onMdioBusSpeedBits(Units::Megahertz const& /*busSpeed*/) {}
    virtual void onMdioBusSpeedBitsmivImmediate() {}
    virtual void onMdioBusSpeedBits() {}
    virtual void onMdioAccelBlock(Hardware::KobusAccelId /*id*/) {}
    virtual void onMdioAccelBlockmivImmediate() {}
    virtual void onMdioAccelBlock() {}
    virtual void onSpiAccelBlock(Hardware::KobusAccelId /*id*/) {}
    virtual void onSpiAccelBlockmivImmediate() {}
    virtual void onSpiAccelBlock() {}
    virtual void onLocalBus(Miv::Name /*name*/) {}
    virtual void onLocalBusmivImmediate() {}
    virtual void onLocalBus() {}
    virtual void onKodmaBlock(Miv::Name /*name*/) {}
    virtual void onKodmaBlockmivImmediate() {}
    virtual void onKodmaBlock() {}
    virtual void onSatelliteAccess(Miv::Name /*name*/) {}
    virtual void onSatelliteAccessmivImmediate() {}
    virtual void onSatelliteAccess() {}
    virtual void onPtpTimeSyncBlock() {}
    virtual void onPellowyBlock() {}
    virtual void onMax24305ConfigBlock() {}
    virtual void onMax24305StatusBlock() {}
    virtual void onHam() {}
  };
  // Adds no members, so the two reactor bases offer the same hooks and differ here just in type.
  class Notifiee : public NotifieeConst {};

  // Takes the name alone. Everything else starts from the initializers at the fields: register
  // offsets at their defaults, flags false, references null and containers holding nothing.
  // Setting up a board is therefore a series of accessor calls after construction. Being explicit,
  // it does not let a bare Miv::Name turn into a controller by implicit conversion.
  explicit PciRyx(Miv::Name name);

  /// The PCI FPGA this controller sits on; kept alive, never owned.
  Miv::Ptr<PciFpga> pciFpga() const { return Pattern::get(*this, pciFpga_); }
  // The pointer starts null, so code that runs before this call has to allow for a controller
  // without a PCI FPGA.
  void pciFpgaIs(Miv::Ptr<PciFpga> const& v);

  /// Register offsets of the controller.
  U32 romOffset() const { return Pattern::get(*this, romOffset_); }
  // No flag goes with this offset. It starts at 0, so a reader cannot tell an offset of 0 that was
  // set on purpose from one that was not set at all.
  void romOffsetIs(U32 v);

  // Reads go through Pattern::get with the entity and the field, not straight to the field. A new
  // getter should take the same route, or its reads bypass what that helper does for the entity.
  // The offset reads 0x100 until it is set.
  U32 revisionRegister() const { return Pattern::get(*this, revisionRegister_); }
  void revisionRegisterIs(U32 v);

  // Starts at 0x110, which is 0x10 above the default revision register. The offsets are
  // independent fields: moving one does not shift the others, so a board with another layout has
  // to set each one that differs.
  U32 stateRegister() const { return Pattern::get(*this, stateRegister_); }
  void stateRegisterIs(U32 v);

  // Starts at 0x150, so it too has a usable value before any setter has run.
  U32 moduleTypeRegister() const { return Pattern::get(*this, moduleTypeRegister_); }
  void moduleTypeRegisterIs(U32 v);

  // Starts at 0x200, the highest of the preset offsets.
  U32 dmaApertureRegister() const { return Pattern::get(*this, dmaApertureRegister_); }
  void dmaApertureRegisterIs(U32 v);

  // Starts at 0 with no flag beside it, so 0 reads the same whether it was set or left alone.
  U32 chipId() const { return Pattern::get(*this, chipId_); }
  void chipIdIs(U32 v);

  /// The controller's interrupt line, when configured.
  bool interruptIrqConfigured() const { return Pattern::get(*this, interruptIrqConfigured_); }
  // Flag and number are two attributes with two setters. Setting the number first and the flag
  // second means that a reader who checks the flag does not pick up the default 0 as if it were
  // the configured line.
  void interruptIrqConfiguredIs(bool v);

  // Reads 0 until set, and 0 may also be a number someone set. For example, with the flag false a
  // result of 0 is just the default, while with the flag true it is the configured value, so check
  // interruptIrqConfigured() first.
  U32 interruptIrq() const { return Pattern::get(*this, interruptIrq_); }
  void interruptIrqIs(U32 v);

  /// The CRC-error interrupt, when configured, and whether it panics.
  bool crcErrorInterruptConfigured() const { return Pattern::get(*this, crcErrorInterruptConfigured_); }
  // This one flag covers the two attributes that follow, the line number and the panic choice. It
  // is independent of interruptIrqConfigured, so either interrupt can be configured without the
  // other.
  void crcErrorInterruptConfiguredIs(bool v);

  U32 crcErrorInterruptIrq() const { return Pattern::get(*this, crcErrorInterruptIrq_); }
  void crcErrorInterruptIrqIs(U32 v);

  // Starts false, so configuring the CRC-error interrupt does not by itself ask for a panic; that
  // takes a call to crcErrorInterruptPanicIs(true).
  bool crcErrorInterruptPanic() const { return Pattern::get(*this, crcErrorInterruptPanic_); }
  void crcErrorInterruptPanicIs(bool v);

  /// The time-sync register offsets, when configured.
  bool ptpOffsetsConfigured() const { return Pattern::get(*this, ptpOffsetsConfigured_); }
  // One flag stands for both offsets. Set the high and the low offset before raising it, or a
  // reader who trusts the flag may pair one configured offset with a default 0.
  void ptpOffsetsConfiguredIs(bool v);

  U32 ptpHighOffset() const { return Pattern::get(*this, ptpHighOffset_); }
  void ptpHighOffsetIs(U32 v);

  U32 ptpLowOffset() const { return Pattern::get(*this, ptpLowOffset_); }
  void ptpLowOffsetIs(U32 v);

  /// The NMI handler, when configured: through which GPIO and bit.
  bool nmiHandlerConfigured() const { return Pattern::get(*this, nmiHandlerConfigured_); }
  // The flag covers both the handler type and the bit. The type has a real enumerator as its
  // default, so it is this flag, not the type, that says whether a handler was configured.
  void nmiHandlerConfiguredIs(bool v);

  // Reads NmiHandlerType::pchGpio before anything is set, which looks just like a deliberate
  // choice of that type.
  NmiHandlerType nmiHandlerType() const { return Pattern::get(*this, nmiHandlerType_); }
  void nmiHandlerTypeIs(NmiHandlerType v);

  // Bit 0 is both the default and a possible setting, so the value means something just when
  // nmiHandlerConfigured() is true.
  U32 nmiGpioBit() const { return Pattern::get(*this, nmiGpioBit_); }
  void nmiGpioBitIs(U32 v);

  /// The plain register blocks, each at most once.
  Miv::Ptr<FpgaBlock> writeProtectBlock() const;
  // Both name and offset decide whether the child stays. With ("wp", 0x40) held, asking for ("wp",
  // 0x40) again returns that block with one write and no callback; asking for ("wp", 0x44) swaps
  // in a new block with two writes and one onWriteProtectBlock(). A pointer a caller took earlier
  // then still refers to the old block, so fetch it again after a change. Keyed collections behave
  // differently: there a changed offset is refused.
  Miv::ValidPtr<FpgaBlock> writeProtectBlockIs(Miv::Name name, U32 offset);
  // The raw creation step has none of the compare-and-keep behaviour of writeProtectBlockIs, so
  // use that one when a matching block may already be there.
  Miv::Ptr<FpgaBlock> newWriteProtectBlock(Miv::Name name, U32 offset);
  // Hands back the removed block, which lets a caller go on using it after the controller has let
  // go. The result is a Ptr and not a ValidPtr, so allow for null.
  Miv::Ptr<FpgaBlock> writeProtectBlockDel();

  Miv::Ptr<FpgaBlock> redundancyBlock() const;
  // The eight blocks of type FpgaBlock have separate slots, so the same name and offset may be
  // held in two of them without a clash. The shared type also means the compiler cannot notice
  // when a redundancy block is passed where, say, a scratch block was meant.
  Miv::ValidPtr<FpgaBlock> redundancyBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newRedundancyBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> redundancyBlockDel();

  Miv::Ptr<FpgaBlock> systemResetBlock() const;
  Miv::ValidPtr<FpgaBlock> systemResetBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newSystemResetBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> systemResetBlockDel();

  Miv::Ptr<FpgaBlock> resetCauseBlock() const;
  // Separate from extResetCauseBlock, which has its own id and its own type, ExtResetCauseBlock.
  // Setting or deleting one leaves the other as it was.
  Miv::ValidPtr<FpgaBlock> resetCauseBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newResetCauseBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> resetCauseBlockDel();

  Miv::Ptr<FpgaBlock> scratchBlock() const;
  Miv::ValidPtr<FpgaBlock> scratchBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newScratchBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> scratchBlockDel();

  Miv::Ptr<FpgaBlock> testFeaturesBlock() const;
  Miv::ValidPtr<FpgaBlock> testFeaturesBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newTestFeaturesBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> testFeaturesBlockDel();

  Miv::Ptr<FpgaBlock> voniErrorBlock() const;
  Miv::ValidPtr<FpgaBlock> voniErrorBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newVoniErrorBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> voniErrorBlockDel();

  /// The soft processor's plain register block; not microblazeBlock, which describes the processor.
  Miv::Ptr<FpgaBlock> microBlazeBlock() const;
  // Takes one offset, while microblazeBlockIs takes three, so mixing up the two spellings fails to
  // compile here.
  Miv::ValidPtr<FpgaBlock> microBlazeBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> newMicroBlazeBlock(Miv::Name name, U32 offset);
  // microblazeBlockDel() has the same empty parameter list and differs in the case of one letter.
  // If the result is ignored, either spelling compiles and removes its own child, so check the
  // capital B.
  Miv::Ptr<FpgaBlock> microBlazeBlockDel();

  /// The block that records why the board was reset.
  Miv::Ptr<ExtResetCauseBlock> extResetCauseBlock() const;
  // Follows the same keep-or-replace rule as the plain blocks, but yields an ExtResetCauseBlock,
  // so the result needs no cast to reach that type's own members.
  Miv::ValidPtr<ExtResetCauseBlock> extResetCauseBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<ExtResetCauseBlock> newExtResetCauseBlock(Miv::Name name, U32 offset);
  Miv::Ptr<ExtResetCauseBlock> extResetCauseBlockDel();

  /// Message-signalled interrupts, when configured, and where they are rearmed.
  bool msiConfigured() const { return Pattern::get(*this, msiConfigured_); }
  // Independent of interruptIrqConfigured: this class offers both flags and their setters side by
  // side, and the declarations here do not tie one to the other.
  void msiConfiguredIs(bool v);

  // Starts at 0, so read it together with msiConfigured(); a 0 with the flag false is the default
  // and not a rearm address.
  U32 msiRearmOffset() const { return Pattern::get(*this, msiRearmOffset_); }
  void msiRearmOffsetIs(U32 v);

  /// True when the controller's interrupts are polled.
  bool setIntrPoll() const { return Pattern::get(*this, setIntrPoll_); }
  // This is the setter. The attribute itself is called setIntrPoll, so setIntrPoll() without the
  // suffix is a getter that changes nothing, in spite of how it reads.
  void setIntrPollIs(bool v);

  /// The interrupt blocks by name.
  Miv::Ptr<RyxInterruptBlock> interruptBlock(Miv::Name const& name) const;
  // The name is the key and the offset is checked against it. With "main" at 0x3000, asking for
  // ("main", 0x3000) returns the member already there, ("main", 0x3040) throws NameInUseException
  // and leaves it at 0x3000, and ("aux", 0x3000) makes a second member. To move a block, delete it
  // by name and add it again.
  Miv::ValidPtr<RyxInterruptBlock> interruptBlockIs(Miv::Name name, U32 offset);
  // Refuses a name that is present even if the offset agrees, so code that may run twice for the
  // same block should call interruptBlockIs.
  Miv::Ptr<RyxInterruptBlock> newInterruptBlock(Miv::Name name, U32 offset);
  Miv::Ptr<RyxInterruptBlock> interruptBlockDel(Miv::Name const& name);
  // Needs an iterator variable, since it binds a non-const reference. The iterator stays where it
  // was, so a loop that deletes as it goes still has to do its own stepping.
  Miv::Ptr<RyxInterruptBlock> interruptBlockDel(InterruptBlockMap::Iterator& it);
  // Returns nothing, so a caller who needs a member afterwards has to take a Ptr to it first.
  void interruptBlockDelAll();
  void interruptBlockNotify(Miv::Name name);
  // Returns a reference to the live map, not a copy: later additions and removals show through it,
  // and it must not outlive the controller. Unlike the plain getters it does not pass through
  // Pattern::get. Being const, it leaves changes to the accessors above, which do the counting and
  // notifying.
  InterruptBlockMap const& interruptBlocks() const noexcept { return interruptBlock_.map(); }

  /// The set/clear GPO blocks by name.
  Miv::Ptr<SetClearGpoBlock> setClearGpoBlock(Miv::Name const& name) const;
  // Despite its first word, setClearGpoBlock(name) is a lookup; this is the call that adds. The
  // attribute holds set/clear blocks, and "set" is part of its name, as in setIntrPoll.
  Miv::ValidPtr<SetClearGpoBlock> setClearGpoBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<SetClearGpoBlock> newSetClearGpoBlock(Miv::Name name, U32 offset);
  Miv::Ptr<SetClearGpoBlock> setClearGpoBlockDel(Miv::Name const& name);
  Miv::Ptr<SetClearGpoBlock> setClearGpoBlockDel(SetClearGpoBlockMap::Iterator& it);
  void setClearGpoBlockDelAll();
  void setClearGpoBlockNotify(Miv::Name name);
  SetClearGpoBlockMap const& setClearGpoBlocks() const noexcept { return setClearGpoBlock_.map(); }

  /// The register GPO blocks by name.
  Miv::Ptr<RegisterGpoBlock> registerGpoBlock(Miv::Name const& name) const;
  // Holds whole blocks, of type RegisterGpoBlock. The card, power-supply and chassis references
  // further down point at RegisterGpo objects, so a block from this collection cannot be given to
  // them directly.
  Miv::ValidPtr<RegisterGpoBlock> registerGpoBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<RegisterGpoBlock> newRegisterGpoBlock(Miv::Name name, U32 offset);
  Miv::Ptr<RegisterGpoBlock> registerGpoBlockDel(Miv::Name const& name);
  Miv::Ptr<RegisterGpoBlock> registerGpoBlockDel(RegisterGpoBlockMap::Iterator& it);
  void registerGpoBlockDelAll();
  void registerGpoBlockNotify(Miv::Name name);
  RegisterGpoBlockMap const& registerGpoBlocks() const noexcept { return registerGpoBlock_.map(); }

  /// The watchdog, kept only when its name, offset and interrupt bit all match.
  Miv::Ptr<WatchdogBlock> watchdogBlock() const;
  // A single child, so a changed parameter replaces where a collection would refuse. With ("wd",
  // 0x120, 3) held, a call with ("wd", 0x120, 4) drops that watchdog and makes a new one, with two
  // writes and one callback, although just the bit differs.
  Miv::ValidPtr<WatchdogBlock> watchdogBlockIs(Miv::Name name, U32 offset, U32 interruptBit);
  Miv::Ptr<WatchdogBlock> newWatchdogBlock(Miv::Name name, U32 offset, U32 interruptBit);
  Miv::Ptr<WatchdogBlock> watchdogBlockDel();

  /// The soft processor, kept only when its name and all three offsets match.
  Miv::Ptr<MicroblazeBlock> microblazeBlock() const;
  // The three offsets are all U32, so swapping two of them compiles. Against a child that is
  // already held, a swapped pair of unequal values counts as a mismatch and replaces the processor
  // instead of raising an error.
  Miv::ValidPtr<MicroblazeBlock> microblazeBlockIs(Miv::Name name, U32 controlBitOffset, U32 imemOffset,
                                                   U32 dmemOffset);
  Miv::Ptr<MicroblazeBlock> newMicroblazeBlock(Miv::Name name, U32 controlBitOffset, U32 imemOffset, U32 dmemOffset);
  Miv::Ptr<MicroblazeBlock> microblazeBlockDel();

  /// The interrupt bit raised when the board loses AC power.
  Miv::Ptr<RyxInterruptBlockBit> acLossInterruptBit() const { return Pattern::get(*this, acLossInterruptBit_); }
  // Starts null. The stored Ptr keeps its target alive but does not own it, and on destruction the
  // reference is dropped without a callback.
  void acLossInterruptBitIs(Miv::Ptr<RyxInterruptBlockBit> const& v);

  /// The card-present GPO of each slot.
  Miv::Ptr<RegisterGpo> cardPresentGpo(Fru::SlotId slot) const;
  /// The node under `slot`, or null; counts a read.
  Miv::Ptr<MivCardPresentGpo> mivCardPresentGpo(Fru::SlotId slot) const;
  // One call does three jobs: a target under a new slot adds an entry, a target under a known slot
  // replaces the old one, and null removes it. Unlike the owned collections, a different target
  // under the same key is not refused.
  void cardPresentGpoIs(Fru::SlotId slot, Miv::Ptr<RegisterGpo> const& v);
  // Returns the node, not the GPO. As raw creation it refuses a slot that is present, so use
  // cardPresentGpoIs to change the target of a known slot.
  Miv::Ptr<MivCardPresentGpo> newCardPresentGpo(Fru::SlotId slot, Miv::Ptr<RegisterGpo> const& v);
  // Returns the target that was referred to and not the node. Removing the entry ends this
  // controller's reference and leaves the GPO with its owner.
  Miv::Ptr<RegisterGpo> cardPresentGpoDel(Fru::SlotId slot);
  Miv::Ptr<RegisterGpo> cardPresentGpoDel(CardPresentGpoMap::Iterator& it);
  void cardPresentGpoDelAll();
  void cardPresentGpoNotify(Fru::SlotId slot);
  CardPresentGpoMap const& cardPresentGpos() const noexcept { return cardPresentGpo_.map(); }

  /// The card-present interrupt bit of each slot.
  Miv::Ptr<RyxInterruptBlockBit> cardPresentInterrupt(Fru::SlotId slot) const;
  /// The node under `slot`, or null; counts a read.
  Miv::Ptr<MivCardPresentInterrupt> mivCardPresentInterrupt(Fru::SlotId slot) const;
  // Kept in a different map from cardPresentGpo. A slot may have a GPO, an interrupt bit, both or
  // neither, and removing one entry leaves the other, so code that retires a slot has to clear
  // both.
  void cardPresentInterruptIs(Fru::SlotId slot, Miv::Ptr<RyxInterruptBlockBit> const& v);
  Miv::Ptr<MivCardPresentInterrupt> newCardPresentInterrupt(Fru::SlotId slot, Miv::Ptr<RyxInterruptBlockBit> const& v);
  // Gives back the interrupt bit itself; the bit goes on belonging to its owner after the slot's
  // entry is gone.
  Miv::Ptr<RyxInterruptBlockBit> cardPresentInterruptDel(Fru::SlotId slot);
  Miv::Ptr<RyxInterruptBlockBit> cardPresentInterruptDel(CardPresentInterruptMap::Iterator& it);
  void cardPresentInterruptDelAll();
  void cardPresentInterruptNotify(Fru::SlotId slot);
  CardPresentInterruptMap const& cardPresentInterrupts() const noexcept { return cardPresentInterrupt_.map(); }

  /// The present GPO of each power supply.
  Miv::Ptr<RegisterGpo> psuPresentGpo(U8 psu) const;
  /// The node under `psu`, or null; counts a read.
  Miv::Ptr<MivPsuPresentGpo> mivPsuPresentGpo(U8 psu) const;
  // The key is eight bits wide, so it ranges from 0 to 255. A larger integer is converted silently
  // on the way in: 256 becomes 0 and would replace the entry of supply 0, so check the range
  // before the call.
  void psuPresentGpoIs(U8 psu, Miv::Ptr<RegisterGpo> const& v);
  Miv::Ptr<MivPsuPresentGpo> newPsuPresentGpo(U8 psu, Miv::Ptr<RegisterGpo> const& v);
  Miv::Ptr<RegisterGpo> psuPresentGpoDel(U8 psu);
  Miv::Ptr<RegisterGpo> psuPresentGpoDel(PsuPresentGpoMap::Iterator& it);
  void psuPresentGpoDelAll();
  void psuPresentGpoNotify(U8 psu);
  PsuPresentGpoMap const& psuPresentGpos() const noexcept { return psuPresentGpo_.map(); }

  /// The present interrupt bit of each power supply.
  Miv::Ptr<RyxInterruptBlockBit> psuPresentInterrupt(U8 psu) const;
  /// The node under `psu`, or null; counts a read.
  Miv::Ptr<MivPsuPresentInterrupt> mivPsuPresentInterrupt(U8 psu) const;
  // Supplies are keyed as in psuPresentGpo, but the entries are separate: setting a supply's GPO
  // does not create its interrupt entry.
  void psuPresentInterruptIs(U8 psu, Miv::Ptr<RyxInterruptBlockBit> const& v);
  Miv::Ptr<MivPsuPresentInterrupt> newPsuPresentInterrupt(U8 psu, Miv::Ptr<RyxInterruptBlockBit> const& v);
  Miv::Ptr<RyxInterruptBlockBit> psuPresentInterruptDel(U8 psu);
  Miv::Ptr<RyxInterruptBlockBit> psuPresentInterruptDel(PsuPresentInterruptMap::Iterator& it);
  void psuPresentInterruptDelAll();
  void psuPresentInterruptNotify(U8 psu);
  PsuPresentInterruptMap const& psuPresentInterrupts() const noexcept { return psuPresentInterrupt_.map(); }

  /// The chassis power-good signal, as an interrupt bit and as a GPO.
  Miv::Ptr<RyxInterruptBlockBit> chassisPowerGoodInterrupt() const {
    // Comes back null until it has been set, and says nothing about whether the GPO for the same
    // signal is set.
    return Pattern::get(*this, chassisPowerGoodInterrupt_);
  }
  void chassisPowerGoodInterruptIs(Miv::Ptr<RyxInterruptBlockBit> const& v);

  Miv::Ptr<RegisterGpo> chassisPowerGoodGpo() const { return Pattern::get(*this, chassisPowerGoodGpo_); }
  // Setting the GPO leaves the interrupt bit alone. They are two attributes with two callbacks, so
  // a reactor that needs the pair has to handle one arriving before the other.
  void chassisPowerGoodGpoIs(Miv::Ptr<RegisterGpo> const& v);

  /// The transceiver-controller blocks by name.
  Miv::Ptr<RyxXcvrControllerBlock> ryxXcvrController(Miv::Name const& name) const;
  // Keys are compared within this map alone, so a controller block may share its name with, for
  // instance, an interrupt block without a conflict.
  Miv::ValidPtr<RyxXcvrControllerBlock> ryxXcvrControllerIs(Miv::Name name, U32 offset);
  Miv::Ptr<RyxXcvrControllerBlock> newRyxXcvrController(Miv::Name name, U32 offset);
  Miv::Ptr<RyxXcvrControllerBlock> ryxXcvrControllerDel(Miv::Name const& name);
  Miv::Ptr<RyxXcvrControllerBlock> ryxXcvrControllerDel(RyxXcvrControllerMap::Iterator& it);
  void ryxXcvrControllerDelAll();
  void ryxXcvrControllerNotify(Miv::Name name);
  RyxXcvrControllerMap const& ryxXcvrControllers() const noexcept { return ryxXcvrController_.map(); }

  /// The mode-control block.
  Miv::Ptr<ModeControlBlock> modeControlBlock() const;
  // Not keyed, though it stands among keyed collections: a second call with another name does not
  // add a block, it replaces the one held.
  Miv::ValidPtr<ModeControlBlock> modeControlBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<ModeControlBlock> newModeControlBlock(Miv::Name name, U32 offset);
  Miv::Ptr<ModeControlBlock> modeControlBlockDel();

  /// The voltage-rail margining blocks by name.
  Miv::Ptr<VoltageRailBlock> voltageRailBlock(Miv::Name const& name) const;
  // The offset is checked on a hit, so repeating a set-up with the same values is harmless, while
  // a rail whose offset has changed has to be deleted before it is added again.
  Miv::ValidPtr<VoltageRailBlock> voltageRailBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<VoltageRailBlock> newVoltageRailBlock(Miv::Name name, U32 offset);
  Miv::Ptr<VoltageRailBlock> voltageRailBlockDel(Miv::Name const& name);
  Miv::Ptr<VoltageRailBlock> voltageRailBlockDel(VoltageRailBlockMap::Iterator& it);
  void voltageRailBlockDelAll();
  void voltageRailBlockNotify(Miv::Name name);
  VoltageRailBlockMap const& voltageRailBlocks() const noexcept { return voltageRailBlock_.map(); }

  /// The PHY transmit-enable blocks by name; offset and bit are compared.
  Miv::Ptr<TxEnableBlock> phyTxEnableBlock(Miv::Name const& name) const;
  // The name alone is the key, so two enables can sit in one register. For example, ("phy1",
  // 0x300, 0) and ("phy2", 0x300, 1) make two members. Calling ("phy1", 0x300, 1) after that is
  // refused, because the bit under that name differs.
  Miv::ValidPtr<TxEnableBlock> phyTxEnableBlockIs(Miv::Name name, U32 offset, U32 bit);
  Miv::Ptr<TxEnableBlock> newPhyTxEnableBlock(Miv::Name name, U32 offset, U32 bit);
  Miv::Ptr<TxEnableBlock> phyTxEnableBlockDel(Miv::Name const& name);
  Miv::Ptr<TxEnableBlock> phyTxEnableBlockDel(PhyTxEnableBlockMap::Iterator& it);
  void phyTxEnableBlockDelAll();
  void phyTxEnableBlockNotify(Miv::Name name);
  PhyTxEnableBlockMap const& phyTxEnableBlocks() const noexcept { return phyTxEnableBlock_.map(); }

  /// The FPGA programming blocks by name.
  Miv::Ptr<RyxFpgaProgrammingBlock> fpgaProgrammingBlock(Miv::Name const& name) const;
  // Creates the block that is reached by name; the FPGAs in userFpga form a separate collection,
  // and adding to one does not add to the other.
  Miv::ValidPtr<RyxFpgaProgrammingBlock> fpgaProgrammingBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<RyxFpgaProgrammingBlock> newFpgaProgrammingBlock(Miv::Name name, U32 offset);
  Miv::Ptr<RyxFpgaProgrammingBlock> fpgaProgrammingBlockDel(Miv::Name const& name);
  Miv::Ptr<RyxFpgaProgrammingBlock> fpgaProgrammingBlockDel(FpgaProgrammingBlockMap::Iterator& it);
  void fpgaProgrammingBlockDelAll();
  void fpgaProgrammingBlockNotify(Miv::Name name);
  FpgaProgrammingBlockMap const& fpgaProgrammingBlocks() const noexcept { return fpgaProgrammingBlock_.map(); }

  /// The user FPGAs by name; a hit compares nothing.
  Miv::Ptr<UserFpga> userFpga(Miv::Name const& name) const;
  // The name is the sole parameter, so a hit has nothing to disagree with: calling it twice with
  // one name returns the same member and raises no NameInUseException.
  Miv::ValidPtr<UserFpga> userFpgaIs(Miv::Name name);
  Miv::Ptr<UserFpga> newUserFpga(Miv::Name name);
  Miv::Ptr<UserFpga> userFpgaDel(Miv::Name const& name);
  Miv::Ptr<UserFpga> userFpgaDel(UserFpgaMap::Iterator& it);
  void userFpgaDelAll();
  void userFpgaNotify(Miv::Name name);
  UserFpgaMap const& userFpgas() const noexcept { return userFpga_.map(); }

  /// The LED flash-rate blocks by name; offset and id are compared.
  Miv::Ptr<LedFlashBlock> ledFlashRateBlock(Miv::Name const& name) const;
  // The offset and the id are both checked, and neither is part of the key. With ("slow", 0x500,
  // 1) present, ("slow", 0x500, 2) is refused, while ("fast", 0x500, 2) makes a second member.
  Miv::ValidPtr<LedFlashBlock> ledFlashRateBlockIs(Miv::Name name, U32 offset, U32 id);
  Miv::Ptr<LedFlashBlock> newLedFlashRateBlock(Miv::Name name, U32 offset, U32 id);
  Miv::Ptr<LedFlashBlock> ledFlashRateBlockDel(Miv::Name const& name);
  Miv::Ptr<LedFlashBlock> ledFlashRateBlockDel(LedFlashRateBlockMap::Iterator& it);
  void ledFlashRateBlockDelAll();
  void ledFlashRateBlockNotify(Miv::Name name);
  LedFlashRateBlockMap const& ledFlashRateBlocks() const noexcept { return ledFlashRateBlock_.map(); }

  /// The LEDs by name; offset and position are compared (a position that is not a number never matches).
  Miv::Ptr<LedBlock> ledBlock(Miv::Name const& name) const;
  // The rule for positions has a visible effect: an LED made with a position that is not a number
  // cannot be fetched again through this call. The second call with the same arguments finds the
  // name, sees a mismatch and throws NameInUseException. Use ledBlock(name) to get such an LED.
  Miv::ValidPtr<LedBlock> ledBlockIs(Miv::Name name, U32 offset, Units::Meters const& posX, Units::Meters const& posY);
  Miv::Ptr<LedBlock> newLedBlock(Miv::Name name, U32 offset, Units::Meters const& posX, Units::Meters const& posY);
  Miv::Ptr<LedBlock> ledBlockDel(Miv::Name const& name);
  Miv::Ptr<LedBlock> ledBlockDel(LedBlockMap::Iterator& it);
  void ledBlockDelAll();
  void ledBlockNotify(Miv::Name name);
  LedBlockMap const& ledBlocks() const noexcept { return ledBlock_.map(); }

  /// The temperature sensors by sensor id; a hit compares nothing.
  Miv::Ptr<RyxTempSensor> tempSensor(Hardware::SensorId sensorId) const;
  // Keyed by sensor id and not by a name, with no further parameters, so a repeated call returns
  // the sensor that is there.
  Miv::ValidPtr<RyxTempSensor> tempSensorIs(Hardware::SensorId sensorId);
  Miv::Ptr<RyxTempSensor> newTempSensor(Hardware::SensorId sensorId);
  Miv::Ptr<RyxTempSensor> tempSensorDel(Hardware::SensorId sensorId);
  Miv::Ptr<RyxTempSensor> tempSensorDel(TempSensorMap::Iterator& it);
  void tempSensorDelAll();
  void tempSensorNotify(Hardware::SensorId sensorId);
  TempSensorMap const& tempSensors() const noexcept { return tempSensor_.map(); }

  /// The SMBus accelerators by id; the offset is compared.
  Miv::Ptr<Smbus::AccelBlock> smbusAccelBlock(Hardware::KobusAccelId id) const;
  // The four accelerator and proxy collections use the same key type but separate maps, so one id
  // may appear in several of them and stands for a different object in each.
  Miv::ValidPtr<Smbus::AccelBlock> smbusAccelBlockIs(Hardware::KobusAccelId id, U32 offset);
  Miv::Ptr<Smbus::AccelBlock> newSmbusAccelBlock(Hardware::KobusAccelId id, U32 offset);
  Miv::Ptr<Smbus::AccelBlock> smbusAccelBlockDel(Hardware::KobusAccelId id);
  Miv::Ptr<Smbus::AccelBlock> smbusAccelBlockDel(SmbusAccelBlockMap::Iterator& it);
  void smbusAccelBlockDelAll();
  void smbusAccelBlockNotify(Hardware::KobusAccelId id);
  SmbusAccelBlockMap const& smbusAccelBlocks() const noexcept { return smbusAccelBlock_.map(); }

  /// The SMBus proxies by id, each held in a node.
  Miv::Ptr<Smbus::ZorlaProxy> smbusZorlaProxy(Hardware::KobusAccelId id) const;
  // Returns the proxy, so callers of this accessor do not deal with the node that holds it. The id
  // is the whole parameter list, so a repeated call cannot conflict.
  Miv::ValidPtr<Smbus::ZorlaProxy> smbusZorlaProxyIs(Hardware::KobusAccelId id);
  // Here the result is the node and not the proxy, unlike the creators of collections whose
  // members are stored directly. Code that wants the proxy is better served by smbusZorlaProxyIs.
  Miv::Ptr<MivSmbusZorlaProxy> newSmbusZorlaProxy(Hardware::KobusAccelId id);
  // Yields the proxy, not the node, so the type matches what smbusZorlaProxyIs gave out.
  Miv::Ptr<Smbus::ZorlaProxy> smbusZorlaProxyDel(Hardware::KobusAccelId id);
  Miv::Ptr<Smbus::ZorlaProxy> smbusZorlaProxyDel(SmbusZorlaProxyMap::Iterator& it);
  void smbusZorlaProxyDelAll();
  void smbusZorlaProxyNotify(Hardware::KobusAccelId id);
  SmbusZorlaProxyMap const& smbusZorlaProxies() const noexcept { return smbusZorlaProxy_.map(); }

  /// The MDIO bit pattern of each bus speed; the pattern is compared. A speed that is not a number
  /// equals no key: each such entry is a new member that no lookup finds.
  Miv::Ptr<RyxMdioBusSpeedBits> mdioBusSpeedBits(Units::Megahertz const& busSpeed) const;
  // The speed is the key and the pattern is checked. With 2.5 MHz mapped to pattern 1, asking for
  // 2.5 MHz with pattern 1 returns the entry, and asking with pattern 2 is refused. The pattern is
  // eight bits wide, so a larger integer such as 257 is cut to 1 before it is compared.
  Miv::ValidPtr<RyxMdioBusSpeedBits> mdioBusSpeedBitsIs(Units::Megahertz const& busSpeed, U8 bitPattern);
  Miv::Ptr<RyxMdioBusSpeedBits> newMdioBusSpeedBits(Units::Megahertz const& busSpeed, U8 bitPattern);
  // Looks the entry up by speed, so it cannot reach one whose speed is not a number. Removing such
  // an entry takes the iterator overload or mdioBusSpeedBitsDelAll().
  Miv::Ptr<RyxMdioBusSpeedBits> mdioBusSpeedBitsDel(Units::Megahertz const& busSpeed);
  Miv::Ptr<RyxMdioBusSpeedBits> mdioBusSpeedBitsDel(MdioBusSpeedBitsMap::Iterator& it);
  void mdioBusSpeedBitsDelAll();
  void mdioBusSpeedBitsNotify(Units::Megahertz const& busSpeed);
  // The attribute name is already plural, so the map view carries the suffix Entries where the
  // other collections use a plural form.
  MdioBusSpeedBitsMap const& mdioBusSpeedBitsEntries() const noexcept { return mdioBusSpeedBits_.map(); }

  /// The MDIO accelerators by id; offset, then bus speed, are compared.
  Miv::Ptr<Mdio::AccelBlock> mdioAccelBlock(Hardware::KobusAccelId id) const;
  // Because the offset is compared first, it is the one reported when both differ. With id 1 at
  // 0x600 and 2.5 MHz, a call with 0x700 and 10 MHz throws NameInUseException naming the offset,
  // and one with 0x600 and 10 MHz names the bus speed.
  Miv::ValidPtr<Mdio::AccelBlock> mdioAccelBlockIs(Hardware::KobusAccelId id, U32 offset,
                                                   Units::Megahertz const& busSpeed);
  Miv::Ptr<Mdio::AccelBlock> newMdioAccelBlock(Hardware::KobusAccelId id, U32 offset, Units::Megahertz const& busSpeed);
  Miv::Ptr<Mdio::AccelBlock> mdioAccelBlockDel(Hardware::KobusAccelId id);
  Miv::Ptr<Mdio::AccelBlock> mdioAccelBlockDel(MdioAccelBlockMap::Iterator& it);
  void mdioAccelBlockDelAll();
  void mdioAccelBlockNotify(Hardware::KobusAccelId id);
  MdioAccelBlockMap const& mdioAccelBlocks() const noexcept { return mdioAccelBlock_.map(); }

  /// The SPI accelerators by id, each held in a node and named by its id.
  Miv::Ptr<Spi::AccelBlock> spiAccelBlock(Hardware::KobusAccelId id) const;
  // Takes no name, although the node's own spiAccelBlockIs does, because the name is derived from
  // the id. The two also treat a changed offset differently: the node puts a new accelerator in
  // place of the old one, while this call refuses it with NameInUseException, as the class rule
  // for collections says.
  Miv::ValidPtr<Spi::AccelBlock> spiAccelBlockIs(Hardware::KobusAccelId id, U32 offset);
  // Returns the node that holds the accelerator, and refuses an id that is present.
  Miv::Ptr<MivSpiAccelBlock> newSpiAccelBlock(Hardware::KobusAccelId id, U32 offset);
  Miv::Ptr<Spi::AccelBlock> spiAccelBlockDel(Hardware::KobusAccelId id);
  Miv::Ptr<Spi::AccelBlock> spiAccelBlockDel(SpiAccelBlockMap::Iterator& it);
  void spiAccelBlockDelAll();
  void spiAccelBlockNotify(Hardware::KobusAccelId id);
  SpiAccelBlockMap const& spiAccelBlocks() const noexcept { return spiAccelBlock_.map(); }

  /// The local buses by name; a hit compares nothing.
  Miv::Ptr<LocalBus> localBus(Miv::Name const& name) const;
  // Safe to repeat: the name is the sole parameter, so a second call gives back the same bus with
  // one write and no callback.
  Miv::ValidPtr<LocalBus> localBusIs(Miv::Name name);
  Miv::Ptr<LocalBus> newLocalBus(Miv::Name name);
  Miv::Ptr<LocalBus> localBusDel(Miv::Name const& name);
  Miv::Ptr<LocalBus> localBusDel(LocalBusMap::Iterator& it);
  void localBusDelAll();
  void localBusNotify(Miv::Name name);
  LocalBusMap const& localBuses() const noexcept { return localBus_.map(); }

  /// The DMA blocks by name; offset and both interrupt bits are compared.
  Miv::Ptr<RyxKodmaBlock> kodmaBlock(Miv::Name const& name) const;
  // The two interrupt bits are adjacent U32 parameters, so swapping them compiles. With ("dma0",
  // 0x400, 4, 5) present, ("dma0", 0x400, 5, 4) is refused; on a new name, however, the swapped
  // pair is simply stored.
  Miv::ValidPtr<RyxKodmaBlock> kodmaBlockIs(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit);
  Miv::Ptr<RyxKodmaBlock> newKodmaBlock(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit);
  Miv::Ptr<RyxKodmaBlock> kodmaBlockDel(Miv::Name const& name);
  Miv::Ptr<RyxKodmaBlock> kodmaBlockDel(KodmaBlockMap::Iterator& it);
  void kodmaBlockDelAll();
  void kodmaBlockNotify(Miv::Name name);
  KodmaBlockMap const& kodmaBlocks() const noexcept { return kodmaBlock_.map(); }

  /// The satellite-access blocks by name; a hit compares nothing.
  Miv::Ptr<SatelliteAccess> satelliteAccess(Miv::Name const& name) const;
  // Creates the member on first use and returns it from then on; creation is the case that
  // triggers onSatelliteAccess(name).
  Miv::ValidPtr<SatelliteAccess> satelliteAccessIs(Miv::Name name);
  Miv::Ptr<SatelliteAccess> newSatelliteAccess(Miv::Name name);
  Miv::Ptr<SatelliteAccess> satelliteAccessDel(Miv::Name const& name);
  Miv::Ptr<SatelliteAccess> satelliteAccessDel(SatelliteAccessMap::Iterator& it);
  void satelliteAccessDelAll();
  void satelliteAccessNotify(Miv::Name name);
  SatelliteAccessMap const& satelliteAccesses() const noexcept { return satelliteAccess_.map(); }

  /// The time-sync block.
  Miv::Ptr<PtpTimeSyncBlock> ptpTimeSyncBlock() const;
  // The block is separate from ptpHighOffset and ptpLowOffset, which are plain values with their
  // own flag. Adding this child does not set that flag.
  Miv::ValidPtr<PtpTimeSyncBlock> ptpTimeSyncBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<PtpTimeSyncBlock> newPtpTimeSyncBlock(Miv::Name name, U32 offset);
  Miv::Ptr<PtpTimeSyncBlock> ptpTimeSyncBlockDel();

  /// The Pellowy clock block.
  Miv::Ptr<PellowyBlock> pellowyBlock() const;
  // At most one is held, so a call with a different name or offset replaces it and any Ptr to the
  // earlier block should be fetched again.
  Miv::ValidPtr<PellowyBlock> pellowyBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<PellowyBlock> newPellowyBlock(Miv::Name name, U32 offset);
  Miv::Ptr<PellowyBlock> pellowyBlockDel();

  /// The clock chip's configuration and status blocks.
  Miv::Ptr<Max24305ConfigBlock> max24305ConfigBlock() const;
  // Configuration and status are two children with separate lifetimes. Setting one neither creates
  // nor checks the other, so a board that has both needs two calls.
  Miv::ValidPtr<Max24305ConfigBlock> max24305ConfigBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<Max24305ConfigBlock> newMax24305ConfigBlock(Miv::Name name, U32 offset);
  Miv::Ptr<Max24305ConfigBlock> max24305ConfigBlockDel();

  Miv::Ptr<Max24305StatusBlock> max24305StatusBlock() const;
  Miv::ValidPtr<Max24305StatusBlock> max24305StatusBlockIs(Miv::Name name, U32 offset);
  Miv::Ptr<Max24305StatusBlock> newMax24305StatusBlock(Miv::Name name, U32 offset);
  // Removes the status block and leaves the configuration block in place; retiring the pair takes
  // both calls.
  Miv::Ptr<Max24305StatusBlock> max24305StatusBlockDel();

  /// The clock chip's hardware access manager; kept alive, never owned.
  Miv::Ptr<Fru::Ham> ham() const { return Pattern::get(*this, ham_); }
  // Starts null, so readers should check for it. It is the last attribute in the table and the
  // single one of kind LocalRef, although its field is a Ptr like those of the Reference rows.
  void hamIs(Miv::Ptr<Fru::Ham> const& v);

 private:
  // The fields stand in the order of the table. C++ destroys them in reverse, ham_ first and this
  // one last, but the destructor has removed the owned children before that starts, so the
  // containers are already empty by then.
  Miv::Ptr<PciFpga> pciFpga_;
  U32 romOffset_ = 0;
  // These four defaults are what the getters return on a new controller. Changing one here
  // silently moves the register for any controller whose set-up code relies on the default.
  U32 revisionRegister_ = 0x100;
  U32 stateRegister_ = 0x110;
  U32 moduleTypeRegister_ = 0x150;
  U32 dmaApertureRegister_ = 0x200;
  U32 chipId_ = 0;
  bool interruptIrqConfigured_ = false;
  U32 interruptIrq_ = 0;
  bool crcErrorInterruptConfigured_ = false;
  U32 crcErrorInterruptIrq_ = 0;
  bool crcErrorInterruptPanic_ = false;
  bool ptpOffsetsConfigured_ = false;
  U32 ptpHighOffset_ = 0;
  U32 ptpLowOffset_ = 0;
  bool nmiHandlerConfigured_ = false;
  // A scoped default and not an "unset" value, which is why nmiHandlerConfigured_ is kept beside
  // it.
  NmiHandlerType nmiHandlerType_ = NmiHandlerType::pchGpio;
  U32 nmiGpioBit_ = 0;
  // The id in braces ties the slot to its row in the table. When adding a slot by copying a line,
  // change both names: eight of these fields have the same type, so a leftover id from another
  // FpgaBlock row would compile.
  Pattern::SingleChild<FpgaBlock> writeProtectBlock_{MivAttr::writeProtectBlock};
  Pattern::SingleChild<FpgaBlock> redundancyBlock_{MivAttr::redundancyBlock};
  Pattern::SingleChild<FpgaBlock> systemResetBlock_{MivAttr::systemResetBlock};
  Pattern::SingleChild<FpgaBlock> resetCauseBlock_{MivAttr::resetCauseBlock};
  Pattern::SingleChild<FpgaBlock> scratchBlock_{MivAttr::scratchBlock};
  Pattern::SingleChild<FpgaBlock> testFeaturesBlock_{MivAttr::testFeaturesBlock};
  Pattern::SingleChild<FpgaBlock> voniErrorBlock_{MivAttr::voniErrorBlock};
  // Differs from microblazeBlock_ in the case of one letter, in the field as well as in the id.
  // Here the types help, since FpgaBlock and MicroblazeBlock are different template arguments.
  Pattern::SingleChild<FpgaBlock> microBlazeBlock_{MivAttr::microBlazeBlock};
  Pattern::SingleChild<ExtResetCauseBlock> extResetCauseBlock_{MivAttr::extResetCauseBlock};
  bool msiConfigured_ = false;
  U32 msiRearmOffset_ = 0;
  bool setIntrPoll_ = false;
  // An owned map is given both its id and its name from the table. The member and key types appear
  // again in InterruptBlockMap and in the table row; interruptBlocks() returns this field's map
  // under that alias, so keep the three in agreement.
  Pattern::OwnedMap<RyxInterruptBlock, Miv::Name> interruptBlock_{MivAttr::interruptBlock, MivName::interruptBlock};
  Pattern::OwnedMap<SetClearGpoBlock, Miv::Name> setClearGpoBlock_{MivAttr::setClearGpoBlock,
                                                                   MivName::setClearGpoBlock};
  Pattern::OwnedMap<RegisterGpoBlock, Miv::Name> registerGpoBlock_{MivAttr::registerGpoBlock,
                                                                   MivName::registerGpoBlock};
  Pattern::SingleChild<WatchdogBlock> watchdogBlock_{MivAttr::watchdogBlock};
  Pattern::SingleChild<MicroblazeBlock> microblazeBlock_{MivAttr::microblazeBlock};
  Miv::Ptr<RyxInterruptBlockBit> acLossInterruptBit_;
  // The template names three types because the entry, a node, is not the target itself. Reference
  // maps are given an id alone, where the owned maps are given a name as well.
  Pattern::NodeMap<MivCardPresentGpo, Fru::SlotId, RegisterGpo> cardPresentGpo_{MivAttr::cardPresentGpo};
  Pattern::NodeMap<MivCardPresentInterrupt, Fru::SlotId, RyxInterruptBlockBit> cardPresentInterrupt_{
      MivAttr::cardPresentInterrupt};
  // The U8 key bounds this map to 256 entries.
  Pattern::NodeMap<MivPsuPresentGpo, U8, RegisterGpo> psuPresentGpo_{MivAttr::psuPresentGpo};
  Pattern::NodeMap<MivPsuPresentInterrupt, U8, RyxInterruptBlockBit> psuPresentInterrupt_{MivAttr::psuPresentInterrupt};
  Miv::Ptr<RyxInterruptBlockBit> chassisPowerGoodInterrupt_;
  Miv::Ptr<RegisterGpo> chassisPowerGoodGpo_;
  Pattern::OwnedMap<RyxXcvrControllerBlock, Miv::Name> ryxXcvrController_{MivAttr::ryxXcvrController,
                                                                          MivName::ryxXcvrController};
  Pattern::SingleChild<ModeControlBlock> modeControlBlock_{MivAttr::modeControlBlock};
  Pattern::OwnedMap<VoltageRailBlock, Miv::Name> voltageRailBlock_{MivAttr::voltageRailBlock,
                                                                   MivName::voltageRailBlock};
  Pattern::OwnedMap<TxEnableBlock, Miv::Name> phyTxEnableBlock_{MivAttr::phyTxEnableBlock, MivName::phyTxEnableBlock};
  Pattern::OwnedMap<RyxFpgaProgrammingBlock, Miv::Name> fpgaProgrammingBlock_{MivAttr::fpgaProgrammingBlock,
                                                                              MivName::fpgaProgrammingBlock};
  Pattern::OwnedMap<UserFpga, Miv::Name> userFpga_{MivAttr::userFpga, MivName::userFpga};
  Pattern::OwnedMap<LedFlashBlock, Miv::Name> ledFlashRateBlock_{MivAttr::ledFlashRateBlock,
                                                                 MivName::ledFlashRateBlock};
  Pattern::OwnedMap<LedBlock, Miv::Name> ledBlock_{MivAttr::ledBlock, MivName::ledBlock};
  Pattern::OwnedMap<RyxTempSensor, Hardware::SensorId> tempSensor_{MivAttr::tempSensor, MivName::tempSensor};
  Pattern::OwnedMap<Smbus::AccelBlock, Hardware::KobusAccelId> smbusAccelBlock_{MivAttr::smbusAccelBlock,
                                                                                MivName::smbusAccelBlock};
  // An owned map with a node between key and object, hence the extra type argument. Unlike the
  // reference maps above, the objects held here are the controller's own children and are removed
  // as such on destruction.
  Pattern::OwnedNodeMap<MivSmbusZorlaProxy, Hardware::KobusAccelId, Smbus::ZorlaProxy> smbusZorlaProxy_{
      MivAttr::smbusZorlaProxy, MivName::smbusZorlaProxy};
  // Keyed by a quantity that can be not-a-number, the one map here for which an entry can exist
  // without being reachable by its key.
  Pattern::OwnedMap<RyxMdioBusSpeedBits, Units::Megahertz> mdioBusSpeedBits_{MivAttr::mdioBusSpeedBits,
                                                                             MivName::mdioBusSpeedBits};
  Pattern::OwnedMap<Mdio::AccelBlock, Hardware::KobusAccelId> mdioAccelBlock_{MivAttr::mdioAccelBlock,
                                                                              MivName::mdioAccelBlock};
  Pattern::OwnedNodeMap<MivSpiAccelBlock, Hardware::KobusAccelId, Spi::AccelBlock> spiAccelBlock_{
      MivAttr::spiAccelBlock, MivName::spiAccelBlock};
  Pattern::OwnedMap<LocalBus, Miv::Name> localBus_{MivAttr::localBus, MivName::localBus};
  Pattern::OwnedMap<RyxKodmaBlock, Miv::Name> kodmaBlock_{MivAttr::kodmaBlock, MivName::kodmaBlock};
  Pattern::OwnedMap<SatelliteAccess, Miv::Name> satelliteAccess_{MivAttr::satelliteAccess, MivName::satelliteAccess};
  Pattern::SingleChild<PtpTimeSyncBlock> ptpTimeSyncBlock_{MivAttr::ptpTimeSyncBlock};
  Pattern::SingleChild<PellowyBlock> pellowyBlock_{MivAttr::pellowyBlock};
  Pattern::SingleChild<Max24305ConfigBlock> max24305ConfigBlock_{MivAttr::max24305ConfigBlock};
  Pattern::SingleChild<Max24305StatusBlock> max24305StatusBlock_{MivAttr::max24305StatusBlock};
  // Dropping this reference on destruction does not notify reactors, so code that must release
  // something tied to it cannot wait for onHam() at that point.
  Miv::Ptr<Fru::Ham> ham_;
};

/// Makes a new controller with no parent and registered nowhere; the caller holds the only
/// reference.
Miv::Ptr<PciRyx> pciRyxFactory(Miv::Name name);

}  // namespace Inventory

/*
 * Gives the load tests a constant model of two units' types, against which they compare what the
 * loaded library answers. A test walks the TypeSpec rows, picks the shapes it cares about, and
 * reads the nested AttrSpec, Param and Members data by field. Nothing here computes or
 * cross-checks the figures, so a change to one attribute has to be carried by hand through its id,
 * its type's slot count and the rows that repeat its constructor parameters. The tables are inline
 * constants built at program start, one copy for the whole program, so initialisers of other
 * globals must not read them.
 */
#pragma once
// The schema that loading the model library declares, written out by hand from the model's
// description of each type and not from the library's own tables: the load tests hold what the
// library does against it.
//
// Per unit, its types in the order of declaration. Per type: full name, shape, base (null for a
// value type), constructor parameters (name and type text), number of descriptor-cache slots,
// and its own attributes in declaration order, "mivHasAttrLogInterface" first and "fwkKey" last
// where the type has them. Per attribute: id, name, value type, key type (null for none), kind,
// the two flag words, the introspection flags and, for a single child or a collection, what is
// passed on the new attribute after its creation.
#include <cstdint>
#include <vector>

namespace LoadTests {

// Decides which parts of a TypeSpec carry meaning. Only entity rows have constructor parameters, a
// base and cache slots; the value type LedCapability and the enumeration NmiHandlerType have null,
// an empty list and 0 in those places, and hold nothing but attributes.
enum class Shape { entity, value, enumeration };

// Tells apart declarations whose other columns can look alike. A keyed reference and a collection
// both have a key type and can share word0 0x9a20143, so a test has to branch on the kind and not
// on the key type or the first flag word.
enum class Kind {
  // First row of every entity type, with the same id 154, words and introspection flags each time.
  // A derived type declares it again instead of relying on its base, so 154 occurs in both
  // FpgaBlock and SetClearGpoBlock and identifies an attribute only together with its owner.
  entityLevel,  ///< "mivHasAttrLogInterface"
  // Covers only parameters for which the type declares an attribute itself, not the whole
  // constructor. LedBlock takes name, offset, posX and posY but has rows for posX and posY alone,
  // with ids 386 and 387. RyxTempSensor takes sensorId and has no parameter row at all.
  parameter,    ///< constructor parameter
  // Unkeyed, and not limited to builtins: LedBlock's capability holds the value type
  // LedCapability, and PciRyx's nmiHandlerType holds an enumeration. Both of those types are
  // listed above the type that uses them.
  value,
  // Has no Members entry even when keyed, as nothing is passed on the new attribute. Unkeyed rows
  // have word0 0x8220143 and keyed ones 0x9a20143, except Max24305Block's ham with 0x8222143. The
  // four ham rows also differ in word1, 0x400 where the other references have 0x1000400, so new
  // rows should not be copied blindly from a neighbour.
  reference,    ///< with a key type: a collection of references, declared plainly
  // Shares word0 0x8220143 with an ordinary unkeyed reference; word1 is what differs, 0x11000400
  // against 0x1000400. Its Members entry has a null key name, the child type's constructor
  // parameters and a false auxFlag.
  singleChild,  ///< instantiating, unkeyed
  // Always names a key in Members. Where the member parameters are listed, the key is the first of
  // them, auxFlag is true and word1 is 0x11000400. The two rows with an empty parameter list,
  // reasons and port, have auxFlag false and word1 0x1000400, so these three columns change
  // together.
  collection,   ///< instantiating, keyed
  // Takes an id and a cache slot in sequence like its neighbours. In UserFpga, defaultPollInterval
  // is 265, between pollInterval at 264 and pcieAccessGpo at 266, so leaving it out would shift
  // both the later slots and the total.
  constant,
  // Has id 0 in every type that declares it, outside the ascending run of the other ids, and
  // stands last. Its value type follows the key: Miv::Builtin<unsigned int> for SetClearGpo, which
  // is keyed by bitpos, and Units::Megahertz for RyxMdioBusSpeedBits, keyed by busSpeed. Not every
  // member of a collection declares it; RyxTempSensor does not.
  key,        ///< "fwkKey"
  // The value type is the enumeration itself, not an integer type. Ids run from 1 without gaps,
  // pchGpio to broadwellPchGpio being 1 to 4, and such rows take no cache slots.
  enumValue,  ///< a value of an enumeration
  // Ids start at 2, unlike enumeration values, which start at 1: blue is 2 and blueLedOffset is 3.
  // The owner has no slots, so the descriptor-cache test does not reach these rows.
  field,      ///< a field of a value type
};

// Serves both a type's own constructor and the Members of an attribute that creates such a type.
// The two lists are written out separately, so a new parameter on WatchdogBlock must also be added
// to the watchdogBlock row of PciRyx. Order counts in both.
struct Param {
  // Points to a string literal, so nothing owns or frees it. Comparing two of these with ==
  // compares addresses; compare the text, for instance through std::string or std::string_view.
  char const* name;
  // Spelled as in the constructor, which can differ from the attribute's value type for the same
  // datum. The offset parameter of FpgaBlock is "U32" here while its attribute is
  // "Miv::Builtin<unsigned int>", and bitPattern is "U8" against "Miv::Builtin<unsigned char>".
  // The two texts cannot be compared directly.
  char const* type;
};

/// What a single child or a collection passes on its new attribute.
struct Members {
  /// The key's name: looked up in the owner's scope for the key attribute, then given to
  /// keyNameIs; null for a single child, which has no key.
  char const* keyName = nullptr;
  /// The member type's constructor parameters, as name and type text.
  std::vector<Param> params;
  /// auxFlagIs(0) is called.
  bool auxFlag = false;
};

// Rows fill this aggregate by position, so the order of the fields is part of the table format.
// Swapping two neighbours of the same type, such as name and valueType or word0 and word1, would
// still compile and silently exchange their expected values in all rows.
struct AttrSpec {
  // Where the numbering starts depends on the base. Types directly on Miv::Entity begin their own
  // attributes at 258, those on FpgaBlock at 386, and Max24305ConfigBlock, one level further down,
  // at 514: 128 more per level. From there ids rise by one per row, so PciRyx's 514 to 577 are 64
  // attributes. The leading 154 and a closing fwkKey with 0 stand outside this run.
  int id;
  // Unique within a type but not across types or against constructor parameters: FpgaBlock and
  // RyxInterruptBlock are told apart by owner, and "bit" is a collection in SetClearGpoBlock but a
  // parameter in TxEnableBlock. Use it together with the type's full name.
  char const* name;
  // For a reference, single child or collection this is the type of one target or member, never a
  // container type; being plural shows only in keyType. Builtins are written with their
  // Miv::Builtin wrapper, and the text must match in full, including the namespace.
  char const* valueType;
  // Null means a single target, so test it before building a std::string from it. For collections
  // it describes the same key as Members::keyName but in attribute spelling: SetClearGpoBlock's
  // bit has "Miv::Builtin<unsigned int>" here and the parameter bitpos of type "U32".
  char const* keyType;
  // Has to agree by hand with the key type and members columns. A collection without a key name,
  // or a single child with one, would compile just as well.
  Kind kind;
  // Compared as a whole number. It is largely settled by the kind, with 0x220109 for all
  // parameters and 0x220143 for all values, but exceptions exist: ExtResetCauseBlock's reasons has
  // 0x1a20143 where the other collections have 0x9a20143.
  std::uint32_t word0;
  // Separates rows that word0 leaves equal. UserFpga's errorBlock and pcieAccessGpo both have
  // word0 0x8220143, but the child has 0x11000400 here and the reference 0x1000400, a difference
  // of 0x10000000.
  std::uint32_t word1;
  // Follows the kind throughout the tables: 8 for the entity-level row, 0x22 for collections, 0
  // for constants, keys and enumeration values, and 2 for the rest. A keyed reference therefore
  // has 2, which sets it apart from a collection with the same word0.
  unsigned introspection;
  // The default lets rows that pass nothing stop after the introspection flags; they get a null
  // key name, no parameters and a false auxFlag. An empty parameter list alone does not mean that
  // nothing is passed: port has no parameters yet still names its key "id".
  Members members{};

  // Says whether members has meaning for this row. It goes by kind because keyType would mislead
  // both ways: statusGpo has a key type but is a reference and yields false, while errorBlock has
  // none but is a single child and yields true. A new instantiating kind must be added here too.
  bool instantiating() const noexcept { return kind == Kind::singleChild || kind == Kind::collection; }
};

// Filled by position like AttrSpec, with the braces of ctor and attrs nested inside. The vectors
// own their elements while the texts are literals, so a TypeSpec const* into a table stays usable
// until the tables are destroyed at program exit.
struct TypeSpec {
  // Also serves as a lookup key: the descriptor-cache test builds the symbol name of mivAttributes
  // from it and starts its failure messages with it. A misspelt name therefore shows up as a table
  // missing from the library and not as a wrong value.
  char const* fullName;
  // Has to fit the columns after it. Marking a value type as an entity would make the cache test
  // look for an attribute table and expect slots for it.
  Shape shape;
  // Null for the enumeration as well as for the value type, so check it before making a string of
  // it. The base need not have a row of its own: Inventory::Gpo, TempSensor, IntCtrl and
  // PciComponent appear only as names, and their attributes are not described here.
  char const* base;
  // Lists all parameters, those handed on to the base included. LedFlashBlock has name, offset and
  // id although name and offset are already FpgaBlock's, and only id gets an attribute row. Lists
  // of single children and collections that create this type must repeat it in the same order.
  std::vector<Param> ctor;
  // Written by hand, and for every entity type one more than the number of rows in attrs.
  // FpgaBlock has 2 rows and 3 slots; PciRyx has 65 rows, the 64 numbered 514 to 577 plus the
  // entity-level one, and 66 slots. The first table sums to 31 and the second to 173, which gives
  // the 204 the cache test expects, so adding an attribute means raising this number and that
  // total by one.
  unsigned slots;
  // Holds only what the type declares itself; inherited attributes stay with the base's row.
  // Max24305StatusBlock has just the entity-level row, although its base Max24305Block declares
  // ham. Keep new rows in id order and ahead of fwkKey, since slots are compared position by
  // position.
  std::vector<AttrSpec> attrs;

  // Lets the cache test skip types without slots before it looks up an accessor or table for them.
  // False for both the value type and the enumeration.
  bool entity() const noexcept { return shape == Shape::entity; }
};

// clang-format off
inline std::vector<TypeSpec> const invFpgaUnit = {
    {"Inventory::FpgaBlock", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "offset", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
     }},
    {"Inventory::SetClearGpo", Shape::entity, "Inventory::Gpo", {{"bitpos", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bitpos", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Miv::Builtin<unsigned int>", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::SetClearGpoBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bit", "Inventory::SetClearGpo", "Miv::Builtin<unsigned int>", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"bitpos", {{"bitpos", "U32"}}, true}},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RegisterGpo", Shape::entity, "Inventory::Gpo", {{"bitpos", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bitpos", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Miv::Builtin<unsigned int>", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RegisterGpoBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bit", "Inventory::RegisterGpo", "Miv::Builtin<unsigned int>", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"bitpos", {{"bitpos", "U32"}}, true}},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::UserFpgaStatusBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "statusGpo", "Inventory::RegisterGpo", "Miv::Builtin<Miv::String8>", Kind::reference, 0x9a20143, 0x1000400, 2},
     }},
    {"Inventory::UserFpgaProgrammingBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 5,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "ctrlOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::constant, 0x220001, 0x40000410, 0},
      {387, "statusOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::constant, 0x220001, 0x40000410, 0},
      {388, "programmingDone", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
     }},
    {"Inventory::InvFpgaBogon", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "dummySetClearGpoBlock", "Inventory::SetClearGpoBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {259, "dummyRegisterGpoBlock", "Inventory::RegisterGpoBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
     }},
};

// Holds 26 types, 24 of them entities. Where a base, member or value type is listed in this same
// table, it stands above the type that uses it: RyxInterruptBlockBit before RyxInterruptBlock,
// Max24305Block before its two derived types, and PciRyx, which refers to most of the others, at
// the end. Since the order is itself expected data, a new type goes where the library declares it
// and not where it reads best.
inline std::vector<TypeSpec> const invRyxUnit = {
    {"Inventory::LedFlashBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}, {"id", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "id", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::LedCapability", Shape::value, nullptr, {}, 0,
     {
      {2, "blue", "Miv::Builtin<bool>", nullptr, Kind::field, 0x220107, 0x400, 2},
      {3, "blueLedOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::field, 0x220107, 0x400, 2},
     }},
    {"Inventory::LedBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}, {"posX", "Units::Meters"}, {"posY", "Units::Meters"}}, 7,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "posX", "Units::Meters", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {387, "posY", "Units::Meters", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {388, "object", "Miv::Entity", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {389, "capability", "Inventory::LedCapability", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::PtpTimeSyncBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "ham", "Fru::Ham", nullptr, Kind::reference, 0x8220143, 0x400, 2},
      {387, "bypassRevCheck", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
     }},
    {"Inventory::PellowyBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "ham", "Fru::Ham", nullptr, Kind::reference, 0x8220143, 0x400, 2},
     }},
    {"Inventory::Max24305Block", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "ham", "Fru::Ham", nullptr, Kind::reference, 0x8222143, 0x400, 2},
     }},
    {"Inventory::Max24305ConfigBlock", Shape::entity, "Inventory::Max24305Block", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {514, "spiResetSupported", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
     }},
    {"Inventory::Max24305StatusBlock", Shape::entity, "Inventory::Max24305Block", {{"name", "Miv::Name"}, {"offset", "U32"}}, 2,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
     }},
    {"Inventory::ExtResetCauseBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "reasons", "ReloadCause::ExtResetReason", "Miv::Builtin<unsigned char>", Kind::collection, 0x1a20143, 0x1000400, 0x22, {"causeId", {}, false}},
     }},
    {"Inventory::RyxTempSensor", Shape::entity, "Inventory::TempSensor", {{"sensorId", "Hardware::SensorId"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "regOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
     }},
    {"Inventory::TxEnableBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}, {"bit", "U32"}}, 5,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bit", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {387, "port", "Inventory::Port", "Inventory::PortId", Kind::collection, 0x9a20143, 0x1000400, 0x22, {"id", {}, false}},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RyxInterruptBlockBit", Shape::entity, "Inventory::IntCtrl", {{"bitpos", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bitpos", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Miv::Builtin<unsigned int>", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RyxInterruptBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "bit", "Inventory::RyxInterruptBlockBit", "Miv::Builtin<unsigned int>", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"bitpos", {{"bitpos", "U32"}}, true}},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::WatchdogBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}, {"interruptBit", "U32"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "interruptBit", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
     }},
    {"Inventory::MicroblazeBlock", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}, {"controlBitOffset", "U32"}, {"imemOffset", "U32"}, {"dmemOffset", "U32"}}, 5,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "controlBitOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {259, "imemOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {260, "dmemOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
     }},
    {"Inventory::RyxMdioBusSpeedBits", Shape::entity, "Miv::Entity", {{"busSpeed", "Units::Megahertz"}, {"bitPattern", "U8"}}, 5,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "busSpeed", "Units::Megahertz", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {259, "bitPattern", "Miv::Builtin<unsigned char>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Units::Megahertz", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RyxFpgaProgrammingBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "fpgaToBeProgrammed", "Inventory::FpgaToBeProgrammed", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"image", "Miv::String"}, {"fpgaSel", "U8"}}, true}},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::UserFpgaError", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}}, 3,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "errorReset", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
     }},
    {"Inventory::UserFpga", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}}, 12,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "errorBlock", "Inventory::UserFpgaError", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}}, false}},
      {259, "scratchBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {260, "programmingBlock", "Inventory::UserFpgaProgrammingBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {261, "resetGpo", "Inventory::SetClearGpo", "Miv::Builtin<Miv::String8>", Kind::reference, 0x9a20143, 0x1000400, 2},
      {262, "revisionBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {263, "statusBlock", "Inventory::UserFpgaStatusBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {264, "pollInterval", "Miv::Builtin<double>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {265, "defaultPollInterval", "Miv::Builtin<double>", nullptr, Kind::constant, 0x220001, 0x40000410, 0},
      {266, "pcieAccessGpo", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RyxXcvrControllerBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 8,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "interruptBit", "Inventory::RyxInterruptBlockBit", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {387, "reset", "Inventory::Gpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {388, "ryxProgrammableGpoPins", "Inventory::Gpo", "Miv::Builtin<Miv::String8>", Kind::reference, 0x9a20143, 0x1000400, 2},
      {389, "xcvrController", "Inventory::XcvrController", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}}, false}},
      {390, "portLogicEnable", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::RyxKodmaBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}, {"txInterruptBit", "U32"}, {"rxInterruptBit", "U32"}}, 5,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "txInterruptBit", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {387, "rxInterruptBit", "Miv::Builtin<unsigned int>", nullptr, Kind::parameter, 0x220109, 0x40000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::SatelliteAccess", Shape::entity, "Miv::Entity", {{"name", "Miv::Name"}}, 6,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {258, "pageReg", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {259, "pageOffsetReg", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {260, "mask", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::ModeControlBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 4,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "driveResetsGpo", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {387, "portLogicQsfpGpo", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
     }},
    {"Inventory::VoltageRailBlock", Shape::entity, "Inventory::FpgaBlock", {{"name", "Miv::Name"}, {"offset", "U32"}}, 7,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {386, "description", "Miv::Builtin<Miv::String8>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {387, "controlBitOffset", "Miv::Builtin<unsigned char>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {388, "voltageMarginBitOffset", "Miv::Builtin<unsigned char>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {389, "voltageMarginValue", "Miv::Builtin<unsigned short>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {0, "fwkKey", "Miv::Name", nullptr, Kind::key, 0x200001, 0x400, 0},
     }},
    {"Inventory::NmiHandlerType", Shape::enumeration, nullptr, {}, 0,
     {
      {1, "pchGpio", "Inventory::NmiHandlerType", nullptr, Kind::enumValue, 0x20001, 0x40200400, 0},
      {2, "kabiniGpio", "Inventory::NmiHandlerType", nullptr, Kind::enumValue, 0x20001, 0x40200400, 0},
      {3, "sb800Gpio", "Inventory::NmiHandlerType", nullptr, Kind::enumValue, 0x20001, 0x40200400, 0},
      {4, "broadwellPchGpio", "Inventory::NmiHandlerType", nullptr, Kind::enumValue, 0x20001, 0x40200400, 0},
     }},
    {"Inventory::PciRyx", Shape::entity, "Inventory::PciComponent", {{"name", "Miv::Name"}}, 66,
     {
      {154, "mivHasAttrLogInterface", "Miv::Builtin<bool>", nullptr, Kind::entityLevel, 0x22001, 0x400, 8},
      {514, "pciFpga", "Inventory::PciFpga", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {515, "romOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {516, "revisionRegister", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {517, "stateRegister", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {518, "moduleTypeRegister", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {519, "dmaApertureRegister", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {520, "chipId", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {521, "interruptIrqConfigured", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {522, "interruptIrq", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {523, "crcErrorInterruptConfigured", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {524, "crcErrorInterruptIrq", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {525, "crcErrorInterruptPanic", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {526, "ptpOffsetsConfigured", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {527, "ptpHighOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {528, "ptpLowOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {529, "nmiHandlerConfigured", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {530, "nmiHandlerType", "Inventory::NmiHandlerType", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {531, "nmiGpioBit", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {532, "writeProtectBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {533, "redundancyBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {534, "systemResetBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {535, "resetCauseBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {536, "scratchBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {537, "testFeaturesBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {538, "voniErrorBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {539, "microBlazeBlock", "Inventory::FpgaBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {540, "extResetCauseBlock", "Inventory::ExtResetCauseBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {541, "msiConfigured", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {542, "msiRearmOffset", "Miv::Builtin<unsigned int>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {543, "setIntrPoll", "Miv::Builtin<bool>", nullptr, Kind::value, 0x220143, 0x1000400, 2},
      {544, "interruptBlock", "Inventory::RyxInterruptBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {545, "setClearGpoBlock", "Inventory::SetClearGpoBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {546, "registerGpoBlock", "Inventory::RegisterGpoBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {547, "watchdogBlock", "Inventory::WatchdogBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}, {"interruptBit", "U32"}}, false}},
      {548, "microblazeBlock", "Inventory::MicroblazeBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"controlBitOffset", "U32"}, {"imemOffset", "U32"}, {"dmemOffset", "U32"}}, false}},
      {549, "acLossInterruptBit", "Inventory::RyxInterruptBlockBit", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {550, "cardPresentGpo", "Inventory::RegisterGpo", "Fru::SlotId", Kind::reference, 0x9a20143, 0x1000400, 2},
      {551, "cardPresentInterrupt", "Inventory::RyxInterruptBlockBit", "Fru::SlotId", Kind::reference, 0x9a20143, 0x1000400, 2},
      {552, "psuPresentGpo", "Inventory::RegisterGpo", "Miv::Builtin<unsigned char>", Kind::reference, 0x9a20143, 0x1000400, 2},
      {553, "psuPresentInterrupt", "Inventory::RyxInterruptBlockBit", "Miv::Builtin<unsigned char>", Kind::reference, 0x9a20143, 0x1000400, 2},
      {554, "chassisPowerGoodInterrupt", "Inventory::RyxInterruptBlockBit", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {555, "chassisPowerGoodGpo", "Inventory::RegisterGpo", nullptr, Kind::reference, 0x8220143, 0x1000400, 2},
      {556, "ryxXcvrController", "Inventory::RyxXcvrControllerBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {557, "modeControlBlock", "Inventory::ModeControlBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {558, "voltageRailBlock", "Inventory::VoltageRailBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {559, "phyTxEnableBlock", "Inventory::TxEnableBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}, {"bit", "U32"}}, true}},
      {560, "fpgaProgrammingBlock", "Inventory::RyxFpgaProgrammingBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}}, true}},
      {561, "userFpga", "Inventory::UserFpga", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}}, true}},
      {562, "ledFlashRateBlock", "Inventory::LedFlashBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}, {"id", "U32"}}, true}},
      {563, "ledBlock", "Inventory::LedBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}, {"posX", "Units::Meters"}, {"posY", "Units::Meters"}}, true}},
      {564, "tempSensor", "Inventory::RyxTempSensor", "Hardware::SensorId", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"sensorId", {{"sensorId", "Hardware::SensorId"}}, true}},
      {565, "smbusAccelBlock", "Inventory::Smbus::AccelBlock", "Hardware::KobusAccelId", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"id", {{"id", "Hardware::KobusAccelId"}, {"offset", "U32"}}, true}},
      {566, "smbusZorlaProxy", "Inventory::Smbus::ZorlaProxy", "Hardware::KobusAccelId", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"id", {{"id", "Hardware::KobusAccelId"}}, true}},
      {567, "mdioBusSpeedBits", "Inventory::RyxMdioBusSpeedBits", "Units::Megahertz", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"busSpeed", {{"busSpeed", "Units::Megahertz"}, {"bitPattern", "U8"}}, true}},
      {568, "mdioAccelBlock", "Inventory::Mdio::AccelBlock", "Hardware::KobusAccelId", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"id", {{"id", "Hardware::KobusAccelId"}, {"offset", "U32"}, {"busSpeed", "Units::Megahertz"}}, true}},
      {569, "spiAccelBlock", "Inventory::Spi::AccelBlock", "Hardware::KobusAccelId", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"id", {{"id", "Hardware::KobusAccelId"}, {"offset", "U32"}}, true}},
      {570, "localBus", "Inventory::LocalBus", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}}, true}},
      {571, "kodmaBlock", "Inventory::RyxKodmaBlock", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}, {"offset", "U32"}, {"txInterruptBit", "U32"}, {"rxInterruptBit", "U32"}}, true}},
      {572, "satelliteAccess", "Inventory::SatelliteAccess", "Miv::Name", Kind::collection, 0x9a20143, 0x11000400, 0x22, {"name", {{"name", "Miv::Name"}}, true}},
      {573, "ptpTimeSyncBlock", "Inventory::PtpTimeSyncBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {574, "pellowyBlock", "Inventory::PellowyBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {575, "max24305ConfigBlock", "Inventory::Max24305ConfigBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {576, "max24305StatusBlock", "Inventory::Max24305StatusBlock", nullptr, Kind::singleChild, 0x8220143, 0x11000400, 2, {nullptr, {{"name", "Miv::Name"}, {"offset", "U32"}}, false}},
      {577, "ham", "Fru::Ham", nullptr, Kind::reference, 0x8220143, 0x400, 2},
     }},
};
// clang-format on

}  // namespace LoadTests

// The .miv.type section of the library file: the full names of the model's 34 types, for tools
// that read the file from outside. Nothing in the library reads, refers to or relocates it.
//
// Layout: the units one after the other, each unit's names in the reverse of the unit's order, each
// name followed by its NUL. A name of 32 bytes or more (NUL included) starts at a multiple of 32, one
// of exactly 31 bytes at a multiple of 4, any other right after the previous NUL; every unit after
// the first starts at the next multiple of 32. The section ends with the last NUL. The image is
// computed at compile time from the one list of names below.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace {

// The full type names of each unit, in the unit's order.
constexpr std::string_view kInvRyxNames[] = {
    "Inventory::LedFlashBlock",
    "Inventory::LedCapability",
    "Inventory::LedBlock",
    "Inventory::PtpTimeSyncBlock",
    "Inventory::PellowyBlock",
    "Inventory::Max24305Block",
    "Inventory::Max24305ConfigBlock",
    "Inventory::Max24305StatusBlock",
    "Inventory::ExtResetCauseBlock",
    "Inventory::RyxTempSensor",
    "Inventory::TxEnableBlock",
    "Inventory::RyxInterruptBlockBit",
    "Inventory::RyxInterruptBlock",
    "Inventory::WatchdogBlock",
    "Inventory::MicroblazeBlock",
    "Inventory::RyxMdioBusSpeedBits",
    "Inventory::RyxFpgaProgrammingBlock",
    "Inventory::UserFpgaError",
    "Inventory::UserFpga",
    "Inventory::RyxXcvrControllerBlock",
    "Inventory::RyxKodmaBlock",
    "Inventory::SatelliteAccess",
    "Inventory::ModeControlBlock",
    "Inventory::VoltageRailBlock",
    "Inventory::NmiHandlerType",
    "Inventory::PciRyx",
};
constexpr std::string_view kInvFpgaNames[] = {
    "Inventory::FpgaBlock",
    "Inventory::SetClearGpo",
    "Inventory::SetClearGpoBlock",
    "Inventory::RegisterGpo",
    "Inventory::RegisterGpoBlock",
    "Inventory::UserFpgaStatusBlock",
    "Inventory::UserFpgaProgrammingBlock",
    "Inventory::InvFpgaBogon",
};
constexpr std::span<std::string_view const> kUnits[] = {kInvRyxNames, kInvFpgaNames};

constexpr std::size_t kEntries = std::size(kInvRyxNames) + std::size(kInvFpgaNames);

constexpr std::size_t roundUp(std::size_t pos, std::size_t to) { return (pos + to - 1) / to * to; }

/// Where each entry goes: the entries in section order, their offsets, and the section's size.
struct Layout {
  std::array<std::string_view, kEntries> name{};
  std::array<std::size_t, kEntries> offset{};
  std::size_t size = 0;
};

constexpr Layout place() {
  Layout layout;
  std::size_t pos = 0;
  std::size_t entry = 0;
  for (std::size_t unit = 0; unit < std::size(kUnits); ++unit) {
    if (unit != 0) pos = roundUp(pos, 32);
    for (std::size_t i = kUnits[unit].size(); i-- > 0;) {
      std::string_view const name = kUnits[unit][i];
      std::size_t const bytes = name.size() + 1;
      if (bytes >= 32) {
        pos = roundUp(pos, 32);
      } else if (bytes == 31) {
        pos = roundUp(pos, 4);
      }
      layout.name[entry] = name;
      layout.offset[entry] = pos;
      ++entry;
      pos += bytes;
    }
  }
  layout.size = pos;
  return layout;
}

constexpr Layout kLayout = place();

constexpr std::array<char, kLayout.size> image() {
  std::array<char, kLayout.size> bytes{};
  for (std::size_t e = 0; e < kEntries; ++e) {
    for (std::size_t i = 0; i < kLayout.name[e].size(); ++i) bytes[kLayout.offset[e] + i] = kLayout.name[e][i];
  }
  return bytes;
}

// A few fixed points of the layout (entries counted from 1 in section order).
static_assert(kEntries == 34);
static_assert(kLayout.size == 990);
static_assert(kLayout.offset[0] == 0x000 && kLayout.name[0] == "Inventory::PciRyx");
static_assert(kLayout.offset[6] == 0x0a0 && kLayout.name[6] == "Inventory::RyxXcvrControllerBlock");
static_assert(kLayout.offset[10] == 0x124 && kLayout.name[10] == "Inventory::RyxMdioBusSpeedBits");
static_assert(kLayout.offset[19] == 0x230 && kLayout.name[19] == "Inventory::Max24305ConfigBlock");
static_assert(kLayout.offset[25] == 0x2c9 && kLayout.name[25] == "Inventory::LedFlashBlock");
static_assert(kLayout.offset[26] == 0x300 && kLayout.name[26] == "Inventory::InvFpgaBogon");
static_assert(kLayout.offset[27] == 0x320 && kLayout.name[27] == "Inventory::UserFpgaProgrammingBlock");
static_assert(kLayout.offset[33] == 0x3c9 && kLayout.name[33] == "Inventory::FpgaBlock");

// AddressSanitizer pads instrumented globals with a red zone, which would lengthen the section; Clang
// instruments globals in named sections too (GCC leaves them alone and does not know the attribute on
// a variable).
#if defined(__clang__)
#define INVRYX_NO_RED_ZONE no_sanitize("address")
#else
#define INVRYX_NO_RED_ZONE
#endif

// Not const, so that the section is writable data; `retain` keeps it when the library is linked with
// --gc-sections, since nothing refers to it.
__attribute__((section(".miv.type"), aligned(32), used, retain, INVRYX_NO_RED_ZONE)) constinit
    std::array<char, kLayout.size> typeNames = image();

}  // namespace

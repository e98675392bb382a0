// The .miv.type section, read from the library file as an outside tool would: the ELF section headers
// are parsed here from the file's bytes, not through the loader. INVRYX_LIBRARY_FILE in the
// environment names another copy of the library to check (an installed, stripped one).
#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An unset or empty variable falls back to the path built in. The quoted name is the environment
// variable; the bare one is a macro that the build supplies.
std::string libraryFile() {
  char const* env = std::getenv("INVRYX_LIBRARY_FILE");
  return env != nullptr && *env != '\0' ? std::string(env) : std::string(INVRYX_LIBRARY_FILE);
}

/// A named section of an ELF64 file and the bytes it holds in the file.
struct Section {
  // For a section without file contents, `sh_size` here still gives its size while `bytes` stays
  // empty.
  Elf64_Shdr header{};
  std::vector<unsigned char> bytes;
};

/// Reads the file's section headers and returns the one section called `wanted`; on any malformed or
/// out-of-range field, or when there is no such section or more than one, sets `error` and returns
/// nothing.
class ElfReader {
 public:
  explicit ElfReader(std::vector<unsigned char> file) : file_(std::move(file)) {}

  // Every offset and size comes from the file, so each is checked before it is used, and later
  // steps lean on earlier checks. The scan runs on after a match, since only a full pass shows
  // that the name is unique.
  std::optional<Section> section(std::string_view wanted, std::string& error) const {
    Elf64_Ehdr eh;
    if (!read(0, eh)) return fail(error, "file shorter than an ELF header");
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return fail(error, "not an ELF file");
    if (eh.e_ident[EI_CLASS] != ELFCLASS64) return fail(error, "not a 64-bit ELF file");
    // Fields are copied out as they stand, without swapping bytes, so a file of the other byte
    // order would give wrong numbers.
    if (eh.e_ident[EI_DATA] != hostData()) return fail(error, "ELF byte order differs from the host's");
    if (eh.e_shoff == 0) return fail(error, "no section header table");
    // The table is walked in steps of sizeof(Elf64_Shdr); any other entry size would put the reads
    // out of step.
    if (eh.e_shentsize != sizeof(Elf64_Shdr)) return fail(error, "unexpected section header size");

    // Extended numbering: a count or string-table index too large for the ELF header sits in the
    // first section header.
    Elf64_Shdr first;
    // Success also proves that e_shoff lies within the file, so the subtraction below cannot wrap.
    if (!read(eh.e_shoff, first)) return fail(error, "section header table out of range");
    std::uint64_t const count = eh.e_shnum != 0 ? eh.e_shnum : first.sh_size;
    std::uint64_t const strIndex = eh.e_shstrndx != SHN_XINDEX ? eh.e_shstrndx : first.sh_link;
    // Dividing the room left avoids the overflow that multiplying a huge count could cause. With
    // 200 bytes left and 64-byte headers, 200 / 64 gives 3, so a count of 4 is refused.
    if (count == 0 || count > (file_.size() - eh.e_shoff) / sizeof(Elf64_Shdr))
      return fail(error, "section header table out of range");
    if (strIndex == SHN_UNDEF || strIndex >= count) return fail(error, "no section name table");

    Elf64_Shdr names;
    if (!read(eh.e_shoff + strIndex * sizeof(Elf64_Shdr), names) || names.sh_type != SHT_STRTAB || !inFile(names.sh_offset, names.sh_size))
      return fail(error, "section name table out of range");

    std::optional<Section> found;
    for (std::uint64_t i = 0; i < count; ++i) {
      Elf64_Shdr sh;
      if (!read(eh.e_shoff + i * sizeof(Elf64_Shdr), sh)) return fail(error, "section header out of range");
      // Strictly less, so at least one byte of the name table is left for the search below.
      if (sh.sh_name >= names.sh_size) return fail(error, "section name out of range");
      char const* begin = reinterpret_cast<char const*>(file_.data() + names.sh_offset + sh.sh_name);
      // The search stops at the end of the name table, so a name without a terminator is reported
      // and not read past.
      void const* nul = std::memchr(begin, '\0', names.sh_size - sh.sh_name);
      if (nul == nullptr) return fail(error, "section name not terminated");
      if (std::string_view(begin, static_cast<char const*>(nul) - begin) != wanted) continue;
      if (found) return fail(error, "more than one section of that name");
      found = Section{sh, {}};
      // A NOBITS section takes up no room in the file, so its offset and size say nothing about
      // file bytes and are not checked against them.
      if (sh.sh_type != SHT_NOBITS) {
        if (!inFile(sh.sh_offset, sh.sh_size)) return fail(error, "section contents out of range");
        found->bytes.assign(file_.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset),
                            file_.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset + sh.sh_size));
      }
    }
    if (!found) return fail(error, "no such section");
    return found;
  }

 private:
  // The first byte in memory of the 16-bit value 1 is 1 on a little-endian host and 0 on a
  // big-endian one.
  static unsigned char hostData() {
    std::uint16_t const one = 1;
    unsigned char low;
    std::memcpy(&low, &one, 1);
    return low == 1 ? ELFDATA2LSB : ELFDATA2MSB;
  }

  // Returns nullopt so that a caller can set the message and leave in a single return statement.
  static std::nullopt_t fail(std::string& error, char const* what) {
    error = what;
    return std::nullopt;
  }

  // Compares by subtraction because offset + size could wrap. In a file of 100 bytes, offset 40
  // with size 60 just fits; a size near the 64-bit maximum is refused, though the sum would wrap
  // to a small number.
  bool inFile(std::uint64_t offset, std::uint64_t size) const {
    return offset <= file_.size() && size <= file_.size() - offset;
  }

  // Copies instead of casting, since an offset from the file need not be aligned for T. T must be
  // trivially copyable, and `out` is left untouched on failure.
  template <typename T>
  bool read(std::uint64_t offset, T& out) const {
    if (!inFile(offset, sizeof(T))) return false;
    std::memcpy(&out, file_.data() + offset, sizeof(T));
    return true;
  }

  std::vector<unsigned char> file_;
};

/// The library's .miv.type section; fails the calling test when it cannot be read.
std::optional<Section> typeSection() {
  std::string const path = libraryFile();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return std::nullopt;
  }
  // Stream buffer iterators take the bytes raw; formatted input would skip whitespace.
  std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  // The reader is a temporary, which is fine because the section it returns owns a copy of its
  // bytes.
  std::optional<Section> section = ElfReader(std::move(file)).section(".miv.type", error);
  if (!section) ADD_FAILURE() << path << ": .miv.type: " << error;
  return section;
}

TEST(TypeSection, IsAnAllocatedWritableDataSectionOf990Bytes) {
  std::optional<Section> const section = typeSection();
  ASSERT_TRUE(section);
  Elf64_Shdr const& sh = section->header;
  EXPECT_EQ(sh.sh_type, static_cast<Elf64_Word>(SHT_PROGBITS));
  // Masked, so that other flags may be set without failing this check.
  EXPECT_EQ(sh.sh_flags & (SHF_ALLOC | SHF_WRITE), static_cast<Elf64_Xword>(SHF_ALLOC | SHF_WRITE));
  EXPECT_EQ(sh.sh_flags & SHF_EXECINSTR, 0u);
  EXPECT_EQ(sh.sh_addralign, 32u);
  EXPECT_EQ(sh.sh_addr % 32, 0u);
  // The last name starts at 0x3c9, which is 969; its 20 characters and the NUL bring the end to
  // 990.
  EXPECT_EQ(sh.sh_size, 990u);
}

TEST(TypeSection, HoldsTheTypeNamesAtTheirOffsetsAndZerosBetween) {
  struct Entry {
    std::size_t offset;
    std::string_view name;
  };
  // Names either follow one another directly or leave a gap. The first takes 17 characters and a
  // NUL, so the next starts at 18, or 0x012; RyxKodmaBlock's ends at 0x098, and 8 zero bytes
  // follow before 0x0a0.
  Entry const entries[] = {
      {0x000, "Inventory::PciRyx"},
      {0x012, "Inventory::NmiHandlerType"},
      {0x02c, "Inventory::VoltageRailBlock"},
      {0x048, "Inventory::ModeControlBlock"},
      {0x064, "Inventory::SatelliteAccess"},
      {0x07f, "Inventory::RyxKodmaBlock"},
      {0x0a0, "Inventory::RyxXcvrControllerBlock"},
      {0x0c2, "Inventory::UserFpga"},
      {0x0d6, "Inventory::UserFpgaError"},
      {0x100, "Inventory::RyxFpgaProgrammingBlock"},
      {0x124, "Inventory::RyxMdioBusSpeedBits"},
      {0x143, "Inventory::MicroblazeBlock"},
      {0x15e, "Inventory::WatchdogBlock"},
      {0x177, "Inventory::RyxInterruptBlock"},
      {0x1a0, "Inventory::RyxInterruptBlockBit"},
      {0x1c0, "Inventory::TxEnableBlock"},
      {0x1d9, "Inventory::RyxTempSensor"},
      {0x1f2, "Inventory::ExtResetCauseBlock"},
      {0x210, "Inventory::Max24305StatusBlock"},
      {0x230, "Inventory::Max24305ConfigBlock"},
      {0x24f, "Inventory::Max24305Block"},
      {0x268, "Inventory::PellowyBlock"},
      {0x280, "Inventory::PtpTimeSyncBlock"},
      {0x29c, "Inventory::LedBlock"},
      {0x2b0, "Inventory::LedCapability"},
      {0x2c9, "Inventory::LedFlashBlock"},
      {0x300, "Inventory::InvFpgaBogon"},
      {0x320, "Inventory::UserFpgaProgrammingBlock"},
      {0x344, "Inventory::UserFpgaStatusBlock"},
      {0x363, "Inventory::RegisterGpoBlock"},
      {0x37f, "Inventory::RegisterGpo"},
      {0x396, "Inventory::SetClearGpoBlock"},
      {0x3b2, "Inventory::SetClearGpo"},
      {0x3c9, "Inventory::FpgaBlock"},
  };
  std::optional<Section> const section = typeSection();
  ASSERT_TRUE(section);
  std::vector<unsigned char> const& bytes = section->bytes;
  ASSERT_EQ(bytes.size(), 990u);

  // Marks each byte that belongs to a name or its NUL; what remains unmarked at the end is
  // padding.
  std::vector<bool> named(bytes.size(), false);
  for (Entry const& e : entries) {
    SCOPED_TRACE(e.name);
    // Comes before the comparison, which would otherwise read beyond the section for a wrong row.
    ASSERT_LE(e.offset + e.name.size() + 1, bytes.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<char const*>(bytes.data() + e.offset), e.name.size()), e.name);
    EXPECT_EQ(bytes[e.offset + e.name.size()], 0) << "no NUL after the name";
    for (std::size_t i = e.offset; i <= e.offset + e.name.size(); ++i) named[i] = true;
  }
  EXPECT_TRUE(named.back()) << "the section does not end with the last name's NUL";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Text that is in the section but not in the table shows up here, so a new name needs a row
    // above.
    if (!named[i]) {
      EXPECT_EQ(bytes[i], 0) << "stray byte at offset " << i;
    }
  }
}

}  // namespace

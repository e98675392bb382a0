// docs/wire.md held against the code: its dumps and its frame list byte for byte against what a
// writer sends, and the reader's rules it states that no recorded stream shows (the batch
// prologue, what is counted rather than refused, who may write).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <invryx/attrlog/WireDocText.h>
#include <invryx/attrlog/WireStreams.h>

namespace {

using namespace InvRyxTest;
namespace NA = Miv::NboAttrLog;


/// The lines of each fenced block that follows a marker line `<!-- KIND: NAME -->`, by name.
std::map<std::string, std::vector<std::string>> blocks(std::string const& doc, std::string const& kind) {
  // Keyed by the name in the marker. Two blocks with the same name would run together into one
  // entry.
  std::map<std::string, std::vector<std::string>> found;
  std::istringstream in(doc);
  std::string line;
  std::string const open = "<!-- " + kind + ": ";
  while (std::getline(in, line)) {
    // Matches only at the start of the line, so an indented marker, or one quoted within a
    // sentence, is passed over.
    if (line.rfind(open, 0) != 0) continue;
    // For the kind "dump" the opening is 11 characters long. With the name "greeting" the closing
    // mark is found at 19, so 19 - 11 = 8 characters are taken.
    std::string const name = line.substr(open.size(), line.find(" -->") - open.size());
    // This line is dropped unread, so the fence must directly follow the marker. After a blank
    // line the loop below would take the opening fence for the closing one and leave the block
    // empty.
    std::getline(in, line);  // the fence
    auto& lines = found[name];
    while (std::getline(in, line) && line.rfind("```", 0) != 0) lines.push_back(line);
  }
  return found;
}

// Reads tokens separated by white space, each as one byte: "0a ff" gives 10 and 255. A token that
// does not start as a hexadecimal number makes std::stoul throw, which fails the test.
Bytes hexBytes(std::string const& text) {
  Bytes b;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) b += static_cast<char>(std::stoul(pair, nullptr, 16));
  return b;
}

/// A dump's bytes: on each line, what stands before the first two spaces.
Bytes dumpBytes(std::vector<std::string> const& lines) {
  Bytes b;
  // Bytes are parted by single spaces, and the first double space starts the remark. In a line
  // without one, find returns npos and the whole line is read as bytes.
  for (auto const& l : lines) b += hexBytes(l.substr(0, l.find("  ")));
  return b;
}

// Does no range check; the caller must know that four bytes follow. The cast to unsigned char
// keeps a byte such as 0x80 from being sign-extended into the higher bytes.
U32 be32(Bytes const& s, std::size_t at) {
  auto const* b = reinterpret_cast<unsigned char const*>(s.data() + at);
  return (U32(b[0]) << 24) | (U32(b[1]) << 16) | (U32(b[2]) << 8) | b[3];
}

/// A frame as the frame list writes it: entity id, attribute id, word, payload bytes.
std::string listed(Bytes const& s, Frame f) {
  std::size_t const h = f.begin + Miv::Wire::frameLengthSize;
  // Each half is big-endian, but the low half comes first: 00 00 00 05 00 00 00 00 is entity 5.
  U64 const id = (U64(be32(s, h + 4)) << 32) | be32(s, h);
  std::ostringstream o;
  // The attribute id is shown signed, so a deletion appears as a negative number such as -258 and
  // not as a huge one.
  o << id << " " << static_cast<S32>(be32(s, h + 8)) << " " << be32(s, h + 17) << " |";
  // Exactly a space, two digits and the terminator. The cast to unsigned char below keeps a
  // negative char from printing as more than two digits.
  char hex[4];
  // Starts one byte after the header and stops one byte before the frame's end, so neither of
  // those two bytes is shown in a list.
  for (std::size_t i = h + Miv::Wire::headerSize + 1; i + 1 < f.end; ++i) {
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(s[i]));
    o << hex;
  }
  return o.str();
}

/// The frames of `s` from byte `at` on (a stream without its greeting, or past it).
std::vector<Frame> framesFrom(Bytes const& s, std::size_t at) {
  std::vector<Frame> frames;
  // Makes sure the length field itself is there before be32 reads it.
  while (s.size() >= at + Miv::Wire::frameLengthSize) {
    // The length does not count its own field, so that size is added to reach the next frame.
    std::size_t const end = at + Miv::Wire::frameLengthSize + be32(s, at);
    // A frame cut off at the end of the stream is left out without an error, so the result holds
    // whole frames only.
    if (end > s.size()) break;
    frames.push_back({at, end});
    at = end;
  }
  return frames;
}

std::vector<std::string> listedAll(Bytes const& s, std::size_t at) {
  std::vector<std::string> lines;
  for (Frame f : framesFrom(s, at)) lines.push_back(listed(s, f));
  return lines;
}

/// What the document shows, as the writer sends it: its dumps' bytes and its frame lists' lines.
struct Sent {
  // The keys are the names used in the document's markers. The test compares the number of names
  // as well, so an entry added here needs a block there.
  std::map<std::string, Bytes> dumps;
  std::map<std::string, std::vector<std::string>> lists;
};

/// A user FPGA "fpga0" mounted first on the connecting side, a value changed, a block made.
void userFpgaSends(Sent& sent) {
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Tap tap;
  tap.writer->mount(fpga);
  // Each sent() gives what was written since the call before it, so calling it after each step
  // keeps the bytes of each step apart.
  Bytes const first = tap.sent();
  fpga->pollIntervalIs(7.25);
  Bytes const poll = tap.sent();
  fpga->scratchBlockIs("scratch", 0x40);
  Bytes const child = tap.sent();
  std::vector<Frame> const frames = framesOf(first);
  // A failed assertion leaves this function only, not the test that called it; the test therefore
  // asks HasFatalFailure afterwards.
  ASSERT_FALSE(frames.empty());
  sent.dumps["greeting"] = first.substr(0, Miv::Wire::greetingSize);
  // The frame is taken with its length field, at offsets counted from the start of the stream,
  // greeting included.
  sent.dumps["orphan"] = first.substr(frames[0].begin, frames[0].end - frames[0].begin);
  sent.dumps["poll-interval"] = poll;
  sent.dumps["child-creation"] = child;
  sent.lists["bare-user-fpga"] = listedAll(first, Miv::Wire::greetingSize);
}

/// A controller "ryx0" with a register block of one bit, a watchdog, a temperature sensor and two
/// references to the bit, mounted first on the connecting side; then one change of every kind.
void controllerSends(Sent& sent) {
  using namespace Inventory;
  Miv::Ptr<PciRyx> root = new PciRyx("ryx0");
  // Everything set up before the mount becomes part of the first announcement. The bit is kept
  // because two references to it are set below, and more in the changes.
  auto const bit = root->registerGpoBlockIs("rg", 0x600)->bitIs(1);
  root->watchdogBlockIs("wd", 0x40, 3);
  root->tempSensorIs(Hardware::SensorId(3));
  root->cardPresentGpoIs(Fru::SlotId(2), bit);
  root->chassisPowerGoodGpoIs(bit);
  Tap tap;
  tap.writer->mount(root);
  Bytes const first = tap.sent();
  sent.lists["controller-first-announcement"] = listedAll(first, Miv::Wire::greetingSize);

  // From here the order of the calls is the order of the lines in the "controller-changes" list.
  // Adding, removing or moving a call changes what the document has to show.
  root->chipIdIs(7);
  sent.dumps["controller-chip-id"] = tap.sent();
  root->setIntrPollIs(true);
  root->nmiHandlerTypeIs(NmiHandlerType::sb800Gpio);
  root->firmwareRevIs("4.2");
  root->addressIs(PciAddress{0, 0x3b, 0, 1});
  root->chassisPowerGoodGpoIs(nullptr);
  root->connectionIs(1);
  root->connectionDel();
  root->watchdogBlockDel();
  root->microblazeBlockIs("mb", 1, 0x10000, 0x20000);
  root->ledFlashRateBlockIs("flash", 0x10, 2);
  root->ledFlashRateBlockDel("flash");
  root->tempSensorDel(Hardware::SensorId(3));
  root->smbusAccelBlockIs(Hardware::KobusAccelId(5), 0x80);
  root->smbusAccelBlockDel(Hardware::KobusAccelId(5));
  // The result is thrown away to empty the tap, so the next dump holds the frames of one call
  // only. The same is done before the bus speed deletion.
  tap.sent();
  root->spiAccelBlockIs(Hardware::KobusAccelId(4), 0x2200);
  sent.dumps["controller-spi-accel-block"] = tap.sent();
  root->spiAccelBlockDel(Hardware::KobusAccelId(4));
  root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 3);
  tap.sent();
  root->mdioBusSpeedBitsDel(Units::Megahertz(2.5));
  sent.dumps["controller-bus-speed-deletion"] = tap.sent();
  root->cardPresentGpoDel(Fru::SlotId(2));
  root->psuPresentGpoIs(U8(3), bit);
  root->psuPresentGpoDel(U8(3));
  root->hamIs(new Fru::Ham("ham"));
  tap.sent();
  // Takes the whole stream again, with the parts dumped or thrown away above, and starts where the
  // first announcement ended. That position is a frame boundary, which framesFrom needs.
  sent.lists["controller-changes"] = listedAll(tap.all(), first.size());
}

/// A frame list's line as `listed` writes it.
std::string relisted(std::string const& line) {
  // Brings a documented line into the same form as a sent one, so spacing and the case of the
  // hexadecimal digits do not matter. The document's line has no bar before the payload: hexBytes
  // would throw on it.
  std::istringstream in(line);
  std::string id, aid, word, rest;
  in >> id >> aid >> word;
  std::getline(in, rest);
  std::ostringstream o;
  o << id << " " << aid << " " << word << " |";
  for (char c : hexBytes(rest)) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(c));
    o << hex;
  }
  return o.str();
}

TEST(WireDocTest, TheDocumentsDumpsAndFrameListsAreWhatTheWriterSends) {
  Sent sent;
  userFpgaSends(sent);
  controllerSends(sent);
  ASSERT_FALSE(HasFatalFailure());

  std::string const doc = wireDoc();
  auto const dumps = blocks(doc, "dump");
  // Equal counts, together with the lookup of each sent name below, mean that the document has
  // exactly these dumps and no stale one. The frame lists are checked in the same way.
  EXPECT_EQ(dumps.size(), sent.dumps.size());
  for (auto const& [name, bytes] : sent.dumps) {
    SCOPED_TRACE(name);
    // Must stop the test here, as at() would throw on a missing name.
    ASSERT_TRUE(dumps.count(name));
    EXPECT_EQ(dumpBytes(dumps.at(name)), bytes);
  }
  auto const lists = blocks(doc, "frames");
  EXPECT_EQ(lists.size(), sent.lists.size());
  for (auto const& [name, lines] : sent.lists) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(lists.count(name));
    std::vector<std::string> documented;
    for (auto const& l : lists.at(name)) documented.push_back(relisted(l));
    EXPECT_EQ(documented, lines);
    // The first line that differs, whole: long lists are cut short above.
    for (std::size_t i = 0; i < std::min(documented.size(), lines.size()); ++i) {
      // Only the first difference is reported, as one extra or missing frame shifts all lines
      // after it. If one list is merely shorter, nothing is added here and the comparison above
      // reports it alone.
      if (documented[i] == lines[i]) continue;
      std::string all;
      for (auto const& l : lines) all += "  " + l + "\n";
      ADD_FAILURE() << "line " << i << " documented\n  " << documented[i] << "\nsent\n  " << lines[i]
                    << "\nall sent:\n" << all;
      break;
    }
  }
}

// The batch prologue: no writer here sends one, a reader applies it as documented.

void prologue(NA::Out& o, U16 length, U16 skip, std::vector<Miv::AttributeId> const& ids) {
  // The length is passed separately from the ids so that a case can state a wrong one. The right
  // value is 4 + 4n: two bytes each for length and skip, four for each id, so 16 for three ids.
  NA::write(o, length);
  NA::write(o, skip);
  for (Miv::AttributeId id : ids) NA::write(o, S32(id));
}

void revision(NA::Out& o, U64 id) {
  NA::write(o, Miv::StringN("rev"));
  // The offset 0x60 is what revisionIs looks for in the applied block.
  NA::write(o, U32(0x60));
  NA::write(o, Miv::EntityId::of(id));
}

struct PrologueCase {
  char const* what;
  U64 entity;
  Miv::AttributeId aid;
  std::function<void(NA::Out&)> body;
  // Otherwise the full text expected from lastError(), with exactly one message refused.
  char const* error;  ///< empty: applied
  std::function<bool(Inventory::UserFpga const&)> holds;
};

TEST(WireDocTest, ABatchPrologueAppliesTheFirstChildAttributeOfItsList) {
  auto revisionIs = [](Inventory::UserFpga const& f) { return f.revisionBlock() && f.revisionBlock()->offset() == 0x60u; };
  // Also asks for the error block that was announced before, so a refused batch that had deleted
  // it would be noticed.
  auto untouched = [](Inventory::UserFpga const& f) { return !f.revisionBlock() && f.errorBlock(); };
  // In the first case 999 is passed over, 262 makes the revision block, and 258, the error block's
  // id, is no longer reached. In the third the header says -144 but the chosen id is positive, so
  // a block is inserted, not deleted.
  std::vector<PrologueCase> const cases = {
      {"an insertion after an id the type does not have", 5, 144,
       [](NA::Out& o) { prologue(o, 16, 0, {999, 262, 258}); NA::write(o, U32(0)); revision(o, 0x101); }, "", revisionIs},
      {"a deletion", 5, -144, [](NA::Out& o) { prologue(o, 8, 0, {-258}); }, "",
       [](Inventory::UserFpga const& f) { return !f.errorBlock(); }},
      {"the chosen id's sign decides", 5, -144,
       [](NA::Out& o) { prologue(o, 8, 0, {262}); NA::write(o, U32(0)); revision(o, 0x101); }, "", revisionIs},
      {"a skip offset past bytes between the parameters and the entity id", 5, 144,
       [](NA::Out& o) {
         // The skip counts from the start of the prologue: 8 bytes of prologue, 4 of the number
         // after it, 7 of the name with its length, 4 of the offset and 3 filler bytes make 26,
         // where the entity id stands.
         prologue(o, 8, 26, {262});
         NA::write(o, U32(0));
         NA::write(o, Miv::StringN("rev"));
         NA::write(o, U32(0x60));
         for (int i = 0; i < 3; ++i) NA::write(o, U8(0xee));
         NA::write(o, Miv::EntityId::of(0x101));
       },
       "", revisionIs},
      {"no child attribute in the list", 5, 144, [](NA::Out& o) { prologue(o, 8, 0, {264}); NA::write(o, U32(0)); },
       "attribute 144 is not received by Inventory::UserFpga", untouched},
      {"an empty list", 5, 144, [](NA::Out& o) { prologue(o, 4, 0, {}); NA::write(o, U32(0)); },
       "attribute 144 is not received by Inventory::UserFpga", untouched},
      {"a length that is not 4 + 4n", 5, 144, [](NA::Out& o) { prologue(o, 6, 0, {262}); },
       "batch prologue of 6 bytes", untouched},
      {"a length past the payload", 5, 144, [](NA::Out& o) { prologue(o, 40, 0, {262}); },
       "batch prologue of 40 bytes", untouched},
      {"a skip offset inside the prologue", 5, 144, [](NA::Out& o) { prologue(o, 8, 5, {262}); },
       "batch prologue with skip offset 5", untouched},
      {"a skip offset past the payload", 5, 144,
       [](NA::Out& o) { prologue(o, 8, 200, {262}); NA::write(o, U32(0)); revision(o, 0x101); },
       "batch prologue with skip offset 200", untouched},
      {"a type with no child attribute", 9, 144,
       [](NA::Out& o) { prologue(o, 8, 0, {258}); NA::write(o, U32(0)); },
       "attribute 144 is not received by Inventory::UserFpgaError", untouched},
  };
  // fpga0 (id 5) announced with its error block (id 9) and programming block (id 13).
  Bytes announced;
  // Keeps the greeting and the first five frames; at() throws if the recording has fewer.
  for (auto const& r : recordedStreams())
    if (r.name == "user-fpga") announced = r.bytes.substr(0, framesOf(r.bytes).at(4).end);
  ASSERT_FALSE(announced.empty());
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case feeds a new reader from the beginning, so neither a refusal nor a block carries
    // over to the next case.
    Fed f = feed(announced + frame(header(c.entity, c.aid), c.body));
    auto fpga = Miv::ptr_cast<Inventory::UserFpga>(f.replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga0")));
    ASSERT_TRUE(fpga);
    // Looks at the first character of the error text: an empty text means that nothing may be
    // refused.
    EXPECT_EQ(f.reader->messagesRefused(), *c.error ? 1u : 0u);
    EXPECT_EQ(f.reader->lastError(), c.error);
    EXPECT_TRUE(c.holds(*fpga));
  }
}

TEST(WireDocTest, UnknownIdsAndEnumerationNumbersAreCountedNotRefused) {
  Bytes stream;
  U64 bit = 0;
  for (auto const& r : recordedStreams()) {
    if (r.name != "gpo-holder") continue;
    stream = r.bytes;
    // The bit's id is looked up in the recording and not written as a number, so it stays right if
    // the recording assigns other ids.
    bit = r.ids.at("sc/0");
  }
  // Entity 1001 is not known to the reader, so this message is dropped and counted. The second
  // message goes to a known bit with a number that names no enumerator.
  Bytes const unknownId = frame(header(1001, 258), [](NA::Out& o) { NA::write(o, U32(1)); });
  Bytes const unknownEnum = frame(header(bit, 258), [](NA::Out& o) { NA::write(o, U32(7)); });
  Fed f = feed(stream + unknownId + unknownEnum);
  EXPECT_EQ(f.reader->messagesRefused(), 0u) << f.reader->lastError();
  EXPECT_EQ(f.reader->demuxer()->unknownEntityMessages(), 1u);
  EXPECT_EQ(f.reader->demuxer()->unknownEnums(), 1u);
  auto bogon = Miv::ptr_cast<Inventory::InvFpgaBogon>(f.replica->entity(Miv::String8("Inventory::InvFpgaBogon"), Miv::String8("bogon")));
  // Checks each pointer on the way before the next line follows the same path without checks.
  ASSERT_TRUE(bogon && bogon->dummySetClearGpoBlock("sc") && bogon->dummySetClearGpoBlock("sc")->bit(0));
  // The unknown number is kept as it came, not replaced by a default.
  EXPECT_EQ(U32(bogon->dummySetClearGpoBlock("sc")->bit(0)->activeType()), 7u);
}

TEST(WireDocTest, EntityIdOneTakesTheOrphanRecordAlone) {
  // fpga0's orphan record as the writer sends it (a top entity), as an entity a reference names
  // (word 153: no top entity), and under the words of other records (refused).
  Bytes orphan;
  for (auto const& r : recordedStreams())
    if (r.name == "user-fpga") orphan = r.bytes.substr(framesOf(r.bytes).at(0).begin, framesOf(r.bytes).at(0).end - framesOf(r.bytes).at(0).begin);
  ASSERT_FALSE(orphan.empty());
  // Overwrites the four bytes of the word, the highest first, at the place where listed reads it:
  // 151 becomes 00 00 00 97. The frame keeps its size, so its length field stays right, and the
  // recorded frame itself is copied, not changed.
  auto withWord = [&](U32 word) {
    Bytes b = orphan;
    std::size_t const at = Miv::Wire::frameLengthSize + 17;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(word >> (24 - 8 * i));
    return b;
  };
  // An attribute, a value and a transaction marker, all addressed to entity 1. They follow the
  // orphan record in each case, so the reader is also seen to go on after a refused one.
  Bytes const others = frame(header(1, Miv::Wire::EntityAttr::syncMode), [](NA::Out& o) { NA::write(o, U32(2)); }) +
                       frame(header(1, 264), [](NA::Out& o) { NA::write(o, 1.0); }) +
                       frame(header(1, 261, Miv::Wire::Word::transaction), [](NA::Out& o) {
                         NA::write(o, U8(0));
                         NA::write(o, U32(0));
                       });
  struct Case {
    U32 word;
    bool top;
    char const* error;
  };
  Case const cases[] = {{Miv::Wire::Word::change, true, ""},
                        {Miv::Wire::Word::referenced, false, ""},
                        {Miv::Wire::Word::childCreation, false, "orphan record with record kind 151"},
                        {Miv::Wire::Word::transaction, false, "orphan record with record kind 152"}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.word);
    Fed f = feed(greeting() + withWord(c.word) + others);
    EXPECT_EQ(f.reader->messagesRefused(), *c.error ? 1u : 0u) << f.reader->lastError();
    EXPECT_EQ(f.reader->lastError(), c.error);
    // A referenced entity is accepted without an error, yet this lookup must not find it, because
    // it is no top entity.
    EXPECT_EQ(bool(f.replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga0"))), c.top);
    EXPECT_EQ(f.reader->demuxer()->unknownEntityMessages(), 3u) << "the other messages for id 1 are dropped and counted";
    EXPECT_EQ(f.reader->messagesDropped(), 3u);
  }
}

TEST(WireDocTest, AMountingSideRefusesThePeersUpdatesUnlessWritable) {
  // Attribute 264 is the poll interval, which is why the last check expects 1.0 when the update is
  // let through.
  Bytes const update = frame(header(5, 264), [](NA::Out& o) { NA::write(o, 1.0); });
  Bytes const marker = frame(header(5, 261, Miv::Wire::Word::transaction), [](NA::Out& o) {
    NA::write(o, U8(0));
    NA::write(o, U32(0));
  });
  for (bool writable : {false, true}) {
    SCOPED_TRACE(writable);
    Miv::ConnectionOptions options;
    options.writable = writable;
    // The name is part of the expected error text below.
    options.peerName = "reader-1";
    Tap tap(options);
    Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    tap.writer->mount(fpga);
    tap.pump();
    // The greeting has to come first, as these are the first bytes the writer gets from this peer.
    tap.toWriter(greeting() + update + marker);
    // The update and the marker are refused one by one, hence two.
    EXPECT_EQ(tap.writer->messagesRefused(), writable ? 0u : 2u);
    EXPECT_EQ(tap.writer->lastError(), writable ? "" : "write-update from readonly proxy: fpga0 peerName: reader-1");
    // A refused update leaves the mounted object at its default, so the refusal comes before the
    // value is set.
    EXPECT_EQ(fpga->pollInterval(), writable ? 1.0 : Inventory::UserFpga::defaultPollIntervalValue);
  }
}

}  // namespace

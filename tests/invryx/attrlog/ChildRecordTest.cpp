// A received child or member takes the entity id its record gives, or the record is refused by
// name: the id is adopted inside the new child's notification, where an error would otherwise
// only be counted against the hook and the record reported as applied.
#include <gtest/gtest.h>

#include <invryx/attrlog/WireStreams.h>

namespace {

using namespace InvRyxTest;
namespace NA = Miv::NboAttrLog;

/// The first `n` frames of a recorded stream, greeting included.
Bytes firstFrames(std::string const& name, std::size_t n) {
  for (auto const& r : recordedStreams())
    if (r.name == name) return r.bytes.substr(0, framesOf(r.bytes).at(n - 1).end);
  throw std::runtime_error("no stream " + name);
}

struct Case {
  U64 id;
  char const* error;  ///< the start of the refusal's text; empty: applied
  bool made;          ///< the child exists afterwards
};

TEST(ChildRecordTest, AChildTakesItsRecordsIdOrTheRecordIsRefused) {
  // fpga0 has id 5 and, once announced, its programming block 13 (frames 1 to 5 of the stream).
  Bytes const announced = firstFrames("user-fpga", 5);
  for (Case c : {Case{0, "entity id 0 names no entity", false}, Case{1, "entity id 1 names no entity", false},
                 Case{5, "entity id 5 is not taken by", true}, Case{13, "entity id 13 is not taken by", true},
                 Case{0x100000001ull, "", true}}) {
    SCOPED_TRACE(c.id);
    Bytes const child = frame(header(5, 262, Miv::Wire::Word::childCreation), [&](NA::Out& o) {
      NA::write(o, Miv::StringN("rev"));
      NA::write(o, U32(0x60));
      NA::write(o, Miv::EntityId::of(c.id));
    });
    Bytes const poll = frame(header(5, 264), [](NA::Out& o) { NA::write(o, 9.5); });
    Fed f = feed(announced + child + poll);
    auto fpga = Miv::ptr_cast<Inventory::UserFpga>(f.replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga0")));
    ASSERT_TRUE(fpga);
    EXPECT_EQ(f.reader->messagesRefused(), *c.error ? 1u : 0u);
    EXPECT_EQ(f.reader->lastError().substr(0, std::string(c.error).size()), c.error) << f.reader->lastError();
    EXPECT_EQ(bool(fpga->revisionBlock()), c.made);
    // The id still names the entity that had it.
    EXPECT_EQ(fpga->pollInterval(), 9.5);
    ASSERT_TRUE(fpga->programmingBlock());
    EXPECT_EQ(fpga->programmingBlock()->name(), Miv::Name("prog"));
  }
}

TEST(ChildRecordTest, AMemberTakesItsRecordsIdOrTheRecordIsRefused) {
  // The holder has id 5, its set/clear block "sc" id 9 (frames 1 to 5 of the stream).
  Bytes const announced = firstFrames("gpo-holder", 5);
  for (Case c : {Case{0, "entity id 0 names no entity", false}, Case{1, "entity id 1 names no entity", false},
                 Case{9, "entity id 9 is not taken by", true}, Case{0x81, "", true}}) {
    SCOPED_TRACE(c.id);
    Bytes const bit = frame(header(9, 386, Miv::Wire::Word::childCreation), [&](NA::Out& o) {
      NA::write(o, U32(40));
      NA::write(o, Miv::EntityId::of(c.id));
    });
    // Id 9 still names the block: a member made through it arrives.
    Bytes const next = frame(header(9, 386, Miv::Wire::Word::childCreation), [&](NA::Out& o) {
      NA::write(o, U32(41));
      NA::write(o, Miv::EntityId::of(0x85));
    });
    Fed f = feed(announced + bit + next);
    auto bogon = Miv::ptr_cast<Inventory::InvFpgaBogon>(f.replica->entity(Miv::String8("Inventory::InvFpgaBogon"), Miv::String8("bogon")));
    ASSERT_TRUE(bogon && bogon->dummySetClearGpoBlock("sc"));
    EXPECT_EQ(bool(bogon->dummySetClearGpoBlock("sc")->bit(40)), c.made);
    EXPECT_TRUE(bogon->dummySetClearGpoBlock("sc")->bit(41));
    EXPECT_EQ(f.reader->messagesRefused(), *c.error ? 1u : 0u);
    EXPECT_EQ(f.reader->lastError().substr(0, std::string(c.error).size()), c.error) << f.reader->lastError();
  }
}

}  // namespace

// Texts in pieces: a text longer than one message travels as pieces that say where they belong,
// one text at a time; the reader applies a text once, whole, and never joins two.
#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/blocks/RyxTempSensor.h>
#include <invryx/attrlog/blocks/VoltageRailBlock.h>

namespace {

using namespace InvRyxTest;
using Inventory::VoltageRailBlock;
using Miv::Ptr;
using RailSa = VoltageRailBlock::MivNboAttrLogSa;
using SA = Miv::StreamAdapter;

// The id a rail's description travels under; withId picks the pieces out of the written messages
// by it. It belongs to the type: the sensor tests below feed a description under 260.
constexpr Miv::AttributeId description = 386;
/// Ten bytes of text per piece.
constexpr U32 smallMessage = Miv::Wire::textPieceOverhead + 10;

/// The texts a rail was given, each as its setter saw it.
struct DescriptionSeen : VoltageRailBlock::NotifieeConst {
  // Gets one entry for each notification, so a text applied twice, applied in part or joined from
  // two shows up as an extra or a wrong entry.
  std::vector<std::string> texts;
  void onDescription() override { texts.push_back(notifier()->description().str()); }
};

// Texts are recorded only from this call on; what the rail held before is not in the list. The
// caller keeps the returned pointer to read the texts.
Ptr<DescriptionSeen> watch(Ptr<VoltageRailBlock> const& rail) {
  Ptr<DescriptionSeen> r = new DescriptionSeen;
  r->notifierIs(rail);
  r->isRegisteredNotifieeIs(true);
  return r;
}

// Puts a digit at each seventh byte, so filled('a', 35) is "0aaaaaa7aaaaaa4aaaaaa1aaaaaa8aaaaaa".
// Cut in tens this gives different pieces, and a swapped, lost or repeated piece changes the
// joined text. The digits repeat after 70 bytes.
std::string filled(char c, std::size_t n) {
  std::string s(n, c);
  for (std::size_t i = 0; i < n; i += 7) s[i] = static_cast<char>('0' + i % 10);  // no two pieces alike
  return s;
}

/// One piece as it travels: the text's length, the piece's offset, its bytes.
struct Piece {
  Miv::AttributeId aid;
  U32 total;
  U32 offset;
  std::string bytes;
};

Piece pieceOf(Msg const& m) {
  Payload p = m.read();
  // The braces matter: an initializer list is evaluated from left to right, so the length, the
  // offset and the bytes are read in the order they travel. As arguments of an ordinary function
  // call their order would be unspecified.
  Piece piece{m.h.attrId, p.u32(), p.u32(), p.str()};
  // Nothing may follow the bytes of a piece in its payload.
  EXPECT_TRUE(p.done());
  return piece;
}

// The reverse of pieceOf, without the attribute id, which travels in the header and has to be
// given to the receiver separately.
Bytes bytesOf(Piece const& p) { return Bytes().u32(p.total).u32(p.offset).str(p.bytes); }

// At ten bytes a piece, the first text of 35 makes pieces of 10, 10, 10 and 5, and the second of
// 12 makes 10 and 2. The two lengths differ on purpose: the total in a piece tells which text it
// belongs to.
TEST(TextPiecesTest, ATextReplacedWhileItsPiecesAreParkedFollowsItWholeOnTheWire) {
  Link writer;
  writer.out->maxMessageSizeIs(smallMessage);
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<RailSa> sa = writer.mount<RailSa>(rail);
  std::string const first = filled('a', 35), second = filled('b', 12);

  // Room for two messages: two pieces go out at once, the rest is parked.
  writer.out->roomFor(2);
  // The setter writes through the adapter before it returns: the pieces at offsets 0 and 10 are
  // out, and the flow-out record remembers that 20 bytes of the text are sent.
  rail->descriptionIs(Miv::String8(first));
  ASSERT_TRUE(sa->flowOut());
  EXPECT_EQ(sa->flowOut()->parkedTextId(), description);
  EXPECT_EQ(sa->flowOut()->parkedTextSent(), 20u);
  // Replaced while parked: nothing of it goes out before the first text is done.
  rail->descriptionIs(Miv::String8(second));
  // Giving room does not itself send the parked rest; that takes the drain() below. So the state
  // between the two can be checked here.
  writer.out->roomUntil = std::numeric_limits<U64>::max();
  rail->controlBitOffsetIs(3);  // a value is no piece: it goes out at once all the same
  // Two pieces and the value. A fourth message would mean that the value had pushed out parked
  // text, or that the second text had started early.
  EXPECT_EQ(writer.out->written().size(), 3u);
  writer.out->drain();
  EXPECT_FALSE(sa->flowOut()) << "nothing is left";

  std::vector<Piece> pieces;
  for (Msg const& m : withId(writer.out->written(), description)) {
    EXPECT_EQ(m.h.variableLength, 1);
    EXPECT_EQ(m.h.fixedLength, 0u);
    EXPECT_EQ(m.h.word, Miv::Wire::Word::change);
    pieces.push_back(pieceOf(m));
  }
  std::vector<std::pair<U32, U32>> where;  // (total, offset) of each piece, in order
  std::string joined[2];
  for (Piece const& p : pieces) {
    where.emplace_back(p.total, p.offset);
    // The comparison serves as the index: a total of 35 gives 0, the first text, and a total of 12
    // gives 1, the second.
    joined[p.total == second.size()] += p.bytes;
  }
  EXPECT_EQ(where, (std::vector<std::pair<U32, U32>>{{35, 0}, {35, 10}, {35, 20}, {35, 30}, {12, 0}, {12, 10}}));
  EXPECT_EQ(joined[0], first);
  EXPECT_EQ(joined[1], second);

  // The reader sees each text once, whole, the last one last; and sends nothing back.
  Link reader;
  Ptr<VoltageRailBlock> copy = new VoltageRailBlock("rail", 0xe0);
  // The copy is adopted under the id the writer assigned, because the pieces are delivered by that
  // id.
  reader.adopt<RailSa>(copy, sa->entityId().value());
  auto seen = watch(copy);
  for (Piece const& p : pieces) reader.receive(sa->entityId().value(), description, bytesOf(p));
  EXPECT_EQ(seen->texts, (std::vector<std::string>{first, second}));
  EXPECT_EQ(copy->description().str(), second);
  // Applying a text runs the copy's setter, which notifies; the reader's own adapter must not send
  // that change back as an update.
  EXPECT_TRUE(reader.out->written().empty());
  EXPECT_FALSE(reader.demuxer->flowIn(sa->entityId())) << "a finished text leaves no record behind";
}

TEST(TextPiecesTest, APieceTheOutputRefusedIsWrittenAgainByTheDrain) {
  Link writer;
  writer.out->maxMessageSizeIs(smallMessage);
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<RailSa> sa = writer.mount<RailSa>(rail);
  std::string const first = filled('r', 25), second = filled('s', 25);
  // The first piece is refused: the whole text waits for the drain.
  writer.out->recordFailures = 1;
  rail->descriptionIs(Miv::String8(first));
  // The hook reports the refused piece as one error, although the text is not lost: the drain that
  // follows delivers all of it.
  EXPECT_EQ(sa->mivHookErrors(), 1u);
  writer.out->drain();
  // A later piece is refused: the text goes on from it.
  bool refuseOnce = true;
  // Arms a single failure the first time it runs and then does nothing more. So the second text
  // gets its first piece out and is stopped at a later one.
  writer.out->onClosed = [&] {
    if (refuseOnce) writer.out->recordFailures = 1;
    refuseOnce = false;
  };
  rail->descriptionIs(Miv::String8(second));
  EXPECT_EQ(sa->mivHookErrors(), 2u);
  writer.out->drain();
  // One refusal for each text; the drains themselves met none.
  EXPECT_EQ(writer.out->refused, 2);
  std::vector<std::pair<U32, std::string>> pieces;
  for (Msg const& m : withId(writer.out->written(), description)) {
    Piece const p = pieceOf(m);
    pieces.emplace_back(p.offset, p.bytes);
  }
  // Each text of 25 bytes makes pieces of 10, 10 and 5. Each offset appears once for its text, so
  // a refused piece is written again at the same offset, neither skipped nor doubled, and pieces
  // already taken are not repeated.
  EXPECT_EQ(pieces, (std::vector<std::pair<U32, std::string>>{{0, first.substr(0, 10)},
                                                              {10, first.substr(10, 10)},
                                                              {20, first.substr(20)},
                                                              {0, second.substr(0, 10)},
                                                              {10, second.substr(10, 10)},
                                                              {20, second.substr(20)}}));
  EXPECT_FALSE(sa->flowOut());
}

TEST(TextPiecesTest, ALongDescriptionReplacedMidWayArrivesWholeAndLastBetweenProcesses) {
  // Both windows are too small for the first text, so it is still part-way when the second one
  // replaces it. With messages of at most 256 bytes, 3000 bytes need at least 12 pieces.
  for (U32 window : {1u, 1000u}) {
    SCOPED_TRACE(window);
    Miv::ConnectionOptions options;
    options.maxMessageSize = 256;
    options.window = window;
    Mirror m(options, options);
    Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
    rail->descriptionIs("core 0.9 V");
    m.writer->mount(rail);
    // The copy exists on the reading side only after this pump has carried the announcement over,
    // so received() has to come after it.
    m.pump();
    auto copy = m.received<VoltageRailBlock>("Inventory::VoltageRailBlock", "rail");
    ASSERT_TRUE(copy);
    // Watching starts after the short description has arrived, so "core 0.9 V" is not among the
    // texts expected below.
    auto seen = watch(copy);

    std::string const first = filled('v', 3000), second = filled('w', 1500);
    rail->descriptionIs(Miv::String8(first));
    auto sa = rail->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(m.writer->out()));
    ASSERT_TRUE(sa && sa->flowOut());
    EXPECT_EQ(sa->flowOut()->parkedTextId(), description) << "the window holds a few pieces, not all";
    // No pump runs between the two setters, so the second text meets the first one still parked.
    rail->descriptionIs(Miv::String8(second));
    m.pump();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(seen->texts, (std::vector<std::string>{first, second}));
    EXPECT_EQ(copy->description().str(), second);
  }
}

/// One entity whose texts arrive at the reader.
struct SensorReader {
  static constexpr U64 id = 5;
  // The starting texts are set before the adapter is adopted. They are the values a case expects
  // when a text was dropped and never applied. Both members are already built when this body runs.
  SensorReader() {
    sensor->descriptionIs("inlet");
    sensor->groupNameIs("front");
    link.adopt<Miv::Entity::MivNboAttrLogSa>(sensor, id);
  }
  // The attribute id comes from the piece, so one case can mix pieces of the description (260) and
  // of the group name (261) on the same entity.
  void piece(Piece const& p) { link.receive(id, p.aid, bytesOf(p)); }
  // One record serves the entity, not each attribute, which is why a text of one attribute
  // displaces an unfinished text of another. It is null once a text has been finished.
  Ptr<Miv::NboAttrLog::FlowIn> record() const { return link.demuxer->flowIn(Miv::EntityId::of(id)); }
  Link link;
  Ptr<Inventory::RyxTempSensor> sensor = new Inventory::RyxTempSensor(Hardware::SensorId(9));
};

TEST(TextPiecesTest, APieceThatDoesNotContinueTheTextInAssemblyDropsIt) {
  constexpr Miv::AttributeId desc = 260, group = 261;
  struct Case {
    char const* what;
    std::vector<Piece> pieces;
    std::string description, groupName;
    int refused;  ///< pieces refused, each of them a piece that continues no text
  };
  // In the fourth case "out" is dropped when the group's "re" starts; "let" at offset 3 then
  // continues nothing, is refused and drops "re" as well; so "ar" at offset 2 is refused too. That
  // makes two refusals and leaves both texts as they were.
  Case const cases[] = {
      {"one text in three pieces", {{desc, 9, 0, "out"}, {desc, 9, 3, "let"}, {desc, 9, 6, " ai"}}, "outlet ai", "front", 0},
      {"the empty text in one piece", {{group, 0, 0, ""}}, "inlet", "", 0},
      {"another attribute's piece drops the text",
       {{desc, 9, 0, "out"}, {group, 4, 0, "rear"}, {desc, 9, 3, "let ai"}}, "inlet", "rear", 1},
      {"another attribute's first piece drops it too",
       {{desc, 9, 0, "out"}, {group, 8, 0, "re"}, {desc, 9, 3, "let"}, {group, 8, 2, "ar"}}, "inlet", "front", 2},
      {"a new text of the attribute starts over", {{desc, 9, 0, "out"}, {desc, 4, 0, "fa"}, {desc, 4, 2, "ns"}}, "fans", "front", 0},
      {"a piece of another length is another text",
       {{desc, 9, 0, "out"}, {desc, 10, 3, "let air"}}, "inlet", "front", 1},
      {"a piece that skips bytes", {{desc, 9, 0, "out"}, {desc, 9, 4, "et ai"}}, "inlet", "front", 1},
      {"a piece sent again", {{desc, 9, 0, "out"}, {desc, 9, 0, "out"}, {desc, 9, 3, "let ai"}}, "outlet ai", "front", 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    SensorReader r;
    int refused = 0;
    for (Piece const& p : c.pieces) {
      // The exception is caught for each piece, so the rest of the case is still fed: what happens
      // to the pieces after a refused one is part of what is tested.
      try {
        r.piece(p);
      } catch (Miv::AttrLogFormatException const& e) {
        EXPECT_NE(std::string(e.what()).find("continues no text"), std::string::npos) << e.what();
        ++refused;
      }
    }
    EXPECT_EQ(r.sensor->description().str(), c.description);
    EXPECT_EQ(r.sensor->groupName().str(), c.groupName);
    EXPECT_EQ(refused, c.refused);
    // Holds for finished and dropped texts alike, as each case ends either way.
    EXPECT_FALSE(r.record()) << "no text is left in assembly";
    EXPECT_TRUE(r.link.out->written().empty());
  }
}

TEST(TextPiecesTest, APieceClaimingTooLongATextOrReachingPastItIsRefused) {
  SensorReader r;
  // Leaves 3 of 40 bytes in assembly, and each case must find them untouched. This differs from a
  // well-formed piece that continues no text, which drops the assembly.
  r.piece({260, 40, 0, "abc"});
  struct Case {
    char const* what;
    Bytes payload;
  };
  // The third case reaches 8 + 3 = 11 in a text of 10. The fourth carries no bytes, yet its offset
  // alone is past the end. The fifth announces 5 bytes and holds one, and the last lacks its
  // offset and bytes.
  Case const cases[] = {
      {"more than the maximum", Bytes().u32(Miv::Wire::maxTextSize + 1).u32(0).str("x")},
      {"the largest length", Bytes().u32(0xffffffff).u32(0).str("x")},
      {"past the text", Bytes().u32(10).u32(8).str("abc")},
      {"an offset past the text", Bytes().u32(10).u32(11).str("")},
      {"more bytes than the message holds", Bytes().u32(10).u32(0).u32(5).u8('a')},
      {"no numbers", Bytes().u32(10)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(r.link.receive(SensorReader::id, 260, c.payload), Miv::AttrLogFormatException);
    EXPECT_EQ(r.sensor->description().str(), "inlet");
    ASSERT_TRUE(r.record());
    EXPECT_EQ(r.record()->textReceived(), 3u) << "nothing is taken of a refused piece";
  }
  // The claimed length reserves nothing: the assembly holds what arrived.
  r.piece({261, Miv::Wire::maxTextSize, 0, "r"});
  // One and not four: the first piece of attribute 261 displaced the three bytes of 260, and the
  // claimed length does not count as received.
  EXPECT_EQ(r.record()->textReceived(), 1u);
  EXPECT_EQ(r.record()->textId(), 261);

  // A writer refuses a text longer than the maximum before writing anything of it.
  Link writer;
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<RailSa> sa = writer.mount<RailSa>(rail);
  rail->descriptionIs(Miv::String8(std::string(Miv::Wire::maxTextSize + 1, 'x')));
  EXPECT_EQ(sa->mivHookErrors(), 1u);
  EXPECT_TRUE(writer.out->written().empty());
  // Exactly the maximum is still allowed, so the limit is inclusive on the writing side.
  rail->descriptionIs(Miv::String8(std::string(Miv::Wire::maxTextSize, 'x')));
  auto pieces = withId(writer.out->written(), description);
  ASSERT_FALSE(pieces.empty()) << "a text of the maximum length travels";
  EXPECT_EQ(pieceOf(pieces[0]).total, Miv::Wire::maxTextSize);
}

TEST(TextPiecesTest, ACutTextSendsItsAbortAndTheReaderDropsItsPieces) {
  Link writer;
  writer.out->maxMessageSizeIs(smallMessage);
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<RailSa> sa = writer.mount<RailSa>(rail);
  U64 const id = sa->entityId().value();
  // Ten of the 25 bytes go out and 15 are parked.
  writer.out->roomFor(1);
  rail->descriptionIs(Miv::String8(filled('c', 25)));
  ASSERT_TRUE(sa->flowOut());
  ASSERT_EQ(sa->flowOut()->parkedTextId(), description);
  // The adapter leaves the output with its text part-way: the rest goes with the record.
  writer.out->roomUntil = std::numeric_limits<U64>::max();
  sa->doRemountSelf(nullptr);
  auto msgs = writer.out->written();
  // The piece and the marker only: the 15 parked bytes are not sent, although there is room for
  // them again.
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].h.attrId, description);
  EXPECT_TRUE(msgs[1].isMarker());
  EXPECT_EQ(msgs[1].h.attrId, description);
  EXPECT_EQ(msgs[1].entity(), id);
  EXPECT_EQ(msgs[1].markerType(), SA::transactionAbort);

  // The reader: an abort or an end of the text's attribute drops its pieces; one of a value
  // attribute, which has no transactions, is refused and drops nothing.
  for (auto type : {SA::transactionAbort, SA::transactionEnd}) {
    SCOPED_TRACE(type);
    Link reader;
    Ptr<VoltageRailBlock> copy = new VoltageRailBlock("rail", 0xe0);
    copy->descriptionIs("before");
    reader.adopt<RailSa>(copy, id);
    reader.receive(id, description, Bytes().u32(25).u32(0).str(filled('c', 10)));
    // 387 is the value attribute here. Its marker throws, and the ten bytes of the description
    // must still be there afterwards.
    EXPECT_THROW(reader.marker(id, 387, type), Miv::AttrLogFormatException);
    ASSERT_TRUE(reader.demuxer->flowIn(Miv::EntityId::of(id)));
    EXPECT_EQ(reader.demuxer->flowIn(Miv::EntityId::of(id))->textReceived(), 10u);
    reader.marker(id, description, type);
    // Unlike after a finished text, the record is still there after the marker, but it names no
    // text: its id is 0.
    EXPECT_EQ(reader.demuxer->flowIn(Miv::EntityId::of(id))->textId(), 0);
    // Offset 10 would have continued the dropped text exactly, so the refusal shows that its first
    // ten bytes are really gone.
    EXPECT_THROW(reader.receive(id, description, Bytes().u32(25).u32(10).str(filled('c', 10))),
                 Miv::AttrLogFormatException);
    EXPECT_EQ(copy->description().str(), "before");
    // A whole text in one piece, 5 of 5 bytes: a dropped text does not block the attribute for the
    // next one.
    reader.receive(id, description, Bytes().u32(5).u32(0).str("after"));
    EXPECT_EQ(copy->description().str(), "after");
  }
}

/// A rail's adapter that can be given no flow-out record.
struct RecordlessRailSa : RailSa {
  using RailSa::RailSa;
  // Whatever the arguments, no record is handed out, so the writer has nowhere to park the rest of
  // a text.
  Ptr<Miv::NboAttrLog::FlowOut> flowOutIs(Ptr<Miv::NboAttrLog::Out> const&, Miv::ConnectDesc const&, bool,
                                          Miv::AttributeId) override {
    return nullptr;
  }
};

TEST(TextPiecesTest, ATextWhoseRestCannotBeParkedIsCutWithItsAbort) {
  Link writer;
  writer.out->maxMessageSizeIs(smallMessage);
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  // The adapter is made directly instead of through mount, so the two calls after it have to turn
  // on its notifications and assign its entity id before the first change.
  Ptr<RecordlessRailSa> sa = new RecordlessRailSa(Flag::enabled, rail, 1, writer.out, nullptr);
  sa->hasNotificationActiveIs(true);
  sa->doAssignEntityId();
  // Earlier messages are not of interest, so the test counts from here and later takes the last
  // two messages from the end of the list.
  U64 const before = writer.out->messages();
  writer.out->roomFor(1);
  rail->descriptionIs(Miv::String8(filled('d', 25)));
  EXPECT_FALSE(sa->flowOut());
  EXPECT_EQ(sa->mivHookErrors(), 1u) << "the lost rest is an error of the hook";
  auto msgs = writer.out->written();
  // The marker goes out although there was room for one message. Without it the reader would keep
  // the ten bytes and wait for a rest that never comes.
  ASSERT_EQ(writer.out->messages() - before, 2u);
  Msg const& piece = msgs[msgs.size() - 2];
  Msg const& cut = msgs.back();
  EXPECT_EQ(piece.h.attrId, description);
  EXPECT_EQ(pieceOf(piece).offset, 0u);
  ASSERT_TRUE(cut.isMarker());
  EXPECT_EQ(cut.h.attrId, description);
  EXPECT_EQ(cut.entity(), sa->entityId().value());
  EXPECT_EQ(cut.markerType(), SA::transactionAbort);
}

}  // namespace

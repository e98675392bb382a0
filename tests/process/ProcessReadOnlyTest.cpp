// A connection is read-only for the peer by default. A reader's own change to its replica fails
// inside the notification and sends nothing; a hostile reader that made its side writable gets
// every update and transaction marker refused by the writer, whose trees stay as they were.
// Where the writer allows it, the reader's changes apply there once and do not come back.
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;

/// The number after `key` in a reply of the peer's "local" request, or -1.
long long field(std::vector<std::string> const& reply, std::string const& key) {
  for (auto const& l : reply)
    if (l.rfind(key + " ", 0) == 0) return std::stoll(l.substr(key.size() + 1));
  return -1;
}

struct Connected {
  explicit Connected(char const* readerRequest, char const* peerName, bool writable = false)
      : path(dir.path + "/attrlog"), writer(path), reader(path) {
    writer.trees.build();
    writer.heard();
    reader.expectOk(readerRequest);
    options.peerName = peerName;
    options.writable = writable;
    EXPECT_TRUE(writer.accept(options));
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(lines(r.dump), lines(writer.trees.dump()));
    before = writer.trees.dump();
  }
  TempDir dir;
  std::string path;
  Writer writer;
  ReaderProcess reader;
  Miv::ConnectionOptions options;
  std::string before;
};

TEST(ProcessReadOnlyTest, ReaderChangesFailInTheNotificationAndNeverTravel) {
  Connected c("connect 0 0 writer", "reader");
  struct Local {
    char const* request;
    long long hookErrors;  ///< of the changed entity's adapter, counted since the connection
  };
  Local const changes[] = {
      {"local poll 99", 1},           {"local activeType 5 0", 1}, {"local resetDel io", 2},
      {"local bitDel 9", 1},          {"local errorBlockDel", 3},
  };
  for (Local const& l : changes) {
    SCOPED_TRACE(l.request);
    auto const reply = c.reader.request(l.request);
    EXPECT_EQ(field(reply, "sent"), 0) << "the reader wrote";
    EXPECT_EQ(field(reply, "hookErrors"), l.hookErrors);
  }
  Report r = c.writer.quietPoint(c.reader);
  EXPECT_EQ(r.sent, 0u);
  EXPECT_EQ(c.writer.conn->messagesApplied() + c.writer.conn->messagesRefused(), 0u) << c.writer.conn->lastError();
  EXPECT_EQ(c.writer.trees.dump(), c.before);
  EXPECT_EQ(c.writer.heard(), std::vector<std::string>{});

  // Connecting again gives the reader the writer's state back.
  c.reader.expectOk("drop");
  ASSERT_TRUE(c.writer.waitClosed());
  c.reader.expectOk("connect 0 0 writer");
  ASSERT_TRUE(c.writer.accept(c.options));
  r = c.writer.quietPoint(c.reader);
  EXPECT_EQ(lines(r.dump), lines(c.writer.trees.dump()));
  EXPECT_EQ(r.refused, 0u) << r.lastError;
  EXPECT_EQ(c.reader.finish(), 0);
}

TEST(ProcessReadOnlyTest, HostileReaderUpdatesAndMarkersAreRefused) {
  // The reader makes its own side writable, so that its changes travel; the writer's side stays
  // read-only for its peer.
  Connected c("connect 0 1 writer", "hostile");
  struct Hostile {
    std::vector<char const*> requests;
    char const* entity;  ///< the full name the refusal names
  };
  Hostile const cases[] = {
      {{"local poll 99"}, "fpga0"},
      {{"local activeType 5 0"}, "bogon/sc/"},
      {{"local resetDel io"}, "fpga0"},
      {{"local bitDel 9"}, "bogon/sc"},
      {{"local errorBlockDel"}, "fpga0"},
      // Accepted, a begin and an end would sweep every entry of the reset outputs, or every
      // set/clear block.
      {{"local marker fpga0 261 0", "local marker fpga0 261 2"}, "fpga0"},
      {{"local marker bogon 258 0", "local marker bogon 258 2"}, "bogon"},
  };
  U64 sent = 0;
  for (Hostile const& h : cases) {
    SCOPED_TRACE(h.requests.front());
    U64 const refusedBefore = c.writer.conn->messagesRefused();
    U64 const sentBefore = sent;
    for (char const* request : h.requests) {
      auto const reply = c.reader.request(request);
      ASSERT_GE(field(reply, "sent"), 0) << reply.front();
      sent = static_cast<U64>(field(reply, "sent"));
    }
    ASSERT_GT(sent, sentBefore) << "the reader sent nothing";
    ASSERT_TRUE(c.writer.pumpUntil(
        [&] { return c.writer.conn->messagesApplied() + c.writer.conn->messagesRefused() >= sent; },
        "the reader's messages arrived"));
    EXPECT_EQ(c.writer.conn->messagesRefused() - refusedBefore, sent - sentBefore);
    EXPECT_EQ(c.writer.conn->messagesApplied(), 0u);
    EXPECT_EQ(c.writer.conn->lastError(),
              std::string("write-update from readonly proxy: ") + h.entity + " peerName: hostile");
  }
  EXPECT_EQ(c.writer.trees.dump(), c.before);
  EXPECT_EQ(c.writer.heard(), std::vector<std::string>{});
  EXPECT_TRUE(c.writer.conn->isOpen()) << c.writer.conn->closeReason();
  EXPECT_EQ(c.reader.finish(), 0);
}

TEST(ProcessReadOnlyTest, WhereTheWriterAllowsItTheReadersChangesApplyOnceAndDoNotComeBack) {
  Connected c("connect 0 1 writer", "reader", true);
  U64 const written = c.writer.conn->out()->messages();
  for (char const* request : {"local poll 99", "local activeType 5 0", "local resetDel io", "local bitDel 9",
                              "local errorBlockDel"}) {
    auto const reply = c.reader.request(request);
    EXPECT_GT(field(reply, "sent"), 0) << request << ": " << reply.front();
    EXPECT_EQ(field(reply, "hookErrors"), 0) << request;
  }
  Report r = c.writer.quietPoint(c.reader);
  EXPECT_EQ(c.writer.conn->messagesRefused(), 0u) << c.writer.conn->lastError();
  EXPECT_EQ(c.writer.conn->messagesApplied(), r.sent);
  EXPECT_NE(c.writer.trees.dump(), c.before);
  EXPECT_EQ(lines(r.dump), lines(c.writer.trees.dump()));
  // The reader's reactors heard its own changes; the writer's heard the same, once each.
  EXPECT_EQ(c.writer.heard(), r.heard);
  EXPECT_EQ(r.heard.size(), 5u);
  // Nothing was sent back but the sentinel's one change and the releases of the bit and the error
  // block that the reader's removals let go on the writer.
  EXPECT_EQ(c.writer.conn->out()->messages() - written, 3u);
  EXPECT_EQ(c.reader.finish(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <miv/core/Exception.h>
#include <miv/core/Ptr.h>
#include <miv/core/String.h>

namespace {

struct Counted : Miv::PtrInterface {
  explicit Counted(int* deaths) : deaths(deaths) {}
  ~Counted() override {
    ++*deaths;
    // Code that runs during the teardown takes and drops a reference.
    Miv::Ptr<Counted> again = this;
  }
  int* deaths;
};

TEST(Ptr, CountsAndFreesOnceEvenWhenTheTeardownTakesAReference) {
  int deaths = 0;
  Miv::Ptr<Counted> a = new Counted(&deaths);
  Miv::Ptr<Counted const> b = a;
  EXPECT_EQ(a->references(), 2u);
  a = nullptr;
  EXPECT_EQ(deaths, 0);
  b = nullptr;
  EXPECT_EQ(deaths, 1);
  static_assert(sizeof(Miv::Ptr<Counted>) == sizeof(void*));
}

TEST(Ptr, LeakedObjectsAreNeverFreed) {
  int deaths = 0;
  static Counted* raw = new Counted(&deaths);  // reachable for ever, as leaked objects are
  raw->referencesLeak();
  { Miv::Ptr<Counted> p = raw; }
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(raw->isLeaked());
}

TEST(Ptr, NullValidPtrIsARangeError) {
  try {
    Miv::ValidPtr<Counted> v = Miv::Ptr<Counted>();
    FAIL();
  } catch (Miv::RangeException const& e) {
    EXPECT_STREQ(e.what(), "null ValidPtr");
  }
}

TEST(String, SharesDataAndComparesByContent) {
  Miv::Name a("child-1");
  Miv::Name b(std::string("child-") + "1");
  Miv::Name c = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_EQ(c.c_str(), a.c_str());
  EXPECT_NE(a, Miv::Name("child-2"));
  EXPECT_TRUE(Miv::Name().empty());
  EXPECT_EQ(Miv::Name(""), Miv::Name());
}

}  // namespace
